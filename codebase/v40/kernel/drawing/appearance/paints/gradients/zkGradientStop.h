#ifndef ZK_GRADIENT_STOP_H
#define ZK_GRADIENT_STOP_H

#include <optional>
#include <vector>

#include "zkAppearanceIdentity.h"
#include "zkColor.h"

namespace zkGRAPH {

// One colour of a gradient at a share of its way. Colour and opacity are kept only when
// written; the colour a device paints has the opacity as its alpha.
class zkGradientStop {
public:
    static constexpr double kOffsetDefault = 0.5;
    static constexpr long kColorDefault = zkColor::kBlack;
    static constexpr double kOpacityDefault = 1.0;

    zkGradientStop(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this stop's settings
    // and counter.
    zkGradientStop(zkGradientStop const& other) = default;
    zkGradientStop& operator=(zkGradientStop const& other) = default;
    ~zkGradientStop();

    zkGradientStop* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    double getOffset() const { return mOffset; }
    // The written colour, or black, with the written opacity replacing its alpha.
    zkColor getColor() const;

    // Every stop's colour opaque; no stops are.
    static bool areOpaque(std::vector<zkGradientStop> const& stops);
    // The stops of a gradient element, in document order, none sorted out.
    static void addStops(std::vector<zkGradientStop>& stops, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node);
    // Each stop's dump, in order, as a gradient writes them.
    static zkString_v3 serialize(std::vector<zkGradientStop> const& stops, long target,
                                 long what, long levels, long indent, zkString_v3 const& path);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    double mOffset;
    std::optional<zkColor> mColor;
    std::optional<double> mOpacity;
};

} // namespace zkGRAPH

#endif
