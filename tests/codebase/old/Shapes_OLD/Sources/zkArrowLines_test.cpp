// A run of lines draws, answers and changes as its lines would, one by one.
#include "zkArrowLines.h"

#include "zkShapeRunTestSupport.h"

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkObjectSpecs.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Arrow {
    float x1, y1, x2, y2;
};

// Arrows of every direction, one of no length, ends that do not come out whole.
const std::vector<Arrow> kArrows = {{10.3f, 20.7f, 40.1f, 25.9f},
                                    {100.0f, 50.0f, 100.0f, 10.5f},
                                    {-7.5f, 44.4f, -30.25f, 60.0f},
                                    {5.0f, 5.0f, 5.0f, 5.0f}};

// The head a vector plot gives its arrows; kNone leaves the line plain.
struct ArrowLook {
    const char* name;
    enum { kNone, kFilled, kInset, kHollow } head;
    // atBeginning has no effect with kNone, as no head is added then.
    bool atBeginning, shadow, hidden;
};

// Tests pick looks by position: 0 is the plain filled head and 4 the one with a shadow. Reordering
// the table changes what they check.
const ArrowLook kArrowLooks[] = {
    {"filled head", ArrowLook::kFilled, false, false, false},
    {"head with inset at the beginning", ArrowLook::kInset, true, false, false},
    {"hollow head", ArrowLook::kHollow, false, false, false},
    {"no head", ArrowLook::kNone, false, false, false},
    {"filled head and shadow", ArrowLook::kFilled, false, true, false},
    {"hidden", ArrowLook::kFilled, false, false, true},
};

// Makes the same arrows in two forms from one look: lines() as separate lines, run() as a single
// zkArrowLines. The tests treat both alike and compare what comes out, so the separate lines serve
// as the expected result. Each helper call returns new objects, which lets a test change one form
// without touching the other.
class zkArrowLines_Test : public ::testing::Test {
protected:
    // A line of the look as a vector plot makes one before its ends.
    std::unique_ptr<zkLine2D_OLD> lookLine(const ArrowLook& look)
    {
        // Has neither points nor a head yet, so it can serve both as the start of a full line and
        // as the pattern from which a run is built.
        auto line = std::make_unique<zkLine2D_OLD>(&mSettings);
        line->setBorderStroke(&mStroke);
        line->setBorderPaint(&mBlue);
        line->setBorderStrokeCap(zkStroke_OLD::kCapFlat);
        if (look.shadow)
            line->setShadow(&mShadow);
        line->setIsVisible(!look.hidden);
        return line;
    }

    std::unique_ptr<zkLine2D_OLD> line(const ArrowLook& look, const Arrow& a)
    {
        auto result = lookLine(look);
        result->setP1(a.x1, a.y1);
        result->setP2(a.x2, a.y2);
        short const end = look.atBeginning ? zkLine2D_OLD::kArrowAtTheBeginning
                                           : zkLine2D_OLD::kArrowOnTheEnd;
        if (look.head == ArrowLook::kFilled)
            result->addArrowWithoutSymbol(end, 8.0f, 4.0f, 0.0f, false);
        else if (look.head == ArrowLook::kInset)
            result->addArrowWithoutSymbol(end, 8.0f, 4.0f, 2.0f, false);
        else if (look.head == ArrowLook::kHollow)
            result->addArrowWithoutSymbol(end, 7.5f, 5.25f, 7.5f, true);
        return result;
    }

    std::vector<std::unique_ptr<zkLine2D_OLD>> lines(const ArrowLook& look,
                                                     const std::vector<Arrow>& arrows = kArrows)
    {
        std::vector<std::unique_ptr<zkLine2D_OLD>> result;
        for (Arrow const& a : arrows)
            result.push_back(line(look, a));
        return result;
    }

    std::unique_ptr<zkArrowLines> run(const ArrowLook& look, const std::vector<Arrow>& arrows = kArrows)
    {
        // The pattern line is a temporary that is destroyed at the end of this statement, so the
        // run must take over what it needs from it in the constructor.
        auto result = std::make_unique<zkArrowLines>(*lookLine(look));
        result->setIsVisible(!look.hidden);
        for (auto const& l : lines(look, arrows)) {
            zkLine2D_OLD::Ends ends{};
            // The helper returns a value, so a fatal ASSERT cannot be used here. If a line gave no
            // ends, the failure is recorded and the zeroed ends are still added.
            EXPECT_TRUE(l->getEnds(ends)) << look.name;
            result->add(ends);
        }
        return result;
    }

    zkUserSettings mSettings;
    zkBasicPaint const mBlue{short(0), short(0), short(255)};
    zkBasicPaint const mGray{short(100), short(100), short(100)};
    zkBasicStroke const mStroke{2.5f};
    // Takes the address of mGray, which is declared earlier and therefore already constructed.
    zkShadow_OLD const mShadow{&mGray, 3, 4};
};

TEST_F(zkArrowLines_Test, EveryPassHandsTheDeviceWhatTheLinesDo)
{
    for (ArrowLook const& look : kArrowLooks)
        for (zkDrawingPass pass : kDrawingPasses) {
            // Both forms are made anew for each pass, so nothing that one pass leaves behind can
            // affect the next.
            auto arrows = run(look);
            auto expected = lines(look);
            EXPECT_EQ(arrows->getNumOfLines(), long(kArrows.size())) << look.name;
            EXPECT_EQ(zkDrawnFrom(*arrows, pass), zkDrawnFrom(expected, pass)) << look.name;
            EXPECT_FALSE(arrows->isError()) << look.name;
        }
    zkRecordingDevice_OLD device;
    run(kArrowLooks[0], {kArrows[0]})->draw(&device);
    // Equal records would also match if both were wrong in the same way, so one arrow is checked
    // against fixed names: first its line, then its head.
    EXPECT_EQ(device.names(), (std::vector<std::string>{"drawLine2D", "fillPolygon2D"}));
    EXPECT_TRUE(zkDrawnFrom(*run(kArrowLooks[0], {}), &zkGObject_OLD::draw).empty());
}

TEST_F(zkArrowLines_Test, ALineThatHoldsSymbolsGivesNoEnds)
{
    auto both = line(kArrowLooks[0], kArrows[0]);
    // line() has already put a head on the end, so this makes two symbols, more than a line may
    // hold and still give its ends.
    both->addArrowWithoutSymbol(zkLine2D_OLD::kArrowAtTheBeginning, 8.0f, 4.0f, 0.0f, false);
    zkLine2D_OLD::Ends ends{};
    // A marker value: if it is still there after the refused call, getEnds left the caller's
    // struct alone.
    ends.x1 = 1234.0f;
    EXPECT_FALSE(both->getEnds(ends));
    EXPECT_EQ(ends.x1, 1234.0f);
    // A line that takes the ends of another draws as it does, its own symbols gone.
    auto const given = line(kArrowLooks[0], kArrows[1]);
    ASSERT_TRUE(given->getEnds(ends));
    both->setEnds(ends);
    zkRecordingDevice_OLD fromEnds, fromLine;
    both->draw(&fromEnds);
    given->draw(&fromLine);
    EXPECT_EQ(zkDrawnBy(fromEnds), zkDrawnBy(fromLine));
    // The count drops from two to one: both earlier heads are gone and the one that came with the
    // ends is in their place.
    EXPECT_EQ(both->getNumOfSymbols(), 1) << "the head it took";
}

// After a change of its geometry the run draws what its lines draw after the same change
// each; lines added then are drawn as they are given.
TEST_F(zkArrowLines_Test, AChangeOfGeometryIsTheChangeOfEachLine)
{
    Arrow const later{50.5f, 60.5f, 70.25f, 30.75f};
    for (zkGeometryChange const& c : zkGeometryChanges()) {
        auto arrows = run(kArrowLooks[0]);
        auto expected = lines(kArrowLooks[0]);
        // One call changes the whole run, while the expected lines each get the same change in
        // turn.
        c.change(*arrows);
        for (auto& l : expected)
            c.change(*l);
        zkLine2D_OLD::Ends ends{};
        ASSERT_TRUE(line(kArrowLooks[0], later)->getEnds(ends));
        // Neither this line nor its twin in expected goes through the change. A run that applied
        // its earlier change to ends added later would draw them elsewhere and fail the
        // comparison.
        arrows->add(ends);
        expected.push_back(line(kArrowLooks[0], later));
        EXPECT_EQ(arrows->getNumOfLines(), long(expected.size())) << c.name;
        EXPECT_EQ(zkDrawnFrom(*arrows, &zkGObject_OLD::draw),
                  zkDrawnFrom(expected, &zkGObject_OLD::draw))
            << c.name;
        // makeLine hands back a line with the change already in it. Valid indexes run from 0 to
        // one less than the number of lines; with the five lines here, index 5 gives null.
        auto const first = arrows->makeLine(0);
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(first->getX1(), expected.front()->getX1()) << c.name;
        EXPECT_EQ(first->getY2(), expected.front()->getY2()) << c.name;
        EXPECT_EQ(arrows->makeLine(arrows->getNumOfLines()), nullptr) << c.name;
        EXPECT_FALSE(arrows->isError()) << c.name;
    }
}

TEST_F(zkArrowLines_Test, BoundsHitTestAndContainmentAreThoseOfTheLines)
{
    auto arrows = run(kArrowLooks[0]);
    auto expected = lines(kArrowLooks[0]);
    zkExpectBoundsOf(*arrows, expected);

    // On the second arrow's line, and off every line.
    for (auto const& [x, y, hits] : {std::tuple{100.0f, 30.0f, true}, {60.0f, 60.0f, false}}) {
        zkObjectSpecs specs(x, y), one(x, y);
        EXPECT_EQ(arrows->getSpecs(&specs), hits) << x << ", " << y;
        bool any = false;
        // Stops asking at the first hit, so one keeps the answer of the line that was hit and can
        // be compared with the run's.
        for (auto& l : expected)
            any = any || l->getSpecs(&one);
        EXPECT_EQ(any, hits) << x << ", " << y;
        EXPECT_EQ(specs.getID(), one.getID()) << x << ", " << y;
        if (hits) {
            EXPECT_EQ(specs.getObjectAppearance(), arrows->getAppearance());
        }
        EXPECT_EQ(arrows->contains(x, y), hits) << x << ", " << y;
    }
    // The second arrow runs along x 100 from y 50 to 10.5. The first rectangle surrounds that
    // segment; the second starts at y 20 and cuts it. The expected answers come from the line
    // itself rather than being written out.
    float const around[4] = {99.0f, 9.0f, 101.0f, 51.0f};
    float const across[4] = {90.0f, 20.0f, 101.0f, 51.0f};
    EXPECT_EQ(arrows->contains(around), expected[1]->contains(around));
    EXPECT_EQ(arrows->contains(across), expected[1]->contains(across));
}

// A layer holds the run as one object, counts its lines as the shapes it draws and copies it
// with the rest.
TEST_F(zkArrowLines_Test, ALayerCountsDrawsAndCopiesTheRunAsItsLines)
{
    float const clip[4] = {-50, -50, 200, 200};
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBubbles, 0, clip);
    layer.addShape(run(kArrowLooks[4]));
    layer.addLine(*line(kArrowLooks[0], kArrows[0]));
    // The run counts as one shape here, whatever the number of its lines, and the single line is
    // the other.
    EXPECT_EQ(layer.getNumOfShapes(), 2);
    // The expected shape count is 5, the run's four lines and the lone one. The lower bound on
    // drawing calls is 3 * 4 + 2 = 14: at least three for each shadowed arrow, and two for the
    // lone arrow's line and head.
    EXPECT_GE(zkExpectCopyDrawsAlike(layer, long(kArrows.size()) + 1), 3 * kArrows.size() + 2);
}

} // namespace
