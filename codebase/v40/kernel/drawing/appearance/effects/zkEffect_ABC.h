#ifndef ZK_EFFECT_ABC_H
#define ZK_EFFECT_ABC_H

namespace zkGRAPH {

// What every effect shares: it can be switched off by itself.
class zkEffect_ABC {
public:
    zkEffect_ABC() = delete;

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
