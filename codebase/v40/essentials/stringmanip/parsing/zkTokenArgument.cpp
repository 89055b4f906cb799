#include "zkTokenArgument.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Value n of a list; a negative n or one past the end is the index error of 'function'.
template <typename T>
T const& nth(std::vector<T> const& values, int32_t n, unsigned long line, char const* function)
{
    if (n < 0 || static_cast<std::size_t>(n) >= values.size()) {
        zkDictionary info;
        info.addProperty(zkString_v3("index"), static_cast<long>(n));
        throw zkExceptionRuntime_v3(zkErrorConstants::kIndexOutOfRange, line, function, __FILE__, info);
    }
    return values[static_cast<std::size_t>(n)];
}

} // namespace

zkTokenArgument::zkTokenArgument() : mType(kVoid), mVoids(1, 0) {}
zkTokenArgument::zkTokenArgument(short value) : mType(kShort), mShorts(1, value) {}
zkTokenArgument::zkTokenArgument(int32_t value) : mType(kLong), mLongs(1, value) {}
zkTokenArgument::zkTokenArgument(float value) : mType(kFloat), mFloats(1, value) {}
zkTokenArgument::zkTokenArgument(double value) : mType(kDouble), mDoubles(1, value) {}
zkTokenArgument::zkTokenArgument(std::wstring value) : mType(kString), mStrings(1, std::move(value)) {}
zkTokenArgument::zkTokenArgument(std::vector<short> const& values) : mType(kShort), mShorts(values) {}
zkTokenArgument::zkTokenArgument(std::vector<int32_t> const& values) : mType(kLong), mLongs(values) {}
zkTokenArgument::zkTokenArgument(std::vector<float> const& values) : mType(kFloat), mFloats(values) {}
zkTokenArgument::zkTokenArgument(std::vector<double> const& values) : mType(kDouble), mDoubles(values) {}
zkTokenArgument::zkTokenArgument(std::vector<std::wstring> const& values) : mType(kString), mStrings(values) {}

std::vector<short> const& zkTokenArgument::getShorts() const { return mShorts; }
std::vector<int32_t> const& zkTokenArgument::getLongs() const { return mLongs; }
std::vector<float> const& zkTokenArgument::getFloats() const { return mFloats; }
std::vector<double> const& zkTokenArgument::getDoubles() const { return mDoubles; }
std::vector<std::wstring> const& zkTokenArgument::getStrings() const { return mStrings; }

short zkTokenArgument::getNthShort(int32_t n) const { return nth(mShorts, n, __LINE__, "getNthShort"); }
int32_t zkTokenArgument::getNthLong(int32_t n) const { return nth(mLongs, n, __LINE__, "getNthLong"); }
float zkTokenArgument::getNthFloat(int32_t n) const { return nth(mFloats, n, __LINE__, "getNthFloat"); }
double zkTokenArgument::getNthDouble(int32_t n) const { return nth(mDoubles, n, __LINE__, "getNthDouble"); }
std::wstring zkTokenArgument::getNthString(int32_t n) const { return nth(mStrings, n, __LINE__, "getNthString"); }

bool zkTokenArgument::isEqual(zkTokenArgument const& other) const
{
    if (mType != other.mType)
        return false;
    switch (mType) {
        case kVoid: return mVoids == other.mVoids;
        case kShort: return mShorts == other.mShorts;
        case kLong: return mLongs == other.mLongs;
        case kFloat: return mFloats == other.mFloats;
        case kDouble: return mDoubles == other.mDoubles;
        case kString: return mStrings == other.mStrings;
        default: return false;
    }
}

void zkTokenArgument::setToken(std::wstring const&)
{
}

zkString_v3 zkTokenArgument::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
