/*
 * Holds the German description texts to their expected size and to selected wording. A table pairs
 * each command with the function that returns its text and with the text's paragraph and line
 * counts; CommonTests.h is included below it, at a point where Member and kMembers are already
 * declared, so that order has to stay. The tests after it ask for texts by name and look for
 * German terms, exact lines and shared passages. Comparisons go by bytes, so the way an umlaut is
 * encoded matters as much as the word it stands in.
 */
#include <gtest/gtest.h>

#include <string>

#include "../DescriptionShape.h"
#include "Descriptions.h"

namespace {

// Expected shape of one German text. Aggregate rows fill it in this order, so the fields can't be
// rearranged without touching the whole table.
struct Member {
  const char* name;
  // Points at the getter, so the text is made when a test calls it and not while the table is set
  // up.
  std::string (*text)();
  // Only lines with text are counted, not the empty ones between paragraphs: AddArc has 2
  // paragraphs and 2 lines, which leaves no room for a separator. So lines can never be below
  // paragraphs, and equal numbers, like the 10 and 10 of BoxPlotOptions, mean that each paragraph
  // is a single line.
  std::size_t paragraphs, lines;
};

// A text that gains or loses a line needs its row changed here. Texts that the tests below require
// to be equal need equal counts too, as with the three MajorGridLine rows at 3 and 3. The reverse
// doesn't hold: TitleStyle and TitleSubStyle both have 2 and 2 but have to differ in their words.
const Member kMembers[] = {
      {"AddArc", Descriptions::getDescAddArc, 2, 2},
      {"OpenDrawing", Descriptions::getDescOpenDrawing, 7, 12},
      {"CloseDrawing", Descriptions::getDescCloseDrawing, 1, 2},
      {"OpenView", Descriptions::getDescOpenView, 2, 2},
      {"CloseView", Descriptions::getDescCloseView, 1, 1},
      {"OpenChart", Descriptions::getDescOpenChart, 2, 2},
      {"CloseChart", Descriptions::getDescCloseChart, 1, 1},
      {"ChartData", Descriptions::getDescChartData, 14, 33},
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
      {"PieChartExplodes", Descriptions::getDescPieChartExplodes, 4, 4},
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
      {"HistogramOptions", Descriptions::getDescHistogramOptions, 6, 6},
      {"BoxPlot", Descriptions::getDescBoxPlot, 4, 5},
      {"BoxPlotOptions", Descriptions::getDescBoxPlotOptions, 10, 10},
      {"FillStyle", Descriptions::getDescFillStyle, 1, 2},
      {"PictureStyle", Descriptions::getDescPictureStyle, 5, 13},
      {"BorderStyle", Descriptions::getDescBorderStyle, 3, 7},
      {"LineStyle", Descriptions::getDescLineStyle, 4, 19},
      {"SymbolStyle", Descriptions::getDescSymbolStyle, 3, 3},
      {"ShadowStyle", Descriptions::getDescShadowStyle, 1, 1},
      {"ArrowStyle", Descriptions::getDescArrowStyle, 1, 2},
      {"LabelStyle", Descriptions::getDescLabelStyle, 6, 11},
      {"LabelTexts", Descriptions::getDescLabelTexts, 3, 4},
      {"LabelBackground", Descriptions::getDescLabelBackground, 1, 1},
      {"LabelOptions", Descriptions::getDescLabelOptions, 7, 13},
      {"Background", Descriptions::getDescBackground, 4, 4},
      {"BackgroundPict", Descriptions::getDescBackgroundPict, 5, 13},
      {"ChartBackground", Descriptions::getDescChartBackground, 1, 1},
      {"ChartBackgroundPict", Descriptions::getDescChartBackgroundPict, 1, 1},
      {"MajorGridLineColors", Descriptions::getDescMajorGridLineColors, 3, 3},
      {"MajorGridLinePatterns", Descriptions::getDescMajorGridLinePatterns, 3, 3},
      {"MajorGridLineWidths", Descriptions::getDescMajorGridLineWidths, 3, 3},
      {"MinorGridLineWidths", Descriptions::getDescMinorGridLineWidths, 1, 1},
      {"MinorGridLineColors", Descriptions::getDescMinorGridLineColors, 1, 1},
      {"MinorGridLinePatterns", Descriptions::getDescMinorGridLinePatterns, 1, 1},
      {"MajorGridStripeColors", Descriptions::getDescMajorGridStripeColors, 1, 1},
      {"MajorGridStripePatterns", Descriptions::getDescMajorGridStripePatterns, 1, 1},
      {"MinorGridStripeColors", Descriptions::getDescMinorGridStripeColors, 1, 1},
      {"MinorGridStripePatterns", Descriptions::getDescMinorGridStripePatterns, 1, 1},
      {"GridFrame", Descriptions::getDescGridFrame, 2, 2},
      {"GridLocation", Descriptions::getDescGridLocation, 3, 3},
      {"Scaling", Descriptions::getDescScaling, 5, 5},
      {"ScalingOptions", Descriptions::getDescScalingOptions, 3, 3},
      {"AxisLine", Descriptions::getDescAxisLine, 1, 1},
      {"AxisMajorTicks", Descriptions::getDescAxisMajorTicks, 1, 1},
      {"AxisMinorTicks", Descriptions::getDescAxisMinorTicks, 1, 1},
      {"AxisOptions", Descriptions::getDescAxisOptions, 2, 2},
      {"AxisLabelText", Descriptions::getDescAxisLabelText, 2, 2},
      {"AxisLabelStyle", Descriptions::getDescAxisLabelStyle, 2, 2},
      {"AxisLabelBackground", Descriptions::getDescAxisLabelBackground, 1, 1},
      {"AxisLabelOptions", Descriptions::getDescAxisLabelOptions, 3, 3},
      {"AxisMajorTickLabelTexts", Descriptions::getDescAxisMajorTickLabelTexts, 1, 1},
      {"AxisMajorTickLabelStyle", Descriptions::getDescAxisMajorTickLabelStyle, 2, 2},
      {"AxisMajorTickLabelBackground", Descriptions::getDescAxisMajorTickLabelBackground, 1, 1},
      {"AxisMajorTickLabelOptions", Descriptions::getDescAxisMajorTickLabelOptions, 2, 2},
      {"AxisMinorTickLabelTexts", Descriptions::getDescAxisMinorTickLabelTexts, 1, 1},
      {"AxisMinorTickLabelStyle", Descriptions::getDescAxisMinorTickLabelStyle, 2, 2},
      {"AxisMinorTickLabelBackground", Descriptions::getDescAxisMinorTickLabelBackground, 1, 1},
      {"AxisMinorTickLabelOptions", Descriptions::getDescAxisMinorTickLabelOptions, 2, 2},
      {"LegendTexts", Descriptions::getDescLegendTexts, 1, 1},
      {"LegendStyle", Descriptions::getDescLegendStyle, 2, 2},
      {"LegendBackground", Descriptions::getDescLegendBackground, 1, 1},
      {"LegendOptions", Descriptions::getDescLegendOptions, 9, 14},
      {"TitleText", Descriptions::getDescTitleText, 1, 1},
      {"TitleStyle", Descriptions::getDescTitleStyle, 2, 2},
      {"TitleSubStyle", Descriptions::getDescTitleSubStyle, 2, 2},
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
      {"AddPath", Descriptions::getDescAddPath, 3, 12},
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
      {"AddText", Descriptions::getDescAddText, 4, 9},
      {"SendToClipboard", Descriptions::getDescSendToClipboard, 1, 1},
      {"SaveAsPDFFile", Descriptions::getDescSaveAsPDFFile, 6, 10},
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

// The texts mix two spellings of umlauts, and both are kept as they are. Some use one composed
// character, others a plain vowel followed by the combining mark U+0308. They look alike on screen
// but differ in bytes, so running the texts through a tool that normalizes Unicode would break
// these checks.
TEST(Descriptions, GermanTextsUseGermanNamesAndKeepDecomposedUmlauts) {
  // Gives the text as paragraphs, each a list of lines, both counted from 0. OpenDrawing has 7
  // paragraphs, so indexes 4 and 5 are its fifth and sixth; a paragraph added before them shifts
  // both checks.
  const auto drawing = paragraphsOf(Descriptions::getDescOpenDrawing());
  EXPECT_EQ(drawing[4][0], "     0...keine Gl\u00e4ttung");
  EXPECT_EQ(drawing[5][0], "Anmerkungen:");
  const std::string data = Descriptions::getDescChartData();
  EXPECT_NE(data.find("u\u0308bergibt"), std::string::npos);
  // Dates are written with dots and the day first, as 17.3.2012 shows: there is no month 17.
  EXPECT_NE(data.find("ChartData(1.1.2012 17.3.2012 18.3.2012 22.10.2012)"), std::string::npos);
  EXPECT_NE(data.find("DateTimeOptions(dmy) // amerikanische Schreibweise"), std::string::npos);
  // Searching for the mark alone is enough to show that a decomposed umlaut is present, whatever
  // vowel it follows. A composed umlaut doesn't contain it.
  EXPECT_NE(Descriptions::getDescChartDataUpperLimits().find("\u0308"), std::string::npos);
  EXPECT_NE(Descriptions::getDescPieChart().find("\u0308"), std::string::npos);
  EXPECT_NE(Descriptions::getDescPieChart().find("SymbolStyle()"), std::string::npos);
  // The German text has to name the German manual's file.
  EXPECT_NE(Descriptions::getDescChartDataWrite().find("zkReferenz.pdf"), std::string::npos);
  // Equality with npos means the name must not occur: the text on explodes doesn't refer to the
  // command for explode depths. A find for "PieChartExplode" would be too short to tell the two
  // commands apart.
  EXPECT_EQ(Descriptions::getDescPieChartExplodes().find("PieChartExplodeDepths"), std::string::npos);
  // One text speaks of both commands, so the two names and the German "bzw." between them are held
  // together.
  EXPECT_NE(Descriptions::getDescAreaChartOptions().find("AreaChart() bzw. AreaChart2D()"), std::string::npos);
  // The option's name is German while its value stays English. The quotes are part of what is
  // searched, so nothing else may stand between them.
  EXPECT_NE(Descriptions::getDescScatterChart().find("\"darstellung=shadow\""), std::string::npos);
}

// Fixes single lines by paragraph and position where the layout of a text matters, and searches
// the whole text where only a term does.
TEST(Descriptions, GermanStyleAndLabelTextsFollowTheirOwnForms) {
  // LineStyle has 4 paragraphs, so index 3 is the last one. Both the third and the fourth carry
  // their examples heading as second line.
  const auto line = paragraphsOf(Descriptions::getDescLineStyle());
  EXPECT_EQ(line[2][1], "Beispiele:");
  // The sixth line of the third paragraph, with its indent of five blanks and its remark. An
  // example inserted above it moves it and fails here.
  EXPECT_EQ(line[2][5], "     LineStyle(all;smooth 0.5) // nicht erlaubt!");
  EXPECT_EQ(line[3][1], "Beispiele:");
  // The bullet is the character U+2022, not the "- " that opens items in the English syntax
  // topics. As in the line on files below, the option name quelle is German and the value English.
  EXPECT_EQ(paragraphsOf(Descriptions::getDescPictureStyle())[1][0], "\u2022 Zwischenablage: (quelle=clipboard)");
  EXPECT_EQ(paragraphsOf(Descriptions::getDescPictureStyle())[2][0], "\u2022 Datei: (quelle=file)");
  // A prefix test, as rfind from position 0 can match nowhere else. Only the opening of the line
  // is fixed and the rest may be reworded.
  EXPECT_EQ(paragraphsOf(Descriptions::getDescLabelOptions())[1][0].rfind("\u2022 Platzierung der Beschriftung bei", 0), 0u);
  const std::string pictures = Descriptions::getDescBackgroundPict();
  std::size_t noBreak = 0;
  // Counts the no-break spaces, which look like ordinary blanks and are easily lost when a text is
  // retyped. Going on at at + 1 neither skips nor repeats a hit: in UTF-8 the character is two
  // bytes, and the second one can't begin another match.
  for (std::size_t at = pictures.find("\u00a0"); at != std::string::npos; at = pictures.find("\u00a0", at + 1)) ++noBreak;
  // Exact, so a no-break space that was replaced by a plain blank is noticed, and so is an added
  // one.
  EXPECT_EQ(noBreak, 3u);
  EXPECT_NE(Descriptions::getDescRadarChart().find("\u0308"), std::string::npos);
  EXPECT_NE(Descriptions::getDescBoxPlotOptions().find("\u0308"), std::string::npos);
  // Lower case, since find() tells capitals apart.
  EXPECT_NE(Descriptions::getDescHistogramOptions().find("sortierindex"), std::string::npos);
  EXPECT_NE(Descriptions::getDescCandlestickChart().find("das 4. und 5. Argument"), std::string::npos);
  // Here the manual is named in quotes and without a file extension, unlike the file name expected
  // in the text of ChartDataWrite.
  EXPECT_NE(Descriptions::getDescLineStyle().find("\"zkReferenz\""), std::string::npos);
}

// Holds which texts are the same and which are not. Editing one text of an equal pair means
// editing the other in the same way.
TEST(Descriptions, GermanGridAndAxisTextsShareTheirPassages) {
  using namespace Descriptions;
  // The text on colors serves as the reference for widths and patterns. As both have to equal it,
  // they also equal each other and need no third comparison.
  EXPECT_EQ(getDescMajorGridLineWidths(), getDescMajorGridLineColors());
  EXPECT_EQ(getDescMajorGridLinePatterns(), getDescMajorGridLineColors());
  EXPECT_EQ(getDescAxisMinorTickLabelBackground(), getDescAxisMinorTickLabelTexts());
  // The style text must stay apart from the shared one. The table shows the same: it has 2
  // paragraphs where the label texts have 1.
  EXPECT_NE(getDescAxisMinorTickLabelStyle(), getDescAxisMinorTickLabelTexts());
  EXPECT_EQ(getDescAxisMajorTicks(), getDescAxisMinorTicks());
  // The option keeps its German name with the capital A inside, and the quotes are part of the
  // search.
  EXPECT_NE(getDescScaling().find("\"feinintervallAnzahl=5\""), std::string::npos);
}

TEST(Descriptions, GermanLegendAndTitleTexts) {
  using namespace Descriptions;
  // The table gives both texts 2 paragraphs and 2 lines, so their counts couldn't tell if one
  // getter returned the other's text. This comparison does.
  EXPECT_NE(getDescTitleStyle(), getDescTitleSubStyle());
  // The sixth paragraph is the only long one. The table has 9 paragraphs and 14 lines for this
  // text: six lines here leave eight for the other eight paragraphs, one each. A line added here
  // has to be added to the table's count as well.
  EXPECT_EQ(paragraphsOf(getDescLegendOptions())[5].size(), 6u);
}
