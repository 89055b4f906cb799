#ifndef ZKIDENTITYAXES_H
#define ZKIDENTITYAXES_H

// Axes for the overlay tests: user coordinates map one to one onto the device, and the axis
// ranges are whatever the test sets, without axis items.
// Include it from the test folders below Components/Chart by a relative path.

#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"

#include <vector>

class zkIdentityAxes : public zkAxisManager {
public:
    using zkAxisManager::zkAxisManager;
    float mapXValue(double v) const override { return float(v); }
    float mapYValue(double v) const override { return float(v); }
    double getMinUC(long p) const override { return p == 0 ? minX : minY; }
    double getMaxUC(long p) const override { return p == 0 ? maxX : maxY; }

    double minX = -100, maxX = 100, minY = -100, maxY = 100;
};

#endif
