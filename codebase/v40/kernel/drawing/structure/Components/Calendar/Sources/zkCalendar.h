#ifndef ZKCALENDAR_H
#define ZKCALENDAR_H

#include <string>

#include "zkComponentPlaceholder.h"

class zkAssign;

// The calendar component of a view: a rectangle with an index that takes part in the view's
// object list and layering but draws nothing and ignores every calendar statement.
class zkCalendar : public zkComponentPlaceholder {
public:
    static constexpr wchar_t kClassName[] = L"zkCalendar";

    explicit zkCalendar(const zkUserSettings* settings);
    explicit zkCalendar(zkAssign* statement);
    explicit zkCalendar(const zkCalendar* other);
    ~zkCalendar() override;

    short getID() const override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkCalendar* other);
};

#endif
