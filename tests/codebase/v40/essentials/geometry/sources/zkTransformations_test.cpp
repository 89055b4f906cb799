/*
 * Tests a list of translate, rotate, scale and shear steps that is turned into one transform for a
 * given reference size. Percent lengths resolve against that size, so the result is cached and
 * must be rebuilt when the size or the steps change. The step added last acts on a point first.
 */
#include "zkTransformations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zkGRAPH;

namespace {

double const kHalfPi = 1.5707963267948966;

zkLength pt(double value) { return zkLength(value, zkLength::kUnitNumber); }
zkLength pc(double value) { return zkLength(value, zkLength::kUnitPercent); }

// The tolerance absorbs the rounding of sine and cosine in the quarter turns.
void expectMaps(zkTransform2D const& t, zkPoint2D const& from, zkPoint2D const& to)
{
    zkPoint2D const p = t.transform(from);
    EXPECT_NEAR(p.x, to.x, 1e-9);
    EXPECT_NEAR(p.y, to.y, 1e-9);
}

} // namespace

TEST(zkTransformations, EmptyListIsTheIdentity)
{
    zkTransformations const list;
    EXPECT_TRUE(list.getTransform2D(zkSize2D(100, 50)).isIdentity());
    EXPECT_TRUE(list.getTransform2D(zkSize2D(0, 0)).isIdentity());
}

TEST(zkTransformations, StepsApplyLastFirst)
{
    zkTransformations list;
    EXPECT_TRUE(list.addTranslate({pt(10), pt(20)}));
    EXPECT_TRUE(list.addRotate(kHalfPi));
    // The rotation takes (1,0) to (0,1), and the translation then gives (10,21).
    expectMaps(list.getTransform2D(zkSize2D(1, 1)), zkPoint2D(1, 0), zkPoint2D(10, 21));

    // A second step of a kind already in the list is refused with false, and the earlier result
    // must stay as it was.
    EXPECT_FALSE(list.addTranslate({pt(99), pt(99)}));
    EXPECT_FALSE(list.addRotate(1.0, {pt(1), pt(1)}));
    expectMaps(list.getTransform2D(zkSize2D(1, 1)), zkPoint2D(1, 0), zkPoint2D(10, 21));
}

TEST(zkTransformations, ValueCountsDecideEachStep)
{
    struct Case {
        zkTransformations list;
        zkPoint2D from, to;
    };
    auto translate = [](std::vector<zkLength> const& v) {
        zkTransformations t;
        t.addTranslate(v);
        return t;
    };
    auto scale = [](std::vector<zkLength> const& v) {
        zkTransformations t;
        t.addScale(v);
        return t;
    };
    auto shear = [](std::vector<double> const& v) {
        zkTransformations t;
        t.addShear(v);
        return t;
    };
    auto rotate = [](std::vector<zkLength> const& pivot) {
        zkTransformations t;
        t.addRotate(kHalfPi, pivot);
        return t;
    };
    // One value serves both axes for translate, scale and shear, while an empty translate list or
    // three values leave the point alone. A pivot needs two values: with only one, the turn goes
    // about the origin and (1,0) lands on (0,1). A pivot x of 5 percent is 0.05 * 200 = 10.
    Case const cases[] = {
        {translate({pt(5)}), {1, 1}, {6, 6}},
        {translate({pt(1), pt(2), pt(3)}), {1, 1}, {1, 1}},
        {translate({}), {1, 1}, {1, 1}},
        // Percent lengths resolve against the reference size 200 x 100.
        {translate({pc(0.5), pc(0.5)}), {0, 0}, {100, 50}},
        {translate({pc(0.1)}), {0, 0}, {20, 10}},
        {scale({pt(2)}), {1, 3}, {2, 6}},
        {scale({pt(2), pt(3)}), {1, 1}, {2, 3}},
        {scale({pt(2), pt(3), pt(4)}), {1, 1}, {1, 1}},
        {shear({0.5}), {2, 2}, {3, 3}},
        {shear({0.5, 0.0}), {2, 2}, {3, 2}},
        {shear({1, 2, 3}), {2, 2}, {2, 2}},
        {rotate({pt(10)}), {1, 0}, {0, 1}},
        {rotate({pc(0.05), pt(0)}), {10, 0}, {10, 0}},
        {rotate({pt(10), pt(0)}), {11, 0}, {10, 1}},
    };
    for (Case const& c : cases) {
        expectMaps(c.list.getTransform2D(zkSize2D(200, 100)), c.from, c.to);
    }
}

// The cached transform follows the reference size and the steps added after a request.
TEST(zkTransformations, CacheFollowsSizeAndSteps)
{
    zkTransformations list;
    list.addTranslate({pc(0.5), pc(0.5)});
    expectMaps(list.getTransform2D(zkSize2D(100, 100)), zkPoint2D(0, 0), zkPoint2D(50, 50));
    // Same steps, new size: the offset must become 0.5 * 200 = 100 and 0.5 * 40 = 20 instead of
    // the cached 50 and 50.
    expectMaps(list.getTransform2D(zkSize2D(200, 40)), zkPoint2D(0, 0), zkPoint2D(100, 20));

    std::unique_ptr<zkTransformations> const copy(list.clone());
    expectMaps(copy->getTransform2D(zkSize2D(200, 40)), zkPoint2D(0, 0), zkPoint2D(100, 20));

    // Added after a transform was handed out, so the cache must be dropped: (1,1) is doubled to
    // (2,2) and moved to (102,22). The earlier clone lacks this step and gives (101,21).
    list.addScale({pt(2)});
    expectMaps(list.getTransform2D(zkSize2D(200, 40)), zkPoint2D(1, 1), zkPoint2D(102, 22));
    expectMaps(copy->getTransform2D(zkSize2D(200, 40)), zkPoint2D(1, 1), zkPoint2D(101, 21));

    zkTransformations assigned;
    assigned = list;
    expectMaps(assigned.getTransform2D(zkSize2D(200, 40)), zkPoint2D(1, 1), zkPoint2D(102, 22));
}

TEST(zkTransformations, DumpListsStepsAndCache)
{
    zkTransformations list;
    list.addTranslate({pt(5)});
    list.addShear({0.5});
    std::string const text = list.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    // No transform has been requested yet, so the dump shows the recalculation flag still set.
    for (char const* part : {"kShear:", "mDoRecalcTransform2D: true", "\"5\"",
                             "zkTransformations/zkTransform2D"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}
