/*
 * Holds one short code, with kNoError as the empty state, and gives it out as a number or as
 * bracketed text.
 */
#include "zkRuntimeError.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkRuntimeError::zkRuntimeError()
    : mClassName(kClassName), mErrorCode(kNoError)
{
}

zkRuntimeError::zkRuntimeError(zkRuntimeError const* other)
    : zkRuntimeError()
{
    set(other);
}

zkRuntimeError::~zkRuntimeError() = default;

short zkRuntimeError::getErrorCode() const
{
    return mErrorCode;
}

std::wstring zkRuntimeError::getDescription(short /*languageID*/) const
{
    // The code is printed even when nothing is set, so kNoError gives "(0)" and a code of -5 gives
    // "(-5)". Callers that want no text for it must check getErrorCode first.
    return L"(" + std::to_wstring(mErrorCode) + L")";
}

void zkRuntimeError::setDefaults()
{
    mErrorCode = kNoError;
}

void zkRuntimeError::set(zkRuntimeError const* other)
{
    // Null resets the code to kNoError.
    if (other == nullptr)
        setDefaults();
    else
        mErrorCode = other->mErrorCode;
}

void zkRuntimeError::set(short errorCode)
{
    mErrorCode = errorCode;
}

void zkRuntimeError::setErrorCode(short errorCode)
{
    mErrorCode = errorCode;
}

void zkRuntimeError::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkRuntimeError");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short errorCode: ", mErrorCode);
}
