#ifndef ZKPDFGRADIENT_H
#define ZKPDFGRADIENT_H

#include <vector>

#include "zkPDFShadingPattern.h"

namespace zkGRAPH {

class zkColorGradientData_v3;
class zkColorGradientLinear_v3;
class zkColorGradientRadial_v3;
class zkPaint_v3;

// The shading of a v3 gradient paint over a rectangle: axial for a linear gradient, radial
// for every other paint, padded so that the first and last colours reach the ends, extended
// at both. The stops are sorted by offset and their offsets kept within 0 to 1, since the
// shading's bounds must not decrease. The records are RGB (offset, red, green, blue, alpha)
// whatever colour-space type is asked for, the only layout a shading writes, so the named
// colour space must be an RGB one. A paint without a gradient or a gradient without stops
// raises kIndexOutOfRange.
class zkPDFGradient : public zkPDFShadingPattern {
public:
    zkPDFGradient(zkPaint_v3 const& paint, zkRect2D const& rect, zkString_v3 const& colorSpaceName,
                  long colorSpaceType);

    zkPDFShadingPattern const& getShadingPattern() const { return *this; }

    static long getGradientType(zkPaint_v3 const& paint);
    static std::vector<double> getGradientData(zkPaint_v3 const& paint, long colorSpaceType);
    static std::vector<double> getGradientData(zkColorGradientData_v3 const& data,
                                               long colorSpaceType);
    static std::vector<double> getGradientCoords(zkPaint_v3 const& paint, zkRect2D const& rect);
    static std::vector<double> getGradientCoordsLinear(zkColorGradientLinear_v3 const* gradient,
                                                       zkRect2D const& rect);
    // Unit-square coordinates: centre, radius 0, focal point (pulled inside the circle), radius.
    static std::vector<double> getGradientCoordsRadial(zkColorGradientRadial_v3 const* gradient);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
