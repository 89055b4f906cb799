/*
 * Checks layers both as data and as drawn output: which objects they take in, which defaults their
 * shapes paint with, what their bounds are and what a copy keeps. Layers parses a piece of drawing
 * content, fills a list of layers from it and plays them in turn on a given device. A recording
 * device turns that into a list of calls that shows the nesting of views, while the XAML device
 * yields a document whose canvases are compared with the bounds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "zkColor.h"
#include "zkDeviceXAML.h"
#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkLayer.h"
#include "zkObjView2D.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStroke.h"
#include "zkTaskObjOutput.h"
#include "zkTaskObjSearch.h"
#include "zkXMLElement.h"

#include "../objects/zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using zkObjectTest::RecordingDevice;
using zkObjectTest::Calls;

namespace {

// The layers of a drawing as the drawing builds them: one for each "layer" element, and
// loose objects in a generic layer, a new one after a user-defined layer; each layer takes
// the drawing's size before its loose objects are handed to it.
struct Layers {
    explicit Layers(std::string const& content, zkSize2D const& size = zkSize2D(300, 200))
        : tree(zkMarkupTest::treeOf("<drawing>" + content + "</drawing>"))
    {
        zkXMLNode const& drawing = zkMarkupTest::elementFrom(tree, "drawing");
        for (unsigned long i = 0; i < drawing.getNumOfChildNodes(); ++i) {
            zkXMLNode const& child = drawing.getChildNode(i);
            // Nodes with a negative element ID neither open a layer nor end the generic one that
            // is open.
            if (child.getElementID() < 0)
                continue;
            bool const userDefined = child.getElementID() == zkXMLElement::kLayer;
            // The test for an empty list comes before back(), which is undefined on an empty
            // vector. A loose object thus opens a layer at the start or after a user-defined
            // layer, and otherwise joins the last one.
            if (userDefined || layers.empty() ||
                layers.back()->getType() == zkLayer::kTypeUserDefined)
                layers.push_back(
                    std::make_unique<zkLayer>(zkObjectTest::settings(), counter, child));
            // Has to come before addObject(), since a percentage is worked out against the size
            // the layer has at that moment: a width of 50% becomes 150 of 300. A generic layer
            // that is already open is simply given the same size again.
            layers.back()->setRefSize(size);
            // A layer element has had its children read by the constructor. The constructor adds
            // no loose object, so that happens here; doing both would put the object in twice.
            if (!userDefined)
                layers.back()->addObject(child);
        }
    }

    template <class Device>
    void output(Device& device) const
    {
        // One task serves the whole list, so the layers reach the same device in document order.
        zkTaskObjOutput task(device, zkDictionary());
        for (auto const& layer : layers)
            layer->output(task);
    }

    Calls calls() const
    {
        // A new device for each call keeps the recorded list free of earlier output.
        RecordingDevice device;
        output(device);
        return device.calls;
    }

    // The layers are built from the tree and the counter and are declared last, so they are
    // destroyed first.
    zkXMLTree tree;
    zkObjectCounter counter;
    // Held by pointer, so a layer keeps its address when the vector grows.
    std::vector<std::unique_ptr<zkLayer>> layers;
};

std::string shapeOf(zkLayer const& layer, unsigned long index)
{
    zkObjView2D const& view = layer.getView();
    // Objects are stored by key and the drawing order is a separate list of keys, so the index is
    // looked up in the order first. Both at() calls throw if there is no such entry.
    return view.getObjects().at(view.getObjectOrder().at(index))->getID().getStringSTL();
}

} // namespace

TEST(zkLayer, ALayerElementIsUserDefinedAndPaintsWithItsDefaults)
{
    Layers drawing("<layer><rect id='r' width='10' height='10'/><image/>"
                   "<circle id='c' r='2'/></layer>");
    ASSERT_EQ(drawing.layers.size(), 1u);
    zkLayer const& layer = *drawing.layers[0];
    EXPECT_EQ(layer.getClassID(), 2);
    EXPECT_EQ(layer.getType(), zkLayer::kTypeUserDefined);
    ASSERT_TRUE(layer.hasView());
    EXPECT_FALSE(layer.getView().hasParent());
    // The image element makes no object, so three children leave two objects, and the circle
    // directly follows the rect in the drawing order.
    ASSERT_EQ(layer.getView().getObjects().size(), 2u);
    EXPECT_EQ(shapeOf(layer, 0), "r");
    EXPECT_EQ(shapeOf(layer, 1), "c");

    zkObjGeo_ABC const& rect = *layer.getView().getObjects().begin()->second;
    // Addresses are compared, not values: a shape without a fill of its own paints with the very
    // fill of its view.
    EXPECT_EQ(&rect.getFill(), &layer.getView().getFill());
    EXPECT_EQ(rect.getFill().getSolidColor(), zkColor(zkColor::kWhite, zkColor::kOpaque));
    EXPECT_EQ(rect.getStroke().getSolidColor(), zkColor(zkColor::kBlack, zkColor::kOpaque));
    EXPECT_EQ(rect.getStroke().getThickness(), 1.0);
    EXPECT_EQ(rect.getStroke().getAlign(), zkStroke::kAlignDefault);
    // Built before the drawing gave the layer its size.
    EXPECT_EQ(rect.getRefSize(), zkSize2D(1, 1));
    EXPECT_EQ(layer.getView().getRefSize(), zkSize2D(300, 200));
    EXPECT_EQ(layer.getBounds(), layer.getView().getBounds());
    // The four numbers are left, top, width and height. The circle of radius 2 reaches from -2 to
    // 2 and the rect from 0 to 10, so together they span -2 to 10, which is 12. The stroke's
    // thickness is not added.
    EXPECT_EQ(layer.getBounds(), zkRect2D(-2, -2, 12, 12));
}

// Loose objects join one generic layer with the drawing's size; a view handed to it is built
// once, inside the layer's own view, which reads no element itself.
TEST(zkLayer, LooseObjectsFillAGenericLayerOnce)
{
    // The rect and the view share the first layer, the empty layer element is the second, and the
    // circle can no longer join the first, so it opens the third.
    Layers drawing("<rect id='a' width='50%' height='10'/>"
                   "<view><rect id='b' width='5' height='5'/></view>"
                   "<layer/><circle id='c' r='1'/>");
    ASSERT_EQ(drawing.layers.size(), 3u);
    zkLayer const& generic = *drawing.layers[0];
    EXPECT_EQ(generic.getType(), zkLayer::kTypeGeneric);
    EXPECT_EQ(generic.getView().getObjects().size(), 2u);
    EXPECT_EQ(generic.getView().getRefID(), 0);
    // Half of the drawing's width of 300 is 150, which encloses the nested 5 by 5 rectangle as
    // well.
    EXPECT_EQ(generic.getBounds(), zkRect2D(0, 0, 150, 10));
    EXPECT_TRUE(drawing.layers[1]->getBounds().isEmpty());
    EXPECT_EQ(drawing.layers[2]->getType(), zkLayer::kTypeGeneric);
    // The nested view opens inside the layer's own view, hence two openView calls before the first
    // closeView. The empty layer still opens and closes its view.
    EXPECT_EQ(drawing.calls(),
              (Calls{"openView", "shape a", "openView", "shape b", "closeView", "closeView",
                     "openView", "closeView", "openView", "shape c", "closeView"}));

    zkTaskObjSearch search(0, zkRect2D(0, 0, 10, 10), true, false);
    generic.search(search);
    EXPECT_TRUE(search.getRefIDs().empty());
}

// What a copy draws and paints with is its own: the source may go first.
TEST(zkLayer, CopiesOwnTheirViewAndObjects)
{
    Layers drawing("<layer><rect id='a' width='10' height='10'/>"
                   "<view><rect id='b' width='5' height='5'/></view></layer><layer/>");
    // The caller owns what clone() returns, so it goes straight into a unique_ptr.
    std::unique_ptr<zkLayer> const copy(drawing.layers[0]->clone());
    // Starts as a copy of the empty second layer, so the assignment has to replace a view that is
    // already there.
    zkLayer assigned(*drawing.layers[1]);
    assigned = *drawing.layers[0];
    // Destroys both source layers before the copies are looked at; the tree and the counter stay.
    drawing.layers.clear();
    for (zkLayer const* layer : {copy.get(), &assigned}) {
        EXPECT_EQ(layer->getType(), zkLayer::kTypeUserDefined);
        zkObjGeo_ABC const& rect = *layer->getView().getObjects().begin()->second;
        // Copied objects must point to the view of their new layer. A parent still set to the
        // source's view would dangle after the clear() above.
        EXPECT_EQ(rect.getParent(), &layer->getView());
        EXPECT_EQ(&rect.getFill(), &layer->getView().getFill());
        EXPECT_EQ(zkObjectTest::outputOf(*layer), (Calls{"openView", "shape a", "openView",
                                                         "shape b", "closeView", "closeView"}));
    }
    std::string const dump = copy->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kTypeUserDefined", "mType", "zkObjView2D.cpp"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}

// A document of layers, nested views, groups and shapes on the XAML device: one canvas for
// each view with bounds, at those bounds, in a document that XML readers accept.
TEST(zkLayer, DocumentOnTheXAMLDevice)
{
    Layers drawing("<layer><rect id='a' x='10' y='20' width='30' height='40'/>"
                   "<view><circle id='b' cx='100' cy='100' r='10'/>"
                   "<view><line id='c' x1='5' y1='5' x2='15' y2='25'/></view></view></layer>"
                   "<group><rect id='d' x='200' y='0' width='10' height='10'/>"
                   "<marker x='1' y='1' size='2'><marker_circle/></marker></group>"
                   "<polygon id='e' points='0 0 4 0 4 4'/><view/>");
    // The group, the polygon and the last view are all loose, so they share one generic layer
    // after the user-defined one.
    ASSERT_EQ(drawing.layers.size(), 2u);
    // The group opens no view: shape d and the marker are listed directly in the view of their
    // layer.
    EXPECT_EQ(drawing.calls(),
              (Calls{"openView", "shape a", "openView", "shape b", "openView", "shape c",
                     "closeView", "closeView", "closeView", "openView", "shape d", "marker",
                     "shape e",
                     "openView", "closeView", "closeView"}));

    zkDeviceXAML device(zkObjectTest::settings(), zkSize2D(300, 200), zkDictionary());
    // The device is opened before the layers draw and closed before its output is taken, so the
    // document includes its closing tags.
    device.open();
    drawing.output(device);
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    std::string const document(stream.getData().begin(), stream.getData().end());
    // The circle reaches from 90 to 110 and the inner line starts at 5, so the nested view spans 5
    // to 110, a side of 105, and the layer around it has the same bounds. The line alone gives 10
    // by 20. In the second layer the rect d ends at 210, which sets the width.
    for (char const* canvas :
         {"<Canvas Canvas.Left=\"5\" Canvas.Top=\"5\" Width=\"105\" Height=\"105\">",
          "<Canvas Canvas.Left=\"5\" Canvas.Top=\"5\" Width=\"10\" Height=\"20\">",
          "<Canvas Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"210\" Height=\"10\">"})
        EXPECT_NE(document.find(canvas), std::string::npos) << canvas << "\n" << document;
    // The drawing's canvas and four views: the empty one has no bounds to give a canvas.
    auto count = [&](std::string const& text) {
        long n = 0;
        // The search goes on one character after the last hit. The opening tag's text does not
        // occur in the closing tag because of the slash, so the two counts below are independent.
        for (std::size_t at = document.find(text); at != std::string::npos;
             at = document.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<Canvas"), 5);
    EXPECT_EQ(count("</Canvas>"), 5);

    // Skipping comes last, so the checks above have already run and still count on a machine
    // without xmllint.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    // The process ID in the name keeps test runs at the same time from writing to the same file.
    std::string const file = (std::filesystem::temp_directory_path() /
                              ("zklayer-" + std::to_string(::getpid()) + ".xaml"))
                                 .string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before xmllint reads it.
    std::ofstream(file, std::ios::binary) << document;
    // An EXPECT, so that the file is removed on the next line even when the document is rejected.
    EXPECT_EQ(std::system(("xmllint --nonet --noout '" + file + "'").c_str()), 0);
    std::filesystem::remove(file);
}
