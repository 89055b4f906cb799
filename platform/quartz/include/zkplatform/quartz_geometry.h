// Points, rectangles and affine transforms of the drawing layer. The base space of every
// canvas has its origin at the bottom left and y growing upward; a transform
// (a, b, c, d, tx, ty) maps (x, y) to (a x + c y + tx, b x + d y + ty).
#pragma once

namespace zkplatform {

struct DrawPoint {
  double x = 0.0;
  double y = 0.0;
};

struct DrawRect {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double height = 0.0;

  double minX() const { return width < 0 ? x + width : x; }
  double minY() const { return height < 0 ? y + height : y; }
  double maxX() const { return width < 0 ? x : x + width; }
  double maxY() const { return height < 0 ? y : y + height; }
  // A rectangle with a negative side covers the same area as its mirror image.
  DrawRect standardized() const { return {minX(), minY(), maxX() - minX(), maxY() - minY()}; }
  bool isEmpty() const { return width == 0.0 || height == 0.0; }
};

struct DrawTransform {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

  static DrawTransform identity() { return {}; }
  static DrawTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static DrawTransform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static DrawTransform rotation(double radians);

  // this first, then other: p -> other(this(p)).
  DrawTransform then(DrawTransform const& other) const;
  // The step applied before the existing ones, as CTM operations compose.
  DrawTransform translated(double x, double y) const { return translation(x, y).then(*this); }
  DrawTransform scaled(double sx, double sy) const { return scaling(sx, sy).then(*this); }
  DrawTransform rotated(double radians) const { return rotation(radians).then(*this); }

  double determinant() const { return a * d - b * c; }
  bool isInvertible() const;
  // The inverse, or the transform itself when it has none.
  DrawTransform inverted() const;
  DrawPoint apply(DrawPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

}  // namespace zkplatform
