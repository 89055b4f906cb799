#include "zkBarChart2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

zkBarChart2D::zkBarChart2D(zkAssign* statement)
    : zkBarChart1D(), mIntervalWidthDC(0.0f), mMinIntervalValueUC(0.0)
{
    setClassName(kClassName);
    readStatement(statement);
    setKindParameters2D();
}

zkBarChart2D::zkBarChart2D(const zkBarChart2D* other)
    : zkBarChart1D(), mIntervalWidthDC(0.0f), mMinIntervalValueUC(0.0)
{
    setClassName(kClassName);
    setKindParameters2D();
    if (other != nullptr) {
        setUserSettings(other->getUserSettings());
        copyAppearanceAndDepth(other);
    }
    set(other);
    if (isError())
        throw std::runtime_error("zkBarChart2D: the copy failed");
}

zkBarChart2D::~zkBarChart2D() = default;

// The category chart's kind with the x values as a second dimension and no interval axis.
void zkBarChart2D::setKindParameters2D()
{
    setChartID(kChartID);
    setNumOfDimensions(2);
    setNumOfIntervalAxes(0);
    setMinNumOfDataSeries(2);
}

short zkBarChart2D::getID() const { return kChartID; }

void zkBarChart2D::setDefaults()
{
    zkBarChart1D::setDefaults();
    mIntervalWidthDC = 0.0f;
    mMinIntervalValueUC = 0.0;
}

void zkBarChart2D::set(const zkBarChart2D* other)
{
    zkBarChart1D::set(other);
    if (other == nullptr || isError())
        return;
    mIntervalWidthDC = other->mIntervalWidthDC;
    mMinIntervalValueUC = other->mMinIntervalValueUC;
}

void zkBarChart2D::setUpMinIntervalValues()
{
    double min = 0.0;
    for (long s = 0; s < getNumOfChartSeries(); ++s)
        min = s == 0 ? getMinValue(s, 0) : std::min(min, getMinValue(s, 0));
    mMinIntervalValueUC = min;
    zkLogFile::write(L"mMinIntervalValueUC: ", mMinIntervalValueUC);
}

float zkBarChart2D::getIntervalWidthDC() const
{
    const zkAxisScaling* scaling = getIntervalScaling();
    if (scaling == nullptr)
        return 0.0f;
    return std::fabs(scaling->mapValue(mMinIntervalValueUC) -
                     scaling->mapValue(mMinIntervalValueUC + 1.0));
}

// The x values come first: the bars of one x unit share the room of one category.
void zkBarChart2D::setUpBarDimensions()
{
    setUpMinIntervalValues();
    long m = getMaxNumOfItems();
    const zkAxisScaling* scaling = getIntervalScaling();
    if (scaling != nullptr && scaling->getHasDateComponents()) {
        // The whole days between the axis limits.
        double const days = scaling->getMaxUC() - scaling->getMinUC();
        double const whole = std::fabs(days) + zkGRAPH::zkMath::relEpsilon(days);
        // Limits that are no numbers count as the widest axis, never as an undefined count.
        m = static_cast<long>(std::floor(whole < kMaxIntervalIndex ? whole : kMaxIntervalIndex));
    }
    if (!measureBarDimensions(m, L"/setUpBarDimensions/2"))
        return;
    mIntervalWidthDC = getIntervalWidthDC();
}

double zkBarChart2D::getIntervalOriginUC() const { return mMinIntervalValueUC; }

bool zkBarChart2D::hasIntervalPlace(long series, long item) const
{
    return isValidValue(series, 0, item) && std::isfinite(getValue(series, 0, item));
}

float zkBarChart2D::getIntervalOffsetDC(long series, long item) const
{
    double const dx = getValue(series, 0, item) - mMinIntervalValueUC;
    double const units = std::fabs(dx) + zkGRAPH::zkMath::relEpsilon(dx);
    // NaN and huge distances would make the unit count undefined.
    long const k = static_cast<long>(std::floor(units < kMaxIntervalIndex ? units : kMaxIntervalIndex));
    long const n = getNumOfChartSeries();
    const zkAxisScaling* scaling = getIntervalScaling();
    bool const datesOnly = scaling != nullptr && scaling->getHasDateComponents() &&
                           !scaling->getHasTimeComponents();
    double offset = (double(k) + 0.5) * getCategoryGapDC() +
                    double((n - 1) * k + series) * getSeriesGapDC() +
                    double(n * k + series) * getBarWidthDC();
    // A number's bars fill the x unit that ends at it (the frame starts such an axis one unit
    // early), a date's bars the day that begins at it.
    if (!datesOnly)
        offset -= mIntervalWidthDC;
    return static_cast<float>(offset);
}

void zkBarChart2D::dump(short level, const std::wstring& parentPath) const
{
    dumpAs(
        level, parentPath, __FILE__,
        [this] { zkLogFile::write(L"float mIntervalWidthDC: ", mIntervalWidthDC); },
        [this] { zkLogFile::write(L"double mMinIntervalValueUC: ", mMinIntervalValueUC); });
}
