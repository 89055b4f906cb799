/*
 * Converts points to whole twips, testing for not a number and for the range while the value is
 * still a double, since casting such values would be undefined.
 */
#include "zkSWFFormat.h"

#include <cmath>
#include <cstdint>

namespace zkGRAPH {

long zkSWFFormat::toTwips(double points)
{
    double const twips = points * 20.0;
    if (std::isnan(twips))
        return 0;
    // -0.125 points is -2.5 twips and becomes -3.
    double const rounded = twips >= 0.0 ? std::trunc(twips + 0.5) : std::trunc(twips - 0.5);
    if (rounded >= double(INT32_MAX))
        return INT32_MAX;
    if (rounded <= double(INT32_MIN))
        return INT32_MIN;
    return static_cast<long>(rounded);
}

} // namespace zkGRAPH
