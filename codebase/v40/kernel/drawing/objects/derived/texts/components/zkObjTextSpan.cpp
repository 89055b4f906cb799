#include "zkObjTextSpan.h"

namespace zkGRAPH {

zkObjTextSpan::zkObjTextSpan() = default;

zkObjTextSpan::~zkObjTextSpan() = default;

} // namespace zkGRAPH
