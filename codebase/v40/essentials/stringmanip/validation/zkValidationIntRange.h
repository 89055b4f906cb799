#ifndef ZKVALIDATIONINTRANGE_H
#define ZKVALIDATIONINTRANGE_H

#include "zkValidationRules.h"

namespace zkGRAPH {

using zkValidationIntRange = zkValidationRangeRule<int32_t>;

} // namespace zkGRAPH

#endif
