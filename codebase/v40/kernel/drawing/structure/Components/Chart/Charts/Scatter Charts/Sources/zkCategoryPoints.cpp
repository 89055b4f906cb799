/*
 * Maps categories and values to drawing coordinates once and then builds lines, symbols and labels
 * from those tables. setUpPointVectors has to run after the chart has its scalings and before any
 * layer is added. Symbols and labels read the tables directly and leave the object unchanged,
 * whereas lines first gather the valid items of one series into xDC and yDC, which the next series
 * overwrites. Layer building itself goes through zkSeriesLayers and zkSeriesSymbolLayer, which
 * receive callbacks that supply a point or refuse an item.
 */
#include "zkCategoryPoints.h"

#include "zkAxisScaling.h"
#include "zkBaseChart.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkString_v3.h"

#include <cmath>
#include <cstddef>

namespace {

// An index outside the table reads as 0, so points asked for while the tables are empty come out
// at 0 instead of reading past the end.
float at(const std::vector<float>& values, long k)
{
    return k >= 0 && k < static_cast<long>(values.size()) ? values[static_cast<std::size_t>(k)]
                                                          : 0.0f;
}

} // namespace

void zkCategoryPoints::createPointVectors(zkBaseChart& chart)
{
    deletePointVectors();
    long const n = chart.getMaxNumOfItems();
    // One extra row holds the reference value: 2 series of at most 5 items need (2 + 1) * 5 = 15
    // entries.
    auto const rows = static_cast<std::size_t>((chart.getNumOfChartSeries() + 1) * n);
    try {
        intervalValuesDC.assign(static_cast<std::size_t>(n), 0.0f);
        positiveValuesDC.assign(rows, 0.0f);
        negativeValuesDC.assign(rows, 0.0f);
    } catch (...) {
        // A failure may come after some tables are already filled, so they are emptied together
        // and no partial set remains.
        deletePointVectors();
        chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/createPointVectors/1");
    }
}

void zkCategoryPoints::deletePointVectors()
{
    intervalValuesDC.clear();
    positiveValuesDC.clear();
    negativeValuesDC.clear();
}

// The categories count from the interval value of the first item of the first series, one
// per item, whatever the other items hold.
void zkCategoryPoints::setUpPointVectors(zkBaseChart& chart)
{
    createPointVectors(chart);
    const zkAxisScaling* interval = chart.getIntervalScaling();
    const zkAxisScaling* value = chart.getValueScaling();
    // Returning here leaves the tables at zero, or empty if their allocation failed.
    if (chart.isError() || interval == nullptr || value == nullptr)
        return;
    long const n = chart.getMaxNumOfItems();
    // With a first value of 3, the categories sit at 3, 4, 5 and so on.
    double const x0 = chart.getValue(0, 0, 0);
    float const reference = value->mapValue(chart.getReferenceValue());
    // Row 0 has to be complete before the series loop, which copies from it.
    for (long i = 0; i < n; ++i) {
        intervalValuesDC[static_cast<std::size_t>(i)] = interval->mapValue(x0 + double(i));
        positiveValuesDC[static_cast<std::size_t>(i)] = reference;
    }
    for (long s = 0; s < chart.getNumOfChartSeries(); ++s) {
        long const items = chart.getNumOfItems(s);
        for (long i = 0; i < n; ++i) {
            if (!chart.isValidItem(s, i))
                continue;
            // With n = 5, item 2 of series 1 lands at (1 + 1) * 5 + 2 = 12, the same index that
            // setUpSinglePoint reads through its row offset.
            auto const k = static_cast<std::size_t>((s + 1) * n + i);
            // Rows are as long as the longest series; a valid position beyond the end of a shorter
            // series takes the reference value instead of reading data that the series lacks.
            positiveValuesDC[k] = i < items ? value->mapValue(chart.getValue(s, 1, i))
                                            : positiveValuesDC[static_cast<std::size_t>(i)];
        }
    }
}

void zkCategoryPoints::createSeriesPointVectors(zkBaseChart& chart, long count)
{
    deleteSeriesPointVectors();
    try {
        // Room for the full item count is reserved up front, so the push_back calls in
        // setUpSeriesPoints need no further allocation outside this try block.
        xDC.reserve(static_cast<std::size_t>(count));
        yDC.reserve(static_cast<std::size_t>(count));
    } catch (...) {
        deleteSeriesPointVectors();
        chart.setError(zkError::kOutOfMemory,
                       chart.getClassName() + L"/createSeriesPointVectors/1");
    }
}

void zkCategoryPoints::deleteSeriesPointVectors()
{
    xDC.clear();
    yDC.clear();
}

// A missing value leaves no gap: the line joins the valid items on either side.
void zkCategoryPoints::setUpSeriesPoints(zkBaseChart& chart, long s)
{
    long const count = chart.getNumOfItems(s);
    createSeriesPointVectors(chart, count);
    if (chart.isError())
        return;
    // The row stride is the chart's maximum item count, not this series' own count, because the
    // rows have equal length.
    long const rowOffset = (s + 1) * chart.getMaxNumOfItems();
    for (long i = 0; i < count; ++i) {
        if (!chart.isValidItem(s, i))
            continue;
        float point[2];
        setUpSinglePoint(chart, i, rowOffset, point);
        xDC.push_back(point[0]);
        yDC.push_back(point[1]);
    }
}

void zkCategoryPoints::setUpSinglePoint(const zkBaseChart& chart, long i, long rowOffset,
                                        float* point) const
{
    float const category = at(intervalValuesDC, i);
    float const value = at(positiveValuesDC, rowOffset + i);
    bool const horizontal = chart.getIsHorizontal();
    // A category at 120 and a value at 300 give the point (120, 300) in an upright chart and (300,
    // 120) in a horizontal one.
    point[0] = horizontal ? value : category;
    point[1] = horizontal ? category : value;
}

bool zkCategoryPoints::doShowItem(const zkBaseChart& chart, long s, long i)
{
    return zkSeriesLayers::isInsideAxes(chart, s, i);
}

// Steps and jumps reach beyond their end points: as far as the line shape says, else half a
// category when the items sit in the middle of their categories. A single point has no
// category width to measure: its level line reaches the plot's edges.
void zkCategoryPoints::addSingleLine(zkBaseChart& chart, zkPath2D_OLD& path, long s) const
{
    const zkLineShape_OLD* shape = chart.getLineShape(s);
    if (shape == nullptr || shape->getType() == zkLineShape_OLD::kNone || xDC.empty())
        return;
    // Direction 1 runs the steps along x, direction 2 along y, following the axis that carries the
    // categories.
    short const direction = chart.getIsHorizontal() ? 2 : 1;
    switch (shape->getType()) {
    case zkLineShape_OLD::kJump:
    case zkLineShape_OLD::kStep: {
        float plot[4];
        chart.getPlotBounds(plot);
        bool const single = xDC.size() < 2;
        float const outdent = chart.getDoShiftIntervalValues() ? 0.5f : 0.0f;
        float const along = direction == 1 ? xDC.front() : yDC.front();
        // These distances matter for a single point only: at x = 120 in a plot from 50 to 450, the
        // level line reaches 70 back and 330 forward.
        float start = direction == 1 ? std::fabs(along - plot[0]) : std::fabs(along - plot[1]);
        float end = direction == 1 ? std::fabs(along - plot[2]) : std::fabs(along - plot[3]);
        if (!single)
            start = end = outdent;
        // Outdents set by the user come last, so they replace both the half category and the
        // distances of a single point.
        if (shape->getHasUserDefinedStartOutdent())
            start = shape->getStartOutdentFactor();
        if (shape->getHasUserDefinedEndOutdent())
            end = shape->getEndOutdentFactor();
        if (shape->getType() == zkLineShape_OLD::kJump)
            path.addJumpPolygon(xDC, yDC, direction, start, end, shape->getShiftFactor(),
                                shape->getLengthFactor());
        else
            path.addStepPolygon(xDC, yDC, direction, start, end, shape->getShiftFactor());
        break;
    }
    case zkLineShape_OLD::kPoly:
        path.addPolygon(xDC, yDC);
        break;
    case zkLineShape_OLD::kSmooth:
        path.addSmoothPolygon(xDC, yDC, shape->getTensionFactor());
        break;
    default:
        return;
    }
    chart.isError(path);
}

void zkCategoryPoints::addLines(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow)
{
    // The points are gathered in a callback, and xDC and yDC are handed over beside it, so the
    // path callback finds the points of series s in them.
    zkSeriesLayers::addLinePath(
        chart, layers, s, shadow, xDC, yDC, [&] { setUpSeriesPoints(chart, s); },
        [&](zkPath2D_OLD& path) { addSingleLine(chart, path, s); });
}

void zkCategoryPoints::addSymbols(zkBaseChart& chart, zkLayerManager* layers, long s,
                                  bool shadow) const
{
    long const rowOffset = (s + 1) * chart.getMaxNumOfItems();
    zkSeriesSymbolLayer::addLayer(chart, layers, s, shadow, [&](long i, float* point) {
        if (!doShowItem(chart, s, i))
            return false;
        setUpSinglePoint(chart, i, rowOffset, point);
        return true;
    });
}

void zkCategoryPoints::addNonStackedLabels(zkBaseChart& chart, zkLayerManager* layers, long s,
                                           long v, bool byLabelLimits) const
{
    long const rowOffset = (s + 1) * chart.getMaxNumOfItems();
    try {
        zkSeriesLayers::addSeriesLabels(chart, layers, s, v, [&](long i, float* point) {
            if (!doShowItem(chart, s, i))
                return false;
            // The limits test value 1 even when the label shows another value v, so a label can
            // print one value and be filtered by another.
            if (byLabelLimits && !chart.isValidLabel(s, chart.getValue(s, 1, i)))
                return false;
            setUpSinglePoint(chart, i, rowOffset, point);
            return true;
        });
    } catch (...) {
        // Whatever is thrown while the labels are built is recorded as an out-of-memory error of
        // the chart, so no exception leaves this method.
        chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/addNonStackedLabels/1");
    }
}

void zkCategoryPoints::addLabels(zkBaseChart& chart, zkLayerManager* layers, long v,
                                 bool byLabelLimits) const
{
    if (!chart.getHasLabel())
        return;
    // The label clip is set up once, before the first label layer is built.
    chart.setUpLabelClipRect();
    for (long s = chart.getNumOfChartSeries() - 1; s >= 0; --s) {
        addNonStackedLabels(chart, layers, s, v, byLabelLimits);
        if (chart.isError())
            return;
    }
}

void zkCategoryPoints::dump() const
{
    zkLogFile::write(L"vector<float> xDC:              ", xDC);
    zkLogFile::write(L"vector<float> yDC:              ", yDC);
    zkLogFile::write(L"vector<float> intervalValuesDC: ", intervalValuesDC);
    zkLogFile::write(L"vector<float> positiveValuesDC: ", positiveValuesDC);
    zkLogFile::write(L"vector<float> negativeValuesDC: ", negativeValuesDC);
}
