#include "zkContourPlot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkException.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkSerialize.h"
#include "zkStroke_OLD.h"
#include "zkVertex2D.h"

namespace zkGRAPH {

namespace {

// A path object stroked with the given stroke and paint, its ends cut flat.
std::unique_ptr<zkPath2D_OLD> createStrokedPath(zkBaseChart const& chart, zkStroke_OLD* stroke,
                                                zkPaint_OLD* paint)
{
    auto object = std::make_unique<zkPath2D_OLD>(chart.getUserSettings());
    object->setBorderStroke(stroke);
    object->setBorderPaint(paint);
    if (zkStroke_OLD* own = object->getBorderStroke())
        own->setLineCap(zkStroke_OLD::kCapFlat);
    return object;
}

// The spreads of heights, in decades, that the automatic scale serves as they are.
constexpr double kOrdinaryDecades[2] = {-3.0, 12.0};
// Heights this many units of their levels from 0 are counted from a multiple of kCountedFrom
// units.
constexpr double kFarFromZero = 1e9;
constexpr double kCountedFrom = 1e6;

// Drops every point that lies where an earlier one lies, and its item with it: the places the
// triangulation keeps, found as it finds them.
void keepFirstAtEachPlace(std::vector<zkPoint2D>& points, std::vector<long>& items)
{
    std::vector<zkVertex2D> sorted;
    sorted.reserve(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        sorted.emplace_back(static_cast<uint32_t>(k), points[k].getX(), points[k].getY());
    std::stable_sort(sorted.begin(), sorted.end(), [](zkVertex2D const& a, zkVertex2D const& b) {
        return zkVertex2D::isOutOfOrder(b, a);
    });
    zkVertex2D::keepFirstAtEachPlace(sorted);
    std::vector<bool> keep(points.size(), false);
    for (zkVertex2D const& vertex : sorted)
        keep[vertex.getID()] = true;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!keep[k])
            continue;
        points[kept] = points[k];
        items[kept++] = items[k];
    }
    points.resize(kept);
    items.resize(kept);
}

// Whether the axes mirror the data: on a page whose y points down, or with one axis reversed.
bool isMirrored(zkAxisScaling const* x, zkAxisScaling const* y)
{
    double const sx = x != nullptr ? x->mapValue(1.0) - x->mapValue(0.0) : 1.0;
    double const sy = y != nullptr ? y->mapValue(1.0) - y->mapValue(0.0) : 1.0;
    return sx * sy < 0.0;
}

} // namespace

zkContourPlot::zkContourPlot(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
}

zkContourPlot::zkContourPlot(const zkContourPlot* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkContourPlot::~zkContourPlot() = default;

void zkContourPlot::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 2, 0, 3);
    setDefaultLegendMarkerType(zkLegend::kMarkerTypeArea);
    setDefaultLabelLocation(zkAlignment::kTopRight);
}

short zkContourPlot::getID() const { return kChartID; }

bool zkContourPlot::getSpecs(zkObjectSpecs*) { return false; }

// The contour options stay as the statements gave them.
void zkContourPlot::setDefaults() { zkBaseChart::setDefaults(); }

// A copy draws the same plot: besides the base part and the lines it takes the levels and the
// options; its mesh is built again by its own set-up.
void zkContourPlot::set(const zkContourPlot* other)
{
    if (!copyBaseOf(other))
        return;
    try {
        mContourLines = other->mContourLines;
        mContourValues = other->mContourValues;
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/set/1");
        return;
    }
    mHasAutomaticLevels = other->mHasAutomaticLevels;
    mMeshDisplay = other->mMeshDisplay;
    mLineSmoothness = other->mLineSmoothness;
    mMaxNumOfSubdivisions = other->mMaxNumOfSubdivisions;
    mInterpolationMethod = other->mInterpolationMethod;
    mMinimumPointDistance = other->mMinimumPointDistance;
}

// Every statement sets all six options: one left out returns to its default, and one
// without levels returns to automatic levels.
void zkContourPlot::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kContourPlotOptions)
        return;
    long const o = statement->getArgumentOffset();
    try {
        mContourValues.clear();
        long const n = statement->getNumOfItems(o);
        for (long k = 0; k < n; ++k)
            mContourValues.push_back(statement->getNthDouble(o, k));
        mHasAutomaticLevels = mContourValues.empty();
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/assignOptions/1");
        return;
    }
    mMeshDisplay = statement->getShort(o + 1, kMeshDisplayNone);
    mLineSmoothness = statement->getFloat(o + 2, static_cast<float>(kDefaultLineSmoothness));
    mMaxNumOfSubdivisions = statement->getShort(o + 3, zkContourMesh::kSubdivisionsNone);
    mInterpolationMethod = statement->getShort(o + 4, zkContourMesh::kInterpolationLinear);
    mMinimumPointDistance =
        statement->getFloat(o + 5, static_cast<float>(zkContourMesh::kMinimumPointDistance));
}

void zkContourPlot::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    setUpMesh();
}

// The mesh's vertices are the valid items of the first series where the axes place them,
// each place once: of items at one place the first in item order stays, with its value.
void zkContourPlot::setUpMesh()
{
    zkAxisScaling* x = getXScaling();
    zkAxisScaling* y = getYScaling();
    try {
        std::vector<zkPoint2D> points;
        std::vector<long> items;
        std::vector<double> item(static_cast<std::size_t>(getNumOfValueSeries() + 3), 0.0);
        for (long i = 0; i < getNumOfItems(0); ++i) {
            if (!isValidItem(0, i) || getItem(0, i, item.data()) < 3 || !std::isfinite(item[2]))
                continue;
            double const placedY = y != nullptr ? y->mapValue(item[1]) : item[1];
            double const placedX = x != nullptr ? x->mapValue(item[0]) : item[0];
            if (!std::isfinite(placedX) || !std::isfinite(placedY))
                continue;
            points.emplace_back(placedX, placedY);
            items.push_back(i);
        }
        keepFirstAtEachPlace(points, items);
        mMeshItems = std::move(items);
        mMesh.setVertices(points);
        // The rings run as the sample's do in data units, counter-clockwise with y up.
        mMesh.triangulate(isMirrored(x, y) ? zkContourMesh::RingTurn::kClockwise
                                           : zkContourMesh::RingTurn::kCounterClockwise);
        mMesh.calculateEdges();
        mMesh.calculateTriangles();
    } catch (zkException const& e) {
        setError(static_cast<short>(e.getErrorID()), getClassName() + L"/setUpMesh/2");
        return;
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/setUpMesh/1");
        return;
    }
    if (zkLogFile::mDoDebug)
        zkLogFile::write(zkString_v3("mMesh: ") +
                         mMesh.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                                         zkSerialize::kAddAllSubLevels, 0, zkString_v3()));
}

// The automatic scale serves heights of an ordinary spread as they are. Others are taken in a
// unit of 10^k, k a multiple of 3, that makes their spread 1 to 1000 units; heights a billion
// units or more from 0 are counted from the multiple of a million units at or below the lowest
// (the remainder of the lowest, which fmod finds exactly), which leaves numbers the scale
// reaches while the unit keeps the levels round. A level is then placed on the heights' range
// from its units directly, never through a height of its own: between heights a few units of
// the last place apart there is none. The levels kept for the plot's description are those
// heights as near as a double comes.
void zkContourPlot::calculateAutomaticLevels(zkContourMesh::HeightRange const& range,
                                             std::vector<double>& placed)
{
    int const e = range.getExponent();
    double const lowest = range.getLowest();
    double const decades = std::log10(range.getSpread()) + e * std::log10(2.0);
    bool const isOrdinary = decades >= kOrdinaryDecades[0] && decades < kOrdinaryDecades[1];
    double const unit = isOrdinary ? 1.0 : std::pow(10.0, 3.0 * std::floor(decades / 3.0));
    bool const isFar = std::max(std::fabs(lowest), std::fabs(range.getHighest())) >=
                       kFarFromZero * unit;
    double const from = isFar ? std::fmod(lowest, kCountedFrom * unit) : 0.0;
    double const min = isFar ? from / unit : lowest / unit;
    double const max = isFar ? (std::ldexp(range.getSpread(), e) + from) / unit
                             : range.getHighest() / unit;
    zkAxisScaling scaling(getUserSettings());
    scaling.setMaxNumOfMajorIntervals(kMaxNumOfAutomaticIntervals);
    scaling.setMinDataUC(min);
    scaling.setMaxDataUC(max);
    scaling.setMinDC(static_cast<float>(min));
    scaling.setMaxDC(static_cast<float>(max));
    scaling.setUp(kChartID, zkDataConstants::kNumber);
    // Heights that no scale reaches stop the plot as they stop an axis: without levels the plot
    // would be drawn without lines.
    if (scaling.isError()) {
        setError(zkError::kScalingError, getClassName() + L"/calculateAutomaticLevels/1");
        return;
    }
    for (long i = 0; i < scaling.getNumOfMajorValues(); ++i) {
        double const level = scaling.getMajorValueUC(i) * unit;
        placed.push_back(isFar ? std::ldexp(level - from, -e) : range.place(level));
        mContourValues.push_back(isFar ? lowest + (level - from) : level);
    }
}

// The values are those of the items that are the mesh's vertices, one per vertex. The mesh's
// errors, an index beyond a list or a division by zero, end here as the plot's error.
void zkContourPlot::calculateContourLines(long s)
{
    std::wstring const location = getClassName() + L"/calculateContourLines/1";
    try {
        std::vector<double> values;
        std::vector<double> item(static_cast<std::size_t>(getNumOfValueSeries() + 3), 0.0);
        for (long i : mMeshItems) {
            if (!isValidItem(s, i) || getItem(s, i, item.data()) < 3) {
                setError(zkError::kNotEnoughData, location);
                return;
            }
            values.push_back(item[2]);
        }
        zkContourMesh::HeightRange const range(values);
        // Equal heights (or heights that the numbers' rounding made equal) have no line at
        // any level.
        if (range.isFlat()) {
            setError(zkError::kNotEnoughData, location);
            return;
        }
        std::vector<double> placed;
        if (mHasAutomaticLevels) {
            mContourValues.clear();
            calculateAutomaticLevels(range, placed);
        } else {
            for (double level : mContourValues)
                placed.push_back(range.place(level));
        }
        if (isError())
            return;
        zkLogFile::write(L"mContourValues: ", mContourValues);
        mMesh.setDoKeepSubTriangles(mMeshDisplay >= kMeshDisplaySubTriangles);
        mMesh.calculateContourLines(values, placed, mContourLines, mMinimumPointDistance,
                                    static_cast<int32_t>(mMaxNumOfSubdivisions),
                                    static_cast<int32_t>(mInterpolationMethod),
                                    zkContourMesh::LevelUnits::kPlaced);
    } catch (zkException const& e) {
        // The mesh's error ids (division by zero, a refused setting) are the old codes.
        setError(static_cast<short>(e.getErrorID()), location);
    } catch (std::out_of_range const&) {
        setError(zkError::kNotEnoughData, location);
    } catch (...) {
        setError(zkError::kOutOfMemory, location);
    }
}

void zkContourPlot::setUpLayers(zkLayerManager* layers)
{
    long const n = getNumOfChartSeries();
    setUpPlotClipRect();
    calculateContourLines(0);
    if (isError())
        return;
    if (getHasShadow()) {
        setUpShadowClipRect();
        if (isError())
            return;
        for (long s = n - 1; s >= 0; --s) {
            addSymbolShadows(layers, s);
            if (isError())
                return;
        }
    }
    addMesh(layers);
    addSubTriangleMesh(layers);
    if (isError())
        return;
    for (long s = n - 1; s >= 0; --s) {
        addContourLines(layers, s);
        if (isError())
            return;
        addSymbols(layers, s);
        if (isError())
            return;
    }
    addLabels(layers);
}

void zkContourPlot::addMesh(zkLayerManager* layers)
{
    if (mMeshDisplay < kMeshDisplayEdges)
        return;
    try {
        std::unique_ptr<zkPath2D_OLD> object =
            createStrokedPath(*this, getBorderStroke(0), getBorderPaint(0));
        zkPath2D path(zkPath2D::kFillRuleNonZero);
        mMesh.getMeshPath(path);
        object->setPath_CONVERT(path.getVerbs(), path.getPoints());
        if (isError(*object))
            return;
        zkSeriesLayers::addPathLayer(*this, layers, zkLayer_OLD::kSeriesLines, 0,
                                     getPlotClipRect(), std::move(object));
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addMesh/1");
    }
}

void zkContourPlot::addSubTriangleMesh(zkLayerManager* layers)
{
    if (mMeshDisplay < kMeshDisplaySubTriangles)
        return;
    try {
        zkBasicPaint const grey(200, 200, 200, 255);
        zkBasicStroke const thin(1.0f);
        unsigned long count = 0;
        for (zkContourLine const& line : mContourLines) {
            std::vector<zkPath2D> outlines;
            line.getTestSubTriangles(outlines);
            for (zkPath2D const& outline : outlines) {
                zkPath2D_OLD object(getUserSettings());
                object.setBorderPaint(&grey);
                object.setBorderStroke(&thin);
                object.setPath_CONVERT(outline.getVerbs(), outline.getPoints());
                zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, getPlotClipRect());
                layer.addPath(object);
                if (isError(layer) || layer.isEmpty())
                    return;
                layers->addLayer(layer);
                if (isError(layers))
                    return;
                ++count;
            }
        }
        zkLogFile::write(L"numOfTriangles: ", count);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addSubTriangleMesh/1");
    }
}

// A level that the values never reach has an empty line: it adds no layer, and the lines
// after it are still drawn.
void zkContourPlot::addContourLines(zkLayerManager* layers, long s)
{
    try {
        for (zkContourLine const& line : mContourLines) {
            zkPath2D path(zkPath2D::kFillRuleNonZero);
            line.getPath(path, mLineSmoothness);
            if (path.isEmpty())
                continue;
            std::unique_ptr<zkPath2D_OLD> object =
                createStrokedPath(*this, getLineStroke(s), getLinePaint(s));
            object->setPath_CONVERT(path.getVerbs(), path.getPoints());
            if (isError(*object) ||
                zkSeriesLayers::addPathLayer(*this, layers, zkLayer_OLD::kSeriesLines, s,
                                             getPlotClipRect(), std::move(object)))
                return;
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addContourLines/1");
        return;
    }
    addContourPoints(layers, s);
}

// Every point of every line marked by a small translucent blue copy of the series' symbol.
void zkContourPlot::addContourPoints(zkLayerManager* layers, long s)
{
    zkSymbol const* source = getSymbol(s, 0);
    if (source == nullptr || source->getID() != zkGObject_OLD::kBasicSymbol)
        return;
    try {
        zkBasicSymbol marker(static_cast<zkBasicSymbol const*>(source));
        zkBasicPaint const blue(0, 0, 200, 150);
        marker.setFillPaint(&blue);
        marker.setBorderPaint(&blue);
        marker.setSize(3.0f);
        if (isError(marker))
            return;
        zkLayer_OLD layer(zkLayer_OLD::kSeriesSymbols, s, getPlotClipRect());
        for (zkContourLine const& line : mContourLines) {
            std::vector<zkPoint2D> points;
            line.getPoints(points);
            for (zkPoint2D const& point : points) {
                marker.setCenter(static_cast<float>(point.getX()), static_cast<float>(point.getY()));
                layer.addSymbol(marker);
                if (isError(layer))
                    return;
            }
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addContourLines/2");
    }
}

bool zkContourPlot::doShowItem(long s, long i) const
{
    if (!isValidItem(s, i))
        return false;
    std::vector<double> item(static_cast<std::size_t>(getNumOfValueSeries() + 3), 0.0);
    if (getItem(s, i, item.data()) < 2)
        return false;
    return isVisibleValue(0, item[0]) && isVisibleValue(1, item[1]);
}

void zkContourPlot::addSymbols(zkLayerManager* layers, long s)
{
    zkSeriesSymbolLayer::addLayer(*this, layers, s, false, [&](long i, float* point) {
        if (!doShowItem(s, i))
            return false;
        getPointDC(s, i, point);
        return true;
    });
}

// Labels name the items by their number, counted from 0.
void zkContourPlot::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    setUpLabelClipRect();
    long const d = getNumOfIntervalAxes();
    try {
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
            std::vector<double> item(static_cast<std::size_t>(getNumOfValueSeries() + 3), 0.0);
            for (long i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidItem(s, i))
                    continue;
                long const k = getItem(s, i, item.data());
                if (k < 2 || !isVisibleValue(0, item[0]) || !isVisibleValue(1, item[1]))
                    continue;
                bool valid = true;
                for (long v = d; v < k && valid; ++v)
                    valid = isValidLabel(s, item[static_cast<std::size_t>(v)]);
                if (!valid)
                    continue;
                if (isError())
                    return;
                float point[2];
                getPointDC(s, i, point);
                if (zkSeriesLayers::addLabel(*this, layer, getLabel(s, i), s, i,
                                             std::to_wstring(i), getLabelLocation(s, i), point))
                    return;
            }
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addLabels/1");
    }
}

void zkContourPlot::addMeshShadows(zkLayerManager*) {}

void zkContourPlot::addContourLineShadows(zkLayerManager*, long) {}

void zkContourPlot::addSymbolShadows(zkLayerManager*, long s) { (void)hasSymbolShadows(s); }

void zkContourPlot::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"vector<double> mContourValues:", mContourValues);
    zkLogFile::write(L"short mMeshDisplay:", mMeshDisplay);
    zkLogFile::write(L"tReal mLineSmoothness:", mLineSmoothness);
    zkLogFile::write(L"long  mMaxNumOfSubdivisions:", mMaxNumOfSubdivisions);
    zkLogFile::write(L"long  mInterpolationMethod:", mInterpolationMethod);
    zkLogFile::write(L"tReal mMinimumPointDistance:", mMinimumPointDistance);
    zkLogFile::write(L"long  numOfContourLines:", static_cast<long>(mContourLines.size()));
    zkBaseChart::dump(level, frame.getPath());
}

} // namespace zkGRAPH
