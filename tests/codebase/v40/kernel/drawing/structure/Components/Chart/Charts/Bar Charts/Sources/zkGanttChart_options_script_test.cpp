// "GanttChartOptions" in whole scripts: the connecting-lines flag and the reference value as a
// number or a date reach the Gantt chart through the interpreter; texts that are neither stop
// the drawing with their error in English and German.
#include "../../../../../Script/Sources/zkScriptHarness.h"
#include "../../Core/Sources/zkChartScriptTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkDataManager.h"
#include "zkGanttChart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Hands the data and the Gantt statements of a script to a data manager and a Gantt chart.
class GanttView : public zkRecordingView {
public:
    GanttView(const zkUserSettings* settings, zkDataManager& data,
              std::unique_ptr<zkGanttChart>& chart)
        : zkRecordingView(settings), mSettings(settings), mData(data), mChart(chart)
    {
    }

    zkView* assign(zkAssign* statement) override
    {
        switch (statement->getFnIndex()) {
        case zkFunction::kChartData:
            mData.assign(statement);
            break;
        case zkFunction::kGanttChart:
            mChart = std::make_unique<zkGanttChart>(statement);
            mChart->setReferences(&mData, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr);
            break;
        case zkFunction::kGanttChartOptions:
            if (mChart)
                mChart->assignOptions(statement);
            break;
        default:
            break;
        }
        return zkRecordingView::assign(statement);
    }

private:
    const zkUserSettings* mSettings;
    zkDataManager& mData;
    std::unique_ptr<zkGanttChart>& mChart;
};

struct GanttOptionsScript : ::testing::Test {
    zkUserSettings settings;
    zkDrawingSpecs specs;
    zkDataManager data{&settings};
    std::unique_ptr<zkGanttChart> chart;
    GanttView view{&settings, data, chart};
    zkRecordingOutput output;
    zkScript_OLD script{&settings, &specs, &view, &output};

    short run(const std::wstring& statements)
    {
        script.tokenize(L"OpenDrawing(300;200)\n" + statements + L"\nCloseDrawing()");
        return script.getError()->getErrorCode();
    }
};

// The reference text arrives as written: a number keeps all its digits, a date is read in the
// user's date order (month first), with its time of day.
TEST_F(GanttOptionsScript, TheReferenceValueArrivesAsWritten)
{
    ASSERT_EQ(run(L"ChartData(04/01/2009 04/02/2009) GanttChart()"), 0);
    ASSERT_TRUE(zkDataTest::setUp(data, *chart->getBasicParameters()));
    double const april = chart->getValue(0, 1, 0);
    ASSERT_GT(april, 2400000);
    struct Case {
        std::wstring options;
        bool lines, hasReference;
        double reference;
    } const cases[] = {
        {L"GanttChartOptions()", false, false, 0},
        {L"GanttChartOptions(on)", true, false, 0},
        {L"GanttChartOptions(off;5.5)", false, true, 5.5},
        {L"GanttChartOptions(;-12)", false, true, -12},
        {L"GanttChartOptions(on;1234567.25)", true, true, 1234567.25},
        {L"GanttChartOptions(on;04/01/2009)", true, true, april},
        // Date values keep the time of day in units of 100 000 seconds: noon is 0.432.
        {L"GanttChartOptions(on;\"04/01/2009 12:00\")", true, true, april + 0.432},
    };
    for (const Case& c : cases) {
        chart.reset();
        data.setDefaults();
        ASSERT_EQ(run(L"ChartData(3 8) GanttChart() " + c.options), 0)
            << c.options << " " << script.getError()->getErrorMessage(0, L"13");
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->getShowConnectingLines(), c.lines) << c.options;
        chart->setUpReferenceValue();
        EXPECT_FALSE(chart->isError()) << c.options;
        EXPECT_EQ(chart->getHasReferenceValue(), c.hasReference) << c.options;
        EXPECT_NEAR(chart->getReferenceValue(), c.reference, 1e-6) << c.options;
    }
}

// A date written earlier in the script, at the same argument place, does not stand in for a
// number given here.
TEST_F(GanttOptionsScript, ANumberIsNotTakenForAnEarlierDate)
{
    ASSERT_EQ(run(L"ChartData(3 8) BarChartOptions(off;04/01/2009) GanttChart() "
                  L"GanttChartOptions(on;7)"),
              0)
        << script.getError()->getErrorMessage(0, L"13");
    ASSERT_NE(chart, nullptr);
    chart->setUpReferenceValue();
    EXPECT_DOUBLE_EQ(chart->getReferenceValue(), 7);
}

// The whole drawing: the options switch the connecting lines on and move the time axis to the
// reference value; texts that are no number and no date stop it.
TEST(GanttOptionsDrawing, OptionsWithNumbersAndDatesDraw)
{
    for (const wchar_t* statements :
         {L"ChartData(3 8 12 14) GanttChart() GanttChartOptions(on;10)",
          L"ChartData(04/01/2009 04/03/2009 04/06/2009 04/08/2009) GanttChart()"
          L" GanttChartOptions(on;04/05/2009)"}) {
        zkDrawnScript const d = zkRunScript(statements);
        ASSERT_EQ(d.code, 0) << statements << " " << d.english;
        bool lines = false;
        for (auto const& [type, sub] : d.series)
            lines = lines || type == zkLayer_OLD::kSeriesLines;
        EXPECT_TRUE(lines) << statements;
    }
}

TEST(GanttOptionsDrawing, ReferenceTextsThatAreNoNumberOrDateStopTheDrawingInBothLanguages)
{
    struct Case {
        std::wstring statements;
        short code;
        std::wstring english, german;
    } const cases[] = {
        // The interpreter takes no "null" for a data item.
        {L"GanttChartOptions(on;null)", zkError::kSyntaxError, L"Syntax error.", L"Syntaxfehler."},
        {L"GanttChartOptions(on;soon)", zkError::kSyntaxError, L"Syntax error.", L"Syntaxfehler."},
        // A date the user's date order (month first) cannot read.
        {L"GanttChartOptions(on;31/12/2009)", zkError::kSyntaxError, L"Syntax error.",
         L"Syntaxfehler."},
        {L"GanttChartOptions(2)", zkError::kOutOfRange, L"Value out of range.",
         L"Wert ausserhalb des gueltigen Bereichs."},
        {L"GanttChartOptions(on;1;2)", zkError::kTooManyArguments, L"Too many arguments.",
         L"Zu viele Argumente."},
    };
    for (const Case& c : cases) {
        zkDrawnScript const d = zkRunScript(L"ChartData(3 8) GanttChart() " + c.statements);
        EXPECT_EQ(d.code, c.code) << c.statements;
        EXPECT_NE(d.english.find(c.english), std::wstring::npos) << d.english;
        EXPECT_NE(d.german.find(c.german), std::wstring::npos) << d.german;
    }
}

} // namespace
