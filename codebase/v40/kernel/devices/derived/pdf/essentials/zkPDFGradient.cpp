/*
 * Builds the shading of a gradient paint by handing type, coordinates and colour records to the
 * base class, all computed by static methods that need no object. The paint's class ID picks the
 * branch: linear paints become axial shadings and everything else is treated as radial. For the
 * records, the stops are copied out of the paint, their offsets limited and sorted, and each is
 * flattened into five doubles. Missing gradients or stops and the memory failures caught here are
 * raised as zkException through fail.
 */
#include "zkPDFGradient.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "zkColorGradientData_v3.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPaintConstants_v3.h"
#include "zkPaint_v3.h"
#include "zkPoint2D.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFGradientSourceName = "zkPDFGradient";

// Declared noreturn so that functions such as gradientOf may end in a call to it without returning
// a value.
[[noreturn]] void fail(long errorID, char const* operation, unsigned long line)
{
    throw zkException(errorID, line, operation, __FILE__, zkDictionary());
}

bool isLinear(zkPaint_v3 const& paint)
{
    return paint.getClassID() == zkPaintConstants_v3::kColorGradientLinear;
}

// The returned reference points into the paint's gradient, so the paint must outlive its use.
zkColorGradientData_v3 const& gradientOf(zkPaint_v3 const& paint)
{
    // The class ID alone does not prove that a gradient is present, so the pointer is tested too.
    // A linear paint without one does not fall back to the radial gradient; it reaches fail.
    if (isLinear(paint) && paint.getColorGradientLinear() != nullptr)
        return paint.getColorGradientLinear()->getGradients();
    if (!isLinear(paint) && paint.getColorGradientRadial() != nullptr)
        return paint.getColorGradientRadial()->getGradients();
    fail(zkErrorConstants::kIndexOutOfRange, "getGradientData", __LINE__);
}

void appendRecord(std::vector<double>& records, double offset, zkColor const& color)
{
    records.insert(records.end(), {offset, color.getRGBRed(), color.getRGBGreen(),
                                   color.getRGBBlue(), color.getAlpha()});
}
} // namespace

zkPDFGradient::zkPDFGradient(zkPaint_v3 const& paint, zkRect2D const& rect,
                             zkString_v3 const& colorSpaceName, long colorSpaceType)
    : zkPDFShadingPattern(getGradientType(paint), getGradientCoords(paint, rect),
                          getGradientData(paint, colorSpaceType), colorSpaceName)
{
    // Without extension, PDF leaves the area beyond the ends of the axis or circles unpainted.
    setDoExtendStartColor(true);
    setDoExtendEndColor(true);
}

long zkPDFGradient::getGradientType(zkPaint_v3 const& paint)
{
    return isLinear(paint) ? kTypeAxialShading : kTypeRadialShading;
}

std::vector<double> zkPDFGradient::getGradientData(zkPaint_v3 const& paint, long colorSpaceType)
{
    zkColorGradientData_v3 const& data = gradientOf(paint);
    try {
        std::vector<zkColorGradientStop_v3> stops;
        for (unsigned long i = 0; i < data.getNumOfColorStops(); ++i)
            stops.emplace_back(data.getColor(i), data.getOffset(i));
        // Written as a padded gradient, whatever the paint's spread.
        return getGradientData(zkColorGradientData_v3(stops, zkColorGradientData_v3::kPad),
                               colorSpaceType);
    } catch (std::bad_alloc const&) {
        // Only exhausted memory is translated here; the index error raised for a gradient without
        // stops is not a bad_alloc and passes through as it is.
        fail(zkErrorConstants::kOutOfMemory, "getGradientData", __LINE__);
    }
}

std::vector<double> zkPDFGradient::getGradientData(zkColorGradientData_v3 const& data, long)
{
    unsigned long const n = data.getNumOfColorStops();
    // Must come before the calls to front and back below, which are undefined on an empty vector.
    if (n == 0)
        fail(zkErrorConstants::kIndexOutOfRange, "getGradientData", __LINE__);
    struct Stop {
        double offset;
        zkColor color;
    };
    std::vector<Stop> stops;
    // NaN is replaced before the clamp, since std::clamp would let it through and a NaN offset
    // breaks the strict ordering the sort needs. Other offsets are limited, so -0.2 becomes 0 and
    // 1.4 becomes 1.
    for (unsigned long i = 0; i < n; ++i)
        stops.push_back({std::clamp(std::isnan(data.getOffset(i)) ? 0.0 : data.getOffset(i), 0.0, 1.0),
                         data.getColor(i)});
    // Stability keeps stops with equal offsets in their given order: red then blue, both at 0.5,
    // stays an abrupt change from red to blue.
    std::stable_sort(stops.begin(), stops.end(),
                     [](Stop const& a, Stop const& b) { return a.offset < b.offset; });
    std::vector<double> records;
    records.reserve((n + 2) * kNumOfValuesPerStop);
    if (stops.front().offset > 0.001)
        appendRecord(records, stops.front().offset, stops.front().color);
    for (Stop const& stop : stops)
        appendRecord(records, stop.offset, stop.color);
    if (stops.back().offset < 0.999)
        appendRecord(records, stops.back().offset, stops.back().color);
    return records;
}

std::vector<double> zkPDFGradient::getGradientCoords(zkPaint_v3 const& paint, zkRect2D const& rect)
{
    // The rectangle matters only to the linear branch; radial coordinates do not depend on it.
    // Neither pointer is tested here, as both callees raise kIndexOutOfRange on null.
    if (isLinear(paint))
        return getGradientCoordsLinear(paint.getColorGradientLinear(), rect);
    return getGradientCoordsRadial(paint.getColorGradientRadial());
}

std::vector<double> zkPDFGradient::getGradientCoordsLinear(zkColorGradientLinear_v3 const* gradient,
                                                           zkRect2D const& rect)
{
    if (gradient == nullptr)
        fail(zkErrorConstants::kIndexOutOfRange, "getGradientCoordsLinear", __LINE__);
    try {
        zkPoint2D start, end;
        gradient->map(rect, start, end);
        // Built inside the try block because the vector's own allocation can fail as well.
        return {start.getX(), start.getY(), end.getX(), end.getY()};
    } catch (std::bad_alloc const&) {
        fail(zkErrorConstants::kOutOfMemory, "getGradientCoordsLinear", __LINE__);
    }
}

std::vector<double> zkPDFGradient::getGradientCoordsRadial(zkColorGradientRadial_v3 const* gradient)
{
    if (gradient == nullptr)
        fail(zkErrorConstants::kIndexOutOfRange, "getGradientCoordsRadial", __LINE__);
    zkPoint2D const c = gradient->getCenterPoint();
    zkPoint2D f = gradient->getFocalPoint();
    double r = gradient->getIsRadiusScalable() ? gradient->getScaledRadius(zkSize2D(1.0, 1.0))
                                               : gradient->getRadius() * 0.707;
    // Keeps the radius positive for zero or negative input. The constant has to come first:
    // std::max then also returns it when r is NaN.
    r = std::max(0.001, r);
    double const d = std::hypot(f.getX() - c.getX(), f.getY() - c.getY());
    // Applies to a focal point outside the circle, on it or within 0.001 of its edge.
    if (d > r - 0.001) {
        // The added 0.001 leaves the moved point strictly inside the circle and on the same ray
        // from the centre. With r 0.5 and d 1 the factor is about 0.4995, so the new distance is
        // about 0.4995.
        double const factor = r / (d + 0.001);
        f = zkPoint2D(c.getX() + factor * (f.getX() - c.getX()), c.getY() + factor * (f.getY() - c.getY()));
    }
    return {c.getX(), c.getY(), 0.0, f.getX(), f.getY(), r};
}

zkString_v3 zkPDFGradient::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFGradientSourceName);
    // The base class writes the fields, one level deeper in indentation and with one level fewer
    // left; with levels at 1 it is therefore called with 0.
    if (writer.doAddVariables())
        out << zkPDFShadingPattern::serialize(target, what, levels - 1, indent + 1,
                                              writer.getNewPath(path, kPDFGradientSourceName));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
