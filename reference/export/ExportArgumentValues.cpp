// The values in which the export argument table differs from the browser's: a smaller largest
// item gap, the colour schemes' default as a number, and curve fittings from type -4.
#include "ExportTables.h"
#include "catalogue/Text.h"

namespace exporttables {

namespace {

enum class Field { lowerBound, upperBound, defaultValue };

struct ExportValue {
  const char* argument;
  Field field;
  const char* value;
  const char* functions[4];
};

const ExportValue kExportValues[] = {
    {"itemGap", Field::upperBound, "1000", {"CandlestickChart", "CandlestickChart2D", "BoxPlotOptions"}},
    {"schemeIndex", Field::defaultValue, "1", {"FillColorScheme", "LineColorScheme", "SymbolColorScheme", "BorderColorScheme"}},
    {"type", Field::lowerBound, "-4", {"CurveFitting", "CurveFittingOptions", "CurveFittingLineStyle"}},
};

}  // namespace

void applyExportValues(std::string_view function, std::string_view argument, ExportArgument& row) {
  for (const ExportValue& v : kExportValues) {
    if (argument != v.argument) continue;
    for (const char* f : v.functions) {
      if (!f || !catalogue::equalsIgnoringCase(f, function)) continue;
      std::string& field = v.field == Field::lowerBound ? row.lowerBound
                           : v.field == Field::upperBound ? row.upperBound
                                                          : row.defaultValue;
      field = v.value;
    }
  }
}

}  // namespace exporttables
