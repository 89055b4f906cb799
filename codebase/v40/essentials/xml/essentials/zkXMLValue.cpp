/*
 * Turns the raw text of one attribute into typed results, one evaluator per kind of value. The raw
 * text is set first, then an evaluator reads it, and only then does the matching getter have
 * something to return. Numbers are converted and then held to a range, keywords are looked up in a
 * table of names, and richer values go to parser objects whose result is copied into an owned
 * member. The fallback switch decides between default and exception for numbers and keywords,
 * while a text refused by a parser object throws either way. Results share one object, so an
 * evaluator that reports through several members has to clear old ones itself.
 */
#include "zkXMLValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>

#include "zkCharUtils.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkParsingBitmapMask.h"
#include "zkParsingColor.h"
#include "zkParsingPath2D.h"
#include "zkParsingPolygonShape.h"
#include "zkParsingRoundings.h"
#include "zkParsingTransformations.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamStringOut.h"
#include "zkTextTableTab.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

namespace {

// Makes a deep copy, so that two values never share an owned object; an empty pointer stays empty,
// which keeps "never evaluated" distinct from any real result.
template <typename T>
std::unique_ptr<T> copyOf(std::unique_ptr<T> const& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}

// Two lengths, such as "10 20%", place a location by coordinates; none for any other text.
std::unique_ptr<zkLocation2D> coordinatesOf(zkString_v3 const& raw)
{
    zkTokenizer tokenizer(raw);
    // The count is checked before anything is read, so "10" and "10 20 30" both give no location.
    if (tokenizer.getNumOfArguments() != 2)
        return nullptr;
    zkLength const x = tokenizer.getNextArgAsLength(zkLength());
    // The status is asked after each item, because the call hands back a length in any case and
    // the default passed in could otherwise pass for a coordinate.
    if (!tokenizer.isStatusOkay())
        return nullptr;
    zkLength const y = tokenizer.getNextArgAsLength(zkLength());
    if (!tokenizer.isStatusOkay())
        return nullptr;
    return std::make_unique<zkLocation2D>(x, y);
}

// Common gate of the getters for owned results. The exception carries the line of this helper, so
// the getter's name is what tells the caller apart. The returned reference lasts only until the
// member is evaluated, assigned or destroyed.
template <typename T>
T const& present(std::unique_ptr<T> const& member, char const* getter)
{
    if (!member)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, getter, __FILE__,
                          zkDictionary());
    return *member;
}

// The integer at the start of the text (white space skipped, an optional sign, digits),
// held to the limits of its type: a negative number read for an unsigned value is 0. A
// stream would wrap "-3" into a large unsigned value. False when no digit follows.
bool readInteger(std::wstring const& text, int64_t minimum, int64_t maximum, int64_t& value)
{
    // Two to the power of 40 lies beyond both 32-bit ranges, yet ten times it still fits 64 bits.
    // Holding the sum there lets a text of any number of digits be read without overflow, and the
    // final clamp still brings it to the type's limit.
    constexpr int64_t kBeyondAnyLimit = int64_t(1) << 40;
    std::size_t i = 0;
    while (i < text.size() && zkCharUtils::isWhiteSpace(text[i]))
        ++i;
    bool const isNegative = i < text.size() && text[i] == L'-';
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        ++i;
    // The digit must follow the sign directly, so "- 3" and "+-3" are no integers. The output
    // stays untouched here, and the caller puts in its own default.
    if (i == text.size() || !zkCharUtils::isDigit(text[i]))
        return false;
    int64_t magnitude = 0;
    // "12.9" runs through 1 and 12 and stops at the point; what follows the digits is ignored.
    for (; i < text.size() && zkCharUtils::isDigit(text[i]); ++i)
        magnitude = std::min(kBeyondAnyLimit, magnitude * 10 + (text[i] - L'0'));
    // The sign is applied before the limits: "-3" with a minimum of 0 becomes -3 and then 0.
    value = std::clamp(isNegative ? -magnitude : magnitude, minimum, maximum);
    return true;
}

// The three overloads let the clip template report a value of any scalar type; the integers are
// widened to the long types that the dictionary entry is made from.
void addValue(zkDictionary& info, char const* name, tUInt value)
{
    info.addProperty(zkString_v3(name), static_cast<unsigned long>(value));
}

void addValue(zkDictionary& info, char const* name, tSInt value)
{
    info.addProperty(zkString_v3(name), static_cast<long>(value));
}

void addValue(zkDictionary& info, char const* name, tReal value)
{
    info.addProperty(zkString_v3(name), value);
}

// With fallbacks the nearer bound stands in (the upper one when the bounds cross);
// otherwise a value outside is refused and stays as it was. A real that is no number
// passes.
template <typename T>
void clip(T& value, T minimum, T maximum, bool doAllowSilentFallbacks, char const* name)
{
    // Written as two negated comparisons on purpose of the not-a-number case: both comparisons are
    // false for it, so it leaves here. A test for "inside the range" would send it on to the
    // refusal instead.
    if (!(value < minimum) && !(value > maximum))
        return;
    // The refusal comes before any assignment, and the exception names both bounds and the value,
    // the latter under the name of the member it came from.
    if (!doAllowSilentFallbacks) {
        zkDictionary info;
        addValue(info, "minValue", minimum);
        addValue(info, "maxValue", maximum);
        addValue(info, name, value);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "clipValue", __FILE__,
                          info);
    }
    // The upper bound has to be tested second, on the value already raised. With crossed bounds 10
    // and 5, a 7 is first raised to 10 and then lowered to 5.
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
}

// The text that keyword tables and value grammars read: lower-cased, white space trimmed
// at both ends and inner runs of it made one blank.
zkString_v3 keyOf(zkString_v3 const& raw)
{
    // "  Round   CAP " becomes "round cap". Texts in which case matters must not go through here.
    return raw.getLowerCase().trim(zkString_v3::kTrimExtraneous, zkString_v3::kTrimWhiteSpaces);
}

// Turns a parser object's failed status into an exception with that object's own error details.
// The fallback switch is not consulted, so such a refusal cannot be silenced by the settings.
void refuseUnless(bool isOkay, zkDictionary const& info, char const* function)
{
    if (!isOkay)
        throw zkException(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__, function,
                          __FILE__, info);
}

// Writes an owned result on one line, or a null marker when it was never made. Callers spell out
// T, since that is what picks one function out of the textOf overloads.
template <typename T>
void addOwned(zkSerialize const& writer, zkStreamStringOut& out, char const* type,
              char const* name, std::unique_ptr<T> const& member,
              zkString_v3 (*text)(T const&))
{
    writer.addVariable(out, type, name, member ? text(*member) : zkString_v3("ZK_NULL_PTR"));
}

// Written is the element type handed to the writer; where it differs from T, the list is copied
// element by element into the other type first. An existing but empty list is still written as a
// list, not as the null marker.
template <typename T, typename Written = T>
void addList(zkSerialize const& writer, zkStreamStringOut& out, char const* type,
             char const* name, std::unique_ptr<std::vector<T>> const& member)
{
    if (member)
        writer.addVariable(out, type, name, std::vector<Written>(member->begin(), member->end()));
    else
        writer.addVariable(out, type, name, "ZK_NULL_PTR");
}

} // namespace

// ---------------------------------------------------------------- life cycle

zkXMLValue::zkXMLValue(zkSettings const& settings)
    : mSettings(&settings),
      mDoAllowSilentFallbacks(settings.getSourceSettings().getDoAllowSilentFallbacks()),
      mRawValue(), mBoolValue(false), mUIntValue(0), mSIntValue(0), mRealValue(0.0)
{
}

// The settings are shared by pointer and not owned, so they must outlive the copy as well as the
// source. Everything else is duplicated, the lists in the body through copyVectors.
zkXMLValue::zkXMLValue(zkXMLValue const& other)
    : mSettings(other.mSettings), mDoAllowSilentFallbacks(other.mDoAllowSilentFallbacks),
      mRawValue(other.mRawValue), mBoolValue(other.mBoolValue), mUIntValue(other.mUIntValue),
      mSIntValue(other.mSIntValue), mRealValue(other.mRealValue),
      mString(copyOf(other.mString)), mColor(copyOf(other.mColor)),
      mLength(copyOf(other.mLength)), mLocation2D(copyOf(other.mLocation2D)),
      mOrientation(copyOf(other.mOrientation)), mClockValue(copyOf(other.mClockValue)),
      mPath2D(copyOf(other.mPath2D)), mRoundings(copyOf(other.mRoundings)),
      mPolygonShape(copyOf(other.mPolygonShape)),
      mTransformations(copyOf(other.mTransformations))
{
    copyVectors(other);
}

zkXMLValue& zkXMLValue::operator=(zkXMLValue const& other)
{
    // Without this test, assigning a value to itself would lose its lists: deleteVectors empties
    // them before copyVectors reads them from the same object.
    if (this == &other)
        return *this;
    mRawValue = other.mRawValue;
    mBoolValue = other.mBoolValue;
    mUIntValue = other.mUIntValue;
    mSIntValue = other.mSIntValue;
    mRealValue = other.mRealValue;
    mString = copyOf(other.mString);
    mColor = copyOf(other.mColor);
    mLength = copyOf(other.mLength);
    mLocation2D = copyOf(other.mLocation2D);
    mOrientation = copyOf(other.mOrientation);
    mClockValue = copyOf(other.mClockValue);
    mPath2D = copyOf(other.mPath2D);
    mRoundings = copyOf(other.mRoundings);
    mPolygonShape = copyOf(other.mPolygonShape);
    mTransformations = copyOf(other.mTransformations);
    // The old lists are released before the new ones are allocated, so both sets need not be in
    // memory together.
    deleteVectors();
    copyVectors(other);
    return *this;
}

zkXMLValue::~zkXMLValue()
{
    deleteVectors();
}

// The caller owns the returned object and has to delete it.
zkXMLValue* zkXMLValue::clone() const
{
    return new zkXMLValue(*this);
}

// Replaces the whole set of lists, also with nothing where the other value has none. A new list
// member must be added here and in deleteVectors, or copies will silently lack it.
void zkXMLValue::copyVectors(zkXMLValue const& other)
{
    mByteVector = copyOf(other.mByteVector);
    mUIntVector = copyOf(other.mUIntVector);
    mSIntVector = copyOf(other.mSIntVector);
    mRealVector = copyOf(other.mRealVector);
    mStringVector = copyOf(other.mStringVector);
    mColorVector = copyOf(other.mColorVector);
    mLengthVector = copyOf(other.mLengthVector);
    mPointVector = copyOf(other.mPointVector);
    mClockValueVector = copyOf(other.mClockValueVector);
}

void zkXMLValue::deleteVectors()
{
    mByteVector.reset();
    mUIntVector.reset();
    mSIntVector.reset();
    mRealVector.reset();
    mStringVector.reset();
    mColorVector.reset();
    mLengthVector.reset();
    mPointVector.reset();
    mClockValueVector.reset();
}

// Looked up afresh at each call, so the parser objects see the settings as they are now, whereas
// the fallback switch of this value was fixed at construction.
zkSettingsSource const& zkXMLValue::getSourceSettings() const
{
    return mSettings->getSourceSettings();
}

// The line is passed in because __LINE__ written here would name this helper for every failure;
// callers hand over their own.
void zkXMLValue::throwWithRawValue(long errorID, unsigned long line, char const* function) const
{
    zkDictionary info;
    info.addProperty(zkString_v3("mRawValue"), mRawValue);
    throw zkException(errorID, line, function, __FILE__, info);
}

// ---------------------------------------------------------------- getters

zkString_v3 const& zkXMLValue::getString() const { return present(mString, "getString"); }
zkColor const& zkXMLValue::getColor() const { return present(mColor, "getColor"); }
zkLength const& zkXMLValue::getLength() const { return present(mLength, "getLength"); }

zkLocation2D const& zkXMLValue::getLocation2D() const
{
    return present(mLocation2D, "getLocation2D");
}

zkOrientation const& zkXMLValue::getOrientation() const
{
    return present(mOrientation, "getOrientation");
}

zkClockValue const& zkXMLValue::getClockValue() const
{
    return present(mClockValue, "getClockValue");
}

zkPath2D const& zkXMLValue::getPath2D() const { return present(mPath2D, "getPath2D"); }

zkRoundings const& zkXMLValue::getRoundings() const
{
    return present(mRoundings, "getRoundings");
}

zkPolygonShape const& zkXMLValue::getPolygonShape() const
{
    return present(mPolygonShape, "getPolygonShape");
}

zkTransformations const& zkXMLValue::getTransformations() const
{
    return present(mTransformations, "getTransformations");
}

std::vector<tByte> const& zkXMLValue::getByteVector() const
{
    return present(mByteVector, "getByteVector");
}

std::vector<tUInt> const& zkXMLValue::getUIntVector() const
{
    return present(mUIntVector, "getUIntVector");
}

std::vector<tSInt> const& zkXMLValue::getSIntVector() const
{
    return present(mSIntVector, "getSIntVector");
}

std::vector<tReal> const& zkXMLValue::getRealVector() const
{
    return present(mRealVector, "getRealVector");
}

std::vector<zkString_v3> const& zkXMLValue::getStringVector() const
{
    return present(mStringVector, "getStringVector");
}

std::vector<zkColor> const& zkXMLValue::getColorVector() const
{
    return present(mColorVector, "getColorVector");
}

std::vector<zkLength> const& zkXMLValue::getLengthVector() const
{
    return present(mLengthVector, "getLengthVector");
}

std::vector<zkPoint2D> const& zkXMLValue::getPointVector() const
{
    return present(mPointVector, "getPointVector");
}

std::vector<zkClockValue> const& zkXMLValue::getClockValueVector() const
{
    return present(mClockValueVector, "getClockValueVector");
}

// ---------------------------------------------------------------- numbers

bool zkXMLValue::readReal(std::wstring const& text, tReal& value)
{
    std::wistringstream in(text);
    // The classic locale fixes the point as decimal sign whatever the program's global locale is,
    // so the same markup reads the same everywhere. "0,5" therefore reads as 0.
    in.imbue(std::locale::classic());
    // Read into a local first, since a failed extraction may overwrite its target with 0. Callers
    // rely on their variable being unchanged when the result is false.
    tReal read = 0.0;
    in >> read;
    if (in.fail())
        return false;
    value = read;
    return true;
}

// Returns false rather than nothing, so that a reader with a bool result can return this call
// directly.
bool zkXMLValue::refuseNumber(char const* function) const
{
    if (!mDoAllowSilentFallbacks)
        throwWithRawValue(zkErrorConstants::kSyntaxError, __LINE__, function);
    return false;
}

tReal zkXMLValue::getReal(std::wstring const& text, tReal defaultValue) const
{
    // The default is put in beforehand and survives a failed read, so one return serves both
    // cases. Text after the number is ignored: "12.5 40" gives 12.5.
    tReal value = defaultValue;
    if (!readReal(text, value))
        refuseNumber("getReal");
    return value;
}

bool zkXMLValue::isNumber(std::wstring const& text) const
{
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    tReal value = 0.0;
    in >> value;
    // The failure test must come first, because peeking at a stream that has already reached its
    // end can itself set the fail state. Leading white space is skipped by the extraction, so "
    // 12" counts as a number while "12 " does not.
    return !in.fail() && in.peek() == std::char_traits<wchar_t>::eof();
}

void zkXMLValue::toBoolValue(tBool defaultValue)
{
    // Only the case is evened out, so "TRUE" matches but " true" does not. In the strict case the
    // exception leaves the previous flag in place.
    zkString_v3 const text = mRawValue.getLowerCase();
    if (text == zkString_v3("true"))
        mBoolValue = true;
    else if (text == zkString_v3("false"))
        mBoolValue = false;
    else if (mDoAllowSilentFallbacks)
        mBoolValue = defaultValue;
    else
        throwWithRawValue(zkErrorConstants::kSyntaxError, __LINE__, "toBoolValue");
}

// Without fallbacks the text must be a whole number; with them its leading digits count.
void zkXMLValue::toUIntValue(tUInt defaultValue)
{
    std::wstring const text = mRawValue.getWStringSTL();
    // The two modes read differently: "12.9" gives 12 with fallbacks, as the digits end at the
    // point, but is refused without them as no whole number.
    if (mDoAllowSilentFallbacks) {
        int64_t value = 0;
        bool const isRead =
            readInteger(text, 0, std::numeric_limits<tUInt>::max(), value);
        mUIntValue = isRead ? static_cast<tUInt>(value) : defaultValue;
        return;
    }
    tReal value = 0.0;
    if (!readReal(text, value) || !zkMath::isInteger(value))
        throwWithRawValue(zkErrorConstants::kSyntaxError, __LINE__, "toUIntValue");
    // The clamp must precede the cast, as converting a real outside the target's range is
    // undefined. 5000000000 becomes 4294967295, and -5 becomes 0, before the caller's own range is
    // applied.
    mUIntValue = static_cast<tUInt>(std::clamp(value, 0.0, 4294967295.0));
}

// Whole numbers beyond 32 bits are held to its limits, so a narrower range refuses them.
void zkXMLValue::toSIntValue(tSInt defaultValue)
{
    std::wstring const text = mRawValue.getWStringSTL();
    constexpr tSInt kMin = std::numeric_limits<tSInt>::min();
    constexpr tSInt kMax = std::numeric_limits<tSInt>::max();
    // As for unsigned values, but the limits reach below zero, so "-3" stays -3 here.
    if (mDoAllowSilentFallbacks) {
        int64_t value = 0;
        mSIntValue = readInteger(text, kMin, kMax, value) ? static_cast<tSInt>(value)
                                                          : defaultValue;
        return;
    }
    tReal value = 0.0;
    if (!readReal(text, value) || !zkMath::isInteger(value))
        throwWithRawValue(zkErrorConstants::kSyntaxError, __LINE__, "toSIntValue");
    mSIntValue = static_cast<tSInt>(std::trunc(std::clamp(value, double(kMin), double(kMax))));
}

void zkXMLValue::toRealValue(tReal defaultValue)
{
    // Reads straight into the member, which works because readReal writes only on success; a
    // strict failure thus keeps the earlier number.
    if (readReal(mRawValue.getWStringSTL(), mRealValue))
        return;
    if (!mDoAllowSilentFallbacks)
        throwWithRawValue(zkErrorConstants::kSyntaxError, __LINE__, "toRealValue");
    mRealValue = defaultValue;
}

// The argument types choose the overload and with it the member that is clipped. Plain int
// literals match none of them cleanly, so callers should pass values of the intended type.
void zkXMLValue::clipValue(tUInt minimum, tUInt maximum)
{
    clip(mUIntValue, minimum, maximum, mDoAllowSilentFallbacks, "mUIntValue");
}

void zkXMLValue::clipValue(tSInt minimum, tSInt maximum)
{
    clip(mSIntValue, minimum, maximum, mDoAllowSilentFallbacks, "mSIntValue");
}

void zkXMLValue::clipValue(tReal minimum, tReal maximum)
{
    clip(mRealValue, minimum, maximum, mDoAllowSilentFallbacks, "mRealValue");
}

void zkXMLValue::evaluateBoolValue(tBool defaultValue)
{
    toBoolValue(defaultValue);
}

// The range comes second and applies to the default too: default 0 with the range 1 to 10 ends as
// 1 under fallbacks. Without them the converted number is already stored when the range check
// throws.
void zkXMLValue::evaluateUIntValue(tUInt defaultValue, tUInt minimum, tUInt maximum)
{
    toUIntValue(defaultValue);
    clipValue(minimum, maximum);
}

void zkXMLValue::evaluateSIntValue(tSInt defaultValue, tSInt minimum, tSInt maximum)
{
    toSIntValue(defaultValue);
    clipValue(minimum, maximum);
}

void zkXMLValue::evaluateRealValue(tReal defaultValue)
{
    toRealValue(defaultValue);
}

// Same order as for the integers: the number or its default is stored first, then held to the
// range.
void zkXMLValue::evaluateRealValue(tReal defaultValue, tReal minimum, tReal maximum)
{
    toRealValue(defaultValue);
    clipValue(minimum, maximum);
}

// White space around the text is no part of it, so "25% " is a quarter as "25%" is.
void zkXMLValue::evaluatePercent(tReal defaultValue, tReal minimum, tReal maximum)
{
    std::wstring const text =
        mRawValue.trim(zkString_v3::kTrimEnding, zkString_v3::kTrimWhiteSpaces).getWStringSTL();
    // Leaves before the range check, so a caller can use a default outside the range to recognise
    // an empty text.
    if (text.empty()) {
        mRealValue = defaultValue;
        return;
    }
    // "25%" is cut to "25" and scaled to 0.25. The default is a fraction, so it is multiplied by
    // 100 to survive that same scaling: 0.5 goes in as 50 and comes out as 0.5.
    if (text.back() == L'%')
        mRealValue = getReal(text.substr(0, text.size() - 1), defaultValue * 100.0) * 0.01;
    else
        toRealValue(defaultValue);
    // The bounds are fractions in both notations: "150%" with a maximum of 1 is 1.5 here, and
    // becomes 1 or is refused.
    clipValue(minimum, maximum);
}

// ---------------------------------------------------------------- keywords and texts

long zkXMLValue::findKeyword(tUInt count, char const* const* names,
                             std::vector<long> const* allowed) const
{
    // Only the text is normalised; the names are compared as the table gives them, so tables
    // should hold them in lower case with single blanks.
    zkString_v3 const key = keyOf(mRawValue);
    if (allowed == nullptr) {
        for (tUInt i = 0; i < count; ++i)
            if (key == zkString_v3(names[i]))
                return static_cast<long>(i);
        return -1;
    }
    // The result is the index in the full table, not the position in the allowed list: with 2 and
    // 5 allowed, a match on the sixth name gives 5. Entries outside the table are skipped, so they
    // never index past it, and an empty list matches nothing.
    for (long const i : *allowed)
        if (i >= 0 && i < static_cast<long>(count) && key == zkString_v3(names[i]))
            return i;
    return -1;
}

// Returns the index instead of storing it, so a throw leaves the caller's mSIntValue as it was.
// The default is not checked against the table or the allowed list.
tSInt zkXMLValue::keywordIndex(tUInt count, char const* const* names, tSInt defaultIndex,
                               std::vector<long> const* allowed, char const* function) const
{
    long const index = findKeyword(count, names, allowed);
    if (index >= 0)
        return static_cast<tSInt>(index);
    if (!mDoAllowSilentFallbacks)
        throwWithRawValue(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__, function);
    return defaultIndex;
}

void zkXMLValue::evaluateValueList(tUInt count, char const* const* names, tSInt defaultIndex)
{
    mSIntValue = keywordIndex(count, names, defaultIndex, nullptr, "evaluateValueList");
}

void zkXMLValue::evaluateValueList(tUInt count, char const* const* names, tSInt defaultIndex,
                                   std::vector<long> const& allowed)
{
    mSIntValue = keywordIndex(count, names, defaultIndex, &allowed, "evaluateValueList");
}

// A text that names no alignment is the glyph the tab aligns on, one character of the
// raw text as written.
void zkXMLValue::evaluateTextTableTabAlign()
{
    static char const* const kFunction = "evaluateTextTableTabAlign";
    // Cleared first because hasString is how users tell a glyph from a keyword; a glyph left by an
    // earlier evaluation would make a keyword look like one.
    mString.reset();
    long const index =
        findKeyword(zkTextTableTab::kNumOfAlignConst, zkTextTableTab::kAlignNames, nullptr);
    if (index >= 0) {
        mSIntValue = static_cast<tSInt>(index);
        return;
    }
    // From here on no keyword applies, so the default alignment is set once for every way out
    // below, exceptions included.
    mSIntValue = zkTextTableTab::kAlignDefault;
    if (mRawValue.isEmpty()) {
        if (!mDoAllowSilentFallbacks)
            throwWithRawValue(zkErrorConstants::kXMLAttributeValueMissing, __LINE__, kFunction);
        return;
    }
    // "ab" is refused in strict mode, while with fallbacks its first glyph alone is taken.
    if (mRawValue.getSize() > 1 && !mDoAllowSilentFallbacks)
        throwWithRawValue(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__, kFunction);
    zkString_v3 const glyph = mRawValue.getFirstGlyph();
    // A glyph that cannot serve is dropped under fallbacks: the default alignment then stands with
    // no text beside it.
    if (zkTextTableTab::isValidAlignGlyph(glyph))
        mString = std::make_unique<zkString_v3>(glyph);
    else if (!mDoAllowSilentFallbacks)
        throwWithRawValue(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__, kFunction);
}

void zkXMLValue::evaluateString()
{
    mString = std::make_unique<zkString_v3>(mRawValue);
}

void zkXMLValue::evaluateString(zkString_v3 const& defaultValue)
{
    // The default replaces only an empty raw text; no trimming is done before the test.
    mString = std::make_unique<zkString_v3>(mRawValue.isEmpty() ? defaultValue : mRawValue);
}

// Fonts, font styles and URLs are only stored as written, for getString to return; nothing about
// them is checked at this stage.
void zkXMLValue::evaluateFont()
{
    evaluateString();
}

void zkXMLValue::evaluateFontStyle()
{
    evaluateString();
}

void zkXMLValue::evaluateURL()
{
    evaluateString();
}

// The fallback switch plays no part here: a text that is not empty goes to the zkClockValue
// constructor as it is. The member is replaced only once that object exists.
void zkXMLValue::evaluateClockValue()
{
    zkString_v3 const text =
        mRawValue.trim(zkString_v3::kTrimEnding, zkString_v3::kTrimWhiteSpaces);
    mClockValue = text.isEmpty() ? std::make_unique<zkClockValue>()
                                 : std::make_unique<zkClockValue>(text);
}

void zkXMLValue::evaluateClockValue(tReal defaultValue)
{
    zkString_v3 const text =
        mRawValue.trim(zkString_v3::kTrimEnding, zkString_v3::kTrimWhiteSpaces);
    mClockValue = text.isEmpty() ? std::make_unique<zkClockValue>(defaultValue)
                                 : std::make_unique<zkClockValue>(text);
}

// The location stands for the keyword's constant; its user knows what the constant means.
void zkXMLValue::evaluateLocation2D(tUInt count, char const* const* names, tSInt defaultIndex)
{
    mLocation2D.reset();
    // Names are tried before coordinates, so a table entry that looks like two lengths would still
    // win.
    if (findKeyword(count, names, nullptr) < 0) {
        mLocation2D = coordinatesOf(mRawValue);
        if (mLocation2D) {
            // With coordinates the index holds just the default, so it does not show which case
            // occurred; the location itself has to be asked.
            mSIntValue = defaultIndex;
            return;
        }
    }
    // A name gives its constant; any other text is refused, or the default under fallbacks.
    mSIntValue = keywordIndex(count, names, defaultIndex, nullptr, "evaluateLocation2D");
    // The table index itself serves as the location constant, so the order of the names must
    // follow those constants.
    mLocation2D = std::make_unique<zkLocation2D>(static_cast<long>(mSIntValue));
}

// ---------------------------------------------------------------- grammars

void zkXMLValue::evaluateColor(zkColor const& defaultColor)
{
    // The old result goes before parsing, so after a refusal getColor throws instead of returning
    // the color of an earlier text. The other evaluators built on parser objects follow the same
    // order: clear, parse, check, store.
    mColor.reset();
    zkParsingColor const grammar(getSourceSettings(), keyOf(mRawValue), defaultColor);
    refuseUnless(grammar.isStatusOkay(), grammar.getErrorInfo(), "evaluateColor");
    mColor = std::make_unique<zkColor>(grammar.getColor());
}

// Path commands differ by case: the text is only trimmed.
void zkXMLValue::evaluatePath2D()
{
    mPath2D.reset();
    zkParsingPath2D const grammar(
        getSourceSettings(),
        mRawValue.trim(zkString_v3::kTrimExtraneous, zkString_v3::kTrimWhiteSpaces));
    // The status must be checked before the path is taken over, as only an accepted text may leave
    // a result.
    refuseUnless(grammar.isStatusOkay(), grammar.getErrorInfo(), "evaluatePath2D");
    mPath2D = std::make_unique<zkPath2D>(grammar.getPath2D());
}

void zkXMLValue::evaluatePolygonShape()
{
    mPolygonShape.reset();
    zkParsingPolygonShape const grammar(getSourceSettings(), keyOf(mRawValue));
    refuseUnless(grammar.isStatusOkay(), grammar.getErrorInfo(), "evaluatePolygonShape");
    mPolygonShape = std::make_unique<zkPolygonShape>(grammar.getPolygonShape());
}

void zkXMLValue::evaluateRoundings()
{
    mRoundings.reset();
    zkParsingRoundings const grammar(getSourceSettings(), keyOf(mRawValue));
    refuseUnless(grammar.isStatusOkay(), grammar.getErrorInfo(), "evaluateRoundings");
    mRoundings = std::make_unique<zkRoundings>(grammar.getRoundings(), 1.0);
}

void zkXMLValue::evaluateTransformations()
{
    mTransformations.reset();
    zkParsingTransformations const grammar(getSourceSettings(), keyOf(mRawValue));
    refuseUnless(grammar.isStatusOkay(), grammar.getErrorInfo(), "evaluateTransformations");
    mTransformations = std::make_unique<zkTransformations>(grammar.getTransformations());
}

// The pattern ends up in the byte list, so it is read through getByteVector.
void zkXMLValue::evaluateBitmapPattern()
{
    mByteVector.reset();
    zkParsingBitmapMask const grammar(getSourceSettings(), keyOf(mRawValue));
    refuseUnless(grammar.isStatusOkay(), grammar.getErrorInfo(), "evaluateBitmapPattern");
    mByteVector = std::make_unique<std::vector<tByte>>(grammar.getBitmapMask());
}

// ---------------------------------------------------------------- dump

namespace {

// One overload for each type that addOwned writes; a further type needs its own here before
// serialize can pass textOf for it.
zkString_v3 textOf(zkString_v3 const& text) { return text; }
zkString_v3 textOf(zkColor const& color) { return color.toString(zkString_v3("%1 %2 %3 %4 %5")); }
zkString_v3 textOf(zkLength const& length) { return length.toString(); }
zkString_v3 textOf(zkOrientation const& orientation) { return orientation.toString(); }
zkString_v3 textOf(zkClockValue const& clock) { return clock.toString(); }
zkString_v3 textOf(zkRoundings const& roundings) { return roundings.toString(); }
zkString_v3 textOf(zkPolygonShape const& shape) { return shape.toString(); }

zkString_v3 textOf(zkPath2D const& path)
{
    return path.toString(zkString_v3("%1 %2"), zkString_v3("|f3|"), 10);
}

} // namespace

zkString_v3 zkXMLValue::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // The level count falls by one for each nested object and ends the dump at 0. A negative count
    // is not stopped by this test.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mDoAllowSilentFallbacks", mDoAllowSilentFallbacks);
        writer.addVariable(out, "zkString_v3", "mRawValue", mRawValue);
        writer.addEmptyLine(out, 1);
        writer.addVariable(out, "tBool", "mBoolValue", mBoolValue);
        writer.addVariable(out, "tUInt", "mUIntValue", static_cast<unsigned long>(mUIntValue));
        writer.addVariable(out, "tSInt", "mSIntValue", static_cast<long>(mSIntValue));
        writer.addVariable(out, "tReal", "mRealValue", mRealValue);
        writer.addEmptyLine(out, 1);
        addOwned<zkString_v3>(writer, out, "zkString_v3*", "mString", mString, textOf);
        addOwned<zkColor>(writer, out, "zkColor*", "mColor", mColor, textOf);
        addOwned<zkLength>(writer, out, "zkLength*", "mLength", mLength, textOf);
        // The path for nested objects is built once and shared by the location and the
        // transformations, which write themselves one indent deeper instead of as a single line.
        zkString_v3 const nested = writer.getNewPath(path, __FILE__);
        if (mLocation2D)
            out << mLocation2D->serialize(target, what, levels - 1, indent + 1, nested);
        else
            writer.addVariable(out, "zkLocation2D*", "mLocation2D", "ZK_NULL_PTR");
        addOwned<zkOrientation>(writer, out, "zkOrientation*", "mOrientation", mOrientation,
                                textOf);
        addOwned<zkClockValue>(writer, out, "zkClockValue*", "mClockValue", mClockValue, textOf);
        addOwned<zkPath2D>(writer, out, "zkPath2D*", "mPath2D", mPath2D, textOf);
        addOwned<zkRoundings>(writer, out, "zkRoundings*", "mRoundings", mRoundings, textOf);
        addOwned<zkPolygonShape>(writer, out, "zkPolygonShape*", "mPolygonShape", mPolygonShape,
                                 textOf);
        if (mTransformations)
            out << mTransformations->serialize(target, what, levels - 1, indent + 1, nested);
        else
            writer.addVariable(out, "zkTransformations*", "mTransformations", "ZK_NULL_PTR");
        // The second type argument is the element type the writer receives, matching the casts
        // made for the single integers above.
        addList<tByte, unsigned char>(writer, out, "std::vector<tByte>*", "mByteVector",
                                      mByteVector);
        addList<tUInt, unsigned long>(writer, out, "std::vector<tUInt>*", "mUIntVector",
                                      mUIntVector);
        addList<tSInt, long>(writer, out, "std::vector<tSInt>*", "mSIntVector", mSIntVector);
        addList<tReal>(writer, out, "std::vector<tReal>*", "mRealVector", mRealVector);
        addList<zkString_v3>(writer, out, "std::vector<zkString_v3>*", "mStringVector",
                             mStringVector);
        addList<zkColor>(writer, out, "std::vector<zkColor>*", "mColorVector", mColorVector);
        addList<zkLength>(writer, out, "std::vector<zkLength>*", "mLengthVector", mLengthVector);
        addList<zkPoint2D>(writer, out, "std::vector<zkPoint2D>*", "mPointVector", mPointVector);
        addList<zkClockValue>(writer, out, "std::vector<zkClockValue>*", "mClockValueVector",
                              mClockValueVector);
    }
    // Stands outside the condition, so the opening is closed even when no variables are written.
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
