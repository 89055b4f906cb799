#include "zkImage.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkImage::zkImage() = default;

zkImage::zkImage(zkStreamBinary const& stream) : mData(stream.getData()), mMetadata() {}

zkImage::zkImage(zkImage const& other) = default;

zkImage& zkImage::operator=(zkImage const& other)
{
    if (this != &other) {
        mData = other.mData;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkImage::~zkImage() = default;

zkImage* zkImage::clone() const
{
    return new zkImage(*this);
}

bool zkImage::hasPaint() const
{
    return !mData.empty();
}

zkString_v3 zkImage::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mData.size()",
                           static_cast<unsigned long>(mData.size()));
        out << mMetadata.serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
