#include "zkFill_v3.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkFill_v3::zkFill_v3() = default;

zkFill_v3::zkFill_v3(zkPaint_v3 const& paint, zkMetadata_v3 const& metadata)
    : mPaint(paint), mMetadata(metadata)
{
}

zkFill_v3::zkFill_v3(zkFill_v3 const& other) = default;

zkFill_v3& zkFill_v3::operator=(zkFill_v3 const& other)
{
    if (this != &other) {
        mPaint = other.mPaint;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkFill_v3::~zkFill_v3() = default;

zkFill_v3* zkFill_v3::clone() const
{
    return new zkFill_v3(*this);
}

bool zkFill_v3::hasFill() const
{
    return mPaint.hasPaint();
}

zkString_v3 zkFill_v3::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mPaint.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
