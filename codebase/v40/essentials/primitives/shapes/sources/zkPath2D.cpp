/*
 * Stores a 2D path as a list of verbs and a list of points, and builds, measures, transforms,
 * prints and splits it. A move or a line takes one point, a quadratic two, a cubic three and a
 * close none, so code that walks the path steps a point index k along with the verbs. Arcs, ovals,
 * wedges and shaped polylines are reduced to moveTo, lineTo, quadraticTo, cubicTo and close, which
 * append to the lists and mark cached results stale. Bounds and lengths are computed on demand in
 * const getters and kept until mDoRecalcBounds or mDoRecalcLengths is set again.
 */
#include "zkPath2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zkArc2D.h"
#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLineArray2D.h"
#include "zkLength.h"
#include "zkMath.h"
#include "zkPolygonShape.h"
#include "zkRectArray2D.h"
#include "zkRoundings.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// An unknown rule becomes kFillRuleEvenOdd without an error, so the constructor and setFillRule
// leave one of these two values in mFillRule.
long knownFillRule(long rule)
{
    return rule == zkPath2D::kFillRuleNonZero ? zkPath2D::kFillRuleNonZero
                                              : zkPath2D::kFillRuleEvenOdd;
}

// Appends the segments of a Bezier point chain whose segments take `step` points after
// their start; addSegment receives the first of them.
template <class AddSegment>
void addChain(zkPath2D& path, std::vector<zkPoint2D> const& points, unsigned long step,
              long startFlag, long endFlag, AddSegment addSegment)
{
    unsigned long const n = points.size();
    // This also catches the empty list, for which n - 1 below would wrap around to a huge unsigned
    // value.
    if (n <= step)
        return;
    // Points after the last full segment are dropped: with step 3, 8 points give (8 - 1) / 3 = 2
    // segments and the eighth is unused. kLastPointIgnore takes one point off first, so 7 points
    // count as 6 and give (6 - 1) / 3 = 1 segment. The whole last curve goes, not just its end
    // point.
    unsigned long const m = endFlag == zkPath2D::kLastPointIgnore ? n - 1 : n;
    unsigned long const segments = (m - 1) / step;
    // Tested before the start flag is applied, so a chain without a full segment adds no stray
    // move or line. Four cubic points with kLastPointIgnore end here, as (3 - 1) / 3 is 0.
    if (segments == 0)
        return;
    if (startFlag == zkPath2D::kFirstPointMoveTo)
        path.moveTo(points[0]);
    else if (startFlag == zkPath2D::kFirstPointLineTo)
        path.lineTo(points[0]);
    // A segment's start, points[step * k], is not passed on because the path should already stand
    // there. For cubics, k = 1 hands over points 4, 5 and 6. With kFirstPointIgnore it is up to
    // the caller that the path ends at points[0].
    for (unsigned long k = 0; k < segments; ++k)
        addSegment(&points[step * k + 1]);
    if (endFlag == zkPath2D::kLastPointClose)
        path.close();
}

// Throws unless i is a valid index, giving the list size under sizeKey. The caller passes its own
// line and function name, so the exception points at the getter and not at this helper. As i is
// unsigned, a negative argument arrives as a huge value and fails the same test.
template <class T>
void checkIndex(std::vector<T> const& list, char const* sizeKey, unsigned long i,
                unsigned long line, char const* function)
{
    if (i >= list.size()) {
        zkDictionary details;
        details.addProperty(zkString_v3(sizeKey), static_cast<unsigned long>(list.size()));
        details.addProperty(zkString_v3("elementIndex"), i);
        throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, __FILE__,
                          details);
    }
}

} // namespace

// Both flags start true, which lets the constructors that delegate here fill the lists directly
// without calling markChanged.
zkPath2D::zkPath2D(long fillRule)
    : mFillRule(knownFillRule(fillRule)),
      mDoRecalcBounds(true),
      mLength(0.0),
      mDoRecalcLengths(true)
{
}

zkPath2D::zkPath2D(zkPoint2D const& p) : zkPath2D()
{
    mVerbs.push_back(kVerbMoveTo);
    mPoints.push_back(p);
}

zkPath2D::zkPath2D(zkLine2D const& line) : zkPath2D()
{
    mVerbs.assign({kVerbMoveTo, kVerbLineTo});
    mPoints.assign({line.getP0(), line.getP1()});
}

zkPath2D::zkPath2D(zkRect2D const& rect) : zkPath2D()
{
    appendRect(rect);
}

zkPath2D::zkPath2D(zkRectArray2D const& rects) : zkPath2D()
{
    for (unsigned long i = 0; i < rects.getSize(); ++i)
        appendRect(rects.getRect(i));
}

zkPath2D::zkPath2D(zkLineArray2D const& lines) : zkPath2D()
{
    for (unsigned long i = 0; i < lines.getSize(); ++i) {
        // Each line keeps its own move even where it starts at the end of the line before. addLine
        // would drop that move and join the two lines.
        mVerbs.insert(mVerbs.end(), {kVerbMoveTo, kVerbLineTo});
        mPoints.insert(mPoints.end(), {lines.getLine(i).getP0(), lines.getLine(i).getP1()});
    }
}

zkPath2D::zkPath2D(zkArc2D const& arc) : zkPath2D()
{
    addArc(arc);
}

zkPath2D::zkPath2D(zkPath2D const& other) = default;

zkPath2D& zkPath2D::operator=(zkPath2D const& other) = default;

zkPath2D::~zkPath2D() = default;

// The caller owns the returned path and has to delete it.
zkPath2D* zkPath2D::clone() const
{
    return new zkPath2D(*this);
}

// The vector constructors store the outline without any size test.
void zkPath2D::appendRect(zkRect2D const& r)
{
    double const right = r.getLeft() + r.getWidth();
    double const bottom = r.getTop() + r.getHeight();
    // The constructors call this while both flags are still true; a caller with computed bounds or
    // lengths would also need markChanged. A rectangle at (0, 0), 20 wide and 10 high, stores (0,
    // 0), (0, 10), (20, 10), (20, 0). The close takes no point, so five verbs go with four points.
    mVerbs.insert(mVerbs.end(),
                  {kVerbMoveTo, kVerbLineTo, kVerbLineTo, kVerbLineTo, kVerbClose});
    mPoints.insert(mPoints.end(), {zkPoint2D(r.getLeft(), r.getTop()),
                                   zkPoint2D(r.getLeft(), bottom), zkPoint2D(right, bottom),
                                   zkPoint2D(right, r.getTop())});
}

// For changes that can alter both bounds and lengths. Where one of them surely stays valid, as in
// close and translate, only the other flag is set.
void zkPath2D::markChanged()
{
    mDoRecalcBounds = true;
    mDoRecalcLengths = true;
}

// ---- Building ----

void zkPath2D::reserve(std::size_t verbs, std::size_t points)
{
    // The counts are total capacities, not additions to the present size. Content and cached
    // results stay as they are.
    mVerbs.reserve(verbs);
    mPoints.reserve(points);
}

void zkPath2D::moveTo(zkPoint2D const& p)
{
    markChanged();
    // Of several moves in a row only the last one counts: moveTo (1, 1) and then (2, 2) leaves one
    // verb with the point (2, 2). Overwriting the point without adding a verb keeps the two lists
    // in step.
    if (!mVerbs.empty() && mVerbs.back() == kVerbMoveTo) {
        mPoints.back() = p;
        return;
    }
    // A move to the last stored point adds nothing, so the drawing that follows continues the same
    // sub-path. Adding the line (0, 0) to (5, 0) and then (5, 0) to (5, 5) gives one move and two
    // lines.
    if (!mVerbs.empty() && !mPoints.empty() && p == mPoints.back())
        return;
    mVerbs.push_back(kVerbMoveTo);
    mPoints.push_back(p);
}

void zkPath2D::lineTo(zkPoint2D const& p)
{
    // A path has to begin with a move, so drawing into an empty path starts at the origin. The two
    // curve methods do the same, which guarantees that a curve has a point before it when bounds
    // and lengths read mPoints.at(k - 1).
    if (mVerbs.empty())
        moveTo(zkPoint2D(0.0, 0.0));
    mVerbs.push_back(kVerbLineTo);
    mPoints.push_back(p);
    markChanged();
}

void zkPath2D::quadraticTo(zkPoint2D const& c, zkPoint2D const& p)
{
    if (mVerbs.empty())
        moveTo(zkPoint2D(0.0, 0.0));
    mVerbs.push_back(kVerbQuadraticTo);
    mPoints.push_back(c);
    mPoints.push_back(p);
    markChanged();
}

void zkPath2D::cubicTo(zkPoint2D const& c1, zkPoint2D const& c2, zkPoint2D const& p)
{
    if (mVerbs.empty())
        moveTo(zkPoint2D(0.0, 0.0));
    mPoints.push_back(c1);
    mPoints.push_back(c2);
    mPoints.push_back(p);
    mVerbs.push_back(kVerbCubicTo);
    markChanged();
}

// Takes effect only after a line or a curve. On an empty path, after a move or after another close
// it returns false and changes nothing, so callers need not test first.
bool zkPath2D::close()
{
    long const last = getLastVerb();
    if (last != kVerbLineTo && last != kVerbQuadraticTo && last != kVerbCubicTo)
        return false;
    mVerbs.push_back(kVerbClose);
    // The closing line joins two points that the bounds already cover, so only the lengths go
    // stale.
    mDoRecalcLengths = true;
    return true;
}

// Adds a bare move and nothing that draws. Two calls in a row leave only the second point.
void zkPath2D::addPoint(double x, double y)
{
    moveTo(zkPoint2D(x, y));
}

void zkPath2D::addPoint(zkPoint2D const& p)
{
    moveTo(p);
}

void zkPath2D::addLine(double x0, double y0, double x1, double y1)
{
    moveTo(zkPoint2D(x0, y0));
    lineTo(zkPoint2D(x1, y1));
}

void zkPath2D::addLine(zkLine2D const& line)
{
    moveTo(line.getP0());
    lineTo(line.getP1());
}

void zkPath2D::addRect(double x, double y, double width, double height)
{
    // Negative sizes fail this test too. The corners follow in the same order as in appendRect.
    if (width < 0.0001 || height < 0.0001)
        return;
    moveTo(zkPoint2D(x, y));
    lineTo(zkPoint2D(x, y + height));
    lineTo(zkPoint2D(x + width, y + height));
    lineTo(zkPoint2D(x + width, y));
    close();
}

void zkPath2D::addRect(zkRect2D const& rect)
{
    addRect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
}

// Replays the other path through the building methods, so their rules apply at the seam: if other
// begins at this path's last point, its first move is dropped and both run on as one sub-path. The
// fill rule of other is not taken over.
void zkPath2D::addPath(zkPath2D const& other)
{
    if (&other == this) {
        // Replaying a path into itself would read the lists while they grow.
        zkPath2D const copy(other);
        addPath(copy);
        return;
    }
    std::vector<zkPoint2D> const& p = other.mPoints;
    unsigned long k = 0;
    // k has to advance by the number of points that each verb takes, or later verbs read the wrong
    // points. at() throws std::out_of_range when other holds fewer points than its verbs need, and
    // by then the earlier verbs have been added.
    for (long verb : other.mVerbs) {
        switch (verb) {
        case kVerbMoveTo:
            moveTo(p.at(k));
            k += 1;
            break;
        case kVerbLineTo:
            lineTo(p.at(k));
            k += 1;
            break;
        case kVerbQuadraticTo:
            quadraticTo(p.at(k), p.at(k + 1));
            k += 2;
            break;
        case kVerbCubicTo:
            cubicTo(p.at(k), p.at(k + 1), p.at(k + 2));
            k += 3;
            break;
        case kVerbClose:
            close();
            break;
        default:
            break;
        }
    }
}

// A cubic chain is a start point followed by three points for each curve, so 3n + 1 points draw n
// curves.
void zkPath2D::addCubicBezier(std::vector<zkPoint2D> const& points, long startFlag,
                              long endFlag)
{
    addChain(*this, points, 3, startFlag, endFlag,
             [this](zkPoint2D const* p) { cubicTo(p[0], p[1], p[2]); });
}

void zkPath2D::addCubicBezier(zkBezierCubic2D const& bezier, long startFlag, long endFlag)
{
    addCubicBezier(bezier.getPoints(), startFlag, endFlag);
}

void zkPath2D::addQuadraticBezier(std::vector<zkPoint2D> const& points, long startFlag,
                                  long endFlag)
{
    addChain(*this, points, 2, startFlag, endFlag,
             [this](zkPoint2D const* p) { quadraticTo(p[0], p[1]); });
}

void zkPath2D::addQuadraticBezier(zkBezierQuadratic2D const& bezier, long startFlag,
                                  long endFlag)
{
    addQuadraticBezier(bezier.getPoints(), startFlag, endFlag);
}

// Takes both lists as given, without checking that they match. The verbs move and cubic need 1 + 3
// = 4 points; with fewer, the error shows only later, when a walk over the path reads past the end
// with at().
void zkPath2D::set(std::vector<long> const& verbs, std::vector<zkPoint2D> const& points)
{
    mVerbs = verbs;
    mPoints = points;
    markChanged();
}

// The fill rule survives a reset, which the splitting methods rely on when they reuse one path for
// several pieces. Old lengths stay stored until the next request recomputes them.
void zkPath2D::reset()
{
    mVerbs.clear();
    mPoints.clear();
    mBounds.reset();
    markChanged();
}

// No cached result goes stale here, since neither bounds nor lengths depend on the fill rule.
void zkPath2D::setFillRule(long rule)
{
    mFillRule = knownFillRule(rule);
}

// ---- Queries ----

long zkPath2D::getVerb(unsigned long i) const
{
    checkIndex(mVerbs, "mVerbs.size()", i, __LINE__, "getVerb");
    return mVerbs[i];
}

zkPoint2D const& zkPath2D::getPoint(unsigned long i) const
{
    checkIndex(mPoints, "mPoints.size()", i, __LINE__, "getPoint");
    return mPoints[i];
}

// An empty path gives kVerbUnknown, which close() depends on to refuse it.
long zkPath2D::getLastVerb() const
{
    return mVerbs.empty() ? kVerbUnknown : mVerbs.back();
}

// True on an empty path, where there is no last point to compare with. The comparison is exact, as
// in moveTo.
bool zkPath2D::isNewPoint(zkPoint2D const& p) const
{
    return mVerbs.empty() || mPoints.empty() || p != mPoints.back();
}

unsigned long zkPath2D::getNumOfSubPaths() const
{
    if (mVerbs.empty())
        return 0;
    // The first verb opens a sub-path whatever it is, so the loop starts at 1 and counts only
    // later moves. Move, line, close, move, line gives 2. Drawing that goes on after a close
    // without a move is not counted separately.
    unsigned long count = 1;
    for (unsigned long i = 1; i < mVerbs.size(); ++i) {
        if (mVerbs[i] == kVerbMoveTo)
            ++count;
    }
    return count;
}

bool zkPath2D::doesContainBeziers() const
{
    for (long verb : mVerbs) {
        if (verb == kVerbCubicTo || verb == kVerbQuadraticTo)
            return true;
    }
    return false;
}

// Recognises one outline of four sides parallel to the axes, in either direction of travel.
// Further verbs, such as a move to a second sub-path, make it false.
bool zkPath2D::isRect() const
{
    if (mVerbs.size() != 5 || mPoints.size() < 4 || mVerbs[0] != kVerbMoveTo
        || mVerbs[1] != kVerbLineTo || mVerbs[2] != kVerbLineTo || mVerbs[3] != kVerbLineTo)
        return false;
    // The fourth side may be drawn in two ways: by a close, which needs four points, or by a line
    // whose fifth point equals the first exactly. The sides themselves are compared with
    // isEqual0001.
    if (mVerbs[4] == kVerbLineTo) {
        if (mPoints.size() < 5 || mPoints[4] != mPoints[0])
            return false;
    } else if (mVerbs[4] != kVerbClose) {
        return false;
    }
    zkPoint2D const& p0 = mPoints[0];
    zkPoint2D const& p1 = mPoints[1];
    zkPoint2D const& p2 = mPoints[2];
    zkPoint2D const& p3 = mPoints[3];
    // If the first side is vertical, the sides must alternate vertical, horizontal, vertical,
    // horizontal; otherwise they must start horizontal. For (0, 0), (0, 10), (20, 10), (20, 0) the
    // first side has x = 0 at both ends, and the next ones share y = 10, x = 20 and y = 0.
    if (zkMath::isEqual0001(p0.x, p1.x))
        return zkMath::isEqual0001(p1.y, p2.y) && zkMath::isEqual0001(p2.x, p3.x)
               && zkMath::isEqual0001(p3.y, p0.y);
    return zkMath::isEqual0001(p0.y, p1.y) && zkMath::isEqual0001(p1.x, p2.x)
           && zkMath::isEqual0001(p2.y, p3.y) && zkMath::isEqual0001(p3.x, p0.x);
}

// v40 paths do no hit testing.
bool zkPath2D::isWithin(zkPoint2D const&) const
{
    return false;
}

bool zkPath2D::doesEnclose(zkRect2D const&) const
{
    return false;
}

bool zkPath2D::doesEnclose(std::vector<zkPoint2D> const&) const
{
    return false;
}

bool zkPath2D::doesIntersect(zkRect2D const&) const
{
    return false;
}

bool zkPath2D::doesIntersect(std::vector<zkPoint2D> const&) const
{
    return false;
}

void zkPath2D::calculateBounds() const
{
    mDoRecalcBounds = false;
    if (mVerbs.empty()) {
        mBounds.reset();
        return;
    }
    // The limits start inverted, at the largest value for the minimum and its negative for the
    // maximum, so the first point taken replaces all four.
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    auto take = [&](double left, double top, double right, double bottom) {
        minX = left < minX ? left : minX;
        minY = top < minY ? top : minY;
        maxX = right > maxX ? right : maxX;
        maxY = bottom > maxY ? bottom : maxY;
    };
    // Without curves each stored point lies on the path, so the verbs need not be walked. With
    // curves they must be, because a control point can lie outside the curve and would make the
    // box too large. A move counts in both branches, even when nothing is drawn from it.
    if (!doesContainBeziers()) {
        for (zkPoint2D const& p : mPoints)
            take(p.x, p.y, p.x, p.y);
    } else {
        unsigned long k = 0;
        for (long verb : mVerbs) {
            if (verb == kVerbMoveTo || verb == kVerbLineTo) {
                zkPoint2D const& p = mPoints.at(k);
                take(p.x, p.y, p.x, p.y);
                k += 1;
            } else if (verb == kVerbQuadraticTo) {
                // mPoints.at(k - 1) is the point stored just before this segment's own points and
                // serves as the curve's start. A curve as the very first verb has none: k - 1
                // wraps around and at() throws.
                zkRect2D const b = zkBezierQuadratic2D(mPoints.at(k - 1), mPoints.at(k),
                                                       mPoints.at(k + 1)).getBounds();
                take(b.getLeft(), b.getTop(), b.getRight(), b.getBottom());
                k += 2;
            } else if (verb == kVerbCubicTo) {
                zkRect2D const b = zkBezierCubic2D(mPoints.at(k - 1), mPoints.at(k),
                                                   mPoints.at(k + 1), mPoints.at(k + 2))
                                       .getBounds();
                take(b.getLeft(), b.getTop(), b.getRight(), b.getBottom());
                k += 3;
            }
        }
    }
    // With verbs but no points, such as a lone close passed to set, the limits are still inverted
    // and must not reach mBounds.
    if (mPoints.empty())
        mBounds.reset();
    else
        mBounds.set(zkPoint2D(minX, minY), zkPoint2D(maxX, maxY));
}

// The reference is to the cached member, so its content changes when the bounds are recomputed or
// the path is reset. Copy it to keep the old value across a change.
zkRect2D const& zkPath2D::getBounds() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

zkSize2D zkPath2D::getSize() const
{
    return getBounds().getSize();
}

// Fills mSubPathLengths with one sum for each sub-path and mLength with their total. Lines (0, 0)
// to (3, 4) and (10, 0) to (10, 2) give the entries 5 and 2 and the total 7.
void zkPath2D::calculateLengths() const
{
    mSubPathLengths.clear();
    double s = 0.0;
    zkPoint2D c;
    zkPoint2D start;
    unsigned long k = 0;
    for (long verb : mVerbs) {
        switch (verb) {
        case kVerbMoveTo:
            // A move ends the sub-path before it. Sums up to the epsilon are left out, which also
            // covers the very first move, where s is still 0. The list can therefore be shorter
            // than getNumOfSubPaths() says.
            if (s > zkMath::getRealEpsilon())
                mSubPathLengths.push_back(s);
            s = 0.0;
            c = start = mPoints.at(k);
            k += 1;
            break;
        case kVerbLineTo:
            s += c.distance(mPoints.at(k));
            c = mPoints.at(k);
            k += 1;
            break;
        case kVerbQuadraticTo:
            s += zkBezierQuadratic2D(mPoints.at(k - 1), mPoints.at(k), mPoints.at(k + 1))
                     .getArcLength();
            c = mPoints.at(k + 1);
            k += 2;
            break;
        case kVerbCubicTo:
            s += zkBezierCubic2D(mPoints.at(k - 1), mPoints.at(k), mPoints.at(k + 1),
                                 mPoints.at(k + 2))
                     .getArcLength();
            c = mPoints.at(k + 2);
            k += 3;
            break;
        case kVerbClose:
            // The closing line has no point of its own, so its length comes from the start
            // remembered at the last move. A square of side 10 drawn with three lines gets its
            // fourth 10 here.
            s += c.distance(start);
            break;
        default:
            break;
        }
    }
    // The last sum is stored even when it is 0, because no move follows to store it. An empty path
    // thus gives a list with the single entry 0.
    mSubPathLengths.push_back(s);
    mLength = 0.0;
    for (double length : mSubPathLengths)
        mLength += length;
    // Cleared last, so that if at() throws above, the next request computes again instead of
    // returning half a result.
    mDoRecalcLengths = false;
}

double zkPath2D::getLength() const
{
    if (mDoRecalcLengths)
        calculateLengths();
    return mLength;
}

std::vector<double> const& zkPath2D::getSubPathLengths() const
{
    if (mDoRecalcLengths)
        calculateLengths();
    return mSubPathLengths;
}

// Points are compared one by one in order, so two paths that draw the same outline from different
// start points are unequal. Cached results play no part: a path that has computed its bounds still
// equals one that has not.
bool zkPath2D::operator==(zkPath2D const& other) const
{
    if (mVerbs != other.mVerbs || mPoints.size() != other.mPoints.size()
        || mFillRule != other.mFillRule)
        return false;
    for (unsigned long i = 0; i < mPoints.size(); ++i) {
        if (mPoints[i] != other.mPoints[i])
            return false;
    }
    return true;
}

// ---- Transforms ----

void zkPath2D::translate(double dx, double dy)
{
    for (zkPoint2D& p : mPoints)
        p.offset(dx, dy);
    // Moving all points by the same amount keeps their distances, so the cached lengths remain
    // valid. translateX and translateY rely on this too.
    mDoRecalcBounds = true;
}

void zkPath2D::translate(zkPoint2D const& d)
{
    translate(d.x, d.y);
}

void zkPath2D::translateX(double dx)
{
    for (zkPoint2D& p : mPoints)
        p.offsetX(dx);
    mDoRecalcBounds = true;
}

void zkPath2D::translateY(double dy)
{
    for (zkPoint2D& p : mPoints)
        p.offsetY(dy);
    mDoRecalcBounds = true;
}

// Scales about the origin of the coordinates, so a path away from the origin also changes its
// position.
void zkPath2D::scale(double sx, double sy)
{
    for (zkPoint2D& p : mPoints)
        p.scale(sx, sy);
    markChanged();
}

void zkPath2D::transform(zkTransform2D const& t)
{
    t.transform(mPoints, 0, mPoints.size());
    markChanged();
}

void zkPath2D::rotate(double angle, zkPoint2D const& pivot)
{
    zkTransform2D t;
    t.rotate(angle, pivot);
    transform(t);
}

void zkPath2D::rotate(double angle)
{
    // Turns the path about the middle of its bounds, curves included. When the bounds count as
    // empty, the path stays as it is.
    zkRect2D const bounds = getBounds();
    if (bounds.isEmpty())
        return;
    rotate(angle, bounds.getMidPoint());
}

// ---- Arcs, ovals and wedges ----

namespace {

// True for sizes too small to draw, negative ones included; the callers then add nothing.
bool failsSizeTest(double width, double height)
{
    return width < 0.0001 || height < 0.0001;
}

void convertArcOf(zkBezierCubic2D& bezier, zkArc2D const& arc)
{
    bezier.convertArc(arc.getLeft(), arc.getTop(), arc.getWidth(), arc.getHeight(),
                      arc.getStartAngle(), arc.getArcAngle(), arc.getXAxisRotation());
}

} // namespace

void zkPath2D::addArc(double left, double top, double width, double height, double startAngle,
                      double arcAngle, double rotation, long startFlag, long endFlag)
{
    if (failsSizeTest(width, height))
        return;
    zkBezierCubic2D bezier;
    bezier.convertArc(left, top, width, height, startAngle, arcAngle, rotation);
    addCubicBezier(bezier, startFlag, endFlag);
}

void zkPath2D::addArc(zkRect2D const& rect, double startAngle, double arcAngle,
                      double rotation, long startFlag, long endFlag)
{
    addArc(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(), startAngle,
           arcAngle, rotation, startFlag, endFlag);
}

// Takes the arc by its end points. The zkArc2D works out the ellipse's box and angles, which
// convertArcOf reads back in the form that convertArc needs.
void zkPath2D::addArc(zkPoint2D const& start, zkPoint2D const& end, zkPoint2D const& radii,
                      bool useLargeArc, bool doSweep, double rotation, long startFlag,
                      long endFlag)
{
    zkArc2D const arc(start, end, radii, useLargeArc, doSweep, rotation, zkArc2D::kShapeOpen);
    zkBezierCubic2D bezier;
    convertArcOf(bezier, arc);
    addCubicBezier(bezier, startFlag, endFlag);
}

void zkPath2D::addArc(zkArc2D const& arc)
{
    zkBezierCubic2D bezier;
    convertArcOf(bezier, arc);
    // An arc too small to draw has no curve; a pie of it would be a line from the origin.
    if (bezier.isEmpty())
        return;
    // For a pie the curve stops at the arc's end, the line runs to the centre of the ellipse, and
    // the close draws the other radius back to the arc's start. A chord closes straight from end
    // to start, and any other shape stays open.
    if (arc.getArcShape() == zkArc2D::kShapePie) {
        addCubicBezier(bezier, kFirstPointMoveTo, kLastPointRegular);
        lineTo(zkPoint2D(arc.getLeft() + arc.getWidth() / 2.0,
                         arc.getTop() + arc.getHeight() / 2.0));
        close();
    } else if (arc.getArcShape() == zkArc2D::kShapeChord) {
        addCubicBezier(bezier, kFirstPointMoveTo, kLastPointClose);
    } else {
        addCubicBezier(bezier, kFirstPointMoveTo, kLastPointRegular);
    }
}

// Joins the current point to the arc's start with a line, unlike the overload with separate
// coordinates, which adds no such line.
void zkPath2D::arcTo(zkRect2D const& rect, double startAngle, double arcAngle,
                     double rotation)
{
    addArc(rect, startAngle, arcAngle, rotation, kFirstPointLineTo, kLastPointRegular);
}

void zkPath2D::arcTo(double left, double top, double width, double height, double startAngle,
                     double arcAngle, double rotation)
{
    zkBezierCubic2D bezier;
    bezier.convertArc(left, top, width, height, startAngle, arcAngle, rotation);
    // The first curve leaves from the path's present last point, with control points that were
    // computed for the arc's own start. The caller should therefore have the path standing at that
    // start.
    addCubicBezier(bezier, kFirstPointIgnore, kLastPointRegular);
}

void zkPath2D::arcTo(zkPoint2D const& end, zkPoint2D const& radii, bool useLargeArc,
                     bool doSweep, double rotation)
{
    // An empty path starts at the origin, the same point that cubicTo moves to when it finds the
    // path empty, so the arc and the path agree on the start.
    zkPoint2D const start = mPoints.empty() ? zkPoint2D(0.0, 0.0) : mPoints.back();
    addArc(start, end, radii, useLargeArc, doSweep, rotation, kFirstPointIgnore,
           kLastPointRegular);
}

void zkPath2D::arcTo(zkPoint2D const& end, double radius, bool doSweep)
{
    arcTo(end, zkPoint2D(radius, radius), false, doSweep, 0.0);
}

void zkPath2D::addOval(double left, double top, double width, double height)
{
    if (failsSizeTest(width, height))
        return;
    zkBezierCubic2D bezier;
    bezier.convertOval(left, top, width, height);
    addCubicBezier(bezier, kFirstPointMoveTo, kLastPointClose);
}

void zkPath2D::addOval(zkRect2D const& rect)
{
    addOval(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
}

void zkPath2D::addWedge(double left, double top, double width, double height,
                        double startAngle, double arcAngle, double innerRatio)
{
    zkPoint2D const centre(left + width / 2.0, top + height / 2.0);
    // Practically no hole: the wedge is a pie slice, made of the arc, a line to the centre and a
    // close back to the arc's start.
    if (innerRatio < 0.0001) {
        addArc(left, top, width, height, startAngle, arcAngle, 0.0, kFirstPointMoveTo,
               kLastPointRegular);
        lineTo(centre);
        close();
        return;
    }
    // Written with a negation so that a NaN ratio returns here as well. From 0.9999 upwards the
    // ring is too thin to draw.
    if (!(innerRatio < 0.9999))
        return;
    zkBezierCubic2D outer;
    outer.convertArc(left, top, width, height, startAngle, arcAngle, 0.0);
    if (outer.getNumOfBezierSegments() == 0)
        return;
    // k is the margin on each side as a share of the size, which keeps the inner ellipse centred.
    // With width 100 and innerRatio 0.6, k is 0.2: the inner ellipse starts 20 further right and
    // is 60 wide, which leaves 20 on the other side.
    double const k = (1.0 - innerRatio) / 2.0;
    double const innerWidth = width * innerRatio;
    double const innerHeight = height * innerRatio;
    // The inner arc begins at the angle where the outer one ends. Adding kPi200 first keeps the
    // sum from being negative for a backward arc of up to one kPi200.
    double const innerStart = zkMath::mod(zkMath::kPi200 + startAngle + arcAngle,
                                          zkMath::kPi200);
    zkBezierCubic2D inner;
    // The negative arcAngle runs the inner arc back to the start angle, so the close is the
    // straight edge between the inner and the outer arc's start. In the same direction as the
    // outer arc, the outline would cross itself.
    inner.convertArc(left + width * k, top + height * k, innerWidth, innerHeight, innerStart,
                     -arcAngle, 0.0);
    addCubicBezier(outer, kFirstPointMoveTo, kLastPointRegular);
    // Angles count from the top of the ellipse: with innerStart 0 the sine is 0 and the cosine 1,
    // which gives the point innerHeight / 2 above the centre.
    if (inner.getNumOfBezierSegments() == 0) {
        // An inner arc too short to draw still has its start on the inner ellipse.
        lineTo(zkPoint2D(centre.x + innerWidth / 2.0 * zkMath::sin(innerStart),
                         centre.y - innerHeight / 2.0 * zkMath::cos(innerStart)));
        close();
        return;
    }
    // This line is the wedge's first straight edge. It ends at the inner arc's start, so the arc
    // can follow with kFirstPointIgnore.
    lineTo(inner.getFirstPoint());
    addCubicBezier(inner, kFirstPointIgnore, kLastPointClose);
}

void zkPath2D::addWedge(zkRect2D const& rect, double startAngle, double arcAngle,
                        double innerRatio)
{
    addWedge(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(), startAngle,
             arcAngle, innerRatio);
}

// ---- Text ----

zkString_v3 zkPath2D::toString(zkString_v3 const& pattern, zkString_v3 const& numberFormat,
                               unsigned long digits) const
{
    // Each verb gets a line of its own, with its numeric value and its points. The text of a path
    // that is not empty begins with a line break.
    if (mVerbs.empty())
        return zkString_v3("[empty]");
    zkStreamStringOut out;
    out << std::endl;
    unsigned long k = 0;
    for (long verb : mVerbs) {
        unsigned long count = 0;
        switch (verb) {
        case kVerbClose:
            out << "[Close]:   ";
            break;
        case kVerbMoveTo:
            out << "[MoveTo]:  ";
            count = 1;
            break;
        case kVerbLineTo:
            out << "[LineTo]:  ";
            count = 1;
            break;
        case kVerbQuadraticTo:
            out << "[QuadraticTo]: ";
            count = 2;
            break;
        case kVerbCubicTo:
            out << "[CubicTo]: ";
            count = 3;
            break;
        default:
            out << "[Verb]: ";
            break;
        }
        out << verb;
        // k runs on over all verbs while i counts within one. An unknown verb takes no points, so
        // the verbs after it still read on from the same k.
        for (unsigned long i = 0; i < count; ++i, ++k)
            out << " " << mPoints.at(k).toString(pattern, numberFormat, digits);
        out << std::endl;
    }
    return out.getString();
}

zkString_v3 zkPath2D::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // With no levels left the result is an empty string, and nothing is written.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kVerbUnknown", kVerbUnknown);
        writer.addConstant(out, "tSInt", "kVerbClose", kVerbClose);
        writer.addConstant(out, "tSInt", "kVerbMoveTo", kVerbMoveTo);
        writer.addConstant(out, "tSInt", "kVerbLineTo", kVerbLineTo);
        writer.addConstant(out, "tSInt", "kVerbQuadraticTo", kVerbQuadraticTo);
        writer.addConstant(out, "tSInt", "kVerbCubicTo", kVerbCubicTo);
        writer.addConstant(out, "tSInt", "kFirstPointMoveTo", kFirstPointMoveTo);
        writer.addConstant(out, "tSInt", "kFirstPointLineTo", kFirstPointLineTo);
        writer.addConstant(out, "tSInt", "kFirstPointIgnore", kFirstPointIgnore);
        writer.addConstant(out, "tSInt", "kLastPointRegular", kLastPointRegular);
        writer.addConstant(out, "tSInt", "kLastPointClose", kLastPointClose);
        writer.addConstant(out, "tSInt", "kLastPointIgnore", kLastPointIgnore);
        writer.addConstant(out, "tSInt", "kFillRuleEvenOdd", kFillRuleEvenOdd);
        writer.addConstant(out, "tSInt", "kFillRuleNonZero", kFillRuleNonZero);
        writer.addConstant(out, "tUInt", "kNumOfFillRuleConst", kNumOfFillRuleConst);
        // Each name is written as a constant of its own under the same key, so only the order
        // tells which rule it belongs to.
        for (unsigned long i = 0; i < kNumOfFillRuleConst; ++i)
            writer.addConstant(out, "tChar*", "kFillRuleNames", kFillRuleNames[i]);
        writer.addConstant(out, "tSInt", "kFillRuleDefault", kFillRuleDefault);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<tSInt>", "mVerbs", mVerbs);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mPoints", mPoints);
        writer.addVariable(out, "tSInt", "mFillRule", mFillRule);
        // Cached members are written as they stand and nothing is recomputed. While
        // mDoRecalcBounds or mDoRecalcLengths is written as true, the values next to it can be out
        // of date.
        writer.addVariable(out, "zkRect2D", "mBounds", mBounds);
        writer.addVariable(out, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        writer.addVariable(out, "tReal", "mLength", mLength);
        writer.addVariable(out, "std::vector<tReal>", "mSubPathLengths", mSubPathLengths);
        writer.addVariable(out, "tBool", "mDoRecalcLengths", mDoRecalcLengths);
    }
    writer.addCloseClass(out);
    return out.getString();
}


// ---------------------------------------------------------------- polylines

namespace {

// How many points of the range exist: a count beyond the end is cut to the end.
unsigned long rangeCount(std::vector<zkPoint2D> const& points, unsigned long offset,
                         unsigned long numOfItems)
{
    if (offset >= points.size())
        return 0;
    // Comparing with the points left over, instead of adding offset and numOfItems, avoids an
    // unsigned overflow when a caller passes the largest value to mean "up to the end". Five
    // points with offset 2 give 3.
    return std::min<unsigned long>(numOfItems, points.size() - offset);
}

// End point of a rounded corner's cut towards neighbour n: at the rounding, or at the
// midpoint when the rounding exceeds half the edge.
zkPoint2D cornerCut(zkPoint2D const& c, zkPoint2D const& n, double r)
{
    // From c = (0, 0) to n = (10, 0), a rounding of 3 cuts at (3, 0), while 6 exceeds half of 10
    // and cuts at (5, 0). Stopping at the midpoint keeps the cuts of two neighbouring corners from
    // overlapping. The test for d = 0 prevents a division by zero.
    double const d = c.distance(n);
    if (d == 0.0 || r > d / 2.0)
        return 0.5 * (c + n);
    return c + (r / d) * (n - c);
}

// A step or jump line walks the main coordinate; the cross coordinate stays each point's.
struct Axis {
    long direction;

    double main(zkPoint2D const& p) const { return direction == zkLine2D::kDirectionX ? p.x : p.y; }
    double cross(zkPoint2D const& p) const { return direction == zkLine2D::kDirectionX ? p.y : p.x; }
    // Undoes main and cross: for both directions, at(main(p), cross(p)) gives p again.
    zkPoint2D at(double m, double c) const
    {
        return direction == zkLine2D::kDirectionX ? zkPoint2D(m, c) : zkPoint2D(c, m);
    }
};

// Axis treats anything but kDirectionX as Y, so callers have to reject unknown directions with
// this test first.
bool isKnownDirection(long direction)
{
    return direction == zkLine2D::kDirectionX || direction == zkLine2D::kDirectionY;
}

// A percent length is a fraction of the signed difference d; any other is a distance.
double scaled(zkLength const& length, double d)
{
    // A percent length of 0.5 with d = -10 gives -5, so it follows the direction of travel by
    // itself. An absolute length of 5 stays 5 whichever way the points run.
    return length.isUnitPercent() ? length.getLength() * d : length.getLength();
}

// An absolute outdent points along the direction of travel.
double outdent(zkLength const& length, double d)
{
    if (length.isUnitPercent())
        return length.getLength() * d;
    // An absolute outdent of 2 becomes -2 when the points run backwards. Subtracted at the start
    // and added at the end, it then lengthens the line on both sides.
    return d > 0.0 ? length.getLength() : -length.getLength();
}

// With one point there is no difference: percent lengths count as 0.
double lone(zkLength const& length) { return length.isUnitPercent() ? 0.0 : length.getLength(); }

} // namespace

// Returns the point of the last move, which is where a close would lead. Points missing at the end
// of the list are passed over without throwing.
zkPoint2D zkPath2D::getSubPathStart() const
{
    zkPoint2D start;
    unsigned long k = 0;
    for (long verb : mVerbs) {
        if (verb == kVerbMoveTo && k < mPoints.size())
            start = mPoints[k];
        // This has to step in the same way as the other walks: past one point for a move or line,
        // two for a quadratic, three for a cubic and none otherwise.
        k += verb == kVerbMoveTo || verb == kVerbLineTo ? 1
             : verb == kVerbQuadraticTo                 ? 2
             : verb == kVerbCubicTo                     ? 3
                                                        : 0;
    }
    return start;
}

// A polyline that returns to where its sub-path began is closed, whatever the end flag.
void zkPath2D::addPolygon(std::vector<zkPoint2D> const& points, long startFlag, long endFlag,
                          unsigned long indexOffset, unsigned long numOfItems)
{
    unsigned long const count = rangeCount(points, indexOffset, numOfItems);
    if (count == 0)
        return;
    // count is at least 1 here, so the subtraction cannot wrap around. With kLastPointIgnore and
    // one point, n is 0 and the loop draws nothing.
    unsigned long const n = endFlag == kLastPointIgnore ? count - 1 : count;
    zkPoint2D const* p = &points[indexOffset];
    unsigned long first = 0;
    if (startFlag == kFirstPointMoveTo) {
        moveTo(p[0]);
        first = 1;
    } else if (startFlag == kFirstPointIgnore) {
        // The first point is skipped because the path is expected to stand there. With
        // kFirstPointLineTo first stays 0, and the loop draws the line to it.
        first = 1;
    }
    for (unsigned long i = first; i < n; ++i)
        lineTo(p[i]);
    if (endFlag == kLastPointClose) {
        close();
        return;
    }
    if (mPoints.empty())
        return;
    zkPoint2D const& last = mPoints.back();
    // The points A, B, C, A with kFirstPointMoveTo and kLastPointRegular get a close after the
    // last line. The second comparison covers a polyline that continues an earlier sub-path and
    // comes back to that one's start. When nothing has been drawn since a move, close() itself
    // refuses.
    if ((startFlag == kFirstPointMoveTo && last == p[0]) || last == getSubPathStart())
        close();
}

void zkPath2D::addSmoothPolygon(std::vector<zkPoint2D> const& points, double smoothFactor,
                                long startFlag, long endFlag, unsigned long indexOffset,
                                unsigned long numOfItems)
{
    unsigned long count = rangeCount(points, indexOffset, numOfItems);
    if (count == 0)
        return;
    if (endFlag == kLastPointIgnore)
        count -= 1;
    // smoothPolygon gets a whole list, so the chosen range is copied out first. When the count has
    // dropped to 0, the list is empty and none of the branches below runs.
    std::vector<zkPoint2D> const list(points.begin() + long(indexOffset),
                                      points.begin() + long(indexOffset + count));
    bool const drawsEnd = endFlag == kLastPointRegular || endFlag == kLastPointClose;
    if (count > 2) {
        zkBezierCubic2D bezier;
        bezier.smoothPolygon(list, endFlag == kLastPointClose, smoothFactor);
        addCubicBezier(bezier, startFlag, endFlag);
    } else if (count == 2) {
        // Two points leave nothing to smooth, so they are joined by a straight line.
        if (startFlag == kFirstPointMoveTo)
            moveTo(list[0]);
        else if (startFlag == kFirstPointLineTo)
            lineTo(list[0]);
        if (drawsEnd)
            lineTo(list[1]);
        if (endFlag == kLastPointClose)
            close();
    } else if (count == 1 && drawsEnd) {
        if (startFlag == kFirstPointMoveTo)
            moveTo(list[0]);
        else if (startFlag == kFirstPointLineTo)
            lineTo(list[0]);
        if (endFlag == kLastPointClose && startFlag >= kFirstPointMoveTo &&
            startFlag <= kFirstPointIgnore)
            close();
    }
}

// Each corner is cut by its rounding and bridged by a quadratic curve whose control point
// is the corner itself. A closed polyline starts at the first corner's entry point, and its
// close draws the rest of the first edge.
void zkPath2D::addRoundPolygon(std::vector<zkPoint2D> const& points,
                               zkRoundings const& roundings, long startFlag, long endFlag,
                               unsigned long pointIndexOffset, unsigned long numOfItems)
{
    // Without roundings there are no corners to cut, and getRounding below would have no value to
    // give.
    if (roundings.getNumOfRoundings() == 0) {
        addPolygon(points, startFlag, endFlag, pointIndexOffset, numOfItems);
        return;
    }
    unsigned long const count = rangeCount(points, pointIndexOffset, numOfItems);
    if (count == 0)
        return;
    bool const closed = endFlag == kLastPointClose;
    auto const begin = points.begin() + long(pointIndexOffset);
    std::vector<zkPoint2D> q;
    // A closed polyline gets its last point put in front and its first point added behind. Each
    // corner then has both neighbours in q: A, B, C becomes C, A, B, C, A, and the loop visits A,
    // B and C.
    if (closed)
        q.push_back(begin[long(count) - 1]);
    q.insert(q.end(), begin, begin + long(count));
    if (closed)
        q.push_back(begin[0]);
    // An open polyline keeps its two ends sharp, and the loop visits only the points between them.
    if (!closed)
        moveTo(q.front());
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        zkPoint2D const& c = q[i];
        // i - 1 is the corner's own index in a closed polyline. In an open one the first rounding
        // belongs to the second point, as the end points have no corner.
        double const r = roundings.getRounding(i - 1);
        // Only a closed polyline starts inside the loop, so its first corner moves where the later
        // ones draw a line.
        bool const opens = closed && i == 1;
        // A rounding of practically 0 leaves a sharp corner, without a curve of no size.
        if (zkMath::isEqual001(r)) {
            opens ? moveTo(c) : lineTo(c);
            continue;
        }
        zkPoint2D const entry = cornerCut(c, q[i - 1], r);
        opens ? moveTo(entry) : lineTo(entry);
        // The curve ends on the edge to the next point, and the next corner's lineTo draws the
        // straight rest of that edge. If both cuts lie at the midpoint, that line has no length.
        quadraticTo(c, cornerCut(c, q[i + 1], r));
    }
    if (closed)
        close();
    else
        lineTo(q.back());
}

void zkPath2D::addRoundRect(double left, double top, double width, double height, double rx,
                            double ry)
{
    if (failsSizeTest(width, height))
        return;
    if (rx > 0.1 && ry > 0.1) {
        std::vector<zkPoint2D> const corners = {
            zkPoint2D(left, top), zkPoint2D(left + width, top),
            zkPoint2D(left + width, top + height), zkPoint2D(left, top + height)};
        // The -1 becomes the largest unsigned value, which rangeCount cuts down to the four
        // corners.
        addRoundPolygon(corners, zkRoundings(zkLength(rx, zkLength::kUnitNumber), 1.0),
                        kFirstPointMoveTo, kLastPointClose, 0, static_cast<unsigned long>(-1));
        return;
    }
    addRect(left, top, width, height);
}

void zkPath2D::addRoundRect(zkRect2D const& r, double rx, double ry)
{
    addRoundRect(r.getLeft(), r.getTop(), r.getWidth(), r.getHeight(), rx, ry);
}

// Each point becomes a plateau; neighbouring plateaus meet halfway between their points,
// moved by the shift, and the line between them is the step.
void zkPath2D::addStepPolygon(std::vector<zkPoint2D> const& points, long direction,
                              zkLength const& outdentStart, zkLength const& outdentEnd,
                              zkLength const& shift, long startFlag, long endFlag,
                              unsigned long indexOffset, unsigned long numOfItems)
{
    unsigned long const n = rangeCount(points, indexOffset, numOfItems);
    if (n == 0 || !isKnownDirection(direction))
        return;
    Axis const axis{direction};
    zkPoint2D const* p = &points[indexOffset];
    auto const begin = [&](zkPoint2D const& q) {
        if (startFlag == kFirstPointLineTo)
            lineTo(q);
        else if (startFlag == kFirstPointMoveTo)
            moveTo(q);
    };
    // A single point has no neighbour to give a direction or a distance, so the plateau runs from
    // the start outdent to the end outdent around the shifted point. If the two ends coincide,
    // nothing is added.
    if (n == 1) {
        double const s = lone(shift);
        double const a = axis.main(p[0]) + s - lone(outdentStart);
        double const b = axis.main(p[0]) + s + lone(outdentEnd);
        if (zkMath::isEqual0001(a, b))
            return;
        begin(axis.at(a, axis.cross(p[0])));
        lineTo(axis.at(b, axis.cross(p[0])));
        return;
    }
    // With main coordinates 0, 10 and 30 and no shift or outdents, the plateaus run from 0 to 5,
    // from 5 to 20 and from 20 to 30. The first ends half of d0 = 10 after its point, and the last
    // begins half of dl = 20 before its own.
    double const d0 = axis.main(p[1]) - axis.main(p[0]);
    double const s0 = scaled(shift, d0);
    begin(axis.at(axis.main(p[0]) + s0 - outdent(outdentStart, d0), axis.cross(p[0])));
    lineTo(axis.at(axis.main(p[0]) + s0 + d0 / 2.0, axis.cross(p[0])));
    for (unsigned long j = 1; j + 1 < n; ++j) {
        double const dp = axis.main(p[j]) - axis.main(p[j - 1]);
        double const dn = axis.main(p[j + 1]) - axis.main(p[j]);
        double const s = scaled(shift, dp);
        // This line is the step: the main coordinate is where the last plateau ended, if there is
        // no shift, and only the cross coordinate changes. The next line draws the plateau itself.
        lineTo(axis.at(axis.main(p[j]) + s - dp / 2.0, axis.cross(p[j])));
        lineTo(axis.at(axis.main(p[j]) + s + dn / 2.0, axis.cross(p[j])));
    }
    zkPoint2D const& pl = p[n - 1];
    double const dl = axis.main(pl) - axis.main(p[n - 2]);
    double const sl = scaled(shift, dl);
    double const end = axis.main(pl) + sl + outdent(outdentEnd, dl);
    lineTo(axis.at(axis.main(pl) + sl - dl / 2.0, axis.cross(pl)));
    // With kLastPointIgnore the polyline stops at the start of the last plateau, after the last
    // step has been drawn.
    if (endFlag == kLastPointRegular || endFlag == kLastPointClose)
        lineTo(axis.at(end, axis.cross(pl)));
    if (endFlag == kLastPointClose) {
        // Closing first goes along the cross coordinate to the level of the first point, so the
        // close itself runs along the main coordinate.
        lineTo(axis.at(end, axis.cross(p[0])));
        close();
    }
}

// Each point becomes a sub-path of its own: a move and one line along the main coordinate.
void zkPath2D::addJumpPolygon(std::vector<zkPoint2D> const& points, long direction,
                              zkLength const& outdentStart, zkLength const& outdentEnd,
                              zkLength const& shift, zkLength const& length1,
                              zkLength const& length2, unsigned long indexOffset,
                              unsigned long numOfItems)
{
    unsigned long const n = rangeCount(points, indexOffset, numOfItems);
    if (n == 0 || !isKnownDirection(direction))
        return;
    Axis const axis{direction};
    zkPoint2D const* p = &points[indexOffset];
    // from and to are offsets from the point's main coordinate, not positions.
    auto const plateau = [&](zkPoint2D const& q, double from, double to) {
        moveTo(axis.at(axis.main(q) + from, axis.cross(q)));
        lineTo(axis.at(axis.main(q) + to, axis.cross(q)));
    };
    if (n == 1) {
        double const s = lone(shift);
        if (!zkMath::isEqual0001(s - lone(outdentStart), s + lone(outdentEnd)))
            plateau(p[0], s - lone(outdentStart), s + lone(outdentEnd));
        return;
    }
    double const d0 = axis.main(p[1]) - axis.main(p[0]);
    double const s0 = scaled(shift, d0);
    // length2 reaches forward from a point and length1 back from it. With main coordinates 0 and
    // 10, no shift or outdents and percent lengths of 0.5, the plateaus are 0 to 5 and 5 to 10, so
    // they meet halfway. Smaller lengths leave a gap.
    plateau(p[0], s0 - outdent(outdentStart, d0), s0 + scaled(length2, d0));
    for (unsigned long j = 1; j + 1 < n; ++j) {
        double const dp = axis.main(p[j]) - axis.main(p[j - 1]);
        double const dn = axis.main(p[j + 1]) - axis.main(p[j]);
        double const s = scaled(shift, dp);
        plateau(p[j], s - scaled(length1, dp), s + scaled(length2, dn));
    }
    double const dl = axis.main(p[n - 1]) - axis.main(p[n - 2]);
    double const sl = scaled(shift, dl);
    plateau(p[n - 1], sl - scaled(length1, dl), sl + outdent(outdentEnd, dl));
}

// Passes the points on to the method for the shape's kind and adds nothing if no kind matches.
// Jump polygons take no start or end flag, because each of their points begins with a move of its
// own.
void zkPath2D::addPolygon(std::vector<zkPoint2D> const& points, zkPolygonShape const& shape,
                          long startFlag, long endFlag, unsigned long indexOffset,
                          unsigned long numOfItems)
{
    if (shape.isPoly()) {
        addPolygon(points, startFlag, endFlag, indexOffset, numOfItems);
    } else if (shape.isSmooth()) {
        addSmoothPolygon(points, shape.getSmoothFactor(), startFlag, endFlag, indexOffset,
                         numOfItems);
    } else if (shape.isStep()) {
        addStepPolygon(points, shape.getStepDirection(), shape.getStepOutdentStart(),
                       shape.getStepOutdentEnd(), shape.getStepShift(), startFlag, endFlag,
                       indexOffset, numOfItems);
    } else if (shape.isRound()) {
        addRoundPolygon(points, zkRoundings(shape.getRoundings(), 1.0), startFlag, endFlag,
                        indexOffset, numOfItems);
    } else if (shape.isJump()) {
        addJumpPolygon(points, shape.getJumpDirection(), shape.getJumpOutdentStart(),
                       shape.getJumpOutdentEnd(), shape.getJumpShift(), shape.getJumpLength1(),
                       shape.getJumpLength2(), indexOffset, numOfItems);
    }
}

// ---------------------------------------------------------------- measuring and splitting

namespace {

// The walk's cap on refining a curve parameter: the damped step can oscillate on curves
// whose speed varies strongly, and the last parameter is close enough by then.
int const kMaxParameterSteps = 64;

zkPoint2D between(zkPoint2D const& a, zkPoint2D const& b, double t)
{
    return (1.0 - t) * a + t * b;
}

// Arc length of the part of a curve from its start to t, signed so that a negative t
// (a length before the path's start) is found by the same refinement.
template <class Part>
double signedLength(Part const& part, double t)
{
    // The part's own length cannot be negative, so for t < 0 the sign is put on here. Without it
    // the refinement could not tell a point before the start from one after it.
    double const length = part.getArcLength();
    return t < 0.0 ? -length : length;
}

// The parameter at which the curve's arc length from its start reaches target.
template <class MakePart>
double findParameter(double target, double len, MakePart makePart)
{
    // The first guess treats the curve as if it had constant speed, and each round adds half of
    // the remaining error. With len 100 and target 30, t starts at 0.3; if that part is 20 long,
    // delta is 0.1 and t becomes 0.35. The search ends once the error is below 1% of len. len must
    // not be 0, which onCurve sees to.
    double t = target / len;
    for (int i = 0; i < kMaxParameterSteps; ++i) {
        double const delta = (target - signedLength(makePart(t), t)) / len;
        if (std::fabs(delta) < 0.01)
            break;
        t += 0.5 * delta;
    }
    return t;
}

} // namespace

// Walks the path with a as the length covered so far and c as the current point, until the segment
// that holds the length is found. Either pointer may be null if that result is not wanted. A
// length beyond the end returns false and leaves both outputs unchanged. Tangents are not scaled
// to length 1.
bool zkPath2D::findOnPath(double length, zkPoint2D* point, zkPoint2D* tangent) const
{
    double const e = zkMath::kEpsilon;
    double a = 0.0;
    zkPoint2D c;
    zkPoint2D start;
    // Direction of the last segment passed, used as the tangent where a segment has practically no
    // length. After a move there is none yet, so it goes back to (1, 0).
    zkPoint2D last(1.0, 0.0);
    unsigned long k = 0;
    // The straight piece from c to q holds the length: point and tangent on it.
    auto onLine = [&](zkPoint2D const& q, double d) {
        if (point)
            *point = d > e ? between(c, q, (length - a) / d) : c;
        if (tangent)
            *tangent = d > e ? q - c : last;
        return true;
    };
    // The curve from c holds the length; makePart gives its part from the start to a parameter.
    auto onCurve = [&](auto const& curve, double len, auto makePart) {
        if (len <= e) {
            if (point)
                *point = c;
            if (tangent)
                *tangent = last;
            return true;
        }
        double const t = findParameter(length - a, len, makePart);
        if (point)
            *point = curve.getArcPoint(t, 0);
        if (tangent)
            *tangent = curve.getArcTangent(t, 0);
        return true;
    };
    for (long verb : mVerbs) {
        switch (verb) {
        case kVerbMoveTo:
            c = start = mPoints.at(k);
            last = zkPoint2D(1.0, 0.0);
            k += 1;
            break;
        case kVerbLineTo: {
            zkPoint2D const& q = mPoints.at(k);
            double const d = c.distance(q);
            // The epsilon lets a length equal to the path's full length still fall on the last
            // segment, despite rounding in the sum.
            if (e + a + d > length)
                return onLine(q, d);
            last = q - c;
            a += d;
            c = q;
            k += 1;
            break;
        }
        case kVerbClose: {
            double const d = c.distance(start);
            if (e + a + d > length)
                return onLine(start, d);
            a += d;
            break;
        }
        case kVerbQuadraticTo: {
            zkPoint2D const& q1 = mPoints.at(k);
            zkBezierQuadratic2D const curve(c, q1, mPoints.at(k + 1));
            double const len = curve.getArcLength();
            if (e + a + len > length) {
                // The part from the start to u is again a quadratic: its control point lies at the
                // share u between c and q1, and it ends at the curve's point for u. At u = 1 this
                // is the whole curve.
                return onCurve(curve, len, [&](double u) {
                    return zkBezierQuadratic2D(c, between(c, q1, u), curve.getArcPoint(u, 0));
                });
            }
            a += len;
            c = mPoints.at(k + 1);
            // This is the derivative at the curve's end, twice the last control edge for a
            // quadratic and three times for a cubic. It matches the scale of a tangent taken from
            // a curve.
            last = 2.0 * (c - q1);
            k += 2;
            break;
        }
        case kVerbCubicTo: {
            zkPoint2D const& q1 = mPoints.at(k);
            zkBezierCubic2D const curve(c, q1, mPoints.at(k + 1), mPoints.at(k + 2));
            double const len = curve.getArcLength();
            if (e + a + len > length) {
                return onCurve(curve, len, [&](double u) {
                    zkPoint2D const p = curve.getArcPoint(u, 0);
                    // The part up to u has an end derivative of u times that of the whole curve. A
                    // cubic's last control point lies a third of its end derivative before the
                    // end, hence p - (u / 3) * tangent. This needs getArcTangent to return the
                    // derivative and not a unit vector.
                    return zkBezierCubic2D(c, between(c, q1, u),
                                           p - (u / 3.0) * curve.getArcTangent(u, 0), p);
                });
            }
            a += len;
            c = mPoints.at(k + 2);
            last = 3.0 * (c - mPoints.at(k + 1));
            k += 3;
            break;
        }
        default:
            break;
        }
    }
    return false;
}

bool zkPath2D::getPointOnPath(double length, zkPoint2D& point) const
{
    return findOnPath(length, &point, nullptr);
}

bool zkPath2D::getTangentOnPath(double length, zkPoint2D& tangent) const
{
    return findOnPath(length, nullptr, &tangent);
}

// Appends to out without clearing it. Each piece gets this path's fill rule, which work keeps
// through reset(). Drawing that follows a close without a move stays in the same piece.
void zkPath2D::splitUpSubPaths(std::vector<zkPath2D>& out) const
{
    if (mVerbs.empty())
        return;
    zkPath2D work(mFillRule);
    unsigned long k = 0;
    for (long verb : mVerbs) {
        switch (verb) {
        case kVerbMoveTo:
            if (!work.isEmpty()) {
                out.push_back(work);
                work.reset();
            }
            work.moveTo(mPoints.at(k));
            k += 1;
            break;
        case kVerbLineTo:
            work.lineTo(mPoints.at(k));
            k += 1;
            break;
        case kVerbQuadraticTo:
            work.quadraticTo(mPoints.at(k), mPoints.at(k + 1));
            k += 2;
            break;
        case kVerbCubicTo:
            work.cubicTo(mPoints.at(k), mPoints.at(k + 1), mPoints.at(k + 2));
            k += 3;
            break;
        case kVerbClose:
            work.close();
            break;
        default:
            break;
        }
    }
    // The last sub-path has no move after it to push it out, so it is added here.
    out.push_back(work);
}

// A move does not cut, so a piece can run over several sub-paths. A closing joint without
// a kink lets the piece run on; the first piece of that sub-path still begins at the start
// point, and every segment lands in exactly one piece.
void zkPath2D::splitIntoSmoothPathSegments(std::vector<zkPath2D>& out) const
{
    zkPath2D piece(kFillRuleNonZero);
    zkPoint2D c;
    zkPoint2D start;
    zkPoint2D first;
    zkPoint2D prev;
    // Tells whether prev and first belong to the present sub-path. A move clears it, so directions
    // on the two sides of a move are never compared.
    bool hasSegment = false;
    unsigned long k = 0;
    // The new piece needs its own move to the cut point; otherwise its first segment would start
    // at the origin.
    auto cut = [&](zkPoint2D const& from) {
        out.push_back(piece);
        piece.reset();
        piece.moveTo(from);
    };
    // Starts a segment in direction dir, cutting at a kink with the previous segment.
    auto begin = [&](zkPoint2D const& dir) {
        if (!hasSegment)
            first = dir;
        else if (prev.hasKink(dir))
            cut(c);
        hasSegment = true;
    };
    for (long verb : mVerbs) {
        switch (verb) {
        case kVerbMoveTo:
            c = start = mPoints.at(k);
            piece.moveTo(c);
            hasSegment = false;
            k += 1;
            break;
        case kVerbLineTo: {
            zkPoint2D const& q = mPoints.at(k);
            // A segment's direction at its start is the step to its first control point, or to its
            // end for a line. prev takes the direction at the segment's end in the same way, so
            // the two can be compared at the joint.
            begin(q - c);
            piece.lineTo(q);
            prev = q - c;
            c = q;
            k += 1;
            break;
        }
        case kVerbQuadraticTo: {
            zkPoint2D const& q1 = mPoints.at(k);
            zkPoint2D const& q2 = mPoints.at(k + 1);
            begin(q1 - c);
            piece.quadraticTo(q1, q2);
            prev = q2 - q1;
            c = q2;
            k += 2;
            break;
        }
        case kVerbCubicTo: {
            zkPoint2D const& q1 = mPoints.at(k);
            zkPoint2D const& q2 = mPoints.at(k + 1);
            zkPoint2D const& q3 = mPoints.at(k + 2);
            begin(q1 - c);
            piece.cubicTo(q1, q2, q3);
            prev = q3 - q2;
            c = q3;
            k += 3;
            break;
        }
        case kVerbClose: {
            if (!hasSegment)
                break;
            zkPoint2D joint = prev;
            // Only a path that is not back at its start needs the closing line. It is written out
            // as a real line, because a piece cut in between no longer begins at the sub-path's
            // start, and a close would lead to the wrong point.
            if (c != start) {
                zkPoint2D const dir = start - c;
                if (prev.hasKink(dir))
                    cut(c);
                piece.lineTo(start);
                joint = dir;
                c = start;
            }
            prev = joint;
            // The last test is between the final direction and the first one. If hasKink holds at
            // right angles, a square falls into four pieces of one side each: three cuts at the
            // corners and this one at the start.
            if (joint.hasKink(first)) {
                out.push_back(piece);
                piece.reset();
            }
            break;
        }
        default:
            break;
        }
    }
    // After a kink at the final close the piece has already been handed over and reset, so there
    // is nothing more to add.
    if (!piece.isEmpty())
        out.push_back(piece);
}

} // namespace zkGRAPH
