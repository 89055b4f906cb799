// Colour ramps: a gradient (stops in a colour space) drawn along an axis or between two
// circles, and a shading that carries its own geometry and a piecewise-linear colour
// function. Colours between stops are interpolated unpremultiplied; before the first stop
// the first colour holds, after the last the last one.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_geometry.h>

namespace zkplatform {

// One ramp: per stop the space's components followed by alpha, and the stop's location.
struct ColorRamp {
  DrawColorSpace space;
  std::vector<float> components;  // (componentCount + 1) x stop count
  std::vector<float> locations;   // ascending, 0..1
};

class DrawGradient {
 public:
  // Null for a null space, no stops, or a component count that does not match.
  static std::unique_ptr<DrawGradient> create(DrawColorSpace const* space, float const* components,
                                              float const* locations, std::size_t stopCount);
  ColorRamp const& ramp() const { return mRamp; }

 private:
  explicit DrawGradient(ColorRamp ramp) : mRamp(std::move(ramp)) {}
  ColorRamp mRamp;
};

// Whether a gradient or shading also paints before its start and beyond its end.
struct RampExtend {
  bool beforeStart = false;
  bool afterEnd = false;
};

class DrawShading {
 public:
  enum class Kind { Axial, Radial };
  // The colour function is given as stops: per stop the components of space plus alpha.
  static std::unique_ptr<DrawShading> createAxial(DrawColorSpace const* space, DrawPoint start, DrawPoint end,
                                                  std::vector<float> const& components,
                                                  std::vector<float> const& locations, RampExtend extend);
  static std::unique_ptr<DrawShading> createRadial(DrawColorSpace const* space, DrawPoint start, double startRadius,
                                                   DrawPoint end, double endRadius,
                                                   std::vector<float> const& components,
                                                   std::vector<float> const& locations, RampExtend extend);

  Kind kind() const { return mKind; }
  ColorRamp const& ramp() const { return mRamp; }
  DrawPoint start() const { return mStart; }
  DrawPoint end() const { return mEnd; }
  double startRadius() const { return mStartRadius; }
  double endRadius() const { return mEndRadius; }
  RampExtend extend() const { return mExtend; }

 private:
  DrawShading() = default;
  Kind mKind = Kind::Axial;
  ColorRamp mRamp{*DrawColorSpace::named(ColorSpaceName::GenericRGB), {}, {}};
  DrawPoint mStart, mEnd;
  double mStartRadius = 0.0, mEndRadius = 0.0;
  RampExtend mExtend;
};

}  // namespace zkplatform
