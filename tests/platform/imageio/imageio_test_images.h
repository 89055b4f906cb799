// Test images shared by the imageio suites.
#pragma once

#include <zkplatform/imageio.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>
#include <unistd.h>

namespace zkimageio_test {

// A colourful image whose alpha runs from 0 to 255 across the width; colours are valid
// premultiplied values (never above alpha).
inline zkplatform::RgbaImage makeImage(int width, int height, bool opaque = false) {
  zkplatform::RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      unsigned a = opaque ? 255 : (width > 1 ? x * 255 / (width - 1) : 255);
      unsigned r = (x * 37 + y * 11) & 0xFF, g = (y * 53) & 0xFF, b = ((x ^ y) * 29) & 0xFF;
      p[0] = static_cast<uint8_t>(r * a / 255);
      p[1] = static_cast<uint8_t>(g * a / 255);
      p[2] = static_cast<uint8_t>(b * a / 255);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  return image;
}

// The same image over opaque white, as JPEG, BMP and PICT store it.
inline zkplatform::RgbaImage overWhite(zkplatform::RgbaImage image) {
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    unsigned back = 255 - image.pixels[i + 3];
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<uint8_t>(image.pixels[i + c] + back);
    image.pixels[i + 3] = 255;
  }
  return image;
}

inline int maxDifference(zkplatform::RgbaImage const& a, zkplatform::RgbaImage const& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
  return worst;
}

inline double meanDifference(zkplatform::RgbaImage const& a, zkplatform::RgbaImage const& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
  return a.pixels.empty() ? 0 : sum / a.pixels.size();
}

// A fresh folder below the test temp dir, removed by nobody: the temp dir is the test's own.
// The folders made for a test run, removed when the run ends.
struct TempFolders {
  std::vector<std::string> made;
  ~TempFolders() {
    std::error_code ignored;
    for (std::string const& folder : made) std::filesystem::remove_all(folder, ignored);
  }
};

inline std::string makeTempFolder() {
  static TempFolders folders;
  std::string pattern = std::string(::testing::TempDir()) + "zkimageioXXXXXX";
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) return std::string();
  folders.made.push_back(made);
  return std::string(made) + "/";
}

}  // namespace zkimageio_test
