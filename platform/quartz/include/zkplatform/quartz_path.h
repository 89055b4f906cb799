// A path built once and added to a canvas any number of times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <zkplatform/quartz_geometry.h>

namespace zkplatform {

class DrawPath {
 public:
  enum class Verb : std::uint8_t { Move, Line, Quad, Cubic, Close };
  struct Element {
    Verb verb;
    DrawPoint points[3];  // Move/Line: [0]; Quad: control, end; Cubic: control 1, control 2, end
  };
  // How many points an element of the verb takes.
  static constexpr std::size_t pointsOf(Verb verb) {
    return verb == Verb::Quad ? 2 : verb == Verb::Cubic ? 3 : verb == Verb::Close ? 0 : 1;
  }

  // The elements in order, each made from the verb and its points as it is read.
  class Elements {
   public:
    class Iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = Element;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = Element;

      Iterator(DrawPath const* path, std::size_t verb, std::size_t point) : mPath(path), mVerb(verb), mPoint(point) {}
      Element operator*() const {
        Element e{mPath->mVerbs[mVerb], {}};
        for (std::size_t i = 0; i < pointsOf(e.verb); ++i) e.points[i] = mPath->mPoints[mPoint + i];
        return e;
      }
      Iterator& operator++() {
        mPoint += pointsOf(mPath->mVerbs[mVerb]);
        ++mVerb;
        return *this;
      }
      bool operator==(Iterator const& other) const { return mVerb == other.mVerb; }
      bool operator!=(Iterator const& other) const { return mVerb != other.mVerb; }

     private:
      DrawPath const* mPath;
      std::size_t mVerb, mPoint;
    };

    explicit Elements(DrawPath const& path) : mPath(&path) {}
    Iterator begin() const { return {mPath, 0, 0}; }
    Iterator end() const { return {mPath, mPath->mVerbs.size(), mPath->mPoints.size()}; }
    std::size_t size() const { return mPath->mVerbs.size(); }
    bool empty() const { return mPath->mVerbs.empty(); }

   private:
    DrawPath const* mPath;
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
  void clear() {
    mVerbs.clear();
    mPoints.clear();
  }
  bool isEmpty() const { return mVerbs.empty(); }
  Elements elements() const { return Elements(*this); }
  // The verbs in order, and every verb's points one after the other (pointsOf each).
  std::vector<Verb> const& verbs() const { return mVerbs; }
  std::vector<DrawPoint> const& points() const { return mPoints; }

 private:
  void add(Verb verb, std::initializer_list<DrawPoint> points);

  // A verb a byte and the points side by side: an outline of many lines takes 17 bytes a
  // line instead of an element's 56 (the page's long outlines are held while the library
  // fills them).
  std::vector<Verb> mVerbs;
  std::vector<DrawPoint> mPoints;
};

}  // namespace zkplatform
