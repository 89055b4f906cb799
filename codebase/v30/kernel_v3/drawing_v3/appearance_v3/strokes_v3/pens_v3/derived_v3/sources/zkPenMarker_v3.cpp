/*
 * Builds, copies and prints pens that hold a list of marker shapes, a gap and an orientation on
 * top of the base class. The shapes come from the caller or, for a numbered pen, from the table of
 * outlines in getPredefinedMarkerShape, which is also where a bad number is caught. A pen read
 * from markup gets its gap from setUp and stays without shapes, so hasPen is false for it until a
 * pen with shapes is assigned.
 */
#include "zkPenMarker_v3.h"

#include "zkPenConstants_v3.h"
#include "zkPoint2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Needs at least one corner, since front() of an empty vector is undefined. The last corner is not
// repeated by the callers: close() draws the edge back to the first.
zkPath2D polygon(std::vector<zkPoint2D> const& corners)
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.moveTo(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i)
        path.lineTo(corners[i]);
    path.close();
    return path;
}

// The empty marker pen has no shape; every other number has its one shape.
std::vector<zkPath2D> predefinedShapes(unsigned long number)
{
    // Number 0 has to be caught here because getPredefinedMarkerShape knows only 1 to 5 and throws
    // for 0 as for 6.
    if (number == static_cast<unsigned long>(zkPenMarker_v3::kNone))
        return {};
    return {zkPenMarker_v3::getPredefinedMarkerShape(number)};
}

} // namespace

zkPenMarker_v3::zkPenMarker_v3(zkPenEssentials_v3 const& essentials,
                               std::vector<zkPath2D> const& shapes, double gap,
                               zkOrientation2D_v3 const& orientation,
                               zkMetadata_v3 const& metadata)
    : zkPenABC_v3(essentials, metadata), mPenIndex(kUserDefined), mShapes(shapes), mGap(gap),
      mOrientation(orientation)
{
}

// Delegates with a list of one, so an empty shape still counts in getNumOfShapes although hasPen
// passes over it.
zkPenMarker_v3::zkPenMarker_v3(zkPenEssentials_v3 const& essentials, zkPath2D const& shape,
                               double gap, zkOrientation2D_v3 const& orientation,
                               zkMetadata_v3 const& metadata)
    : zkPenMarker_v3(essentials, std::vector<zkPath2D>{shape}, gap, orientation, metadata)
{
}

// The range check sits in predefinedShapes: for number 6 it throws while mShapes is being
// initialised, so the body needs no test of its own.
zkPenMarker_v3::zkPenMarker_v3(unsigned long number, zkMetadata_v3 const& metadata)
    : zkPenABC_v3(getEssentialsOfThickness(number == 0 ? 0.0 : 1.0), metadata),
      mPenIndex(static_cast<int32_t>(number)), mShapes(predefinedShapes(number)),
      mGap(kDefaultGap), mOrientation()
{
}

zkPenMarker_v3::zkPenMarker_v3(zkXMLNode const& node)
    : zkPenABC_v3(node), mPenIndex(kUserDefined), mShapes(), mGap(kDefaultGap), mOrientation()
{
    // Runs after the members have their defaults, so a missing attribute leaves kDefaultGap in
    // place.
    setUp(node);
}

zkPenMarker_v3::zkPenMarker_v3(zkPenMarker_v3 const& other) = default;

zkPenMarker_v3& zkPenMarker_v3::operator=(zkPenMarker_v3 const& other)
{
    if (this != &other) {
        // Copying the vector can throw, so it is done before anything in this pen changes; the
        // swap further down cannot fail. References handed out earlier by getShape no longer
        // belong to this pen's shapes after the swap.
        std::vector<zkPath2D> shapes(other.mShapes);
        zkPenABC_v3::operator=(other);
        mPenIndex = other.mPenIndex;
        mShapes.swap(shapes);
        mGap = other.mGap;
        mOrientation = other.mOrientation;
    }
    return *this;
}

zkPenMarker_v3::~zkPenMarker_v3() = default;

// The caller owns the new pen and must delete it.
zkPenABC_v3* zkPenMarker_v3::clone() const
{
    return new zkPenMarker_v3(*this);
}

long zkPenMarker_v3::getClassID() const
{
    return zkPenConstants_v3::kMarker;
}

// The reference points into mShapes and holds only as long as this pen lives and is not assigned
// to. A pen without shapes throws for every index, 0 included.
zkPath2D const& zkPenMarker_v3::getShape(unsigned long i) const
{
    if (i >= mShapes.size())
        throwIndexOutOfRange(__LINE__, "getShape", __FILE__, i, mShapes.size());
    return mShapes[i];
}

zkPath2D zkPenMarker_v3::getPredefinedMarkerShape(unsigned long number)
{
    switch (number) {
    case kBullet: {
        // The radius is the distance of the two points, so the bullet is a pointed lens.
        zkPath2D path(zkPath2D::kFillRuleNonZero);
        path.moveTo(zkPoint2D(4, 1));
        path.arcTo(zkPoint2D(4, 7), 6.0, true);
        path.arcTo(zkPoint2D(4, 1), 6.0, true);
        path.close();
        return path;
    }
    case kSquare:
        return polygon({{1, 1}, {7, 1}, {7, 7}, {1, 7}});
    case kDiamond:
        return polygon({{4, 1}, {7, 4}, {4, 7}, {1, 4}});
    // The flat side lies at y 1 and the tip at y 7, so the triangle points down where y grows
    // downward; kTriangleUp mirrors it.
    case kTriangleDown:
        return polygon({{1, 1}, {7, 1}, {4, 7}});
    case kTriangleUp:
        return polygon({{1, 7}, {7, 7}, {4, 1}});
    default:
        throwIndexOutOfRange(__LINE__, "getPredefinedMarkerShape", __FILE__, number,
                             kNumOfPredefinedPens);
    }
}

bool zkPenMarker_v3::hasPen() const
{
    if (!zkPenABC_v3::hasPen())
        return false;
    // One shape with content is enough; empty ones before it are skipped, and an empty list falls
    // through to false.
    for (zkPath2D const& shape : mShapes)
        if (!shape.isEmpty())
            return true;
    return false;
}

// Other attributes are ignored, and if the gap occurs twice the later one wins. The value is
// stored unchecked, so a negative gap is kept as it is.
void zkPenMarker_v3::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstPenMarkerGap)
            mGap = attributes.getRealValue(i);
}

zkString_v3 zkPenMarker_v3::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPens",
                           static_cast<unsigned long>(kNumOfPredefinedPens));
        writer.addConstant(out, "tSInt", "kUserDefined ", static_cast<long>(kUserDefined));
        writer.addConstant(out, "tSInt", "kNone        ", static_cast<long>(kNone));
        writer.addConstant(out, "tSInt", "kBullet      ", static_cast<long>(kBullet));
        writer.addConstant(out, "tSInt", "kSquare      ", static_cast<long>(kSquare));
        writer.addConstant(out, "tSInt", "kDiamond     ", static_cast<long>(kDiamond));
        writer.addConstant(out, "tSInt", "kTriangleDown", static_cast<long>(kTriangleDown));
        writer.addConstant(out, "tSInt", "kTriangleUp  ", static_cast<long>(kTriangleUp));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mPenIndex", static_cast<long>(mPenIndex));
        writer.addVariable(out, "tReal", "mGap     ", mGap);
        // The shapes, the orientation and the base class all sit one step below this pen, so they
        // share one path and get the same reduced level count.
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        for (zkPath2D const& shape : mShapes)
            out << shape.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mOrientation.serialize(target, what, levels - 1, indent + 1, subPath);
        out << zkPenABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
