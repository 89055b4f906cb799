#ifndef ZK_ANIMATION_H
#define ZK_ANIMATION_H

namespace zkGRAPH {

// The animation of a drawing object: one ready-made animation or a set of items.
class zkAnimation {
public:
    zkAnimation() = delete;

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
