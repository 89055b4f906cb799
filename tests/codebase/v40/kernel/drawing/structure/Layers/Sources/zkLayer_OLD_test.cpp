/*
 * Adds drawable objects to layers and layers to a manager, draws them on a recording device and
 * compares what was drawn. Objects and their draw order are kept apart: a move or removal changes
 * a list of indices, while the objects stay where they were added. Lines are told apart by their
 * x, so the sequence of x values on the device shows the order directly. The same rules are
 * checked through copies, moves and hand-overs, where errors of an object pass up to its layer and
 * from there to the manager.
 */
#include "zkLayer_OLD.h"
#include "zkLayerManager.h"

#include "../../../../devices/base/zkRecordingDevice_OLD.h"
#include "zkAssign.h"
#include "zkAuxiliaryLine2D.h"
#include "zkBubbleOvals.h"
#include "zkBasicSymbol.h"
#include "zkError.h"
#include "zkExceptionRuntime_v3.h"
#include "zkFunction.h"
#include "zkLabelArray.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkQuad2D.h"
#include "zkSymbolArray.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// Four different numbers, so that a mixed-up or lost edge would show.
const float kLayerClip[4] = {1, 2, 30, 40};

// A red line from (x, 0) to (x + 1, 1), told apart by its x.
std::unique_ptr<zkLine2D_OLD> line(const zkUserSettings& settings, float x)
{
    zkAssign statement(&settings, zkFunction::kAddLine);
    const std::vector<std::vector<float>> args{{x}, {0}, {x + 1}, {1}, {2}, {255, 0, 0}};
    // One inner list becomes one array argument of the statement; the order of the lists is the
    // order the line reads them in.
    for (const auto& a : args)
        statement.addFloatArray(static_cast<long>(a.size()), a.data());
    return std::make_unique<zkLine2D_OLD>(&statement);
}

// The x of every plain line drawn, and whether the clip came first.
std::vector<float> drawnLines(const zkRecordingDevice_OLD& device)
{
    std::vector<float> xs;
    // Shadow lines are skipped, so an object that draws its shadow as well is counted once. The
    // order of the calls is kept, which lets the tests read the draw order from the result.
    for (const auto& call : device.calls) {
        if (call.name == "drawLine2D" && !call.isShadow)
            xs.push_back(call.x);
    }
    return xs;
}

// Gives each test a new layer with sub id 3 and no objects. The settings are used for building the
// objects added to it.
struct Layer : ::testing::Test {
    zkUserSettings settings;
    zkLayer_OLD layer{zkLayer_OLD::kSeriesLines, 3, kLayerClip};

    void addLines(std::initializer_list<float> xs)
    {
        // The line is a temporary that is gone after the statement, so the layer has to make its
        // own copy of it.
        for (float x : xs)
            layer.addLine(*line(settings, x));
    }
};

TEST_F(Layer, DrawsItsObjectsInOrderInsideItsClip)
{
    addLines({10, 20, 30});
    zkRecordingDevice_OLD device;
    layer.draw(&device);
    ASSERT_FALSE(device.calls.empty());
    // The clip must be set before the first object, or that object would be drawn outside the
    // layer's area.
    EXPECT_EQ(device.calls.front().name, "setClipRect");
    EXPECT_EQ(device.calls.front().bounds, (std::array<float, 4>{1, 2, 30, 40}));
    EXPECT_EQ(drawnLines(device), (std::vector<float>{10, 20, 30}));
}

TEST_F(Layer, ReorderingChangesOnlyTheDrawOrder)
{
    // Pairs a member function with its argument and the draw order expected after it. The first
    // index in an order is drawn first and so lies at the back.
    struct Case {
        void (zkLayer_OLD::*move)(long);
        long k;
        std::vector<long> order;
    };
    // Starting from {0, 1, 2}, bringing 0 to the front gives {1, 2, 0}, while bringing it forward
    // swaps it with its neighbour: {1, 0, 2}. Moving an object past the end it already lies at, or
    // deleting index 7, changes nothing.
    const Case cases[] = {
        {&zkLayer_OLD::bringShapeToFront, 0, {1, 2, 0}},
        {&zkLayer_OLD::bringShapeToFront, 2, {0, 1, 2}},
        {&zkLayer_OLD::sendShapeToBack, 2, {2, 0, 1}},
        {&zkLayer_OLD::sendShapeToBack, 0, {0, 1, 2}},
        {&zkLayer_OLD::bringShapeForward, 0, {1, 0, 2}},
        {&zkLayer_OLD::bringShapeForward, 2, {0, 1, 2}},
        {&zkLayer_OLD::sendShapeBackward, 2, {0, 2, 1}},
        {&zkLayer_OLD::sendShapeBackward, 0, {0, 1, 2}},
        {&zkLayer_OLD::deleteNthShape, 1, {0, 2}},
        {&zkLayer_OLD::deleteNthShape, 7, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        zkLayer_OLD l(zkLayer_OLD::kSeriesLines, kLayerClip);
        for (float x : {10.0f, 20.0f, 30.0f})
            l.addLine(*line(settings, x));
        (l.*c.move)(c.k);
        EXPECT_EQ(l.getDrawingIndices(), c.order) << c.k;
        // The count stays 3 even after deleteNthShape, which takes the index out of the draw order
        // but keeps the object, so the indices of the others remain valid.
        EXPECT_EQ(l.getNumOfShapes(), 3);
    }
}

TEST_F(Layer, ADeletedObjectIsNotDrawnButStillCopied)
{
    addLines({10, 20});
    layer.deleteNthShape(0);
    // The layer is not empty although one of its two objects is no longer drawn: emptiness goes by
    // the objects held, not by the draw order.
    EXPECT_FALSE(layer.isEmpty());
    const zkLayer_OLD copy(layer);
    EXPECT_EQ(copy.getNumOfShapes(), 2);
    zkRecordingDevice_OLD device;
    const_cast<zkLayer_OLD&>(copy).draw(&device);
    // The copy took over both objects and the shortened order {1}, so it draws just the line at
    // 20.
    EXPECT_EQ(drawnLines(device), (std::vector<float>{20}));
}

TEST_F(Layer, HiddenLayerLeavesTheDeviceAloneAndAnEmptyOneStillClips)
{
    zkRecordingDevice_OLD device;
    layer.draw(&device);
    // A visible layer without objects still sets its clip, so this one call is expected.
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].name, "setClipRect");
    addLines({10});
    layer.setIsVisible(false);
    // Forgets the clip call above, so that the check below sees nothing but what the hidden layer
    // does.
    device.calls.clear();
    layer.draw(&device);
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(Layer, AnObjectInErrorIsNotAddedAndGivesItsError)
{
    auto bad = line(settings, 10);
    // The error is set after the line was built properly, so the refusal can come from nothing
    // else.
    bad->setError(zkError::kPathError, L"zkLine2D_OLD/test/1");
    layer.addLine(*bad);
    EXPECT_TRUE(layer.isEmpty());
    EXPECT_EQ(layer.getError()->getErrorCode(), zkError::kPathError);
    // Neither the object nor an index for it may be added, as an index alone would point at
    // nothing.
    EXPECT_TRUE(layer.getDrawingIndices().empty());
}

TEST_F(Layer, EveryAddKeepsItsOwnCopy)
{
    auto original = line(settings, 10);
    layer.addLine(*original);
    layer.addLine(*original);
    // Moves the original after both adds. The two copies must still be drawn at 10, and at
    // different addresses, so they share nothing with it or with each other.
    original->translate(100.0f, 0.0f);
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    EXPECT_NE(layer.getShape(0), layer.getShape(1));
    zkRecordingDevice_OLD device;
    layer.draw(&device);
    EXPECT_EQ(drawnLines(device), (std::vector<float>{10, 10}));
}

// Objects made for the layer are kept as they are, in the same draw order as copies; one
// in error (or none) adds nothing, and the error becomes the layer's.
TEST_F(Layer, ObjectsHandedOverAreKeptThemselves)
{
    auto given = line(settings, 10);
    // The address is taken before the pointer is moved from, to compare it with the object the
    // layer holds.
    const zkLine2D_OLD* kept = given.get();
    layer.addLine(std::move(given));
    layer.addLine(*line(settings, 20));
    auto path = std::make_unique<zkPath2D_OLD>(&settings);
    const zkPath2D_OLD* keptPath = path.get();
    layer.addPath(std::move(path));
    auto labels = std::make_unique<zkLabelArray>(&settings);
    const zkLabelArray* keptLabels = labels.get();
    layer.addLabelArray(std::move(labels));
    // An empty pointer adds nothing and is no error: the count below is 4, not 5, and the layer
    // stays free of errors.
    layer.addLine(std::unique_ptr<zkLine2D_OLD>());
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    EXPECT_EQ(layer.getShape(0), kept);
    EXPECT_EQ(layer.getShape(2), keptPath);
    EXPECT_EQ(layer.getShape(3), keptLabels);
    EXPECT_EQ(layer.getDrawingIndices(), (std::vector<long>{0, 1, 2, 3}));
    EXPECT_FALSE(layer.isError());
    zkRecordingDevice_OLD device;
    layer.draw(&device);
    // The path and the label array hold nothing to draw as a line, so the two lines are all that
    // is seen.
    EXPECT_EQ(drawnLines(device), (std::vector<float>{10, 20}));

    auto bad = line(settings, 30);
    bad->setError(zkError::kPathError, L"zkLine2D_OLD/test/1");
    layer.addLine(std::move(bad));
    auto badPath = std::make_unique<zkPath2D_OLD>(&settings);
    badPath->setError(zkError::kPathError, L"zkPath2D_OLD/test/1");
    layer.addPath(std::move(badPath));
    // Both refused objects leave the count and the draw order at 4.
    EXPECT_EQ(layer.getNumOfShapes(), 4);
    EXPECT_EQ(layer.getDrawingIndices().size(), 4u);
    EXPECT_EQ(layer.getError()->getErrorCode(), zkError::kPathError);
}

TEST_F(Layer, AddByKindCopiesOnlyTheKindsALayerHolds)
{
    auto l = line(settings, 10);
    layer.addShape(l.get());
    zkSymbolArray symbols(&settings);
    // Passed through addShape, a symbol array is left out without an error; addSymbolArray is the
    // way to add one.
    layer.addShape(&symbols);
    // The cast picks the overload for objects, because a bare nullptr would also fit the ones
    // taking a statement or an owning pointer.
    layer.addShape(static_cast<const zkGObject_OLD*>(nullptr));
    EXPECT_EQ(layer.getNumOfShapes(), 1);
    EXPECT_EQ(layer.getShape(0)->getID(), zkGObject_OLD::kLine2D);
    EXPECT_FALSE(layer.isError());
}

// A kind the layer does not list copies itself through its base (a run of shapes made for
// speed); one that does not is left out. Handed over, either is kept itself.
TEST_F(Layer, AnUnlistedKindIsCopiedThroughItsBaseOrLeftOut)
{
    zkBubbleOvals ovals(&settings);
    // Two ovals in one object: the layer counts it as one shape but as two drawn shapes.
    ovals.add(10, 10, 2);
    ovals.add(20, 10, 3);
    layer.addShape(&ovals);
    zkAuxiliaryLine2D guide(&settings);
    layer.addShape(&guide);
    // The guide line was left out, so the ovals are the one shape here, held as a copy at another
    // address.
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    const zkGObject_OLD* copy = layer.getShape(0);
    EXPECT_NE(copy, &ovals);
    EXPECT_EQ(copy->getID(), zkBubbleOvals::kBubbleOvals);
    EXPECT_EQ(layer.getNumOfDrawnShapes(), 2);
    // Copying the layer has to go through the object's base again, and must keep both ovals.
    zkLayer_OLD copied(layer);
    ASSERT_EQ(copied.getNumOfShapes(), 1);
    EXPECT_NE(copied.getShape(0), copy);
    EXPECT_EQ(copied.getNumOfDrawnShapes(), 2);

    auto given = std::make_unique<zkAuxiliaryLine2D>(&settings);
    // This kind was left out when passed by pointer above. Handed over, it needs no copy and is
    // kept at the same address.
    const zkAuxiliaryLine2D* kept = given.get();
    layer.addShape(std::move(given));
    auto bad = std::make_unique<zkBubbleOvals>(&settings);
    bad->setError(zkError::kPathError, L"zkBubbleOvals/test/1");
    layer.addShape(std::move(bad));
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    EXPECT_EQ(layer.getShape(1), kept);
    // Two ovals and the guide line make 3; the ovals in error were not taken.
    EXPECT_EQ(layer.getNumOfDrawnShapes(), 3);
    EXPECT_EQ(layer.getError()->getErrorCode(), zkError::kPathError);
}

TEST_F(Layer, ACopyKeepsSymbolArraysAndItsDrawOrder)
{
    addLines({10});
    zkSymbolArray symbols(&settings);
    layer.addSymbolArray(symbols);
    addLines({30});
    // Object 2, the line at 30, goes to the back: {0, 1, 2} becomes {2, 0, 1}, so 30 is drawn
    // before 10. The symbol array keeps its index 1 and draws no line.
    layer.sendShapeToBack(2);
    const zkLayer_OLD copy(layer);
    ASSERT_EQ(copy.getNumOfShapes(), 3);
    EXPECT_EQ(copy.getShape(1)->getID(), zkGObject_OLD::kSymbolArray);
    EXPECT_EQ(copy.getDrawingIndices(), (std::vector<long>{2, 0, 1}));
    EXPECT_EQ(copy.getTypeID(), zkLayer_OLD::kSeriesLines);
    EXPECT_EQ(copy.getSubTypeID(), 3);
    zkRecordingDevice_OLD device;
    const_cast<zkLayer_OLD&>(copy).draw(&device);
    EXPECT_EQ(drawnLines(device), (std::vector<float>{30, 10}));
}

TEST_F(Layer, TheFirstObjectErrorStopsTheDrawing)
{
    addLines({10, 20, 30});
    // getShape gives a pointer to const, so the cast is needed to put an object already held into
    // error.
    const_cast<zkGObject_OLD*>(layer.getShape(1))->setError(zkError::kPathError);
    zkRecordingDevice_OLD device;
    layer.draw(&device);
    // The object in error is still drawn itself, as its error is looked at after drawing it; the
    // line at 30 is no longer reached.
    EXPECT_EQ(drawnLines(device), (std::vector<float>{10, 20}));
    EXPECT_EQ(layer.getError()->getErrorCode(), zkError::kPathError);
}

// A device whose line drawing fails the way the v3 classes fail.
struct ThrowingDevice : zkRecordingDevice_OLD {
    using zkRecordingDevice_OLD::drawLine2D;
    // Replaces one overload of the line drawing; the using declaration above keeps the base's
    // other overloads visible, which this one would hide.
    void drawLine2D(zkStroke_OLD*, zkPaint_OLD*, float, float, float, float, const float*) override
    {
        throw zkGRAPH::zkExceptionRuntime_v3(5000, __LINE__, __func__, __FILE__,
                                             zkGRAPH::zkString_v3(L"no pen"));
    }
};

TEST_F(Layer, AV3FailureWhileDrawingBecomesTheLayersMessage)
{
    addLines({10, 20});
    ThrowingDevice device;
    // The exception must not leave draw. It is caught there and turned into an error of the layer
    // with a message, as the code around these classes works with error states.
    layer.draw(&device);
    ASSERT_TRUE(layer.isError());
    EXPECT_EQ(layer.getError()->getErrorCode(), zkError::kErrorWorkaround);
    EXPECT_FALSE(layer.getError()->getErrorMessage(0, L"15").empty());
}

TEST_F(Layer, BoundsHoldEveryObject)
{
    // Until the bounds are calculated the left edge is the largest float, which marks them as
    // empty.
    EXPECT_EQ(layer.getBounds()[0], zkLimits::kMaxFloatValue);
    addLines({10, 20});
    layer.calculateBounds();
    const float* b = layer.getBounds();
    // The lines reach from x 10 to 21 and from y 0 to 1. The checks allow larger bounds, since a
    // stroke has a width of its own.
    EXPECT_LE(b[0], 10.0f);
    EXPECT_GE(b[2], 21.0f);
    EXPECT_LE(b[1], 0.0f);
    EXPECT_GE(b[3], 1.0f);
    // The values are copied out, since the pointer comes from a layer that is moved from and reset
    // further down.
    const std::array<float, 4> measured{b[0], b[1], b[2], b[3]};
    const zkLayer_OLD copy(layer);
    const float* c = copy.getBounds();
    EXPECT_EQ((std::array<float, 4>{c[0], c[1], c[2], c[3]}), measured);
    const zkLayer_OLD taken(std::move(layer));
    const float* t = taken.getBounds();
    EXPECT_EQ((std::array<float, 4>{t[0], t[1], t[2], t[3]}), measured);
    // The layer moved from is used again here: setting the defaults must bring back the empty
    // bounds.
    layer.setDefaults();
    EXPECT_EQ(layer.getBounds()[0], zkLimits::kMaxFloatValue);
}

// The bounds, a changed draw order and a type beyond 16 bits stay with a layer of no object,
// one or more through a copy, a move (the layer moved from keeps its bounds and type), more
// objects added and the objects deleted.
TEST_F(Layer, RarePartsStayWithNoneOneOrMoreObjects)
{
    // 70000 does not fit into 16 bits, whose largest value is 65535, so a type cut short would
    // come back changed.
    for (long type : {long(zkLayer_OLD::kSeriesLines), 70000L}) {
        // None, one and two objects are separate cases, because a layer stores its first object
        // differently from the following ones.
        for (std::size_t n : {0u, 1u, 2u}) {
            SCOPED_TRACE(testing::Message() << type << " " << n);
            zkLayer_OLD l(type, 7, kLayerClip);
            for (std::size_t k = 0; k < n; ++k)
                l.addLine(line(settings, 10.0f * float(k + 1)));
            // Measured before the line at 50 is added. Adding does not measure again, so these
            // bounds must stay the same in all checks below.
            l.calculateBounds();
            const std::array<float, 4> measured{l.getBounds()[0], l.getBounds()[1], l.getBounds()[2],
                                                l.getBounds()[3]};
            // A draw order that differs from the order of adding needs at least two objects.
            if (n == 2) {
                l.bringShapeToFront(0);
                EXPECT_EQ(l.getDrawingIndices(), (std::vector<long>{1, 0}));
            }
            l.addLine(line(settings, 50));
            // The expected order after one more object: {0} for none before, {0, 1} for one, and
            // {1, 0, 2} for two, where the new object comes after the changed order.
            const std::vector<long> order = n == 2 ? std::vector<long>{1, 0, 2} : [n] {
                std::vector<long> o;
                for (std::size_t k = 0; k <= n; ++k)
                    o.push_back(long(k));
                return o;
            }();
            auto bounds = [](const zkLayer_OLD& x) {
                return std::array<float, 4>{x.getBounds()[0], x.getBounds()[1], x.getBounds()[2],
                                            x.getBounds()[3]};
            };
            EXPECT_EQ(l.getNumOfShapes(), long(n + 1));
            EXPECT_EQ(l.getDrawingIndices(), order);
            EXPECT_EQ(bounds(l), measured);
            EXPECT_EQ(l.getTypeID(), type);
            const zkLayer_OLD copy(l);
            EXPECT_EQ(copy.getDrawingIndices(), order);
            EXPECT_EQ(bounds(copy), measured);
            EXPECT_EQ(copy.getTypeID(), type);
            // The objects and their order go to the new layer, while the old one keeps its bounds
            // and type and reports itself empty.
            zkLayer_OLD taken(std::move(l));
            EXPECT_EQ(taken.getDrawingIndices(), order);
            EXPECT_EQ(bounds(taken), measured);
            EXPECT_EQ(taken.getTypeID(), type);
            EXPECT_TRUE(l.isEmpty());
            EXPECT_EQ(bounds(l), measured);
            EXPECT_EQ(l.getTypeID(), type);
            // Removing the objects leaves order, bounds and type alone; setDefaults below is what
            // resets the type to undefined and empties the bounds.
            taken.deleteShapes();
            EXPECT_TRUE(taken.isEmpty());
            EXPECT_EQ(taken.getDrawingIndices(), order);
            EXPECT_EQ(bounds(taken), measured);
            EXPECT_EQ(taken.getTypeID(), type);
            taken.setDefaults();
            EXPECT_EQ(taken.getBounds()[0], zkLimits::kMaxFloatValue);
            EXPECT_EQ(taken.getTypeID(), zkLayer_OLD::kUndefined);
        }
    }
}

// A layer holds its first object inside itself and the rest in a list: one object or more,
// every reader finds them the same way.
TEST_F(Layer, OneObjectOrMoreAreDrawnMovedCopiedAndHandedOver)
{
    // One object, the first with a list beside it, and a longer list; all three must behave alike.
    for (std::size_t n : {1u, 2u, 3u}) {
        const std::vector<float> all{10, 20, 30};
        // Takes the first n of the three x values, so that n = 2 gives 10 and 20.
        const std::vector<float> xs(all.begin(), all.begin() + long(n));
        zkLayer_OLD l(zkLayer_OLD::kSeriesBars, 7, kLayerClip);
        for (float x : xs)
            l.addLine(line(settings, x));
        ASSERT_EQ(l.getNumOfShapes(), long(n));
        std::vector<long> identity(n);
        for (std::size_t k = 0; k < n; ++k)
            identity[k] = long(k);
        EXPECT_EQ(l.getDrawingIndices(), identity) << n;
        // The shift must reach all objects, wherever they are stored; after it, the lines are
        // expected at 110, 120 and 130.
        l.translate(100.0f, 0.0f);
        std::vector<float> moved;
        for (float x : xs)
            moved.push_back(x + 100.0f);
        zkRecordingDevice_OLD device;
        l.draw(&device);
        EXPECT_EQ(drawnLines(device), moved) << n;
        zkLayer_OLD copy(l);
        device.calls.clear();
        copy.draw(&device);
        EXPECT_EQ(drawnLines(device), moved) << n;
        // Equal drawing is not enough: the copy must have its own first object, or a change to one
        // layer would show in the other.
        EXPECT_NE(copy.getShape(0), l.getShape(0)) << n;
        zkLayer_OLD taken(std::move(l));
        EXPECT_TRUE(l.isEmpty()) << n;
        // The layer moved from must lose its draw order together with its objects.
        EXPECT_TRUE(l.getDrawingIndices().empty()) << n;
        EXPECT_EQ(taken.getNumOfShapes(), long(n));
        device.calls.clear();
        taken.draw(&device);
        EXPECT_EQ(drawnLines(device), moved) << n;
    }
}

TEST_F(Layer, OneBarIsHitWhereItIsDrawn)
{
    zkAssign statement(&settings, zkFunction::kAddRect);
    // The corners are (0, 0) and (11, 11), so the point (5, 5) lies well inside.
    const std::vector<std::vector<float>> args{{0}, {0}, {11}, {11}, {255, 0, 0}};
    for (const auto& a : args)
        statement.addFloatArray(static_cast<long>(a.size()), a.data());
    layer.addQuad(zkQuad2D(&statement));
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    zkObjectSpecs hit(5, 5);
    EXPECT_TRUE(layer.getSpecs(&hit));
    // The bar now covers x from 100 to 111. The old point must miss and (105, 5) must hit, which
    // shows that the hit test follows the shift instead of using earlier bounds.
    layer.translate(100.0f, 0.0f);
    zkObjectSpecs before(5, 5);
    EXPECT_FALSE(layer.getSpecs(&before));
    zkObjectSpecs after(105, 5);
    EXPECT_TRUE(layer.getSpecs(&after));
    // The object is still held after this, but as it is no longer in the draw order it must not be
    // hit either.
    layer.deleteNthShape(0);
    zkObjectSpecs removed(105, 5);
    EXPECT_FALSE(layer.getSpecs(&removed));
}

// Once the draw order is other than the objects in the order they were added, it is kept as
// it is: objects added later come last, and objects deleted leave their places in it.
TEST_F(Layer, AChangedDrawOrderTakesTheObjectsAddedAfter)
{
    // Holds a change made to a layer of two lines, then the order and the lines expected once a
    // third line is added. The changes are lambdas without captures, as a plain function pointer
    // cannot hold a captured value.
    struct Case {
        const char* name;
        void (*change)(zkLayer_OLD&);
        std::vector<long> order;
        std::vector<float> drawn;
    };
    // With "no order" the first two lines stay held but undrawn, and the third gets index 2. With
    // "no objects" the order {0, 1} stays while the new line becomes object 0, giving {0, 1, 0}:
    // index 1 finds no object and is passed over, so 30 is drawn twice. "nothing" clears both and
    // starts again at {0}.
    const Case cases[] = {
        {"moved", [](zkLayer_OLD& l) { l.sendShapeToBack(1); }, {1, 0, 2}, {20, 10, 30}},
        {"removed", [](zkLayer_OLD& l) { l.deleteNthShape(0); }, {1, 2}, {20, 30}},
        {"no order", [](zkLayer_OLD& l) { l.deleteDrawingIndices(); }, {2}, {30}},
        {"no objects", [](zkLayer_OLD& l) { l.deleteShapes(); }, {0, 1, 0}, {30, 30}},
        {"nothing", [](zkLayer_OLD& l) { l.deleteAllShapes(); }, {0}, {30}},
        {"made again", [](zkLayer_OLD& l) { l.bringShapeToFront(1); l.setDefaults(); }, {0}, {30}},
    };
    for (const Case& c : cases) {
        zkLayer_OLD l(zkLayer_OLD::kSeriesLines, kLayerClip);
        l.addLine(line(settings, 10));
        l.addLine(line(settings, 20));
        c.change(l);
        // Added after the change, since what is tested is how a changed order takes a new object.
        l.addLine(line(settings, 30));
        EXPECT_EQ(l.getDrawingIndices(), c.order) << c.name;
        zkRecordingDevice_OLD device;
        l.draw(&device);
        EXPECT_EQ(drawnLines(device), c.drawn) << c.name;
        // A copy takes the order as it is, including indices for which no object is held.
        const zkLayer_OLD copy(l);
        EXPECT_EQ(copy.getDrawingIndices(), c.order) << c.name;
    }
}

TEST_F(Layer, StatementsBecomeObjectsOfTheirKind)
{
    // A statement's function and arguments with the kind of object the layer should make of it.
    struct Case {
        long fn;
        std::vector<std::vector<float>> args;
        long kind;
    };
    // The function decides the kind: an oval is kept as a path and a rectangle as a quad, while
    // setting and resetting a clip both become a clip object. The reset has no arguments at all.
    const Case cases[] = {
        {zkFunction::kAddLine, {{5}, {0}, {6}, {1}, {2}, {255, 0, 0}}, zkGObject_OLD::kLine2D},
        {zkFunction::kAddClipRect, {{1}, {0}, {0}, {10}, {10}}, zkGObject_OLD::kClip2D},
        {zkFunction::kAddClipReset, {}, zkGObject_OLD::kClip2D},
        {zkFunction::kAddOval, {{0}, {0}, {100}, {50}}, zkGObject_OLD::kPath2D},
        {zkFunction::kAddRect, {{50}, {20}, {150}, {150}}, zkGObject_OLD::kQuad2D},
    };
    for (const Case& c : cases) {
        zkAssign statement(&settings, c.fn);
        for (const auto& a : c.args)
            statement.addFloatArray(static_cast<long>(a.size()), a.data());
        zkLayer_OLD l(zkLayer_OLD::kAdditions, kLayerClip);
        l.addShape(&statement);
        // Stops the test here if nothing was added, because the next line reads the first object
        // through its pointer.
        ASSERT_EQ(l.getNumOfShapes(), 1) << c.fn;
        EXPECT_EQ(l.getShape(0)->getID(), c.kind) << c.fn;
        EXPECT_FALSE(l.isError()) << c.fn;
        // Clips and paths are copied with the layer like every other kind.
        const zkLayer_OLD copy(l);
        ASSERT_NE(copy.getShape(0), nullptr) << c.fn;
        EXPECT_EQ(copy.getShape(0)->getID(), c.kind) << c.fn;
    }
}

TEST_F(Layer, AQuadIsKeptAsTheClosedPathOfItsCorners)
{
    zkAssign statement(&settings, zkFunction::kAddRect);
    // The empty inner list passes an array of length 0, which keeps the arguments after it in
    // their positions.
    const std::vector<std::vector<float>> args{{0}, {0}, {11}, {11}, {255, 0, 0}, {}, {1}, {0, 0, 0}};
    for (const auto& a : args)
        statement.addFloatArray(static_cast<long>(a.size()), a.data());
    const zkQuad2D quad(&statement);
    // A quad in error would be refused by the layer, and the checks below would then fail for the
    // wrong reason.
    ASSERT_FALSE(quad.isError());
    // addQuad turns the quad into a path, whereas addShape on the next line keeps it as a quad, so
    // the two can be compared side by side.
    layer.addQuad(quad);
    layer.addShape(&quad);
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    EXPECT_EQ(layer.getShape(0)->getID(), zkGObject_OLD::kPath2D);
    EXPECT_EQ(layer.getShape(1)->getID(), zkGObject_OLD::kQuad2D);
    EXPECT_EQ(layer.getShape(0)->hasFill(), quad.hasFill());
    EXPECT_EQ(layer.getShape(0)->hasShadow(), quad.hasShadow());
    // The path must cover the same area as the quad it was made from; a missing or displaced
    // corner would change its bounds.
    float pathBounds[4], quadBounds[4];
    const_cast<zkGObject_OLD*>(layer.getShape(0))->getBounds(pathBounds);
    const_cast<zkQuad2D&>(quad).getBounds(quadBounds);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(pathBounds[i], quadBounds[i]) << i;
    zkObjectSpecs hit(5, 5);
    EXPECT_TRUE(layer.getSpecs(&hit));
    // The hit is reported as a quad, even though the layer also holds the same area as a path.
    EXPECT_EQ(hit.getID(), zkGObject_OLD::kQuad2D);
    zkObjectSpecs miss(50, 50);
    EXPECT_FALSE(layer.getSpecs(&miss));
}

TEST_F(Layer, LabelArraysAreAddedAndCopied)
{
    zkLabelArray labels(&settings);
    // Both ways in, by its own method and by kind, must take a copy, as the same array is used
    // twice.
    layer.addLabelArray(labels);
    layer.addShape(&labels);
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    const zkLayer_OLD copy(layer);
    EXPECT_EQ(copy.getShape(1)->getID(), zkGObject_OLD::kLabelArray);
}

// ---------------------------------------------------------------- layer manager

struct Manager : ::testing::Test {
    // Gives the tests a manager without layers. The settings are declared first because the
    // manager is built with their address.
    zkUserSettings settings;
    zkLayerManager manager{&settings};

    // Adds a layer of one line at x with the given type and sub id.
    void add(float x, long type = zkLayer_OLD::kSeriesLines, long sub = 0)
    {
        // The layer takes the manager's current clip when it is made, so a test that sets a clip
        // has to do so before calling add. The manager copies the layer, which ends with this
        // method.
        zkLayer_OLD layer(type, sub, manager.getCurrentClipRect());
        layer.addLine(*line(settings, x));
        manager.addLayer(layer);
    }
    std::vector<float> drawn()
    {
        // A new device per call, so the result holds the lines of this one drawing.
        zkRecordingDevice_OLD device;
        manager.draw(&device);
        return drawnLines(device);
    }
};

TEST_F(Manager, LayersAreDrawnInTheOrderAdded)
{
    add(10), add(20), add(30);
    EXPECT_EQ(drawn(), (std::vector<float>{10, 20, 30}));
}

// The order the layers were added in is the draw order until a move, a removal or the order's
// deletion: copies keep it, and layers added afterwards come last.
TEST_F(Manager, TheDrawOrderIsTheLayersAddedUntilItChanges)
{
    add(10), add(20), add(30);
    EXPECT_EQ(manager.getDrawingIndices(), (std::vector<long>{0, 1, 2}));
    const zkLayerManager copy(&manager);
    EXPECT_EQ(copy.getDrawingIndices(), (std::vector<long>{0, 1, 2}));
    // Takes layer 1 out of the order but keeps it held, so the next layer gets index 3, not 2, and
    // the order becomes {0, 2, 3}.
    manager.deleteNthLayer(1);
    add(40);
    EXPECT_EQ(manager.getDrawingIndices(), (std::vector<long>{0, 2, 3}));
    EXPECT_EQ(drawn(), (std::vector<float>{10, 30, 40}));
    const zkLayerManager moved(&manager);
    EXPECT_EQ(moved.getDrawingIndices(), (std::vector<long>{0, 2, 3}));
    // The copy made before the removal has an order of its own and does not follow the change.
    EXPECT_EQ(copy.getDrawingIndices(), (std::vector<long>{0, 1, 2}));
    // Without an order nothing is drawn, although all four layers are still held.
    manager.deleteDrawingIndices();
    EXPECT_TRUE(drawn().empty());
    manager.deleteLayers();
    // Order and layers are both gone by now, so the indices start again at 0.
    add(50), add(60);
    EXPECT_EQ(manager.getDrawingIndices(), (std::vector<long>{0, 1}));
    EXPECT_EQ(drawn(), (std::vector<float>{50, 60}));
    manager.bringLayerToFront(0);
    EXPECT_EQ(drawn(), (std::vector<float>{60, 50}));
}

TEST_F(Manager, AnEmptyLayerIsNotTaken)
{
    zkLayer_OLD empty(zkLayer_OLD::kGrid, manager.getCurrentClipRect());
    manager.addLayer(empty);
    EXPECT_TRUE(manager.isEmpty());
    // An empty layer is passed over silently; leaving it out is not an error.
    EXPECT_FALSE(manager.isError());
}

TEST_F(Manager, MovesOfTheDrawOrder)
{
    // The lambdas give one signature to methods with and without a result; those without one
    // return 0, so a single check serves all cases.
    struct Case {
        const char* name;
        short (*move)(zkLayerManager&);
        short result;
        std::vector<float> order;
    };
    // moveLayer puts one layer directly after another: 0 after 2 gives {1, 2, 0}, and 2 after 0
    // gives {0, 2, 1}. It returns 0 when done, also for a layer moved onto itself, 1 if the layer
    // to move is missing and 2 if the target is. In the failed cases the order stays as it was.
    const Case cases[] = {
        {"front", [](zkLayerManager& m) { m.bringLayerToFront(0); return short(0); }, 0, {20, 30, 10}},
        {"back", [](zkLayerManager& m) { m.sendLayerToBack(2); return short(0); }, 0, {30, 10, 20}},
        {"backward first", [](zkLayerManager& m) { m.sendLayerBackward(0); return short(0); }, 0, {10, 20, 30}},
        {"forward last", [](zkLayerManager& m) { m.bringLayerForward(2); return short(0); }, 0, {10, 20, 30}},
        {"move 0 after 2", [](zkLayerManager& m) { return m.moveLayer(0, 2); }, 0, {20, 30, 10}},
        {"move 2 after 0", [](zkLayerManager& m) { return m.moveLayer(2, 0); }, 0, {10, 30, 20}},
        {"move onto itself", [](zkLayerManager& m) { return m.moveLayer(1, 1); }, 0, {10, 20, 30}},
        {"move missing", [](zkLayerManager& m) { return m.moveLayer(5, 0); }, 1, {10, 20, 30}},
        {"move behind missing", [](zkLayerManager& m) { return m.moveLayer(0, 5); }, 2, {10, 20, 30}},
        {"delete", [](zkLayerManager& m) { m.deleteNthLayer(1); return short(0); }, 0, {10, 30}},
    };
    for (const Case& c : cases) {
        zkLayerManager m(&settings);
        for (float x : {10.0f, 20.0f, 30.0f}) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, m.getCurrentClipRect());
            layer.addLine(*line(settings, x));
            m.addLayer(layer);
        }
        EXPECT_EQ(c.move(m), c.result) << c.name;
        zkRecordingDevice_OLD device;
        m.draw(&device);
        EXPECT_EQ(drawnLines(device), c.order) << c.name;
        // Still 3 after the delete case, as the layer leaves the draw order but not the manager.
        EXPECT_EQ(m.getNumOfLayers(), 3) << c.name;
    }
    zkLayerManager none(&settings);
    // With neither layer present the answer is 1, so the layer to move is reported ahead of the
    // target.
    EXPECT_EQ(none.moveLayer(0, 0), 1);
}

TEST_F(Manager, LayersAreStampedAndFoundByTheirIds)
{
    // The manager stamps its current object index on a layer as it is added; layers already held
    // keep theirs, which is why the first two have 4 and the third has 5.
    manager.setCurrentObjectIndex(4);
    add(10, zkLayer_OLD::kAxis, 1);
    add(20, zkLayer_OLD::kAxis, 1);
    manager.setCurrentObjectIndex(5);
    add(30, zkLayer_OLD::kAxis, 1);
    // Layers 0 and 1 have the same three ids, and the first of them is found.
    EXPECT_EQ(manager.findLayerIndexByID(4, zkLayer_OLD::kAxis, 1), 0);
    EXPECT_EQ(manager.findLayerIndexByID(5, zkLayer_OLD::kAxis, 1), 2);
    EXPECT_EQ(manager.findLayerIndexByID(5, zkLayer_OLD::kGrid, 1), zkLayer_OLD::kUndefined);
    EXPECT_EQ(manager.getObjectIndex(2), 5);
    // One below and one above the valid indices 0 to 2: the answer is undefined instead of a read
    // outside the list.
    for (long i : {-1L, 3L}) {
        EXPECT_EQ(manager.getTypeID(i), zkLayer_OLD::kUndefined);
        EXPECT_EQ(manager.getSubTypeID(i), zkLayer_OLD::kUndefined);
        EXPECT_EQ(manager.getObjectIndex(i), zkGObject_OLD::kUndefined);
    }
}

TEST_F(Manager, NewLayersTakeTheCurrentClip)
{
    const float clip[4] = {5, 6, 7, 8};
    manager.setCurrentClipRect(clip);
    add(10);
    // The layer made by add carries the clip that was current at that moment.
    EXPECT_EQ(manager.getLayer(0)->getClipRect()[2], 7.0f);
    manager.resetCurrentClipRect();
    // After the reset the edge is the largest float, so in practice nothing is cut off.
    EXPECT_EQ(manager.getCurrentClipRect()[2], zkLimits::kMaxFloatValue);
}

TEST_F(Manager, FractionalMetricsAreSetForOneLayerAndRestored)
{
    // The layer's flag, the device's setting before drawing, and the setting expected while the
    // layer is drawn.
    struct Case {
        short flag;
        bool deviceBefore;
        bool during;
    };
    // 0 turns the setting off and 1 turns it on, against the device's opposite setting in both
    // cases; -1 leaves the device as it is.
    const Case cases[] = {{0, true, false}, {1, false, true}, {-1, true, true}};
    for (const Case& c : cases) {
        // Notes the setting at the moment a line is drawn. Looking at the device after the drawing
        // would not show it, because it has been restored by then.
        struct Probe : zkRecordingDevice_OLD {
            std::vector<bool> seen;
            using zkRecordingDevice_OLD::drawLine2D;
            void drawLine2D(zkStroke_OLD* s, zkPaint_OLD* p, float x1, float y1, float x2, float y2,
                            const float* b) override
            {
                seen.push_back(getUseFractionalMetrics());
                zkRecordingDevice_OLD::drawLine2D(s, p, x1, y1, x2, y2, b);
            }
        } device;
        device.setUseFractionalMetrics(c.deviceBefore);
        zkLayerManager m(&settings);
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, m.getCurrentClipRect());
        layer.addLine(*line(settings, 10));
        layer.setUseFractionalMetricsFlag(c.flag);
        m.addLayer(layer);
        m.draw(&device);
        EXPECT_EQ(device.seen, (std::vector<bool>{c.during})) << c.flag;
        // The setting must be back to what it was, or one layer's flag would affect the layers
        // drawn after it.
        EXPECT_EQ(device.getUseFractionalMetrics(), c.deviceBefore) << c.flag;
    }
}

TEST_F(Manager, TheFirstLayerErrorStopsTheDrawing)
{
    add(10), add(20), add(30);
    zkLayerManager copy(&manager);
    // Puts the one object of the middle layer into error. The error goes from the object to its
    // layer and on to the manager; the line at 20 is still drawn, the layer after it is not.
    const_cast<zkGObject_OLD*>(copy.getLayer(1)->getShape(0))->setError(zkError::kPathError);
    zkRecordingDevice_OLD device;
    copy.draw(&device);
    EXPECT_EQ(drawnLines(device), (std::vector<float>{10, 20}));
    EXPECT_EQ(copy.getError()->getErrorCode(), zkError::kPathError);
}

TEST_F(Manager, ACopyHoldsItsOwnLayersInTheSameOrder)
{
    add(10), add(20);
    // The order becomes {1, 0}, so a copy that fell back to the order of adding would draw 10
    // first and be noticed.
    manager.bringLayerToFront(0);
    manager.setCurrentObjectIndex(9);
    zkLayerManager copy(&manager);
    EXPECT_EQ(copy.getNumOfLayers(), 2);
    // Different addresses show that the copy owns its layers.
    EXPECT_NE(copy.getLayer(0), manager.getLayer(0));
    EXPECT_EQ(copy.getCurrentObjectIndex(), 9);
    zkRecordingDevice_OLD device;
    copy.draw(&device);
    EXPECT_EQ(drawnLines(device), (std::vector<float>{20, 10}));
}

TEST_F(Manager, AHandedOverLayerKeepsItsObjectsDrawOrderAndIds)
{
    zkLayer_OLD layer(zkLayer_OLD::kSeriesBars, 4, kLayerClip);
    for (float x : {10.0f, 20.0f, 30.0f})
        layer.addLine(*line(settings, x));
    layer.sendShapeToBack(2);
    layer.setUseFractionalMetricsFlag(1);
    // Copied before the hand-over, to compare with later: this copy must draw the same lines as
    // the manager that took over the original.
    zkLayer_OLD copied(layer);
    manager.setCurrentObjectIndex(6);
    manager.addLayer(std::move(layer));
    // The manager has taken the objects out of the layer, not copied them.
    EXPECT_TRUE(layer.isEmpty());
    ASSERT_EQ(manager.getNumOfLayers(), 1);
    // The object index comes from the manager's current one, while type, sub id and metrics flag
    // are those the layer brought along.
    EXPECT_EQ(manager.getObjectIndex(0), 6);
    EXPECT_EQ(manager.getTypeID(0), zkLayer_OLD::kSeriesBars);
    EXPECT_EQ(manager.getSubTypeID(0), 4);
    EXPECT_EQ(manager.getLayer(0)->getUseFractionalMetricsFlag(), 1);
    // Object 2 was sent to the back, so the order {2, 0, 1} gives 30, 10, 20.
    EXPECT_EQ(drawn(), (std::vector<float>{30, 10, 20}));
    zkRecordingDevice_OLD device;
    copied.draw(&device);
    EXPECT_EQ(drawnLines(device), drawn());
}

// A layer keeps its ids in 32 bits: the series of a chart's last task, the undefined ones and
// the largest it holds come back as they were set, copied, handed over and stamped.
TEST_F(Manager, LayersKeepTheirIdsThroughCopiesAndHandOvers)
{
    struct Case {
        long type, sub, object;
    };
    // 2147483647 is the largest signed 32-bit number. 40000 is beyond the signed 16-bit maximum of
    // 32767, and -32768 is the lowest value 16 bits can hold, so an id stored too narrowly or
    // mistaken for a marker would show.
    const Case cases[] = {
        {zkLayer_OLD::kSeriesBars, 99999, 0},
        {zkLayer_OLD::kSeriesBorders, zkLayer_OLD::kUndefined, zkGObject_OLD::kUndefined},
        {zkLayer_OLD::kUndefined, 0, 123456},
        {zkLayer_OLD::kAdditions, 2147483647L, 2147483647L},
        // Types beyond 16 bits are kept whole too.
        {40000, 1, 1},
        {-32768, 2, 2},
        {2147483647L, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        zkLayer_OLD layer(c.type, c.sub, kLayerClip);
        layer.addLine(line(settings, 10));
        layer.setObjectIndex(c.object);
        const zkLayer_OLD copy(layer);
        // The cast gives both list entries the same pointer type, which the loop needs to deduce
        // its list.
        for (const zkLayer_OLD* l : {static_cast<const zkLayer_OLD*>(&layer), &copy}) {
            EXPECT_EQ(l->getTypeID(), c.type);
            EXPECT_EQ(l->getSubTypeID(), c.sub);
            EXPECT_EQ(l->getObjectIndex(), c.object);
        }
        // Adding stamps the manager's current index over the layer's, so it is set to the same
        // value to keep the case's id.
        manager.setCurrentObjectIndex(c.object);
        manager.addLayer(std::move(layer));
        // The manager keeps the layers of the earlier cases, so the new one is at the end. No two
        // cases share all three ids, so the search below can find no earlier layer.
        const long last = manager.getNumOfLayers() - 1;
        EXPECT_EQ(manager.getTypeID(last), c.type);
        EXPECT_EQ(manager.getSubTypeID(last), c.sub);
        EXPECT_EQ(manager.getObjectIndex(last), c.object);
        EXPECT_EQ(manager.findLayerIndexByID(c.object, c.type, c.sub), last);
    }
    // One line at 10 for each case: no layer was lost or refused along the way.
    EXPECT_EQ(drawn(), std::vector<float>(std::size(cases), 10.0f));
}

TEST_F(Manager, AHandedOverLayerInErrorOrEmptyIsNotTaken)
{
    zkLayer_OLD empty(zkLayer_OLD::kGrid, manager.getCurrentClipRect());
    manager.addLayer(std::move(empty));
    EXPECT_TRUE(manager.isEmpty());
    EXPECT_FALSE(manager.isError());
    zkLayer_OLD failed(zkLayer_OLD::kTitle, manager.getCurrentClipRect());
    // The layer gets an object, so that it is kept out because of its error and not for being
    // empty.
    failed.addLine(*line(settings, 10));
    failed.setError(zkError::kChartTooSmall, L"zkTitle/setUp/1");
    manager.addLayer(std::move(failed));
    EXPECT_TRUE(manager.isEmpty());
    // The manager reports the layer's own error code, so the cause is not lost when the layer is
    // refused.
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kChartTooSmall);
}

TEST_F(Manager, ALayerInErrorGivesItsOwnError)
{
    zkLayer_OLD layer(zkLayer_OLD::kTitle, manager.getCurrentClipRect());
    layer.addLine(*line(settings, 10));
    layer.setError(zkError::kChartTooSmall, L"zkTitle/setUp/1");
    // The same rule for the overload that copies: the layer is refused and its error becomes the
    // manager's.
    manager.addLayer(layer);
    EXPECT_TRUE(manager.isEmpty());
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kChartTooSmall);
}

TEST_F(Manager, HitTestOfAnEmptyManagerFindsNothing)
{
    // With no layers to search, the answer is false even when no specs object is given.
    EXPECT_FALSE(manager.getSpecs(nullptr));
}

} // namespace
