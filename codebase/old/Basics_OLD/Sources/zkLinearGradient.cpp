/*
 * Turns an angle in radians and a box into a gradient axis. map gives the axis end points,
 * getColor projects one point on the axis and asks the base class for the colour at that offset,
 * and adjustOffsets squeezes the stops into the part of the axis that a set of points covers. All
 * three take the angle through getEffectiveAngle, which adapts it to the box when the scalable
 * flag is set, and then measure from the corner where the axis starts. Because y grows downwards,
 * an angle in the first quadrant starts at the left top corner.
 */
#include "zkLinearGradient.h"

#include <algorithm>
#include <cmath>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

using zkGRAPH::zkMath;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;

namespace {

// In radians, about 0.01 degrees: angles closer than this to a multiple of a quarter turn count as
// parallel to a box edge.
constexpr double kAngleTolerance = 0.0001745;

// Quadrant 0 to 3 of an angle in 0..2 pi; each upper boundary belongs to its quadrant.
int quadrantOf(double a)
{
    if (a <= zkMath::kPi050)
        return 0;
    if (a <= zkMath::kPi100)
        return 1;
    if (a <= zkMath::kPi150)
        return 2;
    return 3;
}

// The corner the gradient starts from in each quadrant.
zkPoint2D startCorner(int quadrant, double l, double t, double w, double h)
{
    // The start is the corner lying furthest back against the direction. In quadrant 1 the axis
    // runs left and down, so it starts at the right top corner.
    switch (quadrant) {
    case 0:
        return {l, t};
    case 1:
        return {l + w, t};
    case 2:
        return {l + w, t + h};
    default:
        return {l, t + h};
    }
}

// Compares plain values without wrapping round the circle, which is why map tests for 0 and for a
// full turn separately.
bool near(double a, double b) { return std::fabs(a - b) < kAngleTolerance; }

} // namespace

zkLinearGradient::zkLinearGradient() : mClassName(kClassName), mAngle(0.0), mIsAngleScalable(true)
{
}

// The angle is stored as passed, without the reduction setAngle makes, so the quadrant tests
// expect it to lie in 0 to 2 pi already. The qualified setDefaults call resets the base class part
// alone; this class's own version would overwrite the two members just initialised.
zkLinearGradient::zkLinearGradient(double angle, bool isAngleScalable)
    : mClassName(kClassName), mAngle(angle), mIsAngleScalable(isAngleScalable)
{
    zkGradientPaint::setDefaults();
}

zkLinearGradient::zkLinearGradient(zkAssign* statement) : zkLinearGradient() { assign(statement); }

zkLinearGradient::zkLinearGradient(const zkLinearGradient* other)
    : zkGradientPaint(other), mClassName(kClassName), mAngle(other ? other->mAngle : 0.0),
      mIsAngleScalable(other ? other->mIsAngleScalable : true)
{
    // The stops are copied after the base defaults are set; the other order would reset what
    // copyGradient brought over.
    zkGradientPaint::setDefaults();
    if (other)
        copyGradient(other);
}

short zkLinearGradient::getID() const { return kLinearGradient; }

void zkLinearGradient::setDefaults()
{
    zkGradientPaint::setDefaults();
    mAngle = 0.0;
    mIsAngleScalable = true;
}

void zkLinearGradient::setAngle(double angle)
{
    // Adding a full turn first lifts angles down to -2 pi to zero or above before the modulo:
    // -pi/2 becomes 3 pi/2.
    mAngle = zkMath::mod(zkMath::kPi200 + angle, zkMath::kPi200);
}

void zkLinearGradient::assign(zkAssign* statement)
{
    // Starting from the defaults means that a null statement leaves a default gradient and a
    // reused object keeps no old angle.
    setDefaults();
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    // The first argument is the angle in degrees, the second the scalable flag.
    setAngle(zkMath::degToRad(statement->getNthFloat(k, 1)));
    mIsAngleScalable = statement->getNthBoolean(k, 2);
    readStops(statement, k);
}

// A box without width or height has no aspect ratio to adapt to.
double zkLinearGradient::getScaledAngle(double w, double h) const
{
    // Stretches the angle so that the line at right angles to a 45 degree axis runs through two
    // opposite corners of the box. With w = 200 and h = 100, 45 degrees becomes arcTan(2 * 1),
    // about 63.4 degrees; a square box changes nothing. Each quadrant measures from its own start,
    // so tan stays non-negative, and the ratio turns over in the second and fourth because the
    // angle is then measured from the vertical.
    double const a = mAngle;
    // Written as negated comparisons so that a NaN extent also keeps the plain angle.
    if (!(w > zkMath::kEpsilon) || !(h > zkMath::kEpsilon))
        return a;
    if (a < zkMath::kPi050)
        return zkMath::arcTan(w / h * zkMath::tan(a));
    if (a < zkMath::kPi100)
        return zkMath::kPi050 + zkMath::arcTan(h / w * zkMath::tan(a - zkMath::kPi050));
    if (a < zkMath::kPi150)
        return zkMath::kPi100 + zkMath::arcTan(w / h * zkMath::tan(a - zkMath::kPi100));
    return zkMath::kPi150 + zkMath::arcTan(h / w * zkMath::tan(a - zkMath::kPi150));
}

double zkLinearGradient::getScaledAngle(const zkRect2D& rect) const
{
    return getScaledAngle(rect.getWidth(), rect.getHeight());
}

double zkLinearGradient::getEffectiveAngle(double w, double h) const
{
    return mIsAngleScalable ? getScaledAngle(w, h) : mAngle;
}

void zkLinearGradient::map(const zkRect2D& rect, zkPoint2D& start, zkPoint2D& end) const
{
    double const l = rect.getLeft(), t = rect.getTop();
    double const w = rect.getWidth(), h = rect.getHeight();
    double a = mAngle;
    // The four directions along the box edges are settled before any scaling, so their end points
    // come straight from the box without rounding from sin and cos.
    if (a < kAngleTolerance || near(a, zkMath::kPi200)) {
        start = {l, t}, end = {l + w, t};
        return;
    }
    if (near(a, zkMath::kPi050)) {
        start = {l, t}, end = {l, t + h};
        return;
    }
    if (near(a, zkMath::kPi100)) {
        start = {l + w, t}, end = {l, t};
        return;
    }
    if (near(a, zkMath::kPi150)) {
        start = {l, t + h}, end = {l, t};
        return;
    }
    a = getEffectiveAngle(w, h);
    int const q = quadrantOf(a);
    // atan2 keeps a box of zero width or height from dividing by zero.
    double const phi = std::atan2(h, w);
    // Directions of the diagonal from each start corner to the opposite one, indexed by quadrant.
    double const directions[4] = {phi, zkMath::kPi100 - phi, zkMath::kPi100 + phi,
                                  zkMath::kPi200 - phi};
    double const diagonal = std::hypot(w, h);
    // The diagonal projected on the axis, so that the line at right angles through the end point
    // meets the far corner. A 100 by 100 box at an unscaled 30 degrees gives 141.4 * cos(15
    // degrees) = 136.6, and from a left top corner at 0, 0 the end is about 118.3, 68.3, outside
    // the box.
    double const len = diagonal * std::cos(std::fabs(a - directions[q]));
    start = startCorner(q, l, t, w, h);
    end = {start.x + len * std::cos(a), start.y + len * std::sin(a)};
}

zkColor_OLD zkLinearGradient::getColor(const zkRect2D& rect, const zkPoint2D& p) const
{
    double const w = rect.getWidth(), h = rect.getHeight();
    double const a = getEffectiveAngle(w, h);
    int const q = quadrantOf(a);
    zkPoint2D const s = startCorner(q, rect.getLeft(), rect.getTop(), w, h);
    // Distances without sign fold each quadrant onto the first, and b is the angle within the
    // quadrant. In quadrants 1 and 3 b is measured from the vertical, so dx and dy, and w and h,
    // change places below.
    double const dx = std::fabs(p.x - s.x);
    double const dy = std::fabs(p.y - s.y);
    double const b = a - q * zkMath::kPi050;
    double beta, len;
    if (q == 0 || q == 2) {
        if (zkMath::isEqual001(dx))
            return getFirstStopColor();
        beta = std::fabs(b - zkMath::arcTan(dy / dx));
        len = w * std::cos(b) + h * std::sin(b);
    } else {
        if (zkMath::isEqual001(dy))
            return getFirstStopColor();
        beta = std::fabs(b - zkMath::arcTan(dx / dy));
        len = w * std::sin(b) + h * std::cos(b);
    }
    // A box without extent along the axis gives no length to divide by.
    if (zkMath::isEqual0001(len))
        return getFirstStopColor();
    // Distance from the corner times cos(beta) is the projection on the axis. In a 200 by 100 box
    // at angle 0, a point 50 right and 40 below the corner projects to 50, so the offset is 50 /
    // 200 = 0.25. Points beyond the far corner give more than 1.
    return zkGradientPaint::getColor(float(std::hypot(dx, dy) * std::cos(beta) / len));
}

void zkLinearGradient::adjustOffsets(const std::vector<zkPoint2D>& points, const zkRect2D& rect)
{
    if (points.empty())
        return;
    double const a = getEffectiveAngle(rect.getWidth(), rect.getHeight());
    // Leaves the stops alone when the axis is parallel to a box edge. The tolerance inside floor
    // makes an angle just below a quarter turn count as that quarter turn; the remainder is then
    // slightly negative and passes the test too.
    if (a - zkMath::kPi050 * std::floor(a / zkMath::kPi050 + kAngleTolerance) < kAngleTolerance)
        return;
    double const l = rect.getLeft(), t = rect.getTop(), r = rect.getRight(), b = rect.getBottom();
    // The same corners as startCorner, with the same quadrant boundaries, plus the opposite
    // corner, which marks offset 1.
    zkPoint2D origin, far;
    if (a > zkMath::kPi150)
        origin = {l, b}, far = {r, t};
    else if (a > zkMath::kPi100)
        origin = {r, b}, far = {l, t};
    else if (a > zkMath::kPi050)
        origin = {r, t}, far = {l, b};
    else
        origin = {l, t}, far = {r, b};
    double const c = std::cos(a), s = std::sin(a);
    auto project = [&](const zkPoint2D& p) { return (p.x - origin.x) * c + (p.y - origin.y) * s; };
    double const last = project(far);
    if (std::fabs(last) < zkMath::relEpsilon(rect.getWidth()))
        return;
    std::vector<double> values;
    values.reserve(points.size() + 1);
    for (const zkPoint2D& p : points)
        values.push_back(project(p) / last);
    // The extra 1.0 gives a single point a second value, so the index size - 2 stays valid. For
    // points that project to at most 1 it sorts last, and the entry before it is their maximum:
    // 0.2 and 0.5 give lo = 0.2 and hi = 0.5.
    values.push_back(1.0);
    std::sort(values.begin(), values.end());
    double const lo = values.front();
    double const hi = values[values.size() - 2];
    // Scale first, then shift: with lo = 0.2 and hi = 0.6 a stop at 0.5 moves to 0.5 * 0.4 + 0.2 =
    // 0.4. The other order would scale lo as well.
    scaleOffsets(hi - lo);
    shiftOffsets(lo);
}

void zkLinearGradient::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkLinearGradient");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"tReal mAngle: "), mAngle);
    zkLogFile::write(zkGRAPH::zkString_v3(L"tBool mIsAngleScalable: "), mIsAngleScalable);
    zkGradientPaint::dump(level, frame.getPath());
}
