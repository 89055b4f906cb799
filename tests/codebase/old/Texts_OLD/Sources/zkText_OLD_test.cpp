/*
 * Checks how a text object measures, places, wraps, shortens, copies and draws its string, and how
 * it is filled from statement arguments. Three fixtures each hold a fake font service, user
 * settings and, in two of them, a text built on those settings, so the widths are fixed numbers
 * that can be worked out by hand. Geometry tests change the anchor, alignment or orientation and
 * read the boxes back. Drawing tests pass the text to a recording device and inspect the calls it
 * collected. Statement tests add arguments in positional order, let the text read them, and then
 * look at both the text and the statement's argument offset.
 */
#include "zkText_OLD.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkCharacter.h"
#include "zkError.h"
#include "zkFakeFontService.h"
#include "zkFont_OLD.h"
#include "zkFontSettings.h"
#include "zkFunction.h"
#include "zkObjectSpecs.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;
constexpr float kPi = std::numbers::pi_v<float>;

// Compares left, top, right and bottom in that order, within 1e-3 because rotated bounds come out
// of sines and cosines. The name and the index go into the message, so a failure inside a loop
// shows its case and its side.
void expectBounds(const float* actual, const Bounds& expected, const std::string& name)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << name << " [" << i << "]";
}

// "abcd" in the fake font at 10 points: 22 wide, ascent 8, descent 2, leading 1.
class zkText_OLD_Test : public ::testing::Test {
protected:
    // Anchors the text at (100, 50) with the default left and baseline alignment. Its box is then
    // {100, 42, 122, 52}: the top is 50 - 8, the bottom 50 + 2, the right edge 100 + 22. Many
    // expected values below start from this box. A fatal failure here keeps the test body from
    // running.
    void SetUp() override
    {
        zkFont_OLD const font(L"times", 10.0f, 0);
        mText.set(100, 50, L"abcd", &font);
        ASSERT_FALSE(mText.isError());
    }

    // Gives the text a gray shadow that is offset by 2 to the right and 3 down. The assertion ends
    // this helper but not the test that called it.
    void giveShadow()
    {
        zkBasicPaint const gray(short(90), short(90), short(90));
        zkShadow_OLD const shadow(&gray, 2, 3);
        mText.setShadow(&shadow);
        ASSERT_TRUE(mText.hasShadow());
    }

    // Members are built in this order and destroyed in reverse. The text takes the address of the
    // settings, so the settings must come before it. No test uses mFonts by name; standing first,
    // it exists before the settings and the text and outlives both.
    zkFakeFontService mFonts;
    zkUserSettings mSettings;
    zkText_OLD mText{&mSettings};
    zkRecordingDevice_OLD mDevice;
};

// A text made from settings alone already has a font and a paint, so a caller can measure or draw
// it without setting them first. Its string is empty, and that is not an error.
TEST_F(zkText_OLD_Test, DefaultsAreLeftBaselineHorizontalWithoutMaxima)
{
    zkText_OLD const text(&mSettings);
    EXPECT_EQ(text.getHAlignment(), zkText_OLD::kHLeft);
    EXPECT_EQ(text.getVAlignment(), zkText_OLD::kVBaseline);
    EXPECT_TRUE(text.isHorizontal());
    EXPECT_FALSE(text.hasMaxWidth());
    EXPECT_FALSE(text.hasMaxHeight());
    EXPECT_EQ(text.getEllipsisPosition(), zkText_OLD::kEllipsisEnd);
    EXPECT_NE(text.getFont(), nullptr);
    EXPECT_NE(text.getPaint(), nullptr);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(text.isError());
}

// The anchor stays at (100, 50) while the 22 by 10 box moves around it. Centring takes off half
// the size, 100 - 11 = 89 and 50 - 5 = 45; right and bottom take off all of it, 78 and 40. The
// baseline puts the ascent of 8 above the anchor and the descent of 2 below.
TEST_F(zkText_OLD_Test, StringBoxFollowsTheAlignments)
{
    struct Case {
        short h, v;
        Bounds box;
    };
    Case const cases[] = {
        {zkText_OLD::kHLeft, zkText_OLD::kVTop, {100, 50, 122, 60}},
        {zkText_OLD::kHCenter, zkText_OLD::kVCenter, {89, 45, 111, 55}},
        {zkText_OLD::kHRight, zkText_OLD::kVBottom, {78, 40, 100, 50}},
        {zkText_OLD::kHLeft, zkText_OLD::kVBaseline, {100, 42, 122, 52}},
        {zkText_OLD::kHRight, zkText_OLD::kVBaseline, {78, 42, 100, 52}},
    };
    // The same text goes through all the cases, so a box kept from the previous alignment would
    // fail the next one. Without rotation the string box and the bounds must agree.
    for (Case const& c : cases) {
        mText.setHAlignment(c.h);
        mText.setVAlignment(c.v);
        std::string const name = std::to_string(c.h) + "/" + std::to_string(c.v);
        expectBounds(mText.getStringBounds(), c.box, name);
        expectBounds(mText.getBounds(), c.box, name);
    }
    EXPECT_FLOAT_EQ(mText.getStringWidth(), 22.0f);
    EXPECT_FLOAT_EQ(mText.getStringHeight(), 10.0f);
    EXPECT_EQ(mText.getNumOfLines(), 1);
}

// The string box ignores the orientation; the bounds enclose that box after it has been turned
// about its own centre (111, 47), not about the anchor. At 45 degrees the width becomes (22 + 10)
// * sqrt(0.5), about 22.63.
TEST_F(zkText_OLD_Test, RotationTurnsTheBoundsAboutTheBoxCentre)
{
    mText.setOrientation(kPi / 4);
    const float* box = mText.getStringBounds();
    expectBounds(box, {100, 42, 122, 52}, "box stays unrotated");
    float centre[2];
    mText.getBoundsCenter(centre);
    EXPECT_NEAR(centre[0], 111, 1e-3);
    EXPECT_NEAR(centre[1], 47, 1e-3);
    EXPECT_GT(mText.getWidth(), 22.0f);
    EXPECT_GT(mText.getHeight(), 10.0f);
    EXPECT_NEAR(mText.getWidth(), (22 + 10) * std::sqrt(0.5f), 1e-3);

    // A negative angle is stored as its positive equivalent, so -pi/2 reads back as 3 pi/2. A
    // quarter turn swaps the sides: around (111, 47) the half sizes are now 5 and 11, which gives
    // 106 to 116 across and 36 to 58 down.
    mText.setOrientation(-kPi / 2);
    EXPECT_NEAR(mText.getOrientation(), 3 * kPi / 2, 1e-5);
    EXPECT_TRUE(mText.doRunVertical());
    expectBounds(mText.getBounds(), {106, 36, 116, 58}, "vertical");
}

// Without a point, rotate changes the orientation and leaves the anchor in place. With a point it
// moves the anchor too: half a turn about the origin takes (100, 50) to (-100, -50), and the flip
// about the origin negates both coordinates again, which brings the anchor back.
TEST_F(zkText_OLD_Test, RotateWithoutPointTurnsTheTextNotTheAnchor)
{
    mText.rotate(kPi / 2);
    EXPECT_TRUE(mText.doRunVertical());
    EXPECT_FALSE(mText.isHorizontal());
    EXPECT_FLOAT_EQ(mText.getXAnchor(), 100.0f);
    mText.rotate(kPi, 0, 0);
    EXPECT_NEAR(mText.getXAnchor(), -100.0f, 1e-3);
    EXPECT_NEAR(mText.getYAnchor(), -50.0f, 1e-3);
    mText.flip(3, 0, 0);
    EXPECT_NEAR(mText.getXAnchor(), 100.0f, 1e-3);
    EXPECT_NEAR(mText.getYAnchor(), 50.0f, 1e-3);
}

// The edges belong to the text, since its bottom right corner (122, 52) is a hit. Moving the
// anchor to the origin must move the hit area as well: the box becomes {0, -8, 22, 2}, so (110,
// 45) now misses and (10, -5) hits.
TEST_F(zkText_OLD_Test, HitTestsFollowTheAnchor)
{
    EXPECT_TRUE(mText.contains(110, 45));
    EXPECT_TRUE(mText.contains(122, 52));
    mText.setAnchor(0, 0);
    EXPECT_FALSE(mText.contains(110, 45));
    EXPECT_TRUE(mText.contains(10, -5));
    // The specs object carries the point in and the result out: on a hit it receives the ID of the
    // text kind. The second point misses because x = 30 lies beyond the right edge at 22.
    zkObjectSpecs hit(10, -5);
    EXPECT_TRUE(mText.getSpecs(&hit));
    EXPECT_EQ(hit.getID(), zkGObject_OLD::kText);
    zkObjectSpecs miss(30, 0);
    EXPECT_FALSE(mText.getSpecs(&miss));
    float const inside[4] = {1, -7, 21, 1};
    EXPECT_TRUE(mText.contains(inside));
    // The box is 22 wide from x = 0, so an area that reaches 23 is not contained, even though it
    // starts at the same corner.
    EXPECT_FALSE(mText.contains(0, -8, 23, 10));
}

// The shadow is drawn first so that the plain text lies on top of it. Its box is the text box
// moved by the offset, 100 + 2 and 42 + 3, while the anchor passed along stays at (100, 50). Both
// boxes are unrotated; the angle travels as a separate value that the device has to apply.
TEST_F(zkText_OLD_Test, DrawsShadowWithMovedBoxThenPlainText)
{
    giveShadow();
    mText.setOrientation(0.5f);
    mText.draw(&mDevice);
    // Must hold before the calls are indexed, so it is a fatal check.
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawText2D*", "drawText2D"}));
    auto const& shadow = mDevice.calls[0];
    auto const& plain = mDevice.calls[1];
    EXPECT_EQ(shadow.bounds, (Bounds{102, 45, 124, 55}));
    EXPECT_EQ(plain.bounds, (Bounds{100, 42, 122, 52}));
    for (auto const* call : {&shadow, &plain}) {
        EXPECT_EQ(call->text, L"abcd");
        // Compares pointers: the device is handed the font object of the text itself, not an equal
        // one.
        EXPECT_EQ(call->font, mText.getFont());
        EXPECT_FLOAT_EQ(call->x, 100.0f);
        EXPECT_FLOAT_EQ(call->y, 50.0f);
        EXPECT_FLOAT_EQ(call->orientation, 0.5f);
        EXPECT_EQ(call->hAlignment, zkText_OLD::kHLeft);
        EXPECT_EQ(call->vAlignment, zkText_OLD::kVBaseline);
    }
    EXPECT_EQ(shadow.shadow, mText.getShadow());
    EXPECT_EQ(plain.paint, mText.getPaint());
}

// Drawing only reads the paint: texts that share one keep sharing it.
TEST_F(zkText_OLD_Test, ACopyIsDrawnWithThePaintItShares)
{
    // Building from a pointer to another text makes both hold the same fill paint object. The two
    // assertions below establish this sharing first, because the checks after the drawing would
    // mean nothing without it.
    zkText_OLD const copy(&mText);
    const zkPaint_OLD* shared = mText.getAppearance()->getSharedFillPaint();
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(copy.getAppearance()->getSharedFillPaint(), shared);
    const_cast<zkText_OLD&>(copy).draw(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawText2D"}));
    EXPECT_EQ(mDevice.calls[0].paint, shared);
    // If drawing had given one of the texts a paint of its own, one of these two pointers would
    // now differ from the one read before.
    EXPECT_EQ(copy.getAppearance()->getSharedFillPaint(), shared);
    EXPECT_EQ(mText.getAppearance()->getSharedFillPaint(), shared);
}

// A copy reads the other's state, made or not, whatever its own was before.
TEST_F(zkText_OLD_Test, ACopyTakesTheOthersState)
{
    // In each case, other prepares the text that is copied from, and before prepares the target.
    // The three flags are what the target must report after the copy.
    struct Case {
        const char* name;
        std::function<void(zkText_OLD&)> other, before;
        bool visible, locked, selected;
    };
    auto none = [](zkText_OLD&) {};
    auto hidden = [](zkText_OLD& t) { t.setIsVisible(false); };
    // Leaves visibility alone. Copied over a hidden target, this state must therefore make the
    // target visible again, as well as locked and selected.
    auto held = [](zkText_OLD& t) {
        t.setIsLocked(true);
        t.setIsSelected(true);
    };
    const Case cases[] = {
        {"default over default", none, none, true, false, false},
        {"default over hidden", none, hidden, true, false, false},
        {"hidden over default", hidden, none, false, false, false},
        {"locked and selected over hidden", held, hidden, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkText_OLD other(&mText);
        c.other(other);
        zkText_OLD copy(&mSettings);
        c.before(copy);
        // Copies into an existing text, which has to replace the state set up by before. The
        // temporary further down covers the other route, construction from a pointer, for
        // visibility.
        copy.set(&other);
        EXPECT_EQ(copy.getIsVisible(), c.visible);
        EXPECT_EQ(copy.getIsLocked(), c.locked);
        EXPECT_EQ(copy.getIsSelected(), c.selected);
        EXPECT_EQ(zkText_OLD(&other).getIsVisible(), c.visible);
        EXPECT_FALSE(copy.isError());
    }
}

// A string of blanks and line breaks counts as nothing to draw, just like an empty one. The text
// has a shadow, so the test also shows that the shadow call is left out.
TEST_F(zkText_OLD_Test, BlankOrHiddenTextIsNotDrawn)
{
    giveShadow();
    for (std::wstring const text : {L"", L"   ", L" \r \r"}) {
        mText.setString(text);
        mText.draw(&mDevice);
    }
    // This string would be drawn, so the visibility flag alone has to stop it. The device keeps
    // the calls of all four draws, and one check at the end covers them together.
    mText.setString(L"x");
    mText.setIsVisible(false);
    mText.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

// The longest line has three characters of 5.5, so 16.5, which is reported as 17. Two lines of 10
// with one leading of 1 between them make a height of 21.
TEST_F(zkText_OLD_Test, LinesAndMaxima)
{
    mText.setString(L"ab\rabc");
    EXPECT_EQ(mText.getNumOfLines(), 2);
    EXPECT_FLOAT_EQ(mText.getStringWidth(), 17.0f);
    EXPECT_FLOAT_EQ(mText.getStringHeight(), 21.0f);
    mText.setMaxWidth(40);
    EXPECT_FLOAT_EQ(mText.getStringWidth(), 40.0f); // the maximum, not the measured width
    EXPECT_EQ(mText.getOutputString(), L"ab\rabc");
    // A maximum this small leaves no lines and an empty output string. The input string is kept
    // apart from the output, so lifting the maximum brings both lines back.
    mText.setMaxWidth(0.3f);
    EXPECT_EQ(mText.getNumOfLines(), 0);
    EXPECT_EQ(mText.getOutputString(), L"");
    mText.setMaxWidth(zkText_OLD::kNoMaxWidth);
    EXPECT_EQ(mText.getNumOfLines(), 2); // rebuilt from the unchanged input string
    EXPECT_EQ(mText.getOutputString(), L"ab\rabc");
}

// The automatic settings are placeholders that setMaxDimension replaces with numbers taken from
// the rectangle: 100 - 6.5 = 93.5 for the width and 20 - 3.5 = 16.5 for the height.
TEST_F(zkText_OLD_Test, AutomaticMaximaComeFromARectangle)
{
    float const rect[4] = {0, 0, 100, 20};
    mText.setMaxWidth(zkText_OLD::kUseAutoWidth);
    mText.setMaxHeight(zkText_OLD::kUseAutoHeight);
    EXPECT_TRUE(mText.useAutoWidth());
    mText.setMaxDimension(rect);
    EXPECT_FLOAT_EQ(mText.getMaxWidth(), 93.5f);
    EXPECT_FLOAT_EQ(mText.getMaxHeight(), 16.5f);
    mText.setMaxDimension(rect); // no longer automatic
    EXPECT_FLOAT_EQ(mText.getMaxWidth(), 93.5f);
    // The placeholder has to be set again, since the first rectangle turned it into a number. With
    // the text running vertically, its width lies along the rectangle's height, so the maximum
    // comes from the side of 20 and is 16.5.
    mText.setMaxWidth(zkText_OLD::kUseAutoWidth);
    mText.setOrientation(kPi / 2);
    mText.setMaxDimension(rect);
    EXPECT_FLOAT_EQ(mText.getMaxWidth(), 16.5f);
}

// The copy gets a font object of its own with the same name, hence the different pointers.
// Changing or replacing the font of one text must not reach the other.
TEST_F(zkText_OLD_Test, CopyTakesStringPlacementAndFont)
{
    mText.setHAlignment(zkText_OLD::kHRight);
    zkText_OLD const copy(mText);
    EXPECT_EQ(copy.getInputString(), L"abcd");
    EXPECT_EQ(copy.getHAlignment(), zkText_OLD::kHRight);
    ASSERT_NE(copy.getFont(), nullptr);
    EXPECT_NE(copy.getFont(), mText.getFont());
    EXPECT_EQ(copy.getFont()->getName(), L"times");
    EXPECT_FALSE(copy.isError());
}

// The flag and the family name have to be in the settings before the text is built, because the
// constructor makes the font from them. The failure then shows as an error on the text together
// with a null font, so callers have to check before they use the font.
TEST_F(zkText_OLD_Test, MissingFamilyUnderThrowErrorReachesTheTextAs1020)
{
    zkUserSettings strict;
    strict.getFontSettings()->setMissingFontFlag(zkFont_OLD::kThrowError);
    strict.getFontSettings()->setName(L"No Such Family");
    zkText_OLD const text(&strict);
    ASSERT_TRUE(text.isError());
    EXPECT_EQ(text.getError()->getErrorCode(), zkError::kInvalidFontName);
    EXPECT_EQ(text.getFont(), nullptr);
}

// The statement gives family, size and style in that order. The family name comes back in lower
// case. createFont reads the arguments without moving the offset, which is still 0 afterwards, so
// advancing past them is left to the caller.
TEST_F(zkText_OLD_Test, FontsAreCreatedFromAStatementOrAnotherFont)
{
    zkAssign statement(&mSettings, zkFunction::kAddText);
    statement.addString(L"New York");
    statement.addFloat(20);
    statement.addShort(zkFont_OLD::kBold);
    mText.createFont(&statement);
    ASSERT_NE(mText.getFont(), nullptr);
    EXPECT_EQ(mText.getFont()->getName(), L"new york");
    EXPECT_FLOAT_EQ(mText.getFont()->getSize(), 20.0f);
    EXPECT_TRUE(mText.getFont()->isBold());
    EXPECT_EQ(statement.getArgumentOffset(), 0);

    // Creating from another font produces a new object with the same name and size; the text does
    // not point at the font passed in.
    zkFont_OLD const other(L"geneva", 9.0f, 0);
    mText.createFont(&other);
    ASSERT_NE(mText.getFont(), nullptr);
    EXPECT_NE(mText.getFont(), &other);
    EXPECT_EQ(mText.getFont()->getName(), L"geneva");
    EXPECT_FLOAT_EQ(mText.getFont()->getSize(), 9.0f);
    EXPECT_FALSE(mText.isError());
}

// A font that cannot be made leaves the text without a font and with the font's own
// reason, not a generic out of memory.
TEST_F(zkText_OLD_Test, FontCreationFailuresLeaveNoFontAndTheirReason)
{
    // Only the statement carries these strict settings. The texts below are built on the fixture's
    // settings, so the demand to fail on a missing family reaches them through the statement.
    zkUserSettings strict;
    strict.getFontSettings()->setMissingFontFlag(zkFont_OLD::kThrowError);
    zkAssign statement(&strict, zkFunction::kAddText);
    statement.addString(L"No Such Family");
    // Starts as a usable font and is then put into an error state by hand, so that copying it has
    // a known reason to pass on.
    zkFont_OLD broken(L"times", 10.0f, 0);
    broken.setError(zkError::kValueError);

    struct Case {
        const char* name;
        std::function<void(zkText_OLD&)> create;
        short code;
    };
    Case const cases[] = {
        {"statement naming a missing family", [&](zkText_OLD& t) { t.createFont(&statement); },
         zkError::kInvalidFontName},
        {"copy of a font in error", [&](zkText_OLD& t) { t.createFont(&broken); },
         zkError::kValueError},
    };
    for (Case const& c : cases) {
        // A new text for each case starts with a font from the settings and without an error. The
        // null pointer below therefore shows that a failed creation also removes the font that was
        // there before.
        zkText_OLD text(&mSettings);
        c.create(text);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.getFont(), nullptr);
        ASSERT_TRUE(text.isError());
        EXPECT_EQ(text.getError()->getErrorCode(), c.code);
    }
}

// The width is read before the font changes, so a measurement kept from the old font would be
// noticed. At 20 points each character is 11 wide, which makes 44. The ascent doubles to 16 and
// the descent to 4, so the box runs from 50 - 16 = 34 to 50 + 4 = 54.
TEST_F(zkText_OLD_Test, SetFontRemeasuresAndTakesOverFontErrors)
{
    EXPECT_FLOAT_EQ(mText.getStringWidth(), 22.0f);
    zkFont_OLD const bigger(L"times", 20.0f, 0);
    mText.setFont(&bigger);
    EXPECT_NE(mText.getFont(), &bigger);
    EXPECT_FLOAT_EQ(mText.getStringWidth(), 44.0f);
    EXPECT_FLOAT_EQ(mText.getMaxDimension(), 44.0f);
    expectBounds(mText.getStringBounds(), {100, 34, 144, 54}, "baseline at the larger ascent");

    // A null font is accepted input: the text falls back to a default font at 10 points and
    // reports no error.
    mText.setFont(nullptr);
    EXPECT_EQ(mText.getFont()->getName(), L"applfont");
    EXPECT_FLOAT_EQ(mText.getFont()->getSize(), 10.0f);
    EXPECT_FALSE(mText.isError());

    zkFont_OLD broken(L"times", 10.0f, 0);
    broken.setError(zkError::kValueError);
    // Unlike null, a font in error makes the text take over its error code.
    mText.setFont(&broken);
    ASSERT_TRUE(mText.isError());
    EXPECT_EQ(mText.getError()->getErrorCode(), zkError::kValueError);
}

// Reading the bounds first means they are already worked out when the anchor changes, so the
// setters have to move them or discard them. The new box follows from the anchor (0, 20): its top
// is 20 - 8 = 12 and its bottom 20 + 2 = 22.
TEST_F(zkText_OLD_Test, AnchorSettersMoveCurrentBoundsAndThePaintIsACopy)
{
    expectBounds(mText.getBounds(), {100, 42, 122, 52}, "before");
    mText.setXAnchor(0);
    mText.setYAnchor(20);
    float anchor[2];
    mText.getAnchor(anchor);
    EXPECT_FLOAT_EQ(anchor[0], 0.0f);
    EXPECT_FLOAT_EQ(anchor[1], 20.0f);
    expectBounds(mText.getBounds(), {0, 12, 22, 22}, "moved with the anchor");
    zkBasicPaint const blue(short(0), short(0), short(255));
    mText.setPaint(&blue);
    ASSERT_NE(mText.getPaint(), nullptr);
    EXPECT_NE(mText.getPaint(), &blue);
    // The cast relies on the copy having the same class as the paint that was passed in.
    EXPECT_EQ(static_cast<zkBasicPaint*>(mText.getPaint())->getBlue(), 255);
}

} // namespace

namespace {

// Holds no text of its own, because how a text comes into being is part of what these tests
// examine. Each test builds one, from a statement or from the settings.
class zkText_OLD_StatementTest : public ::testing::Test {
protected:
    zkFakeFontService mFonts;
    zkUserSettings mSettings;
};

// Position and string are enough; everything after them falls back to defaults. The font is
// compared with one made directly from the settings, so the test does not depend on a particular
// default family.
TEST_F(zkText_OLD_StatementTest, AddTextWithPositionAndStringTakesTheDefaults)
{
    zkAssign statement(&mSettings, zkFunction::kAddText);
    statement.addFloat(30);
    statement.addFloat(40);
    statement.addString(L"Total");
    zkText_OLD const text(&statement);
    ASSERT_FALSE(text.isError());
    EXPECT_EQ(text.getInputString(), L"Total");
    EXPECT_FLOAT_EQ(text.getXAnchor(), 30);
    EXPECT_FLOAT_EQ(text.getYAnchor(), 40);
    EXPECT_EQ(text.getHAlignment(), zkText_OLD::kHLeft);
    EXPECT_EQ(text.getVAlignment(), zkText_OLD::kVBaseline);
    EXPECT_TRUE(text.isHorizontal());
    EXPECT_FALSE(text.hasMaxWidth());
    EXPECT_FALSE(text.hasMaxHeight());
    ASSERT_NE(text.getFont(), nullptr);
    EXPECT_EQ(text.getFont()->getName(), zkFont_OLD(mSettings.getFontSettings()).getName());
    // The offset ends beyond the three arguments given. Counted from 0, it stands where the
    // horizontal alignment would be in a full statement, so slots that were left out are counted
    // as well.
    EXPECT_EQ(statement.getArgumentOffset(), 7);
}

// Arguments are recognised by position: x, y, string, family, size, style, a void, both
// alignments, orientation, both maxima and the ellipsis position. The void holds its slot without
// giving a value; dropping it would shift everything after it by one.
TEST_F(zkText_OLD_StatementTest, AddTextReadsTheWholeLayout)
{
    zkAssign statement(&mSettings, zkFunction::kAddText);
    statement.addFloat(1);
    statement.addFloat(2);
    statement.addString(L"x");
    statement.addString(L"Times");
    statement.addFloat(14);
    statement.addShort(0);
    statement.addVoid();
    statement.addShort(zkText_OLD::kHRight);
    statement.addShort(zkText_OLD::kVTop);
    statement.addFloat(-std::numbers::pi_v<float> / 2);
    statement.addFloat(80);
    statement.addFloat(30);
    statement.addShort(zkText_OLD::kEllipsisBegin);
    zkText_OLD const text(&statement);
    ASSERT_FALSE(text.isError());
    EXPECT_FLOAT_EQ(text.getFont()->getSize(), 14);
    EXPECT_EQ(text.getHAlignment(), zkText_OLD::kHRight);
    EXPECT_EQ(text.getVAlignment(), zkText_OLD::kVTop);
    EXPECT_NEAR(text.getOrientation(), 3 * std::numbers::pi / 2, 1e-5);
    EXPECT_FLOAT_EQ(text.getMaxWidth(), 80);
    EXPECT_FLOAT_EQ(text.getMaxHeight(), 30);
    EXPECT_EQ(text.getEllipsisPosition(), zkText_OLD::kEllipsisBegin);
}

// A style statement has no position or string, so it begins with the family. The centred text goes
// back to left because the statement names no alignment, while the vertical alignment, anchor and
// string keep what was set before.
TEST_F(zkText_OLD_StatementTest, OwnerStyleKeepsAnchorStringAndVerticalAlignment)
{
    zkText_OLD text(&mSettings);
    text.set(5, 6, L"Title");
    text.setVAlignment(zkText_OLD::kVTop);
    text.setHAlignment(zkText_OLD::kHCenter);
    zkAssign statement(&mSettings, zkFunction::kTitleStyle);
    statement.addString(L"Geneva");
    statement.addFloat(12);
    statement.addShort(0);
    statement.addVoid();
    statement.addVoid();
    text.assign(&statement);
    ASSERT_FALSE(text.isError());
    EXPECT_EQ(text.getHAlignment(), zkText_OLD::kHLeft);
    EXPECT_EQ(text.getVAlignment(), zkText_OLD::kVTop);
    EXPECT_EQ(text.getInputString(), L"Title");
    EXPECT_FLOAT_EQ(text.getXAnchor(), 5);
    EXPECT_EQ(text.getFont()->getName(), L"geneva");
    // One less than the five arguments supplied: the last void is not counted in the offset.
    EXPECT_EQ(statement.getArgumentOffset(), 4);
}

// Reads the string at the current offset without advancing. No maximum is set, so the output
// string equals the input.
TEST_F(zkText_OLD_StatementTest, StringStatementLeavesTheOffset)
{
    zkText_OLD text(&mSettings);
    zkAssign statement(&mSettings, zkFunction::kLabelStyle);
    statement.addString(L"42 %");
    text.assignString(&statement);
    EXPECT_EQ(text.getInputString(), L"42 %");
    EXPECT_EQ(text.getOutputString(), L"42 %");
    EXPECT_EQ(statement.getArgumentOffset(), 0);
}

// Position and string use the slots 0 to 2, and the family in slot 3 cannot be found. The offset
// stays at 3, on the argument that failed, instead of moving on past the font.
TEST_F(zkText_OLD_StatementTest, MissingFamilyStopsTheStatement)
{
    zkUserSettings strict;
    strict.getFontSettings()->setMissingFontFlag(zkFont_OLD::kThrowError);
    zkAssign statement(&strict, zkFunction::kAddText);
    statement.addFloat(1);
    statement.addFloat(2);
    statement.addString(L"x");
    statement.addString(L"No Such Family");
    zkText_OLD const text(&statement);
    ASSERT_TRUE(text.isError());
    EXPECT_EQ(text.getError()->getErrorCode(), zkError::kInvalidFontName);
    EXPECT_EQ(statement.getArgumentOffset(), 3);
}

} // namespace

namespace {

// Every character of the fake font at 20 points is 11 wide, the ellipsis and the blank
// included; the string height is 20 and the leading 2.
class zkText_OLD_LayoutTest : public ::testing::Test {
protected:
    // Confirms the widths on which the expected strings below are based: 3 * 11 = 33, and 11 for
    // the ellipsis. If the fake font changed, these checks would fail first and the tables would
    // not run.
    void SetUp() override
    {
        zkFont_OLD const font(L"times", 20.0f, 0);
        mText.setFont(&font);
        ASSERT_FLOAT_EQ(mText.getFont()->getWidth(L"abc"), 33.0f);
        ASSERT_FLOAT_EQ(mText.getFont()->getWidth(zkCharacter::kEllipsis), 11.0f);
    }

    // Sets the maximum on the text and also passes it to adjust. Both are needed, because adjust
    // returns the string unchanged while the text has no maximum width. The ellipsis position
    // decides from which end the lines are filled.
    std::wstring wrapped(const std::wstring& text, float maxWidth, short position = zkText_OLD::kEllipsisEnd)
    {
        mText.setMaxWidth(maxWidth);
        mText.setEllipsisPosition(position);
        return mText.adjust(text, maxWidth);
    }

    // Room for `lines` lines of 20 points with a leading of 2.
    std::wstring shortened(const std::wstring& text, float maxWidth, long lines, short position)
    {
        float const maxHeight = 22.0f * float(lines) - 2.0f;
        mText.setMaxWidth(maxWidth);
        mText.setMaxHeight(maxHeight);
        return mText.truncate(text, maxWidth, maxHeight, 20.0f, 2.0f, position);
    }

    zkFakeFontService mFonts;
    zkUserSettings mSettings;
    zkText_OLD mText{&mSettings};
};

TEST_F(zkText_OLD_LayoutTest, Wrapping)
{
    struct Case {
        const char* name;
        std::wstring text;
        float maxWidth;
        short position;
        std::wstring expected;
    };
    // A width of 80 holds seven characters, 77, which is exactly "abc def". A width of 35 holds
    // three, 33. At 5 not even one character fits, yet each line keeps one so that the wrapping
    // moves forward; at 0.3 the result is empty instead. Filling from the end leaves the short
    // line at the top.
    Case const cases[] = {
        {"words wrap at the last blank", L"abc def ghi", 80, zkText_OLD::kEllipsisEnd, L"abc def\rghi"},
        {"blanks after a break are skipped", L"abc def   ghi", 80, zkText_OLD::kEllipsisEnd,
         L"abc def\rghi"},
        {"a long word is cut between characters", L"abcdefghij", 35, zkText_OLD::kEllipsisEnd,
         L"abc\rdef\rghi\rj"},
        {"every line keeps one character", L"abc", 5, zkText_OLD::kEllipsisEnd, L"a\rb\rc"},
        {"lines fill from the end", L"abc def ghi", 80, zkText_OLD::kEllipsisBegin, L"abc\rdef ghi"},
        {"explicit breaks stay", L"ab\rcd", 80, zkText_OLD::kEllipsisEnd, L"ab\rcd"},
        {"trailing blanks are dropped", L"ab   ", 80, zkText_OLD::kEllipsisEnd, L"ab"},
        {"too narrow for anything", L"abc", 0.3f, zkText_OLD::kEllipsisEnd, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapped(c.text, c.maxWidth, c.position), c.expected);
    }
    // Without a maximum on the text, the width of 10 passed here is ignored, although it would
    // otherwise cut every word.
    mText.setMaxWidth(zkText_OLD::kNoMaxWidth);
    EXPECT_EQ(mText.adjust(L"abc def ghi", 10), L"abc def ghi");
}

TEST_F(zkText_OLD_LayoutTest, Truncation)
{
    std::wstring const e(1, zkCharacter::kEllipsis);
    struct Case {
        const char* name;
        std::wstring text;
        float maxWidth;
        long lines;
        short position;
        std::wstring expected;
    };
    // With one line of 60, "aaa " and the ellipsis take 55, and another character would make 66.
    // Without an ellipsis, three characters take 33 of 40 and the fourth, which reaches 44, still
    // stays. In the centre case 66 - 11 leaves 55, or 27.5 a side, room for two characters each.
    Case const cases[] = {
        {"end: the last kept line ends with the ellipsis", L"aaa\rbbb\rccc", 100, 2,
         zkText_OLD::kEllipsisEnd, L"aaa\rbbb" + e},
        {"end: one line joins the lines with blanks", L"aaa\rbbb\rccc", 60, 1,
         zkText_OLD::kEllipsisEnd, L"aaa " + e},
        {"end: a joined text that fits needs no ellipsis", L"aa\rb", 200, 1,
         zkText_OLD::kEllipsisEnd, L"aa b"},
        {"none: the character reaching the width is kept", L"aaa\rbbbbbbbb\rccc", 40, 2,
         zkText_OLD::kEllipsisNone, L"aaa\rbbbb"},
        {"begin: the last lines stay, the first kept one opens with the ellipsis",
         L"aaa\rbbb\rccc", 60, 2, zkText_OLD::kEllipsisBegin, e + L"bbb\rccc"},
        {"centre: start and end around the ellipsis", L"abcdefghij", 66, 1,
         zkText_OLD::kEllipsisCenter, L"ab" + e + L"ij"},
        {"centre: a text that fits is not repeated", L"ab\rcd", 200, 1,
         zkText_OLD::kEllipsisCenter, L"ab cd"},
        {"both ends: the middle line", L"aaa\rbbb\rccc", 100, 1, zkText_OLD::kEllipsisBeginAndEnd,
         e + L"bbb" + e},
        {"both ends keep as many lines as fit", L"a\rb\rc\rd\re", 100, 2,
         zkText_OLD::kEllipsisBeginAndEnd, e + L"b\rc" + e},
        {"a text that fits stays", L"abc", 100, 1, zkText_OLD::kEllipsisEnd, L"abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shortened(c.text, c.maxWidth, c.lines, c.position), c.expected);
    }
}

// Only the first line, the last line and the presence of an ellipsis are fixed here; how the
// middle line is shared between the two halves is left open.
TEST_F(zkText_OLD_LayoutTest, CenterWithManyLinesKeepsTopAndBottom)
{
    std::wstring const e(1, zkCharacter::kEllipsis);
    std::wstring const out =
        shortened(L"aaa\rbbbbbbbbbb\rccc\rddd", 100, 3, zkText_OLD::kEllipsisCenter);
    EXPECT_EQ(out.substr(0, 4), L"aaa\r");
    EXPECT_NE(out.find(e), std::wstring::npos);
    EXPECT_EQ(out.substr(out.size() - 4), L"\rddd");
}

TEST_F(zkText_OLD_LayoutTest, OutputStringIsWrappedAndShortened)
{
    // Each pair of words takes 77 of 80, so the text wraps into two lines, and these need 20 + 2 +
    // 20 = 42, exactly the maximum height. Nothing is shortened yet.
    mText.setString(L"abc def ghi jkl");
    mText.setMaxWidth(80);
    mText.setMaxHeight(42);
    mText.setEllipsisPosition(zkText_OLD::kEllipsisEnd);
    EXPECT_EQ(mText.getNumOfLines(), 2);
    EXPECT_EQ(mText.getOutputString(), L"abc def\rghi jkl");
    EXPECT_FLOAT_EQ(mText.getStringWidth(), 80);
    // Leaves room for a single line, so the output must be worked out again from the input. The
    // test asks for a closing ellipsis and a width within the maximum, not for an exact string.
    mText.setMaxHeight(20);
    EXPECT_EQ(mText.getNumOfLines(), 1);
    std::wstring const out = mText.getOutputString();
    EXPECT_EQ(out.back(), zkCharacter::kEllipsis);
    EXPECT_LE(mText.getFont()->getWidth(out), 80);
}

} // namespace
