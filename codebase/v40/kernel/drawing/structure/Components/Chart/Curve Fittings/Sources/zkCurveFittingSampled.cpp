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
    const long count = calculateNumOfPolygonPoints(limits);
    if (isError() || count < 2)
        return;
    try {
        std::vector<float> xs(static_cast<size_t>(count), 0.0f);
        std::vector<float> ys(static_cast<size_t>(count), 0.0f);
        const double dt = (limits[1] - limits[0]) / static_cast<double>(count - 1);
        const bool alongX = getDoSwitchAxes() == isHorizontal;
        double t = limits[0];
        for (size_t i = 0; i < xs.size(); ++i) {
            const double f = getFunctionValue(t);
            if (isError())
                return;
            float point[2] = {0.0f, 0.0f};
            if (alongX)
                mapPoint(t, f, point);
            else
                mapPoint(f, t, point);
            xs[i] = point[0];
            ys[i] = point[1];
            // Accumulated, as the steps of every kind's curve are.
            t += dt;
        }
        addPath(layerManager, xs, ys);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setUpSpline/1");
    }
}
