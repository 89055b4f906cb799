/*
 * Checks the English and German catalogues of named constants. Category names and entry lists are
 * parallel, so the position of a name in categoryNames selects its list; rowOf and entriesOf do
 * this lookup for the tests. An entry is a text of the form "value...name" whose leading blanks
 * line the values up, and the helpers below take that text apart and rebuild the expected padding.
 * Several categories share the same list, so entries and distinct lists are counted separately.
 */
#include "ConstantCatalogue.h"
#include "Fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace catalogue;

namespace {

// An unknown name gives names.size(), one past the last row, because find then returns the end.
std::size_t rowOf(const ConstantCatalogue& catalogue, const std::string& name) {
  const auto names = fields(catalogue.categoryNames);
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The bounds check turns an unknown category into an empty list, which the callers notice by its
// size or contents instead of reading past the lists.
std::vector<std::string> entriesOf(const ConstantCatalogue& catalogue, const std::string& name) {
  const std::size_t row = rowOf(catalogue, name);
  return row < catalogue.entryLists.size() ? fields(catalogue.entryLists[row]) : std::vector<std::string>{};
}

// The value text of an entry, its leading blanks included.
std::string valueOf(const std::string& entry) { return entry.substr(0, entry.find("...")); }

// The text needs at least one character other than a blank; otherwise find_first_not_of gives npos
// and substr throws.
std::string trimmedLeft(const std::string& text) { return text.substr(text.find_first_not_of(' ')); }

// Two blanks for every character a value is shorter than the longest value of its list.
std::string aligned(const std::string& value, std::size_t longest) {
  // With "0" and a longest value of two characters this gives two blanks and then "0". The longest
  // size must not be smaller than that of the value, since the subtraction is unsigned.
  return std::string(2 * (longest - value.size()), ' ') + value;
}

}  // namespace

TEST(ConstantCatalogue, EnglishCategoriesInRowOrder) {
  const auto names = fields(englishConstantCatalogue.categoryNames);
  // Asserted, not just expected, because the lines below index up to row 60.
  ASSERT_EQ(names.size(), 61u);
  EXPECT_EQ(names[0], "AreaChart appearance");
  EXPECT_EQ(names[4], "Axis/Grid locations");
  // Not alphabetical in two places.
  EXPECT_EQ(names[33], "JPEG compression constants");
  EXPECT_EQ(names[34], "High-Low chart constants");
  EXPECT_EQ(names[35], "Label locations");
  EXPECT_EQ(names[42], "Moving average calculations");
  EXPECT_EQ(names[43], "Moving average alignments");
  EXPECT_EQ(names[60], "Vertical alignments");
}

// Compares the stored text blank for blank, since the blanks belong to the entry and are not added
// on display.
TEST(ConstantCatalogue, EntriesAsStoredWithTheirLeadingBlanks) {
  const struct {
    const char* category;
    std::size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {"AreaChart appearance", 7, "  0...default", "32...proportional"},
      {"Flag constants", 2, "0...off", "1...on"},
      {"Color constants", 144, "240 248 255...aliceblue", "154 205   50...yellowgreen"},
      {"Curve fitting constants", 6, "-5...pSpline", "  1...linear"},
      {"DateTime scaling constants", 18, "  -1...year", "-18...second"},
      {"Series indices", 2, "-1...stacked", "  0...all"},
      {"Mathematical constants", 2, "2.7182818284590452...e", "3.1415926535897932...pi"},
      {"Symbol constants", 19, "  0...none", "18...bottomBar"},
      {"Vertical alignments", 4, "1...top", "4...baseline"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    const auto entries = entriesOf(englishConstantCatalogue, c.category);
    ASSERT_EQ(entries.size(), c.count);
    EXPECT_EQ(entries.front(), c.first);
    EXPECT_EQ(entries.back(), c.last);
  }
  const auto colours = entriesOf(englishConstantCatalogue, "Color constants");
  // The first component has one digit instead of three, hence four leading blanks; the two others
  // are full and are separated by single blanks.
  EXPECT_EQ(colours[2], "    0 255 255...aqua");
}

TEST(ConstantCatalogue, FourHundredFortySevenEntriesInFiftyOneDistinctLists) {
  std::size_t entries = 0;
  std::set<std::string> lists;
  for (const char* list : englishConstantCatalogue.entryLists) {
    // Counts a shared list once for each category that uses it.
    entries += fields(list).size();
    // The set holds strings, so lists are compared by their text and not by their address.
    lists.insert(list);
  }
  EXPECT_EQ(entries, 447u);
  EXPECT_EQ(lists.size(), 51u);
  // These six groups cover 16 categories with 6 lists, which saves ten and explains 51 distinct
  // lists for 61 categories.
  const std::vector<std::vector<const char*>> shared = {
      {"AreaChart appearance", "BarChart appearance", "BarChart2D appearance"},
      {"AreaChart2D appearance", "BubbleChart2D appearance", "LineChart2D appearance"},
      {"BubbleChart appearance", "HighLowChart appearance", "HighLowChart2D appearance", "LineChart appearance"},
      {"CandlestickChart appearance", "CandlestickChart2D appearance"},
      {"GanttChart appearance", "ScatterChart appearance"},
      {"PolarChart appearance", "RadarChart appearance"},
  };
  for (const auto& group : shared)
    for (const char* category : group) {
      SCOPED_TRACE(category);
      EXPECT_EQ(entriesOf(englishConstantCatalogue, category), entriesOf(englishConstantCatalogue, group[0]));
    }
}

TEST(ConstantCatalogue, ValuesLineUpByTwoBlanksPerMissingCharacter) {
  const auto names = fields(englishConstantCatalogue.categoryNames);
  for (std::size_t row = 0; row < names.size(); ++row) {
    SCOPED_TRACE(names[row]);
    const auto entries = fields(englishConstantCatalogue.entryLists[row]);
    // Colour values contain blanks between their components, so padding the value as a whole does
    // not apply to them.
    if (names[row] == "Color constants") {
      // Colours line up component by component: red, green and blue of up to three digits.
      for (const std::string& entry : entries) {
        std::string expected;
        std::size_t start = 0;
        const std::string value = trimmedLeft(valueOf(entry));
        // For "154 205   50" the passes yield "154", "205" and "50", and the last one gets two
        // blanks besides the separator. On the third pass no blank follows, so end is npos and
        // substr runs to the end of the value.
        for (int component = 0; component < 3; ++component) {
          std::size_t end = value.find(' ', start);
          const std::string digits = value.substr(start, end - start);
          expected += (component ? " " : "") + aligned(digits, 3);
          start = value.find_first_not_of(' ', end);
        }
        EXPECT_EQ(valueOf(entry), expected) << entry;
      }
      continue;
    }
    std::size_t longest = 0;
    // Measured without the leading blanks, as they are what the next loop has to derive.
    for (const std::string& entry : entries) longest = std::max(longest, trimmedLeft(valueOf(entry)).size());
    for (const std::string& entry : entries) {
      EXPECT_EQ(valueOf(entry), aligned(trimmedLeft(valueOf(entry)), longest)) << entry;
      // The second search starts behind the first "...", so the separator occurs once and valueOf
      // cuts at an unambiguous place.
      EXPECT_EQ(entry.find("...", entry.find("...") + 3), std::string::npos) << entry;
    }
  }
}

TEST(ConstantCatalogue, GermanEditionHasItsOwnNamesAndTwoListsOfItsOwn) {
  const auto names = fields(germanConstantCatalogue.categoryNames);
  ASSERT_EQ(names.size(), 61u);
  EXPECT_EQ(names.front(), "Achsen/Rasteranordnungen");
  EXPECT_EQ(names.back(), "Vertikale Ausrichtungen");
  const struct {
    const char* german;
    const char* english;
  } same[] = {
      {"AreaChart-Darstellung", "AreaChart appearance"},
      {"Farben", "Color constants"},
      {"JPEG Qualit\u00e4t", "JPEG compression constants"},
      {"Linienf\u00fchrungen", "Line shape constants"},
      {"Gl. Durchschnitt: Ausrichtungen", "Moving average alignments"},
      {"Platzierungen", "Location constants"},
      {"Vertikale Ausrichtungen", "Vertical alignments"},
      // Label locations carry the locations, without "0...automatic".
      {"Beschriftung: Platzierungen", "Location constants"},
  };
  for (const auto& c : same) {
    SCOPED_TRACE(c.german);
    const auto entries = entriesOf(germanConstantCatalogue, c.german);
    // Two unknown categories would both give empty lists and compare as equal, so the German list
    // must be shown to have entries first.
    EXPECT_FALSE(entries.empty());
    EXPECT_EQ(entries, entriesOf(englishConstantCatalogue, c.english));
  }
  // Five entries against six in English, whose list starts with "-5...pSpline".
  EXPECT_EQ(entriesOf(germanConstantCatalogue, "Kurvenanpassungskonstanten"),
            (std::vector<std::string>{"-4...log", "-3...exp", "-2...pow", "  0...none", "  1...linear"}));
  std::size_t entries = 0;
  for (const char* list : germanConstantCatalogue.entryLists) entries += fields(list).size();
  // One entry less for the curve fitting without pSpline and one less for the label locations
  // without automatic, which makes 445.
  EXPECT_EQ(entries, 447u - 1 - 1);
}
