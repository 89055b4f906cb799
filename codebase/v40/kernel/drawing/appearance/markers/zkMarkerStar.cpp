/*
 * Computes the outline of a star from a count of tips, a start angle and an indent, and writes the
 * marker's state out as text. The constructor sets count and angle to their defaults, leaves the
 * indent unset and then calls setUp to read the XML attributes. getPath asks getIndentFactor for
 * the indent, so the default comes in at drawing time and the field still tells whether a value
 * was given. Both the stroke and the fill query return the result of getPath.
 */
#include "zkMarkerStar.h"

#include <cmath>

#include "zkLength.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkMarkerStar::zkMarkerStar(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mCount(kCountDefault), mAngle(kAngleDefault)
{
    setUp(node);
}

zkMarkerStar::zkMarkerStar(zkMarkerStar const& other) = default;

zkMarkerStar& zkMarkerStar::operator=(zkMarkerStar const& other)
{
    // A new field has to be added to this list by hand; the defaulted copy constructor needs no
    // such care.
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        mCount = other.mCount;
        mAngle = other.mAngle;
        mIndent = other.mIndent;
    }
    return *this;
}

zkMarkerStar::~zkMarkerStar() = default;

zkMarkerStar* zkMarkerStar::clone() const
{
    return new zkMarkerStar(*this);
}

// Runs over the attributes once and overwrites just the fields it finds an id for. The rest keep
// what the constructor gave them, which for mIndent is no value.
void zkMarkerStar::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstCount)
            mCount = static_cast<uint32_t>(attributes.getSIntValue(i));
        else if (id == zkXMLConstants::kAttrConstAngle)
            mAngle = attributes.getRealValue(i);
        else if (id == zkXMLConstants::kAttrConstIndent)
            mIndent = attributes.getRealValue(i);
    }
}

double zkMarkerStar::getIndentFactor() const
{
    // Tests for presence and not for zero, so an indent of 0 in the markup is kept and does not
    // turn into the default.
    return mIndent.value_or(kIndentDefault);
}

// One tip is a spike and two a rhombus, both with their base through the centre; from three
// tips on, tips and notches alternate, and indent 0 puts the notches on the sides of the
// regular polygon through the tips.
zkPath2D zkMarkerStar::getPath(zkLength const& x, zkLength const& y, zkLength const& size) const
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    if (mCount == 0)
        return path;
    zkPoint2D const c(resolve(x), resolve(y));
    double const outer = resolve(size) / 2.0;
    // The share of the radius that is left after the indent: 0.5 gives 0.5, and 0 gives 1, the
    // full width.
    double const f = 1.0 - getIndentFactor();
    zkPoint2D const tip = getPointAt(c, outer, mAngle);
    if (mCount <= 2) {
        // u points from the centre to the tip and v is u turned by a quarter, so the base lies
        // square to the axis. With centre (0, 0), tip (10, 0) and indent 0.5, the base points are
        // (0, 5) and (0, -5).
        zkPoint2D u = tip - c;
        u.normalize();
        zkPoint2D const v(-u.y, u.x);
        // The opposite tip has to go in between the two base points, otherwise the rhombus would
        // cross itself.
        std::vector<zkPoint2D> points{tip, c + f * outer * v};
        if (mCount == 2)
            points.push_back(getPointAt(c, -outer, mAngle)); // the opposite tip
        points.push_back(c - f * outer * v);
        addClosedPolygon(path, points);
        return path;
    }
    double const step = zkMath::kPi200 / mCount;
    // The cosine of half a step gives the distance from the centre to a side of the regular
    // polygon. For 5 tips, outer radius 10 and indent 0.5 this is 0.5 * 10 * 0.809, about 4.05;
    // with indent 0 it would be about 8.09.
    double const inner = f * outer * std::cos(zkMath::kPi100 / mCount);
    double outerAngle = mAngle;
    // Notches run half a step ahead of the tips, which puts each one midway between two
    // neighbours.
    double innerAngle = mAngle + step / 2.0;
    std::vector<zkPoint2D> points{tip, getPointAt(c, inner, innerAngle)};
    // Starts at 1 because the first tip and notch are already in the list. Five tips end up as ten
    // points, and closing the polygon joins the last notch to the first tip.
    for (uint32_t i = 1; i < mCount; ++i) {
        outerAngle += step;
        points.push_back(getPointAt(c, outer, outerAngle));
        innerAngle += step;
        points.push_back(getPointAt(c, inner, innerAngle));
    }
    addClosedPolygon(path, points);
    return path;
}

zkPath2D zkMarkerStar::getStrokePath(zkLength const& x, zkLength const& y,
                                     zkLength const& size) const
{
    return getPath(x, y, size);
}

zkPath2D zkMarkerStar::getFillPath(zkLength const& x, zkLength const& y,
                                   zkLength const& size) const
{
    return getPath(x, y, size);
}

zkString_v3 zkMarkerStar::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        addCountConstants(writer, out, kNumOfCountConst, kCountNames, kCountDefault,
                          kAngleDefault);
        writer.addConstant(out, "tReal", "kIndentMin", kIndentMin);
        writer.addConstant(out, "tReal", "kIndentMax", kIndentMax);
        writer.addConstant(out, "tReal", "kIndentDefault", kIndentDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mCount", static_cast<unsigned long>(mCount));
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        // Keeps an unset indent apart from one that was given as 0.5, though both draw the same
        // star.
        if (mIndent)
            writer.addVariable(out, "tReal*", "mIndent", *mIndent);
        else
            writer.addVariable(out, "tReal*", "mIndent", "ZK_NULL_PTR");
    }
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
