/*
 * Draws series of (x, y) pairs as outlines, symbols and arrows around a centre, giving the layer
 * manager shadows first and labels last. The constructor and assignOptions read the settings from
 * statements. setUp then caches the centre, the wedge and grid flags and the scaling minimum, so
 * it must run before setUpLayers. An outline goes through setUpPathData, which maps values to
 * device points, setUpPath, which joins them and adds a doughnut's hole, and addOutline, which
 * shifts shadows and converts the path. Symbols and arrows place their items with getPointDC
 * instead. Failures are mostly recorded as an error state that later steps test.
 */
#include "zkPolarChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "zkArrowSymbol.h"
#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLegend.h"
#include "zkLine2D_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkStroke_OLD.h"

using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;

// Defined here rather than in the header, which declares the constant without including zkGrid.h.
const short zkPolarChart::kDefaultGridShape = zkGrid::kOval;

namespace {
constexpr unsigned long kAllPoints = std::numeric_limits<unsigned long>::max();
// Turns the start and arc angles from degrees into radians for the wedge-shaped hole: 90 degrees
// become 90 * kPi / 180, about 1.571.
constexpr double kPi = 3.14159265358979323846;
} // namespace

// Defaults come first, so that the appearance read from the statement lands on top of them. The
// two angles are the statement's own arguments; left out, they give a full circle starting at 0
// degrees.
zkPolarChart::zkPolarChart(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    // A virtual call inside a constructor reaches this class's version, even when the object being
    // built is of a derived type.
    setDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    long const o = statement->getArgumentOffset();
    setStartAngle(statement->getFloat(o, kDefaultStartAngle));
    setArcAngle(statement->getFloat(o + 1, kDefaultArcAngle));
    // Tested after assignAppearance and filterAppearance, since both may change whether the chart
    // has symbols.
    if (getHasSymbol())
        setDefaultLegendMarkerType(
            static_cast<short>(zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol));
    // The inner radius is an option of its own statement, so a chart is no doughnut until
    // assignOptions says so.
    mIsDonut = false;
    mDoFillDoughnut = true;
    mDoShiftIntervalValues = false;
}

// The kind parameters go in before the copy. Setting them afterwards would put the default grid
// shape over the one copied from the other chart.
zkPolarChart::zkPolarChart(const zkPolarChart* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkPolarChart::~zkPolarChart() = default;

// Fixes what makes the chart polar, whatever the statement says. It also resets the grid shape, so
// it has to run before any option that chooses one.
void zkPolarChart::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kPolar);
    setGridShape(kDefaultGridShape);
    setNumOfDimensions(2);
    // One chart series needs two data series, one for x and one for y; getPointDC reads them as
    // dimensions 0 and 1 of the same item.
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
}

short zkPolarChart::getID() const { return kChartID; }

// Leaves the argument untouched and reports that there are no specs.
bool zkPolarChart::getSpecs(zkObjectSpecs*) { return false; }

// Resets the options of this class after those of the base. The flags and the centre that setUp
// derives are not touched here.
void zkPolarChart::setDefaults()
{
    zkBaseChart::setDefaults();
    mNumOfSpokes = kDefaultNumOfSpokes;
    mDoAddArrows = kDefaultDoAddArrows;
    mDoClose = kDefaultDoClose;
    mDoFillDoughnut = kDefaultDoFillDoughnut;
    try {
        // The list holds one entry by default, never none. An exception is turned into the chart's
        // error state instead of leaving the method.
        scalingAxisIndices.assign(1, kDefaultScalingAxisIndex);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/setDefaults/1");
    }
}

// Copies the options only if the base part could be copied; otherwise the fields below keep their
// values. The wedge and grid flags, the scaling minimum and the centre are left out because setUp
// computes them anew.
void zkPolarChart::set(const zkPolarChart* other)
{
    if (!copyBaseOf(other))
        return;
    mNumOfSpokes = other->mNumOfSpokes;
    mDoAddArrows = other->mDoAddArrows;
    mDoClose = other->mDoClose;
    mDoFillDoughnut = other->mDoFillDoughnut;
    mIsDonut = other->mIsDonut;
    scalingAxisIndices = other->scalingAxisIndices;
}

// Every statement sets all seven options: one left out returns to its default.
void zkPolarChart::assignOptions(zkAssign* statement)
{
    // Statements for other functions pass through without any effect.
    if (statement->getFnIndex() != zkFunction::kPolarChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    try {
        // The old indices go first, since push_back would otherwise append to those of an earlier
        // statement.
        scalingAxisIndices.clear();
        long const n = statement->getNumOfItems(o);
        for (long k = 0; k < n; ++k)
            scalingAxisIndices.push_back(statement->getNthLong(o, k));
        // An empty list falls back to the default index, so the chart still names an axis to
        // scale.
        if (n <= 0)
            scalingAxisIndices.push_back(kDefaultScalingAxisIndex);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/setOptions/1");
        // Leaves before the remaining six options are read, so they keep their former values.
        return;
    }
    short const grid = statement->getShort(o + 1, kDefaultGridShape);
    // A rectangular grid has no meaning around a centre: the chart shows none.
    setGridShape(grid == zkGrid::kRect ? zkGrid::kNone : grid);
    mDoAddArrows = statement->getBoolean(o + 2, kDefaultDoAddArrows);
    // The argument asks for an open outline while the field stores a closed one, hence the
    // negation. Left out, it reads as false and the outline is closed.
    mDoClose = !statement->getBoolean(o + 3, false);
    mNumOfSpokes = static_cast<short>(statement->getLong(o + 4, kDefaultNumOfSpokes));
    setInnerRadiusPercent(statement->getFloat(o + 5, kDefaultInnerRadiusPercent));
    // Read back after the radius is set. A radius within kEpsilon of zero counts as no hole.
    mIsDonut = getInnerRadiusPercent() > zkGRAPH::zkMath::kEpsilon;
    mDoFillDoughnut = statement->getBoolean(o + 6, kDefaultDoFillDoughnut);
}

// Collects the values that the drawing methods read many times. It has to run again after a change
// of options, angles or axes, because nothing else refreshes these fields.
void zkPolarChart::setUp()
{
    setUpBasics();
    // After a failure in setUpBasics the cached fields keep what they held before.
    if (isError())
        return;
    mDoShiftIntervalValues = false;
    mIsWedge = getIsWedge();
    mHasOvalGrid = getGridShape() == zkGrid::kOval;
    mDoSweep = getArcAngle() > 0.0f;
    const zkAxisScaling* scaling = getAxisMngRef() ? getAxisMngRef()->getScaling(0) : nullptr;
    // The value at the edge of the hole; setUpPathData maps it to get the radii of an oval hole.
    // Without an axis manager or scaling it is 0.
    mMinScalingValue = scaling ? scaling->getMinUC() : 0.0;
    float centre[2];
    getCenterPointDC(centre);
    mCenterPointDC.set(centre[0], centre[1]);
}

// Extrapolated along the horizontal scaling of axis 0; a scaling without device length puts
// its minimum at the centre.
double zkPolarChart::getCenterUC() const
{
    const zkAxisScaling* h = getAxisMngRef() ? getAxisMngRef()->getHScaling(0) : nullptr;
    if (h == nullptr)
        return 0.0;
    double const minUC = h->getMinUC();
    double const maxUC = h->getMaxUC();
    double const minDC = h->getMinDC();
    double const maxDC = h->getMaxDC();
    double const cx = mCenterPointDC.x;
    // Guards the division below, whose divisor is this same difference.
    if (std::fabs(minDC - maxDC) < zkGRAPH::zkMath::kEpsilon)
        return minUC;
    return (maxUC * (minDC - cx) - minUC * (maxDC - cx)) / (minDC - maxDC);
}

// The caller passes in the centre value, so that a loop over many items computes it once. The
// point array must have room for two floats.
void zkPolarChart::getPointDC(long s, long i, double centerValue, float* point) const
{
    // Gives the caller a defined point even when there are no axes or data to map with.
    point[0] = 0.0f;
    point[1] = 0.0f;
    if (getAxisMngRef() == nullptr || getDataRef() == nullptr)
        return;
    getAxisMngRef()->mapCartesianToPolarValue(getValue(s, 0, i), getValue(s, 1, i), point,
                                              centerValue);
}

// Works out the centre value on every call; loops in this class use the four-argument form
// instead.
void zkPolarChart::getPointDC(long s, long i, float* point) const
{
    getPointDC(s, i, getCenterUC(), point);
}

// An item without both values has no place: it is left out of the outline rather than
// pulling it to the drawing's corner.
void zkPolarChart::setUpPathData(long s, std::vector<zkPoint2D>& points,
                                 std::vector<zkPoint2D>& holePoints, zkPoint2D& holeRadii) const
{
    long const n = getNumOfItems(s);
    double const c = getCenterUC();
    points.clear();
    // A negative item count is raised to 0 before the cast, which would otherwise turn it into a
    // huge size.
    points.reserve(static_cast<std::size_t>(std::max(n, 0L)));
    for (long i = 0; i < n; ++i) {
        if (!isValidItem(s, i))
            continue;
        float p[2];
        getPointDC(s, i, c, p);
        points.emplace_back(p[0], p[1]);
    }
    if (!mIsDonut || getAxisMngRef() == nullptr)
        return;
    // One point per spoke, with a negative spoke number treated as 0. The loop runs downwards but
    // stores by index, so the points end up in spoke order.
    holePoints.assign(static_cast<std::size_t>(std::max<short>(mNumOfSpokes, 0)), zkPoint2D());
    for (long k = mNumOfSpokes - 1; k >= 0; --k) {
        float p[2];
        getAxisMngRef()->getAxisStartPointDC(k, p);
        holePoints[static_cast<std::size_t>(k)].set(p[0], p[1]);
    }
    if (!mHasOvalGrid)
        return;
    float across[2];
    float down[2];
    // Angle pi/2 supplies the horizontal radius and angle 0 the vertical one. They are measured
    // separately because the plot area need not be square.
    getAxisMngRef()->mapPolarValue(kPi / 2.0, mMinScalingValue, across, c);
    getAxisMngRef()->mapPolarValue(0.0, mMinScalingValue, down, c);
    // The absolute value makes the radius independent of the side of the centre on which the
    // mapped point falls.
    holeRadii.set(std::fabs(across[0] - mCenterPointDC.x), std::fabs(down[1] - mCenterPointDC.y));
}

namespace {
struct Box {
    double left, top, right, bottom;
};

// Needs at least one point, as the first one seeds all four edges. Here top is the smaller y.
Box boxOf(const std::vector<zkPoint2D>& points)
{
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const zkPoint2D& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Points on the edge count as inside.
bool inside(const Box& b, double x, double y)
{
    return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}
} // namespace

// Compares bounding boxes, not the outlines themselves, so the answer is approximate for slanted
// shapes. With a hole box from 40 to 60 both ways, an outline box from 45 to 55 is enclosed, one
// from 50 to 90 intersects, and one from 70 to 90 is excluded.
long zkPolarChart::calculatePathDounutFlag(const std::vector<zkPoint2D>& holePoints,
                                           const std::vector<zkPoint2D>& points) const
{
    // Fewer than two points on either side make no usable box. This also covers charts without a
    // hole, whose holePoints stay empty.
    if (holePoints.size() < 2 || points.size() < 2)
        return kPathDonutExclude;
    Box const h = boxOf(holePoints);
    Box const p = boxOf(points);
    // Two opposite corners suffice, because both boxes are parallel to the axes.
    if (inside(h, p.left, p.top) && inside(h, p.right, p.bottom))
        return kPathDonutEnclose;
    // The boxes are apart only if one begins strictly beyond the end of the other; boxes that
    // merely touch count as intersecting.
    if (!(p.left > h.right) && !(p.top > h.bottom) && !(h.left > p.right) && !(h.top > p.bottom))
        return kPathDonutIntersect;
    return kPathDonutExclude;
}

// Appends the series outline and, where needed, the hole as a further figure of the same path.
// Fills, borders and their shadows all get their geometry here, so a change shows in each of them.
void zkPolarChart::setUpPath(zkPath2D& path, long s) const
{
    std::vector<zkPoint2D> points;
    std::vector<zkPoint2D> holePoints;
    zkPoint2D holeRadii;
    setUpPathData(s, points, holePoints, holeRadii);
    // A series without valid items leaves the path as it was. It also gets no hole.
    if (points.empty())
        return;
    const zkLineShape_OLD* shape = getBorderShape(s);
    // A series without a border shape is drawn with straight lines.
    bool const smooth = shape != nullptr && shape->getType() == zkLineShape_OLD::kSmooth;
    long const flag = calculatePathDounutFlag(holePoints, points);
    long const last = mDoClose ? zkPath2D::kLastPointClose : zkPath2D::kLastPointRegular;
    if (smooth)
        path.addSmoothPolygon(points, shape->getTensionFactor(), zkPath2D::kFirstPointMoveTo, last,
                              0, kAllPoints);
    else
        path.addPolygon(points, zkPath2D::kFirstPointMoveTo, last, 0, kAllPoints);
    // With mDoFillDoughnut the polygon may cover the hole. For an outline clear of the hole there
    // is nothing to cut, and a hole figure added there would stand as a shape of its own.
    if (!mIsDonut || mDoFillDoughnut || flag == kPathDonutExclude)
        return;
    double const cx = mCenterPointDC.x;
    double const cy = mCenterPointDC.y;
    double const rx = holeRadii.x;
    double const ry = holeRadii.y;
    if (mHasOvalGrid && mIsWedge) {
        path.addWedge(cx - rx, cy - ry, 2 * rx, 2 * ry, getStartAngle() * kPi / 180.0,
                      getArcAngle() * kPi / 180.0, 0.0);
    } else if (mHasOvalGrid) {
        // The oval is given by its corner and full size: centre (200, 150) with radii 30 and 20
        // becomes corner (170, 130), width 60 and height 40.
        path.addOval(cx - rx, cy - ry, 2 * rx, 2 * ry);
    } else if (mIsWedge) {
        // Without an oval grid the hole follows the inner spoke ends. In a wedge the last spoke
        // does not lead back to the first, so the figure is closed through the centre.
        path.addPolygon(holePoints, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointRegular, 0,
                        kAllPoints);
        path.lineTo(mCenterPointDC);
        path.close();
    } else {
        path.addPolygon(holePoints, zkPath2D::kFirstPointMoveTo, zkPath2D::kLastPointClose, 0,
                        kAllPoints);
    }
}

// Shifts the finished path, so that outline and hole move together by the series' shadow offsets.
void zkPolarChart::addOutline(zkPath2D_OLD& object, long s, bool shadow) const
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    setUpPath(path, s);
    if (shadow) {
        float offsets[2];
        getShadowOffsets(s, offsets);
        path.translate(offsets[0], offsets[1]);
    }
    object.setPath_CONVERT(path.getVerbs(), path.getPoints());
}

// The first callback selects the series that have a fill or fill shadow, the second supplies the
// geometry of each one's path object.
void zkPolarChart::addFillLayers(zkLayerManager* layers, bool shadow)
{
    std::vector<float> none;
    std::vector<float> noneY;
    zkSeriesLayers::addOutlineLayers(
        *this, layers, zkSeriesLayers::Outline::Fill, shadow, none, noneY,
        [&](long s) { return zkSeriesLayers::hasOutline(*this, s, zkSeriesLayers::Outline::Fill,
                                                        shadow); },
        [&](zkPath2D_OLD& object, long s) { addOutline(object, s, shadow); });
}

void zkPolarChart::addFillShadows(zkLayerManager* layers) { addFillLayers(layers, true); }

void zkPolarChart::addFills(zkLayerManager* layers) { addFillLayers(layers, false); }

// Builds the path object for one series and passes its ownership on. When the object reports an
// error, the method returns before that and the unique_ptr frees it.
void zkPolarChart::addBorderLayer(zkLayerManager* layers, long s, bool shadow)
{
    using Outline = zkSeriesLayers::Outline;
    if (!zkSeriesLayers::hasOutline(*this, s, Outline::Border, shadow))
        return;
    std::unique_ptr<zkPath2D_OLD> object =
        zkSeriesLayers::createOutlinePath(*this, s, Outline::Border, shadow, 1);
    // The stroke may be null, in which case there is no cap to set.
    if (zkStroke_OLD* stroke = object->getBorderStroke())
        stroke->setLineCap(zkStroke_OLD::kCapFlat);
    addOutline(*object, s, shadow);
    if (isError(*object))
        return;
    zkSeriesLayers::addPathLayer(*this, layers, zkSeriesLayers::getOutlineLayerType(Outline::Border, shadow),
                                 s, shadow ? getShadowClipRect() : getPlotClipRect(),
                                 std::move(object));
}

void zkPolarChart::addBorderShadows(zkLayerManager* layers, long s)
{
    addBorderLayer(layers, s, true);
}

void zkPolarChart::addBorders(zkLayerManager* layers, long s) { addBorderLayer(layers, s, false); }

// The callback returns false for an item without valid values, which tells the shared step that
// there is no position for it.
void zkPolarChart::addSymbolLayer(zkLayerManager* layers, long s, bool shadow)
{
    double const c = getCenterUC();
    zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, [&](long i, float* point) {
        if (!isValidItem(s, i))
            return false;
        getPointDC(s, i, c, point);
        return true;
    });
}

void zkPolarChart::addSymbolShadows(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, true);
}

void zkPolarChart::addSymbols(zkLayerManager* layers, long s) { addSymbolLayer(layers, s, false); }

// Every arrow is a line of its own: one line reused for all items would carry the heads of
// every earlier item as well.
void zkPolarChart::addArrowLayer(zkLayerManager* layers, long s, bool shadow)
{
    // The chart's option switches off all arrows; with it on, the series' own style still decides.
    if (!mDoAddArrows || (shadow ? !hasArrowShadows(s) : !hasArrows(s)))
        return;
    try {
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        float start[2];
        getCenterPointDC(start);
        // Start and end are shifted by the same offsets, so the shadow runs parallel to its arrow.
        // For the arrow itself the offsets stay 0.
        start[0] += offsets[0];
        start[1] += offsets[1];
        double const c = getCenterUC();
        const zkLine2D_OLD* arrow = getArrow(s);
        const zkArrowSymbol* head = nullptr;
        // Only an arrow symbol in first place supplies head measures. With any other symbol, or
        // none, head stays null and the lines are drawn without heads.
        if (arrow != nullptr && arrow->hasSymbols() &&
            arrow->getNthSymbol(0) != nullptr &&
            arrow->getNthSymbol(0)->getID() == zkGObject_OLD::kArrowSymbol)
            head = dynamic_cast<const zkArrowSymbol*>(arrow->getNthSymbol(0));
        zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesArrowShadows : zkLayer_OLD::kSeriesArrows, s,
                          shadow ? getShadowClipRect() : getPlotClipRect());
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            auto line = std::make_unique<zkLine2D_OLD>(getUserSettings());
            line->setBorderStroke(getArrowStroke(s));
            line->setBorderPaint(shadow ? getShadowPaint(s) : getArrowPaint(s));
            if (zkStroke_OLD* stroke = line->getBorderStroke())
                stroke->setLineCap(zkStroke_OLD::kCapFlat);
            // Leaving here or at the layer test below skips handOver, so the layer manager
            // receives no partial set of arrows for this series.
            if (isError(*line))
                return;
            float end[2];
            getPointDC(s, i, c, end);
            end[0] += offsets[0];
            end[1] += offsets[1];
            line->setP1(start);
            line->setP2(end);
            if (head != nullptr)
                line->addArrow(static_cast<short>(arrow->getArrowHeadLocation()),
                               head->getHeadLength(), head->getHeadWidth(), head->getHeadInset(),
                               head->getHeadIsHollow());
            layer.addLine(std::move(line));
            if (isError(layer))
                return;
        }
        // Reached only when every valid item has its line in the layer.
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory,
                 getClassName() + (shadow ? L"/addArrowShadows/1" : L"/addArrows/1"));
    }
}

void zkPolarChart::addArrowShadows(zkLayerManager* layers, long s)
{
    addArrowLayer(layers, s, true);
}

void zkPolarChart::addArrows(zkLayerManager* layers, long s) { addArrowLayer(layers, s, false); }

// Both values of an item must lie within the label style's limits.
void zkPolarChart::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    zkSeriesLayers::addItemLabels(*this, layers, [this](long s, long i) {
        // Validity is tested first, so the values of an incomplete item are not looked up.
        return isValidItem(s, i) && isValidLabel(s, getValue(s, 0, i)) &&
               isValidLabel(s, getValue(s, 1, i));
    });
}

// Order decides what covers what: shadows, then fills, then borders, symbols and arrows, and
// labels at the end. A step helper returning true ends the method, so nothing is added after a
// failure.
void zkPolarChart::setUpLayers(zkLayerManager* layers)
{
    // The clip rectangles must exist before any layer is made, as each layer takes one of them
    // when it is created.
    setUpPlotClipRect();
    if (isError())
        return;
    if (getHasShadow()) {
        setUpShadowClipRect();
        if (zkSeriesLayers::runSteps(*this, layers, {&zkPolarChart::addFillShadows}) ||
            zkSeriesLayers::forEachSeries(
                *this, [&](long s) { addBorderShadows(layers, s); },
                [&](long s) { addSymbolShadows(layers, s); },
                [&](long s) { addArrowShadows(layers, s); }))
            return;
    }
    if (zkSeriesLayers::runSteps(*this, layers, {&zkPolarChart::addFills}) ||
        zkSeriesLayers::forEachSeries(
            *this, [&](long s) { addBorders(layers, s); }, [&](long s) { addSymbols(layers, s); },
            [&](long s) { addArrows(layers, s); }))
        return;
    addLabels(layers);
}

// Writes nothing unless the dump frame is active. The base chart follows under the frame's path,
// which nests its entries below this object.
void zkPolarChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short mNumOfSpokes:", mNumOfSpokes);
    zkLogFile::write(L"bool  mDoAddArrows:", mDoAddArrows);
    zkLogFile::write(L"bool  mDoClose:", mDoClose);
    zkLogFile::write(L"bool  mDoShiftIntervalValues:", mDoShiftIntervalValues);
    zkLogFile::write(L"bool  mIsWedge:", mIsWedge);
    zkLogFile::write(L"bool  mIsDonut:", mIsDonut);
    zkLogFile::write(L"bool  mHasOvalGrid:", mHasOvalGrid);
    zkLogFile::write(L"bool  mDoSweep:", mDoSweep);
    zkLogFile::write(L"tReal mMinScalingValue:", mMinScalingValue);
    zkLogFile::write(L"vector<long> scalingAxisIndices:", scalingAxisIndices);
    zkBaseChart::dump(level, frame.getPath());
}
