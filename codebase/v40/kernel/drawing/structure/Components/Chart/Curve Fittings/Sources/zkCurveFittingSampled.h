#ifndef ZK_CURVE_FITTING_SAMPLED_H
#define ZK_CURVE_FITTING_SAMPLED_H

#include "zkCurveFittingItem.h"

#include <string>

// A curve drawn as a polyline of a fixed number of samples of its model, taken at equal
// steps across the drawing range. Such a curve never widens the axis limits, and the kind
// argument of its statements is the last one the manager leaves for it.
class zkCurveFittingSampled : public zkCurveFittingItem {
public:
    static constexpr long kNumOfPolygonPoints = 100;

    ~zkCurveFittingSampled() override;

    // Past the kind argument, then the options and styles of every kind.
    bool assign(zkAssign* statement) override;
    void getXLimits(double* limits) const override;
    void getYLimits(double* limits) const override;

    // The model at t; a value it cannot take records an error.
    virtual double getFunctionValue(double t) = 0;
    // kNumOfPolygonPoints, or -1 when the item is in error.
    virtual long calculateNumOfPolygonPoints(const double* limits);
    // The samples from limits[0] to limits[1], mapped and added as the curve.
    virtual void setUpSpline(zkLayerManager* layerManager, const double* limits,
                             bool isHorizontal);

protected:
    // className heads the error locations of the kind.
    explicit zkCurveFittingSampled(const wchar_t* className);

    const std::wstring& getClassName() const { return mClassName; }
    // The independent and the dependent value of an item: x and y, or y and x when the axes
    // are switched.
    double getIndependentValue(long item) const;
    double getDependentValue(long item) const;
    // Evaluates the model at both limits, so that a limit outside its domain is reported
    // before anything is drawn; kNumOfPolygonPoints, or -1 when the item is in error.
    long checkLimits(const double* limits);
    // The drawing range and the curve over it; answers isError().
    bool drawCurve(zkLayerManager* layerManager, bool isHorizontal);
    // Records an invalid logarithmic value at the kind's operation.
    void setInvalidLogValue(const wchar_t* location);

private:
    std::wstring mClassName;
};

#endif
