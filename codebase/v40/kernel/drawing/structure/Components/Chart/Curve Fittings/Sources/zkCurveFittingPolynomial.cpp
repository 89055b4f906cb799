/*
 * Fits a polynomial to the items of a chart series and adds it to a layer as a sampled curve.
 * setUpLayer runs the steps in a fixed order: number of coefficients, coefficients, coefficient of
 * determination, drawing range and curve, and it leaves as soon as one has recorded an error. The
 * steps pass their results on through the item itself, so none can run before those ahead of it.
 * With force-through-zero on, mC[0] belongs to x instead of the constant term, a shift that the
 * evaluation, the correlation and the data item allow for.
 */
#include "zkCurveFittingPolynomial.h"

#include "zkAssign.h"
#include "zkCurveFittingDataItem.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <algorithm>
#include <cmath>
#include <new>

zkCurveFittingPolynomial::zkCurveFittingPolynomial(const zkUserSettings* settings,
                                                   long seriesIndex, short order)
    : mClassName(kClassName), mType(kNone), mC{}
{
    construct(settings, seriesIndex);
    mType = order;
}

zkCurveFittingPolynomial::~zkCurveFittingPolynomial() = default;

short zkCurveFittingPolynomial::getType() const { return mType; }
void zkCurveFittingPolynomial::setType(short type) { mType = type; }
bool zkCurveFittingPolynomial::isPolynomial() const { return true; }

void zkCurveFittingPolynomial::setDefaults()
{
    zkCurveFittingItem::setDefaults();
    std::fill(std::begin(mC), std::end(mC), 0.0);
    mType = kNone;
}

bool zkCurveFittingPolynomial::set(const zkCurveFittingItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    // static_cast does no check of its own, so the flag must be tested first. An item of another
    // kind leaves the order and coefficients here as they are.
    if (other->isPolynomial()) {
        const auto* polynomial = static_cast<const zkCurveFittingPolynomial*>(other);
        mType = polynomial->mType;
        std::copy(std::begin(polynomial->mC), std::end(polynomial->mC), std::begin(mC));
    }
    return zkCurveFittingItem::set(other);
}

bool zkCurveFittingPolynomial::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return isError();
    mType = statement->getShort(statement->getArgumentOffset(), kLinear);
    statement->moveArgumentOffset(1);
    return zkCurveFittingItem::assign(statement);
}

long zkCurveFittingPolynomial::getCoefficients(double* out) const
{
    // No more values are copied than mC holds, and a null out merely asks for the count, so that a
    // caller can make room first.
    long const n = std::clamp(getNumOfCoefficients(), 0L, kMaxOrder + 1);
    if (out != nullptr)
        std::copy(mC, mC + n, out);
    return getNumOfCoefficients();
}

const double* zkCurveFittingPolynomial::getCoefficients() const { return mC; }

// A fitted curve never widens the axes.
void zkCurveFittingPolynomial::getXLimits(double*) const {}
void zkCurveFittingPolynomial::getYLimits(double*) const {}

std::unique_ptr<zkCurveFittingDataItem>
zkCurveFittingPolynomial::createDataItem(long chartIndex) const
{
    if (!getDoForceThruZero())
        return zkCurveFittingItem::createDataItem(chartIndex);
    // Example: y = 3x + 2x^2 is stored as mC = {3, 2} and goes out as {0, 3, 2} with a count of 3.
    // The clamp to kMaxOrder, one less than full holds, leaves room for the leading 0.
    double full[kMaxOrder + 1] = {};
    long const n = std::clamp(getNumOfCoefficients(), 0L, kMaxOrder);
    std::copy(mC, mC + n, full + 1);
    return std::make_unique<zkCurveFittingDataItem>(chartIndex, getSeriesIndex(), mType,
                                                    getCorrCoefficient(), n + 1, full);
}

bool zkCurveFittingPolynomial::setUpLayer(zkLayerManager* layerManager, bool isHorizontal)
{
    if (mType == kNone)
        return isError();
    setUpNumOfCoefficients();
    if (isError())
        return true;
    calculateCoefficients();
    if (isError())
        return true;
    calculateCorrCoefficient();
    if (isError())
        return true;
    double range[2] = {0.0, 0.0};
    calculateLimits(range, isHorizontal);
    if (isError())
        return true;
    setUpSpline(layerManager, range, isHorizontal);
    return isError();
}

// Orders outside 1 .. 10 cannot be stored; the command table admits none, but a program may.
void zkCurveFittingPolynomial::setUpNumOfCoefficients()
{
    long const order = std::clamp(static_cast<long>(mType), 0L, kMaxOrder);
    // A cubic has 4 coefficients, or 3 without its constant term, and needs at least as many
    // items: with fewer, many curves would fit equally well.
    long const m = getDoForceThruZero() ? order : order + 1;
    if (m > getNumOfItems()) {
        setError(zkError::kCurveFittingError, mClassName + L"/setUpNumOfCoefficients/1");
        return;
    }
    setNumOfCoefficients(m);
}

void zkCurveFittingPolynomial::calculateCoefficients()
{
    long const m = getNumOfCoefficients();
    if (m < 1)
        return;
    try {
        size_t const n = static_cast<size_t>(std::max(getNumOfItems(), 0L));
        // One row of n values for each power, then a row for the dependent values. With m = 3 and
        // n = 5, power row 1 has item 2 at 1 * 5 + 2 = 7, and the dependent values start at 15.
        std::vector<long double> functions(n * static_cast<size_t>(m + 1), 0.0L);
        std::vector<long double> system(static_cast<size_t>(m * (m + 1)), 0.0L);
        long const d = getDoSwitchAxes() ? 1 : 0;
        for (size_t k = 0; k < n; ++k) {
            long double const x = getValue(d, static_cast<long>(k));
            long double t = getDoForceThruZero() ? x : 1.0L;
            for (long i = 0; i < m; ++i) {
                functions[static_cast<size_t>(i) * n + k] = t;
                t *= x;
            }
            functions[static_cast<size_t>(m) * n + k] = getValue(1 - d, static_cast<long>(k));
        }
        setUpEquationSystem(functions, system);
        solveEquationSystem(system, mC);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/calculateCoefficients/1");
    }
}

// The coefficient of determination against the series' mean. Constant values leave no spread
// to explain: an exact fit then counts as perfect, any other as none.
void zkCurveFittingPolynomial::calculateCorrCoefficient()
{
    long const m = getNumOfCoefficients();
    long const d = getDoSwitchAxes() ? 1 : 0;
    long const z = getDoForceThruZero() ? 1 : 0;
    long const n = getNumOfItems();
    double s[kMaxOrder + 2] = {};
    double syy = 0.0;
    double sst = 0.0;
    double const mean = getMean(1 - d);
    for (long k = 0; k < n; ++k) {
        double const x = getValue(d, k);
        double const y = getValue(1 - d, k);
        double power = 1.0;
        for (long i = 0; i <= m - 1 + z && i <= kMaxOrder + 1; ++i) {
            s[i] += power * y;
            power *= x;
        }
        syy += y * y;
        sst += (y - mean) * (y - mean);
    }
    // At the least squares solution, and only there, the sum of squared residuals is the sum of
    // y^2 less each coefficient times its sum in s, so no second pass over the items is needed.
    // Example: (0,1), (1,3), (2,5) give mC = {1, 2}, s = {9, 13} and syy = 35, so sse = 35 - 9 -
    // 26 = 0.
    double sse = syy;
    for (long i = 0; i < m; ++i)
        sse -= mC[i] * s[i + z];
    if (std::fabs(sst) < zkGRAPH::zkMath::kEpsilon) {
        setCorrCoefficient(std::fabs(sse) < zkGRAPH::zkMath::kEpsilon ? 1.0 : 0.0);
        return;
    }
    // A curve forced through zero can fit worse than the mean, and the result is then negative:
    // (1,3) and (2,1) give mC[0] = 1, sse = 5 and sst = 2, hence -1.5.
    setCorrCoefficient((sst - sse) / sst);
}

double zkCurveFittingPolynomial::getFunctionValue(double v) const
{
    long const m = getNumOfCoefficients();
    double t = getDoForceThruZero() ? v : 1.0;
    double f = 0.0;
    for (long i = 0; i < m && i <= kMaxOrder; ++i) {
        f += mC[i] * t;
        t *= v;
    }
    return f;
}

// A straight line needs only its two ends, unless the scaling bends it. Higher orders can turn
// more often and get more points: 25 up to order 4, 35 at order 5 and 110 at order 10.
long zkCurveFittingPolynomial::calculateNumOfPolygonPoints() const
{
    if (mType == kLinear && isLinearScaling())
        return 2;
    if (mType < 5)
        return 25;
    return static_cast<long>(mType) * mType + 10;
}

void zkCurveFittingPolynomial::setUpSpline(zkLayerManager* layerManager, const double* range,
                                           bool isHorizontal)
{
    addSampledCurve(layerManager, range, calculateNumOfPolygonPoints(), isHorizontal,
                    [this](double v) { return getFunctionValue(v); },
                    mClassName + L"/setUpSpline/1");
}

void zkCurveFittingPolynomial::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"CLASS NAME:      ", mClassName);
    zkLogFile::write(L"short  type:              ", mType);
    zkLogFile::write(L"double c[]:               ", kMaxOrder + 1, mC);
    dumpBase();
}
