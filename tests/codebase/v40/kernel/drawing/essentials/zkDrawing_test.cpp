/*
 * Takes a drawing from its markup to its output. Reading sorts the children into a background,
 * symbol definitions and layers, where loose objects gather in a generic layer until a layer
 * element ends it, and the drawing's size becomes the reference size of these parts. Fetching then
 * opens a device, plays the layers on it in order and leaves the result in the task's image
 * stream. The fetch tests read that stream back as a list of calls, with a FetchDevice in scope
 * that decides which device the fetch gets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkDrawing.h"
#include "zkErrorConstants.h"
#include "zkImageProperties.h"
#include "zkObjBackground.h"
#include "zkObjView2D.h"
#include "zkSerialize.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskDrawingGetData.h"
#include "zkTaskDrawingSetData.h"

#include "../../zkFetchDeviceSupport.h"

using namespace zkGRAPH;
using zkFetchTest::FetchDevice;
using zkFetchTest::callsIn;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Calls;

namespace {

// A drawing read from its element with a counter of its own, as a session reads it.
struct Drawing {
    explicit Drawing(std::string const& element)
        : tree(zkMarkupTest::treeOf(element)),
          drawing(zkObjectTest::settings(), counter,
                  zkMarkupTest::elementFrom(tree, "drawing"))
    {
    }

    // The drawing is built from the tree and the counter, so it has to be declared after both; it
    // is also destroyed before them.
    zkXMLTree tree;
    zkObjectCounter counter;
    zkDrawing drawing;
};

// The session name and the dictionary are the same for all fetches here, and a test chooses just
// the image format.
zkTaskDrawingFetch fetchTask(long imageFormat = zkImageProperties::kImageFormatRaw)
{
    zkImageProperties properties;
    properties.setImageFormatID(imageFormat);
    return zkTaskDrawingFetch(zkString_v3("session"), properties, zkDictionary());
}

Calls fetched(zkDrawing const& drawing)
{
    // Has to exist before fetch() is called and until it returns, because the fetch takes its
    // device from here.
    FetchDevice const device;
    zkTaskDrawingFetch task = fetchTask();
    drawing.fetch(task);
    return callsIn(task.getImageStream());
}

std::vector<long> typesOf(zkDrawing const& drawing)
{
    std::vector<long> types;
    for (zkLayer const& layer : drawing.getLayers())
        types.push_back(layer.getType());
    return types;
}

// Short names keep the expected layer lists in the tables readable.
constexpr long G = zkLayer::kTypeGeneric;
constexpr long U = zkLayer::kTypeUserDefined;

TEST(zkDrawing, WithoutAttributesItIsAHundredPointsSquareAndHoldsNothing)
{
    Drawing const d("<drawing/>");
    EXPECT_EQ(d.drawing.getWidth(), 100.0);
    EXPECT_EQ(d.drawing.getHeight(), 100.0);
    EXPECT_EQ(d.drawing.getResize(), zkDrawing::kResizeNone);
    EXPECT_FALSE(d.drawing.hasLayers());
    EXPECT_FALSE(d.drawing.hasSymbolDefs());
    EXPECT_FALSE(d.drawing.hasBackground());
    // hasBackground() is the question to ask before getBackground(), which fails with a null
    // pointer error when there is none.
    auto const failure = failureOf([&] { d.drawing.getBackground(); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failure.function, "getBackground");
    EXPECT_EQ(failure.info, "");
    // The drawing refers to the caller's counter and does not copy it, so the counter has to live
    // at least as long as the drawing.
    EXPECT_EQ(&d.drawing.getCounter(), &d.counter);
}

TEST(zkDrawing, SizeAndResizeModeComeFromTheAttributes)
{
    struct Case {
        char const* attributes;
        double width;
        double height;
        long resize;
    };
    // Sizes come out in points, 72 to the inch: 2in is 144, 1cm is 720 / 25.4 or about 28.35, 12pc
    // is 144, 1ft is 864 and 25.4mm is 72. A side that is not given stays at 100.
    Case const cases[] = {
        {"width='2in' height='1cm'", 144.0, 720.0 / 25.4, zkDrawing::kResizeNone},
        {"width='300' height='12pc' resize='auto'", 300.0, 144.0, zkDrawing::kResizeAutomatic},
        {"width='1ft' resize='proportional'", 864.0, 100.0, zkDrawing::kResizeProportional},
        {"height='25.4mm' resize='vertical'", 100.0, 72.0, zkDrawing::kResizeVertical},
        {"width='14400' height='1'", 14400.0, 1.0, zkDrawing::kResizeNone},
    };
    for (Case const& c : cases) {
        Drawing const d(std::string("<drawing ") + c.attributes + "/>");
        EXPECT_NEAR(d.drawing.getWidth(), c.width, 1e-9) << c.attributes;
        EXPECT_NEAR(d.drawing.getHeight(), c.height, 1e-9) << c.attributes;
        EXPECT_EQ(d.drawing.getSize().getWidth(), d.drawing.getWidth()) << c.attributes;
        EXPECT_EQ(d.drawing.getResize(), c.resize) << c.attributes;
    }
    // Out of range is the reader's to refuse, before the drawing sees it.
    EXPECT_EQ(failureOf([] { Drawing("<drawing width='14401'/>"); }).errorID,
              zkErrorConstants::kIndexOutOfRange);
}

TEST(zkDrawing, ObjectsShareAGenericLayerUntilALayerElementClosesIt)
{
    struct Case {
        char const* content;
        std::vector<long> types;
        std::vector<unsigned long> objects;
    };
    // In the second row the first rect opens a generic layer, the layer element starts a
    // user-defined one with its own two rects, and the circle cannot join that, so it opens a
    // third layer: G, U, G with 1, 2 and 1 objects. A layer element without children still counts
    // as a layer, with 0 objects.
    Case const cases[] = {
        {"<rect id='a'/><circle id='b'/><line id='c'/>", {G}, {3}},
        {"<rect/><layer><rect/><rect/></layer><circle/>", {G, U, G}, {1, 2, 1}},
        {"<layer><rect/></layer><layer/>", {U, U}, {1, 0}},
        {"<layer/><rect/><circle/><layer><line/></layer>", {U, G, U}, {0, 2, 1}},
        // Elements that make no object still open a layer when none is open.
        {"<metadata/>", {G}, {0}},
        {"<image/><rect/>", {G}, {1}},
        // A comment is no object: it opens no layer and leaves the generic layer open.
        {"<!-- a note -->", {}, {}},
        {"<rect/><!-- a note --><circle/>", {G}, {2}},
        {"<layer/><!-- a note --><layer/>", {U, U}, {0, 0}},
    };
    for (Case const& c : cases) {
        Drawing const d(std::string("<drawing>") + c.content + "</drawing>");
        EXPECT_EQ(typesOf(d.drawing), c.types) << c.content;
        EXPECT_EQ(d.drawing.hasLayers(), !c.types.empty()) << c.content;
        // Counted apart from the types, since an element that makes no object can show up as a
        // layer but not in this count.
        std::vector<unsigned long> objects;
        for (zkLayer const& layer : d.drawing.getLayers())
            objects.push_back(layer.getView().getObjects().size());
        EXPECT_EQ(objects, c.objects) << c.content;
    }
}

TEST(zkDrawing, EveryPartTakesTheDrawingSizeAsItsReferenceSize)
{
    Drawing const d("<drawing width='300' height='2in'>"
                    "<background/><rect id='a' width='50%' height='50%'/>"
                    "<layer><rect id='b' width='10%'/></layer>"
                    "<symbol_def id='s'><rect/></symbol_def></drawing>");
    // An ASSERT, because the test goes on to call front() on the layers, which is undefined for an
    // empty list.
    ASSERT_EQ(d.drawing.getLayers().size(), 2u);
    // A height of 2in is 144 points, so the generic and the user-defined layer both have to report
    // 300 by 144.
    for (zkLayer const& layer : d.drawing.getLayers()) {
        EXPECT_EQ(layer.getView().getRefSize().getWidth(), 300.0);
        EXPECT_EQ(layer.getView().getRefSize().getHeight(), 144.0);
    }
    EXPECT_EQ(d.drawing.getBackground().getRefSize().getWidth(), 300.0);
    EXPECT_EQ(d.drawing.getBackground().getRefSize().getHeight(), 144.0);
    ASSERT_EQ(d.drawing.getSymbolDefs().size(), 1u);
    EXPECT_EQ(d.drawing.getSymbolDefs().front().getRefSize().getHeight(), 144.0);
    // The generic layer's rectangle was added after its layer took the size.
    zkObjView2D const& view = d.drawing.getLayers().front().getView();
    // Half of 300 is 150. The percentage is worked out against the size the layer holds when the
    // rectangle is added, so giving the layer its size later would change this width.
    EXPECT_EQ(view.getObjects().begin()->second->getBounds().getWidth(), 150.0);
}

TEST(zkDrawing, TheBackgroundIsItsOwnPartAndALaterOneReplacesIt)
{
    // Not const, because setBackground() changes the drawing further down.
    Drawing d("<drawing width='40'><background id='first'/><rect/></drawing>");
    ASSERT_TRUE(d.drawing.hasBackground());
    EXPECT_EQ(d.drawing.getBackground().getID().getStringSTL(), "first");
    // The background hangs in no view, so it has no parent, and it adds no layer: the one generic
    // layer below comes from the rect.
    EXPECT_EQ(d.drawing.getBackground().getParent(), nullptr);
    EXPECT_EQ(typesOf(d.drawing), (std::vector<long>{G}));
    // The reader admits one "background" in a drawing; a second reaches only setBackground.
    zkXMLTree const other =
        zkMarkupTest::treeOf("<drawing><background id='second' rounding='4'/></drawing>");
    d.drawing.setBackground(zkMarkupTest::elementFrom(other, "drawing/background"));
    EXPECT_EQ(d.drawing.getBackground().getID().getStringSTL(), "second");
    EXPECT_TRUE(d.drawing.getBackground().hasRoundings());
    // The new background reports the width of 40 although its own element says nothing of a size,
    // so setBackground() has to pass the drawing's size on as well.
    EXPECT_EQ(d.drawing.getBackground().getRefSize().getWidth(), 40.0);
    EXPECT_EQ(typesOf(d.drawing), (std::vector<long>{G}));
}

TEST(zkDrawing, SymbolDefinitionsAreKeptInDocumentOrderAndNotDrawn)
{
    Drawing const d("<drawing><symbol_def id='s1'><rect id='r1'/></symbol_def>"
                    "<rect id='a'/><symbol_def id='s2'><circle id='c2' r='1'/></symbol_def>"
                    "</drawing>");
    ASSERT_TRUE(d.drawing.hasSymbolDefs());
    std::vector<std::string> ids;
    for (zkObjSymbolDef const& definition : d.drawing.getSymbolDefs()) {
        ids.push_back(definition.getID().getStringSTL());
        EXPECT_TRUE(definition.hasObjects());
        // The parent has to be the definition at the address where the drawing keeps it. If
        // definitions were moved or copied without updating their objects, this pointer would lead
        // elsewhere.
        EXPECT_EQ(definition.getObjects2().front()->getParent(), &definition);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"s1", "s2"}));
    // Definitions open no layer: the loose rectangle's layer is the only one.
    EXPECT_EQ(typesOf(d.drawing), (std::vector<long>{G}));
    // The shapes r1 and c2 sit inside definitions and do not appear among the calls; only the
    // loose rectangle is drawn.
    EXPECT_EQ(fetched(d.drawing), (Calls{"open", "openView", "shape a", "closeView", "close"}));
}

TEST(zkDrawing, FetchDrawsTheLayersInOrderOnTheFactorysDeviceOfTheDrawingSize)
{
    Drawing const d("<drawing width='320.4' height='200.6'><background/>"
                    "<rect id='a'/><layer><circle id='b' r='2'/></layer><line id='c'/>"
                    "</drawing>");
    FetchDevice const device;
    zkTaskDrawingFetch task = fetchTask();
    d.drawing.fetch(task);
    // Three layers give three pairs of openView and closeView in document order: a generic layer
    // with a, the user-defined one with b, and a new generic one with c. The background has no
    // entry of its own in this list.
    EXPECT_EQ(callsIn(task.getImageStream()),
              (Calls{"open", "openView", "shape a", "closeView", "openView", "shape b",
                     "closeView", "openView", "shape c", "closeView", "close"}));
    // The image size is the drawing's size rounded to the nearest whole number: 320.4 becomes 320
    // and 200.6 becomes 201, where cutting off the fraction would give 200.
    EXPECT_EQ(task.getImageStream().getImageProperties().getWidth(), 320u);
    EXPECT_EQ(task.getImageStream().getImageProperties().getHeight(), 201u);
    // Filling the stream does not by itself mark the task as accomplished.
    EXPECT_FALSE(task.isAccomplished());

    // An empty drawing is an empty page of its size.
    Drawing const empty("<drawing width='10' height='20'/>");
    // A second task is used because the stream of the first already holds calls.
    zkTaskDrawingFetch emptyTask = fetchTask();
    empty.drawing.fetch(emptyTask);
    EXPECT_EQ(callsIn(emptyTask.getImageStream()), (Calls{"open", "close"}));
    EXPECT_EQ(emptyTask.getImageStream().getImageProperties().getHeight(), 20u);
}

TEST(zkDrawing, FetchWithoutADeviceFailsAsAnOutputTheDeviceCannotGive)
{
    // This factory answers with an empty pointer, so the fetch has no device to draw on.
    FetchDevice const none([](zkSettings const&, zkSize2D const&, zkDictionary const&) {
        return std::unique_ptr<zkDevice_ABC>();
    });
    Drawing const d("<drawing><rect/></drawing>");
    zkTaskDrawingFetch task = fetchTask(zkImageProperties::kImageFormatPDF);
    auto const failure = failureOf([&] { d.drawing.fetch(task); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
    // The error names getOutput and not fetch, and the image stream stays empty, so a caller finds
    // no half-written image.
    EXPECT_EQ(failure.function, "getOutput");
    EXPECT_TRUE(task.getImageStream().isEmpty());
}

// A device that fails while it writes its output; the fetch passes the failure on and the
// device is gone afterwards.
class FailingDevice : public zkFetchTest::ListingDevice {
public:
    // The flag is held by reference and written again in the destructor, so it has to outlive the
    // device.
    FailingDevice(zkSize2D const& size, bool& isAlive) : ListingDevice(size), mIsAlive(isAlive)
    {
        mIsAlive = true;
    }
    ~FailingDevice() override { mIsAlive = false; }
    // The listed calls in the other tests end with "close", so output is asked for after the
    // drawing has been played; the failure therefore strikes at the last step of the fetch.
    void getOutput(zkStreamBinary&) const override { throw std::bad_alloc(); }

private:
    bool& mIsAlive;
};

TEST(zkDrawing, AFailingDeviceLeavesTheFetchAndIsDestroyed)
{
    Drawing const d("<drawing><rect/></drawing>");
    // Declared before the factory and the task, so it is still there whenever the device is
    // destroyed.
    bool isAlive = false;
    FetchDevice const device([&](zkSettings const&, zkSize2D const& size, zkDictionary const&) {
        return std::make_unique<FailingDevice>(size, isAlive);
    });
    zkTaskDrawingFetch task = fetchTask();
    EXPECT_THROW(d.drawing.fetch(task), std::bad_alloc);
    // The flag also starts as false, so this check has to be read with the throw above, which
    // comes from a device that had been built.
    EXPECT_FALSE(isAlive);
}

TEST(zkDrawing, GetAndSetDataLeaveTheTaskAsItWas)
{
    Drawing const d("<drawing><rect/></drawing>");
    // The drawing is const, so getData() and setData() both have to be const members.
    zkTaskDrawingGetData get(zkString_v3("s"));
    zkTaskDrawingSetData set(zkString_v3("s"));
    // The dump serves as a snapshot of the task: comparing the text before and after covers its
    // variables without naming them one by one.
    std::string const getBefore = get.serialize(zkSerialize::kTargetDebug,
                                                zkSerialize::kAddVariablesOnly, -1, 0, "")
                                      .getStringSTL();
    d.drawing.getData(get);
    d.drawing.setData(set);
    EXPECT_EQ(get.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, -1, 0, "")
                  .getStringSTL(),
              getBefore);
    EXPECT_FALSE(get.isAccomplished());
    EXPECT_FALSE(set.isAccomplished());
}

TEST(zkDrawing, TheDumpListsSizeBackgroundDefinitionsAndLayers)
{
    Drawing const d("<drawing width='50'><symbol_def id='s'/><rect/></drawing>");
    std::string const dump = d.drawing
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // The drawing keeps its default resize mode, so "proportional" can come from the list of
    // resize names and shows that constants are dumped too. There is no background here, hence the
    // null marker. The two file names show that the dump reaches into the definitions and the
    // layers.
    for (char const* item : {"kResizeNames", "proportional", "mWidth", "mResize", "mBackground",
                             "ZK_NULL_PTR", "zkObjSymbolDef.cpp", "zkLayer.cpp"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}

} // namespace
