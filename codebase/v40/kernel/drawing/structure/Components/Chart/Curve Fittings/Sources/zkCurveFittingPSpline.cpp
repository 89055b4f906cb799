/*
 * Smooths a series with a penalised spline and draws the result as a sampled curve. setUpLayer
 * controls the order: calculatePSpline gathers the items and fills the interval centres, the
 * smoothed values and the fitted values, and drawing follows only if there are at least two
 * centres. getFunctionValue reads those stored vectors, so it depends on an earlier
 * calculatePSpline. createDataItem hands the same vectors to the results.
 */
#include "zkCurveFittingPSpline.h"

#include "zkAssign.h"
#include "zkCurveFittingDataItem.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkMathUtils.h"
#include "zkString_v3.h"

using zkGRAPH::zkMathUtils;

// Its errors carry the base's class name.
zkCurveFittingPSpline::zkCurveFittingPSpline(const zkUserSettings* settings, long seriesIndex)
    : zkCurveFittingSampled(zkCurveFittingItem::kClassName),
      mNumOfIntervals(kDefaultNumOfIntervals), mLambda(kDefaultLambda)
{
    construct(settings, seriesIndex);
}

zkCurveFittingPSpline::~zkCurveFittingPSpline() = default;

short zkCurveFittingPSpline::getType() const { return kPSpline; }

void zkCurveFittingPSpline::setDefaults()
{
    zkCurveFittingItem::setDefaults();
    mNumOfIntervals = kDefaultNumOfIntervals;
    mLambda = kDefaultLambda;
}

bool zkCurveFittingPSpline::set(const zkCurveFittingItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    // The number of intervals and lambda are not taken over, so a spline that the manager adds
    // from its all-series item starts with 100 and 1000.
    return zkCurveFittingItem::set(other);
}

bool zkCurveFittingPSpline::assign(zkAssign* statement)
{
    if (statement != nullptr && statement->getFnIndex() == zkFunction::kCurveFittingOptions) {
        // The offset still points at the kind argument.
        const long p = statement->getArgumentOffset();
        // With p on the second argument, p + 4 is the sixth and p + 5 the seventh. Both are read
        // before the base gets the statement.
        mNumOfIntervals = statement->getLong(p + 4, kDefaultNumOfIntervals);
        mLambda = statement->getDouble(p + 5, kDefaultLambda);
    }
    return zkCurveFittingSampled::assign(statement);
}

long zkCurveFittingPSpline::getCoefficients(double* out) const
{
    // A given array needs room for two values; null just asks for the count.
    if (out != nullptr)
        out[0] = out[1] = 0.0;
    return getNumOfCoefficients();
}

const double* zkCurveFittingPSpline::getCoefficients() const { return mYFit.data(); }

std::unique_ptr<zkCurveFittingDataItem> zkCurveFittingPSpline::createDataItem(long chartIndex) const
{
    return std::make_unique<zkCurveFittingDataItem>(chartIndex, getSeriesIndex(), mXPSpline,
                                                    mYPSpline, mYFit);
}

void zkCurveFittingPSpline::setUpNumOfCoefficients() { setNumOfCoefficients(2); }
void zkCurveFittingPSpline::calculateCorrCoefficient() { setCorrCoefficient(0.0); }

bool zkCurveFittingPSpline::setUpLayer(zkLayerManager* layerManager, bool isHorizontal)
{
    setUpNumOfCoefficients();
    if (getNumOfItems() < 2)
        return isError();
    calculatePSpline();
    // All independent values alike leave no range to cut into intervals: no curve.
    if (isError() || mXPSpline.size() < 2)
        return isError();
    calculateCorrCoefficient();
    if (isError())
        return true;
    return drawCurve(layerManager, isHorizontal);
}

void zkCurveFittingPSpline::calculatePSpline()
{
    const long n = getNumOfItems();
    std::vector<double> t(static_cast<size_t>(n));
    std::vector<double> v(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        t[static_cast<size_t>(i)] = getIndependentValue(i);
        v[static_cast<size_t>(i)] = getDependentValue(i);
    }
    // A negative count is turned into 0 first, because converting it directly to unsigned would
    // give a huge number of intervals.
    const unsigned long intervals =
        mNumOfIntervals > 0 ? static_cast<unsigned long>(mNumOfIntervals) : 0;
    zkMathUtils::pSpline(t, v, mXPSpline, mYPSpline, mYFit, intervals, mLambda);
}

double zkCurveFittingPSpline::getFunctionValue(double t)
{
    const std::vector<double>& x = mXPSpline;
    const std::vector<double>& z = mYPSpline;
    if (x.size() < 2)
        return z.empty() ? 0.0 : z.front();
    // Finds the segment from k - 1 to k that holds t. With centres 1, 3 and 5, t = 4 stops at k =
    // 2 and uses 3 to 5; t = 3 also takes that segment. For t = 9 the search runs off the end and
    // k is set back to 2, while t = 0 keeps k = 1, so both extend an outer segment.
    size_t k = 1;
    if (t >= x[0]) {
        while (k < x.size() && !(x[k] > t))
            ++k;
        if (k == x.size())
            k = x.size() - 1;
    }
    return zkMathUtils::interpolate(x[k - 1], z[k - 1], x[k], z[k], t);
}

long zkCurveFittingPSpline::calculateNumOfPolygonPoints(const double* limits)
{
    return checkLimits(limits);
}

void zkCurveFittingPSpline::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    // Spelled out because the constructor passed on the base's class name.
    zkLogFile::write(L"CLASS NAME:      ", std::wstring(L"zkCurveFittingPSpline"));
    dumpBase();
}
