#ifndef ZK_MARKER_TEST_SUPPORT_H
#define ZK_MARKER_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../../../essentials/zkMarkupValueTestSupport.h"
#include "zkLength.h"
#include "zkMarkerFactory.h"
#include "zkObjectCounter.h"
#include "zkPath2D.h"
#include "zkXMLNode.h"
#include "zkXMLTree.h"

// Marker shapes read as the kernel reads them: each shape element inside a "marker" of a
// drawing, read by the markup reader with its fallbacks off and built by the factory.
namespace zkMarkerTest {

using zkGRAPH::zkLength;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;

// One "marker" per shape text, in order (a marker holds one shape of each kind at most).
inline zkGRAPH::zkXMLTree documentOf(std::vector<std::string> const& shapes)
{
    std::string text = "<zkgraph><drawing>";
    for (std::string const& shape : shapes)
        text += "<marker>" + shape + "</marker>";
    text += "</drawing></zkgraph>";
    return zkGRAPH::zkXMLTree(zkMarkupValueTest::settings(false), zkGRAPH::zkString_v3(text));
}

// The shape element of the index-th marker.
inline zkGRAPH::zkXMLNode const& shapeNodeAt(zkGRAPH::zkXMLTree const& tree, unsigned long index)
{
    zkGRAPH::zkXMLNode const& drawing = tree.getRootNode().getChildNode(0);
    return drawing.getChildNode(index).getChildNode(0);
}

// A shape built through the factory from one element, with a counter of its own.
struct Built {
    zkGRAPH::zkObjectCounter counter;
    std::unique_ptr<zkGRAPH::zkMarker_ABC> shape;
};

inline std::unique_ptr<Built> build(std::string const& shapeText)
{
    auto built = std::make_unique<Built>();
    zkGRAPH::zkXMLTree const tree = documentOf({shapeText});
    built->shape = zkGRAPH::zkMarkerFactory::createMarker(zkMarkupValueTest::settings(false),
                                                          built->counter, shapeNodeAt(tree, 0));
    return built;
}

// The shape as its own class; the test fails on another class.
template <class Shape>
Shape const& as(std::unique_ptr<Built> const& built)
{
    Shape const* shape = dynamic_cast<Shape const*>(built->shape.get());
    if (shape == nullptr)
        throw std::runtime_error("the factory built another kind");
    return *shape;
}

inline zkLength num(double value)
{
    return zkLength(value, zkLength::kUnitNumber);
}

// Verbs as letters: M, L, Q, C, Z.
inline std::string verbsOf(zkPath2D const& path)
{
    std::string letters;
    for (long verb : path.getVerbs())
        letters += verb == zkPath2D::kVerbMoveTo        ? 'M'
                   : verb == zkPath2D::kVerbLineTo      ? 'L'
                   : verb == zkPath2D::kVerbQuadraticTo ? 'Q'
                   : verb == zkPath2D::kVerbCubicTo     ? 'C'
                   : verb == zkPath2D::kVerbClose       ? 'Z'
                                                        : '?';
    return letters;
}

inline ::testing::AssertionResult pointsNear(zkPath2D const& path,
                                             std::vector<zkPoint2D> const& expected,
                                             double tolerance)
{
    std::vector<zkPoint2D> const& points = path.getPoints();
    if (points.size() != expected.size())
        return ::testing::AssertionFailure()
               << points.size() << " points, expected " << expected.size();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (std::fabs(points[i].x - expected[i].x) > tolerance ||
            std::fabs(points[i].y - expected[i].y) > tolerance)
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << points[i].x << ", " << points[i].y
                   << "), expected (" << expected[i].x << ", " << expected[i].y << ")";
    return ::testing::AssertionSuccess();
}

// Every point of the path at p.
inline ::testing::AssertionResult allPointsAt(zkPath2D const& path, zkPoint2D const& p)
{
    if (path.isEmpty())
        return ::testing::AssertionFailure() << "the path is empty";
    return pointsNear(path, std::vector<zkPoint2D>(path.getNumOfPoints(), p), 1e-12);
}

} // namespace zkMarkerTest

#endif
