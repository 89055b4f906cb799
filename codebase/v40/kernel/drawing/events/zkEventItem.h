#ifndef ZK_EVENT_ITEM_H
#define ZK_EVENT_ITEM_H

namespace zkGRAPH {

// The handler of one kind of event: the script it names runs when the event comes.
class zkEventItem {
public:
    zkEventItem() = delete;

    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
