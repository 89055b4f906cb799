/*
 * Checks a text made of runs together with the layout that places them: at an anchor, along a path
 * or in a shape. A text is built from runs and a layout it takes over; the layout yields line
 * bounds, start points and rotation, which the tests compare with widths measured in the same
 * default font. A layout that counts its living objects shows who owns it across copies,
 * assignments and failed constructions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkText.h"
#include "zkTextConstants.h"
#include "zkTextLayoutAnchor.h"
#include "zkTextLayoutPath.h"
#include "zkTextLayoutShape.h"
#include "zkXMLNode.h"

#include "../../zkTextTestSupport.h"

using namespace zkGRAPH;
using zkTextTest::failureOf;

namespace {

// An anchor layout that counts how many of its kind are alive.
class CountedLayout : public zkTextLayoutAnchor {
public:
    // Goes up in both constructors and down in the destructor, so it returns to 0 only when each
    // layout has been deleted.
    static inline int sAlive = 0;
    explicit CountedLayout(double angle)
        : zkTextLayoutAnchor(zkTextAnchor(zkPoint2D(), 1, 1, zkTextConstants::kNoMaxWidth, 0.0),
                             angle, zkTextTruncation())
    {
        ++sAlive;
    }
    // The generated copy constructor would not count, and the destructor would then drive the
    // number below 0.
    CountedLayout(CountedLayout const& other) : zkTextLayoutAnchor(other) { ++sAlive; }
    ~CountedLayout() override { --sAlive; }
    // The inherited clone() would not create this type, so clones would escape the count.
    zkTextLayoutABC* clone() const override { return new CountedLayout(*this); }
};

// The caller gets an object it must hand to a zkText, which then deletes it. The maximum height is
// 20, which the truncation test relies on.
zkTextLayoutABC* anchorLayout(double angle = 0.0)
{
    return new zkTextLayoutAnchor(zkTextAnchor(zkPoint2D(), 1, 1, zkTextConstants::kNoMaxWidth,
                                               20.0),
                                  angle, zkTextTruncation());
}

zkTextRun runOf(std::vector<zkString_v3> const& lines)
{
    return zkTextRun(lines, zkTextFont(), zkTextPaint(), zkTextStroke(),
                     zkTextKerning({}, {}, {}, {}));
}

// Uses the default font, as runOf() does, so measured and laid out widths can be compared.
double widthOf(char const* text)
{
    return zkTextFont().getStringWidth(text);
}

// The line lies at y = 50, so a glyph placed on it cannot be confused with one left at the origin.
zkPath2D horizontalLine(double length)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 50));
    path.lineTo(zkPoint2D(length, 50));
    return path;
}

} // namespace

TEST(zkText, OneRunAtAnAnchorStartsAtItsBaseline)
{
    zkText const text(runOf({"Hello"}), anchorLayout());
    zkRect2D const line = text.getRun(0).getLineBounds(0);
    EXPECT_TRUE(text.getLineBounds(0) == line);
    EXPECT_EQ(text.getRun(0).getStartPoint(0), zkPoint2D(line.getLeft(), 0.0));
    EXPECT_TRUE(text.getNonRotatedBounds() == line);
    EXPECT_TRUE(text.getBounds() == line);
    EXPECT_FALSE(text.isEmpty());
    // The failure must name both the number of lines and the index asked for, here 1 and 1: the
    // first index past the end.
    auto const failure = failureOf([&] { text.getLineBounds(1); });
    EXPECT_EQ(failure.detail("mLineBounds.size()"), "1") << failure.dump;
    EXPECT_EQ(failure.detail("lineIndex"), "1") << failure.dump;
}

TEST(zkText, RunsContinueTheLineTheRunBeforeEnded)
{
    zkText const oneLine({runOf({"Wide"}), runOf({"next"})}, anchorLayout());
    double const wide = widthOf("Wide");
    EXPECT_NEAR(oneLine.getLineBounds(0).getWidth(), wide + widthOf("next"), 1e-9);
    EXPECT_NEAR(oneLine.getRun(1).getStartPoint(0).x, wide, 1e-9);
    EXPECT_DOUBLE_EQ(oneLine.getRun(1).getStartPoint(0).y, 0.0);

    // A new run does not start a new line. The two lines of the first run and the one of the
    // second make two lines in total, "first" and "secondthird", so index 2 is already out of
    // range.
    zkText const twoLines({runOf({"first", "second"}), runOf({"third"})}, anchorLayout());
    EXPECT_NEAR(twoLines.getLineBounds(1).getWidth(), widthOf("second") + widthOf("third"), 1e-9);
    // The last line, not the first, starts at the anchor point.
    EXPECT_EQ(twoLines.getRun(0).getStartPoint(1), zkPoint2D(0.0, 0.0));
    EXPECT_NEAR(twoLines.getRun(1).getStartPoint(0).x, widthOf("second"), 1e-9);
    EXPECT_THROW(twoLines.getLineBounds(2), zkException);
}

TEST(zkText, WithoutRunsTheTextIsOneEmptyLine)
{
    zkText const text(std::vector<zkTextRun>{}, anchorLayout());
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(text.getLineBounds(0) == zkRect2D());
    EXPECT_TRUE(text.getNonRotatedBounds() == zkRect2D());
    EXPECT_EQ(text.getNumOfRuns(), 0u);
    auto const failure = failureOf([&] { text.getRun(0); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.detail("mRuns.size()"), "0") << failure.dump;
}

TEST(zkText, AShapeLayoutComputesNoLines)
{
    // No line is stored, not even an empty one, so index 0 already fails. The bounds of the whole
    // text are still available and empty.
    zkText const text(runOf({"x"}), new zkTextLayoutShape(zkPath2D(zkRect2D(0, 0, 50, 50)), 0.0,
                                                           zkTextTruncation()));
    auto const failure = failureOf([&] { text.getLineBounds(0); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.detail("mLineBounds.size()"), "0") << failure.dump;
    EXPECT_TRUE(text.getBounds() == zkRect2D());
}

TEST(zkText, PathLayoutsPlaceGlyphsFromTheAlignedStart)
{
    zkTextTruncation const truncation;
    // The offset of 150 lies beyond the path of length 100, so no glyph is visible. The line
    // bounds keep the full width all the same.
    zkText const far(runOf({"ab"}),
                     new zkTextLayoutPath(horizontalLine(100), truncation, 1, 4,
                                          zkLength(150, zkLength::kUnitNumber),
                                          zkLength(0, zkLength::kUnitNumber)));
    EXPECT_EQ(far.getRun(0).getGlyphLine(0).getNumOfVisibleGlyphs(), 0u);
    EXPECT_NEAR(far.getLineBounds(0).getWidth(), widthOf("a") + widthOf("b"), 1e-9);

    zkText const centred(runOf({"ab"}),
                         new zkTextLayoutPath(horizontalLine(100), truncation,
                                              zkTextConstants::kHAlignCenter, 4,
                                              zkLength(30, zkLength::kUnitNumber),
                                              zkLength(0, zkLength::kUnitNumber)));
    double const width = centred.getLineBounds(0).getWidth();
    zkTextGlyphs const& glyphs = centred.getRun(0).getGlyphLine(0);
    ASSERT_EQ(glyphs.getNumOfVisibleGlyphs(), 2u);
    // Centring alone sets the start: a width of 20 would begin at 40, not at 70 with the offset of
    // 30 added.
    EXPECT_NEAR(glyphs.getPosition(0).x, (100 - width) / 2, 1e-9) << "the offset is ignored";
    EXPECT_NEAR(glyphs.getPosition(0).y, 50.0, 1e-9);
}

TEST(zkText, RotationTurnsTheFrameAboutTheOriginAndSetsThePivot)
{
    // An angle this small counts as no rotation, so the bounds stay exactly equal and the pivot is
    // not set.
    zkText const still(runOf({"Turn"}), anchorLayout(0.00017));
    EXPECT_TRUE(still.getBounds() == still.getNonRotatedBounds());
    EXPECT_EQ(still.getLayout()->getRotation().getPivotPoint(), zkPoint2D());

    double const angle = 0.5;
    zkText const turned(runOf({"Turn"}), anchorLayout(angle));
    zkRect2D const flat = turned.getNonRotatedBounds();
    zkTransform2D turn;
    turn.setToRotation(angle, zkPoint2D());
    // The expected bounds come from turning the outline of the flat bounds about the origin. The
    // pivot stored in the layout is a different point, the middle of the flat bounds.
    zkPath2D expected(flat);
    expected.transform(turn);
    zkRect2D const bounds = turned.getBounds();
    EXPECT_NEAR(bounds.getLeft(), expected.getBounds().getLeft(), 1e-9);
    EXPECT_NEAR(bounds.getTop(), expected.getBounds().getTop(), 1e-9);
    EXPECT_NEAR(bounds.getWidth(), expected.getBounds().getWidth(), 1e-9);
    EXPECT_EQ(turned.getLayout()->getRotation().getPivotPoint(), flat.getMidPoint());
    EXPECT_EQ(turned.getFrame().getNumOfPoints(), 4u);
}

TEST(zkText, AdjustAndTruncateAskTheLayout)
{
    zkText text(runOf({"x"}), anchorLayout());
    EXPECT_DOUBLE_EQ(text.adjust(), 0.0);
    // The limit is the anchor's maximum height of 20, and a height equal to it still fits.
    EXPECT_FALSE(text.truncate(20.0));
    EXPECT_TRUE(text.truncate(20.5));
    EXPECT_DOUBLE_EQ(text.getTextHeight(), 0.0);
}

TEST(zkText, CopiesOwnTheirLayoutAndKeepTheCaches)
{
    ASSERT_EQ(CountedLayout::sAlive, 0);
    {
        auto text = std::make_unique<zkText>(runOf({"Copy"}), new CountedLayout(0.3));
        zkText copy(*text);
        // One layout belongs to the text and one is the clone held by the copy.
        EXPECT_EQ(CountedLayout::sAlive, 2);
        // Read before the original is destroyed, to show that the copy has kept the same result.
        zkRect2D const bounds = text->getBounds();
        text.reset();
        EXPECT_EQ(CountedLayout::sAlive, 1);
        EXPECT_TRUE(copy.getBounds() == bounds);
        EXPECT_DOUBLE_EQ(copy.getLayout()->getRotation().getAngle(), 0.3);
        zkText other(runOf({"other"}), new CountedLayout(0.0));
        other = copy;
        // The assignment deletes the old layout of `other` and clones the one of `copy`, so the
        // number stays at 2.
        EXPECT_EQ(CountedLayout::sAlive, 2);
        EXPECT_TRUE(other.getBounds() == bounds);
        EXPECT_EQ(other.serialize(2, 3, 0, 0, "").getStringSTL(), "");
        std::string const dump = other.serialize(2, 3, -1, 0, "").getStringSTL();
        EXPECT_NE(dump.find("mNonRotatedBounds"), std::string::npos);
        EXPECT_NE(dump.find("zkTextLayoutABC"), std::string::npos);
    }
    EXPECT_EQ(CountedLayout::sAlive, 0);
}

TEST(zkText, FailedConstructionsDeleteTheLayout)
{
    auto const noLayout = failureOf([] { zkText(runOf({"x"}), nullptr); });
    EXPECT_EQ(noLayout.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(noLayout.function, "zkText");

    ASSERT_EQ(CountedLayout::sAlive, 0);
    // The text owns the layout from the call on, so it has to delete it even when the constructor
    // throws, since no destructor runs then.
    EXPECT_THROW(zkText(runOf({}), new CountedLayout(0.0)), std::out_of_range);
    EXPECT_EQ(CountedLayout::sAlive, 0) << "a run without lines must not leak the layout";
}

TEST(zkText, ATextFromMarkupHasNoLayoutToAsk)
{
    zkXMLNodeCounter nodes;
    // This constructor sets neither runs nor layout. The calls below need a layout and must report
    // the null pointer, not follow it.
    zkText text(zkXMLNode(nodes, 140, zkString_v3("text"), zkXMLAttributes()));
    EXPECT_EQ(text.getLayout(), nullptr);
    EXPECT_TRUE(text.isEmpty());
    for (auto const& call : std::vector<std::function<void()>>{
             [&] { text.getBounds(); }, [&] { text.getLineBounds(0); },
             [&] { text.truncate(1.0); }, [&] { text.adjust(); }, [&] { text.getTextHeight(); }}) {
        EXPECT_EQ(failureOf(call).errorID, zkErrorConstants::kNullPointer);
    }
    // Copying must cope with the missing layout, as there is nothing to clone.
    zkText const copy(text);
    EXPECT_EQ(copy.getLayout(), nullptr);
}
