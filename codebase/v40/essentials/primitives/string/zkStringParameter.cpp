#include "zkStringParameter.h"

#include <cwctype>
#include <locale>
#include <sstream>

namespace zkGRAPH {

zkStringParameter::zkStringParameterItem::zkStringParameterItem(double value,
                                                               zkString_v3 const& format)
    : mValue(value), mFormat(format)
{
}

zkStringParameter& zkStringParameter::operator=(zkStringParameter const& other)
{
    if (this != &other) {
        mParameters = other.mParameters;
    }
    return *this;
}

void zkStringParameter::add(zkString_v3 const& name, double value, zkString_v3 const& format)
{
    std::wstring const key = name.getWStringSTL();
    mParameters.erase(key);
    mParameters.emplace(key, zkStringParameterItem(value, format));
}

zkString_v3 zkStringParameter::evaluate(zkString_v3 const& pattern,
                                        unsigned long maxIntDigits) const
{
    std::wstring text = pattern.getWStringSTL();
    for (auto const& [name, item] : mParameters) {
        if (!name.empty()) {
            replaceAll(text, name, formatNumber(item.mValue, item.mFormat.getWStringSTL(),
                                                maxIntDigits));
        }
    }
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

void zkStringParameter::replaceAll(std::wstring& text, std::wstring const& name,
                                   std::wstring const& value)
{
    std::wstring::size_type pos = 0;
    while (pos < text.size()) {
        pos = text.find(name, pos);
        if (pos == std::wstring::npos) {
            break;
        }
        text.replace(pos, name.size(), value);
        pos += value.size();
    }
}

// Only the number-format texts the geometry and colour texts pass are understood:
// prefix|[+]type[digit]|postfix with the types u (nine significant digits), i, f, e, E,
// g and G; anything else falls back to the default form.
std::wstring zkStringParameter::formatNumber(double value, std::wstring const& format,
                                             unsigned long maxIntDigits)
{
    std::wstring prefix;
    std::wstring spec = L"u";
    std::wstring postfix;
    std::wstring::size_type const first = format.find(L'|');
    std::wstring::size_type const second =
        first == std::wstring::npos ? std::wstring::npos : format.find(L'|', first + 1);
    if (second != std::wstring::npos) {
        prefix = format.substr(0, first);
        spec = format.substr(first + 1, second - first - 1);
        postfix = format.substr(second + 1);
    }
    bool const forceSign = !spec.empty() && spec[0] == L'+';
    if (forceSign) {
        spec.erase(0, 1);
    }
    wchar_t type = L'u';
    int digits = 0;
    if (spec.size() >= 2 && std::iswdigit(static_cast<wint_t>(spec.back()))) {
        type = spec[spec.size() - 2];
        digits = static_cast<int>(spec.back() - L'0');
    }
    std::wostringstream out;
    out.imbue(std::locale::classic());
    if (forceSign) {
        out << std::showpos;
    }
    unsigned long fracDigits = 0;
    switch (type) {
    case L'i':
        out << std::fixed;
        out.precision(0);
        break;
    case L'f':
        out << std::fixed;
        out.precision(digits);
        fracDigits = static_cast<unsigned long>(digits);
        break;
    case L'e':
        out << std::scientific;
        out.precision(digits);
        break;
    case L'E':
        out << std::scientific << std::uppercase;
        out.precision(digits);
        break;
    case L'g':
        out.precision(digits == 0 ? 1 : digits);
        break;
    case L'G':
        out << std::uppercase;
        out.precision(digits == 0 ? 1 : digits);
        break;
    default:
        out.precision(9);
        break;
    }
    out << value;
    std::wstring number = out.str();
    if (maxIntDigits != 0) {
        std::wstring::size_type const width = maxIntDigits + fracDigits;
        if (number.size() < width) {
            number.insert(0, width - number.size(), L' ');
        }
    }
    return prefix + number + postfix;
}

} // namespace zkGRAPH
