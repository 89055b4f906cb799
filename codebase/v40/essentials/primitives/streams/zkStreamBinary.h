#ifndef ZK_STREAM_BINARY_H
#define ZK_STREAM_BINARY_H

#include <vector>

#include "zkImageProperties.h"

namespace zkGRAPH {

// Bytes together with the description of what they hold.
class zkStreamBinary {
public:
    zkStreamBinary() = default;
    explicit zkStreamBinary(zkImageProperties const& properties);
    zkStreamBinary(zkImageProperties const& properties, std::vector<unsigned char> const& data);

    zkImageProperties const& getImageProperties() const { return mImageProperties; }
    void setImageProperties(zkImageProperties const& properties);

    std::vector<unsigned char> const& getData() const { return mData; }
    void setData(std::vector<unsigned char> const& data);
    void setData(char const* bytes, unsigned long count);
    // A copy of the platform data's bytes; empty for none.
    void setData(std::vector<unsigned char> const* data);
    void addData(std::vector<unsigned char> const& data);

    bool isEmpty() const { return mData.empty(); }
    unsigned long getNumOfBytes() const { return mData.size(); }
    // The first byte; an empty stream throws kIndexOutOfRange.
    unsigned char const* getBytePointer() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkImageProperties mImageProperties;
    std::vector<unsigned char> mData;
};

} // namespace zkGRAPH

#endif
