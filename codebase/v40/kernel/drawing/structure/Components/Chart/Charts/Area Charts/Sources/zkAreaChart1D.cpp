// The area chart over categories: its statement and options, the category positions, the
// stack rows and the polygon of one series.
#include "zkAreaChart1D.h"

#include <cmath>

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBaseChartParameters.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkPaint_OLD.h"
#include "zkString_v3.h"
#include "zkTexturePaint_OLD.h"

// The statement must not be null. Defaults are set before the appearance is read, as they would
// otherwise wipe it out.
zkAreaChart1D::zkAreaChart1D(zkAssign* statement) : zkBaseChart(), mUseLineStyles(false)
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    deletePolygonVectors();
    deleteSinglePolygonVectors();

    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    setDoShiftIntervalValues(statement->getBoolean(statement->getArgumentOffset(), false));
    // Depends on the appearance already read: the symbol part is added to the area marker if the
    // chart has symbols.
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeArea + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
    // A stacked series is a band, so its labels start out in the middle of it.
    if (getIsStacked())
        setDefaultLabelLocation(zkAlignment::kCenterCenter);
}

zkAreaChart1D::zkAreaChart1D(const zkAreaChart1D* other)
    : zkBaseChart(), mUseLineStyles(false)
{
    // The kind parameters are set before the copy, so whatever copyChart takes over from the other
    // chart prevails.
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkAreaChart1D::~zkAreaChart1D() = default;

// The split of positive and negative piles keeps the parameters' default, on, until
// "AreaChartOptions" says otherwise.
void zkAreaChart1D::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 1, 1, 1);
    setHasReferenceValue(true);
    setReferenceValue(kDefaultReferenceValue);
}

short zkAreaChart1D::getID() const { return kChartID; }

bool zkAreaChart1D::getSpecs(zkObjectSpecs*) { return false; }

void zkAreaChart1D::setDefaults()
{
    zkBaseChart::setDefaults();
    deleteSinglePolygonVectors();
    deletePolygonVectors();
    mUseLineStyles = kDefaultUseLineStyles;
}

// A null other changes nothing, and an error in the base part stops before the vectors are copied.
// The device coordinates come along, so the polygon rows can be read without another setUp.
void zkAreaChart1D::set(const zkAreaChart1D* other)
{
    if (other == nullptr)
        return;
    setBase(other);
    if (isError())
        return;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
    mIntervalValuesDC = other->mIntervalValuesDC;
    mPositiveValuesDC = other->mPositiveValuesDC;
    mNegativeValuesDC = other->mNegativeValuesDC;
    mUseLineStyles = other->mUseLineStyles;
}

bool zkAreaChart1D::getUseLineStyles() const { return mUseLineStyles; }

void zkAreaChart1D::setUseLineStyles(bool flag) { mUseLineStyles = flag; }

// Proportional piles are shares of their item's total: they always start at 0.
void zkAreaChart1D::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kAreaChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    // Arguments from the offset on are the line style flag, the reference value and the split
    // flag. A proportional chart ignores the second but still reads the third from its own place.
    mUseLineStyles = statement->getBoolean(o, kDefaultUseLineStyles);
    if (getIsProportional())
        setReferenceValue(kDefaultReferenceValue);
    else
        setReferenceValue(statement->getDouble(o + 1, kDefaultReferenceValue));
    setDoSplitStackedValues(statement->getBoolean(o + 2, kDefaultDoSplitStackedValues));
}

void zkAreaChart1D::setUp()
{
    // When the basics fail, the polygon rows are not rebuilt.
    if (!setUpBasicsAndComponents())
        return;
    if (getIsStacked())
        setUpStackedPolygonVectors();
    else
        setUpPolygonVectors();
}

// Falls back to 0 without a value scaling, so creating vectors does not depend on one.
float zkAreaChart1D::getReferenceValueDC() const
{
    const zkAxisScaling* value = getValueScaling();
    return value ? value->mapValue(getReferenceValue()) : 0.0f;
}

// The result is mapped straight to an edge, so it is the height of the pile up to and including
// series s, not the item's own value.
double zkAreaChart1D::getPileValue(long s, long i) const
{
    return getIsProportional() ? getProportionalValue(s, i) : getStackedValue(s, i);
}

// An index outside the vector gives the reference line, so readers get a flat base instead of
// reading past the end, for example after the rows were cleared.
float zkAreaChart1D::row(const std::vector<float>& rows, long k) const
{
    return k >= 0 && k < static_cast<long>(rows.size()) ? rows[static_cast<std::size_t>(k)]
                                                        : getReferenceValueDC();
}

// Row 0 is the reference line and series s has row s + 1, each row getMaxNumOfItems wide. Two
// series of four items take 12 entries; item 2 of series 1 is at 2 * 4 + 2 = 10 and the edge below
// it at 6. Filling everything with the reference value is what lets set-up skip items.
void zkAreaChart1D::createPolygonVectors()
{
    deletePolygonVectors();
    float const reference = getReferenceValueDC();
    long const n = getMaxNumOfItems();
    auto const rows = static_cast<std::size_t>((getNumOfChartSeries() + 1) * n);
    try {
        mIntervalValuesDC.assign(static_cast<std::size_t>(n), reference);
        mPositiveValuesDC.assign(rows, reference);
        mNegativeValuesDC.assign(rows, reference);
    } catch (...) {
        // If one of the three fails, all are cleared, so that they never differ in extent.
        deletePolygonVectors();
        setError(zkError::kOutOfMemory, getClassName() + L"/createPolygonVectors/1");
    }
}

void zkAreaChart1D::deletePolygonVectors()
{
    mIntervalValuesDC.clear();
    mPositiveValuesDC.clear();
    mNegativeValuesDC.clear();
}

// Items that are not valid and items past a series' end lie on the reference value.
void zkAreaChart1D::setUpPolygonVectors()
{
    createPolygonVectors();
    const zkAxisScaling* interval = getIntervalScaling();
    const zkAxisScaling* value = getValueScaling();
    if (isError() || !interval || !value)
        return;
    long const n = getMaxNumOfItems();
    // Categories start at the first x value of the first series and go up by one: with x0 = 1,
    // item 3 lies at 4. Other x values are not read.
    double const x0 = getValue(0, 0, 0);
    for (long i = 0; i < n; ++i)
        mIntervalValuesDC[static_cast<std::size_t>(i)] = interval->mapValue(x0 + double(i));
    for (long s = 0; s < getNumOfChartSeries(); ++s) {
        for (long i = 0; i < n && i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            // Without stacking, values on both sides of the reference go into the positive rows;
            // the negative rows keep the reference value.
            mPositiveValuesDC[static_cast<std::size_t>((s + 1) * n + i)] =
                value->mapValue(getValue(s, 1, i));
            calculateImageStackValueDC(s, i);
        }
    }
}

// Each series piles on the edge that the series before it left on the side of its value.
// An item that is not valid, and the items past a series' end, add nothing to the pile:
// both edges carry over, so that the series above still stand on the right base.
void zkAreaChart1D::setUpStackedPolygonVectors()
{
    createPolygonVectors();
    const zkAxisScaling* interval = getIntervalScaling();
    const zkAxisScaling* value = getValueScaling();
    if (isError() || !interval || !value)
        return;
    long const n = getMaxNumOfItems();
    // Take reference 0, split on and pile values 3, -2, 5 for three series: the positive edges
    // become 3, 3, 5 and the negative ones 0, -2, -2. The third band thus runs from 3 to 5,
    // untouched by the negative one.
    bool const split = getDoSplitStackedValues();
    double const reference = getReferenceValue();
    double const x0 = getValue(0, 0, 0);
    for (long i = 0; i < n; ++i)
        mIntervalValuesDC[static_cast<std::size_t>(i)] = interval->mapValue(x0 + double(i));
    for (long s = 0; s < getNumOfChartSeries(); ++s) {
        for (long i = 0; i < n; ++i) {
            auto const k = static_cast<std::size_t>((s + 1) * n + i);
            auto const below = static_cast<std::size_t>(s * n + i);
            // The carry-over comes before the validity test, since the next series reads this row
            // as its base.
            mPositiveValuesDC[k] = mPositiveValuesDC[below];
            mNegativeValuesDC[k] = mNegativeValuesDC[below];
            if (i >= getNumOfItems(s) || !isValidItem(s, i))
                continue;
            double const v = getPileValue(s, i);
            float const edge = value->mapValue(v);
            // Without the split both rows take the edge and stay equal, so readers may use either.
            // With it, a value equal to the reference belongs to the positive side.
            if (!split || v >= reference)
                mPositiveValuesDC[k] = edge;
            if (!split || v < reference)
                mNegativeValuesDC[k] = edge;
            calculateImageStackValueDC(s, i);
        }
    }
}

// One stacked picture stands for a length of values: the fill draws it at that length.
void zkAreaChart1D::calculateImageStackValueDC(long s, long i)
{
    zkPaint_OLD* paint = getFillPaint(s, i);
    const zkAxisScaling* value = getValueScaling();
    // Plain paints have no stack length. A texture is changed in place, which is why set-up has to
    // run again when the value axis changes.
    if (!paint || !value || paint->getID() != zkPaint_OLD::kTexture)
        return;
    auto* texture = dynamic_cast<zkTexturePaint_OLD*>(paint);
    // The length is a distance between two mapped values, so the position of zero drops out: if 0
    // maps to 300 and 10 to 250, a stack value of 10 becomes 50. The absolute value is needed as
    // device coordinates may fall while values rise.
    if (texture && texture->hasStackValueUC())
        texture->setStackValueDC(
            std::fabs(value->mapValue(texture->getStackValueUC()) - value->mapValue(0.0)));
}

// Every vertex starts on the reference position in both directions; fillSeriesPolygon then
// overwrites all of them.
void zkAreaChart1D::createSinglePolygonVectors(long count)
{
    deleteSinglePolygonVectors();
    float const reference = getReferenceValueDC();
    try {
        mXDC.assign(static_cast<std::size_t>(count), reference);
        mYDC.assign(static_cast<std::size_t>(count), reference);
    } catch (...) {
        deleteSinglePolygonVectors();
        setError(zkError::kOutOfMemory, getClassName() + L"/createSinglePolygonVectors/1");
    }
}

void zkAreaChart1D::deleteSinglePolygonVectors()
{
    mXDC.clear();
    mYDC.clear();
}

// mXDC and mYDC hold one series at a time, so the polygon must be used before the next call
// replaces it. The rows must come from setUp first.
void zkAreaChart1D::setUpSeriesPolygon(long s) { fillSeriesPolygon(s, false); }

void zkAreaChart1D::setUpStackedSeriesPolygon(long s) { fillSeriesPolygon(s, true); }

// Vertex i lies on the series' own edge, vertex 2n - 1 - i on the edge below it (the
// reference value unless stacked), both at the item's category. Items that are not valid
// lie where their rows carried the edges.
void zkAreaChart1D::fillSeriesPolygon(long s, bool stacked)
{
    // n is this series' own length and sizes the polygon; m below is the row width and must be
    // used for indexing, or shorter series would read their neighbours' rows.
    long const n = getNumOfItems(s);
    createSinglePolygonVectors(2 * n);
    if (isError() || n < 1)
        return;
    long const m = getMaxNumOfItems();
    double const reference = getReferenceValue();
    // A horizontal chart swaps the axes here once, so the loop is the same for both directions.
    std::vector<float>& along = getIsHorizontal() ? mYDC : mXDC;
    std::vector<float>& across = getIsHorizontal() ? mXDC : mYDC;
    for (long i = 0; i < n; ++i) {
        auto const edge = static_cast<std::size_t>(i);
        // With n = m = 3 and s = 1, item 0 gets vertices 0 and 5. Its edge is read at 6 and its
        // base at 3 when stacked, or at 0, the reference row, when not. Running the base backwards
        // keeps the outline from crossing itself.
        auto const base = static_cast<std::size_t>(2 * n - 1 - i);
        along[edge] = along[base] = row(mIntervalValuesDC, i);
        long const top = (s + 1) * m + i;
        long const bottom = stacked ? s * m + i : i;
        // The same comparison as in the stacked set-up, so a band reads the side its edge was
        // written to.
        const std::vector<float>& rows =
            stacked && reference > getPileValue(s, i) ? mNegativeValuesDC : mPositiveValuesDC;
        across[edge] = row(rows, top);
        across[base] = row(rows, bottom);
    }
}

void zkAreaChart1D::setUpSinglePoint(long s, long i, long rowStart, double value,
                                     float* point) const
{
    // Passing the same row twice makes the mean equal to the row's own position.
    setUpSingleMidPoint(s, i, rowStart, rowStart, value, point);
}

// Row starts are indices of a row's first item, so (s + 1) * m and s * m give the middle of a
// band: edges at 200 and 160 yield 180. In a stacked chart an item whose own value lies below the
// value passed in reads the negative rows. point needs room for two floats.
void zkAreaChart1D::setUpSingleMidPoint(long s, long i, long rowStartA, long rowStartB,
                                        double value, float* point) const
{
    const std::vector<float>& rows =
        getIsStacked() && value > getValue(s, 1, i) ? mNegativeValuesDC : mPositiveValuesDC;
    float const category = row(mIntervalValuesDC, i);
    float const across = (row(rows, rowStartA + i) + row(rows, rowStartB + i)) * 0.5f;
    point[0] = getIsHorizontal() ? across : category;
    point[1] = getIsHorizontal() ? category : across;
}

void zkAreaChart1D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool useLineStyles: ", mUseLineStyles);
    zkLogFile::write(L"vector<float> xDC:              ", mXDC);
    zkLogFile::write(L"vector<float> yDC:              ", mYDC);
    zkLogFile::write(L"vector<float> intervalValuesDC: ", mIntervalValuesDC);
    zkLogFile::write(L"vector<float> positiveValuesDC: ", mPositiveValuesDC);
    zkLogFile::write(L"vector<float> negativeValuesDC: ", mNegativeValuesDC);
    // The base part is written at this same level, under the path of this frame.
    zkBaseChart::dump(level, frame.getPath());
}
