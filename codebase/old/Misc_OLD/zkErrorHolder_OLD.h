#ifndef ZKERRORHOLDER_OLD_H
#define ZKERRORHOLDER_OLD_H

#include <memory>
#include <string>

#include "zkError.h"
#include "zkErrorOnFirstUse.h"


// The error protocol that the old chart-data and layer classes share: an owned record
// that may be missing (then isError() is true), and setters that forward to it.
class zkErrorHolder_OLD {
public:
    zkErrorHolder_OLD();
    zkErrorHolder_OLD(const zkErrorHolder_OLD&) = delete;
    zkErrorHolder_OLD& operator=(const zkErrorHolder_OLD&) = delete;
    virtual ~zkErrorHolder_OLD();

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

    // A failed allocation leaves no record, which isError() reports.
    void createError();
    void deleteError();

protected:
    // Takes over the error of another holder; true when there was one.
    bool takeError(const zkErrorHolder_OLD* other);

    // Takes over the error of a part in error (a drawable object, for one); true when there
    // was one. A part in error without a record failed for memory.
    template <class Part>
    bool takeErrorOf(const Part& part)
    {
        if (!part.isError())
            return false;
        if (part.getError())
            setError(part.getError());
        else
            setError(zkError::kOutOfMemory);
        return true;
    }

private:
    // Made when something is first recorded in it or it is first handed out (a chart makes
    // an item per bar); deleteError() still leaves the object without a record (in error,
    // nothing recorded) until createError().
    zkErrorOnFirstUse mError;
    bool mHasErrorRecord = true;
};

#endif
