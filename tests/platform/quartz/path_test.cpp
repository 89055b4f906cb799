#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

#include <zkplatform/quartz_path.h>

#include "../../codebase/zkRefusedAllocation.h"

using zkplatform::DrawPath;
using zkplatform::DrawPoint;
using zkplatform::DrawTransform;

namespace {

using PathVerb = DrawPath::Verb;

std::vector<DrawPath::Element> elementsOf(DrawPath const& path) {
  return {path.elements().begin(), path.elements().end()};
}

// Every kind of element, each with its own points, read back in order with the points each
// verb takes.
TEST(QuartzDrawPath, ElementsComeBackWithTheirOwnPoints) {
  DrawPath path;
  path.moveTo(1, 2);
  path.lineTo(3, 4);
  path.quadTo(5, 6, 7, 8);
  path.cubicTo(9, 10, 11, 12, 13, 14);
  path.close();
  path.lineTo(15, 16);
  struct Expected {
    PathVerb verb;
    std::vector<DrawPoint> points;
  } const expected[] = {
      {PathVerb::Move, {{1, 2}}},
      {PathVerb::Line, {{3, 4}}},
      {PathVerb::Quad, {{5, 6}, {7, 8}}},
      {PathVerb::Cubic, {{9, 10}, {11, 12}, {13, 14}}},
      {PathVerb::Close, {}},
      {PathVerb::Line, {{15, 16}}},
  };
  std::vector<DrawPath::Element> const elements = elementsOf(path);
  ASSERT_EQ(elements.size(), std::size(expected));
  EXPECT_EQ(path.elements().size(), std::size(expected));
  EXPECT_EQ(path.points().size(), 8u);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(elements[i].verb, expected[i].verb) << i;
    ASSERT_EQ(DrawPath::pointsOf(elements[i].verb), expected[i].points.size()) << i;
    for (std::size_t p = 0; p < expected[i].points.size(); ++p) {
      EXPECT_EQ(elements[i].points[p].x, expected[i].points[p].x) << i << "/" << p;
      EXPECT_EQ(elements[i].points[p].y, expected[i].points[p].y) << i << "/" << p;
    }
  }
  path.clear();
  EXPECT_TRUE(path.isEmpty());
  EXPECT_TRUE(path.elements().empty());
  EXPECT_TRUE(path.points().empty());
}

// Another path's elements go on after the path's own, mapped when a transform is given; a
// path added to itself goes on once more as it was.
TEST(QuartzDrawPath, AddedPathsKeepTheirElementsAndMapTheirPoints) {
  DrawPath other;
  other.moveTo(1, 1);
  other.cubicTo(2, 0, 3, 0, 4, 1);
  other.close();
  DrawTransform const shift{2, 0, 0, 1, 10, 20};  // x doubled, then moved
  DrawPath path;
  path.moveTo(0, 0);
  path.addPath(other, &shift);
  std::vector<DrawPath::Element> const mapped = elementsOf(path);
  ASSERT_EQ(mapped.size(), 4u);
  EXPECT_EQ(mapped[1].verb, PathVerb::Move);
  EXPECT_EQ(mapped[1].points[0].x, 12.0);
  EXPECT_EQ(mapped[1].points[0].y, 21.0);
  EXPECT_EQ(mapped[2].verb, PathVerb::Cubic);
  EXPECT_EQ(mapped[2].points[2].x, 18.0);
  EXPECT_EQ(mapped[2].points[2].y, 21.0);
  EXPECT_EQ(mapped[3].verb, PathVerb::Close);
  EXPECT_EQ(elementsOf(other)[2].verb, PathVerb::Close);  // the other path is left as it was

  path.addPath(path);
  std::vector<DrawPath::Element> const twice = elementsOf(path);
  ASSERT_EQ(twice.size(), 8u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(twice[i + 4].verb, twice[i].verb) << i;
    EXPECT_EQ(twice[i + 4].points[0].x, twice[i].points[0].x) << i;
    EXPECT_EQ(twice[i + 4].points[2].y, twice[i].points[2].y) << i;
  }
  EXPECT_EQ(path.points().size(), 10u);
}

// An element whose points find no room is not added at all: the elements before it keep their
// points, and the next element takes its own.
TEST(QuartzDrawPath, AnElementWithoutRoomForItsPointsIsLeftOut) {
  struct Case {
    char const* name;
    void (*add)(DrawPath&, DrawPath const& other);
  } const cases[] = {
      {"line", [](DrawPath& p, DrawPath const&) { p.lineTo(9, 9); }},
      {"curve", [](DrawPath& p, DrawPath const&) { p.cubicTo(9, 9, 9, 9, 9, 9); }},
      {"added path", [](DrawPath& p, DrawPath const& other) { p.addPath(other); }},
  };
  DrawPath other;
  other.moveTo(9, 9);
  other.lineTo(8, 8);
  other.lineTo(7, 7);
  for (Case const& c : cases) {
    DrawPath path;
    path.moveTo(1, 2);
    gRefusedFrom = 2 * sizeof(DrawPoint);  // room for a second point, never for a verb's byte
    EXPECT_THROW(c.add(path, other), std::bad_alloc) << c.name;
    gRefusedFrom = 0;
    path.lineTo(3, 4);
    std::vector<DrawPath::Element> const elements = elementsOf(path);
    ASSERT_EQ(elements.size(), 2u) << c.name;
    EXPECT_EQ(elements[0].verb, PathVerb::Move) << c.name;
    EXPECT_EQ(elements[1].verb, PathVerb::Line) << c.name;
    EXPECT_EQ(elements[1].points[0].x, 3.0) << c.name;
    EXPECT_EQ(elements[1].points[0].y, 4.0) << c.name;
    EXPECT_EQ(path.points().size(), 2u) << c.name;
  }
}

}  // namespace
