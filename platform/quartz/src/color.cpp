/*
 * Turns gray, RGB or CMYK components into clamped RGBA floats. A space's name picks its model, and
 * the model sets the component count. Alpha follows the colour components, so a colour holds one
 * value more than that count.
 */
#include <zkplatform/quartz_color.h>

#include <algorithm>

namespace zkplatform {
namespace {

float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

}  // namespace

std::optional<DrawColorSpace> DrawColorSpace::named(ColorSpaceName name) {
  switch (name) {
    case ColorSpaceName::GenericGray:
    case ColorSpaceName::GenericRGB:
    case ColorSpaceName::SRGB:
    case ColorSpaceName::GenericRGBLinear:
    case ColorSpaceName::GenericCMYK:
      return DrawColorSpace(name);
  }
  // A name with no case above yields nullopt.
  return std::nullopt;
}

ColorModel DrawColorSpace::model() const {
  switch (mName) {
    case ColorSpaceName::GenericGray:
      return ColorModel::Monochrome;
    case ColorSpaceName::GenericCMYK:
      return ColorModel::CMYK;
    default:
      return ColorModel::RGB;
  }
}

int DrawColorSpace::componentCount() const {
  switch (model()) {
    case ColorModel::Monochrome:
      return 1;
    case ColorModel::CMYK:
      return 4;
    default:
      return 3;
  }
}

// The caller must supply componentCount() + 1 floats, as the pointer carries no length.
std::array<float, 4> DrawColorSpace::toRGBA(float const* c) const {
  switch (model()) {
    case ColorModel::Monochrome: {
      float const g = clamp01(c[0]);
      return {g, g, g, clamp01(c[1])};
    }
    case ColorModel::CMYK: {
      // Black scales what each ink leaves: cyan 0.2 with black 0.5 gives red 0.8 * 0.5 = 0.4.
      float const k = 1.0f - clamp01(c[3]);
      return {(1.0f - clamp01(c[0])) * k, (1.0f - clamp01(c[1])) * k, (1.0f - clamp01(c[2])) * k, clamp01(c[4])};
    }
    default:
      // Linear RGB also lands here, clamped with no transfer curve applied.
      return {clamp01(c[0]), clamp01(c[1]), clamp01(c[2]), clamp01(c[3])};
  }
}

std::optional<DrawColor> DrawColor::make(DrawColorSpace const& space, std::span<float const> values) {
  // RGB needs exactly 4 values; 3 without alpha give nullopt.
  if (values.size() != static_cast<std::size_t>(space.componentCount() + 1)) return std::nullopt;
  return DrawColor(space, std::vector<float>(values.begin(), values.end()));
}

DrawColor DrawColor::rgba(float red, float green, float blue, float alpha) {
  return DrawColor(*DrawColorSpace::named(ColorSpaceName::GenericRGB), {red, green, blue, alpha});
}

}  // namespace zkplatform
