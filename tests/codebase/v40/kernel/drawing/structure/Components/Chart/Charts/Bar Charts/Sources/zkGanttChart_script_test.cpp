// Whole scripts with Gantt charts through a drawing: the durations their labels show for dates
// and numbers, the order of the layers and the script errors that stop them, in English and in
// German.
#include "../../../../../../../../../old/Shapes_OLD/Sources/zkShapeRunTestSupport.h"
#include "../../Core/Sources/zkChartScriptTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkplatform/imageio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

using Texts = std::vector<std::vector<std::wstring>>;
using L = zkLayer_OLD;

TEST(GanttScripts, LabelsShowTheDurationOfEveryPeriod)
{
    struct Case {
        std::wstring statements;
        Texts labels;
    } const cases[] = {
        // Whole dates count their first and their last day.
        {L"ChartData(01.04.2009 07.04.2009 20.04.2009 20.04.2009) GanttChart(label)",
         {{L"7", L"1"}}},
        {L"ChartData(3 8 12 10) GanttChart(label)", {{L"5", L"2"}}},
        {L"ChartData(3 8) GanttChart(label) LabelTexts(all;\"|u| to |u|\")", {{L"3 to 8"}}},
        // A period of no length is no period for numbers.
        {L"ChartData(3 3 4 9) GanttChart(label)", {{L"5"}}},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(c.statements);
        ASSERT_EQ(d.code, 0) << d.english;
        EXPECT_EQ(d.labels, c.labels) << c.statements;
    }
}

// Shadows first, labels last; the shadows and the bars a layer a task, from the last task to
// the first.
TEST(GanttScripts, LayersComeInDrawingOrder)
{
    zkDrawnScript const d = zkRunScript(L"ChartData(1 2 4 6;3 5)\n"
                                        L"GanttChart(shadow+label)\n");
    ASSERT_EQ(d.code, 0) << d.english;
    std::vector<std::pair<long, long>> const want = {{L::kSeriesBarShadows, 1},
                                                     {L::kSeriesBarShadows, 0},
                                                     {L::kSeriesBars, 1},
                                                     {L::kSeriesBars, 0},
                                                     {L::kSeriesLabels, L::kUndefined}};
    EXPECT_EQ(d.series, want);
}

// Each task's flat bars are a layer of their own, and the saved picture shows each bar in its
// task's colour: the middle of every bar's box has its layer's fill, the plot between two bars
// of a task does not.
TEST(GanttScripts, EachTasksBarsAreALayerOfTheirOwnDrawnInTheTasksColour)
{
    namespace fs = std::filesystem;
    fs::path const folder = fs::temp_directory_path() / ("zkgantt-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    zkUserSettings settings;
    settings.setFilePath(folder.wstring());
    zkDrawingOLD drawing(&settings);
    // Task 2 lies wholly after the time axis: it has no bar and no layer.
    drawing.run(L"OpenDrawing(400;300)\n"
                L"ChartData(1 4 6 9;2 5;30 40;3 8 9 12 13 15;0.5 2)\n"
                L"GanttChart()\n"
                L"Scaling(x;linear;0;16)\n"
                L"SaveAsPNGFile(\"gantt.png\")\n"
                L"CloseDrawing()");
    ASSERT_FALSE(drawing.isError())
        << drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    zkplatform::RgbaImage picture;
    ASSERT_EQ(zkplatform::decodeImageFile((folder / "gantt.png").string(), picture), zkplatform::kImageOk);
    fs::remove_all(folder);
    ASSERT_EQ(picture.width, 400);
    auto near = [&picture](float x, float y, int rgb) {
        std::size_t const at = std::size_t(y) * picture.rowBytes() + std::size_t(x) * 4;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(picture.pixels[at + std::size_t(c)]) - ((rgb >> (16 - 8 * c)) & 0xff)) > 2)
                return false;
        return true;
    };
    const zkLayerManager* layers = drawing.getLayerManager();
    std::vector<long> tasks;
    std::size_t drawn = 0;
    for (long i = 0; i < layers->getNumOfLayers(); ++i) {
        if (layers->getTypeID(i) != zkLayer_OLD::kSeriesBars)
            continue;
        tasks.push_back(layers->getSubTypeID(i));
        auto const bars = zkPathsOf(layers->getLayer(i));
        drawn += bars.size();
        float previousRight = -1.0f;
        for (auto const& bar : bars) {
            ASSERT_NE(bar, nullptr);
            std::vector<float> const xs = bar->getX();
            std::vector<float> const ys = bar->getY();
            float const left = *std::min_element(xs.begin(), xs.end());
            float const right = *std::max_element(xs.begin(), xs.end());
            float const middle = 0.5f * (*std::min_element(ys.begin(), ys.end()) +
                                         *std::max_element(ys.begin(), ys.end()));
            int const fill = zkRgbOf(bar->getFillPaint());
            EXPECT_TRUE(near(0.5f * (left + right), middle, fill)) << "task " << tasks.back();
            if (previousRight >= 0.0f) {
                EXPECT_FALSE(near(0.5f * (previousRight + left), middle, fill)) << "task " << tasks.back();
            }
            previousRight = right;
        }
    }
    EXPECT_EQ(tasks, (std::vector<long>{4, 3, 1, 0}));
    EXPECT_EQ(drawn, 7u);
}

TEST(GanttScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    zkExpectScriptErrors({
        {L"ChartData(1 2) GanttChart(0;1001)", zkError::kOutOfRange},
        {L"ChartData(1 2) GanttChart(0;0;0;3)", zkError::kOutOfRange},
        // "symbol" is no appearance of a Gantt chart.
        {L"ChartData(1 2) GanttChart(symbol)", zkError::kInvalidConstant},
        {L"ChartData(1 2) GanttChart(0;0;0;1;0;1)", zkError::kTooManyArguments},
        {L"ChartData(1 2) GanttChartOptions() GanttChart()", zkError::kNoChartDefined},
        {L"ChartData(1 2) GanttChart(label) LabelTexts(all;\"|q|\")", zkError::kInvalidNumberFormat},
        {L"GanttChart()", zkError::kNotEnoughData},
    });
}

} // namespace
