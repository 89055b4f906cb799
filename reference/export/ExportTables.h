#pragma once
// The catalogue export's own example table. Look-ups compare names as the browser's text functions
// do, without regard to ASCII letter case, and take the first equal key.
#include <string>
#include <string_view>

namespace exporttables {

// The example statements of a function joined by "@", taken from the browser's example table
// of the edition with the export's own entries where the two differ; the empty text for a name
// that is not a documented function.
std::string exampleLines(std::string_view name, bool german);

}  // namespace exporttables
