/*
 * Finds the example lines of a function and joins them into one text. A caller picks the table of
 * its language, passes it to findExamples, checks the result for null and hands the entry to
 * joinedExamples together with the line end it wants.
 */
#include "Examples.h"
#include "Text.h"

namespace catalogue {

// Compares from the front and returns the first match, ignoring letter case. The pointer leads
// into the caller's table, so it is valid as long as that table is.
const ExampleEntry* findExamples(const ExampleTable& table, std::string_view name) {
  // The reference matters because the element's address is returned; the address of a loop copy
  // would dangle.
  for (const ExampleEntry& entry : table)
    if (equalsIgnoringCase(entry.function, name)) return &entry;
  // No entry has that name. The caller must test for this, since joinedExamples takes a reference.
  return nullptr;
}

// Puts the line end between lines and not after the last one. The six lines of AddPath get five
// line ends, the single line of CloseDrawing gets none, and an entry without lines gives an empty
// string.
std::string joinedExamples(const ExampleEntry& entry, std::string_view lineEnd) {
  std::string text;
  for (std::size_t i = 0; i < entry.lines.size(); ++i) {
    // Skipped for index 0, so the text does not begin with a line end.
    if (i) text += lineEnd;
    text += entry.lines[i];
  }
  return text;
}

}  // namespace catalogue
