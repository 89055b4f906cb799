/*
 * These tests pin the geometry and text rules of a rectangle held as left, top, width and height.
 * Most of them build a rectangle, apply one operation and compare the four numbers through
 * expectRect or exact equality; rule sets with many variants run as tables whose row name is
 * printed on failure. Operations that change the rectangle act on a fresh copy or after set(), so
 * one step does not feed the next. The text tests go both ways, from string to rectangle and back,
 * once under a foreign global locale that must be put back afterwards.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "zkMargin2D.h"
#include "zkRect2D.h"

using zkGRAPH::zkMargin2D;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;
using zkGRAPH::zkSize2D;
using zkGRAPH::zkString_v3;

namespace {

void expectRect(zkRect2D const& r, double l, double t, double w, double h)
{
    EXPECT_DOUBLE_EQ(r.getLeft(), l);
    EXPECT_DOUBLE_EQ(r.getTop(), t);
    EXPECT_DOUBLE_EQ(r.getWidth(), w);
    EXPECT_DOUBLE_EQ(r.getHeight(), h);
}

TEST(zkRect2DTest, ConstructionClampsOnlyNumericForms)
{
    expectRect(zkRect2D(10, 20, -5, 7), 10, 20, 0, 7);
    // Two corners may come in either order: (5,8) and (1,2) give the smaller values 1 and 2 as
    // left and top, then 5-1=4 and 8-2=6 as the size.
    expectRect(zkRect2D(zkPoint2D(5, 8), zkPoint2D(1, 2)), 1, 2, 4, 6);
    expectRect(zkRect2D(zkPoint2D(1, 2), zkSize2D(3, 4)), 1, 2, 3, 4);
    zkRect2D r(0, 0, 1, 1);
    r.setWidth(-1);
    // The setters clamp each side separately, so the width 3 is kept while -2 becomes 0.
    r.setSize(3, -2);
    expectRect(r, 0, 0, 3, 0);
    // scale does not clamp, so 3 * -1 stays -3 and a rectangle can end up with a negative width
    // this way.
    r.scale(-1, 1);
    EXPECT_DOUBLE_EQ(r.getWidth(), -3);
}

TEST(zkRect2DTest, TextReaderStopsAtFirstUnreadable)
{
    // Numbers are separated by blanks, and the first one that cannot be read leaves itself and the
    // rest at zero. In "1.5,2,30,40" the comma ends reading after 1.5. A negative size from text
    // is kept, as -5 shows, unlike in the numeric constructor.
    struct Case {
        char const* text;
        double l, t, w, h;
    } const cases[] = {
        {"1.5 2 30 40", 1.5, 2, 30, 40},
        {"1.5,2,30,40", 1.5, 0, 0, 0},
        {"  7 -8", 7, -8, 0, 0},
        {"3 4 -5 6", 3, 4, -5, 6},
        {"", 0, 0, 0, 0},
        {"x 1 2 3", 0, 0, 0, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        expectRect(zkRect2D(zkString_v3(c.text)), c.l, c.t, c.w, c.h);
    }
    zkRect2D const r(1.5, 2, 30, 40);
    // Writing the four values with blanks between them gives text that the reader takes back
    // without loss.
    EXPECT_EQ(zkRect2D(r.toString(zkString_v3("%1 %2 %3 %4"))), r);
}

// The punctuation of a host that writes 1.234,5.
struct HostPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale would write 2000 as 2.000 and 1.5 as 1,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST(zkRect2DTest, TextFormsIgnoreTheHostLocale)
{
    // The locale object owns the new facet and deletes it. Both the reading and the writing have
    // to happen before the old locale is restored, or the test would prove nothing; the
    // comparisons can wait until after.
    std::locale const previous =
        std::locale::global(std::locale(std::locale::classic(), new HostPunctuation));
    zkRect2D const read(zkString_v3("1.5 2000 30 40"));
    std::string const xml = read.toXMLString().getStringSTL();
    std::locale::global(previous);
    expectRect(read, 1.5, 2000, 30, 40);
    EXPECT_EQ(xml, "rect(1.5,2000,30,40)");
}

TEST(zkRect2DTest, PointsAndMeasures)
{
    zkRect2D const r(0, 0, 2, 1);
    std::vector<zkPoint2D> const v = r.getVertices();
    // The order matters to callers that draw the outline: it starts at left/top, goes along the
    // top, then to the far corner and back along the bottom, with y growing downwards.
    std::vector<zkPoint2D> const expected = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    EXPECT_EQ(v, expected);
    EXPECT_EQ(r.getMidPoint(), zkPoint2D(1, 0.5));
    EXPECT_EQ(r.getBottomMid(), zkPoint2D(1, 1));
    EXPECT_EQ(r.getMidRight(), zkPoint2D(2, 0.5));
    EXPECT_DOUBLE_EQ(r.getMinLength(), 1);
    EXPECT_DOUBLE_EQ(r.getMaxLength(), 2);
    // The squared diagonal, 2*2 + 1*1, without a square root.
    EXPECT_DOUBLE_EQ(r.getDiagonalSq(), 5);
    EXPECT_DOUBLE_EQ(r.getArea(), 2);
    EXPECT_DOUBLE_EQ(r.getPerimeter(), 6);
}

TEST(zkRect2DTest, Tests)
{
    // The results are computed while the table is built; the loop only compares them. Empty means
    // both sides are zero, so 0x5 is not empty. The square test tolerates a difference of 0.009
    // but not 0.02. doesEnclose holds when the receiver lies inside the argument. Two points are
    // taken as opposite corners of a box, here x -5..5 and y 9..20, while three points never
    // match, even inside. Borders count as touching and as within.
    struct Case {
        char const* name;
        bool got;
        bool expected;
    } const cases[] = {
        {"empty 0x5", zkRect2D(0, 0, 0, 5).isEmpty(), false},
        {"empty 0x0 anywhere", zkRect2D(100, 100, 0, 0).isEmpty(), true},
        {"square 100.009", zkRect2D(0, 0, 100, 100.009).isSquare(), true},
        {"square 100.02", zkRect2D(0, 0, 100, 100.02).isSquare(), false},
        {"square 0x0", zkRect2D().isSquare(), false},
        {"inside encloses", zkRect2D(2, 2, 4, 4).doesEnclose(zkRect2D(0, 0, 10, 10)), true},
        {"outside encloses", zkRect2D(0, 0, 10, 10).doesEnclose(zkRect2D(2, 2, 4, 4)), false},
        {"point list never enclosed", zkRect2D(0, 0, 10, 10).doesEnclose(std::vector<zkPoint2D>{{1, 1}}), false},
        {"touching corners", zkRect2D(0, 0, 10, 10).doesIntersect(zkRect2D(10, 10, 5, 5)), true},
        {"apart", zkRect2D(0, 0, 10, 10).doesIntersect(zkRect2D(10.1, 0, 5, 5)), false},
        {"segment box", zkRect2D(0, 0, 10, 10).doesIntersect(std::vector<zkPoint2D>{{-5, 20}, {5, 9}}), true},
        {"three points", zkRect2D(0, 0, 10, 10).doesIntersect(std::vector<zkPoint2D>{{1, 1}, {2, 2}, {3, 3}}), false},
        {"within border", zkRect2D(0, 0, 10, 10).isWithin(zkPoint2D(10, 0)), true},
        {"outside", zkRect2D(0, 0, 10, 10).isWithin(zkPoint2D(10.0001, 0)), false},
        {"strict equality", zkRect2D(0, 0, 1, 1) == zkRect2D(0, 0, 1, 1.0001), false},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

TEST(zkRect2DTest, IntersectAndMergeEmptyRules)
{
    // Touching rectangles meet in a zero-sized one at the shared corner, while separate ones give
    // all zeros. An empty operand is ignored by merge, so its position 100,100 does not stretch
    // the result. A line with one zero side is not empty: y 0..0 and y -1..4 intersect in height 0
    // and merge to height 5.
    struct Case {
        char const* name;
        zkRect2D a;
        zkRect2D b;
        zkRect2D intersection;
        zkRect2D merged;
    } const cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, {0, 0, 15, 15}},
        {"touching", {0, 0, 10, 10}, {10, 10, 5, 5}, {10, 10, 0, 0}, {0, 0, 15, 15}},
        {"apart", {0, 0, 1, 1}, {5, 5, 1, 1}, {0, 0, 0, 0}, {0, 0, 6, 6}},
        {"other empty", {0, 0, 10, 10}, {100, 100, 0, 0}, {0, 0, 0, 0}, {0, 0, 10, 10}},
        {"this empty", {100, 100, 0, 0}, {0, 0, 10, 10}, {0, 0, 0, 0}, {0, 0, 10, 10}},
        {"line-shaped", {0, 0, 10, 0}, {2, -1, 3, 5}, {2, 0, 3, 0}, {0, -1, 10, 5}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        zkRect2D i = c.a;
        i.intersect(c.b);
        EXPECT_EQ(i, c.intersection) << i.toString(zkString_v3("%1 %2 %3 %4")).getStringSTL();
        zkRect2D m = c.a;
        m.merge(c.b);
        EXPECT_EQ(m, c.merged) << m.toString(zkString_v3("%1 %2 %3 %4")).getStringSTL();
    }
}

TEST(zkRect2DTest, IndentsClampAndMarginsResolveAgainstOwnSides)
{
    zkRect2D r(0, 0, 4, 10);
    // An indent takes its amount from both sides: the width 4-6 is clamped to 0, the height
    // becomes 10-6=4, and the origin still moves by 3.
    r.indent(3);
    expectRect(r, 3, 3, 0, 4);
    r.set(0, 0, 10, 10);
    // A negative amount grows the rectangle: left moves to -1 and the width becomes 10+2=12.
    r.indent(-1, 2);
    expectRect(r, -1, 2, 12, 6);
    r.set(0, 0, 10, 10);
    r.indentWidth(6);
    expectRect(r, 6, 0, 0, 10);

    // Fractions of the rectangle's own sides, in the order left, top, right, bottom. For 200x40
    // they come to 20, 10, 40 and 20, so indenting leaves 140x10 and outdenting gives 260x70.
    zkMargin2D relative(0.1, 0.25, 0.2, 0.5, false);
    r.set(0, 0, 200, 40);
    r.indent(relative);
    expectRect(r, 20, 10, 140, 10);
    zkRect2D o(0, 0, 200, 40);
    o.outdent(relative);
    expectRect(o, -20, -10, 260, 70);
    zkMargin2D huge(100, true);
    o.set(0, 0, 10, 10);
    o.indent(huge);
    expectRect(o, 100, 100, 0, 0);
}

TEST(zkRect2DTest, ScaleAboutCentreAndRounding)
{
    zkRect2D r(0, 0, 10, 10);
    // The centre (5,5) stays fixed: width 20 puts left at 5-10=-5, and height 30 puts top at
    // 5-15=-10.
    r.scale(2, 3);
    expectRect(r, -5, -10, 20, 30);

    // Plain rounding sends halves upwards, so -0.5 becomes 0 and 2.5 becomes 3. The top-left
    // operations leave the size alone, and the size operations leave the position alone.
    struct Case {
        char const* name;
        void (zkRect2D::*op)();
        zkRect2D expected;
    } const cases[] = {
        {"roundDownTopLeft", &zkRect2D::roundDownTopLeft, {-1, 2, 2.5, 1.5}},
        {"roundTopLeft", &zkRect2D::roundTopLeft, {0, 3, 2.5, 1.5}},
        {"roundUpTopLeft", &zkRect2D::roundUpTopLeft, {-0, 3, 2.5, 1.5}},
        {"roundDownSize", &zkRect2D::roundDownSize, {-0.5, 2.5, 2, 1}},
        {"roundSize", &zkRect2D::roundSize, {-0.5, 2.5, 3, 2}},
        {"roundUpSize", &zkRect2D::roundUpSize, {-0.5, 2.5, 3, 2}},
    };
    for (auto const& c : cases) {
        zkRect2D x(-0.5, 2.5, 2.5, 1.5);
        (x.*c.op)();
        EXPECT_EQ(x, c.expected) << c.name;
    }
}

TEST(zkRect2DTest, TextForms)
{
    zkRect2D const r(1, 2.5, 3, 4);
    EXPECT_EQ(r.toXMLString().getStringSTL(), "rect(1,2.5,3,4)");
    EXPECT_EQ(r.toString(zkString_v3("%1 %2 %3 %4")).getStringSTL(), "1 2.5 3 4");
    // A zero third argument makes serialize answer an empty text.
    EXPECT_TRUE(r.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
}

} // namespace
