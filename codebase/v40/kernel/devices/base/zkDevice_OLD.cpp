/*
 * Holds the state that drawing devices have in common (size, bitmap mode, bit depth, error record)
 * and the gradient geometry applied to a shape's points. setDrawingSpecs derives the size and
 * bitmap state, which getWidth and getHeight read back, rounded for bitmaps. Errors go into one
 * zkError object that may be missing; the setters then do nothing and isError reports true. The
 * public gradient methods are thin entries to templates that work in double or float: one fits a
 * gradient's stops to the points, another turns the points of an oval.
 */
#include "zkDevice_OLD.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "zkDrawingSpecs.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkLinearGradient.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkRect2D.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

using zkGRAPH::zkMath;

namespace {

// Serves two purposes: the tolerance within which fitGradient takes an angle for a multiple of
// kPi050, and the size an angle must exceed before doRotate asks for a rotation. Changing it moves
// both.
constexpr float kMinRotation = 0.0001745f;

// The ID check is what permits the static_cast. A null paint or one with another ID gives nullptr,
// and the callers then return without changing anything.
zkLinearGradient* asLinearGradient(zkPaint_OLD* paint)
{
    if (!paint || paint->getID() != zkPaint_OLD::kLinearGradient)
        return nullptr;
    return static_cast<zkLinearGradient*>(paint);
}

// The stops are spread over the extent the points occupy along the gradient direction.
template <class T>
void fitGradient(zkPaint_OLD* paint, const std::vector<T>& xs, const std::vector<T>& ys,
                 const zkGRAPH::zkRect2D& bounds)
{
    zkLinearGradient* gradient = asLinearGradient(paint);
    size_t const n = std::min(xs.size(), ys.size());
    if (!gradient || n == 0)
        return;
    double const angle =
        gradient->getIsAngleScalable() ? gradient->getScaledAngle(bounds) : gradient->getAngle();
    // Adding the tolerance before floor catches an angle just under a multiple of kPi050 as well
    // as one just over it. At 1.99999 multiples the sum is 2.00016, k becomes 2 and the difference
    // below is slightly negative, so the stops stay as they are.
    double const k = std::floor(angle / zkMath::kPi050 + kMinRotation);
    if (angle - k * zkMath::kPi050 < kMinRotation)
        return;
    T farX, farY, originX, originY;
    T const l = T(bounds.getLeft()), t = T(bounds.getTop());
    T const r = T(bounds.getRight()), b = T(bounds.getBottom());
    // Picks the corner where the projection starts and the opposite one where it ends, by the
    // signs of cosine and sine. At 2 radians cosine is negative and sine positive, so the run goes
    // from right top to left bottom.
    if (angle > zkMath::kPi150) {
        farX = r, farY = t, originX = l, originY = b;
    } else if (angle > zkMath::kPi100) {
        farX = l, farY = t, originX = r, originY = b;
    } else if (angle > zkMath::kPi050) {
        farX = l, farY = b, originX = r, originY = t;
    } else {
        farX = r, farY = b, originX = l, originY = t;
    }
    T const c = T(std::cos(angle));
    T const s = T(std::sin(angle));
    std::vector<double> proj;
    proj.reserve(n + 1);
    for (size_t i = 0; i < n; ++i)
        proj.push_back(double(c * (xs[i] - originX) + s * (ys[i] - originY)));
    double const d = double(c * (farX - originX) + s * (farY - originY));
    // The full corner-to-corner length joins the list, so that the division turns it into 1, the
    // far end of the run.
    proj.push_back(d);
    // Bounds with almost no extent along the gradient would mean dividing by nearly zero, so the
    // stops are left alone.
    if (std::fabs(d) < zkMath::relEpsilon(bounds.getWidth()))
        return;
    for (double& v : proj)
        v /= d;
    std::sort(proj.begin(), proj.end());
    double const lo = proj.front();
    // The last entry is the 1 of the far corner, provided no point projects beyond it, so the
    // points' own maximum stands just before. With n at least 1 there are two entries or more. For
    // (5,0), (10,5), (5,10), (0,5) in bounds from 0 to 10 at 45 degrees, the sorted values are
    // 0.25, 0.25, 0.75, 0.75, 1: lo is 0.25 and hi 0.75.
    double const hi = proj[proj.size() - 2];
    if (hi > lo) {
        // In that example the scale is 0.5 and the shift 0.25, which puts the stops on the middle
        // half of the run.
        gradient->scaleOffsets(hi - lo);
        gradient->shiftOffsets(lo);
    } else {
        // The points all project to one place, as a single point does, so there is no extent to
        // spread over and the stops are gathered there.
        gradient->scaleOffsets(0.0);
        gradient->shiftOffsets(hi);
    }
}

// Rotates the points in place around the middle of the bounds by the gradient's own angle; unlike
// fitGradient it does not ask for a scaled angle. Without a linear gradient the points stay as
// they are.
template <class T>
void turnOvalPoints(zkPaint_OLD* paint, std::vector<T>& xs, std::vector<T>& ys,
                    const zkGRAPH::zkRect2D& bounds)
{
    zkLinearGradient* gradient = asLinearGradient(paint);
    if (!gradient)
        return;
    double const a = gradient->getAngle();
    T const c = T(std::cos(a));
    T const s = T(std::sin(a));
    T const mx = T(bounds.getMidX());
    T const my = T(bounds.getMidY());
    size_t const n = std::min(xs.size(), ys.size());
    for (size_t i = 0; i < n; ++i) {
        // Both differences are taken before either coordinate is overwritten, since each result
        // needs the old x and the old y.
        T const dx = xs[i] - mx;
        T const dy = ys[i] - my;
        xs[i] = c * dx - s * dy + mx;
        ys[i] = s * dx + c * dy + my;
    }
}

} // namespace

zkDevice_OLD::zkDevice_OLD()
    : mClassName(kClassName), mWidth(0), mHeight(0), mBitDepth(0), mAntialiasing(0),
      mBitmapResolutionFactor(1), mIsBitmap(false), mUseFractionalMetrics(false)
{
    createError();
}

// Defined here because the header only declares zkError, and the unique_ptr needs the complete
// type to delete it.
zkDevice_OLD::~zkDevice_OLD() = default;

short zkDevice_OLD::getDefaultID() { return kQuartz; }

// The old error object is released first, so when memory runs out mError is null rather than
// stale. The exception stops here, and isError then reports the failure.
void zkDevice_OLD::createError()
{
    mError.reset();
    try {
        mError = std::make_unique<zkError>();
    } catch (const std::bad_alloc&) {
    }
}

// From here until createError is called again, isError returns true and the setError calls have no
// effect.
void zkDevice_OLD::deleteError() { mError.reset(); }

long zkDevice_OLD::getNumOfStreams() const { return 0; }
zkWriteStream_MAC* zkDevice_OLD::getNthStream(long) const { return nullptr; }
void zkDevice_OLD::leaveStreamsTheirBytes() {}

void zkDevice_OLD::setDrawingSpecs(const zkDrawingSpecs* specs)
{
    if (!specs)
        return;
    mWidth = float(std::ceil(double(specs->getWidth())));
    mHeight = float(std::ceil(double(specs->getHeight())));
    // A positive value both marks the device as a bitmap and becomes its resolution factor;
    // otherwise the factor is 0, not the 1 set by the constructor.
    short const r = specs->getRenderingInfo();
    mIsBitmap = r > 0;
    mBitmapResolutionFactor = r > 0 ? r : 0;
    // Bit depth and antialiasing fall back to 0 with each call that has specs, so values set
    // earlier are lost and must be set again afterwards.
    mBitDepth = 0;
    mAntialiasing = 0;
}

float zkDevice_OLD::getWidth() const
{
    return mIsBitmap ? float(zkMath::roundToLong(mWidth)) : mWidth;
}

float zkDevice_OLD::getHeight() const
{
    return mIsBitmap ? float(zkMath::roundToLong(mHeight)) : mHeight;
}

// Needs room for two floats. Going through the getters gives the same rounding for bitmaps.
void zkDevice_OLD::getDimension(float* size) const
{
    size[0] = getWidth();
    size[1] = getHeight();
}

short zkDevice_OLD::getBitDepth() const { return mBitDepth; }
short zkDevice_OLD::getAntialiasing() const { return mAntialiasing; }
long zkDevice_OLD::getBitmapResolutionFactor() const { return mBitmapResolutionFactor; }
bool zkDevice_OLD::getIsBitmap() const { return mIsBitmap; }
bool zkDevice_OLD::getUseFractionalMetrics() const { return mUseFractionalMetrics; }
void zkDevice_OLD::setWidth(float width) { mWidth = width; }
void zkDevice_OLD::setHeight(float height) { mHeight = height; }

void zkDevice_OLD::setDimension(const float* size)
{
    setWidth(size[0]);
    setHeight(size[1]);
}

void zkDevice_OLD::setBitDepth(short bitDepth) { mBitDepth = bitDepth; }
void zkDevice_OLD::setAntialiasing(short antialiasing) { mAntialiasing = antialiasing; }
void zkDevice_OLD::setIsBitmap(bool isBitmap) { mIsBitmap = isBitmap; }
void zkDevice_OLD::setUseFractionalMetrics(bool use) { mUseFractionalMetrics = use; }
// The angle is not reduced to one turn first, so a full turn still counts as a rotation.
bool zkDevice_OLD::doRotate(float angle) const { return std::fabs(angle) > kMinRotation; }

zkError* zkDevice_OLD::getError() const { return mError.get(); }
// A missing error object counts as an error, since it means that its allocation failed or that it
// was deleted.
bool zkDevice_OLD::isError() const { return !mError || mError->isError(); }

void zkDevice_OLD::setError(const zkError* error)
{
    if (mError)
        mError->set(error);
}

void zkDevice_OLD::setError(short code)
{
    if (mError)
        mError->set(code);
}

void zkDevice_OLD::setError(short code, const std::wstring& location)
{
    if (mError)
        mError->set(code, location);
}

void zkDevice_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mError)
        mError->set(code, location, detail);
}

void zkDevice_OLD::setError(short code, short detailCode)
{
    if (mError)
        mError->set(code, detailCode);
}

void zkDevice_OLD::setError(short code, short detailCode, const std::wstring& location)
{
    if (mError)
        mError->set(code, detailCode, location);
}

void zkDevice_OLD::setError(short code, short detailCode, const std::wstring& location,
                            const std::wstring& detail)
{
    if (mError)
        mError->set(code, detailCode, location, detail);
}

void zkDevice_OLD::resetError()
{
    if (mError)
        mError->reset();
}

void zkDevice_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDevice_OLD");
    if (!frame.isActive())
        return;
    // Logs the stored members, so a bitmap's size can differ here from what getWidth and getHeight
    // return.
    zkLogFile::write(zkGRAPH::zkString_v3(L"float width:                "), mWidth);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float height:               "), mHeight);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short bitDepth:             "), mBitDepth);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short antialiasing:         "), mAntialiasing);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool  isBitmap:             "), mIsBitmap);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool  useFractionalMetrics: "), mUseFractionalMetrics);
    if (mError)
        mError->dump(frame.getSubLevel(), frame.getPath());
}

void zkDevice_OLD::setUpGradientOffsets(zkPaint_OLD* paint, const std::vector<double>& xs,
                                        const std::vector<double>& ys,
                                        const zkGRAPH::zkRect2D& bounds) const
{
    fitGradient(paint, xs, ys, bounds);
}

void zkDevice_OLD::setUpGradientOffsetsFloat(zkPaint_OLD* paint, const std::vector<float>& xs,
                                             const std::vector<float>& ys,
                                             const zkGRAPH::zkRect2D& bounds) const
{
    fitGradient(paint, xs, ys, bounds);
}

namespace {
// The caller's holder owns the copy, so the returned pointer is valid only while holder keeps it.
// For null or another kind of paint, holder is not touched and the argument itself comes back.
template <class T>
zkPaint_OLD* fittedCopy(zkDevice_OLD const& device, zkPaint_OLD* paint, const std::vector<T>& xs,
                        const std::vector<T>& ys, const zkGRAPH::zkRect2D& bounds,
                        std::unique_ptr<zkPaint_OLD>& holder)
{
    if (!paint || paint->getID() != zkPaint_OLD::kLinearGradient)
        return paint;
    holder = std::make_unique<zkLinearGradient>(static_cast<zkLinearGradient*>(paint));
    // The two fitting methods differ in name and vector type, so the branch must be chosen at
    // compile time; the other one would not compile for this T.
    if constexpr (std::is_same_v<T, double>)
        device.setUpGradientOffsets(holder.get(), xs, ys, bounds);
    else
        device.setUpGradientOffsetsFloat(holder.get(), xs, ys, bounds);
    return holder.get();
}
} // namespace

zkPaint_OLD* zkDevice_OLD::fitGradientCopy(zkPaint_OLD* paint, const std::vector<double>& xs,
                                           const std::vector<double>& ys,
                                           const zkGRAPH::zkRect2D& bounds,
                                           std::unique_ptr<zkPaint_OLD>& holder) const
{
    return fittedCopy(*this, paint, xs, ys, bounds, holder);
}

zkPaint_OLD* zkDevice_OLD::fitGradientCopy(zkPaint_OLD* paint, const std::vector<float>& xs,
                                           const std::vector<float>& ys,
                                           const zkGRAPH::zkRect2D& bounds,
                                           std::unique_ptr<zkPaint_OLD>& holder) const
{
    return fittedCopy(*this, paint, xs, ys, bounds, holder);
}

void zkDevice_OLD::setUpOvalGradientBounds(zkPaint_OLD* paint, std::vector<double>& xs,
                                           std::vector<double>& ys,
                                           const zkGRAPH::zkRect2D& bounds) const
{
    turnOvalPoints(paint, xs, ys, bounds);
}

void zkDevice_OLD::setUpOvalGradientBoundsFloat(zkPaint_OLD* paint, std::vector<float>& xs,
                                                std::vector<float>& ys,
                                                const zkGRAPH::zkRect2D& bounds) const
{
    turnOvalPoints(paint, xs, ys, bounds);
}

void zkDevice_OLD::appendTarget(std::vector<std::unique_ptr<zkWriteExternal>>& targets,
                                short targetID)
{
    try {
        std::unique_ptr<zkWriteExternal> target;
        if (targetID == zkExternal::kClipboard)
            target = std::make_unique<zkWriteClipboard_MAC>();
        else if (targetID == zkExternal::kFile)
            target = std::make_unique<zkWriteFile_MAC>();
        else if (targetID == zkExternal::kStream)
            target = std::make_unique<zkWriteStream_MAC>();
        else
            return;
        // Inside the try block because growing the list can run out of memory too.
        targets.push_back(std::move(target));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addTarget/1");
        return;
    }
    // Reached only after a successful push_back, so back() is the new target and not an earlier
    // one.
    if (targets.back()->isError())
        setError(targets.back()->getError());
}
