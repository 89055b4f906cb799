#include "zkXMLValue.h"

#include <locale>
#include <sstream>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkParsingColor.h"
#include "zkSettings.h"

namespace zkGRAPH {

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// The text a value grammar or a keyword table reads: lower-cased, white space trimmed at
// both ends and inner runs of it made one blank.
zkString_v3 grammarText(zkString_v3 const& raw)
{
    return raw.getLowerCase().trim(zkString_v3::kTrimExtraneous, zkString_v3::kTrimWhiteSpaces);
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
    zkParsingColor const grammar(mSettings->getSourceSettings(), grammarText(mRawValue),
                                 defaultColor);
    if (!grammar.isStatusOkay())
        throw zkException(zkErrorConstants::kXMLAttributeValueInvalid, __LINE__,
                          "evaluateColor", __FILE__, grammar.getErrorInfo());
    mColor = std::make_unique<zkColor>(grammar.getColor());
}

} // namespace zkGRAPH
