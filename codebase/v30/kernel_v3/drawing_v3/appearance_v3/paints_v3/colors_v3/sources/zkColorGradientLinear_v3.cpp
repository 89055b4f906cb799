/*
 * Turns a gradient angle into a start and an end point, either inside a given rectangle or in the
 * unit square. Constructors take the stops from the caller, the predefined catalogue or an XML
 * element, and leave stop storage and paint queries to mGradients. Both mappings treat angles near
 * a multiple of pi/2 first and then work by sector, with y growing downwards. They expect an angle
 * from 0 to 2 pi, since nothing here normalises it.
 */
#include "zkColorGradientLinear_v3.h"

#include <cmath>

#include "zkMath.h"
#include "zkColorGradientStops_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintIndexError_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Angles closer than this (about 0.01 degrees) to a multiple of pi/2 are axis-parallel.
constexpr double kAngleTolerance = 0.0001745;

bool isNear(double a, double b)
{
    return std::fabs(a - b) < kAngleTolerance;
}

} // namespace

zkColorGradientLinear_v3::zkColorGradientLinear_v3(
    std::vector<zkColorGradientStop_v3> const& stops, double angle, bool isAngleScalable,
    zkFill_v3 const& background, zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColorIndex(kUserDefined),
      mGradients(stops, zkColorGradientData_v3::kPad), mAngle(angle),
      mIsAngleScalable(isAngleScalable)
{
}

zkColorGradientLinear_v3::zkColorGradientLinear_v3(zkColorGradientStop_v3 const& first,
                                                   zkColorGradientStop_v3 const& second,
                                                   double angle, bool isAngleScalable,
                                                   zkFill_v3 const& background,
                                                   zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColorIndex(kUserDefined),
      mGradients(first, second, zkColorGradientData_v3::kPad), mAngle(angle),
      mIsAngleScalable(isAngleScalable)
{
}

// mGradients is built before mAngle and accepts indices up to 41. Indices 32 to 41 are then
// refused by getPredefinedGradientAngle, so only 0 to 31 give an object.
zkColorGradientLinear_v3::zkColorGradientLinear_v3(unsigned long index, bool isAngleScalable,
                                                   zkFill_v3 const& background,
                                                   zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColorIndex(static_cast<int32_t>(index)),
      mGradients(index), mAngle(getPredefinedGradientAngle(index)),
      mIsAngleScalable(isAngleScalable)
{
}

zkColorGradientLinear_v3::zkColorGradientLinear_v3(zkXMLNode const& node)
    : zkColorABC_v3(zkFill_v3(), zkMetadata_v3()), mColorIndex(kUserDefined), mGradients(),
      mAngle(kDefaultAngle), mIsAngleScalable(kDefaultIsAngleScalable)
{
    // Runs in the body because it adds to mGradients, which must exist by then. The angle and the
    // scalable flag keep their defaults, as setUp does not touch them.
    setUp(node);
}

zkColorGradientLinear_v3::zkColorGradientLinear_v3(zkColorGradientLinear_v3 const& other) =
    default;

// The element's attributes are not read; only its "gradient_stop" children, which are added
// in offset order.
void zkColorGradientLinear_v3::setUp(zkXMLNode const& node)
{
    // mGradients is not cleared first, so a second call works on the stops already there.
    zkAddGradientStops_v3(mGradients, node);
}

zkColorGradientLinear_v3&
zkColorGradientLinear_v3::operator=(zkColorGradientLinear_v3 const& other) = default;

zkColorGradientLinear_v3::~zkColorGradientLinear_v3() = default;

// The caller owns the new object and can delete it through the base pointer, because the base
// destructor is virtual.
zkColorABC_v3* zkColorGradientLinear_v3::clone() const
{
    return new zkColorGradientLinear_v3(*this);
}

long zkColorGradientLinear_v3::getClassID() const
{
    return zkPaintConstants_v3::kColorGradientLinear;
}

// Only the stops decide; the background fill is not consulted.
bool zkColorGradientLinear_v3::hasPaint() const
{
    return mGradients.hasPaint();
}

// Indices 0 to 7 run top to bottom, 8 to 15 left to right and 16 to 31 diagonally. The diagonal
// cases pair up with rows of the predefined colour table: 16 and 18 have the same colours, but 16
// starts at the top left and 18 at the top right.
double zkColorGradientLinear_v3::getPredefinedGradientAngle(unsigned long index) const
{
    if (index >= zkColorGradientData_v3::kNumOfPredefinedLinearGradients)
        zkThrowPaintIndex_v3(__LINE__, "getPredefinedGradientAngle", __FILE__, index,
                             zkColorGradientData_v3::kNumOfPredefinedLinearGradients);
    if (index < 8)
        return zkMath::kPi050;
    if (index < 16)
        return 0.0;
    switch (index) {
    case 16: case 17: case 20: case 21: case 24: case 25: case 28: case 30:
        return zkMath::kPi025;
    default:
        return zkMath::kPi075;
    }
}

// Scales the tangent of the angle's offset within its quadrant, so the result stays in that
// quadrant. Width and height must not be 0. At 400 by 300, pi/4 becomes atan(4/3), about 0.927.
// The ratio is inverted in the second and fourth quadrants, which makes 3 pi/4 the mirror image of
// that. A square leaves the angle as it is.
double zkColorGradientLinear_v3::getScaledAngle(double width, double height) const
{
    double const a = mAngle;
    if (a < zkMath::kPi050)
        return std::atan((width / height) * std::tan(a));
    if (a < zkMath::kPi100)
        return zkMath::kPi050 + std::atan((height / width) * std::tan(a - zkMath::kPi050));
    if (a < zkMath::kPi150)
        return zkMath::kPi100 + std::atan((width / height) * std::tan(a - zkMath::kPi100));
    return zkMath::kPi150 + std::atan((height / width) * std::tan(a - zkMath::kPi150));
}

double zkColorGradientLinear_v3::getScaledAngle(zkSize2D const& size) const
{
    return getScaledAngle(size.getWidth(), size.getHeight());
}

void zkColorGradientLinear_v3::map(zkRect2D const& rect, zkPoint2D& start, zkPoint2D& end) const
{
    double const L = rect.getLeft();
    double const T = rect.getTop();
    double const W = rect.getWidth();
    double const H = rect.getHeight();
    double const a = mAngle;
    // The axis-parallel cases come before the area test, so a rectangle of height 0 still gets a
    // full horizontal axis.
    if (a < kAngleTolerance || isNear(a, zkMath::kPi200)) {
        start.set(L, T);
        end.set(L + W, T);
    } else if (isNear(a, zkMath::kPi050)) {
        start.set(L, T);
        end.set(L, T + H);
    } else if (isNear(a, zkMath::kPi100)) {
        start.set(L + W, T);
        end.set(L, T);
    } else if (isNear(a, zkMath::kPi150)) {
        start.set(L, T + H);
        end.set(L, T);
    } else if (W == 0.0 || H == 0.0) {
        // A slanted axis in a rectangle without area has no direction to stretch to.
        start.set(L, T);
        end.set(L, T);
    } else {
        double const b = mIsAngleScalable ? getScaledAngle(W, H) : a;
        // d is the angle of the rectangle's diagonal. W is not 0 here, thanks to the branch above.
        double const d = std::atan(H / W);
        double const D = rect.getDiagonal();
        if (b <= zkMath::kPi050) {
            // n is the diagonal projected onto the axis, which puts the end level with the
            // opposite corner. For 400 by 300 at the origin and a fixed angle of pi/4, n is about
            // 495 and the end is (350, 350). With a scalable angle, n is 480 and the end is (288,
            // 384).
            double const n = D * std::cos(std::fabs(b - d));
            start.set(L, T);
            end.set(L + n * std::cos(b), T + n * std::sin(b));
        } else if (b <= zkMath::kPi100) {
            // The other quadrants repeat the calculation from another corner. phi is the acute
            // angle between the axis and the horizontal, and the signs in end.set carry the
            // direction, here left and down from the top right.
            double const phi = zkMath::kPi100 - b;
            double const n = D * std::cos(std::fabs(b + d - zkMath::kPi100));
            start.set(L + W, T);
            end.set(L + W - n * std::cos(phi), T + n * std::sin(phi));
        } else if (b <= zkMath::kPi150) {
            double const phi = b - zkMath::kPi100;
            double const n = D * std::cos(std::fabs(b - d - zkMath::kPi100));
            start.set(L + W, T + H);
            end.set(L + W - n * std::cos(phi), T + H - n * std::sin(phi));
        } else {
            // This quadrant starts at the bottom left and runs right and up, so y is reduced.
            double const phi = zkMath::kPi200 - b;
            double const n = D * std::cos(std::fabs(b + d - zkMath::kPi200));
            start.set(L, T + H);
            end.set(L + n * std::cos(phi), T + H - n * std::sin(phi));
        }
    }
}

// The end point slides along the edges of the unit square. The factor sqrt(2) makes it reach a
// corner exactly at odd multiples of pi/4: at pi/6 the end is (1, 0.707), at pi/4 it is (1, 1).
// The scalable flag is not needed, as the target is already a square.
void zkColorGradientLinear_v3::mapRelative(std::vector<double>& out) const
{
    double const a = mAngle;
    double const s2 = zkMath::kSqrt2;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    if (a < kAngleTolerance || isNear(a, zkMath::kPi200)) {
        x2 = 1.0;
    } else if (isNear(a, zkMath::kPi050)) {
        y2 = 1.0;
    } else if (isNear(a, zkMath::kPi100)) {
        x1 = 1.0;
    } else if (isNear(a, zkMath::kPi150)) {
        // From here the tests go down from the largest angle, and each relies on the ones above
        // having failed, so their order matters.
        y1 = 1.0;
    } else if (a > zkMath::kPi175) {
        y1 = 1.0; x2 = 1.0; y2 = 1.0 - s2 * std::sin(zkMath::kPi200 - a);
    } else if (a > zkMath::kPi150) {
        y1 = 1.0; x2 = s2 * std::sin(a - zkMath::kPi150);
    } else if (a > zkMath::kPi125) {
        x1 = 1.0; y1 = 1.0; x2 = 1.0 - s2 * std::sin(zkMath::kPi150 - a);
    } else if (a > zkMath::kPi100) {
        x1 = 1.0; y1 = 1.0; y2 = 1.0 - s2 * std::sin(a - zkMath::kPi100);
    } else if (a > zkMath::kPi075) {
        x1 = 1.0; y2 = s2 * std::sin(zkMath::kPi100 - a);
    } else if (a > zkMath::kPi050) {
        x1 = 1.0; x2 = 1.0 - s2 * std::sin(a - zkMath::kPi050); y2 = 1.0;
    } else if (a > zkMath::kPi025) {
        x2 = s2 * std::sin(zkMath::kPi050 - a); y2 = 1.0;
    } else {
        x2 = 1.0; y2 = s2 * std::sin(a);
    }
    // Replaces whatever the vector held, so it ends up with exactly four values.
    out.assign({x1, y1, x2, y2});
}

bool zkColorGradientLinear_v3::operator==(zkColorGradientLinear_v3 const& other) const
{
    // The base answers first, and it never finds two colour kinds equal.
    return zkColorABC_v3::operator==(other);
}

bool zkColorGradientLinear_v3::operator!=(zkColorGradientLinear_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkColorGradientLinear_v3::serialize(long target, long what, long levels,
                                                long indent, zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kUserDefined", static_cast<long>(kUserDefined));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mColorIndex", static_cast<long>(mColorIndex));
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mGradients.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
        // The base part is nested one level deeper, like the members, so it is the first to drop
        // out when levels runs low.
        out << zkColorABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
