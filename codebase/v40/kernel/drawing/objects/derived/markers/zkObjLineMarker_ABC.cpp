/*
 * Holds one marker shape with its diameter and orientation, and gives derived classes the means to
 * repeat it along an outline. A derived class supplies positions and tangents, with isValidSpacing
 * and spacedDistances to work them out; cleanUpPoints folds doubled positions into one, and the
 * fill and stroke path methods build the shape at a position and turn it. The object owns the
 * shape and may be without one: paths then come out empty, while asking for the marker itself is
 * an error.
 */
#include "zkObjLineMarker_ABC.h"

#include <algorithm>

#include "zkAppearanceParts.h"
#include "zkMarkerFactory.h"
#include "zkMarker_ABC.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Two tangents at one position: each scaled to length 1, then added.
zkPoint2D merged(zkPoint2D a, zkPoint2D b)
{
    // Tangents can come in as long as their segments, so without the scaling the longer side would
    // decide the angle. (10, 0) and (0, 2) become (1, 0) and (0, 1), and their sum (1, 1) points
    // halfway between them.
    a.normalize();
    b.normalize();
    return a + b;
}

// The outline length below which no row is placed.
constexpr double kOutlineLengthMin = 0.01;
// The smallest share of the outline an absolute interval may step.
constexpr double kIntervalShareMin = 0.0005;
// How far past the end a distance may land by rounding and still be the end.
constexpr double kEndTolerance = 1e-9;

// The marker shape takes its position as lengths with a unit; this marks a coordinate as absolute,
// so that it is not read as a percentage.
zkLength number(double value)
{
    return zkLength(value, zkLength::kUnitNumber);
}

} // namespace

zkObjLineMarker_ABC::zkObjLineMarker_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                                         zkObjectCounter& counter, zkXMLNode const& node,
                                         zkLineMarkerData const& data)
    : zkObjGeo_ABC(parent, settings, counter, node), mData(data)
{
    setUp(node);
}

zkObjLineMarker_ABC::zkObjLineMarker_ABC(zkObjLineMarker_ABC const& other)
    : zkObjGeo_ABC(other), mData(other.mData), mMarker(zkAppearanceParts::cloneOf(other.mMarker))
{
}

zkObjLineMarker_ABC& zkObjLineMarker_ABC::operator=(zkObjLineMarker_ABC const& other)
{
    if (this != &other) {
        // Cloned before anything is changed: if the clone throws, this object still has its old
        // marker and settings.
        std::unique_ptr<zkMarker_ABC> marker = zkAppearanceParts::cloneOf(other.mMarker);
        zkObjGeo_ABC::operator=(other);
        mData = other.mData;
        mMarker = std::move(marker);
    }
    return *this;
}

// Defined here and not in the header, where zkMarker_ABC is only declared: the unique_ptr needs
// the complete type to delete the marker.
zkObjLineMarker_ABC::~zkObjLineMarker_ABC() = default;

void zkObjLineMarker_ABC::calculateBounds(zkRect2D& bounds) const
{
    bounds = zkRect2D();
}

void zkObjLineMarker_ABC::setUp(zkXMLNode const& node)
{
    mData.setUp(node);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            setMarker(node.getChildNode(i));
}

void zkObjLineMarker_ABC::setMarker(zkXMLNode const& node)
{
    zkMarkerFactory::replaceMarker(mMarker, getSettings(), getCounter(), node);
}

zkMarker_ABC const& zkObjLineMarker_ABC::getMarker() const
{
    return zkAppearanceParts::partOf(mMarker, "getMarker", __FILE__, __LINE__);
}

double zkObjLineMarker_ABC::getDiameter(double refLength) const
{
    return mData.getDiameter().getLength(refLength);
}

zkPath2D zkObjLineMarker_ABC::placed(zkPath2D path, zkPoint2D const& point, double angle) const
{
    if (!zkMath::isEqual0001(angle))
        path.rotate(angle, point);
    return path;
}

double zkObjLineMarker_ABC::angleAlong(zkPoint2D const& tangent) const
{
    if (!getOrientation().getIsAutomatic())
        return getOrientation().getAngle();
    // A tangent of nearly no length has no direction to follow. It can arise from merging two
    // opposite tangents, as where a line doubles back on itself: (1, 0) and (-1, 0) add up to (0,
    // 0).
    if (zkMath::isEqual0001(tangent.x) && zkMath::isEqual0001(tangent.y))
        return 0.0;
    return zkMath::arcTan2(tangent.y, tangent.x);
}

zkPath2D zkObjLineMarker_ABC::getFillPath(zkPoint2D const& point, double angle) const
{
    if (!mMarker)
        return zkPath2D(zkPath2D::kFillRuleNonZero);
    // Only the position is made absolute; the diameter goes along with the unit it was given.
    return placed(mMarker->getFillPath(number(point.x), number(point.y), mData.getDiameter()), point,
                  angle);
}

zkPath2D zkObjLineMarker_ABC::getStrokePath(zkPoint2D const& point, double angle) const
{
    if (!mMarker)
        return zkPath2D(zkPath2D::kFillRuleNonZero);
    return placed(mMarker->getStrokePath(number(point.x), number(point.y), mData.getDiameter()), point,
                  angle);
}

zkPath2D zkObjLineMarker_ABC::getFillPath(zkPoint2D const& point, zkPoint2D const& tangent) const
{
    return getFillPath(point, angleAlong(tangent));
}

zkPath2D zkObjLineMarker_ABC::getStrokePath(zkPoint2D const& point,
                                            zkPoint2D const& tangent) const
{
    return getStrokePath(point, angleAlong(tangent));
}

zkPath2D zkObjLineMarker_ABC::getFillPath(zkPoint2D const& point) const
{
    return getFillPath(point, getOrientation().getAngle());
}

zkPath2D zkObjLineMarker_ABC::getStrokePath(zkPoint2D const& point) const
{
    return getStrokePath(point, getOrientation().getAngle());
}

void zkObjLineMarker_ABC::cleanUpPoints(std::vector<zkPoint2D> const& points,
                                        std::vector<zkPoint2D> const& tangents,
                                        std::vector<zkPoint2D>& outPoints,
                                        std::vector<zkPoint2D>& outTangents)
{
    std::size_t const n = std::min(points.size(), tangents.size());
    if (n == 0)
        return;
    // The output lists may already hold entries from earlier calls, so the closed-path test below
    // must look only at what this call appends.
    std::size_t const first = outPoints.size();
    // Handled apart because the code below reads the entry at n - 2.
    if (n == 1) {
        outPoints.push_back(points[0]);
        outTangents.push_back(tangents[0]);
        return;
    }
    std::size_t i = 0;
    while (i + 1 < n) {
        // On a closed triangle with markers on its vertices the input is A B, B C, C A. The loop
        // yields A, B and C, with B and C merged from two entries each; the last A is added after
        // it, then folded into the first, which leaves A, B, C.
        if (points[i] == points[i + 1]) {
            outPoints.push_back(points[i]);
            outTangents.push_back(merged(tangents[i], tangents[i + 1]));
            i += 2;
        } else {
            outPoints.push_back(points[i]);
            outTangents.push_back(tangents[i]);
            i += 1;
        }
    }
    if (!(points[n - 1] == points[n - 2])) {
        outPoints.push_back(points[n - 1]);
        outTangents.push_back(tangents[n - 1]);
    }
    // A closed path ends where it began: one marker there, turned along both ends.
    if (outPoints.size() - first >= 2 && outPoints[first] == outPoints.back()) {
        outTangents[first] = merged(tangents[0], tangents[n - 1]);
        outPoints.pop_back();
        outTangents.pop_back();
    }
}

bool zkObjLineMarker_ABC::isValidSpacing(double outlineLength, zkLength const& interval)
{
    if (outlineLength < kOutlineLengthMin)
        return false;
    // The length test above also keeps this division away from 0. On an outline 1000 long, an
    // absolute interval has to be above 0.5.
    return interval.isUnitPercent() || interval.getLength() / outlineLength > kIntervalShareMin;
}

// Each distance is the indent plus a whole number of intervals, never a running sum, so
// rounding does not add up into a marker too many or too few at the end.
std::vector<double> zkObjLineMarker_ABC::spacedDistances(double length, zkLength const& interval,
                                                         zkLength const& indent)
{
    std::vector<double> distances;
    if (length < kOutlineLengthMin)
        return distances;
    double const step = interval.getLength() * (interval.isUnitPercent() ? length : 1.0);
    double const first = indent.getLength() * (indent.isUnitPercent() ? length : 1.0);
    // A step of 0 would never reach the end of the loop below. Written as a negation so that a
    // step that is not a number is turned away too.
    if (!(step > 0.0))
        return distances;
    // With a length of 0.3 and a step of 0.1, the product 3 * 0.1 comes out a hair above 0.3. The
    // tolerance keeps that last marker, and the min below puts it back to exactly the length, so
    // no distance lies past the end.
    double const end = length * (1.0 + kEndTolerance);
    for (unsigned long k = 0;; ++k) {
        double const d = first + static_cast<double>(k) * step;
        if (!(d <= end))
            break;
        distances.push_back(std::min(d, length));
    }
    return distances;
}

zkString_v3 zkObjLineMarker_ABC::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    // The count drops by one with each nested call and stops the output at 0; a negative count
    // never meets this test and so sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kLineMarkerItem", static_cast<long>(kLineMarkerItem));
        writer.addConstant(out, "tSInt", "kLineMarkerSeries",
                           static_cast<long>(kLineMarkerSeries));
        writer.addConstant(out, "tSInt", "kLineMarkerVertex",
                           static_cast<long>(kLineMarkerVertex));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        out << mData.getDiameter().serialize(target, what, levels - 1, indent + 1, childPath);
        out << getOrientation().serialize(target, what, levels - 1, indent + 1, childPath);
        writer.addVariable(out, "tSInt", "mUnits", getUnits());
        zkAppearanceParts::addPart(writer, out, "zkMarker_ABC*", "mMarker", mMarker.get(),
                                   target, what, levels, indent, childPath);
    }
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
