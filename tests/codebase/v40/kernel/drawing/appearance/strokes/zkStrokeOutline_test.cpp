#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../zkCanvasTestSupport.h"
#include "../../zkMarkupTestSupport.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkStroke.h"
#include "zkStrokeOutline.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// A stroke of the given attributes and pen element.
struct Stroke {
    explicit Stroke(std::string const& attributes, std::string const& pen = "")
        : tree(treeOf("<drawing><path><stroke" + attributes + ">" + pen +
                      "</stroke></path></drawing>")),
          value(settings, counter, elementFrom(tree, "drawing/path/stroke"))
    {
    }
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkStroke value;
};

std::string pen(std::string const& caps, std::string const& joins = "miter",
                std::string const& limit = "10")
{
    return "<pen_basic line_caps=\"" + caps + "\" line_joins=\"" + joins +
           "\" miter_limit=\"" + limit + "\"/>";
}

zkPath2D pathOf(std::vector<long> const& verbs, std::vector<zkPoint2D> const& points)
{
    zkPath2D path;
    path.set(verbs, points);
    return path;
}

constexpr long M = zkPath2D::kVerbMoveTo;
constexpr long L = zkPath2D::kVerbLineTo;
constexpr long Q = zkPath2D::kVerbQuadraticTo;
constexpr long C = zkPath2D::kVerbCubicTo;
constexpr long Z = zkPath2D::kVerbClose;

void expectPoints(zkPath2D const& path, std::vector<zkPoint2D> const& expected)
{
    ASSERT_EQ(path.getPoints().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.getPoint(i).getX(), expected[i].getX(), 1e-9) << "point " << i;
        EXPECT_NEAR(path.getPoint(i).getY(), expected[i].getY(), 1e-9) << "point " << i;
    }
}

} // namespace

TEST(zkStrokeOutline, ALineWithEachCap)
{
    zkPath2D const line = pathOf({M, L}, {{0, 0}, {10, 0}});
    struct Case {
        char const* caps;
        std::vector<zkPoint2D> points;
    };
    Case const cases[] = {
        {"flat", {{0, 1}, {10, 1}, {10, -1}, {0, -1}}},
        {"square", {{-1, 1}, {11, 1}, {11, -1}, {-1, -1}}},
        {"triangle", {{0, 1}, {10, 1}, {11, 0}, {10, -1}, {0, -1}, {-1, 0}}},
        // A cap that has no outline of its own ends flat.
        {"anchorround", {{0, 1}, {10, 1}, {10, -1}, {0, -1}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.caps);
        Stroke const stroke(" thickness=\"2\"", pen(c.caps));
        zkStrokeOutline const outline(line, &stroke.value);
        ASSERT_EQ(outline.getNumOfOutlines(), 1ul);
        zkPath2D const& path = outline.getOutlinePath(0);
        EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleNonZero);
        EXPECT_EQ(path.getVerbs().front(), M);
        EXPECT_EQ(path.getVerbs().back(), Z);
        expectPoints(path, c.points);
    }
    // Round caps turn half circles about the ends: every point beyond an end lies on the
    // circle of the outdent about it, and the circle reaches round.
    Stroke const round(" thickness=\"2\"", pen("round"));
    zkPath2D const path = zkStrokeOutline(line, &round.value).getOutlinePath(0);
    EXPECT_EQ(path.getVerbs(), (std::vector<long>{M, L, C, C, C, L, C, C, C, Z}));
    double left = 0, right = 10;
    for (zkPoint2D const& p : path.getPoints()) {
        if (p.getX() > 10) {
            EXPECT_NEAR(p.distance(zkPoint2D(10, 0)), 1, 0.07) << p.getX() << " " << p.getY();
        }
        if (p.getX() < 0) {
            EXPECT_NEAR(p.distance(zkPoint2D(0, 0)), 1, 0.07) << p.getX() << " " << p.getY();
        }
        left = std::min(left, p.getX());
        right = std::max(right, p.getX());
    }
    EXPECT_LT(left, -0.85);
    EXPECT_GT(right, 10.85);
}

TEST(zkStrokeOutline, ACornerOfAnOpenPath)
{
    zkPath2D const path = pathOf({M, L, L}, {{0, 0}, {10, 0}, {10, 10}});
    struct Case {
        std::string pen;
        std::vector<zkPoint2D> points;
    };
    double const h = 1 / std::sqrt(2.0);
    Case const cases[] = {
        {pen("flat"), {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, -1}, {0, -1}}},
        // An automatic join is a miter.
        {pen("flat", "auto"), {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, -1}, {0, -1}}},
        {pen("flat", "bevel"), {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, 0}, {10, -1}, {0, -1}}},
        // A miter longer than the limit times the thickness is bevelled.
        {pen("flat", "miter", "1.3"),
         {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, 0}, {10, -1}, {0, -1}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.pen);
        Stroke const stroke(" thickness=\"2\"", c.pen);
        zkStrokeOutline const outline(path, &stroke.value);
        ASSERT_EQ(outline.getNumOfOutlines(), 1ul);
        expectPoints(outline.getOutlinePath(0), c.points);
    }
    // A round join arcs about the corner on the outer side, from one leg's offset to the
    // other's.
    Stroke const stroke(" thickness=\"2\"", pen("flat", "round"));
    zkPath2D const round = zkStrokeOutline(path, &stroke.value).getOutlinePath(0);
    int onArc = 0;
    for (zkPoint2D const& p : round.getPoints())
        if (p.getX() > 10 && p.getY() < 0) {
            EXPECT_NEAR(p.distance(zkPoint2D(10, 0)), 1, 0.07) << p.getX() << " " << p.getY();
            onArc += p.getX() > 10 + 0.9 * h && p.getY() < -0.9 * h;
        }
    EXPECT_GT(onArc, 0);
}

TEST(zkStrokeOutline, AClosedSquareHasAnOuterAndAnInnerContour)
{
    zkPath2D const square = pathOf({M, L, L, L, Z}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Stroke const stroke(" thickness=\"2\"");
    zkStrokeOutline const outline(square, &stroke.value);
    ASSERT_EQ(outline.getNumOfOutlines(), 1ul);
    zkPath2D const& path = outline.getOutlinePath(0);
    EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleEvenOdd);
    EXPECT_EQ(path.getVerbs(), (std::vector<long>{M, L, L, L, L, Z, M, L, L, L, L, Z}));
    expectPoints(path, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1},
                        {-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}});
    // A closed triangle: the outer and the inner offset triangle, even-odd.
    zkPath2D const triangle = pathOf({M, L, L, Z}, {{0, 0}, {40, 0}, {0, 30}});
    zkPath2D const t = zkStrokeOutline(triangle, &stroke.value).getOutlinePath(0);
    EXPECT_EQ(t.getFillRule(), zkPath2D::kFillRuleEvenOdd);
    EXPECT_EQ(t.getVerbs(), (std::vector<long>{M, L, L, L, Z, M, L, L, L, Z}));
    EXPECT_EQ(t.getPoint(0), zkPoint2D(1, 1));        // inner corner at the start
    EXPECT_EQ(t.getPoint(4), zkPoint2D(-1, -1));      // outer corner at the start
    // A closing line drawn out ends in the same outline.
    zkPath2D const drawnOut =
        pathOf({M, L, L, L, L, Z}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    EXPECT_EQ(zkStrokeOutline(drawnOut, &stroke.value).getOutlinePath(0).getBounds(),
              zkRect2D(-1, -1, 12, 12));
}

TEST(zkStrokeOutline, WhatHasNoOutline)
{
    Stroke const stroke(" thickness=\"2\"");
    zkPath2D const none[] = {
        zkPath2D(),
        pathOf({M}, {{1, 1}}),
        pathOf({}, {{1, 1}, {2, 2}}),
        // One line closed on itself.
        pathOf({M, L, Z}, {{0, 0}, {10, 0}}),
    };
    for (zkPath2D const& path : none) {
        zkStrokeOutline const outline(path, &stroke.value);
        EXPECT_EQ(outline.getNumOfOutlines(), 0ul);
        EXPECT_TRUE(outline.getOutlineBounds().isEmpty());
        auto const failure = failureOf([&] { outline.getOutlinePath(0); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(failure.info, "index: 0\nmOutlinePaths.size(): 0\n");
    }
    auto const failure = failureOf([] { zkStrokeOutline(zkPath2D(), nullptr); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
}

TEST(zkStrokeOutline, SubPathsReversalsShortLegsAndZeroLegs)
{
    Stroke const stroke(" thickness=\"2\"", pen("flat"));
    // Each sub-path its own outline, in order; the bounds cover them all.
    zkPath2D const two = pathOf({M, L, M, L, L, Z},
                                {{0, 0}, {10, 0}, {20, 20}, {30, 20}, {25, 30}});
    zkStrokeOutline const outlines(two, &stroke.value);
    ASSERT_EQ(outlines.getNumOfOutlines(), 2ul);
    EXPECT_EQ(outlines.getOutlinePath(0).getFillRule(), zkPath2D::kFillRuleNonZero);
    EXPECT_EQ(outlines.getOutlinePath(1).getFillRule(), zkPath2D::kFillRuleEvenOdd);
    zkRect2D const& bounds = outlines.getOutlineBounds();
    EXPECT_NEAR(bounds.getLeft(), 0, 1e-9);
    EXPECT_NEAR(bounds.getTop(), -1, 1e-9);
    EXPECT_GT(bounds.getBottom(), 30);

    // Doubling back swaps the sides at the turn instead of joining them.
    zkPath2D const back = pathOf({M, L, L}, {{0, 0}, {10, 0}, {5, 0}});
    expectPoints(zkStrokeOutline(back, &stroke.value).getOutlinePath(0),
                 {{0, 1}, {10, 1}, {10, -1}, {5, -1}, {5, 1}, {10, 1}, {10, -1}, {0, -1}});

    // After a very short leg the inner point goes back no further than the leg's start.
    zkPath2D const shortLeg = pathOf({M, L, L}, {{0, 0}, {0.5, 0}, {0.5, 10}});
    zkPath2D const cut = zkStrokeOutline(shortLeg, &stroke.value).getOutlinePath(0);
    EXPECT_NEAR(cut.getPoint(1).getX(), -0.5, 1e-9);
    EXPECT_NEAR(cut.getPoint(1).getY(), 1, 1e-9);

    // A leg of no length has no direction: its offsets are the point itself.
    zkPath2D const dot = pathOf({M, L}, {{3, 4}, {3, 4}});
    expectPoints(zkStrokeOutline(dot, &stroke.value).getOutlinePath(0),
                 {{3, 4}, {3, 4}, {3, 4}, {3, 4}});
}

TEST(zkStrokeOutline, CurvesStayCurves)
{
    Stroke const stroke(" thickness=\"2\"", pen("flat"));
    zkPath2D const quadratic = pathOf({M, Q}, {{0, 0}, {10, 0}, {10, 10}});
    zkPath2D const q = zkStrokeOutline(quadratic, &stroke.value).getOutlinePath(0);
    EXPECT_EQ(q.getVerbs(), (std::vector<long>{M, Q, L, Q, Z}));
    expectPoints(q, {{0, 1}, {9, 1}, {9, 10}, {11, 10}, {11, -1}, {0, -1}});

    zkPath2D const cubic = pathOf({M, C}, {{0, 0}, {10, 0}, {10, 10}, {20, 10}});
    zkPath2D const c = zkStrokeOutline(cubic, &stroke.value).getOutlinePath(0);
    EXPECT_EQ(c.getVerbs(), (std::vector<long>{M, C, L, C, Z}));
    expectPoints(c, {{0, 1}, {9, 1}, {9, 11}, {20, 11}, {20, 9}, {11, 9}, {11, -1}, {0, -1}});
}

// Control legs in one line meet nowhere: each side's control is the offset of the control
// point they share, not whatever an earlier curve left behind.
TEST(zkStrokeOutline, ParallelControlLegsTakeTheOffsetOfTheirControlPoint)
{
    Stroke const stroke(" thickness=\"2\"", pen("flat"));
    zkPath2D const straight = pathOf({M, Q, Q}, {{0, 0}, {10, 10}, {20, 0}, {25, 0}, {30, 0}});
    zkPath2D const q = zkStrokeOutline(straight, &stroke.value).getOutlinePath(0);
    EXPECT_EQ(q.getPoint(3), zkPoint2D(25, 1));
    zkPath2D const cubic = pathOf({M, C}, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    zkPath2D const c = zkStrokeOutline(cubic, &stroke.value).getOutlinePath(0);
    expectPoints(c, {{0, 1}, {10, 1}, {20, 1}, {30, 1}, {30, -1}, {20, -1}, {10, -1}, {0, -1}});
}

// A line drawn after a close without a move of its own starts at the closed sub-path's
// start, and its outline is finished like any open one.
TEST(zkStrokeOutline, ALineAfterACloseStartsAtTheSubPathsStart)
{
    Stroke const stroke(" thickness=\"2\"", pen("flat"));
    zkPath2D const path = pathOf({M, L, L, Z, L}, {{0, 0}, {10, 0}, {10, 10}, {0, -10}});
    zkStrokeOutline const outline(path, &stroke.value);
    ASSERT_EQ(outline.getNumOfOutlines(), 2ul);
    expectPoints(outline.getOutlinePath(1), {{1, 0}, {1, -10}, {-1, -10}, {-1, 0}});
}

TEST(zkStrokeOutline, CapsJoinsAndLimitComeFromBasicAndWavePensOnly)
{
    zkPath2D const line = pathOf({M, L}, {{0, 0}, {10, 0}});
    struct Case {
        std::string pen;
        double left;
    };
    Case const cases[] = {
        {"", -1},                                        // square without a pen
        {"<pen_marker/>", -1},
        {"<pen_text/>", -1},
        {"<pen_wave line_caps=\"flat\"/>", 0},
        // A custom end cap with caps left automatic: cut flat at both ends.
        {"<pen_basic><line_cap_end/></pen_basic>", 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.pen);
        Stroke const stroke(" thickness=\"2\"", c.pen);
        EXPECT_NEAR(zkStrokeOutline(line, &stroke.value).getOutlineBounds().getLeft(), c.left,
                    1e-9);
    }
    Stroke const stroke(" thickness=\"2\"", pen("round"));
    zkStrokeOutline const outline(line, &stroke.value);
    zkStrokeOutline const copy = outline;
    EXPECT_EQ(copy.getNumOfOutlines(), 1ul);
    std::string const dump =
        copy.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                       zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    for (char const* name : {"mOutdent", "mLineCapStart", "mOutlineVerbs2", "mOutlinePaths"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}

namespace {

constexpr int kSide = 120;

std::vector<std::uint8_t> pixelsOf(zkplatform::BitmapCanvas& canvas)
{
    std::uint8_t const* pixels = canvas.flush();
    return std::vector<std::uint8_t>(pixels, pixels + kSide * kSide * 4);
}

// How many pixels differ by more than half the scale, and how many the stroke inks.
struct Difference {
    int differing = 0;
    int inked = 0;
};

Difference compare(std::vector<std::uint8_t> const& a, std::vector<std::uint8_t> const& b)
{
    Difference d;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        if (a[i] < 128)
            d.inked += 1;
        if (std::abs(int(a[i]) - int(b[i])) > 128)
            d.differing += 1;
    }
    return d;
}

} // namespace

// The outline filled by the platform canvas covers what the canvas's own stroke of the path
// covers, for every cap and join, pixel for pixel but for the antialiased rims.
TEST(zkStrokeOutline, FilledOutlinesMatchTheCanvasStroke)
{
    // Corners of 90, 135, 45 and 150 degrees, an open end at either side.
    zkPath2D const open =
        pathOf({M, L, L, L, L, L},
               {{15, 20}, {60, 20}, {60, 60}, {100, 40}, {70, 100}, {20, 90}});
    zkPath2D const closed = pathOf({M, L, L, L, Z}, {{20, 20}, {100, 30}, {80, 100}, {30, 80}});
    struct Case {
        char const* caps;
        char const* joins;
        zkplatform::LineCap cap;
        zkplatform::LineJoin join;
        double limit;
    };
    Case const cases[] = {
        {"flat", "miter", zkplatform::LineCap::Butt, zkplatform::LineJoin::Miter, 10},
        {"square", "round", zkplatform::LineCap::Square, zkplatform::LineJoin::Round, 10},
        {"round", "bevel", zkplatform::LineCap::Round, zkplatform::LineJoin::Bevel, 10},
        {"round", "miter", zkplatform::LineCap::Round, zkplatform::LineJoin::Miter, 2},
        {"flat", "round", zkplatform::LineCap::Butt, zkplatform::LineJoin::Round, 10},
        {"square", "bevel", zkplatform::LineCap::Square, zkplatform::LineJoin::Bevel, 10},
    };
    for (zkPath2D const* path : {&open, &closed}) {
        for (Case const& c : cases) {
            SCOPED_TRACE(std::string(c.caps) + " " + c.joins + " " + std::to_string(c.limit) +
                         (path == &open ? " open" : " closed"));
            Stroke const stroke(" thickness=\"9\"",
                                pen(c.caps, c.joins, std::to_string(int(c.limit))));
            auto own = zkCanvasTest::whiteCanvas(kSide);
            own->setLineWidth(9);
            own->setLineCap(c.cap);
            own->setLineJoin(c.join);
            own->setMiterLimit(c.limit);
            own->beginPath();
            zkCanvasTest::addToCanvas(*own, *path);
            own->strokePath();

            auto filled = zkCanvasTest::whiteCanvas(kSide);
            zkStrokeOutline const outline(*path, &stroke.value);
            for (unsigned long i = 0; i < outline.getNumOfOutlines(); ++i) {
                filled->beginPath();
                zkCanvasTest::addToCanvas(*filled, outline.getOutlinePath(i));
                filled->fillPath(zkCanvasTest::fillRuleOf(outline.getOutlinePath(i)));
            }
            Difference const d = compare(pixelsOf(*own), pixelsOf(*filled));
            EXPECT_GT(d.inked, 1000);
            EXPECT_LE(d.differing, d.inked / 200) << d.differing << " of " << d.inked;
        }
    }
}
