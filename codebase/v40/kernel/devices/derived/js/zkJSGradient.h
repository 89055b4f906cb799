#ifndef ZKJSGRADIENT_H
#define ZKJSGRADIENT_H

// Canvas gradients: each create statement declares the next variable ("gradient1",
// "gradient2", …), and the colour stops go to the latest one.

#include <cstdint>
#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkColorGradientData_v3;
class zkColorGradientLinear_v3;
class zkColorGradientRadial_v3;
class zkRect2D;

class zkJSGradient {
public:
    static constexpr char kName[] = "gradient";

    std::string getName() const;
    std::string getCreateGradient(bool doMinify, zkString_v3 const& contextName,
                                  zkColorGradientRadial_v3 const& gradient, zkRect2D const& rect);
    std::string getCreateGradient(bool doMinify, zkString_v3 const& contextName,
                                  zkColorGradientLinear_v3 const& gradient, zkRect2D const& rect);
    // The inner circle, of radius 0, at the focal point and the outer one at the centre.
    std::string getTransitionCircles(zkColorGradientRadial_v3 const& gradient,
                                     zkRect2D const& rect) const;
    std::string getTransitionPoints(zkColorGradientLinear_v3 const& gradient,
                                    zkRect2D const& rect) const;
    std::string getColorStops(bool doMinify, zkColorGradientData_v3 const& data) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::string getCreate(bool doMinify, zkString_v3 const& contextName, char const* kind,
                          std::string const& arguments);

    uint32_t mID = 0;
};

} // namespace zkGRAPH

#endif
