#include "box_union.h"

#include <algorithm>

namespace zkplatform::detail {
namespace {

// The part of [from, to) (1/256 pixel) within pixel p, 0 to 256.
std::int32_t shareOf(std::int32_t from, std::int32_t to, std::int32_t p) {
  return std::max(0, std::min(to, (p + 1) * 256) - std::max(from, p * 256));
}

// A pixel covered by `along` / 256 of its height (or width) and `across` / 256 of the other, as
// the library turns the summed area of its boxes into a span's coverage.
std::uint8_t coverageOf(std::int32_t along, std::int32_t across) {
  std::uint32_t const c = std::uint32_t(along * across) >> 8;
  return static_cast<std::uint8_t>(c - (c >> 8));
}

}  // namespace

BoxUnion::BoxUnion(PixelArea const& within) : mWithin(within) {
  mRows.first = within.top, mRows.count = std::max(0, within.bottom - within.top);
  mColumns.first = within.left, mColumns.count = std::max(0, within.right - within.left);
}

void BoxUnion::Ends::mark(std::int32_t from, std::int32_t to) {
  std::int32_t const a = std::max(from - first * 256, 0), b = std::min(to - first * 256, count * 256);
  if (a >= b) return;
  if (marks.empty()) marks.assign(std::size_t(count) * 256 + 1, 0);
  ++marks[std::size_t(a)];
  --marks[std::size_t(b)];
}

std::vector<std::int32_t> BoxUnion::Ends::shares() const {
  std::vector<std::int32_t> out(std::size_t(count), 0);
  std::int32_t open = 0;
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
    open += marks[i];
    out[i >> 8] += open > 0 ? 1 : 0;
  }
  return out;
}

bool BoxUnion::add(LineBox const& box) {
  if (!mAny) mFirst = box, mAny = true;
  mRows.alike = mRows.alike && box.left == mFirst.left && box.right == mFirst.right;
  mColumns.alike = mColumns.alike && box.top == mFirst.top && box.bottom == mFirst.bottom;
  for (Ends* e : {&mRows, &mColumns}) {
    if (!e->alike) std::vector<std::int32_t>().swap(e->marks);
  }
  if (mRows.alike) mRows.mark(box.top, box.bottom);
  if (mColumns.alike) mColumns.mark(box.left, box.right);
  return mRows.alike || mColumns.alike;
}

void BoxUnion::fill(std::uint8_t* pixels, std::size_t stride, SolidPixel const& color) const {
  if (!mAny || color.clear || !(mRows.alike || mColumns.alike)) return;
  fillAlong(pixels, stride, color, mRows.alike);
}

// rows: the union runs along y, and every box spans the first box's columns; else along x,
// every box spanning its rows. Each pixel is covered by the union's share of its rows times
// the boxes' share of its columns (or the other way round), the spans of the library.
void BoxUnion::fillAlong(std::uint8_t* pixels, std::size_t stride, SolidPixel const& color, bool rows) const {
  Ends const& along = rows ? mRows : mColumns;
  std::vector<std::int32_t> const shares = along.shares();
  std::int32_t const from = rows ? mFirst.left : mFirst.top, to = rows ? mFirst.right : mFirst.bottom;
  std::int32_t const firstAcross = std::max(rows ? mWithin.left : mWithin.top, from >> 8);
  std::int32_t const endAcross = std::min(rows ? mWithin.right : mWithin.bottom, (to + 255) >> 8);
  if (firstAcross >= endAcross) return;
  std::vector<std::uint8_t> line;
  if (rows) {
    line.resize(std::size_t(endAcross - firstAcross));
    for (std::int32_t r = 0; r < along.count; ++r) {
      if (shares[std::size_t(r)] == 0) continue;
      for (std::int32_t c = firstAcross; c < endAcross; ++c)
        line[std::size_t(c - firstAcross)] = coverageOf(shares[std::size_t(r)], shareOf(from, to, c));
      putCoverage(pixels, stride, along.first + r, firstAcross, line.data(), endAcross - firstAcross, color);
    }
    return;
  }
  // Along x: each row of the boxes' rows gets the columns from the union's first to its last.
  auto const firstShare = std::find_if(shares.begin(), shares.end(), [](std::int32_t s) { return s != 0; });
  if (firstShare == shares.end()) return;
  auto const lastShare = std::find_if(shares.rbegin(), shares.rend(), [](std::int32_t s) { return s != 0; }).base();
  std::int32_t const first = std::int32_t(firstShare - shares.begin()), count = std::int32_t(lastShare - firstShare);
  line.resize(std::size_t(count));
  for (std::int32_t r = firstAcross; r < endAcross; ++r) {
    std::int32_t const across = shareOf(from, to, r);
    for (std::int32_t i = 0; i < count; ++i) line[std::size_t(i)] = coverageOf(shares[std::size_t(first + i)], across);
    putCoverage(pixels, stride, r, along.first + first, line.data(), count, color);
  }
}

}  // namespace zkplatform::detail
