#include "zkXMLValue.h"

#include <locale>
#include <sstream>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

zkXMLValue::zkXMLValue(zkSettings const& settings)
    : mSettings(&settings), mRawValue(), mRealValue(0.0), mString()
{
}

zkXMLValue::zkXMLValue(zkXMLValue const& other)
    : mSettings(other.mSettings),
      mRawValue(other.mRawValue),
      mRealValue(other.mRealValue),
      mString(other.mString ? std::make_unique<zkString_v3>(*other.mString) : nullptr)
{
}

zkXMLValue& zkXMLValue::operator=(zkXMLValue const& other)
{
    if (this != &other) {
        std::unique_ptr<zkString_v3> text(
            other.mString ? std::make_unique<zkString_v3>(*other.mString) : nullptr);
        mSettings = other.mSettings;
        mRawValue = other.mRawValue;
        mRealValue = other.mRealValue;
        mString = std::move(text);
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

zkString_v3 const& zkXMLValue::getString() const
{
    if (!mString)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getString", __FILE__,
                          zkDictionary());
    return *mString;
}

} // namespace zkGRAPH
