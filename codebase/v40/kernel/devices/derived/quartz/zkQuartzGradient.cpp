/*
 * Flattens a gradient's colour stops into two parallel float arrays, works out the geometry within
 * a rectangle, and creates the drawing layer's gradient from the arrays. Both constructors go
 * through build, which runs setUp, map and createGradient in that order. createGradient reads only
 * what setUp stored, while the points and radii from map are kept aside for the caller to draw
 * with. Colours are converted by zkQuartzColor::componentsOf, so a stop and a plain colour get the
 * same component order.
 */
#include "zkQuartzGradient.h"

#include <stdexcept>

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkGradientStop.h"
#include "zkPoint2D.h"
#include "zkQuartzColor.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

[[noreturn]] void throwGradientError(long errorID, unsigned long line, char const* function)
{
    throw zkException(errorID, line, function, __FILE__, zkDictionary());
}

} // namespace

zkQuartzGradient::zkQuartzGradient(ColorSpace const& colorSpace, zkGradientLinear const* gradient,
                                   zkRect2D const& rect)
    : mColorSpace(colorSpace)
{
    build(gradient, rect);
}

zkQuartzGradient::zkQuartzGradient(ColorSpace const& colorSpace, zkGradientRadial const* gradient,
                                   zkRect2D const& rect)
    : mColorSpace(colorSpace)
{
    build(gradient, rect);
}

// Shared by both constructors; the pointer's type picks the map overload. The template can stay in
// this source file because it is private and instantiated only by the constructors here.
template <typename Gradient>
void zkQuartzGradient::build(Gradient const* gradient, zkRect2D const& rect)
{
    if (!gradient)
        throwGradientError(zkErrorConstants::kNullPointer, __LINE__, "zkQuartzGradient");
    setUp(gradient->getColorStops());
    map(gradient, rect);
    createGradient();
}

zkQuartzGradient::~zkQuartzGradient() = default;

zkplatform::DrawGradient const& zkQuartzGradient::getGradientRef() const
{
    if (!mGradient)
        throwGradientError(zkErrorConstants::kNullPointer, __LINE__, "getGradientRef");
    return *mGradient;
}

// at(0) rather than data(): with no stops it throws std::out_of_range instead of handing out a
// pointer to no elements.
float const* zkQuartzGradient::getColorsPtr() const { return &mColorComponents.at(0); }

float const* zkQuartzGradient::getOffsetsPtr() const { return &mLocations.at(0); }

void zkQuartzGradient::setUp(std::vector<zkGradientStop> const& stops)
{
    if (!mColorSpace)
        throwGradientError(zkErrorConstants::kInvalidColorSpace, __LINE__, "setUp");
    // Stops are packed one after another, each with its components and then alpha. In a
    // three-component space perStop is 4, so stop 2 starts at index 8 and its alpha is at 11.
    std::size_t const perStop = std::size_t(mColorSpace->componentCount()) + 1;
    mNumOfColorStops = stops.size();
    mColorComponents.assign(perStop * stops.size(), 0.0f);
    mLocations.assign(stops.size(), 0.0f);
    try {
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // Passing "setUp" makes an unsupported colour model report this method as the source
            // of the exception.
            std::vector<double> const values =
                zkQuartzColor::componentsOf(*mColorSpace, stops[i].getColor(), "setUp");
            for (std::size_t k = 0; k < values.size(); ++k)
                mColorComponents.at(i * perStop + k) = float(values[k]);
            mLocations.at(i) = float(stops[i].getOffset());
        }
    } catch (std::out_of_range const&) {
        throwGradientError(zkErrorConstants::kIndexOutOfRange, __LINE__, "setUp");
    }
}

// The gradient itself computes the axis for the rectangle; here the two ends are only converted to
// the drawing layer's point type. The radii keep their initial 0.
void zkQuartzGradient::map(zkGradientLinear const* gradient, zkRect2D const& rect)
{
    zkPoint2D start, end;
    gradient->map(rect, start, end);
    mStartPoint = zkConverter_MAC::toPoint(start);
    mEndPoint = zkConverter_MAC::toPoint(end);
}

void zkQuartzGradient::map(zkGradientRadial const* gradient, zkRect2D const& rect)
{
    zkPoint2D centre, focus;
    mStartRadius = 0.0f;
    mEndRadius = float(gradient->map(rect, centre, focus));
    mStartPoint = zkConverter_MAC::toPoint(centre);
    mEndPoint = zkConverter_MAC::toPoint(focus);
}

void zkQuartzGradient::createGradient()
{
    // Dropping the old gradient first means getGradientRef throws if creation fails, rather than
    // returning an outdated one.
    mGradient.reset();
    // A paint without colour stops cannot become a gradient.
    float const* components = getColorsPtr();
    float const* locations = getOffsetsPtr();
    // During construction setUp has already refused an empty colour space, so the null branch is
    // not taken there. The count must match the arrays, which setUp sizes from the same stops.
    mGradient = zkplatform::DrawGradient::create(mColorSpace ? &*mColorSpace : nullptr, components,
                                                 locations, mNumOfColorStops);
    if (!mGradient)
        throwGradientError(zkErrorConstants::kNullPointer, __LINE__, "createGradient");
}

// levels is only compared with 0, which gives an empty string. The geometry and the stop count are
// written, but not the colours or offsets themselves.
zkString_v3 zkQuartzGradient::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mNumOfColorStops", mNumOfColorStops);
        writer.addVariable(out, "CGFloat", "mStartPoint.x", mStartPoint.x);
        writer.addVariable(out, "CGFloat", "mStartPoint.y", mStartPoint.y);
        writer.addVariable(out, "CGFloat", "mEndPoint.x", mEndPoint.x);
        writer.addVariable(out, "CGFloat", "mEndPoint.y", mEndPoint.y);
        writer.addVariable(out, "CGFloat", "mStartRadius", double(mStartRadius));
        writer.addVariable(out, "CGFloat", "mEndRadius", double(mEndRadius));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
