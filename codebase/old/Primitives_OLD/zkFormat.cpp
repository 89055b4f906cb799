/*
 * Keeps the prefix, specifier and postfix of a format together with an owned error record.
 * setFormat cuts a whole text into the three parts through splitFormat, and getFormat joins them
 * again. Failures are recorded rather than returned, and a format whose record is missing counts
 * as failed. Derived kinds start their copy with beginCopy, which tells them whether to go on.
 */
#include "zkFormat.h"

#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkFormat::zkFormat() : mClassName(kClassName)
{
    createError();
    // No format exists without its error record.
    if (!mError || mError->isError())
        throw std::bad_alloc();
    resetError();
}

zkFormat::zkFormat(zkFormat const& other)
    : mClassName(other.mClassName),
      mPrefixString(other.mPrefixString),
      mPostfixString(other.mPostfixString),
      mFormatSpecifier(other.mFormatSpecifier)
{
    createError();
    if (!mError)
        throw std::bad_alloc();
    mError->set(other.mError.get());
}

// The class name stays the target's own. An existing record object is kept and refilled, so a
// pointer obtained earlier from getError stays valid.
zkFormat& zkFormat::operator=(zkFormat const& other)
{
    if (this == &other)
        return *this;
    mPrefixString = other.mPrefixString;
    mPostfixString = other.mPostfixString;
    mFormatSpecifier = other.mFormatSpecifier;
    if (!mError)
        createError();
    if (mError) {
        mError->reset();
        mError->set(other.mError.get());
    }
    return *this;
}

zkFormat::~zkFormat() = default;

// Both separators are written even around empty parts, so an empty format reads "||". Feeding the
// result to setFormat restores the parts as long as neither prefix nor specifier holds a "|".
std::wstring zkFormat::getFormat() const
{
    return mPrefixString + kSeparator + mFormatSpecifier + kSeparator + mPostfixString;
}

std::wstring zkFormat::getPrefixString() const { return mPrefixString; }
std::wstring zkFormat::getPostfixString() const { return mPostfixString; }
std::wstring zkFormat::getFormatSpecifier() const { return mFormatSpecifier; }
bool zkFormat::hasFormatSpecifier() const { return !mFormatSpecifier.empty(); }

void zkFormat::setDefaults()
{
    resetError();
    mPrefixString.clear();
    mPostfixString.clear();
    mFormatSpecifier.clear();
}

// The split works on local parts, so a refused text leaves the three stored parts as they were.
void zkFormat::setFormat(std::wstring const& text)
{
    std::wstring parts[3];
    parts[1] = text;
    short const code = splitFormat(parts);
    if (code != zkError::kNoError) {
        // Always this class's name: the split is defined here, whoever calls it.
        setError(code, std::wstring(kClassName) + L"/setFormat/1", text);
        return;
    }
    mPrefixString = parts[0];
    mFormatSpecifier = parts[1];
    mPostfixString = parts[2];
}

void zkFormat::setPrefixString(std::wstring const& text) { mPrefixString = text; }
void zkFormat::setPostfixString(std::wstring const& text) { mPostfixString = text; }
void zkFormat::setFormatSpecifier(std::wstring const& text) { mFormatSpecifier = text; }

zkError* zkFormat::getError() const { return mError.get(); }

bool zkFormat::isError() const { return !mError || mError->isError(); }

// Without a record this and the other setters do nothing; isError still reports true then, so the
// failure is not lost.
void zkFormat::setError(zkError const* other)
{
    if (mError)
        mError->set(other);
}

void zkFormat::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkFormat::setError(short code, std::wstring const& location)
{
    if (mError)
        mError->set(code, location);
}

void zkFormat::setError(short code, std::wstring const& location, std::wstring const& detail)
{
    if (mError)
        mError->set(code, location, detail);
}

void zkFormat::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}

void zkFormat::setError(short code, short subCode, std::wstring const& location)
{
    if (mError)
        mError->set(code, subCode, location);
}

void zkFormat::setError(short code, short subCode, std::wstring const& location,
                        std::wstring const& detail)
{
    if (mError)
        mError->set(code, subCode, location, detail);
}

void zkFormat::resetError()
{
    if (mError)
        mError->reset();
}

void zkFormat::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFormat");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"wstring prefixString:    ", mPrefixString);
    zkLogFile::write(L"wstring formatSpecifier: ", mFormatSpecifier);
    zkLogFile::write(L"wstring postfixString:   ", mPostfixString);
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}

// For "$|0.00| USD" the bars stand at 1 and 6: the prefix is "$", the specifier takes 6 - 1 - 1 =
// 4 characters, "0.00", and the postfix is " USD". A text without a bar is all prefix. Bars after
// the second stay in the postfix.
short zkFormat::splitFormat(std::wstring* parts)
{
    std::wstring const text = parts[1];
    if (text.empty()) {
        parts[0].clear();
        parts[2].clear();
        return zkError::kNoError;
    }
    std::wstring::size_type const p1 = text.find(L'|');
    if (p1 == std::wstring::npos) {
        parts[0] = text;
        parts[1].clear();
        parts[2].clear();
        return zkError::kNoError;
    }
    parts[0] = text.substr(0, p1);
    std::wstring::size_type const p2 = text.find(L'|', p1 + 1);
    if (p2 == std::wstring::npos)
        return zkError::kInvalidNumberFormat;
    parts[2] = text.substr(p2 + 1);
    parts[1] = text.substr(p1 + 1, p2 - p1 - 1);
    return zkError::kNoError;
}

std::wstring zkFormat::attachSeparators(std::wstring specifier)
{
    return kSeparator + specifier + kSeparator;
}

// The old record is released before the new one is requested. The nothrow form lets the callers
// decide: the constructors throw, while assignment goes on without a record.
void zkFormat::createError()
{
    mError.reset();
    mError.reset(new (std::nothrow) zkError());
}

void zkFormat::deleteError() { mError.reset(); }

bool zkFormat::beginCopy(zkFormat const* other)
{
    if (!other) {
        setDefaults();
        return false;
    }
    // The error is taken over before the parts, so a source in error stops the copy while this
    // format still has its own parts.
    setError(other->getError());
    if (isError())
        return false;
    setPrefixString(other->getPrefixString());
    setPostfixString(other->getPostfixString());
    setFormatSpecifier(other->getFormatSpecifier());
    return true;
}
