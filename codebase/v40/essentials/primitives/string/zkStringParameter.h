#ifndef ZK_STRING_PARAMETER_H
#define ZK_STRING_PARAMETER_H

#include <map>

#include "zkString_v3.h"

namespace zkGRAPH {

// Named numbers, each with its own number-format text, that fill a pattern: every
// occurrence of a name is replaced by its number so formatted. Names are applied in
// the engine string's order, so "%1" comes before "%10".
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

    // A second add of the same name replaces the first; an empty name is ignored
    // (it would match everywhere).
    void add(zkString_v3 const& name, double value, zkString_v3 const& format);
    // maxIntDigits 0 leaves the numbers unpadded; otherwise each number is padded on
    // the left to that many characters.
    zkString_v3 evaluate(zkString_v3 const& pattern, unsigned long maxIntDigits) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::map<zkString_v3, zkStringParameterItem> mParameters;
};

} // namespace zkGRAPH

#endif
