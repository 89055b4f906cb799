#ifndef ZK_CLIPPING_H
#define ZK_CLIPPING_H

#include <cstdint>

namespace zkGRAPH {

// The clip region of a drawing object: its shapes are measured in the drawing's units or as
// shares of the object's bounding box.
class zkClipping {
public:
    zkClipping() = delete;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsObjectBoundingBox = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr int32_t kUnitsDefault = kUnitsUserSpace;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace",
                                                                  "objectboundingbox"};
};

} // namespace zkGRAPH

#endif
