/*
 * Covers corner roundings and the polygon shape settings that carry them. A rounding entry is an
 * absolute length, a percentage of the reference length or automatic, and it is resolved to a
 * number when a corner is asked for. The shape tests check the defaults, the static builders,
 * copying and the text dump.
 */
#include "zkRoundings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkLine2D.h"
#include "zkPolygonShape.h"
#include "zkRange.h"

using namespace zkGRAPH;

namespace
{
// One entry of each kind, in the order absolute, percent, automatic; the expected values below
// depend on this order.
std::vector<zkLength> mixedEntries()
{
    return {zkLength(10.0, zkLength::kUnitNumber), zkLength(0.2, zkLength::kUnitPercent),
            zkLength(zkLength::kAutomatic)};
}
}  // namespace

TEST(zkRoundings, CornersCycleThroughTheEntries)
{
    zkRoundings roundings(mixedEntries(), 200.0);
    ASSERT_EQ(roundings.getNumOfRoundings(), 3UL);
    struct Case {
        unsigned long corner;
        double atRef200;
        double atRef400;
    };
    // The corner number wraps around the three entries, so corner 7 uses entry 1 because 7 % 3 =
    // 1. That entry gives 0.2 * 200 = 40, or 0.2 * 400 = 80. The automatic entry gives 0.025 * 200
    // = 5, or 10 for a reference of 400.
    Case const cases[] = {{0, 10, 10}, {1, 40, 80}, {2, 5, 10}, {3, 10, 10}, {7, 40, 80}};
    // The clone is taken before the reference length changes and must keep resolving against 200.
    std::unique_ptr<zkRoundings> const before(roundings.clone());
    roundings.setRefLenth(400.0);
    for (Case const& c : cases) {
        EXPECT_DOUBLE_EQ(before->getRounding(c.corner), c.atRef200) << c.corner;
        EXPECT_DOUBLE_EQ(roundings.getRounding(c.corner), c.atRef400) << c.corner;
    }
}

TEST(zkRoundings, RangesClampExceptForAutomaticEntries)
{
    zkLength absolute(10.0, zkLength::kUnitNumber);
    absolute.setRange(zkRange(0.0, 4.0));
    // The range limits the resolved length, not the fraction: 0.5 * 200 = 100 is cut to 6,
    // although 0.5 itself lies inside 0 to 6.
    zkLength percent(0.5, zkLength::kUnitPercent);
    percent.setRange(zkRange(0.0, 6.0));
    // An automatic entry ignores its range, so the result stays 0.025 * 200 = 5 despite the upper
    // limit of 1.
    zkLength automatic(zkLength::kAutomatic);
    automatic.setRange(zkRange(0.0, 1.0));
    zkRoundings const roundings({absolute, percent, automatic}, 200.0);
    EXPECT_DOUBLE_EQ(roundings.getRounding(0), 4.0);
    EXPECT_DOUBLE_EQ(roundings.getRounding(1), 6.0);
    EXPECT_DOUBLE_EQ(roundings.getRounding(2), 5.0);
}

TEST(zkRoundings, EmptyListRoundsNothing)
{
    // With no entries there is nothing to wrap around, and each corner asked for answers 0.
    zkRoundings const empty;
    EXPECT_EQ(empty.getNumOfRoundings(), 0UL);
    EXPECT_DOUBLE_EQ(empty.getRounding(0), 0.0);
    EXPECT_DOUBLE_EQ(empty.getRounding(5), 0.0);
    // A single entry serves all corners: corner 9 gives 0.5 * 30 = 15.
    zkRoundings const one(zkLength(0.5, zkLength::kUnitPercent), 30.0);
    EXPECT_DOUBLE_EQ(one.getRounding(9), 15.0);
}

TEST(zkPolygonShape, DefaultsAndTypeTests)
{
    zkPolygonShape shape;
    EXPECT_TRUE(shape.isPoly());
    EXPECT_FALSE(shape.isJump() || shape.isStep() || shape.isRound() || shape.isSmooth());
    ASSERT_EQ(shape.getRoundings().size(), 1UL);
    EXPECT_TRUE(shape.getRoundings()[0].isUnitPercent());
    EXPECT_DOUBLE_EQ(shape.getRoundings()[0].getLength(), 0.05);
    EXPECT_DOUBLE_EQ(shape.getSmoothFactor(), 1.0);
    EXPECT_EQ(shape.getJumpDirection(), zkLine2D::kDirectionX);
    EXPECT_EQ(shape.getStepDirection(), zkLine2D::kDirectionX);
    EXPECT_TRUE(shape.getStepOutdentEnd().isUnitPercent());
    EXPECT_DOUBLE_EQ(shape.getJumpLength2().getLength(), 0.5);
    EXPECT_EQ(shape.getJumpShift().getUnitID(), zkLength::kUnitNumber);

    // An unknown type number is stored as given, and then none of the type tests answers true.
    shape.setType(7);
    EXPECT_FALSE(shape.isJump() || shape.isStep() || shape.isPoly() || shape.isRound() ||
                 shape.isSmooth());
    EXPECT_EQ(shape.getType(), 7);
}

TEST(zkPolygonShape, BuildersSetTheirTypeAndSettingsOnly)
{
    zkPolygonShape const smooth = zkPolygonShape::smooth(2.5);
    EXPECT_TRUE(smooth.isSmooth());
    EXPECT_DOUBLE_EQ(smooth.getSmoothFactor(), 2.5);
    EXPECT_DOUBLE_EQ(smooth.getStepOutdentStart().getLength(), 0.5);
    EXPECT_DOUBLE_EQ(smooth.getJumpLength1().getLength(), 0.5);

    // An explicitly empty list stays empty and is not replaced by the default 5 percent entry.
    zkPolygonShape const round = zkPolygonShape::round({});
    EXPECT_TRUE(round.isRound());
    EXPECT_TRUE(round.getRoundings().empty());

    zkPolygonShape const step = zkPolygonShape::step(
        zkLine2D::kDirectionY, zkLength(1.0, 1), zkLength(2.0, 1), zkLength(3.0, 1));
    EXPECT_TRUE(step.isStep());
    EXPECT_EQ(step.getStepDirection(), zkLine2D::kDirectionY);
    EXPECT_DOUBLE_EQ(step.getStepShift().getLength(), 3.0);
    EXPECT_EQ(step.getJumpDirection(), zkLine2D::kDirectionX);

    // The lengths 1 to 4 differ so that swapped arguments would show up. Unit 2 makes the last
    // length a percentage, which the copies must preserve.
    zkPolygonShape jump = zkPolygonShape::jump(zkLine2D::kDirectionY, zkLength(1.0, 1),
                                               zkLength(2.0, 1), zkLength(3.0, 1),
                                               zkLength(4.0, 1), zkLength(0.25, 2));
    jump.setRoundings({zkLength(3.0, 1)});
    EXPECT_TRUE(jump.isJump()) << "setters never change the type";
    zkPolygonShape copy(jump);
    std::unique_ptr<zkPolygonShape> const cloned(jump.clone());
    // The copy constructor and clone() must both carry over the type, the jump settings and the
    // replaced roundings.
    for (zkPolygonShape const* s : {&copy, cloned.get()}) {
        EXPECT_TRUE(s->isJump());
        EXPECT_EQ(s->getJumpDirection(), zkLine2D::kDirectionY);
        EXPECT_DOUBLE_EQ(s->getJumpOutdentStart().getLength(), 1.0);
        EXPECT_DOUBLE_EQ(s->getJumpOutdentEnd().getLength(), 2.0);
        EXPECT_DOUBLE_EQ(s->getJumpShift().getLength(), 3.0);
        EXPECT_DOUBLE_EQ(s->getJumpLength1().getLength(), 4.0);
        EXPECT_TRUE(s->getJumpLength2().isUnitPercent());
        EXPECT_EQ(s->getRoundings().size(), 1UL);
    }
}

TEST(zkRoundings, DumpsNameTheirMembers)
{
    zkRoundings const roundings(mixedEntries(), 200.0);
    std::string const text = roundings.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(text.find("kAutoRoundingFactor: 0.025"), std::string::npos) << text;
    EXPECT_NE(text.find("mRefLength: 200"), std::string::npos) << text;
    EXPECT_NE(text.find("zkRoundings/zkLength"), std::string::npos) << text;

    zkPolygonShape const shape = zkPolygonShape::smooth(2.5);
    std::string const dump = shape.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    // A percent length is dumped as its stored fraction followed by the sign, so one half appears
    // as 0.5%.
    for (char const* part : {"kSmooth: 5", "kRoundingTypeDefault: 2", "mJumpOutdentStart: \"0.5%\"",
                             "mStepShift:", "mSmoothFactor: 2.5"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    EXPECT_TRUE(shape.serialize(2, 3, 0, 0, zkString_v3()).getStringSTL().empty());
}
