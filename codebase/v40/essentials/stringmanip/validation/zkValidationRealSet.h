#ifndef ZKVALIDATIONREALSET_H
#define ZKVALIDATIONREALSET_H

#include "zkValidationRules.h"

namespace zkGRAPH {

using zkValidationRealSet = zkValidationSetRule<double>;

} // namespace zkGRAPH

#endif
