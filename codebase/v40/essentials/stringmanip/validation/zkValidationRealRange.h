#ifndef ZKVALIDATIONREALRANGE_H
#define ZKVALIDATIONREALRANGE_H

#include "zkValidationRules.h"

namespace zkGRAPH {

using zkValidationRealRange = zkValidationRangeRule<double>;

} // namespace zkGRAPH

#endif
