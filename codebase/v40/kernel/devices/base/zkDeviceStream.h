#ifndef ZKDEVICESTREAM_H
#define ZKDEVICESTREAM_H

// The growing byte buffer into which a v40 device composes its document: texts go in as
// their UTF-8 bytes. The format's own streams add their line ends and records on top.

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkDeviceStream {
public:
    void clear() { mData.clear(); }
    bool isEmpty() const { return mData.empty(); }
    void addString(zkString_v3 const& text);
    void addData(std::vector<unsigned char> const& bytes);
    void setData(std::vector<unsigned char> const& bytes) { mData = bytes; }
    std::vector<unsigned char> const& getData() const { return mData; }
    unsigned long getNumOfBytes() const { return static_cast<unsigned long>(mData.size()); }

protected:
    // The dump of a stream: its class and the number of bytes it holds.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path, char const* className) const;

    std::vector<unsigned char> mData;
};

} // namespace zkGRAPH

#endif
