#include "zkTokenFunction.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTokenFunction::zkTokenFunction() : mFnIndex(0) {}

int32_t zkTokenFunction::getFnIndex() const { return mFnIndex; }
void zkTokenFunction::setFnIndex(int32_t index) { mFnIndex = index; }
std::vector<zkTokenArgument> const& zkTokenFunction::getArguments() const { return mArguments; }

void zkTokenFunction::addArgument() { mArguments.emplace_back(); }
void zkTokenFunction::addArgument(short value) { mArguments.emplace_back(value); }
void zkTokenFunction::addArgument(int32_t value) { mArguments.emplace_back(value); }
void zkTokenFunction::addArgument(float value) { mArguments.emplace_back(value); }
void zkTokenFunction::addArgument(double value) { mArguments.emplace_back(value); }
void zkTokenFunction::addArgument(std::wstring value) { mArguments.emplace_back(std::move(value)); }
void zkTokenFunction::addArgument(std::vector<short> const& values) { mArguments.emplace_back(values); }
void zkTokenFunction::addArgument(std::vector<int32_t> const& values) { mArguments.emplace_back(values); }
void zkTokenFunction::addArgument(std::vector<float> const& values) { mArguments.emplace_back(values); }
void zkTokenFunction::addArgument(std::vector<double> const& values) { mArguments.emplace_back(values); }
void zkTokenFunction::addArgument(std::vector<std::wstring> const& values) { mArguments.emplace_back(values); }

zkTokenArgument const& zkTokenFunction::getNthArgument(int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= mArguments.size()) {
        zkDictionary info;
        info.addProperty(zkString_v3("index"), static_cast<long>(n));
        throw zkExceptionRuntime_v3(zkErrorConstants::kIndexOutOfRange, __LINE__, "getNthArgument",
                                    __FILE__, info);
    }
    return mArguments[static_cast<std::size_t>(n)];
}

bool zkTokenFunction::isArgEqual(zkTokenFunction const& other, int32_t n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= mArguments.size()
        || static_cast<std::size_t>(n) >= other.mArguments.size())
        return false;
    return mArguments[static_cast<std::size_t>(n)].isEqual(other.mArguments[static_cast<std::size_t>(n)]);
}

void zkTokenFunction::clear()
{
    mArguments.clear();
}

std::wstring zkTokenFunction::getAppSpecificToken(int32_t) const
{
    return std::wstring();
}

void zkTokenFunction::substituteAppSpecificToken(int32_t, std::wstring const&)
{
}

zkString_v3 zkTokenFunction::serialize(long target, long what, long levels, long indent,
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
