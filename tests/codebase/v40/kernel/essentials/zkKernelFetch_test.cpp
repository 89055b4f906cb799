#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "zkDeviceXAML.h"
#include "zkImageProperties.h"
#include "zkKernel.h"
#include "zkTaskDrawingClose.h"
#include "zkTaskDrawingFetch.h"
#include "zkTaskDrawingOpen.h"

#include "../zkFetchDeviceSupport.h"

using namespace zkGRAPH;
using zkFetchTest::FetchDevice;
using zkFetchTest::callsIn;
using zkObjectTest::Calls;

namespace {

// A document with a background, a symbol definition, two layers and loose objects between
// them, views nested in views, shapes, a marker and a text.
constexpr char const* kDocument =
    "<?xml version='1.0' encoding='UTF-8'?>"
    "<zkgraph xmlns='http://www.zkgraph.example/dtd/zkgraph40.dtd'>"
    "<settings/>"
    "<drawing width='300' height='200'>"
    "<background rounding='4'><fill color='white'/></background>"
    "<symbol_def id='mark'><rect id='unused' width='5' height='5'/></symbol_def>"
    "<layer>"
    "<rect id='frame' x='10' y='10' width='280' height='180'/>"
    "<view width='200' height='100'>"
    "<circle id='dot' cx='50' cy='50' r='10'/>"
    "<view><line id='tick' x1='0' y1='0' x2='10' y2='10'/></view>"
    "<marker x='20' y='20' size='4'><marker_circle/></marker>"
    "<text id='label' x='20' y='40'>Sales &amp; <text_span size='8'>costs</text_span></text>"
    "</view>"
    "<polygon id='arrow' points='0 0 10 5 0 10'/>"
    "</layer>"
    "<!-- loose objects between the layers share a generic layer -->"
    "<ellipse id='oval' cx='150' cy='100' rx='40' ry='20'/>"
    "<path id='curve' data='M 0 0 L 20 20'/>"
    "<layer>"
    "<wedge id='slice' cx='100' cy='100' rx='30' ry='30' arc_angle='45'/>"
    "</layer>"
    "</drawing>"
    "</zkgraph>";

// Opens the document, fetches it onto the factory's device and closes it again.
zkStreamBinary fetched(char const* markup)
{
    zkKernel kernel(1);
    zkTaskDrawingOpen open(zkSettings(), zkString_v3(markup), {});
    kernel.run(open);
    EXPECT_TRUE(open.isAccomplished())
        << open.getStatus().getException().getInfo().toString().getStringSTL();
    zkImageProperties properties;
    properties.setImageFormatID(zkImageProperties::kImageFormatRaw);
    zkTaskDrawingFetch fetch(open.getSessionID(), properties, zkDictionary());
    kernel.run(fetch);
    EXPECT_TRUE(fetch.isAccomplished()) << fetch.getStatus().getException().what();
    zkTaskDrawingClose close(open.getSessionID());
    kernel.run(close);
    EXPECT_TRUE(close.isAccomplished());
    return fetch.getImageStream();
}

// The background comes first, though it sends the device nothing of its own; then every
// layer's view with its objects in document order, each view opened and closed. The symbol
// definition is not drawn.
TEST(zkKernelFetch, ADocumentIsDrawnInDocumentOrder)
{
    FetchDevice const device;
    zkStreamBinary const stream = fetched(kDocument);
    EXPECT_EQ(callsIn(stream), (Calls{"open",
                                      "openView", "shape frame",
                                      "openView", "shape dot",
                                      "openView", "shape tick", "closeView",
                                      "marker", "text", "closeView",
                                      "shape arrow", "closeView",
                                      "openView", "shape oval", "shape curve", "closeView",
                                      "openView", "shape slice", "closeView",
                                      "close"}));
    EXPECT_EQ(stream.getImageProperties().getWidth(), 300u);
    EXPECT_EQ(stream.getImageProperties().getHeight(), 200u);
}

TEST(zkKernelFetch, OnTheXAMLDeviceTheFetchedDocumentIsWellFormed)
{
    FetchDevice const device([](zkSettings const& settings, zkSize2D const& size,
                                zkDictionary const& metadata) {
        return std::make_unique<zkDeviceXAML>(settings, size, metadata);
    });
    zkStreamBinary const stream = fetched(kDocument);
    std::string const document(stream.getData().begin(), stream.getData().end());
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(),
              zkImageProperties::kImageFormatXAML);
    EXPECT_NE(document.find("<Canvas"), std::string::npos) << document;
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    std::string const file = (std::filesystem::temp_directory_path() /
                              ("zkkernel-" + std::to_string(::getpid()) + ".xaml"))
                                 .string();
    std::ofstream(file, std::ios::binary) << document;
    EXPECT_EQ(std::system(("xmllint --nonet --noout '" + file + "'").c_str()), 0) << document;
    std::filesystem::remove(file);
}

} // namespace
