/*
 * Reads a variant from the XML node and turns it, with a centre and a size, into a closed
 * equilateral triangle. The base constructor reads the id first, then setUp stores the variant
 * that getPath later branches on. Fill and stroke requests both end in getPath, which resolves its
 * lengths through the base, so a changed reference length shows in the next path asked for. The
 * dump nests the base block inside the block of this class.
 */
#include "zkMarkerTriangle.h"

#include "zkLength.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkMarkerTriangle::zkMarkerTriangle(zkSettings const& settings, zkObjectCounter& counter,
                                   zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mVariant(kVariantDefault)
{
    // readVariant leaves mVariant alone when the attribute is missing, so the default has to be in
    // place before this call.
    setUp(node);
}

zkMarkerTriangle::zkMarkerTriangle(zkMarkerTriangle const& other) = default;

zkMarkerTriangle& zkMarkerTriangle::operator=(zkMarkerTriangle const& other)
{
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        // A field added to this class must be added here too, while the defaulted copy constructor
        // picks it up by itself.
        mVariant = other.mVariant;
    }
    return *this;
}

zkMarkerTriangle::~zkMarkerTriangle() = default;

zkMarkerTriangle* zkMarkerTriangle::clone() const
{
    // The caller owns the new object.
    return new zkMarkerTriangle(*this);
}

void zkMarkerTriangle::setUp(zkXMLNode const& node)
{
    readVariant(node, mVariant);
}

// The apex lies twice the inner radius from the centroid, the base once on the other side.
zkPath2D zkMarkerTriangle::getPath(zkLength const& x, zkLength const& y,
                                   zkLength const& size) const
{
    double const cx = resolve(x);
    double const cy = resolve(y);
    // h is half the side and r the inner radius. A resolved size of 6 gives h = 3 and r = 1.73, so
    // the up variant has its apex at cy - 3.46 and its base from cx - 3 to cx + 3 at cy + 1.73.
    double const h = 0.5 * kScalingFactorTriangle * resolve(size);
    double const r = h * zkMath::kSqrt3 / 3.0;
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    // All four variants list their corners in the same turning direction.
    if (mVariant == kVariantUp)
        addClosedPolygon(path, {{cx, cy - 2.0 * r}, {cx + h, cy + r}, {cx - h, cy + r}});
    else if (mVariant == kVariantDown)
        addClosedPolygon(path, {{cx, cy + 2.0 * r}, {cx - h, cy - r}, {cx + h, cy - r}});
    else if (mVariant == kVariantLeft)
        addClosedPolygon(path, {{cx - 2.0 * r, cy}, {cx + r, cy - h}, {cx + r, cy + h}});
    else if (mVariant == kVariantRight)
        addClosedPolygon(path, {{cx + 2.0 * r, cy}, {cx - r, cy + h}, {cx - r, cy - h}});
    return path;
}

zkPath2D zkMarkerTriangle::getStrokePath(zkLength const& x, zkLength const& y,
                                         zkLength const& size) const
{
    return getPath(x, y, size);
}

zkPath2D zkMarkerTriangle::getFillPath(zkLength const& x, zkLength const& y,
                                       zkLength const& size) const
{
    return getPath(x, y, size);
}

zkString_v3 zkMarkerTriangle::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kVariantUp", static_cast<long>(kVariantUp));
        writer.addConstant(out, "tSInt", "kVariantDown", static_cast<long>(kVariantDown));
        writer.addConstant(out, "tSInt", "kVariantLeft", static_cast<long>(kVariantLeft));
        writer.addConstant(out, "tSInt", "kVariantRight", static_cast<long>(kVariantRight));
        writer.addConstant(out, "tUInt", "kNumOfVariantConst",
                           static_cast<unsigned long>(kNumOfVariantConst));
        writer.addConstant(out, "tChar", "kVariantNames", kNumOfVariantConst, kVariantNames);
        writer.addConstant(out, "tSInt", "kVariantDefault", static_cast<long>(kVariantDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mVariant", static_cast<long>(mVariant));
    // The qualifier is needed, as the plain name would call this method again. With levels 1 the
    // base receives 0 and adds nothing; with 2 its block appears one indent deeper.
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
