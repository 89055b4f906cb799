/*
 * Runs the same checks on the descriptions of whichever edition includes it. The including source
 * must first define the type Member and the table kMembers, with the name, text function,
 * paragraph count and line count of each function, because the tests here use them directly. Texts
 * are fetched through the getDesc functions or looked up by name with findDescription, then split
 * by the helpers of DescriptionShape.h. The tests are defined in the header itself, so within one
 * test program a single source may include it.
 */
#pragma once
// The checks that hold in both editions, over the edition's table kMembers.
#include <gtest/gtest.h>

#include <string>

#include "DescriptionShape.h"
#include "DescriptionTable.h"
#include "Descriptions.h"

TEST(Descriptions, EveryMemberHasItsParagraphsAndLines) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    // Kept in a variable so that the checks look at one built text, while the comparison below
    // builds a second.
    const std::string text = m.text();
    ASSERT_FALSE(text.empty());
    // The third value demands that no paragraph is empty, so a leading or trailing line end, or
    // three in a row, fails here even if the counts agree.
    EXPECT_EQ(shapeOf(text), (Shape{m.paragraphs, m.lines, true}));
    EXPECT_EQ(text, m.text());  // built alike at every call
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(text.find('@'), std::string::npos);
    EXPECT_EQ(text.find("endOfLine"), std::string::npos);
  }
}

// The texts of the layout, data, chart, style, label and background functions name their own
// function as they name every other, followed by "()"; the data text writes an em dash among
// its characters.
TEST(Descriptions, TheChartAndStyleTextsNameTheirFunctionWithParentheses) {
  const std::string naming[] = {
      "AddArc", "OpenDrawing", "CloseDrawing", "OpenView", "CloseView", "OpenChart", "CloseChart", "ChartData",
      "ChartDataOptions", "ChartDataUpperLimits", "ChartDataLowerLimits", "ChartDataRead", "ChartDataWrite",
      "ScatterChart", "ScatterChart2D", "LineChart", "LineChart2D", "AreaChart", "AreaChartOptions", "BarChart",
      "BarChartOptions", "GanttChart", "BubbleChart", "BubbleChartOptions", "BubbleChart2D", "PieChart",
      "PieChartExplodes", "PieChartAuxLines", "PieChartLabelOptions", "PieChartInnerLabelTexts",
      "PieChartInnerLabelStyle", "PieChartInnerLabelBackground", "PieChartCenterLabelText",
      "PieChartCenterLabelStyle", "PieChartCenterLabelBackground", "PolarChart", "PolarChartOptions", "RadarChart",
      "RadarChartOptions", "HighLowChart", "CandlestickChart", "Histogram", "HistogramRange", "HistogramOptions",
      "BoxPlot", "BoxPlotOptions", "FillStyle", "PictureStyle", "BorderStyle", "LineStyle", "SymbolStyle",
      "ShadowStyle", "ArrowStyle", "LabelStyle", "LabelTexts", "LabelBackground", "LabelOptions", "Background",
      "BackgroundPict", "ChartBackground"};
  for (const std::string& name : naming) {
    const Descriptions::DescriptionEntry* entry = Descriptions::findDescription(name);
    // Ends the test at a missing name, since the entry is dereferenced next.
    ASSERT_NE(entry, nullptr) << name;
    // The parentheses matter: without them a text that names only PieChartOptions() would pass for
    // PieChart. Functions that share a text, such as the three for the inner pie labels, need all
    // their names in it.
    EXPECT_NE(entry->text().find(name + "()"), std::string::npos) << name;
  }
  EXPECT_NE(Descriptions::getDescChartData().find("\u2014"), std::string::npos);
}

// Compares the built strings, so the functions may be separate as long as their wording is the
// same.
TEST(Descriptions, MembersThatShareATextReturnTheSame) {
  EXPECT_EQ(Descriptions::getDescChartDataLowerLimits(), Descriptions::getDescChartDataUpperLimits());
  EXPECT_EQ(Descriptions::getDescPieChartInnerLabelStyle(), Descriptions::getDescPieChartInnerLabelTexts());
  EXPECT_EQ(Descriptions::getDescPieChartInnerLabelBackground(), Descriptions::getDescPieChartInnerLabelTexts());
  EXPECT_EQ(Descriptions::getDescPieChartCenterLabelStyle(), Descriptions::getDescPieChartCenterLabelText());
  EXPECT_EQ(Descriptions::getDescPieChartCenterLabelBackground(), Descriptions::getDescPieChartCenterLabelText());
  EXPECT_NE(Descriptions::getDescPieChart(), Descriptions::getDescPieChartExplodes());
}

TEST(Descriptions, ParagraphsAreJoinedByTwoLineEndsAndLinesByOne) {
  // The line end is asked of the platform layer, so the checks hold whatever its length.
  const std::string& end = zkplatform::EndOfLine();
  const std::string closing = Descriptions::getDescCloseDrawing();
  // Two lines but a single paragraph: one line end occurs, two in a row do not.
  EXPECT_EQ(closing.find(end + end), std::string::npos);
  EXPECT_NE(closing.find(end), std::string::npos);
  EXPECT_EQ(Descriptions::getDescCloseView().find(end), std::string::npos);
  EXPECT_EQ(Descriptions::getDescCloseChart().find(end), std::string::npos);
}

// These names are known to the look-up but have an empty text, which differs from an unknown name,
// where findDescription gives null. They cannot stand in kMembers, whose texts must not be empty.
TEST(Descriptions, TheColourSchemesHaveNoDescription) {
  for (auto text : {Descriptions::getDescFillColorScheme, Descriptions::getDescLineColorScheme,
                    Descriptions::getDescSymbolColorScheme, Descriptions::getDescBorderColorScheme})
    EXPECT_EQ(text(), "");
}

TEST(Descriptions, TheClippingFunctionsShareOneTextAndTheResetItsNote) {
  using namespace Descriptions;
  for (auto text : {getDescAddClipPolygon, getDescAddClipRect, getDescAddClipRoundRect, getDescAddClipSlice,
                    getDescAddClipSmoothPolygon})
    EXPECT_EQ(text(), getDescAddClipOval());
  // The note is the second paragraph of the shared clipping text and the first of the reset text.
  EXPECT_EQ(paragraphsOf(getDescAddClipReset())[0], paragraphsOf(getDescAddClipOval())[1]);
}

TEST(Descriptions, TheSaveTextsOpenAlikeAndPointToTheirModel) {
  using namespace Descriptions;
  // Takes the first five paragraphs; the text must have at least that many, or the end of the
  // range would lie past the vector.
  const auto introduction = [](const std::string& text) {
    const auto paragraphs = paragraphsOf(text);
    return std::vector<std::vector<std::string>>(paragraphs.begin(), paragraphs.begin() + 5);
  };
  const auto first = introduction(getDescSaveAsPDFFile());
  // The second paragraph of the shared introduction is the one with two lines.
  EXPECT_EQ(first[1].size(), 2u);
  for (auto text : {getDescSaveAsEMFFile, getDescSaveAsGIFFile, getDescSaveAsPICTFile, getDescSaveAsJPGFile,
                    getDescSaveAsBMPFile, getDescSaveAsPNGFile, getDescSaveAsTIFFile, getDescSaveAsSVGFile})
    EXPECT_EQ(introduction(text()), first);
  // The GIF text refers to the EMF function, while those in the next loop refer to the PDF one.
  EXPECT_NE(getDescSaveAsGIFFile().find("SaveAsEMFFile()"), std::string::npos);
  for (auto text : {getDescSaveAsPICTFile, getDescSaveAsJPGFile, getDescSaveAsBMPFile, getDescSaveAsPNGFile,
                    getDescSaveAsTIFFile, getDescSaveAsSVGFile})
    EXPECT_NE(text().find("SaveAsPDFFile()"), std::string::npos);
  EXPECT_EQ(getDescSendToClipboard().find(zkplatform::EndOfLine()), std::string::npos);
}

TEST(Descriptions, EveryDocumentedFunctionFindsItsOwnTextWithoutRegardToCase) {
  for (const Member& m : kMembers) {
    const Descriptions::DescriptionEntry* entry = Descriptions::findDescription(m.name);
    ASSERT_NE(entry, nullptr) << m.name;
    // Compares the functions themselves, not their results. Upper and lower limits return equal
    // texts, so a mix-up between them would go unseen if only the strings were compared.
    EXPECT_EQ(entry->text, m.text) << m.name;
  }
  EXPECT_EQ(Descriptions::findDescription("opendrawing")->text, Descriptions::getDescOpenDrawing);
  EXPECT_EQ(Descriptions::findDescription("FILLCOLORSCHEME")->text, Descriptions::getDescFillColorScheme);
  // Names must match whole: neither parentheses nor a leading blank is stripped before the
  // look-up.
  for (const char* name : {"OpenDrawing()", "", "Axes", " AddArc", "TagCloud"})
    EXPECT_EQ(Descriptions::findDescription(name), nullptr) << name;
}
