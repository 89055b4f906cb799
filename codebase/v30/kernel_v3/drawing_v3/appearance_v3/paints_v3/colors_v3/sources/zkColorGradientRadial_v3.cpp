/*
 * Keeps a radial gradient in coordinates relative to a rectangle and turns it into an actual
 * circle and focal point once a rectangle is given. The stops come from the caller, from a
 * predefined index or from markup, and are held in the gradient data, apart from the geometry. map
 * does the conversion: it places both points, picks one of two radius rules by the scalable flag
 * and then moves the focal point if the circle does not contain it.
 */
#include "zkColorGradientRadial_v3.h"

#include <cmath>

#include "zkColorGradientStops_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintIndexError_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The smallest radius handed out, and how far inside the circle a pulled focal point lies.
constexpr double kMinRadius = 0.01;

} // namespace

zkColorGradientRadial_v3::zkColorGradientRadial_v3(
    std::vector<zkColorGradientStop_v3> const& stops, zkPoint2D const& centerPoint,
    zkPoint2D const& focalPoint, double radius, bool isRadiusScalable,
    zkFill_v3 const& background, zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColorIndex(kUserDefined),
      mGradients(stops, zkColorGradientData_v3::kPad), mCenterPoint(centerPoint),
      mFocalPoint(focalPoint), mRadius(radius), mIsRadiusScalable(isRadiusScalable)
{
}

zkColorGradientRadial_v3::zkColorGradientRadial_v3(
    zkColorGradientStop_v3 const& first, zkColorGradientStop_v3 const& second,
    zkPoint2D const& centerPoint, zkPoint2D const& focalPoint, double radius,
    bool isRadiusScalable, zkFill_v3 const& background, zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColorIndex(kUserDefined),
      mGradients(first, second, zkColorGradientData_v3::kPad), mCenterPoint(centerPoint),
      mFocalPoint(focalPoint), mRadius(radius), mIsRadiusScalable(isRadiusScalable)
{
}

// The gradient data numbers the radial gradients after the linear ones, so radial index 3 is
// looked up as kNumOfPredefinedLinearGradients + 3. The radius call also refuses an index past the
// radial count; it reads no member, so it can run while the object is still being built.
zkColorGradientRadial_v3::zkColorGradientRadial_v3(unsigned long index, bool isRadiusScalable,
                                                   zkFill_v3 const& background,
                                                   zkMetadata_v3 const& metadata)
    : zkColorABC_v3(background, metadata), mColorIndex(static_cast<int32_t>(index)),
      mGradients(zkColorGradientData_v3::kNumOfPredefinedLinearGradients + index),
      mCenterPoint(kDefaultCenterPointX, kDefaultCenterPointY),
      mFocalPoint(kDefaultFocalPointX, kDefaultFocalPointY),
      mRadius(getPredefinedGradientRadius(index)), mIsRadiusScalable(isRadiusScalable)
{
}

zkColorGradientRadial_v3::zkColorGradientRadial_v3(zkXMLNode const& node)
    : zkColorABC_v3(zkFill_v3(), zkMetadata_v3()), mColorIndex(kUserDefined), mGradients(),
      mCenterPoint(kDefaultCenterPointX, kDefaultCenterPointY),
      mFocalPoint(kDefaultFocalPointX, kDefaultFocalPointY), mRadius(kDefaultRadius),
      mIsRadiusScalable(kDefaultIsRadiusScalable)
{
    setUp(node);
}

zkColorGradientRadial_v3::zkColorGradientRadial_v3(zkColorGradientRadial_v3 const& other) =
    default;

// The element's attributes are not read; only its "gradient_stop" children, which are added
// in offset order.
void zkColorGradientRadial_v3::setUp(zkXMLNode const& node)
{
    // Just the two points go back to their defaults. The radius, the scalable flag and the stops
    // already held are left alone, so the stops of the node join those present.
    mCenterPoint = zkPoint2D(kDefaultCenterPointX, kDefaultCenterPointY);
    mFocalPoint = zkPoint2D(kDefaultFocalPointX, kDefaultFocalPointY);
    zkAddGradientStops_v3(mGradients, node);
}

zkColorGradientRadial_v3&
zkColorGradientRadial_v3::operator=(zkColorGradientRadial_v3 const& other) = default;

zkColorGradientRadial_v3::~zkColorGradientRadial_v3() = default;

zkColorABC_v3* zkColorGradientRadial_v3::clone() const
{
    // The caller owns the copy and has to delete it.
    return new zkColorGradientRadial_v3(*this);
}

long zkColorGradientRadial_v3::getClassID() const
{
    return zkPaintConstants_v3::kColorGradientRadial;
}

bool zkColorGradientRadial_v3::hasPaint() const
{
    return mGradients.hasPaint();
}

double zkColorGradientRadial_v3::getPredefinedGradientRadius(unsigned long index) const
{
    if (index >= zkColorGradientData_v3::kNumOfPredefinedRadialGradients)
        zkThrowPaintIndex_v3(__LINE__, "getPredefinedGradientRadius", __FILE__, index,
                             zkColorGradientData_v3::kNumOfPredefinedRadialGradients);
    // The result is a factor of half the diagonal, so 0.7 ends the gradient short of the corners
    // of a centred circle. It matters just for a radius that is not scalable, as map does not read
    // mRadius otherwise.
    return index == 0 || index == 2 || index == 4 ? 1.0 : 0.7;
}

double zkColorGradientRadial_v3::getScaledRadius(zkSize2D const& size) const
{
    double const cx = mCenterPoint.getX();
    double const cy = mCenterPoint.getY();
    // On each axis the farther side is taken. With a centre at (0.25, 0.5) and a size of 400 by
    // 800, dx is 0.75 * 400 = 300 and dy is 0.5 * 800 = 400, which gives a radius of 500.
    double const dx = (cx <= 0.5 ? 1.0 - cx : cx) * size.getWidth();
    double const dy = (cy <= 0.5 ? 1.0 - cy : cy) * size.getHeight();
    return std::sqrt(dx * dx + dy * dy);
}

double zkColorGradientRadial_v3::map(zkRect2D const& rect, zkPoint2D& centerPoint,
                                     zkPoint2D& focalPoint) const
{
    double const L = rect.getLeft();
    double const T = rect.getTop();
    double const W = rect.getWidth();
    double const H = rect.getHeight();
    centerPoint.set(L + mCenterPoint.getX() * W, T + mCenterPoint.getY() * H);
    focalPoint.set(L + mFocalPoint.getX() * W, T + mFocalPoint.getY() * H);
    double const distance = centerPoint.distance(focalPoint);
    // For a fixed radius of 0.7 and a rectangle of 30 by 40, the diagonal is 50 and the result is
    // 0.5 * 0.7 * 50 = 17.5.
    double radius = mIsRadiusScalable ? getScaledRadius(zkSize2D(W, H))
                                      : 0.5 * mRadius * rect.getDiagonal();
    double limit = radius - kMinRadius;
    // An empty rectangle or a zero or negative radius ends up here. The limit becomes 0 rather
    // than negative, so a focal point exactly on the centre stays where it is.
    if (radius < kMinRadius) {
        radius = kMinRadius;
        limit = 0.0;
    }
    if (distance > limit) {
        // The added kMinRadius keeps the new distance, radius * distance / (distance +
        // kMinRadius), below the radius. With a radius of 10 and a distance of 10 the factor is 10
        // / 10.01, and the point lands about 9.99 from the centre, in the same direction as
        // before.
        double const pull = radius / (distance + kMinRadius);
        focalPoint.set(centerPoint.getX() + (focalPoint.getX() - centerPoint.getX()) * pull,
                       centerPoint.getY() + (focalPoint.getY() - centerPoint.getY()) * pull);
    }
    return radius;
}

bool zkColorGradientRadial_v3::operator==(zkColorGradientRadial_v3 const& other) const
{
    // The base answers first, and it never finds two colour kinds equal.
    return zkColorABC_v3::operator==(other);
}

bool zkColorGradientRadial_v3::operator!=(zkColorGradientRadial_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkColorGradientRadial_v3::serialize(long target, long what, long levels,
                                                long indent, zkString_v3 const& path) const
{
    // The nested calls get levels - 1, so the count limits how deep the output goes; a negative
    // count never meets this test.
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
        out << zkColorABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
