#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "../../../../devices/base/zkRecordingDevice_OLD.h"
#include "zkDrawingOLD.h"

#include "zkBasicPaint.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLocalization.h"
#include "zkOutput.h"
#include "zkUserSettings.h"
#include "zkView.h"

namespace {

TEST(DrawingOLD, RunsAScriptIntoItsSpecsAndView)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    ASSERT_FALSE(drawing.isError());
    drawing.run(L"OpenDrawing(320;240;1)\nOpenView(10;20;100;50)\nCloseView()\nCloseDrawing()");
    EXPECT_FALSE(drawing.isError())
        << drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    EXPECT_EQ(drawing.getDrawingSpecs()->getWidth(), 320.0f);
    EXPECT_EQ(drawing.getDrawingSpecs()->getRenderingInfo(), zkDrawingSpecs::kBitmap);
    EXPECT_EQ(drawing.getView()->getNumOfObjects(), 1);
}

TEST(DrawingOLD, AScriptErrorIsTheDrawingsError)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(300;200)\nBarChrt()");
    ASSERT_TRUE(drawing.isError());
    EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13"),
              L"1010: Line 2: Invalid function name.\n--->BarChrt<---()\n");
}

TEST(DrawingOLD, StatementsWithoutTheirSceneYetStopTheRunWithAClearError)
{
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200)\nContourPlot()", L"Not enough data.\n"},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkDrawingOLD drawing(&settings);
        drawing.run(c.script);
        ASSERT_TRUE(drawing.isError()) << c.script;
        EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03"),
                  c.message);
    }
}

TEST(DrawingOLD, ViewsOpenAndCloseInOrder)
{
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200)\nCloseView()", L"1230: Function OpenView(...) missing.\n"},
        {L"OpenDrawing(300;200)\nOpenView(0;0;10;10)\nCloseView()\nCloseView()",
         L"1230: Function OpenView(...) missing.\n"},
        {L"OpenDrawing(300;200)\nOpenView(0;0;10)",
         L"1100: Line 2: Function \"OpenView\": Too few arguments.\nOpenView(0;0;10--->)<---\n"},
        {L"OpenDrawing(300;200)\nOpenView(0;0;0;10)",
         L"1120: Line 2: Function \"OpenView\": Argument #2: Value out of range.\n"
         L"OpenView(0;0;--->0<---;10)\n"},
        {L"OpenView(0;0;10;10)", L"1200: Function OpenDrawing(...) missing.\n"},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkDrawingOLD drawing(&settings);
        drawing.run(c.script);
        ASSERT_TRUE(drawing.isError()) << c.script;
        EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13"),
                  c.message)
            << c.script;
    }
}

std::wstring runToMessage(const std::wstring& script)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(script);
    if (!drawing.isError())
        return L"";
    return drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
}

TEST(DrawingOLD, ChartsAndViewsOpenAndCloseInOrder)
{
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200)\nOpenChart(0;0;100;100)\nCloseChart()\nOpenChart(0;0;10;10)\n"
         L"CloseChart()\nCloseDrawing()",
         L""},
        {L"OpenDrawing(300;200)\nOpenView(0;0;100;100)\nOpenChart(0;0;10;10)\nCloseView()\n"
         L"OpenChart(0;0;10;10)\nCloseChart()",
         L""},
        {L"OpenDrawing(300;200)\nOpenChart(0;0;100;100)\nOpenView(0;0;10;10)",
         L"1220: Can't open new view.\n"},
        {L"OpenDrawing(300;200)\nOpenChart(0;0;100;100)\nOpenChart(0;0;10;10)",
         L"1240: Nested chart definition.\n"},
        {L"OpenDrawing(300;200)\nCloseChart()", L"1241: Function OpenChart(...) missing.\n"},
        {L"OpenDrawing(300;200)\nOpenChart(0;0;100;100)\nCloseChart()\nCloseChart()",
         L"1241: Function OpenChart(...) missing.\n"},
        {L"OpenDrawing(300;200)\nOpenChart(0;0;100;100)\nBarChartOptions()",
         L"1242: No chart function defined.\n"},
        {L"OpenDrawing(300;200)\nOpenCalendarBeta()\nOpenChart(0;0;10;10)",
         L"1240: Nested chart definition.\n"},
        {L"OpenDrawing(300;200)\nOpenCalendarBeta()\nOpenView(0;0;10;10)",
         L"1220: Can't open new view.\n"},
        {L"OpenDrawing(300;200)\nOpenTableBeta()\nOpenChart(0;0;10;10)",
         L"1240: Nested chart definition.\n"},
        {L"OpenDrawing(300;200)\nOpenTableBeta()\nOpenView(0;0;10;10)",
         L"1220: Can't open new view.\n"},
        // Closing the calendar or the table frees the view for charts and views again.
        {L"OpenDrawing(300;200)\nOpenCalendarBeta()\nCloseCalendarBeta()\nOpenChart(0;0;10;10)\n"
         L"CloseChart()\nOpenView(0;0;10;10)\nCloseView()",
         L""},
        {L"OpenDrawing(300;200)\nOpenTableBeta()\nCloseTableBeta()\nOpenChart(0;0;10;10)\n"
         L"CloseChart()\nOpenView(0;0;10;10)\nCloseView()",
         L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runToMessage(c.script), c.message) << c.script;
}

TEST(DrawingOLD, NestedViewsStopAtTheirLevelLimit)
{
    std::wstring script = L"OpenDrawing(300;200)\n";
    for (int level = 1; level <= 100; ++level)
        script += L"OpenView(0;0;10;10)\n";
    EXPECT_EQ(runToMessage(script), L"");
    EXPECT_EQ(runToMessage(script + L"OpenView(0;0;10;10)"), L"3002: Too many subviews.\n");
}

// Every component closes the run of view additions before it. A layer carries the object
// index that was current when it was handed over: the last component's, once one has run.
TEST(DrawingOLD, ComponentsFillTheLayerManagerInStatementOrder)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(300;200)\nOpenChart(0;0;100;100)\nCloseChart()\n"
                L"OpenView(10;10;100;100)\nOpenCalendarBeta()\nCloseView()\nOpenTableBeta()\n"
                L"CloseDrawing()");
    ASSERT_FALSE(drawing.isError());
    const zkLayerManager* layers = drawing.getLayerManager();
    std::vector<std::pair<long, long>> order;
    for (long i = 0; i < layers->getNumOfLayers(); ++i)
        order.emplace_back(layers->getTypeID(i), layers->getObjectIndex(i));
    long const additions = zkLayer_OLD::kAdditions;
    // Main view (0) before the chart, chart (1) before the sub-view; the sub-view (2) before
    // its calendar; calendar (3) for the sub-view's last run and before the table; the table,
    // the main view's third component (3), for the main view's last run. Placeholders add no
    // layer of their own.
    const std::vector<std::pair<long, long>> expected = {{additions, 0}, {additions, 1},
                                                         {additions, 2}, {additions, 3},
                                                         {additions, 3}, {additions, 3}};
    EXPECT_EQ(order, expected);
}

TEST(DrawingOLD, AChartCoversTheViewWhenNoneIsOpen)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(300;200)\nOpenView(10;20;100;50)\nBarChartOptions()");
    EXPECT_EQ(drawing.getError()->getErrorCode(), zkError::kNoChartDefined);
    auto* sub = static_cast<zkView*>(drawing.getView()->getObject(0));
    ASSERT_EQ(sub->getNumOfObjects(), 1);
    zkGObject_OLD* chart = sub->getObject(0);
    EXPECT_EQ(chart->getID(), zkGObject_OLD::kChart);
    const float expected[4] = {10, 20, 110, 70};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(chart->getBounds()[i], expected[i]) << i;
}

// A failure that is neither an allocation nor an index failure still fails the run.
TEST(DrawingOLD, AnUnexpectedExceptionIsRecordedAsAnError)
{
    struct Throwing : zkDrawingOLD {
        using zkDrawingOLD::zkDrawingOLD;
        bool anything = false;
        void runSteps(const std::wstring&) override
        {
            if (anything)
                throw 42;
            throw std::runtime_error("device lost");
        }
    };
    zkUserSettings settings;
    Throwing drawing(&settings);
    drawing.run(L"OpenDrawing(300;200)");
    ASSERT_TRUE(drawing.isError());
    EXPECT_EQ(drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"03"),
              L"device lost");
    drawing.resetError();
    drawing.anything = true;
    drawing.run(L"OpenDrawing(300;200)");
    EXPECT_TRUE(drawing.isError());

    struct Failing : zkDrawingOLD {
        using zkDrawingOLD::zkDrawingOLD;
        bool index = false;
        void runSteps(const std::wstring&) override
        {
            if (index)
                throw std::out_of_range("index");
            throw std::bad_alloc();
        }
    };
    Failing failing(&settings);
    failing.run(L"");
    EXPECT_EQ(failing.getError()->getErrorCode(), zkError::kOutOfMemory);
    failing.resetError();
    failing.index = true;
    failing.run(L"");
    EXPECT_EQ(failing.getError()->getErrorCode(), zkError::kIndexOutOfRange);
}

TEST(DrawingOLD, NoDrawingSizeEndsTheRunWithoutError)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"// nothing to draw\n");
    EXPECT_FALSE(drawing.isError());
    EXPECT_EQ(drawing.getDrawingSpecs()->getWidth(), 0.0f);
    EXPECT_NE(drawing.getOutput(), nullptr);
    EXPECT_EQ(drawing.getLayerManager()->getNumOfLayers(), 0);
}

TEST(DrawingSpecs, CopyAndDefaults)
{
    zkDrawingSpecs const source(300.0f, 200.0f, zkDrawingSpecs::kBitmap);
    zkDrawingSpecs copy(&source);
    float size[2] = {0, 0};
    copy.getDimension(size);
    EXPECT_EQ(size[0], 300.0f);
    EXPECT_EQ(size[1], 200.0f);
    EXPECT_EQ(copy.getRenderingInfo(), zkDrawingSpecs::kBitmap);
    copy.set(nullptr);
    EXPECT_EQ(copy.getWidth(), 0.0f);
    EXPECT_EQ(copy.getRenderingInfo(), zkDrawingSpecs::kVector);
}

// A whole script through the scene to a device: the view's background first, then its
// primitives, each layer clipped before it draws.
TEST(DrawingOLD, BackgroundAndPrimitivesRunFromScriptToTheDevice)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(300;200)\nBackground(255 255 0;;2;0 0 255)\n"
                L"OpenView(100;50;150;100)\nAddRect(10;10;50;40;255 0 0)\nCloseView()\n"
                L"CloseDrawing()");
    ASSERT_FALSE(drawing.isError())
        << drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    zkRecordingDevice_OLD device;
    drawing.getLayerManager()->draw(&device);
    std::vector<std::array<float, 4>> fills;
    for (const auto& call : device.calls)
        if (call.name == "fillPath2D" || call.name == "fillPolygon2D")
            fills.push_back(call.bounds);
    ASSERT_EQ(fills.size(), 2u);
    // The border of width 2 lies inside the drawing; the rectangle starts at its place in
    // the sub-view.
    const std::array<float, 4> background = {1, 1, 299, 199};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(fills[0][k], background[k], 0.01) << "edge " << k;
    EXPECT_NEAR(fills[1][0], 110, 0.01);
    EXPECT_NEAR(fills[1][1], 60, 0.01);
    ASSERT_FALSE(device.calls.empty());
    EXPECT_EQ(device.calls.front().name, "setClipRect");
}

} // namespace

namespace {

struct LayerEntry {
    long type;
    long object;
    long shapes;
    bool operator==(const LayerEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LayerEntry& e)
{
    return out << "{" << e.type << ", " << e.object << ", " << e.shapes << "}";
}

// Layers in drawing order: type, object index and how many shapes each draws.
std::vector<LayerEntry> layerEntries(const zkLayerManager* layers)
{
    std::vector<LayerEntry> entries;
    for (long i = 0; i < layers->getNumOfLayers(); ++i) {
        const zkLayer_OLD* layer = layers->getLayer(i);
        entries.push_back({layers->getTypeID(i), layers->getObjectIndex(i),
                           layer ? layer->getNumOfDrawnShapes() : -1});
    }
    return entries;
}

// A whole chart script: the scene makes the view, the view the chart, the chart its kind and
// managers; after the last statement the chart is set up and fills its layers between the
// view's additions, and the layers draw on a device inside the chart.
TEST(DrawingOLD, AChartRunsFromScriptToFilledLayersOnARecordingDevice)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\nOpenChart(0;0;400;300)\nChartData(12 56 34)\n"
                L"ChartBackground(1;255 255 0)\nBarChart()\nCloseChart()\nCloseDrawing()");
    ASSERT_FALSE(drawing.isError())
        << drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    const zkLayerManager* layers = drawing.getLayerManager();

    // The main view's run before the chart (its start clip only), then the chart (object 1):
    // back wall, the grid of the XY plane, X and Y axes (line, ticks, tick labels), one bar
    // per value; then the view's last run, which ends with a clip.
    ASSERT_GE(layers->getNumOfLayers(), 3);
    const long gridLines = layers->getLayer(2)->getNumOfShapes();
    EXPECT_GT(gridLines, 0);
    const std::vector<LayerEntry> expected = {{zkLayer_OLD::kAdditions, 0, 1},
                                              {zkLayer_OLD::kChartBackground, 1, 1},
                                              {zkLayer_OLD::kGrid, 1, gridLines},
                                              {zkLayer_OLD::kAxis, 1, 3},
                                              {zkLayer_OLD::kAxis, 1, 3},
                                              {zkLayer_OLD::kSeriesBars, 1, 3},
                                              {zkLayer_OLD::kAdditions, 1, 2}};
    ASSERT_EQ(layerEntries(layers), expected);
    EXPECT_EQ(layers->getSubTypeID(2), 1) << "XY grid";
    EXPECT_EQ(layers->getSubTypeID(3), 1) << "X axis";
    EXPECT_EQ(layers->getSubTypeID(4), 2) << "Y axis";

    std::array<float, 4> xAxis{};
    zkRecordingDevice_OLD axisDevice;
    const_cast<zkLayer_OLD*>(layers->getLayer(3))->draw(&axisDevice);
    for (const auto& call : axisDevice.calls)
        if (call.name == "drawLine2D" && call.y == call.y2 && xAxis[2] == 0)
            xAxis = {call.x, call.y, call.x2, call.y2};

    zkRecordingDevice_OLD device;
    drawing.getLayerManager()->draw(&device);
    ASSERT_FALSE(device.calls.empty());
    EXPECT_EQ(device.calls.front().name, "setClipRect");
    std::array<float, 4> clip{};
    std::array<float, 4> plotClip{};
    std::vector<std::array<float, 4>> fills;
    for (const auto& call : device.calls) {
        if (call.name == "setClipRect") {
            clip = call.bounds;
        } else if (call.name == "fillPath2D" || call.name == "fillPolygon2D") {
            fills.push_back(call.bounds);
            plotClip = clip;
        }
    }
    // The back wall fills the plot area the axes frame; the bars stand on the X axis inside it.
    ASSERT_EQ(fills.size(), 4u);
    const std::array<float, 4> wall = fills[0];
    EXPECT_NEAR(wall[0], xAxis[0], 0.01);
    EXPECT_NEAR(wall[3], xAxis[1], 0.01);
    const double values[3] = {12, 56, 34};
    const double unit = (fills[2][3] - fills[2][1]) / values[1];
    for (int k = 1; k <= 3; ++k) {
        const std::array<float, 4>& bar = fills[static_cast<size_t>(k)];
        SCOPED_TRACE(k);
        EXPECT_NEAR(bar[3], xAxis[1], 0.01);
        EXPECT_NEAR(bar[3] - bar[1], values[k - 1] * unit, 0.01);
        EXPECT_GE(bar[0], plotClip[0]);
        EXPECT_LE(bar[2], plotClip[2]);
        EXPECT_GE(bar[1], plotClip[1]);
        if (k > 1) {
            EXPECT_GT(bar[0], fills[static_cast<size_t>(k - 1)][2]) << "categories left to right";
        }
    }
    // The plot lies inside the chart less its margins.
    EXPECT_GE(plotClip[0], 10);
    EXPECT_GE(plotClip[1], 10);
    EXPECT_LE(plotClip[2], 390);
    EXPECT_LE(plotClip[3], 290);
}

// The first fill of a drawn chart script: the back wall, which covers the plot area.
std::array<float, 4> backWall(const zkRecordingDevice_OLD& device)
{
    for (const auto& call : device.calls) {
        if (call.name == "fillPath2D" || call.name == "fillPolygon2D")
            return call.bounds;
    }
    return {};
}

// A title statement adds a title layer after the series; the text is drawn centred above
// the plot, which gives up the room the title takes.
TEST(DrawingOLD, AChartTitleIsDrawnAboveAPlotThatMakesRoomForIt)
{
    const std::wstring head = L"OpenDrawing(400;300)\nOpenChart(0;0;400;300)\nChartData(12 56 34)\n"
                              L"ChartBackground(1;255 255 0)\nBarChart()\n";
    const std::wstring tail = L"CloseChart()\nCloseDrawing()";
    zkUserSettings settings;
    zkDrawingOLD plain(&settings);
    plain.run(head + tail);
    zkDrawingOLD titled(&settings);
    titled.run(head + L"TitleText(\"Sales\";\"Quarter 3\")\nTitleStyle(;18)\n" + tail);
    ASSERT_FALSE(titled.isError())
        << titled.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");

    const std::vector<LayerEntry> layers = layerEntries(titled.getLayerManager());
    ASSERT_EQ(layers.size(), 8u);
    EXPECT_EQ(layers[2].type, zkLayer_OLD::kGrid);
    EXPECT_EQ(layers[5].type, zkLayer_OLD::kSeriesBars);
    EXPECT_EQ(layers[6], (LayerEntry{zkLayer_OLD::kTitle, 1, 2})) << "subtitle, then title";

    zkRecordingDevice_OLD before, after;
    plain.getLayerManager()->draw(&before);
    titled.getLayerManager()->draw(&after);
    std::vector<zkRecordingDevice_OLD::Call> texts;
    for (const auto& call : after.calls) {
        if (call.name == "drawText2D" && (call.text == L"Sales" || call.text == L"Quarter 3"))
            texts.push_back(call);
    }
    ASSERT_EQ(texts.size(), 2u);
    const auto& sub = texts[0];
    const auto& main = texts[1];
    EXPECT_EQ(main.text, L"Sales");
    EXPECT_EQ(sub.text, L"Quarter 3");
    const std::array<float, 4> wallBefore = backWall(before), wallAfter = backWall(after);
    // The title starts at the graph area's top and the subtitle lies below it, both above
    // the plot, which now starts lower by the block and a graph margin.
    EXPECT_NEAR(main.bounds[1], 10, 1.0);
    EXPECT_GT(sub.bounds[1], main.bounds[3] - 0.01f);
    EXPECT_LT(sub.bounds[3], wallAfter[1]);
    EXPECT_GT(wallAfter[1], wallBefore[1] + (sub.bounds[3] - main.bounds[1]));
    EXPECT_NEAR(wallAfter[3], wallBefore[3], 0.01);
    // Centred on the plot.
    const float plotCentre = (wallAfter[0] + wallAfter[2]) / 2;
    EXPECT_NEAR((main.bounds[0] + main.bounds[2]) / 2, plotCentre, 1.0);
    EXPECT_NEAR((sub.bounds[0] + sub.bounds[2]) / 2, plotCentre, 1.0);
}

// The paint colour of a fill call, as red, green, blue.
std::array<short, 3> colourOf(const zkRecordingDevice_OLD::Call& call)
{
    const auto* paint = dynamic_cast<const zkBasicPaint*>(call.paint);
    if (paint == nullptr)
        return {-1, -1, -1};
    return {paint->getRed(), paint->getGreen(), paint->getBlue()};
}

// A bar chart of three series with a legend: one entry per series with its name and the
// colour of its bars, right of the plot, which gives up the room.
TEST(DrawingOLD, ALegendShowsOneEntryPerSeriesInTheSeriesColours)
{
    const std::wstring head = L"OpenDrawing(400;300)\nOpenChart(0;0;400;300)\n"
                              L"ChartData(12 56 34;20 30 40;5 25 15)\nBarChart()\n";
    const std::wstring tail = L"CloseChart()\nCloseDrawing()";
    zkUserSettings settings;
    zkDrawingOLD plain(&settings);
    plain.run(head + tail);
    zkDrawingOLD drawing(&settings);
    drawing.run(head + L"LegendTexts(\"North\";\"South\";\"East\")\n" + tail);
    ASSERT_FALSE(drawing.isError())
        << drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    const std::vector<LayerEntry> layers = layerEntries(drawing.getLayerManager());
    ASSERT_GE(layers.size(), 2u);
    EXPECT_EQ(layers[layers.size() - 2], (LayerEntry{zkLayer_OLD::kLegend, 1, 6}))
        << "three markers and three texts";

    zkRecordingDevice_OLD before, device;
    plain.getLayerManager()->draw(&before);
    drawing.getLayerManager()->draw(&device);
    std::vector<zkRecordingDevice_OLD::Call> fills, texts;
    for (const auto& call : device.calls) {
        if (call.name == "fillPath2D" || call.name == "fillPolygon2D")
            fills.push_back(call);
        else if (call.name == "drawText2D")
            texts.push_back(call);
    }
    // Nine bars, then the three markers.
    ASSERT_EQ(fills.size(), 12u);
    const std::vector<std::wstring> names = {L"North", L"South", L"East"};
    std::vector<zkRecordingDevice_OLD::Call> entryTexts;
    for (const auto& t : texts) {
        if (std::find(names.begin(), names.end(), t.text) != names.end())
            entryTexts.push_back(t);
    }
    ASSERT_EQ(entryTexts.size(), 3u);
    float barsRight = 0;
    for (size_t k = 0; k < 9; ++k)
        barsRight = std::max(barsRight, fills[k].bounds[2]);
    for (size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const auto& marker = fills[9 + s];
        EXPECT_EQ(entryTexts[s].text, names[s]);
        // Some bar of the same series carries the marker's colour: series fill in order.
        bool found = false;
        for (size_t k = 0; k < 9; ++k)
            found = found || colourOf(fills[k]) == colourOf(marker);
        EXPECT_TRUE(found);
        if (s > 0) {
            EXPECT_NE(colourOf(marker), colourOf(fills[9 + s - 1]));
            EXPECT_GT(marker.bounds[1], fills[9 + s - 1].bounds[1]) << "one entry per row";
        }
        // Text right of its marker, all right of the bars.
        EXPECT_GT(entryTexts[s].bounds[0], marker.bounds[2]);
        EXPECT_GT(marker.bounds[0], barsRight);
        EXPECT_LE(entryTexts[s].bounds[2], 390.5f);
    }
    // The plot gave up the legend's room on the right.
    float plainRight = 0;
    for (const auto& call : before.calls) {
        if (call.name == "fillPath2D" || call.name == "fillPolygon2D")
            plainRight = std::max(plainRight, call.bounds[2]);
    }
    EXPECT_LT(barsRight, plainRight - (entryTexts[0].bounds[2] - fills[9].bounds[0]));
}

} // namespace
