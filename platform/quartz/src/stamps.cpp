/*
 * Draws a shape's coverage once and lays it again wherever the same shape comes back, even at
 * another whole-pixel place. find comes first; where it returns null with `make` set, the shape is
 * drawn into the context begin gives, and end packs the covered pixels into runs and keeps them.
 * lay then mixes those runs into a target in one colour. find leaves the hash, key and extent that
 * begin and end work from, so no other find may come between them.
 */
#include "stamps.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace zkplatform::detail {
namespace {

// The words a shape is known by, each given to `put` in turn: the command word, the reach's
// size, a stroke's settings and transform, and the path with its points from the shape's first
// pixel (the same words wherever it lies by whole pixels).
template <typename Put>
void eachWord(std::uint32_t op, std::vector<double> const* style, cairo_matrix_t const* matrix,
              std::uint32_t const* path, std::int32_t left, std::int32_t top, std::int32_t width,
              std::int32_t height, Put const& put) {
  // The double's bits, not its value: 0.0 and -0.0 make different keys.
  auto const real = [&](double v) {
    std::uint32_t w[2];
    std::memcpy(w, &v, sizeof v);
    put(w[0]);
    put(w[1]);
  };
  put(op);
  put(static_cast<std::uint32_t>(width));
  put(static_cast<std::uint32_t>(height));
  if (style != nullptr) {
    put(static_cast<std::uint32_t>(style->size()));
    for (double v : *style) real(v);
  }
  if (matrix != nullptr)
    for (double v : {matrix->xx, matrix->yx, matrix->xy, matrix->yy, matrix->x0, matrix->y0}) real(v);
  std::uint32_t const words = path[0], elements = path[1];
  // path[0] counts the words after it, and the elements lie eight to a word before the points: 5
  // elements fill one word, so the points start at path[3].
  std::uint32_t const pointsAt = 2 + (elements + 7) / 8;
  for (std::uint32_t i = 1; i < pointsAt && i <= words; ++i) put(path[i]);
  // Points are in 1/256 pixel: x = 2688 (10.5 pixels) with left = 10 gives 2688 - 2560 = 128.
  // Unsigned arithmetic lets a negative left or top wrap and still come out right.
  std::uint32_t const dx = static_cast<std::uint32_t>(left) * 256u, dy = static_cast<std::uint32_t>(top) * 256u;
  for (std::uint32_t i = pointsAt; i + 1 <= words; i += 2) {
    put(path[i] - dx);
    put(path[i + 1] - dy);
  }
}

}  // namespace

// Returns the kept stamp, or null with `make` telling whether to draw one now. Without `always`, a
// shape is made only from its second sighting on, so that one seen once costs no stamp.
Stamps::Stamp const* Stamps::find(std::uint32_t op, std::vector<double> const* style, cairo_matrix_t const* matrix,
                                  std::uint32_t const* path, std::int32_t left, std::int32_t top, std::int32_t width,
                                  std::int32_t height, bool& make, bool always) {
  make = false;
  std::uint64_t h = 0x9e3779b97f4a7c15u;
  eachWord(op, style, matrix, path, left, top, width, height, [&h](std::uint32_t w) {
    h = (h ^ w) * 0xff51afd7ed558ccdu;
    h ^= h >> 32;
  });
  mHash = h | 1u;  // 0: an empty slot of mSeen
  mLeft = left, mTop = top, mWidth = width, mHeight = height;
  auto const kept = mKept.find(mHash);
  bool const known = kept != mKept.end();
  if (!known) {
    if (mSeen.empty()) mSeen.assign(kSeenSlots, Seen{0, 0});
    Seen& slot = mSeen[mHash % kSeenSlots];
    // Another hash in the slot is overwritten and the count starts again, so shapes sharing a slot
    // can delay each other's stamps but never mix them up.
    if (slot.hash != mHash) slot = {mHash, 0};
    make = always || slot.times >= 1;
    ++slot.times;
    if (!make) return nullptr;
  }
  // The words themselves, where a stamp is had or made: two shapes may share a hash.
  mKey.clear();
  eachWord(op, style, matrix, path, left, top, width, height, [this](std::uint32_t w) { mKey.push_back(w); });
  if (known) {
    if (kept->second->key == mKey) return kept->second.get();
    make = always;  // the one kept is another's: made again in its place
  }
  return nullptr;
}

cairo_t* Stamps::begin() {
  int const stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, mWidth);
  try {
    mPicture.assign(std::size_t(stride) * std::size_t(mHeight), 0);
  } catch (std::exception const&) {
    return nullptr;
  }
  // The surface borrows mPicture's bytes, which must stay in place until end destroys the context.
  cairo_surface_t* const picture =
      cairo_image_surface_create_for_data(mPicture.data(), CAIRO_FORMAT_A8, mWidth, mHeight, stride);
  // The shape is drawn at its own device coordinates; the offset brings pixel (mLeft, mTop) to the
  // picture's first.
  cairo_surface_set_device_offset(picture, -double(mLeft), -double(mTop));
  cairo_t* const cr = cairo_create(picture);
  cairo_surface_destroy(picture);  // the context keeps it
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    return nullptr;
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  return cr;
}

Stamps::Stamp const* Stamps::end(cairo_t* cr) {
  bool const drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  if (!drawn) return nullptr;
  try {
    std::size_t const stride = std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_A8, mWidth));
    auto stamp = std::make_unique<Stamp>();
    // Uncovered pixels between two runs cost less to mix than a run of their own, up to this many.
    constexpr std::int32_t kGap = 4;
    for (std::int32_t y = 0; y < mHeight; ++y) {
      std::uint8_t const* const row = mPicture.data() + std::size_t(y) * stride;
      for (std::int32_t x = 0; x < mWidth;) {
        if (row[x] == 0) {
          ++x;
          continue;
        }
        std::int32_t end = x + 1, last = x;
        // `last` is the latest covered pixel: 9 0 0 0 7 becomes one run of five, while a fourth
        // zero between them would end the run at the 9.
        for (; end < mWidth && end - last <= kGap; ++end)
          if (row[end] != 0) last = end;
        Stamp::Run const run{y, x, last + 1 - x, static_cast<std::uint32_t>(stamp->coverage.size())};
        stamp->coverage.insert(stamp->coverage.end(), row + x, row + last + 1);
        stamp->runs.push_back(run);
        x = last + 1;
      }
    }
    std::size_t const bytes =
        stamp->coverage.size() + stamp->runs.size() * sizeof(Stamp::Run) + mKey.size() * 4 + sizeof(Stamp);
    // Everything is dropped at once, so a stamp pointer got earlier must not be used after end.
    if (mBytes + bytes > kMostBytes) {
      mKept.clear();
      mBytes = 0;
    }
    stamp->key = mKey;
    Stamp const* const kept = stamp.get();
    mKept[mHash] = std::move(stamp);
    mBytes += bytes;
    return kept;
  } catch (std::exception const&) {
    return nullptr;
  }
}

void Stamps::lay(Stamp const& stamp, std::uint8_t* pixels, std::size_t stride, std::int32_t left, std::int32_t top,
                 SolidPixel const& color) {
  for (Stamp::Run const& run : stamp.runs)
    putCoverage(pixels, stride, top + run.row, left + run.from, stamp.coverage.data() + run.at, run.count, color);
}

// As above, but each run is cut to `within`, whose right and bottom are exclusive. With left = 10,
// a run from 2 of 6 pixels covers 12 to 17; if within.left is 15, its coverage is read from the
// fourth byte on, for 3 pixels.
void Stamps::lay(Stamp const& stamp, std::uint8_t* pixels, std::size_t stride, std::int32_t left, std::int32_t top,
                 PixelArea const& within, SolidPixel const& color) {
  for (Stamp::Run const& run : stamp.runs) {
    std::int32_t const row = top + run.row;
    if (row < within.top || row >= within.bottom) continue;
    std::int32_t const from = std::max(left + run.from, within.left);
    std::int32_t const to = std::min(left + run.from + run.count, within.right);
    if (from < to)
      putCoverage(pixels, stride, row, from, stamp.coverage.data() + run.at + (from - left - run.from), to - from,
                  color);
  }
}

}  // namespace zkplatform::detail
