// Tiling patterns. A cell is drawn once, by a callback, onto a canvas whose base space is the
// pattern space (origin bottom left, y up), clipped to the bounds; cells repeat every xStep
// and yStep. The matrix maps pattern space into the base space of the canvas that paints
// with the pattern, whatever its current transform.
// A coloured pattern keeps the colours of its cell; an uncoloured one uses the cell only as
// coverage and takes its colour from the components given when it is set on a canvas.
#pragma once

#include <functional>
#include <memory>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_geometry.h>

namespace zkplatform {

class DrawCanvas;

class DrawPattern {
 public:
  using CellPainter = std::function<void(DrawCanvas& cell)>;

  // Null for steps that are not positive, a null painter, a singular matrix, or (uncoloured)
  // a null base space. The painter runs once, here; an exception it throws reaches the
  // caller unchanged, with nothing of the pattern left behind.
  static std::unique_ptr<DrawPattern> createColored(DrawRect const& bounds, DrawTransform const& matrix,
                                                    double xStep, double yStep, CellPainter painter);
  static std::unique_ptr<DrawPattern> createUncolored(DrawColorSpace const* base, DrawRect const& bounds,
                                                      DrawTransform const& matrix, double xStep, double yStep,
                                                      CellPainter painter);
  ~DrawPattern();
  DrawPattern(DrawPattern const&) = delete;
  DrawPattern& operator=(DrawPattern const&) = delete;

  bool isColored() const;
  // Components expected when the pattern is set: 1 (alpha) for coloured patterns, the base
  // space's components plus alpha for uncoloured ones.
  int componentCount() const;

  struct Cell;  // the recorded cell, shared with the canvases that paint with it

 private:
  friend class DrawCanvas;
  explicit DrawPattern(std::shared_ptr<Cell> cell);
  std::shared_ptr<Cell> mCell;
};

}  // namespace zkplatform
