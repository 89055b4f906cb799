#ifndef ZKTABLE_OLD_H
#define ZKTABLE_OLD_H

#include <string>

#include "zkComponentPlaceholder.h"

class zkAssign;

// The table component of a view: it reserves the view's rectangle and an object index, takes
// part in the view's layering by its index only, draws nothing and ignores every table
// statement.
class zkTable_OLD : public zkComponentPlaceholder {
public:
    static constexpr wchar_t kClassName[] = L"zkTable_OLD";

    explicit zkTable_OLD(const zkUserSettings* settings);
    // Takes only the statement's settings; its bounds hold no point until a query measures
    // the corners.
    explicit zkTable_OLD(zkAssign* statement);
    // Takes only the other table's settings: corners, bounds and index are not copied.
    explicit zkTable_OLD(const zkTable_OLD* other);
    ~zkTable_OLD() override;

    short getID() const override;
    // Tests the bounds as last measured: moving the corners changes the answer only after
    // another query has measured them again.
    bool contains(float x, float y) override;
    using zkComponentPlaceholder::contains;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkTable_OLD* other);
};

#endif
