// The export argument table and the export's row counter. The rows are the browser's argument
// rows up to the number the export carries for each function (the browser shows further ones at
// the ends of some functions), with the export's own values where the two differ. The counter
// reads the same table, so it never announces a row the table does not hold.
#include <iterator>

#include "ExportTables.h"
#include "catalogue/ArgumentTables.h"
#include "catalogue/Text.h"

namespace exporttables {

namespace {

// Ties a script function to the number of leading catalogue rows that the export takes over; the
// contents of the rows stay in the catalogue.
struct FunctionRows {
  // This spelling is also the key for the catalogue lookup and for applyExportValues(), so it has
  // to suit those as well as the caller.
  const char* function;
  // Zero is a valid entry, as for CloseDrawing, and means a known function without arguments.
  int32_t rows;
};

// The export argument table, in the order its names are compared.
const FunctionRows kArgumentTable[] = {
    {"OpenDrawing", 4},
    {"CloseDrawing", 0},
    {"OpenView", 4},
    {"CloseView", 0},
    {"OpenChart", 5},
    {"CloseChart", 0},
    {"ChartData", 1},
    {"ChartDataLowerLimits", 1},
    {"ChartDataUpperLimits", 1},
    {"ChartDataOptions", 1},
    {"ChartDataRead", 4},
    {"ChartDataWrite", 7},
    {"BarChart", 4},
    {"BarChart2D", 4},
    {"GanttChart", 3},
    {"LineChart", 2},
    {"LineChart2D", 1},
    {"ScatterChart", 2},
    {"ScatterChart2D", 1},
    {"AreaChart", 2},
    {"AreaChart2D", 2},
    {"PieChart", 5},
    {"PolarChart", 3},
    {"RadarChart", 4},
    {"BubbleChart", 2},
    {"BubbleChart2D", 1},
    {"HighLowChart", 11},
    {"HighLowChart2D", 10},
    {"CandlestickChart", 6},
    {"CandlestickChart2D", 6},
    {"Histogram", 3},
    {"BoxPlot", 5},
    {"BarChartOptions", 3},
    {"AreaChartOptions", 3},
    {"PieChartExplodeDepths", 2},
    {"PieChartExplodes", 2},
    {"PieChartCenterLabelText", 1},
    {"PieChartCenterLabelStyle", 9},
    {"PieChartCenterLabelBackground", 8},
    {"PieChartInnerLabelTexts", 1},
    {"PieChartInnerLabelStyle", 9},
    {"PieChartInnerLabelBackground", 8},
    {"PieChartLabelOptions", 3},
    {"PieChartAuxLines", 6},
    {"PolarChartOptions", 5},
    {"RadarChartOptions", 4},
    {"BubbleChartOptions", 2},
    {"HistogramOptions", 5},
    {"HistogramRange", 3},
    {"BoxPlotOptions", 9},
    {"FillColorScheme", 1},
    {"LineColorScheme", 1},
    {"SymbolColorScheme", 1},
    {"BorderColorScheme", 1},
    {"LineStyle", 5},
    {"FillStyle", 3},
    {"BorderStyle", 5},
    {"ShadowStyle", 4},
    {"SymbolStyle", 6},
    {"PictureStyle", 4},
    {"ArrowStyle", 9},
    {"LabelTexts", 2},
    {"LabelStyle", 10},
    {"LabelBackground", 9},
    {"LabelOptions", 6},
    {"Background", 8},
    {"BackgroundPict", 5},
    {"ChartBackground", 9},
    {"ChartBackgroundPict", 6},
    {"MajorGridLineWidths", 3},
    {"MajorGridLineColors", 3},
    {"MajorGridLinePatterns", 3},
    {"MinorGridLineWidths", 3},
    {"MinorGridLineColors", 3},
    {"MinorGridLinePatterns", 3},
    {"MajorGridStripeColors", 3},
    {"MajorGridStripePatterns", 3},
    {"MinorGridStripeColors", 3},
    {"MinorGridStripePatterns", 3},
    {"GridFrame", 4},
    {"GridLocation", 2},
    {"Scaling", 8},
    {"ScalingOptions", 4},
    {"AxisLine", 4},
    {"AxisLabelText", 2},
    {"AxisLabelStyle", 10},
    {"AxisLabelBackground", 9},
    {"AxisLabelOptions", 4},
    {"AxisMajorTicks", 6},
    {"AxisMinorTicks", 6},
    {"AxisMajorTickLabelTexts", 2},
    {"AxisMajorTickLabelStyle", 10},
    {"AxisMajorTickLabelBackground", 9},
    {"AxisMajorTickLabelOptions", 6},
    {"AxisMinorTickLabelTexts", 2},
    {"AxisMinorTickLabelStyle", 10},
    {"AxisMinorTickLabelBackground", 9},
    {"AxisMinorTickLabelOptions", 7},
    {"AxisOptions", 3},
    {"LegendTexts", 1},
    {"LegendStyle", 9},
    {"LegendBackground", 8},
    {"LegendOptions", 13},
    {"TitleText", 2},
    {"TitleStyle", 9},
    {"TitleSubStyle", 9},
    {"TitleBackground", 8},
    {"TitleOptions", 6},
    {"DropLineStyle", 5},
    {"DropLineReferenceLine", 8},
    {"DropLineReferencePoint", 8},
    {"DropLineReferenceSeries", 2},
    {"MovingAverage", 4},
    {"MovingAverageOptions", 9},
    {"MovingAverageLineStyle", 7},
    {"CurveFitting", 2},
    {"CurveFittingOptions", 5},
    {"CurveFittingLineStyle", 5},
    {"ErrorBars", 8},
    {"ErrorBarStyle", 7},
    {"ErrorBarStyle2D", 7},
    {"ErrorBarData", 5},
    {"AddText", 13},
    {"AddPicture", 9},
    {"AddLine", 7},
    {"AddArrow", 12},
    {"AddSymbol", 7},
    {"AddFrame", 7},
    {"AddRoundFrame", 9},
    {"AddEllipse", 7},
    {"AddArc", 9},
    {"AddPolyline", 5},
    {"AddSmoothPolyline", 5},
    {"AddRect", 6},
    {"AddRoundRect", 8},
    {"AddOval", 6},
    {"AddSlice", 9},
    {"AddPolygon", 4},
    {"AddSmoothPolygon", 4},
    {"AddPath", 9},
    {"AddClipRect", 5},
    {"AddClipRoundRect", 7},
    {"AddClipOval", 5},
    {"AddClipSlice", 8},
    {"AddClipPolygon", 3},
    {"AddClipSmoothPolygon", 3},
    {"AddClipReset", 0},
    {"SaveAsPICTFile", 3},
    {"SaveAsPDFFile", 3},
    {"SaveAsBMPFile", 3},
    {"SaveAsPNGFile", 3},
    {"SaveAsTIFFile", 3},
    {"SaveAsSVGFile", 3},
    {"SaveAsGIFFile", 2},
    {"SaveAsEMFFile", 2},
    {"SaveAsJPGFile", 4},
    {"SendToClipboard", 0},
    {"DateTimeOptions", 2},
    {"SetDecimalPoint", 1},
    {"SetThousandsSep", 1},
};
// The array's size is deduced from its rows, so this check stops the build when a row is lost or
// added without the number being updated. It does not notice a name entered twice or a wrong row
// count.
static_assert(std::size(kArgumentTable) == 160);

// A linear search that ignores case, so "saveaspdffile" finds the SaveAsPDFFile row. The first
// match wins, which would leave a second row of the same name without effect. The pointer refers
// to the constant table and stays valid for the whole run; null means that the name is unknown.
const FunctionRows* find(std::string_view name) {
  for (const FunctionRows& entry : kArgumentTable)
    if (catalogue::equalsIgnoringCase(entry.function, name)) return &entry;
  return nullptr;
}

}  // namespace

// Joins the two tables: kArgumentTable decides how many rows are exported and the catalogue
// supplies their contents. The result is empty for an unknown function, for one without a
// catalogue table and for one with zero rows, so a caller cannot tell these cases apart.
std::vector<ExportArgument> argumentRows(std::string_view function, bool german) {
  const FunctionRows* entry = find(function);
  // The lookup uses the table's own spelling instead of the caller's, so the letter case of the
  // request has no influence from here on.
  const catalogue::ArgumentTable* shown = entry ? catalogue::findArgumentTable(entry->function) : nullptr;
  std::vector<ExportArgument> rows;
  if (!shown) return rows;
  // The language is chosen at run time by an index into the name, default value and note; type and
  // bounds are common to both languages.
  const int language = german ? catalogue::kGerman : catalogue::kEnglish;
  // For OpenDrawing, with 4 rows, i runs from 0 to 3 and later catalogue rows are left out. The
  // second bound keeps the index inside the catalogue's rows if there are fewer of them; the cast
  // makes it a comparison of signed numbers.
  for (int32_t i = 0; i < entry->rows && i < static_cast<int32_t>(shown->rows.size()); ++i) {
    const catalogue::ArgumentRow& row = shown->rows[i];
    ExportArgument argument{row.name[language], std::string(catalogue::requiredMark(row)), row.type, row.lowerBound,
                             row.upperBound, row.defaultValue[language], row.note[language]};
    // The English argument name is passed even for a German export, so the export's own values are
    // looked up under one key in both languages. This has to come before the push_back, which
    // moves the argument away.
    applyExportValues(entry->function, row.name[catalogue::kEnglish], argument);
    rows.push_back(std::move(argument));
  }
  return rows;
}

// Reads the count from kArgumentTable without consulting the catalogue: "LegendOptions" gives 13.
// Both an unknown name and a function without arguments give 0, so the result is no test of
// whether a function exists.
int32_t numOfArguments(std::string_view function) {
  const FunctionRows* entry = find(function);
  return entry ? entry->rows : 0;
}

}  // namespace exporttables
