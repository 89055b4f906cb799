#ifndef ZK_OBJ_TOOLTIP_LABEL_H
#define ZK_OBJ_TOOLTIP_LABEL_H

#include <cstdint>

namespace zkGRAPH {

// One label of a tooltip: shown after a delay, in a state of the object, with modifier keys.
class zkObjTooltipLabel {
public:
    zkObjTooltipLabel() = delete;

    static constexpr double kDelayDefault = 0.0;
    static constexpr double kDelayMin = 0.0;
    static constexpr double kDelayMax = 10.0;

    static constexpr int32_t kObjectStatusAny = 0;
    static constexpr int32_t kObjectStatusDisabled = 1;
    static constexpr int32_t kObjectStatusNormal = 2;
    static constexpr int32_t kObjectStatusSelected = 3;
    static constexpr int32_t kNumOfObjectStatusConst = 4;
    static constexpr int32_t kObjectStatusDefault = kObjectStatusAny;
    static constexpr char const* kObjectStatusNames[kNumOfObjectStatusConst] = {
        "any", "disabled", "normal", "selected"};
};

} // namespace zkGRAPH

#endif
