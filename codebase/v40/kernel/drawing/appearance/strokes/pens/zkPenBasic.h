#ifndef ZK_PEN_BASIC_H
#define ZK_PEN_BASIC_H

#include <cstdint>

#include "zkStroke.h"

namespace zkGRAPH {

// The plain pen: a line with caps and joins.
class zkPenBasic {
public:
    zkPenBasic() = delete;

    static constexpr int32_t kLineCapsDefault = zkStroke::cLineCapAutomatic();
    static constexpr int32_t kLineJoinsDefault = zkStroke::cLineJoinAutomatic();
    static constexpr double kMiterLimitDefault = zkStroke::cMiterLimit();
};

} // namespace zkGRAPH

#endif
