#include "page_bands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

#include "box_raster.h"
#include "dense_strokes.h"
#include "box_union.h"
#include "area_fill.h"
#include "outline_stripes.h"
#include "stamps.h"
#include "workers.h"

namespace zkplatform {
namespace {

// Below this many shapes a drawing stays on one thread: every band reads every command, and
// waking the threads costs about as much as drawing a few hundred small shapes.
constexpr std::size_t kShapesDrawnAtOnce = 400;
// An outline of this many path elements or more (a line chart's line) is not cut exactly by a
// band's first row: the library steps each edge down the rows from where it begins, and begins
// the edges that cross a band's first row there, in an order of its own among those that lie at
// one place, and the rows below can then come out otherwise. A shape of few edges (a bar's
// outline, a small polygon) has few edges across a row, and comes out in bands as on the page
// in every drawing of the quartz suite.
constexpr int kLongOutline = 64;
// An outline of this many path elements or more may be drawn in stripes (see StripedOutline).
constexpr int kStripedElements = 1024;
// A page of this many pixels is looked at after its first shape: a few shapes there can cover
// more pixels than hundreds on a small page. The shapes kept on it are drawn in bands only
// when they are as many as above or cover at least kPixelsDrawnAtOnce pixels (by their bounds),
// else on one band by the drawing, which is what drawing them at once costs.
constexpr std::size_t kManyPagePixels = std::size_t(1) << 20;
constexpr double kPixelsDrawnAtOnce = double(std::size_t(1) << 18);
constexpr std::size_t kMinPixelsPerBand = 16;
// The commands go to the bands in pieces of about this many words (4 bytes): small enough for
// the bands to begin soon and for the pieces drawn to be given back, large enough for the
// bands to wait on the drawing rarely.
constexpr std::size_t kChunkWords = std::size_t(1) << 15;
// The pieces handed over and not yet drawn by every band are at most about this many (4 MB of
// full pieces): shapes the bands take longer to draw than the drawing to keep (bars of hundreds
// of pixels each, over one another) would otherwise all be held until the drawing's end.
constexpr std::size_t kPiecesAhead = 32;
// The pieces a pause leaves to the bands (about 1 MB of full pieces): the other work's memory
// comes on top of theirs, and it goes on while they draw them (a page of 10,000 bars drawn
// before an SVG device leaves its one band some 3 ms behind, about 4 pieces).
constexpr std::size_t kPiecesLeftAtPause = 8;
// The most clips a stripe keeps waiting for the library's next shape (see drawOn).
constexpr std::size_t kMostPendingClips = 64;
// A piece's words are written in a room made for a full piece and a shape or so more (a
// 32nd), kept for the next piece once every band has drawn it.
constexpr std::size_t pieceRoom(std::size_t words) { return words + words / 32; }
// The one band begun while the drawing goes on (on two processors) begins with the first
// piece handed over and draws as much as the drawing keeps: its first pieces are smaller,
// twice as large each time, so that it begins about 40 bars after the shapes are first kept
// instead of some 700 bars later. Bands of several are laid by the shapes of their first
// piece, which stays whole.
constexpr std::size_t kFirstPieceWords = std::size_t(1) << 11;
constexpr unsigned kMaxHelpers = 15;
// The bands are laid after the shapes kept before they begin, up to this many: the first
// piece's. What the library spends drawing a shape on a band, in hundreds of instructions:
// once for each band it meets and for each of its rows there (measured on bars of one to 330
// rows; a bevelled outline's is most of a bar's).
constexpr std::size_t kSampledShapes = 4096;
constexpr double kFillCost = 35, kFillRowCost = 0.9;
constexpr double kStrokeCost = 200, kStrokeRowCost = 1.6;
// Stripes of columns are laid when they cost the bands at most this share of the rows' work;
// each band takes this many stripes in turn, so that shapes drawn from left to right reach
// every band as they come.
constexpr double kColumnsWorthIt = 0.95;
constexpr std::size_t kStripesPerBand = 4;
// A bevelled outline of a rectangle is cut exactly by columns up to this width in pixels.
constexpr double kWidestBevelledAcross = 1.5;

enum Op : std::uint32_t { kSave, kRestore, kMatrix, kClip, kFill, kStroke, kStyle, kGlyphs };
// In a fill's or stroke's first word: a shape kept across a band's edge that only its stamp
// draws there as on the page (see laidFromStamp).
constexpr std::uint32_t kFromStamp = 1u << 16;

// The command's first word: the operation, the fill rule and the antialiasing.
std::uint32_t header(Op op, cairo_t* cr) {
  return op | (cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD ? 1u << 8 : 0u) |
         (static_cast<std::uint32_t>(cairo_get_antialias(cr)) << 9);
}

// A path's elements: the verbs four bits each, eight to a word, then the points.
constexpr std::uint32_t kInexact = 1u << 31;  // points as doubles: not whole device units
constexpr double kFarPixels = 8e6;

// Scaled by a power of two the value stays exact, so it is a whole number of 1/256 exactly
// when the scaled value is whole.
bool fixedExactly(double v, std::int32_t& fixed) {
  double const scaled = v * 256.0;
  if (!(std::fabs(scaled) < 2147483647.0)) return false;
  fixed = static_cast<std::int32_t>(scaled);
  return static_cast<double>(fixed) == scaled;
}

std::int32_t pixelBound(double v) { return static_cast<std::int32_t>(std::clamp(v, -1e9, 1e9)); }

// A band of the page's rows, or a stripe of its columns. Its pixels as a picture of their own
// whose device space is still the page's: a path in whole device units moves by whole rows or
// columns, exactly, and the band's edges are the picture's, so nothing needs clipping. A
// glyph's place goes through the transform in floating point, so glyphs are drawn on the
// whole page's picture, clipped to the band. Both are given paths in device units, under no
// transform but a stroke's or a run's own.
struct BandContexts {
  cairo_t* shapes = nullptr;
  cairo_t* glyphs = nullptr;
  BandContexts(std::uint8_t* pixels, std::size_t width, std::size_t height, PageBands::Band const& band) {
    int const stride = static_cast<int>(width * 4);
    cairo_surface_t* own = cairo_image_surface_create_for_data(
        pixels + band.y * width * 4 + band.x * 4, CAIRO_FORMAT_ARGB32, static_cast<int>(band.width),
        static_cast<int>(band.height), stride);
    cairo_surface_set_device_offset(own, -static_cast<double>(band.x), -static_cast<double>(band.y));
    shapes = cairo_create(own);
    cairo_surface_destroy(own);  // the context keeps it
    cairo_surface_t* page = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                                static_cast<int>(height), stride);
    glyphs = cairo_create(page);
    cairo_surface_destroy(page);
    cairo_rectangle(glyphs, double(band.x), double(band.y), double(band.width), double(band.height));
    cairo_clip(glyphs);
  }
  ~BandContexts() {
    cairo_destroy(shapes);
    cairo_destroy(glyphs);
  }
  BandContexts(BandContexts const&) = delete;
  BandContexts& operator=(BandContexts const&) = delete;
  template <typename Change>
  void both(Change const& change) {
    change(shapes);
    change(glyphs);
  }
  bool ok() const {
    return cairo_status(shapes) == CAIRO_STATUS_SUCCESS && cairo_status(glyphs) == CAIRO_STATUS_SUCCESS;
  }
};

void setStyle(cairo_t* cr, std::vector<double> const& style) {
  cairo_set_line_width(cr, style[0]);
  cairo_set_line_cap(cr, static_cast<cairo_line_cap_t>(style[1]));
  cairo_set_line_join(cr, static_cast<cairo_line_join_t>(style[2]));
  cairo_set_miter_limit(cr, style[3]);
  cairo_set_dash(cr, style.size() > 6 ? style.data() + 6 : nullptr, static_cast<int>(style.size() - 6), style[4]);
}

}  // namespace

class PageBands::Reader {
 public:
  explicit Reader(std::vector<std::uint32_t> const& words) : mAt(words.data()), mEnd(words.data() + words.size()) {}
  Reader(std::vector<std::uint32_t> const& words, std::size_t from)
      : mAt(words.data() + from), mEnd(words.data() + words.size()) {}
  bool done() const { return mAt >= mEnd; }
  std::uint32_t word() { return *mAt++; }
  std::int32_t integer() { return static_cast<std::int32_t>(word()); }
  double real() {
    double v;
    std::memcpy(&v, mAt, sizeof v);
    mAt += 2;
    return v;
  }
  void const* pointer() {
    void const* p;
    std::memcpy(&p, mAt, sizeof p);
    mAt += sizeof p / 4;
    return p;
  }
  cairo_matrix_t matrix() {
    cairo_matrix_t m;
    m.xx = real(), m.yx = real(), m.xy = real(), m.yy = real(), m.x0 = real(), m.y0 = real();
    return m;
  }
  void color(cairo_t* cr) {
    float c[4];
    std::memcpy(c, mAt, sizeof c);
    mAt += 4;
    cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
  }
  void skip(std::size_t words) { mAt += words; }
  // The path next, as written: the words that follow, the count, the verbs, the points.
  std::uint32_t const* at() const { return mAt; }
  bool exactPath() const { return (mAt[1] & kInexact) == 0; }
  // The path next, when it is one closed figure of four corners (a rectangle's outline) or two
  // (one of no width or height, as the library keeps it) in whole device units of 24.8 fixed
  // point: its corners in the path's order, and how many.
  int corners(std::int32_t (&x)[4], std::int32_t (&y)[4]) const {
    constexpr std::uint32_t kRectangle = 0x31110;  // move, three lines, close (and a move after)
    constexpr std::uint32_t kThereAndBack = 0x310;  // move, a line, close (and a move after)
    std::uint32_t const count = mAt[1];
    int const n = (count == 5 || count == 6) && mAt[2] == kRectangle    ? 4
                  : (count == 3 || count == 4) && mAt[2] == kThereAndBack ? 2
                                                                          : 0;
    for (int i = 0; i < n; ++i) {
      x[i] = static_cast<std::int32_t>(mAt[3 + 2 * i]);
      y[i] = static_cast<std::int32_t>(mAt[4 + 2 * i]);
    }
    return n;
  }
  // The same when it is a level-and-upright rectangle: its left, top, right and bottom.
  bool box(std::array<std::int32_t, 4>& edges) const {
    std::int32_t x[4], y[4];
    int const n = corners(x, y);
    if (n == 2 && (x[0] == x[1] || y[0] == y[1])) {  // no area: nothing drawn
      edges = {0, 0, 0, 0};
      return true;
    }
    if (n != 4) return false;
    bool const across = y[0] == y[1] && x[1] == x[2] && y[2] == y[3] && x[3] == x[0];
    bool const down = x[0] == x[1] && y[1] == y[2] && x[2] == x[3] && y[3] == y[0];
    if (!across && !down) return false;
    edges = {std::min(x[0], x[2]), std::min(y[0], y[2]), std::max(x[0], x[2]), std::max(y[0], y[2])};
    return true;
  }
  // The path next, when it is open lines of one segment each (a move and a line, again and
  // again) in whole device units of 24.8 fixed point: their ends, two each, and how many lines.
  int lines(std::int32_t (&x)[2 * detail::kMostLevelLines], std::int32_t (&y)[2 * detail::kMostLevelLines]) const {
    std::uint32_t const count = mAt[1];
    if ((count & kInexact) != 0 || count == 0 || count % 2 != 0 || count > 2 * detail::kMostLevelLines) return 0;
    std::uint32_t const verbWords = (count + 7) / 8;
    for (std::uint32_t i = 0; i < verbWords; ++i) {
      std::uint32_t const nibbles = std::min<std::uint32_t>(8, count - 8 * i);
      std::uint32_t const mask = nibbles == 8 ? ~0u : (1u << (4 * nibbles)) - 1;
      if (mAt[2 + i] != (0x10101010u & mask)) return 0;
    }
    std::uint32_t const* const points = mAt + 2 + verbWords;
    for (std::uint32_t i = 0; i < count; ++i) {
      x[i] = static_cast<std::int32_t>(points[2 * i]);
      y[i] = static_cast<std::int32_t>(points[2 * i + 1]);
    }
    return static_cast<int>(count / 2);
  }
  std::array<float, 4> rgba() const {
    std::array<float, 4> c;
    std::memcpy(c.data(), mAt, sizeof c);
    return c;
  }
  // Whether the path next is one line alone (a move and a line): its stroke's outline under butt
  // or square caps is four edges, no two of which cross.
  bool oneLine() const { return (mAt[1] & ~kInexact) == 2 && (mAt[2] & 0xFFu) == 0x10u; }
  // Whether the path next has a curve or a line neither level nor upright: the library makes an outline of it
  // to fill or stroke, never boxes.
  bool slantedOrCurved() const {
    std::uint32_t const count = mAt[1];
    bool const inexact = (count & kInexact) != 0;
    std::uint32_t const elements = count & ~kInexact;
    std::uint32_t const* const verbs = mAt + 2;
    std::uint32_t const* const points = verbs + (elements + 7) / 8;
    auto const point = [&](std::uint32_t k) {
      if (!inexact) return std::array<double, 2>{double(std::int32_t(points[2 * k])), double(std::int32_t(points[2 * k + 1]))};
      std::array<double, 2> p;
      std::memcpy(p.data(), points + 4 * k, sizeof p);
      return p;
    };
    std::array<double, 2> start{0, 0}, at{0, 0};
    bool begun = false;
    for (std::uint32_t i = 0, k = 0; i < elements; ++i) {
      auto const verb = static_cast<cairo_path_data_type_t>((verbs[i / 8] >> (4 * (i % 8))) & 15);
      if (verb == CAIRO_PATH_CURVE_TO) return true;
      std::array<double, 2> const to = verb == CAIRO_PATH_CLOSE_PATH ? start : point(k++);
      if (verb == CAIRO_PATH_MOVE_TO) {
        start = to;
        begun = true;
      } else if (begun && to[0] != at[0] && to[1] != at[1]) {
        return true;
      }
      at = to;
    }
    return false;
  }
  void skipPath() { mAt += 1 + *mAt; }
  // The path as cr's current path, given in device units as it was taken.
  void path(cairo_t* cr) {
    std::uint32_t const* const end = mAt + 1 + *mAt;
    ++mAt;
    std::uint32_t const count = word();
    bool const inexact = (count & kInexact) != 0;
    std::uint32_t const elements = count & ~kInexact;
    std::uint32_t const* verbs = mAt;
    mAt += (elements + 7) / 8;
    cairo_new_path(cr);
    double p[6];
    for (std::uint32_t i = 0; i < elements; ++i) {
      auto const verb = static_cast<cairo_path_data_type_t>((verbs[i / 8] >> (4 * (i % 8))) & 15);
      int const points = verb == CAIRO_PATH_CURVE_TO ? 3 : verb == CAIRO_PATH_CLOSE_PATH ? 0 : 1;
      for (int k = 0; k < 2 * points; ++k) p[k] = inexact ? real() : integer() / 256.0;
      switch (verb) {
        case CAIRO_PATH_MOVE_TO:
          cairo_move_to(cr, p[0], p[1]);
          break;
        case CAIRO_PATH_LINE_TO:
          cairo_line_to(cr, p[0], p[1]);
          break;
        case CAIRO_PATH_CURVE_TO:
          cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]);
          break;
        case CAIRO_PATH_CLOSE_PATH:
          cairo_close_path(cr);
          break;
      }
    }
    mAt = end;
  }

 private:
  std::uint32_t const* mAt;
  std::uint32_t const* mEnd;
};

class PageBands::Painter : public detail::AsideWork {
 public:
  Painter(PageBands& owner, std::vector<std::size_t> stripes) : mOwner(owner), mStripes(std::move(stripes)) {}
  void run() override { mOwner.paint(mStripes); }

 private:
  PageBands& mOwner;
  std::vector<std::size_t> mStripes;
};

// A band's rows or a stripe's columns with the state its contexts are in, drawn a piece at a
// time by one thread at a time: its band's, or the drawing's once it has drawn its own part.
struct PageBands::Stripe {
  Stripe(std::uint8_t* pixels, std::size_t width, std::size_t height, Band const& area)
      : area(area),
        contexts(pixels, width, height, area),
        clip{0, 0, std::int32_t(width), std::int32_t(height)},
        box{{0, 0, std::int32_t(width) * 256, std::int32_t(height) * 256}, true} {
    cairo_matrix_init_identity(&matrix);
  }
  Band area;
  BandContexts contexts;
  cairo_matrix_t matrix;  // the next stroke's or run's
  std::vector<double> style;
  std::vector<bool> saved;  // see drawOn
  // The clips not yet given to the contexts (see drawOn): each one's level of saves, rule,
  // antialiasing and place in `pendingWords`, where its path is kept as the bands wrote it.
  struct PendingClip {
    std::size_t level;
    cairo_fill_rule_t rule;
    cairo_antialias_t antialias;
    std::size_t at;
  };
  std::vector<PendingClip> pending;
  std::vector<std::uint32_t> pendingWords;
  // The clip in force as whole pixels of the page (the page at first), or none known (a clip of
  // another shape): then every fill and stroke is the library's. And so at each save.
  detail::PixelArea clip;
  bool clipKnown = true;
  ClipBox box;  // the same as one box, where it is one
  std::vector<std::tuple<detail::PixelArea, bool, ClipBox>> clips;
  std::vector<std::uint8_t> own;  // a shape's own picture, see drawOn
  bool ownFailed = false;          // one could not be had or drawn on
  detail::Stamps stamps;           // the coverage of shapes that come again, see drawnByStamp
  std::size_t next = 0;     // the first piece not drawn yet
  std::mutex drawing;
};

PageBands::PageBands(std::uint8_t* pixels, std::size_t width, std::size_t height, std::size_t bands)
    : mPixels(pixels),
      mWidth(width),
      mHeight(height),
      mBands(bands),
      mChunkWords(bands > 0 ? 64 : kChunkWords),
      mNextLook(bands > 0 || width * height >= kManyPagePixels ? 1 : kShapesDrawnAtOnce),
      mByPixels(bands == 0 && mNextLook == 1),
      mOpen(std::make_unique<Chunk>()),
      mDirectClip{0, 0, std::int32_t(width), std::int32_t(height)},
      mDirectBox{{0, 0, std::int32_t(width) * 256, std::int32_t(height) * 256}, true} {
  if (mBands == 0) {
    // The drawing goes on on this thread while the bands are drawn on the others. A large
    // page's shapes, kept from the first, are mostly few and drawn at its end, by this thread
    // too: in two bands at least where a second processor draws with it. Shapes are kept as
    // for that many bands, and so also for fewer: bands begun while the drawing goes on are one
    // for each other processor.
    unsigned const processors = detail::usableProcessors();
    mBands = std::min<std::size_t>(processors - 1, height / kMinPixelsPerBand);
    mBandsAside = mBands;
    if (mByPixels && mBands == 1 && height / kMinPixelsPerBand >= 2) mBands = 2;
  }
  mMayKeep = mBands > 0;
  mBands = std::max<std::size_t>(mBands, 1);
  mBandsAside = mBandsAside == 0 ? mBands : mBandsAside;
}

PageBands::~PageBands() { stopBands(); }

// Memory ran out: the drawing will answer so, and nothing more is drawn into the pixels.
void PageBands::fail() {
  mFailed = true;
  stopBands();
}

void PageBands::abandon() {
  stopBands();
  mAbandoned = true;
  mMayKeep = false;
  mKeeping = false;
  mDirectAfterBands = false;
}

void PageBands::stopBands() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mStopped = true;
  }
  mMore.notify_all();
  // A band that ran out of memory left its rows undrawn: the drawing fails.
  for (auto& painter : mPainters) {
    try {
      painter->finish();
    } catch (std::exception const&) {
      mFailed = true;
    }
  }
  mPainters.clear();
}

// The library composes a shape on a picture it has cleared itself, and has not drawn on
// since, another way than over the same pixels otherwise, and every band's picture is of the
// second kind: shapes are kept only once the page has been drawn on. A pixel that is no longer
// clear proves that; a page still all clear is looked at again some shapes later.
bool PageBands::keeps() {
  if (mFailed) return false;
  if (mKeeping) return true;
  if (!mMayKeep) return false;
  if (mDirect >= mNextLook) {
    if (drawnOn()) {
      mKeeping = true;
      return true;
    }
    mNextLook = mDirect + kShapesDrawnAtOnce;
  }
  ++mDirect;
  return false;
}

// The rows of the last shape drawn before the page is looked at, which is where a pixel
// drawn on is most likely to be found.
void PageBands::drawnDirectly(cairo_t* cr, bool stroke) {
  mLastRows = {0, 0};
  if (!mMayKeep || mKeeping || mFailed || mDirect != mNextLook) return;
  double x1, y1, x2, y2;
  if (stroke)
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
  else
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  double top = HUGE_VAL, bottom = -HUGE_VAL;
  for (double x : {x1, x2})
    for (double y : {y1, y2}) {
      double dx = x, dy = y;
      cairo_user_to_device(cr, &dx, &dy);
      top = std::min(top, dy);
      bottom = std::max(bottom, dy);
    }
  double const first = std::clamp(std::floor(top) - 1.0, 0.0, double(mHeight));
  double const end = std::clamp(std::ceil(bottom) + 2.0, 0.0, double(mHeight));
  if (first < end) mLastRows = {std::size_t(first), std::size_t(end)};
}

namespace {

bool anyDrawn(std::uint8_t const* from, std::size_t bytes) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 64 <= bytes && seen == 0; i += 64) {
    std::uint64_t w[8];
    std::memcpy(w, from + i, sizeof w);
    seen = w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7];
  }
  for (; i < bytes && seen == 0; ++i) seen = from[i];
  return seen != 0;
}

}  // namespace

bool PageBands::drawnOn() const {
  std::size_t const row = mWidth * 4;
  return anyDrawn(mPixels + mLastRows.first * row, (mLastRows.second - mLastRows.first) * row) ||
         anyDrawn(mPixels, mWidth * mHeight * 4);
}

void PageBands::putDouble(double v) {
  std::uint32_t w[2];
  std::memcpy(w, &v, sizeof v);
  put(w[0]);
  put(w[1]);
}

void PageBands::putPointer(void const* p) {
  std::uint32_t w[sizeof p / 4];
  std::memcpy(w, &p, sizeof p);
  for (std::uint32_t each : w) put(each);
}

void PageBands::putColor(Rgba const& c) {
  std::uint32_t w[4];
  std::memcpy(w, c.data(), sizeof w);
  for (std::uint32_t each : w) put(each);
}

// The library gives a path back through the inverse it holds of the transform, so the path
// is in device units as it is when both are the identity's (a device's page drawn y-down).
bool PageBands::inDeviceUnits(cairo_t* cr) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  if (ctm.xx != 1.0 || ctm.yx != 0.0 || ctm.xy != 0.0 || ctm.yy != 1.0 || ctm.x0 != 0.0 || ctm.y0 != 0.0) return false;
  double x = 0.0, y = 0.0, xx = 1.0, xy = 0.0, yx = 0.0, yy = 1.0;
  cairo_device_to_user(cr, &x, &y);
  cairo_device_to_user_distance(cr, &xx, &xy);
  cairo_device_to_user_distance(cr, &yx, &yy);
  return x == 0.0 && y == 0.0 && xx == 1.0 && xy == 0.0 && yx == 0.0 && yy == 1.0;
}

cairo_path_t const* PageBands::devicePath(cairo_t* cr, cairo_path_t const* copied, DevicePath& held,
                                          bool& identity) {
  identity = identity || inDeviceUnits(cr);
  if (identity && copied != nullptr) {
    if (copied->status != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    return copied;
  }
  if (!identity) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
  }
  held.reset(cairo_copy_path(cr));
  if (!identity) cairo_restore(cr);
  if (held->status != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
  return held.get();
}

// The path's words appended to `words` after `lead` words left for the caller: the words that
// follow, the count, the verbs, the points, written in whole 24.8 units, as nearly every point
// of a page is, and written again as doubles once one is not.
PageBands::PathExtent PageBands::writePath(cairo_path_t const* path, std::vector<std::uint32_t>& words,
                                           std::size_t lead) {
  cairo_path_data_t const* const data = path->data;
  int const size = path->num_data;
  std::uint32_t elements = 0, points = 0;
  for (int i = 0; i < size; i += data[i].header.length, ++elements)
    points += static_cast<std::uint32_t>(data[i].header.length - 1);
  std::size_t const verbWords = (elements + 7) / 8;
  std::size_t pathWords = 1 + verbWords + std::size_t(points) * 2;
  std::size_t const start = words.size() + lead;
  words.resize(start + 1 + pathWords);
  std::uint32_t* const verbs = words.data() + start + 2;
  std::uint32_t* at = verbs + verbWords;
  PathExtent e;
  std::uint32_t verbWord = 0, n = 0;
  for (int i = 0; i < size; i += data[i].header.length, ++n) {
    verbWord |= static_cast<std::uint32_t>(data[i].header.type) << (4 * (n % 8));
    if (n % 8 == 7) verbs[n / 8] = std::exchange(verbWord, 0u);
    for (int k = 1; k < data[i].header.length; ++k) {
      double const x = data[i + k].point.x, y = data[i + k].point.y;
      std::int32_t fx = 0, fy = 0;
      e.exact = e.exact && fixedExactly(x, fx) && fixedExactly(y, fy);
      if (e.exact) *at++ = static_cast<std::uint32_t>(fx), *at++ = static_cast<std::uint32_t>(fy);
      e.far = std::max(std::max(e.far, std::fabs(x)), std::fabs(y));
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
    }
  }
  if (n % 8 != 0) verbs[n / 8] = verbWord;
  if (!e.exact) {
    pathWords = 1 + verbWords + std::size_t(points) * 4;
    words.resize(start + 1 + pathWords);
    at = words.data() + start + 2 + verbWords;
    for (int i = 0; i < size; i += data[i].header.length)
      for (int k = 1; k < data[i].header.length; ++k, at += 4) {
        std::memcpy(at, &data[i + k].point.x, sizeof(double));
        std::memcpy(at + 2, &data[i + k].point.y, sizeof(double));
      }
  }
  words[start] = static_cast<std::uint32_t>(pathWords);
  words[start + 1] = elements | (e.exact ? 0u : kInexact);
  return e;
}

void PageBands::putPath(cairo_path_t const* path, double reach, Rows rows) {
  bool const withRows = rows != Rows::kNone;
  std::vector<std::uint32_t>& words = mOpen->words;
  std::size_t const rowsAt = words.size();
  // The rows it meets (when asked), then the path.
  PathExtent const e = writePath(path, words, withRows ? 4 : 0);
  // Moved by a band's place, a point near the end of the library's range could leave it.
  if (!e.exact || e.far > kFarPixels) mOneBand = true;
  if (withRows) {
    // A pixel's coverage reaches at most one row or column past the shape's edges.
    std::int32_t const bounds[4] = {
        pixelBound(std::floor(e.top - reach) - 1.0), pixelBound(std::ceil(e.bottom + reach) + 1.0),
        pixelBound(std::floor(e.left - reach) - 1.0), pixelBound(std::ceil(e.right + reach) + 1.0)};
    for (int i = 0; i < 4; ++i) mOpen->words[rowsAt + std::size_t(i)] = static_cast<std::uint32_t>(bounds[i]);
    auto const within = [](std::int32_t from, std::int32_t to, std::size_t size) {
      return double(std::max<std::int64_t>(0, std::min<std::int64_t>(to, std::int64_t(size)) - std::max(from, 0)));
    };
    mKeptPixels += within(bounds[0], bounds[1], mHeight) * within(bounds[2], bounds[3], mWidth);
    if (mCuts.empty() && mSample.size() < kSampledShapes)
      mSample.push_back({bounds[0], bounds[1], bounds[2], bounds[3], rows == Rows::kStroke});
  }
}

void PageBands::putState(std::uint32_t op) {
  if (!mMayKeep || mFailed) return;
  try {
    put(op);
  } catch (std::exception const&) {
    fail();
  }
}

void PageBands::save() {
  mSavedClips.push_back({mDirectClip, mDirectClipKnown, mLooseClip, mDirectBox});
  putState(kSave);
}

void PageBands::restore() {
  if (!mSavedClips.empty()) {
    SavedClip const& saved = mSavedClips.back();
    mDirectClip = saved.direct;
    mDirectClipKnown = saved.directKnown;
    mLooseClip = saved.loose;
    mDirectBox = saved.directBox;
    mSavedClips.pop_back();
  }
  putState(kRestore);
}

void PageBands::clip(cairo_t* cr) {
  // Followed also where no shape is ever kept, for the long outlines drawn in stripes.
  if (mFailed || mAbandoned) return;
  try {
    DevicePath held;
    bool identity = false;
    cairo_path_t const* const path = devicePath(cr, nullptr, held, identity);
    if (!mMayKeep) {
      // Only followed for the shapes drawn at once.
      mDirectWords.clear();
      writePath(path, mDirectWords);
      followClip(Reader(mDirectWords), cairo_get_antialias(cr));
      return;
    }
    mLooseClip = mLooseClip || !onWholePixels(path);
    put(header(kClip, cr));
    std::size_t const at = mOpen->words.size();
    putPath(path, 0.0, Rows::kNone);
    followClip(Reader(mOpen->words, at), cairo_get_antialias(cr));
  } catch (std::exception const&) {
    fail();
  }
}

void PageBands::ClipBox::narrow(Reader const& path, cairo_antialias_t antialias) {
  std::array<std::int32_t, 4> edges;
  if (known && path.box(edges) &&
      (antialias == CAIRO_ANTIALIAS_DEFAULT || ((edges[0] | edges[1] | edges[2] | edges[3]) & 255) == 0))
    box = {std::max(box.left, edges[0]), std::max(box.top, edges[1]), std::min(box.right, edges[2]),
           std::min(box.bottom, edges[3])};
  else
    known = false;
}

detail::PixelArea PageBands::ClipBox::pixels() const {
  return {box.left >> 8, box.top >> 8, (box.right + 255) >> 8, (box.bottom + 255) >> 8};
}

void PageBands::followClip(Reader const& path, cairo_antialias_t antialias) {
  mDirectBox.narrow(path, antialias);
  std::array<std::int32_t, 4> edges;
  if (mDirectClipKnown && path.box(edges) && ((edges[0] | edges[1] | edges[2] | edges[3]) & 255) == 0)
    mDirectClip = {std::max(mDirectClip.left, edges[0] >> 8), std::max(mDirectClip.top, edges[1] >> 8),
                   std::min(mDirectClip.right, edges[2] >> 8), std::min(mDirectClip.bottom, edges[3] >> 8)};
  else
    mDirectClipKnown = false;
}

bool PageBands::fill(cairo_t* cr, Rgba const& color, cairo_path_t const* copied, bool inDevice) {
  if (drawnInStripes(cr, kFill, color, copied, inDevice)) return true;
  if (!keeps()) {
    drawnDirectly(cr, false);
    return drawnAtOnce(cr, kFill, color, copied, inDevice);
  }
  try {
    DevicePath held;
    bool identity = inDevice && copied != nullptr;
    cairo_path_t const* const path = devicePath(cr, copied, held, identity);
    bool fromStamp = false;
    if (!keepsAcross(cr, path, 0.0, Rows::kFill, fromStamp)) return false;
    put(header(kFill, cr) | (fromStamp ? kFromStamp : 0u));
    putColor(color);
    putPath(path, 0.0, Rows::kFill);
    shapeKept();
  } catch (std::exception const&) {
    fail();
  }
  return true;
}

// A band is given cr's transform as it is; the library computes its inverse again from it,
// which is the inverse cr holds unless cr's was built up step by step in another way (as a
// rotation's can be). The band then could not stroke or place glyphs exactly as cr does: the
// shapes kept so far are drawn, and the drawing goes on on this thread alone.
bool PageBands::keepsTransform(cairo_t* cr, bool identity) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  // The identity's inverse, as held, is the identity's: nothing to compute again.
  if (!identity && !heldInverseIsComputed(cr, ctm)) return false;
  if (!mHasMatrix || std::memcmp(&ctm, &mMatrix, sizeof ctm) != 0) {
    put(kMatrix);
    for (double v : {ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0}) putDouble(v);
    mMatrix = ctm;
    mHasMatrix = true;
  }
  return true;
}

bool PageBands::heldInverseIsComputed(cairo_t* cr, cairo_matrix_t const& ctm) {
  if (!holdsComputedInverse(cr, ctm)) {
    settle();
    return false;
  }
  return true;
}

bool PageBands::holdsComputedInverse(cairo_t* cr, cairo_matrix_t const& ctm) {
  cairo_matrix_t held, inverted;
  double x = 1.0, y = 0.0;
  cairo_device_to_user_distance(cr, &x, &y);
  held.xx = x, held.yx = y;
  x = 0.0, y = 1.0;
  cairo_device_to_user_distance(cr, &x, &y);
  held.xy = x, held.yy = y;
  x = 0.0, y = 0.0;
  cairo_device_to_user(cr, &x, &y);
  held.x0 = x, held.y0 = y;
  inverted = ctm;
  return cairo_matrix_invert(&inverted) == CAIRO_STATUS_SUCCESS && inverted.xx == held.xx && inverted.yx == held.yx &&
         inverted.xy == held.xy && inverted.yy == held.yy && inverted.x0 == held.x0 && inverted.y0 == held.y0;
}

// How the library strokes decides whether a band's edges leave the outline as it is. A
// mitred, undashed stroke of level and upright lines with butt or square caps under an
// unturned transform becomes boxes: cut exactly when they cannot overlap (one line, or a box's
// outline larger than the line is wide), else merged in a way that depends on where the
// picture ends. Any other stroke becomes one outline, cut exactly by rows unless it has round
// joins or caps, which the library leaves out beyond the picture's edges, or dashes, or is long
// (see kLongOutline). So a stroke of the other kinds is kept only when it lies within one band
// (it then meets none of the band's edges, as on the page); otherwise the shapes kept so far
// are drawn, and the drawing goes on on this thread.
bool PageBands::bandsCutExactly(cairo_t* cr, cairo_path_t const* path) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  cairo_line_cap_t const cap = cairo_get_line_cap(cr);
  cairo_line_join_t const join = cairo_get_line_join(cr);
  double const miter = cairo_get_miter_limit(cr);
  if (cap == CAIRO_LINE_CAP_ROUND || join == CAIRO_LINE_JOIN_ROUND || cairo_get_dash_count(cr) != 0) return false;
  // Where the library tells boxes from outlines, an answer either way is not to be relied on.
  if (std::fabs(miter - M_SQRT2) < 1e-6) return false;
  // The first eight elements: as many as a rectangle and a move after it.
  std::array<cairo_path_data_type_t, 8> verbs;
  std::array<cairo_path_data_t const*, 8> points;
  std::size_t verbCount = 0, pointCount = 0;
  bool rectilinear = true;
  cairo_path_data_t const* start = nullptr;
  cairo_path_data_t const* at = nullptr;
  auto const level = [](cairo_path_data_t const* a, cairo_path_data_t const* b) { return a->point.y == b->point.y; };
  auto const upright = [](cairo_path_data_t const* a, cairo_path_data_t const* b) { return a->point.x == b->point.x; };
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_type_t const verb = path->data[i].header.type;
    cairo_path_data_t const* const to = verb == CAIRO_PATH_CLOSE_PATH ? start : &path->data[i + 1];
    if (verb == CAIRO_PATH_CURVE_TO) rectilinear = false;
    if ((verb == CAIRO_PATH_LINE_TO || verb == CAIRO_PATH_CLOSE_PATH) && at != nullptr && to != nullptr &&
        !level(at, to) && !upright(at, to))
      rectilinear = false;
    if (verb == CAIRO_PATH_MOVE_TO) start = to;
    at = to;
    if (verbCount < verbs.size()) {
      verbs[verbCount++] = verb;
      if (verb != CAIRO_PATH_CLOSE_PATH) points[pointCount++] = to;
    }
  }
  bool const boxes = rectilinear && join == CAIRO_LINE_JOIN_MITER && miter > M_SQRT2 && ctm.xy == 0.0 && ctm.yx == 0.0;
  if (!boxes) return path->num_data < kLongOutline;
  auto const are = [&](std::initializer_list<cairo_path_data_type_t> these) {
    return verbCount == these.size() && std::equal(these.begin(), these.end(), verbs.begin());
  };
  if (are({CAIRO_PATH_MOVE_TO, CAIRO_PATH_LINE_TO}) || linesApart(cr, path, ctm)) return true;
  if (!are({CAIRO_PATH_MOVE_TO, CAIRO_PATH_LINE_TO, CAIRO_PATH_LINE_TO, CAIRO_PATH_LINE_TO, CAIRO_PATH_CLOSE_PATH}) &&
      !are({CAIRO_PATH_MOVE_TO, CAIRO_PATH_LINE_TO, CAIRO_PATH_LINE_TO, CAIRO_PATH_LINE_TO, CAIRO_PATH_CLOSE_PATH,
            CAIRO_PATH_MOVE_TO}))
    return false;
  bool const outline = (level(points[0], points[1]) && upright(points[1], points[2]) && level(points[2], points[3]) &&
                        upright(points[3], points[0])) ||
                       (upright(points[0], points[1]) && level(points[1], points[2]) &&
                        upright(points[2], points[3]) && level(points[3], points[0]));
  double const width = cairo_get_line_width(cr);
  return outline && std::fabs(points[2]->point.x - points[0]->point.x) > width * std::fabs(ctm.xx) + 1.0 &&
         std::fabs(points[2]->point.y - points[0]->point.y) > width * std::fabs(ctm.yy) + 1.0;
}

// Open level or upright lines whose boxes meet in no pixel: each pixel's coverage is one box's,
// which a band's edge does not change.
bool PageBands::linesApart(cairo_t* cr, cairo_path_t const* path, cairo_matrix_t const& ctm) {
  std::int32_t x[2 * detail::kMostLevelLines], y[2 * detail::kMostLevelLines];
  int n = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length, ++n) {
    cairo_path_data_type_t const verb = path->data[i].header.type;
    if (n >= 2 * detail::kMostLevelLines || verb != (n % 2 == 0 ? CAIRO_PATH_MOVE_TO : CAIRO_PATH_LINE_TO) ||
        !fixedExactly(path->data[i + 1].point.x, x[n]) || !fixedExactly(path->data[i + 1].point.y, y[n]))
      return false;
  }
  detail::LineBox boxes[detail::kMostLevelLines];
  return n >= 2 && n % 2 == 0 &&
         detail::levelLineBoxes(x, y, n / 2, cairo_get_line_width(cr), ctm.xx, ctm.yy,
                                cairo_get_line_cap(cr) == CAIRO_LINE_CAP_SQUARE, boxes);
}

// Columns cut a shape exactly where the library gives it as boxes, clipped without changing
// what is left of them: a fill of level and upright lines, a stroke of them that rows cut
// exactly as boxes, and a bevelled rectangle's outline no wider than kWidestBevelledAcross (a
// bar's, or a line there and back: a bar of no width or height). Lines at a slant (a bevel's
// corner among them, on wider outlines) are clipped by where they meet a column's edge,
// rounded, and may come out otherwise.
bool PageBands::columnsCutExactly(cairo_t* cr, cairo_path_t const* path, Rows rows) {
  cairo_path_data_t const* start = nullptr;
  cairo_path_data_t const* at = nullptr;
  auto const levelOrUpright = [](cairo_path_data_t const* a, cairo_path_data_t const* b) {
    return a == nullptr || b == nullptr || a->point.x == b->point.x || a->point.y == b->point.y;
  };
  int segments = 0, moves = 0;
  bool closed = false, empty = false;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    cairo_path_data_type_t const verb = path->data[i].header.type;
    if (verb == CAIRO_PATH_CURVE_TO) return false;
    cairo_path_data_t const* const to = verb == CAIRO_PATH_CLOSE_PATH ? start : &path->data[i + 1];
    if (verb == CAIRO_PATH_MOVE_TO) {
      // A fill closes each figure by a line of its own.
      if (rows != Rows::kStroke && !levelOrUpright(at, start)) return false;
      start = to;
      ++moves;
    } else {
      if (!levelOrUpright(at, to)) return false;
      if (at == nullptr) return false;
      empty = empty || (at->point.x == to->point.x && at->point.y == to->point.y);
      ++segments;
      closed = closed || verb == CAIRO_PATH_CLOSE_PATH;
    }
    at = to;
  }
  if (rows != Rows::kStroke) return levelOrUpright(at, start);
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  cairo_line_cap_t const cap = cairo_get_line_cap(cr);
  cairo_line_join_t const join = cairo_get_line_join(cr);
  double const miter = cairo_get_miter_limit(cr);
  if (cap == CAIRO_LINE_CAP_ROUND || join == CAIRO_LINE_JOIN_ROUND || cairo_get_dash_count(cr) != 0 ||
      ctm.xy != 0.0 || ctm.yx != 0.0)
    return false;
  // The library leaves out a stroke's empty lines, and their joins with them: as boxes that can
  // change where they meet; on a bevelled rectangle (a bar of no width or height) it does not.
  if (join == CAIRO_LINE_JOIN_MITER) return !empty && miter > M_SQRT2 + 1e-6 && bandsCutExactly(cr, path);
  double const width = cairo_get_line_width(cr);
  return join == CAIRO_LINE_JOIN_BEVEL && closed && (segments == 4 || segments == 2) && moves <= 2 &&
         width * std::fabs(ctm.xx) <= kWidestBevelledAcross && width * std::fabs(ctm.yy) <= kWidestBevelledAcross;
}

// A clip of whole pixels is a set of boxes to the library, which it meets with a shape's boxes
// or outline as it meets a band's edges; another clip is an outline of its own, met with a
// shape's outline in a way that a band's edges change.
bool PageBands::onWholePixels(cairo_path_t const* path) {
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    if (path->data[i].header.type == CAIRO_PATH_CURVE_TO) return false;
    for (int k = 1; k < path->data[i].header.length; ++k)
      if (path->data[i + k].point.x != std::floor(path->data[i + k].point.x) ||
          path->data[i + k].point.y != std::floor(path->data[i + k].point.y))
        return false;
  }
  return columnsCutExactly(nullptr, path, Rows::kNone);
}

bool PageBands::keepsAcross(cairo_t* cr, cairo_path_t const* path, double reach, Rows rows, bool& fromStamp) {
  fromStamp = false;
  if (mCuts.empty()) mColumnsExact = mColumnsExact && !mLooseClip && columnsCutExactly(cr, path, rows);
  if (mOneBand || mBands < 2) return true;  // no band's edge to cut it
  bool const cut =
      mColumns ? columnsCutExactly(cr, path, rows)
               // A fill of level and upright lines is boxes to the library; any other is an
               // outline, as a stroke's is.
               : rows == Rows::kStroke ? bandsCutExactly(cr, path)
                                       : path->num_data < kLongOutline || columnsCutExactly(cr, path, rows);
  if ((cut && (!mLooseClip || insideClipBox(cr, path, reach, nullptr))) || withinOneBand(path, reach)) return true;
  fromStamp = laidFromStamp(cr, path, reach, rows);
  if (fromStamp) return true;
  settle();
  return false;
}

// Whether the rows and columns the bands are given a shape by (see putPath) lie wholly inside
// the clip in force as one box: the library then draws the shape, on the page and on a band, as
// under a clip of whole pixels around it (it lets a clip go that holds all a shape can reach),
// which a clip not of whole pixels otherwise changes. `reach`: the pixels, and the path in
// whole 24.8 units, when asked.
bool PageBands::insideClipBox(cairo_t* cr, cairo_path_t const* path, double reach,
                              detail::PixelArea* pixels) const {
  if (!mDirectBox.known || !std::isfinite(reach) || cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT) return false;
  double top = HUGE_VAL, bottom = -HUGE_VAL, left = HUGE_VAL, right = -HUGE_VAL;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    for (int k = 1; k < path->data[i].header.length; ++k) {
      double const x = path->data[i + k].point.x, y = path->data[i + k].point.y;
      std::int32_t fixed = 0;
      if (pixels != nullptr && (!fixedExactly(x, fixed) || !fixedExactly(y, fixed))) return false;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    }
  if (!(top <= bottom && left <= right)) return false;
  std::int64_t const first = pixelBound(std::floor(top - reach) - 1.0);
  std::int64_t const last = pixelBound(std::ceil(bottom + reach) + 1.0);
  std::int64_t const from = pixelBound(std::floor(left - reach) - 1.0);
  std::int64_t const to = pixelBound(std::ceil(right + reach) + 1.0);
  detail::LineBox const& clip = mDirectBox.box;
  if (pixels != nullptr)
    *pixels = {std::int32_t(from), std::int32_t(first), std::int32_t(to + 1), std::int32_t(last + 1)};
  return from * 256 >= clip.left && (to + 1) * 256 <= clip.right && first * 256 >= clip.top &&
         (last + 1) * 256 <= clip.bottom;
}

// A shape the bands' edges could change, small, in whole 24.8 units and inside the clip (see
// insideClipBox) is drawn by each band it meets from its stamp (see drawnByStamp), which is the
// library's coverage of the whole shape: the rows a band lays of it are those the library gives
// the page. The conditions are drawnByStamp's, but for the band's edges.
bool PageBands::laidFromStamp(cairo_t* cr, cairo_path_t const* path, double reach, Rows rows) const {
  if (rows == Rows::kStroke) {
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    if (ctm.xy != 0.0 || ctm.yx != 0.0) return false;
  }
  detail::PixelArea pixels;
  return insideClipBox(cr, path, reach, &pixels) && pixels.right - pixels.left <= detail::Stamps::kMostSide &&
         pixels.bottom - pixels.top <= detail::Stamps::kMostSide;
}

// In a band's rows, or in a stripe's columns.
bool PageBands::withinOneBand(cairo_path_t const* path, double reach) {
  if (mOneBand || mBands < 2) return true;
  double top = HUGE_VAL, bottom = -HUGE_VAL;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    for (int k = 1; k < path->data[i].header.length; ++k) {
      double const across = mColumns ? path->data[i + k].point.x : path->data[i + k].point.y;
      top = std::min(top, across);
      bottom = std::max(bottom, across);
    }
  // Within the page as well: on the page the library leaves out what is beyond its edges.
  double const first = std::floor(top - reach) - 1.0, last = std::ceil(bottom + reach) + 1.0;
  if (!(first >= 0.0) || !(last < double(mColumns ? mWidth : mHeight))) return false;
  if (!mCuts.empty()) {
    auto const bandOf = [&](double at) {
      return std::upper_bound(mCuts.begin(), mCuts.end(), static_cast<std::size_t>(at));
    };
    return bandOf(first) == bandOf(last);
  }
  double const size = double((mHeight + mBands - 1) / mBands);
  if (std::floor(first / size) != std::floor(last / size)) return false;
  mEvenBands = true;
  return true;
}

bool PageBands::stroke(cairo_t* cr, Rgba const& color, cairo_path_t const* copied, bool inDevice) {
  if (drawnInStripes(cr, kStroke, color, copied, inDevice)) return true;
  if (!keeps()) {
    drawnDirectly(cr, true);
    return drawnAtOnce(cr, kStroke, color, copied, inDevice);
  }
  try {
    DevicePath held;
    bool identity = inDevice && copied != nullptr;
    cairo_path_t const* const path = devicePath(cr, copied, held, identity);
    // How far the outline can reach from the path, in device rows or columns: half the width
    // for the caps, the miter's length at the joins (under the identity both lengths of a
    // unit step are exactly 1).
    double scale = 1.0;
    if (!identity) {
      cairo_matrix_t ctm;
      cairo_get_matrix(cr, &ctm);
      scale = std::max(std::hypot(ctm.yx, ctm.yy), std::hypot(ctm.xx, ctm.xy));
    }
    double const width = cairo_get_line_width(cr), miter = cairo_get_miter_limit(cr);
    double const reach =
        std::max(1.0, cairo_get_line_join(cr) == CAIRO_LINE_JOIN_MITER ? M_SQRT2 * miter : 1.0) * width * scale;
    bool fromStamp = false;
    if (!keepsAcross(cr, path, reach, Rows::kStroke, fromStamp)) return false;
    if (!keepsTransform(cr, identity)) return false;
    int const dashes = cairo_get_dash_count(cr);
    // Width, cap, join, miter limit, dash phase, the dashes' count, the dashes.
    double const plain[6] = {width, double(cairo_get_line_cap(cr)), double(cairo_get_line_join(cr)), miter, 0.0, 0.0};
    bool const same = dashes == 0 && mStyle.size() == 6 && std::equal(plain, plain + 6, mStyle.begin());
    if (!same) {
      std::vector<double> style(plain, plain + 6);
      style.resize(6 + std::size_t(dashes), 0.0);
      style[5] = double(dashes);
      if (dashes > 0) cairo_get_dash(cr, style.data() + 6, &style[4]);
      if (style != mStyle) {
        put(kStyle);
        put(static_cast<std::uint32_t>(style.size()));
        for (double v : style) putDouble(v);
        mStyle = std::move(style);
      }
    }
    put(header(kStroke, cr) | (fromStamp ? kFromStamp : 0u));
    putColor(color);
    putPath(path, std::isfinite(reach) ? reach : 1e9, Rows::kStroke);
    shapeKept();
  } catch (std::exception const&) {
    fail();
  }
  return true;
}

bool PageBands::strokeWithCorners(cairo_t* cr, Rgba const& color, cairo_path_t const* copied,
                                  cairo_path_t const* corners) {
  if (drawnInStripes(cr, kStroke, color, copied, false, corners)) return true;
  // No band keeps such a cover: the caller draws it on the page, as a shape the bands end at.
  if (keeps())
    settle();
  else
    drawnDirectly(cr, true);
  return false;
}

bool PageBands::showGlyphs(cairo_t* cr, cairo_glyph_t const* glyphs, int count, cairo_font_options_t const* options,
                           Rgba const& color) {
  if (!keeps()) {
    mLastRows = {0, 0};
    return false;
  }
  try {
    // A run has no bounds here to be kept within one band by.
    if (mLooseClip) {
      settle();
      return false;
    }
    if (!keepsTransform(cr)) return false;
    put(header(kGlyphs, cr));
    putColor(color);
    putPointer(cairo_get_font_face(cr));
    putPointer(options);
    cairo_matrix_t m;
    cairo_get_font_matrix(cr, &m);
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) putDouble(v);
    put(static_cast<std::uint32_t>(mOpen->glyphs.size()));
    put(static_cast<std::uint32_t>(count));
    mOpen->glyphs.insert(mOpen->glyphs.end(), glyphs, glyphs + count);
    shapeKept();
  } catch (std::exception const&) {
    fail();
  }
  return true;
}

std::size_t PageBands::pieceWords(std::size_t handed) const {
  if (mBandsAside != 1 || handed >= 16 || (kFirstPieceWords << handed) >= mChunkWords) return mChunkWords;
  return kFirstPieceWords << handed;
}

void PageBands::shapeKept() {
  ++mKept;
  if (mOpen->words.size() < pieceWords(mHanded)) return;
  publish(true);
  if (mPainters.empty())
    startBands(true);
  else
    keepUp();
}

// Once the bands are more than kPiecesAhead pieces behind, the drawing helps them where it can
// and waits until they are half as far behind, or stopped.
void PageBands::keepUp() { waitForBands(kPiecesAhead, kPiecesAhead / 2); }

void PageBands::publish(bool more) {
  // The next piece is written in a room a band has given back, or one made for it, before this
  // piece is handed over: a room that cannot be had leaves the pieces as they were.
  auto next = std::make_unique<Chunk>();
  if (more) {
    {
      std::lock_guard<std::mutex> lock(mMutex);
      if (mSpareCount > 0) next->words.swap(mSpareRooms[--mSpareCount]);
    }
    std::size_t const words = pieceWords(mHanded + 1);
    if (next->words.capacity() < words) next->words.reserve(pieceRoom(words));
  }
  std::shared_ptr<Chunk> chunk(std::move(mOpen));
  mOpen = std::move(next);
  ++mHanded;
  chunk->pending = mStripes.size();
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mPublished.push_back(std::move(chunk));
  }
  mMore.notify_all();
}

void PageBands::layBands(std::size_t count) {
  mCuts.clear();
  mColumns = false;
  if (mEvenBands || count < 2) {
    std::size_t const size = (mHeight + count - 1) / count;
    for (std::size_t from = 0; from < mHeight; from += size) mCuts.push_back(from);
    mCuts.push_back(mHeight);
    return;
  }
  // What a band costs: each shape it meets, and each of the shape's rows in it. Bands of one
  // size would leave the band at the foot of a chart of upright bars, which every bar reaches,
  // with most of the work.
  std::size_t const rows = mHeight;
  std::vector<double> rowCost(rows + 1, 0.0), startsBefore(rows + 1, 0.0), endsBefore(rows + 1, 0.0);
  for (Sampled const& shape : mSample) {
    std::int64_t const top = std::max<std::int64_t>(shape.top, 0);
    std::int64_t const bottom = std::min<std::int64_t>(shape.bottom, std::int64_t(rows) - 1);
    if (top > bottom) continue;
    double const once = shape.stroke ? kStrokeCost : kFillCost, perRow = shape.stroke ? kStrokeRowCost : kFillRowCost;
    rowCost[std::size_t(top)] += perRow;
    rowCost[std::size_t(bottom) + 1] -= perRow;
    startsBefore[std::size_t(top) + 1] += once;
    endsBefore[std::size_t(bottom) + 1] += once;
  }
  // As sums from the first row: rowCost[r] the rows' cost before r, startsBefore[r] what the
  // shapes begun before r cost once, endsBefore[r] the same of those ended before r.
  double covering = 0.0, sum = 0.0;
  for (std::size_t r = 0; r <= rows; ++r) {
    double const change = rowCost[r];
    rowCost[r] = sum;
    covering += change;
    sum += covering;
    if (r > 0) {
      startsBefore[r] += startsBefore[r - 1];
      endsBefore[r] += endsBefore[r - 1];
    }
  }
  auto const cost = [&](std::size_t from, std::size_t to) {  // of the rows from..to-1
    return rowCost[to] - rowCost[from] + startsBefore[to] - endsBefore[from];
  };
  // The fewest bands, within the limit, each as long as it stays within it.
  auto const lay = [&](double limit, std::vector<std::size_t>& firsts) {
    firsts.clear();
    for (std::size_t from = 0, to = 1; from < rows; from = to, to = from + 1) {
      firsts.push_back(from);
      while (to < rows && cost(from, to + 1) <= limit) ++to;
    }
    return firsts.size() <= count;
  };
  double low = 0.0, high = cost(0, rows);
  std::vector<std::size_t> firsts;
  for (int step = 0; step < 48 && high - low > 1e-9 * high; ++step) {
    double const mid = (low + high) / 2;
    if (lay(mid, firsts))
      high = mid;
    else
      low = mid;
  }
  lay(high, firsts);
  // Where fewer bands reach the limit, the longest are halved, for as many bands as asked.
  firsts.push_back(rows);
  while (firsts.size() - 1 < count) {
    std::size_t longest = 0;
    for (std::size_t i = 1; i + 1 < firsts.size(); ++i)
      if (firsts[i + 1] - firsts[i] > firsts[longest + 1] - firsts[longest]) longest = i;
    if (firsts[longest + 1] - firsts[longest] < 2) break;
    firsts.insert(firsts.begin() + std::ptrdiff_t(longest) + 1, (firsts[longest] + firsts[longest + 1]) / 2);
  }
  // The same shapes in stripes of columns: each once for every stripe it meets, and by all its
  // rows; the bands take the stripes in turn, so each about its share.
  std::size_t const stripes = std::min(mWidth, count * kStripesPerBand);
  std::size_t const stripe = (mWidth + stripes - 1) / stripes;
  if (mColumnsExact && std::min(mWidth, count) == count) {
    double across = 0.0, along = 0.0;
    for (std::size_t i = 0; i + 1 < firsts.size(); ++i) along += cost(firsts[i], firsts[i + 1]);
    for (Sampled const& shape : mSample) {
      std::int64_t const top = std::max<std::int64_t>(shape.top, 0);
      std::int64_t const bottom = std::min<std::int64_t>(shape.bottom, std::int64_t(rows) - 1);
      std::int64_t const left = std::max<std::int64_t>(shape.left, 0);
      std::int64_t const right = std::min<std::int64_t>(shape.right, std::int64_t(mWidth) - 1);
      if (top > bottom || left > right) continue;
      double const once = shape.stroke ? kStrokeCost : kFillCost, perRow = shape.stroke ? kStrokeRowCost : kFillRowCost;
      across += once * double(std::size_t(right) / stripe - std::size_t(left) / stripe + 1) +
                perRow * double(bottom - top + 1);
    }
    if (across < kColumnsWorthIt * along) {
      mColumns = true;
      for (std::size_t from = 0; from < mWidth; from += stripe) mCuts.push_back(from);
      mCuts.push_back(mWidth);
      return;
    }
  }
  mCuts = std::move(firsts);
}

void PageBands::startBands(bool streaming, bool oneBand) {
  std::size_t const count = mOneBand || oneBand ? 1 : std::min(streaming ? mBandsAside : mBands, mHeight);
  layBands(count);
  std::vector<Sampled>().swap(mSample);
  std::size_t const parts = mCuts.size() - 1;
  std::size_t const bands = mColumns ? std::min(count, parts) : parts;
  std::vector<std::vector<std::size_t>> stripes(bands);
  for (std::size_t i = 0; i < parts; ++i) {
    std::size_t const from = mCuts[i], size = mCuts[i + 1] - from;
    mStripes.push_back(std::make_unique<Stripe>(
        mPixels, mWidth, mHeight, mColumns ? Band{from, 0, size, mHeight} : Band{0, from, mWidth, size}));
    stripes[i % bands].push_back(i);
  }
  for (auto& each : stripes) mPainters.push_back(std::make_shared<Painter>(*this, std::move(each)));
  {
    std::lock_guard<std::mutex> lock(mMutex);
    for (auto& chunk : mPublished) chunk->pending = mStripes.size();
  }
  if (!streaming) return;
  unsigned const helpers =
      static_cast<unsigned>(std::min<std::size_t>({mPainters.size(), detail::usableProcessors() - 1, kMaxHelpers}));
  for (auto& painter : mPainters) detail::runAside(painter, helpers);
}

bool PageBands::handedOver(std::size_t index) {
  std::unique_lock<std::mutex> lock(mMutex);
  mMore.wait(lock, [&] { return mStopped || mClosed || index < mPublished.size(); });
  return !mStopped && index < mPublished.size();
}

// The last band to draw a chunk gives its memory back.
void PageBands::drawnBy(std::size_t index, Chunk& chunk) {
  if (--chunk.pending != 0) return;
  std::shared_ptr<Chunk> done;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    done.swap(mPublished[index]);
    ++mDrawnChunks;
    // Its words' room kept for a piece to come (drawn by every band, nothing reads them now),
    // unless a shape of its own made it far larger than a piece.
    std::size_t const room = done->words.capacity();
    if (mSpareCount < mSpareRooms.size() && !mClosed && room >= mChunkWords &&
        room <= 2 * pieceRoom(mChunkWords)) {
      done->words.clear();
      mSpareRooms[mSpareCount++].swap(done->words);
    }
  }
  mCaughtUp.notify_one();
}

// Draws the stripe's next piece if one is handed over and before `until`; false when none is.
bool PageBands::drawNext(Stripe& stripe, std::size_t until) {
  std::shared_ptr<Chunk> chunk;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mStopped || stripe.next >= std::min(until, mPublished.size())) return false;
    chunk = mPublished[stripe.next];
  }
  drawOn(stripe, *chunk);
  drawnBy(stripe.next, *chunk);
  ++stripe.next;
  return true;
}

// A band draws each piece on its stripes as it comes, up to it on a stripe the drawing drew
// pieces of meanwhile, and at the end what is left of them.
void PageBands::paint(std::vector<std::size_t> const& stripes) {
  for (std::size_t index = 0; handedOver(index); ++index)
    for (std::size_t each : stripes) {
      Stripe& stripe = *mStripes[each];
      std::unique_lock<std::mutex> lock(stripe.drawing, std::try_to_lock);
      if (lock.owns_lock())
        while (drawNext(stripe, index + 1)) {
        }
    }
  for (std::size_t each : stripes) {
    Stripe& stripe = *mStripes[each];
    std::lock_guard<std::mutex> lock(stripe.drawing);
    while (drawNext(stripe, SIZE_MAX)) {
    }
  }
}

// The drawing, having drawn its own part, draws the stripes' next pieces in turn, of each that
// no band is drawing at that moment, until it finds none.
void PageBands::helpBands() {
  for (bool drew = true; drew;) {
    drew = false;
    for (auto& each : mStripes) {
      std::unique_lock<std::mutex> lock(each->drawing, std::try_to_lock);
      if (lock.owns_lock() && drawNext(*each, SIZE_MAX)) drew = true;
    }
  }
}

bool PageBands::drawnHere(Stripe& stripe, std::uint32_t op, Reader const& path, Reader const& color) {
  if (!stripe.clipKnown)
    return drawnPlainly(stripe.area, stripe.box.pixels(), stripe.style, stripe.matrix, op, path, color.rgba(), true,
                        &stripe.box.box);
  return drawnPlainly(stripe.area, stripe.clip, stripe.style, stripe.matrix, op, path, color.rgba());
}

// A fill of a level-and-upright rectangle, its bevelled outline, and open level or upright
// lines with butt or square caps, under a transform of scales only, drawn without the library,
// as it draws them, into the pixels of `area` within `clip`.
bool PageBands::drawnPlainly(Band const& area, detail::PixelArea const& clip, std::vector<double> const& style,
                             cairo_matrix_t const& m, std::uint32_t op, Reader const& path, Rgba const& color,
                             bool computedInverse, detail::LineBox const* inside) {
  detail::PixelArea const within{std::max(clip.left, std::int32_t(area.x)), std::max(clip.top, std::int32_t(area.y)),
                                 std::min(clip.right, std::int32_t(area.x + area.width)),
                                 std::min(clip.bottom, std::int32_t(area.y + area.height))};
  if (op == kFill) {
    if (inside != nullptr) return false;
    std::array<std::int32_t, 4> edges;
    if (!path.box(edges)) return false;
    detail::fillBox(mPixels, mWidth * 4, edges[0], edges[1], edges[2], edges[3], within, detail::solidPixel(color));
    return true;
  }
  if (style.size() != 6 || !(style[0] > 0.0) || m.xy != 0.0 || m.yx != 0.0 || m.xx == 0.0 || m.yy == 0.0)
    return false;
  // Lines at a slant with butt caps (a cross marker's), stroked as the library strokes them from the inverse of the
  // transform it computes.
  if (style[1] == double(CAIRO_LINE_CAP_BUTT) && computedInverse) {
    std::int32_t x[2 * detail::kMostLevelLines], y[2 * detail::kMostLevelLines];
    int const n = path.lines(x, y);
    bool slanted = n > 0 && n <= detail::kMostSlantedLines;
    for (int i = 0; slanted && i < n; ++i) slanted = x[2 * i] != x[2 * i + 1] && y[2 * i] != y[2 * i + 1];
    // The library on the page begins the outline's edges at the clip's first row, not at a band's, which can
    // change the rows below it: the outline is converted as on the page and only the area's pixels written.
    if (slanted)
      return detail::strokeSlantedLines(mPixels, mWidth * 4, x, y, n, style[0], m, clip, detail::solidPixel(color),
                                        inside, &within);
  }
  if (inside != nullptr) return false;
  if (style[2] == double(CAIRO_LINE_JOIN_BEVEL)) {
    std::int32_t x[4], y[4];
    int const n = path.corners(x, y);
    return n != 0 && detail::strokeBevelledBox(mPixels, mWidth * 4, x, y, n, style[0], m.xx, m.yy,
                                               style[1] == double(CAIRO_LINE_CAP_SQUARE), clip, within,
                                               detail::solidPixel(color));
  }
  // The library strokes level and upright lines as boxes only with miter joins that square
  // corners do not cut (as boxes of its own, else as an outline).
  bool const square = style[1] == double(CAIRO_LINE_CAP_SQUARE);
  if (style[2] != double(CAIRO_LINE_JOIN_MITER) || !(style[3] > M_SQRT2 + 1e-6) ||
      (!square && style[1] != double(CAIRO_LINE_CAP_BUTT)))
    return false;
  std::int32_t x[2 * detail::kMostLevelLines], y[2 * detail::kMostLevelLines];
  int const n = path.lines(x, y);
  return n != 0 && detail::strokeLevelLines(mPixels, mWidth * 4, x, y, n, style[0], m.xx, m.yy, square, within,
                                            detail::solidPixel(color));
}

// A shape drawn directly, before any is kept or after the bands: drawn here as a band would
// draw it where the page has been drawn on (its picture is then one the library has drawn on, as a band's is),
// in the clip in force, when that is known to be of whole pixels.
bool PageBands::drawnAtOnce(cairo_t* cr, std::uint32_t op, Rgba const& color, cairo_path_t const* copied,
                            bool inDevice) {
  bool const clipKnown = mDirectClipKnown || (op == kStroke && mDirectBox.known);  // a box: only lines at a slant
  if ((!mMayKeep && !mDirectAfterBands) || mFailed || mKeeping || !clipKnown ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT ||
      cairo_get_operator(cr) != CAIRO_OPERATOR_OVER)
    return false;
  try {
    DevicePath held;
    bool identity = inDevice && copied != nullptr;
    cairo_path_t const* const path = devicePath(cr, copied, held, identity);
    mDirectWords.clear();
    PathExtent const e = writePath(path, mDirectWords);
    if (!e.exact || !(e.far < kFarPixels)) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double reach = 0.0;
    mDirectStyle.clear();
    if (op == kStroke) {
      if (cairo_get_dash_count(cr) != 0) return false;
      double const width = cairo_get_line_width(cr), miter = cairo_get_miter_limit(cr);
      mDirectStyle = {width, double(cairo_get_line_cap(cr)), double(cairo_get_line_join(cr)), miter, 0.0, 0.0};
      reach = std::max(1.0, miter) * width * std::max({std::fabs(m.xx), std::fabs(m.yy), std::fabs(m.xy), std::fabs(m.yx)});
    }
    if (!pageDrawnOn()) {
      // The library draws it; the next shape looks at its rows.
      double const first = std::clamp(std::floor(e.top - reach) - 1.0, 0.0, double(mHeight));
      double const end = std::clamp(std::ceil(e.bottom + reach) + 2.0, 0.0, double(mHeight));
      mDirectRows = first < end ? std::make_pair(std::size_t(first), std::size_t(end)) : std::make_pair(std::size_t(0), std::size_t(0));
      return false;
    }
    bool const computed = op == kStroke && holdsComputedInverse(cr, m);
    if (!mDirectClipKnown)
      return drawnPlainly(Band{0, 0, mWidth, mHeight}, mDirectBox.pixels(), mDirectStyle, m, op, Reader(mDirectWords),
                          color, computed, &mDirectBox.box);
    return drawnPlainly(Band{0, 0, mWidth, mHeight}, mDirectClip, mDirectStyle, m, op, Reader(mDirectWords), color,
                        computed);
  } catch (std::exception const&) {
    return false;
  }
}

// The stripes draw on pictures of their own that hold the page's pixels, which the library
// composes on as on a page it has drawn on: the page must be one (see keeps). Shapes kept
// before the outline are drawn first, and the bands end, as where any other shape crosses their
// edges.
bool PageBands::drawnInStripes(cairo_t* cr, std::uint32_t op, Rgba const& color, cairo_path_t const* copied,
                               bool inDevice, cairo_path_t const* corners) {
  if (copied == nullptr || copied->num_data < kStripedElements || mFailed || mAbandoned || !mDirectBox.known ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      (op == kStroke && cairo_get_dash_count(cr) != 0))
    return false;
  detail::StripedOutline outline;
  detail::AreaFill area;
  bool byArea = false;
  std::unique_ptr<detail::BoxUnion> ticks;
  try {
    DevicePath held;
    bool identity = inDevice;
    cairo_path_t const* path = devicePath(cr, copied, held, identity);
    detail::OutlineStyle style;
    style.stroke = op == kStroke;
    // A fill's curves (a smooth area's border) as the library's own lines for them.
    std::vector<cairo_path_data_t> flatData;
    cairo_path_t flat{CAIRO_STATUS_SUCCESS, nullptr, 0};
    if (!style.stroke && detail::flattenedCurves(path, cairo_get_tolerance(cr), flatData)) {
      flat.data = flatData.data();
      flat.num_data = int(flatData.size());
      path = &flat;
    }
    style.rule = cairo_get_fill_rule(cr);
    if (style.stroke) {
      cairo_get_matrix(cr, &style.matrix);
      if (!identity && !holdsComputedInverse(cr, style.matrix)) return false;
      style.width = cairo_get_line_width(cr);
      style.cap = cairo_get_line_cap(cr);
      style.join = cairo_get_line_join(cr);
      style.miter = cairo_get_miter_limit(cr);
      if (corners == nullptr) ticks = tickBoxes(path, style, mDirectBox.box);
    }
    byArea = !style.stroke && area.lay(path, mWidth, mHeight, mDirectBox.box);
    if (!ticks && !byArea &&
        !outline.lay(path, style, mWidth, mHeight, mDirectBox.box, detail::kMostSegmentsAtOnce, corners))
      return false;
    if (!mKeeping && !mDirectDrawnOn && !anyDrawn(mPixels, mWidth * mHeight * 4)) return false;
  } catch (std::exception const&) {
    return false;  // the library draws it
  }
  if (mKeeping) settle();
  mDirectDrawnOn = true;
  if (mFailed) return true;
  try {
    if (ticks)
      ticks->fill(mPixels, mWidth * 4, detail::solidPixel(color));
    else if (byArea)
      area.draw(mPixels, color);
    else
      outline.draw(mPixels, color);
  } catch (std::exception const&) {
    fail();
  }
  return true;
}

// A stroke of lines each a move and a level or upright line, whose boxes all reach alike across
// one way (an axis's tick marks), under a clip of whole pixels: the library makes boxes of them
// and fills their union, which is drawn here at once instead of in stripes. Null where the stroke
// is not such. Throws where memory runs out.
std::unique_ptr<detail::BoxUnion> PageBands::tickBoxes(cairo_path_t const* path, detail::OutlineStyle const& style,
                                                       detail::LineBox const& clip) const {
  cairo_matrix_t const& m = style.matrix;
  bool const square = style.cap == CAIRO_LINE_CAP_SQUARE;
  std::int32_t halfX = 0, halfY = 0;
  if (m.xy != 0.0 || m.yx != 0.0 || m.xx == 0.0 || m.yy == 0.0 || style.join != CAIRO_LINE_JOIN_MITER ||
      !(style.miter > M_SQRT2 + 1e-6) || (!square && style.cap != CAIRO_LINE_CAP_BUTT) ||
      !detail::levelLineHalfWidths(style.width, m.xx, m.yy, halfX, halfY))
    return nullptr;
  if (((clip.left | clip.top | clip.right | clip.bottom) & 255) != 0) return nullptr;
  detail::PixelArea const within{std::max(clip.left >> 8, 0), std::max(clip.top >> 8, 0),
                                 std::min(clip.right >> 8, std::int32_t(mWidth)),
                                 std::min(clip.bottom >> 8, std::int32_t(mHeight))};
  auto joined = std::make_unique<detail::BoxUnion>(within);
  cairo_path_data_t const* const data = path->data;
  for (int i = 0; i < path->num_data; i += 4) {
    if (i + 4 > path->num_data || data[i].header.type != CAIRO_PATH_MOVE_TO || data[i].header.length != 2 ||
        data[i + 2].header.type != CAIRO_PATH_LINE_TO || data[i + 2].header.length != 2)
      return nullptr;
    auto const fixed = [](double v) { return std::fabs(v) < 1e6 ? std::int32_t(std::nearbyint(v * 256.0)) : 1 << 30; };
    detail::LineBox box;
    if (!detail::levelLineBox(fixed(data[i + 1].point.x), fixed(data[i + 1].point.y), fixed(data[i + 3].point.x),
                              fixed(data[i + 3].point.y), halfX, halfY, square, box) ||
        !joined->add(box))
      return nullptr;
  }
  return joined;
}

// The library composes a shape on a picture it has cleared itself and not drawn on since
// another way (see keeps): a pixel no longer clear in the rows of a shape it drew proves the
// picture drawn on.
bool PageBands::pageDrawnOn() {
  if (mDirectDrawnOn) return true;
  std::size_t const row = mWidth * 4;
  std::uint8_t const* const from = mPixels + mDirectRows.first * row;
  std::size_t const bytes = (mDirectRows.second - mDirectRows.first) * row;
  mDirectDrawnOn = anyDrawn(from, bytes);
  return mDirectDrawnOn;
}

// A fill or stroke that comes again the same but for whole pixels (see Stamps), reaching pixels
// `reach` that lie wholly inside the clip as one box, and not too large: laid from the coverage
// the library gave it before, the second time it comes into a stamp drawn by the library as the
// band would draw it, the stripe's own pixels of it (a stamp is of the whole shape, as the
// library draws it on the page). False where the library is to draw it.
//
// across: only the stamp draws it here as on the page (see laidFromStamp): it is made the
// first time the shape comes, and where it cannot be had (memory ran out) the band fails.
bool PageBands::drawnByStamp(Stripe& stripe, std::uint32_t h, Reader const& path, Reader const& color,
                             detail::PixelArea const& reach, bool across) {
  Band const& area = stripe.area;
  ClipBox const& clip = stripe.box;
  bool const stroke = (h & 255) == kStroke;
  cairo_matrix_t const& m = stripe.matrix;
  auto const antialias = static_cast<cairo_antialias_t>((h >> 9) & 15);
  std::int32_t const width = reach.right - reach.left, height = reach.bottom - reach.top;
  // A stroke's reach assumes a transform of scales only.
  if (antialias != CAIRO_ANTIALIAS_DEFAULT || !clip.known || !path.exactPath() ||
      (stroke && (m.xy != 0.0 || m.yx != 0.0)) || width > detail::Stamps::kMostSide ||
      height > detail::Stamps::kMostSide ||
      std::int64_t(reach.left) * 256 < clip.box.left || std::int64_t(reach.right) * 256 > clip.box.right ||
      std::int64_t(reach.top) * 256 < clip.box.top || std::int64_t(reach.bottom) * 256 > clip.box.bottom)
    return false;
  bool make = false;
  detail::Stamps& stamps = stripe.stamps;
  detail::Stamps::Stamp const* stamp = nullptr;
  auto const failed = [&] {
    if (!across) return false;  // the library draws it, as without stamps
    stripe.ownFailed = true;
    return true;
  };
  try {
    stamp = stamps.find(h & ~kFromStamp, stroke ? &stripe.style : nullptr, stroke ? &m : nullptr, path.at(),
                        reach.left, reach.top, width, height, make, across);
  } catch (std::exception const&) {
    return failed();  // no room to look it up
  }
  if (stamp == nullptr && make) {
    cairo_t* const cr = stamps.begin();
    if (cr == nullptr) return failed();
    Reader shape = path;
    shape.path(cr);
    cairo_set_antialias(cr, antialias);
    if (stroke) {
      setStyle(cr, stripe.style);
      cairo_set_matrix(cr, &m);
      cairo_stroke(cr);
    } else {
      cairo_set_fill_rule(cr, (h & (1u << 8)) != 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
    }
    stamp = stamps.end(cr);
  }
  if (stamp == nullptr) return failed();
  detail::PixelArea const within{std::int32_t(area.x), std::int32_t(area.y), std::int32_t(area.x + area.width),
                                 std::int32_t(area.y + area.height)};
  if (reach.left >= within.left && reach.right <= within.right && reach.top >= within.top &&
      reach.bottom <= within.bottom)
    detail::Stamps::lay(*stamp, mPixels, mWidth * 4, reach.left, reach.top, detail::solidPixel(color.rgba()));
  else
    detail::Stamps::lay(*stamp, mPixels, mWidth * 4, reach.left, reach.top, within, detail::solidPixel(color.rgba()));
  return true;
}

void PageBands::drawOn(Stripe& stripe, Chunk const& chunk) {
  BandContexts& contexts = stripe.contexts;
  Band const& area = stripe.area;
  cairo_t* const cr = contexts.shapes;
  cairo_matrix_t& matrix = stripe.matrix;
  std::vector<double>& style = stripe.style;
  // The drawing saves and restores its state around almost every shape, and changes it
  // between them only now and then; a save is made on the stripe's contexts only when the
  // state is about to change inside it (its shapes set what they draw with themselves).
  // A clip too is given to the contexts only when the library is about to draw on them: most
  // shapes under one are drawn here or not in the stripe at all, and are restored away before
  // another is. The clips wait with their levels, and are given in order, each once its level's
  // save has been made (the saves below the highest clip's level).
  std::vector<bool>& saved = stripe.saved;  // made, or not (yet)
  auto& pending = stripe.pending;
  auto const materialize = [&] {
    if (pending.empty()) return;
    for (auto const& clip : pending) {
      for (std::size_t i = 0; i < clip.level; ++i) {
        if (saved[i]) continue;
        contexts.both(cairo_save);
        saved[i] = true;
      }
      contexts.both([&](cairo_t* each) {
        Reader(stripe.pendingWords, clip.at).path(each);
        cairo_set_fill_rule(each, clip.rule);
        cairo_set_antialias(each, clip.antialias);
        cairo_clip(each);
      });
    }
    pending.clear();
    stripe.pendingWords.clear();
  };
  Reader r(chunk.words);
  while (!r.done()) {
    std::uint32_t const h = r.word();
    auto const rule = (h & (1u << 8)) != 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
    auto const antialias = static_cast<cairo_antialias_t>((h >> 9) & 15);
    switch (static_cast<Op>(h & 255)) {
      case kSave:
        saved.push_back(false);
        stripe.clips.emplace_back(stripe.clip, stripe.clipKnown, stripe.box);
        break;
      case kRestore:
        while (!pending.empty() && pending.back().level == saved.size()) {
          stripe.pendingWords.resize(pending.back().at);
          pending.pop_back();
        }
        if (saved.back()) contexts.both(cairo_restore);
        saved.pop_back();
        std::tie(stripe.clip, stripe.clipKnown, stripe.box) = stripe.clips.back();
        stripe.clips.pop_back();
        break;
      case kMatrix:
        matrix = r.matrix();
        break;
      case kStyle:
        style.resize(r.word());
        for (double& v : style) v = r.real();
        break;
      case kClip: {
        Reader const path = r;
        std::array<std::int32_t, 4> edges;
        stripe.box.narrow(path, antialias);
        if (stripe.clipKnown && path.box(edges) && ((edges[0] | edges[1] | edges[2] | edges[3]) & 255) == 0) {
          detail::PixelArea& clip = stripe.clip;
          clip = {std::max(clip.left, edges[0] >> 8), std::max(clip.top, edges[1] >> 8),
                  std::min(clip.right, edges[2] >> 8), std::min(clip.bottom, edges[3] >> 8)};
        } else {
          stripe.clipKnown = false;
        }
        std::size_t const words = 1 + *path.at();
        stripe.pending.push_back({saved.size(), rule, antialias, stripe.pendingWords.size()});
        stripe.pendingWords.insert(stripe.pendingWords.end(), path.at(), path.at() + words);
        r.skipPath();
        if (pending.size() >= kMostPendingClips) materialize();  // clips upon clips: given as they come
        break;
      }
      case kFill:
      case kStroke: {
        Reader color = r;
        r.skip(4);
        std::int32_t const top = r.integer(), bottom = r.integer(), left = r.integer(), right = r.integer();
        if (bottom < std::int64_t(area.y) || top >= std::int64_t(area.y + area.height) ||
            right < std::int64_t(area.x) || left >= std::int64_t(area.x + area.width)) {
          r.skipPath();
          break;
        }
        if (antialias == CAIRO_ANTIALIAS_DEFAULT && (stripe.clipKnown || stripe.box.known) &&
            drawnHere(stripe, h & 255, r, color)) {
          r.skipPath();
          break;
        }
        if (drawnByStamp(stripe, h, r, color, detail::PixelArea{left, top, right + 1, bottom + 1},
                         (h & kFromStamp) != 0)) {
          r.skipPath();
          break;
        }
        // The library begins an outline's edges at its picture's first row, where on the page they begin at the
        // shape's own or the clip's, and where two of them cross in that row a band's picture can come out
        // otherwise (a cross's lines): an outline begun above the band is drawn on a picture of its own rows and
        // columns from its top, under the clip as a box, and the band's rows of it copied back. (Boxes, which
        // the library merges by where its picture ends, stay on the band's, and so does the stroke of one line alone
        // under butt or square caps, undashed: no two of its edges cross, and the band draws its rows as the page.)
        std::int32_t const end = std::int32_t(area.y + area.height);
        detail::PixelArea const own{std::max(left, 0), std::max(top, 0), std::min(right + 1, std::int32_t(mWidth)),
                                    std::min(bottom + 1, end)};
        bool const alone = (h & 255) == kStroke && style.size() == 6 &&
                           static_cast<cairo_line_cap_t>(style[1]) != CAIRO_LINE_CAP_ROUND && r.oneLine();
        bool const ofItsOwn = area.y > 0 && area.width == mWidth && top < std::int32_t(area.y) && stripe.clipKnown &&
                              !alone && r.slantedOrCurved();
        if (ofItsOwn && (own.left >= own.right || own.bottom <= std::int32_t(area.y))) {
          r.skipPath();
          break;
        }
        cairo_t* on = cr;
        std::size_t const ownRow = ofItsOwn ? std::size_t(own.right - own.left) * 4 : 0;
        auto const rowsBetween = [&](bool back) {
          for (std::int32_t y = std::int32_t(area.y); y < own.bottom; ++y) {
            std::uint8_t* const page = mPixels + (std::size_t(y) * mWidth + std::size_t(own.left)) * 4;
            std::uint8_t* const mine = stripe.own.data() + std::size_t(y - own.top) * ownRow;
            back ? std::memcpy(page, mine, ownRow) : std::memcpy(mine, page, ownRow);
          }
        };
        if (ofItsOwn) {
          try {
            stripe.own.resize(ownRow * std::size_t(own.bottom - own.top));
          } catch (std::bad_alloc const&) {
            stripe.ownFailed = true;
            r.skipPath();
            break;
          }
          rowsBetween(false);
          cairo_surface_t* const picture = cairo_image_surface_create_for_data(
              stripe.own.data(), CAIRO_FORMAT_ARGB32, own.right - own.left, own.bottom - own.top, int(ownRow));
          cairo_surface_set_device_offset(picture, -double(own.left), -double(own.top));
          on = cairo_create(picture);
          cairo_surface_destroy(picture);
          detail::PixelArea const& clip = stripe.clip;
          cairo_rectangle(on, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
          cairo_clip(on);
        }
        if (on == cr) materialize();
        color.color(on);
        r.path(on);
        cairo_set_antialias(on, antialias);
        if ((h & 255) == kFill) {
          cairo_set_fill_rule(on, rule);
          cairo_fill(on);
        } else {
          setStyle(on, style);
          cairo_set_matrix(on, &matrix);
          cairo_stroke(on);
          cairo_identity_matrix(on);
        }
        if (ofItsOwn) {
          stripe.ownFailed = stripe.ownFailed || cairo_status(on) != CAIRO_STATUS_SUCCESS;
          cairo_destroy(on);
          rowsBetween(true);
        }
        break;
      }
      case kGlyphs: {
        materialize();
        cairo_t* const g = contexts.glyphs;
        r.color(g);
        cairo_set_font_face(g, static_cast<cairo_font_face_t*>(const_cast<void*>(r.pointer())));
        cairo_set_font_options(g, static_cast<cairo_font_options_t const*>(r.pointer()));
        cairo_matrix_t const m = r.matrix();
        cairo_set_font_matrix(g, &m);
        std::uint32_t const at = r.word(), count = r.word();
        cairo_set_antialias(g, antialias);
        cairo_set_matrix(g, &matrix);
        cairo_show_glyphs(g, chunk.glyphs.data() + at, static_cast<int>(count));
        cairo_identity_matrix(g);
        break;
      }
    }
  }
}

// Hands over the rest, and waits for the bands; they are started here when no chunk was full.
bool PageBands::finishBands() {
  if (!mOpen->words.empty()) publish();
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mClosed = true;
  }
  mMore.notify_all();
  if (mPainters.empty()) {
    startBands(false, mByPixels && mKept < kShapesDrawnAtOnce && mKeptPixels < kPixelsDrawnAtOnce);
    unsigned const helpers = static_cast<unsigned>(
        std::min<std::size_t>({mPainters.size() - 1, detail::usableProcessors() - 1, kMaxHelpers}));
    detail::runOnWorkers(mPainters.size(), helpers, [&](std::size_t i) { mPainters[i]->finish(); });
  } else {
    helpBands();
  }
  for (auto& painter : mPainters) painter->finish();
  mPainters.clear();
  bool const ok = std::all_of(mStripes.begin(), mStripes.end(),
                              [](auto const& each) { return each->contexts.ok() && !each->ownFailed; });
  mStripes.clear();
  return ok;
}

void PageBands::settle() {
  try {
    if (!finishBands()) mFailed = true;
  } catch (std::exception const&) {
    fail();
  }
  mMayKeep = false;
  mKeeping = false;
  // The shapes after the bands are drawn directly, and such shapes as a band draws without the
  // library are drawn so at once: the bands kept shapes only once the page had been drawn on.
  mDirectAfterBands = !mFailed;
  mDirectDrawnOn = true;
}

bool PageBands::draw() {
  if (mKeeping) settle();
  return !mFailed;
}

void PageBands::pause() {
  if (!mKeeping || mFailed || mPainters.empty()) return;
  try {
    if (!mOpen->words.empty()) publish();
  } catch (std::exception const&) {
    fail();
    return;
  }
  waitForBands(kPiecesLeftAtPause, kPiecesLeftAtPause);
}

void PageBands::waitForBands(std::size_t most, std::size_t until) {
  auto const caughtUp = [&] { return mStopped || mPublished.size() - mDrawnChunks <= until; };
  {
    std::lock_guard<std::mutex> lock(mMutex);
    if (mPublished.size() - mDrawnChunks <= most) return;
  }
  for (;;) {
    helpBands();
    std::unique_lock<std::mutex> lock(mMutex);
    // A band drawing a stripe the drawing found taken notes each piece it ends; looking again
    // now and then draws the stripes a band has left meanwhile.
    if (mCaughtUp.wait_for(lock, std::chrono::milliseconds(1), caughtUp)) return;
  }
}

}  // namespace zkplatform
