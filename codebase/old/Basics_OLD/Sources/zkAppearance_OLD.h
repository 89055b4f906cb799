#ifndef ZKAPPEARANCE_OLD_H
#define ZKAPPEARANCE_OLD_H

#include <atomic>
#include <cstdint>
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

    // The appearances of graphic objects hold their paints and strokes through
    // zkSharedPart_OLD: an equal part is held once by many objects and copied only when one
    // of them is about to change it. A part handed out for writing is never shared again,
    // since its borrower may change it at any later time, unless it was lent for one call
    // only and given back after it.
    void addHolder() const { mHolders.fetch_add(1, std::memory_order_relaxed); }
    // True when the last holder let go.
    bool dropHolder() const { return mHolders.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    std::uint32_t getNumOfHolders() const { return mHolders.load(std::memory_order_acquire); }
    bool isShared() const { return getNumOfHolders() > 1; }
    bool isHeld() const { return mHolders.load(std::memory_order_acquire) > 0; }
    void markLent() const { mIsLent = true; }
    void markReturned() const { mIsLent = false; }
    bool isLent() const { return mIsLent; }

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
    mutable bool mIsLent = false;
    mutable std::atomic<std::uint32_t> mHolders{0};
};

#endif
