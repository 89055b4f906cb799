#ifndef ZKXAMLSTREAM_H
#define ZKXAMLSTREAM_H

// The bytes of a XAML document, UTF-8, lines ended by a single line feed.

#include "zkDeviceStream.h"

namespace zkGRAPH {

class zkXAMLStream : public zkDeviceStream {
public:
    void addNewLine() { mData.push_back('\n'); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        return zkDeviceStream::serialize(target, what, levels, indent, path, "zkXAMLStream");
    }
};

} // namespace zkGRAPH

#endif
