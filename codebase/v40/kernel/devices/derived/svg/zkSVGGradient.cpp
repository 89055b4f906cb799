/*
 * Builds the SVG text of linearGradient and radialGradient elements. Each getDefinition raises the
 * shared counter first and then joins the id, the geometry, the spread and the stops into one
 * string, so the id helper must run after the increment. The other methods are const and return
 * attribute fragments that begin with a blank, which lets them be chained straight after the
 * element name or another attribute. All numbers pass through the shared format, which decides
 * rounding, tabs and line breaks.
 */
#include "zkSVGGradient.h"

#include <vector>

#include "zkColor.h"
#include "zkColorGradientData_v3.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"

namespace zkGRAPH {

namespace {

// The radius reaches the bounding box's diagonal as a percentage of its side.
constexpr double kRadiusPercent = 70.71;

} // namespace

// The format is held by reference, so it must outlive this object.
zkSVGGradient::zkSVGGradient(zkSVGFormat const& format) : mFormat(format) {}

// Scaling comes before rounding, so a third becomes "33.333%" rather than the coarser result of
// rounding 0.333 first.
std::string zkSVGGradient::percent(double fraction) const
{
    return mFormat.number(100.0 * fraction, zkSVGFormat::kMaxDecimalPlacesForGeometry) + "%";
}

zkString_v3 zkSVGGradient::getDefinitionID() const
{
    return mFormat.toTagID(zkSVGConstants::kTagTypeGradient, mTagIDGradient);
}

// Tests the same flag as getTransitionRect. The two must agree: percentages belong to the bounding
// box, plain coordinates to user space.
zkString_v3 zkSVGGradient::getGradientUnits(zkColorGradientLinear_v3 const* gradient) const
{
    return svgText(gradient->getIsAngleScalable() ? " gradientUnits=\"objectBoundingBox\""
                                               : " gradientUnits=\"userSpaceOnUse\"");
}

zkString_v3 zkSVGGradient::getTransitionRect(zkColorGradientLinear_v3 const* gradient,
                                             zkRect2D const& box) const
{
    // A scalable gradient gives its axis as fractions of the painted object, so 0.25 is written as
    // "25%" and the box is not used. Otherwise the box is needed to work out the absolute start
    // and end points.
    long const n = zkSVGFormat::kMaxDecimalPlacesForGeometry;
    std::vector<std::string> ends(4);
    if (gradient->getIsAngleScalable()) {
        std::vector<double> axis;
        gradient->mapRelative(axis);
        // The axis is read as x1, y1, x2, y2. If mapRelative gives fewer than four values, the
        // rest become "0%" instead of being read past the end.
        for (std::size_t i = 0; i < 4; ++i)
            ends[i] = percent(i < axis.size() ? axis[i] : 0.0);
    } else {
        zkPoint2D start, end;
        gradient->map(box, start, end);
        ends = {mFormat.number(start.getX(), n), mFormat.number(start.getY(), n),
                mFormat.number(end.getX(), n), mFormat.number(end.getY(), n)};
    }
    return svgText(" x1=\"" + ends[0] + "\" y1=\"" + ends[1] + "\" x2=\"" + ends[2] + "\" y2=\"" +
                ends[3] + "\"");
}

// Centre and radius are fractions of the bounding box. Radius 1 at centre 0.5, 0.5 gives
// r="70.71%", about half the diagonal of a unit square, so the circle just reaches the corners;
// radius 0.5 gives "35.355%".
zkString_v3 zkSVGGradient::getTransitionCircle(zkPoint2D const& centre, double radius) const
{
    return svgText(" cx=\"" + percent(centre.getX()) + "\" cy=\"" + percent(centre.getY()) +
                "\" r=\"" +
                mFormat.number(kRadiusPercent * radius, zkSVGFormat::kMaxDecimalPlacesForGeometry) +
                "%\"");
}

zkString_v3 zkSVGGradient::getFocalPoint(zkPoint2D const& focus) const
{
    return svgText(" fx=\"" + percent(focus.getX()) + "\" fy=\"" + percent(focus.getY()) + "\"");
}

zkString_v3 zkSVGGradient::getSpread(long spread) const
{
    if (spread == zkColorGradientData_v3::kRepeat)
        return svgText(" spreadMethod=\"repeat\"");
    if (spread == zkColorGradientData_v3::kReflect)
        return svgText(" spreadMethod=\"reflect\"");
    // For other spread values the attribute is left out, and SVG then applies its default, pad.
    return zkString_v3();
}

// The offset is written as a plain fraction, for example offset="0.5", and is not clamped to the
// range 0 to 1 here.
zkString_v3 zkSVGGradient::getOffset(double offset) const
{
    return svgText(" offset=\"" + mFormat.number(offset, zkSVGFormat::kMaxDecimalPlacesForGeometry) +
                "\"");
}

zkString_v3 zkSVGGradient::getColor(zkColor const& color) const
{
    zkString_v3 result = svgText(" stop-color=\"") + mFormat.toRGBColor(color) + svgText("\"");
    // An opaque colour needs no stop-opacity because SVG defaults it to 1.
    if (!color.isOpaque())
        result += svgText(" stop-opacity=\"") + mFormat.toOpacity(color) + svgText("\"");
    return result;
}

zkString_v3 zkSVGGradient::getStops(zkColorGradientData_v3 const& data) const
{
    zkString_v3 stops;
    // Stops are written in the order of the data without sorting. SVG expects offsets that do not
    // decrease, so the order of the stops matters.
    for (unsigned long i = 0; i < data.getNumOfColorStops(); ++i)
        stops += mFormat.optionalTab() + svgText("<stop") + getOffset(data.getOffset(i)) +
                 getColor(data.getColor(i)) + svgText("/>") + mFormat.optionalLineBreak();
    return stops;
}

zkString_v3 zkSVGGradient::getDefinition(zkColorGradientLinear_v3 const* gradient,
                                         zkRect2D const& box)
{
    // Raised before the text is built, so the id inside the element and a later getDefinitionID
    // call name the same gradient. The first definition gets number 1.
    ++mTagIDGradient;
    zkColorGradientData_v3 const& data = gradient->getGradients();
    return svgText("<linearGradient id=\"") + getDefinitionID() + svgText("\"") +
           getGradientUnits(gradient) + getTransitionRect(gradient, box) +
           getSpread(data.getSpread()) + svgText(">") + mFormat.optionalLineBreak() +
           getStops(data) + svgText("</linearGradient>") + mFormat.optionalLineBreak();
}

zkString_v3 zkSVGGradient::getDefinition(zkColorGradientRadial_v3 const* gradient)
{
    ++mTagIDGradient;
    zkColorGradientData_v3 const& data = gradient->getGradients();
    // No gradientUnits is written: SVG's default for it is objectBoundingBox, which is what the
    // percentages of the circle and the focal point rely on.
    return svgText("<radialGradient id=\"") + getDefinitionID() + svgText("\"") +
           getTransitionCircle(gradient->getCenterPoint(), gradient->getRadius()) +
           getFocalPoint(gradient->getFocalPoint()) + getSpread(data.getSpread()) + svgText(">") +
           mFormat.optionalLineBreak() + getStops(data) + svgText("</radialGradient>") +
           mFormat.optionalLineBreak();
}

zkString_v3 zkSVGGradient::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(
        target, what, levels, indent, path,
        "codebase/v40/kernel/devices/derived/svg/sources/zkSVGGradient", "mTagIDGradient",
        mTagIDGradient);
}

} // namespace zkGRAPH
