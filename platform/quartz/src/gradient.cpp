/*
 * Builds gradients and shadings from a colour space, stop colours and stop locations. Both kinds
 * copy their input into a ColorRamp, which has to pass one shared check before an object is made
 * from it. Refused input and a failed allocation alike give the caller null. Axial shadings take
 * the radial path, told apart by a marker radius.
 */
#include <zkplatform/quartz_gradient.h>

#include <cmath>
#include "no_throw.h"

namespace zkplatform {
namespace {

// Each stop holds the space's components and one value more: with three components, two stops need
// exactly 8 floats. A ramp without stops is refused, as is one holding a NaN or an infinity.
bool rampIsValid(ColorRamp const& ramp) {
  std::size_t const n = ramp.locations.size();
  if (n == 0 || ramp.components.size() != n * static_cast<std::size_t>(ramp.space.componentCount() + 1)) return false;
  for (float v : ramp.components)
    if (!std::isfinite(v)) return false;
  for (float v : ramp.locations)
    if (!std::isfinite(v)) return false;
  return true;
}

bool finite(DrawPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::unique_ptr<DrawGradient> DrawGradient::create(DrawColorSpace const* space, float const* components,
                                                   float const* locations, std::size_t stopCount) {
  return nullOnFailure([&]() -> std::unique_ptr<DrawGradient> {
    if (space == nullptr || components == nullptr || locations == nullptr || stopCount == 0) return nullptr;
    std::size_t const perStop = static_cast<std::size_t>(space->componentCount() + 1);
    // The arrays come without lengths, so the caller vouches for perStop * stopCount components
    // and stopCount locations; they are read before the ramp is checked.
    ColorRamp ramp{*space, std::vector<float>(components, components + perStop * stopCount),
                   std::vector<float>(locations, locations + stopCount)};
    if (!rampIsValid(ramp)) return nullptr;
    return std::unique_ptr<DrawGradient>(new DrawGradient(std::move(ramp)));
  });
}

std::unique_ptr<DrawShading> DrawShading::createAxial(DrawColorSpace const* space, DrawPoint start, DrawPoint end,
                                                      std::vector<float> const& components,
                                                      std::vector<float> const& locations, RampExtend extend) {
  return createRadial(space, start, -1.0, end, -1.0, components, locations, extend);
}

// A negative radius marks the axial kind; radii given by callers must not be negative.
std::unique_ptr<DrawShading> DrawShading::createRadial(DrawColorSpace const* space, DrawPoint start,
                                                       double startRadius, DrawPoint end, double endRadius,
                                                       std::vector<float> const& components,
                                                       std::vector<float> const& locations, RampExtend extend) {
  return nullOnFailure([&]() -> std::unique_ptr<DrawShading> {
    if (space == nullptr || !finite(start) || !finite(end)) return nullptr;
    // Both radii must be exactly -1: a pair such as -1 and 5 is not axial and fails the next test.
    bool const axial = startRadius == -1.0 && endRadius == -1.0;
    // Written as a negated "all hold" so that a NaN radius, for which every comparison is false,
    // is refused too.
    if (!axial && !(startRadius >= 0.0 && endRadius >= 0.0 && std::isfinite(startRadius) && std::isfinite(endRadius)))
      return nullptr;
    ColorRamp ramp{*space, components, locations};
    if (!rampIsValid(ramp)) return nullptr;
    std::unique_ptr<DrawShading> s(new DrawShading());
    s->mKind = axial ? Kind::Axial : Kind::Radial;
    s->mRamp = std::move(ramp);
    s->mStart = start;
    s->mEnd = end;
    // The marker stops here: an axial shading stores zero radii, and mKind alone tells the kinds
    // apart.
    s->mStartRadius = axial ? 0.0 : startRadius;
    s->mEndRadius = axial ? 0.0 : endRadius;
    s->mExtend = extend;
    return s;
  });
}

}  // namespace zkplatform
