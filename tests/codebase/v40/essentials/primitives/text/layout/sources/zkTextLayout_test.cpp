/*
 * Exercises the four text layouts, by anchor, box, path and shape, mostly through their common
 * base zkTextLayoutABC. Tables and loops put the same questions to each kind: whether lines are
 * adjusted, from which height text is truncated, and whether a clone matches its source. Separate
 * tests cover path offsets, rotation about a pivot and access to boxes by index. The helpers build
 * simple geometry with known sizes, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkLength.h"
#include "zkSerialize.h"
#include "zkTextConstants.h"
#include "zkTextLayoutAnchor.h"
#include "zkTextLayoutBox.h"
#include "zkTextLayoutPath.h"
#include "zkTextLayoutShape.h"
#include "zkTextRotation.h"

#include "../../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkTextTest::failureOf;

namespace {

// Position and alignment are fixed because only the two limits matter to the tests that use this
// anchor.
zkTextAnchor anchorWith(double maxWidth, double maxHeight)
{
    return zkTextAnchor(zkPoint2D(5, 5), zkTextConstants::kHAlignLeft,
                        zkTextConstants::kVAlignBaseline, maxWidth, maxHeight);
}

// The path's length equals the argument, which makes percentage offsets easy to check.
zkPath2D horizontalLine(double length)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 50));
    path.lineTo(zkPoint2D(length, 50));
    return path;
}

std::string dump(zkTextLayoutABC const& layout)
{
    // The static_cast is unchecked, so the class ID must match the real type. Any ID without a
    // case of its own is treated as a shape; a new kind therefore needs its case before the
    // default.
    switch (layout.getClassID()) {
    case zkTextLayoutABC::kTextLayoutAnchor:
        return static_cast<zkTextLayoutAnchor const&>(layout).serialize(2, 3, -1, 0, "").getStringSTL();
    case zkTextLayoutABC::kTextLayoutBox:
        return static_cast<zkTextLayoutBox const&>(layout).serialize(2, 3, -1, 0, "").getStringSTL();
    case zkTextLayoutABC::kTextLayoutPath:
        return static_cast<zkTextLayoutPath const&>(layout).serialize(2, 3, -1, 0, "").getStringSTL();
    default:
        return static_cast<zkTextLayoutShape const&>(layout).serialize(2, 3, -1, 0, "").getStringSTL();
    }
}

} // namespace

TEST(zkTextLayout, AdjustAndTruncateAnswerByKind)
{
    zkTextTruncation const truncation;
    zkTextLayoutAnchor const free(anchorWith(zkTextConstants::kNoMaxWidth, 0.0), 0.0, truncation);
    zkTextLayoutAnchor const capped(anchorWith(100.0, 20.0), 0.0, truncation);
    zkTextLayoutAnchor const tiny(anchorWith(0.01, 0.01), 0.0, truncation);
    // The heights 10 and 15 add up to the limit of 25. The gap between the boxes does not count,
    // although the second one ends at y = 35.
    zkTextLayoutBox const boxes({zkTextBox(zkPoint2D(), zkSize2D(50, 10), 1),
                                 zkTextBox(zkPoint2D(0, 20), zkSize2D(50, 15), 1)},
                                0.0, truncation);
    zkTextLayoutBox const noBoxes(std::vector<zkTextBox>{}, 0.0, truncation);
    zkTextLayoutPath const path(horizontalLine(100), truncation, 1, 1,
                                zkLength(0, zkLength::kUnitNumber), zkLength(0, zkLength::kUnitNumber));
    zkTextLayoutShape const shape(zkPath2D(zkRect2D(0, 0, 40, 30)), 0.0, truncation);
    struct Case {
        char const* name;
        // The table holds references, so the layouts above must stay alive until the loop ends.
        zkTextLayoutABC const& layout;
        bool adjust;
        double height;
        bool truncate;
    };
    // Truncation starts strictly above the limit: 20.0 fits into 20, 20.5 does not. Without boxes
    // the limit is 0, so 0.1 is already too much. A path truncates even at height 0, while an
    // anchor without limits does not at 1000.
    Case const cases[] = {
        {"anchor without limits", free, false, 1000.0, false},
        {"anchor at its maximum height", capped, true, 20.0, false},
        {"anchor above its maximum height", capped, true, 20.5, true},
        {"limits of 0.01 are none", tiny, false, 5.0, false},
        {"boxes at their height", boxes, true, 25.0, false},
        {"boxes above their height", boxes, true, 25.1, true},
        {"no boxes, height 0", noBoxes, true, 0.0, false},
        {"no boxes, height 0.1", noBoxes, true, 0.1, true},
        {"path", path, true, 0.0, true},
        {"shape at its height", shape, true, 30.0, false},
        {"shape above its height", shape, true, 30.5, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layout.doAdjust(), c.adjust);
        EXPECT_EQ(c.layout.doTruncate(c.height), c.truncate);
    }
}

TEST(zkTextLayout, PathOffsetsArePercentagesOfThePathLength)
{
    zkTextTruncation const truncation;
    zkTextLayoutPath const relative(horizontalLine(200), truncation, 1, 1,
                                    zkLength(0.25, zkLength::kUnitPercent),
                                    zkLength(0.1, zkLength::kUnitPercent));
    // Both offsets are fractions of the path's length, the vertical one too: 0.25 * 200 is 50 and
    // 0.1 * 200 is 20.
    EXPECT_NEAR(relative.getHOffset(), 50.0, 1e-9);
    EXPECT_NEAR(relative.getVOffset(), 20.0, 1e-9);
    zkTextLayoutPath const absolute(horizontalLine(200), truncation, 1, 1, zkLength(7, 6),
                                    zkLength(1, 11));
    // Lengths in other units ignore the path and are converted to points: 7 in unit 6 stays 7, and
    // 1 in unit 11 becomes 72.
    EXPECT_DOUBLE_EQ(absolute.getHOffset(), 7.0);
    EXPECT_DOUBLE_EQ(absolute.getVOffset(), 72.0);
    EXPECT_FALSE(absolute.doRotate()) << "a path layout never rotates";
}

TEST(zkTextRotation, RotatesAboveAHundredthOfADegreeAboutItsPivot)
{
    // A hundredth of a degree is about 0.00017453 radians, so 0.0001745 falls just short of it.
    // The sign is ignored: -0.0002 counts as a rotation.
    EXPECT_FALSE(zkTextRotation(0.0001745).doRotate());
    EXPECT_TRUE(zkTextRotation(-0.0002).doRotate());
    zkTextRotation turn(0.7);
    turn.setPivotPoint(zkPoint2D(30, -12));
    zkPoint2D pivot(30, -12);
    // The pivot must map to itself; a rotation about the origin would move it.
    zkPoint2D moved = turn.getTransform().transform(pivot);
    EXPECT_NEAR(moved.x, 30.0, 1e-9);
    EXPECT_NEAR(moved.y, -12.0, 1e-9);
    // This point lies 10 to the right of the pivot, so after the turn it lies 10 * cos(0.7) and 10
    // * sin(0.7) away from it.
    zkPoint2D away = turn.getTransform().transform(zkPoint2D(40, -12));
    EXPECT_NEAR(away.x, 30 + 10 * std::cos(0.7), 1e-9);
    EXPECT_NEAR(away.y, -12 + 10 * std::sin(0.7), 1e-9);
    // With angle 0 the transform can still be applied and leaves points where they are.
    zkPoint2D still = zkTextRotation(0.0).getTransform().transform(zkPoint2D(3, 4));
    EXPECT_NEAR(still.x, 3.0, 1e-12);
    EXPECT_NEAR(still.y, 4.0, 1e-12);
}

TEST(zkTextLayout, ClonesKeepTheKindAndDumpAlike)
{
    zkTextTruncation const truncation;
    std::vector<std::unique_ptr<zkTextLayoutABC>> layouts;
    layouts.emplace_back(new zkTextLayoutAnchor(anchorWith(10, 10), 0.3, truncation));
    layouts.emplace_back(new zkTextLayoutBox(zkTextBox(zkPoint2D(1, 2), zkSize2D(3, 4), 5), 0.0,
                                             truncation));
    layouts.emplace_back(new zkTextLayoutPath(horizontalLine(10), truncation, 2, 3,
                                              zkLength(1, 6), zkLength(2, 6)));
    layouts.emplace_back(new zkTextLayoutShape(zkPath2D(zkRect2D(0, 0, 4, 4)), 1.0, truncation));
    for (auto const& layout : layouts) {
        std::unique_ptr<zkTextLayoutABC> const clone(layout->clone());
        EXPECT_EQ(clone->getClassID(), layout->getClassID());
        // Comparing dumps covers the stored values as well, where the class ID alone would only
        // prove the kind.
        EXPECT_EQ(dump(*clone), dump(*layout));
        EXPECT_NE(dump(*layout).find("mAngle"), std::string::npos);
        EXPECT_EQ(clone->getNumOfParagraphStyles(), 0u);
    }
    // The pivot is set through the base class and must reach the layout's own rotation.
    layouts[0]->setPivotPoint(zkPoint2D(9, 9));
    EXPECT_EQ(layouts[0]->getRotation().getPivotPoint(), zkPoint2D(9, 9));
    EXPECT_EQ(layouts[0]->serialize(2, 3, 0, 0, "").getStringSTL(), "");
}

TEST(zkTextLayoutBox, BoxesAreReadByIndex)
{
    zkTextLayoutBox const layout({zkTextBox(zkPoint2D(), zkSize2D(50, 10), 1),
                                  zkTextBox(zkPoint2D(0, 20), zkSize2D(60, 15), 7)},
                                 0.0, zkTextTruncation());
    EXPECT_DOUBLE_EQ(layout.getTextBox(1).getWidth(), 60.0);
    EXPECT_EQ(layout.getTextBox(1).getAnchorAlignment(), 7);
    // Index 2 is the first invalid one for two boxes. The error must name the getter and carry
    // both the size and the index as text.
    auto const failure = failureOf([&] { layout.getTextBox(2); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.function, "getTextBox");
    EXPECT_EQ(failure.detail("mTextBoxes.size()"), "2") << failure.dump;
    EXPECT_EQ(failure.detail("index"), "2") << failure.dump;
}
