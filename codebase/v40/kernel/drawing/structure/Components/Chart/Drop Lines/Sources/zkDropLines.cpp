/*
 * Turns the drop-line statements of a chart into layers of lines that join each valid data point
 * of a series with a target. Statements fill two line templates, X and Y, and the optional
 * targets: a point, a line or a list of other series. Drawing needs setUp first, since the axis
 * manager maps user coordinates to the device and the data manager supplies the points. setUpLayer
 * then picks one target, and its routine fills a layer through buildLayer and forEachPosition.
 * Failures are recorded on the item, and later steps test isError before going on.
 */
#include "zkDropLines.h"

#include "zkAssign.h"
// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkChart.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDataManager.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"

#include <algorithm>
#include <new>

// Defined here and not in the header, so that the header needs no definition of zkChart,
// zkBasicPaint or zkBasicSymbol.
const short zkDropLines::kDefaultAxisIndex = static_cast<short>(zkChart::kAllAxisIndices);
const long zkDropLines::kDefaultSeriesIndex = zkChart::kAllSeriesIndices;
const short zkDropLines::kDefaultPattern = zkBasicPaint::kNoPattern;
const short zkDropLines::kDefaultReferencePointType = zkBasicSymbol::kBullet;

zkDropLines::zkDropLines(const zkUserSettings* settings, long seriesIndex)
    : zkSeriesOverlayItem(settings), mClassName(kClassName), mSeriesIndex(kDefaultSeriesIndex)
{
    // An error left by the base class becomes an exception here, so no half-made item reaches the
    // caller.
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    zkDropLines::setDefaults();
    // Must follow setDefaults, which puts the index back to that of all series.
    mSeriesIndex = seriesIndex;
}

zkDropLines::zkDropLines(const zkDropLines* other)
    : zkSeriesOverlayItem(nullptr), mClassName(kClassName), mSeriesIndex(kDefaultSeriesIndex)
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    zkDropLines::set(other);
}

// Defaulted here because the header only declares zkLine2D_OLD and zkBasicSymbol, and a unique_ptr
// needs the complete type to delete its object.
zkDropLines::~zkDropLines() = default;

// Without templates and targets the item draws nothing, until a statement or a copy gives it some.
void zkDropLines::setDefaults()
{
    deleteXDropLine();
    deleteYDropLine();
    deleteReferencePoint();
    deleteReferenceLine();
    deleteSeriesIndices();
    mSeriesIndex = kDefaultSeriesIndex;
}

// Copies part by part and stops at the first error. Parts after the failing one then keep their
// former values, so the item must not be taken for a full copy while isError holds.
void zkDropLines::set(const zkDropLines* other)
{
    if (!beginSet(other))
        return;
    createXDropLine(other->mXDropLine.get());
    if (isError())
        return;
    createYDropLine(other->mYDropLine.get());
    if (isError())
        return;
    createReferencePoint(other->mReferencePoint.get());
    if (isError())
        return;
    createReferenceLine(other->mReferenceLine.get());
    if (isError())
        return;
    mSeriesIndex = other->mSeriesIndex;
    createSeriesIndices(other->mSeriesIndices);
}

// Keeps plain pointers and owns neither manager, so both must outlive the drawing calls. Must run
// before setUpLayer, which draws nothing without an axis manager.
void zkDropLines::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    mDataManager = dataManager;
    mAxisManager = axisManager;
}

long zkDropLines::getSeriesIndex() const { return mSeriesIndex; }
// The item list lends item 0 a series number through this call for one drawing and then restores
// the old one. The drawing code must therefore read mSeriesIndex afresh and keep nothing derived
// from it between calls.
void zkDropLines::setSeriesIndex(long seriesIndex) { mSeriesIndex = seriesIndex; }

void zkDropLines::recordOutOfMemory(const wchar_t* operation)
{
    // Builds a location such as "zkDropLines/assignReferencePoint/1" from the operation name.
    setError(zkError::kOutOfMemory, mClassName + L"/" + operation + L"/1");
}

void zkDropLines::createLine(std::unique_ptr<zkLine2D_OLD>& line, const zkLine2D_OLD* other,
                             const wchar_t* location)
{
    // The old line goes first, so a failed allocation leaves no line rather than an outdated one.
    line.reset();
    try {
        if (other != nullptr) {
            line = std::make_unique<zkLine2D_OLD>(other);
        } else {
            line = std::make_unique<zkLine2D_OLD>(mUserSettings);
            zkBasicStroke const stroke(kDefaultLineWidth, zkStroke_OLD::kCapFlat,
                                       zkStroke_OLD::kDefaultLineJoin);
            zkBasicPaint const paint(4, kDefaultColor, kDefaultPattern);
            line->setBorderStroke(&stroke);
            line->setBorderPaint(&paint);
        }
    } catch (const std::bad_alloc&) {
        // The allocation may also fail while the stroke or paint is being set, after the line was
        // made; this drops such a half-styled line.
        line.reset();
        setError(zkError::kOutOfMemory, mClassName + location);
        return;
    }
    // A line that reports an error itself stays in place and only its error is taken over, so
    // callers have to test isError and not just the pointer.
    if (line->isError())
        setError(line->getError());
}

void zkDropLines::createXDropLine() { createLine(mXDropLine, nullptr, L"/createXDropLine/1"); }
void zkDropLines::createYDropLine() { createLine(mYDropLine, nullptr, L"/createYDropLine/1"); }

// A copy of nothing leaves the template absent.
void zkDropLines::createXDropLine(const zkLine2D_OLD* other)
{
    mXDropLine.reset();
    // The null test is essential: createLine reads a null source as a request for the grey default
    // line, which would switch on lines the source item does not have.
    if (other != nullptr)
        createLine(mXDropLine, other, L"/createXDropLine/2");
}

void zkDropLines::createYDropLine(const zkLine2D_OLD* other)
{
    mYDropLine.reset();
    if (other != nullptr)
        createLine(mYDropLine, other, L"/createYDropLine/2");
}

// Null leaves no reference line, and setUpLayer then moves on to the reference series or the axes.
void zkDropLines::createReferenceLine(const zkLine2D_OLD* other)
{
    mReferenceLine.reset();
    if (other != nullptr)
        createLine(mReferenceLine, other, L"/createReferenceLine/1");
}

void zkDropLines::createReferencePoint(const zkBasicSymbol* other)
{
    mReferencePoint.reset();
    if (other == nullptr)
        return;
    try {
        mReferencePoint = std::make_unique<zkBasicSymbol>(other);
    } catch (const std::bad_alloc&) {
        mReferencePoint.reset();
        recordOutOfMemory(L"createReferencePoint");
        return;
    }
    // The result is not needed here: the call is made to take over the copy's error, which set
    // then finds through isError.
    isReferencePointError();
}

void zkDropLines::createSeriesIndices(const std::vector<long>& indices)
{
    try {
        mSeriesIndices = indices;
    } catch (const std::bad_alloc&) {
        // An empty list counts as no reference series, so a failed copy cannot leave a partial
        // target.
        mSeriesIndices.clear();
        recordOutOfMemory(L"createSeriesIndices");
    }
}

// Without a template the lines to that axis are not drawn, while the other targets make a default
// template when they need one.
void zkDropLines::deleteXDropLine() { mXDropLine.reset(); }
void zkDropLines::deleteYDropLine() { mYDropLine.reset(); }
void zkDropLines::deleteReferencePoint() { mReferencePoint.reset(); }
void zkDropLines::deleteReferenceLine() { mReferenceLine.reset(); }
void zkDropLines::deleteSeriesIndices() { mSeriesIndices.clear(); }

bool zkDropLines::isReferencePointError() { return takeObjectError(mReferencePoint.get()); }
bool zkDropLines::isReferenceLineError() { return takeObjectError(mReferenceLine.get()); }

// The manager has read the series index: the statement's own arguments follow.
void zkDropLines::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    switch (statement->getFnIndex()) {
    case zkFunction::kDropLineStyle:
        assignStyle(statement);
        return;
    case zkFunction::kDropLineReferencePoint:
        assignReferencePoint(statement);
        return;
    case zkFunction::kDropLineReferenceLine:
        assignReferenceLine(statement);
        return;
    case zkFunction::kDropLineReferenceSeries:
        assignReferenceSeries(statement);
        return;
    // A statement of any other function leaves the item unchanged.
    default:
        return;
    }
}

// Replaces the template with a default line before reading, so nothing of an earlier style
// statement survives in it. The error test in between also protects the dereference, since a
// failed allocation leaves the pointer null.
void zkDropLines::assignTemplate(std::unique_ptr<zkLine2D_OLD>& line, zkAssign* statement,
                                 const wchar_t* location)
{
    createLine(line, nullptr, location);
    if (isError())
        return;
    line->assign(statement);
    if (line->isError())
        setError(line->getError());
}

// Every statement starts again from the grey default line; "z" makes no template.
void zkDropLines::assignStyle(zkAssign* statement)
{
    // A missing axis argument means all axes, which ends in the last branch below and styles both
    // templates.
    long const axis = statement->getShort(statement->getArgumentOffset(), kDefaultAxisIndex);
    // Steps over the axis, so that the template starts reading at the stroke.
    statement->moveArgumentOffset(1);
    if (axis == zkChart::kXAxisIndex) {
        assignTemplate(mXDropLine, statement, L"/createXDropLine/1");
    } else if (axis == zkChart::kYAxisIndex) {
        assignTemplate(mYDropLine, statement, L"/createYDropLine/1");
    } else if (axis != zkChart::kZAxisIndex) {
        // Both templates read the same arguments. The offset is saved because reading the X
        // template may move it, and without the reset Y could start in the wrong place.
        long const offset = statement->getArgumentOffset();
        assignTemplate(mXDropLine, statement, L"/createXDropLine/1");
        if (isError())
            return;
        statement->setArgumentOffset(offset);
        assignTemplate(mYDropLine, statement, L"/createYDropLine/1");
    }
}

// Drops the old object before making the new one. When it returns false the pointer is null, so
// callers must return before they use it.
template <class Object>
bool zkDropLines::createFromSettings(std::unique_ptr<Object>& object, const wchar_t* operation)
{
    object.reset();
    try {
        object = std::make_unique<Object>(mUserSettings);
    } catch (const std::bad_alloc&) {
        object.reset();
        recordOutOfMemory(operation);
        return false;
    }
    return true;
}

// After the four numbers: the border stroke, then the colour and pattern, which a symbol also
// takes for its fill.
void zkDropLines::assignAppearance(zkGObject_OLD& object, zkAssign* statement, bool withFill)
{
    // With the four numbers at k to k + 3, the stroke is read at k + 4 and the colour from k + 5.
    statement->moveArgumentOffset(4);
    object.assignBorderStroke(statement);
    if (takeObjectError(&object))
        return;
    statement->moveArgumentOffset(1);
    object.assignBorderPaint(statement);
    if (takeObjectError(&object) || !withFill)
        return;
    // The offset is not moved before this call, which is how the fill gets the same colour and
    // pattern arguments as the border.
    object.assignFillPaint(statement);
    takeObjectError(&object);
}

void zkDropLines::assignReferencePoint(zkAssign* statement)
{
    if (!createFromSettings(mReferencePoint, L"assignReferencePoint"))
        return;
    long const k = statement->getArgumentOffset();
    // The centre stays in user coordinates; it is mapped only when a series is drawn, because the
    // orientation is known only then.
    mReferencePoint->setCenter(statement->getFloat(k), statement->getFloat(k + 1));
    // An omitted type gives a bullet and an omitted size gives 9.
    mReferencePoint->setType(statement->getShort(k + 2, kDefaultReferencePointType));
    mReferencePoint->setSize(statement->getFloat(k + 3, kDefaultReferencePointSize));
    assignAppearance(*mReferencePoint, statement, true);
}

void zkDropLines::assignReferenceLine(zkAssign* statement)
{
    if (!createFromSettings(mReferenceLine, L"assignReferenceLine"))
        return;
    long const k = statement->getArgumentOffset();
    // The arguments at k to k + 3 are x1, y1, x2 and y2 in user coordinates, mapped to the device
    // at drawing time.
    mReferenceLine->setP1(statement->getFloat(k), statement->getFloat(k + 1));
    mReferenceLine->setP2(statement->getFloat(k + 2), statement->getFloat(k + 3));
    assignAppearance(*mReferenceLine, statement, false);
}

void zkDropLines::assignReferenceSeries(zkAssign* statement)
{
    // Each statement replaces the list and does not add to it.
    deleteSeriesIndices();
    try {
        // Takes every remaining argument as a series number from 1, so 2 and 3 give the list {2,
        // 3}. Nothing is checked here: an argument that falls back to the default 0, like a number
        // beyond the last series, is skipped when the lines are drawn.
        for (long k = statement->getArgumentOffset(); k < statement->getNumOfArguments(); ++k)
            mSeriesIndices.push_back(statement->getLong(k, kDefaultSeriesIndex));
    } catch (const std::bad_alloc&) {
        mSeriesIndices.clear();
        recordOutOfMemory(L"assignReferenceSeries");
    }
}

bool zkDropLines::hasMapping() const { return mAxisManager != nullptr; }

// With exchange, the user point (3, 10) gives mapXValue(10) and mapYValue(3): the values change
// places but each axis keeps its own mapping. Without an axis manager the position is (0, 0).
void zkDropLines::mapPoint(bool exchange, const double* point, float* position) const
{
    position[0] = position[1] = 0.0f;
    if (!hasMapping())
        return;
    position[0] = mAxisManager->mapXValue(exchange ? point[1] : point[0]);
    position[1] = mAxisManager->mapYValue(exchange ? point[0] : point[1]);
}

// One start point is enough, because all lines to this axis end at the same device y. The result
// is 0 without an axis manager.
float zkDropLines::mapXAxis() const
{
    float start[2] = {0.0f, 0.0f};
    if (hasMapping())
        mAxisManager->getAxisStartPointDC(0, start);
    return start[1];
}

float zkDropLines::mapYAxis() const
{
    float start[2] = {0.0f, 0.0f};
    if (hasMapping())
        mAxisManager->getAxisStartPointDC(1, start);
    return start[0];
}

long zkDropLines::getNumOfItems() const
{
    // The item counts series from 1 and the data manager from 0, so series 1 is asked for as 0. An
    // item for all series holds 0 and must be lent a real number before its data is read.
    return mDataManager ? mDataManager->getNumOfItems(mSeriesIndex - 1) : 0;
}

bool zkDropLines::isValidPoint(long item) const
{
    return mDataManager != nullptr && mDataManager->isValidPoint(mSeriesIndex - 1, item);
}

void zkDropLines::getPointUC(long item, double* point) const
{
    point[0] = point[1] = 0.0;
    if (mDataManager)
        mDataManager->getPoint(mSeriesIndex - 1, item, point);
}

// Here c already counts from 0, unlike mSeriesIndex. When the result is false, position has not
// been written and must not be used.
bool zkDropLines::getPosition(long c, long item, bool isHorizontal, float* position) const
{
    if (mDataManager == nullptr || !mDataManager->isValidPoint(c, item))
        return false;
    double point[2] = {0.0, 0.0};
    mDataManager->getPoint(c, item, point);
    mapPoint(isHorizontal, point, position);
    return true;
}

// The targets in order of precedence: a reference point hides a reference line and reference
// series, whichever statement came first.
void zkDropLines::setUpLayer(zkLayerManager* layerManager, bool isHorizontal)
{
    // Without a mapping every point would land on (0, 0), so nothing is drawn at all.
    if (layerManager == nullptr || !hasMapping())
        return;
    if (mReferencePoint)
        setUpDropLinesToPoint(layerManager, isHorizontal);
    else if (mReferenceLine)
        setUpDropLinesToLine(layerManager, isHorizontal);
    else if (!mSeriesIndices.empty())
        setUpDropLinesToSeries(layerManager, isHorizontal);
    else
        setUpDropLinesToAxes(layerManager, isHorizontal);
}

std::unique_ptr<zkLine2D_OLD> zkDropLines::createWorkingLine(zkLine2D_OLD& lineTemplate) const
{
    auto line = std::make_unique<zkLine2D_OLD>(mUserSettings);
    // This changes the stroke of the template itself, which is why the parameter is not const. A
    // flat cap ends the line exactly at its end point, whatever cap the template had before.
    if (zkStroke_OLD* stroke = lineTemplate.getBorderStroke())
        stroke->setLineCap(zkStroke_OLD::kCapFlat);
    line->setBorderStroke(lineTemplate.getBorderStroke());
    line->setBorderPaint(lineTemplate.getBorderPaint());
    return line;
}

void zkDropLines::addLayer(zkLayerManager* layerManager, const zkLayer_OLD& layer)
{
    if (layer.isError()) {
        takeError(&layer);
        return;
    }
    // A series without valid points may leave its layer empty, and such a layer is not passed on.
    if (layer.isEmpty())
        return;
    layerManager->addLayer(layer);
    // An error of the layer manager moves to the item, where the item list looks for it after
    // drawing.
    takeError(layerManager);
}

// A template made here stays in the item for later calls. An error recorded earlier also gives
// false, even when the template exists.
bool zkDropLines::ensureTemplate(bool isX)
{
    if (isX && !mXDropLine)
        createXDropLine();
    else if (!isX && !mYDropLine)
        createYDropLine();
    return !isError();
}

// The fill routine gets one working line and moves it from point to point, so the template stays
// free of positions. It runs inside the try block, so an allocation that fails while lines are
// being added is caught here too and the layer is not added.
template <class Fill>
void zkDropLines::buildLayer(zkLayerManager* layerManager, zkLine2D_OLD& lineTemplate,
                             const wchar_t* operation, Fill fill)
{
    try {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesDropLines, mSeriesIndex,
                          layerManager->getCurrentClipRect());
        std::unique_ptr<zkLine2D_OLD> line = createWorkingLine(lineTemplate);
        fill(layer, *line);
        addLayer(layerManager, layer);
    } catch (const std::bad_alloc&) {
        recordOutOfMemory(operation);
    }
}

// The array p is reused for each item, so a visitor that needs a position later must copy it.
// Invalid items are passed over, but i remains the item's index in the data.
template <class Visit>
void zkDropLines::forEachPosition(bool isHorizontal, Visit visit) const
{
    float p[2];
    for (long i = 0; i < getNumOfItems(); ++i)
        if (getPosition(mSeriesIndex - 1, i, isHorizontal, p))
            visit(i, p);
}

void zkDropLines::setUpDropLinesToPoint(zkLayerManager* layerManager, bool isHorizontal)
{
    // The X template styles these lines in both orientations; the Y template plays no part.
    if (!ensureTemplate(true))
        return;
    buildLayer(layerManager, *mXDropLine, L"setUpDropLinesToPoint",
               [&](zkLayer_OLD& layer, zkLine2D_OLD& line) {
                   const double center[2] = {mReferencePoint->getXCenter(),
                                             mReferencePoint->getYCenter()};
                   float r[2];
                   // The centre is exchanged just like the data points, so both lie in the same
                   // device space.
                   mapPoint(isHorizontal, center, r);
                   line.setP1(r);
                   forEachPosition(isHorizontal, [&](long, const float* p) {
                       line.setP2(p);
                       layer.addLine(line);
                   });
                   // The stored point keeps its user coordinates for the next series.
                   zkBasicSymbol symbol(*mReferencePoint);
                   symbol.setCenter(r);
                   // Added once for each series drawn, even when the series has no valid point, so
                   // this layer is never empty.
                   layer.addSymbol(symbol);
               });
}

// Each line runs vertically on the device from the point to the reference line or its
// extension; a reference line that is vertical on the device meets none of them.
void zkDropLines::setUpDropLinesToLine(zkLayerManager* layerManager, bool isHorizontal)
{
    if (!ensureTemplate(true))
        return;
    buildLayer(layerManager, *mXDropLine, L"setUpDropLinesToLine",
               [&](zkLayer_OLD& layer, zkLine2D_OLD& line) {
                   const double start[2] = {mReferenceLine->getX1(), mReferenceLine->getY1()};
                   const double end[2] = {mReferenceLine->getX2(), mReferenceLine->getY2()};
                   float a[2];
                   float b[2];
                   mapPoint(isHorizontal, start, a);
                   mapPoint(isHorizontal, end, b);
                   forEachPosition(isHorizontal, [&](long, const float* p) {
                       const bool nearZero =
                           zkGRAPH::zkMath::abs(p[1]) < zkGRAPH::zkMath::kEpsilon;
                       // Gives a second point with the same x, so that p and q define a vertical
                       // line. A y of 200 gives 220. Near 0 the factor would return almost the
                       // same point and no direction, hence the added 1. With a = (0, 100), b =
                       // (100, 200) and p = (50, 200), the crossing is (50, 150).
                       const float q[2] = {p[0], nearZero ? p[1] + 1.0f : float(p[1] * 1.1)};
                       float crossing[2];
                       if (!zkLine2D_OLD::intersectLines(a, b, p, q, crossing))
                           return;
                       line.setP1(p);
                       line.setP2(crossing);
                       layer.addLine(line);
                   });
                   // The device positions go into a copy, because the stored line has to keep its
                   // user coordinates for the next series and for getLimits.
                   zkLine2D_OLD reference(*mReferenceLine);
                   reference.setP1(a);
                   reference.setP2(b);
                   layer.addLine(reference);
               });
}

// A vertical chart joins its points with the X template, a horizontal one with the Y template.
void zkDropLines::setUpDropLinesToSeries(zkLayerManager* layerManager, bool isHorizontal)
{
    if (!ensureTemplate(!isHorizontal))
        return;
    long const numOfSeries = mDataManager ? mDataManager->getNumOfChartSeries() : 0;
    buildLayer(layerManager, isHorizontal ? *mYDropLine : *mXDropLine, L"setUpDropLinesToSeries",
               [&](zkLayer_OLD& layer, zkLine2D_OLD& line) {
                   forEachPosition(isHorizontal, [&](long i, const float* p) {
                       line.setP1(p);
                       float other[2];
                       for (long r : mSeriesIndices) {
                           // Skips the series itself, numbers outside 1 to numOfSeries and
                           // partners whose item i is not valid. For series 2 of 3 with the list
                           // {0, 1, 2, 3, 9}, only 1 and 3 are joined. Partners are matched by
                           // item index, not by x value, and a number listed twice is drawn twice.
                           if (r == mSeriesIndex || r < 1 || r > numOfSeries ||
                               !getPosition(r - 1, i, isHorizontal, other))
                               continue;
                           line.setP2(other);
                           layer.addLine(line);
                       }
                   });
               });
}

// The axis positions stay where the axes are, also when a horizontal chart exchanges the
// coordinates of its points.
void zkDropLines::setUpDropLinesToAxes(zkLayerManager* layerManager, bool isHorizontal)
{
    // No default is made here, unlike for the other targets: a missing template means that no
    // lines go to this axis.
    if (mXDropLine) {
        float const y0 = mapXAxis();
        buildLayer(layerManager, *mXDropLine, L"setUpDropLinesToAxes",
                   [&](zkLayer_OLD& layer, zkLine2D_OLD& line) {
                       forEachPosition(isHorizontal, [&](long, const float* p) {
                           line.setP1(p);
                           // The line keeps the x of its point: p = (120, 80) with y0 = 300 ends
                           // at (120, 300).
                           line.setP2(p[0], y0);
                           layer.addLine(line);
                       });
                   });
        // A failed X layer also keeps the Y layer from being drawn.
        if (isError())
            return;
    }
    if (mYDropLine) {
        float const x0 = mapYAxis();
        buildLayer(layerManager, *mYDropLine, L"setUpDropLinesToAxes",
                   [&](zkLayer_OLD& layer, zkLine2D_OLD& line) {
                       forEachPosition(isHorizontal, [&](long, const float* p) {
                           line.setP1(p);
                           // The line keeps the y of its point: p = (120, 80) with x0 = 40 ends at
                           // (40, 80).
                           line.setP2(x0, p[1]);
                           layer.addLine(line);
                       });
                   });
    }
}

namespace {

// Only ever extends the range, so limits must hold a minimum and a maximum on entry. [2, 8] with
// 10 becomes [2, 10], and 5 changes nothing. A NaN value also leaves it alone, because every
// comparison with it is false.
void widen(double* limits, double value)
{
    limits[0] = std::min(limits[0], value);
    limits[1] = std::max(limits[1], value);
}

} // namespace

// The reference point's coordinate, or else the reference line's two.
void zkDropLines::getLimits(double* limits, bool isX) const
{
    if (limits == nullptr)
        return;
    // Follows the precedence of setUpLayer: a line hidden by a reference point does not stretch
    // the axes. Reference series and the axes as targets add nothing. The values are user
    // coordinates and are not exchanged for horizontal charts.
    if (mReferencePoint) {
        widen(limits, isX ? mReferencePoint->getXCenter() : mReferencePoint->getYCenter());
    } else if (mReferenceLine) {
        widen(limits, isX ? mReferenceLine->getX1() : mReferenceLine->getY1());
        widen(limits, isX ? mReferenceLine->getX2() : mReferenceLine->getY2());
    }
}

void zkDropLines::getXLimits(double* limits) const { getLimits(limits, true); }
void zkDropLines::getYLimits(double* limits) const { getLimits(limits, false); }

void zkDropLines::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    // Writes the series numbers only; the templates, the reference point and the reference line do
    // not appear in the log.
    zkLogFile::write(L"long seriesIndex:", mSeriesIndex);
    zkLogFile::write(L"vector<long> seriesIndices:", mSeriesIndices);
}
