// Whole scripts with line charts through a drawing: the layers they leave and the script
// errors that stop them, in English and in German.
#include "zkDrawingOLD.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLocalization.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Drawn {
    short code = 0;
    std::wstring english;
    std::wstring german;
    // Type and sub id of the series layers, in draw order.
    std::vector<std::pair<long, long>> series;
};

Drawn run(const std::wstring& script)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(script);
    Drawn d;
    if (drawing.isError()) {
        d.code = drawing.getError()->getErrorCode();
        d.english = drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
        d.german = drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDGerman, L"13");
        return d;
    }
    const zkLayerManager* layers = drawing.getLayerManager();
    for (long i = 0; layers && i < layers->getNumOfLayers(); ++i)
        if (layers->getTypeID(i) <= zkLayer_OLD::kSeriesLabels)
            d.series.push_back({layers->getTypeID(i), layers->getSubTypeID(i)});
    return d;
}

TEST(LineChartScripts, AChartWithOptionsAndStylesFillsItsLayers)
{
    Drawn const d = run(L"OpenDrawing(400;300)\n"
                        L"ChartData(10 null 30 40;5 15 25 35)\n"
                        L"LineChart(symbol+label+shadow;on)\n"
                        L"LineChartOptions(20)\n"
                        L"CloseDrawing()");
    ASSERT_EQ(d.code, 0) << d.english;
    using L = zkLayer_OLD;
    EXPECT_EQ(d.series, (std::vector<std::pair<long, long>>{
                            {L::kSeriesLineShadows, 1}, {L::kSeriesSymbolShadows, 1},
                            {L::kSeriesLineShadows, 0}, {L::kSeriesSymbolShadows, 0},
                            {L::kSeriesLines, 1}, {L::kSeriesSymbols, 1},
                            {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0},
                            {L::kSeriesLabels, 1}, {L::kSeriesLabels, 0}}));
}

// Dates on the x axis: each pair of data series is one line at its dates.
TEST(LineChartScripts, AChartAtDatesFillsItsLayers)
{
    Drawn const d = run(L"OpenDrawing(400;300)\n"
                        L"ChartData(3/1/2010 3/2/2010 3/5/2010;10 20 15;"
                        L"3/1/2010 3/3/2010 3/4/2010;5 null 25)\n"
                        L"LineChart2D(symbol)\n"
                        L"LineChartOptions(20)\n"
                        L"CloseDrawing()");
    ASSERT_EQ(d.code, 0) << d.english;
    using L = zkLayer_OLD;
    // The second pair's missing value leaves it no run of two: no line, two symbols.
    EXPECT_EQ(d.series, (std::vector<std::pair<long, long>>{
                            {L::kSeriesSymbols, 1}, {L::kSeriesLines, 0}, {L::kSeriesSymbols, 0}}));
}

TEST(LineChartScripts, ScriptErrorsStopTheDrawingInBothLanguages)
{
    struct Case {
        std::wstring statements;
        short code;
        std::wstring english;  // the descriptions
        std::wstring german;
    } const cases[] = {
        {L"ChartData(1 2) LineChart(200)", 1120, L"Value out of range.",
         L"Wert ausserhalb des gueltigen Bereichs."},
        {L"ChartData(1 2) LineChart(0;1;1)", 1101, L"Too many arguments.", L"Zu viele Argumente."},
        {L"ChartData(1 2) LineChart() LineChartOptions(1;2)", 1101, L"Too many arguments.",
         L"Zu viele Argumente."},
        {L"ChartData(1 2) LineChartOptions(5) LineChart()", 1242, L"No chart function defined.",
         L"Keine Chartfunktion definiert."},
        {L"LineChart()", 1170, L"Not enough data.", L"Zu wenig Diagrammdaten."},
        // The x values need their y values.
        {L"ChartData(1 2 3) LineChart2D()", 1170, L"Not enough data.", L"Zu wenig Diagrammdaten."},
        {L"ChartData(1 2;3 4) LineChart2D(0;1)", 1101, L"Too many arguments.",
         L"Zu viele Argumente."},
    };
    for (const Case& c : cases) {
        Drawn const d = run(L"OpenDrawing(300;200)\n" + c.statements + L"\nCloseDrawing()");
        EXPECT_EQ(d.code, c.code) << c.statements;
        EXPECT_NE(d.english.find(c.english), std::wstring::npos) << d.english;
        EXPECT_NE(d.german.find(c.german), std::wstring::npos) << d.german;
    }
}

} // namespace
