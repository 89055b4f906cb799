/*
 * Tests the appearance, which holds a border stroke, a border paint, a fill paint and a shadow,
 * set from part objects or from a statement's arguments. Failures while copying a part end up in
 * the appearance's own error record. The second half covers sharing: equal plain paints and
 * strokes are held once by several appearances. The getShared getters only look at a part, while
 * getFillPaint() and getBorderStroke() hand it out writable and first give that appearance its own
 * copy. Tests that compare addresses for sharing therefore have to use the getShared getters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkCombinedStroke.h"
#include "zkError.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLinearGradient.h"
#include "zkRadialGradient.h"
#include "zkShadow_OLD.h"
#include "zkTestStatement.h"
#include "zkTexturePaint_OLD.h"
#include "zkWaveStroke.h"

namespace {

// The tail common to the gradient lists; gradient() puts three items in front of these nine, which
// makes twelve.
const std::vector<float> kTwoStops = {0, 0, 0, 255, 1, 255, 255, 255, 255};

// Builds a colour argument that starts with a gradient kind. Kind 1 gets 45 and 1 as its next two
// items and other kinds get 0.5 twice, so gradient(5) differs from gradient(2) in its first item
// alone.
std::vector<float> gradient(float kind)
{
    std::vector<float> items = {kind, 0.5f, 0.5f};
    items.insert(items.end(), kTwoStops.begin(), kTwoStops.end());
    items[1] = kind == 1 ? 45.0f : 0.5f;
    items[2] = kind == 1 ? 1.0f : 0.5f;
    return items;
}

// The order of the members matters: the appearance is given the address of settings, which
// therefore has to be constructed before it and destroyed after it.
struct Appearance : ::testing::Test {
    zkUserSettings settings;
    zkGObjectAppearance_OLD appearance{&settings};
};

TEST_F(Appearance, FreshAppearanceHasNoParts)
{
    EXPECT_FALSE(appearance.hasStroke());
    EXPECT_FALSE(appearance.hasBorder());
    EXPECT_FALSE(appearance.hasFill());
    EXPECT_FALSE(appearance.hasShadow());
    EXPECT_FALSE(appearance.isDimmed());
    EXPECT_FALSE(appearance.isHilited());
    EXPECT_EQ(appearance.getStateFlag(), 0);
    EXPECT_FALSE(appearance.isError());
}

TEST_F(Appearance, PartsAreCopiedByKind)
{
    zkCombinedStroke combined;
    zkWaveStroke wave;
    zkBasicStroke basic(2.0f);
    for (zkStroke_OLD* s :
         {static_cast<zkStroke_OLD*>(&combined), static_cast<zkStroke_OLD*>(&wave),
          static_cast<zkStroke_OLD*>(&basic)}) {
        // Each call replaces a stroke of another kind. The appearance keeps a copy, and getID()
        // shows that the copy has the kind of the original and was not cut down to a common one.
        appearance.setBorderStroke(s);
        ASSERT_NE(appearance.getBorderStroke(), nullptr);
        EXPECT_NE(appearance.getBorderStroke(), s);
        EXPECT_EQ(appearance.getBorderStroke()->getID(), s->getID());
    }
    zkBasicPaint plain;
    zkLinearGradient linear(0.5, true);
    zkRadialGradient radial;
    zkTexturePaint_OLD texture;
    for (zkPaint_OLD* p :
         {static_cast<zkPaint_OLD*>(&plain), static_cast<zkPaint_OLD*>(&linear),
          static_cast<zkPaint_OLD*>(&radial), static_cast<zkPaint_OLD*>(&texture)}) {
        appearance.setFillPaint(p);
        appearance.setBorderPaint(p);
        EXPECT_EQ(appearance.getFillPaint()->getID(), p->getID());
        EXPECT_EQ(appearance.getBorderPaint()->getID(), p->getID());
    }
    // Equal kinds would not reveal a copy filled with default values; the angle 0.5 shows that the
    // data came along. The pointer from get() is used within the same expression because the
    // temporary owner deletes the paint at its end.
    EXPECT_DOUBLE_EQ(
        static_cast<zkLinearGradient*>(zkGObjectAppearance_OLD::copyPaint(&linear).get())
            ->getAngle(),
        0.5);
    EXPECT_FALSE(appearance.isError());
}

TEST_F(Appearance, TransparentBorderPaintExistsButDoesNotShow)
{
    zkBasicPaint clear;
    clear.setPatternIndex(zkBasicPaint::kTransparentPattern);
    appearance.setBorderPaint(&clear);
    // hasBorder() is not a null check: a border paint that is present but transparent counts as no
    // border. Code that needs the object itself has to test the pointer.
    EXPECT_NE(appearance.getBorderPaint(), nullptr);
    EXPECT_FALSE(appearance.hasBorder());
}

// One row: the colour argument, the argument after it, which may hold a pattern, and the paint
// expected. For gradients and textures red is -1, and the test skips it.
struct ColourRuleCase {
    const char* name;
    long fn;
    std::vector<float> colour, next;
    short kind;
    short red; // basic paints only
};

TEST_F(Appearance, ColourArgumentBecomesTheMatchingPaint)
{
    // Three or four items make a basic paint, a longer list starting with 1 or 2 a linear or
    // radial gradient. The unknown kind 5 falls back to a basic paint with red 0 and sets no
    // error. An empty colour followed by the pattern {5} still makes a basic paint, and
    // kAddPicture gives a texture although both lists are empty.
    const ColourRuleCase cases[] = {
        {"rgb", zkFunction::kAddRect, {200, 100, 50}, {}, zkPaint_OLD::kBasic, 200},
        {"rgba", zkFunction::kAddRect, {200, 100, 50, 10}, {}, zkPaint_OLD::kBasic, 200},
        {"pattern only", zkFunction::kAddRect, {}, {5}, zkPaint_OLD::kBasic, 0},
        {"linear", zkFunction::kAddRect, gradient(1), {}, zkPaint_OLD::kLinearGradient, -1},
        {"radial", zkFunction::kAddRect, gradient(2), {}, zkPaint_OLD::kRadialGradient, -1},
        {"unknown gradient kind", zkFunction::kAddRect, gradient(5), {}, zkPaint_OLD::kBasic, 0},
        {"picture", zkFunction::kAddPicture, {}, {}, zkPaint_OLD::kTexture, -1},
    };
    for (const ColourRuleCase& c : cases) {
        zkGObjectAppearance_OLD a(&settings);
        zkTestStatement s(c.fn, {c.colour, c.next});
        a.assignFillPaint(s.get());
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(a.isError());
        ASSERT_NE(a.getFillPaint(), nullptr);
        EXPECT_EQ(a.getFillPaint()->getID(), c.kind);
        if (c.kind == zkPaint_OLD::kBasic) {
            EXPECT_EQ(static_cast<zkBasicPaint*>(a.getFillPaint())->getRed(), c.red);
        }
        // The arguments are read without moving the statement on, so the caller still finds its
        // offset at 0.
        EXPECT_EQ(s.record->getArgumentOffset(), 0);
    }
}

TEST_F(Appearance, EmptyColourArgumentsKeepTheExistingPaint)
{
    zkBasicPaint green(short(0), short(255), short(0));
    appearance.setFillPaint(&green);
    appearance.setBorderPaint(&green);
    // With both lists empty there is nothing to read. If a default paint took the place of the
    // green one, the checks below would not find 255.
    zkTestStatement s(zkFunction::kAddRect, {{}, {}});
    appearance.assignFillPaint(s.get());
    appearance.assignBorderPaint(s.get());
    EXPECT_EQ(static_cast<zkBasicPaint*>(appearance.getFillPaint())->getGreen(), 255);
    EXPECT_EQ(static_cast<zkBasicPaint*>(appearance.getBorderPaint())->getGreen(), 255);
}

TEST_F(Appearance, StrokeArgumentGoesToTheExistingStrokeOfAnyKind)
{
    zkTestStatement s(zkFunction::kAddLine, {{3, 6, 2}});
    // No stroke exists yet, so this creates a basic one with width 3. Later calls hand the
    // statement to the stroke that is there and do not replace it, which is why the wave stroke
    // stays a wave stroke, with an empty list too.
    appearance.assignBorderStroke(s.get());
    ASSERT_EQ(appearance.getBorderStroke()->getID(), zkStroke_OLD::kBasic);
    EXPECT_FLOAT_EQ(appearance.getBorderStroke()->getLineWidth(), 3.0f);

    zkWaveStroke wave;
    appearance.setBorderStroke(&wave);
    appearance.assignBorderStroke(s.get());
    EXPECT_EQ(appearance.getBorderStroke()->getID(), zkStroke_OLD::kWave);

    zkTestStatement empty(zkFunction::kAddLine, {{}});
    appearance.assignBorderStroke(empty.get());
    EXPECT_EQ(appearance.getBorderStroke()->getID(), zkStroke_OLD::kWave);
}

TEST_F(Appearance, ShadowStatementReplacesTheShadow)
{
    // The first list holds the shadow's offsets, 6 and 7, and the second its colour.
    zkTestStatement s(zkFunction::kAddRect, {{6, 7}, {0, 0, 255}});
    appearance.assignShadow(s.get());
    ASSERT_TRUE(appearance.hasShadow());
    EXPECT_FLOAT_EQ(appearance.getShadow()->getYOffset(), 7.0f);
    EXPECT_EQ(static_cast<zkBasicPaint*>(appearance.getShadowPaint())->getBlue(), 255);
}

TEST_F(Appearance, ShadowPaintCreatesADefaultShadow)
{
    zkBasicPaint red(short(255), short(0), short(0));
    // There is no shadow yet to hold the paint, so one is created with its defaults, among them an
    // x offset of 3 and a blur radius of 2. The paint itself is copied into it.
    appearance.setShadowPaint(&red);
    ASSERT_NE(appearance.getShadow(), nullptr);
    EXPECT_FLOAT_EQ(appearance.getShadow()->getXOffset(), 3.0f);
    EXPECT_FLOAT_EQ(appearance.getShadow()->getBlurRadius(), 2.0f);
    EXPECT_NE(appearance.getShadowPaint(), &red);
    EXPECT_EQ(static_cast<zkBasicPaint*>(appearance.getShadowPaint())->getRed(), 255);
}

TEST_F(Appearance, TextStyleColourAndShadowWithATranslucentFilter)
{
    // colour at k, six arguments of the caller, shadow offsets and colour from k + 7
    zkTestStatement s(zkFunction::kAddText,
                      {{10, 20, 30}, {}, {}, {}, {}, {}, {}, {2, 3, 1}, {0, 0, 255, 128}});
    // The list {2, 3, 1} gives the offsets 2 and 3 and the blur 1. The result is stored twice: as
    // the appearance's shadow, and as a drop shadow on the fill paint, which the checks on filter
    // read.
    appearance.assignTextPaint(s.get());
    ASSERT_FALSE(appearance.isError());
    EXPECT_EQ(static_cast<zkBasicPaint*>(appearance.getFillPaint())->getRed(), 10);
    ASSERT_TRUE(appearance.hasShadow());
    EXPECT_FLOAT_EQ(appearance.getShadow()->getXOffset(), 2.0f);
    const auto& filter = appearance.getFillPaint()->getShadow();
    EXPECT_EQ(filter.getColor().getRGBBlue255(), 255u);
    // The statement counts alpha from 0 to 255 and the filter from 0 to 1, so 128 becomes 128 /
    // 255, about 0.502.
    EXPECT_NEAR(filter.getColor().getAlpha(), 128 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(filter.getOffsetY(), 3.0);
    EXPECT_DOUBLE_EQ(filter.getBlur(), 1.0);
    EXPECT_EQ(s.record->getArgumentOffset(), 0);
}

TEST_F(Appearance, TextStyleWithoutShadowArgumentsHasNoShadow)
{
    // The statement ends after the colour, so the places where the shadow arguments would be lie
    // past its end, and that has to count as no shadow.
    zkTestStatement s(zkFunction::kAddText, {{10, 20, 30}});
    appearance.assignTextPaint(s.get());
    EXPECT_NE(appearance.getFillPaint(), nullptr);
    EXPECT_FALSE(appearance.hasShadow());
    EXPECT_FALSE(appearance.getFillPaint()->getShadow().hasShadow());
    EXPECT_EQ(s.record->getArgumentOffset(), 0);
}

TEST_F(Appearance, StateFlagFollowsTheFirstPartPresent)
{
    zkBasicPaint paint;
    paint.setStateFlag(zkAppearance_OLD::kHilited);
    // The fill paint is the only part, so its hilited flag becomes the appearance's answer. Once
    // set(nullptr) has removed the parts, the flag reads 0 again.
    appearance.setFillPaint(&paint);
    EXPECT_TRUE(appearance.isHilited());
    appearance.setStateFlag(zkAppearance_OLD::kDimmed);
    EXPECT_TRUE(appearance.isDimmed());
    appearance.set(nullptr);
    EXPECT_EQ(appearance.getFillPaint(), nullptr);
    EXPECT_EQ(appearance.getStateFlag(), 0);
}

TEST_F(Appearance, CopyTakesAllPartsAndRemovesAbsentOnes)
{
    zkGObjectAppearance_OLD source(&settings);
    zkBasicPaint blue(short(0), short(0), short(255));
    source.setFillPaint(&blue);
    source.setShadow();
    // This stroke has no counterpart in source, so set() must remove it; copying only the parts
    // that are present would leave it behind.
    appearance.setBorderStroke();
    appearance.set(&source);
    EXPECT_FALSE(appearance.hasStroke());
    EXPECT_TRUE(appearance.hasFill());
    EXPECT_TRUE(appearance.hasShadow());
    zkGObjectAppearance_OLD copy(&appearance);
    EXPECT_NE(copy.getShadow(), appearance.getShadow());
    source.setError(zkError::kValueError, L"zkTest/op/1");
    // As with strokes, the copying constructor reports a source in error by throwing bad_alloc,
    // whatever the error code is.
    EXPECT_THROW(zkGObjectAppearance_OLD failed(&source), std::bad_alloc);
}

TEST_F(Appearance, AllocationFailureLeavesThePartAbsent)
{
    zkBasicStroke broken;
    broken.setError(zkError::kValueError, L"zkTest/op/1");
    // A stroke in error cannot be copied. The setter does not let an exception out; it leaves the
    // part absent and records the error in the appearance.
    appearance.setBorderStroke(&broken);
    EXPECT_EQ(appearance.getBorderStroke(), nullptr);
    ASSERT_TRUE(appearance.isError());
    EXPECT_EQ(appearance.getError()->getErrorCode(), zkError::kValueError)
        << "the copy's own error is passed up, not out of memory";
}

// Errors a part picks up after it was set are copied into the appearance on request.
TEST_F(Appearance, PartErrorsAreCopiedOnRequest)
{
    // In each row breakPart creates a sound part and then puts an error on it through the getter,
    // and check is the matching question to the appearance.
    struct Case {
        const char* name;
        std::function<void(zkGObjectAppearance_OLD&)> breakPart;
        std::function<bool(zkGObjectAppearance_OLD&)> check;
    };
    auto const broken = zkError::kValueError;
    const Case cases[] = {
        {"border stroke",
         [=](auto& a) { a.setBorderStroke(); a.getBorderStroke()->setError(broken); },
         [](auto& a) { return a.isBorderStrokeError(); }},
        {"border paint",
         [=](auto& a) { a.setBorderPaint(); a.getBorderPaint()->setError(broken); },
         [](auto& a) { return a.isBorderPaintError(); }},
        {"fill paint", [=](auto& a) { a.setFillPaint(); a.getFillPaint()->setError(broken); },
         [](auto& a) { return a.isFillPaintError(); }},
        {"shadow", [=](auto& a) { a.setShadow(); a.getShadow()->setError(broken); },
         [](auto& a) { return a.isShadowError(); }},
    };
    for (const Case& c : cases) {
        zkGObjectAppearance_OLD a(&settings);
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.check(a)) << "absent part";
        c.breakPart(a);
        // The appearance does not notice the part's error by itself. isError() stays false until
        // check() is called, which both answers and copies the error up, so these two lines cannot
        // change places.
        EXPECT_FALSE(a.isError());
        EXPECT_TRUE(c.check(a));
        ASSERT_TRUE(a.isError());
        EXPECT_EQ(a.getError()->getErrorCode(), zkError::kValueError);
    }
}

} // namespace

// Equal plain strokes and paints are held once; a writer gets its own copy first and the
// others keep seeing the part as it was.
struct SharedParts : ::testing::Test {
    zkUserSettings settings;
    zkBasicPaint blue{short(0), short(0), short(255)};
    zkBasicStroke thick{3.0f};
    // look() uses settings, blue and thick, so they must be declared above the two appearances:
    // members are initialised in the order of declaration.
    std::unique_ptr<zkGObjectAppearance_OLD> first = look();
    std::unique_ptr<zkGObjectAppearance_OLD> second = look();

    // Uses blue for both fill and border, which lets the tests check sharing within one appearance
    // as well as between two.
    std::unique_ptr<zkGObjectAppearance_OLD> look()
    {
        auto a = std::make_unique<zkGObjectAppearance_OLD>(&settings);
        a->setFillPaint(&blue);
        a->setBorderPaint(&blue);
        a->setBorderStroke(&thick);
        return a;
    }
    // The cast is unchecked, so this may be called with basic paints only.
    static short blueOf(const zkPaint_OLD* paint)
    {
        return static_cast<const zkBasicPaint*>(paint)->getBlue();
    }
};

TEST_F(SharedParts, EqualPlainPartsAreHeldOnce)
{
    // The shared part is a copy and not the caller's object, so the appearances do not depend on
    // how long blue lives.
    EXPECT_NE(first->getSharedFillPaint(), &blue);
    EXPECT_EQ(first->getSharedFillPaint(), second->getSharedFillPaint());
    EXPECT_EQ(first->getSharedFillPaint(), first->getSharedBorderPaint());
    EXPECT_EQ(first->getSharedBorderStroke(), second->getSharedBorderStroke());
    zkGObjectAppearance_OLD copy(first.get());
    EXPECT_EQ(copy.getSharedFillPaint(), first->getSharedFillPaint());
    EXPECT_EQ(copy.getSharedBorderStroke(), first->getSharedBorderStroke());
    // The last holders keep the part when the others go.
    first.reset();
    second.reset();
    EXPECT_EQ(blueOf(copy.getSharedFillPaint()), 255);
    EXPECT_FLOAT_EQ(copy.getSharedBorderStroke()->getLineWidth(), 3.0f);
}

// Items that go round the colours of their series, each with the same outline, share the
// paints of the items before them: every colour and the outline are copied once.
TEST_F(SharedParts, ItemsGoingRoundTheSeriesColoursShareThem)
{
    zkBasicPaint const black(short(0), short(0), short(0));
    // Each run goes round its colours three times. Red is 10 * c + 1, which reaches 231 for the
    // last of 24 colours, so it stays below 256 and no two colours of a round are equal.
    for (int count : {4, 16, 24}) {
        SCOPED_TRACE(count);
        std::vector<std::unique_ptr<zkGObjectAppearance_OLD>> items;
        for (int round = 0; round < 3; ++round)
            for (int c = 0; c < count; ++c) {
                zkBasicPaint const colour(short(10 * c + 1), short(7), short(200));
                auto item = std::make_unique<zkGObjectAppearance_OLD>(&settings);
                item->setFillPaint(&colour);
                item->setBorderPaint(&black);
                items.push_back(std::move(item));
            }
        // Starts with the second round, where each item must find the paint of the same colour
        // from the first: with 4 colours item 9 shares with item 9 % 4 = 1. The outline is the
        // same for all items, so it is compared with item 0.
        for (std::size_t i = std::size_t(count); i < items.size(); ++i) {
            EXPECT_EQ(items[i]->getSharedFillPaint(), items[i % std::size_t(count)]->getSharedFillPaint()) << i;
            EXPECT_EQ(items[i]->getSharedBorderPaint(), items[0]->getSharedBorderPaint()) << i;
        }
        // Sharing must not merge different colours, and the last item must still have the red it
        // was given.
        EXPECT_NE(items[0]->getSharedFillPaint(), items[1]->getSharedFillPaint());
        EXPECT_EQ(static_cast<const zkBasicPaint*>(items.back()->getSharedFillPaint())->getRed(), short(10 * (count - 1) + 1));
    }
}

TEST_F(SharedParts, PartsThatDifferOrAreNotPlainAreNotShared)
{
    zkBasicPaint red(short(255), short(0), short(0));
    // Has the same colour as the fixture's blue, so only the pattern sets it apart. In the same
    // way dashed keeps the width 3 of thick and differs by its dashes.
    zkBasicPaint patterned(short(0), short(0), short(255));
    patterned.setPatternIndex(5);
    zkBasicStroke thin(1.0f);
    float const dashes[] = {2.0f, 1.0f};
    zkBasicStroke dashed(3.0f, 2, dashes, 0.0f);
    zkLinearGradient linear(0.5, true);
    zkWaveStroke wave;
    struct Case {
        const char* name;
        std::function<void(zkGObjectAppearance_OLD&)> set;
        bool fill;          // else the stroke
        bool sharedAmongEqual;  // plain kinds: equal ones share, only this one differs
    };
    // A paint with a pattern index still counts as plain and is shared among equals. Gradients,
    // dashed strokes and wave strokes are held separately by each appearance, even when they are
    // equal.
    const Case cases[] = {
        {"another colour", [&](auto& a) { a.setFillPaint(&red); }, true, true},
        {"a pattern", [&](auto& a) { a.setFillPaint(&patterned); }, true, true},
        {"another width", [&](auto& a) { a.setBorderStroke(&thin); }, false, true},
        {"a gradient", [&](auto& a) { a.setFillPaint(&linear); }, true, false},
        {"a dashed stroke", [&](auto& a) { a.setBorderStroke(&dashed); }, false, false},
        {"a wave stroke", [&](auto& a) { a.setBorderStroke(&wave); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns an untyped address so that paints and strokes fit one comparison. It uses the
        // getShared getters because asking for a writable part would itself end the sharing under
        // test.
        auto part = [&c](const zkGObjectAppearance_OLD& a) -> const void* {
            return c.fill ? static_cast<const void*>(a.getSharedFillPaint())
                          : static_cast<const void*>(a.getSharedBorderStroke());
        };
        auto a = look();
        auto b = look();
        c.set(*a);
        c.set(*b);
        ASSERT_NE(part(*a), nullptr);
        EXPECT_NE(part(*a), part(*first));
        EXPECT_EQ(part(*a) == part(*b), c.sharedAmongEqual);
    }
}

TEST_F(SharedParts, AWriterGetsItsOwnCopyFirst)
{
    // Width 7 followed by two segments, so the stroke that is assigned differs from thick in its
    // width and its dashes.
    zkTestStatement width(zkFunction::kAddLine, {{7, 6, 2}});
    // The text colour equals the fixture's blue, so the colour alone gives no reason for a
    // separate paint; the shadow put on the fill paint does.
    zkTestStatement textColour(zkFunction::kAddText,
                               {{0, 0, 255}, {}, {}, {}, {}, {}, {}, {2, 3, 1}, {0, 0, 0}});
    // One row: a way of writing to an appearance, and whether its stroke and its fill paint must
    // then be objects of their own.
    struct Case {
        const char* name;
        std::function<void(zkGObjectAppearance_OLD&)> write;
        bool strokeChanges;
        bool paintChanges;
    };
    // Setting the display state writes the flag into the parts, so it separates both stroke and
    // paint. The other rows touch one part and must leave the other shared.
    const Case cases[] = {
        {"fill paint handed out",
         [](auto& a) {
             static_cast<zkBasicPaint*>(a.getFillPaint())->set(short(9), short(9), short(9));
         },
         false, true},
        {"stroke handed out", [](auto& a) { a.getBorderStroke()->setLineWidth(9.0f); }, true,
         false},
        {"display state", [](auto& a) { a.setStateFlag(zkAppearance_OLD::kDimmed); }, true, true},
        {"stroke statement", [&](auto& a) { a.assignBorderStroke(width.get()); }, true, false},
        {"text shadow filter", [&](auto& a) { a.assignTextPaint(textColour.get()); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = look();
        auto b = look();
        // The parts have to be shared before the write, or different addresses afterwards would
        // prove nothing. For this reason each row builds a new pair.
        ASSERT_EQ(a->getSharedFillPaint(), b->getSharedFillPaint());
        c.write(*b);
        EXPECT_EQ(a->getSharedBorderStroke() != b->getSharedBorderStroke(), c.strokeChanges);
        EXPECT_EQ(a->getSharedFillPaint() != b->getSharedFillPaint(), c.paintChanges);
        // The other holders see the part as it was.
        EXPECT_EQ(blueOf(a->getSharedFillPaint()), 255);
        EXPECT_FALSE(a->getSharedFillPaint()->getShadow().hasShadow());
        EXPECT_FLOAT_EQ(a->getSharedBorderStroke()->getLineWidth(), 3.0f);
        EXPECT_EQ(a->getStateFlag(), zkAppearance_OLD::kNormal);
        // The write to b must not disturb the sharing between the appearances that were left
        // alone.
        EXPECT_EQ(first->getSharedFillPaint(), a->getSharedFillPaint());
    }
}

// Whoever was handed a part writable may change it at any time: it is copied, not shared.
TEST_F(SharedParts, APartHandedOutWritableIsNeverSharedAgain)
{
    // From here on the test holds pointers through which the parts of first can change without any
    // further call to the appearance.
    zkPaint_OLD* lent = first->getFillPaint();
    zkStroke_OLD* lentStroke = first->getBorderStroke();
    // For parts that were not handed out, a copy takes over the same objects. Here it has to make
    // new ones, since lent and lentStroke can still be written.
    zkGObjectAppearance_OLD copy(first.get());
    auto later = look();
    EXPECT_NE(copy.getSharedFillPaint(), lent);
    EXPECT_NE(copy.getSharedBorderStroke(), lentStroke);
    // At this moment the lent paint still equals blue, so a search by value alone would find it;
    // it must no longer be offered to others.
    EXPECT_NE(later->getSharedFillPaint(), lent);
    static_cast<zkBasicPaint*>(lent)->set(short(1), short(2), short(3));
    lentStroke->setLineWidth(8.0f);
    EXPECT_EQ(blueOf(copy.getSharedFillPaint()), 255);
    EXPECT_EQ(blueOf(later->getSharedFillPaint()), 255);
    EXPECT_FLOAT_EQ(copy.getSharedBorderStroke()->getLineWidth(), 3.0f);
    // The lent paint is still the part that first holds, so the change shows there and nowhere
    // else.
    EXPECT_EQ(blueOf(first->getSharedFillPaint()), 3);
}
