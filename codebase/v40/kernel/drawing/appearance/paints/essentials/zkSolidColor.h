#ifndef ZK_SOLID_COLOR_H
#define ZK_SOLID_COLOR_H

#include <cstdint>
#include <optional>

#include "zkColor.h"
#include "zkAppearanceIdentity.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// A colour and an opacity, each kept only when the element gives it, so that the owner can
// tell a missing value from any written one and apply its own defaults. The opacity is not
// applied to the colour here: the colour keeps the alpha it was written with.
class zkSolidColor {
public:
    zkSolidColor(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this value's
    // settings and counter.
    zkSolidColor(zkSolidColor const& other) = default;
    zkSolidColor& operator=(zkSolidColor const& other) = default;
    ~zkSolidColor();

    zkSolidColor* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }

    bool hasColor() const { return mColor.has_value(); }
    bool hasOpacity() const { return mOpacity.has_value(); }
    // kNullPointer when not given; test hasColor() and hasOpacity() first.
    zkColor const& getColor() const;
    double getOpacity() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    std::optional<zkColor> mColor;
    std::optional<double> mOpacity;
};

} // namespace zkGRAPH

#endif
