#pragma once
// The argument tables of the documented functions, as the browser's argument list shows them:
// one row per argument with its name, a required mark, its type, its range, its default and a
// note. Both editions share the rows; names, defaults and notes have an English and a German
// text (index 0 and 1).
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace catalogue {

constexpr int kNumOfArgumentTables = 160;

enum Language { kEnglish = 0, kGerman = 1 };

struct ArgumentRow {
  std::array<const char*, 2> name;
  bool required;
  const char* type;
  // The bounds of the range, bare.
  const char* lowerBound;
  const char* upperBound;
  std::array<const char*, 2> defaultValue;
  std::array<const char*, 2> note;
};

struct ArgumentTable {
  const char* function;
  std::span<const ArgumentRow> rows;
};

extern const std::array<ArgumentTable, kNumOfArgumentTables> argumentTables;

// The table of the function of that name, without regard to ASCII letter case; null when no
// function has it.
const ArgumentTable* findArgumentTable(std::string_view name);

// The required mark of a row: a bullet, or nothing.
std::string_view requiredMark(const ArgumentRow& row);

// The range as the list shows it: lower bound, "..", upper bound, with blanks before the lower
// and after the upper bound so that the dots of every row of the table stand one above the
// other (bounds counted in characters).
std::string rangeText(const ArgumentTable& table, std::size_t row);

}  // namespace catalogue
