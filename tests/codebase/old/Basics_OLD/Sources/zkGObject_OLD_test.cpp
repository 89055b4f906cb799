/*
 * Checks what graphic objects draw, own and report, using a device that records the calls made on
 * it and allocations that can be armed to fail. The Drawing fixture supplies an object with its
 * settings, paints, stroke and device, and a draw is judged by the recorded order, bounds and
 * paint. Errors take one path: a state or an appearance holds its own, and the object takes it
 * over when it copies that part or is asked about it. Tests of memory arm a failure right before
 * the operation under test and disarm it before later steps allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <new>
#include <string>

#include "zkAllocationFailure.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkConstructionFailure_OLD.h"
#include "zkError.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkGObjectState.h"
#include "zkPath2D_OLD.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkTestDrawable.h"
#include "zkUserSettings.h"

namespace {

using Names = std::vector<std::string>;

// The order of the members matters: object is built with the address of settings and hands it back
// from getUserSettings, so settings has to be constructed before it and destroyed after it.
// GoogleTest makes a new fixture for each test, so changes to red or object do not carry over.
struct Drawing : ::testing::Test {
    zkUserSettings settings;
    zkTestDrawable object{&settings};
    zkRecordingDevice_OLD device;
    zkBasicPaint red{short(255), short(0), short(0)};
    zkBasicPaint clear{short(255), short(0), short(0), short(0)};
    zkBasicStroke stroke{2.0f};
};

TEST_F(Drawing, FreshObjectIsVisibleCleanAndHasNoParts)
{
    EXPECT_TRUE(object.getIsVisible());
    EXPECT_FALSE(object.getIsLocked());
    EXPECT_FALSE(object.getIsSelected());
    EXPECT_FALSE(object.hasStroke());
    EXPECT_FALSE(object.hasBorder());
    EXPECT_FALSE(object.hasFill());
    EXPECT_FALSE(object.hasShadow());
    EXPECT_EQ(object.getShadowPaint(), nullptr);
    EXPECT_FALSE(object.isError());
    EXPECT_EQ(object.getUserSettings(), &settings);
    EXPECT_EQ(object.getSelectionKnobs()->getNumOfKnobs(), 0);
}

TEST_F(Drawing, StateAndKnobsMadeOnFirstUseAreKept)
{
    // Flags set before and after the state is asked for, each read back through the object.
    zkTestDrawable other(&settings);
    // Locking comes before the first getState call, so the flag has to be found again in the state
    // handed out afterwards.
    other.setIsLocked(true);
    zkGObjectState* const state = other.getState();
    EXPECT_EQ(other.getState(), state);
    EXPECT_TRUE(state->getIsLocked());
    state->setIsSelected(true);
    EXPECT_TRUE(other.getIsSelected());
    EXPECT_TRUE(other.getIsVisible());
    zkSelectionKnobs* const knobs = other.getSelectionKnobs();
    float const bounds[4] = {1, 2, 3, 4};
    knobs->setRect(bounds);
    // The same pointer has to come back on a second call; otherwise the eight knobs that setRect
    // made would be lost with the earlier record.
    EXPECT_EQ(other.getSelectionKnobs(), knobs);
    EXPECT_EQ(other.getSelectionKnobs()->getNumOfKnobs(), 8);
    // A state copied in before one was made.
    zkTestDrawable copied(&settings);
    copied.setState(state);
    EXPECT_TRUE(copied.getIsLocked());
    EXPECT_TRUE(copied.getIsSelected());
    // setState copies the flags into a state of the object's own, so the source can change or go
    // away without affecting it.
    EXPECT_NE(copied.getState(), state);
    EXPECT_FALSE(copied.isError());
}

// The state and the knobs are made on first use, each apart from the other, in whichever
// order; a state copied from an object that never made one leaves the knobs as they were.
TEST_F(Drawing, StateAndKnobsAreMadeApartInEitherOrder)
{
    // The using declaration makes copyStateOf callable from the test, and the inherited
    // constructors let Copier be built like its base.
    struct Copier : zkTestDrawable {
        using zkTestDrawable::zkTestDrawable;
        using zkGObject_OLD::copyStateOf;
        // Asks whether knobs exist without making them. getSelectionKnobs cannot serve for this
        // question, since the call itself makes them on first use.
        bool hasKnobs() const { return hasSelectionKnobs(); }
    };
    float const bounds[4] = {1, 2, 3, 4};
    // One turn makes the state first and the other the knobs first, and both have to end with the
    // same pointers, flag and knob count. That catches a second part whose making moves or drops
    // the first one.
    for (bool const stateFirst : {true, false}) {
        SCOPED_TRACE(stateFirst ? "state first" : "knobs first");
        Copier target(&settings);
        zkGObjectState* state = nullptr;
        zkSelectionKnobs* knobs = nullptr;
        if (stateFirst) {
            state = target.getState();
            state->setIsLocked(true);
            EXPECT_FALSE(target.hasKnobs());
            knobs = target.getSelectionKnobs();
            knobs->setRect(bounds);
        } else {
            knobs = target.getSelectionKnobs();
            knobs->setRect(bounds);
            EXPECT_TRUE(target.hasKnobs());
            // No state has been made at this point, so these two reads have to answer with the
            // defaults: visible and not locked.
            EXPECT_TRUE(target.getIsVisible());
            EXPECT_FALSE(target.getIsLocked());
            state = target.getState();
            state->setIsLocked(true);
        }
        EXPECT_EQ(target.getState(), state);
        EXPECT_EQ(target.getSelectionKnobs(), knobs);
        EXPECT_TRUE(target.getIsLocked());
        EXPECT_EQ(knobs->getNumOfKnobs(), 8);

        // plain never makes a state, so copying from it has to bring target back to the default
        // flags. The lock set above goes, while the knobs keep their address and their count of 8.
        Copier const plain(&settings);
        target.copyStateOf(plain);
        EXPECT_FALSE(target.getIsLocked());
        EXPECT_TRUE(target.hasKnobs());
        EXPECT_EQ(target.getSelectionKnobs(), knobs);
        EXPECT_EQ(knobs->getNumOfKnobs(), 8);
        EXPECT_FALSE(target.isError());
    }
}

// One row of the drawing table: which parts the object gets, and the device calls expected from a
// single draw, in order. A star after a name marks a call made in the shadow pass, so a row
// without a shadow expects no starred names.
struct ProtocolCase {
    const char* name;
    bool visible, fill, borderPaint, borderStroke, shadow, transparentFill;
    Names expected;
};

TEST_F(Drawing, ShadowPassPrecedesPlainPassAndFillPrecedesBorder)
{
    // visible, fill, border paint, border stroke, shadow, transparent fill
    // clang-format off
    const ProtocolCase cases[] = {
        {"everything", true, true, true, true, true, false,
         {"fillPolygon2D*", "drawPolygon2D*", "fillPolygon2D", "drawPolygon2D"}},
        {"no shadow", true, true, true, true, false, false, {"fillPolygon2D", "drawPolygon2D"}},
        {"invisible", false, true, true, true, true, false, {}},
        {"shadow without fill or border", true, false, false, false, true, false, {}},
        {"border paint without stroke", true, true, true, false, true, false,
         {"fillPolygon2D*", "fillPolygon2D"}},
        {"transparent fill", true, true, true, true, true, true,
         {"drawPolygon2D*", "drawPolygon2D"}},
    };
    // clang-format on
    for (const ProtocolCase& c : cases) {
        // Object and device are new for each row, so neither parts nor recorded calls from one row
        // can reach the next.
        zkTestDrawable o(&settings);
        zkRecordingDevice_OLD d;
        o.setIsVisible(c.visible);
        if (c.fill)
            o.setFillPaint(c.transparentFill ? &clear : &red);
        if (c.borderPaint)
            o.setBorderPaint(&red);
        if (c.borderStroke)
            o.setBorderStroke(&stroke);
        if (c.shadow)
            o.setShadow();
        o.draw(&d);
        EXPECT_EQ(d.names(), c.expected) << c.name;
        EXPECT_FALSE(o.isError()) << c.name;
    }
}

TEST_F(Drawing, ShadowPassGetsShiftedBoundsAndTheShadowObject)
{
    object.setFillPaint(&red);
    // The offsets are added to both edges on each axis: from {10, 20, 110, 70}, a shift of 4 and
    // -2 gives {14, 18, 114, 68}. The size stays 100 by 50, and the plain pass that follows gets
    // the unshifted bounds again.
    zkShadow_OLD shadow(&red, 4.0f, -2.0f);
    object.setShadow(&shadow);
    object.draw(&device);
    // An ASSERT is needed here because the lines below index the recorded calls; going on with
    // fewer than two would read past the end.
    ASSERT_EQ(device.calls.size(), 2u);
    const auto& s = device.calls[0];
    EXPECT_EQ(s.shadow, object.getShadow());
    EXPECT_EQ(s.bounds, (std::array<float, 4>{14, 18, 114, 68}));
    EXPECT_EQ(device.calls[1].paint, object.getFillPaint());
    EXPECT_EQ(device.calls[1].bounds, (std::array<float, 4>{10, 20, 110, 70}));
}

TEST_F(Drawing, RemovingTheBorderPaintStopsTheOutline)
{
    object.setBorderStroke(&stroke);
    object.setBorderPaint(&red);
    EXPECT_TRUE(object.hasBorder());
    // A null paint takes the outline away although the stroke is still set, so hasBorder has to
    // look at both parts.
    object.setBorderPaint(nullptr);
    EXPECT_FALSE(object.hasBorder());
    object.draw(&device);
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(Drawing, PartsAreCopiesNotTheCallersObjects)
{
    object.setFillPaint(&red);
    ASSERT_NE(object.getFillPaint(), nullptr);
    EXPECT_NE(object.getFillPaint(), &red);
    // Changing the caller's paint to blue after the call shows that the copy was made inside
    // setFillPaint: the object's own fill still has a red of 255.
    red.set(short(0), short(0), short(255));
    EXPECT_EQ(static_cast<zkBasicPaint*>(object.getFillPaint())->getRed(), 255);
}

TEST_F(Drawing, ShadowPaintIsReturnedOnlyWhenTheShadowShows)
{
    // A fully transparent paint still creates the shadow, but getShadowPaint answers null for it.
    // A null result therefore does not mean that there is no shadow; getShadow tells the two cases
    // apart.
    object.setShadowPaint(&clear);
    EXPECT_NE(object.getShadow(), nullptr);
    EXPECT_EQ(object.getShadowPaint(), nullptr);
    // Null does not remove the shadow here. It puts a default paint in place, with a red of 136,
    // which is visible and is therefore returned.
    object.setShadowPaint(nullptr);
    ASSERT_NE(object.getShadowPaint(), nullptr);
    EXPECT_EQ(static_cast<zkBasicPaint*>(object.getShadowPaint())->getRed(), 136);
}

TEST_F(Drawing, RotationsAtOrBelowTheThresholdAreSkipped)
{
    // The limit applies to the size of the angle, whatever its sign: 0.0001745 and -0.0001 are
    // dropped, while 0.0002 and -0.0002 each count as a rotation. Small angles are not added up,
    // since two dropped ones leave the count at 0.
    object.rotate(0.0001745f);
    object.rotate(-0.0001f);
    EXPECT_EQ(object.mRotations, 0);
    object.rotate(0.0002f);
    object.rotate(-0.0002f);
    EXPECT_EQ(object.mRotations, 2);
}

TEST_F(Drawing, StateFlagReachesEveryPart)
{
    object.setFillPaint(&red);
    object.setBorderStroke(&stroke);
    object.setShadow();
    // The flag is set once on the object and has to arrive in the parts it already owns, which is
    // why fill, stroke and shadow are set first.
    object.setStateFlag(2);
    EXPECT_TRUE(object.isDimmed());
    EXPECT_EQ(object.getFillPaint()->getStateFlag(), 2);
    EXPECT_EQ(object.getShadow()->getStateFlag(), 2);
}

TEST_F(Drawing, StateErrorIsCopiedIntoTheObject)
{
    zkGObjectState state;
    state.setIsVisible(false);
    state.setError(zkError::kValueError, L"somewhere");
    // Taking over a state in error copies the error and nothing else. The source is invisible, yet
    // the object stays visible, so a caller has to check isError before relying on the flags.
    object.setState(&state);
    EXPECT_TRUE(object.isError());
    EXPECT_EQ(object.getError()->getErrorCode(), zkError::kValueError);
    EXPECT_TRUE(object.getIsVisible()) << "flags of a state in error are not copied";
}

TEST_F(Drawing, AppearanceErrorIsCopiedIntoTheObject)
{
    zkGObjectAppearance_OLD source(&settings);
    source.setError(zkError::kOutOfRange, L"zkTest/op/1");
    object.setAppearance(&source);
    ASSERT_TRUE(object.isError());
    EXPECT_EQ(object.getError()->getErrorCode(), zkError::kOutOfRange);
    // resetError also has to clear an error that came in with an appearance, not just one set on
    // the object directly.
    object.resetError();
    EXPECT_FALSE(object.isError());
}

TEST_F(Drawing, AppearanceCopyFailingForMemoryIsReportedByTheObject)
{
    zkGObjectAppearance_OLD source(&settings);
    source.setFillPaint(&red);
    // Handed out writable, the paint is no longer shared: the copy has to make its own.
    ASSERT_NE(source.getFillPaint(), nullptr);
    // Counting starts here, so the first allocation inside setAppearance is the one to fail. It is
    // disarmed before the checks, which may allocate themselves.
    zkAllocationFailure::failAt(1);
    object.setAppearance(&source);
    zkAllocationFailure::disarm();
    ASSERT_TRUE(object.isError());
    EXPECT_EQ(object.getError()->getErrorCode(), zkError::kOutOfMemory);
    // The failed copy leaves no fill behind: a caller sees an out-of-memory error and a null paint
    // rather than a paint that is half made.
    EXPECT_EQ(object.getFillPaint(), nullptr);
}

// The appearance is part of the object itself and the error records, the state and the
// selection knobs are made when first needed, so making one cannot fail half-way for want of
// memory: with the next allocation armed to fail, the object is still made whole and clean, and
// reads as a default state. (The first object makes the process's constant class-name texts.)
TEST(zkGObject_OLD, ConstructionNeedsNoAllocation)
{
    zkUserSettings settings;
    zkTestDrawable const first(&settings);
    zkAllocationFailure::failAt(1);
    try {
        zkTestDrawable object(&settings);
        // Disarmed as soon as the constructor is done, because getSelectionKnobs further down
        // makes the knobs and so needs memory.
        zkAllocationFailure::disarm();
        EXPECT_FALSE(object.isError());
        EXPECT_TRUE(object.getIsVisible());
        EXPECT_FALSE(object.hasFill());
        EXPECT_EQ(object.getSelectionKnobs()->getNumOfKnobs(), 0);
    } catch (const std::bad_alloc&) {
        // The throwing path has to disarm too, or the armed failure could outlive this test; it
        // comes before ADD_FAILURE, which builds a message.
        zkAllocationFailure::disarm();
        ADD_FAILURE() << "making the object allocated";
    }
}

// Polling, clearing and copying "no error" between objects and their appearances, as a
// chart's bars do by the hundred thousand, makes no error record; recording an error does.
TEST(zkGObject_OLD, ErrorRecordsAreMadeWhenSomethingIsRecorded)
{
    zkUserSettings settings;
    zkTestDrawable const first(&settings);
    zkTestDrawable object(&settings);
    zkGObjectAppearance_OLD const plain(&settings);
    zkAllocationFailure::failAt(1);
    try {
        EXPECT_FALSE(object.isError());
        EXPECT_FALSE(object.isAppearanceError());
        object.resetError();
        // The cast selects the overload that takes an error record. A null record means "no
        // error", so the call clears and needs no memory for it.
        object.setError(static_cast<const zkError*>(nullptr));
        object.getAppearance()->set(&plain);
        EXPECT_FALSE(object.getAppearance()->isError());
        zkAllocationFailure::disarm();
    } catch (const std::bad_alloc&) {
        zkAllocationFailure::disarm();
        ADD_FAILURE() << "reading or clearing an error made a record";
    }
    object.getAppearance()->setError(zkError::kValueError, L"zkGObjectAppearance_OLD/set/1");
    // Asking is what carries the error across: isAppearanceError copies it from the appearance
    // into the object, so it has to run before getError is read on the next line.
    EXPECT_TRUE(object.isAppearanceError());
    EXPECT_EQ(object.getError()->getErrorCode(), zkError::kValueError);
    // Repeated calls return one and the same record, so a pointer to it can be compared and used
    // again.
    EXPECT_EQ(object.getError(), object.getError());
    object.resetError();
    EXPECT_FALSE(object.isError());
}

TEST(zkConstructionFailure_OLD, CreatorKeepsTheCarriedErrorOrRecordsOutOfMemory)
{
    zkError fontMissing;
    fontMissing.set(zkError::kInvalidFontName, L"zkFont_OLD/init/1");
    // Each failure is held as a pointer to std::bad_alloc, so record gets the same static type in
    // all rows and has to find out by itself whether an error is carried. A carried record wins; a
    // null one or a plain bad_alloc falls back to out of memory.
    struct Case {
        const std::bad_alloc* failure;
        short expected;
    };
    zkConstructionFailure_OLD const carried(&fontMissing);
    zkConstructionFailure_OLD const empty(nullptr);
    std::bad_alloc const plain;
    const Case cases[] = {{&carried, zkError::kInvalidFontName},
                          {&empty, zkError::kOutOfMemory},
                          {&plain, zkError::kOutOfMemory}};
    for (const Case& c : cases) {
        zkError target;
        zkConstructionFailure_OLD::record(*c.failure, target, L"zkText_OLD/createFont/1");
        EXPECT_EQ(target.getErrorCode(), c.expected);
    }
}

TEST(zkGObject_OLD, ErrorFormsReachTheRecord)
{
    zkUserSettings settings;
    zkTestDrawable object(&settings);
    object.setError(zkError::kATSUError, short(-50), L"zkFont_OLD/measure/1");
    EXPECT_EQ(object.getError()->getErrorCode(), zkError::kATSUError);
    object.setError(static_cast<const zkError*>(nullptr));
    EXPECT_FALSE(object.isError());
    object.setError(zkError::kPathError);
    // Going back to the defaults clears a recorded error as well, so setDefaults cannot be used
    // where an error has to survive.
    object.setDefaults();
    EXPECT_FALSE(object.isError());
}

// Errors the state or appearance pick up on their own reach the object on request.
TEST_F(Drawing, SubObjectErrorsAreCopiedOnRequest)
{
    EXPECT_FALSE(object.isStateError());
    EXPECT_FALSE(object.isAppearanceError());
    object.getAppearance()->setError(zkError::kValueError);
    // isError looks at the object's own record only, so an error in the appearance stays unseen
    // until isAppearanceError is called. The state works the same way through isStateError below.
    EXPECT_FALSE(object.isError());
    EXPECT_TRUE(object.isAppearanceError());
    EXPECT_EQ(object.getError()->getErrorCode(), zkError::kValueError);

    zkTestDrawable other(&settings);
    other.getState()->setError(zkError::kOutOfRange);
    EXPECT_TRUE(other.isStateError());
    EXPECT_EQ(other.getError()->getErrorCode(), zkError::kOutOfRange);
}

// The object's error record, state and appearance are its own: taking over a state (with or
// without an error) copies into them, an error recorded afterwards or cleared again touches
// neither the source nor another object.
TEST_F(Drawing, ErrorsAfterAStateCopyStayWithTheObject)
{
    struct Case {
        const char* name;
        bool stateInError;
    };
    const Case cases[] = {{"state without an error", false}, {"state in error", true}};
    for (const Case& c : cases) {
        zkTestDrawable target(&settings);
        zkTestDrawable bystander(&settings);
        zkGObjectState state;
        state.setIsLocked(true);
        if (c.stateInError)
            state.setError(zkError::kValueError, L"zkTest/state/1");
        target.setState(&state);
        EXPECT_EQ(target.isError(), c.stateInError) << c.name;
        // The lock flag arrives only from a state without an error; with stateInError set, the
        // object keeps its default of not locked.
        EXPECT_EQ(target.getIsLocked(), !c.stateInError) << c.name;
        EXPECT_NE(target.getState(), &state) << c.name;

        target.setError(zkError::kOutOfRange, L"zkTest/target/1");
        EXPECT_EQ(target.getError()->getErrorCode(), zkError::kOutOfRange) << c.name;
        // The error just recorded on target must not reach the source state, which keeps the
        // condition it was given at the start of the row.
        EXPECT_EQ(state.isError(), c.stateInError) << c.name;
        EXPECT_FALSE(bystander.isError()) << c.name;

        target.resetError();
        EXPECT_FALSE(target.isError()) << c.name;
        // getError still returns a record when nothing is wrong, with kNoError as its code, so the
        // result can be read without a null check here.
        EXPECT_EQ(target.getError()->getErrorCode(), zkError::kNoError) << c.name;
        EXPECT_EQ(state.isError(), c.stateInError) << c.name;
        // Clearing the object's record leaves the error in its own copy of the state. This check
        // stands last because a positive answer copies that error into the object again.
        EXPECT_EQ(target.isStateError(), c.stateInError) << c.name;
    }
}

TEST_F(Drawing, FreshObjectsHoldSeparateRecordsAndParts)
{
    zkTestDrawable other(&settings);
    EXPECT_NE(object.getError(), other.getError());
    EXPECT_NE(object.getState(), other.getState());
    EXPECT_NE(object.getAppearance(), other.getAppearance());
    EXPECT_NE(object.getSelectionKnobs(), other.getSelectionKnobs());
    // From here one object is changed through the record and state it handed out, and the other is
    // read: a record shared by both would show up as an error or a lost flag in other.
    object.getError()->set(zkError::kValueError);
    object.getState()->setIsVisible(false);
    object.setFillPaint(&red);
    EXPECT_FALSE(other.isError());
    EXPECT_TRUE(other.getIsVisible());
    EXPECT_FALSE(other.hasFill());
}

// A shape's error record, state, knobs and marker symbols are made on first use in one block
// of the object's: whichever is made first, each later one joins it and none is lost, and
// clearing the error or the symbols leaves the others as they were. (A shape already in error
// takes no first symbol.)
TEST(zkGObject_OLD, PartsMadeOnFirstUseKeepEachOtherInAnyOrder)
{
    // The enumerators rise in value and the array starts in that order, so next_permutation runs
    // through all 24 orders before it returns false. A new part has to be added to both, with the
    // array kept sorted.
    enum Part { kError, kState, kKnobs, kSymbols };
    zkUserSettings settings;
    zkBasicSymbol const marker(&settings);
    float const bounds[4] = {1, 2, 3, 4};
    std::array<Part, 4> order = {kError, kState, kKnobs, kSymbols};
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3]);
        zkPath2D_OLD path(&settings);
        for (Part const part : order) {
            switch (part) {
            case kError:
                path.setError(zkError::kValueError, L"zkTest/op/1");
                break;
            case kState:
                path.getState()->setIsLocked(true);
                break;
            case kKnobs:
                path.getSelectionKnobs()->setRect(bounds);
                break;
            case kSymbols:
                path.addSymbol(&marker);
                break;
            }
        }
        // The expected count depends on the order. With symbols before the error, the marker is
        // taken and the count is 1; with the error first, the shape refuses its first symbol and
        // the count is 0.
        long const symbols =
            std::find(order.begin(), order.end(), kSymbols) < std::find(order.begin(), order.end(), kError)
                ? 1
                : 0;
        ASSERT_TRUE(path.isError());
        EXPECT_EQ(path.getError()->getErrorCode(), zkError::kValueError);
        EXPECT_TRUE(path.getIsLocked());
        EXPECT_EQ(path.getSelectionKnobs()->getNumOfKnobs(), 8);
        EXPECT_EQ(path.getNumOfSymbols(), symbols);

        path.resetError();
        EXPECT_FALSE(path.isError());
        EXPECT_EQ(path.getNumOfSymbols(), symbols);
        // With the error cleared the shape accepts symbols again, so the count goes to 1 or 2,
        // depending on whether the earlier call was refused.
        path.addSymbol(&marker);
        EXPECT_EQ(path.getNumOfSymbols(), symbols + 1);
        path.setError(zkError::kPathError);
        // An error is recorded first, so that deleting the symbols can be seen to leave the error,
        // lock flag and knobs alone.
        path.deleteSymbols();
        EXPECT_FALSE(path.hasSymbols());
        EXPECT_EQ(path.getError()->getErrorCode(), zkError::kPathError);
        EXPECT_TRUE(path.getIsLocked());
        EXPECT_EQ(path.getSelectionKnobs()->getNumOfKnobs(), 8);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The first symbol makes the block that holds the symbols: each allocation of it failing in
// turn leaves the shape recording out of memory without symbols, never half made.
TEST(zkGObject_OLD, FirstSymbolFailingForMemoryIsRecordedByTheShape)
{
    zkUserSettings settings;
    zkBasicSymbol const marker(&settings);
    // An object made before anything is armed takes the one-time allocations of the process out of
    // the count, so the numbers in the loop refer to adding a symbol.
    zkPath2D_OLD const warmUp(&settings);
    bool made = false;
    // If adding the symbol takes k allocations, turns 1 to k fail one after the other and turn k +
    // 1 succeeds, which ends the loop. The limit of 64 keeps it finite, and the check after the
    // loop makes sure that success was reached.
    for (long n = 1; n <= 64 && !made; ++n) {
        SCOPED_TRACE(testing::Message() << "allocation " << n);
        // A new shape is needed for each turn: one already in error would refuse the symbol, and a
        // block left from an earlier turn would change the count of allocations.
        zkPath2D_OLD path(&settings);
        zkAllocationFailure::failAt(n);
        try {
            path.addSymbol(&marker);
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "the failure escaped the shape";
        }
        zkAllocationFailure::disarm();
        if (path.isError()) {
            EXPECT_EQ(path.getError()->getErrorCode(), zkError::kOutOfMemory);
            EXPECT_EQ(path.getNumOfSymbols(), 0);
        } else {
            EXPECT_EQ(path.getNumOfSymbols(), 1);
            made = true;
        }
    }
    EXPECT_TRUE(made);
}

} // namespace

