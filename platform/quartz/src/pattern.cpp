/*
 * Makes tiling patterns by running the cell painter at creation onto a recording surface that
 * holds one cell. Colored and uncolored patterns both go through recordCell; an uncolored one then
 * gets its base colour space and its own component count. Unusable arguments or a failed surface
 * give a null pattern, so an existing pattern has a cell behind it.
 */
#include "canvas_engine.h"
#include "no_throw.h"

#include <cmath>

namespace zkplatform {
namespace {

// The canvas a cell painter draws on: its base space is the pattern space.
class CellCanvas : public DrawCanvas {
 public:
  CellCanvas(cairo_t* cr, DrawTransform const& base) { engine().reset(cr, base); }
  // Moved out before the canvas ends, so that what the engine kept lives on with the recording.
  KeptAlive takeKept() { return std::move(engine().kept); }
};

bool finite(DrawRect const& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

std::shared_ptr<DrawPattern::Cell> recordCell(DrawRect const& bounds, DrawTransform const& matrix, double xStep,
                                              double yStep, DrawPattern::CellPainter painter) {
  // The negated comparisons refuse NaN steps along with zero and negative ones; an infinite step
  // passes them and needs its own test.
  if (!painter || !(xStep > 0.0) || !(yStep > 0.0) || !std::isfinite(xStep) || !std::isfinite(yStep) ||
      !finite(bounds) || !matrix.isInvertible())
    return nullptr;
  std::shared_ptr<DrawPattern::Cell> cell = nullOnFailure([] { return std::make_shared<DrawPattern::Cell>(); });
  if (!cell) return nullptr;
  // The library repeats whole units only: a fractional step is recorded stretched to the
  // next whole size and shrunk back when painted, so the period stays exact.
  double const width = std::ceil(xStep), height = std::ceil(yStep);
  // A step of 2.5 gets a cell 3 wide and a scale of 1.2, and 2.5 * 1.2 is exactly 3. A whole step
  // gets a scale of 1.
  double const sx = width / xStep, sy = height / yStep;
  // Also turns y over, from up in pattern space to down in the cell: with a yStep of 10, y = 0
  // lands on row 10 and y = 10 on row 0.
  cell->patternToCell = DrawTransform{sx, 0, 0, -sy, 0, height};
  cairo_rectangle_t const extents{0.0, 0.0, width, height};
  cell->recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  if (cairo_surface_status(cell->recording) != CAIRO_STATUS_SUCCESS) return nullptr;
  cell->matrix = matrix;
  {
    CellCanvas canvas(cairo_create(cell->recording), cell->patternToCell);
    // The canvas's base space is pattern space, so bounds applies here without being converted.
    canvas.clipToRect(bounds);
    painter(canvas);
    cell->kept = canvas.takeKept();
  }
  // Moved only now, because the call above still needed it.
  cell->painter = std::move(painter);
  return cell;
}

}  // namespace

DrawPattern::DrawPattern(std::shared_ptr<Cell> cell) : mCell(std::move(cell)) {}

DrawPattern::~DrawPattern() = default;

std::unique_ptr<DrawPattern> DrawPattern::createColored(DrawRect const& bounds, DrawTransform const& matrix,
                                                        double xStep, double yStep, CellPainter painter) {
  std::shared_ptr<Cell> cell = recordCell(bounds, matrix, xStep, yStep, std::move(painter));
  if (!cell) return nullptr;
  return std::unique_ptr<DrawPattern>(new DrawPattern(std::move(cell)));
}

std::unique_ptr<DrawPattern> DrawPattern::createUncolored(DrawColorSpace const* base, DrawRect const& bounds,
                                                          DrawTransform const& matrix, double xStep, double yStep,
                                                          CellPainter painter) {
  // Checked before recording, so the painter is not run for a pattern that cannot be made.
  if (base == nullptr) return nullptr;
  std::shared_ptr<Cell> cell = recordCell(bounds, matrix, xStep, yStep, std::move(painter));
  if (!cell) return nullptr;
  cell->colored = false;
  cell->base = *base;
  // A base space of three components gives 4.
  cell->componentCount = base->componentCount() + 1;
  return std::unique_ptr<DrawPattern>(new DrawPattern(std::move(cell)));
}

bool DrawPattern::isColored() const { return mCell->colored; }

int DrawPattern::componentCount() const { return mCell->componentCount; }

}  // namespace zkplatform
