#pragma once
// The keyword constants of the chart script by category, as the browser's constants list shows
// them. An entry is a value text, "..." and the keyword name; a category's entries are stored
// as one text joined by ",", which the list expands into entry rows. Within a category each
// value is preceded by two blanks per character it is shorter than the longest value, so the
// names line up; readers trim them.
#include <array>

namespace catalogue {

constexpr int kNumOfConstantCategories = 61;

struct ConstantCatalogue {
  // The 61 category names joined by ","; category n (from 1) is field n.
  const char* categoryNames;
  // Per category, its entries joined by ",".
  std::array<const char*, kNumOfConstantCategories> entryLists;
};

extern const ConstantCatalogue englishConstantCatalogue;
extern const ConstantCatalogue germanConstantCatalogue;

}  // namespace catalogue
