#ifndef ZKAPPEARANCE_OLD_H
#define ZKAPPEARANCE_OLD_H

#include <memory>
#include <string>

#include "zkError.h"

class zkUserSettings;

// The common root of paints and strokes: an error record and a display state.
class zkAppearance_OLD {
public:
    static inline const std::wstring kClassName = L"zkAppearance_OLD";
    static constexpr short kUndefined = 0;
    static constexpr short kNormal = 1;
    static constexpr short kDimmed = 2;
    static constexpr short kHilited = 3;

    zkAppearance_OLD();
    zkAppearance_OLD(const zkAppearance_OLD&) = delete;
    zkAppearance_OLD& operator=(const zkAppearance_OLD&) = delete;
    virtual ~zkAppearance_OLD();

    virtual short getID() const = 0;
    virtual const zkUserSettings* getUserSettings() const;
    virtual void setUserSettings(const zkUserSettings* settings);
    virtual bool isDimmed() const;
    virtual bool isHilited() const;
    virtual short getStateFlag() const;
    virtual void setDefaults();
    virtual void setStateFlag(short flag);
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(const std::wstring& text);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

protected:
    // Raises zkConstructionFailure_OLD when the object is in error; constructors end with it.
    void failIfError() const;
    // The start every kind's copy shares: no source restores the defaults, the object itself
    // changes nothing, otherwise the source's error is taken over and, when it holds none,
    // its display state. True when the kind goes on to copy its own members.
    bool beginCopy(const zkAppearance_OLD* other);

private:
    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    const zkUserSettings* mUserSettings;
    mutable zkError mError;
    short mStateFlag;
};

#endif
