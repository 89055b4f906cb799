#ifndef ZK_EFFECTS_H
#define ZK_EFFECTS_H

namespace zkGRAPH {

// The effects of a drawing object, switched on or off as a whole.
class zkEffects {
public:
    zkEffects() = delete;

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
