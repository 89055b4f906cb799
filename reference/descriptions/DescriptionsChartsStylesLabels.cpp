// Descriptions of the polar, radar, high-low, candlestick, histogram and box-plot charts, the styles, the labels and the backgrounds.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// Chart series n takes data series 2n-1 for x and 2n for y, so the 3rd one reads the 5th and 6th.
// Angles count clockwise from 12 o'clock: startAngle=90 puts the 0-degree line at 3 o'clock,
// startAngle=-90 at 9 o'clock. The paragraph on appearanceConstants stands word for word in
// getDescRadarChart() too, so a change to one belongs in both.
std::string getDescPolarChart() {
  return describe({
      {"The PolarChart() function draws two-dimensional values in polar coordinates; the ChartData() series are taken in pairs: the 1st series gives the x-values and the 2nd the y-values of the first chart series, the 3rd and the 4th those of the second, and so on."},
      {"The 1st argument appearanceConstants sets the form and the display options: \"appearanceConstants=oval\" gives an elliptical form that fills the available area (the default form is circular), \"appearanceConstants=symbol\", \"appearanceConstants=shadow\" and \"appearanceConstants=label\" add symbols, a shadow and labels; all options combine with a plus sign \"+\".",
       "Fills, borders, symbols and shadows are varied by FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle() and ShadowStyle(), the labels by the four label functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions() (see the Styles section)."},
      {"By default the points of a series form a polygon; \"FillStyle(;;transparent)\" together with \"BorderStyle(;none)\" leaves the symbols alone."},
      {"The texts of the axis labels come from AxisLabelText() (see the Axes section). By default the axes and their labels start at the top (12 o'clock) and run clockwise over 360°; startAngle and arcAngle set the position of the 0-degree line and the direction and arc of the grid: a start angle above zero moves all axes clockwise, a negative one counterclockwise; all angles lie within ±360 degrees, 0 degrees being at the top (12 o'clock), 90 on the right (3 o'clock) and -90 on the left (9 o'clock)."},
  });
}

// The default of 12 axes puts them 30 degrees apart on a full circle, numOfAxes=8 would put them
// 45 apart. Arguments are given by position: in "GridLocation(;none)" the leading semicolon leaves
// the 1st one out, and in "FillStyle(;;transparent)" two are left out.
std::string getDescPolarChartOptions() {
  return describe({
      {"The PolarChartOptions() function varies polar charts."},
      {"Please note that PolarChartOptions() is entered after PolarChart()."},
      {"The 1st argument scalingAxisIndex picks the axis that carries the scale, by default the first one, at 0 degrees (\"scalingAxisIndex=1\"); \"scalingAxisIndex=0\" shows no scale."},
      {"The 2nd argument gridShape gives the default oval grid (\"gridShape=oval\"), a polygonal one (\"gridShape=poly\") or none (\"gridShape=none\"); \"GridLocation(;none)\" also hides the grid."},
      {"\"doAddArrows=on\" adds arrows from the center, styled by ArrowStyle() (see the Styles section)."},
      {"With \"FillStyle(;;transparent)\" the border remains as a closed line; the 4th argument \"doNotClosePolygon=on\" drops the segment from the last point back to the first."},
      {"The 5th argument numOfAxes sets the number of radial grid lines (axes), 12 by default."},
  });
}

// The data set the axes here: series of 5 and 8 values give 8 axes, 45 degrees apart on the full
// circle. That is why getDescRadarChartOptions() has no counterpart to the numOfAxes of polar
// charts. With doShiftIntervals=on a value fills the wedge between two axes, so its label belongs
// to an interval and not to a line.
std::string getDescRadarChart() {
  return describe({
      {"The RadarChart() function places the values along radial axes; the largest number of values in a series sets the number of axes, and by default the values of a series form a polygon."},
      {"The 1st argument appearanceConstants sets the form and the display options: \"appearanceConstants=oval\" gives an elliptical form that fills the available area (the default form is circular), \"appearanceConstants=symbol\", \"appearanceConstants=shadow\" and \"appearanceConstants=label\" add symbols, a shadow and labels; all options combine with a plus sign \"+\".",
       "Fills, borders, symbols and shadows are varied by FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle() and ShadowStyle(), the labels by the four label functions LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions() (see the Styles section)."},
      {"Hiding the fill and the border, with \"FillStyle(;;transparent)\" and \"BorderStyle(;none)\", leaves the symbols only."},
      {"The texts of the axis labels come from AxisLabelText() (see the Axes section); radar charts always use the axis index 1 and ignore greater indices. By default the axes and their labels start at the top (12 o'clock) and run clockwise over 360°; startAngle and arcAngle place the first axis and set the direction and arc of the axes: a start angle above zero moves all axes clockwise, a negative one counterclockwise; all angles lie within ±360 degrees, 0 degrees being at the top (12 o'clock), 90 on the right (3 o'clock) and -90 on the left (9 o'clock)."},
      {"The 4th argument \"doShiftIntervals=on\" draws the values as wedges between the axes instead of points on them."},
  });
}

// The paragraphs on gridShape, doAddArrows and doNotClosePolygon are the same, word for word, as
// in getDescPolarChartOptions(), each text holding its own copy; a correction has to be made
// twice. The scale paragraph differs, as only the polar text ties the first axis to 0 degrees. Six
// one-line paragraphs give 5 x 2 = 10 line ends.
std::string getDescRadarChartOptions() {
  return describe({
      {"The RadarChartOptions() function varies radar charts."},
      {"Please note that RadarChartOptions() is entered after RadarChart()."},
      {"The 1st argument scalingAxisIndex picks the axis that carries the scale, by default the first one (\"scalingAxisIndex=1\"); \"scalingAxisIndex=0\" shows no scale."},
      {"The 2nd argument gridShape gives the default oval grid (\"gridShape=oval\"), a polygonal one (\"gridShape=poly\") or none (\"gridShape=none\"); \"GridLocation(;none)\" also hides the grid."},
      {"\"doAddArrows=on\" adds arrows from the center, styled by ArrowStyle() (see the Styles section)."},
      {"With \"FillStyle(;;transparent)\" the border remains as a closed line; the 4th argument \"doNotClosePolygon=on\" drops the segment from the last point back to the first."},
  });
}

// The value order is highest, lowest, closing, opening, so each larger highLowChartType appends a
// series and leaves the earlier ones in place: highLow reads series 1 and 2, highLowClose adds the
// 3rd, highLowCloseOpen the 4th. The "four label functions" are named in full only in the polar
// and radar texts, LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions().
std::string getDescHighLowChart() {
  return describe({
      {"The HighLowChart() function shows value ranges from at least two data series: the highest values are the 1st and the lowest values the 2nd series of ChartData()."},
      {"The 3rd argument highLowChartType takes two values (\"highLowChartType=highLow\", the default), three (\"highLowChartType=highLowClose\") or four (\"highLowChartType=highLowCloseOpen\"), named after stock prices—highest, lowest, closing and opening price; the closing prices are the 3rd and the opening prices the 4th series."},
      {"The 2nd argument \"doShiftIntervals=on\" moves the range lines by half an interval into the middle of the intervals."},
      {"Markers for the lowest and the opening prices usually point to the left, those for the highest and the closing prices to the right: the arguments high-MarkerAlignment, lowMarkerAlignment, closeMarkerAlignment and open-MarkerAlignment set them left, right or center (the default), and highMarkerLength, lowMarkerLength, closeMarkerLength and openMarkerLength set their lengths in percent of the interval width."},
      {"\"appearanceConstants=horizontal\" turns the chart by 90 degrees; the symbol, shadow and label options are also available, and all combine with a plus sign \"+\"."},
      {"The chart is styled by LineStyle(), SymbolStyle(), ShadowStyle() and the four label functions."},
  });
}

// An opening price of 50 and a closing price of 45 give a filled rectangle, 45 and 50 an empty
// one. itemGap is relative to the rectangle, not to the interval: in 100 pixels for rectangle and
// gap together, itemGap=100 leaves 50 and 50, while itemGap=400 leaves a rectangle of 20 and a gap
// of 80.
std::string getDescCandlestickChart() {
  return describe({
      {"The CandlestickChart() function shows stock prices from four ChartData() series (highest, lowest, closing and opening prices): the highest and the lowest price are joined by a line, and the opening and the closing price bound a rectangle that is filled when the close is below the open and left empty when it is above."},
      {"\"appearanceConstants=horizontal\" turns the chart by 90 degrees and \"appearanceConstants=shadow\" adds a shadow; both combine with a plus sign \"+\".",
       "The chart is styled by FillStyle(), PictureStyle(), BorderStyle() and ShadowStyle()."},
      {"The 2nd argument itemGap sets the gap in percent of the rectangle width, by default equal to it (\"itemGap=100\"); above 100 (e.g. \"itemGap=400\") the rectangles narrow and the gaps widen, below 100 (e.g. \"itemGap=50\") the reverse."},
      {"Optional markers: the 3rd and 4th arguments, highMarkerLength and highMarkerAlignment, serve the highest values, the 5th and 6th, lowMarkerLength and lowMarkerAlignment, the lowest; the lengths are given in percent of the rectangle width, the alignment is left, right or centered (the default)."},
  });
}

// The two end bins come on top of the number asked for, so the default of ten bins shows twelve.
// With a range from 0 to 6 and numOfBins=3 the inner bins are [0,2), [2,4) and [4,6), and a value
// of 4 falls into the last of them. That half-open notation fits the default doMoveHigher=on
// explained in getDescHistogramOptions().
std::string getDescHistogram() {
  return describe({
      {"The Histogram() function evaluates and draws frequency distributions: by default the range runs from the smallest to the largest ChartData() value in ten bins; minValue, maxValue and numOfBins of HistogramRange() set the range and the number of bins. Two end bins are added by default, so \"numOfBins=3\" shows five bins; the bins are labeled by their limits in brackets, \"[2,4)\" holding the values from 2 up to but not including 4."},
      {"The bars follow the arguments appearanceConstants, categoryGap and seriesGap of Histogram(), which are explained with BarChart()."},
  });
}

// The bin count repeats the example of getDescHistogram(), 3 + 2 = 5, so that this text can be
// read alone; if the end bins or their default change, both texts change. The end bins are
// switched off through HistogramOptions(), not here, and numOfBins=3 then shows three.
std::string getDescHistogramRange() {
  return describe({
      {"minValue, maxValue and numOfBins set the range and the number of bins of a histogram; two end bins are added by default, so \"numOfBins=3\" gives five bins."},
      {"Please note that HistogramRange() is entered after Histogram()."},
  });
}

// The paragraphs follow the argument order, with the note on call order set after the 1st.
// doCountData=on comes first because it overrules the other settings: without intervals there is
// no limit to sit on and no end bin. With bins [2,4) and [4,6), a value of 4 goes to the second by
// default and to the first with doMoveHigher=off.
std::string getDescHistogramOptions() {
  return describe({
      {"The 1st argument \"doCountData=on\" counts the values by frequency alone, without intervals; HistogramRange(), doMoveHigher and doIncludeEnds are then ignored."},
      {"Please note that HistogramOptions() is entered after Histogram()."},
      {"The 2nd argument doMoveHigher gives values that lie exactly on a limit to the higher bin by default (\"doMoveHigher=on\") or to the lower one (\"doMoveHigher=off\")."},
      {"The 3rd argument \"doIncludeEnds=off\" suppresses the two extra end bins."},
      {"The 4th argument frequencyLineOptions offers four constants for frequency lines, which LineStyle() styles (see the Styles section)."},
  });
}

// With the defaults the box spans the middle 50 percent of the values (25 to 75) and the whiskers
// the middle 80 (10 to 90), which leaves 10 percent beyond either end. The quartile setting moves
// the whiskers to 0 and 100, so no value lies outside them and showOutliersOnly of
// BoxPlotOptions() has nothing to show.
std::string getDescBoxPlot() {
  return describe({
      {"The BoxPlot() function draws box plots (box and whisker plots), which show statistical distributions."},
      {"The 1st argument appearanceOptions sets the display options \"appearanceOptions=horizontal\", \"appearanceOptions=symbol\" and \"appearanceOptions=shadow\", which combine with a plus sign \"+\".",
       "The plot is styled by BorderStyle(), SymbolStyle() and ShadowStyle() only."},
      {"The box runs from lowerBoxPercentile (25 percent by default) to upperBoxPercentile (75), the whiskers from lowerWhiskerPercentile (10) to upperWhiskerPercentile (90)."},
      {"For quartiles, set the box to 75% and 25% (the 3rd and the 1st quartile; the median is the 2nd quartile, the 50% percentile) and the whiskers to 100% and 0%."},
  });
}

// Several options lean on settings made elsewhere: doFillBox on FillStyle() or PictureStyle(), the
// mean line on BorderStyle(), the median line on LineStyle(), the outliers on
// appearanceOptions=symbol in BoxPlot(). A rename there reaches into this text. itemGap works as
// with candlesticks, relative to the box: for a box 20 wide, itemGap=400 gives a gap of 80 and
// capLength=50 a cap of 10.
std::string getDescBoxPlotOptions() {
  return describe({
      {"Please note that BoxPlotOptions() is entered after BoxPlot(); it offers many options."},
      {"The 1st argument itemGap sets the gap between the series in percent of the box width, by default equal to it (\"itemGap=100\"); \"itemGap=400\" gives narrower and \"itemGap=50\" wider boxes."},
      {"\"isPercentileGraph=on\" (2nd argument) stretches the box to the whisker percentile."},
      {"\"doFillBox=on\" (3rd argument) fills the box as FillStyle() or PictureStyle() set it."},
      {"\"showMean=on\" and \"showMedian=on\" add mean and median lines; the mean line is drawn like the border (BorderStyle()), the median line by LineStyle()."},
      {"\"showOutliersOnly=on\" restricts the symbols to the values outside the whisker percentile; the symbols come from \"appearanceOptions=symbol\" in BoxPlot()."},
      {"\"showCapsOnly=on\" removes the lines between the box and the whisker caps."},
      {"The last argument capLength sets the length of the caps in percent of the box width, 50 (half the box) by default."},
      {"confidenceInterval notches the box to show a given confidence interval."},
  });
}

// Both lines sit in one inner brace pair, so they are parted by a single line end and read as one
// paragraph; a second pair would put an empty line between them. Leaving out the index and writing
// "seriesIndex=all" are the same case, so a style meant for one series needs its index.
std::string getDescFillStyle() {
  return describe({
      {"The FillStyle() function gives each series its own fill color and pattern; series without one take one of 16 default fill colors, shown in \"zkReference.pdf\".",
       "Without a series index, or with \"seriesIndex=all\", all series get the same fill."},
  });
}

// Each source is a paragraph of its own, with the bullet and the constant on the first line.
// Paragraphs of 1, 2, 4, 3 and 1 lines give 4 x 2 + 6 = 14 line ends. The file paragraph is the
// same, word for word, in getDescBackgroundPict(), but the clipboard one is not: an empty
// sourceType is named as a way to the clipboard only there.
std::string getDescPictureStyle() {
  return describe({
      {"With PictureStyle() pictures can replace the fill colors; they come from three sources:"},
      {"• Clipboard: (sourceType=clipboard)",
       "The clipboard is read when sourceType is the constant clipboard; sourceName is then ignored."},
      {"• File: (sourceType=file)",
       "The path is absolute or relative to the folder of the current FileMaker Pro database file, with a slash \"/\" as separator and no blanks before or after it.",
       "Picture formats on Mac OS X: PDF, PICT, GIF, JPEG, PNG, BMP, TIFF.",
       "Picture formats on Windows: WMF, EMF, GIF, JPEG, PNG, BMP, TIFF."},
      {"• Resource: (sourceType=resource)",
       "zkGRAPH holds 42 gradient fills in its resources, chosen by an index from 1 to 42 that must stand in double quotes; \"zkReference.pdf\" gives an overview.",
       "Please note that on Windows resources can swell a chart to several MB with the standard EMF output (not with the bitmap output); both formats are explained with OpenDrawing() in the Layout section."},
      {"For bar charts, pictures can be scaled and stacked by a scaling value given in stackAndScaleAt."},
  });
}

// The five leading blanks in the literals indent the list, as describe() adds no indentation of
// its own. Each row gives the number and the constant for the same shape. A smoothing of 0.0 with
// shape=4 draws the same course as shape=3, and the dash pattern is left to the examples in
// getDescLineStyle(), which this text depends on.
std::string getDescBorderStyle() {
  return describe({
      {"All borders are black and one pixel wide by default; the BorderStyle() function gives each series its own border, and for some charts the argument shape changes the course of the border:"},
      {"     0...none: hide the border",
       "     1...jump: (not supported)",
       "     2...step: step-like border, area charts only",
       "     3...poly: polygonal border (default)",
       "     4...smooth: smoothing border, only area, radar and polar charts"},
      {"The smoothing of \"shape=4\" takes an extra parameter from 0.0 (none, polygonal) to 2.0 (strong), 1 by default; a list of dash lengths and gaps added to the width gives a dash pattern (see the examples under LineStyle())."},
  });
}

// In the width argument the first number is the width and the rest alternate between dash and gap:
// "2 9 4 2 4" is 2 wide with dash 9, gap 4, dash 2, gap 4, repeating after 19. The smoothing
// follows the shape after a blank and only with the number 4, not with the constant smooth, as the
// two error rows show. The "//" inside the literals is part of the text shown, not a C++ comment.
std::string getDescLineStyle() {
  return describe({
      {"The LineStyle() function gives each series its own line style; series without one take one of 16 default colors (overview in \"zkReference.pdf\"), and the argument shape changes the course of the curve:"},
      {"     0...none: hide the line",
       "     1...jump: only horizontal or vertical lines",
       "     2...step: step-like line",
       "     3...poly: polygonal line (default)",
       "     4...smooth: smooth line"},
      {"The smoothing of \"shape=4\" takes an extra parameter from 0.0 to 2.0, 1 by default. Examples:",
       "     LineStyle(all;4;1;darkBlue) // smoothing: 1.0 (default)",
       "     LineStyle(all;4 0;1;darkBlue) // smoothing: 0.0 (polygonal)",
       "     LineStyle(all;4 0.5;1;darkBlue) // smoothing: 0.5",
       "     LineStyle(all;smooth 0.5) // Error, not allowed!",
       "     LineStyle(all;smooth,0.5) // Error, not allowed!"},
      {"A list of dash lengths and gaps added to the width gives a dash pattern. Examples:",
       "     LineStyle(all;poly;1) // solid line (default)",
       "     LineStyle(all;poly;1 2 2) // dotted line",
       "     LineStyle(all;poly;1 5 5) // dashed line (5 pixels long)",
       "     LineStyle(all;poly;2 9 4 2 4) // dash-dotted line"},
  });
}

// Of the 18 symbols 12 serve as defaults, so the other 6 appear only when SymbolStyle() names
// them. The second paragraph describes a way around the fixed set: a label holding one character
// of a font takes the place of the symbol, which is why three label functions are named in a text
// on symbols.
std::string getDescSymbolStyle() {
  return describe({
      {"The SymbolStyle() function gives each series its own symbol; series without one take one of 12 default symbols out of the 18 available (overview in \"zkReference.pdf\")."},
      {"Characters of a font may serve as symbols and print in high quality with PostScript or TrueType fonts; LabelTexts() and LabelStyle() define them and LabelOptions() places them exactly."},
      {"Bubble charts can show symbols as well, and PictureStyle() can read pictures from a file for use as symbols."},
  });
}

// One paragraph of one line still needs both brace pairs, because describe() takes a list of
// paragraphs and each of these is a list of lines. Such a text comes back without a line end.
std::string getDescShadowStyle() {
  return describe({
      {"The default chart shadow is gray with an offset of three pixels; the ShadowStyle() function varies it."},
  });
}

// The arrows themselves are switched on elsewhere, by doAddArrows=on in PolarChartOptions() or
// RadarChartOptions(); this function only styles them. Both of those texts point here through the
// Styles section.
std::string getDescArrowStyle() {
  return describe({
      {"Radar and polar charts can carry arrows from the center to each chart point, black and one pixel wide by default; the ArrowStyle() function sets the look of arrows and heads for each series separately.",
       "The argument headLocation puts the head at the end (default), at the start or at both ends."},
  });
}

// 0 degrees is 3 o'clock here, while polar and radar charts count from 12 o'clock: an orientation
// of 90 turns a text to run downwards, whereas 90 there means the right-hand side. maxWidth and
// maxHeight have three cases: a positive value is a limit, -1 means none, and -2 takes the size of
// the bar, for bar and Gantt charts only. The ellipsisPosition rows matter only once a text
// exceeds such a limit.
std::string getDescLabelStyle() {
  return describe({
      {"The LabelStyle() function gives the labels a text style, separately for each series."},
      {"The argument alignment sets multi-line texts flush left (\"alignment=left\", the default), centered (\"alignment=center\") or flush right (\"alignment=right\")."},
      {"The 7th argument orientation turns the texts, positive angles clockwise and negative ones counterclockwise, within ±360 degrees; 0 degrees is horizontal (3 o'clock)."},
      {"With \"maxWidth>0\" long texts wrap into running text and maxHeight limits the height of the block – text that does not fit is shortened as ellipsisPosition says. Five options are available:"},
      {"     ellipsisPosition=0: at the end, without dots",
       "     ellipsisPosition=1: at the beginning (...text)",
       "     ellipsisPosition=2: in the middle (text...text)",
       "     ellipsisPosition=3: at the end (text...) (default)",
       "     ellipsisPosition=4: at the beginning and at the end (...text...)"},
      {"By default \"maxWidth=-1\" and \"maxHeight=-1\" (no limit, no wrapping); for bar and Gantt charts \"maxWidth=-2\" and/or \"maxHeight=-2\" take the width or the height of the bar as the limit, which suits Gantt charts for project planning."},
  });
}

// The doubled backslash in "\\n" makes the reader see a backslash and an n, as they have to be
// typed; a single one would break the line in the description itself. Repetition in numbers: two
// texts A and B over five values give A, B, A, B, A. On pie charts the place decides, which is why
// the empty "||" has to stand first to drop the absolute values.
std::string getDescLabelTexts() {
  return describe({
      {"The LabelTexts() function gives texts to the data points; a format specifier always stands between two vertical bars \"|\" (all specifiers with examples in \"zkReference.pdf\")."},
      {"Texts may stand before and after a specifier.",
       "On pie charts two specifiers show the absolute values (the default) and the percentages, the first formatting the absolute and the second the percentage values; an empty specifier \"||\" in first place shows the percentages alone."},
      {"Texts and specifiers repeat periodically when there are more values than text arguments; without a specifier the default \"|u|\" applies, and \"\\n\" breaks a label into lines."},
  });
}

// The text names what can be varied and leaves out arguments and defaults. Being a single line, it
// passes through describe() unchanged.
std::string getDescLabelBackground() {
  return describe({
      {"The LabelBackground() function gives the labels a background whose color, pattern, border and shadow can be varied."},
  });
}

// The cases run from the special charts to "all other charts", so a chart type that gets a rule of
// its own needs a paragraph before that last one. In seven paragraphs with 13 lines there are 6 x
// 2 + 6 = 18 line ends. Offsets grow to the right and downwards: hOffset=5 with vOffset=-3 moves a
// label 5 right and 3 up. With lowerLimit=10 and upperLimit=50 a value of 30 is labelled and one
// of 5 is not.
std::string getDescLabelOptions() {
  return describe({
      {"The LabelOptions() function places the labels; where they go depends on the chart:"},
      {"• Location of the labels on non-stacked bar charts:",
       "The labels go outside the bars when there is room, else inside; location offers nine positions."},
      {"• Location of the labels on stacked charts:",
       "On stacked and proportional bar and area charts the labels sit in the middle of each section and location is ignored; totals or running totals are drawn and placed by the four label functions with \"seriesIndex=-1\" (\"seriesIndex=stacked\"), a series index that exists only in those four functions and only for stacked or proportional charts—the totals go outside (the default) or on the border of each section, with four constants for location; a label text of a single blank for all series hides the ordinary labels."},
      {"• Location of the labels on pie charts:",
       "Always outside; location is ignored. PieChartInnerLabelTexts() and PieChartCenterLabelText() place texts inside and in the center (details in \"zkTutorial.pdf\", Charts section)."},
      {"• Location of the labels on bubble charts:",
       "Centered by default (\"location=centerCenter\")."},
      {"• Location of the labels on all other charts:",
       "Above and to the right of the point by default; location offers nine positions."},
      {"hOffset and vOffset fine-tune the position: positive values move down and right, negative ones up and left; they are ignored on pie charts, where \"PieChartLabelOptions(;outerLabelOffset)\" gives a radial offset in percent of the segment length, a positive one widening the gap.",
       "lowerLimit and upperLimit label only the values above the lower and below the upper limit, for instance to skip narrow pie segments; on pie charts \"PieChartLabelOptions(useRelativeLimits)\" switches to relative limits in percent of the total."},
  });
}

// What is painted depends on where the call stands: inside a view it is the area of that view,
// elsewhere the whole drawing. The sign of the shadow offset follows the same axes as the label
// offsets, right and down being positive, so an offset of 3 shows the shadow at the bottom right
// and -3 at the top left.
std::string getDescBackground() {
  return describe({
      {"The Background() function sets a single-color background with a border and a shadow; without arguments it draws white with a black border one pixel wide and no shadow."},
      {"With no views, or outside the views, it applies to the whole drawing (views: see the Layout section)."},
      {"A positive shadow offset puts the shadow at the bottom right, a negative one at the top left."},
      {"Inside a view it applies to the background of that view."},
  });
}

// An empty sourceType counts as clipboard here, and sourceName then has no effect; a file or a
// resource therefore needs its constant written out. isProportional concerns only those ways of
// adjustment that resize the picture to the area, so crop and tile leave it without effect. The
// path rules and the format lists are a second copy of those in getDescPictureStyle() and have to
// be kept in step with them.
std::string getDescBackgroundPict() {
  return describe({
      {"The BackgroundPict() function uses a picture as the background; it comes from three sources:"},
      {"• Clipboard: (sourceType=clipboard)",
       "The clipboard is read when sourceType is the constant clipboard or is left empty; the 2nd argument sourceName then has no meaning."},
      {"• File: (sourceType=file)",
       "The path is absolute or relative to the folder of the current FileMaker Pro database file, with a slash \"/\" as separator and no blanks before or after it.",
       "Picture formats on Mac OS X: PDF, PICT, GIF, JPEG, PNG, BMP, TIFF.",
       "Picture formats on Windows: WMF, EMF, GIF, JPEG, PNG, BMP, TIFF."},
      {"• Resource: (sourceType=resource)",
       "zkGRAPH holds 42 gradient backgrounds in its resources, chosen by an index from 1 to 42 that must stand in double quotes; \"zkReference.pdf\" gives an overview.",
       "Please note that on Windows resources can swell a chart to several MB with the standard EMF output (not with the bitmap output); both formats are explained with OpenDrawing() in the Layout section."},
      {"The 3rd argument location offers nine positions, the 4th argument adjustment five ways of fitting the picture to the area, and the 5th argument isProportional keeps the ratio of width to height while fitting; it is ignored with \"adjustment=crop\" or \"adjustment=tile\"."},
  });
}

// Only the difference from Background() is told, so the defaults and the shadow rule have to be
// read in getDescBackground(). With x and y in the plane of the drawing and z towards the viewer,
// "xz" and "yz" are planes that only a three-dimensional chart has, which is why two-dimensional
// ones are limited to "xy" and "all".
std::string getDescChartBackground() {
  return describe({
      {"The ChartBackground() function is built like Background() but for its 1st argument planeIndex, and its area is the grid area of the chart only: two-dimensional charts take the constants \"xy\" or \"all\", three-dimensional bar and Gantt charts also \"xz\" and \"yz\"; the z-axis points towards the viewer."},
  });
}

#else

// Here begins the German set of the same operations, compiled in place of the one above when
// ZK_EDITION_GERMAN is defined. Function names and constants such as oval or transparent are not
// translated, since they are typed into formulas as they stand; the argument names are:
// appearanceConstants is darstellung, startAngle is startwinkel. Literals with umlauts depend on
// the file being read in its own encoding.
std::string getDescPolarChart() {
  return describe({
      {"Die Funktion PolarChart() zeichnet zweidimensionale Werte in Polarkoordinaten; die Serien von ChartData() werden paarweise genommen: die 1. Serie liefert die x-Werte und die 2. die y-Werte der ersten Diagrammserie, die 3. und 4. die der zweiten, und so weiter."},
      {"Das 1. Argument darstellung legt Form und Anzeigeoptionen fest: \"darstellung=oval\" ergibt eine elliptische Form, die den verfügbaren Bereich ausfüllt (voreingestellt ist die Form rund), \"darstellung=symbol\", \"darstellung=shadow\" und \"darstellung=label\" fügen Symbole, Schatten und Beschriftungen hinzu; alle Optionen werden mit einem Pluszeichen \"+\" kombiniert.",
       "Füllungen, Rahmen, Symbole und Schatten werden mit FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle() und ShadowStyle() verändert, die Beschriftungen mit den vier Beschriftungsfunktionen LabelTexts(), LabelStyle(), LabelBackground() und LabelOptions() (siehe Abschnitt Stile)."},
      {"Voreingestellt bilden die Punkte einer Serie ein Polygon; \"FillStyle(;;transparent)\" zusammen mit \"BorderStyle(;none)\" lässt nur die Symbole stehen."},
      {"Die Texte der Achsenbeschriftungen kommen aus AxisLabelText() (siehe Abschnitt Achsen). Voreingestellt beginnen die Achsen und ihre Beschriftungen oben (12 Uhr) und laufen im Uhrzeigersinn über 360°; startwinkel und öffnungswinkel legen die Lage der 0-Grad-Linie sowie Richtung und Umfang des Rasters fest: ein Startwinkel über null verschiebt alle Achsen im Uhrzeigersinn, ein negativer gegen den Uhrzeigersinn; alle Winkel liegen im Bereich von ±360 Grad, 0 Grad oben (12 Uhr), 90 rechts (3 Uhr) und -90 links (9 Uhr)."},
  });
}

// skalenachse, rasterform, pfeileHinzufügen, polygonNichtSchließen and achsenanzahl follow the
// order of the English arguments, so a position given in one edition is valid in the other. The
// default of 12 axes again means steps of 30 degrees on a full circle, and skalenachse=0 is no
// axis but the switch that hides the scale.
std::string getDescPolarChartOptions() {
  return describe({
      {"Die Funktion PolarChartOptions() verändert Polardiagramme."},
      {"Zu beachten ist, dass PolarChartOptions() nach PolarChart() angegeben wird."},
      {"Das 1. Argument skalenachse wählt die Achse, welche die Skala trägt, voreingestellt die erste bei 0 Grad (\"skalenachse=1\"); \"skalenachse=0\" zeigt keine Skala."},
      {"Das 2. Argument rasterform ergibt das voreingestellte ovale Raster (\"rasterform=oval\"), ein polygonales (\"rasterform=poly\") oder keines (\"rasterform=none\"); auch \"GridLocation(;none)\" blendet das Raster aus."},
      {"\"pfeileHinzufügen=on\" fügt Pfeile vom Mittelpunkt aus hinzu, die mit ArrowStyle() gestaltet werden (siehe Abschnitt Stile)."},
      {"Mit \"FillStyle(;;transparent)\" bleibt der Rahmen als geschlossene Linie stehen; das 4. Argument \"polygonNichtSchließen=on\" lässt das Stück vom letzten Punkt zurück zum ersten weg."},
      {"Das 5. Argument achsenanzahl legt die Anzahl der radialen Rasterlinien (Achsen) fest, voreingestellt 12."},
  });
}

// The paragraph on darstellung is the same as in the German getDescPolarChart(), so both copies
// change together. This text goes on to advise a polygonal grid for wedges; that setting is
// rasterform=poly in RadarChartOptions(), not an argument of RadarChart(). As the longest series
// sets the axes, series of 4 and 6 values give 6 axes in steps of 60 degrees.
std::string getDescRadarChart() {
  return describe({
      {"Die Funktion RadarChart() ordnet die Werte entlang radialer Achsen an; die gro\u0308ßte Anzahl von Werten einer Serie bestimmt die Anzahl der Achsen, und voreingestellt bilden die Werte einer Serie ein Polygon."},
      {"Das 1. Argument darstellung legt Form und Anzeigeoptionen fest: \"darstellung=oval\" ergibt eine elliptische Form, die den verfügbaren Bereich ausfüllt (voreingestellt ist die Form rund), \"darstellung=symbol\", \"darstellung=shadow\" und \"darstellung=label\" fügen Symbole, Schatten und Beschriftungen hinzu; alle Optionen werden mit einem Pluszeichen \"+\" kombiniert.",
       "Füllungen, Rahmen, Symbole und Schatten werden mit FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle() und ShadowStyle() verändert, die Beschriftungen mit den vier Beschriftungsfunktionen LabelTexts(), LabelStyle(), LabelBackground() und LabelOptions() (siehe Abschnitt Stile)."},
      {"Werden Füllung und Rahmen mit \"FillStyle(;;transparent)\" und \"BorderStyle(;none)\" ausgeblendet, bleiben nur die Symbole."},
      {"Die Texte der Achsenbeschriftungen kommen aus AxisLabelText() (siehe Abschnitt Achsen); Netzdiagramme verwenden immer den Achsenindex 1 und ignorieren gro\u0308ßere Indizes. Voreingestellt beginnen die Achsen und ihre Beschriftungen oben (12 Uhr) und laufen im Uhrzeigersinn über 360°; startwinkel und öffnungswinkel legen die erste Achse sowie Richtung und Umfang der Achsen fest: ein Startwinkel über null verschiebt alle Achsen im Uhrzeigersinn, ein negativer gegen den Uhrzeigersinn; alle Winkel liegen im Bereich von ±360 Grad, 0 Grad oben (12 Uhr), 90 rechts (3 Uhr) und -90 links (9 Uhr)."},
      {"Das 4. Argument \"intervalleVerschieben=on\" zeichnet die Werte als Keile zwischen den Achsen statt als Punkte auf ihnen; dazu passt ein polygonales Raster besser als gekrümmte Rasterlinien."},
  });
}

// The last three paragraphs repeat those of the German polar options word for word; the paragraph
// on achsenanzahl is absent because RadarChart() derives the number of axes from the data. The
// quotation marks inside the literals are escaped, as the user is meant to see them around each
// setting.
std::string getDescRadarChartOptions() {
  return describe({
      {"Die Funktion RadarChartOptions() verändert Netzdiagramme."},
      {"Zu beachten ist, dass RadarChartOptions() nach RadarChart() angegeben wird."},
      {"Das 1. Argument skalenachse wählt die Achse, welche die Skala trägt, voreingestellt die erste (\"skalenachse=1\"); \"skalenachse=0\" zeigt keine Skala."},
      {"Das 2. Argument rasterform ergibt das voreingestellte ovale Raster (\"rasterform=oval\"), ein polygonales (\"rasterform=poly\") oder keines (\"rasterform=none\"); auch \"GridLocation(;none)\" blendet das Raster aus."},
      {"\"pfeileHinzufügen=on\" fügt Pfeile vom Mittelpunkt aus hinzu, die mit ArrowStyle() gestaltet werden (siehe Abschnitt Stile)."},
      {"Mit \"FillStyle(;;transparent)\" bleibt der Rahmen als geschlossene Linie stehen; das 4. Argument \"polygonNichtSchließen=on\" lässt das Stück vom letzten Punkt zurück zum ersten weg."},
  });
}

// The marker arguments come in four pairs, one for each price, so their names vary only in the
// first part: hoch, tief, schluss and anfangs. The lengths are relative to the interval: at an
// interval of 40 pixels a length of 25 gives a marker of 10. With intervalleVerschieben=on a line
// moves by half of that interval, 20 pixels.
std::string getDescHighLowChart() {
  return describe({
      {"Die Funktion HighLowChart() zeigt Wertebereiche aus mindestens zwei Datenserien: die Höchstwerte sind die 1. und die Tiefstwerte die 2. Serie von ChartData()."},
      {"Das 3. Argument balkentyp nimmt zwei Werte (\"balkentyp=highLow\", Voreinstellung), drei (\"balkentyp=highLowClose\") oder vier (\"balkentyp=highLowCloseOpen\"), benannt nach Aktienkursen—Höchst-, Tiefst-, Schluss- und Eröffnungskurs; die Schlusskurse sind die 3. und die Eröffnungskurse die 4. Serie."},
      {"Das 2. Argument \"intervalleVerschieben=on\" verschiebt die Linien um ein halbes Intervall in die Mitte der Intervalle."},
      {"Marker für Tiefst- und Eröffnungskurse zeigen meist nach links, die für Höchst- und Schlusskurse nach rechts: die Argumente hochMarkerAusrichtung, tiefMarkerAusrichtung, schlussMarkerAusrichtung und anfangsMarkerAusrichtung richten sie links, rechts oder mittig aus (Voreinstellung), und hochMarkerLänge, tiefMarkerLänge, schlussMarkerLänge und anfangsMarkerLänge legen ihre Längen in Prozent der Intervallbreite fest."},
      {"\"darstellung=horizontal\" dreht das Diagramm um 90 Grad; auch die Symbol-, Schatten- und Beschriftungsoptionen stehen zur Verfügung, und alle werden mit einem Pluszeichen \"+\" kombiniert."},
      {"Das Diagramm wird mit LineStyle(), SymbolStyle(), ShadowStyle() und den vier Beschriftungsfunktionen gestaltet."},
  });
}

// The fill tells the direction of the price: opening at 30 and closing at 28 gives a filled
// rectangle, closing at 33 an empty one. abstand is measured against the rectangle, so abstand=50
// divides 90 pixels into a rectangle of 60 and a gap of 30.
std::string getDescCandlestickChart() {
  return describe({
      {"Die Funktion CandlestickChart() zeigt Aktienkurse aus vier Serien von ChartData() (Höchst-, Tiefst-, Schluss- und Eröffnungskurs): Höchst- und Tiefstkurs sind durch eine Linie verbunden, Eröffnungs- und Schlusskurs begrenzen ein Rechteck, das gefüllt ist, wenn der Schlusskurs unter dem Eröffnungskurs liegt, und leer, wenn er darüber liegt."},
      {"\"darstellung=horizontal\" dreht das Diagramm um 90 Grad und \"darstellung=shadow\" fügt einen Schatten hinzu; beide werden mit einem Pluszeichen \"+\" kombiniert.",
       "Das Diagramm wird mit FillStyle(), PictureStyle(), BorderStyle() und ShadowStyle() gestaltet."},
      {"Das 2. Argument abstand legt den Abstand in Prozent der Rechteckbreite fest, voreingestellt gleich dieser (\"abstand=100\"); über 100 (z.B. \"abstand=400\") werden die Rechtecke schmaler und die Abstände breiter, unter 100 (z.B. \"abstand=50\") umgekehrt."},
      {"Optionale Marker: das 4. und 5. Argument, hochMarkerLänge und hochMarkerAusrichtung, dienen den Höchstwerten, das 6. und 7., tiefMarkerLänge und tiefMarkerAusrichtung, den Tiefstwerten; die Längen werden in Prozent der Rechteckbreite angegeben, die Ausrichtung ist links, rechts oder mittig."},
  });
}

// The label "[2,4)" includes its lower and excludes its upper limit, so 2 is counted in it and 4
// in the next bin. klassenanzahl counts the inner bins only, which gives 3 + 2 = 5 shown. The bar
// arguments are explained in the text of BarChart(), to which this one points.
std::string getDescHistogram() {
  return describe({
      {"Die Funktion Histogram() wertet Häufigkeitsverteilungen aus und zeichnet sie: voreingestellt reicht der Bereich vom kleinsten bis zum größten Wert von ChartData() in zehn Klassen; minWert, maxWert und klassenanzahl von HistogramRange() legen den Bereich und die Anzahl der Klassen fest. Voreingestellt kommen zwei Randklassen hinzu, so dass \"klassenanzahl=3\" fünf Klassen zeigt; die Klassen werden mit ihren Grenzen in Klammern beschriftet, \"[2,4)\" enthält die Werte von 2 bis ausschließlich 4."},
      {"Die Balken folgen den Argumenten darstellung, kategorienabstand und serienabstand von Histogram(), die bei BarChart() erklärt sind."},
  });
}

// The same numbers as in the German getDescHistogram() are used on purpose of consistency: a
// reader who sees both texts finds 3 bins asked for and 5 shown. Both examples hold only while
// endenHinzufügen keeps its default.
std::string getDescHistogramRange() {
  return describe({
      {"minWert, maxWert und klassenanzahl legen den Bereich und die Anzahl der Klassen eines Histogramms fest; voreingestellt kommen zwei Randklassen hinzu, so dass \"klassenanzahl=3\" fünf Klassen ergibt."},
      {"Zu beachten ist, dass HistogramRange() nach Histogram() angegeben wird."},
  });
}

// sortierindex packs two things into one number: the sign gives the direction and the rest the
// series, so -2 sorts by the 2nd series in descending and 2 in ascending order. Series are
// numbered from 1, which leaves 0 free to mean unsorted. Once werteZählen=on is set, the range and
// both interval arguments no longer matter.
std::string getDescHistogramOptions() {
  return describe({
      {"Das 1. Argument \"werteZählen=on\" zählt die Werte nur nach ihrer Häufigkeit, ohne Intervalle; HistogramRange(), inHöheresIntervall und endenHinzufügen werden dann ignoriert."},
      {"Zu beachten ist, dass HistogramOptions() wie HistogramRange() nach Histogram() angegeben wird."},
      {"Das 2. Argument inHöheresIntervall gibt Werte, die genau auf einer Grenze liegen, voreingestellt der höheren Klasse (\"inHöheresIntervall=on\") oder der niedrigeren (\"inHöheresIntervall=off\")."},
      {"Das 3. Argument \"endenHinzufügen=off\" unterdrückt die beiden zusätzlichen Randklassen."},
      {"Das 4. Argument frequenzlinien bietet vier Konstanten für Frequenzlinien, die mit LineStyle() gestaltet werden (siehe Abschnitt Stile)."},
      {"Das 5. Argument sortierindex sortiert die Häufigkeiten einer Serie: ein negativer Serienindex absteigend, ein positiver aufsteigend, und 0 lässt sie unsortiert (Voreinstellung)."},
  });
}

// The four percentiles belong in rising order from unteresWhiskerPerzentil to
// oberesWhiskerPerzentil, by default 10, 25, 75 and 90. The quartile setting keeps the box at 25
// and 75 and widens only the whiskers, to 0 and 100. The percent signs stand single, because the
// text passes through no formatter.
std::string getDescBoxPlot() {
  return describe({
      {"Die Funktion BoxPlot() zeichnet Box-Plots (Box-Whisker-Diagramme), die statistische Verteilungen zeigen."},
      {"Das 1. Argument darstellung legt die Anzeigeoptionen \"darstellung=horizontal\", \"darstellung=symbol\" und \"darstellung=shadow\" fest, die mit einem Pluszeichen \"+\" kombiniert werden.",
       "Das Diagramm wird nur mit BorderStyle(), SymbolStyle() und ShadowStyle() gestaltet."},
      {"Die Box reicht von unteresBoxPerzentil (voreingestellt 25 Prozent) bis oberesBoxPerzentil (75), die Whisker von unteresWhiskerPerzentil (10) bis oberesWhiskerPerzentil (90)."},
      {"Für Quartile stellen Sie die Box auf 75% und 25% (das 3. und das 1. Quartil; der Median ist das 2. Quartil, das 50%-Perzentil) und die Whisker auf 100% und 0%."},
  });
}

// The paragraph on quartiles is the same as in the German getDescBoxPlot(), so a change to it is
// made in both places. It speaks of arguments of BoxPlot(), not of this function. Ten paragraphs
// of one line give 9 x 2 = 18 line ends. istPerzentilGrafik=on makes the box reach as far as the
// whiskers, by default from 10 to 90 instead of 25 to 75.
std::string getDescBoxPlotOptions() {
  return describe({
      {"Zu beachten ist, dass BoxPlotOptions() nach BoxPlot() angegeben wird; die Funktion bietet viele Optionen."},
      {"Das 1. Argument boxabstand legt den Abstand zwischen den Serien in Prozent der Boxbreite fest, voreingestellt gleich dieser (\"boxabstand=100\"); \"boxabstand=400\" ergibt schmalere und \"boxabstand=50\" breitere Boxen."},
      {"\"istPerzentilGrafik=on\" (2. Argument) dehnt die Box bis zum Whisker-Perzentil."},
      {"\"boxFüllen=on\" (3. Argument) füllt die Box, wie FillStyle() oder PictureStyle() es festlegen."},
      {"\"mittelwertZeigen=on\" und \"medianZeigen=on\" fu\u0308gen Linien für Mittelwert und Median hinzu; die Mittelwertlinie wird wie der Rahmen gezeichnet (BorderStyle()), die Medianlinie mit LineStyle()."},
      {"\"nurAusreisserZeigen=on\" beschränkt die Symbole auf die Werte außerhalb des Whisker-Perzentils; die Symbole kommen aus \"darstellung=symbol\" in BoxPlot()."},
      {"\"nurEndstricheZeigen=on\" entfernt die Linien zwischen der Box und den Endstrichen der Whisker."},
      {"Das letzte Argument endstrichlänge legt die Länge der Endstriche in Prozent der Boxbreite fest, voreingestellt 50 (die halbe Box)."},
      {"Für Quartile stellen Sie die Box auf 75% und 25% (das 3. und das 1. Quartil; der Median ist das 2. Quartil, das 50%-Perzentil) und die Whisker auf 100% und 0%."},
      {"konfidenzintervall kerbt die Box ein, um ein gegebenes Konfidenzintervall zu zeigen."},
  });
}

// The overview of the colours is named by the file name of this edition, zkReferenz.pdf, where the
// English texts name zkReference.pdf; a paragraph copied over from the other half needs that name
// changed as well as the argument names.
std::string getDescFillStyle() {
  return describe({
      {"Die Funktion FillStyle() gibt jeder Serie ihre eigene Füllfarbe und ihr eigenes Muster; Serien ohne eigene Füllung erhalten eine von 16 voreingestellten Füllfarben, die \"zkReferenz.pdf\" zeigt.",
       "Ohne Serienindex oder mit \"serienindex=all\" erhalten alle Serien dieselbe Füllung."},
  });
}

// The format lists stand on lines of their own below their headings here, so the file paragraph
// has 6 lines where the English one has 4. With 1, 2, 6, 3 and 1 lines that gives 4 x 2 + 8 = 16
// line ends. The format names and the range 1 to 42 are facts shared with the English text and
// change together with it.
std::string getDescPictureStyle() {
  return describe({
      {"Mit PictureStyle() können Bilder die Füllfarben ersetzen; sie kommen aus drei Quellen:"},
      {"• Zwischenablage: (quelle=clipboard)",
       "Die Zwischenablage wird gelesen, wenn quelle die Konstante clipboard ist; name wird dann ignoriert."},
      {"• Datei: (quelle=file)",
       "Der Pfad ist absolut oder relativ zum Ordner der aktuellen FileMaker Pro Datenbankdatei, mit einem Schrägstrich \"/\" als Trennzeichen und ohne Leerzeichen davor oder danach.",
       "Bildformate unter Mac OS X:",
       "PDF, PICT, GIF, JPEG, PNG, BMP, TIFF",
       "Bildformate unter Windows:",
       "WMF, EMF, GIF, JPEG, PNG, BMP, TIFF"},
      {"• Resource: (quelle=resource)",
       "zkGRAPH enthält in seinen Ressourcen 42 Bilder, gewählt durch einen Index von 1 bis 42, der in Anführungszeichen stehen muss; eine Übersicht gibt \"zkReferenz.pdf\".",
       "Zu beachten ist, dass Ressourcen unter Windows ein Diagramm mit der voreingestellten EMF-Ausgabe auf mehrere MB anwachsen lassen können (nicht mit der Bitmap-Ausgabe); beide Formate erklärt OpenDrawing() im Abschnitt Layout."},
      {"Bei Balkendiagrammen lassen sich die Bilder mit einem Skalierungswert skalieren und stapeln."},
  });
}

// linienführung takes the same numbers and constants as in getDescLineStyle(), but not every one
// of them works for borders, which is why these rows carry remarks on the chart types. The rows
// form one paragraph; splitting them into several would put empty lines into the list.
std::string getDescBorderStyle() {
  return describe({
      {"Alle Rahmen sind voreingestellt schwarz und ein Pixel breit; die Funktion BorderStyle() gibt jeder Serie ihren eigenen Rahmen, und bei einigen Diagrammen verändert das Argument linienführung den Verlauf des Rahmens:"},
      {"     0...none: Rahmen ausblenden",
       "     1...jump: (für Rahmen nicht unterstützt)",
       "     2...step: stufenförmiger Rahmen, nur Flächendiagramme",
       "     3...poly: polygonaler Rahmen (Voreinstellung)",
       "     4...smooth: geglätteter Rahmen, nur Flächen-, Netz- und Polardiagramme"},
      {"Die Glättung von \"linienführung=4\" nimmt einen zusätzlichen Parameter; eine Liste von Strichlängen und Lücken nach der Breite ergibt ein Strichmuster (siehe die Beispiele bei LineStyle())."},
  });
}

// In "4 0.5" the blank joins shape and smoothing into one argument, whereas the semicolon starts
// the next one. The dash lists work in the same way: "1 5 5" is a width of 1 with dash 5 and gap
// 5, repeating after 10. "Beispiele:" has its own line here, so the paragraphs have 1, 5, 7 and 6
// lines and give 3 x 2 + 15 = 21 line ends.
std::string getDescLineStyle() {
  return describe({
      {"Die Funktion LineStyle() gibt jeder Serie ihren eigenen Linienstil; Serien ohne eigenen erhalten eine von 16 voreingestellten Farben (Übersicht in \"zkReferenz\"), und das Argument linienführung verändert den Verlauf der Kurve:"},
      {"     0...none: Linie ausblenden",
       "     1...jump: nur waagrechte oder senkrechte Linien",
       "     2...step: stufenförmige Linie",
       "     3...poly: polygonale Linie (Voreinstellung)",
       "     4...smooth: geglättete Linie"},
      {"Die Glättung von \"linienführung=4\" nimmt einen zusätzlichen Parameter von 0 bis 2, voreingestellt 1.",
       "Beispiele:",
       "     LineStyle(all;4;1;darkBlue) // Glättung: 1.0 (Voreinstellung)",
       "     LineStyle(all;4 0;1;darkBlue) // Glättung: 0.0 (polygonal)",
       "     LineStyle(all;4 0.5;1;darkBlue) // Glättung: 0.5",
       "     LineStyle(all;smooth 0.5) // nicht erlaubt!",
       "     LineStyle(all;smooth,0.5) // nicht erlaubt!"},
      {"Eine Liste von Strichlängen und Lücken nach der Breite ergibt ein Strichmuster.",
       "Beispiele:",
       "     LineStyle(all;poly;1) // durchgezogene Linie (Voreinstellung)",
       "     LineStyle(all;poly;1 2 2) // gepunktete Linie",
       "     LineStyle(all;poly;1 5 5) // gestrichelte Linie (5 Pixel lang)",
       "     LineStyle(all;poly;2 9 4 2 4) // Strich-Punkt-Linie"},
  });
}

// Series without a symbol of their own draw on 12 of the 18 symbols. Using a character of a font
// instead takes three calls: LabelTexts() supplies the character, LabelStyle() the font and
// LabelOptions() the position, each explained in its own text below.
std::string getDescSymbolStyle() {
  return describe({
      {"Die Funktion SymbolStyle() gibt jeder Serie ihr eigenes Symbol; Serien ohne eigenes erhalten eines von 12 voreingestellten der 18 verfügbaren Symbole (Übersicht in \"zkReferenz.pdf\")."},
      {"Zeichen einer Schrift können als Symbole dienen und werden mit PostScript- oder TrueType-Schriften in hoher Qualität gedruckt; LabelTexts() und LabelStyle() legen sie fest und LabelOptions() platziert sie genau."},
      {"Auch Blasendiagramme können Symbole zeigen, und PictureStyle() kann Bilder aus einer Datei als Symbole verwenden."},
  });
}

// Colour and offset named here are the defaults that apply without a call; the switch that shows a
// shadow on a chart at all is the constant shadow in the argument darstellung of the chart
// function.
std::string getDescShadowStyle() {
  return describe({
      {"Der voreingestellte Diagrammschatten ist grau mit einem Abstand von drei Pixeln; die Funktion ShadowStyle() verändert ihn."},
  });
}

// pfeilposition only moves the head along an arrow. Whether arrows are drawn is decided by
// pfeileHinzufügen=on in the options of the polar or radar chart, whose texts send the reader here
// for the style.
std::string getDescArrowStyle() {
  return describe({
      {"Netz- und Polardiagramme können Pfeile vom Mittelpunkt zu jedem Diagrammpunkt tragen, voreingestellt schwarz und ein Pixel breit; die Funktion ArrowStyle() legt das Aussehen von Pfeilen und Spitzen für jede Serie getrennt fest.",
       "Das Argument pfeilposition setzt die Spitze an das Ende (Voreinstellung), an den Anfang oder an beide Enden."},
  });
}

// neigungswinkel counts from 3 o'clock, unlike startwinkel in the polar and radar texts, which
// counts from 12 o'clock; the same 90 therefore points down here and to the right there. For a bar
// 80 pixels wide, maxBreite=-2 wraps at 80, maxBreite=50 at 50 and maxBreite=-1 not at all. Text
// left over after maxHöhe is cut as auslassungsPosition says, so position 0 is the one that leaves
// no trace of the cut.
std::string getDescLabelStyle() {
  return describe({
      {"Die Funktion LabelStyle() gibt den Beschriftungen einen Textstil, für jede Serie getrennt."},
      {"Das Argument ausrichtung setzt mehrzeilige Texte linksbündig (\"ausrichtung=left\", Voreinstellung), zentriert (\"ausrichtung=center\") oder rechtsbündig (\"ausrichtung=right\")."},
      {"Das 7. Argument neigungswinkel dreht die Texte, positive Winkel im und negative gegen den Uhrzeigersinn, im Bereich von ±360 Grad; 0 Grad ist waagrecht (3 Uhr)."},
      {"Mit \"maxBreite>0\" werden lange Texte zu Fließtext umbrochen und maxHöhe begrenzt die Höhe des Blocks – Text, der nicht passt, wird gekürzt, wie auslassungsPosition es angibt. Fünf Möglichkeiten stehen zur Verfügung:"},
      {"     auslassungsPosition=0: am Ende, ohne Punkte",
       "     auslassungsPosition=1: am Anfang (...Text)",
       "     auslassungsPosition=2: in der Mitte (Text...Text)",
       "     auslassungsPosition=3: am Ende (Text...) (Voreinstellung)",
       "     auslassungsPosition=4: am Anfang und am Ende (...Text...)"},
      {"Voreingestellt sind \"maxBreite=-1\" und \"maxHöhe=-1\" (keine Grenze, kein Umbruch).",
       "Bei Balken- und Gantt-Diagrammen nehmen \"maxBreite=-2\" und/oder \"maxHöhe=-2\" die Breite oder Höhe des Balkens als Grenze, was zu Gantt-Diagrammen für die Projektplanung passt."},
  });
}

// "\\n" is written with two backslashes so that the user reads the two characters to type. Texts
// are reused in turn when there are fewer than values: three texts over seven values run 1, 2, 3,
// 1, 2, 3, 1. That also means one text is enough to label a whole series alike.
std::string getDescLabelTexts() {
  return describe({
      {"Die Funktion LabelTexts() gibt den Datenpunkten Texte; ein Formatbezeichner steht immer zwischen zwei senkrechten Strichen \"|\" (alle Bezeichner mit Beispielen in \"zkReferenz.pdf\")."},
      {"Vor und nach einem Bezeichner dürfen Texte stehen.",
       "Bei Kreisdiagrammen zeigen zwei Bezeichner die Absolutwerte (Voreinstellung) und die Prozentwerte, der erste formatiert die Absolut- und der zweite die Prozentwerte; ein leerer Bezeichner \"||\" an erster Stelle zeigt nur die Prozentwerte."},
      {"Texte und Bezeichner wiederholen sich periodisch, wenn es mehr Werte als Textargumente gibt; ohne Bezeichner gilt die Voreinstellung \"|u|\", und \"\\n\" bricht eine Beschriftung um."},
  });
}

// This text is kept apart from getDescLabelStyle(), which covers the lettering itself: font
// settings, alignment, angle and limits are found there, while everything behind the letters
// belongs here.
std::string getDescLabelBackground() {
  return describe({
      {"Die Funktion LabelBackground() gibt den Beschriftungen einen Hintergrund, dessen Farbe, Muster, Rahmen und Schatten verändert werden können."},
  });
}

// The value -1 of serienindex does not pick a series but the totals of a stack, so the ordinary
// placement constants do not apply to it and four others do. To show totals alone, the labels of
// all series get a single blank as text. With relativeGrenzen a limit is read as percent of the
// sum: for a total of 200 and untereGrenze=5, segments above 10 are labelled.
std::string getDescLabelOptions() {
  return describe({
      {"Die Funktion LabelOptions() platziert die Beschriftungen; wohin sie kommen, hängt vom Diagramm ab:"},
      {"• Platzierung der Beschriftung bei nicht gestapelten Balkendiagrammen:",
       "Die Beschriftungen stehen außerhalb der Balken, wenn Platz ist, sonst innerhalb; platzierung bietet neun Positionen für nicht gestapelte Balkendiagramme, nicht gestapelte Histogramme und Gantt-Diagramme."},
      {"• Platzierung der Beschriftung bei gestapelten Diagrammen:",
       "Bei gestapelten und proportionalen Balken- und Flächendiagrammen stehen die Beschriftungen in der Mitte jedes Abschnitts und platzierung wird ignoriert; Summen oder laufende Summen zeichnen und platzieren die vier Beschriftungsfunktionen mit \"serienindex=-1\" (\"serienindex=stacked\"), einem Serienindex, den es nur in diesen vier Funktionen und nur bei gestapelten oder proportionalen Diagrammen gibt—die Summen stehen außerhalb (Voreinstellung) oder auf dem Rand jedes Abschnitts, mit vier Konstanten für platzierung, und die gewöhnlichen Platzierungskonstanten werden mit \"serienindex=-1\" ignoriert; ein Beschriftungstext aus einem Leerzeichen für alle Serien blendet die gewöhnlichen Beschriftungen aus."},
      {"• Platzierung der Beschriftung bei Kreisdiagrammen:",
       "Immer außerhalb; platzierung wird ignoriert. PieChartInnerLabelTexts() und PieChartCenterLabelText() platzieren Texte innerhalb und in der Mitte (Einzelheiten in \"zkTutorial.pdf\", Abschnitt Diagramme)."},
      {"• Platzierung der Beschriftung bei Blasendiagrammen (bubble charts):",
       "Voreingestellt zentriert (\"platzierung=centerCenter\")."},
      {"• Platzierung der Beschriftung bei allen anderen Diagrammen:",
       "Voreingestellt über und rechts vom Punkt; platzierung bietet neun Positionen."},
      {"hVersatz und vVersatz verfeinern die Position: positive Werte verschieben nach unten und rechts, negative nach oben und links; bei Kreisdiagrammen werden sie ignoriert, dort gibt \"PieChartLabelOptions(;äussererAbstand)\" einen radialen Abstand in Prozent der Segmentlänge, ein positiver vergrößert den Abstand.",
       "untereGrenze und obereGrenze beschriften nur die Werte über der unteren und unter der oberen Grenze, etwa um schmale Kreissegmente auszulassen; bei Kreisdiagrammen schaltet \"PieChartLabelOptions(relativeGrenzen)\" auf relative Grenzen in Prozent der Summe um."},
  });
}

// Four short paragraphs keep the scope rules apart: whole drawing without views, one view when
// called inside it. The same call can therefore appear once for the drawing and again in a view.
// The shadow direction, positive to the bottom right, agrees with the positive label offsets in
// getDescLabelOptions().
std::string getDescBackground() {
  return describe({
      {"Die Funktion Background() legt einen einfarbigen Hintergrund mit Rahmen und Schatten fest; ohne Argumente zeichnet sie weiß mit einem schwarzen, ein Pixel breiten Rahmen und ohne Schatten."},
      {"Ohne Ansichten oder außerhalb der Ansichten gilt sie für die ganze Zeichnung (Ansichten: siehe Abschnitt Layout)."},
      {"Ein positiver Schattenabstand setzt den Schatten nach rechts unten, ein negativer nach links oben."},
      {"Innerhalb einer Ansicht gilt sie für den Hintergrund dieser Ansicht."},
  });
}

std::string getDescBackgroundPict() {
  return describe({
      {"Die Funktion BackgroundPict() verwendet ein Bild als Hintergrund; es kommt aus drei Quellen:"},
      {"• Zwischenablage: (quelle=clipboard)",
       "Die Zwischenablage wird gelesen, wenn quelle die Konstante clipboard ist oder leer bleibt; das 2. Argument name hat dann keine Bedeutung."},
      {"• Datei: (quelle=file)",
       "Der Pfad ist absolut oder relativ zum Ordner der aktuellen FileMaker\u00a0Pro Datenbankdatei, mit einem Schrägstrich\u00a0\"/\" als Trennzeichen und ohne Leerzeichen davor oder danach.",
       "Bildformate unter Mac\u00a0OS X:",
       "PDF, PICT, GIF, JPEG, PNG, BMP, TIFF",
       "Bildformate unter Windows:",
       "WMF, EMF, GIF, JPEG, PNG, BMP, TIFF"},
      {"• Resource: (quelle=resource)",
       "zkGRAPH enthält in seinen Ressourcen 42 Verlaufsbilder, gewählt durch einen Index von 1 bis 42, der in Anführungszeichen stehen muss; eine Übersicht gibt \"zkReferenz.pdf\".",
       "Zu beachten ist, dass Ressourcen unter Windows ein Diagramm mit der voreingestellten EMF-Ausgabe auf mehrere MB anwachsen lassen können (nicht mit der Bitmap-Ausgabe); beide Formate erklärt OpenDrawing() im Abschnitt Layout."},
      {"Das 3. Argument platzierung bietet neun Positionen, das 4. Argument angleichung fünf Arten, das Bild an die Fläche anzupassen, und das 5. Argument istProportional behält beim Anpassen das Verhältnis von Breite zu Höhe bei; es wird bei \"angleichung=crop\" oder \"angleichung=tile\" ignoriert."},
  });
}

// The whole description is one literal, with the reference to Background() at its end standing in
// for defaults, border and shadow. "xz" and "yz" are named for three-dimensional bar and Gantt
// charts only; a two-dimensional chart is left with "xy" and "all".
std::string getDescChartBackground() {
  return describe({
      {"Die Funktion ChartBackground() ist bis auf ihr 1. Argument ebenenindex wie Background() aufgebaut, und ihre Fläche ist nur die Rasterfläche des Diagramms: zweidimensionale Diagramme nehmen die Konstanten \"xy\" oder \"all\", dreidimensionale Balken- und Gantt-Diagramme auch \"xz\" und \"yz\"; die z-Achse zeigt zum Betrachter; im Übrigen gilt das zu Background() Gesagte."},
  });
}

#endif

}  // namespace Descriptions
