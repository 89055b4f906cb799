// Descriptions of the layout, data, scatter, line, area, bar, Gantt, bubble and pie functions.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// This half is compiled when ZK_EDITION_GERMAN is not defined. The functions from here to the
// #else have counterparts of the same name and signature in the German half, so both halves at
// once would be duplicate definitions. The language is therefore fixed when the program is built,
// not while it runs. Since #ifndef asks whether the macro exists and not what it holds, defining
// it as 0 still selects German. Add, rename or remove a function in both halves together, or the
// two editions offer different sets.
std::string getDescAddArc() {
  // The outer braces hold groups, and an inner brace list holds the strings of one group. Mind the
  // commas between strings: without one, the compiler joins two neighbouring literals into a
  // single string and reports no error. The angles count clockwise from the top, not
  // counterclockwise from the right as in mathematics, so -90 and 270 both name 9 o'clock.
  // getDescPieChart() explains the same convention; keep the two texts in step.
  return describe({
      {"The AddArc() function draws oval arcs whose line width, color and pattern can be varied."},
      {"The start angle and the arc angle lie within ±360 degrees: a startAngle of 0 degrees is at the top (12 o'clock), 90 degrees on the right (3 o'clock) and -90 degrees on the left (9 o'clock); a positive arc angle draws the arc clockwise, a negative one counterclockwise."},
  });
}

// Covers a call whose arguments are named by position (3rd, 4th, 5th), so a change in the argument
// order of OpenDrawing() must be followed in these ordinals as well as in the names. The
// antialiasing values combine like flags: 1 is objects, 2 is texts, and the default 3 = 1 + 2 is
// both.
std::string getDescOpenDrawing() {
  // The leading blanks in the value list belong to the text and set the list off from the sentence
  // that introduces it. Quotes inside a string need the backslash, otherwise the literal would end
  // at the first quoted setting such as "type=0".
  return describe({
      {"OpenDrawing() is the most important layout function: it sets the width and the height of the drawing in pixels and should be the first call of every chart script."},
      {"The 3rd argument type chooses the format of the drawing: \"type=0\" gives a vector format (the default; PDF on Mac OS X, EMF on Windows), \"type=1\" a bitmap format, which is useful where drawings are exchanged across platforms, and \"type=-1\" the PDF vector format on Windows."},
      {"The 4th argument antialiasing smooths the edges of the drawing:"},
      {"     0: no antialiasing",
       "     1: geometric objects",
       "     2: texts",
       "     3: geometric objects and texts (default)"},
      {"Comments:",
       "To show a drawing undistorted at its proper size in a FileMaker Pro container field, set the graphic format of the field in Layout mode to \"Reduce or Enlarge\" and switch off \"Maintain original proportions\".",
       "Under FileMaker Pro 7 on Mac OS X antialiasing works reliably only with \"type=1\"; this is corrected from FileMaker Pro 8 on."},
      {"The 5th argument targetName gives the file name that the dialog of the FileMaker Pro menu item \"Edit > Export Field Contents...\" offers."},
  });
}

// The freedom described for output functions such as SaveAsJPGFile() does not extend to the data
// file functions: getDescChartDataRead() and getDescChartDataWrite() place their statements
// between OpenDrawing() and CloseDrawing(). A change to this rule touches all three texts.
std::string getDescCloseDrawing() {
  return describe({
      {"The CloseDrawing() function is optional, has no arguments and can be the last call of a chart script.",
       "Output functions such as \"SaveAsJPGFile()\" may also stand outside OpenDrawing() and CloseDrawing()."},
  });
}

// The coordinate rule with numbers: in a view whose upper left-hand corner lies at 100, 50 in the
// drawing, a primitive placed at 10, 20 appears at 110, 70. Moving the view to 200, 50 moves the
// primitive to 210, 70 without a change to its own arguments.
std::string getDescOpenView() {
  return describe({
      {"OpenView() divides a drawing into views, rectangular regions of their own. Graphic primitives placed in a view move with the view, since all coordinates within a view refer to the upper left-hand corner of the view."},
      {"Charts and graphic primitives that lie partly or wholly outside a view are clipped; views can be nested."},
  });
}

// Counterpart of getDescOpenView(). The closing call matters once there are several views: because
// views can be nested, it marks where the commands of an inner view end.
std::string getDescCloseView() {
  return describe({
      {"The CloseView() function has no arguments and closes the commands of a view; with only one view it is not needed."},
  });
}

// The same four numbers mean two different rectangles. With a width of 400 and "isPlotArea=off",
// axes, title and legend must share the 400 pixels with the plot; with "isPlotArea=on" the plot
// area itself is 400 wide and those parts are not counted. This is why overlaid charts need "on":
// equal rectangles then give equal plot areas, whatever the size of the axis labels.
std::string getDescOpenChart() {
  return describe({
      {"The OpenChart() function places a chart precisely in a drawing or a view."},
      {"The 5th argument isPlotArea decides whether left, top, width and height give the whole chart area with axes, title and legend (\"isPlotArea=off\") or only the plot area (\"isPlotArea=on\"): \"isPlotArea=off\" serves to place several charts in one drawing, \"isPlotArea=on\" to align charts exactly or to overlay them."},
  });
}

// Follows the same pattern as getDescCloseView(): no arguments, and not needed for a single chart.
// With several charts it separates the commands that belong to one chart from those of the next.
std::string getDescCloseChart() {
  return describe({
      {"The CloseChart() function has no arguments and closes the commands of a chart; with only one chart it is not needed."},
  });
}

// The number rules hang together. The comma is a decimal mark, so "-8,00" is the one value -8 and
// "-,69" is -0.69; values can therefore be separated by white space but not by commas, and a
// thousands separator could not be told from a decimal mark. In E-format "-1.2e04" is -12000 and
// ".2e-3" is 0.0002. Other texts lean on these rules: getDescChartDataRead() names what it does
// not accept, and getDescChartDataUpperLimits() repeats the NULL example.
std::string getDescChartData() {
  // The // inside the quoted examples is text for the reader, not a C++ comment. The year window
  // works like this: in 2012 it reaches from 1942 to 2042, so 42 would fit both ends and is taken
  // as 2042, while 43 becomes 1943. A year later the border moves by one, and 43 becomes 2043. The
  // last two examples pass identical values on purpose: 1/2/2012 is Feb. 1 under dmy and Jan. 2
  // under mdy, so change both lines or neither.
  return describe({
      {"The ChartData() function passes the chart values to zkGRAPH; usually FileMaker Pro scripts copy them from database fields into the statement, as \"zkExamples.pdf\" explains. Dates and times may be passed instead of numbers, as the part on dates and times below explains."},
      {"The values of a data series are numbers separated by spaces, tabs or line feeds, written with a decimal point or a decimal comma, e.g.:",
       "     ChartData(-10 2.31 0 -,69 0.01 -8,00 .0)",
       "Numbers may be written in scientific notation (E-format), e.g.:",
       "     ChartData(-1.2e04 0.2E04 .2e-3)",
       "Missing values are written as NULL, in any letter case, e.g.:",
       "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)",
       "Thousands separators are not allowed, e.g.:",
       "     ChartData(1,234.56 12.345,67) // invalid!"},
      {"Several data series are separated by a semicolon \";\"."},
      {"The meaning of the data series depends on the chart — for one-dimensional charts one data series is one chart series, for two-dimensional charts the data series come in pairs of x- and y-values per chart series; the special assignments of the high-low and bubble charts are described in the Charts section."},
      {"“Entry of Date and Time”"},
      {"Dates are accepted, e.g.:",
       "     ChartData(1/1/2012 3/17/2012 3/18/2012 10/22/2012)",
       "and times are accepted, e.g.:",
       "     ChartData(1:00 8:32 14:01:38 23:22:11)",
       "Time stamps are written as a date and a time joined by an ampersand \"&\", as in 2012-01-01&11:22,",
       "or put together in double quotes, as in \"3/17/2012 18:33:00\"."},
      {"The parts of a date are separated by periods, slashes or hyphens, e.g.:",
       "     ChartData(1.1.2012 4/13/2012 2012-05-22)"},
      {"The parts of a time are separated by colons or apostrophes; typographical apostrophes (’ ‘) are not allowed, e.g.:",
       "     ChartData(0:22 11:22:33 3'13 14'05'22)"},
      {"The 1st argument dateOrder of DateTimeOptions() sets the order of day, month and year:"},
      {"     1...ymd: the order is: year, month, day. E.g.: 2012-08-14",
       "     2...mdy: the order is: month, day, year (default). E.g.: 8/14/2012",
       "     3...dmy: the order is: day, month, year. E.g.: 14.8.2012"},
      {"To avoid ambiguous dates (4/5/12 may be read the European or the American way), write the years with the century; a two-digit year becomes the four-digit year within the 70 years before or the 30 years after the current year (in 2012 the years 00 to 42 become 2000 to 2042 and 43 to 99 become 1943 to 1999; in 2013 the years 00 to 43 and 44 to 99).",
       "With day-month-year or month-day-year input set the order with DateTimeOptions(), which must stand before ChartData(); year-month-day with the century is always unambiguous.",
       "Examples:"},
      {"     ChartData(2012-02-01 2012-04-12) // Feb. 1, Apr. 12"},
      {"     DateTimeOptions(dmy) // European",
       "     ChartData(1/2/2012 12/4/2012) // Feb. 1, Apr. 12"},
      {"     DateTimeOptions(mdy) // American",
       "     ChartData(1/2/2012 12/4/2012) // Jan. 2, Dec. 4"},
  });
}

// An example of the two orders: the series 1 2 3 and 4 5 6 are entered as "1 2 3; 4 5 6" by
// default, and as "1 4; 2 5; 3 6" with "scanDirection=xyxy". The second form suits a loop over
// records, since one record delivers one value for each series. The option has to be known when
// the values are read, hence its place before ChartData(), whereas the limit functions stand after
// it.
std::string getDescChartDataOptions() {
  return describe({
      {"By default the values of a chart series are entered one after the other (\"scanDirection=xxyy\")."},
      {"\"scanDirection=xyxy\" takes the values transposed, with rows and columns switched; this lets one loop over FileMaker Pro records pass several data series at once."},
      {"ChartDataOptions() should stand before ChartData()."},
  });
}

// One text serves both limit functions, so it must keep naming both and stay correct for both. The
// limits themselves still count as valid, because the conditions are "less than" and "greater
// than": with 0 and 100 as limits, 0 and 100 are drawn, while a filler such as -1 is left out.
std::string getDescChartDataUpperLimits() {
  return describe({
      {"The ChartDataUpperLimits() and ChartDataLowerLimits() functions set an upper and a lower limit per data series: values less than minValue or greater than maxValue are not shown, so that incomplete data series can be drawn by giving the missing readings such \"invalid\" values."},
      {"Both functions should stand after ChartData()."},
      {"An easier way is to write NULL for the missing values, e.g.:",
       "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"},
  });
}

// Returns the text of the upper limits unchanged, since that text describes both functions
// together. Wording that suits one of them alone would also show up under the other.
std::string getDescChartDataLowerLimits() {
  return getDescChartDataUpperLimits();
}

// Reading from a file follows narrower rules than ChartData(): the E-format is not accepted, and
// ChartDataOptions() has no effect. Transposed input is therefore requested by the 2nd argument
// doTranspose and not by scanDirection.
std::string getDescChartDataRead() {
  // The separators are written with a double backslash so that the reader sees the characters \n
  // and \t. With a single backslash the string would contain a real line feed and a real tab, and
  // the defaults would be invisible in the text.
  return describe({
      {"The ChartDataRead() function reads the chart values from a text file instead of ChartData(); this also avoids the 64 kB limit of FileMaker Pro fields."},
      {"The 1st argument fileName is the name of the file with an optional path (see the \"Output section\" for details)."},
      {"By default one row of the file is one data series; \"doTranspose=on\" (2nd argument) reads the columns as data series."},
      {"The 3rd argument seriesSeparator and the 4th argument elementSeparator default to a line feed \"\\n\" and a tab \"\\t\"."},
      {"The values may be written with a decimal point or a decimal comma; thousands separators and the E-format are not accepted."},
      {"ChartDataOptions() is ignored with ChartDataRead()."},
      {"The statement may stand anywhere between OpenDrawing() and CloseDrawing() and may be repeated."},
  });
}

// The row separator named here is "\r", while getDescChartDataRead() names "\n"; likewise
// doTranspose is the 4th argument here and the 2nd there. The two texts look alike, so do not
// carry these details from one to the other.
std::string getDescChartDataWrite() {
  // How the format specifiers repeat: with two specifiers and five data series, series 1, 3 and 5
  // use the first and series 2 and 4 the second. With one specifier, the whole file is written in
  // that format.
  return describe({
      {"The ChartDataWrite() function saves the chart values in a text file."},
      {"The arguments fileName, fileFlag and creatorType are explained in the \"Output section\"."},
      {"By default one row of the file is written per data series; \"doTranspose=on\" (4th argument) writes the data series as columns."},
      {"The separators default to a carriage return \"\\r\" and a tab \"\\t\"."},
      {"Optional format specifiers can be given per data series; when there are fewer specifiers than series, they repeat periodically. The default specifier is \"|u|\"; all format specifiers are described in \"zkReference.pdf\"."},
      {"The numbers are written without thousands separator and always with the decimal point \".\", never with the comma \",\"."},
      {"The statement may stand before or after ChartData(), but always between OpenDrawing() and CloseDrawing()."},
      {"It may be repeated."},
  });
}

// Introduces the scheme that the following chart texts shorten: display options are joined with
// "+", as in "appearanceConstants=shadow+label", and the look comes from separate style functions.
// The four label functions are listed by name here, and later texts merely speak of "the four
// label style functions", so this list should stay complete.
std::string getDescScatterChart() {
  // The half interval of "doShiftIntervals=on" in numbers: with intervals 40 pixels wide, a symbol
  // moves by 20 pixels, from the edge of its interval to its middle.
  return describe({
      {"The ScatterChart() function serves to draw one-dimensional scatter charts."},
      {"The 1st argument appearanceConstants sets the display options: \"appearanceConstants=horizontal\" rotates the chart by 90 degrees, \"appearanceConstants=shadow\" and \"appearanceConstants=label\" add shadows and labels to the symbols; the options combine with a plus sign \"+\".",
       "The symbols and shadows are styled by SymbolStyle() and ShadowStyle(), the labels by LabelTexts(), LabelStyle(), LabelBackground() and LabelOptions() (see the Styles section)."},
      {"\"doShiftIntervals=on\" (2nd argument) moves the symbols by half an interval so that they sit in the middle of the intervals."},
  });
}

// Data series are used up in pairs: symbol series n takes its x-values from data series 2n-1 and
// its y-values from 2n, so the third symbol series uses data series 5 and 6. Swapping the two
// members of a pair exchanges the axes, which is how the missing horizontal option is replaced.
std::string getDescScatterChart2D() {
  return describe({
      {"The ScatterChart2D() function serves to draw two-dimensional scatter charts: data series 1 gives the x-values and data series 2 the y-values of the first symbol series, data series 3 and 4 those of the second, and so on."},
      {"The shadow and label options are the same as for one-dimensional scatter charts and combine with a plus sign \"+\"."},
      {"\"appearanceConstants=horizontal\" is not supported; swap the data series instead."},
  });
}

// Adds "symbol" to the options of the scatter chart, because the points of a line are not marked
// unless asked for. The reference to the limit functions belongs to getDescChartDataUpperLimits():
// a value outside the limits is not shown, and the line is interrupted there.
std::string getDescLineChart() {
  return describe({
      {"The LineChart() function serves to draw one-dimensional line charts."},
      {"The display options \"appearanceConstants=horizontal\", \"appearanceConstants=symbol\", \"appearanceConstants=shadow\" and \"appearanceConstants=label\" combine with a plus sign \"+\".",
       "Lines, symbols and shadows are styled by LineStyle(), SymbolStyle() and ShadowStyle(), the labels by the four label style functions (see the Styles section)."},
      {"\"doShiftIntervals=on\" (2nd argument) moves the points of the polygon to the middle of the intervals."},
      {"ChartDataLowerLimits() and ChartDataUpperLimits() give discontinuous lines (see the Data section)."},
  });
}

// Uses the pairing explained for ScatterChart2D(): four data series give two lines, the first from
// data series 1 and 2 and the second from 3 and 4. The horizontal option is absent from the list
// of options because the chart cannot be rotated.
std::string getDescLineChart2D() {
  return describe({
      {"The LineChart2D() function serves to draw two-dimensional line charts, whose x- and y-values come in pairs of data series per line series."},
      {"The symbol, shadow and label options combine with a plus sign \"+\"."},
      {"The chart cannot be rotated; swap the data series instead."},
  });
}

// The options stacked and proportional are not independent: proportional implies stacked, so
// asking for both gives nothing beyond proportional alone. As an example, the values 30 and 10 at
// one position have shares of 75 and 25 percent.
std::string getDescAreaChart() {
  return describe({
      {"The AreaChart() function serves to draw one-dimensional area charts."},
      {"The display options horizontal, symbol, shadow and label combine with a plus sign \"+\"."},
      {"The areas are styled by FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle() and ShadowStyle(), the labels by the four label style functions."},
      {"\"appearanceConstants=stacked\" stacks the areas and \"appearanceConstants=proportional\" draws them proportionally; proportional charts are always stacked."},
      {"The labelling of stacked charts is described in the Styles section."},
      {"\"doShiftIntervals=on\" (2nd argument) moves the points of the polygons to the middle of the intervals."},
  });
}

// Three settings depend on one another here. The line from useLineStyle joins the values, whereas
// the border also runs down the sides and along the base line. That base line lies at
// referenceValue, and the same value is where splitPosNegStacks separates the stacks: with the
// default 0, the values 5, -3 and 4 give one stack up to 9 and another down to -3.
std::string getDescAreaChartOptions() {
  // The closing rule about order, options after the chart function, returns in the texts for bar,
  // bubble and pie options. It is the opposite of ChartDataOptions(), which goes before
  // ChartData().
  return describe({
      {"\"useLineStyle=on\" adds a line drawn only between the chart values, whereas the default border surrounds the whole area with its sides and its base line.",
       "It serves, for instance, to draw an area and a line chart at once with the fill of one series made invisible; the line is styled by LineStyle(), whose 2nd argument (the shape of the curve) is ignored here."},
      {"The 2nd argument referenceValue sets the base line (default \"referenceValue=0\")."},
      {"By default positive values are stacked above and negative values below the reference line (\"splitPosNegStacks=on\"); \"splitPosNegStacks=off\" stacks them together."},
      {"AreaChartOptions() follows AreaChart(), since chart options should always be listed after the actual chart function."},
  });
}

// Both gaps are measured in bar widths, not pixels. For bars 20 pixels wide, "categoryGap=50"
// leaves 10 pixels between categories and "categoryGap=400" leaves 80. A seriesGap of -50 lets
// neighbouring bars overlap by half, and -100 moves a bar back by its full width onto the previous
// one. That explains the different default for stacked bars: at -100 the bars of a category share
// one position and can stand on top of each other.
std::string getDescBarChart() {
  // Floating bars depend on stacking: the invisible first series lifts the second one off the base
  // line. With the values 20 and 15, the visible bar reaches from 20 to 35.
  return describe({
      {"The BarChart() function serves to draw bar charts."},
      {"The display options horizontal, symbol, shadow and label combine with a plus sign \"+\"."},
      {"The bars are styled like the areas of area charts, by FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle(), ShadowStyle() and the four label style functions."},
      {"\"appearanceConstants=stacked\" stacks the bars and \"appearanceConstants=proportional\" draws them proportionally; proportional charts are always stacked."},
      {"Floating bars are made by making the first data series invisible."},
      {"The 2nd argument categoryGap and the 3rd argument seriesGap are given in percent of the bar width: \"categoryGap=100\" (the default) leaves one bar width between the categories,",
       "\"categoryGap=50\" halves it, \"categoryGap=0\" removes it and \"categoryGap=400\" makes it four bar widths."},
      {"Unstacked bars default to \"seriesGap=0\" (no space between the bars of a category); \"seriesGap=100\" inserts one bar width and a negative value overlaps the bars. Stacked bars default to \"seriesGap=-100\"; other values offset them."},
      {"The 4th argument barDepth gives the bars a three-dimensional depth in percent of the bar width."},
  });
}

// The color split is measured against referenceValue, not against zero: with "referenceValue=50" a
// value of 30 lies below and takes the style of the negative bars. Style indices alternate, so
// index 1 styles bars above the reference, index 2 bars below it, and index 3 bars above it again.
// Code or scripts that count style indices as chart series no longer match once the split is on.
std::string getDescBarChartOptions() {
  return describe({
      {"\"showConnectingLines=on\" joins the bars, which are usually stacked, by lines styled with LineStyle(); BarChartOptions() follows BarChart()."},
      {"The 2nd argument referenceValue sets the base line (default \"referenceValue=0\")."},
      {"\"makeColorSplit=on\" colors the bars above and below the reference value differently: style functions with odd series indices style the positive bars, those with even indices the negative bars; the legend does not show the split."},
  });
}

// The data have a different meaning from those of a bar chart: the two values of a series are
// positions, begin and end, and not heights. A series with the dates 3/1/2012 and 3/15/2012 gives
// one bar between these days. With fewer than two values a task has no extent.
std::string getDescGanttChart() {
  // categoryGap has the unit and the default of BarChart(), 100 for one bar width. There is no
  // seriesGap, so barDepth is the 3rd argument here and the 4th in getDescBarChart().
  return describe({
      {"Gantt charts lay out time-dependent tasks, for instance in project management; the chart type was first used in 1917."},
      {"The GanttChart() function takes at least two values per data series in ChartData(), the begin and the end of a task; more than two values per series divide a task into parts.",
       "The display options horizontal, shadow and label combine with a plus sign \"+\"; the bars are styled by FillStyle(), PictureStyle(), BorderStyle(), ShadowStyle() and the label style functions."},
      {"The 2nd argument categoryGap is given in percent of the bar width, 100 by default (one bar width); below 100 the gaps shrink and the bars widen, above 100 the reverse."},
      {"The 3rd argument barDepth gives the depth of the bars in percent of the bar width."},
  });
}

// Although the chart is one-dimensional, a bubble series needs two data series, because the
// diameter is a value of its own. Bubble series n uses data series 2n-1 for the position and 2n
// for the size, so six data series give three bubble series.
std::string getDescBubbleChart() {
  return describe({
      {"The BubbleChart() function serves to draw one-dimensional bubble charts: data series 1 gives the positions and data series 2 the diameters of the first bubble series, data series 3 and 4 those of the second, and so on."},
      {"The display options horizontal, symbol, shadow and label combine with a plus sign \"+\".",
       "The bubbles are styled like the areas of area charts."},
      {"\"doShiftIntervals=on\" (2nd argument) moves the bubbles to the middle of the intervals."},
  });
}

// An example for both types with maxDiameter at 30 and the values 4 and 1. With areaProp the areas
// stand at 4 to 1, so the diameters stand at 2 to 1 and are 30 and 15 pixels. With diameterProp
// the diameters themselves stand at 4 to 1, which gives 30 and 7.5 pixels and makes the small
// bubble look far smaller.
std::string getDescBubbleChartOptions() {
  return describe({
      {"The 1st argument maxDiameter sets the largest bubble diameter, 30 pixels by default."},
      {"\"bubbleType=areaProp\" (the default) makes the areas of the bubbles proportional to the values, \"bubbleType=diameterProp\" the diameters."},
      {"BubbleChartOptions() follows BubbleChart() or BubbleChart2D()."},
  });
}

// Data series are used up in threes: bubble series n takes x, y and diameter from data series
// 3n-2, 3n-1 and 3n, so the third bubble series uses 7, 8 and 9. To exchange the axes, swap the
// first two of a group and leave the diameters in third place.
std::string getDescBubbleChart2D() {
  return describe({
      {"The BubbleChart2D() function serves to draw two-dimensional bubble charts: data series 1, 2 and 3 give the x-values, the y-values and the diameters of the first bubble series, data series 4, 5 and 6 those of the second, and so on."},
      {"The symbol, shadow and label options are the same as for one-dimensional bubble charts and combine with a plus sign \"+\"."},
      {"The chart cannot be rotated; swap the data series instead."},
  });
}

// An example of the selection rule: from the values 30 -5 0 10 the chart uses 30 and 10. Their sum
// is 40, so the segments cover 270 and 90 degrees, and the first one runs clockwise from the top
// to 9 o'clock. The sum that getDescPieChartCenterLabelText() describes follows the same rule and
// would show 40.
std::string getDescPieChart() {
  // Depth, inner radius and the offsets of the later pie texts are percentages of the pie radius,
  // so they grow with the chart. For a radius of 100 pixels, an innerRadius of 60 leaves a ring 40
  // pixels wide. An arcAngle of 180 gives a half pie, and with startAngle at -90 this is the upper
  // half.
  return describe({
      {"The PieChart() function draws only the first data series; further series and values less than or equal to zero are ignored."},
      {"By default the pie is circular."},
      {"\"appearanceConstants=oval\" draws an ellipse that fills the available area; the shadow and label options are also available, and all options combine with a plus sign \"+\".",
       "The segments are styled by FillStyle(), PictureStyle(), BorderStyle() and ShadowStyle(), the labels by the label style functions."},
      {"The 2nd argument pieDepth gives the pie a three-dimensional depth in percent of the segment length (the pie radius)."},
      {"The 3rd argument innerRadius makes a ring chart, also in percent of the segment length."},
      {"By default the segments run clockwise over 360° from the top (12 o'clock); startAngle moves the first segment (positive clockwise, negative counterclockwise) and arcAngle sets the direction and the range, both within ±360 degrees, 0 degrees being at the top, 90 on the right and -90 on the left.",
       "An arc angle other than ±360 degrees gives a sector; a negative one runs counterclockwise."},
  });
}

// The offset is relative to the radius: the default of 20 moves a segment out by 16 pixels in a
// pie with a radius of 80. The text treats PieChartExplodeDepths() along with it, which is why it
// speaks of "both functions" and of vertical as well as radial moves.
std::string getDescPieChartExplodes() {
  return describe({
      {"The PieChartExplodes() function offsets (explodes) segments of a pie chart."},
      {"The 1st argument explodeOffset is given in percent of the segment length, 20 by default (\"explodeOffset=20\").",
       "The further arguments name the segments to offset."},
      {"PieChartExplodes() and PieChartExplodeDepths() may be given several times and combined, to move segments radially and vertically."},
      {"Both functions follow PieChart(), since chart options should always be listed after the actual chart function."},
  });
}

// The 2nd argument has no effect but still occupies its place, so vAlignment remains the 3rd.
// Dropping the sentence about extensionLength would make the numbering of the arguments hard to
// follow.
std::string getDescPieChartAuxLines() {
  return describe({
      {"PieChartAuxLines() draws auxiliary lines that help to place the labels outside the pie."},
      {"The 1st argument horizontalLength gives their length in percent of the segment length."},
      {"The 2nd argument extensionLength is currently not used and is ignored."},
      {"The 3rd argument vAlignment places the line relative to the label: \"vAlignment=bottom\" below, \"vAlignment=top\" above and \"vAlignment=center\" in the middle (default)."},
      {"The remaining arguments vary the width, the color and the pattern of the lines."},
  });
}

// The limits are split between two functions: LabelOptions() supplies the numbers, and
// useRelativeLimits decides how they are read. Changing the switch alone can therefore make labels
// appear or vanish although the limits stay the same.
std::string getDescPieChartLabelOptions() {
  return describe({
      {"PieChartLabelOptions() sets how the labels of a pie chart are limited and placed: the 1st argument useRelativeLimits uses relative instead of absolute limits, and values outside them are not labeled; the lower and upper limits themselves are set by LabelOptions()."},
      {"The 2nd argument outerLabelOffset and the 3rd argument innerLabelOffset set the space between the border and the outer and the inner labels; examples are given in \"zkTutorial.pdf\", Styles section."},
  });
}

// Common text for the three inner label functions, which is why it names each of them with its
// standard counterpart. The first sentence is needed for contrast: the ordinary label functions
// concern the labels outside the pie.
std::string getDescPieChartInnerLabelTexts() {
  return describe({
      {"By default the labels of a pie chart lie outside the pie (\"appearanceConstants=label\")."},
      {"PieChartInnerLabelTexts(), PieChartInnerLabelStyle() and PieChartInnerLabelBackground() place labels inside the chart and work like the standard functions LabelTexts(), LabelStyle() and LabelBackground() (see the Styles section)."},
  });
}

// Hands on the common text for inner labels, so a correction in getDescPieChartInnerLabelTexts()
// reaches this entry too.
std::string getDescPieChartInnerLabelStyle() {
  return getDescPieChartInnerLabelTexts();
}

// Like the style function above, takes the common text, which therefore has to keep mentioning the
// background function by name.
std::string getDescPieChartInnerLabelBackground() {
  return getDescPieChartInnerLabelTexts();
}

// Common text for the three center label functions. The center shows one text for the whole chart,
// not one per segment, and so a format specifier there stands for a sum: the values 12 8 -5 give
// 20, because the negative value is not counted.
std::string getDescPieChartCenterLabelText() {
  return describe({
      {"PieChartCenterLabelText(), PieChartCenterLabelStyle() and PieChartCenterLabelBackground() place a text in the center of the chart and work like LabelTexts(), LabelStyle() and LabelBackground() (see the Styles section)."},
      {"A format specifier in the center text, such as \"|u|\", shows the sum of all positive values; all format specifiers are described in \"zkReference.pdf\"."},
  });
}

// Shares the text of the center label function. If the style ever needs an explanation of its own,
// give it a describe() call here instead of lengthening the common text.
std::string getDescPieChartCenterLabelStyle() {
  return getDescPieChartCenterLabelText();
}

// Shares the center label text as well; the three entries read the same in the program.
std::string getDescPieChartCenterLabelBackground() {
  return getDescPieChartCenterLabelText();
}

#else

// Start of the German half, compiled when ZK_EDITION_GERMAN is defined. C++ function names match
// the English half, so callers need no change. In the text the names of the chart functions stay
// as they are, while argument names such as startwinkel, typ and darstellung are German. Values
// such as on, off, shadow or xyxy are not translated.
std::string getDescAddArc() {
  // Combining both angles: a startwinkel of -90 with an arc of 180 degrees runs clockwise from 9
  // o'clock over the top to 3 o'clock. Umlauts and signs such as ± are stored in the encoding the
  // compiler uses for string literals. In UTF-8 they take two bytes, so the length of the returned
  // string is not its number of characters.
  return describe({
      {"Die Funktion AddArc() zeichnet ovale Bögen, deren Linienbreite, Farbe und Muster variiert werden können."},
      {"Start- und Öffnungswinkel liegen im Bereich von ±360 Grad: ein startwinkel von 0 Grad liegt oben (12 Uhr), 90 Grad rechts (3 Uhr) und -90 Grad links (9 Uhr); ein positiver Öffnungswinkel zeichnet den Bogen im Uhrzeigersinn, ein negativer gegen den Uhrzeigersinn."},
  });
}

// Has seven groups against six in the English text, because the paragraph on enlarging the drawing
// stands between the format and the antialiasing. Compare the two halves by content, not by the
// position of a group.
std::string getDescOpenDrawing() {
  // The value list is indented inside the strings, as in the English half, but uses dots after the
  // number instead of a colon.
  return describe({
      {"OpenDrawing() ist die wichtigste Layoutfunktion: sie legt Breite und Höhe der Zeichnung in Pixeln fest und sollte der erste Aufruf jedes Diagrammskripts sein."},
      {"Das 3. Argument typ wählt das Format der Zeichnung: \"typ=0\" ergibt ein Vektorformat (Voreinstellung; PDF unter Mac OS X, EMF unter Windows), \"typ=1\" ein Bitmapformat, das sich für den Austausch zwischen den Plattformen eignet, und \"typ=-1\" das PDF-Vektorformat unter Windows."},
      {"Der Unterschied zwischen Vektor- und Bitmapformat zeigt sich beim Vergrößern der Zeichnung, zum Beispiel mit dem Zoom-Regler links unten im FileMaker Pro Fenster."},
      {"Das 4. Argument glättung glättet die Kanten der Zeichnung:"},
      {"     0...keine Glättung",
       "     1...geometrische Objekte",
       "     2...Texte",
       "     3...geometrische Objekte und Texte (Voreinstellung)"},
      {"Anmerkungen:",
       "Damit eine Zeichnung im EMF-Format (Windows) in einem Containerfeld unverzerrt in ihrer Größe erscheint, stellen Sie im Layoutmodus das Grafikformat des Feldes auf \"Verkleinern/Vergrößern\" und schalten \"Originalproportionen beibehalten\" aus.",
       "Unter FileMaker Pro 7 auf Mac OS X funktioniert die Glättung nur mit \"typ=1\" zuverlässig; ab FileMaker Pro 8 ist dies behoben."},
      {"Das 5. Argument dateiname gibt den Dateinamen an, den der Dialog des FileMaker Pro Menübefehls \"Bearbeiten > Feldinhalt exportieren...\" vorschlägt."},
  });
}

// The optional last call, with output functions permitted outside the pair. The German texts for
// reading and writing data files contain the stricter rule for their own statements.
std::string getDescCloseDrawing() {
  return describe({
      {"Die Funktion CloseDrawing() ist optional, hat keine Argumente und kann der letzte Aufruf eines Diagrammskripts sein.",
       "Ausgabefunktionen wie \"SaveAsJPGFile()\" dürfen auch außerhalb von OpenDrawing() und CloseDrawing() stehen."},
  });
}

// Clipping goes by the edge of the view: of a chart 300 pixels wide that starts 50 pixels from the
// left in a view of 200 pixels, the first 150 pixels remain visible.
std::string getDescOpenView() {
  return describe({
      {"OpenView() teilt eine Zeichnung in Ansichten, eigene rechteckige Bereiche. Grafische Basisfunktionen in einer Ansicht bewegen sich mit ihr, da sich alle Koordinaten innerhalb einer Ansicht auf deren linke obere Ecke beziehen."},
      {"Diagramme und grafische Basisfunktionen, die ganz oder teilweise außerhalb einer Ansicht liegen, werden abgeschnitten; Ansichten können verschachtelt werden."},
  });
}

// Belongs with the text for OpenView(); a change to what a single view requires has to be made in
// both.
std::string getDescCloseView() {
  return describe({
      {"Die Funktion CloseView() hat keine Argumente und schließt die Befehle einer Ansicht ab; bei nur einer Ansicht wird sie nicht benötigt."},
  });
}

// The rectangle is described by the German argument names links, oben, breite and höhe, and
// istDiagrammfläche decides what it encloses. For two charts with axis labels of different widths,
// "on" keeps the plot areas aligned, while "off" aligns the outer edges.
std::string getDescOpenChart() {
  return describe({
      {"Die Funktion OpenChart() platziert ein Diagramm genau in einer Zeichnung oder Ansicht."},
      {"Das 5. Argument istDiagrammfläche entscheidet, ob links, oben, breite und höhe den ganzen Diagrammbereich mit Achsen, Titel und Legende (\"istDiagrammfläche=off\") oder nur die Zeichenfläche angeben (\"istDiagrammfläche=on\"): \"istDiagrammfläche=off\" dient dazu, mehrere Diagramme in einer Zeichnung anzuordnen, \"istDiagrammfläche=on\" dazu, Diagramme genau auszurichten oder zu überlagern."},
  });
}

// Closes what getDescOpenChart() opens, and like CloseView() it can be left out when there is just
// one.
std::string getDescCloseChart() {
  return describe({
      {"Die Funktion CloseChart() hat keine Argumente und schließt die Befehle eines Diagramms ab; bei nur einem Diagramm wird sie nicht benötigt."},
  });
}

// Dates in the running examples are written day first, as in 17.3.2012, in keeping with German
// usage. The examples for times and numbers are the same as in the English text, so a change to
// the accepted notation must be made in both halves.
std::string getDescChartData() {
  return describe({
      {"Die Funktion ChartData() u\u0308bergibt die Diagrammwerte an zkGRAPH; meist kopieren FileMaker Pro Skripte sie aus Datenbankfeldern in die Anweisung, wie \"zkBeispiele.pdf\" erklärt. Statt Zahlen können auch Datums- und Zeitangaben übergeben werden, wie der Abschnitt über Datum und Uhrzeit weiter unten erklärt."},
      {"Die Werte einer Datenserie sind Zahlen, getrennt durch Leerzeichen, Tabulatoren oder Zeilenvorschübe, geschrieben mit Dezimalpunkt oder Dezimalkomma, z.B.:",
       "     ChartData(-10 2.31 0 -,69 0.01 -8,00 .0)",
       "Zahlen dürfen in wissenschaftlicher Schreibweise (E-Format) stehen, z.B.:",
       "     ChartData(-1.2e04 0.2E04 .2e-3)",
       "Fehlende Werte werden als NULL geschrieben, in beliebiger Schreibweise, z.B.:",
       "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)",
       "Tausendertrennzeichen sind nicht erlaubt."},
      {"Mehrere Datenserien werden durch ein Semikolon \";\" getrennt."},
      {"Die Bedeutung der Datenserien hängt vom Diagramm ab — bei eindimensionalen Diagrammen ist eine Datenserie eine Diagrammserie, bei zweidimensionalen Diagrammen bilden je zwei Datenserien die x- und y-Werte einer Diagrammserie; die besonderen Zuordnungen der Hoch-Tief- und Blasendiagramme beschreibt der Abschnitt Diagramme."},
      {"Eingabe von Datum und Uhrzeit:"},
      {"Datumsangaben werden akzeptiert, z.B.:",
       "     ChartData(1.1.2012 17.3.2012 18.3.2012 22.10.2012)",
       "und Zeitangaben, z.B.:",
       "     ChartData(1:00 8:32 14:01:38 23:22:11)",
       "Zeitstempel bestehen aus Datum und Uhrzeit, verbunden durch ein kaufmännisches Und \"&\" wie in 1.1.2012&11:22,",
       "oder zusammen in Anführungszeichen wie in \"17.3.2012 18:33:00\"."},
      {"Die Teile eines Datums werden durch Punkte, Schrägstriche oder Bindestriche getrennt, z.B.:",
       "     ChartData(1.1.2012 13/4/2012 22-05-2012)"},
      {"Die Teile einer Uhrzeit werden durch Doppelpunkte oder Apostrophe getrennt; typografische Apostrophe (’ ‘) sind nicht erlaubt, z.B.:",
       "     ChartData(0:22 11:22:33 3'13 14'05'22)"},
      {"Das 1. Argument datumsfolge von DateTimeOptions() legt die Reihenfolge von Tag, Monat und Jahr fest:"},
      {"     1...ymd: die Reihenfolge ist: Jahr, Monat, Tag. Z.B.: 2012-08-14",
       "     2...mdy: die Reihenfolge ist: Monat, Tag, Jahr (Voreinstellung). Z.B.: 8/14/2012",
       "     3...dmy: die Reihenfolge ist: Tag, Monat, Jahr. Z.B.: 14.8.2012"},
      {"Um mehrdeutige Datumsangaben zu vermeiden (4/5/12 kann europäisch oder amerikanisch gelesen werden), schreiben Sie die Jahre mit Jahrhundert; eine zweistellige Jahreszahl wird zu der vierstelligen innerhalb der 70 Jahre vor oder der 30 Jahre nach dem laufenden Jahr (2012 werden 00 bis 42 zu 2000 bis 2042 und 43 bis 99 zu 1943 bis 1999; 2013 die Jahre 00 bis 43 und 44 bis 99).",
       "Bei der Eingabe Tag-Monat-Jahr oder Monat-Tag-Jahr legen Sie die Reihenfolge mit DateTimeOptions() fest, das vor ChartData() stehen muss; Jahr-Monat-Tag mit Jahrhundert ist immer eindeutig.",
       "Beispiele:"},
      {"     ChartData(2012-02-01 2012-04-12) // 1. Feb., 12. Apr."},
      {"     DateTimeOptions(dmy) // europäische Schreibweise",
       "     ChartData(1/2/2012 12/4/2012) // 1. Feb., 12. Apr."},
      {"     DateTimeOptions(dmy) // amerikanische Schreibweise",
       "     ChartData(1/2/2012 12/4/2012) // 2. Jan., 4. Dez."},
  });
}

// With two records holding 10 and 20, then 11 and 21, a loop produces "10 20; 11 21". The setting
// "koordReihenfolge=xyxy" turns this into the series 10 11 and 20 21; without it the records
// themselves would become the series.
std::string getDescChartDataOptions() {
  return describe({
      {"Voreingestellt werden die Werte einer Diagrammserie nacheinander eingegeben (\"koordReihenfolge=xxyy\")."},
      {"\"koordReihenfolge=xyxy\" übernimmt die Werte transponiert, mit vertauschten Zeilen und Spalten; so kann eine Schleife über FileMaker Pro Datensätze mehrere Datenserien zugleich übergeben."},
      {"ChartDataOptions() sollte vor ChartData() stehen."},
  });
}

// Describes both limit functions, upper and lower, in one text. With minWert at 0 and maxWert at
// 50, the series 12 -1 50 51 shows 12 and 50; the other two count as missing. Writing NULL in
// their place needs no limits.
std::string getDescChartDataUpperLimits() {
  return describe({
      {"Die Funktionen ChartDataUpperLimits() und ChartDataLowerLimits() legen je Datenserie eine obere und eine untere Grenze fest: Werte kleiner als minWert oder gro\u0308ßer als maxWert werden nicht angezeigt, so dass sich unvollständige Datenserien zeichnen lassen, indem die fehlenden Messwerte solche \"ungu\u0308ltigen\" Werte erhalten."},
      {"Beide Funktionen sollten nach ChartData() stehen."},
      {"Einfacher ist es, für die fehlenden Werte NULL zu schreiben, z.B.:",
       "     ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"},
  });
}

// Passes on the shared text, as in the English half; the German wording for both limits is kept in
// one place.
std::string getDescChartDataLowerLimits() {
  return getDescChartDataUpperLimits();
}

// A file with two rows of three values gives two data series of three values by default, and three
// series of two values with "istTransponiert=on".
std::string getDescChartDataRead() {
  // The doubled backslashes in the separators print as \n and \t. The sentence on the E-format is
  // a real difference from ChartData(), which does accept it, so do not remove it as a
  // contradiction.
  return describe({
      {"Die Funktion ChartDataRead() liest die Diagrammwerte statt aus ChartData() aus einer Textdatei; so entfällt auch die Grenze von 64 kB der FileMaker Pro Felder."},
      {"Das 1. Argument dateiname ist der Name der Datei mit optionalem Pfad (Einzelheiten im \"Abschnitt Ausgabe\")."},
      {"Voreingestellt ist eine Zeile der Datei eine Datenserie; \"istTransponiert=on\" (2. Argument) liest die Spalten als Datenserien."},
      {"Das 3. Argument serientrennzeichen und das 4. Argument elementtrennzeichen sind auf Zeilenvorschub \"\\n\" und Tabulator \"\\t\" voreingestellt."},
      {"Die Werte dürfen mit Dezimalpunkt oder Dezimalkomma geschrieben sein; Tausendertrennzeichen und das E-Format werden nicht akzeptiert."},
      {"ChartDataOptions() wird bei ChartDataRead() ignoriert."},
      {"Die Anweisung darf an beliebiger Stelle zwischen OpenDrawing() und CloseDrawing() stehen und wiederholt werden."},
  });
}

// The default separator between rows is "\r" here and "\n" for reading, as in the English half.
// Two series of three values are written as two rows, or as three rows of two values when
// transposed.
std::string getDescChartDataWrite() {
  // Numbers are written with a decimal point even though German usage prefers the comma. With
  // three specifiers and four series, the fourth series takes the first specifier again.
  return describe({
      {"Die Funktion ChartDataWrite() speichert die Diagrammwerte in einer Textdatei."},
      {"Die Argumente dateiname, dateiflag und dateityp werden im \"Abschnitt Ausgabe\" erklärt."},
      {"Voreingestellt wird je Datenserie eine Zeile geschrieben; \"istTransponiert=on\" (4. Argument) schreibt die Datenserien als Spalten."},
      {"Die Trennzeichen sind auf Wagenrücklauf \"\\r\" und Tabulator \"\\t\" voreingestellt."},
      {"Je Datenserie kann ein Formatbezeichner angegeben werden; gibt es weniger Bezeichner als Serien, wiederholen sie sich periodisch. Der voreingestellte Bezeichner ist \"|u|\"; alle Formatbezeichner beschreibt \"zkReferenz.pdf\"."},
      {"Die Zahlen werden ohne Tausendertrennzeichen und immer mit dem Dezimalpunkt \".\" geschrieben, nie mit dem Komma \",\"."},
      {"Die Anweisung darf vor oder nach ChartData() stehen, aber immer zwischen OpenDrawing() und CloseDrawing()."},
      {"Sie darf wiederholt werden."},
  });
}

// Here too the four label functions are spelled out, and the following German chart texts refer
// back to them as a group. Options are joined as in "darstellung=horizontal+label".
std::string getDescScatterChart() {
  return describe({
      {"Die Funktion ScatterChart() dient zum Zeichnen eindimensionaler Punktdiagramme."},
      {"Das 1. Argument darstellung legt die Anzeigeoptionen fest: \"darstellung=horizontal\" dreht das Diagramm um 90 Grad, \"darstellung=shadow\" und \"darstellung=label\" versehen die Symbole mit Schatten und Beschriftungen; die Optionen werden mit einem Pluszeichen \"+\" kombiniert.",
       "Symbole und Schatten werden mit SymbolStyle() und ShadowStyle() gestaltet, die Beschriftungen mit LabelTexts(), LabelStyle(), LabelBackground() und LabelOptions() (siehe Abschnitt Stile)."},
      {"\"intervalleVerschieben=on\" (2. Argument) verschiebt die Symbole um ein halbes Intervall, so dass sie in der Mitte der Intervalle stehen."},
  });
}

// Eight data series give four symbol series, the last from data series 7 and 8. Since horizontal
// is not available, exchanging 7 and 8 turns that series by swapping its axes.
std::string getDescScatterChart2D() {
  return describe({
      {"Die Funktion ScatterChart2D() dient zum Zeichnen zweidimensionaler Punktdiagramme: Datenserie 1 liefert die x-Werte und Datenserie 2 die y-Werte der ersten Symbolserie, Datenserie 3 und 4 die der zweiten, und so weiter."},
      {"Die Schatten- und Beschriftungsoptionen sind dieselben wie bei eindimensionalen Punktdiagrammen und werden mit einem Pluszeichen \"+\" kombiniert."},
      {"\"darstellung=horizontal\" wird nicht unterstützt; vertauschen Sie stattdessen die Datenserien."},
  });
}

// An interrupted line needs a gap in the values: for 3 5 99 4 with an upper limit of 10, the value
// 99 is not shown, and the line breaks between 5 and 4.
std::string getDescLineChart() {
  return describe({
      {"Die Funktion LineChart() dient zum Zeichnen eindimensionaler Liniendiagramme."},
      {"Die Anzeigeoptionen \"darstellung=horizontal\", \"darstellung=symbol\", \"darstellung=shadow\" und \"darstellung=label\" werden mit einem Pluszeichen \"+\" kombiniert.",
       "Linien, Symbole und Schatten werden mit LineStyle(), SymbolStyle() und ShadowStyle() gestaltet, die Beschriftungen mit den vier Beschriftungsfunktionen (siehe Abschnitt Stile)."},
      {"\"intervalleVerschieben=on\" (2. Argument) verschiebt die Punkte des Polygons in die Mitte der Intervalle."},
      {"ChartDataLowerLimits() und ChartDataUpperLimits() ergeben unterbrochene Linien (siehe Abschnitt Daten)."},
  });
}

// The pairing is the one from the two-dimensional scatter chart, so data prepared for one of these
// charts can be used for the other unchanged.
std::string getDescLineChart2D() {
  return describe({
      {"Die Funktion LineChart2D() dient zum Zeichnen zweidimensionaler Liniendiagramme, deren x- und y-Werte je Linienserie aus zwei Datenserien kommen."},
      {"Die Symbol-, Schatten- und Beschriftungsoptionen werden mit einem Pluszeichen \"+\" kombiniert."},
      {"Das Diagramm kann nicht gedreht werden; vertauschen Sie stattdessen die Datenserien."},
  });
}

// Proportional areas are stacked in either case. At a position with the values 2, 3 and 5, the
// shares are 20, 30 and 50 percent, whatever the absolute height of the sum.
std::string getDescAreaChart() {
  return describe({
      {"Die Funktion AreaChart() dient zum Zeichnen eindimensionaler Flächendiagramme."},
      {"Die Anzeigeoptionen horizontal, symbol, shadow und label werden mit einem Pluszeichen \"+\" kombiniert."},
      {"Die Flächen werden mit FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle() und ShadowStyle() gestaltet, die Beschriftungen mit den vier Beschriftungsfunktionen."},
      {"\"darstellung=stacked\" stapelt die Flächen und \"darstellung=proportional\" zeichnet sie proportional; proportionale Diagramme sind immer gestapelt."},
      {"Die Beschriftung gestapelter und proportionaler Diagramme zeigen die Beispiele in \"zkTutorial.pdf\", Abschnitt Stile."},
      {"\"intervalleVerschieben=on\" (2. Argument) verschiebt die Punkte der Polygone in die Mitte der Intervalle."},
  });
}

// The added line uses LineStyle(), but its 2nd argument is ignored, so a curve shape set there
// does not change the area. The referenzwert moves the base line: at 10, an area for the value 25
// covers the range from 10 to 25.
std::string getDescAreaChartOptions() {
  return describe({
      {"\"linienstilVerwenden=on\" fügt eine Linie hinzu, die nur zwischen den Diagrammwerten verläuft, während der voreingestellte Rahmen die ganze Fläche mit Seiten und Grundlinie umgibt.",
       "So lassen sich zum Beispiel ein Flächen- und ein Liniendiagramm zugleich zeichnen, wobei die Füllung einer Serie unsichtbar ist; die Linie wird mit LineStyle() gestaltet, dessen 2. Argument (die Kurvenform) hier ignoriert wird."},
      {"Das 2. Argument referenzwert legt die Grundlinie fest (Voreinstellung \"referenzwert=0\")."},
      {"posNegGetrenntStapeln=0 stapelt positive Werte über und negative Werte unter der Referenzlinie (Voreinstellung), posNegGetrenntStapeln=1 stapelt sie zusammen; das Zusammenstapeln eignet sich für Differenzen wie die Abweichungen der Ist- von den Planwerten."},
      {"AreaChartOptions() folgt AreaChart() bzw. AreaChart2D(), da Diagrammoptionen immer nach der eigentlichen Diagrammfunktion stehen sollten."},
  });
}

// The percentages refer to one bar: with bars 30 pixels wide, "kategorienabstand=100" leaves 30
// pixels between categories, and "serienabstand=100" leaves another 30 between the bars of one
// category. At "serienabstand=-100" the shift cancels the bar width, so stacked bars line up; at
// -80 a bar would be offset by a fifth of its width.
std::string getDescBarChart() {
  return describe({
      {"Die Funktion BarChart() dient zum Zeichnen von Balkendiagrammen."},
      {"Die Anzeigeoptionen horizontal, symbol, shadow und label werden mit einem Pluszeichen \"+\" kombiniert."},
      {"Die Balken werden wie die Flächen der Flächendiagramme mit FillStyle(), PictureStyle(), BorderStyle(), SymbolStyle(), ShadowStyle() und den vier Beschriftungsfunktionen gestaltet."},
      {"\"darstellung=stacked\" stapelt die Balken und \"darstellung=proportional\" zeichnet sie proportional; proportionale Diagramme sind immer gestapelt; die Beschriftung gestapelter und proportionaler Diagramme zeigen die Beispiele in \"zkTutorial.pdf\", Abschnitt Stile."},
      {"Schwebende Balken entstehen, wenn die erste Datenserie unsichtbar gemacht wird."},
      {"Das 2. Argument kategorienabstand und das 3. Argument serienabstand werden in Prozent der Balkenbreite angegeben: \"kategorienabstand=100\" (Voreinstellung) lässt eine Balkenbreite zwischen den Kategorien,",
       "\"kategorienabstand=50\" halbiert den Abstand, \"kategorienabstand=0\" entfernt ihn und \"kategorienabstand=400\" macht ihn vier Balkenbreiten groß."},
      {"Ungestapelte Balken sind auf \"serienabstand=0\" voreingestellt (kein Abstand zwischen den Balken einer Kategorie); \"serienabstand=100\" fügt eine Balkenbreite ein und ein negativer Wert überlappt die Balken. Gestapelte Balken sind auf \"serienabstand=-100\" voreingestellt; andere Werte versetzen sie."},
      {"Das 4. Argument balkentiefe gibt den Balken eine dreidimensionale Tiefe in Prozent der Balkenbreite."},
  });
}

// The split into odd and even style indices follows the reference value. With a referenzwert of
// 100, the bar for 120 takes an odd index and the bar for 80 an even one, although both numbers
// are positive.
std::string getDescBarChartOptions() {
  return describe({
      {"\"showConnectingLines=on\" verbindet die meist gestapelten Balken durch Linien, die mit LineStyle() gestaltet werden; BarChartOptions() folgt BarChart()."},
      {"Das 2. Argument referenzwert legt die Grundlinie fest (Voreinstellung \"referenzwert=0\")."},
      {"\"makeColorSplit=on\" färbt die Balken über und unter dem Referenzwert verschieden: Stilfunktionen mit ungeraden Serienindizes gestalten die positiven Balken, solche mit geraden Indizes die negativen; die Legende zeigt die Aufteilung nicht."},
  });
}

// Two values per series mark begin and end, so three tasks need three data series of at least two
// values. A kategorienabstand of 50 leaves half a bar width between the tasks and makes the bars
// wider.
std::string getDescGanttChart() {
  return describe({
      {"Gantt-Diagramme stellen zeitabhängige Aufgaben dar, etwa im Projektmanagement; dieser Diagrammtyp wurde 1917 erstmals verwendet."},
      {"Die Funktion GanttChart() benötigt in ChartData() mindestens zwei Werte je Datenserie, Beginn und Ende einer Aufgabe; mehr als zwei Werte je Serie teilen eine Aufgabe in Abschnitte.",
       "Die Anzeigeoptionen horizontal, shadow und label werden mit einem Pluszeichen \"+\" kombiniert; die Balken werden mit FillStyle(), PictureStyle(), BorderStyle(), ShadowStyle() und den Beschriftungsfunktionen gestaltet."},
      {"Das 2. Argument kategorienabstand wird in Prozent der Balkenbreite angegeben, voreingestellt 100 (eine Balkenbreite); unter 100 werden die Abstände kleiner und die Balken breiter, über 100 umgekehrt."},
      {"Das 3. Argument balkentiefe gibt die Tiefe der Balken in Prozent der Balkenbreite an."},
  });
}

// Positions and diameters alternate: with four data series, the bubbles of the second series have
// their positions in data series 3 and their sizes in data series 4. An odd number of data series
// would leave a position without a size.
std::string getDescBubbleChart() {
  return describe({
      {"Die Funktion BubbleChart() dient zum Zeichnen eindimensionaler Blasendiagramme: Datenserie 1 liefert die Positionen und Datenserie 2 die Durchmesser der ersten Blasenserie, Datenserie 3 und 4 die der zweiten, und so weiter."},
      {"Die Anzeigeoptionen horizontal, symbol, shadow und label werden mit einem Pluszeichen \"+\" kombiniert.",
       "Die Blasen werden wie die Flächen der Flächendiagramme gestaltet."},
      {"\"intervalleVerschieben=on\" (2. Argument) verschiebt die Blasen in die Mitte der Intervalle."},
  });
}

// With the default of 30 pixels and areaProp, a value that is a ninth of the largest gets a third
// of the diameter, 10 pixels; with diameterProp it would get about 3.3 pixels.
std::string getDescBubbleChartOptions() {
  return describe({
      {"Das 1. Argument maxDurchmesser legt den größten Blasendurchmesser fest, voreingestellt 30 Pixel."},
      {"\"blasentyp=areaProp\" (Voreinstellung) macht die Flächen der Blasen proportional zu den Werten, \"blasentyp=diameterProp\" die Durchmesser."},
      {"BubbleChartOptions() folgt BubbleChart() oder BubbleChart2D()."},
  });
}

// Nine data series give three bubble series. The diameters are data series 3, 6 and 9, and they
// stay where they are when the x- and y-values are swapped.
std::string getDescBubbleChart2D() {
  return describe({
      {"Die Funktion BubbleChart2D() dient zum Zeichnen zweidimensionaler Blasendiagramme: Datenserie 1, 2 und 3 liefern die x-Werte, die y-Werte und die Durchmesser der ersten Blasenserie, Datenserie 4, 5 und 6 die der zweiten, und so weiter."},
      {"Die Symbol-, Schatten- und Beschriftungsoptionen sind dieselben wie bei eindimensionalen Blasendiagrammen und werden mit einem Pluszeichen \"+\" kombiniert."},
      {"Das Diagramm kann nicht gedreht werden; vertauschen Sie stattdessen die Datenserien."},
  });
}

// The two angles together: a startwinkel of 90 with an öffnungswinkel of -90 gives a quarter
// sector that runs counterclockwise from 3 o'clock to the top. With equal values in two segments,
// each covers 45 degrees.
std::string getDescPieChart() {
  // The percentages refer to the radius of the pie. At 50 percent for innenradius, the hole has
  // half the radius and thus a quarter of the area of the full circle.
  return describe({
      {"Die Funktion PieChart() zeichnet nur die erste Datenserie; weitere Serien und Werte kleiner oder gleich null werden ignoriert."},
      {"Voreingestellt ist das Kreisdiagramm rund."},
      {"\"darstellung=oval\" zeichnet eine Ellipse, die den verfügbaren Bereich ausfu\u0308llt; auch die Schatten- und Beschriftungsoptionen stehen zur Verfu\u0308gung, und alle Optionen werden mit einem Pluszeichen \"+\" kombiniert.",
       "Die Segmente werden mit FillStyle(), PictureStyle(), BorderStyle() und ShadowStyle() gestaltet, die Symbole mit SymbolStyle() und die Beschriftungen mit den Beschriftungsfunktionen."},
      {"Das 2. Argument 3DHöhe gibt dem Kreis eine dreidimensionale Tiefe in Prozent der Segmentlänge."},
      {"Das 3. Argument innenradius macht daraus ein Ringdiagramm, ebenfalls in Prozent der Segmentlänge."},
      {"Voreingestellt laufen die Segmente im Uhrzeigersinn über 360° von oben (12 Uhr); startwinkel verschiebt das erste Segment (positiv im, negativ gegen den Uhrzeigersinn) und öffnungswinkel legt Richtung und Umfang fest, beide im Bereich von ±360 Grad, 0 Grad oben, 90 rechts und -90 links.",
       "Ein Öffnungswinkel ungleich ±360 Grad ergibt einen Sektor; ein negativer läuft gegen den Uhrzeigersinn."},
  });
}

// The first argument is the distance and the rest pick the segments, so segments that need
// different distances require separate calls. For a radius of 150 pixels the default of 20 percent
// is 30 pixels.
std::string getDescPieChartExplodes() {
  return describe({
      {"Die Funktion PieChartExplodes() versetzt (explodiert) Segmente eines Kreisdiagramms."},
      {"Das 1. Argument versatz wird in Prozent der Segmentlänge angegeben, voreingestellt 20 (\"versatz=20\")."},
      {"Die weiteren Argumente nennen die zu versetzenden Segmente; die Funktion darf mehrmals angegeben werden."},
      {"PieChartExplodes() folgt PieChart(), da Diagrammoptionen immer nach der eigentlichen Diagrammfunktion stehen sollten."},
  });
}

// Here as well the unused 2nd argument is kept in the text, since vAusrichtung is counted as the
// 3rd. A horizontal length of 30 percent at a radius of 100 gives lines of 30 pixels.
std::string getDescPieChartAuxLines() {
  return describe({
      {"PieChartAuxLines() zeichnet Hilfslinien, die helfen, die Beschriftungen außerhalb des Kreises zu platzieren."},
      {"Das 1. Argument horizontaleLänge gibt ihre Länge in Prozent der Segmentlänge an."},
      {"Das 2. Argument verlängerung wird derzeit nicht verwendet und ignoriert."},
      {"Das 3. Argument vAusrichtung platziert die Linie relativ zur Beschriftung: \"vAusrichtung=bottom\" darunter, \"vAusrichtung=top\" darüber und \"vAusrichtung=center\" in der Mitte (Voreinstellung)."},
      {"Die übrigen Argumente verändern Breite, Farbe und Muster der Linien."},
  });
}

// The two distances belong to different labels: äussererAbstand to those outside the border and
// innererAbstand to those inside, which getDescPieChartInnerLabelTexts() describes. The limits
// come from LabelOptions(), so this text names only how they are applied.
std::string getDescPieChartLabelOptions() {
  return describe({
      {"PieChartLabelOptions() legt fest, wie die Beschriftungen eines Kreisdiagramms begrenzt und platziert werden: das 1. Argument relativeGrenzen verwendet relative statt absoluter Grenzen, und Werte außerhalb davon werden nicht beschriftet; die untere und die obere Grenze selbst legt LabelOptions() fest."},
      {"Das 2. Argument äussererAbstand und das 3. Argument innererAbstand legen den Abstand zwischen dem Rand und den äußeren und inneren Beschriftungen fest; Beispiele finden Sie im Abschnitt Stile."},
  });
}

// Text for three functions at once; the two functions that follow return it unchanged. Each inner
// function is named in the same order as its standard counterpart, and this order shows which
// belongs to which.
std::string getDescPieChartInnerLabelTexts() {
  return describe({
      {"Voreingestellt liegen die Beschriftungen eines Kreisdiagramms außerhalb des Kreises (\"darstellung=label\")."},
      {"PieChartInnerLabelTexts(), PieChartInnerLabelStyle() und PieChartInnerLabelBackground() platzieren Beschriftungen innerhalb des Diagramms und arbeiten wie die Standardfunktionen LabelTexts(), LabelStyle() und LabelBackground() (siehe Abschnitt Stile)."},
  });
}

// Returns the shared German text for inner labels, just as its English counterpart returns the
// English one.
std::string getDescPieChartInnerLabelStyle() {
  return getDescPieChartInnerLabelTexts();
}

// Same text again, reached through the function for the label texts and not through the style
// function, so the three entries have one source.
std::string getDescPieChartInnerLabelBackground() {
  return getDescPieChartInnerLabelTexts();
}

// The center functions follow the naming of the inner ones but place a single text. With "|u|" the
// values 7 0 -2 3 show 10, which matches the segments drawn, since zero and negative values are
// left out of the pie too.
std::string getDescPieChartCenterLabelText() {
  return describe({
      {"PieChartCenterLabelText(), PieChartCenterLabelStyle() und PieChartCenterLabelBackground() platzieren einen Text in der Mitte des Diagramms und arbeiten wie LabelTexts(), LabelStyle() und LabelBackground() (siehe Abschnitt Stile)."},
      {"Ein Formatbezeichner im Text der Mitte, etwa \"|u|\", zeigt die Summe aller positiven Werte; alle Formatbezeichner beschreibt \"zkReferenz.pdf\"."},
  });
}

// Uses the shared center text; wording about style that does not fit the other two functions
// should be placed here instead.
std::string getDescPieChartCenterLabelStyle() {
  return getDescPieChartCenterLabelText();
}

// Last entry of the German half, drawing on the shared center text like the one before it. New
// German functions belong above the #endif, or they would be compiled in both editions.
std::string getDescPieChartCenterLabelBackground() {
  return getDescPieChartCenterLabelText();
}

#endif

}  // namespace Descriptions
