#ifndef ZKXAMLGRADIENT_H
#define ZKXAMLGRADIENT_H

// The attribute texts of XAML gradient brushes.

#include <string>
#include <vector>

#include "zkColor.h"

namespace zkGRAPH {

class zkGradientLinear;
class zkGradientRadial;
class zkPoint2D;

class zkXAMLGradient {
public:
    static std::string getOffset(double offset);
    // Repeat and Reflect for those spreads, Pad for any other.
    static std::string getSpread(long spread);
    static std::string getColor(zkColor const& color);
    static std::string getFocalPoint(double x, double y);
    // The centre and both radii, each the radius times 0.707.
    static std::string getTransitionCircle(double cx, double cy, double radius);
    // The ends of a linear gradient's axis, mapped onto the unit square.
    static std::string getTransitionRect(zkGradientLinear const& gradient);
    static std::string getTransitionRect(zkPoint2D const& start, zkPoint2D const& end);
    // LinearGradientBrush and RadialGradientBrush elements of the gradient paints.
    static std::string getBrush(zkGradientLinear const& gradient);
    static std::string getBrush(zkGradientRadial const& gradient);

    struct Stop {
        zkColor color;
        double offset;
    };
    // A brush element: the start tag with the geometry attributes and the spread, one
    // GradientStop line per colour stop in order, the end tag.
    static std::string getBrush(char const* element, std::string const& geometry, long spread,
                                std::vector<Stop> const& stops);
};

} // namespace zkGRAPH

#endif
