/*
 * Checks the marker symbol through its setters, through what it hands to a device and through the
 * values it reads from statements. The drawing tests use a recording device, or subclasses of it
 * that change the line cap of the stroke they receive, to show which symbols see such a change.
 * Copies share stroke and paints with their source, so many checks compare pointers and not just
 * values. The statement tests fix the order of the arguments, the defaults for empty ones and
 * where the argument offset ends up.
 */
#include "zkBasicSymbol.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkColor_OLD.h"
#include "zkFunction.h"
#include "zkObjectSpecs.h"
#include "zkSelectionKnobs.h"
#include "zkSymbolTestSupport.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using symboltest::Bounds;
using symboltest::boundsOf;

class zkBasicSymbol_Test : public ::testing::Test {
protected:
    zkUserSettings mSettings;
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkBasicSymbol_Test, DefaultsAreABulletOfSize7WithDefaultAppearance)
{
    zkBasicSymbol const symbol(&mSettings);
    EXPECT_EQ(symbol.getType(), zkBasicSymbol::kBullet);
    EXPECT_FLOAT_EQ(symbol.getSize(), 7.0f);
    float d[2];
    symbol.getDimension(d);
    EXPECT_FLOAT_EQ(d[0], 7.0f);
    EXPECT_NE(symbol.getBorderStroke(), nullptr);
    EXPECT_NE(symbol.getFillPaint(), nullptr);
    EXPECT_FALSE(symbol.isError());
}

TEST_F(zkBasicSymbol_Test, TypeAndSizeSetters)
{
    struct Case {
        short type;
        short stored;
    };
    // The accepted types run from 0 to 18. Values just outside, 19 and -1, both end as type 2,
    // while the two ends of the range are stored as given.
    for (Case c : {Case{19, 2}, Case{-1, 2}, Case{0, 0}, Case{18, 18}, Case{9, 9}}) {
        zkBasicSymbol symbol(&mSettings);
        symbol.setType(c.type);
        EXPECT_EQ(symbol.getType(), c.stored) << c.type;
    }
    zkBasicSymbol symbol(&mSettings);
    // Size is held between 0 and 10000, and the width follows it, so a negative size leaves a
    // symbol without extent.
    symbol.setSize(-5);
    EXPECT_FLOAT_EQ(symbol.getSize(), 0.0f);
    EXPECT_FLOAT_EQ(symbol.getWidth(), 0.0f);
    symbol.setSize(20000);
    EXPECT_FLOAT_EQ(symbol.getSize(), 10000.0f);
}

TEST_F(zkBasicSymbol_Test, MaxSizeAndHollowByType)
{
    struct Case {
        short type;
        float maxSize;
        bool hollow;
    };
    // Filled shapes of one nominal size cover the same area, here 10 * 10 = 100. That makes the
    // diamond's diagonal 10 * sqrt(2) = 14.1421, the disc's diameter 2 * sqrt(100 / pi) = 11.2838
    // and the side of the equilateral triangle sqrt(400 / sqrt(3)) = 15.1967. The hollow kinds
    // have the extent of their filled partners.
    Case const cases[] = {{zkBasicSymbol::kSquare, 10.0f, false},
                          {zkBasicSymbol::kDiamond, 14.1421f, false},
                          {zkBasicSymbol::kBullet, 11.2838f, false},
                          {zkBasicSymbol::kUpTriangle, 15.1967f, false},
                          {zkBasicSymbol::kCircle, 11.2838f, true},
                          {zkBasicSymbol::kHollowUpTriangle, 15.1967f, true},
                          {zkBasicSymbol::kHBar, 10.0f, false}};
    for (Case const& c : cases) {
        zkBasicSymbol symbol(&mSettings);
        symbol.setType(c.type);
        symbol.setSize(10);
        EXPECT_NEAR(symbol.getMaxSize(), c.maxSize, 1e-3) << c.type;
        EXPECT_EQ(symbol.isHollow(), c.hollow) << c.type;
    }
}

TEST_F(zkBasicSymbol_Test, DrawsShadowFirstAtCentrePlusOffset)
{
    zkBasicSymbol symbol(&mSettings);
    symbol.setCenter(10, 20);
    symbol.setOffsets(1, 2);
    symbol.setSize(9);
    symboltest::giveShadow(symbol);
    symbol.draw(&mDevice);
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"drawSymbol*", "drawSymbol"}));
    // Shadow and symbol must land on the same point, centre plus offset: 10 + 1 = 11 and 20 + 2 =
    // 22. Both passes also get a stroke.
    for (auto const& call : mDevice.calls) {
        EXPECT_EQ(call.type, zkBasicSymbol::kBullet);
        EXPECT_FLOAT_EQ(call.size, 9.0f);
        EXPECT_FLOAT_EQ(call.x, 11.0f);
        EXPECT_FLOAT_EQ(call.y, 22.0f);
        EXPECT_NE(call.stroke, nullptr);
    }
    // These are pointer comparisons: the device receives the very shadow and paints that the
    // symbol holds, not equal copies of them.
    EXPECT_EQ(mDevice.calls[0].shadow, symbol.getShadow());
    EXPECT_EQ(mDevice.calls[1].paint, symbol.getAppearance()->getSharedBorderPaint());
    EXPECT_EQ(mDevice.calls[1].fillPaint, symbol.getAppearance()->getSharedFillPaint());
}

// A device that ends the lines of the kinds drawn as lines or ovals flat by setting the cap
// on the stroke it is given, as the bitmap and PDF devices do, and notes the cap it was given.
class FlatteningDevice : public zkRecordingDevice_OLD {
public:
    // One entry per draw call in call order, shadow passes included. Nothing clears it, so it
    // covers all markers drawn on this device.
    std::vector<short> capsGiven;
    void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* border, zkPaint_OLD* fill, short type,
                    float size, float x, float y) override
    {
        // The cap has to be noted before the call is passed on, and the change made here reaches
        // the stroke object that the symbol handed over.
        note(stroke, type);
        zkRecordingDevice_OLD::drawSymbol(stroke, border, fill, type, size, x, y);
    }
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size, float x,
                    float y) override
    {
        note(stroke, type);
        zkRecordingDevice_OLD::drawSymbol(stroke, shadow, type, size, x, y);
    }

private:
    void note(zkStroke_OLD* stroke, short type)
    {
        // The cap is read before it is overwritten; the other way round, each flattened kind would
        // be reported as flat from the first call on and the sharing test could not tell a fresh
        // stroke from a changed one.
        capsGiven.push_back(stroke->getLineCap());
        if (type == zkBasicSymbol::kCross || type == zkBasicSymbol::kBullet ||
            type == zkBasicSymbol::kPlus || type == zkBasicSymbol::kCircle ||
            type >= zkBasicSymbol::kHBar)
            stroke->setLineCap(zkStroke_OLD::kCapFlat);
    }
};

// Markers copied from one series symbol are drawn from the parts they share; a cap the device
// sets stays on the marker it drew (the next device sees it) and on no other object.
TEST_F(zkBasicSymbol_Test, MarkersShareTheirPartsAndKeepTheCapADeviceSets)
{
    struct Case {
        short type;
        bool flattening;  // the device sets the cap of this kind
        bool dashed;
    };
    // The flattening column must agree with the condition in FlatteningDevice::note, since the
    // expected caps are worked out from it and not from the device.
    const Case cases[] = {
        {zkBasicSymbol::kCross, true, false},         {zkBasicSymbol::kBullet, true, false},
        {zkBasicSymbol::kCircle, true, true},         {zkBasicSymbol::kPlus, true, false},
        {zkBasicSymbol::kBottomBar, true, false},     {zkBasicSymbol::kSquare, false, false},
        {zkBasicSymbol::kHollowDiamond, false, true}, {zkBasicSymbol::kUpTriangle, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        zkBasicSymbol source(&mSettings);
        source.setType(c.type);
        float const dashes[] = {3.0f, 1.0f};
        // The stroke starts with a round cap so that a flat one can only come from a device. The
        // dashed variant is there because dashed strokes are left out of the pointer comparison at
        // the end.
        zkBasicStroke const round = c.dashed ? zkBasicStroke(2.0f, zkStroke_OLD::kCapRound,
                                                             zkStroke_OLD::kJoinMiter, 2, dashes, 0.0f)
                                             : zkBasicStroke(2.0f, zkStroke_OLD::kCapRound,
                                                             zkStroke_OLD::kJoinMiter);
        source.setBorderStroke(&round);
        symboltest::giveShadow(source);
        std::vector<std::unique_ptr<zkBasicSymbol>> markers;
        for (int i = 0; i < 3; ++i) {
            // The copies are made before anything is drawn, so at this point no device has touched
            // the source's stroke.
            markers.push_back(std::make_unique<zkBasicSymbol>(source));
            markers.back()->setCenter(float(i), 5.0f);
        }
        // For the kinds the device leaves alone this is the round cap again, so the same
        // expectations serve both groups.
        short const after = c.flattening ? zkStroke_OLD::kCapFlat : zkStroke_OLD::kCapRound;
        FlatteningDevice first, second;
        // All markers are drawn on the first device before the second one sees any of them. The
        // second can therefore meet a flat cap only if the marker kept it.
        for (auto const& marker : markers)
            marker->draw(&first);
        for (auto const& marker : markers)
            marker->draw(&second);
        // Each marker's shadow is drawn first, with the stroke its outline is drawn with next.
        short const r = zkStroke_OLD::kCapRound;
        // For a flattened kind a marker's shadow pass gets the round cap and its outline pass the
        // flat one just set. The next marker starts with round again, which shows that the change
        // did not spread to it. For the other kinds all six entries are round.
        EXPECT_EQ(first.capsGiven, (std::vector<short>{r, after, r, after, r, after}));
        // Six entries are three markers times two passes. The cap was already changed by the first
        // device, so the shadow pass sees it as well.
        EXPECT_EQ(second.capsGiven, std::vector<short>(6, after));
        // Drawing the copies must leave the source's stroke round, or markers copied later would
        // start from a changed one.
        EXPECT_EQ(source.getAppearance()->getSharedBorderStroke()->getLineCap(), zkStroke_OLD::kCapRound);
        for (auto const& marker : markers) {
            const zkGObjectAppearance_OLD* look = marker->getAppearance();
            EXPECT_EQ(look->getSharedBorderStroke()->getLineCap(), after);
            EXPECT_FLOAT_EQ(look->getSharedBorderStroke()->getLineWidth(), 2.0f);
            EXPECT_EQ(look->getSharedFillPaint(), source.getAppearance()->getSharedFillPaint());
            EXPECT_EQ(look->getSharedBorderPaint(), source.getAppearance()->getSharedBorderPaint());
            // An undashed stroke is one between the markers, the source's until a device changes it.
            if (!c.dashed) {
                // After flattening, the markers again hold one common stroke, the same object as
                // the first marker's and no longer the source's. For the other kinds it is still
                // the source's object.
                EXPECT_EQ(look->getSharedBorderStroke(),
                          (c.flattening ? markers[0]->getAppearance() : source.getAppearance())
                              ->getSharedBorderStroke());
            }
        }
    }
}

// A device that notes whether the stroke it is handed is the one the marker holds and, for the
// kinds whose lines it ends flat, whether the flat cap it sets is then the marker's.
class OwnStrokeDevice : public FlatteningDevice {
public:
    // Has to be set before the first draw, because both drawSymbol overloads dereference it.
    const zkBasicSymbol* marker = nullptr;
    // Both lists get one entry per call, so a symbol with a shadow yields two in each: shadow
    // first, then outline.
    std::vector<bool> givenOwn, capSeen;
    void drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* border, zkPaint_OLD* fill, short type,
                    float size, float x, float y) override
    {
        // Ownership is compared before the base class touches the stroke, and the cap after it. A
        // symbol that handed out a temporary copy would fail the first check, and one that took
        // the change over only after drawing would fail the second.
        givenOwn.push_back(stroke == marker->getAppearance()->getSharedBorderStroke());
        FlatteningDevice::drawSymbol(stroke, border, fill, type, size, x, y);
        capSeen.push_back(marker->getAppearance()->getSharedBorderStroke()->getLineCap() ==
                          stroke->getLineCap());
    }
    void drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type, float size, float x,
                    float y) override
    {
        givenOwn.push_back(stroke == marker->getAppearance()->getSharedBorderStroke());
        FlatteningDevice::drawSymbol(stroke, shadow, type, size, x, y);
        capSeen.push_back(marker->getAppearance()->getSharedBorderStroke()->getLineCap() ==
                          stroke->getLineCap());
    }
};

// Both passes hand the device the marker's own border stroke, also while the marker shares it
// with the symbol it was copied from: what the device sets on it is the marker's at once.
TEST_F(zkBasicSymbol_Test, TheDeviceIsHandedTheMarkersOwnBorderStroke)
{
    zkBasicStroke const round(2.0f, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinMiter);
    // The loop starts at 1 because two calls are expected for each type, which a symbol that draws
    // nothing could not deliver.
    for (short type = 1; type <= zkBasicSymbol::kNumOfTypes; ++type) {
        zkBasicSymbol source(&mSettings);
        source.setType(type);
        source.setBorderStroke(&round);
        symboltest::giveShadow(source);
        zkBasicSymbol marker(source);
        // This is the precondition of the test: the marker must still share its stroke with the
        // source, otherwise the checks below would pass without exercising the sharing.
        ASSERT_EQ(marker.getAppearance()->getSharedBorderStroke(),
                  source.getAppearance()->getSharedBorderStroke());
        OwnStrokeDevice device;
        device.marker = &marker;
        marker.draw(&device);
        EXPECT_EQ(device.givenOwn, std::vector<bool>(2, true)) << type;
        EXPECT_EQ(device.capSeen, std::vector<bool>(2, true)) << type;
        // The marker has to part from the shared stroke before the device changes it, so the
        // source keeps its round cap.
        EXPECT_EQ(source.getAppearance()->getSharedBorderStroke()->getLineCap(),
                  zkStroke_OLD::kCapRound) << type;
    }
}

// A copy reads the knobs of the symbol it was copied from, whether these were ever made, made
// as new ones or moved to the symbol's bounds.
TEST_F(zkBasicSymbol_Test, CopyReadsTheSourcesKnobs)
{
    enum class Knobs { kUnmade, kNew, kToBounds };
    for (Knobs const knobs : {Knobs::kUnmade, Knobs::kNew, Knobs::kToBounds}) {
        zkBasicSymbol source(&mSettings);
        source.setCenter(10.0f, 20.0f);
        // Called only so that the knobs exist before the copy is made; the result is not needed.
        if (knobs == Knobs::kNew)
            source.getSelectionKnobs();
        // Asking for the bounds is what moves the knobs to them, so the returned value is dropped
        // here too.
        if (knobs == Knobs::kToBounds)
            symboltest::boundsOf(source);
        zkBasicSymbol copy(source);
        // The copy moves away after it was made, yet its knobs are expected at the source's
        // positions. Recomputing them from the new centre would shift them by 30 in both
        // directions.
        copy.setCenter(40.0f, 50.0f);
        const zkSelectionKnobs* theirs = source.getSelectionKnobs();
        const zkSelectionKnobs* ours = copy.getSelectionKnobs();
        // Stops the test on a differing count, since the loop below uses the copy's count to index
        // both sets.
        ASSERT_EQ(ours->getNumOfKnobs(), theirs->getNumOfKnobs());
        // Only the state moved to the bounds has any knobs, so the position checks in the loop run
        // for that one alone.
        EXPECT_EQ(ours->getNumOfKnobs() != 0, knobs == Knobs::kToBounds);
        EXPECT_EQ(ours->getDoShowMidKnobs(), theirs->getDoShowMidKnobs());
        for (short i = 0; i < ours->getNumOfKnobs(); ++i) {
            EXPECT_FLOAT_EQ(ours->getNthXKnob(i), theirs->getNthXKnob(i));
            EXPECT_FLOAT_EQ(ours->getNthYKnob(i), theirs->getNthYKnob(i));
        }
    }
}

TEST_F(zkBasicSymbol_Test, NoneAndInvisibleDrawNothing)
{
    zkBasicSymbol none(&mSettings);
    none.setType(zkBasicSymbol::kNone);
    // The shadow is added to show that a symbol without a shape does not cast one either.
    symboltest::giveShadow(none);
    EXPECT_FALSE(none.hasSymbol());
    none.draw(&mDevice);
    zkBasicSymbol hidden(&mSettings);
    // This symbol keeps its default type, so visibility alone stops it. Both symbols draw into the
    // same device, and the single check at the end covers the two of them.
    hidden.setIsVisible(false);
    hidden.draw(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

TEST_F(zkBasicSymbol_Test, CopyKeepsTypeAndSizeExactly)
{
    zkBasicSymbol source(&mSettings);
    source.setCenter(3, 4);
    source.setSize(12);
    source.setType(zkBasicSymbol::kDiamond);
    zkBasicSymbol const copy(source);
    EXPECT_EQ(copy.getType(), zkBasicSymbol::kDiamond);
    EXPECT_FLOAT_EQ(copy.getSize(), 12.0f);
    EXPECT_FLOAT_EQ(copy.getXCenter(), 3.0f);
    // The clone is held through a pointer to its base or own class, so the ID is what confirms its
    // kind.
    auto const clone = source.clone();
    EXPECT_EQ(clone->getID(), zkGObject_OLD::kBasicSymbol);
}

TEST_F(zkBasicSymbol_Test, HitTestReportsKindAppearanceAndState)
{
    zkBasicSymbol symbol(&mSettings);
    symbol.setCenter(50, 50);
    // Size 7 reaches 3.5 from the centre, so the box runs from 46.5 to 53.5. The point (53, 47) is
    // about 4.24 from the centre, outside the round shape but inside the box, and still counts as
    // a hit. The point (54, 50) lies beyond the right edge.
    zkObjectSpecs hit(53, 47);
    EXPECT_TRUE(symbol.getSpecs(&hit));
    EXPECT_EQ(hit.getID(), zkGObject_OLD::kBasicSymbol);
    EXPECT_EQ(hit.getObjectState(), symbol.getState());
    zkObjectSpecs miss(54, 50);
    EXPECT_FALSE(symbol.getSpecs(&miss));
}

TEST_F(zkBasicSymbol_Test, AddSymbolWithOnlyThePosition)
{
    zkAssign statement(&mSettings, zkFunction::kAddSymbol);
    statement.addFloat(30);
    statement.addFloat(40);
    zkBasicSymbol symbol(&statement);
    EXPECT_FALSE(symbol.isError());
    EXPECT_EQ(symbol.getType(), zkBasicSymbol::kBullet);
    EXPECT_FLOAT_EQ(symbol.getSize(), 7.0f);
    // The position is the centre, and the default size 7 extends 3.5 to each side: 30 - 3.5 = 26.5
    // and 40 + 3.5 = 43.5. Type, stroke and paint also come from the defaults when the statement
    // ends early.
    EXPECT_EQ(boundsOf(symbol), (Bounds{26.5f, 36.5f, 33.5f, 43.5f}));
    EXPECT_NE(symbol.getBorderStroke(), nullptr);
    EXPECT_NE(symbol.getFillPaint(), nullptr);
}

TEST_F(zkBasicSymbol_Test, AddSymbolSizeDrawsLargerButBoundsStay)
{
    zkAssign statement(&mSettings, zkFunction::kAddSymbol);
    statement.addFloat(0);
    statement.addFloat(0);
    statement.addShort(zkBasicSymbol::kSquare);
    statement.addFloat(20);
    zkBasicSymbol symbol(&statement);
    EXPECT_FLOAT_EQ(symbol.getSize(), 20.0f);
    // The size argument changes what is drawn but not the dimension, which stays at the default 7.
    // Code that relies on the bounds does not see the 20.
    EXPECT_FLOAT_EQ(symbol.getWidth(), 7.0f);
    // Starts the same statement object over, so the arguments that follow count from the first
    // position again.
    statement.init(zkFunction::kAddSymbol);
    statement.addFloat(0);
    statement.addFloat(0);
    statement.addShort(zkBasicSymbol::kNone);
    zkBasicSymbol none(&statement);
    // Without a shape even the default dimension is dropped.
    EXPECT_FLOAT_EQ(none.getWidth(), 0.0f);
    EXPECT_FLOAT_EQ(none.getHeight(), 0.0f);
}

} // namespace

namespace {

short redOf(const zkPaint_OLD* paint)
{
    // The cast yields null both for a null paint and for one of another kind. Together with a
    // missing colour these cases return -1, which no expected value here equals, so the check
    // fails instead of crashing.
    auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
    return basic && basic->getColor() ? basic->getColor()->getRed() : short(-1);
}

TEST_F(zkBasicSymbol_Test, BorderColourChangesTheBorderOfFilledShapesOnly)
{
    struct Case {
        short type;
        short borderRed;
    };
    // The two colours differ in red, 10 for the fill and 255 for the border, so the result tells
    // which one was used. The square takes the border colour, while the hollow circle draws its
    // outline in the fill colour.
    for (Case c : {Case{zkBasicSymbol::kSquare, 255}, Case{zkBasicSymbol::kCircle, 10}}) {
        zkAssign statement(&mSettings, zkFunction::kAddSymbol);
        short const fill[3] = {10, 200, 0};
        short const border[3] = {255, 0, 0};
        statement.addFloat(0);
        statement.addFloat(0);
        statement.addShort(c.type);
        statement.addFloat(7);
        // An empty argument still takes up its place. The two colours are therefore the sixth and
        // eighth arguments, and leaving one of these out would shift what follows.
        statement.addVoid();
        statement.addShortArray(3, fill);
        statement.addVoid();
        statement.addShortArray(3, border);
        zkBasicSymbol symbol(&statement);
        ASSERT_FALSE(symbol.isError()) << c.type;
        EXPECT_EQ(redOf(symbol.getFillPaint()), 10) << c.type;
        EXPECT_EQ(redOf(symbol.getBorderPaint()), c.borderRed) << c.type;
    }
}

} // namespace

namespace {

// "SymbolStyle" and the symbol arguments of other statements read the same layout from a
// different start and leave the argument offset in different places.
TEST_F(zkBasicSymbol_Test, StyleReadersDifferInDefaultsDimensionAndOffset)
{
    struct Case {
        const char* name;
        long fn;
        bool withTypeAndSize;
        short type;
        float size, width;
        long offsetAfter;
    };
    // With size 12, "SymbolStyle" sets the dimension to 12 as well and leaves the offset at 1. In
    // the other statement the dimension stays at 7 and the offset moves on from 1 to 4.
    Case const cases[] = {
        {"SymbolStyle", zkFunction::kSymbolStyle, true, zkBasicSymbol::kSquare, 12, 12, 1},
        {"SymbolStyle, empty type and size", zkFunction::kSymbolStyle, false,
         zkBasicSymbol::kBullet, 7, 7, 1},
        {"other statement", zkFunction::kDropLineStyle, true, zkBasicSymbol::kSquare, 12, 7, 4},
        {"other statement, empty type and size", zkFunction::kDropLineStyle, false,
         zkBasicSymbol::kBullet, 7, 7, 4},
    };
    short const colour[3] = {255, 0, 0};
    short const border[3] = {0, 0, 255};
    for (Case const& c : cases) {
        zkAssign statement(&mSettings, c.fn);
        statement.addShort(3); // taken by the caller, e.g. the series index
        if (c.withTypeAndSize) {
            statement.addShort(zkBasicSymbol::kSquare);
            statement.addFloat(12);
        } else {
            // Type and size are left empty, not left out, so the colours keep their places and the
            // defaults, a bullet of size 7, apply.
            statement.addVoid();
            statement.addVoid();
        }
        statement.addVoid();
        statement.addShortArray(3, colour);
        statement.addVoid();
        statement.addShortArray(3, border);
        // Skips the one argument that belongs to the caller, so reading starts at the type.
        statement.setArgumentOffset(1);
        zkBasicSymbol symbol(&statement);
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(symbol.isError());
        EXPECT_EQ(symbol.getType(), c.type);
        EXPECT_FLOAT_EQ(symbol.getSize(), c.size);
        float d[2];
        symbol.getDimension(d);
        EXPECT_FLOAT_EQ(d[0], c.width);
        EXPECT_FLOAT_EQ(d[1], c.width);
        EXPECT_EQ(redOf(symbol.getFillPaint()), 255);
        // The red part of the border colour is 0 and that of the fill 255, so 0 shows that the
        // border did not fall back on the fill colour. Both types in the table are filled shapes.
        EXPECT_EQ(redOf(symbol.getBorderPaint()), 0) << "the border colour of a filled shape";
        EXPECT_EQ(statement.getArgumentOffset(), c.offsetAfter);
    }
}

TEST_F(zkBasicSymbol_Test, StyleWithTypeNoneHasNoExtent)
{
    // The offset is not set here, so the type is the first argument. The second statement would
    // normally keep the dimension of 7, but type none brings it to zero for both, whatever size is
    // given.
    for (long fn : {zkFunction::kSymbolStyle, zkFunction::kDropLineStyle}) {
        zkAssign statement(&mSettings, fn);
        statement.addShort(zkBasicSymbol::kNone);
        statement.addFloat(12);
        zkBasicSymbol symbol(&statement);
        float d[2];
        symbol.getDimension(d);
        EXPECT_FALSE(symbol.hasSymbol()) << fn;
        EXPECT_FLOAT_EQ(d[0], 0.0f) << fn;
        EXPECT_FLOAT_EQ(d[1], 0.0f) << fn;
    }
}

} // namespace
