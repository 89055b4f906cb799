/*
 * Composes and inverts affine maps taking (x, y) to (a*x + c*y + tx, b*x + d*y + ty); in a chain
 * the left transform acts first.
 */
#include <zkplatform/quartz_geometry.h>

#include <cmath>

namespace zkplatform {

DrawTransform DrawTransform::rotation(double radians) {
  double const s = std::sin(radians);
  double const co = std::cos(radians);
  return {co, s, -s, co, 0.0, 0.0};
}

DrawTransform DrawTransform::then(DrawTransform const& o) const {
  return {a * o.a + b * o.c,         a * o.b + b * o.d,         c * o.a + d * o.c,
          c * o.b + d * o.d,         tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

bool DrawTransform::isInvertible() const {
  double const det = determinant();
  return std::isfinite(det) && std::fabs(det) > 1e-12;
}

DrawTransform DrawTransform::inverted() const {
  // A transform that cannot be inverted comes back unchanged, so callers that must tell ask
  // isInvertible() first.
  if (!isInvertible()) return *this;
  double const det = determinant();
  DrawTransform r{d / det, -b / det, -c / det, a / det, 0.0, 0.0};
  // Needs the inverted linear part already set: plain scaling by 2 with tx = 10 gives r.a = 0.5
  // and r.tx = -5.
  r.tx = -(tx * r.a + ty * r.c);
  r.ty = -(tx * r.b + ty * r.d);
  return r;
}

}  // namespace zkplatform
