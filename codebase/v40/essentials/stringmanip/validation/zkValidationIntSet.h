#ifndef ZKVALIDATIONINTSET_H
#define ZKVALIDATIONINTSET_H

#include "zkValidationRules.h"

namespace zkGRAPH {

using zkValidationIntSet = zkValidationSetRule<int32_t>;

} // namespace zkGRAPH

#endif
