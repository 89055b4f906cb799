/*
 * Checks how a label combines its text with an optional background and an optional leader line:
 * sizes, shapes, drawing order, copying, placement and selection knobs. The fixture's label holds
 * "abcd" in a font with a string height of 10, and the expected numbers are derived from that
 * text. Style arguments are fed in through Statement records, and drawing is checked by the names
 * of the calls a recording device has collected. Bounds are cached between measurements, so
 * several tests measure first on purpose and then change the label.
 */
#include "zkLabel_OLD.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "../../Basics_OLD/Sources/zkSelectionKnobsTestSupport.h"
#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkAuxiliaryLine2D.h"
#include "zkBasicPaint.h"
#include "zkError.h"
#include "zkFakeFontService.h"
#include "zkFontSettings.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkPath2D_OLD.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;
// Short names for the path verbs let the expected outlines below be read at a glance.
constexpr short M = zkPath2D_OLD::kVerbMoveTo, L = zkPath2D_OLD::kVerbLineTo,
                C = zkPath2D_OLD::kVerbCubicTo, Z = zkPath2D_OLD::kVerbClose;

Bounds objectBounds(zkGObject_OLD& object)
{
    Bounds b;
    object.getBounds(b.data());
    return b;
}

// A statement whose arguments are all number lists; an empty list is an empty argument.
struct Statement {
    explicit Statement(zkUserSettings* settings, std::initializer_list<std::vector<float>> args,
                       long fn = zkFunction::kLabelStyle)
        : record(settings, fn)
    {
        // The argument lists are temporaries that are gone once the Statement is declared, while
        // the record is read later, so this relies on the record keeping its own numbers.
        for (const std::vector<float>& a : args) {
            if (a.empty())
                record.addVoid();
            else
                record.addFloatArray(long(a.size()), a.data());
        }
    }
    zkAssign record;
};

// "abcd" in the fake font at 10 points is 22 wide; the font's string height is 10.
class zkLabel_OLD_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expected sizes depend on this font, so it is set explicitly and not left to the
        // settings' defaults.
        zkFont_OLD const font(L"times", 10.0f, 0);
        mLabel.setFont(&font);
        mLabel.setString(L"abcd");
        ASSERT_FALSE(mLabel.isError());
        mTextWidth = mLabel.getText()->getWidth();
        mTextHeight = mLabel.getText()->getHeight();
        // These two checks guard the constants used further down: if the fake font changes, the
        // tests stop here and not in a placement table.
        ASSERT_FLOAT_EQ(mTextWidth, 22.0f);
        ASSERT_FLOAT_EQ(mLabel.getLineHeight(), 10.0f);
    }

    // Margins in points chosen so that the label gets exactly this size.
    void giveSize(zkLabel_OLD& label, float w, float h)
    {
        // The leading 0 selects margins in points; left and top are 0 and the rest of the size
        // goes to right and bottom, with 1 for the border. For a width of 40 the right margin is
        // 40 - 1 - 22 = 17; for a width of 16 it is -7, so negative margins must be accepted. The
        // label must hold the fixture's text, because that text's size is subtracted.
        Statement options(&mSettings, {{0, 0, 0, w - 1 - mTextWidth, h - 1 - mTextHeight}});
        label.assignBackgroundOptions(&options.record);
        ASSERT_FLOAT_EQ(label.getWidth(), w);
        ASSERT_FLOAT_EQ(label.getHeight(), h);
    }

    void giveBackgroundShadow(zkLabel_OLD& label)
    {
        zkBasicPaint const gray(short(90), short(90), short(90));
        zkShadow_OLD const shadow(&gray, 2, 3);
        // The background has to exist before a shadow can be set on it, since a new label has
        // none.
        label.createBackground();
        label.getBackground()->setShadow(&shadow);
    }

    zkFakeFontService mFonts;
    zkUserSettings mSettings;
    // Members are built in this order and destroyed in reverse, so the label, which takes the
    // settings' address, is gone before the settings are.
    zkLabel_OLD mLabel{&mSettings};
    zkRecordingDevice_OLD mDevice;
    float mTextWidth = 0, mTextHeight = 0;
};

TEST_F(zkLabel_OLD_Test, NewLabelHasATextOnlyAndTheTextsBounds)
{
    zkLabel_OLD label(&mSettings);
    EXPECT_TRUE(label.hasText());
    EXPECT_FALSE(label.hasBackground());
    EXPECT_FALSE(label.hasAuxiliaryLine());
    EXPECT_TRUE(label.getUseRelativeMargins());
    Bounds margins;
    label.getMargins(margins.data());
    // With the relative flag on, these are percentages of the string height, not points.
    EXPECT_EQ(margins, (Bounds{20, 10, 20, 10}));
    EXPECT_EQ(label.getID(), zkGObject_OLD::kLabel);

    EXPECT_FLOAT_EQ(mLabel.getWidth(), mTextWidth);
    // Without a background the margins add nothing to the size, although they are stored.
    EXPECT_EQ(objectBounds(mLabel), objectBounds(*mLabel.getText()));
}

// Relative margins are percentages of the string height, rounded to whole points; the
// border adds its width once.
TEST_F(zkLabel_OLD_Test, BackgroundFitsTheTextWithItsMargins)
{
    mLabel.createBackground();
    // The string height is 10, so 20 % gives 2 at the left and right and 10 % gives 1 at the top
    // and bottom. The width is 2 + 2 + 1 + 22 = 27.
    EXPECT_FLOAT_EQ(mLabel.getWidth(), 2 + 2 + 1 + mTextWidth);
    EXPECT_FLOAT_EQ(mLabel.getHeight(), 1 + 1 + 1 + mTextHeight);

    // The same margin numbers as the defaults, but with flag 0 they count as points, so the width
    // grows from 27 to 63.
    Statement points(&mSettings, {{0, 20, 10, 20, 10}});
    mLabel.assignBackgroundOptions(&points.record);
    EXPECT_FALSE(mLabel.getUseRelativeMargins());
    EXPECT_FLOAT_EQ(mLabel.getWidth(), 20 + 20 + 1 + mTextWidth);
    EXPECT_FLOAT_EQ(mLabel.getHeight(), 10 + 10 + 1 + mTextHeight);
}

TEST_F(zkLabel_OLD_Test, MovingPutsTheTextInsideMarginsAndHalfTheBorder)
{
    mLabel.createBackground();
    mLabel.setLeft(100);
    mLabel.setTop(40);
    EXPECT_FLOAT_EQ(mLabel.getBackground()->getLeft(), 100);
    // The border is centred on the background's edge, so half its width lies inside: 100 + 2
    // margin + 0.5 border = 102.5. The top works likewise: 40 + 1 + 0.5 = 41.5.
    EXPECT_FLOAT_EQ(mLabel.getText()->getLeft(), 102.5f);
    EXPECT_FLOAT_EQ(mLabel.getBackground()->getTop(), 40);
    EXPECT_FLOAT_EQ(mLabel.getText()->getTop(), 41.5f);
    EXPECT_FLOAT_EQ(mLabel.getLeft(), 100);
    EXPECT_FLOAT_EQ(mLabel.getWidth(), 5 + mTextWidth);

    zkLabel_OLD bare(&mSettings);
    bare.setString(L"xy");
    bare.setLeft(7);
    // Without a background there is neither margin nor border to step over, so the text starts at
    // the label's own left.
    EXPECT_FLOAT_EQ(bare.getText()->getLeft(), 7);
}

TEST_F(zkLabel_OLD_Test, BackgroundOptionsSetMarginsByItemCount)
{
    struct Case {
        const char* name;
        std::vector<float> list;
        bool relative;
        Bounds margins;
    };
    // The item count decides how a list is read: two items give one margin for the four sides,
    // three give a horizontal and a vertical one, five give left, top, right, bottom. A list of
    // four is ignored as a whole, including its flag: it starts with 0, yet the label stays
    // relative.
    Case const cases[] = {
        {"flag and one margin for all", {0, 4}, false, {4, 4, 4, 4}},
        {"flag, horizontal and vertical", {1, 10, 5}, true, {10, 5, 10, 5}},
        {"flag and four margins", {0, 1, 2, 3, 4}, false, {1, 2, 3, 4}},
        {"four items change nothing", {0, 1, 2, 3}, true, {20, 10, 20, 10}},
        {"empty argument changes nothing", {}, true, {20, 10, 20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkLabel_OLD label(&mSettings);
        Statement options(&mSettings, {c.list});
        label.assignBackgroundOptions(&options.record);
        // The background is created even when the list is empty or ignored.
        EXPECT_TRUE(label.hasBackground());
        EXPECT_EQ(label.getUseRelativeMargins(), c.relative);
        Bounds margins;
        label.getMargins(margins.data());
        EXPECT_EQ(margins, c.margins);
        // The options are read without moving the record's argument position, so a caller that
        // goes on reading has to step over them itself.
        EXPECT_EQ(options.record.getArgumentOffset(), 0);
    }
}

TEST_F(zkLabel_OLD_Test, BackgroundShapesByCode)
{
    std::vector<short> const rect = {M, L, L, L, Z};
    std::vector<short> const oval = {M, C, C, C, C, Z};
    std::vector<short> const roundRect = {M, C, L, C, L, C, L, C, Z};
    // A polygon of n corners needs a move, n - 1 lines and a close, because closing draws the last
    // side.
    auto polygon = [](int n) {
        std::vector<short> v{M};
        v.insert(v.end(), std::size_t(n - 1), L);
        v.push_back(Z);
        return v;
    };
    struct Case {
        const char* name;
        std::vector<float> shape, extra;
        std::vector<short> verbs;
        float firstX, firstY;
    };
    // Half the hexagon's radius: sin 30° is 0.5, so 50 * 0.5 = 25.
    float const r3 = float(50 * std::sin(std::numbers::pi / 6));
    // Outlines are given in a box of 100 by 100. The round rectangle starts half a corner height
    // down the right side: size 30 gives 15, and sizes 30 and 40 give 20. Hexagon and octagon
    // start half a step past the top, 30° and 22.5°, so they have a flat top side, while the
    // diamond starts at the top point itself. The multigon's 90 degrees turn its first corner from
    // (50, 0) clockwise to (100, 50).
    Case const cases[] = {
        {"rectangle", {1}, {}, rect, 0, 100},
        {"oval", {2}, {}, oval, 100, 50},
        {"round rectangle with default corners", {3}, {}, roundRect, 100, 6},
        {"round rectangle with one corner size", {3}, {30}, roundRect, 100, 15},
        {"round rectangle with two corner sizes", {3}, {30, 40}, roundRect, 100, 20},
        {"diamond", {4}, {}, polygon(4), 50, 0},
        {"hexagon", {5}, {}, polygon(6), 50 + r3, float(50 - 50 * std::cos(std::numbers::pi / 6))},
        {"octagon", {6}, {}, polygon(8), float(50 + 50 * std::sin(std::numbers::pi / 8)),
         float(50 - 50 * std::cos(std::numbers::pi / 8))},
        {"multigon with corners and degrees", {7}, {5, 90}, polygon(5), 100, 50},
        {"multigon without a list is a triangle", {7}, {}, polygon(3), 50, 0},
        {"unknown code leaves the background empty", {9}, {}, {}, 0, 0},
        {"multigon without corners adds nothing", {7}, {0}, {}, 0, 0},
        {"multigon corners are capped", {7}, {1e9f}, polygon(int(zkLabel_OLD::kMaxMultigonCorners)),
         50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkLabel_OLD label(&mSettings);
        // The empty first argument keeps the margins; the second is the shape code and the third
        // its extra numbers.
        Statement options(&mSettings, {{}, c.shape, c.extra});
        label.assignBackgroundOptions(&options.record);
        ASSERT_TRUE(label.hasBackground());
        zkPath2D_OLD const& path = *label.getBackground();
        EXPECT_EQ(path.getVerbs(), c.verbs);
        // An unknown code or a corner count of 0 leaves a background with no points, so there is
        // no first point to compare.
        if (!c.verbs.empty()) {
            EXPECT_NEAR(path.getNthX(0), c.firstX, 1e-3);
            EXPECT_NEAR(path.getNthY(0), c.firstY, 1e-3);
        }
        // Odd codes and counts are tolerated without an error; a count of 1e9 is cut to the limit,
        // which bounds the size of the path.
        EXPECT_FALSE(label.isError());
    }
}

TEST_F(zkLabel_OLD_Test, InvisibleLabelDrawsNothing)
{
    giveBackgroundShadow(mLabel);
    // Passing null still gives the label a leader line, a default one, as the copy test confirms
    // through hasAuxiliaryLine().
    mLabel.setAuxiliaryLine(nullptr);
    mLabel.setIsVisible(false);
    // Text, background, shadow and leader are all present, so an empty call list can only come
    // from the visibility flag.
    mLabel.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

TEST_F(zkLabel_OLD_Test, PassesDrawLeaderBackgroundThenText)
{
    mLabel.createBackground();
    mLabel.setAuxiliaryLine(nullptr);
    zkBasicPaint const gray(short(90), short(90), short(90));
    zkShadow_OLD const ownShadow(&gray, 4, 4);
    mLabel.getAuxiliaryLine()->setShadow(&ownShadow);
    mLabel.draw(&mDevice);
    // The background casts no shadow, so the leader's own shadow is not drawn either.
    EXPECT_EQ(mDevice.names(), (std::vector<std::string>{"drawLine2D", "fillPath2D",
                                                         "drawPath2D", "drawText2D"}));
}

TEST_F(zkLabel_OLD_Test, LeaderWithoutShadowTakesTheBackgroundsShadow)
{
    giveBackgroundShadow(mLabel);
    mLabel.setAuxiliaryLine(nullptr);
    // This must hold before the shadow pass, or the check after it would prove nothing.
    ASSERT_FALSE(mLabel.getAuxiliaryLine()->hasShadow());
    mLabel.drawShadowOnly(&mDevice);
    // In the shadow pass the background comes before the leader, the reverse of the normal pass.
    // The recorded names carry a star here, and the text adds no call.
    EXPECT_EQ(mDevice.names(),
              (std::vector<std::string>{"fillPath2D*", "drawPath2D*", "drawLine2D*"}));
    // Drawing changes the label: the leader keeps the background's shadow, offsets 2 and 3, after
    // the pass is over.
    ASSERT_TRUE(mLabel.getAuxiliaryLine()->hasShadow());
    EXPECT_FLOAT_EQ(mLabel.getAuxiliaryLine()->getShadow()->getXOffset(), 2);
    EXPECT_FLOAT_EQ(mLabel.getAuxiliaryLine()->getShadow()->getYOffset(), 3);
}

TEST_F(zkLabel_OLD_Test, AssignBackgroundReadsFillStrokeBorderAndShadow)
{
    // fill colour, fill pattern, stroke, border colour, border pattern, shadow colour, ...
    Statement statement(&mSettings,
                        {{255, 0, 0}, {}, {3}, {0, 0, 255}, {}, {0, 0, 0, 128}, {5}, {6}});
    mLabel.assignBackground(&statement.record);
    ASSERT_FALSE(mLabel.isError());
    zkPath2D_OLD* background = mLabel.getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(mLabel.getBorderWidth(), 3);
    EXPECT_TRUE(background->hasShadow());
    // Fill takes two arguments and stroke three, so the position ends at 2 + 3 = 5, the shadow
    // colour. The shadow is read from there without moving it on.
    EXPECT_EQ(statement.record.getArgumentOffset(), 5);
}

TEST_F(zkLabel_OLD_Test, ContainsAnswersForTheNewStringAtOnce)
{
    mLabel.setString(L"a");
    // Measuring here fills the cached bounds with the narrow string's, so that the next change of
    // string can leave them stale.
    float const narrow = mLabel.getWidth();
    mLabel.setString(L"abcdefgh");
    // The point lies 10 past the old right edge. It is inside only if contains() measures the new
    // string again before it answers.
    EXPECT_TRUE(mLabel.contains(mLabel.getLeft() + narrow + 10, mLabel.getTop() + 1));
}

TEST_F(zkLabel_OLD_Test, CopiesKeepPartsCachedBoundsAndFlag)
{
    mLabel.createBackground();
    mLabel.setAuxiliaryLine(nullptr);
    mLabel.getBounds();
    // Set after the bounds were measured, so the copy has to bring along both the cached bounds
    // and the newer margins.
    mLabel.setMargins(1, 2, 3, 4);
    zkLabel_OLD copy(&mLabel);
    EXPECT_TRUE(copy.hasBackground());
    EXPECT_TRUE(copy.hasAuxiliaryLine());
    EXPECT_NE(copy.getBackground(), mLabel.getBackground());
    EXPECT_EQ(copy.getText()->getInputString(), L"abcd");
    Bounds margins;
    copy.getMargins(margins.data());
    EXPECT_EQ(margins, (Bounds{1, 2, 3, 4}));
    EXPECT_EQ(objectBounds(copy), objectBounds(mLabel));

    zkLabel_OLD plain(&mSettings);
    plain.set(&mLabel);
    // Setting from null takes the background away that the line before had copied in. The cast
    // gives the null the type of a label pointer, which settles the choice of overload.
    plain.set(static_cast<const zkLabel_OLD*>(nullptr));
    EXPECT_FALSE(plain.hasBackground());
}

// A copy's text is the original's, whatever the settings say by the time it is made.
TEST_F(zkLabel_OLD_Test, ACopysTextIsTheOriginalsNotOneFromTheSettings)
{
    mLabel.getText()->setHAlignment(zkText_OLD::kHRight);
    // Changed on the label's own font after SetUp() gave it style 0, so a copy that shows 1 has
    // read the font as it is now.
    mLabel.getText()->getFont()->setStyle(short(1));
    // From here a text built afresh from the settings would be in courier at 30 points, which
    // makes it easy to tell from a real copy.
    mSettings.getFontSettings()->setName(L"courier");
    mSettings.getFontSettings()->setSize(30.0f);
    zkLabel_OLD copy(&mLabel);
    ASSERT_FALSE(copy.isError());
    ASSERT_NE(copy.getText(), mLabel.getText());
    EXPECT_EQ(copy.getText()->getFont()->getName(), L"times");
    EXPECT_EQ(copy.getText()->getFont()->getSize(), 10.0f);
    EXPECT_EQ(copy.getText()->getFont()->getStyle(), 1);
    EXPECT_EQ(copy.getText()->getHAlignment(), zkText_OLD::kHRight);
    EXPECT_EQ(copy.getText()->getInputString(), L"abcd");
    EXPECT_FLOAT_EQ(copy.getText()->getWidth(), mLabel.getText()->getWidth());
    EXPECT_EQ(objectBounds(copy), objectBounds(mLabel));
}

TEST_F(zkLabel_OLD_Test, CopyOfALabelInErrorTakesOnlyTheError)
{
    zkLabel_OLD broken(&mSettings);
    broken.createBackground();
    broken.setError(zkError::kValueError);
    zkLabel_OLD copy(&broken);
    ASSERT_TRUE(copy.isError());
    EXPECT_EQ(copy.getError()->getErrorCode(), zkError::kValueError);
    // The source had a background, yet the copy has none: copying stops once the error is taken
    // over.
    EXPECT_FALSE(copy.hasBackground());
}

// The placement gap is 30 % and 15 % of the string height: 3 and 1.5 here.
TEST_F(zkLabel_OLD_Test, PlacementBesideAPoint)
{
    using A = zkAlignment;
    struct Case {
        short code;
        bool gap;
        std::array<float, 2> offsets;
        float left, top;
    };
    // With the gap, top right gives 100 + 3 = 103 and 100 - 1.5 - 10 = 88.5. Offsets push away
    // from the point: left and up for top left, right and down for bottom right. A centred axis
    // uses no gap, so 100 - 20 = 80, but still takes its offset, as 85 in the bottom centre row
    // shows. Code 0 puts the label at the origin.
    Case const cases[] = {
        {A::kTopRight, true, {0, 0}, 103, 88.5f},
        {A::kTopRight, false, {0, 0}, 100, 90},
        {A::kCenterCenter, true, {0, 0}, 80, 95},
        {A::kTopLeft, true, {5, 5}, 100 - 3 - 40 - 5, 100 - 1.5f - 10 - 5},
        {A::kBottomRight, true, {5, 5}, 108, 106.5f},
        {A::kBottomCenter, false, {5, 5}, 85, 105},
        {0, true, {0, 0}, 0, 0},
    };
    giveSize(mLabel, 40, 10);
    float const point[2] = {100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " gap " << c.gap);
        // The same label is moved from row to row, so each expected position must be absolute and
        // not depend on the one before.
        mLabel.setPosition(c.code, point, c.offsets.data(), c.gap);
        EXPECT_FLOAT_EQ(mLabel.getLeft(), c.left);
        EXPECT_FLOAT_EQ(mLabel.getTop(), c.top);
        EXPECT_FLOAT_EQ(mLabel.getWidth(), 40);
    }
}

TEST_F(zkLabel_OLD_Test, PlacementAtABar)
{
    using A = zkAlignment;
    struct Case {
        const char* name;
        short code, direction;
        Bounds bar, frame;
        std::array<float, 2> offsets;
        float w, h, left, top;
    };
    Bounds const frame{0, 0, 200, 200};
    // An upward bar has its end at the top: inside, 20 + 2 = 22. If the bar is too short, the
    // smart codes put the label above it, 115 - 3 - 12 = 100, even where the frame starts at 110,
    // while the plain end code stays at 117. A leftward bar begins at its right side: 150 - 3 - 20
    // = 127. Without a direction the placement falls back to the origin, and only the begin code
    // still applies the offsets, giving -4 and 6.
    Case const cases[] = {
        {"smart end inside an upward bar", A::kBarSmartEnd, A::kBarDirectionTop,
         {10, 20, 30, 120}, frame, {0, 0}, 16, 12, 12, 22},
        {"smart end above a short bar", A::kBarSmartEnd, A::kBarDirectionTop,
         {10, 115, 30, 120}, frame, {0, 0}, 16, 12, 12, 100},
        {"smart out above a short bar", A::kBarSmartOut, A::kBarDirectionTop,
         {10, 115, 30, 120}, frame, {0, 0}, 16, 12, 12, 100},
        {"smart out without room stays above", A::kBarSmartOut, A::kBarDirectionTop,
         {10, 115, 30, 120}, {0, 110, 200, 200}, {0, 0}, 16, 12, 12, 100},
        {"end keeps the label inside", A::kBarEnd, A::kBarDirectionTop, {10, 115, 30, 120},
         frame, {0, 0}, 16, 12, 12, 117},
        {"smart begin in a leftward bar", A::kBarSmartBegin, A::kBarDirectionLeft,
         {50, 0, 150, 30}, frame, {0, 0}, 20, 10, 127, 10},
        {"out without a direction", A::kBarOut, 0, {50, 0, 150, 30}, frame, {0, 0}, 20, 10, 0,
         0},
        {"begin without a direction", A::kBarBegin, 0, {50, 0, 150, 30}, frame, {4, 6}, 20, 10,
         -4, 6},
        {"centre ignores the direction", A::kBarCenter, 0, {50, 0, 150, 30}, frame, {0, 0}, 20,
         10, 90, 10},
        {"out right of a rightward bar ignores offsets", A::kBarOut, A::kBarDirectionRight,
         {50, 0, 150, 30}, frame, {7, 7}, 20, 10, 155, 10},
        {"edge of a downward bar", A::kBarEdge, A::kBarDirectionBottom, {50, 0, 150, 30}, frame,
         {0, 0}, 20, 10, 90, 26},
        {"unknown code", 12, A::kBarDirectionTop, {50, 0, 150, 30}, frame, {0, 0}, 20, 10, 0, 0},
    };
    float const extra[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per row keeps the text that giveSize() subtracts and carries no position
        // over from the row before.
        zkLabel_OLD label(&mLabel);
        giveSize(label, c.w, c.h);
        label.setPosition(c.code, c.direction, c.bar.data(), c.frame.data(), 2.0f,
                          c.offsets.data(), extra);
        EXPECT_FLOAT_EQ(label.getLeft(), c.left);
        EXPECT_FLOAT_EQ(label.getTop(), c.top);
    }
}

// Texts and labels leave their knobs unmade until they are asked for; they must then be what
// they would have been had they been made at once (the rectangle of the bounds last measured),
// in the object itself, in a copy of it and in an object with knobs of its own that takes it
// over. `points` is how many points each case's knobs show.
template <class Object>
void expectKnobsMadeLateAsAtOnce(zkUserSettings* settings,
                                 std::vector<std::tuple<const char*, std::function<void(Object&)>, size_t>> const& cases)
{
    for (auto const& [name, steps, points] : cases) {
        SCOPED_TRACE(name);
        Object early(settings), late(settings), twin(settings), over(settings);
        // Asking now, before the steps, makes this object's knobs at once; it sets the standard
        // that the late ones are held to.
        early.getSelectionKnobs();
        for (Object* object : {&early, &late, &twin})
            steps(*object);
        std::vector<float> const expected = knobsOf(early);
        // The list holds one leading number and then two per point, so 8 points give 17 numbers
        // and no points give 1.
        EXPECT_EQ(expected.size(), 1 + 2 * points);
        EXPECT_EQ(knobsOf(late), expected);
        // Taken while the twin's knobs are still unmade, so the copy must be able to make them
        // from what it was given.
        Object const copy(twin);
        // This object gets other bounds and knobs of its own first; after set() none of that may
        // show through.
        over.setString(L"other");
        over.setLeft(50);
        over.getWidth();
        knobsOf(over);
        over.set(twin);
        EXPECT_EQ(knobsOf(copy), expected);
        EXPECT_EQ(knobsOf(over), expected);
        // The twin is asked last, because asking makes its knobs and the two takeovers above would
        // then no longer start from unmade ones.
        EXPECT_EQ(knobsOf(twin), expected);
    }
}

TEST_F(zkLabel_OLD_Test, KnobsAskedForLateAreTheBoundsLastMeasured)
{
    // The steps are generic lambdas so that the same ones run on labels and on texts.
    auto write = [](auto& object) { object.setString(L"abcd"); };
    auto measure = [](auto& object) {
        object.setString(L"abcd");
        object.getWidth();
    };
    // The move comes after the measuring and nothing measures again, so knobs made late must not
    // pick up the new position by measuring for themselves.
    auto moveUnmeasured = [&](auto& object) {
        measure(object);
        object.setLeft(30);
    };
    auto moveAndMeasure = [&](auto& object) {
        moveUnmeasured(object);
        object.getWidth();
    };
    // Resetting does not clear the knobs: the last measured rectangle still shows its 8 points.
    auto reset = [&](auto& object) {
        measure(object);
        object.setDefaults();
    };
    using Case = std::tuple<const char*, std::function<void(zkLabel_OLD&)>, size_t>;
    using TextCase = std::tuple<const char*, std::function<void(zkText_OLD&)>, size_t>;
    expectKnobsMadeLateAsAtOnce<zkLabel_OLD>(
        &mSettings, {Case{"never measured", write, 0}, Case{"measured", measure, 8},
                     Case{"moved since measured", moveUnmeasured, 8},
                     Case{"moved and measured again", moveAndMeasure, 8},
                     Case{"measured, then reset", reset, 8}});
    expectKnobsMadeLateAsAtOnce<zkText_OLD>(
        &mSettings, {TextCase{"never measured", write, 0}, TextCase{"measured", measure, 8},
                     TextCase{"moved since measured", moveUnmeasured, 8},
                     TextCase{"moved and measured again", moveAndMeasure, 8},
                     TextCase{"measured, then reset", reset, 8}});
}

// A label whose text was deleted has no font to measure a gap from.
TEST_F(zkLabel_OLD_Test, PlacementWithoutTextUsesNoGap)
{
    // The size must be given first, since it is worked out from the text that is deleted next.
    giveSize(mLabel, 40, 10);
    mLabel.deleteText();
    float const point[2] = {100, 100}, offsets[2] = {0, 0};
    // The gap is requested but comes out as 0, so the result equals the top right row without a
    // gap: 100 and 100 - 10 = 90, not 103 and 88.5.
    mLabel.setPosition(zkAlignment::kTopRight, point, offsets, true);
    EXPECT_FLOAT_EQ(mLabel.getLeft(), 100);
    EXPECT_FLOAT_EQ(mLabel.getTop(), 90);
}

} // namespace
