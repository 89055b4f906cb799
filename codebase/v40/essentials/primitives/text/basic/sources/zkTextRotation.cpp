#include "zkTextRotation.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// 0.01 degree in radians.
constexpr double kMinRotation = 0.0001745;

} // namespace

zkTextRotation::zkTextRotation(double angle) : mAngle(angle), mPivotPoint()
{
}

zkTextRotation::zkTextRotation(zkTextRotation const& other) = default;

zkTextRotation& zkTextRotation::operator=(zkTextRotation const& other) = default;

zkTextRotation::~zkTextRotation() = default;

void zkTextRotation::setPivotPoint(zkPoint2D const& pivot)
{
    mPivotPoint = pivot;
}

bool zkTextRotation::doRotate() const
{
    return zkMath::abs(mAngle) > kMinRotation;
}

zkTransform2D zkTextRotation::getTransform() const
{
    zkTransform2D transform;
    transform.setToTranslation(mPivotPoint);
    transform.rotate(mAngle);
    transform.translate(-mPivotPoint);
    return transform;
}

zkString_v3 zkTextRotation::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mAngle     ", mAngle);
        writer.addVariable(out, "zkPoint2D", "mPivotPoint", mPivotPoint);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
