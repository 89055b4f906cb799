#ifndef ZKAXISTESTSCALINGS_H
#define ZKAXISTESTSCALINGS_H

// Scalings the axis tests share: set up as the axis item would set them up.

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkFunction.h"

// A "Scaling" statement with the given major and minor date units, as the manager hands it on.
inline void assignDateUnits(zkAxisScaling& s, const zkUserSettings* settings, short major,
                            short minor)
{
    zkAssign a(settings, zkFunction::kScaling);
    a.addLong(1);
    a.addShort(zkAxisScaling::kLinear);
    a.addVoid();
    a.addVoid();
    a.addShort(major);
    if (minor != 0)
        a.addShort(minor);
    a.setArgumentOffset(1);
    s.assign(&a);
}

// Two years, 2008 and 2009, by quarters on a 600-point axis: minor groups of 4 and 4
// intervals whose boundary value at 2009-01-01 stands twice.
inline bool setUpYearsByQuarters(zkAxisScaling& s, const zkUserSettings* settings)
{
    assignDateUnits(s, settings, -1, -2);
    s.setMinDataUC(zkDateTime_OLD::toDecimal(2454467.0)); // 2008-01-01
    s.setMaxDataUC(zkDateTime_OLD::toDecimal(2455197.0)); // 2010-01-01
    s.setMinDC(0.0f);
    s.setMaxDC(600.0f);
    s.setHasDateComponents(true);
    s.setMaxNumOfMajorIntervals(25);
    return !s.setUp(zkChart::kLineChart2D, zkGRAPH::zkDataConstants::kDateTime);
}

#endif
