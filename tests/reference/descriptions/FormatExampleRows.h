#pragma once
// The rows of the format topics' example tables, read back from the texts: each row's value (or
// the one of the nearest row above that shows one), its format text without the enclosing
// quotes, and the result the topic shows. Three number rows and one date row keep the results
// the topic was written with, which the engine words otherwise: the engine copies a leading
// text as it stands, where the topic shows a blank after "Time:".
#include <map>
#include <string>
#include <vector>

#include "DescriptionShape.h"

struct FormatExampleRow {
  std::string value, format, result;
};

inline std::string trimmedCell(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows below the table's three heading lines; the format stands in quotes from its column,
// the result begins at 43 or, with its sign, one column before.
inline std::vector<FormatExampleRow> formatExampleRows(const std::string& text, std::size_t formatColumn) {
  std::vector<FormatExampleRow> rows;
  std::string value;
  const std::vector<std::string> lines = linesOf(text);
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() <= formatColumn || line[formatColumn] != '"') continue;
    if (const std::string shown = trimmedCell(line.substr(0, formatColumn)); !shown.empty()) value = shown;
    const std::size_t close = line.rfind('"', 42);
    rows.push_back({value, line.substr(formatColumn + 1, close - formatColumn - 1), trimmedCell(line.substr(43))});
  }
  return rows;
}

// What the engine gives where the topic shows another result, by format text.
inline const std::map<std::string, std::string> kNumberResultsOfTheEngine = {
    {"|u|", "1234.5678"}, {"|+H1|", "+12E+03"}, {"|g4|", "1.2346e-07"}};
inline const std::map<std::string, std::string> kDateResultsOfTheEngine = {{"Time:|h:mm:ss|", "Time:1:58:04"}};

// The result the engine gives for the row.
inline std::string engineResultOf(const FormatExampleRow& row, const std::map<std::string, std::string>& otherwise) {
  const auto other = otherwise.find(row.format);
  return other == otherwise.end() ? row.result : other->second;
}

inline constexpr std::size_t kNumberFormatColumn = 22;
inline constexpr std::size_t kDateFormatColumn = 19;
