#ifndef ZKSVGGRADIENT_H
#define ZKSVGGRADIENT_H

// The paint-server definitions of the gradient paints: a linearGradient or radialGradient
// element with its stops. Linear and radial definitions share one counter, so their ids
// are unique within a document.

#include "zkString_v3.h"

namespace zkGRAPH {

class zkColor;
class zkColorGradientData_v3;
class zkColorGradientLinear_v3;
class zkColorGradientRadial_v3;
class zkPoint2D;
class zkRect2D;
class zkSVGFormat;

class zkSVGGradient {
public:
    explicit zkSVGGradient(zkSVGFormat const& format);

    zkString_v3 getDefinition(zkColorGradientLinear_v3 const* gradient, zkRect2D const& box);
    zkString_v3 getDefinition(zkColorGradientRadial_v3 const* gradient);
    // The id of the latest definition; number 0 before the first.
    zkString_v3 getDefinitionID() const;

    zkString_v3 getTransitionRect(zkColorGradientLinear_v3 const* gradient,
                                  zkRect2D const& box) const;
    zkString_v3 getTransitionCircle(zkPoint2D const& centre, double radius) const;
    zkString_v3 getFocalPoint(zkPoint2D const& focus) const;
    zkString_v3 getSpread(long spread) const;
    zkString_v3 getOffset(double offset) const;
    zkString_v3 getColor(zkColor const& color) const;
    zkString_v3 getGradientUnits(zkColorGradientLinear_v3 const* gradient) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 getStops(zkColorGradientData_v3 const& data) const;
    std::string percent(double fraction) const;

    zkSVGFormat const& mFormat;
    unsigned long mTagIDGradient = 0;
};

} // namespace zkGRAPH

#endif
