#include "zkStroke_v3.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

zkStrokeDashing_v3 solidDashing()
{
    return zkStrokeDashing_v3(zkStrokeDashing_v3::kSolid, zkStrokeDashing_v3::kDefaultPhase,
                              zkMetadata_v3());
}

} // namespace

zkStroke_v3::zkStroke_v3() : mDashing(solidDashing())
{
}

zkStroke_v3::zkStroke_v3(zkPen_v3 const& pen, zkPaint_v3 const& paint,
                         zkMetadata_v3 const& metadata)
    : mPen(pen), mPaint(paint), mDashing(solidDashing()), mMetadata(metadata)
{
}

zkStroke_v3::zkStroke_v3(zkPen_v3 const& pen, zkPaint_v3 const& paint,
                         zkStrokeDashing_v3 const& dashing, zkMetadata_v3 const& metadata)
    : mPen(pen), mPaint(paint), mDashing(dashing), mMetadata(metadata)
{
}

zkStroke_v3::zkStroke_v3(zkStroke_v3 const& other) = default;

zkStroke_v3& zkStroke_v3::operator=(zkStroke_v3 const& other)
{
    if (this != &other) {
        mPen = other.mPen;
        mPaint = other.mPaint;
        mDashing = other.mDashing;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkStroke_v3::~zkStroke_v3() = default;

zkStroke_v3* zkStroke_v3::clone() const
{
    return new zkStroke_v3(*this);
}

zkPenEssentials_v3 const& zkStroke_v3::getPenEssentials() const
{
    return mPen.getEssentials();
}

bool zkStroke_v3::isDashed() const
{
    return mDashing.isDashed();
}

bool zkStroke_v3::hasStroke() const
{
    return mPen.hasPen() && mPaint.hasPaint();
}

zkString_v3 zkStroke_v3::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mPen.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mPaint.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mDashing.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
