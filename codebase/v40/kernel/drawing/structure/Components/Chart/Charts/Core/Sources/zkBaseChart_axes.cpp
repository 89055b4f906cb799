// The questions the base chart puts to the axis manager; without one every answer is
// neutral: no axis, no scaling, the origin.
#include "zkBaseChart.h"

// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"

// Forwards the axis, scaling and point questions to mAxisManager when there is one. Callers have
// to test the returned pointers, since null is a normal answer here. The two methods that fill a
// point write it before they ask the manager, so the caller finds a defined result on either path.
// The short getters after them return fixed answers about ranges, steps, sorting, percentiles and
// pie geometry, and read no chart state.
zkAxisItem* zkBaseChart::getAxis(long a) const
{
    return mAxisManager ? mAxisManager->getAxis(a) : nullptr;
}

zkAxisItem* zkBaseChart::getXAxis() const
{
    return mAxisManager ? mAxisManager->getXAxis() : nullptr;
}

zkAxisItem* zkBaseChart::getYAxis() const
{
    return mAxisManager ? mAxisManager->getYAxis() : nullptr;
}

zkAxisScaling* zkBaseChart::getScaling(long a) const
{
    return mAxisManager ? mAxisManager->getScaling(a) : nullptr;
}

zkAxisScaling* zkBaseChart::getXScaling() const
{
    return mAxisManager ? mAxisManager->getXScaling() : nullptr;
}

zkAxisScaling* zkBaseChart::getYScaling() const
{
    return mAxisManager ? mAxisManager->getYScaling() : nullptr;
}

void zkBaseChart::getCenterPointDC(float* pt) const
{
    pt[0] = 0.0f;
    pt[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->getCenterPointDC(pt);
}

// The axis manager takes the angle first and the radial value second.
void zkBaseChart::mapPolarValue(double r, double a, float* pt) const
{
    // Both floats are set first so that pt is defined even without a manager; the caller has to
    // supply room for two.
    pt[0] = 0.0f;
    pt[1] = 0.0f;
    if (mAxisManager)
        mAxisManager->mapPolarValue(a, r, pt, 0.0);
}

bool zkBaseChart::isAxesError() { return takeError(mAxisManager); }

bool zkBaseChart::doDrawOgives() const { return false; }
bool zkBaseChart::getDoCountData() const { return false; }
bool zkBaseChart::getDoIncludeEnds() const { return false; }
bool zkBaseChart::getDoMoveHigher() const { return false; }
double zkBaseChart::getRangeMinValue() const { return 0.0; }
double zkBaseChart::getRangeMaxValue() const { return 0.0; }
bool zkBaseChart::getHasUserDefinedMinValue() const { return false; }
bool zkBaseChart::getHasUserDefinedMaxValue() const { return false; }
long zkBaseChart::getNumOfSteps() const { return 1; }
short zkBaseChart::getSortFlag() const { return kNoSort; }
long zkBaseChart::getSortSeriesIndex() const { return 0; }
// Together with the 100 of getMaxPercentile this spans the whole percentile range.
double zkBaseChart::getMinPercentile() const { return 0.0; }
double zkBaseChart::getMaxPercentile() const { return 100.0; }
long zkBaseChart::getCalculationMethod() const { return 1; }
// The flag is dropped: nothing is stored, so calling this version has no effect.
void zkBaseChart::setHasOnlyDateComponents(bool) {}
float zkBaseChart::getRadiusDC(long, long) const { return 0.0f; }
short zkBaseChart::getNumOfSpokes() const { return 0; }
float zkBaseChart::getPieCenterX() const { return 0.0f; }
float zkBaseChart::getPieCenterY() const { return 0.0f; }
float zkBaseChart::getPieWidth() const { return 0.0f; }
float zkBaseChart::getPieHeight() const { return 0.0f; }

const std::vector<long>& zkBaseChart::getScalingAxisIndices() const
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. A plain local vector would leave it dangling.
    static const std::vector<long> none;
    return none;
}
