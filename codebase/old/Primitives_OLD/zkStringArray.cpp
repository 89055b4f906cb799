#include "zkStringArray.h"

#include "zkDouble.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFloat.h"
#include "zkLogFile.h"
#include "zkLong.h"
#include "zkShort.h"
#include "zkString_v3.h"
#include "zkTokenizer_OLD.h"

#include <algorithm>
#include <new>
#include <stdexcept>

char const* const zkStringArray::kUnitName = __FILE__;

namespace {

void setResult(long* result, long code, long position)
{
    if (result != nullptr) {
        result[0] = code;
        result[1] = position;
    }
}

} // namespace

zkStringArray::zkStringArray() : mClassName(kClassName)
{
    zkPrimitive::setDefaults();
}

zkStringArray::zkStringArray(long capacity) : zkStringArray()
{
    if (capacity < 0)
        throw std::length_error("negative capacity");
    mStrings.reserve(static_cast<std::size_t>(capacity));
}

zkStringArray::zkStringArray(long count, std::wstring const* texts) : zkStringArray(count)
{
    if (texts != nullptr)
        mStrings.assign(texts, texts + count);
}

zkStringArray::zkStringArray(std::vector<std::wstring> const& texts) : zkStringArray()
{
    mStrings = texts;
}

zkStringArray::zkStringArray(zkStringArray const& other)
    : zkPrimitive(other), mClassName(other.mClassName), mStrings(other.mStrings)
{
}

zkStringArray::zkStringArray(zkStringArray const* source) : zkStringArray()
{
    set(source);
    if (isError())
        throw std::bad_alloc();
}

zkStringArray::~zkStringArray() = default;

short zkStringArray::getID() const
{
    return zkPrimitive::kStringArray;
}

long zkStringArray::getNumOfItems() const
{
    return getNumOfStrings();
}

std::wstring zkStringArray::toString() const
{
    std::wstring text;
    for (std::size_t i = 0; i < mStrings.size(); ++i) {
        if (i > 0)
            text += L' ';
        text += mStrings[i];
    }
    return text;
}

short zkStringArray::toShort() const
{
    return toShortNth(0);
}

long zkStringArray::toLong() const
{
    return toLongNth(0);
}

float zkStringArray::toFloat() const
{
    return toFloatNth(0);
}

double zkStringArray::toDouble() const
{
    return toDoubleNth(0);
}

std::wstring zkStringArray::toStringNth(long n) const
{
    return getNthString(n);
}

short zkStringArray::toShortNth(long n) const
{
    return isIndex(n) ? zkShort::toValue(mStrings[n]) : short(0);
}

long zkStringArray::toLongNth(long n) const
{
    return isIndex(n) ? zkLong::toValue(mStrings[n]) : 0L;
}

float zkStringArray::toFloatNth(long n) const
{
    return isIndex(n) ? zkFloat::toValue(mStrings[n]) : 0.0F;
}

double zkStringArray::toDoubleNth(long n) const
{
    return isIndex(n) ? zkDouble::toValue(mStrings[n]) : 0.0;
}

void zkStringArray::setDefaults()
{
    zkPrimitive::setDefaults();
    clear();
}

void zkStringArray::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, kUnitName);
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"vector<std::wstring> strings"), mStrings);
    zkPrimitive::dump(level, frame.getPath());
}

void zkStringArray::clear()
{
    mStrings.clear();
}

long zkStringArray::getNumOfStrings() const
{
    return static_cast<long>(mStrings.size());
}

std::wstring zkStringArray::getNthString(long n) const
{
    return isIndex(n) ? mStrings[n] : std::wstring();
}

void zkStringArray::set(zkStringArray const* source)
{
    if (source == nullptr) {
        setDefaults();
        return;
    }
    // Clearing first would empty the source as well.
    if (source == this)
        return;
    long const n = source->getNumOfStrings();
    clear();
    try {
        mStrings.reserve(static_cast<std::size_t>(std::max(0L, n)));
        for (long i = 0; i < n; ++i)
            mStrings.push_back(source->getNthString(i));
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/set/1");
    }
    if (source->hasFormat())
        setFormat(source->getFormat());
}

void zkStringArray::addString(std::wstring const& text)
{
    try {
        mStrings.push_back(text);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addString/1");
    }
}

void zkStringArray::addStrings(long count, std::wstring const* texts)
{
    if (count < 1 || texts == nullptr)
        return;
    try {
        mStrings.insert(mStrings.end(), texts, texts + count);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addStrings/1");
    }
}

short zkStringArray::addStrings(std::wstring const& text, wchar_t separator)
{
    return addStrings(text, std::wstring(1, separator));
}

short zkStringArray::addStrings(std::wstring const& text, std::wstring const& separators)
{
    long record[2] = {zkError::kNoError, -1};
    split(text, separators, record, L"/addStrings/2");
    return static_cast<short>(record[0]);
}

bool zkStringArray::addStrings(std::wstring const& text, wchar_t separator, long* result)
{
    return addStrings(text, std::wstring(1, separator), result);
}

bool zkStringArray::addStrings(std::wstring const& text, std::wstring const& separators,
                               long* result)
{
    long record[2] = {zkError::kNoError, -1};
    bool const ok = split(text, separators, record, L"/addStrings/3");
    setResult(result, record[0], record[1]);
    return ok;
}

short zkStringArray::verifyLength(long min, long max) const
{
    long record[2];
    verifyLength(min, max, record);
    return static_cast<short>(record[0]);
}

bool zkStringArray::verifyLength(long min, long max, long* result) const
{
    for (std::size_t i = 0; i < mStrings.size(); ++i) {
        long const length = static_cast<long>(mStrings[i].size());
        if (length < min || length > max) {
            setResult(result, zkError::kOutOfRange, static_cast<long>(i));
            return false;
        }
    }
    setResult(result, zkError::kNoError, -1);
    return true;
}

bool zkStringArray::isIndex(long n) const
{
    return n >= 0 && n < getNumOfStrings();
}

bool zkStringArray::split(std::wstring const& text, std::wstring const& separators,
                          long* record, wchar_t const* memorySuffix)
{
    long added = 0;
    try {
        zkTokenizer_OLD tokenizer(text, separators, true);
        for (std::wstring token = tokenizer.getNextToken(); !token.empty();
             token = tokenizer.getNextToken(), ++added)
            mStrings.push_back(token);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + memorySuffix);
        setResult(record, zkError::kOutOfMemory, added);
        return false;
    }
    setResult(record, zkError::kNoError, -1);
    return true;
}
