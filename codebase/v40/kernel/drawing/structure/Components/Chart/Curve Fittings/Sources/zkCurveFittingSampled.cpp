/*
 * Draws a fitted curve from samples of a model that the derived class supplies as
 * getFunctionValue. drawCurve gets the drawing range, then setUpSpline asks for the number of
 * points and hands the model to addSampledCurve. Errors travel through the item's own error state,
 * which is tested between the steps, so a model reports a value it cannot take through
 * setInvalidLogValue and not through its return value.
 */
#include "zkCurveFittingSampled.h"

#include "zkAssign.h"
#include "zkError.h"

#include <exception>
#include <vector>

zkCurveFittingSampled::zkCurveFittingSampled(const wchar_t* className) : mClassName(className) {}

zkCurveFittingSampled::~zkCurveFittingSampled() = default;

bool zkCurveFittingSampled::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return isError();
    statement->moveArgumentOffset(1);
    return zkCurveFittingItem::assign(statement);
}

void zkCurveFittingSampled::getXLimits(double*) const {}
void zkCurveFittingSampled::getYLimits(double*) const {}

double zkCurveFittingSampled::getIndependentValue(long item) const
{
    return getValue(getDoSwitchAxes() ? 1 : 0, item);
}

double zkCurveFittingSampled::getDependentValue(long item) const
{
    return getValue(getDoSwitchAxes() ? 0 : 1, item);
}

void zkCurveFittingSampled::setInvalidLogValue(const wchar_t* location)
{
    setError(zkError::kInvalidLogValue, mClassName + location);
}

long zkCurveFittingSampled::calculateNumOfPolygonPoints(const double*)
{
    return isError() ? -1 : kNumOfPolygonPoints;
}

long zkCurveFittingSampled::checkLimits(const double* limits)
{
    getFunctionValue(limits[0]);
    if (!isError())
        getFunctionValue(limits[1]);
    return isError() ? -1 : kNumOfPolygonPoints;
}

bool zkCurveFittingSampled::drawCurve(zkLayerManager* layerManager, bool isHorizontal)
{
    double limits[2] = {0.0, 0.0};
    calculateLimits(limits, isHorizontal);
    if (!isError())
        setUpSpline(layerManager, limits, isHorizontal);
    return isError();
}

void zkCurveFittingSampled::setUpSpline(zkLayerManager* layerManager, const double* limits,
                                        bool isHorizontal)
{
    // This comes first because a derived class may test the limits here and record an error; the
    // -1 that goes with it must not be passed on as a count.
    const long count = calculateNumOfPolygonPoints(limits);
    if (isError())
        return;
    addSampledCurve(layerManager, limits, count, isHorizontal,
                    [this](double t) { return getFunctionValue(t); },
                    mClassName + L"/setUpSpline/1");
}
