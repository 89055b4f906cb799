// The coverage the library gives a shape, kept by a band to be laid again where the same shape
// comes again: a chart's markers lie many to a place (a box plot's outliers of whole values,
// a line's markers over one another), and the library converts each one's fill and outline
// anew. A shape is the same when its path is the same but for whole pixels (its points at the
// same places within a pixel), and its operation, fill rule, antialiasing, line style and
// transform are the same: the library's outline and coverage of it then move by those whole
// pixels, exactly, as they do between a band's picture and the page's (which the bands rely on
// already). The coverage is had by the library drawing the shape into a cleared 8-bit alpha
// picture of the pixels it can reach, which gives each pixel the coverage the library's spans
// carry; it is laid over the page's pixels by the library's arithmetic (see putCoverage).
// Only shapes whose reach lies wholly inside the clip are laid so: the clip then changes
// nothing of what the library does with them, and a band's edge neither, as the stamp is of the
// whole shape: a band lays its own rows of it, those the library gives the whole page.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "box_raster.h"

namespace zkplatform::detail {

class Stamps {
 public:
  // The most pixels across or down a kept shape may reach, and the most bytes of coverage kept
  // (the kept shapes are let go when that is reached).
  static constexpr std::int32_t kMostSide = 64;
  static constexpr std::size_t kMostBytes = std::size_t(1) << 18;

  struct Stamp {
    std::vector<std::uint32_t> key;
    // The covered pixels of each row, from the shape's first row and column, in runs apart by
    // a few uncovered pixels (an outline's inside): run i covers `count` pixels from column
    // `from` of row `row`, their coverage at `at` in `coverage`.
    struct Run {
      std::int32_t row, from, count;
      std::uint32_t at;
    };
    std::vector<Run> runs;
    std::vector<std::uint8_t> coverage;
  };

  // Looks up the shape with command word `op`, stroke settings `style` and transform `matrix`
  // (both null for a fill), path `path` (the bands' words: the words that follow, the count,
  // the verbs, the points in whole 24.8 units) reaching pixels [left, left + width) x [top, top
  // + height): its stamp, or null. `make` then says whether one is to be made (the shape has
  // been seen before: a shape seen once costs only its look-up, a hash of its words; or
  // `always`: a shape across a band's edge, which only a stamp can draw there).
  Stamp const* find(std::uint32_t op, std::vector<double> const* style, cairo_matrix_t const* matrix,
                    std::uint32_t const* path, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height, bool& make, bool always = false);
  // The shape last looked up made a stamp of: begin gives a context on its cleared picture
  // whose device space is the page's (null when none could be had), on which the caller draws
  // the shape as the band would, in an opaque colour; end keeps what it drew (null when the
  // library failed or memory ran out).
  cairo_t* begin();
  Stamp const* end(cairo_t* cr);
  // Lays the stamp's coverage in `color` over pixels whose shape begins at (left, top); or over
  // the pixels of `within` only (a band's).
  static void lay(Stamp const& stamp, std::uint8_t* pixels, std::size_t stride, std::int32_t left, std::int32_t top,
                  SolidPixel const& color);
  static void lay(Stamp const& stamp, std::uint8_t* pixels, std::size_t stride, std::int32_t left, std::int32_t top,
                  PixelArea const& within, SolidPixel const& color);

 private:
  static constexpr std::size_t kSeenSlots = 1024;
  std::vector<std::uint32_t> mKey;
  std::uint64_t mHash = 0;
  std::int32_t mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
  std::vector<std::uint8_t> mPicture;
  std::unordered_map<std::uint64_t, std::unique_ptr<Stamp>> mKept;
  struct Seen {
    std::uint64_t hash;
    int times;
  };
  std::vector<Seen> mSeen;  // shapes seen and not made a stamp of, by their hashes' low bits
  std::size_t mBytes = 0;
};

}  // namespace zkplatform::detail
