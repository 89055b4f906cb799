/*
 * Implements an error record that can be absent: mHasErrorRecord says whether mError counts, and a
 * holder without a record is in error by definition. createError() and deleteError() switch that
 * flag, the setters and resetError() act only while it is set, and takeError() passes another
 * holder's error on through those same setters.
 */
#include "zkErrorHolder_OLD.h"

#include "zkError.h"

#include <new>

zkErrorHolder_OLD::zkErrorHolder_OLD() { createError(); }

zkErrorHolder_OLD::~zkErrorHolder_OLD() = default;

void zkErrorHolder_OLD::createError()
{
    mError.reset();
    mHasErrorRecord = true;
}

// From here on getError() returns null, isError() returns true and the setters do nothing, until
// createError() is called.
void zkErrorHolder_OLD::deleteError()
{
    mError.reset();
    mHasErrorRecord = false;
}

zkError* zkErrorHolder_OLD::getError() const { return mHasErrorRecord ? mError.get() : nullptr; }

bool zkErrorHolder_OLD::isError() const { return !mHasErrorRecord || mError.isError(); }

bool zkErrorHolder_OLD::takeError(const zkErrorHolder_OLD* other)
{
    if (!other || !other->isError())
        return false;
    // A null record means the other holder has none, which is passed on as kOutOfMemory. The
    // result is true even if this holder has no record itself and setError() drops the value.
    if (other->getError())
        setError(other->getError());
    else
        setError(zkError::kOutOfMemory);
    return true;
}

void zkErrorHolder_OLD::setError(const zkError* error)
{
    if (mHasErrorRecord && error)
        mError.set(error);
}

void zkErrorHolder_OLD::setError(short code)
{
    if (mHasErrorRecord)
        mError->set(code);
}

void zkErrorHolder_OLD::setError(short code, const std::wstring& location)
{
    if (mHasErrorRecord)
        mError->set(code, location);
}

void zkErrorHolder_OLD::setError(short code, const std::wstring& location,
                                 const std::wstring& detail)
{
    if (mHasErrorRecord)
        mError->set(code, location, detail);
}

void zkErrorHolder_OLD::setError(short code, short subCode)
{
    if (mHasErrorRecord)
        mError->set(code, subCode);
}

void zkErrorHolder_OLD::setError(short code, short subCode, const std::wstring& location)
{
    if (mHasErrorRecord)
        mError->set(code, subCode, location);
}

void zkErrorHolder_OLD::setError(short code, short subCode, const std::wstring& location,
                                 const std::wstring& detail)
{
    if (mHasErrorRecord)
        mError->set(code, subCode, location, detail);
}

void zkErrorHolder_OLD::resetError()
{
    if (mHasErrorRecord)
        mError.reset();
}
