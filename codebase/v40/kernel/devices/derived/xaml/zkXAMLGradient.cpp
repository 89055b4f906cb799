#include "zkXAMLGradient.h"

#include "zkColor.h"
#include "zkPaint_ABC.h"
#include "zkPoint2D.h"
#include "zkXAMLFormat.h"

namespace zkGRAPH {

namespace {

std::string quoted(char const* name, std::string const& value)
{
    return std::string(name) + "=\"" + value + "\"";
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
    return quoted("Color", color.getAsARGBHexCode().getStringSTL());
}

std::string zkXAMLGradient::getFocalPoint(double x, double y)
{
    return quoted("GradientOrigin", zkXAMLFormat::toString(zkPoint2D(x, y)));
}

std::string zkXAMLGradient::getTransitionCircle(double cx, double cy, double radius)
{
    std::string const r = zkXAMLFormat::toString(radius * 0.707);
    return quoted("Center", zkXAMLFormat::toString(zkPoint2D(cx, cy))) + " " +
           quoted("RadiusX", r) + " " + quoted("RadiusY", r);
}

} // namespace zkGRAPH
