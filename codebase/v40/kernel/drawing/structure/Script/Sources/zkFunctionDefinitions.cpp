// The argument definitions of the chart-script commands, one table of rows per group.

#include "zkFunction.h"

#include <memory>

#include "zkArgument.h"
#include "zkConstants.h"

// Describes one argument of one command. The header only declares the type, in its public part, so
// that the tables below can name it outside the class while the layout stays in this source file.
// The rows are filled by position, which makes the field order part of the tables: exchanging
// minValue and maxValue here would still compile and would turn round the bounds of every row. The
// third row of the layout table reads as command 142, type kFloat, bounds 1 and 10000, one value,
// required, constant type kNoConst.
struct zkFunction::Row {
    // The command number the row belongs to. It is not a unique key: a command has as many rows as
    // arguments, and the first of them becomes position 0. The two rows with kDateTimeOptions, 90,
    // give that command positions 0 and 1. The number serves only to pick rows in appendRows and
    // is not passed on to the definition. Writing it as a header constant lets the rows follow
    // when a new command shifts the numbers.
    long index;
    // The kind of value, as one of the zkArgument constants. The code here passes it on without
    // acting on it, so nothing checks that the type suits the bounds beside it. The bounds do not
    // reveal the type either: 0 to 1000 stands with kFloat, kFloatArray, kString and kSourceName
    // in different rows. When a row is copied for a new argument, the type and the bounds have to
    // be adapted together.
    short type;
    // Lower bound, held as a double for integer and real types alike, so that one row layout
    // serves them all. Whole numbers such as -10000 are exact in a double. Nothing here compares
    // it with maxValue, so a reversed pair would be passed on as it stands. Small differences
    // matter: the series index of kLabelStyle starts at -1 where that of kLineStyle starts at 0,
    // so rows of similar commands cannot be exchanged blindly.
    double minValue;
    // Upper bound. It may equal minValue, as in the third row of kSaveAsGIFFile with 4 and 4 or
    // the third row of kChartDataRead with 1 and 1, so code that reads the pair must not take
    // equal bounds for an empty range. The largest whole-number bound, 1e+06, is exact in a double
    // too. The open-ended numeric rows use -9e+99 and 9e+99 as a wide pair and not the limits of
    // the type.
    double maxValue;
    // Number of values the definition may take: 1 in most rows, 1000 or 10000 for lists. A list
    // works together with the lookup that answers later positions from the last definition.
    // kAxisLabelText has two rows with counts 1 and 10000, so position 40 reads the second row.
    // That only works for a last row; the array row of kLegendOptions has the count 7 in the
    // middle of its command, and the position after it reads the next row and not a repeat.
    long maxRepeat;
    // True for few rows: the leading arguments of the open commands, the file names, the two
    // separator commands of the misc table and one row of kPieChartAddOn. Required rows need not
    // come first. In kPieChartAddOn position 0 is optional and position 1 is required, so the
    // number of required arguments cannot be found by stopping at the first optional one.
    bool isRequired;
    // Names the zkConstants set that goes with the argument, or kNoConst. It is independent of the
    // bounds, and one set can stand beside different ranges: kLocationConst has 0 to 9 at position
    // 0 of kLegendOptions and 1 to 9 at position 11. Changing the set therefore does not change
    // the range, and widening the range does not choose another set. The flag rows pair kFlagConst
    // with 0 to 1 throughout.
    short constantType;
};

namespace {

// Drawing, view and chart frames. The table and calendar commands are built here too and
// take no argument.

zkFunction::Row const kLayoutRows[] = {
    {zkFunction::kOpenChart, zkArgument::kFloat, -10000, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenChart, zkArgument::kFloat, -10000, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenChart, zkArgument::kFloat, 1, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenChart, zkArgument::kFloat, 1, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenChart, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kOpenDrawing, zkArgument::kFloat, 1, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenDrawing, zkArgument::kFloat, 1, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenDrawing, zkArgument::kShort, -1, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kOpenDrawing, zkArgument::kShort, 0, 3, 1, false, zkConstants::kNoConst},
    {zkFunction::kOpenDrawing, zkArgument::kString, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kOpenDrawing, zkArgument::kShort, 0, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kOpenView, zkArgument::kFloat, -10000, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenView, zkArgument::kFloat, -10000, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenView, zkArgument::kFloat, 1, 10000, 1, true, zkConstants::kNoConst},
    {zkFunction::kOpenView, zkArgument::kFloat, 1, 10000, 1, true, zkConstants::kNoConst},
};

// Chart values, limits, options and data files; the last definition takes the repeats.
zkFunction::Row const kDataRows[] = {
    {zkFunction::kChartData, zkArgument::kDataArray, -9e+99, 9e+99, 10000, false, zkConstants::kNoConst},
    {zkFunction::kChartDataLowerLimits, zkArgument::kDouble, -9e+99, 9e+99, 10000, false, zkConstants::kNoConst},
    {zkFunction::kChartDataOptions, zkArgument::kShort, 1, 2, 1, false, zkConstants::kScanConst},
    {zkFunction::kChartDataRead, zkArgument::kSourceName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kChartDataRead, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kChartDataRead, zkArgument::kString, 1, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartDataRead, zkArgument::kString, 1, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartDataTypes, zkArgument::kShort, 1, 3, 1, false, zkConstants::kAngleUnitConst},
    {zkFunction::kChartDataUpperLimits, zkArgument::kDouble, -9e+99, 9e+99, 10000, false, zkConstants::kNoConst},
    {zkFunction::kChartDataWrite, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kChartDataWrite, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kChartDataWrite, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartDataWrite, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kChartDataWrite, zkArgument::kString, 1, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartDataWrite, zkArgument::kString, 1, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartDataWrite, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
};

// The background planes of a chart.
zkFunction::Row const kChartBackgroundRows[] = {
    {zkFunction::kChartBackground, zkArgument::kShort, 0, 3, 1, false, zkConstants::kPlaneIndexConst},
    {zkFunction::kChartBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kChartBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kChartBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kChartBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kChartBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kChartBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kChartBackgroundOptions, zkArgument::kShort, 0, 3, 1, false, zkConstants::kPlaneIndexConst},
    {zkFunction::kChartBackgroundOptions, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartBackgroundPict, zkArgument::kShort, 0, 3, 1, false, zkConstants::kPlaneIndexConst},
    {zkFunction::kChartBackgroundPict, zkArgument::kShort, 1, 4, 1, false, zkConstants::kPictSourceTypeConst},
    {zkFunction::kChartBackgroundPict, zkArgument::kSourceName, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kChartBackgroundPict, zkArgument::kShort, 1, 9, 1, false, zkConstants::kLocationConst},
    {zkFunction::kChartBackgroundPict, zkArgument::kShort, 1, 5, 1, false, zkConstants::kPictAdjustmentConst},
    {zkFunction::kChartBackgroundPict, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
};

// The drawing background: fill, border and shadow blocks, and the picture block.
zkFunction::Row const kBackgroundRows[] = {
    {zkFunction::kBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kBackgroundPict, zkArgument::kShort, 1, 4, 1, false, zkConstants::kPictSourceTypeConst},
    {zkFunction::kBackgroundPict, zkArgument::kSourceName, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBackgroundPict, zkArgument::kShort, 1, 9, 1, false, zkConstants::kLocationConst},
    {zkFunction::kBackgroundPict, zkArgument::kShort, 1, 5, 1, false, zkConstants::kPictAdjustmentConst},
    {zkFunction::kBackgroundPict, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
};

// Number and date formats of the run.
zkFunction::Row const kMiscRows[] = {
    {zkFunction::kDateTimeOptions, zkArgument::kShort, 1, 3, 1, false, zkConstants::kDateOrderConst},
    {zkFunction::kDateTimeOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kNumberOptions, zkArgument::kString, 1, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kNumberOptions, zkArgument::kString, 0, 1, 1, false, zkConstants::kNoConst},
    {zkFunction::kNumberOptions, zkArgument::kShortArray, 0, 10, 1, false, zkConstants::kNoConst},
    {zkFunction::kSetDateFormat, zkArgument::kString, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kSetDecimalPoint, zkArgument::kString, 1, 1, 1, true, zkConstants::kNoConst},
    {zkFunction::kSetThousandsSep, zkArgument::kString, 0, 1, 1, true, zkConstants::kNoConst},
    {zkFunction::kSetThousandsSep, zkArgument::kShortArray, 0, 10, 1, false, zkConstants::kNoConst},
    {zkFunction::kSetTimeFormat, zkArgument::kString, 0, 100, 1, false, zkConstants::kNoConst},
};

// File targets; SendToClipboard takes no argument.
zkFunction::Row const kOutputRows[] = {
    {zkFunction::kSaveAsBMPFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsBMPFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsBMPFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsEMFFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsEMFFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsGIFFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsGIFFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsGIFFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsHTMLFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsHTMLFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsHTMLFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsJPGFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsJPGFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsJPGFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsJPGFile, zkArgument::kShort, 1, 5, 1, false, zkConstants::kJPEGCompressionConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPDFFile, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPCTFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsPCTFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsPCTFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsPNGFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsPNGFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsPNGFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsSVGFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsSVGFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsSVGFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsSVGFile, zkArgument::kString, 1, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsSVGFile, zkArgument::kString, 1, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsSVGFile, zkArgument::kString, 1, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsSWFFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsSWFFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsSWFFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsTIFFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsTIFFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsTIFFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kSaveAsXAMLFile, zkArgument::kTargetName, 1, 1000, 1, true, zkConstants::kNoConst},
    {zkFunction::kSaveAsXAMLFile, zkArgument::kShort, 1, 3, 1, false, zkConstants::kFileFlagConst},
    {zkFunction::kSaveAsXAMLFile, zkArgument::kString, 4, 4, 1, false, zkConstants::kNoConst},
};

// Chart kinds: the appearance flags of the kind, then its layout arguments.
zkFunction::Row const kChartRows[] = {
    {zkFunction::kAreaChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kAreaChart1DAppConst},
    {zkFunction::kAreaChart1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kAreaChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kAreaChart2DAppConst},
    {zkFunction::kAreaChart2D, zkArgument::kShort, 0, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kBarChart1DAppConst},
    {zkFunction::kBarChart1D, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart1D, zkArgument::kFloat, -100, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart1D, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart1D, zkArgument::kShort, 1, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBarChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kBarChart2DAppConst},
    {zkFunction::kBarChart2D, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart2D, zkArgument::kFloat, -100, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart2D, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart2D, zkArgument::kShort, 1, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChart2D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlot, zkArgument::kShort, 0, 127, 1, false, zkConstants::kBoxPlotAppConst},
    {zkFunction::kBoxPlot, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlot, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlot, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlot, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlot, zkArgument::kShort, 1, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kBubbleChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kBubbleChart1DAppConst},
    {zkFunction::kBubbleChart1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBubbleChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kBubbleChart2DAppConst},
    {zkFunction::kCandlestickChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kCandlestickChart1DAppConst},
    {zkFunction::kCandlestickChart1D, zkArgument::kFloat, 0, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kCandlestickChart1D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kCandlestickChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kCandlestickChart1D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kCandlestickChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kCandlestickChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kCandlestickChart2DAppConst},
    {zkFunction::kCandlestickChart2D, zkArgument::kFloat, 0, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kCandlestickChart2D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kCandlestickChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kCandlestickChart2D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kCandlestickChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kContourPlot, zkArgument::kShort, 0, 127, 1, false, zkConstants::kContourPlotAppConst},
    {zkFunction::kContourPlot, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kGanttChart, zkArgument::kShort, 0, 127, 1, false, zkConstants::kGanttChartAppConst},
    {zkFunction::kGanttChart, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kGanttChart, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kGanttChart, zkArgument::kShort, 1, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kGanttChart, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kHighLowChart1DAppConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHighLowTypeConst},
    {zkFunction::kHighLowChart1D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart1D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart1D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart1D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart1D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kHighLowChart2DAppConst},
    {zkFunction::kHighLowChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHighLowTypeConst},
    {zkFunction::kHighLowChart2D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart2D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart2D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHighLowChart2D, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHighLowChart2D, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kHistogram, zkArgument::kShort, 0, 127, 1, false, zkConstants::kHistogramAppConst},
    {zkFunction::kHistogram, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kHistogram, zkArgument::kFloat, -100, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLineChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kLineChart1DAppConst},
    {zkFunction::kLineChart1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kLineChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kLineChart2DAppConst},
    {zkFunction::kPieChart, zkArgument::kShort, 0, 127, 1, false, zkConstants::kPieChartAppConst},
    {zkFunction::kPieChart, zkArgument::kFloatArray, 0, 200, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChart, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChart, zkArgument::kFloat, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChart, zkArgument::kFloat, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kPolarChart, zkArgument::kShort, 0, 127, 1, false, zkConstants::kPolarChartAppConst},
    {zkFunction::kPolarChart, zkArgument::kFloat, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kPolarChart, zkArgument::kFloat, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kRadarChart, zkArgument::kShort, 0, 127, 1, false, zkConstants::kRadarChartAppConst},
    {zkFunction::kRadarChart, zkArgument::kFloat, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kRadarChart, zkArgument::kFloat, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kRadarChart, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScatterChart1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kScatterChart1DAppConst},
    {zkFunction::kScatterChart1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScatterChart2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kScatterChart2DAppConst},
    {zkFunction::kTagCloud, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
    {zkFunction::kVectorPlot1D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kVectorPlot1DAppConst},
    {zkFunction::kVectorPlot1D, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kVectorPlot2D, zkArgument::kShort, 0, 127, 1, false, zkConstants::kVectorPlot2DAppConst},
};

// Options of the chart kinds and the parts of the pie chart.
zkFunction::Row const kChartOptionRows[] = {
    {zkFunction::kAreaChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kAreaChartOptions, zkArgument::kDataItem, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kAreaChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBarChartOptions, zkArgument::kDataItem, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kFloat, -100, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kDouble, 0, 99.9999, 1, false, zkConstants::kNoConst},
    {zkFunction::kBoxPlotOptions, zkArgument::kFloat, 0, 50, 1, false, zkConstants::kNoConst},
    {zkFunction::kBubbleChartOptions, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBubbleChartOptions, zkArgument::kShort, 1, 2, 1, false, zkConstants::kBubbleTypeConst},
    {zkFunction::kContourPlotOptions, zkArgument::kDoubleArray, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kContourPlotOptions, zkArgument::kShort, 0, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kContourPlotOptions, zkArgument::kFloat, 0, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kContourPlotOptions, zkArgument::kShort, 0, 10, 1, false, zkConstants::kNoConst},
    {zkFunction::kContourPlotOptions, zkArgument::kShort, 1, 3, 1, false, zkConstants::kNoConst},
    {zkFunction::kContourPlotOptions, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kHistogramOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kHistogramOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kHistogramOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kHistogramOptions, zkArgument::kShort, 0, 3, 1, false, zkConstants::kFrequencyLineConst},
    {zkFunction::kHistogramOptions, zkArgument::kLong, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kHistogramRange, zkArgument::kDouble, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kHistogramRange, zkArgument::kDouble, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kHistogramRange, zkArgument::kLong, 1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLineChartOptions, zkArgument::kDataItem, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAddOn, zkArgument::kShort, 0, 1, 1, false, zkConstants::kAbsRelConst},
    {zkFunction::kPieChartAddOn, zkArgument::kDouble, -9e+99, 9e+99, 1, true, zkConstants::kNoConst},
    {zkFunction::kPieChartAddOn, zkArgument::kShort, 1, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAddOn, zkArgument::kShort, 1, 2, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAddOn, zkArgument::kLong, 1, 1000, 1000, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAuxLines, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAuxLines, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAuxLines, zkArgument::kShort, 1, 3, 1, false, zkConstants::kVAlignmentConst},
    {zkFunction::kPieChartAuxLines, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartAuxLines, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartAuxLines, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartCenterLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartCenterLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartCenterLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartCenterLabelText, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartExplodeDepths, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartExplodeDepths, zkArgument::kLong, -3, 1000, 1000, false, zkConstants::kExplodeConst},
    {zkFunction::kPieChartExplodeRadials, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartExplodeRadials, zkArgument::kLong, -3, 1000, 1000, false, zkConstants::kExplodeConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartInnerLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPieChartInnerLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartInnerLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kPieChartInnerLabelTexts, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
    {zkFunction::kPieChartLabelOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kPieChartLabelOptions, zkArgument::kFloat, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartLabelOptions, zkArgument::kFloat, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPieChartOptions, zkArgument::kShort, 0, 3, 1, false, zkConstants::kNoConst},
    {zkFunction::kPolarChartOptions, zkArgument::kLongArray, -1, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPolarChartOptions, zkArgument::kShort, 0, 3, 1, false, zkConstants::kGridShapeConst},
    {zkFunction::kPolarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kPolarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kPolarChartOptions, zkArgument::kLong, 2, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPolarChartOptions, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kPolarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kRadarChartOptions, zkArgument::kLongArray, -1, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kRadarChartOptions, zkArgument::kShort, 0, 3, 1, false, zkConstants::kGridShapeConst},
    {zkFunction::kRadarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kRadarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kRadarChartOptions, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kRadarChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScatterChartOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScatterChartOptions, zkArgument::kDataItem, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kTagCloudOptions, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kVectorPlotOptions, zkArgument::kFloat, 0, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kVectorPlotOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kVectorPlotOptions, zkArgument::kShortArray, 0, 5, 1, false, zkConstants::kArrowheadConst},
    {zkFunction::kVectorPlotOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kVectorPlotOptions, zkArgument::kShort, 1, 3, 1, false, zkConstants::kArrowAnchorConst},
    {zkFunction::kVectorPlotOptions, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
};

// Takes the table by reference to an array, so the compiler reads the length from the type:
// kLayoutRows gives 15. Adding or removing a row needs no number changed elsewhere. A plain
// pointer does not match the parameter and fails to compile, which rules out a wrong count from a
// table that has already decayed to a pointer. The group routines must name the same table twice,
// once for the rows and once for the count, since the call cannot check that the two belong
// together.
template <std::size_t N>
constexpr long countOf(zkFunction::Row const (&)[N])
{
    // The length is a std::size_t, while appendRows counts in long like the command numbers do.
    // The conversion loses nothing at the size of these tables, the longest of which has well
    // under a thousand rows.
    return static_cast<long>(N);
}

// The per-series styles and the colour schemes.
zkFunction::Row const kStyleRows[] = {
    {zkFunction::kArrowColorScheme, zkArgument::kShort, 0, 20, 1, false, zkConstants::kColorSchemeConst},
    {zkFunction::kArrowColorScheme, zkArgument::kShort, 1, 2, 1, false, zkConstants::kColorSchemeVariantConst},
    {zkFunction::kArrowStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kArrowStyle, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kArrowStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kArrowStyle, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kArrowStyle, zkArgument::kShort, 0, 3, 1, false, zkConstants::kArrowHeadLocationConst},
    {zkFunction::kArrowStyle, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kArrowStyle, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kArrowStyle, zkArgument::kFloat, -1000, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kArrowStyle, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kBarStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kBarStyle, zkArgument::kShort, 0, 10, 1, false, zkConstants::kBarCapConst},
    {zkFunction::kBarStyle, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarStyle, zkArgument::kShort, 0, 10, 1, false, zkConstants::kBarCapConst},
    {zkFunction::kBarStyle, zkArgument::kFloat, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarStyle, zkArgument::kShort, 0, 12, 1, false, zkConstants::kBarProfileConst},
    {zkFunction::kBarStyle, zkArgument::kFloat, -60, 60, 1, false, zkConstants::kNoConst},
    {zkFunction::kBarStyle, zkArgument::kShort, 0, 3, 1, false, zkConstants::kNoConst},
    {zkFunction::kBorderColorScheme, zkArgument::kShort, 0, 20, 1, false, zkConstants::kColorSchemeConst},
    {zkFunction::kBorderColorScheme, zkArgument::kShort, 1, 2, 1, false, zkConstants::kColorSchemeVariantConst},
    {zkFunction::kBorderStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kBorderStyle, zkArgument::kLineShape, 0, 4, 1, false, zkConstants::kLineShapeConst},
    {zkFunction::kBorderStyle, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kBorderStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kBorderStyle, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kFillColorScheme, zkArgument::kShort, 0, 20, 1, false, zkConstants::kColorSchemeConst},
    {zkFunction::kFillColorScheme, zkArgument::kShort, 1, 2, 1, false, zkConstants::kColorSchemeVariantConst},
    {zkFunction::kFillStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kFillStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kFillStyle, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLabelBackground, zkArgument::kIndexArray, -1, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLabelBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLabelBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelOptions, zkArgument::kIndexArray, -1, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kLabelOptions, zkArgument::kShort, 0, 9, 1, false, zkConstants::kLabelLocationConst},
    {zkFunction::kLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelOptions, zkArgument::kDouble, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelOptions, zkArgument::kDouble, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kIndexArray, -1, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kLabelStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLabelStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kLabelStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kFloat, -2, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kFloat, -2, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLabelTexts, zkArgument::kIndexArray, -1, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kLabelTexts, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
    {zkFunction::kLineColorScheme, zkArgument::kShort, 0, 20, 1, false, zkConstants::kColorSchemeConst},
    {zkFunction::kLineColorScheme, zkArgument::kShort, 1, 2, 1, false, zkConstants::kColorSchemeVariantConst},
    {zkFunction::kLineStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kLineStyle, zkArgument::kLineShape, 0, 4, 1, false, zkConstants::kLineShapeConst},
    {zkFunction::kLineStyle, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLineStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLineStyle, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kPictureStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kPictureStyle, zkArgument::kShort, 1, 4, 1, false, zkConstants::kPictSourceTypeConst},
    {zkFunction::kPictureStyle, zkArgument::kSourceName, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kPictureStyle, zkArgument::kDouble, 0, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kShadowStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kShadowStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kShadowStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kShadowStyle, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kSymbolColorScheme, zkArgument::kShort, 0, 20, 1, false, zkConstants::kColorSchemeConst},
    {zkFunction::kSymbolColorScheme, zkArgument::kShort, 1, 2, 1, false, zkConstants::kColorSchemeVariantConst},
    {zkFunction::kSymbolStyle, zkArgument::kIndexArray, 0, 10000, 1, false, zkConstants::kSeriesIndexConst},
    {zkFunction::kSymbolStyle, zkArgument::kShort, 0, 18, 1, false, zkConstants::kSymbolConst},
    {zkFunction::kSymbolStyle, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kSymbolStyle, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kSymbolStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kSymbolStyle, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
};

// The legend: background, options, text style and texts.
zkFunction::Row const kLegendRows[] = {
    {zkFunction::kLegendBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLegendBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLegendBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLegendBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLegendBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLegendBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kLegendBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kShort, 0, 9, 1, false, zkConstants::kLocationConst},
    {zkFunction::kLegendOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kShortArray, -1, 1000, 7, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kShort, 0, 7, 1, false, zkConstants::kLegendMarkerConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, 0, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, 0, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendOptions, zkArgument::kShort, 1, 9, 1, false, zkConstants::kLocationConst},
    {zkFunction::kLegendOptions, zkArgument::kShort, 1, 6, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kLegendStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLegendStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kLegendStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kLegendStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kLegendTexts, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
};

// The title: background, options, text styles and texts.
zkFunction::Row const kTitleRows[] = {
    {zkFunction::kTitleBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kTitleBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kTitleBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kTitleBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleOptions, zkArgument::kShort, 0, 9, 1, false, zkConstants::kLocationConst},
    {zkFunction::kTitleOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kTitleOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleOptions, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kTitleStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kTitleStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kTitleStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleSubStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kTitleSubStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleSubStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kTitleSubStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleSubStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kTitleText, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kTitleText, zkArgument::kString, 0, 1000, 1, false, zkConstants::kNoConst},
};

// Axis lines, ticks, the axis label and the tick labels, axis options and scaling.
zkFunction::Row const kAxisRows[] = {
    {zkFunction::kAxisLabelBackground, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelOptions, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisLabelOptions, zkArgument::kShort, 0, 9, 1, false, zkConstants::kLocationConst},
    {zkFunction::kAxisLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisLabelText, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisLabelText, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
    {zkFunction::kAxisLine, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisLine, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisLine, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisLine, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMajorTickLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMajorTickLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelOptions, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMajorTickLabelOptions, zkArgument::kShort, 1, 3, 1, false, zkConstants::kTickMarkLocationConst},
    {zkFunction::kAxisMajorTickLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelOptions, zkArgument::kLongArray, 1, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelOptions, zkArgument::kLong, 1, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTickLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMajorTickLabelTexts, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMajorTickLabelTexts, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTicks, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMajorTicks, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTicks, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMajorTicks, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMajorTicks, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMajorTicks, zkArgument::kShort, 1, 3, 1, false, zkConstants::kTickMarkLocationConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMinorTickLabelBackground, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMinorTickLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelBackgroundOptions, zkArgument::kShort, 1, 7, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelBackgroundOptions, zkArgument::kFloatArray, 0, 1000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kShort, 1, 3, 1, false, zkConstants::kTickMarkLocationConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kFloat, -10000, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kLongArray, 1, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kLong, 1, 1e+06, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kFontName, 0, 255, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kShort, 0, 127, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kShort, 0, 7, 1, false, zkConstants::kStyleConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kShort, 1, 3, 1, false, zkConstants::kHAlignmentConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kAngle, -360, 360, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kFloat, -1, 10000, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kShort, 0, 4, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kShadow, -100, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTickLabelStyle, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMinorTickLabelTexts, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMinorTickLabelTexts, zkArgument::kString, 0, 1000, 10000, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTicks, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisMinorTicks, zkArgument::kFloat, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTicks, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kAxisMinorTicks, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kAxisMinorTicks, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kAxisMinorTicks, zkArgument::kShort, 1, 3, 1, false, zkConstants::kTickMarkLocationConst},
    {zkFunction::kAxisOptions, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kAxisOptions, zkArgument::kShort, 0, 2, 1, false, zkConstants::kAxisLocationConst},
    {zkFunction::kAxisOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScaling, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kScaling, zkArgument::kShort, 1, 3, 1, false, zkConstants::kScalingTypeConst},
    {zkFunction::kScaling, zkArgument::kDataItem, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kScaling, zkArgument::kDataItem, -9e+99, 9e+99, 1, false, zkConstants::kNoConst},
    {zkFunction::kScaling, zkArgument::kLong, -18, 1000, 1, false, zkConstants::kDateTimeScalingConst},
    {zkFunction::kScaling, zkArgument::kLong, -18, 1000, 1, false, zkConstants::kDateTimeScalingConst},
    {zkFunction::kScaling, zkArgument::kDouble, 1.0001, 9e+99, 1, false, zkConstants::kMathConst},
    {zkFunction::kScaling, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScalingOptions, zkArgument::kLong, 0, 10000, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kScalingOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScalingOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
    {zkFunction::kScalingOptions, zkArgument::kShort, 0, 1, 1, false, zkConstants::kFlagConst},
};

// Grid frames and location; the line and stripe values repeat, one per line or stripe.
zkFunction::Row const kGridRows[] = {
    {zkFunction::kGridFrame, zkArgument::kShort, 0, 3, 1, false, zkConstants::kPlaneIndexConst},
    {zkFunction::kGridFrame, zkArgument::kStroke, 0, 100, 1, false, zkConstants::kNoConst},
    {zkFunction::kGridFrame, zkArgument::kColor, 0, 255, 1, false, zkConstants::kColorConst},
    {zkFunction::kGridFrame, zkArgument::kPattern, 1, 128, 1, false, zkConstants::kPatternConst},
    {zkFunction::kGridLocation, zkArgument::kShort, 0, 3, 1, false, zkConstants::kPlaneIndexConst},
    {zkFunction::kGridLocation, zkArgument::kShort, 0, 2, 1, false, zkConstants::kGridLocationConst},
    {zkFunction::kMajorGridLineColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridLineColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridLineColors, zkArgument::kColor, 0, 255, 1000, false, zkConstants::kColorConst},
    {zkFunction::kMajorGridLinePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridLinePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridLinePatterns, zkArgument::kPattern, 1, 128, 1000, false, zkConstants::kPatternConst},
    {zkFunction::kMajorGridLineWidths, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridLineWidths, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridLineWidths, zkArgument::kStroke, 0, 100, 1000, false, zkConstants::kNoConst},
    {zkFunction::kMajorGridStripeColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridStripeColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridStripeColors, zkArgument::kColor, 0, 255, 1000, false, zkConstants::kColorConst},
    {zkFunction::kMajorGridStripePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridStripePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMajorGridStripePatterns, zkArgument::kPattern, 1, 128, 1000, false, zkConstants::kPatternConst},
    {zkFunction::kMinorGridLineColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridLineColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridLineColors, zkArgument::kColor, 0, 255, 1000, false, zkConstants::kColorConst},
    {zkFunction::kMinorGridLinePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridLinePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridLinePatterns, zkArgument::kPattern, 1, 128, 1000, false, zkConstants::kPatternConst},
    {zkFunction::kMinorGridLineWidths, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridLineWidths, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridLineWidths, zkArgument::kStroke, 0, 100, 1000, false, zkConstants::kNoConst},
    {zkFunction::kMinorGridStripeColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridStripeColors, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridStripeColors, zkArgument::kColor, 0, 255, 1000, false, zkConstants::kColorConst},
    {zkFunction::kMinorGridStripePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridStripePatterns, zkArgument::kShort, 0, 3, 1, false, zkConstants::kAxisIndexConst},
    {zkFunction::kMinorGridStripePatterns, zkArgument::kPattern, 1, 128, 1000, false, zkConstants::kPatternConst},
};

} // namespace

// Keeps the rows of one command in the order in which they are written, and that order becomes the
// argument order. With kLayoutRows and command 143, kOpenDrawing, rows 0 to 4 belong to 142 and
// are passed over, rows 5 to 10 append six definitions, and rows 11 to 14 belong to 145. A number
// without a row appends nothing and reports nothing. The method adds to whatever the list already
// holds, so a second call for the same object would double its definitions.
void zkFunction::appendRows(Row const* rows, long count, long index)
{
    // Runs over the whole table and does not stop after the first block of matching rows. The rows
    // of a command may therefore be split up, as long as their order among themselves is right.
    // The count is the only end mark, as the tables have no closing row. The price is one full
    // pass for each object built, which falls on construction and not on the later lookups by
    // position.
    for (long i = 0; i < count; ++i) {
        // A reference into the constant table, so no row is copied. The tables live as long as the
        // program, and the definition built below receives the single values of the row and not
        // the row itself.
        Row const& row = rows[i];
        // An exact match on the command number is the only filter. It also decides what a
        // mismatched pair of constructor arguments does: number 52, kBackgroundPict, given with
        // group 19 searches the chart background table, matches no row and leaves the list empty
        // without an error. A row entered in the table of the wrong group has the same effect,
        // because the routine chosen through kGroupIndices does not see it.
        if (row.index != index)
            continue;
        // Creates a separate heap object for each matching row, even where two rows are equal, as
        // the first two of kOpenChart are, so the list never holds one pointer twice and each can
        // be deleted on its own. The six values go over in field order, with the command number
        // left out. Holding the object in a unique_ptr means it is freed if the next step throws.
        auto argument = std::make_unique<zkArgument>(row.type, row.minValue, row.maxValue,
                                                     row.maxRepeat, row.isRequired,
                                                     row.constantType);
        // The vector may have to grow here and can throw. Passing get() leaves the unique_ptr as
        // owner until the pointer is stored, so a failure frees this object, while the definitions
        // appended before are freed by the catch block of the constructor. A failed push_back
        // leaves the list as it was, so no half-stored pointer can be deleted there.
        mArguments.push_back(argument.get());
        // From here the list is the owner. The order matters both ways: released before push_back,
        // the object would leak if the vector failed to grow; not released at all, it would be
        // deleted at the end of this pass and the list would keep a dangling pointer, which
        // deleteArguments would delete again.
        argument.release();
    }
}

// Serves group 1, which holds the open and close commands of chart, drawing and view: numbers 80,
// 81, 83, 142, 143 and 145. Only the three open commands have rows; the close commands match
// nothing and end with an empty list. The table and calendar commands do not pass through here,
// since kGroupIndices gives them groups 20 and 21. kOpenChart and kOpenView agree in their first
// four rows, so a change of the frame bounds in one usually concerns the other as well.
void zkFunction::initLayoutFunctions(long index)
{
    // For kOpenChart this appends five definitions: four required kFloat values and an optional
    // flag at position 4. kOpenView has only the four required ones, so asking it for position 4
    // does not find a flag but reads position 3 again, a required kFloat with bounds 1 and 10000.
    // Code that treats the two alike has to look at getNumOfArguments first.
    appendRows(kLayoutRows, countOf(kLayoutRows), index);
}

// Serves group 10, the chart data commands with numbers 72 to 78, and each of them has at least
// one row. The lower and the upper limits share the same definition, a kDouble that may come 10000
// times, while kChartData itself uses kDataArray with the same count and the same bounds. If the
// admitted number of values is raised, all three rows have to be raised, or the limits can no
// longer cover the data.
void zkFunction::initDataFunctions(long index)
{
    // kChartDataWrite gets seven definitions, and the last admits 10000 values, so positions 6, 7
    // and 8 all read that one. kChartDataRead gets four, and its last admits a single value:
    // position 4 still gets an answer, but the repeat count in it is 1. The answer for a late
    // position is thus no proof that the command admits an argument there; the repeat count has to
    // be read with it.
    appendRows(kDataRows, countOf(kDataRows), index);
}

// Serves group 19, numbers 69 to 71. Each of the three commands starts with a plane index from 0
// to 3, which the drawing background commands do not have, so the arguments that both kinds share
// stand one position later here. The fill colour is position 1 of kChartBackground but position 0
// of kBackground. A change to the colour, pattern, stroke or shadow rows of one table does not
// reach the other, as each table spells out its rows in full.
void zkFunction::initChartBackgroundFunctions(long index)
{
    // The nine rows of kChartBackground fall into blocks: the plane index at 0, colour and pattern
    // at 1 and 2, stroke, colour and pattern at 3 to 5, shadow, colour and pattern at 6 to 8.
    // Since type and constant set repeat from block to block, only the position tells the three
    // colours apart, and a row inserted in the middle would give the later ones another meaning.
    appendRows(kChartBackgroundRows, countOf(kChartBackgroundRows), index);
}

// Serves group 3, numbers 50 to 52. The eight rows of kBackground form the pattern that the
// legend, title, label, axis and pie label backgrounds also use, in some cases behind an index
// argument. Those tables hold their own copies, so a new bound for the stroke or the shadow must
// be entered in each of them if the commands are to stay alike. No row of this group is required.
void zkFunction::initBackgroundFunctions(long index)
{
    // For kBackgroundPict, number 52, the first eight rows belong to 50 and are passed over, and
    // rows 8 to 12 append five definitions: source type, source name, location, adjustment and
    // flag. The flag is thus position 4 here, while kChartBackgroundPict has it at position 5
    // behind its plane index.
    appendRows(kBackgroundRows, countOf(kBackgroundRows), index);
}

// Serves group 5, whose six commands are scattered over the alphabet: 90, 140 and 186 to 189. The
// table lists them by rising number, but appendRows does not depend on that; only the order of
// rows within one command counts. The two formatting commands, kSetDateFormat and kSetTimeFormat,
// have one row each with the same values, and a change to one is normally wanted in the other.
void zkFunction::initMiscFunctions(long index)
{
    // kNumberOptions covers what two other commands set singly. Its position 0 has the type and
    // bounds of the only row of kSetDecimalPoint, and its positions 1 and 2 those of the two rows
    // of kSetThousandsSep. The difference lies in the required flag: the single commands demand
    // their first argument, while kNumberOptions demands none. New bounds for a separator
    // therefore have to be entered in two places, but the flags must stay different.
    appendRows(kMiscRows, countOf(kMiscRows), index);
}

// Serves group 4: the twelve save commands, 168 to 179, and kSendToClipboard, 185, which matches
// no row and so has an empty list. Each save command starts with a required target name followed
// by an optional kShort from 1 to 3 with kFileFlagConst. Code that handles saving in general can
// rely on these two positions for all twelve formats, so rows for a new format should begin in the
// same way and put their own arguments after them.
void zkFunction::initOutputFunctions(long index)
{
    // From position 2 on the formats differ. kSaveAsEMFFile ends after two definitions, most
    // others add one kString with bounds 4 and 4, kSaveAsJPGFile has a compression value at
    // position 3, kSaveAsSVGFile three more strings at 3 to 5 and kSaveAsPDFFile five at 3 to 7.
    // For the EMF command, position 2 reads position 1 again and so answers with kShort, not with
    // the string of its neighbours.
    appendRows(kOutputRows, countOf(kOutputRows), index);
}

// Serves group 6, the 24 commands that draw a kind of chart. All but kTagCloud begin with a kShort
// from 0 to 127 whose constant set is particular to the kind, so a new kind needs a set of its own
// at position 0. kTagCloud has a single string definition that admits 10000 values. No row in this
// table is required. The one- and two-dimensional forms are separate commands with separate rows,
// and a bound changed for one form stays as it was in the other.
void zkFunction::initChartFunctions(long index)
{
    // The two forms of a kind need not agree in their positions. kHighLowChart1D gets eleven
    // definitions: appearance, flag, type and then four pairs of size and alignment, starting at
    // position 3. kHighLowChart2D has no flag and gets ten, so its pairs start at position 2. The
    // first alignment is therefore position 4 in one form and position 3 in the other, and code
    // that reads them by number has to know which form it has.
    appendRows(kChartRows, countOf(kChartRows), index);
}

// Serves group 7. Half of its commands, numbers 148 to 163, concern the pie chart, while kPieChart
// itself, 147, is in group 6 and gets its rows from the chart table. The rows for the centre label
// and the inner labels run in parallel, with equal backgrounds, offsets and text styles. They part
// at the text: kPieChartCenterLabelText admits one string, kPieChartInnerLabelTexts 10000. A style
// argument added to one of the two belongs in the other as well.
void zkFunction::initChartOptionFunctions(long index)
{
    // kPieChartAddOn gets five definitions. Position 0 is optional, position 1 is the only
    // required row of the table, and position 4 admits 1000 values, so position 10 reads position
    // 4 again. The two explode commands follow the same scheme with two definitions: one depth at
    // position 0, then up to 1000 numbers from -3 to 1000 that go with kExplodeConst. The lower
    // bound leaves room for values below the first number and must not be raised to 1.
    appendRows(kChartOptionRows, countOf(kChartOptionRows), index);
}

// Serves group 9, eighteen commands in two patterns. The five colour scheme commands have the same
// two rows, a scheme from 0 to 20 and a variant of 1 or 2, so a further scheme means raising the
// bound in five places. The style commands start with a series index array, with
// kLabelBackgroundOptions as the exception. That index begins at 0 for arrows, bars, borders,
// fills, lines, pictures, shadows and symbols, but at -1 for the label commands.
void zkFunction::initStyleFunctions(long index)
{
    // kLabelStyle gets twelve definitions: the series index and then the eleven text style rows
    // that kLegendStyle and kTitleStyle have from position 0, so the font name is position 1 here.
    // The two kFloat rows at 7 and 8 go down to -2, whereas the legend and title have -1 there;
    // copying rows between these tables would lose that extra value. kLabelTexts takes its index
    // at 0 and up to 10000 strings from position 1 on.
    appendRows(kStyleRows, countOf(kStyleRows), index);
}

// Serves group 17, the consecutive numbers 116 to 120, and each of the five has rows. Background
// and text style repeat the patterns of the title table without an index in front, because neither
// command names a series or an axis. kLegendTexts consists of one string definition with the count
// 10000, so the texts for the single entries are passed as separate arguments and all read
// position 0.
void zkFunction::initLegendFunctions(long index)
{
    // kLegendOptions is the longest command of this table, with thirteen definitions. Position 4
    // is a kShortArray with the count 7, the only definition in these tables that may repeat
    // without being the last of its command. A lookup by plain position does not stretch it:
    // position 5 reads the marker row, not a second array. Whoever maps script values to
    // definitions has to count repeats there and not assume that value number and position agree.
    appendRows(kLegendRows, countOf(kLegendRows), index);
}

// Serves group 18, numbers 195 to 200. kTitleStyle and kTitleSubStyle have the same eleven rows,
// written out twice because a row carries a single command number; a new style argument has to be
// added to both blocks at the same place. kTitleOptions starts like kLegendOptions, with location,
// flag and two offsets, but then goes its own way with a third kFloat at position 4 and an
// alignment at position 5. None of its rows is required.
void zkFunction::initTitleFunctions(long index)
{
    // kTitleText gets two definitions of one string each, unlike kLegendTexts with one definition
    // for many strings. The count is thus fixed at two: position 2 still gets an answer from
    // position 1, but its repeat count is 1. To admit a third line of text, a third row would be
    // needed, or a higher count in the second one.
    appendRows(kTitleRows, countOf(kTitleRows), index);
}

// Serves group 11: numbers 31 to 49 together with 180 and 181, 21 commands in all. They take the
// axis as a kLong from 0 to 10000 at position 0, except for the three background option commands,
// which have no axis argument and start with a kFloatArray. Behind the axis index, the label and
// tick label backgrounds and styles repeat the rows known from the title, one position later: the
// font name is position 1 of kAxisLabelStyle but position 0 of kTitleStyle.
void zkFunction::initAxisFunctions(long index)
{
    // The major and minor tick rows mirror each other with one difference.
    // kAxisMajorTickLabelOptions gets six definitions and kAxisMinorTickLabelOptions seven, the
    // last being a flag. Asked for position 6, the major command reads its position 5 again, a
    // kLong from 1 to 1e+06, and not a flag. kScaling gets eight: axis, type, two data items, two
    // steps from -18 to 1000, a kDouble that starts at 1.0001 and so excludes 1, and a flag.
    appendRows(kAxisRows, countOf(kAxisRows), index);
}

// Serves group 12: kGridFrame and kGridLocation, 103 and 104, and the ten line and stripe commands
// from 126 to 135. The first two start with a plane index. The other ten are built alike, with two
// kShort arguments from 0 to 3 that go with kAxisIndexConst, followed by the values. That axis
// range is narrower than the one in the axis table, which goes up to 10000, so the two must not be
// brought into line without checking their use.
void zkFunction::initGridFunctions(long index)
{
    // kMajorGridLineColors gets three definitions. Positions 0 and 1 admit one value each,
    // position 2 admits 1000 colours. The colour for the fifth line is therefore argument 6,
    // counted from 0, and its lookup falls back to position 2. This only works while the value row
    // stays last; an option added to one of these commands would have to go in front of it and
    // would shift the first value.
    appendRows(kGridRows, countOf(kGridRows), index);
}

// Groups whose commands take no argument definitions of their own.
void zkFunction::initGlobalFunctions(long) {}
// Belongs to group 8, a number that no entry of kGroupIndices holds, so a lookup by command does
// not lead here; only a caller that passes 8 itself does. The routine still fills its slot in the
// constructor's table. Taking it out without renumbering would move the routines of groups 9 to 21
// down by one, and a style command would then search the data table and find nothing.
void zkFunction::initChartLayerFunctions(long) {}
// Belongs to group 20, which holds kCloseTable, 82, and kOpenTable, 144. Both end with an empty
// list, so getNumOfArguments gives 0, getNthArgument gives null for any position, and the getArg
// methods answer from the default definition. The parameter has no name because it is not used,
// but it has to stay: the constructor calls all routines through one pointer type that takes a
// long.
void zkFunction::initTableFunctions(long) {}
// Belongs to group 21, with kCloseCalendar, 79, and kOpenCalendar, 141. It is the last slot of the
// constructor's table, and its number is the upper bound of the range test there, so a group added
// after it has to take over that bound. To give one of these commands arguments, write a table
// like those above and call appendRows with it here; the dispatch itself needs no change.
void zkFunction::initCalendarFunctions(long) {}

// Groups whose rows are not written yet: their commands admit no argument.
void zkFunction::initPrimitiveFunctions(long) {}
void zkFunction::initDropLineFunctions(long) {}
void zkFunction::initErrorBarFunctions(long) {}
void zkFunction::initCurveFittingFunctions(long) {}
void zkFunction::initMovingAveragesFunctions(long) {}
