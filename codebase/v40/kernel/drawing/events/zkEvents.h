#ifndef ZK_EVENTS_H
#define ZK_EVENTS_H

namespace zkGRAPH {

// The event handlers of a drawing object, switched on or off as a whole.
class zkEvents {
public:
    zkEvents() = delete;

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
