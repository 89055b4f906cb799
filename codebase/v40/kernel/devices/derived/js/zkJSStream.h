#ifndef ZKJSSTREAM_H
#define ZKJSSTREAM_H

// The bytes of a canvas script block, UTF-8, lines ended by a single line feed.

#include "zkDeviceStream.h"

namespace zkGRAPH {

class zkJSStream : public zkDeviceStream {
public:
    void addLineBreak() { mData.push_back('\n'); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        return zkDeviceStream::serialize(target, what, levels, indent, path, "zkJSStream");
    }
};

} // namespace zkGRAPH

#endif
