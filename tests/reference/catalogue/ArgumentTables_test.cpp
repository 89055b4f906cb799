/*
 * Checks the argument tables against fixed counts, against rules that span many tables, and
 * against the English and German signatures. Totals come from allRows, which flattens the tables
 * into pointers to their rows; checks on a single function go through tableOf, which looks it up
 * by name. Range texts are built by rangeText from a table and a row index, because the padding of
 * one row depends on the other rows of its table. Texts such as names, notes and defaults are
 * indexed by edition, kEnglish or kGerman.
 */
#include "ArgumentTables.h"
#include "Fields.h"
#include "Signatures.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace catalogue;

namespace {

// The pointers lead into argumentTables itself and follow table order. A row does not say which
// function it belongs to, so tests that need the function name loop over the tables instead.
std::vector<const ArgumentRow*> allRows() {
  std::vector<const ArgumentRow*> rows;
  for (const ArgumentTable& table : argumentTables)
    for (const ArgumentRow& row : table.rows) rows.push_back(&row);
  return rows;
}

// Throws instead of returning null, so a misspelt function name in a test case ends that test with
// the name in the message rather than with a null dereference.
const ArgumentTable& tableOf(const char* name) {
  const ArgumentTable* table = findArgumentTable(name);
  if (!table) throw std::runtime_error(std::string("no table ") + name);
  return *table;
}

// One text per row in row order, so a whole table can be compared with a literal list, blanks
// included.
std::vector<std::string> ranges(const char* name) {
  const ArgumentTable& table = tableOf(name);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < table.rows.size(); ++i) texts.push_back(rangeText(table, i));
  return texts;
}

// The size is compared first because the subtraction is unsigned: with a text shorter than the
// ending it would wrap to a huge position.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The argument names of a signature, the repeated pair ("text1;text2...") as one.
std::vector<std::string> signatureArguments(std::string_view signature) {
  // Takes the first "(" and the first ")", so the argument list itself must hold no parentheses.
  const std::size_t open = signature.find('('), close = signature.find(')');
  const std::string inside(signature.substr(open + 1, close - open - 1));
  // fields returns one empty field for an empty text, so without this return "CloseDrawing()"
  // would seem to have one argument with an empty name.
  if (inside.empty()) return {};
  std::vector<std::string> names = fields(inside, ";");
  // With "text1;text2..." the last field is "text2..."; dropping it leaves "text1", which matches
  // the single row the table keeps for a repeated argument. back() is valid here because fields
  // returns at least one element.
  if (endsWith(names.back(), "...")) names.pop_back();
  return names;
}

}  // namespace

// A second table for the same function makes insert report false, and a table name without an
// English signature gives an empty lookup, so both kinds of stray table are caught by name.
TEST(ArgumentTables, HoldTheRowsOfEveryFunctionOfTheGroupList) {
  EXPECT_EQ(allRows().size(), 790u);
  std::set<std::string> functions;
  for (const ArgumentTable& table : argumentTables) {
    EXPECT_TRUE(functions.insert(table.function).second) << table.function;
    EXPECT_FALSE(findSignature(englishSignatures, table.function).empty()) << table.function;
    // LegendOptions and AddText below reach this limit of 13 rows.
    EXPECT_LE(table.rows.size(), 13u);
  }
  // The cases include functions without arguments: they still have a table, with zero rows, so
  // tableOf does not throw for them.
  const struct { const char* function; std::size_t rows; } cases[] = {
      {"OpenDrawing", 5},    {"CloseDrawing", 0}, {"SendToClipboard", 0}, {"AddClipReset", 0},
      {"ChartDataWrite", 7}, {"HighLowChart", 11}, {"LegendOptions", 13},  {"AddText", 13},
      {"SaveAsPDFFile", 8},  {"SaveAsSVGFile", 6}, {"BarChart", 5},        {"PolarChartOptions", 7}};
  for (const auto& c : cases) EXPECT_EQ(tableOf(c.function).rows.size(), c.rows) << c.function;
}

// Totals over all rows. A change to a single cell shows up here even if no other test names that
// row, so an intended edit of a table usually means adjusting a number below.
TEST(ArgumentTables, CountTheirTypesMarksRangesDefaultsAndNotes) {
  std::map<std::string, int> types;
  std::set<std::string> bareRanges, defaults, notes;
  int required = 0, withNote = 0;
  for (const ArgumentRow* row : allRows()) {
    ++types[row->type];
    // The bounds are joined without the padding of rangeText, so two rows with the same limits
    // count once even when their tables are aligned differently.
    bareRanges.insert(std::string(row->lowerBound) + ".." + row->upperBound);
    // An empty default goes into the set like any other text, so it is one of the 77; empty notes,
    // by contrast, are left out below.
    defaults.insert(row->defaultValue[kEnglish]);
    // Tests the first character: an empty note starts with the terminating zero.
    if (*row->note[kEnglish]) {
      notes.insert(row->note[kEnglish]);
      ++withNote;
    }
    if (row->required) ++required;
  }
  // The six counts add up to 790, the number of rows, so no row has a type outside this list.
  const std::map<std::string, int> expectedTypes = {{"int", 366}, {"num", 232}, {"rgba", 81},
                                                    {"str", 59},  {"num[]", 51}, {"int[]", 1}};
  EXPECT_EQ(types, expectedTypes);
  EXPECT_EQ(required, 98);
  EXPECT_EQ(bareRanges.size(), 47u);
  EXPECT_EQ(defaults.size(), 77u);
  EXPECT_EQ(notes.size(), 38u);
  EXPECT_EQ(withNote, 268);
}

// These rules are tied to the type of an argument or to how its English name ends, so a new row
// with such a name has to keep them too.
TEST(ArgumentTables, RowsFollowTheRulesThatHoldOverAllTables) {
  for (const ArgumentTable& table : argumentTables)
    for (const ArgumentRow& row : table.rows) {
      const std::string name = row.name[kEnglish];
      // Puts function and argument into each failure message; the loops would otherwise not tell
      // which row broke a rule.
      SCOPED_TRACE(std::string(table.function) + " " + name);
      EXPECT_FALSE(name.empty());
      const std::string range = std::string(row.lowerBound) + ".." + row.upperBound;
      if (std::string(row.type) == "rgba") {
        EXPECT_EQ(range, "0..255");
      }
      // Both spellings are needed because the comparison minds case: the word may end a compound
      // name or be the whole name.
      if (endsWith(name, "Stroke") || endsWith(name, "stroke")) {
        EXPECT_EQ(std::string(row.type), "num[]");
        EXPECT_EQ(std::string(row.defaultValue[kEnglish]), "1");
      }
      // repeatLabelPattern ends like the pattern arguments but is exempt from their range and
      // default.
      if ((endsWith(name, "Pattern") || endsWith(name, "pattern")) && name != "repeatLabelPattern") {
        EXPECT_EQ(range, "1..128");
        // The single exception to the black default is fillPattern of ErrorBarStyle2D.
        const bool transparent = std::string(table.function) == "ErrorBarStyle2D" && name == "fillPattern";
        EXPECT_EQ(std::string(row.defaultValue[kEnglish]), transparent ? "transparent" : "black");
      }
      if (name == "startAngle" || name == "arcAngle" || name == "orientation") {
        EXPECT_EQ(std::string(row.lowerBound) + ".." + row.upperBound, "-360..360");
        EXPECT_EQ(std::string(row.note[kEnglish]), "Dimension:[deg]");
      }
      // A required argument has nothing to fall back on, so its default is empty. Arguments named
      // "char" are exempt: SetDecimalPoint, for one, requires its argument and still lists "." as
      // default.
      if (row.required) {
        EXPECT_TRUE(*row.defaultValue[kEnglish] == 0 || name == "char");
      }
    }
}

// Lower bounds are padded on the left and upper bounds on the right, up to the widest of the
// table. In OpenDrawing the widest are "-1" and "10000", so 0..3 becomes " 0..3    ", with one
// blank before and four behind.
TEST(ArgumentTables, RangeTextsLineUpTheirDotsWithinATable) {
  EXPECT_EQ(ranges("OpenDrawing"),
            (std::vector<std::string>{" 1..10000", " 1..10000", "-1..1    ", " 0..3    ", " 0..100  "}));
  EXPECT_EQ(ranges("OpenChart"), (std::vector<std::string>{"-10000..10000", "-10000..10000", "     1..10000",
                                                           "     1..10000", "     0..1    "}));
  // Bounds of equal width get no blanks.
  EXPECT_EQ(ranges("DateTimeOptions"), (std::vector<std::string>{"1..3", "1..7"}));
  EXPECT_EQ(ranges("ChartData"), (std::vector<std::string>{"-9e+99..9e+99"}));
  const std::vector<std::string> scaling = ranges("Scaling");
  // The lower bounds of this table are padded to six characters: "0" gets five blanks here, and
  // "-18" gets three in the row checked next.
  EXPECT_EQ(scaling[0], "     0..10000");
  EXPECT_EQ(scaling[4], "   -18..1000 ");
  for (const ArgumentTable& table : argumentTables) {
    // Sets keep distinct values, so one element means that the rows agree. A table without rows
    // leaves both sets empty, which is why the checks ask for at most one.
    std::set<std::size_t> lengths, dots;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const std::string text = rangeText(table, i);
      lengths.insert(text.size());
      dots.insert(text.find(".."));
    }
    EXPECT_LE(lengths.size(), 1u) << table.function;
    EXPECT_LE(dots.size(), 1u) << table.function;
  }
}

// The lookup ignores case but neither trims blanks nor strips "()". "Axes" is the name of a
// function group and "Ax" is what functionKeyOf makes of it, so selecting a group row must find no
// table.
TEST(ArgumentTables, LookUpWholeNamesWithoutRegardToCase) {
  const struct { const char* name; const char* found; } cases[] = {
      {"OpenDrawing", "OpenDrawing"}, {"opendrawing", "OpenDrawing"}, {"OPENDRAWING", "OpenDrawing"},
      {"legendoptions", "LegendOptions"}, {"OpenDrawing()", nullptr}, {" OpenDrawing", nullptr},
      {"", nullptr}, {"Axes", nullptr}, {"Ax", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ArgumentTable* table = findArgumentTable(c.name);
    // A null in the found column means that no table may match. ASSERT_NE leaves the test before a
    // null table could be dereferenced.
    if (c.found) {
      ASSERT_NE(table, nullptr);
      EXPECT_STREQ(table->function, c.found);
    } else {
      EXPECT_EQ(table, nullptr);
    }
  }
}

// Defaults are stored as they are displayed, with their quotes: the default of SetThousandsSep is
// two quote characters, while targetName of OpenDrawing has an empty text, that is, no default at
// all. Likewise "\r" is kept as a backslash and a letter, not as a control character.
TEST(ArgumentTables, KeepSpecialDefaultsAndNotesExactly) {
  const struct { const char* function; std::size_t row; const char* name; bool required; const char* type;
                 const char* defaultValue; const char* note; } cases[] = {
      {"SetDecimalPoint", 0, "char", true, "str", "\".\"", ""},
      {"SetThousandsSep", 0, "char", true, "str", "\"\"", ""},
      {"ChartDataWrite", 4, "seriesSeparator", false, "str", "\"\\r\"", ""},
      {"ChartDataWrite", 5, "elementSeparator", false, "str", "\"\\t\"", ""},
      {"ChartDataWrite", 6, "formatSpecifier1..10000", false, "str", "\"|u|\"", "max. 1000 chars/spec."},
      {"ChartDataWrite", 2, "creatorType", false, "str", "\"????\"", "Mac OS X only"},
      {"LegendOptions", 4, "distribution", false, "int[]", "10", "see description"},
      {"LegendOptions", 12, "markerShape", false, "int", "1", "rect,oval,rdRect"},
      {"DateTimeOptions", 0, "dateOrder", false, "int", "mdy", "mdy = month|day|year"},
      {"TitleStyle", 0, "font", false, "str", "\"ApplFont\"", "Mac:Geneva/Win:Arial"},
      {"BarChart", 0, "appearanceConst.", false, "int", "default", ""},
      {"TitleOptions", 4, "vSubTitleOffset", false, "num", "0", "Dimension:[pt]"},
      {"DropLineReferenceSeries", 1, "refSeries1..1000", false, "int", "all", "max. 1000 series"},
      {"AddPicture", 2, "width", false, "num", "(pict width)", "Dimension:[pt]"},
      {"FillColorScheme", 0, "schemeIndex", false, "int", "beige", ""},
      {"SaveAsPDFFile", 3, "title", false, "str", "\"\"", ""},
      {"OpenDrawing", 4, "targetName", false, "str", "", "see description"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " " + c.name);
    const ArgumentRow& row = tableOf(c.function).rows[c.row];
    EXPECT_STREQ(row.name[kEnglish], c.name);
    EXPECT_EQ(row.required, c.required);
    // The mark of a required argument is a bullet, and an optional one gets an empty text.
    EXPECT_EQ(requiredMark(row), c.required ? "\u2022" : "");
    EXPECT_STREQ(row.type, c.type);
    EXPECT_STREQ(row.defaultValue[kEnglish], c.defaultValue);
    EXPECT_STREQ(row.note[kEnglish], c.note);
  }
  // Bounds are stored as text, so their exact spelling counts, not just their numeric value.
  EXPECT_EQ(std::string(tableOf("BoxPlotOptions").rows[0].upperBound), "1000000");
  EXPECT_EQ(std::string(tableOf("CurveFitting").rows[1].lowerBound), "-5");
}

// Ties the tables to the signatures by position: row i must describe argument i in both editions,
// so arguments have to be added or moved in both places together.
TEST(ArgumentTables, NamesFollowTheSignaturesButForTheirShortenedAndRepeatedForms) {
  for (const ArgumentTable& table : argumentTables) {
    SCOPED_TRACE(table.function);
    const std::vector<std::string> english = signatureArguments(findSignature(englishSignatures, table.function));
    const std::vector<std::string> german = signatureArguments(findSignature(germanSignatures, table.function));
    // Equal sizes are asserted because the loop below uses one index for the rows and for both
    // signatures.
    ASSERT_EQ(english.size(), table.rows.size());
    ASSERT_EQ(german.size(), table.rows.size());
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      const std::string name = table.rows[i].name[kEnglish], germanName = table.rows[i].name[kGerman];
      // A repeated argument shows as one row, "stem1..N"; its signature names "stem1".
      const std::string stem = std::regex_replace(germanName, std::regex("\\.\\.\\d+$"), "");
      const std::string function = table.function;
      // In two rows the German table and the German signature use different names, so the name in
      // the signature is spelled out for them.
      const std::string expected = function == "BoxPlotOptions" && i == 8           ? "konfidenzinterval"
                                   : function == "DropLineReferenceSeries" && i == 1 ? "referenzSerienindex1"
                                                                                     : stem;
      EXPECT_EQ(german[i], expected);
      // No German name is shortened; an English one keeps the start of its signature's name.
      EXPECT_TRUE(germanName.find('.') == std::string::npos || germanName.find("..") != std::string::npos);
      // A name such as "appearanceConst." ends in a dot without being a repeated "1..N" form.
      // Without its dot it must start the name in the signature; rfind with position 0 tests just
      // that.
      if (name.back() == '.' && name.find("..") == std::string::npos) {
        EXPECT_EQ(english[i].rfind(name.substr(0, name.size() - 1), 0), 0u);
      }
    }
  }
}

// The editions differ in names, notes and some defaults, and a German note may be missing where
// the English one exists.
TEST(ArgumentTables, GermanEditionShowsGermanNamesNotesAndItsOwnDefaults) {
  const ArgumentTable& drawing = tableOf("OpenDrawing");
  const char* const names[] = {"breite", "h\u00f6he", "typ", "gl\u00e4ttung", "dateiname"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_STREQ(drawing.rows[i].name[kGerman], names[i]);
    // The first two rows, width and height, are measured in points; the other three refer to the
    // description.
    EXPECT_STREQ(drawing.rows[i].note[kGerman], i >= 2 ? "siehe Beschr." : "Dimension:[pt]");
  }
  int keptNames = 0, otherDefaults = 0;
  for (const ArgumentRow* row : allRows()) {
    // Counts over all rows how many names are the same in both editions and how many defaults
    // differ. Translating one more name or default changes the totals expected below.
    if (std::string(row->name[kEnglish]) == row->name[kGerman]) ++keptNames;
    if (std::string(row->defaultValue[kEnglish]) != row->defaultValue[kGerman]) ++otherDefaults;
    if (std::string(row->defaultValue[kEnglish]) == "see descr.") {
      EXPECT_STREQ(row->defaultValue[kGerman], "(siehe B.)");
    }
  }
  EXPECT_EQ(keptNames, 22);
  EXPECT_EQ(otherDefaults, 16);
  // Note and default are checked together because they vary independently: row 12 of LegendOptions
  // keeps its default "1" but has no German note, while the English one lists shapes.
  const struct { const char* function; std::size_t row; const char* note; const char* defaultValue; } cases[] = {
      {"LegendOptions", 12, "", "1"},
      {"CandlestickChart", 1, "in % der Boxbreite", "100"},
      {"BoxPlotOptions", 0, "in % Boxbreite", "100"},
      {"PieChartAuxLines", 4, "", "black"},
      {"LegendStyle", 4, "", "center"},
      {"PieChartLabelOptions", 1, "in % der Segmentl\u00e4nge", "5"},
      {"DateTimeOptions", 0, "mdy = Monat|Tag|Jahr", "mdy"},
      {"AddPicture", 3, "Dimension:[pt]", "(bildh\u00f6he)"},
      {"BoxPlotOptions", 8, "in % Wahrscheinlichk.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.row));
    const ArgumentRow& row = tableOf(c.function).rows[c.row];
    EXPECT_STREQ(row.note[kGerman], c.note);
    EXPECT_STREQ(row.defaultValue[kGerman], c.defaultValue);
  }
}
