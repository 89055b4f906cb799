// Colour spaces by name and colours made of a space's components plus alpha. The canvases
// draw in RGB only: grey becomes r = g = b and CMYK a plain device conversion; the three RGB
// spaces render alike (there is no colour management).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace zkplatform {

enum class ColorSpaceName { GenericGray = 1, GenericRGB = 2, SRGB = 3, GenericRGBLinear = 4, GenericCMYK = 5 };
enum class ColorModel { Monochrome, RGB, CMYK };

class DrawColorSpace {
 public:
  // Empty for a value outside the enumeration.
  static std::optional<DrawColorSpace> named(ColorSpaceName name);

  ColorSpaceName name() const { return mName; }
  ColorModel model() const;
  int componentCount() const;
  // Converts componentCount() components followed by alpha to red, green, blue, alpha,
  // each clamped to 0..1.
  std::array<float, 4> toRGBA(float const* componentsWithAlpha) const;

 private:
  explicit DrawColorSpace(ColorSpaceName name) : mName(name) {}
  ColorSpaceName mName;
};

class DrawColor {
 public:
  // Empty unless exactly componentCount() + 1 values are given.
  static std::optional<DrawColor> make(DrawColorSpace const& space, std::span<float const> componentsWithAlpha);
  static DrawColor rgba(float red, float green, float blue, float alpha);

  DrawColorSpace const& space() const { return mSpace; }
  std::vector<float> const& components() const { return mComponents; }
  std::array<float, 4> toRGBA() const { return mSpace.toRGBA(mComponents.data()); }

 private:
  DrawColor(DrawColorSpace space, std::vector<float> components)
      : mSpace(space), mComponents(std::move(components)) {}
  DrawColorSpace mSpace;
  std::vector<float> mComponents;
};

}  // namespace zkplatform
