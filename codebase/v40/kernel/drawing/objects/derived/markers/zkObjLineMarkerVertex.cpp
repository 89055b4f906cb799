/*
 * Finds the places of markers on each piece of an outline and the direction of the outline there.
 * The queries for points and for tangents both run walk and hand it the member function to apply;
 * walk gathers the points of a piece, and evaluate turns them into places with the distances the
 * base class gives for the piece's length. Both queries cut the path alike and use the same
 * distances, which is what lets entry n of one result be paired with entry n of the other.
 */
#include "zkObjLineMarkerVertex.h"

#include <cmath>

#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

bool isCurve(long type)
{
    return type == zkObjLineMarkerVertex::kTypeQuadraticBezier ||
           type == zkObjLineMarkerVertex::kTypeCubicBezier;
}

// Places along a chain of curve segments, by arc length.
template <class Chain>
void alongChain(Chain const& chain, std::vector<double> const& distances, bool tangents,
                std::vector<zkPoint2D>& result)
{
    for (double d : distances) {
        zkPoint2D place;
        bool const found = tangents ? chain.getTangentOnArc(d, place) : chain.getPointOnArc(d, place);
        if (!found)
            break;
        result.push_back(place);
    }
}

} // namespace

zkObjLineMarkerVertex::zkObjLineMarkerVertex(zkObj_ABC const* parent, zkSettings const& settings,
                                             zkObjectCounter& counter, zkXMLNode const& node,
                                             zkLineMarkerData const& data)
    : zkObjLineMarker_ABC(parent, settings, counter, node, data),
      mSpacing(zkLength(kIntervalLengthDefault, kIntervalTypeDefault),
               zkLength(kIndentLengthDefault, kIndentTypeDefault))
{
    // The base constructor has already run its own setUp on the same node, so this one has only
    // the spacing left to read, over the defaults set above.
    setUp(node);
}

zkObjLineMarkerVertex::zkObjLineMarkerVertex(zkObjLineMarkerVertex const& other) = default;

zkObjLineMarkerVertex& zkObjLineMarkerVertex::operator=(zkObjLineMarkerVertex const& other)
{
    if (this != &other) {
        zkObjLineMarker_ABC::operator=(other);
        // Members are listed by hand here, unlike in the defaulted copy constructor: one added to
        // the class has to be added here as well.
        mSpacing = other.mSpacing;
    }
    return *this;
}

zkObjLineMarkerVertex::~zkObjLineMarkerVertex() = default;

zkObjLineMarkerVertex* zkObjLineMarkerVertex::clone() const
{
    return new zkObjLineMarkerVertex(*this);
}

void zkObjLineMarkerVertex::setUp(zkXMLNode const& node)
{
    mSpacing.setUp(node);
}

bool zkObjLineMarkerVertex::isValidInterval(zkPath2D const& path) const
{
    // Judged against the whole outline, not a piece, so an interval that passes can still be
    // longer than a segment; without an indent, such a segment of 0.01 or more gets a single
    // marker at its start.
    return isValidSpacing(path.getLength(), mSpacing.getInterval());
}

double zkObjLineMarkerVertex::getInterval() const
{
    return mSpacing.getInterval().getLength(getRefLength());
}

double zkObjLineMarkerVertex::getIndent() const
{
    return mSpacing.getIndent().getLength(getRefLength());
}

std::vector<zkPoint2D> zkObjLineMarkerVertex::getMarkerPoints(zkPath2D const& path) const
{
    return walk(path, &zkObjLineMarkerVertex::evaluatePoint);
}

std::vector<zkPoint2D> zkObjLineMarkerVertex::getMarkerPointTangents(zkPath2D const& path) const
{
    return walk(path, &zkObjLineMarkerVertex::evaluateTangent);
}

// Cuts the outline into pieces: a straight segment is finished at once, a curve chain when
// a segment of another kind, a move, a close or the end follows.
std::vector<zkPoint2D> zkObjLineMarkerVertex::walk(zkPath2D const& path,
                                                   zkEvaluate evaluate) const
{
    std::vector<zkPoint2D> result;
    if (!isValidInterval(path))
        return result;
    std::vector<zkPoint2D> const& points = path.getPoints();
    // Begins with the current point, then holds the points of its segments: 2 in all for a line, 3
    // for one quadratic, 5 for a chain of two, 4 and 7 for one and two cubics.
    std::vector<zkPoint2D> piece;
    long kind = kTypeUndefined;
    zkPoint2D current;
    zkPoint2D start;
    std::size_t next = 0;
    auto const finish = [&](long type) { (this->*evaluate)(type, piece, result); };
    auto const restart = [&] {
        piece.assign(1, current);
        kind = kTypeUndefined;
    };
    // A chain can only go on with its own kind, since a quadratic adds two points per segment and
    // a cubic three. Passing kTypeUndefined ends any open chain.
    auto const finishCurveUnless = [&](long keep) {
        if (isCurve(kind) && kind != keep) {
            finish(kind);
            restart();
        }
    };
    // Tests the count before touching piece, so a path with fewer points than its verbs need never
    // leaves half a segment in it, and the chain gathered until then can still be finished after
    // the loop.
    auto const take = [&](std::size_t count) {
        if (next + count > points.size())
            return false;
        piece.insert(piece.end(), points.begin() + next, points.begin() + next + count);
        next += count;
        current = piece.back();
        return true;
    };
    for (long verb : path.getVerbs()) {
        if (verb == zkPath2D::kVerbMoveTo) {
            finish(kind);
            if (next >= points.size())
                break;
            start = current = points[next++];
            restart();
        } else if (verb == zkPath2D::kVerbLineTo) {
            finishCurveUnless(kTypeUndefined);
            if (!take(1))
                break;
            finish(kTypeLine);
            restart();
        } else if (verb == zkPath2D::kVerbQuadraticTo || verb == zkPath2D::kVerbCubicTo) {
            bool const quadratic = verb == zkPath2D::kVerbQuadraticTo;
            long const type = quadratic ? kTypeQuadraticBezier : kTypeCubicBezier;
            finishCurveUnless(type);
            if (!take(quadratic ? 2 : 3))
                break;
            kind = type;
        } else if (verb == zkPath2D::kVerbClose) {
            finishCurveUnless(kTypeUndefined);
            // The closing side counts as a straight segment from the current point to the start.
            // If the outline has already returned there, the segment has length 0 and yields no
            // places.
            piece.push_back(start);
            finish(kTypeLine);
            current = start;
            restart();
        }
    }
    finish(kind);
    return result;
}

void zkObjLineMarkerVertex::evaluatePoint(long type, std::vector<zkPoint2D> const& piece,
                                          std::vector<zkPoint2D>& result) const
{
    evaluate(type, piece, false, result);
}

void zkObjLineMarkerVertex::evaluateTangent(long type, std::vector<zkPoint2D> const& piece,
                                            std::vector<zkPoint2D>& result) const
{
    evaluate(type, piece, true, result);
}

void zkObjLineMarkerVertex::evaluate(long type, std::vector<zkPoint2D> const& piece,
                                     bool tangents, std::vector<zkPoint2D>& result) const
{
    if (type == kTypeLine && piece.size() >= 2) {
        zkPoint2D const& p0 = piece[0];
        zkPoint2D const& p1 = piece[1];
        zkPoint2D const direction(p1.x - p0.x, p1.y - p0.y);
        double const length = std::hypot(direction.x, direction.y);
        // No distances come back below a length of 0.01, so the divisions never meet 0. From (0,
        // 0) to (30, 40) the length is 50: an absolute interval of 20 and indent of 5 give 5, 25
        // and 45, and 25 lands at (15, 20). The tangent is (30, 40) for each, not scaled to length
        // 1.
        for (double d : spacedDistances(length, mSpacing.getInterval(), mSpacing.getIndent()))
            result.push_back(tangents ? direction
                                      : zkPoint2D(p0.x + direction.x * d / length,
                                                  p0.y + direction.y * d / length));
    } else if (type == kTypeQuadraticBezier && piece.size() > 2) {
        zkBezierQuadratic2D const chain(piece, 0, piece.size());
        // Percentages are taken of the arc length of the whole chain, so three joined curves at
        // the default spacing get distances for the two ends of the chain and none for the joints
        // between.
        alongChain(chain, spacedDistances(chain.getArcLength(), mSpacing.getInterval(), mSpacing.getIndent()), tangents,
                   result);
    } else if (type == kTypeCubicBezier && piece.size() > 3) {
        zkBezierCubic2D const chain(piece, 0, piece.size());
        alongChain(chain, spacedDistances(chain.getArcLength(), mSpacing.getInterval(), mSpacing.getIndent()), tangents,
                   result);
    }
}

zkString_v3 zkObjLineMarkerVertex::serialize(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants())
        zkLineMarkerSpacing::addConstants<zkObjLineMarkerVertex>(writer, out);
    if (writer.doAddVariables())
        mSpacing.addVariables(target, what, levels, indent, childPath, out);
    out << zkObjLineMarker_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
