/*
 * Composes the text of WPF gradient brushes. The overload for each paint class gathers its
 * geometry attributes, spread and colour stops and passes them to the general getBrush(), which
 * puts the element together. Small helpers each make one attribute or group of attributes, without
 * outer spaces, and the callers set the spaces between them.
 */
#include "zkXAMLGradient.h"

#include "zkColor.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkGradientStop.h"
#include "zkPaint_ABC.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkXAMLFormat.h"

namespace zkGRAPH {

namespace {

std::string quoted(char const* name, std::string const& value)
{
    return std::string(name) + "=\"" + value + "\"";
}

// Reduces the paint's stops to colour and offset, keeping their order and any equal offsets, so
// that linear and radial brushes can share one writer.
std::vector<zkXAMLGradient::Stop> stopsOf(std::vector<zkGradientStop> const& stops)
{
    std::vector<zkXAMLGradient::Stop> result;
    result.reserve(stops.size());
    for (zkGradientStop const& stop : stops)
        result.push_back({stop.getColor(), stop.getOffset()});
    return result;
}

} // namespace

std::string zkXAMLGradient::getOffset(double offset)
{
    return quoted("Offset", zkXAMLFormat::toString(offset));
}

std::string zkXAMLGradient::getSpread(long spread)
{
    char const* value = "Pad";
    if (spread == zkPaint_ABC::kSpreadRepeat)
        value = "Repeat";
    else if (spread == zkPaint_ABC::kSpreadReflect)
        value = "Reflect";
    return quoted("SpreadMethod", value);
}

std::string zkXAMLGradient::getColor(zkColor const& color)
{
    // WPF reads an eight-digit colour with alpha first, hence the ARGB form.
    return quoted("Color", color.getAsARGBHexCode().getStringSTL());
}

std::string zkXAMLGradient::getFocalPoint(double x, double y)
{
    return quoted("GradientOrigin", zkXAMLFormat::toString(zkPoint2D(x, y)));
}

std::string zkXAMLGradient::getTransitionCircle(double cx, double cy, double radius)
{
    // Both radii get the same text: a radius of 0.5 gives 0.3535 for each.
    std::string const r = zkXAMLFormat::toString(radius * 0.707);
    return quoted("Center", zkXAMLFormat::toString(zkPoint2D(cx, cy))) + " " +
           quoted("RadiusX", r) + " " + quoted("RadiusY", r);
}

std::string zkXAMLGradient::getTransitionRect(zkGradientLinear const& gradient)
{
    // map() fills in both points. WPF brush coordinates are by default relative to the painted
    // area, so mapping onto the unit square gives the ends as fractions of it.
    zkPoint2D start, end;
    gradient.map(zkRect2D(0.0, 0.0, 1.0, 1.0), start, end);
    return getTransitionRect(start, end);
}

std::string zkXAMLGradient::getBrush(zkGradientLinear const& gradient)
{
    return getBrush("LinearGradientBrush", getTransitionRect(gradient), gradient.getSpread(),
                    stopsOf(gradient.getColorStops()));
}

std::string zkXAMLGradient::getBrush(zkGradientRadial const& gradient)
{
    // Unlike the linear axis, the centre, radius and focal point are used as the gradient holds
    // them, without mapping, so they must already be in the brush's relative coordinates.
    return getBrush("RadialGradientBrush",
                    getTransitionCircle(gradient.getCx(), gradient.getCy(), gradient.getR()) + " " +
                        getFocalPoint(gradient.getFx(), gradient.getFy()),
                    gradient.getSpread(), stopsOf(gradient.getColorStops()));
}

std::string zkXAMLGradient::getTransitionRect(zkPoint2D const& start, zkPoint2D const& end)
{
    return quoted("StartPoint", zkXAMLFormat::toString(start)) + " " +
           quoted("EndPoint", zkXAMLFormat::toString(end));
}

std::string zkXAMLGradient::getBrush(char const* element, std::string const& geometry,
                                     long spread, std::vector<Stop> const& stops)
{
    // The spread goes into the start tag, because the stops that follow are child elements and no
    // attribute can come after them.
    std::string brush = std::string("<") + element + " " + geometry + " " + getSpread(spread) + ">\n";
    for (Stop const& stop : stops)
        brush += "\t<GradientStop " + getColor(stop.color) + " " + getOffset(stop.offset) + "/>\n";
    return brush + "</" + element + ">\n";
}

} // namespace zkGRAPH
