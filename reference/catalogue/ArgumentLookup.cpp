/*
 * Looks up argument tables by function name and builds two of the texts shown for a row. A caller
 * first gets a table from findArgumentTable, which may be null, and then passes that table with a
 * row index to rangeText, or a single row to requiredMark. The tables are read in place and
 * nothing is cached, so the calls depend on no state left by earlier ones.
 */
#include <algorithm>

#include "ArgumentTables.h"
#include "Text.h"

namespace catalogue {

// Walks the tables from the front and returns the first whose name matches, so if two tables had
// the same name the later one would not be reached. The result points into the global
// argumentTables and needs no freeing.
const ArgumentTable* findArgumentTable(std::string_view name) {
  // Bound by reference because the address of the element is returned; a copy made for the loop
  // would be gone when the function returns.
  for (const ArgumentTable& table : argumentTables)
    if (equalsIgnoringCase(table.function, name)) return &table;
  return nullptr;
}

// Both results view string literals, which live as long as the program, so the view can be kept.
// The bullet is one character but takes three bytes in UTF-8, so column widths have to be reckoned
// in characters and not from size().
std::string_view requiredMark(const ArgumentRow& row) { return row.required ? "\u2022" : ""; }

// Pads one row to the widest bounds of the whole table. With the rows 0 to 100 and -100 to 5 the
// widths are 4 and 3: the first row becomes three blanks and "0..100", the second "-100..5" and
// two blanks, both 9 characters long. The index must be below table.rows.size(), as the span does
// not check it, and the table is measured again on each call.
std::string rangeText(const ArgumentTable& table, std::size_t row) {
  // The widest lower and upper bounds are tracked separately, since the two sides of the dots are
  // padded independently.
  std::size_t lower = 0, upper = 0;
  for (const ArgumentRow& r : table.rows) {
    // Widths are counted in characters, not bytes, so a bound with a multibyte character does not
    // push the dots out of line.
    lower = std::max(lower, characterCount(r.lowerBound));
    upper = std::max(upper, characterCount(r.upperBound));
  }
  // This row was among those measured above, so neither width is less than its own and the
  // unsigned subtractions below cannot wrap around.
  const ArgumentRow& r = table.rows[row];
  // The blanks come first as a std::string, which makes the following + operators append text; the
  // bounds are plain char pointers and must not be null here.
  return std::string(lower - characterCount(r.lowerBound), ' ') + r.lowerBound + ".." + r.upperBound +
         std::string(upper - characterCount(r.upperBound), ' ');
}

}  // namespace catalogue
