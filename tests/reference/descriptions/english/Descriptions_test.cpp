/*
 * Pins the wording and layout of the English descriptions. It first sets up kMembers, then
 * includes the common tests, which read that table, and then adds tests for passages found only in
 * this edition; the include must therefore stay below the table. The English tests split a text
 * with paragraphsOf and compare single lines by paragraph and line index, both counted from 0, or
 * search the whole text for a phrase or character. They belong to the same suite as the common
 * tests, so a new test needs a name that neither place uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "../DescriptionShape.h"
#include "Descriptions.h"

namespace {

// One row of the table that the common tests walk through. The type and its field names are part
// of the agreement with CommonTests.h, which reads all four.
struct Member {
  // The function's name without parentheses, as findDescription expects it; the look-up ignores
  // letter case.
  const char* name;
  // Builds the text at each call. The common tests also compare this pointer with the one in the
  // entry found by name, so a row must name the function's own getter, even where another returns
  // the same text.
  std::string (*text)();
  // Lines are counted over the whole text, without the empty ones between paragraphs, so in a
  // well-formed text there are at least as many lines as paragraphs. CloseDrawing with 1 and 2 is
  // a single paragraph of two lines; AddArc with 2 and 2 has one line in each.
  std::size_t paragraphs, lines;
};

// The expected shape of each text. Moving a list into a paragraph of its own changes the first
// number, while adding an item to a list changes only the second. Functions that share a text need
// equal numbers, as the six clipping shapes with 3 and 3 do. The colour schemes are left out,
// because their texts are empty and the common tests require some text.
const Member kMembers[] = {
      {"AddArc", Descriptions::getDescAddArc, 2, 2},
      {"OpenDrawing", Descriptions::getDescOpenDrawing, 6, 11},
      {"CloseDrawing", Descriptions::getDescCloseDrawing, 1, 2},
      {"OpenView", Descriptions::getDescOpenView, 2, 2},
      {"CloseView", Descriptions::getDescCloseView, 1, 1},
      {"OpenChart", Descriptions::getDescOpenChart, 2, 2},
      {"CloseChart", Descriptions::getDescCloseChart, 1, 1},
      {"ChartData", Descriptions::getDescChartData, 14, 34},
      {"ChartDataOptions", Descriptions::getDescChartDataOptions, 3, 3},
      {"ChartDataUpperLimits", Descriptions::getDescChartDataUpperLimits, 3, 4},
      {"ChartDataLowerLimits", Descriptions::getDescChartDataLowerLimits, 3, 4},
      {"ChartDataRead", Descriptions::getDescChartDataRead, 7, 7},
      {"ChartDataWrite", Descriptions::getDescChartDataWrite, 8, 8},
      {"ScatterChart", Descriptions::getDescScatterChart, 3, 4},
      {"ScatterChart2D", Descriptions::getDescScatterChart2D, 3, 3},
      {"LineChart", Descriptions::getDescLineChart, 4, 5},
      {"LineChart2D", Descriptions::getDescLineChart2D, 3, 3},
      {"AreaChart", Descriptions::getDescAreaChart, 6, 6},
      {"AreaChartOptions", Descriptions::getDescAreaChartOptions, 4, 5},
      {"BarChart", Descriptions::getDescBarChart, 8, 9},
      {"BarChartOptions", Descriptions::getDescBarChartOptions, 3, 3},
      {"GanttChart", Descriptions::getDescGanttChart, 4, 5},
      {"BubbleChart", Descriptions::getDescBubbleChart, 3, 4},
      {"BubbleChartOptions", Descriptions::getDescBubbleChartOptions, 3, 3},
      {"BubbleChart2D", Descriptions::getDescBubbleChart2D, 3, 3},
      {"PieChart", Descriptions::getDescPieChart, 6, 8},
      {"PieChartExplodes", Descriptions::getDescPieChartExplodes, 4, 5},
      {"PieChartAuxLines", Descriptions::getDescPieChartAuxLines, 5, 5},
      {"PieChartLabelOptions", Descriptions::getDescPieChartLabelOptions, 2, 2},
      {"PieChartInnerLabelTexts", Descriptions::getDescPieChartInnerLabelTexts, 2, 2},
      {"PieChartInnerLabelStyle", Descriptions::getDescPieChartInnerLabelStyle, 2, 2},
      {"PieChartInnerLabelBackground", Descriptions::getDescPieChartInnerLabelBackground, 2, 2},
      {"PieChartCenterLabelText", Descriptions::getDescPieChartCenterLabelText, 2, 2},
      {"PieChartCenterLabelStyle", Descriptions::getDescPieChartCenterLabelStyle, 2, 2},
      {"PieChartCenterLabelBackground", Descriptions::getDescPieChartCenterLabelBackground, 2, 2},
      {"PolarChart", Descriptions::getDescPolarChart, 4, 5},
      {"PolarChartOptions", Descriptions::getDescPolarChartOptions, 7, 7},
      {"RadarChart", Descriptions::getDescRadarChart, 5, 6},
      {"RadarChartOptions", Descriptions::getDescRadarChartOptions, 6, 6},
      {"HighLowChart", Descriptions::getDescHighLowChart, 6, 6},
      {"CandlestickChart", Descriptions::getDescCandlestickChart, 4, 5},
      {"Histogram", Descriptions::getDescHistogram, 2, 2},
      {"HistogramRange", Descriptions::getDescHistogramRange, 2, 2},
      {"HistogramOptions", Descriptions::getDescHistogramOptions, 5, 5},
      {"BoxPlot", Descriptions::getDescBoxPlot, 4, 5},
      {"BoxPlotOptions", Descriptions::getDescBoxPlotOptions, 9, 9},
      {"FillStyle", Descriptions::getDescFillStyle, 1, 2},
      {"PictureStyle", Descriptions::getDescPictureStyle, 5, 11},
      {"BorderStyle", Descriptions::getDescBorderStyle, 3, 7},
      {"LineStyle", Descriptions::getDescLineStyle, 4, 17},
      {"SymbolStyle", Descriptions::getDescSymbolStyle, 3, 3},
      {"ShadowStyle", Descriptions::getDescShadowStyle, 1, 1},
      {"ArrowStyle", Descriptions::getDescArrowStyle, 1, 2},
      {"LabelStyle", Descriptions::getDescLabelStyle, 6, 10},
      {"LabelTexts", Descriptions::getDescLabelTexts, 3, 4},
      {"LabelBackground", Descriptions::getDescLabelBackground, 1, 1},
      {"LabelOptions", Descriptions::getDescLabelOptions, 7, 13},
      {"Background", Descriptions::getDescBackground, 4, 4},
      {"BackgroundPict", Descriptions::getDescBackgroundPict, 5, 11},
      {"ChartBackground", Descriptions::getDescChartBackground, 1, 1},
      {"ChartBackgroundPict", Descriptions::getDescChartBackgroundPict, 1, 1},
      {"MajorGridLineColors", Descriptions::getDescMajorGridLineColors, 3, 3},
      {"MajorGridLinePatterns", Descriptions::getDescMajorGridLinePatterns, 3, 3},
      {"MajorGridLineWidths", Descriptions::getDescMajorGridLineWidths, 4, 4},
      {"MinorGridLineWidths", Descriptions::getDescMinorGridLineWidths, 1, 1},
      {"MinorGridLineColors", Descriptions::getDescMinorGridLineColors, 1, 1},
      {"MinorGridLinePatterns", Descriptions::getDescMinorGridLinePatterns, 1, 1},
      {"MajorGridStripeColors", Descriptions::getDescMajorGridStripeColors, 1, 1},
      {"MajorGridStripePatterns", Descriptions::getDescMajorGridStripePatterns, 1, 1},
      {"MinorGridStripeColors", Descriptions::getDescMinorGridStripeColors, 1, 1},
      {"MinorGridStripePatterns", Descriptions::getDescMinorGridStripePatterns, 1, 1},
      {"GridFrame", Descriptions::getDescGridFrame, 1, 1},
      {"GridLocation", Descriptions::getDescGridLocation, 1, 1},
      {"Scaling", Descriptions::getDescScaling, 5, 5},
      {"ScalingOptions", Descriptions::getDescScalingOptions, 3, 3},
      {"AxisLine", Descriptions::getDescAxisLine, 1, 1},
      {"AxisMajorTicks", Descriptions::getDescAxisMajorTicks, 1, 1},
      {"AxisMinorTicks", Descriptions::getDescAxisMinorTicks, 1, 1},
      {"AxisOptions", Descriptions::getDescAxisOptions, 2, 2},
      {"AxisLabelText", Descriptions::getDescAxisLabelText, 2, 2},
      {"AxisLabelStyle", Descriptions::getDescAxisLabelStyle, 1, 1},
      {"AxisLabelBackground", Descriptions::getDescAxisLabelBackground, 1, 1},
      {"AxisLabelOptions", Descriptions::getDescAxisLabelOptions, 3, 3},
      {"AxisMajorTickLabelTexts", Descriptions::getDescAxisMajorTickLabelTexts, 1, 1},
      {"AxisMajorTickLabelStyle", Descriptions::getDescAxisMajorTickLabelStyle, 1, 1},
      {"AxisMajorTickLabelBackground", Descriptions::getDescAxisMajorTickLabelBackground, 1, 1},
      {"AxisMajorTickLabelOptions", Descriptions::getDescAxisMajorTickLabelOptions, 2, 2},
      {"AxisMinorTickLabelTexts", Descriptions::getDescAxisMinorTickLabelTexts, 1, 1},
      {"AxisMinorTickLabelStyle", Descriptions::getDescAxisMinorTickLabelStyle, 1, 1},
      {"AxisMinorTickLabelBackground", Descriptions::getDescAxisMinorTickLabelBackground, 1, 1},
      {"AxisMinorTickLabelOptions", Descriptions::getDescAxisMinorTickLabelOptions, 2, 2},
      {"LegendTexts", Descriptions::getDescLegendTexts, 1, 1},
      {"LegendStyle", Descriptions::getDescLegendStyle, 1, 1},
      {"LegendBackground", Descriptions::getDescLegendBackground, 1, 1},
      {"LegendOptions", Descriptions::getDescLegendOptions, 9, 14},
      {"TitleText", Descriptions::getDescTitleText, 1, 1},
      {"TitleStyle", Descriptions::getDescTitleStyle, 1, 1},
      {"TitleSubStyle", Descriptions::getDescTitleSubStyle, 1, 1},
      {"TitleBackground", Descriptions::getDescTitleBackground, 1, 1},
      {"TitleOptions", Descriptions::getDescTitleOptions, 5, 5},
      {"DropLineStyle", Descriptions::getDescDropLineStyle, 2, 2},
      {"DropLineReferencePoint", Descriptions::getDescDropLineReferencePoint, 5, 5},
      {"DropLineReferenceLine", Descriptions::getDescDropLineReferenceLine, 3, 3},
      {"DropLineReferenceSeries", Descriptions::getDescDropLineReferenceSeries, 1, 1},
      {"MovingAverage", Descriptions::getDescMovingAverage, 3, 3},
      {"MovingAverageLineStyle", Descriptions::getDescMovingAverageLineStyle, 3, 3},
      {"MovingAverageOptions", Descriptions::getDescMovingAverageOptions, 5, 10},
      {"CurveFitting", Descriptions::getDescCurveFitting, 2, 2},
      {"CurveFittingLineStyle", Descriptions::getDescCurveFittingLineStyle, 2, 2},
      {"CurveFittingOptions", Descriptions::getDescCurveFittingOptions, 4, 4},
      {"ErrorBars", Descriptions::getDescErrorBars, 6, 6},
      {"ErrorBarData", Descriptions::getDescErrorBarData, 4, 4},
      {"ErrorBarStyle", Descriptions::getDescErrorBarStyle, 6, 6},
      {"ErrorBarStyle2D", Descriptions::getDescErrorBarStyle2D, 3, 3},
      {"AreaChart2D", Descriptions::getDescAreaChart2D, 4, 7},
      {"PieChartExplodeDepths", Descriptions::getDescPieChartExplodeDepths, 4, 5},
      {"BarChart2D", Descriptions::getDescBarChart2D, 2, 2},
      {"CandlestickChart2D", Descriptions::getDescCandlestickChart2D, 2, 2},
      {"HighLowChart2D", Descriptions::getDescHighLowChart2D, 3, 3},
      {"AddArrow", Descriptions::getDescAddArrow, 1, 1},
      {"AddClipOval", Descriptions::getDescAddClipOval, 3, 3},
      {"AddClipPolygon", Descriptions::getDescAddClipPolygon, 3, 3},
      {"AddClipRect", Descriptions::getDescAddClipRect, 3, 3},
      {"AddClipReset", Descriptions::getDescAddClipReset, 2, 2},
      {"AddClipRoundRect", Descriptions::getDescAddClipRoundRect, 3, 3},
      {"AddClipSlice", Descriptions::getDescAddClipSlice, 3, 3},
      {"AddClipSmoothPolygon", Descriptions::getDescAddClipSmoothPolygon, 3, 3},
      {"AddEllipse", Descriptions::getDescAddEllipse, 1, 1},
      {"AddFrame", Descriptions::getDescAddFrame, 1, 1},
      {"AddLine", Descriptions::getDescAddLine, 1, 1},
      {"AddOval", Descriptions::getDescAddOval, 1, 1},
      {"AddPath", Descriptions::getDescAddPath, 4, 14},
      {"AddPicture", Descriptions::getDescAddPicture, 5, 5},
      {"AddPolygon", Descriptions::getDescAddPolygon, 1, 1},
      {"AddPolyline", Descriptions::getDescAddPolyline, 3, 3},
      {"AddRect", Descriptions::getDescAddRect, 1, 1},
      {"AddRoundFrame", Descriptions::getDescAddRoundFrame, 2, 2},
      {"AddRoundRect", Descriptions::getDescAddRoundRect, 2, 2},
      {"AddSlice", Descriptions::getDescAddSlice, 1, 1},
      {"AddSmoothPolygon", Descriptions::getDescAddSmoothPolygon, 1, 1},
      {"AddSmoothPolyline", Descriptions::getDescAddSmoothPolyline, 1, 1},
      {"AddSymbol", Descriptions::getDescAddSymbol, 1, 1},
      {"AddText", Descriptions::getDescAddText, 3, 8},
      {"SendToClipboard", Descriptions::getDescSendToClipboard, 1, 1},
      {"SaveAsPDFFile", Descriptions::getDescSaveAsPDFFile, 7, 11},
      {"SaveAsEMFFile", Descriptions::getDescSaveAsEMFFile, 7, 11},
      {"SaveAsGIFFile", Descriptions::getDescSaveAsGIFFile, 6, 7},
      {"SaveAsPICTFile", Descriptions::getDescSaveAsPICTFile, 6, 7},
      {"SaveAsJPGFile", Descriptions::getDescSaveAsJPGFile, 7, 8},
      {"SaveAsBMPFile", Descriptions::getDescSaveAsBMPFile, 6, 7},
      {"SaveAsPNGFile", Descriptions::getDescSaveAsPNGFile, 6, 7},
      {"SaveAsTIFFile", Descriptions::getDescSaveAsTIFFile, 6, 7},
      {"SaveAsSVGFile", Descriptions::getDescSaveAsSVGFile, 6, 7},
      {"DateTimeOptions", Descriptions::getDescDateTimeOptions, 2, 2},
      {"SetDecimalPoint", Descriptions::getDescSetDecimalPoint, 2, 2},
      {"SetThousandsSep", Descriptions::getDescSetThousandsSep, 2, 2},
};

}  // namespace

#include "../CommonTests.h"

TEST(Descriptions, EnglishTextsKeepTheirListsExamplesAndCharacters) {
  const auto drawing = paragraphsOf(Descriptions::getDescOpenDrawing());
  // The whole paragraph is compared, so an added or missing option fails as well as a changed one.
  // The five leading blanks belong to the text and are kept by the split.
  EXPECT_EQ(drawing[3], (std::vector<std::string>{"     0: no antialiasing", "     1: geometric objects", "     2: texts",
                                                  "     3: geometric objects and texts (default)"}));
  EXPECT_EQ(drawing[4][0], "Comments:");
  const auto data = paragraphsOf(Descriptions::getDescChartData());
  // The example shows a call that the text itself calls invalid, so its mixed separators are
  // intended and must stay.
  EXPECT_EQ(data[1][7], "     ChartData(1,234.56 12.345,67) // invalid!");
  // The position within the paragraph is checked along with the words: the line for value 2 is the
  // second of its list.
  EXPECT_EQ(data[9][1], "     2...mdy: the order is: month, day, year (default). E.g.: 8/14/2012");
  // The last of the 14 paragraphs given in the table. The two lines belong together: with the
  // order mdy, 1/2/2012 is read as January 2 and 12/4/2012 as December 4.
  EXPECT_EQ(data[13], (std::vector<std::string>{"     DateTimeOptions(mdy) // American",
                                               "     ChartData(1/2/2012 12/4/2012) // Jan. 2, Dec. 4"}));
  // The closing quotation mark stands before the opening one here. Both are characters outside
  // ASCII, so this also shows that the text keeps its encoding.
  EXPECT_NE(Descriptions::getDescChartData().find("(\u2019 \u2018)"), std::string::npos);
  // The sign and the number are searched together, so a sign lost or replaced on the way into the
  // text is noticed.
  EXPECT_NE(Descriptions::getDescAddArc().find("\u00b1360"), std::string::npos);
  EXPECT_NE(Descriptions::getDescPieChart().find("360\u00b0"), std::string::npos);
  EXPECT_EQ(paragraphsOf(Descriptions::getDescScatterChart())[0][0],
            "The ScatterChart() function serves to draw one-dimensional scatter charts.");
  // The quotation marks are part of what is searched for, so the settings must appear quoted in
  // the text.
  for (const char* fact : {"\"categoryGap=100\"", "\"categoryGap=400\"", "\"seriesGap=-100\""})
    EXPECT_NE(Descriptions::getDescBarChart().find(fact), std::string::npos) << fact;
  // The reader parts series by line feeds, the writer ends them in carriage returns.
  EXPECT_NE(Descriptions::getDescChartDataRead().find("\"\\n\" and a tab \"\\t\""), std::string::npos);
  // The doubled backslash makes this a search for a backslash followed by a letter, as a reader
  // would type it. A real carriage return or tab in the text would not match.
  EXPECT_NE(Descriptions::getDescChartDataWrite().find("\"\\r\" and a tab \"\\t\""), std::string::npos);
}

TEST(Descriptions, EnglishStyleAndLabelTextsKeepTheirListsStatementsAndHeadings) {
  // Four paragraphs with 17 lines in all, so the lists and examples stand inside paragraphs,
  // joined to their headings by single line ends.
  const auto line = paragraphsOf(Descriptions::getDescLineStyle());
  EXPECT_EQ(line[1][0], "     0...none: hide the line");
  // Only the end of the line is fixed, so the words before the heading may change without touching
  // this test.
  EXPECT_TRUE(line[2][0].ends_with("Examples:"));
  // The example is meant to show a call that is refused; its comment is part of the text.
  EXPECT_EQ(line[2][4], "     LineStyle(all;smooth 0.5) // Error, not allowed!");
  // The fifth line of the last paragraph. An example added above it would move it and fail here,
  // although the line itself had not changed.
  EXPECT_EQ(line[3][4], "     LineStyle(all;poly;2 9 4 2 4) // dash-dotted line");
  // The value is listed although the text says it is not supported. Its line keeps the list in
  // step with the numbers: value 1 stands at index 1.
  EXPECT_EQ(paragraphsOf(Descriptions::getDescBorderStyle())[1][1], "     1...jump: (not supported)");
  const auto label = paragraphsOf(Descriptions::getDescLabelStyle());
  EXPECT_TRUE(label[3][0].ends_with("Five options are available:"));
  // The index in the list equals the value described, 3, so the order of the options is checked
  // together with the wording.
  EXPECT_EQ(label[4][3], "     ellipsisPosition=3: at the end (text...) (default)");
  EXPECT_NE(Descriptions::getDescLabelStyle().find("\u2013"), std::string::npos);
  // The bullet is a character of the text and stands at the very start of the line, without the
  // blanks that indent the lists above.
  EXPECT_EQ(paragraphsOf(Descriptions::getDescPictureStyle())[1][0], "\u2022 Clipboard: (sourceType=clipboard)");
  EXPECT_EQ(paragraphsOf(Descriptions::getDescBackgroundPict())[3][0], "\u2022 Resource: (sourceType=resource)");
  EXPECT_EQ(paragraphsOf(Descriptions::getDescLabelOptions())[2][0], "\u2022 Location of the labels on stacked charts:");
  // The braces hold copies of the returned strings, which live until the loop ends, so binding
  // them by reference is sound.
  for (const std::string& text : {Descriptions::getDescHighLowChart(), Descriptions::getDescLabelOptions()})
    EXPECT_NE(text.find("\u2014"), std::string::npos);
  // Both angle notations must occur in both texts: the range with the sign in front and the full
  // circle with the degree sign behind.
  for (const std::string& text : {Descriptions::getDescPolarChart(), Descriptions::getDescRadarChart()}) {
    EXPECT_NE(text.find("\u00b1360"), std::string::npos);
    EXPECT_NE(text.find("360\u00b0"), std::string::npos);
  }
  EXPECT_NE(Descriptions::getDescLabelTexts().find("\"\\n\""), std::string::npos);  // the two characters
  EXPECT_NE(Descriptions::getDescBoxPlot().find("\"appearanceOptions=symbol\""), std::string::npos);
  // The hyphen inside the word is part of the text as it stands, so the search has to keep it.
  EXPECT_NE(Descriptions::getDescHighLowChart().find("high-MarkerAlignment"), std::string::npos);
}

// Guards the passages that several functions have in common. Some texts are equal as a whole,
// others begin with a shared text and add a paragraph, and others only end in the same sentence. A
// change to one of a group without the rest fails here.
TEST(Descriptions, EnglishGridAndAxisTextsShareTheirPassages) {
  using namespace Descriptions;
  const std::string& end = zkplatform::EndOfLine();
  EXPECT_EQ(getDescMajorGridLineColors(), getDescMajorGridLinePatterns());
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with this passage. The two line ends make sure that a new paragraph follows:
  // the colours text has 3 paragraphs, the widths text 4.
  EXPECT_EQ(getDescMajorGridLineWidths().rfind(getDescMajorGridLineColors() + end + end, 0), 0u);
  // The width text is the reference, so the three minor grid line functions must all read alike.
  for (const std::string& text : {getDescMinorGridLineColors(), getDescMinorGridLinePatterns()})
    EXPECT_EQ(text, getDescMinorGridLineWidths());
  // Major and minor stripes share one text, for colours as well as patterns, unlike the grid
  // lines, where major and minor are compared separately.
  for (const std::string& text : {getDescMajorGridStripePatterns(), getDescMinorGridStripeColors(), getDescMinorGridStripePatterns()})
    EXPECT_EQ(text, getDescMajorGridStripeColors());
  EXPECT_EQ(getDescAxisMajorTicks(), getDescAxisMinorTicks());
  EXPECT_EQ(getDescAxisMinorTickLabelStyle(), getDescAxisMinorTickLabelTexts());
  EXPECT_EQ(getDescAxisMinorTickLabelBackground(), getDescAxisMinorTickLabelTexts());
  // The same pattern as for the grid line widths: the shared text of one paragraph, then one more
  // that belongs to the options.
  EXPECT_EQ(getDescAxisMinorTickLabelOptions().rfind(getDescAxisMinorTickLabelTexts() + end + end, 0), 0u);
  // Written out in full because it ends several texts, so rewording it means changing each text
  // that closes with it. The legend test below expects the same sentence.
  const std::string attributes =
      "The attributes orientation, maxWidth, maxHeight and ellipsisPosition are discussed with the LabelStyle() function in the Styles section.";
  EXPECT_TRUE(getDescAxisLabelStyle().ends_with(attributes));
  EXPECT_TRUE(getDescAxisMajorTickLabelStyle().ends_with(attributes));
  // Looks for the backslash and the letter as two characters inside quotation marks, not for a
  // line feed.
  EXPECT_NE(getDescAxisLabelText().find("\"\\n\""), std::string::npos);
  EXPECT_NE(getDescGridLocation().find("\"gridLocation=back\""), std::string::npos);
}

TEST(Descriptions, EnglishLegendAndTitleTexts) {
  using namespace Descriptions;
  // The styles of the title and the subtitle are described by one text.
  EXPECT_EQ(getDescTitleStyle(), getDescTitleSubStyle());
  EXPECT_TRUE(getDescLegendStyle().ends_with(
      "The attributes orientation, maxWidth, maxHeight and ellipsisPosition are discussed with the LabelStyle() function in the Styles section."));
  const auto options = paragraphsOf(getDescLegendOptions());
  // The count is settled first because the sixth paragraph is indexed below. With 9 paragraphs and
  // 14 lines in the table, and six lines needed here, each of the other eight paragraphs has
  // exactly one.
  ASSERT_EQ(options.size(), 9u);
  // The text numbers its elements from 1 while the vector counts from 0, so Element [1] is at
  // index 0 and Element [6] at index 5.
  EXPECT_EQ(options[5][0], "Element [1]: Number of rows, range: -1..1000, default: 10 (-1...variable number of rows)");
  EXPECT_EQ(options[5][5], "Element [6]: Equidistant row heights, range: 0..1, default: 0");
}

// The formula and the explanation of its symbols must follow their introduction after single line
// ends. An empty line between them would start a new paragraph, raise the count above 5 and stop
// the test at the assertion.
TEST(Descriptions, EnglishMovingAverageFormulaStaysInItsParagraph) {
  const auto options = paragraphsOf(Descriptions::getDescMovingAverageOptions());
  ASSERT_EQ(options.size(), 5u);
  EXPECT_TRUE(options[1][0].ends_with("using the formula:"));
  // The formula is indented by three blanks, not by the five used in the option lists, and the
  // comparison includes them.
  EXPECT_EQ(options[1][1], "   w[i+1] = w[i] + a*(y[i+1]-w[i])");
  // The fifth line of the paragraph, so the formula and its explanations are still together this
  // far down.
  EXPECT_EQ(options[1][4], "   w[]...exponentially weighted value");
  // A single line: the text holds no line end at all, in agreement with the 1 and 1 in its row.
  EXPECT_EQ(Descriptions::getDescDropLineReferenceSeries().find(zkplatform::EndOfLine()), std::string::npos);
}

TEST(Descriptions, EnglishTwoDimensionalVariantsListTheirOptions) {
  const auto area = paragraphsOf(Descriptions::getDescAreaChart2D());
  ASSERT_EQ(area.size(), 4u);
  // The three values stand in order from 0 to 2 and fill the last paragraph completely; a fourth
  // option would need a change here and in the line count of 7 above.
  EXPECT_EQ(area[3], (std::vector<std::string>{"     fillAreaToAxis=0: no fill to the axis (default)",
                                               "     fillAreaToAxis=1: fill to the x-axis", "     fillAreaToAxis=2: fill to the y-axis"}));
  // The name is searched with its quotation marks, so a mention without them would not satisfy the
  // check.
  EXPECT_NE(Descriptions::getDescHighLowChart2D().find("\"doShiftIntervals\""), std::string::npos);
}

TEST(Descriptions, EnglishPathAndTextListsStandInTheirParagraphs) {
  const auto path = paragraphsOf(Descriptions::getDescAddPath());
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path[1][0], "1...close path");
  // The example is indented under its entry, while the entries themselves, like the one at index
  // 0, begin at the margin.
  EXPECT_EQ(path[1][5], "     e.g.: 5 25 20 75 50 100 100");
  // Only the sign and the number are fixed, not the sentence around them.
  EXPECT_NE(path[1][8].find("\u2264 180"), std::string::npos);
  const auto text = paragraphsOf(Descriptions::getDescAddText());
  // Tests the start of the line only. The entry for value 3 stands at index 4 here, one further
  // than in the LabelStyle text, so a line precedes the list in the same paragraph.
  EXPECT_EQ(text[1][4].rfind("ellipsisPosition=3:", 0), 0u);
  // The common tests require this paragraph to equal the second one of the shared clipping text,
  // so checking the sentence once covers the other six clipping functions too.
  EXPECT_EQ(paragraphsOf(Descriptions::getDescAddClipReset())[0][0],
            "Currently the clipping functions are supported only in Windows OS.");
}
