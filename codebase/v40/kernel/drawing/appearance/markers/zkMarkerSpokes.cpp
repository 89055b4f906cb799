/*
 * Builds the outline of a marker whose arms radiate from a centre, and writes the marker's state
 * out as text. The constructor fills the fields with defaults and then lets setUp overwrite them
 * from the XML attributes. getPath resolves position and size to plain numbers, turns each arm
 * into a Spoke through spokeTo and asks intersectLines for the inner corners between neighbours.
 * The stroke and fill queries both hand on the result of getPath, so a change to the outline shows
 * in both.
 */
#include "zkMarkerSpokes.h"

#include <cmath>

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The z component of the 3D cross product. It is zero for parallel vectors, and for unit vectors
// it equals the sine of the angle from a to b.
double cross(zkPoint2D const& a, zkPoint2D const& b)
{
    return a.x * b.y - a.y * b.x;
}

// One spoke: its direction from the centre, the normal to it and the two corners of its end.
struct Spoke {
    zkPoint2D direction;
    zkPoint2D left;
    zkPoint2D right;
    zkPoint2D normal;
};

Spoke spokeTo(zkPoint2D const& centre, zkPoint2D const& tip, double halfThickness)
{
    Spoke spoke;
    spoke.direction = tip - centre;
    spoke.direction.normalize();
    // The direction turned by a quarter: (1, 0) gives (0, 1). With centre (0, 0), tip (10, 0) and
    // half thickness 1, left becomes (10, -1) and right (10, 1).
    spoke.normal = zkPoint2D(-spoke.direction.y, spoke.direction.x);
    spoke.left = tip - halfThickness * spoke.normal;
    spoke.right = tip + halfThickness * spoke.normal;
    return spoke;
}

} // namespace

zkMarkerSpokes::zkMarkerSpokes(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mCount(kCountDefault), mAngle(kAngleDefault),
      mThickness(kThicknessLengthDefault, kThicknessTypeDefault)
{
    setUp(node);
}

zkMarkerSpokes::zkMarkerSpokes(zkMarkerSpokes const& other) = default;

zkMarkerSpokes& zkMarkerSpokes::operator=(zkMarkerSpokes const& other)
{
    // The copy constructor is defaulted and picks up a new field by itself; this list does not, so
    // a new field has to be added here too.
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        mCount = other.mCount;
        mAngle = other.mAngle;
        mThickness = other.mThickness;
    }
    return *this;
}

zkMarkerSpokes::~zkMarkerSpokes() = default;

// The copy is allocated with new and belongs to the caller.
zkMarkerSpokes* zkMarkerSpokes::clone() const
{
    return new zkMarkerSpokes(*this);
}

// Attributes that are absent leave their fields as they were, which is why the constructor sets
// the defaults first. If an id occurs twice, the later one wins.
void zkMarkerSpokes::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstCount)
            mCount = static_cast<uint32_t>(attributes.getSIntValue(i));
        else if (id == zkXMLConstants::kAttrConstThickness)
            mThickness = attributes.getLength(i);
        else if (id == zkXMLConstants::kAttrConstAngle)
            mAngle = attributes.getRealValue(i);
    }
}

double zkMarkerSpokes::getThickness() const
{
    return resolve(mThickness);
}

// Hides the base method of the same name, so the call below has to be qualified. It supplies this
// marker's thickness and passes the size on.
double zkMarkerSpokes::getHalfThickness(double size) const
{
    return zkMarker_ABC::getHalfThickness(mThickness, size);
}

bool zkMarkerSpokes::intersectLines(zkPoint2D const& p, zkPoint2D const& r, zkPoint2D const& q,
                                    zkPoint2D const& s, zkPoint2D& result) const
{
    // With unit directions, as getPath passes them, this is the sine of the angle between the
    // lines, so the parallel test does not depend on the marker's size.
    double const den = cross(r, s);
    if (std::fabs(den) <= zkMath::getRealEpsilon())
        return false;
    // Solves p + t * r for the point on the second line. For p (0, 1), r (1, 0), q (1, 0), s (0,
    // 1), den is 1, t is 1 and the result is (1, 1). t may be negative, since these are whole
    // lines and not segments.
    result = p + (cross(q - p, s) / den) * r;
    return true;
}

// Each spoke in turn: across its end from the left to the right corner, then in along its
// right edge to where that meets the left edge of the next spoke. Parallel edges meet
// nowhere, and that corner is left out.
zkPath2D zkMarkerSpokes::getPath(zkLength const& x, zkLength const& y, zkLength const& size) const
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    // Leaves before the step is divided by the count.
    if (mCount == 0)
        return path;
    zkPoint2D const c(resolve(x), resolve(y));
    double const d = resolve(size);
    double const radius = d * 0.5;
    double const h = getHalfThickness(d);
    double const step = zkMath::kPi200 / mCount;
    double angle = mAngle;
    // Kept apart from previous because the last spoke has to be joined to it after the loop.
    Spoke const first = spokeTo(c, getPointAt(c, radius, angle), h);
    path.moveTo(first.left);
    path.lineTo(first.right);
    // A single spoke has no neighbour to meet: its two edges are parallel, so the general case
    // would leave just the two end corners. The base is therefore drawn straight through the
    // centre.
    if (mCount == 1) {
        path.lineTo(c + h * first.normal);
        path.lineTo(c - h * first.normal);
    } else if (mCount == 2) {
        // The negative radius gives the point across the centre, so both spokes form one bar.
        // Using first.normal for both ends keeps the corners in order round the bar.
        zkPoint2D const opposite = getPointAt(c, -radius, angle);
        path.lineTo(opposite + h * first.normal);
        path.lineTo(opposite - h * first.normal);
    } else {
        Spoke previous = first;
        zkPoint2D corner;
        for (uint32_t i = 1; i < mCount; ++i) {
            angle += step;
            Spoke const spoke = spokeTo(c, getPointAt(c, radius, angle), h);
            // For directions (1, 0) and (0, 1) from centre (0, 0) with h = 1, the edges y = 1 and
            // x = 1 meet at (1, 1).
            if (intersectLines(previous.right, previous.direction, spoke.left, spoke.direction,
                               corner))
                path.lineTo(corner);
            path.lineTo(spoke.left);
            path.lineTo(spoke.right);
            previous = spoke;
        }
        // The loop joins each spoke to the one before it, which leaves the gap between the last
        // and the first. Closing the path then runs along the left edge of the first spoke.
        if (intersectLines(previous.right, previous.direction, first.left, first.direction,
                           corner))
            path.lineTo(corner);
    }
    path.close();
    return path;
}

zkPath2D zkMarkerSpokes::getStrokePath(zkLength const& x, zkLength const& y,
                                       zkLength const& size) const
{
    return getPath(x, y, size);
}

zkPath2D zkMarkerSpokes::getFillPath(zkLength const& x, zkLength const& y,
                                     zkLength const& size) const
{
    return getPath(x, y, size);
}

zkString_v3 zkMarkerSpokes::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Each call to the base passes levels - 1, so 1 writes this class and hands 0 to the base. A
    // negative value is not stopped here.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        addCountConstants(writer, out, kNumOfCountConst, kCountNames, kCountDefault,
                          kAngleDefault);
        addLengthConstants(writer, out, "kThickness", kThicknessLengthMin, kThicknessLengthMax,
                           kThicknessLengthDefault, kThicknessTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mCount", static_cast<unsigned long>(mCount));
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        writer.addVariable(out, "zkLength", "mThickness", mThickness);
    }
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
