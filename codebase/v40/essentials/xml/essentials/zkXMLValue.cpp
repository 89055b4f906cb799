#include "zkXMLValue.h"

#include <locale>
#include <sstream>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Lower-cased (ASCII only: colour texts are ASCII) and trimmed at both ends.
std::wstring colorText(std::wstring const& raw)
{
    std::size_t first = 0;
    std::size_t last = raw.size();
    while (first < last && isBlank(raw[first]))
        ++first;
    while (last > first && isBlank(raw[last - 1]))
        --last;
    std::wstring text = raw.substr(first, last - first);
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return text;
}

int hexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

// The channels of a hex code (without its "#"): 3 or 4 single digits, each doubled, or 6 or 8
// digit pairs; a fourth channel is the alpha, else the colour keeps the alpha it had.
long readHexCode(std::wstring const& digits, zkColor& color)
{
    for (wchar_t c : digits)
        if (hexDigit(c) < 0)
            return zkErrorConstants::kInvalidHexColorCode;
    std::size_t const width = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return zkErrorConstants::kInvalidHexColorCode;
    unsigned long channels[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        int const high = hexDigit(digits[i * width]);
        int const low = width == 1 ? high : hexDigit(digits[i * width + 1]);
        channels[i] = static_cast<unsigned long>(16 * high + low);
    }
    double const alpha = digits.size() == 4 * width ? channels[3] / 255.0 : color.getAlpha();
    color.setRGBColor(channels[0], channels[1], channels[2], alpha);
    return 0;
}

// 0 when the text was read into `color`, else the error code of the refused text.
long readColor(std::wstring const& text, zkColor& color)
{
    if (text.empty())
        return 0;
    if (text == L"none") {
        color = zkColor();
        color.setAlpha(0.0);
        return 0;
    }
    if (text[0] == L'#')
        return readHexCode(text.substr(1), color);
    return zkErrorConstants::kInvalidColorName;
}

} // namespace

zkXMLValue::zkXMLValue(zkSettings const& settings)
    : mSettings(&settings), mRawValue(), mRealValue(0.0), mBoolValue(false), mSIntValue(0),
      mString(), mColor()
{
}

zkXMLValue::zkXMLValue(zkXMLValue const& other)
    : mSettings(other.mSettings),
      mRawValue(other.mRawValue),
      mRealValue(other.mRealValue),
      mBoolValue(other.mBoolValue),
      mSIntValue(other.mSIntValue),
      mString(other.mString ? std::make_unique<zkString_v3>(*other.mString) : nullptr),
      mColor(other.mColor ? std::make_unique<zkColor>(*other.mColor) : nullptr)
{
}

zkXMLValue& zkXMLValue::operator=(zkXMLValue const& other)
{
    if (this != &other) {
        std::unique_ptr<zkString_v3> text(
            other.mString ? std::make_unique<zkString_v3>(*other.mString) : nullptr);
        std::unique_ptr<zkColor> color(
            other.mColor ? std::make_unique<zkColor>(*other.mColor) : nullptr);
        mSettings = other.mSettings;
        mRawValue = other.mRawValue;
        mRealValue = other.mRealValue;
        mBoolValue = other.mBoolValue;
        mSIntValue = other.mSIntValue;
        mString = std::move(text);
        mColor = std::move(color);
    }
    return *this;
}

zkXMLValue::~zkXMLValue() = default;

void zkXMLValue::evaluateString()
{
    mString = std::make_unique<zkString_v3>(mRawValue);
}

void zkXMLValue::evaluateRealValue(double defaultValue)
{
    std::wistringstream in(mRawValue.getWStringSTL());
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    mRealValue = in.fail() ? defaultValue : value;
}

void zkXMLValue::evaluateBoolValue(bool defaultValue)
{
    std::wstring text = mRawValue.getWStringSTL();
    for (wchar_t& c : text)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    if (text == L"true")
        mBoolValue = true;
    else if (text == L"false")
        mBoolValue = false;
    else
        mBoolValue = defaultValue;
}

void zkXMLValue::evaluateValueList(unsigned long count, char const* const* names,
                                   long defaultIndex)
{
    std::wstring key;
    bool blank = false;
    for (wchar_t c : mRawValue.getWStringSTL()) {
        if (isBlank(c)) {
            blank = !key.empty();
            continue;
        }
        if (blank)
            key += L' ';
        blank = false;
        key += (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    }
    mSIntValue = defaultIndex;
    for (unsigned long i = 0; i < count; ++i) {
        if (key == zkString_v3(names[i]).getWStringSTL()) {
            mSIntValue = static_cast<long>(i);
            return;
        }
    }
}

zkString_v3 const& zkXMLValue::getString() const
{
    if (!mString)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getString", __FILE__,
                          zkDictionary());
    return *mString;
}

zkColor const& zkXMLValue::getColor() const
{
    if (!mColor)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getColor", __FILE__,
                          zkDictionary());
    return *mColor;
}

void zkXMLValue::evaluateColor(zkColor const& defaultColor)
{
    mColor.reset();
    std::wstring const text = colorText(mRawValue.getWStringSTL());
    zkColor color(defaultColor);
    long const errorCode = readColor(text, color);
    if (errorCode != 0) {
        zkDictionary info;
        info.addProperty(zkString_v3("errorCode"), errorCode);
        info.addProperty(zkString_v3("argument"), zkString_v3(text));
        throw zkException(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__,
                          "evaluateColor", __FILE__, info);
    }
    mColor = std::make_unique<zkColor>(color);
}

} // namespace zkGRAPH
