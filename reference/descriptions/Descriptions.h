#pragma once
// The description texts of the documented functions and the topics, one operation each, named
// getDesc and the function's name. A text is built from literals at each call: lines joined by
// the line end of text areas, paragraphs separated by one empty line, no line end at either
// end. The library is built once per edition, each returning the texts of its language.
#include <string>

namespace Descriptions {

std::string getDescAddArc();
std::string getDescOpenDrawing();
std::string getDescCloseDrawing();
std::string getDescOpenView();
std::string getDescCloseView();
std::string getDescOpenChart();
std::string getDescCloseChart();
std::string getDescChartData();
std::string getDescChartDataOptions();
std::string getDescChartDataUpperLimits();
std::string getDescChartDataLowerLimits();
std::string getDescChartDataRead();
std::string getDescChartDataWrite();
std::string getDescScatterChart();
std::string getDescScatterChart2D();
std::string getDescLineChart();
std::string getDescLineChart2D();
std::string getDescAreaChart();
std::string getDescAreaChartOptions();
std::string getDescBarChart();
std::string getDescBarChartOptions();
std::string getDescGanttChart();
std::string getDescBubbleChart();
std::string getDescBubbleChartOptions();
std::string getDescBubbleChart2D();
std::string getDescPieChart();
std::string getDescPieChartExplodes();
std::string getDescPieChartAuxLines();
std::string getDescPieChartLabelOptions();
std::string getDescPieChartInnerLabelTexts();
std::string getDescPieChartInnerLabelStyle();
std::string getDescPieChartInnerLabelBackground();
std::string getDescPieChartCenterLabelText();
std::string getDescPieChartCenterLabelStyle();
std::string getDescPieChartCenterLabelBackground();
std::string getDescPolarChart();
std::string getDescPolarChartOptions();
std::string getDescRadarChart();
std::string getDescRadarChartOptions();
std::string getDescHighLowChart();
std::string getDescCandlestickChart();
std::string getDescHistogram();
std::string getDescHistogramRange();
std::string getDescHistogramOptions();
std::string getDescBoxPlot();
std::string getDescBoxPlotOptions();
std::string getDescFillStyle();
std::string getDescPictureStyle();
std::string getDescBorderStyle();
std::string getDescLineStyle();
std::string getDescSymbolStyle();
std::string getDescShadowStyle();
std::string getDescArrowStyle();
std::string getDescLabelStyle();
std::string getDescLabelTexts();
std::string getDescLabelBackground();
std::string getDescLabelOptions();
std::string getDescBackground();
std::string getDescBackgroundPict();
std::string getDescChartBackground();

}  // namespace Descriptions
