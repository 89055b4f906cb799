// The questions the base chart puts to the axis manager. The container hands the chart an
// axis manager only once the axes exist; until then every answer is neutral: no axis, no
// scaling, the origin.
#include "zkBaseChart.h"

zkAxisItem* zkBaseChart::getAxis(long) const { return nullptr; }

zkAxisItem* zkBaseChart::getXAxis() const { return nullptr; }

zkAxisItem* zkBaseChart::getYAxis() const { return nullptr; }

zkAxisScaling* zkBaseChart::getScaling(long) const { return nullptr; }

zkAxisScaling* zkBaseChart::getXScaling() const { return nullptr; }

zkAxisScaling* zkBaseChart::getYScaling() const { return nullptr; }

void zkBaseChart::getCenterPointDC(float* pt) const
{
    pt[0] = 0.0f;
    pt[1] = 0.0f;
}

void zkBaseChart::mapPolarValue(double, double, float* pt) const
{
    pt[0] = 0.0f;
    pt[1] = 0.0f;
}

bool zkBaseChart::isAxesError() { return false; }
