/*
 * Keeps one error record for an output and forwards the error calls to it, while the stream
 * queries give the answers of an output that has no streams. The constructor makes the record and
 * no method here replaces it. Setters and reset do nothing without a record, whereas isError then
 * reports an error.
 */
#include "zkOutput.h"

#include "zkDumpFrame.h"
#include "zkError.h"

zkOutput::zkOutput() : mError(std::make_unique<zkError>()) {}

// Defaulted here because the header only forward-declares zkError, and unique_ptr needs the
// complete type to delete it.
zkOutput::~zkOutput() = default;

long zkOutput::getNumOfStreams() const
{
    return 0;
}

zkWriteStream_MAC* zkOutput::getNthStream(long) const
{
    return nullptr;
}

zkWriteStream_MAC* zkOutput::getStream(long) const
{
    return nullptr;
}

void zkOutput::leaveStreamsTheirBytes() {}

void zkOutput::setDefaults()
{
    resetError();
}

zkError* zkOutput::getError() const { return mError.get(); }
// The null test must come first, since it keeps the call off a missing record. True can therefore
// go with a null getError, so test the pointer before using it.
bool zkOutput::isError() const { return !mError || mError->isError(); }

// A literal 0 argument is ambiguous between this overload and the one taking a short: pass a typed
// value.
void zkOutput::setError(const zkError* other)
{
    if (mError)
        mError->set(other);
}
void zkOutput::setError(short code)
{
    if (mError)
        mError->set(code);
}
void zkOutput::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}
void zkOutput::setError(short code, const std::wstring& location, const std::wstring& addlInfo)
{
    if (mError)
        mError->set(code, location, addlInfo);
}
void zkOutput::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}
void zkOutput::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}
void zkOutput::setError(short code, short subCode, const std::wstring& location,
                        const std::wstring& addlInfo)
{
    if (mError)
        mError->set(code, subCode, location, addlInfo);
}
void zkOutput::resetError()
{
    if (mError)
        mError->reset();
}

void zkOutput::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkOutput");
    if (!frame.isActive())
        return;
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
