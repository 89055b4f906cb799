#include "zkXMLValue.h"

#include <algorithm>

#include "zkCharUtils.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkSettings.h"

namespace zkGRAPH {

namespace {

// Letters of a unit: ASCII letters, and every character beyond ASCII, so that a unit such as
// "µm" is refused as a unit instead of leaving a number with a strange tail.
bool isUnitLetter(wchar_t c)
{
    return zkCharUtils::isLetter(c) || static_cast<uint32_t>(c) > 0x7F;
}

// The number and the unit, the longest run of letters at the end with at least one
// character before it; a text without one is all number.
void splitUnit(std::wstring const& text, std::wstring& number, std::wstring& unit)
{
    std::size_t start = text.size();
    while (start > 0 && isUnitLetter(text[start - 1]))
        --start;
    bool const hasUnit = start > 0 && start < text.size();
    number = hasUnit ? text.substr(0, start) : text;
    unit = hasUnit ? text.substr(start) : std::wstring();
}

// The unit id of a length suffix, or -1.
long lengthUnitOf(std::wstring const& unit)
{
    for (long id = zkLength::kUnitEx; id <= zkLength::kUnitFoot; ++id)
        if (zkString_v3(unit) == zkString_v3(zkLength::kUnitSuffixes[id]))
            return id;
    return -1;
}

// White space around a number and its unit is no part of it: "2in " is two inches.
std::wstring trimmed(std::wstring const& text)
{
    return zkString_v3(text).trim(zkString_v3::kTrimEnding, zkString_v3::kTrimWhiteSpaces)
        .getWStringSTL();
}

} // namespace

// A number that cannot be read stands for the whole default length, not for a number of
// the unit written or the default number in another unit.
void zkXMLValue::toLength(std::wstring const& text, long defaultUnit, tReal defaultValue)
{
    mLength.reset();
    zkLength const defaultLength(defaultValue, defaultUnit);
    std::wstring const source = trimmed(text);
    if (source.empty()) {
        mLength = std::make_unique<zkLength>(defaultLength);
        return;
    }
    if (source == L"auto") {
        mLength = std::make_unique<zkLength>(zkLength::kAutomatic);
        return;
    }
    tReal value = 0.0;
    if (source.back() == L'%') {
        bool const isRead =
            readReal(source.substr(0, source.size() - 1), value) || refuseNumber("getReal");
        mLength = std::make_unique<zkLength>(
            isRead ? zkLength(value * 0.01, zkLength::kUnitPercent) : defaultLength);
        return;
    }
    std::wstring number;
    std::wstring unit;
    splitUnit(source, number, unit);
    bool const isRead = readReal(number, value) || refuseNumber("getReal");
    long const unitID = unit.empty() ? zkLength::kUnitNumber : lengthUnitOf(unit);
    if (unitID < 0) {
        zkDictionary info;
        info.addProperty(zkString_v3("s"), zkString_v3(text));
        throw zkException(zkErrorConstants::kInvalidLengthUnit, __LINE__, "toLength", __FILE__,
                          info);
    }
    mLength = std::make_unique<zkLength>(isRead ? zkLength(value, unitID) : defaultLength);
}

void zkXMLValue::evaluateLength(long defaultUnit, tReal defaultValue)
{
    mRawValue.toLowerCase();
    toLength(mRawValue.getWStringSTL(), defaultUnit, defaultValue);
}

void zkXMLValue::evaluateLength(long defaultUnit, tReal defaultValue, tReal minimum,
                                tReal maximum)
{
    evaluateLength(defaultUnit, defaultValue);
    clipLength(minimum, maximum);
}

void zkXMLValue::evaluateFontSize()
{
    evaluateLength(zkLength::kUnitNumber, mSettings->getTextSettings().getSize(), 0.0, 1000.0);
}

// The automatic length has no size of its own: it counts 0 and stays automatic unless 0 is
// outside the range. A length put into the range becomes a plain number of points.
void zkXMLValue::clipLength(tReal minimum, tReal maximum)
{
    zkLength const& length = getLength();
    tReal points = length.isAutomatic() ? 0.0 : length.getLength();
    if (!(points < minimum) && !(points > maximum))
        return;
    if (!mDoAllowSilentFallbacks) {
        zkDictionary info;
        info.addProperty(zkString_v3("minValue"), minimum);
        info.addProperty(zkString_v3("maxValue"), maximum);
        info.addProperty(zkString_v3("mLength->getLength()"), points);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "clipLength", __FILE__,
                          info);
    }
    if (points < minimum)
        points = minimum;
    if (points > maximum)
        points = maximum;
    mLength->set(points, zkLength::kUnitNumber);
}

// An angle whose number cannot be read keeps the caller's default as it is: the default is
// in radians already.
bool zkXMLValue::readAngle(std::wstring const& text, tReal& angle) const
{
    std::wstring number;
    std::wstring unit;
    splitUnit(trimmed(text), number, unit);
    tReal value = 0.0;
    bool const isRead = readReal(number, value) || refuseNumber("getReal");
    bool const isKnown = unit.empty() || unit == L"deg" || unit == L"grad" || unit == L"rad";
    if (!isKnown)
        throwWithRawValue(zkErrorConstants::kInvalidAngleUnit, __LINE__, "getAngle");
    if (!isRead)
        return false;
    if (unit == L"rad")
        angle = value;
    else if (unit == L"grad")
        angle = zkMath::gradToRad(value);
    else
        angle = zkMath::degToRad(value);
    return true;
}

tReal zkXMLValue::getAngle(std::wstring const& text, tReal defaultValue) const
{
    tReal angle = defaultValue;
    readAngle(text, angle);
    return angle;
}

void zkXMLValue::evaluateAngle(tReal defaultValue)
{
    mRealValue = defaultValue;
    if (trimmed(mRawValue.getWStringSTL()).empty())
        return;
    mRawValue.toLowerCase();
    tReal angle = 0.0;
    if (readAngle(mRawValue.getWStringSTL(), angle))
        mRealValue = zkMath::radNorm(angle);
}

void zkXMLValue::evaluateArcAngle(tReal defaultValue)
{
    mRealValue = defaultValue;
    if (trimmed(mRawValue.getWStringSTL()).empty())
        return;
    mRawValue.toLowerCase();
    tReal angle = 0.0;
    if (readAngle(mRawValue.getWStringSTL(), angle))
        mRealValue = std::clamp(angle, -zkMath::kPi200, zkMath::kPi200);
}

void zkXMLValue::evaluateOrientation(tReal defaultAngle)
{
    mOrientation.reset();
    std::wstring const text = trimmed(mRawValue.getWStringSTL());
    if (text.empty()) {
        mOrientation = std::make_unique<zkOrientation>(defaultAngle);
        return;
    }
    mRawValue.toLowerCase();
    if (zkString_v3(text).getLowerCase() == zkString_v3("auto")) {
        mOrientation = std::make_unique<zkOrientation>(zkOrientation::cAutomatic());
        return;
    }
    mOrientation =
        std::make_unique<zkOrientation>(getAngle(mRawValue.getWStringSTL(), defaultAngle));
}

void zkXMLValue::evaluateOrientation(long defaultConstant)
{
    if (!trimmed(mRawValue.getWStringSTL()).empty()) {
        evaluateOrientation(0.0);
        return;
    }
    mOrientation = std::make_unique<zkOrientation>(defaultConstant);
}

} // namespace zkGRAPH
