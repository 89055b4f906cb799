// Helpers shared by the drawing-layer tests: canvases, pixel reads and external tools.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <zkplatform/quartz_bitmap.h>

namespace zkquartztest {

using zkplatform::BitmapCanvas;
using zkplatform::ColorSpaceName;
using zkplatform::DrawColorSpace;

inline DrawColorSpace rgbSpace() { return *DrawColorSpace::named(ColorSpaceName::GenericRGB); }

// A canvas of its own buffer, w x h pixels.
inline std::unique_ptr<BitmapCanvas> makeCanvas(int w, int h) {
  DrawColorSpace const space = rgbSpace();
  return BitmapCanvas::create(nullptr, static_cast<std::size_t>(w), static_cast<std::size_t>(h), 0, &space);
}

using Rgba = std::array<int, 4>;

// The pixel whose centre is at (x + 0.5, y + 0.5) in the y-up base space.
inline Rgba pixelAt(BitmapCanvas& canvas, int x, int y) {
  std::uint8_t const* buf = canvas.flush();
  std::size_t const row = canvas.height() - 1 - static_cast<std::size_t>(y);
  std::uint8_t const* p = buf + row * canvas.bytesPerRow() + static_cast<std::size_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult near(Rgba const& actual, Rgba const& expected, int tolerance) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(actual[i] - expected[i]) > tolerance)
      return ::testing::AssertionFailure()
             << "got (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
             << ") expected (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", " << expected[3]
             << ") within " << tolerance;
  return ::testing::AssertionSuccess();
}

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Runs a shell command and answers its standard output and exit status.
inline std::string runCommand(std::string const& command, int* status = nullptr) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  int const rc = pclose(pipe);
  if (status != nullptr) *status = rc;
  return out;
}

// A file name in the test's temporary folder.
inline std::string tempPath(std::string const& name) {
  char const* dir = std::getenv("TMPDIR");
  return std::string(dir != nullptr ? dir : "/tmp") + "/zkquartz_" + std::to_string(::getpid()) + "_" + name;
}

// The bytes written to a file of that name in the test's temporary folder; its path.
inline std::string writeTemp(std::vector<std::uint8_t> const& bytes, std::string const& name) {
  std::string const path = tempPath(name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A picture of w x h pixels (ARGB32, rows of w * 4 bytes) that the library has painted in one
// colour, as a page is drawn on by the time the shapes under test come.
inline std::vector<std::uint8_t> paintedPicture(int w, int h, double r, double g, double b, double a) {
  std::vector<std::uint8_t> p(std::size_t(w) * std::size_t(h) * 4);
  cairo_surface_t* s = cairo_image_surface_create_for_data(p.data(), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return p;
}

}  // namespace zkquartztest
