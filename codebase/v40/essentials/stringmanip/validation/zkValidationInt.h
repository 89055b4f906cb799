#ifndef ZKVALIDATIONINT_H
#define ZKVALIDATIONINT_H

#include "zkValidationRules.h"

namespace zkGRAPH {

using zkValidationInt = zkValidationRules<int32_t>;

} // namespace zkGRAPH

#endif
