#include "zkStringParameter.h"

#include "zkFormatNumber.h"
#include "zkSerialize.h"
#include "zkSettingsFormatNumber_OLD.h"
#include "zkStreamStringOut.h"
#include "zkStringUtils.h"

namespace zkGRAPH {

zkStringParameter::zkStringParameterItem::zkStringParameterItem(double value,
                                                               zkString_v3 const& format)
    : mValue(value), mFormat(format)
{
}

zkStringParameter& zkStringParameter::operator=(zkStringParameter const& other)
{
    if (this != &other)
        mParameters = other.mParameters;
    return *this;
}

void zkStringParameter::add(zkString_v3 const& name, double value, zkString_v3 const& format)
{
    if (name.isEmpty())
        return;
    mParameters.erase(name);
    mParameters.emplace(name, zkStringParameterItem(value, format));
}

zkString_v3 zkStringParameter::evaluate(zkString_v3 const& pattern, unsigned long maxIntDigits) const
{
    zkFormatNumber formatter{ zkSettingsFormatNumber_OLD() };
    if (maxIntDigits != 0)
        formatter.setMaxNumOfIntDigits(maxIntDigits);
    std::wstring text = pattern.getWStringSTL();
    for (auto const& [name, item] : mParameters) {
        text = zkStringUtils::replace(text, name.getWStringSTL(),
                                      formatter.toString(item.mValue, item.mFormat).getWStringSTL());
    }
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

zkString_v3 zkStringParameter::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        for (auto const& [name, item] : mParameters) {
            out << "keyID: " << name << " " << "value: " << item.mValue << " "
                << "format specifier: " << item.mFormat << std::endl;
        }
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
