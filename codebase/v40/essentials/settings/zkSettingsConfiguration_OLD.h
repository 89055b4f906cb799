#ifndef ZK_SETTINGS_CONFIGURATION_OLD_H
#define ZK_SETTINGS_CONFIGURATION_OLD_H

#include <cstdint>

namespace zkGRAPH {

// The fixed limits of the old generation. Constants only: nothing is configurable at run
// time, so every reader sees the same bounds.
class zkSettingsConfiguration_OLD {
public:
    zkSettingsConfiguration_OLD() = delete;

    // -1 means "no limit"; readers compare it as an unsigned count.
    static constexpr int32_t kMaxNumOfObjects = -1;
    static constexpr int32_t kMaxNumOfStyles = 10000;
    static constexpr int32_t kMaxSubViewLevels = 1000;
    static constexpr int32_t kMaxNumOfOutputTargets = 100;
    static constexpr int32_t kMaxNumOfBWPatterns = 64;
    static constexpr int32_t kMaxNumOfColorPatterns = 64;
    static constexpr int32_t kMaxNumOfResourcePicts = 42;
    static constexpr int32_t kMaxNumOfColorGradientStops = 100;
    static constexpr int32_t kMaxNumOfStrokeDashingSegments = 100;
    static constexpr bool kDoAllowSpaceBetweenValueAndMetricID = false;
};

} // namespace zkGRAPH

#endif
