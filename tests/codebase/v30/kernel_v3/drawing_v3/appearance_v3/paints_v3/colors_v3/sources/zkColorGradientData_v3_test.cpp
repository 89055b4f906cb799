/*
 * Covers gradient stops and the list that holds them. Stops added one by one are sorted and merged
 * by offset, while stops given to a constructor keep their order; either way the list takes at
 * most 100. The list also answers questions about paint and opacity from cached values, which must
 * be renewed when stops change. Further tests cover the predefined gradients, equality and reading
 * a stop from markup. Errors are caught by failureOf, which exposes id, function name and info
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkColorGradientData_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkErrorConstants.h"

#include "../../../zkAppearanceTestSupport.h"

#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;

namespace {

// Channels run from 0 to 255: the unsigned long parameters select the integer constructor of
// zkColor, not the one taking fractions from 0.0 to 1.0.
zkColor rgb(unsigned long r, unsigned long g, unsigned long b, double alpha = 1.0)
{
    return zkColor(r, g, b, alpha);
}

zkColor const kRed = rgb(255, 0, 0);
zkColor const kGreen = rgb(0, 255, 0);
zkColor const kBlue = rgb(0, 0, 255);

// Lists the offsets in stored order, so one vector comparison checks the number of stops, their
// order and their values.
std::vector<double> offsetsOf(zkColorGradientData_v3 const& data)
{
    std::vector<double> offsets;
    for (unsigned long i = 0; i < data.getNumOfColorStops(); ++i)
        offsets.push_back(data.getOffset(i));
    return offsets;
}

} // namespace

TEST(zkColorGradientStop_v3, OffsetsAreClampedAndComparedWithinATenThousandth)
{
    // Constructor and setter both clamp to 0.0 to 1.0: 1.7 becomes 1.0 and -0.2 becomes 0.0. Stops
    // read from markup are not clamped, as the last test shows.
    EXPECT_DOUBLE_EQ(zkColorGradientStop_v3(kRed, 1.7).getOffset(), 1.0);
    EXPECT_DOUBLE_EQ(zkColorGradientStop_v3(kRed, -0.2).getOffset(), 0.0);
    zkColorGradientStop_v3 stop;
    stop.setOffset(3.0);
    EXPECT_DOUBLE_EQ(stop.getOffset(), 1.0);
    EXPECT_FALSE(stop.getColor().hasColor());

    // The offsets are 0.00009 apart, just inside the limit of 0.0001; the next pair is 0.0002
    // apart, just outside. Equal offsets do not help when the colours differ.
    EXPECT_TRUE(zkColorGradientStop_v3(kRed, 0.5) == zkColorGradientStop_v3(kRed, 0.50009));
    EXPECT_TRUE(zkColorGradientStop_v3(kRed, 0.5) != zkColorGradientStop_v3(kRed, 0.5002));
    EXPECT_TRUE(zkColorGradientStop_v3(kRed, 0.5) != zkColorGradientStop_v3(kBlue, 0.5));
}

TEST(zkColorGradientData_v3, AddedStopsStaySortedAndNearOffsetsMerge)
{
    zkColorGradientData_v3 data;
    // The stops arrive as 0.5, 0.0, 1.0, so one goes in front of the existing stop and one behind
    // it.
    data.addColorStop(zkColorGradientStop_v3(kRed, 0.5));
    data.addColorStop(zkColorGradientStop_v3(kGreen, 0.0));
    data.addColorStop(zkColorGradientStop_v3(kBlue, 1.0));
    EXPECT_EQ(offsetsOf(data), (std::vector<double>{0.0, 0.5, 1.0}));

    // 0.50005 lies within 0.0001 of the stop at 0.5 and replaces it, offset and colour alike: the
    // list stays at three stops and index 1 turns from red to blue.
    data.addColorStop(zkColorGradientStop_v3(kBlue, 0.50005));
    EXPECT_EQ(offsetsOf(data), (std::vector<double>{0.0, 0.50005, 1.0}));
    EXPECT_TRUE(data.getColor(1) == kBlue);

    // 0.25 is near no other stop, so it is inserted and moves the later stops up by one index.
    data.addColorStop(zkColorGradientStop_v3(kRed, 0.25));
    EXPECT_EQ(offsetsOf(data), (std::vector<double>{0.0, 0.25, 0.50005, 1.0}));
}

TEST(zkColorGradientData_v3, ConstructorsKeepTheGivenOrder)
{
    // First and last mean position in the list, not smallest and largest offset. Given in falling
    // order, the stops stay that way, so the first offset is 1.0 and the last 0.0.
    zkColorGradientData_v3 const data(zkColorGradientStop_v3(kRed, 1.0),
                                      zkColorGradientStop_v3(kBlue, 0.0),
                                      zkColorGradientData_v3::kReflect);
    EXPECT_DOUBLE_EQ(data.getFirstOffset(), 1.0);
    EXPECT_DOUBLE_EQ(data.getLastOffset(), 0.0);
    EXPECT_TRUE(data.getLastColor() == kBlue);
    EXPECT_EQ(data.getSpread(), zkColorGradientData_v3::kReflect);
}

TEST(zkColorGradientData_v3, StopLimit)
{
    zkColorGradientData_v3 data;
    // Offsets 0.00 to 0.99 are 0.01 apart, a hundred times the merging distance, so each call
    // really adds a stop and the list ends exactly full.
    for (int i = 0; i < 100; ++i)
        data.addColorStop(zkColorGradientStop_v3(kRed, i / 100.0));
    // Offset 1.0 merges with nothing, as the nearest stop is at 0.99, so this would be stop 101.
    // The info gives the count asked for and then the limit.
    auto const failure = failureOf([&] { data.addColorStop(zkColorGradientStop_v3(kRed, 1.0)); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kTooManyColorStops);
    EXPECT_EQ(failure.function, "verifyMaxNumOfColorStops");
    EXPECT_TRUE(failure.hasInfo("101 100")) << failure.dump;
    // The check comes before the insertion, so the refused stop leaves the list as it was.
    EXPECT_EQ(data.getNumOfColorStops(), 100u);

    // Added singly, these equal stops would merge into one. The constructor does not merge, so it
    // counts 101 and refuses them.
    std::vector<zkColorGradientStop_v3> const many(101, zkColorGradientStop_v3(kRed, 0.5));
    EXPECT_EQ(failureOf([&] { zkColorGradientData_v3(many, zkColorGradientData_v3::kPad); })
                  .errorID,
              zkErrorConstants::kTooManyColorStops);
}

TEST(zkColorGradientData_v3, IndexedAccessOutOfRange)
{
    zkColorGradientData_v3 const two(zkColorGradientStop_v3(kRed, 0.0),
                                     zkColorGradientStop_v3(kBlue, 1.0),
                                     zkColorGradientData_v3::kPad);
    // With two stops the valid indices are 0 and 1. The info holds the index asked for and the
    // number of stops.
    auto const failure = failureOf([&] { two.getColor(2); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.function, "getColor");
    EXPECT_TRUE(failure.hasInfo("2 2")) << failure.dump;

    zkColorGradientData_v3 const empty;
    // On an empty list the first and last accessors throw as well, so callers must check the count
    // beforehand. The error names the accessor that was called.
    EXPECT_TRUE(failureOf([&] { empty.getFirstColor(); }).hasInfo("0"));
    EXPECT_EQ(failureOf([&] { empty.getLastOffset(); }).function, "getLastOffset");
}

TEST(zkColorGradientData_v3, CachedAnswersFollowTheStops)
{
    // Opacity is judged more loosely than constancy. Alphas 1.0 and 0.998 both count as opaque,
    // yet they are 0.002 apart, more than 0.0001, so alpha is not constant. Alphas of 0.002 count
    // as invisible, which leaves no paint, though they are constant.
    struct Case {
        char const* name;
        std::vector<double> alphas;
        bool hasPaint;
        bool isOpaque;
        bool hasConstantAlpha;
    } const cases[] = {
        {"one translucent stop", {0.5}, true, false, true},
        {"alphas within a ten-thousandth", {0.5, 0.50009}, true, false, true},
        {"alphas apart", {0.5, 0.5002}, true, false, false},
        {"all invisible", {0.002, 0.002}, false, false, true},
        {"opaque", {1.0, 0.99995}, true, true, true},
        {"opaque with different alphas", {1.0, 0.998}, true, true, false},
    };
    for (auto const& c : cases) {
        std::vector<zkColorGradientStop_v3> stops;
        // The size is read before the new stop goes in, so the offsets are 0.0 and then 0.5.
        for (double alpha : c.alphas)
            stops.emplace_back(rgb(10, 20, 30, alpha), stops.size() * 0.5);
        zkColorGradientData_v3 const data(stops, zkColorGradientData_v3::kPad);
        EXPECT_EQ(data.hasPaint(), c.hasPaint) << c.name;
        EXPECT_EQ(data.isOpaque(), c.isOpaque) << c.name;
        EXPECT_EQ(data.hasConstantAlpha(), c.hasConstantAlpha) << c.name;
    }

    // An empty list starts with all three answers false and current, although a recount
    // of no stops would call it opaque; the first stop makes them stale.
    zkColorGradientData_v3 data;
    EXPECT_FALSE(data.hasPaint());
    EXPECT_FALSE(data.isOpaque());
    EXPECT_FALSE(data.hasConstantAlpha());
    // A change after a query is seen by the next query.
    data.addColorStop(zkColorGradientStop_v3(rgb(1, 2, 3, 0.5), 0.0));
    EXPECT_TRUE(data.hasPaint());
    EXPECT_FALSE(data.isOpaque());
    // The offset equals that of the translucent stop, so this one replaces it. Had it been added
    // beside it, the alpha of 0.5 would keep the list from being opaque.
    data.addColorStop(zkColorGradientStop_v3(rgb(1, 2, 3, 1.0), 0.0));
    EXPECT_TRUE(data.isOpaque());
}

TEST(zkColorGradientData_v3, PredefinedGradients)
{
    // One index runs over both groups: 0 to 31 are the 32 linear gradients, 32 to 41 the 10 radial
    // ones.
    EXPECT_EQ(zkColorGradientData_v3::kNumOfPredefinedLinearGradients +
                  zkColorGradientData_v3::kNumOfPredefinedRadialGradients,
              42u);
    zkColor const white = rgb(255, 255, 255);
    zkColor const grey = rgb(184, 184, 184);
    zkColor const green = rgb(148, 213, 128);
    zkColor const yellow = rgb(250, 250, 0);
    zkColor const orange = rgb(250, 100, 42);
    zkColor const lightBlue = rgb(167, 232, 246);
    // Indices 0 to 31 sample the linear group including its last entry; 39 and 41 sample the
    // radial group and the end of the whole range.
    struct Case {
        unsigned long index;
        zkColor first;
        zkColor last;
    } const cases[] = {{0, white, grey},  {3, lightBlue, white}, {12, green, white},
                       {31, yellow, orange}, {39, green, yellow}, {41, orange, yellow}};
    for (auto const& c : cases) {
        zkColorGradientData_v3 const data(c.index);
        // Without stops the accessors below would throw, so the test stops here if the count is
        // wrong.
        ASSERT_EQ(data.getNumOfColorStops(), 2u);
        EXPECT_TRUE(data.getFirstColor() == c.first) << c.index;
        EXPECT_TRUE(data.getLastColor() == c.last) << c.index;
        EXPECT_DOUBLE_EQ(data.getFirstOffset(), 0.0);
        EXPECT_DOUBLE_EQ(data.getLastOffset(), 1.0);
        EXPECT_EQ(data.getSpread(), zkColorGradientData_v3::kPad);
        EXPECT_TRUE(data.isOpaque());
    }
    // 42 is one past the end. The info lists the index and then the sizes of the linear and radial
    // groups.
    auto failure = failureOf([] { zkColorGradientData_v3(42ul); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_TRUE(failure.hasInfo("42 32 10 ")) << failure.dump;
    // A predefined gradient has stops 0 and 1 only, so stop number 2 is refused even for a valid
    // gradient, and the info names just that number.
    failure = failureOf([] { zkColorGradientData_v3().getPredefinedColorStop(0, 2); });
    EXPECT_TRUE(failure.hasInfo("2")) << failure.dump;
    // Indices are written as 32-bit unsigned numbers on every platform.
    unsigned long const minusOne = static_cast<unsigned long>(-1);
    // Where unsigned long has 64 bits the index is 2^64 - 1, but it is written as 2^32 - 1 =
    // 4294967295.
    EXPECT_TRUE(failureOf([&] { zkColorGradientData_v3().getPredefinedColorStop(minusOne, 0); })
                    .hasInfo("4294967295 32 10 "));
    // The stop number is checked before the index.
    EXPECT_TRUE(failureOf([] { zkColorGradientData_v3().getPredefinedColorStop(99, 5); })
                    .hasInfo("5"));
}

TEST(zkColorGradientData_v3, EqualityComparesStopsAndSpread)
{
    zkColorGradientStop_v3 const a(kRed, 0.0);
    zkColorGradientStop_v3 const b(kBlue, 1.0);
    // The operands are separate objects, so equality goes by value here, unlike that of the paint
    // parts, which never compare equal.
    EXPECT_TRUE(zkColorGradientData_v3(a, b, zkColorGradientData_v3::kPad) ==
                zkColorGradientData_v3(a, b, zkColorGradientData_v3::kPad));
    EXPECT_TRUE(zkColorGradientData_v3(a, b, zkColorGradientData_v3::kPad) !=
                zkColorGradientData_v3(a, b, zkColorGradientData_v3::kReflect));
    // Stops are compared position by position: the same two stops in reverse order make a
    // different gradient.
    EXPECT_TRUE(zkColorGradientData_v3(a, b, zkColorGradientData_v3::kPad) !=
                zkColorGradientData_v3(b, a, zkColorGradientData_v3::kPad));
}

TEST(zkColorGradientStop_v3, FromMarkup)
{
    using namespace zkMarkupTest;
    zkXMLNodeCounter n;
    // An element without attributes gives a stop with no colour definition that is nevertheless
    // fully opaque, at offset 0.0.
    zkColorGradientStop_v3 const bare(element(n, 72, {}));
    EXPECT_FALSE(bare.getColor().hasRGBDefinition());
    EXPECT_DOUBLE_EQ(bare.getColor().getAlpha(), 1.0);
    EXPECT_DOUBLE_EQ(bare.getOffset(), 0.0);

    // The colour's alpha cc is 204 / 255 = 0.8, and attribute 2002 multiplies it by 0.5. Attribute
    // 1 occurs twice and the later value, "stop", wins. The unknown 9999 does no harm.
    zkColorGradientStop_v3 const stop(
        element(n, 72, {{1, "first"}, colorAttribute(2001, "#00ff00cc"), {2002, "0.5", true},
                        {1031, "1.7", true}, {1, "stop"}, {9999, "ignored"}}));
    EXPECT_DOUBLE_EQ(stop.getColor().getRGBGreen(), 1.0);
    EXPECT_NEAR(stop.getColor().getAlpha(), 0.4, 1e-9) << "0.8 times the opacity 0.5";
    EXPECT_DOUBLE_EQ(stop.getOffset(), 1.7) << "markup offsets are not clamped";
    EXPECT_EQ(stop.getMetadata().getAsString("$OBJECT", "$kObjectName").getStringSTL(), "stop");

    // A stop's name is not part of its value: stops differing only in metadata are equal.
    zkColorGradientStop_v3 const named(
        element(n, 72, {colorAttribute(2001, "#00ff00"), {1031, "0.25", true}, {1, "named"}}));
    // The equality below proves something only if one stop really has a name and the other has
    // none, so both are checked first.
    ASSERT_TRUE(named.getMetadata().has("$OBJECT", "$kObjectName"));
    zkColorGradientStop_v3 const unnamed(named.getColor(), 0.25);
    EXPECT_TRUE(unnamed.getMetadata().isEmpty());
    EXPECT_TRUE(named == unnamed);
    EXPECT_FALSE(named != unnamed);
}
