/*
 * Draws arrow-shaped markers in six variants. The XML attributes set the variant, lengths and
 * angle; getPath resolves the lengths for a given size, takes corner points about the origin from
 * outlineOf, moves them to the marker's position and then applies the angle. The stroke and fill
 * paths both come from getPath, except that the one open variant has nothing to fill.
 */
#include "zkMarkerArrow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Below this an angle turns nothing.
constexpr double kAngleEpsilon = 0.0001;

// The outline about the origin, pointing towards larger x: r half the diameter, h half the
// line thickness, w half the head's width and bar the shaft's lengthening at its tail.
std::vector<zkPoint2D> outlineOf(long variant, double r, double h, double w, double bar)
{
    using V = zkMarkerArrow;
    // A negative bar shortens the shaft, but the tail stops at x = 0, where the shaft joins the
    // head. With r = 5, a bar of 2 puts the tail at -7, while a bar of -8 would give 3 and is held
    // at 0.
    double const tail = std::min(-r - bar, 0.0);
    switch (variant) {
    case V::kVariantTip1:
        return {{r, 0.0}, {-r, w}, {-r, -w}};
    case V::kVariantTip2:
        // The same three corners as kVariantTip1, ordered with the tip in the middle so that an
        // open line through them draws just the two slanted sides.
        return {{-r, -w}, {r, 0.0}, {-r, w}};
    case V::kVariantTip3:
        return {{r, 0.0}, {-r, w}, {0.0, 0.0}, {-r, -w}};
    case V::kVariantArrow1:
        return {{r, 0.0}, {0.0, w}, {0.0, h}, {tail, h}, {tail, -h}, {0.0, -h}, {0.0, -w}};
    case V::kVariantArrow2:
        // The barbs sit at -r / 2 while the shaft still joins at x = 0, which sweeps the head
        // backwards.
        return {{r, 0.0}, {-r / 2.0, w}, {0.0, h},       {tail, h},
                {tail, -h}, {0.0, -h},   {-r / 2.0, -w}};
    // A head at both ends. With r = 10 and no bar, front is 5, back is -5 and the rear tip lies at
    // -10, mirroring the front one. A bar of 4 moves back to -9 and the rear tip to -14. A bar of
    // -12 would put back at 7, so it is held at front, 5, and the shaft has no length left.
    case V::kVariantArrow3: {
        double const front = r / 2.0;
        double const back = std::min(-front - bar, front);
        return {{r, 0.0},  {front, w},           {front, h},   {back, h},
                {back, w}, {back - front, 0.0},  {back, -w},   {back, -h},
                {front, -h}, {front, -w}};
    }
    // An unknown variant number yields no points, which getPath turns into an empty path.
    default:
        return {};
    }
}

} // namespace

zkMarkerArrow::zkMarkerArrow(zkSettings const& settings, zkObjectCounter& counter,
                             zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mVariant(kVariantDefault),
      mThickness(kThicknessLengthDefault, kThicknessTypeDefault),
      mWidth(kWidthLengthDefault, kWidthTypeDefault), mAngle(kAngleDefault),
      mBar(kBarLengthDefault, kBarTypeDefault)
{
    // Every member has its default by now; setUp overwrites only those whose attribute occurs.
    setUp(node);
}

zkMarkerArrow::zkMarkerArrow(zkMarkerArrow const& other) = default;

// Written out member by member, so a new field must be added here as well; the defaulted copy
// constructor picks it up by itself.
zkMarkerArrow& zkMarkerArrow::operator=(zkMarkerArrow const& other)
{
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        mVariant = other.mVariant;
        mThickness = other.mThickness;
        mWidth = other.mWidth;
        mAngle = other.mAngle;
        mBar = other.mBar;
    }
    return *this;
}

zkMarkerArrow::~zkMarkerArrow() = default;

zkMarkerArrow* zkMarkerArrow::clone() const
{
    return new zkMarkerArrow(*this);
}

// The variant number is stored without a range check, since outlineOf copes with unknown ones.
// Lengths are kept unresolved, because a percentage needs the diameter that getPath receives.
void zkMarkerArrow::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstVariant)
            mVariant = static_cast<int32_t>(attributes.getSIntValue(i));
        else if (id == zkXMLConstants::kAttrConstThickness)
            mThickness = attributes.getLength(i);
        else if (id == zkXMLConstants::kAttrConstWidth)
            mWidth = attributes.getLength(i);
        else if (id == zkXMLConstants::kAttrConstAngle)
            mAngle = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstBar)
            mBar = attributes.getLength(i);
    }
}

// Like getWidth and getBar, this resolves the length without a diameter, whereas getPath measures
// the same lengths against the marker's size. For percentages the results can therefore differ
// from what is drawn.
double zkMarkerArrow::getThickness() const
{
    return resolve(mThickness);
}

double zkMarkerArrow::getWidth() const
{
    return resolve(mWidth);
}

double zkMarkerArrow::getBar() const
{
    return resolve(mBar);
}

double zkMarkerArrow::getHalfThickness(double size) const
{
    // The qualifier is needed because this method hides the base's method of the same name.
    return zkMarker_ABC::getHalfThickness(mThickness, size);
}

// Width and bar, like the thickness, take a percentage as a share of the diameter, so the
// arrow keeps its proportions at every size.
zkPath2D zkMarkerArrow::getPath(zkLength const& x, zkLength const& y, zkLength const& size) const
{
    double const d = resolve(size);
    // Diameter and width are halved because the outline extends to both sides of the axis; the bar
    // goes in whole, as it lengthens one end. A diameter of 10 and a width of 8 give r = 5 and w =
    // 4.
    std::vector<zkPoint2D> points = outlineOf(mVariant, d * 0.5, getHalfThickness(d),
                                              mWidth.getLength(d) * 0.5, mBar.getLength(d));
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    if (points.empty())
        return path;
    zkPoint2D const centre(resolve(x), resolve(y));
    for (zkPoint2D& p : points)
        p += centre;
    // This variant stays open, so no line joins its two barbs; the others are closed polygons.
    if (mVariant == kVariantTip2)
        path.addPolygon(points, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular, 0,
                        points.size());
    else
        addClosedPolygon(path, points);
    // The absolute value lets negative angles turn the path too; only those closer to zero than
    // the epsilon are skipped.
    if (std::fabs(mAngle) >= kAngleEpsilon)
        path.rotate(mAngle);
    return path;
}

zkPath2D zkMarkerArrow::getStrokePath(zkLength const& x, zkLength const& y,
                                      zkLength const& size) const
{
    return getPath(x, y, size);
}

zkPath2D zkMarkerArrow::getFillPath(zkLength const& x, zkLength const& y,
                                    zkLength const& size) const
{
    // Filling an open line would close it implicitly and paint the triangle of kVariantTip1, so an
    // empty path is returned.
    if (mVariant == kVariantTip2)
        return zkPath2D(zkPath2D::kFillRuleNonZero);
    return getPath(x, y, size);
}

zkString_v3 zkMarkerArrow::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // Each name's position is written out as its value, so the order must match the variant
        // constants, and kNumOfVariantConst must not exceed the number of names.
        char const* const variants[] = {"kVariantTip1",   "kVariantTip2",   "kVariantTip3",
                                        "kVariantArrow1", "kVariantArrow2", "kVariantArrow3"};
        for (unsigned long i = 0; i < kNumOfVariantConst; ++i)
            writer.addConstant(out, "tSInt", variants[i], static_cast<long>(i));
        writer.addConstant(out, "tUInt", "kNumOfVariantConst",
                           static_cast<unsigned long>(kNumOfVariantConst));
        writer.addConstant(out, "tChar", "kVariantNames", kNumOfVariantConst, kVariantNames);
        writer.addConstant(out, "tSInt", "kVariantDefault", static_cast<long>(kVariantDefault));
        addLengthConstants(writer, out, "kThickness", kThicknessLengthMin, kThicknessLengthMax,
                           kThicknessLengthDefault, kThicknessTypeDefault);
        addLengthConstants(writer, out, "kWidth", kWidthLengthMin, kWidthLengthMax,
                           kWidthLengthDefault, kWidthTypeDefault);
        writer.addConstant(out, "tReal", "kAngleDefault", kAngleDefault);
        addLengthConstants(writer, out, "kBar", kBarLengthMin, kBarLengthMax,
                           kBarLengthDefault, kBarTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mVariant", static_cast<long>(mVariant));
        writer.addVariable(out, "zkLength", "mThickness", mThickness);
        writer.addVariable(out, "zkLength", "mWidth", mWidth);
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        writer.addVariable(out, "zkLength", "mBar", mBar);
    }
    // The base's part comes last, nested one indent deeper, whichever sections were written above.
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
