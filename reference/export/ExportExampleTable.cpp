// The export's example table. It holds the browser's entries, one statement a line, except six:
// the polar and radar options export two of their three statements, and the colour schemes
// export a call without and one with a scheme number in place of the browser's named schemes.
#include <iterator>

#include "ExportTables.h"
#include "catalogue/Examples.h"
#include "catalogue/Text.h"

namespace exporttables {

namespace {

struct OwnEntry {
  const char* function;
  const char* lines;
};

const OwnEntry kOwnEntries[] = {
    {"PolarChartOptions", "PolarChartOptions(1;poly)@PolarChartOptions(;;;;36)"},
    {"RadarChartOptions", "RadarChartOptions(4;poly)@RadarChartOptions(0;oval;on)"},
    {"FillColorScheme", "FillColorScheme()@FillColorScheme(2)"},
    {"LineColorScheme", "LineColorScheme()@LineColorScheme(2)"},
    {"SymbolColorScheme", "SymbolColorScheme()@SymbolColorScheme(2)"},
    {"BorderColorScheme", "BorderColorScheme()@BorderColorScheme(2)"},
};

}  // namespace

std::string exampleLines(std::string_view name, bool german) {
  for (const OwnEntry& own : kOwnEntries)
    if (catalogue::equalsIgnoringCase(own.function, name)) return own.lines;
  const catalogue::ExampleEntry* entry =
      catalogue::findExamples(german ? catalogue::germanExamples : catalogue::englishExamples, name);
  return entry ? catalogue::joinedExamples(*entry, "@") : std::string();
}

}  // namespace exporttables
