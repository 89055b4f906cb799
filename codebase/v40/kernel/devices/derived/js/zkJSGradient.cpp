/*
 * Builds the script text that declares a canvas gradient and fills it with colour stops. Both
 * getCreateGradient forms work out their arguments from the gradient and the rectangle and pass
 * them to getCreate, which moves the counter on and writes the declaration. getColorStops only
 * reads that counter, so it has to run after the create call it belongs to and before the next
 * one. The texts are returned, and the caller places them in the script.
 */
#include "zkJSGradient.h"

#include "zkColor.h"
#include "zkColorGradientData_v3.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkJSFormat.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

std::string zkJSGradient::getName() const { return kName + std::to_string(mID); }

std::string zkJSGradient::getCreate(bool doMinify, zkString_v3 const& contextName,
                                    char const* kind, std::string const& arguments)
{
    // The counter moves before the name is read, so the first variable is "gradient1" and getName
    // keeps returning it until the next create.
    ++mID;
    // With context "c" a linear gradient reads "var gradient1 =
    // c.createLinearGradient(0,0,10,0);". The semicolon is written in both modes, because minified
    // text has no line end to separate statements.
    return "var " + getName() + zkJSFormat::toAssignment(doMinify) + contextName.getStringSTL() + kind +
           arguments + ";" + zkJSFormat::toLineEnd(doMinify);
}

std::string zkJSGradient::getCreateGradient(bool doMinify, zkString_v3 const& contextName,
                                            zkColorGradientRadial_v3 const& gradient,
                                            zkRect2D const& rect)
{
    return getCreate(doMinify, contextName, ".createRadialGradient",
                     getTransitionCircles(gradient, rect));
}

std::string zkJSGradient::getCreateGradient(bool doMinify, zkString_v3 const& contextName,
                                            zkColorGradientLinear_v3 const& gradient,
                                            zkRect2D const& rect)
{
    return getCreate(doMinify, contextName, ".createLinearGradient",
                     getTransitionPoints(gradient, rect));
}

std::string zkJSGradient::getTransitionCircles(zkColorGradientRadial_v3 const& gradient,
                                               zkRect2D const& rect) const
{
    zkPoint2D center, focal;
    // map returns the radius and fills both points, so it must run before the text is put
    // together.
    double const radius = gradient.map(rect, center, focal);
    return "(" + zkJSFormat::toString(focal) + ",0," + zkJSFormat::toString(center) + "," +
           zkJSFormat::toString(radius) + ")";
}

std::string zkJSGradient::getTransitionPoints(zkColorGradientLinear_v3 const& gradient,
                                              zkRect2D const& rect) const
{
    zkPoint2D start, end;
    gradient.map(rect, start, end);
    return "(" + zkJSFormat::toString(start) + "," + zkJSFormat::toString(end) + ")";
}

std::string zkJSGradient::getColorStops(bool doMinify, zkColorGradientData_v3 const& data) const
{
    std::string text;
    // A gradient without stops gives an empty text, and stops keep the order of the data.
    for (unsigned long i = 0; i < data.getNumOfColorStops(); ++i)
        text += getName() + ".addColorStop(" + zkJSFormat::toString(data.getOffset(i)) + "," +
                zkJSFormat::toColor(data.getColor(i)) + ");" + zkJSFormat::toLineEnd(doMinify);
    return text;
}

zkString_v3 zkJSGradient::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    return zkJSFormat::serializeCounter(target, what, levels, indent, path, "zkJSGradient", kName, mID);
}

} // namespace zkGRAPH
