// A path built once and added to a canvas any number of times.
#pragma once

#include <vector>

#include <zkplatform/quartz_geometry.h>

namespace zkplatform {

class DrawPath {
 public:
  enum class Verb { Move, Line, Quad, Cubic, Close };
  struct Element {
    Verb verb;
    DrawPoint points[3];  // Move/Line: [0]; Quad: control, end; Cubic: control 1, control 2, end
  };

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void quadTo(double cx, double cy, double x, double y);
  void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void close();
  // A closed sub-path: origin, then along x, then along y.
  void addRect(DrawRect const& rect);
  // An arc around the centre from one angle to the other (radians); counter-clockwise in
  // the y-up base space unless clockwise is set. A line joins the current point to its start.
  void addArc(double cx, double cy, double radius, double startAngle, double endAngle, bool clockwise);
  // The signed angle such an arc turns through: at most one full turn, negative when clockwise.
  static double arcSweep(double startAngle, double endAngle, bool clockwise);
  // The other path's elements, each point mapped through transform when one is given.
  void addPath(DrawPath const& other, DrawTransform const* transform = nullptr);

  // Empties the path and keeps its storage for the next figure.
  void clear() { mElements.clear(); }
  bool isEmpty() const { return mElements.empty(); }
  std::vector<Element> const& elements() const { return mElements; }

 private:
  std::vector<Element> mElements;
};

}  // namespace zkplatform
