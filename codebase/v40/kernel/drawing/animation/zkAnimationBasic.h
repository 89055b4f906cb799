#ifndef ZK_ANIMATION_BASIC_H
#define ZK_ANIMATION_BASIC_H

#include <cstdint>

namespace zkGRAPH {

// A ready-made animation: where the object comes from, whether it turns, scales or
// fades, with one of twelve easings.
class zkAnimationBasic {
public:
    zkAnimationBasic() = delete;

    static constexpr int32_t kNumOfMoveConst = 33;
    static constexpr int32_t kMoveDefault = 0;
    static constexpr char const* kMoveNames[kNumOfMoveConst] = {
        "auto", "fan", "outside", "objectleft", "objecthorizontalcenter", "objectright",
        "objecttop", "objectverticalcenter", "objectbottom", "objecttopleft", "objecttopcenter",
        "objecttopright", "objectcenterleft", "objectcenter", "objectcenterright",
        "objectbottomleft", "objectbottomcenter", "objectbottomright", "viewleft",
        "viewhorizontalcenter", "viewright", "viewtop", "viewverticalcenter", "viewbottom",
        "viewtopleft", "viewtopcenter", "viewtopright", "viewcenterleft", "viewcenter",
        "viewcenterright", "viewbottomleft", "viewbottomcenter", "viewbottomright"};
    static constexpr double kRotationDefault = 0.0;
    static constexpr bool kDoScaleDefault = false;
    static constexpr bool kDoFadeDefault = true;
    static constexpr int32_t kEasingLinear = 0;
    static constexpr int32_t kEasingElastic = 11;
    static constexpr int32_t kNumOfEasingConst = 12;
    static constexpr int32_t kEasingDefault = kEasingLinear;
    static constexpr char const* kEasingNames[kNumOfEasingConst] = {
        "linear", "quadratic", "cubic", "quartic", "quintic", "circular", "sine", "power",
        "exponential", "back", "bounce", "elastic"};
    static constexpr uint32_t kNumOfBeginElementsMin = 0;
    static constexpr uint32_t kNumOfBeginElementsMax = 100;
    static constexpr uint32_t kNumOfBeginCharsMin = 0;
    static constexpr uint32_t kNumOfBeginCharsMax = 100;
    static constexpr double kDurationDefault = 1.0;
    static constexpr uint32_t kNumOfDelayElementsMin = 0;
    static constexpr uint32_t kNumOfDelayElementsMax = 100;
};

} // namespace zkGRAPH

#endif
