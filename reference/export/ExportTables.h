#pragma once
// The catalogue export's own example and argument tables. Look-ups compare names as the browser's text functions
// do, without regard to ASCII letter case, and take the first equal key.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exporttables {

// The example statements of a function joined by "@", taken from the browser's example table
// of the edition with the export's own entries where the two differ; the empty text for a name
// that is not a documented function.
std::string exampleLines(std::string_view name, bool german);

// One row of the export argument table, its range as its two bounds.
struct ExportArgument {
  std::string name, required, type, lowerBound, upperBound, defaultValue, note;
};
// The rows of the function of that name in the export argument table (its argument names in
// the edition's language); none for a name that is not a documented function.
std::vector<ExportArgument> argumentRows(std::string_view function, bool german);
// Puts the export's own values into a row taken from the browser's table.
void applyExportValues(std::string_view function, std::string_view argument, ExportArgument& row);
// The row counter: the number of rows of the function of that name in the table above, 0 for
// any other name.
int32_t numOfArguments(std::string_view function);

}  // namespace exporttables
