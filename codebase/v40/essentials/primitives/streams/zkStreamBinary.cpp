#include "zkStreamBinary.h"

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

void zkStreamBinary::addData(std::vector<unsigned char> const& data)
{
    mData.insert(mData.end(), data.begin(), data.end());
}

} // namespace zkGRAPH
