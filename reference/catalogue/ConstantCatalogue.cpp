/*
 * Holds the keyword constants in two catalogues, one for each language edition. A catalogue pairs
 * a comma-joined text of category names with an array of entry lists, and the two are tied
 * together by position alone: field n of the names belongs to entryLists[n - 1]. The lists are
 * named texts that both catalogues point to, so an edit to one shows up in every category and
 * edition that uses it. Since the comma separates entries and "..." separates value from keyword,
 * neither may occur inside a name or value. All of it is constant data that needs no setup call.
 */
#include "ConstantCatalogue.h"

namespace catalogue {

namespace {
// Entry lists as stored, leading blanks included. Categories with equal lists share one.
// AreaChart appearance, BarChart appearance, BarChart2D appearance
constexpr const char* kAreaChartAppearance =
    "  0...default,"
    "  1...shadow,"
    "  2...label,"
    "  4...symbol,"
    "  8...horizontal,"
    "16...stacked,"
    "32...proportional";
// AreaChart2D appearance, BubbleChart2D appearance, LineChart2D appearance
constexpr const char* kAreaChart2DAppearance =
    "0...default,1...shadow,2...label,4...symbol";
// The values 1 and 2 are separate bits, so both ends can be given as a sum: the ArrowStyle example
// writes begin+end, which adds up to 3, a number with no keyword of its own here.
constexpr const char* kArrowHeadLocations =
    "0...none,1...begin,2...end";
// The axes count from 1 because 0 stands for all of them. Example lines use the names directly, as
// in AxisLine(all;2) and AxisLine(x;1;red;gray).
constexpr const char* kAxisIndices =
    "0...all,1...x,2...y,3...z";
// One list serves both axes and grids: the examples pass front in GridLocation(all;front) as well
// as in AxisOptions(x;front), so a changed number affects both uses.
constexpr const char* kAxisGridLocations =
    "0...none,1...back,2...front";
// Numbered in sequence from 1, with no entry for 0. The numbers are not bits: smartBegin plus
// smartCenter would give 3, which is smartEnd. The list belongs to a different category from the
// label locations for stacked charts, whose numbers also start at 1, so 1 is smartBegin here and
// totalsOut there.
constexpr const char* kBarChartLabelLocations =
    "1...smartBegin,"
    "2...smartCenter,"
    "3...smartEnd,"
    "4...begin,"
    "5...center,"
    "6...end,"
    "7...edge,"
    "8...smartOut,"
    "9...out";
// The numbers follow the same scheme as the other appearance lists, with a gap at 2 because there
// is no label entry here. The values above 0 are powers of two, so a sum keeps its parts apart:
// the example BoxPlot(shadow+horizontal;80;20) gives 1 + 8 = 9. Renumbering the entries without
// gaps would break that.
constexpr const char* kBoxPlotAppearance =
    "0...default,1...shadow,4...symbol,8...horizontal";
// BubbleChart appearance, HighLowChart appearance, HighLowChart2D appearance, LineChart appearance
constexpr const char* kBubbleChartAppearance =
    "0...default,1...shadow,2...label,4...symbol,8...horizontal";
// The two entries are alternatives numbered from 1. The BubbleChartOptions example passes
// diameterProp, which is 2, as its second argument.
constexpr const char* kBubbleTypes =
    "1...areaProp,2...diameterProp";
// CandlestickChart appearance, CandlestickChart2D appearance
constexpr const char* kCandlestickChartAppearance =
    "0...default,1...shadow,8...horizontal";
// Alternatives, not bits: sect plus diff would be 3, the number of union. The examples pass one of
// them as the first argument of the AddClip functions, as in AddClipRect(diff;100;50;50;50), or
// leave that argument empty.
constexpr const char* kClippingConstants =
    "1...sect,2...diff,3...union";
// The value is a triple of numbers from 0 to 255, and the padding works on each number, not on the
// triple: two blanks for every digit short of three, next to the one blank that separates the
// numbers. Black is therefore four blanks and 0, then twice five blanks and 0. Some triples occur
// twice, such as aqua and cyan or fuchsia and magenta, so a triple does not lead back to one name.
// Several common names differ from the CSS colours; blue is 0 0 221 here, not 0 0 255. The names
// are in lower case, while example lines write lightYellow.
constexpr const char* kColorConstants =
    "240 248 255...aliceblue,"
    "250 235 215...antiquewhite,"
    "    0 255 255...aqua,"
    "127 255 212...aquamarine,"
    "240 255 255...azure,"
    "245 245 220...beige,"
    "255 228 196...bisque,"
    "    0     0     0...black,"
    "255 235 205...blanchedalmond,"
    "    0     0 221...blue,"
    "138   43 226...blueviolet,"
    "165   42   42...brown,"
    "222 184 135...burlywood,"
    "  95 158 160...cadetblue,"
    "127 255     0...chartreuse,"
    "210 105   30...chocolate,"
    "255 127   80...coral,"
    "100 149 237...cornflowerblue,"
    "255 248 220...cornsilk,"
    "220   20   60...crimson,"
    "    0 255 255...cyan,"
    "    0     0 119...darkblue,"
    "    0 139 139...darkcyan,"
    "184 134   11...darkgoldenrod,"
    "102 102 102...darkgray,"
    "    0 102     0...darkgreen,"
    "189 183 107...darkkhaki,"
    "139     0 139...darkmagenta,"
    "  85 107   47...darkolivegreen,"
    "255 140     0...darkorange,"
    "153   50 204...darkorchid,"
    "204     0 153...darkpurple,"
    "204   51     0...darkred,"
    "233 150 122...darksalmon,"
    "143 188 143...darkseagreen,"
    "  72   61 139...darkslateblue,"
    "  47   79   79...darkslategray,"
    "    0 206 209...darkturquoise,"
    "148     0 211...darkviolet,"
    "255 204     0...darkyellow,"
    "255   20 147...deeppink,"
    "    0 191 255...deepskyblue,"
    "105 105 105...dimgray,"
    "  30 144 255...dodgerblue,"
    "178   34   34...firebrick,"
    "255 250 240...floralwhite,"
    "  34 139   34...forestgreen,"
    "255     0 255...fuchsia,"
    "220 220 220...gainsboro,"
    "248 248 255...ghostwhite,"
    "255 215     0...gold,"
    "218 165   32...goldenrod,"
    "136 136 136...gray,"
    "    0 136     0...green,"
    "173 255   47...greenyellow,"
    "240 255 240...honeydew,"
    "255 105 180...hotpink,"
    "205   92   92...indianred,"
    "  75     0 130...indigo,"
    "255 255 240...ivory,"
    "240 230 140...khaki,"
    "230 230 250...lavender,"
    "255 240 245...lavenderblush,"
    "124 252     0...lawngreen,"
    "255 250 205...lemonchiffon,"
    "153 204 255...lightblue,"
    "240 128 128...lightcoral,"
    "224 255 255...lightcyan,"
    "250 250 210...lightgoldenrodyellow,"
    "221 221 221...lightgray,"
    "153 255 153...lightgreen,"
    "255 182 193...lightpink,"
    "255 153 255...lightpurple,"
    "255 153 153...lightred,"
    "255 160 122...lightsalmon,"
    "  32 178 170...lightseagreen,"
    "135 206 250...lightskyblue,"
    "119 136 153...lightslategray,"
    "176 196 222...lightsteelblue,"
    "255 255 153...lightyellow,"
    "    0 255     0...lime,"
    "  50 205   50...limegreen,"
    "250 240 230...linen,"
    "255     0 255...magenta,"
    "128     0     0...maroon,"
    "102 205 170...mediumaquamarine,"
    "    0     0 205...mediumblue,"
    "186   85 211...mediumorchid,"
    "147 112 219...mediumpurple,"
    "  60 179 113...mediumseagreen,"
    "123 104 238...mediumslateblue,"
    "    0 250 154...mediumspringgreen,"
    "  72 209 204...mediumturquoise,"
    "199   21 133...mediumvioletred,"
    "  25   25 112...midnightblue,"
    "245 255 250...mintcream,"
    "255 228 225...mistyrose,"
    "255 228 181...moccasin,"
    "255 222 173...navajowhite,"
    "    0     0 128...navy,"
    "253 245 230...oldlace,"
    "128 128     0...olive,"
    "107 142   35...olivedrab,"
    "255 165     0...orange,"
    "255   69     0...orangered,"
    "218 112 214...orchid,"
    "238 232 170...palegoldenrod,"
    "152 251 152...palegreen,"
    "175 238 238...paleturquoise,"
    "219 112 147...palevioletred,"
    "255 239 213...papayawhip,"
    "255 218 185...peachpuff,"
    "205 133   63...peru,"
    "255 192 203...pink,"
    "221 160 221...plum,"
    "176 224 230...powderblue,"
    "255     0 153...purple,"
    "255   51     0...red,"
    "188 143 143...rosybrown,"
    "  65 105 225...royalblue,"
    "139   69   19...saddlebrown,"
    "250 128 114...salmon,"
    "244 164   96...sandybrown,"
    "  46 139   87...seagreen,"
    "255 245 238...seashell,"
    "160   82   45...sienna,"
    "192 192 192...silver,"
    "135 206 235...skyblue,"
    "106   90 205...slateblue,"
    "112 128 144...slategray,"
    "255 250 250...snow,"
    "    0 255 127...springgreen,"
    "  70 130 180...steelblue,"
    "210 180 140...tan,"
    "    0 128 128...teal,"
    "216 191 216...thistle,"
    "255   99   71...tomato,"
    "  64 224 208...turquoise,"
    "238 130 238...violet,"
    "245 222 179...wheat,"
    "255 255 255...white,"
    "245 245 245...whitesmoke,"
    "255 255     0...yellow,"
    "154 205   50...yellowgreen";
// Numbered without gaps from 0 to 20, with two blanks before the one-digit values. Scripts can
// give the number or the name: the examples show FillColorScheme(1) beside FillColorScheme(earth),
// and earth is 4. Some names are also colour constants; brown is 9 here but a triple of numbers
// there, so a keyword has a value only within its category.
constexpr const char* kColorSchemeConstants =
    "  0...none,"
    "  1...beige,"
    "  2...saturated,"
    "  3...primaryBasics,"
    "  4...earth,"
    "  5...jewels,"
    "  6...pastels,"
    "  7...desert,"
    "  8...gray,"
    "  9...brown,"
    "10...red,"
    "11...orange,"
    "12...purple,"
    "13...blue,"
    "14...green,"
    "15...rainbow,"
    "16...rainbow2,"
    "17...purpleBlue,"
    "18...plumTree,"
    "19...copper,"
    "20...seaGlass";
// The sign counts as a character, so 0 and 1 take two blanks to line up with -5. The named curves
// other than linear have negative numbers, which leaves the positive ones free: the example
// CurveFitting(2;3) is described as a cubic curve, and linear is 1. This list serves the English
// catalogue; the German one has its own text further down, so a change to the shared entries has
// to be made in both.
constexpr const char* kCurveFittingConstants =
    "-5...pSpline,-4...log,-3...exp,-2...pow,  0...none,  1...linear";
// The letters give the order of year, month and day. The DateTimeOptions examples explain ymd as
// year|month|day and mdy as the US date format.
constexpr const char* kDateOrders =
    "1...ymd,2...mdy,3...dmy";
// Runs from the coarsest step at -1 to the finest at -18, so a smaller number means a finer step.
// The digits in a name are part of the keyword: minute30 is -7, while plain minute is -12. The
// longest value has three characters, as in -10, so -1 to -9 are preceded by two blanks.
constexpr const char* kDateTimeScalingConstants =
    "  -1...year,"
    "  -2...quarter,"
    "  -3...month,"
    "  -4...week,"
    "  -5...day,"
    "  -6...hour,"
    "  -7...minute30,"
    "  -8...minute20,"
    "  -9...minute15,"
    "-10...minute10,"
    "-11...minute5,"
    "-12...minute,"
    "-13...second30,"
    "-14...second20,"
    "-15...second15,"
    "-16...second10,"
    "-17...second5,"
    "-18...second";
// The number of both equals plus and minus added together, 1 + 2 = 3. The ErrorBars examples name
// a direction as the third argument, once plus and once both.
constexpr const char* kErrorBarDirections =
    "0...none,1...plus,2...minus,3...both";
// Used by the ErrorBarStyle2D examples, which pass rect and oval. Oval is 2 here but 3 among the
// grid shapes, so the two lists cannot stand in for one another.
constexpr const char* kErrorBarShapes =
    "0...none,1...rect,2...oval";
// Alternatives in sequence: stdError plus stdDev would be 3, which is percent. In the examples the
// type is followed by its amount, as in percent;5 or stdDev;1.5;1.5. Percent is also a scaling
// constant, with the value 2 there.
constexpr const char* kErrorBarTypes =
    "0...none,1...stdError,2...stdDev,3...percent,4...constant,5...valueList";
// The keywords take 0 and negative numbers, so none of them collides with a positive number such
// as the 1 in PieChartExplodes(20;1). Zero gets two blanks because the sign makes the other values
// two characters long.
constexpr const char* kExplodeConstants =
    "  0...none,-1...all,-2...max,-3...min";
// Despite the category's name the values are not bits: addCounter plus replace would be 3, which
// is throwError. One of them is given at a time, as in SaveAsPDFFile("Chart.pdf";replace).
constexpr const char* kFileFlags =
    "1...addCounter,2...replace,3...throwError";
// The switch that many functions take as an argument, for instance the last one in
// OpenChart(40;40;320;220;on).
constexpr const char* kFlagConstants =
    "0...off,1...on";
// The HistogramOptions example selects frequency, which is 1, as its fourth argument. The values
// are alternatives: frequency plus ogive would be 3, the number of reverseOgive.
constexpr const char* kFrequencyLineConstants =
    "0...none,1...frequency,2...ogive,3...reverseOgive";
// GanttChart appearance, ScatterChart appearance
constexpr const char* kGanttChartAppearance =
    "0...default,1...shadow,2...label,8...horizontal";
// Used for the grids of round charts, as in PolarChartOptions(1;poly) and
// RadarChartOptions(0;oval;on). Poly is 2 here but 3 among the line shapes, so a keyword's number
// depends on its category.
constexpr const char* kGridShapes =
    "0...none,1...rect,2...poly,3...oval";
// Like the area chart list but without 32, proportional. The value 16 makes two characters the
// full width, hence the blanks before the one-digit values; without 16 the list would need none.
// The example Histogram(shadow+label;10) sums to 1 + 2 = 3.
constexpr const char* kHistogramAppearance =
    "  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked";
// Center is 2 here, in the vertical alignments and in the tick mark locations, but the
// neighbouring numbers name different places, so the three lists are kept apart.
constexpr const char* kHorizontalAlignments =
    "1...left,2...center,3...right";
// The scale rises with the number, from 1 for min to 5 for max. The SaveAsJPGFile examples pass
// max in the English edition and high in the German one as the fourth argument.
constexpr const char* kJPEGCompressionConstants =
    "1...min,2...low,3...normal,4...high,5...max";
// Each step adds one more part to the name: 1 has two parts, 2 has three and 3 has four. The
// HighLowChart example passes highLowClose, and HighLowChart2D passes highLowCloseOpen.
constexpr const char* kHighLowChartConstants =
    "1...highLow,2...highLowClose,3...highLowCloseOpen";
// Equals the list of location constants with 0, automatic, put in front, and the numbers 1 to 9
// must keep the same meaning in both. The English catalogue uses this text; the German one points
// its label category to the location constants, so automatic is not listed there.
constexpr const char* kLabelLocations =
    "0...automatic,"
    "1...topLeft,"
    "2...topCenter,"
    "3...topRight,"
    "4...centerLeft,"
    "5...centerCenter,"
    "6...centerRight,"
    "7...bottomLeft,"
    "8...bottomCenter,"
    "9...bottomRight";
// The values skip 3 because they are powers of two: rect plus symbol gives 3, which no other entry
// uses. Symbol is 2 here but 4 in the chart appearance lists.
constexpr const char* kLegendMarkerTypes =
    "0...automatic,1...rect,2...symbol,4...line";
// Alternatives in sequence, not bits, since jump plus step would be 3, the number of poly. The
// same list suits lines and borders: the examples write LineStyle(1;poly;2) and
// BorderStyle(1;smooth;1;darkRed).
constexpr const char* kLineShapeConstants =
    "0...none,1...jump,2...step,3...poly,4...smooth";
// The numbers run row by row through a grid of three by three: three times the row plus the column
// plus 1, with both counted from 0. BottomCenter, in row 2 and column 1, is 3 * 2 + 1 + 1 = 8. The
// German catalogue uses this text twice, for its locations and for its label locations.
constexpr const char* kLocationConstants =
    "1...topLeft,"
    "2...topCenter,"
    "3...topRight,"
    "4...centerLeft,"
    "5...centerCenter,"
    "6...centerRight,"
    "7...bottomLeft,"
    "8...bottomCenter,"
    "9...bottomRight";
// The values contain a decimal point themselves, so an entry has to be split at the three dots and
// not at the first dot. Both numbers are 18 characters long and therefore need no blanks.
constexpr const char* kMathematicalConstants =
    "2.7182818284590452...e,3.1415926535897932...pi";
// Says how the average is formed, while the next list says which values around a point it covers.
// The MovingAverageLineStyle example passes median, which is 2, after the series and the period.
constexpr const char* kMovingAverageCalculations =
    "0...none,1...average,2...median,3...exponential";
// There is no entry for 0, unlike in the list of calculations. The example
// MovingAverageOptions(1;5;;forward) leaves the calculation empty and passes forward, which is 2.
constexpr const char* kMovingAverageAlignments =
    "1...backward,2...forward,3...centeredBackward,4...centeredForward";
// The numbers have a gap between 2 and 6, so a position in the list is not the value: darkGray is
// the third entry but stands for 6. Black and gray are also colour constants, with triples as
// values there.
constexpr const char* kPatternConstants =
    "1...transparent,2...black,6...darkGray,7...gray,8...lightGray";
// Alternatives numbered from 1: reduce is 2, enlarge is 3, and the choice between the two has its
// own number 4 and is not a sum. The background picture examples use tile and crop.
constexpr const char* kPictureAdjustmentConstants =
    "1...crop,2...reduce,3...enlarge,4...reduceOrEnlarge,5...tile";
// The source decides which argument follows it in the examples: nothing after clipboard, a quoted
// number after resource, as in PictureStyle(2;resource;"17"), and a path after file.
constexpr const char* kPictureSourceConstants =
    "1...clipboard,2...resource,3...file";
// Jumps from 2 to 64, as the numbers between are taken in other appearance lists by symbol,
// horizontal, stacked and proportional. An appearance number thus means the same in each of these
// lists. The two digits of 64 are the reason for the blanks before the other values.
constexpr const char* kPieChartAppearance =
    "  0...default,  1...shadow,  2...label,64...oval";
// Each plane is named by its two axes, and 0 stands for all of them. The numbers are not sums of
// axis indices: xz is 2 here, while x is 1 and z is 3 in the axis list.
constexpr const char* kPlaneIndices =
    "0...all,1...xy,2...xz,3...yz";
// PolarChart appearance, RadarChart appearance
constexpr const char* kPolarChartAppearance =
    "  0...default,  1...shadow,  2...label,  4...symbol,64...oval";
// Log is 3 here but -4 among the curve fitting constants, and percent is 2 here but 3 among the
// error bar types, so a number must be looked up in the right category. The Scaling examples use
// all three names.
constexpr const char* kScalingConstants =
    "1...linear,2...percent,3...log";
// Tells in which order a list of coordinates is given. The polygon examples pass xyxy with numbers
// such as 10 10 200 10 100 150, or leave the argument empty with a list laid out differently, 0
// 100 50 0 0 100.
constexpr const char* kScanDirections =
    "1...xxyy,2...xyxy";
// A separate text because no other chart has just these entries; the 2D list shared by area,
// bubble and line charts also offers symbol. The example ScatterChart2D(shadow+label) gives 1 + 2
// = 3.
constexpr const char* kScatterChart2DAppearance =
    "0...default,1...shadow,2...label";
// Zero and below are reserved for the keywords, so a series can be given by its positive number:
// the examples write LabelTexts(1;...) beside LabelTexts(all;...). Because of the sign in -1 the 0
// is preceded by two blanks.
constexpr const char* kSeriesIndices =
    "-1...stacked,  0...all";
// The first two entries place totals and the last two running totals, each once as Out and once as
// Edge. The numbers start at 1 again and so overlap those of the ordinary bar chart label
// locations.
constexpr const char* kStackedChartLabelLocations =
    "1...totalsOut,2...totalsEdge,3...runningTotalsOut,4...runningTotalsEdge";
// Numbered without gaps from 0 to 18, with two blanks before the one-digit values. The examples
// use bullet, which is 2, and diamond, which is 4. Plus is 7 here but 1 among the error bar
// directions.
constexpr const char* kSymbolConstants =
    "  0...none,"
    "  1...cross,"
    "  2...bullet,"
    "  3...square,"
    "  4...diamond,"
    "  5...downTriangle,"
    "  6...upTriangle,"
    "  7...plus,"
    "  8...circle,"
    "  9...hollowSquare,"
    "10...hollowDiamond,"
    "11...hollowDownTriangle,"
    "12...hollowUpTriangle,"
    "13...hBar,"
    "14...vBar,"
    "15...leftBar,"
    "16...rightBar,"
    "17...topBar,"
    "18...bottomBar";
// The styles above 0 are powers of two, so they can be added without ambiguity: bold+italic, as in
// the LegendStyle example, gives 1 + 2 = 3, and bold+underline gives 1 + 4 = 5. A new style would
// have to take the next free power, 8.
constexpr const char* kTextStyles =
    "0...plain,1...bold,2...italic,4...underline";
// Numbered from 1 with no entry for 0. The examples use in and center for tick marks, and also for
// tick labels, as in AxisMajorTickLabelOptions(x;in).
constexpr const char* kTickMarkLocations =
    "1...in,2...center,3...out";
// Has a fourth entry, baseline, that the horizontal alignments lack; the other three numbers run
// from top to bottom as those run from left to right.
constexpr const char* kVerticalAlignments =
    "1...top,2...center,3...bottom,4...baseline";
// The German edition has no spline fit.
constexpr const char* kGermanCurveFittingConstants = "-4...log,-3...exp,-2...pow,  0...none,  1...linear";

}  // namespace

// The names form one literal: a comma inside the quotes separates two names, and the one after the
// last quote ends the member. Leaving out an inner comma would merge two names and shift the later
// categories against their lists. A missing list would also compile, leaving a null pointer at the
// end of the array. As an example, field 18 is Curve fitting constants and entryLists[17] is its
// text. The order is not strictly alphabetical, as JPEG stands before High-Low. The extern
// declaration in the header gives this constant external linkage, which a namespace-scope const
// would otherwise lack.
const ConstantCatalogue englishConstantCatalogue = {
    "AreaChart appearance,"
    "AreaChart2D appearance,"
    "Arrow head locations,"
    "Axis indices,"
    "Axis/Grid locations,"
    "BarChart appearance,"
    "BarChart2D appearance,"
    "Bar chart label locations,"
    "BoxPlot appearance,"
    "BubbleChart appearance,"
    "BubbleChart2D appearance,"
    "Bubble types,"
    "CandlestickChart appearance,"
    "CandlestickChart2D appearance,"
    "Clipping constants,"
    "Color constants,"
    "Color scheme constants,"
    "Curve fitting constants,"
    "Date orders,"
    "DateTime scaling constants,"
    "Error bar directions,"
    "Error bar shapes,"
    "Error bar types,"
    "Explode constants,"
    "File flags,"
    "Flag constants,"
    "Frequency line constants,"
    "GanttChart appearance,"
    "Grid shapes,"
    "HighLowChart appearance,"
    "HighLowChart2D appearance,"
    "Histogram appearance,"
    "Horizontal alignments,"
    "JPEG compression constants,"
    "High-Low chart constants,"
    "Label locations,"
    "Legend marker types,"
    "Line shape constants,"
    "LineChart appearance,"
    "LineChart2D appearance,"
    "Location constants,"
    "Mathematical constants,"
    "Moving average calculations,"
    "Moving average alignments,"
    "Pattern constants,"
    "Picture adjustment constants,"
    "Picture source constants,"
    "PieChart appearance,"
    "Plane indices,"
    "PolarChart appearance,"
    "RadarChart appearance,"
    "Scaling constants,"
    "Scan directions,"
    "ScatterChart appearance,"
    "ScatterChart2D appearance,"
    "Series indices,"
    "Stacked chart label locations,"
    "Symbol constants,"
    "Text styles,"
    "Tick mark locations,"
    "Vertical alignments",
    {
        kAreaChartAppearance,
        kAreaChart2DAppearance,
        kArrowHeadLocations,
        kAxisIndices,
        kAxisGridLocations,
        kAreaChartAppearance,
        kAreaChartAppearance,
        kBarChartLabelLocations,
        kBoxPlotAppearance,
        kBubbleChartAppearance,
        kAreaChart2DAppearance,
        kBubbleTypes,
        kCandlestickChartAppearance,
        kCandlestickChartAppearance,
        kClippingConstants,
        kColorConstants,
        kColorSchemeConstants,
        kCurveFittingConstants,
        kDateOrders,
        kDateTimeScalingConstants,
        kErrorBarDirections,
        kErrorBarShapes,
        kErrorBarTypes,
        kExplodeConstants,
        kFileFlags,
        kFlagConstants,
        kFrequencyLineConstants,
        kGanttChartAppearance,
        kGridShapes,
        kBubbleChartAppearance,
        kBubbleChartAppearance,
        kHistogramAppearance,
        kHorizontalAlignments,
        kJPEGCompressionConstants,
        kHighLowChartConstants,
        kLabelLocations,
        kLegendMarkerTypes,
        kLineShapeConstants,
        kBubbleChartAppearance,
        kAreaChart2DAppearance,
        kLocationConstants,
        kMathematicalConstants,
        kMovingAverageCalculations,
        kMovingAverageAlignments,
        kPatternConstants,
        kPictureAdjustmentConstants,
        kPictureSourceConstants,
        kPieChartAppearance,
        kPlaneIndices,
        kPolarChartAppearance,
        kPolarChartAppearance,
        kScalingConstants,
        kScanDirections,
        kGanttChartAppearance,
        kScatterChart2DAppearance,
        kSeriesIndices,
        kStackedChartLabelLocations,
        kSymbolConstants,
        kTextStyles,
        kTickMarkLocations,
        kVerticalAlignments,
    },
};

// The German categories in the order of their own names, with the English keyword lists but
// for curve fitting, and label locations, which carry the list of locations.
const ConstantCatalogue germanConstantCatalogue = {
    "Achsen/Rasteranordnungen,"
    "Achsenindizes,"
    "AreaChart-Darstellung,"
    "AreaChart2D-Darstellung,"
    "Balkendiagramm-Beschriftungen,"
    "BarChart-Darstellung,"
    "BarChart2D-Darstellung,"
    "Beschriftung: Platzierungen,"
    "Bildkonstanten,"
    "Bildquellen,"
    "Blasentypen,"
    "BoxPlot-Darstellung,"
    "BubbleChart-Darstellung,"
    "BubbleChart2D-Darstellung,"
    "CandlestickChart-Darstellung,"
    "CandlestickChart2D-Darstellung,"
    "Clippingkonstanten,"
    "Datumschreibweisen,"
    "Datum/Uhrzeit-Skalierungskonstanten,"
    "Datei-Flags,"
    "Ebenenindizes,"
    "Farben,"
    "Farbschemata,"
    "Fehlerbalken: Formen,"
    "Fehlerbalken: Richtungen,"
    "Fehlerbalken: Typen,"
    "Frequenzlinien,"
    "GanttChart-Darstellung,"
    "Gestapelte Beschriftungen,"
    "Gl. Durchschnitt: Ausrichtungen,"
    "Gl. Durchschnitt: Berechnungsmethoden,"
    "HighLowChart-Darstellung,"
    "HighLowChart2D-Darstellung,"
    "Histogram-Darstellung,"
    "Hoch-Tief-Diagramme,"
    "Horizontale Ausrichtungen,"
    "JPEG Qualität,"
    "Koordinatenreihenfolge,"
    "Kurvenanpassungskonstanten,"
    "Legendensymbole,"
    "LineChart-Darstellung,"
    "LineChart2D-Darstellung,"
    "Linienführungen,"
    "Markerplatzierungen,"
    "Mathematische Konstanten,"
    "Muster,"
    "Pfeilspitzen,"
    "PieChart-Darstellung,"
    "Platzierungen,"
    "PolarChart-Darstellung,"
    "RadarChart-Darstellung,"
    "Rasterformen,"
    "ScatterChart-Darstellung,"
    "ScatterChart2D-Darstellung,"
    "Schalter,"
    "Segmentkonstanten,"
    "Serienindizes,"
    "Skalierungskonstanten,"
    "Symbole,"
    "Textstile,"
    "Vertikale Ausrichtungen",
    {
        kAxisGridLocations,  // Axis/Grid locations
        kAxisIndices,  // Axis indices
        kAreaChartAppearance,  // AreaChart appearance
        kAreaChart2DAppearance,  // AreaChart2D appearance
        kBarChartLabelLocations,  // Bar chart label locations
        kAreaChartAppearance,  // BarChart appearance
        kAreaChartAppearance,  // BarChart2D appearance
        kLocationConstants,  // Label locations
        kPictureAdjustmentConstants,  // Picture adjustment constants
        kPictureSourceConstants,  // Picture source constants
        kBubbleTypes,  // Bubble types
        kBoxPlotAppearance,  // BoxPlot appearance
        kBubbleChartAppearance,  // BubbleChart appearance
        kAreaChart2DAppearance,  // BubbleChart2D appearance
        kCandlestickChartAppearance,  // CandlestickChart appearance
        kCandlestickChartAppearance,  // CandlestickChart2D appearance
        kClippingConstants,  // Clipping constants
        kDateOrders,  // Date orders
        kDateTimeScalingConstants,  // DateTime scaling constants
        kFileFlags,  // File flags
        kPlaneIndices,  // Plane indices
        kColorConstants,  // Color constants
        kColorSchemeConstants,  // Color scheme constants
        kErrorBarShapes,  // Error bar shapes
        kErrorBarDirections,  // Error bar directions
        kErrorBarTypes,  // Error bar types
        kFrequencyLineConstants,  // Frequency line constants
        kGanttChartAppearance,  // GanttChart appearance
        kStackedChartLabelLocations,  // Stacked chart label locations
        kMovingAverageAlignments,  // Moving average alignments
        kMovingAverageCalculations,  // Moving average calculations
        kBubbleChartAppearance,  // HighLowChart appearance
        kBubbleChartAppearance,  // HighLowChart2D appearance
        kHistogramAppearance,  // Histogram appearance
        kHighLowChartConstants,  // High-Low chart constants
        kHorizontalAlignments,  // Horizontal alignments
        kJPEGCompressionConstants,  // JPEG compression constants
        kScanDirections,  // Scan directions
        kGermanCurveFittingConstants,  // Curve fitting constants
        kLegendMarkerTypes,  // Legend marker types
        kBubbleChartAppearance,  // LineChart appearance
        kAreaChart2DAppearance,  // LineChart2D appearance
        kLineShapeConstants,  // Line shape constants
        kTickMarkLocations,  // Tick mark locations
        kMathematicalConstants,  // Mathematical constants
        kPatternConstants,  // Pattern constants
        kArrowHeadLocations,  // Arrow head locations
        kPieChartAppearance,  // PieChart appearance
        kLocationConstants,  // Location constants
        kPolarChartAppearance,  // PolarChart appearance
        kPolarChartAppearance,  // RadarChart appearance
        kGridShapes,  // Grid shapes
        kGanttChartAppearance,  // ScatterChart appearance
        kScatterChart2DAppearance,  // ScatterChart2D appearance
        kFlagConstants,  // Flag constants
        kExplodeConstants,  // Explode constants
        kSeriesIndices,  // Series indices
        kScalingConstants,  // Scaling constants
        kSymbolConstants,  // Symbol constants
        kTextStyles,  // Text styles
        kVerticalAlignments,  // Vertical alignments
    },
};

}  // namespace catalogue
