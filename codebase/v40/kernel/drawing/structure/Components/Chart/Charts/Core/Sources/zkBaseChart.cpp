/*
 * Holds the state that all chart kinds share and answers their questions about it. Flags, counts
 * and angles live in a parameters object and depth in a depth object, both owned by the chart,
 * while managers and user settings are borrowed pointers. Set-up runs the basics, then the
 * overlays, and stops at the first error; errors of managers, layers and objects are taken into
 * the chart's own record. The clip rectangles build on each other: the view and plot rectangles
 * are given first, the plot clip is widened from them, and the shadow clip is derived from that
 * result.
 */
#include "zkBaseChart.h"

#include "zkAlignment.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBaseChartParameters.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObject_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkRect.h"
#include "zkStyleManager.h"
#include "zkDataManager.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

namespace {

// Parts that keep their own error record but share no base with the chart.
template <class Part>
bool takeOverError(zkBaseChart& chart, const Part* part)
{
    // A part that was never handed over counts as having no error, so callers need no null check
    // of their own.
    if (!part || !part->isError())
        return false;
    // A part can report an error and still have no record to hand on. The chart then records lack
    // of memory, so that it ends in error either way.
    if (part->getError())
        chart.setError(part->getError());
    else
        chart.setError(zkError::kOutOfMemory);
    return true;
}

} // namespace

// mClassName is set first because createParameters and createDepthInfo build their error locations
// from it. A kind can pass its own name to setClassName only after this constructor, so failures
// in here are located under zkBaseChart. Rectangles, flags and default locations get their first
// values from resetGeometry at the end.
zkBaseChart::zkBaseChart()
    : mClassName(kClassName),
      mUserSettings(nullptr),
      mDataManager(nullptr),
      mAxisManager(nullptr),
      mGridManager(nullptr),
      mStyleManager(nullptr),
      mDropLineManager(nullptr),
      mErrorBarManager(nullptr),
      mCurveFittingManager(nullptr),
      mMovingAverageManager(nullptr)
{
    // The base class made the error record.
    if (isError())
        throw std::runtime_error("zkBaseChart: no error record");
    createParameters();
    // The create methods only record an error; turning it into an exception here means that a
    // finished chart has both objects, which the forwarders below rely on.
    if (isError())
        throw std::runtime_error("zkBaseChart: no parameters");
    createDepthInfo();
    if (isError())
        throw std::runtime_error("zkBaseChart: no depth");
    resetGeometry();
}

// Only the chart's own objects go. The managers and the user settings are borrowed and stay
// untouched.
zkBaseChart::~zkBaseChart()
{
    deleteParameters();
    deleteDepthInfo();
    deleteError();
}

// Both pointers must lead to four floats; nothing is checked here.
void zkBaseChart::copyRect(const float* from, float* to) { std::copy(from, from + 4, to); }

void zkBaseChart::resetGeometry()
{
    // A rectangle of zeros does not show by itself whether it was ever set, so the two flags are
    // cleared along with the bounds. Parameters, depth, managers and user settings keep their
    // values.
    mHasGraphBounds = false;
    mHasPlotBounds = false;
    for (float* r : {mGraphBounds, mPlotBounds, mViewClipRect, mPlotClipRect, mShadowClipRect,
                     mLabelClipRect})
        std::fill(r, r + 4, 0.0f);
    mGridShape = kUndefinedGridShape;
    mDefaultLabelLocation = zkAlignment::kTopRight;
    mDefaultLegendMarkerType = kAreaLegendMarkerType;
}

void zkBaseChart::createParameters()
{
    // The old object goes before the new one is made, so a failed call leaves the pointer null.
    // The forwarders read through it unchecked, so isError has to be asked before they are used
    // again.
    mParameters.reset();
    try {
        mParameters = std::make_unique<zkBaseChartParameters>();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createParameters/1");
    }
}

void zkBaseChart::createDepthInfo()
{
    // The same order as in createParameters: after a failure hasDepth, getXDepth and the other
    // depth forwarders have nothing to read from.
    mDepthInfo.reset();
    try {
        mDepthInfo = std::make_unique<zkBaseChartDepthInfo>();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createDepthInfo/1");
    }
}

// Until createParameters has succeeded again, getBasicParameters gives null and the parameter
// forwarders must not be called.
void zkBaseChart::deleteParameters() { mParameters.reset(); }

void zkBaseChart::deleteDepthInfo() { mDepthInfo.reset(); }

void zkBaseChart::setReferences(zkDataManager* data, zkAxisManager* axes, zkGridManager* grids,
                                zkStyleManager* styles, zkDropLineManager* dropLines,
                                zkErrorBarManager* errorBars,
                                zkCurveFittingManager* curveFittings,
                                zkMovingAverageManager* movingAverages)
{
    // All eight pointers are replaced, nulls included, so a caller that wants to change one
    // manager has to pass the other seven again. The managers must outlive the chart's use of
    // them.
    mDataManager = data;
    mAxisManager = axes;
    mGridManager = grids;
    mStyleManager = styles;
    mDropLineManager = dropLines;
    mErrorBarManager = errorBars;
    mCurveFittingManager = curveFittings;
    mMovingAverageManager = movingAverages;
}

void zkBaseChart::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }

const zkUserSettings* zkBaseChart::getUserSettings() const { return mUserSettings; }

void zkBaseChart::setDefaults() { resetGeometry(); }

void zkBaseChart::setBase(const zkBaseChart* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Both charts then work with the same settings and managers, as only the pointers are taken
    // over. The rectangles are copied by value and can change independently afterwards.
    mUserSettings = other->mUserSettings;
    setReferences(other->mDataManager, other->mAxisManager, other->mGridManager,
                  other->mStyleManager, other->mDropLineManager, other->mErrorBarManager,
                  other->mCurveFittingManager, other->mMovingAverageManager);
    copyRect(other->mGraphBounds, mGraphBounds);
    copyRect(other->mPlotBounds, mPlotBounds);
    copyRect(other->mViewClipRect, mViewClipRect);
    copyRect(other->mPlotClipRect, mPlotClipRect);
    copyRect(other->mShadowClipRect, mShadowClipRect);
    copyRect(other->mLabelClipRect, mLabelClipRect);
    mGridShape = other->mGridShape;
    mDefaultLabelLocation = other->mDefaultLabelLocation;
    mDefaultLegendMarkerType = other->mDefaultLegendMarkerType;
}

void zkBaseChart::setUpBasics() { setUpReferenceValue(); }

void zkBaseChart::setUpComponents()
{
    // Each later step starts only if no error is recorded, so the first failure is not followed by
    // another that could hide it. The last step needs no check here, because
    // setUpBasicsAndComponents asks isError afterwards.
    setUpDropLines();
    if (isError())
        return;
    setUpErrorBars();
    if (isError())
        return;
    setUpCurveFittings();
    if (isError())
        return;
    setUpMovingAverages();
}

bool zkBaseChart::copyBaseOf(const zkBaseChart* other)
{
    setBase(other);
    // False means either that other was null and the defaults were set, or that the chart is in
    // error; isError tells the two apart.
    return other != nullptr && !isError();
}

bool zkBaseChart::setUpBasicsAndComponents()
{
    setUpBasics();
    if (isError())
        return false;
    setUpComponents();
    return !isError();
}

// Widens the plot clip rectangle by what can be drawn beyond the plot, then cuts it to the view.
// It starts from the stored mPlotClipRect and writes back to it, so setPlotClipRect must supply a
// fresh rectangle before each run, or the margins add up. The view clip rectangle must be set
// before as well.
void zkBaseChart::setUpPlotClipRect()
{
    // A stroke reaches half its width to either side of its path, and a symbol half its size
    // around its point. With a line width of 4, a border width of 1 and symbols of size 10, m is
    // first max(2, 0.5) = 2 and then max(2, 5) = 5.
    float m = std::max(0.5f * getMaxLineWidth(), 0.5f * getMaxBorderWidth());
    if (getHasSymbol())
        m = std::max(m, 0.5f * getMaxSymbolSize());
    float rect[4];
    copyRect(mPlotClipRect, rect);
    zkRect::indentRect(rect, -m, -m);
    if (hasDepth()) {
        const float xd = getXDepth();
        const float yd = getYDepth();
        // Depth moves one side per axis and leaves the opposite side in place. A positive xd moves
        // rect[0], but for y it is the negative yd that moves rect[1]. With xd = 10 and yd = -6,
        // (100, 50, 300, 200) becomes (90, 44, 300, 200); a depth of 0 changes nothing.
        if (xd > 0.0f)
            rect[0] -= xd;
        else
            rect[2] -= xd;
        if (yd < 0.0f)
            rect[1] += yd;
        else
            rect[3] += yd;
    }
    zkRect::indentRect(rect, -1.0f, -1.0f);
    // The cut comes last, so neither margin nor depth can carry the clip beyond the view.
    zkRect::intersectRect(rect, mViewClipRect, rect);
    setPlotClipRect(rect);
}

// Must run after setUpPlotClipRect, because it starts from the finished plot clip rectangle. That
// source is not changed, so repeated runs give the same result. Without shadows the offsets stay 0
// and the result is the plot clip cut to the view.
void zkBaseChart::setUpShadowClipRect()
{
    // Smallest x and y offsets (at most 0), then largest x and y offsets (at least 0).
    float o[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (getHasShadow())
        getMaxShadowOffsets(o);
    // hi and lo mix both axes and serve to find out whether the offsets go one way only. Offsets
    // (0, 0, 5, 2) give lo = 0 and a shift by (5, 2); offsets (-4, -1, 0, 0) give hi = 0 and a
    // shift by (-4, -1).
    const float hi = std::max(o[2], o[3]);
    const float lo = std::min(o[0], o[1]);
    float rect[4];
    copyRect(mPlotClipRect, rect);
    // One-sided offsets shift the rectangle axis by axis, so that an offset of (5, 0) does
    // not cut 5 points off the top of the shadows.
    if (std::fabs(lo) < 1e-10f)
        zkRect::shiftRect(rect, o[2], o[3]);
    else if (hi < 1e-10f)
        zkRect::shiftRect(rect, o[0], o[1]);
    else {
        // No single shift covers offsets in both directions. For (-3, 0, 5, 2) grow is max(3, 5) =
        // 5, and every side moves out by that largest reach.
        const float grow = std::max(-lo, hi);
        zkRect::indentRect(rect, -grow, -grow);
    }
    zkRect::intersectRect(rect, mViewClipRect, rect);
    setShadowClipRect(rect);
}

// Labels may lie outside the plot, so only the view limits them. The values are copied, so this
// step has to run again after a later setViewClipRect.
void zkBaseChart::setUpLabelClipRect() { setLabelClipRect(mViewClipRect); }

zkBaseChartParameters* zkBaseChart::getBasicParameters() const { return mParameters.get(); }

zkBaseChartDepthInfo* zkBaseChart::getDepthInfo() const { return mDepthInfo.get(); }

// These overloads give the chart's own arrays, which live as long as the chart and show later
// changes. The overloads with an out parameter fill four floats of the caller instead.
const float* zkBaseChart::getGraphBounds() const { return mGraphBounds; }
const float* zkBaseChart::getPlotBounds() const { return mPlotBounds; }
const float* zkBaseChart::getViewClipRect() const { return mViewClipRect; }
const float* zkBaseChart::getPlotClipRect() const { return mPlotClipRect; }
const float* zkBaseChart::getShadowClipRect() const { return mShadowClipRect; }
const float* zkBaseChart::getLabelClipRect() const { return mLabelClipRect; }
float zkBaseChart::getMinPlotWidth() const { return 1.0f; }
float zkBaseChart::getMinPlotHeight() const { return 1.0f; }
float zkBaseChart::getMinGraphWidth() const { return 1.0f; }
float zkBaseChart::getMinGraphHeight() const { return 1.0f; }
bool zkBaseChart::getHasGraphBounds() const { return mHasGraphBounds; }
bool zkBaseChart::getHasPlotBounds() const { return mHasPlotBounds; }
void zkBaseChart::getGraphBounds(float* out) const { copyRect(mGraphBounds, out); }
void zkBaseChart::getPlotBounds(float* out) const { copyRect(mPlotBounds, out); }
void zkBaseChart::getViewClipRect(float* out) const { copyRect(mViewClipRect, out); }
void zkBaseChart::getPlotClipRect(float* out) const { copyRect(mPlotClipRect, out); }
void zkBaseChart::getShadowClipRect(float* out) const { copyRect(mShadowClipRect, out); }
void zkBaseChart::getLabelClipRect(float* out) const { copyRect(mLabelClipRect, out); }

void zkBaseChart::setGraphBounds(const float* rect)
{
    copyRect(rect, mGraphBounds);
    // The flag records that bounds were given, not that they are usable: a rectangle of zeros
    // raises it too. resetGeometry lowers it again.
    mHasGraphBounds = true;
}

void zkBaseChart::setPlotBounds(const float* rect)
{
    copyRect(rect, mPlotBounds);
    mHasPlotBounds = true;
}

void zkBaseChart::setViewClipRect(const float* rect) { copyRect(rect, mViewClipRect); }
void zkBaseChart::setPlotClipRect(const float* rect) { copyRect(rect, mPlotClipRect); }
void zkBaseChart::setShadowClipRect(const float* rect) { copyRect(rect, mShadowClipRect); }
void zkBaseChart::setLabelClipRect(const float* rect) { copyRect(rect, mLabelClipRect); }

short zkBaseChart::getChartID() const { return mParameters->getChartID(); }
short zkBaseChart::getCoordinateSystem() const { return mParameters->getCoordinateSystem(); }
long zkBaseChart::getNumOfDimensions() const { return mParameters->getNumOfDimensions(); }
long zkBaseChart::getNumOfIntervalAxes() const { return mParameters->getNumOfIntervalAxes(); }
long zkBaseChart::getMinNumOfDataSeries() const { return mParameters->getMinNumOfDataSeries(); }
long zkBaseChart::getNumOfSubValues() const { return mParameters->getNumOfSubValues(); }
bool zkBaseChart::getDoShiftIntervalValues() const
{
    return mParameters->getDoShiftIntervalValues();
}
bool zkBaseChart::getDoShowOneSeriesPerInterval() const
{
    return mParameters->getDoShowOneSeriesPerInterval();
}
float zkBaseChart::getStartAngle() const { return mParameters->getStartAngle(); }
float zkBaseChart::getArcAngle() const { return mParameters->getArcAngle(); }
float zkBaseChart::getInnerRadiusPercent() const { return mParameters->getInnerRadiusPercent(); }
bool zkBaseChart::getIsWedge() const { return mParameters->getIsWedge(); }
bool zkBaseChart::getGoClockwise() const { return mParameters->getGoClockwise(); }
bool zkBaseChart::getIsDoughnut() const { return mParameters->getIsDoughnut(); }
bool zkBaseChart::getHasReferenceValue() const { return mParameters->getHasReferenceValue(); }
double zkBaseChart::getReferenceValue() const { return mParameters->getReferenceValue(); }
// This value and the legend marker type are members of the chart and not of the parameters, so
// resetGeometry resets them and setBase copies them.
short zkBaseChart::getDefaultLabelLocation() const { return mDefaultLabelLocation; }
bool zkBaseChart::getDoSplitStackedValues() const
{
    return mParameters->getDoSplitStackedValues();
}
short zkBaseChart::getDefaultLegendMarkerType() const { return mDefaultLegendMarkerType; }

void zkBaseChart::setChartID(short id) { mParameters->setChartID(id); }
void zkBaseChart::setCoordinateSystem(short system) { mParameters->setCoordinateSystem(system); }
void zkBaseChart::setNumOfDimensions(long n) { mParameters->setNumOfDimensions(n); }
void zkBaseChart::setNumOfIntervalAxes(long n) { mParameters->setNumOfIntervalAxes(n); }
void zkBaseChart::setMinNumOfDataSeries(long n) { mParameters->setMinNumOfDataSeries(n); }
void zkBaseChart::setNumOfSubValues(long n) { mParameters->setNumOfSubValues(n); }
void zkBaseChart::setDoShiftIntervalValues(bool flag)
{
    mParameters->setDoShiftIntervalValues(flag);
}
void zkBaseChart::setDoShowOneSeriesPerInterval(bool flag)
{
    mParameters->setDoShowOneSeriesPerInterval(flag);
}
void zkBaseChart::setStartAngle(float degrees) { mParameters->setStartAngle(degrees); }
void zkBaseChart::setArcAngle(float degrees) { mParameters->setArcAngle(degrees); }
void zkBaseChart::setInnerRadiusPercent(float percent)
{
    mParameters->setInnerRadiusPercent(percent);
}
void zkBaseChart::setHasReferenceValue(bool flag) { mParameters->setHasReferenceValue(flag); }
void zkBaseChart::setReferenceValue(double value) { mParameters->setReferenceValue(value); }
void zkBaseChart::setDoSplitStackedValues(bool flag)
{
    mParameters->setDoSplitStackedValues(flag);
}
void zkBaseChart::setDefaultLabelLocation(short location) { mDefaultLabelLocation = location; }
void zkBaseChart::setDefaultLegendMarkerType(short type) { mDefaultLegendMarkerType = type; }

void zkBaseChart::assignAppearance(zkAssign* statement) { mParameters->assignAppearance(statement); }
void zkBaseChart::filterAppearance(const bool* mask) { mParameters->filterAppearance(mask); }
bool zkBaseChart::getHasShadow() const { return mParameters->getHasShadow(); }
bool zkBaseChart::getHasLabel() const { return mParameters->getHasLabel(); }
bool zkBaseChart::getHasSymbol() const { return mParameters->getHasSymbol(); }
bool zkBaseChart::getIsHorizontal() const { return mParameters->getIsHorizontal(); }
bool zkBaseChart::getIsStacked() const { return mParameters->getIsStacked(); }
bool zkBaseChart::getIsProportional() const { return mParameters->getIsProportional(); }
bool zkBaseChart::getIsOval() const { return mParameters->getIsOval(); }
void zkBaseChart::setHasShadow(bool flag) { mParameters->setHasShadow(flag); }
void zkBaseChart::setHasLabel(bool flag) { mParameters->setHasLabel(flag); }
// A change reaches the plot clip only when setUpPlotClipRect runs again, since the symbol margin
// is worked out there.
void zkBaseChart::setHasSymbol(bool flag) { mParameters->setHasSymbol(flag); }
void zkBaseChart::setIsHorizontal(bool flag) { mParameters->setIsHorizontal(flag); }
void zkBaseChart::setIsStacked(bool flag) { mParameters->setIsStacked(flag); }
void zkBaseChart::setIsProportional(bool flag) { mParameters->setIsProportional(flag); }
void zkBaseChart::setIsOval(bool flag) { mParameters->setIsOval(flag); }

void zkBaseChart::assignDepthInfo(zkAssign* statement) { mDepthInfo->assign(statement); }
void zkBaseChart::setUpRelativeDepth(const float*) {}
bool zkBaseChart::getUseRelativeDepth() const { return false; }
bool zkBaseChart::hasDepth() const { return mDepthInfo->hasDepth(); }
float zkBaseChart::getDepth() const { return mDepthInfo->getDepth(); }
float zkBaseChart::getXDepth() const { return mDepthInfo->getXDepth(); }
float zkBaseChart::getYDepth() const { return mDepthInfo->getYDepth(); }
double zkBaseChart::getBarDepthIndentFactor() const
{
    return mDepthInfo->getBarDepthIndentFactor();
}
float zkBaseChart::getDepthAngle() const { return mDepthInfo->getDepthAngle(); }
float zkBaseChart::getTiltAngle() const { return mDepthInfo->getTiltAngle(); }
// The plot clip also depends on the depth, so a depth set after setUpPlotClipRect is not yet
// allowed for in it.
void zkBaseChart::setDepth(float xDepth, float yDepth) { mDepthInfo->setDepth(xDepth, yDepth); }
void zkBaseChart::setTiltAngle(float radians) { mDepthInfo->setTiltAngle(radians); }

zkGridManager* zkBaseChart::getGridMngRef() const { return mGridManager; }
short zkBaseChart::getGridShape() const { return mGridShape; }
void zkBaseChart::setGridShape(short shape) { mGridShape = shape; }

bool zkBaseChart::isError(const zkLayerManager* layerManager)
{
    return takeError(layerManager);
}

bool zkBaseChart::isError(const zkLayer_OLD& layer) { return takeError(&layer); }

// Objects and the style manager go through takeOverError, the others through the error holder's
// takeError. A true answer also leaves the chart itself in error, so the question is not free of
// side effects.
bool zkBaseChart::isError(const zkGObject_OLD& object) { return takeOverError(*this, &object); }

bool zkBaseChart::isDataError() { return takeError(mDataManager); }

bool zkBaseChart::isStylesError() { return takeOverError(*this, mStyleManager); }

void zkBaseChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // An inactive frame ends the dump before any field is written.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short defaultLabelLocation: ", mDefaultLabelLocation);
    zkLogFile::write(L"short defaultLegendMarkerType: ", mDefaultLegendMarkerType);
    // Unlike the forwarders, the dump allows for missing parameters or depth, so it also works
    // after a failed create or after the delete methods.
    if (mParameters)
        mParameters->dump(frame.getSubLevel(), frame.getPath());
    if (mDepthInfo)
        mDepthInfo->dump(frame.getSubLevel(), frame.getPath());
}
