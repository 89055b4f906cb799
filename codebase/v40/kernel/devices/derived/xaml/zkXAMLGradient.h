#ifndef ZKXAMLGRADIENT_H
#define ZKXAMLGRADIENT_H

// The attribute texts of XAML gradient brushes.

#include <string>

namespace zkGRAPH {

class zkColor;

class zkXAMLGradient {
public:
    static std::string getOffset(double offset);
    // Repeat and Reflect for those spreads, Pad for any other.
    static std::string getSpread(long spread);
    static std::string getColor(zkColor const& color);
    static std::string getFocalPoint(double x, double y);
    // The centre and both radii, each the radius times 0.707.
    static std::string getTransitionCircle(double cx, double cy, double radius);
};

} // namespace zkGRAPH

#endif
