/*
 * Manages the two things a primitive carries: an optional number or date-time format that it owns,
 * and a record of its last error. Format changes run through makeFormat, which builds from
 * settings, or copyFormat, which clones; both drop the old format first and report failure through
 * setError. The setError overloads obtain the record from ensureError. mHasErrorRecord tells
 * whether that record is available, and its absence itself counts as an error, so running out of
 * memory while reporting does not pass for success.
 */
#include "zkPrimitive.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormat.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"

#include <new>

zkPrimitive::zkPrimitive()
{
    // The qualified name picks this class's version.
    zkPrimitive::setDefaults();
}

// The copy gets its own format and error record. A source without a record yields a copy without
// one, which therefore also reports an error.
zkPrimitive::zkPrimitive(zkPrimitive const& other)
{
    if (!other.mHasErrorRecord) {
        mHasErrorRecord = false;
    } else {
        try {
            mError.set(other.mError.read());
        } catch (std::bad_alloc const&) {
            // The error could not be copied, so the copy is marked as lacking a record and
            // isError() returns true.
            mHasErrorRecord = false;
        }
    }
    if (other.mFormat)
        zkPrimitive::setFormat(other.mFormat.get());
}

zkPrimitive::~zkPrimitive()
{
    deleteFormat();
    deleteError();
}

bool zkPrimitive::hasFormat() const
{
    return mFormat != nullptr;
}

zkFormat const* zkPrimitive::getFormat() const
{
    return mFormat.get();
}

// Changes made through this pointer alter the held format directly. It dangles once the format is
// replaced or deleted.
zkFormat* zkPrimitive::getWritableFormat() const
{
    return mFormat.get();
}

void zkPrimitive::setDefaults()
{
    resetError();
    deleteFormat();
}

// Clones the argument, which stays the caller's. Null resets the primitive, including its error,
// while an unknown kind leaves the present format in place and records nothing.
void zkPrimitive::setFormat(zkFormat const* format)
{
    if (format == nullptr) {
        setDefaults();
        return;
    }
    // The kind decides; a format that claims a kind it is not of is treated as unknown.
    switch (format->getID()) {
    case zkFormat::kNumber:
        if (auto number = dynamic_cast<zkFormatNumber_OLD const*>(format))
            createNumberFormat(number);
        break;
    case zkFormat::kDateTime:
        if (auto dateTime = dynamic_cast<zkFormatDateTime_OLD const*>(format))
            createDateTimeFormat(dateTime);
        break;
    default:
        break;
    }
}

void zkPrimitive::setNumberFormat(zkFormatSettings const* settings, std::wstring const& text)
{
    createNumberFormat(settings, text);
}

void zkPrimitive::setDateTimeFormat(zkFormatSettings const* settings, std::wstring const& text)
{
    createDateTimeFormat(settings, text);
}

// Null does not mean "no error": it means there is no record, and isError() is true in that case.
zkError const* zkPrimitive::getError() const
{
    if (!mHasErrorRecord)
        return nullptr;
    try {
        return mError.get();
    } catch (std::bad_alloc const&) {
        mHasErrorRecord = false;
        return nullptr;
    }
}

bool zkPrimitive::isError() const
{
    return !mHasErrorRecord || mError.isError();
}

// Tries again on each call, so a record lost to a lack of memory can return later. If it fails,
// the callers drop the code and texts, and only isError() shows that something went wrong.
zkError* zkPrimitive::ensureError()
{
    mHasErrorRecord = true;
    try {
        return mError.get();
    } catch (std::bad_alloc const&) {
        mHasErrorRecord = false;
        return nullptr;
    }
}

void zkPrimitive::setError(zkError const* error)
{
    if (zkError* record = ensureError())
        record->set(error);
}

void zkPrimitive::setError(short code)
{
    if (zkError* record = ensureError())
        record->set(code);
}

void zkPrimitive::setError(short code, std::wstring const& location)
{
    if (zkError* record = ensureError())
        record->set(code, location);
}

void zkPrimitive::setError(short code, std::wstring const& location, std::wstring const& detail)
{
    if (zkError* record = ensureError())
        record->set(code, location, detail);
}

void zkPrimitive::setError(short code, short subCode)
{
    if (zkError* record = ensureError())
        record->set(code, subCode);
}

void zkPrimitive::setError(short code, short subCode, std::wstring const& location)
{
    if (zkError* record = ensureError())
        record->set(code, subCode, location);
}

void zkPrimitive::setError(short code, short subCode, std::wstring const& location,
                           std::wstring const& detail)
{
    if (zkError* record = ensureError())
        record->set(code, subCode, location, detail);
}

void zkPrimitive::resetError()
{
    // Nothing to clear without a record; isError() keeps reporting the missing one.
    if (mHasErrorRecord)
        mError.reset();
}

void zkPrimitive::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    if (mFormat)
        mFormat->dump(frame.getSubLevel(), frame.getPath());
    if (mHasErrorRecord)
        mError.dump(frame.getSubLevel(), frame.getPath());
}

// Starts with a cleared record and ends the state in which a missing one counts as an error.
void zkPrimitive::createError()
{
    mError.reset();
    mHasErrorRecord = true;
}

// Afterwards isError() is true until createError or a successful setError brings the record back.
void zkPrimitive::deleteError()
{
    mError.reset();
    mHasErrorRecord = false;
}

void zkPrimitive::deleteFormat()
{
    mFormat.reset();
}

template <class Format>
void zkPrimitive::makeFormat(zkFormatSettings const* settings, std::wstring const& text,
                             wchar_t const* location)
{
    // The old format goes before settings and text are read, so neither may refer to data inside
    // it. If building fails, the primitive is left with no format.
    deleteFormat();
    try {
        // Success leaves an earlier error in place.
        mFormat = std::make_unique<Format>(settings, text);
    } catch (...) {
        // Whatever was thrown is recorded as out of memory, with the format text as detail.
        mFormat.reset();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location, text);
    }
}

template <class Format>
void zkPrimitive::copyFormat(Format const* format, wchar_t const* location)
{
    // Its own format is already held; deleting it first would copy from a freed object.
    if (format != nullptr && format == mFormat.get())
        return;
    // A null argument ends here with the format removed and the error untouched, unlike null in
    // setFormat.
    deleteFormat();
    if (format == nullptr)
        return;
    try {
        mFormat = std::make_unique<Format>(format);
    } catch (...) {
        mFormat.reset();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
    }
}

// The suffix in the location tells the two overloads apart in an error: 2 for building from
// settings, 1 for cloning.
void zkPrimitive::createNumberFormat(zkFormatSettings const* settings, std::wstring const& text)
{
    makeFormat<zkFormatNumber_OLD>(settings, text, L"/createNumberFormat/2");
}

void zkPrimitive::createDateTimeFormat(zkFormatSettings const* settings, std::wstring const& text)
{
    makeFormat<zkFormatDateTime_OLD>(settings, text, L"/createDateTimeFormat/2");
}

void zkPrimitive::createNumberFormat(zkFormatNumber_OLD const* format)
{
    copyFormat(format, L"/createNumberFormat/1");
}

void zkPrimitive::createDateTimeFormat(zkFormatDateTime_OLD const* format)
{
    copyFormat(format, L"/createDateTimeFormat/1");
}
