// The area chart at x values: its statement and options, and the polygon of one series,
// through its items or down to a base line.
#include "zkAreaChart2D.h"

#include <algorithm>

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkAreaChart2D::zkAreaChart2D(zkAssign* statement)
    : zkBaseChart(), mFillAreaToAxis(kDefaultFillAreaToAxis), mUseLineStyles(kDefaultUseLineStyles)
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    deleteSeriesPolygon();

    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    mFillAreaToAxis = statement->getShort(statement->getArgumentOffset(), kDefaultFillAreaToAxis);
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeArea + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
}

zkAreaChart2D::zkAreaChart2D(const zkAreaChart2D* other)
    : zkBaseChart(), mFillAreaToAxis(kDefaultFillAreaToAxis), mUseLineStyles(kDefaultUseLineStyles)
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkAreaChart2D::~zkAreaChart2D() = default;

void zkAreaChart2D::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(2);
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
}

short zkAreaChart2D::getID() const { return kChartID; }

bool zkAreaChart2D::getSpecs(zkObjectSpecs*) { return false; }

void zkAreaChart2D::setDefaults()
{
    zkBaseChart::setDefaults();
    deleteSeriesPolygon();
    mFillAreaToAxis = kDefaultFillAreaToAxis;
    mUseLineStyles = kDefaultUseLineStyles;
}

void zkAreaChart2D::set(const zkAreaChart2D* other)
{
    if (!copyBaseOf(other))
        return;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
    mFillAreaToAxis = other->mFillAreaToAxis;
    mUseLineStyles = other->mUseLineStyles;
}

// The third argument, the split of stacked values, has no meaning at x values.
void zkAreaChart2D::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kAreaChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    mUseLineStyles = statement->getBoolean(o, kDefaultUseLineStyles);
    setReferenceValue(statement->getDouble(o + 1, kDefaultReferenceValue));
}

void zkAreaChart2D::setUp()
{
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
}

bool zkAreaChart2D::doShowItem(long s, long i) const
{
    return zkSeriesLayers::isInsideAxes(*this, s, i);
}

bool zkAreaChart2D::doShowLabel(long s, long i) const
{
    return doShowItem(s, i) && isValidLabel(s, getValue(s, 1, i));
}

void zkAreaChart2D::setUpPlotClipRect2() { setPlotClipRect(getPlotBounds()); }

void zkAreaChart2D::deleteSeriesPolygon()
{
    mXDC.clear();
    mYDC.clear();
}

void zkAreaChart2D::appendPoint(long s, long i)
{
    mXDC.push_back(getIntervalScaling()->mapValue(getValue(s, 0, i)));
    mYDC.push_back(getValueScaling()->mapValue(getValue(s, 1, i)));
}

// Without a fill to an axis the polygon joins the valid items in data order, never sorted.
void zkAreaChart2D::setUpSeriesPolygon(long s, bool toAxis)
{
    deleteSeriesPolygon();
    if (!getIntervalScaling() || !getValueScaling())
        return;
    if (toAxis && mFillAreaToAxis == kFillAreaToXAxis) {
        setUpSeriesPolygonToXAxis(s);
        return;
    }
    if (toAxis && mFillAreaToAxis == kFillAreaToYAxis) {
        setUpSeriesPolygonToYAxis(s);
        return;
    }
    try {
        long const n = getNumOfItems(s);
        mXDC.reserve(static_cast<std::size_t>(n));
        mYDC.reserve(static_cast<std::size_t>(n));
        for (long i = 0; i < n; ++i)
            if (isValidItem(s, i))
                appendPoint(s, i);
    } catch (...) {
        deleteSeriesPolygon();
        setError(zkError::kOutOfMemory, getClassName() + L"/setUpSeriesPolygon/1");
    }
}

void zkAreaChart2D::setUpSeriesPolygonToXAxis(long s)
{
    try {
        setUpSeriesPolygonToAxis(s, true);
    } catch (...) {
        deleteSeriesPolygon();
        setError(zkError::kOutOfMemory, getClassName() + L"/setUpSeriesPolygonToXAxis/1");
    }
}

void zkAreaChart2D::setUpSeriesPolygonToYAxis(long s)
{
    try {
        setUpSeriesPolygonToAxis(s, false);
    } catch (...) {
        deleteSeriesPolygon();
        setError(zkError::kOutOfMemory, getClassName() + L"/setUpSeriesPolygonToYAxis/1");
    }
}

// Between the two extremes along the axis (by x for the x axis, by y for the y axis) the
// outline runs down to the base line and back along the series. Of the two runs of items
// between the extremes it takes the one that spans more item positions, so that for data
// in increasing order the polygon is the area between the series and the base line.
void zkAreaChart2D::setUpSeriesPolygonToAxis(long s, bool xAxis)
{
    deleteSeriesPolygon();
    long const n = getNumOfItems(s);
    mXDC.reserve(static_cast<std::size_t>(n + 4));
    mYDC.reserve(static_cast<std::size_t>(n + 4));
    if (n < 1 || !getIntervalScaling() || !getValueScaling())
        return;
    long const along = xAxis ? 0 : 1;
    long const across = 1 - along;
    long iMin = -1, iMax = -1, first = -1, last = -1;
    double lo = 0.0, hi = 0.0;
    for (long i = 0; i < n; ++i) {
        if (!isValidItem(s, i))
            continue;
        double const key = getValue(s, along, i);
        double const other = getValue(s, across, i);
        if (first < 0) {
            iMin = iMax = first = i;
            lo = hi = other;
        }
        if (key < getValue(s, along, iMin))
            iMin = i;
        if (key > getValue(s, along, iMax))
            iMax = i;
        lo = std::min(lo, other);
        hi = std::max(hi, other);
        last = i;
    }
    if (first < 0)
        return;
    long const iA = std::min(iMin, iMax);
    long const iB = std::max(iMin, iMax);
    // The base line crosses the axis of the other values: at the reference value when it
    // lies among the data, else at the end of that axis on the reference value's side.
    const zkAxisScaling* scaling = xAxis ? getValueScaling() : getIntervalScaling();
    bool const reversed = xAxis ? getDoReverseYScaling() : getDoReverseXScaling();
    double const r = getReferenceValue();
    float base = scaling->mapValue(r);
    if (r < lo)
        base = reversed ? scaling->getMaxDC() : scaling->getMinDC();
    else if (r > hi)
        base = reversed ? scaling->getMinDC() : scaling->getMaxDC();
    appendPoint(s, iA);
    for (long i : {iA, iB}) {
        appendPoint(s, i);
        (xAxis ? mYDC : mXDC).back() = base;
    }
    appendPoint(s, iB);
    long const d = iB - iA;
    if (d < (last - first) - d) {
        for (long i = (iB + 1) % n; i != iA; i = (i + 1) % n)
            if (isValidItem(s, i))
                appendPoint(s, i);
        appendPoint(s, iA);
    } else {
        for (long i = iB - 1; i >= iA; --i)
            if (isValidItem(s, i))
                appendPoint(s, i);
    }
}

void zkAreaChart2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short mFillAreaToAxis: ", mFillAreaToAxis);
    zkLogFile::write(L"bool mUseLineStyles:   ", mUseLineStyles);
    zkLogFile::write(L"vector<float> xDC,yDC: ", mXDC, mYDC);
    zkBaseChart::dump(level, frame.getPath());
}
