#ifndef ZKTOKENARGUMENT_H
#define ZKTOKENARGUMENT_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// The typed values of one argument of a read script statement. Only the list of
// the argument's own type holds values; a list argument may hold several.
class zkTokenArgument {
public:
    static constexpr short kVoid = 0;
    static constexpr short kShort = 1;
    static constexpr short kLong = 2;
    static constexpr short kFloat = 3;
    static constexpr short kDouble = 4;
    static constexpr short kString = 5;

    zkTokenArgument();
    explicit zkTokenArgument(short value);
    explicit zkTokenArgument(int32_t value);
    explicit zkTokenArgument(float value);
    explicit zkTokenArgument(double value);
    explicit zkTokenArgument(std::wstring value);
    explicit zkTokenArgument(std::vector<short> const& values);
    explicit zkTokenArgument(std::vector<int32_t> const& values);
    explicit zkTokenArgument(std::vector<float> const& values);
    explicit zkTokenArgument(std::vector<double> const& values);
    explicit zkTokenArgument(std::vector<std::wstring> const& values);

    std::vector<short> const& getShorts() const;
    std::vector<int32_t> const& getLongs() const;
    std::vector<float> const& getFloats() const;
    std::vector<double> const& getDoubles() const;
    std::vector<std::wstring> const& getStrings() const;

    // Throw kIndexOutOfRange (info "index") for an index outside the list.
    short getNthShort(int32_t n) const;
    int32_t getNthLong(int32_t n) const;
    float getNthFloat(int32_t n) const;
    double getNthDouble(int32_t n) const;
    std::wstring getNthString(int32_t n) const;

    // Same type and equal values of that type (NaN equals nothing).
    bool isEqual(zkTokenArgument const& other) const;
    void setToken(std::wstring const& text);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    short mType;
    std::vector<unsigned char> mVoids;
    std::vector<short> mShorts;
    std::vector<int32_t> mLongs;
    std::vector<float> mFloats;
    std::vector<double> mDoubles;
    std::vector<std::wstring> mStrings;
};

} // namespace zkGRAPH

#endif
