#ifndef ZK_EFFECTS_H
#define ZK_EFFECTS_H

#include <memory>
#include <vector>

#include "zkAppearanceIdentity.h"
#include "zkEffect_ABC.h"

namespace zkGRAPH {

// The effects of a drawing object or state, in document order, the same kind as often as
// written, and switched on or off as a whole; switched off they are kept.
class zkEffects {
public:
    static constexpr bool kIsEnabledDefault = true;

    zkEffects(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkEffects(zkEffects const& other);
    zkEffects& operator=(zkEffects const& other);
    ~zkEffects();

    zkEffects* clone() const;

    void setUp(zkXMLNode const& node);
    // The effect an effect element names; any other element adds nothing.
    void addEffect(zkXMLNode const& node);
    void deleteEffects() { mEffects.clear(); }
    void copyEffects(std::vector<std::unique_ptr<zkEffect_ABC>> const& effects);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    bool getIsEnabled() const { return mIsEnabled; }
    std::vector<std::unique_ptr<zkEffect_ABC>> const& getEffects() const { return mEffects; }
    bool hasEffects() const { return !mEffects.empty(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    bool mIsEnabled;
    std::vector<std::unique_ptr<zkEffect_ABC>> mEffects;
};

} // namespace zkGRAPH

#endif
