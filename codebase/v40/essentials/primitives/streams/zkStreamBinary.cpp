#include "zkStreamBinary.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkStreamBinary::zkStreamBinary(zkImageProperties const& properties)
    : mImageProperties(properties)
{
}

zkStreamBinary::zkStreamBinary(zkImageProperties const& properties,
                               std::vector<unsigned char> const& data)
    : mImageProperties(properties), mData(data)
{
}

void zkStreamBinary::setImageProperties(zkImageProperties const& properties)
{
    mImageProperties = properties;
}

void zkStreamBinary::setData(std::vector<unsigned char> const& data)
{
    mData = data;
}

void zkStreamBinary::setData(char const* bytes, unsigned long count)
{
    if (bytes == nullptr || count == 0) {
        mData.clear();
        return;
    }
    mData.assign(reinterpret_cast<unsigned char const*>(bytes),
                 reinterpret_cast<unsigned char const*>(bytes) + count);
}

void zkStreamBinary::setData(std::vector<unsigned char> const* data)
{
    if (data == nullptr)
        mData.clear();
    else
        mData = *data;
}

unsigned char const* zkStreamBinary::getBytePointer() const
{
    if (mData.empty())
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getBytePointer", __FILE__,
                          zkDictionary());
    return mData.data();
}

zkString_v3 zkStreamBinary::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        out << mImageProperties.serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, __FILE__));
        writer.addVariable(out, "tUInt", "mData.size()", static_cast<unsigned long>(mData.size()));
    }
    writer.addCloseClass(out);
    return out.getString();
}

void zkStreamBinary::addData(std::vector<unsigned char> const& data)
{
    mData.insert(mData.end(), data.begin(), data.end());
}

} // namespace zkGRAPH
