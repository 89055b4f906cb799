#ifndef ZKGOBJECTSTATE_H
#define ZKGOBJECTSTATE_H

#include <memory>
#include <string>

#include "zkError.h"


// The visible, locked and selected flags of a graphic object; only visibility affects
// drawing.
class zkGObjectState {
public:
    static inline const std::wstring kClassName = L"zkGObjectState";

    zkGObjectState();
    explicit zkGObjectState(const zkGObjectState* other);
    zkGObjectState(const zkGObjectState& other) : zkGObjectState(&other) {}
    zkGObjectState& operator=(const zkGObjectState& other);
    virtual ~zkGObjectState();

    virtual bool getIsVisible() const;
    virtual bool getIsLocked() const;
    virtual bool getIsSelected() const;
    virtual void setDefaults();
    virtual void set(const zkGObjectState* other);
    virtual void setIsVisible(bool visible);
    virtual void setIsLocked(bool locked);
    virtual void setIsSelected(bool selected);
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    void createError();

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    mutable zkError mError;
    bool mIsVisible;
    bool mIsLocked;
    bool mIsSelected;
};

#endif
