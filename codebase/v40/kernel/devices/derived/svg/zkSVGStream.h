#ifndef ZKSVGSTREAM_H
#define ZKSVGSTREAM_H

// The bytes of an SVG document or of one of its sections: UTF-8 text, lines ended by a
// single line feed, or the compressed document once it is finished.

#include "zkDeviceStream.h"

namespace zkGRAPH {

class zkSVGStream : public zkDeviceStream {
public:
    void addLineBreak() { mData.push_back('\n'); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        return zkDeviceStream::serialize(target, what, levels, indent, path, "zkSVGStream");
    }
};

} // namespace zkGRAPH

#endif
