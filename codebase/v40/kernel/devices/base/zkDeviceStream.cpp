/*
 * Appends UTF-8 text and raw bytes to one growing buffer in call order; its dump shows the
 * buffer's size, not its content.
 */
#include "zkDeviceStream.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

void zkDeviceStream::addString(zkString_v3 const& text)
{
    std::vector<unsigned char> const& bytes = text.getUTF8();
    mData.insert(mData.end(), bytes.begin(), bytes.end());
}

void zkDeviceStream::addData(std::vector<unsigned char> const& bytes)
{
    mData.insert(mData.end(), bytes.begin(), bytes.end());
}

zkString_v3 zkDeviceStream::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path, char const* className) const
{
    // Zero levels yields an empty dump; levels is otherwise unused, since a stream has no nested
    // object to pass it on to.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, className);
    if (writer.doAddVariables())
        writer.addVariable(out, "tUInt", "mData.size()", getNumOfBytes());
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
