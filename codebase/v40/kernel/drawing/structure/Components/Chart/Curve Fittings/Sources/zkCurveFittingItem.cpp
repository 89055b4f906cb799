/*
 * Provides what the fitted curves of a chart have in common: options and styles, filtered access
 * to the series data, a least-squares solver and the drawing of the curve. After construct and
 * setUp, a derived class reads values through getValue, fills and solves the equation system, then
 * samples its function between the limits with addSampledCurve. Dates are turned into day numbers
 * on reading and back into dates in mapPoint. Valid items and day offsets are cached for one
 * series at a time. Failures are recorded as an error state, except in construct, which throws.
 */
#include "zkCurveFittingItem.h"

#include "zkAssign.h"
// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkChart.h"
#include "zkConstructionFailure_OLD.h"
#include "zkCurveFittingDataItem.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolStyle.h"

#include <cmath>
#include <exception>
#include <new>

const long zkCurveFittingItem::kDefaultSeriesIndex = zkChart::kAllSeriesIndices;

zkCurveFittingItem::zkCurveFittingItem()
    : mClassName(kClassName), mUserSettings(nullptr), mDataManager(nullptr),
      mAxisManager(nullptr), mSeriesIndex(kDefaultSeriesIndex),
      mDoSwitchAxes(kDefaultDoSwitchAxes), mDoExtrapolate(kDefaultDoExtrapolate),
      mDoForceThruZero(kDefaultDoForceThruZero), mNumOfCoefficients(0), mCorrCoefficient(0.0)
{
}

zkCurveFittingItem::~zkCurveFittingItem() = default;

void zkCurveFittingItem::construct(const zkUserSettings* settings, long seriesIndex)
{
    setUserSettings(settings);
    // The settings must be in place by now, because the default line style is made from them. The
    // qualified call runs this class's version even where a derived class has its own.
    zkCurveFittingItem::setDefaults();
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    // Comes after setDefaults, which puts the index back to its default. The default line style
    // has therefore been made with the default index, not with this one.
    setSeriesIndex(seriesIndex);
}

void zkCurveFittingItem::setUserSettings(const zkUserSettings* settings)
{
    mUserSettings = settings;
}

const zkUserSettings* zkCurveFittingItem::getUserSettings() const { return mUserSettings; }

// The item only borrows both managers, so they must outlive its use of them.
void zkCurveFittingItem::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    mDataManager = dataManager;
    mAxisManager = axisManager;
    // Cached items and day offsets may stem from the former data manager; an index differing from
    // mSeriesIndex makes the next read drop them.
    mReadSeries = -1;
}

void zkCurveFittingItem::setDefaults()
{
    mLineStyle.reset();
    mSymbolStyle.reset();
    mSeriesIndex = kDefaultSeriesIndex;
    mDoSwitchAxes = kDefaultDoSwitchAxes;
    mDoExtrapolate = kDefaultDoExtrapolate;
    mDoForceThruZero = kDefaultDoForceThruZero;
    mNumOfCoefficients = 0;
    mCorrCoefficient = 0.0;
    // Must stay last: the style is made with mSeriesIndex, which is reset above.
    createDefaultLineStyle();
}

void zkCurveFittingItem::createDefaultLineStyle()
{
    try {
        mLineStyle = std::make_unique<zkLineStyle>(mUserSettings, mSeriesIndex);
    } catch (const std::bad_alloc&) {
        mLineStyle.reset();
        setError(zkError::kOutOfMemory, mClassName + L"/createDefaultLineStyle/1");
    }
}

// What the item read of its series is read again from the data the copy takes.
bool zkCurveFittingItem::set(const zkCurveFittingItem* other)
{
    // The result of set tells whether the item is in error, so true means failure. Null puts the
    // item back to its defaults.
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    // Copying an item onto itself would otherwise release its styles before they are read.
    if (other == this)
        return isError();
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mReadSeries = -1;
    mAxisManager = other->mAxisManager;
    mSeriesIndex = other->mSeriesIndex;
    mDoSwitchAxes = other->mDoSwitchAxes;
    mDoExtrapolate = other->mDoExtrapolate;
    mDoForceThruZero = other->mDoForceThruZero;
    mNumOfCoefficients = other->mNumOfCoefficients;
    mCorrCoefficient = other->mCorrCoefficient;
    mLineStyle.reset();
    mSymbolStyle.reset();
    if (other->mLineStyle) {
        try {
            mLineStyle = std::make_unique<zkLineStyle>(other->mLineStyle.get());
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/set/1");
            return true;
        }
    } else {
        // A source without a line style gives this item a default one, built from the settings and
        // series index copied above.
        createDefaultLineStyle();
        if (isError())
            return true;
    }
    // A missing symbol style is no error; the copy then has none either.
    if (other->mSymbolStyle) {
        try {
            mSymbolStyle = std::make_unique<zkSymbolStyle>(other->mSymbolStyle.get());
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/set/2");
        }
    }
    return isError();
}

// An options statement sets every option it leaves empty back to off. The symbol style is
// kept with the item but no curve draws markers.
bool zkCurveFittingItem::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return isError();
    // The options sit in consecutive arguments from this offset on: switch axes at k, extrapolate
    // at k + 1, force through zero at k + 2.
    long const k = statement->getArgumentOffset();
    switch (statement->getFnIndex()) {
    case zkFunction::kCurveFittingOptions:
        mDoSwitchAxes = statement->getBoolean(k, kDefaultDoSwitchAxes);
        mDoExtrapolate = statement->getBoolean(k + 1, kDefaultDoExtrapolate);
        mDoForceThruZero = statement->getBoolean(k + 2, kDefaultDoForceThruZero);
        break;
    case zkFunction::kCurveFittingLineStyle:
        // The old style goes first, so a failed allocation leaves the item with no line style, a
        // state that set and addPath allow for.
        mLineStyle.reset();
        try {
            mLineStyle = std::make_unique<zkLineStyle>(statement);
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/assign/1");
        }
        break;
    case zkFunction::kCurveFittingSymbolStyle:
        mSymbolStyle.reset();
        try {
            mSymbolStyle = std::make_unique<zkSymbolStyle>(statement);
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, mClassName + L"/assign/2");
        }
        break;
    default:
        break;
    }
    return isError();
}

long zkCurveFittingItem::getSeriesIndex() const { return mSeriesIndex; }
bool zkCurveFittingItem::getDoSwitchAxes() const { return mDoSwitchAxes; }
bool zkCurveFittingItem::getDoExtrapolate() const { return mDoExtrapolate; }
bool zkCurveFittingItem::getDoForceThruZero() const { return mDoForceThruZero; }
long zkCurveFittingItem::getNumOfCoefficients() const { return mNumOfCoefficients; }
double zkCurveFittingItem::getCorrCoefficient() const { return mCorrCoefficient; }
void zkCurveFittingItem::setSeriesIndex(long seriesIndex) { mSeriesIndex = seriesIndex; }
void zkCurveFittingItem::setDoSwitchAxes(bool flag) { mDoSwitchAxes = flag; }
void zkCurveFittingItem::setDoExtrapolate(bool flag) { mDoExtrapolate = flag; }
void zkCurveFittingItem::setDoForceThruZero(bool flag) { mDoForceThruZero = flag; }
void zkCurveFittingItem::setNumOfCoefficients(long n) { mNumOfCoefficients = n; }

void zkCurveFittingItem::setCorrCoefficient(double value)
{
    // Rounding can push a computed correlation slightly past its range: 1.0000001 is stored as
    // 1.0.
    mCorrCoefficient = zkGRAPH::zkMath::clamp(value, -1.0, 1.0);
}

bool zkCurveFittingItem::isPolynomial() const { return false; }

// The data manager computes its minima and means on demand; reading them changes no data.
zkDataManager* zkCurveFittingItem::dataManager() const
{
    return const_cast<zkDataManager*>(mDataManager);
}

long zkCurveFittingItem::getNumOfItems() const
{
    // Counts valid items only, so it can be less than the series holds in the data manager. It is
    // the upper bound for the item argument of getValue.
    return static_cast<long>(getValidItems().size());
}

// Missing values would turn every sum of the fit into a number that is none.
const std::vector<long>& zkCurveFittingItem::getValidItems() const
{
    // Has to precede the cache test, or the list of a series read earlier would be returned.
    forgetOtherSeries();
    if (mHasValidItems)
        return mValidItems;
    mValidItems.clear();
    long const n = mDataManager ? mDataManager->getNumOfItems(getChartSeries()) : 0;
    // Stores positions in the series: if item 2 of four is invalid, the list is 0, 1, 3. The
    // reference returned refers to the cache itself and changes content when another series is
    // read.
    for (long i = 0; i < n; ++i)
        if (mDataManager->isValidPoint(getChartSeries(), i))
            mValidItems.push_back(i);
    mHasValidItems = true;
    return mValidItems;
}

bool zkCurveFittingItem::isDateDimension(long dimension) const
{
    // Without a data manager no dimension counts as a date, and values pass through unconverted.
    return mDataManager != nullptr &&
           mDataManager->getDataType(dimension) == zkGRAPH::zkDataConstants::kDateTime;
}

// Day numbers count from the first date of the series being fitted: an item drawn for another
// series (the all-series curve lent to each in turn) reads that series afresh.
void zkCurveFittingItem::forgetOtherSeries() const
{
    if (mReadSeries == mSeriesIndex)
        return;
    // Offsets and valid items are dropped together, since each offset is derived from the valid
    // items.
    mNormalization.clear();
    mValidItems.clear();
    mHasValidItems = false;
    mReadSeries = mSeriesIndex;
}

// Converts a date into a day number by a scale and an offset kept per dimension. They are worked
// out on first use and then reused, so that data values, limits and drawn points all share one
// origin.
double zkCurveFittingItem::normalize(long dimension, double value) const
{
    forgetOtherSeries();
    auto entry = mNormalization.find(dimension);
    if (entry == mNormalization.end()) {
        double earliest = 0.0;
        bool found = false;
        // The items need not be in date order, so the earliest is searched for among all valid
        // ones.
        for (long i : getValidItems()) {
            double const v = mDataManager->getValue(getChartSeries(), dimension, i);
            earliest = found ? std::min(earliest, v) : v;
            found = true;
        }
        double const first = zkDateTime_OLD::toDecimal(earliest);
        // The scale is 1 and the offset 1 - first. If the earliest date has decimal value 100, the
        // offset is -99: that date becomes 1 and a date at 103 becomes 4, so no valid date of the
        // series falls below 1.
        entry = mNormalization.emplace(dimension, std::vector<double>{1.0, 1.0 - first}).first;
    }
    return zkDateTime_OLD::toDecimal(value) * entry->second[0] + entry->second[1];
}

double zkCurveFittingItem::denormalize(long dimension, double value) const
{
    forgetOtherSeries();
    auto const entry = mNormalization.find(dimension);
    // A dimension that was never normalized has no entry and its value is returned as it is, which
    // is how plain numbers pass through mapPoint unchanged.
    if (entry == mNormalization.end())
        return value;
    // The inverse of normalize: with offset -99, day number 4 gives (4 + 99) / 1 = 103, which is
    // then turned back into a date.
    return zkDateTime_OLD::fromDecimal((value - entry->second[1]) / entry->second[0]);
}

double zkCurveFittingItem::getValue(long dimension, long item) const
{
    std::vector<long> const& items = getValidItems();
    if (item < 0 || item >= static_cast<long>(items.size()))
        return 0.0;
    // item counts among the valid items and is translated here: with valid positions 0, 1, 3, item
    // 2 reads position 3.
    double const value =
        mDataManager->getValue(getChartSeries(), dimension, items[static_cast<size_t>(item)]);
    return isDateDimension(dimension) ? normalize(dimension, value) : value;
}

double zkCurveFittingItem::getMean(long dimension) const
{
    std::vector<long> const& items = getValidItems();
    // Avoids a division by zero when the series has no valid item.
    if (items.empty())
        return 0.0;
    double sum = 0.0;
    for (long i : items)
        sum += mDataManager->getValue(getChartSeries(), dimension, i);
    double const mean = sum / static_cast<double>(items.size());
    return isDateDimension(dimension) ? normalize(dimension, mean) : mean;
}

// Builds the normal equations of a least-squares fit. functions holds m + 1 rows of n values, one
// row for each basis function at every item and a last row for the fitted values. system receives
// m rows of m + 1 columns, the last column being the right-hand side.
void zkCurveFittingItem::setUpEquationSystem(const std::vector<long double>& functions,
                                             std::vector<long double>& system)
{
    long const m = mNumOfCoefficients;
    if (m < 1)
        return;
    size_t const n = static_cast<size_t>(std::max(getNumOfItems(), 0L));
    size_t const columns = static_cast<size_t>(m) + 1;
    // Vectors that are too short leave system unchanged and raise no error. For m = 2 and n = 5,
    // functions needs 15 values and system 6.
    if (functions.size() < columns * n || system.size() < static_cast<size_t>(m) * columns)
        return;
    for (size_t i = 0; i < static_cast<size_t>(m); ++i) {
        for (size_t j = 0; j < columns; ++j) {
            long double sum = 0.0L;
            for (size_t k = 0; k < n; ++k)
                sum += functions[i * n + k] * functions[j * n + k];
            // Each cell is the sum over the items of row i times row j; for j = m it is basis
            // function i times the fitted values.
            system[i * columns + j] = sum;
        }
    }
}

// Magnitudes are compared as doubles, strictly, so the first of equal pivots wins.
void zkCurveFittingItem::solveEquationSystem(std::vector<long double>& system,
                                             double* coefficients)
{
    long const m = mNumOfCoefficients;
    if (m < 1 || coefficients == nullptr)
        return;
    size_t const columns = static_cast<size_t>(m) + 1;
    if (system.size() < static_cast<size_t>(m) * columns)
        return;
    auto a = [&system, columns](long r, long c) -> long double& {
        return system[static_cast<size_t>(r) * columns + static_cast<size_t>(c)];
    };
    auto magnitude = [](long double v) { return std::fabs(static_cast<double>(v)); };
    double const epsilon = zkGRAPH::zkMath::kEpsilon;
    // Gaussian elimination with row exchange. For rows (2 1 | 5) and (4 4 | 12), the second moves
    // up because 4 > 2, and elimination turns the other into (0 -1 | -1).
    for (long p = 0; p < m; ++p) {
        long candidate = p;
        for (long r = p + 1; r < m; ++r)
            if (magnitude(a(r, p)) > magnitude(a(candidate, p)))
                candidate = r;
        // Columns left of p are already eliminated, so the exchange can start at p.
        if (candidate != p)
            for (long j = p; j <= m; ++j)
                std::swap(a(p, j), a(candidate, j));
        // The largest pivot left is practically zero, so the equations have no unique solution,
        // for instance when there are fewer distinct points than coefficients. coefficients has
        // not been written at this point.
        if (magnitude(a(p, p)) < epsilon) {
            setError(zkError::kDivisionByZero, mClassName + L"/solveEquationSystem/1");
            return;
        }
        // The columns run from right to left because a(r, p) is part of every step's factor; going
        // the other way would zero it first and leave the rest of the row uneliminated.
        for (long r = p + 1; r < m; ++r)
            for (long j = m; j >= p; --j)
                a(r, j) = a(r, j) - a(p, j) * a(r, p) / a(p, p);
    }
    // Back substitution from the last row up, as each row needs the coefficients after it. In the
    // example c[1] = -1 / -1 = 1, then c[0] = (12 - 4 * 1) / 4 = 2.
    for (long i = m - 1; i >= 0; --i) {
        if (magnitude(a(i, i)) < epsilon) {
            setError(zkError::kDivisionByZero, mClassName + L"/solveEquationSystem/2");
            return;
        }
        long double sum = 0.0L;
        for (long j = i + 1; j < m; ++j)
            sum += a(i, j) * static_cast<long double>(coefficients[j]);
        coefficients[i] = static_cast<double>((a(i, m) - sum) / a(i, i));
    }
}

void zkCurveFittingItem::calculateLimits(double* limits, bool isHorizontal) const
{
    // On this and the other early returns limits keeps its former content, so the caller should
    // set it beforehand.
    if (limits == nullptr)
        return;
    long dimension = 0;
    double first = 0.0;
    double last = 0.0;
    if (!mDoExtrapolate) {
        if (mDataManager == nullptr)
            return;
        // Without extrapolation the curve spans the data of its argument, which is y when the axes
        // are switched. The direction of the chart plays no part, since this is a data dimension.
        dimension = mDoSwitchAxes ? 1 : 0;
        first = dataManager()->getMinValue(getChartSeries(), dimension);
        last = dataManager()->getMaxValue(getChartSeries(), dimension);
    } else {
        if (mAxisManager == nullptr)
            return;
        // With extrapolation the curve spans a whole axis. Switched axes and a horizontal chart
        // each swap the dimension, so both together cancel out and give 0 again, in line with
        // argumentAlongX in addSampledCurve.
        dimension = (mDoSwitchAxes != isHorizontal) ? 1 : 0;
        first = mAxisManager->getMinUC(dimension);
        last = mAxisManager->getMaxUC(dimension);
    }
    // The limits must be on the same day scale as the values the curve was fitted to.
    if (isDateDimension(dimension)) {
        first = normalize(dimension, first);
        last = normalize(dimension, last);
    }
    limits[0] = first;
    limits[1] = last;
}

void zkCurveFittingItem::mapPoint(double x, double y, float* point) const
{
    if (point == nullptr || mAxisManager == nullptr)
        return;
    // Day numbers are turned back into dates before the axis manager maps them.
    point[0] = mAxisManager->mapXValue(denormalize(0, x));
    point[1] = mAxisManager->mapYValue(denormalize(1, y));
}

bool zkCurveFittingItem::isLinearScaling() const
{
    if (mAxisManager == nullptr)
        return false;
    // Percent scaling counts as linear here; a missing scaling does not.
    auto isLinear = [](const zkAxisScaling* scaling) {
        return scaling != nullptr && (scaling->getType() == zkAxisScaling::kLinear ||
                                      scaling->getType() == zkAxisScaling::kPercent);
    };
    return isLinear(mAxisManager->getXScaling()) && isLinear(mAxisManager->getYScaling());
}

void zkCurveFittingItem::addSampledCurve(zkLayerManager* layerManager, const double* range,
                                         long count, bool isHorizontal,
                                         const std::function<double(double)>& valueAt,
                                         const std::wstring& failureLocation)
{
    // Fewer than two samples make no curve, and a count of 1 would divide by zero in the step
    // below.
    if (range == nullptr || count < 2)
        return;
    try {
        std::vector<float> xs(static_cast<size_t>(count), 0.0f);
        std::vector<float> ys(static_cast<size_t>(count), 0.0f);
        // Both ends are sampled: a range of 0 to 10 with count 5 gives step 2.5 and samples at 0,
        // 2.5, 5, 7.5 and 10.
        double const step = (range[1] - range[0]) / static_cast<double>(count - 1);
        bool const argumentAlongX = getDoSwitchAxes() == isHorizontal;
        double t = range[0];
        for (size_t i = 0; i < xs.size(); ++i) {
            double const f = valueAt(t);
            // An error raised while evaluating the function drops the whole curve, since the path
            // is added only after the loop.
            if (isError())
                return;
            float point[2] = {0.0f, 0.0f};
            if (argumentAlongX)
                mapPoint(t, f, point);
            else
                mapPoint(f, t, point);
            xs[i] = point[0];
            ys[i] = point[1];
            t += step;
        }
        addPath(layerManager, xs, ys);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, failureLocation);
    }
}

void zkCurveFittingItem::addPath(zkLayerManager* layerManager, const std::vector<float>& xs,
                                 const std::vector<float>& ys)
{
    if (layerManager == nullptr)
        return;
    try {
        zkPath2D_OLD path(mUserSettings);
        // The layer is tagged with the curve-fitting type and this item's series, and takes the
        // clip rectangle current at this moment.
        zkLayer_OLD layer(zkLayer_OLD::kSeriesCurveFittings, mSeriesIndex,
                          layerManager->getCurrentClipRect());
        path.addSmoothPolygon(xs, ys, false, zkLineShape_OLD::kDefaultTensionFactor);
        if (mLineStyle) {
            path.setBorderStroke(mLineStyle->getStroke());
            path.setBorderPaint(mLineStyle->getPaint());
        }
        // A path in error is not put into the layer; its error becomes the item's own.
        if (path.isError()) {
            setError(path.getError());
            return;
        }
        layer.addPath(path);
        // An error of the layer is taken over before the layer reaches the manager, so a faulty
        // one is not added.
        if (takeError(&layer))
            return;
        layerManager->addLayer(layer);
        takeError(layerManager);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addPath/1");
    }
}

std::unique_ptr<zkCurveFittingDataItem> zkCurveFittingItem::createDataItem(long chartIndex) const
{
    // The entry copies the coefficients, so a later fit does not alter it. An allocation failure
    // here is not caught and reaches the caller.
    return std::make_unique<zkCurveFittingDataItem>(chartIndex, mSeriesIndex, getType(),
                                                    mCorrCoefficient, mNumOfCoefficients,
                                                    getCoefficients());
}

void zkCurveFittingItem::dumpBase() const
{
    zkLogFile::write(L"CLASS NAME:      ", mClassName);
    zkLogFile::write(L"long   seriesIndex:       ", mSeriesIndex);
    zkLogFile::write(L"bool   doSwitchAxes:      ", mDoSwitchAxes);
    zkLogFile::write(L"bool   doExtrapolate:     ", mDoExtrapolate);
    zkLogFile::write(L"bool   doForceThruZero:   ", mDoForceThruZero);
    zkLogFile::write(L"long   numOfCoefficients: ", mNumOfCoefficients);
    zkLogFile::write(L"double corrCoefficient:   ", mCorrCoefficient);
}

void zkCurveFittingItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (frame.isActive())
        dumpBase();
}
