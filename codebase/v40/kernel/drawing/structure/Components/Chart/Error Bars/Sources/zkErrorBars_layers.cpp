// The layer of an error-bar item: per data item inside the axis ranges its error area, its X
// bar and its Y bar, each with their caps, and the templates that carry their appearance.
#include "zkErrorBars.h"

// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkDataManager.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"

#include <algorithm>
#include <new>
#include <utility>

using zkGRAPH::zkMath;

namespace {

template <class Object>
bool createCopy(std::unique_ptr<Object>& object, const Object* other)
{
    object.reset();
    try {
        object = std::make_unique<Object>(other);
    } catch (const std::bad_alloc&) {
        object.reset();
        return false;
    }
    return true;
}

} // namespace

void zkErrorBars::createXErrorBar()
{
    createLineTemplate(mXErrorBar, L"createXErrorBar/1");
}

void zkErrorBars::createYErrorBar()
{
    createLineTemplate(mYErrorBar, L"createYErrorBar/1");
}

// Black lines one point wide with flat caps.
void zkErrorBars::createLineTemplate(std::unique_ptr<zkLine2D_OLD>& line, const wchar_t* location)
{
    line.reset();
    try {
        line = std::make_unique<zkLine2D_OLD>(mUserSettings);
        zkBasicStroke const stroke(kDefaultLineWidth, zkStroke_OLD::kCapFlat,
                                   zkStroke_OLD::kDefaultLineJoin);
        zkBasicPaint const paint(4, kDefaultLineColor, kDefaultLinePattern);
        line->setBorderStroke(&stroke);
        line->setBorderPaint(&paint);
    } catch (const std::bad_alloc&) {
        line.reset();
        recordOutOfMemory(location);
        return;
    }
    takeObjectError(line.get());
}

// A black outline one point wide around a transparent grey area.
void zkErrorBars::createErrorShape2D()
{
    mErrorShape2D.reset();
    try {
        mErrorShape2D = std::make_unique<zkPath2D_OLD>(mUserSettings);
        zkBasicStroke const stroke(kDefaultBorderWidth);
        zkBasicPaint const border(4, kDefaultBorderColor, kDefaultBorderPattern);
        zkBasicPaint const fill(4, kDefaultFillColor, kDefaultFillPattern);
        mErrorShape2D->setBorderStroke(&stroke);
        mErrorShape2D->setBorderPaint(&border);
        mErrorShape2D->setFillPaint(&fill);
    } catch (const std::bad_alloc&) {
        mErrorShape2D.reset();
        recordOutOfMemory(L"createErrorShape2D/1");
        return;
    }
    takeObjectError(mErrorShape2D.get());
}

void zkErrorBars::createXErrorBar(const zkLine2D_OLD* other)
{
    if (!createCopy(mXErrorBar, other))
        recordOutOfMemory(L"createXErrorBar/2");
}

void zkErrorBars::createYErrorBar(const zkLine2D_OLD* other)
{
    if (!createCopy(mYErrorBar, other))
        recordOutOfMemory(L"createYErrorBar/2");
}

void zkErrorBars::createErrorShape2D(const zkPath2D_OLD* other)
{
    if (!createCopy(mErrorShape2D, other))
        recordOutOfMemory(L"createErrorShape2D/2");
}

void zkErrorBars::deleteXErrorBar() { mXErrorBar.reset(); }
void zkErrorBars::deleteYErrorBar() { mYErrorBar.reset(); }
void zkErrorBars::deleteErrorShape2D() { mErrorShape2D.reset(); }

void zkErrorBars::map(double u, double v, float dx, float dy, float* out) const
{
    out[0] = (mAxisManager ? mAxisManager->mapXValue(u) : 0.0f) + dx;
    out[1] = (mAxisManager ? mAxisManager->mapYValue(v) : 0.0f) + dy;
}

bool zkErrorBars::usesStandardDeviation(short dimension) const
{
    return mErrorType[2 * dimension] == kStandardDeviation ||
           mErrorType[2 * dimension + 1] == kStandardDeviation;
}

bool zkErrorBars::addObject(zkLayer_OLD& layer, const zkLine2D_OLD& line)
{
    layer.addLine(line);
    return !takeError(&layer);
}

// Items outside the axis ranges get nothing; an error of one object ends that object only.
void zkErrorBars::setUpLayer(zkLayerManager* layerManager, bool isHorizontal,
                             const std::vector<float>& offsets)
{
    if (layerManager == nullptr)
        return;
    mExchangeDimensions = isHorizontal;
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } const restore{mExchangeDimensions};
    try {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesErrorBars, mSeriesIndex,
                          layerManager->getCurrentClipRect());
        long const s = mSeriesIndex - 1;
        long const n = mDataManager ? mDataManager->getNumOfItems(s) : 0;
        for (long i = 0; i < n; ++i) {
            if (!mDataManager->isValidPoint(s, i))
                continue;
            double point[2] = {0.0, 0.0};
            mDataManager->getPoint(s, i, point);
            if (isHorizontal)
                std::swap(point[0], point[1]);
            if (point[0] < mScalingLimits[0] || point[0] > mScalingLimits[1] ||
                point[1] < mScalingLimits[2] || point[1] > mScalingLimits[3])
                continue;
            float offset[2] = {0.0f, 0.0f};
            if (i < static_cast<long>(offsets.size()))
                offset[isHorizontal ? 1 : 0] = offsets[static_cast<size_t>(i)];
            setUpErrorShape2D(layer, i, point, offset);
            setUpXErrorBar(layer, i, point, offset);
            setUpYErrorBar(layer, i, point, offset);
        }
        if (layer.isEmpty())
            return;
        layerManager->addLayer(layer);
        takeError(layerManager);
    } catch (const std::bad_alloc&) {
        recordOutOfMemory(L"setUpLayer/1");
    }
}

void zkErrorBars::setUpXErrorBar(zkLayer_OLD& layer, long item, const double* point,
                                 const float* offset)
{
    setUpErrorBar(layer, item, point, offset, 0);
}

void zkErrorBars::setUpYErrorBar(zkLayer_OLD& layer, long item, const double* point,
                                 const float* offset)
{
    setUpErrorBar(layer, item, point, offset, 1);
}

// Standard-deviation bars stand around the mean of the series, not around the item.
void zkErrorBars::setUpErrorBar(zkLayer_OLD& layer, long item, const double* point,
                                const float* offset, short dimension)
{
    short const plus = static_cast<short>(2 * dimension);
    short const minus = static_cast<short>(plus + 1);
    zkLine2D_OLD* line = dimension == 0 ? mXErrorBar.get() : mYErrorBar.get();
    if (line == nullptr || (mErrorType[plus] == kNone && mErrorType[minus] == kNone))
        return;
    double center[2] = {point[0], point[1]};
    if (usesStandardDeviation(dimension))
        center[dimension] = getMean(dimension);
    float centerDC[2];
    map(center[0], center[1], offset[0], offset[1], centerDC);
    float upper[2] = {centerDC[0], centerDC[1]};
    float lower[2] = {centerDC[0], centerDC[1]};
    if (mErrorType[plus] != kNone && !setUpBarEnd(layer, item, center, offset, plus, upper))
        return;
    if (mErrorType[minus] != kNone && !setUpBarEnd(layer, item, center, offset, minus, lower))
        return;
    if (mShowCapsOnly[plus] && mShowCapsOnly[minus])
        return;
    if (mShowCapsOnly[plus])
        std::copy_n(centerDC, 2, upper);
    if (mShowCapsOnly[minus])
        std::copy_n(centerDC, 2, lower);
    line->setP1(lower);
    line->setP2(upper);
    addObject(layer, *line);
}

// An end beyond the axis range stops at the range without a cap, or draws nothing on that side
// when the side shows its cap only. False when an object could not be added.
bool zkErrorBars::setUpBarEnd(zkLayer_OLD& layer, long item, const double* center,
                              const float* offset, short direction, float* end)
{
    short const dimension = static_cast<short>(direction / 2);
    bool const positive = direction % 2 == 0;
    double const e = getErrorValue(item, direction);
    double const value = positive ? center[dimension] + e : center[dimension] - e;
    double const limit = mScalingLimits[positive ? 2 * dimension + 1 : 2 * dimension];
    double at[2] = {center[0], center[1]};
    bool const inside = positive ? value <= limit : value >= limit;
    at[dimension] = inside ? value : limit;
    if (!inside && mShowCapsOnly[direction])
        return true;
    map(at[0], at[1], offset[0], offset[1], end);
    float const half = mHalfCapLengths[direction];
    if (!inside || half <= zkMath::kEpsilon)
        return true;
    zkLine2D_OLD* line = dimension == 0 ? mXErrorBar.get() : mYErrorBar.get();
    if (dimension == 0) {
        line->setP1(end[0], end[1] - half);
        line->setP2(end[0], end[1] + half);
    } else {
        line->setP1(end[0] - half, end[1]);
        line->setP2(end[0] + half, end[1]);
    }
    return addObject(layer, *line);
}

short zkErrorBars::determineShapeType(const double* errors) const
{
    bool present[kNumOfDirections];
    for (short d = 0; d < kNumOfDirections; ++d)
        present[d] = mErrorType[d] != kNone && errors[d] > zkMath::kEpsilon;
    bool const px = present[kPlusXError];
    bool const mx = present[kMinusXError];
    bool const py = present[kPlusYError];
    bool const my = present[kMinusYError];
    if (px && mx && py && my)
        return kFull;
    if (px && mx)
        return py ? kTopHalf : (my ? kBottomHalf : kNoQuadrant);
    if (py && my)
        return mx ? kLeftHalf : (px ? kRightHalf : kNoQuadrant);
    if (px && py)
        return kTopRight;
    if (mx && py)
        return kTopLeft;
    if (mx && my)
        return kBottomLeft;
    if (px && my)
        return kBottomRight;
    return kNoQuadrant;
}

void zkErrorBars::setUpErrorShape2D(zkLayer_OLD& layer, long item, const double* point,
                                    const float* offset)
{
    if (mShape2D == kNoneShape2D || !mErrorShape2D)
        return;
    try {
        double const cx = usesStandardDeviation(0) ? getMean(0) : point[0];
        double const cy = usesStandardDeviation(1) ? getMean(1) : point[1];
        float const dx = offset[0];
        float const dy = offset[1];
        double e[kNumOfDirections];
        setUpErrorValues(item, e);
        mErrorShape2D->reset();
        float centerDC[2];
        map(cx, cy, dx, dy, centerDC);
        switch (determineShapeType(e)) {
        case kFull:
            setUpTopRight2D(e, cx, cy, dx, dy, false);
            setUpTopLeft2D(e, cx, cy, dx, dy, true);
            setUpBottomLeft2D(e, cx, cy, dx, dy, true);
            setUpBottomRight2D(e, cx, cy, dx, dy, true);
            break;
        case kTopHalf:
            setUpTopRight2D(e, cx, cy, dx, dy, false);
            setUpTopLeft2D(e, cx, cy, dx, dy, true);
            mErrorShape2D->close();
            break;
        case kLeftHalf:
            setUpTopLeft2D(e, cx, cy, dx, dy, false);
            setUpBottomLeft2D(e, cx, cy, dx, dy, true);
            mErrorShape2D->close();
            break;
        case kBottomHalf:
            setUpBottomLeft2D(e, cx, cy, dx, dy, false);
            setUpBottomRight2D(e, cx, cy, dx, dy, true);
            mErrorShape2D->close();
            break;
        case kRightHalf:
            setUpBottomRight2D(e, cx, cy, dx, dy, false);
            setUpTopRight2D(e, cx, cy, dx, dy, true);
            mErrorShape2D->close();
            break;
        case kTopRight:
        case kTopLeft:
        case kBottomLeft:
        case kBottomRight:
            setUpSector(determineShapeType(e), e, cx, cy, dx, dy);
            mErrorShape2D->lineTo(centerDC);
            mErrorShape2D->close();
            break;
        default:
            break;
        }
        layer.addPath(*mErrorShape2D);
        takeError(&layer);
    } catch (const std::bad_alloc&) {
        recordOutOfMemory(L"setUpErrorShape2D/1");
    }
}

void zkErrorBars::setUpSector(short quadrant, const double* e, double cx, double cy, float dx,
                              float dy)
{
    if (quadrant == kTopRight)
        setUpTopRight2D(e, cx, cy, dx, dy, false);
    else if (quadrant == kTopLeft)
        setUpTopLeft2D(e, cx, cy, dx, dy, false);
    else if (quadrant == kBottomLeft)
        setUpBottomLeft2D(e, cx, cy, dx, dy, false);
    else
        setUpBottomRight2D(e, cx, cy, dx, dy, false);
}

void zkErrorBars::addQuarter(const double* start, const double* corner, const double* c1,
                             const double* c2, const double* end, float dx, float dy,
                             bool continues)
{
    float p[2];
    if (!continues) {
        map(start[0], start[1], dx, dy, p);
        mErrorShape2D->moveTo(p);
    }
    float last[2];
    map(end[0], end[1], dx, dy, last);
    if (mShape2D == kRectShape2D) {
        map(corner[0], corner[1], dx, dy, p);
        mErrorShape2D->lineTo(p);
        mErrorShape2D->lineTo(last);
        return;
    }
    float first[2];
    float second[2];
    map(c1[0], c1[1], dx, dy, first);
    map(c2[0], c2[1], dx, dy, second);
    mErrorShape2D->cubicTo(first, second, last);
}

void zkErrorBars::setUpTopRight2D(const double* e, double cx, double cy, float dx, float dy,
                                  bool continues)
{
    double const k = kQuarterEllipseFactor;
    const double start[2] = {cx + e[0], cy};
    const double end[2] = {cx, cy + e[2]};
    const double corner[2] = {cx + e[0], cy + e[2]};
    const double c1[2] = {cx + e[0], cy + k * e[2]};
    const double c2[2] = {cx + k * e[0], cy + e[2]};
    addQuarter(start, corner, c1, c2, end, dx, dy, continues);
}

void zkErrorBars::setUpTopLeft2D(const double* e, double cx, double cy, float dx, float dy,
                                 bool continues)
{
    double const k = kQuarterEllipseFactor;
    const double start[2] = {cx, cy + e[2]};
    const double end[2] = {cx - e[1], cy};
    const double corner[2] = {cx - e[1], cy + e[2]};
    const double c1[2] = {cx - k * e[1], cy + e[2]};
    const double c2[2] = {cx - e[1], cy + k * e[2]};
    addQuarter(start, corner, c1, c2, end, dx, dy, continues);
}

void zkErrorBars::setUpBottomLeft2D(const double* e, double cx, double cy, float dx, float dy,
                                    bool continues)
{
    double const k = kQuarterEllipseFactor;
    const double start[2] = {cx - e[1], cy};
    const double end[2] = {cx, cy - e[3]};
    const double corner[2] = {cx - e[1], cy - e[3]};
    const double c1[2] = {cx - e[1], cy - k * e[3]};
    const double c2[2] = {cx - k * e[1], cy - e[3]};
    addQuarter(start, corner, c1, c2, end, dx, dy, continues);
}

void zkErrorBars::setUpBottomRight2D(const double* e, double cx, double cy, float dx, float dy,
                                     bool continues)
{
    double const k = kQuarterEllipseFactor;
    const double start[2] = {cx, cy - e[3]};
    const double end[2] = {cx + e[0], cy};
    const double corner[2] = {cx + e[0], cy - e[3]};
    const double c1[2] = {cx + k * e[0], cy - e[3]};
    const double c2[2] = {cx + e[0], cy - k * e[3]};
    addQuarter(start, corner, c1, c2, end, dx, dy, continues);
}
