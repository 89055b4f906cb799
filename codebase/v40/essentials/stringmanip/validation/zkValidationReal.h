#ifndef ZKVALIDATIONREAL_H
#define ZKVALIDATIONREAL_H

#include "zkValidationRules.h"

namespace zkGRAPH {

using zkValidationReal = zkValidationRules<double>;

} // namespace zkGRAPH

#endif
