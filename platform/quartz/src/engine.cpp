// Conversions between the layer's values and the library's, and the canvas engine itself.
#include "canvas_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

#include "dense_strokes.h"
#include "round_outline.h"

namespace zkplatform {

cairo_matrix_t toCairo(DrawTransform const& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

DrawTransform fromCairo(cairo_matrix_t const& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

cairo_pattern_t* makeRampPattern(ColorRamp const& ramp, bool radial, DrawPoint start, double startRadius,
                                 DrawPoint end, double endRadius, bool pad) {
  cairo_pattern_t* p = radial ? cairo_pattern_create_radial(start.x, start.y, startRadius, end.x, end.y, endRadius)
                              : cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
  std::size_t const perStop = static_cast<std::size_t>(ramp.space.componentCount() + 1);
  for (std::size_t i = 0; i < ramp.locations.size(); ++i) {
    std::array<float, 4> const c = ramp.space.toRGBA(&ramp.components[i * perStop]);
    double const at = std::clamp(static_cast<double>(ramp.locations[i]), 0.0, 1.0);
    cairo_pattern_add_color_stop_rgba(p, at, c[0], c[1], c[2], c[3]);
  }
  cairo_pattern_set_extend(p, pad ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  return p;
}

cairo_surface_t* makeImageSurface(std::uint8_t const* rgba, std::size_t width, std::size_t height,
                                  std::size_t bytesPerRow) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  unsigned char* dst = cairo_image_surface_get_data(s);
  int const stride = cairo_image_surface_get_stride(s);
  for (std::size_t y = 0; y < height; ++y) {
    std::uint8_t const* src = rgba + y * bytesPerRow;
    auto* row = reinterpret_cast<std::uint32_t*>(dst + y * static_cast<std::size_t>(stride));
    for (std::size_t x = 0; x < width; ++x, src += 4) {
      // Premultiplied components can never exceed alpha; clamp so bad input stays harmless.
      std::uint32_t const a = src[3];
      std::uint32_t const r = std::min<std::uint32_t>(src[0], a), g = std::min<std::uint32_t>(src[1], a),
                          b = std::min<std::uint32_t>(src[2], a);
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// Without a current point the path is empty (the layer never starts a sub-path without a
// point), and there is nothing to keep.
PathKeeper::PathKeeper(cairo_t* cr) : mCr(cr), mPath(cairo_has_current_point(cr) ? cairo_copy_path(cr) : nullptr) {
  if (mPath != nullptr) cairo_new_path(cr);
}

PathKeeper::~PathKeeper() {
  cairo_new_path(mCr);
  if (mPath == nullptr) return;
  if (mPath->status == CAIRO_STATUS_SUCCESS) cairo_append_path(mCr, mPath);
  cairo_path_destroy(mPath);
}

void keepAlive(KeptAlive& into, std::shared_ptr<void const> const& what) {
  if (what && std::find(into.begin(), into.end(), what) == into.end()) into.push_back(what);
}

void keepAlive(KeptAlive& into, KeptAlive const& more) {
  for (std::shared_ptr<void const> const& what : more) keepAlive(into, what);
}

DrawPattern::Cell::~Cell() {
  if (recording != nullptr) cairo_surface_destroy(recording);
}

DrawCanvas::Engine::~Engine() {
  if (cr != nullptr) cairo_destroy(cr);
}

void DrawCanvas::Engine::reset(cairo_t* newCr, DrawTransform const& base) {
  if (cr != nullptr) cairo_destroy(cr);
  cr = newCr;
  baseToDevice = base;
  state = State{};
  saved.clear();
  textMatrix = DrawTransform{};
  if (cr != nullptr) {
    cairo_matrix_t const m = toCairo(base);
    cairo_set_matrix(cr, &m);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 10.0);
  }
}

DrawTransform DrawCanvas::Engine::userToDevice() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return fromCairo(m);
}

DrawTransform DrawCanvas::Engine::userToBase() const { return userToDevice().then(baseToDevice.inverted()); }

void DrawCanvas::Engine::useSource(Paint const& paint) {
  if (!paint.pattern) {
    cairo_set_source_rgba(cr, paint.rgba[0], paint.rgba[1], paint.rgba[2], paint.rgba[3]);
    return;
  }
  DrawPattern::Cell const& cell = *paint.pattern;
  keepAlive(kept, cell.kept);
  cairo_pattern_t* tiles = cairo_pattern_create_for_surface(cell.recording);
  cairo_pattern_set_extend(tiles, CAIRO_EXTEND_REPEAT);
  // user -> base -> pattern space -> recorded cell
  cairo_matrix_t const m = toCairo(userToBase().then(cell.matrix.inverted()).then(cell.patternToCell));
  cairo_pattern_set_matrix(tiles, &m);
  cairo_push_group(cr);
  if (cell.colored) {
    cairo_set_source(cr, tiles);
    cairo_paint_with_alpha(cr, std::clamp(static_cast<double>(paint.components[0]), 0.0, 1.0));
  } else {
    std::array<float, 4> const c = cell.base.toRGBA(paint.components.data());
    cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
    cairo_mask(cr, tiles);
  }
  cairo_pattern_destroy(tiles);
  cairo_pop_group_to_source(cr);
}

}  // namespace zkplatform

namespace zkplatform {
namespace {

// Clips to the whole device pixels around the user-space box, leaving the current path as
// it was. Whole pixels keep the clip's edges from fading the shape's own antialiased edges.
void clipToDevicePixels(cairo_t* cr, double x1, double y1, double x2, double y2) {
  double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &xs[i], &ys[i]);
  double const left = std::floor(std::min({xs[0], xs[1], xs[2], xs[3]}));
  double const top = std::floor(std::min({ys[0], ys[1], ys[2], ys[3]}));
  double const right = std::ceil(std::max({xs[0], xs[1], xs[2], xs[3]}));
  double const bottom = std::ceil(std::max({ys[0], ys[1], ys[2], ys[3]}));
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_new_path(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
  if (path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

// One closed outline of lines as the library holds it under a transform that leaves device
// units as they are, and as it gives it back: each point in its 24.8 units, the outline, its
// close and a move back to its start. The library drops a line of no length, and merges a line
// going on in the direction of the one before it; outlines with such lines are left to it, as
// are curves, several outlines and points far out.
//
// Or lines of their own, each a move and a line to another point (a marker's cross or plus):
// held as they are, for the library starts a new outline at each move and keeps the line after
// it (the stroke of a line of no length is left to it).
class LibraryFigure {
 public:
  explicit LibraryFigure(DrawPath const& figure) : mFigure(figure) {}
  bool take();
  bool takeLines();
  cairo_path_t const* path() const { return &mPath; }
  void addTo(cairo_t* cr) const;

 private:
  static constexpr std::size_t kMaxPoints = 16;
  static constexpr double kFarUnits = 1e6;
  DrawPath const& mFigure;
  cairo_path_data_t mData[2 * kMaxPoints + 3];
  cairo_path_t mPath{CAIRO_STATUS_SUCCESS, mData, 0};
};

// The library's own rounding to its 24.8 units: the sum's lowest 32 bits, rounded to the
// nearest 1/256 as the sum is (halves to even).
std::int32_t libraryFixed(double v) {
  double const sum = v + 26388279066624.0;  // 1.5 * 2^44
  std::uint64_t bits;
  std::memcpy(&bits, &sum, sizeof bits);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

bool LibraryFigure::take() {
  // A move, lines and a close: the i-th point is the i-th element's.
  std::vector<DrawPath::Verb> const& verbs = mFigure.verbs();
  std::size_t const n = verbs.size() - 1;
  if (verbs.size() < 4 || n > kMaxPoints || verbs.front() != DrawPath::Verb::Move ||
      verbs.back() != DrawPath::Verb::Close)
    return false;
  std::int32_t x[kMaxPoints] = {}, y[kMaxPoints] = {};
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && verbs[i] != DrawPath::Verb::Line) return false;
    DrawPoint const p = mFigure.points()[i];
    if (!(std::fabs(p.x) < kFarUnits) || !(std::fabs(p.y) < kFarUnits)) return false;
    x[i] = libraryFixed(p.x);
    y[i] = libraryFixed(p.y);
  }
  // Each line, the closing one last, against the one before it.
  std::int64_t dx[kMaxPoints], dy[kMaxPoints];
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t const next = (i + 1) % n;
    dx[i] = std::int64_t(x[next]) - x[i];
    dy[i] = std::int64_t(y[next]) - y[i];
    if (dx[i] == 0 && dy[i] == 0) return false;
    if (i > 0 && dx[i - 1] * dy[i] == dy[i - 1] * dx[i]) return false;
  }
  auto const put = [&](cairo_path_data_type_t type, std::size_t point) {
    cairo_path_data_t* const at = mData + mPath.num_data;
    at[0].header.type = type;
    at[0].header.length = type == CAIRO_PATH_CLOSE_PATH ? 1 : 2;
    if (type != CAIRO_PATH_CLOSE_PATH) at[1].point = {x[point] / 256.0, y[point] / 256.0};
    mPath.num_data += at[0].header.length;
  };
  put(CAIRO_PATH_MOVE_TO, 0);
  for (std::size_t i = 1; i < n; ++i) put(CAIRO_PATH_LINE_TO, i);
  put(CAIRO_PATH_CLOSE_PATH, 0);
  put(CAIRO_PATH_MOVE_TO, 0);
  return true;
}

bool LibraryFigure::takeLines() {
  // Moves and lines in turn: the i-th point is the i-th element's.
  std::vector<DrawPath::Verb> const& verbs = mFigure.verbs();
  if (verbs.empty() || verbs.size() % 2 != 0 || verbs.size() > kMaxPoints) return false;
  mPath.num_data = 0;
  for (std::size_t i = 0; i < verbs.size(); i += 2) {
    if (verbs[i] != DrawPath::Verb::Move || verbs[i + 1] != DrawPath::Verb::Line) return false;
    DrawPoint const a = mFigure.points()[i], b = mFigure.points()[i + 1];
    if (!(std::fabs(a.x) < kFarUnits) || !(std::fabs(a.y) < kFarUnits) || !(std::fabs(b.x) < kFarUnits) ||
        !(std::fabs(b.y) < kFarUnits))
      return false;
    std::int32_t const ax = libraryFixed(a.x), ay = libraryFixed(a.y), bx = libraryFixed(b.x), by = libraryFixed(b.y);
    if (ax == bx && ay == by) return false;
    cairo_path_data_t* const at = mData + mPath.num_data;
    at[0].header.type = CAIRO_PATH_MOVE_TO;
    at[0].header.length = 2;
    at[1].point = {ax / 256.0, ay / 256.0};
    at[2].header.type = CAIRO_PATH_LINE_TO;
    at[2].header.length = 2;
    at[3].point = {bx / 256.0, by / 256.0};
    mPath.num_data += 4;
  }
  return true;
}

void LibraryFigure::addTo(cairo_t* cr) const {
  for (DrawPath::Element const& e : mFigure.elements()) {
    if (e.verb == DrawPath::Verb::Move)
      cairo_move_to(cr, e.points[0].x, e.points[0].y);
    else if (e.verb == DrawPath::Verb::Line)
      cairo_line_to(cr, e.points[0].x, e.points[0].y);
    else
      cairo_close_path(cr);
  }
}

// A stroke on a page's pixels with its dense runs thinned (see thinnedStroke), in device units.
class ThinnedStroke {
 public:
  // Whether cr's stroke of `device` (its path in device units) thins; the library's own failures
  // and a want of memory leave it whole.
  bool take(cairo_t* cr, cairo_path_t const* device) {
    if (device == nullptr || device->status != CAIRO_STATUS_SUCCESS) return false;
    detail::OutlineStyle style;
    style.stroke = true;
    style.width = cairo_get_line_width(cr);
    style.cap = cairo_get_line_cap(cr);
    style.join = cairo_get_line_join(cr);
    style.miter = cairo_get_miter_limit(cr);
    cairo_get_matrix(cr, &style.matrix);
    try {
      if (int const dashes = cairo_get_dash_count(cr); dashes == 0) {
        if (!detail::thinnedStroke(device, style, mData) &&
            !detail::thinnedCurves(device, style, cairo_get_tolerance(cr), mData))
          return false;
      } else {
        detail::DashPattern pattern;
        pattern.lengths.resize(std::size_t(dashes));
        cairo_get_dash(cr, pattern.lengths.data(), &pattern.offset);
        mBoxes = detail::dashedBoxes(device, style, pattern, mData);
        if (!mBoxes && !detail::dashedStroke(device, style, pattern, mData)) {
          if (!detail::dashedCurves(device, style, cairo_get_tolerance(cr), pattern, mData, mCorners)) return false;
          mRoundJoins = true;
        }
        mOfDashes = true;
      }
    } catch (std::exception const&) {
      return false;
    }
    mPath = {CAIRO_STATUS_SUCCESS, mData.data(), int(mData.size())};
    return true;
  }
  cairo_path_t const* path() const { return &mPath; }
  // Whether the path is of the dashes themselves, to be stroked undashed, or of the library's
  // boxes of them, to be filled winding.
  bool ofDashes() const { return mOfDashes; }
  bool ofBoxes() const { return mBoxes; }
  // Whether the dashes are to be joined round (those of curves, as the library joins their pieces).
  bool roundJoins() const { return mRoundJoins; }
  // The corners of the bevels and mitres such dashes break at, to be filled winding with their
  // outline as one shape, in device units (empty where there are none).
  std::vector<cairo_path_data_t>& corners() { return mCorners; }
  // cr's path made the thinned one; cr's transform stays.
  void replacePath(cairo_t* cr) const {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, &mPath);
    cairo_set_matrix(cr, &m);
  }

 private:
  std::vector<cairo_path_data_t> mData, mCorners;
  cairo_path_t mPath{CAIRO_STATUS_SUCCESS, nullptr, 0};
  bool mOfDashes = false, mBoxes = false, mRoundJoins = false;
};

// cr's dashes (and fill rule, and join) set aside while the path of its dashes is stroked (joined
// round where `roundJoins`) or of their boxes filled winding, and then set again.
class DashesAside {
 public:
  DashesAside() = default;
  DashesAside(DashesAside const&) = delete;
  DashesAside& operator=(DashesAside const&) = delete;
  ~DashesAside() {
    if (mCr == nullptr) return;
    cairo_set_dash(mCr, mLengths.data(), int(mLengths.size()), mOffset);
    cairo_set_fill_rule(mCr, mRule);
    cairo_set_line_join(mCr, mJoin);
  }
  void setAside(cairo_t* cr, bool roundJoins) {
    mLengths.resize(std::size_t(cairo_get_dash_count(cr)));
    cairo_get_dash(cr, mLengths.data(), &mOffset);
    mRule = cairo_get_fill_rule(cr);
    mJoin = cairo_get_line_join(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (roundJoins) cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    mCr = cr;
  }

 private:
  cairo_t* mCr = nullptr;
  std::vector<double> mLengths;
  double mOffset = 0.0;
  cairo_fill_rule_t mRule = CAIRO_FILL_RULE_WINDING;
  cairo_line_join_t mJoin = CAIRO_LINE_JOIN_MITER;
};

}  // namespace

// What the log and the bands are given is what the library's copy of the path would be, so
// the figure is only built in the library where the library itself draws it.
bool DrawCanvas::Engine::paintFigure(DrawPath const& figure, Paint const& paint, bool stroke) {
  if (paint.pattern || (log == nullptr && bands == nullptr) || (bands != nullptr && bands->readsCurrentPath()))
    return false;
  LibraryFigure held(figure);
  if (!(held.take() || (stroke && held.takeLines())) || !PageBands::inDeviceUnits(cr)) return false;
  if (log != nullptr) {
    if (stroke)
      log->stroke(held.path(), paint.rgba, PdfOpLog::lineStyleOf(cr));
    else
      log->fill(held.path(), cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD, paint.rgba);
  }
  ThinnedStroke thinned;
  bool const thin = bands != nullptr && stroke && thinned.take(cr, held.path()) && !thinned.ofDashes();
  cairo_path_t const* const drawn = thin ? thinned.path() : held.path();
  if (bands != nullptr &&
      (stroke ? bands->stroke(cr, paint.rgba, drawn, true) : bands->fill(cr, paint.rgba, drawn, true)))
    return true;
  if (thin)
    thinned.replacePath(cr);
  else
    held.addTo(cr);
  useSource(paint);
  if (stroke)
    cairo_stroke(cr);
  else
    cairo_fill(cr);
  return true;
}

void DrawCanvas::Engine::strokeWithCorners(Paint const& paint, cairo_path_t const* copied,
                                           std::vector<cairo_path_data_t>& corners) {
  cairo_path_t const figures{CAIRO_STATUS_SUCCESS, corners.data(), int(corners.size())};
  if (bands->strokeWithCorners(cr, paint.rgba, copied, &figures)) {
    cairo_new_path(cr);
    return;
  }
  // The stroke's outline and its corners filled as one shape (see RoundOutline), in the paint.
  detail::OutlineStyle style;
  style.width = cairo_get_line_width(cr);
  cairo_get_matrix(cr, &style.matrix);
  detail::RoundOutline const outline(style, cairo_get_tolerance(cr));
  cairo_identity_matrix(cr);
  cairo_path_t* const device = cairo_copy_path(cr);
  cairo_new_path(cr);
  if (device->status == CAIRO_STATUS_SUCCESS) outline.addPath(cr, device);
  cairo_path_destroy(device);
  cairo_append_path(cr, &figures);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  useSource(paint);
  cairo_fill(cr);
  cairo_set_matrix(cr, &style.matrix);
}

void DrawCanvas::Engine::paintPath(Paint const& paint, bool const strokes) {
  bool stroke = strokes;
  // The path the log copies is the bands' too where it is in device units already.
  struct Copied {
    cairo_path_t* path = nullptr;
    ~Copied() {
      if (path != nullptr) cairo_path_destroy(path);
    }
  } copied;
  if (log != nullptr) {
    if (paint.pattern) {
      logIncomplete();
    } else {
      copied.path = cairo_copy_path(cr);
      if (stroke)
        log->stroke(copied.path, paint.rgba, PdfOpLog::lineStyleOf(cr));
      else
        log->fill(copied.path, cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD, paint.rgba);
    }
  }
  DashesAside dashesAside;
  std::vector<cairo_path_data_t> corners;
  if (bands != nullptr && !paint.pattern && stroke &&
      (copied.path == nullptr || copied.path->num_data >= detail::kFewestThinnedElements)) {
    // On a page's pixels a dense stroke is drawn thinned; the log keeps the whole path.
    ThinnedStroke thinned;
    cairo_path_t* device = copied.path;
    bool const identity = copied.path != nullptr && PageBands::inDeviceUnits(cr);
    if (!identity) {
      cairo_matrix_t m;
      cairo_get_matrix(cr, &m);
      cairo_identity_matrix(cr);
      device = cairo_copy_path(cr);
      cairo_set_matrix(cr, &m);
    }
    if (thinned.take(cr, device)) {
      thinned.replacePath(cr);
      if (thinned.ofDashes()) dashesAside.setAside(cr, thinned.roundJoins());
      if (thinned.ofBoxes()) stroke = false;
      corners.swap(thinned.corners());
      if (copied.path != nullptr) cairo_path_destroy(copied.path);
      copied.path = cairo_copy_path(cr);
    }
    if (!identity) cairo_path_destroy(device);
  }
  if (!corners.empty()) {
    strokeWithCorners(paint, copied.path, corners);
    return;
  }
  if (bands != nullptr && !paint.pattern &&
      (stroke ? bands->stroke(cr, paint.rgba, copied.path) : bands->fill(cr, paint.rgba, copied.path))) {
    cairo_new_path(cr);
    return;
  }
  if (paint.pattern) {
    // A pattern paint is composed in a group; keeping the group to the shape's box spares
    // painting the whole page for every small shape.
    cairo_save(cr);
    double x1, y1, x2, y2;
    if (stroke)
      cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    else
      cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    clipToDevicePixels(cr, x1, y1, x2, y2);
  }
  useSource(paint);
  if (stroke)
    cairo_stroke(cr);
  else
    cairo_fill(cr);
  if (paint.pattern) cairo_restore(cr);
}

}  // namespace zkplatform
