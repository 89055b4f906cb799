#ifndef ZK_PAINT_INDEX_ERROR_V3_H
#define ZK_PAINT_INDEX_ERROR_V3_H

#include <cstdint>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The paint kinds report an index out of range with the index and the count it must stay
// below, both as the 32-bit values they stand for; `file` is the caller's, so the report
// names the source that raised it.
[[noreturn]] inline void zkThrowPaintIndex_v3(unsigned long line, char const* function,
                                              char const* file, unsigned long index,
                                              unsigned long count)
{
    zkStreamStringOut info;
    info << static_cast<long>(static_cast<uint32_t>(index)) << ' '
         << static_cast<long>(static_cast<uint32_t>(count));
    throw zkExceptionRuntime_v3(zkErrorConstants::kIndexOutOfRange, line, function, file,
                                info.getString());
}

} // namespace zkGRAPH

#endif
