/*
 * Drives the title block of a chart through assign statements and checks the parts it creates, its
 * measured size, its placement and the layer it builds. A statement creates, replaces or deletes
 * the title, subtitle and background; setUpDimension() then measures them, one of the positioning
 * methods sets the corner and adjusts the rectangle passed in, and fineTunePosition() recentres
 * the result. Size must be known before position, so the tests measure the block or set its width
 * and height before placing it. Rectangles are left, top, right, bottom.
 */
#include "zkTitle.h"

#include "zkAssign.h"
#include "zkBasicStroke.h"
#include "zkError.h"
#include "zkFloatArray.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using Rect = std::array<float, 4>;
// One statement argument: omitted, a text, a number or a float array.
using Arg = std::variant<std::monostate, std::wstring, float, std::vector<float>>;

// The title is built from the address of the settings, so they are declared before it and outlive
// it.
struct Title : ::testing::Test {
    zkUserSettings settings;
    zkTitle title{&settings};

    // Builds a statement from the arguments in order and hands it to the title. Numbers travel as
    // floats even where the title keeps a whole number or a flag, so location 7 is written 7.0f.
    // An omitted argument in the middle still needs its void, or the later ones would move up one
    // position; trailing ones can simply be left off.
    void send(long fnIndex, const std::vector<Arg>& args)
    {
        zkAssign statement(&settings, fnIndex);
        for (const Arg& a : args) {
            if (std::holds_alternative<std::monostate>(a))
                statement.addVoid();
            else if (auto* text = std::get_if<std::wstring>(&a))
                statement.addString(*text);
            else if (auto* number = std::get_if<float>(&a))
                statement.addFloat(*number);
            else {
                // The other three alternatives are ruled out above, so this get cannot throw.
                const std::vector<float>& items = std::get<std::vector<float>>(a);
                statement.addFloatArray(static_cast<long>(items.size()), items.data());
            }
        }
        title.assign(&statement);
        ASSERT_FALSE(title.isError());
    }
    Rect bounds() { return {title.getLeft(), title.getTop(), title.getLeft() + title.getWidth(),
                            title.getTop() + title.getHeight()}; }
    static Rect boundsOf(zkGObject_OLD* part)
    {
        Rect r{};
        part->getBounds(r.data());
        return r;
    }
    std::array<float, 4> margins() const
    {
        std::array<float, 4> m{};
        title.getMargins(m.data());
        return m;
    }
};

TEST_F(Title, ANewBlockHasNoPartsAndTheDefaults)
{
    EXPECT_EQ(title.getID(), zkGObject_OLD::kTitle);
    EXPECT_EQ(title.getTitle(), nullptr);
    EXPECT_EQ(title.getSubTitle(), nullptr);
    EXPECT_EQ(title.getBackground(), nullptr);
    EXPECT_EQ(title.getLocation(), 2);
    EXPECT_FALSE(title.getDoPlaceInside());
    EXPECT_EQ(title.getTitleAlignment(), 2);
    EXPECT_EQ(margins(), (std::array<float, 4>{25, 25, 25, 25}));
    EXPECT_TRUE(title.getUseRelativeMargins());
}

// A text statement describes both texts at once: an omitted argument removes its text instead of
// leaving the earlier one in place. New texts get the block's own look, a bold centred title and a
// plain subtitle.
TEST_F(Title, TextsAreCreatedByTheirArgumentAndDeletedWhenOmitted)
{
    send(zkFunction::kTitleText, {std::wstring(L"Sales"), std::wstring(L"2026")});
    ASSERT_NE(title.getTitle(), nullptr);
    ASSERT_NE(title.getSubTitle(), nullptr);
    EXPECT_EQ(title.getTitle()->getInputString(), L"Sales");
    EXPECT_EQ(title.getSubTitle()->getInputString(), L"2026");
    EXPECT_EQ(title.getTitle()->getFont()->getStyle(), zkFont_OLD::kBold);
    EXPECT_EQ(title.getSubTitle()->getFont()->getStyle(), zkFont_OLD::kPlain);
    EXPECT_EQ(title.getTitle()->getHAlignment(), zkText_OLD::kHCenter);

    // The first argument omitted: the title goes, the subtitle stays.
    send(zkFunction::kTitleText, {std::monostate{}, std::wstring(L"Q3")});
    EXPECT_EQ(title.getTitle(), nullptr);
    ASSERT_NE(title.getSubTitle(), nullptr);
    EXPECT_EQ(title.getSubTitle()->getInputString(), L"Q3");
}

// A style statement may come before any text; it then creates the text with an empty string. The
// second argument is the size, the third the font style and the fifth the alignment.
TEST_F(Title, StylesCreateTheirTextAndKeepTheBlocksDefaultsForOmittedArguments)
{
    // Only a size: style and alignment come from the block, not from the text's own reading.
    send(zkFunction::kTitleStyle, {std::monostate{}, 20.0f});
    ASSERT_NE(title.getTitle(), nullptr);
    EXPECT_EQ(title.getTitle()->getInputString(), L"");
    EXPECT_EQ(title.getTitle()->getFont()->getStyle(), zkFont_OLD::kBold);
    EXPECT_EQ(title.getTitle()->getHAlignment(), zkText_OLD::kHCenter);
    EXPECT_FLOAT_EQ(title.getTitle()->getFont()->getSize(), 20.0f);

    send(zkFunction::kTitleSubStyle, {std::monostate{}, 9.0f});
    ASSERT_NE(title.getSubTitle(), nullptr);
    EXPECT_EQ(title.getSubTitle()->getFont()->getStyle(), zkFont_OLD::kPlain);

    // Given style and alignment are kept.
    send(zkFunction::kTitleStyle,
         {std::monostate{}, 12.0f, 2.0f, std::monostate{}, static_cast<float>(zkText_OLD::kHRight)});
    EXPECT_EQ(title.getTitle()->getFont()->getStyle(), 2);
    EXPECT_EQ(title.getTitle()->getHAlignment(), zkText_OLD::kHRight);
}

// The order is location, inside flag, x offset, y offset, subtitle offset, alignment. The second
// statement gives just the location, and the other five return to their defaults instead of
// keeping the values of the first.
TEST_F(Title, EveryOptionsStatementSetsAllSixFields)
{
    send(zkFunction::kTitleOptions, {7.0f, 1.0f, 5.0f, -4.0f, 3.0f, 3.0f});
    EXPECT_EQ(title.getLocation(), 7);
    EXPECT_TRUE(title.getDoPlaceInside());
    EXPECT_FLOAT_EQ(title.getXOffsetDC(), 5);
    EXPECT_FLOAT_EQ(title.getYOffsetDC(), -4);
    EXPECT_FLOAT_EQ(title.getSubTitleOffsetDC(), 3);
    EXPECT_EQ(title.getTitleAlignment(), 3);

    send(zkFunction::kTitleOptions, {9.0f});
    EXPECT_EQ(title.getLocation(), 9);
    EXPECT_FALSE(title.getDoPlaceInside());
    EXPECT_FLOAT_EQ(title.getXOffsetDC(), 0);
    EXPECT_FLOAT_EQ(title.getYOffsetDC(), 0);
    EXPECT_FLOAT_EQ(title.getSubTitleOffsetDC(), 0);
    EXPECT_EQ(title.getTitleAlignment(), 2);
}

// The first item is the relative flag and the rest are margins: one value serves all four sides,
// two alternate (6, 9 becomes 6, 9, 6, 9), four are taken as they stand. With any other count the
// flag is ignored too, even though a background is still created.
TEST_F(Title, BackgroundMarginsDependOnTheNumberOfItems)
{
    struct Case {
        std::vector<float> items;
        bool relative;
        std::array<float, 4> margins;
    };
    const Case cases[] = {
        {{0, 6}, false, {6, 6, 6, 6}},
        {{0, 6, 9}, false, {6, 9, 6, 9}},
        {{1, 1, 2, 3, 4}, true, {1, 2, 3, 4}},
        // Other counts change neither the margins nor the flag.
        {{0}, true, {25, 25, 25, 25}},
        {{0, 1, 2, 3}, true, {25, 25, 25, 25}},
        {{0, 1, 2, 3, 4, 5}, true, {25, 25, 25, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.size());
        // Clears what the previous case set; the last three cases expect the default margins and
        // would otherwise see 1, 2, 3, 4.
        title.setDefaults();
        // The braces make the whole array one argument, not one argument per number.
        send(zkFunction::kTitleBackgroundOptions, {c.items});
        EXPECT_NE(title.getBackground(), nullptr);
        EXPECT_EQ(title.getUseRelativeMargins(), c.relative);
        EXPECT_EQ(margins(), c.margins);
    }
}

// Margins and their flag are kept by the title block, not by the background shape. Replacing the
// shape therefore resets its outline and border but leaves the margins of 4 alone.
TEST_F(Title, ABackgroundStatementStartsAgainFromTheDefaultRectangle)
{
    send(zkFunction::kTitleBackgroundOptions, {std::vector<float>{0, 4}, 2.0f});
    ASSERT_NE(title.getBackground(), nullptr);
    send(zkFunction::kTitleBackground, {std::wstring(L"red")});
    ASSERT_NE(title.getBackground(), nullptr);
    // The oval is gone, the margins stay.
    EXPECT_EQ(boundsOf(title.getBackground()), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(margins(), (std::array<float, 4>{4, 4, 4, 4}));
    EXPECT_FALSE(title.getUseRelativeMargins());
    ASSERT_NE(title.getBackground()->getBorderStroke(), nullptr);
    EXPECT_FLOAT_EQ(title.getBackground()->getBorderStroke()->getLineWidth(), 1);
}

// The width is that of the wider text, here the title. The gap between the lines is the mean of
// the two fonts' leadings, as no subtitle offset is set.
TEST_F(Title, WithoutBackgroundTheBlockIsAsLargeAsItsTexts)
{
    send(zkFunction::kTitleText, {std::wstring(L"A wide title"), std::wstring(L"Sub")});
    title.setUpDimension();
    const float tw = title.getTitle()->getWidth(), th = title.getTitle()->getHeight();
    const float sh = title.getSubTitle()->getHeight();
    const float gap = (title.getTitle()->getFont()->getLeading() +
                       title.getSubTitle()->getFont()->getLeading()) * 0.5f;
    EXPECT_FLOAT_EQ(title.getWidth(), tw);
    EXPECT_FLOAT_EQ(title.getHeight(), th + sh + gap);
    EXPECT_FLOAT_EQ(title.getSubTitleGap(), gap);
}

// The default margin of 25 is relative: a quarter of the line height, rounded. A line height of 20
// would give 5 on each side, so the width is the text plus 10, plus 1 for the border, half a point
// on each side. With the flag at 0 the same 25 is taken as points and adds 50.
TEST_F(Title, MarginsAreHundredthsOfTheLineHeightOrPoints)
{
    send(zkFunction::kTitleText, {std::wstring(L"Title")});
    send(zkFunction::kTitleBackground, {});
    title.setUpDimension();
    const float tw = title.getTitle()->getWidth(), th = title.getTitle()->getHeight();
    const float m = zkGRAPH::zkMath::roundToShort(title.getLineHeight() * 0.25f);
    EXPECT_FLOAT_EQ(title.getWidth(), tw + 2 * m + 1);
    EXPECT_FLOAT_EQ(title.getHeight(), th + 2 * m + 1);
    EXPECT_FLOAT_EQ(boundsOf(title.getBackground())[2] - boundsOf(title.getBackground())[0],
                    title.getWidth());

    send(zkFunction::kTitleBackgroundOptions, {std::vector<float>{0, 25}});
    // The new margins show in the size only after measuring again.
    title.setUpDimension();
    EXPECT_FLOAT_EQ(title.getWidth(), tw + 50 + 1);
    EXPECT_FLOAT_EQ(title.getHeight(), th + 50 + 1);
}

// A 40 by 20 block without background in the area (0, 0, 200, 100), free (10, 10, 190, 90).
TEST_F(Title, InsideTheBlockTakesItsCornerAndShrinksTheFreeRectangle)
{
    struct Case {
        short location;
        std::array<float, 2> corner;
        Rect free;
    };
    // Outer locations take their edge from the free rectangle, middle ones centre on the area.
    // Location 3 starts at 190 - 40 = 150, which becomes the new right edge of free, while its top
    // edge moves down to 10 + 20 = 30. Location 2 is centred at (200 - 40) / 2 = 80 and takes
    // space from the top alone. Location 5 lies in the middle and takes none.
    const Case cases[] = {
        {1, {10, 10}, {50, 30, 190, 90}},  {2, {80, 10}, {10, 30, 190, 90}},
        {3, {150, 10}, {10, 30, 150, 90}}, {4, {10, 40}, {50, 10, 190, 90}},
        {5, {80, 40}, {10, 10, 190, 90}},  {6, {150, 40}, {10, 10, 150, 90}},
        {7, {10, 70}, {50, 10, 190, 70}},  {8, {80, 70}, {10, 10, 190, 70}},
        {9, {150, 70}, {10, 10, 150, 70}},
        // User-defined: the area's corner, free unchanged.
        {0, {0, 0}, {10, 10, 190, 90}},
    };
    const Rect area{0, 0, 200, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        title.setLocation(c.location);
        title.setLeft(0);
        title.setTop(0);
        title.setWidth(40);
        title.setHeight(20);
        // The rectangle is both input and output, so each case needs a fresh one.
        Rect free{10, 10, 190, 90};
        title.setUpPositionInside(area.data(), free.data());
        EXPECT_FLOAT_EQ(title.getLeft(), c.corner[0]);
        EXPECT_FLOAT_EQ(title.getTop(), c.corner[1]);
        EXPECT_EQ(free, c.free);
    }
}

TEST_F(Title, OutsideTheBlockTakesTheGapsAndLandsOnWholePoints)
{
    struct Case {
        short location;
        std::array<float, 2> corner;
        Rect free;
    };
    // Gaps 1, 2, 3, 4 for left, top, right, bottom; a 41 by 21 block centres on free.
    const Case cases[] = {
        {2, {80, 10}, {10, 33, 191, 90}},  {7, {10, 69}, {52, 10, 191, 65}},
        {6, {150, 40}, {10, 10, 147, 90}}, {0, {5, 6}, {10, 10, 191, 90}},
    };
    // Its corner differs from that of free, so the case for location 0 shows that a user-defined
    // block starts at the reference rectangle.
    const Rect reference{5, 6, 300, 300};
    const float gaps[4] = {1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        title.setLocation(c.location);
        title.setLeft(0);
        title.setTop(0);
        title.setWidth(41);
        title.setHeight(21);
        Rect free{10, 10, 191, 90};
        // For location 2 the new top of free is 10 + 21 + 2 = 33: block height plus the top gap.
        // For location 7 the block starts at 90 - 21 = 69, free ends at 69 - 4 = 65 and its left
        // edge moves to 10 + 41 + 1 = 52. Location 6 would be centred vertically at 50 - 10.5 =
        // 39.5 and is rounded to 40.
        title.setUpPositionOutside1(reference.data(), gaps, free.data());
        EXPECT_FLOAT_EQ(title.getLeft(), c.corner[0]);
        EXPECT_FLOAT_EQ(title.getTop(), c.corner[1]);
        EXPECT_EQ(free, c.free);
    }
}

// Here the frame keeps its size and the block goes outside it, so the rectangle grows where the
// inside placement shrinks it. At location 2 the block's top is 10 - 20 = -10, which becomes the
// frame's top. At location 9 the block sits at the lower right corner (190, 90) and stretches the
// frame to 230 and 110. Centring uses the separate rectangle: 100 - 20 = 80.
TEST_F(Title, AroundAFixedFrameTheFrameGrowsByTheBlock)
{
    struct Case {
        short location;
        std::array<float, 2> corner;
        Rect frame;
    };
    const Case cases[] = {
        {2, {80, -10}, {10, -10, 190, 90}},
        {9, {190, 90}, {10, 10, 230, 110}},
        {4, {-30, 40}, {-30, 10, 190, 90}},
    };
    const Rect centre{0, 0, 200, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        title.setLocation(c.location);
        title.setLeft(0);
        title.setTop(0);
        title.setWidth(40);
        title.setHeight(20);
        Rect frame{10, 10, 190, 90};
        title.setUpPositionOutside2(centre.data(), centre.data(), frame.data());
        EXPECT_FLOAT_EQ(title.getLeft(), c.corner[0]);
        EXPECT_FLOAT_EQ(title.getTop(), c.corner[1]);
        EXPECT_EQ(frame, c.frame);
    }
}

// The block's own left edge moves so that block and shadow together start at the edge of the free
// rectangle. With an offset of -5 the shadow sticks out to the left and the block starts at 5;
// with +5 it sticks out to the right and the block stays at 0.
TEST_F(Title, AShadowToTheLeftPushesTheBlockRight)
{
    send(zkFunction::kTitleText, {std::wstring(L"T")});
    send(zkFunction::kTitleBackground, {std::monostate{}, std::monostate{}, 0.0f,
                                        std::monostate{}, std::monostate{}, std::monostate{}});
    ASSERT_NE(title.getBackground(), nullptr);
    struct Case {
        float xShadow;
        float left;
    };
    for (const Case c : {Case{-5, 5}, Case{5, 0}}) {
        SCOPED_TRACE(c.xShadow);
        zkShadow_OLD shadow;
        shadow.setXOffset(c.xShadow);
        shadow.setYOffset(0);
        title.getBackground()->setShadow(&shadow);
        title.setLocation(1);
        title.setUpDimension();
        // This width does not include the shadow, which is why the new left edge of free is
        // expected 5 beyond it.
        const float width = title.getWidth();
        Rect free{0, 0, 300, 300};
        // One array serves as area and as free rectangle, so it is read and shrunk in the same
        // call.
        title.setUpPositionInside(free.data(), free.data());
        EXPECT_FLOAT_EQ(title.getLeft(), c.left);
        EXPECT_FLOAT_EQ(free[0], width + 5) << "full width grows by the shadow either way";
    }
}

// A block with a 1-point border and a shadow up and to the left, placed at (13, 17): each
// location recentres its own axes on the area and keeps the other coordinate as it is, and a
// second fine-tuning changes nothing.
TEST_F(Title, FineTuningRecentresOnlyItsOwnAxesAndStaysPut)
{
    send(zkFunction::kTitleText, {std::wstring(L"Title")});
    send(zkFunction::kTitleBackground, {});
    ASSERT_NE(title.getBackground(), nullptr);
    zkShadow_OLD shadow;
    shadow.setXOffset(-4);
    shadow.setYOffset(-3);
    title.getBackground()->setShadow(&shadow);
    // The expected positions below contain half of this border as a fixed 0.5, so they hold only
    // for a width of 1.
    ASSERT_FLOAT_EQ(title.getBorderWidth(), 1);
    struct Case {
        float location;
        bool inside;
        bool centreX;
        bool centreY;
    };
    // The middle column (2, 5, 8) recentres x and the middle row (4, 5, 6) recentres y; location 5
    // does both. Corners, the user-defined location 0 and the blocks placed inside keep their
    // position on both axes.
    const Case cases[] = {
        {1, false, false, false}, {2, false, true, false}, {3, false, false, false},
        {4, false, false, true},  {5, false, true, true},  {6, false, false, true},
        {7, false, false, false}, {8, false, true, false}, {9, false, false, false},
        {0, false, false, false}, {5, true, false, false}, {2, true, false, false},
    };
    const Rect area{0, 0, 200, 100};
    const float xOff = 6, yOff = -2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << (c.inside ? " inside" : ""));
        send(zkFunction::kTitleOptions, {c.location, c.inside ? 1.0f : 0.0f, xOff, yOff});
        title.setUpDimension();
        // Set after measuring and away from any centred position, so a coordinate that is still 13
        // or 17 was clearly left alone.
        title.setLeft(13);
        title.setTop(17);
        const float w = title.getWidth(), h = title.getHeight();
        // Half the border, and the shadow's reach to the left and up.
        const float x = 100 - w * 0.5f + xOff + 0.5f + 4;
        // For a height of 30 this is 50 - 15 - 2 + 0.5 + 3 = 36.5. The result does not depend on
        // the starting position, which is what allows a repeated call to change nothing.
        const float y = 50 - h * 0.5f + yOff + 0.5f + 3;
        title.fineTunePosition(area.data());
        EXPECT_FLOAT_EQ(title.getLeft(), c.centreX ? x : 13);
        EXPECT_FLOAT_EQ(title.getTop(), c.centreY ? y : 17);
        // The block and its text are both recorded, since the text is moved along with the block
        // and could drift on its own.
        const Rect once = bounds();
        const Rect part = boundsOf(title.getTitle());
        title.fineTunePosition(area.data());
        EXPECT_EQ(bounds(), once);
        EXPECT_EQ(boundsOf(title.getTitle()), part);
    }
}

// The wider text decides the block's width and begins at its left edge. Alignment 3 is right, so
// the narrower title is moved by the difference of the widths and both lines end at the same x.
TEST_F(Title, TheWiderTextStartsAtTheEdgeAndTheNarrowerLinesUpWithIt)
{
    send(zkFunction::kTitleText, {std::wstring(L"T"), std::wstring(L"A much wider subtitle")});
    send(zkFunction::kTitleOptions, {2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f});
    title.setUpDimension();
    // Moving the block has to carry its texts along; their positions are read below without
    // another measuring.
    title.setLeft(100);
    title.setTop(50);
    const float tw = title.getTitle()->getWidth(), sw = title.getSubTitle()->getWidth();
    ASSERT_GT(sw, tw);
    EXPECT_FLOAT_EQ(title.getSubTitle()->getLeft(), 100);
    EXPECT_FLOAT_EQ(title.getTitle()->getLeft(), 100 + sw - tw);
    EXPECT_FLOAT_EQ(title.getTitle()->getTop(), 50);
    EXPECT_FLOAT_EQ(title.getSubTitle()->getTop(),
                    50 + title.getTitle()->getHeight() + title.getSubTitleGap());
}

// The gap above the subtitle is kept even without a title. The missing title adds no leading,
// which leaves half of the subtitle's own, plus the subtitle offset of 4 from the fifth argument.
TEST_F(Title, ASubtitleAloneStartsOneGapBelowTheTop)
{
    send(zkFunction::kTitleText, {std::monostate{}, std::wstring(L"Only the subtitle")});
    send(zkFunction::kTitleOptions, {2.0f, 0.0f, 0.0f, 0.0f, 4.0f});
    title.setUpDimension();
    title.setTop(30);
    const float leading = title.getSubTitle()->getFont()->getLeading();
    EXPECT_FLOAT_EQ(title.getSubTitle()->getTop(), 30 + leading * 0.5f + 4);
}

TEST_F(Title, TheLayerHoldsBackgroundSubtitleAndTitleInThatOrder)
{
    const float clip[4] = {0, 0, 400, 300};
    {
        zkLayerManager layers(&settings);
        // The clip rectangle is set before the title adds its layer to this manager.
        layers.setCurrentClipRect(clip);
        title.setUpLayer(&layers);
        EXPECT_EQ(layers.getNumOfLayers(), 0) << "a block without parts adds no layer";
    }
    send(zkFunction::kTitleText, {std::wstring(L"Title"), std::wstring(L"Sub")});
    send(zkFunction::kTitleBackground, {});
    zkLayerManager layers(&settings);
    layers.setCurrentClipRect(clip);
    title.setUpLayer(&layers);
    ASSERT_FALSE(title.isError());
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    EXPECT_EQ(layers.getTypeID(0), zkLayer_OLD::kTitle);
    const zkLayer_OLD* layer = layers.getLayer(0);
    // Fatal, because the shapes are then fetched by index and the last two are cast to texts
    // without a check. The background comes first, so that shapes drawn in this order put the
    // texts over it.
    ASSERT_EQ(layer->getNumOfShapes(), 3);
    EXPECT_EQ(layer->getShape(0)->getID(), zkGObject_OLD::kPath2D);
    EXPECT_EQ(static_cast<const zkText_OLD*>(layer->getShape(1))->getInputString(), L"Sub");
    EXPECT_EQ(static_cast<const zkText_OLD*>(layer->getShape(2))->getInputString(), L"Title");
}

// What counts is that a part exists, not that it has characters: the empty title created by the
// bare style statement is enough for a layer with one shape.
TEST_F(Title, AStyleAloneGivesALayeredEmptyTitle)
{
    send(zkFunction::kTitleStyle, {});
    zkLayerManager layers(&settings);
    title.setUpLayer(&layers);
    ASSERT_EQ(layers.getNumOfLayers(), 1);
    EXPECT_EQ(layers.getLayer(0)->getNumOfShapes(), 1);
}

// The parts are duplicated, so the pointers differ while the contents agree. The measured width
// comes along too, and the copy needs no setUpDimension() of its own.
TEST_F(Title, ACopyOwnsCopiesOfThePartsAndTheFields)
{
    send(zkFunction::kTitleText, {std::wstring(L"Title"), std::wstring(L"Sub")});
    send(zkFunction::kTitleBackground, {});
    send(zkFunction::kTitleOptions, {9.0f, 1.0f, 3.0f});
    title.setUpDimension();
    zkTitle copy(&title);
    ASSERT_FALSE(copy.isError());
    ASSERT_NE(copy.getTitle(), nullptr);
    EXPECT_NE(copy.getTitle(), title.getTitle());
    EXPECT_EQ(copy.getTitle()->getInputString(), L"Title");
    ASSERT_NE(copy.getSubTitle(), nullptr);
    ASSERT_NE(copy.getBackground(), nullptr);
    EXPECT_NE(copy.getBackground(), title.getBackground());
    EXPECT_EQ(copy.getLocation(), 9);
    EXPECT_TRUE(copy.getDoPlaceInside());
    EXPECT_FLOAT_EQ(copy.getXOffsetDC(), 3);
    EXPECT_FLOAT_EQ(copy.getWidth(), title.getWidth());

    // Setting from null drops the parts and restores the defaults, hence location 2 again.
    copy.set(nullptr);
    EXPECT_EQ(copy.getTitle(), nullptr);
    EXPECT_EQ(copy.getLocation(), 2);
}

} // namespace
