// Whole scripts with pie charts: the chart container makes the pie from "PieChart", hands it
// its options and draws its layers; script errors stop the drawing with their messages.
#include "../../../zkChartScriptSupport.h"

#include "zkAssign.h"
#include "zkChart.h"
#include "zkFunction.h"
#include "zkPieChart.h"

#include <gtest/gtest.h>

namespace {

// Runs a script through the chart fixture and reads the message of the drawing's error in a given
// language. It needs a drawing that has failed, as the error is used without a check.
struct PieScript : zkChartScript {
    std::wstring messageIn(short language) const
    {
        return drawing->getError()->getErrorMessage(language, L"13");
    }
};

// Follows one pie from the script to the drawing calls: each kind of content gets one layer, and
// the order of the layers is the order of painting.
TEST_F(PieScript, APieWithShadowsAndLabelsFillsItsLayersInOrder)
{
    // The arguments of PieChart are appearance, depths, inner radius, start angle and arc angle.
    // Depths are left empty here, so the pie is flat, and 30 makes it a ring.
    runChart(L"10 30 60", L"PieChartExplodes(10;max)", L"PieChart(shadow+label;;30)");
    ASSERT_FALSE(drawing->isError()) << message();
    std::vector<long> const shadows = indicesOf(zkLayer_OLD::kSeriesPieShadows);
    std::vector<long> const pies = indicesOf(zkLayer_OLD::kSeriesPies);
    std::vector<long> const labels = indicesOf(zkLayer_OLD::kSeriesLabels);
    ASSERT_EQ(shadows.size(), 1u);
    ASSERT_EQ(pies.size(), 1u);
    ASSERT_EQ(labels.size(), 1u);
    // Shadows must come before the slices or they would cover them, and labels after them or the
    // slices would hide the text.
    EXPECT_LT(shadows[0], pies[0]);
    EXPECT_LT(pies[0], labels[0]);
    // Three ring slices, each filled and bordered.
    EXPECT_EQ(draw(pies[0], "fillPath2D").size(), 3u);
    EXPECT_EQ(draw(pies[0], "drawPath2D").size(), 3u);
}

// Each row stops with an error while options are read or data is set up. Code and text are checked
// together, so an error with the right code but the wrong message still fails.
TEST_F(PieScript, ErrorsStopTheDrawingWithTheirMessages)
{
    struct Case {
        std::wstring data;
        std::wstring statements;
        short code;
        const wchar_t* english;
        const wchar_t* german;
    } const cases[] = {
        {L"1 2", L"PieChart(0;10;0;0;360;3)", 1101, L"Too many arguments.", L"Zu viele Argumente."},
        {L"1 2", L"PieChart(128)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"1 2", L"PieChart(;;150)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"1 2", L"PieChart(;;;450)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"1 2", L"PieChart()\nPieChartOptions(4)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {L"1 2", L"PieChart()\nPieChartExplodes(10;-4)", 1120, L"Value out of range.",
         L"Wert ausserhalb"},
        {L"0 -3 null", L"PieChart()", 1170, L"Not enough data.", L"Zu wenig Diagrammdaten."},
    };
    // The messages are searched for a part of their text, as the full message holds more than the
    // listed words.
    for (const Case& c : cases) {
        runChart(c.data, L"", c.statements);
        ASSERT_TRUE(drawing->isError()) << c.statements;
        EXPECT_EQ(drawing->getError()->getErrorCode(), c.code) << c.statements;
        std::wstring const english = messageIn(zkLocalization::kLanguageIDEnglishUS);
        std::wstring const german = messageIn(zkLocalization::kLanguageIDGerman);
        EXPECT_NE(english.find(c.english), std::wstring::npos) << english;
        EXPECT_NE(german.find(c.german), std::wstring::npos) << german;
    }
    // The detail of a pie without slices says why, in both languages.
    runChart(L"0 -3", L"", L"PieChart()");
    // The detail is not translated: the same English sentence is expected inside the German
    // message as well.
    for (short language : {zkLocalization::kLanguageIDEnglishUS, zkLocalization::kLanguageIDGerman})
        EXPECT_NE(drawing->getError()->getErrorMessage(language, L"15").find(
                      L"All values in ChartData() are less or equal zero."),
                  std::wstring::npos)
            << drawing->getError()->getErrorMessage(language, L"15");
}

// Sends a range of option statements through one script. The arc of -270 runs counterclockwise,
// and the shape count at the end shows that the label options took effect on a pie of four slices.
TEST_F(PieScript, OptionStatementsReachThePie)
{
    runChart(L"10 30 60 5",
             L"PieChartOptions(2)\nPieChartAddOn(absolute;6;3;2)\nPieChartLabelOptions(on;10;20)\n"
             L"PieChartInnerLabelTexts(\"|u|\")\nPieChartCenterLabelText(\"DEFAULT_FORMAT\")\n"
             L"PieChartAuxLines(20;5;top)\nPieChartExplodeDepths(20;1)",
             L"PieChart(label;25;40;-90;-270)");
    ASSERT_FALSE(drawing->isError()) << message();
    std::vector<long> const labels = indicesOf(zkLayer_OLD::kSeriesLabels);
    ASSERT_EQ(labels.size(), 1u);
    // The centre label, four inner and four outer labels.
    EXPECT_EQ(layers()->getLayer(labels[0])->getNumOfShapes(), 9);
}

// A copy of a chart copies its pie, which draws the same slices once set up.
TEST_F(PieScript, ACopiedChartHoldsAPie)
{
    zkChart chart(&settings);
    zkAssign pie(&settings, zkFunction::kPieChart);
    // 64 is the oval appearance. Reading it back from the copy shows that the pie's settings came
    // along and not just its kind.
    pie.addShort(64);
    chart.assign(&pie);
    ASSERT_TRUE(chart.hasChart());
    ASSERT_FALSE(chart.isError());
    zkChart const copy(&chart);
    // The container returns its chart as a general type; the cast gives null if the copy held no
    // chart or one of another kind.
    auto const* kind = dynamic_cast<const zkPieChart*>(copy.getChart());
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->getIsOval());
}

} // namespace
