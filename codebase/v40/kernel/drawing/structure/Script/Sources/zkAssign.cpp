/*
 * Collects the arguments of one statement as owned, typed values and hands them out converted to
 * the type a reader asks for. The add methods build a value and push it at the end, so the order
 * of calls decides each argument's position. The get methods look a value up by position and fall
 * back to a default when that position holds nothing. Running out of memory while adding is
 * recorded in the error object that the setError methods share. A new statement starts with init,
 * which clears the values and kept texts but leaves the error state as it was.
 */
#include "zkAssign.h"

#include <new>
#include <utility>

#include "zkDouble.h"
#include "zkDoubleArray.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFloat.h"
#include "zkFloatArray.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkLong.h"
#include "zkLongArray.h"
#include "zkShort.h"
#include "zkShortArray.h"
#include "zkStringArray.h"
#include "zkString_OLD.h"
#include "zkUserSettings.h"

// The settings are held as a bare pointer that is never deleted here, so they must outlive this
// object; null is accepted.
zkAssign::zkAssign(const zkUserSettings* settings, long fnIndex)
    : mClassName(kClassName), mUserSettings(settings), mArgumentOffset(0), mFnIndex(fnIndex)
{
    createError();
}

// Defined here and not in the header, because destroying the unique_ptr members needs the full
// types that the header only declares.
zkAssign::~zkAssign() = default;

// The aux texts go too: a date kept for one statement must not mark a plain number of a
// later statement at the same position.
void zkAssign::init(long fnIndex)
{
    // The error object is not touched by init, so an error from an earlier statement stays
    // recorded; clearing it takes a separate call to resetError.
    mFnIndex = fnIndex;
    mArgumentOffset = 0;
    deleteArguments();
    mAuxData.clear();
}

void zkAssign::createError()
{
    // Assigning the new object deletes the previous one, so a pointer obtained earlier from
    // getError must not be used afterwards.
    mError = std::make_unique<zkError>();
}

void zkAssign::deleteError()
{
    // From here until createError is called again, isError answers true and the setError methods
    // do nothing.
    mError.reset();
}

void zkAssign::addAuxData(long i, const std::wstring& text)
{
    // A second text for the same position replaces the first. The position is not compared with
    // the argument list, so a text can be stored before its argument is added.
    mAuxData[i] = text;
}

std::wstring zkAssign::getAuxData(long i) const
{
    auto found = mAuxData.find(i);
    return found != mAuxData.end() ? found->second : std::wstring();
}

void zkAssign::deleteArguments() { mArguments.clear(); }

void zkAssign::append(std::unique_ptr<zkPrimitive> value, const wchar_t* location)
{
    try {
        // If the list cannot grow, push_back leaves it unchanged and value still owns its object,
        // which is then deleted on return.
        mArguments.push_back(std::move(value));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

// A null entry holds the place of an omitted argument, so the later ones keep their numbers: after
// adding 5, void and 7, getNumOfArguments is 3, isEmpty(1) is true and 7 is found at position 2.
void zkAssign::addVoid() { append(nullptr, L"/addVoid/1"); }

// Each add copies its value; an allocation failure appends nothing.
template <class Make>
void zkAssign::appendNew(Make make, const wchar_t* location)
{
    std::unique_ptr<zkPrimitive> value;
    try {
        // The callers' lambdas capture their parameters by reference, which is valid because make
        // runs here, before the add method returns.
        value = make();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + location);
        // Going on to append would push a null, which readers could not tell from an argument left
        // empty by addVoid.
        return;
    }
    append(std::move(value), location);
}

void zkAssign::addString(const std::wstring& text)
{
    appendNew([&] { return std::make_unique<zkString_OLD>(text); }, L"/addString/1");
}

void zkAssign::addString(std::wstring&& text)
{
    // A named rvalue reference is itself an lvalue, so without std::move the text would be copied.
    appendNew([&] { return std::make_unique<zkString_OLD>(std::move(text)); }, L"/addString/1");
}

void zkAssign::addShort(short value)
{
    appendNew([&] { return std::make_unique<zkShort>(value); }, L"/addShort/1");
}

void zkAssign::addLong(long value)
{
    appendNew([&] { return std::make_unique<zkLong>(value); }, L"/addLong/1");
}

void zkAssign::addFloat(float value)
{
    appendNew([&] { return std::make_unique<zkFloat>(value); }, L"/addFloat/1");
}

void zkAssign::addDouble(double value)
{
    appendNew([&] { return std::make_unique<zkDouble>(value); }, L"/addDouble/1");
}

void zkAssign::addStringArray(const zkStringArray& values)
{
    appendNew([&] { return std::make_unique<zkStringArray>(values); }, L"/addStringArray/1");
}

void zkAssign::addShortArray(const zkShortArray& values)
{
    appendNew([&] { return std::make_unique<zkShortArray>(values); }, L"/addShortArray/1");
}

void zkAssign::addLongArray(const zkLongArray& values)
{
    appendNew([&] { return std::make_unique<zkLongArray>(values); }, L"/addLongArray/1");
}

void zkAssign::addFloatArray(const zkFloatArray& values)
{
    appendNew([&] { return std::make_unique<zkFloatArray>(values); }, L"/addFloatArray/1");
}

void zkAssign::addDoubleArray(const zkDoubleArray& values)
{
    appendNew([&] { return std::make_unique<zkDoubleArray>(values); }, L"/addDoubleArray/1");
}

void zkAssign::addStringArray(long n, const std::wstring* values)
{
    appendNew([&] { return std::make_unique<zkStringArray>(n, values); }, L"/addStringArray/2");
}

void zkAssign::addShortArray(long n, const short* values)
{
    appendNew([&] { return std::make_unique<zkShortArray>(n, values); }, L"/addShortArray/2");
}

void zkAssign::addLongArray(long n, const long* values)
{
    appendNew([&] { return std::make_unique<zkLongArray>(n, values); }, L"/addLongArray/2");
}

void zkAssign::addFloatArray(long n, const float* values)
{
    appendNew([&] { return std::make_unique<zkFloatArray>(n, values); }, L"/addFloatArray/2");
}

void zkAssign::addDoubleArray(long n, const double* values)
{
    appendNew([&] { return std::make_unique<zkDoubleArray>(n, values); }, L"/addDoubleArray/2");
}

long zkAssign::getArgumentOffset() const { return mArgumentOffset; }
void zkAssign::setArgumentOffset(long offset) { mArgumentOffset = offset; }
// The cursor is not checked against the number of arguments, and the getters do not add it to
// their index. A reader combines the two itself: with the cursor at 3, moving by 4 gives 7.
void zkAssign::moveArgumentOffset(long delta) { mArgumentOffset += delta; }
long zkAssign::getFnIndex() const { return mFnIndex; }
long zkAssign::getGroupIndex() const { return zkFunction::getGroupIndex(mFnIndex); }
long zkAssign::getNumOfArguments() const { return static_cast<long>(mArguments.size()); }

bool zkAssign::isOutOfRange(long i) const { return i < 0 || i >= getNumOfArguments(); }
// The range test has to come first, because indexing the vector is unchecked. An entry made by
// addVoid is within range and still empty.
bool zkAssign::isEmpty(long i) const { return isOutOfRange(i) || !mArguments[i]; }
bool zkAssign::isEmpty() const { return mArguments.empty(); }

// Every value getter goes through this lookup, so a negative, too large or void position reaches
// them as null. The pointer is borrowed and ends with deleteArguments or init.
const zkPrimitive* zkAssign::at(long i) const { return isEmpty(i) ? nullptr : mArguments[i].get(); }

// The short forms only supply the zero-like default and forward to the overload below.
bool zkAssign::getBoolean(long i) const { return getBoolean(i, false); }
short zkAssign::getShort(long i) const { return getShort(i, 0); }
long zkAssign::getLong(long i) const { return getLong(i, 0); }
float zkAssign::getFloat(long i) const { return getFloat(i, 0.0f); }
double zkAssign::getDouble(long i) const { return getDouble(i, 0.0); }
std::wstring zkAssign::getString(long i) const { return getString(i, std::wstring()); }
wchar_t zkAssign::getCharacter(long i) const { return getCharacter(i, L'\0'); }

bool zkAssign::getBoolean(long i, bool def) const
{
    const zkPrimitive* v = at(i);
    // The default answers for a missing value only: a stored 0 gives false even when def is true,
    // and a negative number counts as true.
    return v ? v->toLong() != 0 : def;
}
short zkAssign::getShort(long i, short def) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toShort() : def;
}
long zkAssign::getLong(long i, long def) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toLong() : def;
}
float zkAssign::getFloat(long i, float def) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toFloat() : def;
}
double zkAssign::getDouble(long i, double def) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toDouble() : def;
}
std::wstring zkAssign::getString(long i, const std::wstring& def) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toString() : def;
}

wchar_t zkAssign::getCharacter(long i, wchar_t def) const
{
    const zkPrimitive* v = at(i);
    if (!v)
        return def;
    const std::wstring text = v->toString();
    // An empty text has no first character, so it yields the default too, whereas getString would
    // return the empty text itself.
    return text.empty() ? def : text[0];
}

long zkAssign::getNumOfItems(long i) const
{
    const zkPrimitive* v = at(i);
    return v ? v->getNumOfItems() : 0;
}
bool zkAssign::getNthBoolean(long i, long n) const
{
    const zkPrimitive* v = at(i);
    // The nth getters take no default, so a missing argument reads as false, zero or an empty
    // text. The item number n goes to the value unchecked.
    return v && v->toLongNth(n) != 0;
}
short zkAssign::getNthShort(long i, long n) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toShortNth(n) : 0;
}
long zkAssign::getNthLong(long i, long n) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toLongNth(n) : 0;
}
float zkAssign::getNthFloat(long i, long n) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toFloatNth(n) : 0.0f;
}
double zkAssign::getNthDouble(long i, long n) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toDoubleNth(n) : 0.0;
}
std::wstring zkAssign::getNthString(long i, long n) const
{
    const zkPrimitive* v = at(i);
    return v ? v->toStringNth(n) : std::wstring();
}

wchar_t zkAssign::getNthCharacter(long i, long n) const
{
    const zkPrimitive* v = at(i);
    const std::wstring text = v ? v->toStringNth(n) : std::wstring();
    return text.empty() ? L'\0' : text[0];
}

// The ID test is what justifies the downcast, so each caller must pass the ID that belongs to
// Array; the compiler cannot check the pair. Nothing is converted: getLongArray on a short array
// gives null, while getNthLong can still ask for its items.
template <class Array>
const Array* zkAssign::arrayAt(long i, short id) const
{
    const zkPrimitive* v = at(i);
    return v && v->getID() == id ? static_cast<const Array*>(v) : nullptr;
}

const zkShortArray* zkAssign::getShortArray(long i) const
{
    return arrayAt<zkShortArray>(i, zkPrimitive::kShortArray);
}
const zkLongArray* zkAssign::getLongArray(long i) const
{
    return arrayAt<zkLongArray>(i, zkPrimitive::kLongArray);
}
const zkFloatArray* zkAssign::getFloatArray(long i) const
{
    return arrayAt<zkFloatArray>(i, zkPrimitive::kFloatArray);
}
const zkDoubleArray* zkAssign::getDoubleArray(long i) const
{
    return arrayAt<zkDoubleArray>(i, zkPrimitive::kDoubleArray);
}

const zkUserSettings* zkAssign::getUserSettings() const { return mUserSettings; }
zkFontSettings* zkAssign::getFontSettings() const
{
    return mUserSettings ? mUserSettings->getFontSettings() : nullptr;
}
zkStyleSettings* zkAssign::getStyleSettings() const
{
    return mUserSettings ? mUserSettings->getStyleSettings() : nullptr;
}
zkError* zkAssign::getError() const { return mError.get(); }
// A missing error object counts as an error, so callers stop instead of running on with nowhere to
// record a failure.
bool zkAssign::isError() const { return !mError || mError->isError(); }
void zkAssign::setError(const zkError* other)
{
    // Without an error object the report is dropped silently; the other overloads and resetError
    // follow the same rule.
    if (mError)
        mError->set(other);
}
void zkAssign::setError(short code)
{
    if (mError)
        mError->set(code);
}
void zkAssign::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}
void zkAssign::setError(short code, const std::wstring& location, const std::wstring& addlInfo)
{
    if (mError)
        mError->set(code, location, addlInfo);
}
void zkAssign::setError(short code, short subCode)
{
    if (mError)
        mError->set(code, subCode);
}
void zkAssign::setError(short code, short subCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, subCode, location);
}
void zkAssign::setError(short code, short subCode, const std::wstring& location,
                        const std::wstring& addlInfo)
{
    if (mError)
        mError->set(code, subCode, location, addlInfo);
}
void zkAssign::resetError()
{
    if (mError)
        mError->reset();
}

void zkAssign::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkAssign");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"Number of arguments: ", getNumOfArguments());
    for (const auto& value : mArguments) {
        // Empty arguments are written too, so the order in the log matches the argument positions.
        if (value)
            value->dump(frame.getSubLevel(), frame.getPath());
        else
            zkDumpFrame::writeNull(frame.getPath());
    }
    zkLogFile::write(L"long argumentOffset: ", mArgumentOffset);
    zkLogFile::write(L"long fnIndex:        ", mFnIndex);
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}
