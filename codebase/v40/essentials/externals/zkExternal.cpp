/*
 * Keeps the open flag, format ID and an owned error record for derived sources and targets. The
 * setError overloads forward to that record, and callers read the outcome through isError or
 * getError. The record may be absent, so each use here checks the pointer first.
 */
#include "zkExternal.h"

#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkExternal::zkExternal()
    : mClassName(kClassName), mError(new (std::nothrow) zkError()), mIsOpen(false),
      mFormatID(zkImage_OLD::kUnknown)
{
}

// Defined here, where zkError is a complete type, because the unique_ptr has to delete it; the
// header only declares that class.
zkExternal::~zkExternal() = default;

bool zkExternal::getIsOpen() const { return mIsOpen; }
short zkExternal::getFormatID() const { return mFormatID; }
void zkExternal::setIsOpen(bool isOpen) { mIsOpen = isOpen; }
void zkExternal::setFormatID(short formatID) { mFormatID = formatID; }

void zkExternal::setDefaults()
{
    // Going back to the defaults also clears the error, so read it before calling this.
    resetError();
    mIsOpen = false;
    mFormatID = zkImage_OLD::kUnknown;
}

// The object keeps ownership, so the pointer must not be deleted or used after the object is gone.
// It can be null.
zkError* zkExternal::getError() const { return mError.get(); }
bool zkExternal::isError() const { return !mError || mError->isError(); }

void zkExternal::setError(zkError const* error)
{
    // Without a record the details are dropped, but isError still answers true.
    if (mError)
        mError->set(error);
}

void zkExternal::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkExternal::setError(short code, std::wstring const& location)
{
    if (mError)
        mError->set(code, location);
}

void zkExternal::setError(short code, std::wstring const& location, std::wstring const& detail)
{
    if (mError)
        mError->set(code, location, detail);
}

void zkExternal::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}

void zkExternal::setError(short code, short subCode, std::wstring const& location)
{
    if (mError)
        mError->set(code, subCode, location);
}

void zkExternal::setError(short code, short subCode, std::wstring const& location,
                          std::wstring const& detail)
{
    if (mError)
        mError->set(code, subCode, location, detail);
}

void zkExternal::resetError()
{
    // This cannot clear the failed state of an object that has no record.
    if (mError)
        mError->reset();
}

void zkExternal::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkExternal");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool  isOpen:   "), mIsOpen);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short formatID: "), mFormatID);
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
