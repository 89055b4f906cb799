#ifndef ZK_STRING_PARAMETER_H
#define ZK_STRING_PARAMETER_H

#include <map>
#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

// Named numbers, each with its own number-format text, that fill a pattern: every
// occurrence of a name is replaced by its number so formatted.
class zkStringParameter {
public:
    class zkStringParameterItem {
    public:
        zkStringParameterItem(double value, zkString_v3 const& format);
        zkStringParameterItem(zkStringParameterItem const& other) = default;
        ~zkStringParameterItem() = default;

        double mValue;
        zkString_v3 mFormat;
    };

    zkStringParameter() = default;
    zkStringParameter(zkStringParameter const& other) = default;
    zkStringParameter& operator=(zkStringParameter const& other);
    ~zkStringParameter() = default;

    // A second add of the same name replaces the first.
    void add(zkString_v3 const& name, double value, zkString_v3 const& format);
    // maxIntDigits 0 leaves the numbers unpadded; otherwise each number is padded on the
    // left to that many integer digits plus its fraction digits.
    zkString_v3 evaluate(zkString_v3 const& pattern, unsigned long maxIntDigits) const;

private:
    static std::wstring formatNumber(double value, std::wstring const& format,
                                     unsigned long maxIntDigits);
    static void replaceAll(std::wstring& text, std::wstring const& name,
                           std::wstring const& value);

    // Keyed by the wide text: names order by their character codes.
    std::map<std::wstring, zkStringParameterItem> mParameters;
};

} // namespace zkGRAPH

#endif
