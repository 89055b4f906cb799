#ifndef ZK_STATES_H
#define ZK_STATES_H

#include <cstdint>

namespace zkGRAPH {

// The states an object can be shown in and the selection handles it shows. Shapes and
// images take only the first four states; a view takes all seven.
class zkStates {
public:
    zkStates() = delete;

    // Statuses without a name: an object removed from its view but kept, and a locked one.
    static constexpr int32_t kDeleted = -2;
    static constexpr int32_t kLocked = -1;
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kDisabled = 1;
    static constexpr int32_t kNormal = 2;
    static constexpr int32_t kSelected = 3;
    static constexpr int32_t kPushed = 4;
    static constexpr int32_t kHoverNormal = 5;
    static constexpr int32_t kHoverSelected = 6;
    static constexpr int32_t kNumOfStatesBasicConst = 4;
    static constexpr int32_t kNumOfStatesExtendedConst = 7;
    static constexpr int32_t kStatesDefault = kNormal;
    static constexpr int32_t cNormal() { return kNormal; }
    static constexpr char const* kStatesNames[kNumOfStatesExtendedConst] = {
        "hidden", "disabled", "normal", "selected", "pushed", "hovernormal", "hoverselected"};

    static constexpr int32_t kHandlesNone = 0;
    static constexpr int32_t kHandlesLeft = 1;
    static constexpr int32_t kHandlesRight = 2;
    static constexpr int32_t kHandlesLeftRight = 3;
    static constexpr int32_t kHandlesTop = 4;
    static constexpr int32_t kHandlesBottom = 5;
    static constexpr int32_t kHandlesTopBottom = 6;
    static constexpr int32_t kHandlesEdges = 7;
    static constexpr int32_t kHandlesCorners = 8;
    static constexpr int32_t kHandlesAll = 9;
    static constexpr int32_t kNumOfHandlesConst = 10;
    static constexpr int32_t kHandlesDefault = kHandlesNone;
    // "topbotttom" is the word documents are written with.
    static constexpr char const* kHandlesNames[kNumOfHandlesConst] = {
        "none", "left", "right", "leftright", "top", "bottom", "topbotttom", "edges", "corners",
        "all"};

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
