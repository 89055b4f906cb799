// A layer given its bars through runs draws, counts and answers as it does given each bar's
// own path.
#include "zkBarRuns.h"

#include "../../../../../../../../../old/Shapes_OLD/Sources/zkShapeRunTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkAlignment.h"
#include "zkBarBoxShape.h"
#include "zkBarBoxes.h"
#include "zkBarChartItem2D.h"
#include "zkBarStyle.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reaches to 500 both ways so that the probe at (480, 480) lies inside the clip and misses because
// no bar is there.
const float kRunsClip[4] = {-50, -50, 500, 500};

struct Bars : ::testing::Test {
    zkUserSettings settings;
    // The two styles decide which path a bar takes: one with the plain style can become a box of a
    // run, while the round end cap of the other forces the bar to be drawn as a path of its own.
    zkBarStyle plain{&settings, 0};
    zkBarStyle capped{&settings, 0};
    zkBasicPaint red{short(255), short(0), short(0)};
    zkBasicPaint green{short(0), short(160), short(0)};
    zkBasicPaint blue{short(0), short(0), short(255)};
    zkBasicPaint grey{short(128), short(128), short(128)};
    zkBasicStroke stroke{2.0f};
    // The offsets differ in size and sign, so swapped axes would show, and both are exact in
    // binary, so moved corners can be compared without a tolerance.
    zkShadow_OLD shadow{&grey, 3.5f, -2.25f};
    zkTexturePaint_OLD texture;

    Bars()
    {
        capped.setEndCapType(zkBarStyle::kCapRound);
        capped.setEndCapSizePercent(40);
        texture.setStackValueDC(15.0f);
    }

    // The outline the bar's own path takes.
    zkPathPoints outlineOf(const zkBarChartItem2D& bar, short direction)
    {
        zkPath2D_OLD path(&settings);
        // Calls the outline methods directly, without paints or a layer. A direction outside the
        // four would be taken as left, so callers pass only values from kDirections.
        switch (direction) {
        case zkAlignment::kBarDirectionTop: bar.addBarTop(path); break;
        case zkAlignment::kBarDirectionBottom: bar.addBarBottom(path); break;
        case zkAlignment::kBarDirectionRight: bar.addBarRight(path); break;
        default: bar.addBarLeft(path); break;
        }
        return zkPointsOf(&path);
    }
};

// Compares coordinates exactly, along with the order of points and verbs. It is used inside
// EXPECT_TRUE, since the templates behind EXPECT_EQ would not find an operator declared in this
// unnamed namespace.
bool operator==(const zkPathPoints& a, const zkPathPoints& b)
{
    return a.points == b.points && a.verbs == b.verbs;
}

const short kDirections[] = {zkAlignment::kBarDirectionTop, zkAlignment::kBarDirectionBottom,
                             zkAlignment::kBarDirectionRight, zkAlignment::kBarDirectionLeft};

// Only a bar of straight caps, neither edge collapsed, is a box, and the box's outline is the
// bar's own.
TEST_F(Bars, OnlyABarOfStraightUncollapsedEdgesIsABoxWithTheBarsOutline)
{
    // One cap that is not straight, or one collapsed edge, is enough to rule a box out. The
    // unknown cap type 77 counts as straight.
    struct Case {
        const char* name;
        short startCap, endCap, profileFlag;
        bool box;
    } const cases[] = {
        {"straight", zkBarStyle::kCapStraight, zkBarStyle::kCapStraight, 0, true},
        {"a type the style does not know", 77, zkBarStyle::kCapStraight, 0, true},
        {"pike at the end", zkBarStyle::kCapStraight, zkBarStyle::kCapPike, 0, false},
        {"round notch at the base", zkBarStyle::kCapRoundNotch, zkBarStyle::kCapStraight, 0, false},
        {"skew up at the base", zkBarStyle::kCapSkewUp, zkBarStyle::kCapStraight, 0, false},
        {"collapsed start", zkBarStyle::kCapStraight, zkBarStyle::kCapStraight, 1, false},
        {"collapsed end", zkBarStyle::kCapStraight, zkBarStyle::kCapStraight, 2, false},
    };
    // The fractions are exact in binary, and all four edges differ, so a swapped edge cannot go
    // unnoticed.
    float const rect[4] = {10.25f, 20.5f, 31.75f, 100.125f};
    for (Case const& c : cases)
        for (short direction : kDirections) {
            zkBarStyle style(&settings, 0);
            style.setStartCapType(c.startCap);
            style.setEndCapType(c.endCap);
            style.setProfileFlag(c.profileFlag);
            zkBarChartItem2D bar(&settings, rect, direction, &style);
            zkBarBox box{};
            // The box is read only after getBox has said yes. For the other cases the refusal is
            // all that is checked.
            ASSERT_EQ(bar.getBox(box), c.box) << c.name << " " << direction;
            if (!c.box)
                continue;
            zkPath2D_OLD path(&settings);
            zkBarBoxes::addOutline(path, box);
            // The start corner and the sense of the outline depend on the direction, so the box
            // has to carry enough to repeat them and not just the four edges.
            EXPECT_TRUE(zkPointsOf(&path) == outlineOf(bar, direction)) << c.name << " "
                                                                         << direction;
        }
    zkBarBox box{};
    EXPECT_FALSE(zkBarChartItem2D(&settings, rect, 0, &plain).getBox(box)) << "no direction";
}

// A bar of a sequence: its rectangle, direction, style, paints and flags.
struct Bar {
    float rect[4];
    short direction;
    bool capped;
    char fill; // r, g or t (texture)
    short flags;
};

// The two counts differ only where the look changes between neighbouring boxes. A run that takes
// one look ends at each change, while a run of several looks carries on. A bar that is not a box
// ends both kinds.
struct Sequence {
    const char* name;
    std::vector<Bar> bars;
    long objects; // what the layer holds given the bars through runs
    long ofLooks; // the same through runs that take several looks
};

// Tests pick entries by position: the first for shadows of one look, the second for several looks,
// the last for a single box. New entries go in between. In the second, the fills r r g g r give
// runs of 2, 2 and 1 boxes, hence 3 objects, or 1 object when a run takes several looks. In the
// fourth, the capped bar stands between two runs of 2 boxes, so there are 3 objects either way.
const std::vector<Sequence> kSequences = {
    {"one look, both directions",
     {{{10, 20, 30, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3},
      {{40, 100, 60, 150.5f}, zkAlignment::kBarDirectionBottom, false, 'r', 3},
      {{70, 33.3f, 90, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3},
      {{100, 60, 120, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3}},
     1, 1},
    {"the look changes and comes back",
     {{{10, 20, 30, 100}, zkAlignment::kBarDirectionRight, false, 'r', 3},
      {{10, 120, 70, 140}, zkAlignment::kBarDirectionRight, false, 'r', 3},
      {{10, 150, 50, 170}, zkAlignment::kBarDirectionRight, false, 'g', 3},
      {{10, 180, 95, 200}, zkAlignment::kBarDirectionRight, false, 'g', 3},
      {{10, 210, 15, 230}, zkAlignment::kBarDirectionRight, false, 'r', 3}},
     3, 1},
    {"fill only, then the same paints with a border",
     {{{10, 20, 30, 100}, zkAlignment::kBarDirectionLeft, false, 'r', 1},
      {{40, 20, 60, 100}, zkAlignment::kBarDirectionLeft, false, 'r', 1},
      {{70, 20, 90, 100}, zkAlignment::kBarDirectionLeft, false, 'r', 3},
      {{100, 20, 120, 100}, zkAlignment::kBarDirectionLeft, false, 'r', 3}},
     2, 1},
    {"a capped bar between boxes",
     {{{10, 20, 30, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3},
      {{40, 20, 60, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3},
      {{70, 20, 90, 100}, zkAlignment::kBarDirectionTop, true, 'r', 3},
      {{100, 20, 120, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3},
      {{130, 20, 150, 100}, zkAlignment::kBarDirectionTop, false, 'r', 3}},
     3, 3},
    {"a texture between boxes, each alone",
     {{{10, 20, 30, 100}, zkAlignment::kBarDirectionTop, false, 'r', 2},
      {{40, 20, 60, 100}, zkAlignment::kBarDirectionTop, false, 't', 3},
      {{70, 20, 90, 100}, zkAlignment::kBarDirectionTop, false, 'r', 2}},
     3, 3},
    {"bars left out", {{{10, 20, 30, 100}, zkAlignment::kBarDirectionTop, false, 'r', 0}}, 0, 0},
    {"one bar, as a Gantt chart's task",
     {{{10.5f, 20.25f, 70.75f, 40}, zkAlignment::kBarDirectionRight, false, 'g', 3}},
     1, 1},
};

struct BarSequences : Bars {
    const zkPaint_OLD* fillOf(const Bar& b) const
    {
        // The casts give the branches the common type that the conditional operator needs. Any
        // letter other than r and g gives the texture.
        return b.fill == 'r' ? static_cast<const zkPaint_OLD*>(&red)
                             : b.fill == 'g' ? static_cast<const zkPaint_OLD*>(&green)
                                             : &texture;
    }

    // The layer given the bars (or their shadows) through runs, or each bar by itself.
    void fill(zkLayer_OLD& layer, const Sequence& s, bool throughRuns, bool shadows,
              bool severalLooks = false)
    {
        // Created in both modes. When the bars go to the layer directly it receives nothing, and
        // finishing it adds nothing.
        zkBarRuns runs(layer, long(s.bars.size()), severalLooks);
        for (Bar const& b : s.bars) {
            // Lives for one pass of the loop, while its box may wait in an open run until
            // finish(), so a run must keep no pointer to the bar. The strokes, paints and styles
            // belong to the fixture and outlast the runs.
            zkBarChartItem2D bar(&settings, b.rect, b.direction, b.capped ? &capped : &plain);
            if (throughRuns && shadows)
                runs.add(bar, &stroke, &shadow, b.flags);
            else if (throughRuns)
                runs.add(bar, &stroke, &blue, fillOf(b), b.flags);
            else if (shadows)
                bar.addToLayer(layer, &stroke, &shadow, b.flags);
            else
                bar.addToLayer(layer, &stroke, &blue, fillOf(b), b.flags);
            EXPECT_FALSE(bar.isError()) << s.name;
        }
        // Closes the run that is still open after the last bar, so that the layer is complete
        // before a test counts or draws it.
        runs.finish();
    }
};

// Fills one layer through runs and another bar by bar, then compares everything a caller can
// observe: the recorded drawing, the number of drawn shapes, the bounds and the answers to hits.
// Only the number of objects held may differ.
TEST_F(BarSequences, TheLayerDrawsCountsAndAnswersAsTheBarsOwnPaths)
{
    for (Sequence const& s : kSequences)
        for (int mode = 0; mode < 4; ++mode) {
            // Bit 0 of the mode selects shadows and bit 1 runs of several looks, so 0 to 3 covers
            // all combinations.
            bool const shadows = (mode & 1) != 0, severalLooks = (mode & 2) != 0;
            std::string const name = std::string(s.name) + (shadows ? ", shadows" : "") +
                                     (severalLooks ? ", several looks a run" : "");
            zkLayer_OLD runs(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
            zkLayer_OLD paths(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
            fill(runs, s, true, shadows, severalLooks);
            fill(paths, s, false, shadows);
            EXPECT_FALSE(runs.isError()) << name;
            // Shadows take the shadow's paint: only the caps and the flags part them.
            if (!shadows) {
                EXPECT_EQ(runs.getNumOfShapes(), severalLooks ? s.ofLooks : s.objects) << name;
            }
            // Counts bars and not objects: the first sequence is a single object in one layer and
            // four paths in the other, and both must report 4.
            EXPECT_EQ(runs.getNumOfDrawnShapes(), paths.getNumOfShapes()) << name;
            zkRecordingDevice_OLD fromRuns, fromPaths;
            runs.draw(&fromRuns);
            paths.draw(&fromPaths);
            EXPECT_EQ(zkDrawnBy(fromRuns), zkDrawnBy(fromPaths)) << name;
            // Copied into vectors so that EXPECT_EQ compares the four values rather than
            // addresses.
            std::vector<float> got(4), want(4);
            for (int k = 0; k < 4; ++k) {
                got[k] = runs.getBounds()[k];
                want[k] = paths.getBounds()[k];
            }
            EXPECT_EQ(got, want) << name;
            // Inside the first bar, its shadow, a bar's edge, and off every bar.
            for (auto const& p : {std::pair{20.0f, 60.0f}, {24.0f, 58.0f}, {40.0f, 20.0f},
                                  {480.0f, 480.0f}}) {
                // Each layer fills in its own specs, so an answer from one cannot stand in for a
                // missing answer from the other. What counts is that both agree, whether the point
                // hits or not: the single task bar ends at y = 40, so (20, 60) misses it.
                zkObjectSpecs a(p.first, p.second), b(p.first, p.second);
                bool const hit = runs.getSpecs(&a);
                EXPECT_EQ(hit, paths.getSpecs(&b)) << name << " " << p.first;
                EXPECT_EQ(a.getID(), b.getID()) << name << " " << p.first;
                // The bar hit answers with its own look.
                if (hit && a.getObjectAppearance() && b.getObjectAppearance()) {
                    EXPECT_EQ(zkRgbOf(a.getObjectAppearance()->getFillPaint()),
                              zkRgbOf(b.getObjectAppearance()->getFillPaint()))
                        << name << " " << p.first;
                }
            }
        }
}

// A run of several looks keeps each box's look through a copy of the layer and through every
// change of geometry, after which its boxes are paths of their own looks.
TEST_F(BarSequences, ARunOfSeveralLooksCopiesAndChangesAsTheBarsOwnPaths)
{
    // The fills r r g g r in one run: the look changes and an earlier one returns.
    Sequence const& s = kSequences[1];
    for (zkGeometryChange const& change : zkGeometryChanges()) {
        zkLayer_OLD runs(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
        zkLayer_OLD paths(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
        fill(runs, s, true, false, true);
        fill(paths, s, false, false);
        ASSERT_EQ(runs.getNumOfShapes(), 1) << change.name;
        // The layer hands out its shapes as const, but the change has to be made to the shape in
        // place.
        auto* run = const_cast<zkGObject_OLD*>(runs.getShape(0));
        ASSERT_NE(dynamic_cast<const zkBarBoxes*>(run), nullptr) << change.name;
        // Two looks for five bars, because the last red bar takes up the first look again instead
        // of adding a third.
        EXPECT_EQ(static_cast<const zkBarBoxes*>(run)->getNumOfLooks(), 2) << change.name;
        // Copied once while the run still holds boxes and again at the end, after the change has
        // turned them into paths, as the two states are copied differently.
        zkExpectCopyDrawsAlike(runs, long(s.bars.size()));
        change.change(*run);
        // The run takes the change once for all its boxes, whereas each separate path has to be
        // given it.
        for (long k = 0; k < paths.getNumOfShapes(); ++k)
            change.change(*const_cast<zkGObject_OLD*>(paths.getShape(k)));
        zkRecordingDevice_OLD fromRuns, fromPaths;
        runs.draw(&fromRuns);
        paths.draw(&fromPaths);
        EXPECT_EQ(zkDrawnBy(fromRuns), zkDrawnBy(fromPaths)) << change.name;
        zkExpectCopyDrawsAlike(runs, long(s.bars.size()));
    }
}

// Beyond the looks a run takes, a bar of a new look starts the next run.
TEST_F(BarSequences, ABarBeyondARunsLooksStartsTheNextRun)
{
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
    // Holds pointers, so the paints stay at their addresses while the vector grows. They also
    // outlive the runs, which are given those addresses.
    std::vector<std::unique_ptr<zkBasicPaint>> fills;
    // One bar more than a run has room for looks, so exactly one bar is left for the second run.
    long const bars = long(zkBarRuns::kMaxLooks) + 1;
    {
        zkBarRuns runs(layer, bars, true);
        for (long k = 0; k < bars; ++k) {
            // The red component is the bar's number, which gives each bar a look of its own.
            fills.push_back(std::make_unique<zkBasicPaint>(short(k), short(0), short(0)));
            // Half a unit high at steps of one unit, so the bars do not overlap.
            float const rect[4] = {10, float(k), 20, float(k) + 0.5f};
            zkBarChartItem2D bar(&settings, rect, zkAlignment::kBarDirectionRight, &plain);
            runs.add(bar, &stroke, &blue, fills.back().get(), 3);
        }
        runs.finish();
    }
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    auto const* run = dynamic_cast<const zkBarBoxes*>(layer.getShape(0));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getNumOfLooks(), long(zkBarRuns::kMaxLooks));
    // The second run got a single bar, and a run of one box is handed over as a plain box shape
    // rather than as zkBarBoxes.
    EXPECT_NE(dynamic_cast<const zkBarBoxShape*>(layer.getShape(1)), nullptr);
    EXPECT_EQ(layer.getNumOfDrawnShapes(), bars);
}


// The shadows of one look are a run too, each box moved by the shadow's offsets.
TEST_F(BarSequences, ShadowsOfOneLookAreOneRunOfMovedBoxes)
{
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBarShadows, 0, kRunsClip);
    // These bars point both up and down, yet form one run: the direction belongs to each box and
    // not to the look.
    fill(layer, kSequences[0], true, true);
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    auto const* run = dynamic_cast<const zkBarBoxes*>(layer.getShape(0));
    ASSERT_NE(run, nullptr);
    auto const path = run->makePath(0);
    ASSERT_NE(path, nullptr);
    // The first bar (10, 20, 30, 100) moved by (3.5, -2.25) spans 13.5 to 33.5 and 17.75 to 97.75.
    // It points up, so its outline starts at the base, which is the larger y.
    EXPECT_EQ(path->getX(), (std::vector<float>{13.5f, 33.5f, 33.5f, 13.5f}));
    EXPECT_EQ(path->getY(), (std::vector<float>{97.75f, 97.75f, 17.75f, 17.75f}));
    // The colour is packed as red, green and blue from the high byte down. The shadow's grey must
    // replace both the red fill and the blue border.
    EXPECT_EQ(zkRgbOf(path->getFillPaint()), 128 << 16 | 128 << 8 | 128);
    EXPECT_EQ(zkRgbOf(path->getBorderPaint()), 128 << 16 | 128 << 8 | 128);
}

// A run that stays one box is handed over as the box alone, with its bar's outline and look.
TEST_F(BarSequences, ARunOfOneBoxIsTheBoxAlone)
{
    for (bool shadows : {false, true}) {
        zkLayer_OLD runs(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
        zkLayer_OLD paths(zkLayer_OLD::kSeriesBars, 0, kRunsClip);
        fill(runs, kSequences.back(), true, shadows);
        fill(paths, kSequences.back(), false, shadows);
        ASSERT_EQ(runs.getNumOfShapes(), 1) << shadows;
        // The type matters as well as the count: a zkBarBoxes holding one box would fail here.
        auto const* box = dynamic_cast<const zkBarBoxShape*>(runs.getShape(0));
        ASSERT_NE(box, nullptr) << shadows;
        auto const* own = dynamic_cast<const zkPath2D_OLD*>(paths.getShape(0));
        ASSERT_NE(own, nullptr) << shadows;
        // Builds a new path that this test owns, so it can be compared with the path the bar adds
        // by itself.
        auto const path = box->makePath();
        EXPECT_TRUE(zkPointsOf(path.get()) == zkPointsOf(own)) << shadows;
        EXPECT_EQ(zkRgbOf(path->getFillPaint()), zkRgbOf(own->getFillPaint())) << shadows;
        EXPECT_EQ(zkRgbOf(path->getBorderPaint()), zkRgbOf(own->getBorderPaint())) << shadows;
    }
}

} // namespace
