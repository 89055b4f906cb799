/*
 * Checks the example calls stored for each function in English and German: how many lines an entry
 * has, what the lines look like, and whether the calls agree with the signatures and argument
 * tables. Examples are plain text, so statementOf first cuts the remark off a line and argumentsOf
 * then splits the remaining call. Selected entries are compared character by character. Most
 * counts are exact, so adding or rewording an example means adjusting them.
 */
#include "ArgumentTables.h"
#include "Examples.h"
#include "Fields.h"
#include "FunctionGroups.h"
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

// The separator handed to joinedExamples; it goes between the lines, with none after the last.
constexpr std::string_view kLineEnd = "\r";

// Copies the lines into strings. An unknown function gives an empty list, so a test that indexes
// the result must name an existing entry.
std::vector<std::string> linesOf(const ExampleTable& table, const char* name) {
  const ExampleEntry* entry = findExamples(table, name);
  return entry ? std::vector<std::string>(entry->lines.begin(), entry->lines.end()) : std::vector<std::string>{};
}

// The statement part of a line, its remark after "//" cut off.
std::string statementOf(const std::string& line) {
  // Without a remark find gives npos and substr keeps the whole line. Quotes are not considered,
  // so a string argument must not contain "//".
  const std::size_t remark = line.find("//");
  std::string code = line.substr(0, remark);
  while (!code.empty() && code.back() == ' ') code.pop_back();
  return code;
}

// The arguments of a one-line call, split at the ";" outside quotes.
std::vector<std::string> argumentsOf(const std::string& call) {
  // Runs from the first "(" to the last ")", so parentheses inside a quoted text such as "(|f1|%)"
  // stay part of the argument.
  const std::string inside = call.substr(call.find('(') + 1, call.rfind(')') - call.find('(') - 1);
  std::vector<std::string> arguments;
  // Without this return the push after the loop would report one empty argument for a call like
  // "CloseDrawing()".
  if (inside.empty()) return arguments;
  std::string current;
  bool quoted = false;
  for (char c : inside) {
    // The quotes stay in the argument. An argument written as "" therefore has two characters and
    // does not count as left out when required arguments are checked.
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // No ";" follows the last argument, so it is added here, even when it is empty.
  arguments.push_back(current);
  return arguments;
}

}  // namespace

TEST(Examples, HoldOneEntryForEveryFunctionWithItsNumberOfLines) {
  std::set<std::string> functions;
  // The group lists name functions with "()", which functionKeyOf removes, so that the names
  // compare equal to the keys of the entries.
  for (const char* members : englishFunctionGroups.memberLists)
    for (const std::string& member : fields(members)) functions.insert(std::string(functionKeyOf(member)));
  for (const ExampleTable* table : {&englishExamples, &germanExamples}) {
    std::set<std::string> keys;
    std::map<std::size_t, int> byLines;
    std::size_t total = 0;
    for (const ExampleEntry& entry : *table) {
      keys.insert(entry.function);
      ++byLines[entry.lines.size()];
      total += entry.lines.size();
    }
    EXPECT_EQ(keys, functions);
    EXPECT_EQ(total, 374u);
    // The entries add up to 160, as many as there are functions in the groups, so no function has
    // two entries. The lines agree as well: 6 + 232 + 69 + 40 + 15 + 12 = 374.
    EXPECT_EQ(byLines, (std::map<std::size_t, int>{{1, 6}, {2, 116}, {3, 23}, {4, 10}, {5, 3}, {6, 2}}));
  }
  // Both editions keep their entries in the same order, with the same number of lines for each
  // function.
  for (std::size_t i = 0; i < englishExamples.size(); ++i) {
    EXPECT_STREQ(englishExamples[i].function, germanExamples[i].function);
    EXPECT_EQ(englishExamples[i].lines.size(), germanExamples[i].lines.size()) << englishExamples[i].function;
  }
}

TEST(Examples, LinesHaveTheShapesTheCatalogueCounts) {
  int noArguments = 0, flags = 0, quoted = 0, skipped = 0, remarks = 0, remarkEntries = 0;
  for (const ExampleEntry& entry : englishExamples) {
    std::set<std::size_t> columns;
    bool remarked = false;
    for (std::string_view line : entry.lines) {
      SCOPED_TRACE(std::string(line));
      EXPECT_LE(line.size(), 78u);
      // Where char is signed, a byte above 127 is negative and would pass the comparison without
      // the cast.
      for (char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) < 128);
      const std::string code = statementOf(std::string(line));
      // regex_match has to cover the whole statement, which works because statementOf also removes
      // the blanks before a remark.
      if (std::regex_match(code, std::regex(R"(\w+\(\))"))) ++noArguments;
      // Asking for a letter on both sides of the plus sign keeps a number such as 9e+99 from
      // counting.
      if (std::regex_search(code, std::regex("[A-Za-z]\\+[A-Za-z]"))) ++flags;
      if (code.find('"') != std::string::npos) ++quoted;
      // An argument is skipped when a ";" follows "(" or another ";" directly, or stands right
      // before ")". A line counts once, however many it skips.
      if (std::regex_search(code, std::regex(R"(\(;|;;|;\))"))) ++skipped;
      if (line.find("//") != std::string_view::npos) {
        ++remarks;
        remarked = true;
        // Remarks within an entry must start in the same column. One that follows ")" directly, as
        // in PieChartInnerLabelTexts, has no blanks to align it and is left out.
        if (line.find(")//") == std::string_view::npos) columns.insert(line.find("//"));
      }
    }
    // Adds one for an entry with at least one remark, since true converts to 1.
    remarkEntries += remarked;
    EXPECT_LE(columns.size(), 1u) << entry.function;
  }
  EXPECT_EQ(noArguments, 18);
  EXPECT_EQ(flags, 25);
  EXPECT_EQ(quoted, 86);
  EXPECT_GE(skipped, 94);
  EXPECT_EQ(remarks, 38);
  EXPECT_EQ(remarkEntries, 19);
  for (const ExampleEntry& entry : germanExamples)
    for (std::string_view line : entry.lines) EXPECT_LE(characterCount(line), 76u) << line;
}

// Calls pass no more arguments than the signature lists (unless it repeats its last one) and
// leave no required argument empty.
TEST(Examples, CallsFitTheirSignaturesAndArgumentTables) {
  for (const ExampleTable* table : {&englishExamples, &germanExamples})
    for (const ExampleEntry& entry : *table) {
      if (std::string(entry.function) == "AddPath") continue;  // one call over six lines
      for (const char* line : entry.lines) {
        SCOPED_TRACE(line);
        const std::string call = statementOf(line);
        // The function is read from the line, not from the entry, because an example may call
        // another function as well: the entry of ChartDataOptions also shows a ChartData call.
        const std::string function = call.substr(0, call.find('('));
        const std::string_view signature = findSignature(englishSignatures, function);
        ASSERT_FALSE(signature.empty());
        const std::vector<std::string> arguments = argumentsOf(call);
        // An empty argument list such as "CloseDrawing()" still counts as one field when split, so
        // one is taken off.
        const std::size_t listed = fields(std::string(signature), ";").size() - (signature.ends_with("()") ? 1 : 0);
        // A "..." in the signature marks a repeated argument, which may be passed many times, so
        // there is no upper limit to check.
        if (signature.find("...") == std::string_view::npos) {
          EXPECT_LE(arguments.size(), listed);
        }
        const ArgumentTable& rows = *findArgumentTable(function);
        // Stops at the shorter of the two: repeated arguments beyond the table have no row of
        // their own.
        for (std::size_t i = 0; i < arguments.size() && i < rows.rows.size(); ++i) {
          if (rows.rows[i].required) {
            EXPECT_FALSE(arguments[i].empty()) << rows.rows[i].name[kEnglish];
          }
        }
      }
    }
}

TEST(Examples, KeepTheQuotedEntriesExactly) {
  EXPECT_EQ(joinedExamples(*findExamples(englishExamples, "OpenDrawing"), kLineEnd),
            "OpenDrawing(300;200)\rOpenDrawing(400;300;1;2)");
  EXPECT_EQ(joinedExamples(*findExamples(englishExamples, "closedrawing"), kLineEnd), "CloseDrawing()");
  const std::vector<std::string> path = linesOf(englishExamples, "AddPath");
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path[0], "AddPath(2  50  50    // move to 50 50");
  EXPECT_EQ(path[5], "        3;darkRed)   // border");
  // Eight blanks are as wide as "AddPath(", so the following lines start below the first argument.
  for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(path[i].rfind("        ", 0), 0u);
  EXPECT_EQ(path[3].find("//"), 21u);
  for (const std::string& line : linesOf(englishExamples, "MajorGridLineWidths")) EXPECT_EQ(line.find("//"), 31u);
  EXPECT_EQ(linesOf(englishExamples, "SetThousandsSep"),
            (std::vector<std::string>{"SetThousandsSep(\"\")  // no thousands separator (default)",
                                      "SetThousandsSep(\",\") // e.g.: 1234567 -> 1,234,567",
                                      "SetThousandsSep(\"'\") // e.g.: 1234567 -> 1'234'567"}));
  EXPECT_EQ(linesOf(englishExamples, "ChartData")[3], "ChartData(12/31/2011&14:00 12/31/2011&18:15 1/1/2012&7:53)");
  EXPECT_EQ(linesOf(englishExamples, "ChartDataOptions"),
            (std::vector<std::string>{"ChartDataOptions(xyxy)", "ChartData(23 45;34 67;11 76;12 56;44 21)"}));
  EXPECT_EQ(linesOf(englishExamples, "PieChartInnerLabelTexts")[1],
            "PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\")// show abs. & percent values");
  EXPECT_EQ(linesOf(englishExamples, "LegendOptions")[5], "LegendOptions(;;;;-1  1 0 1) // 1 column, bottom to top");
  // The browser's own lines, where the export keeps others.
  EXPECT_EQ(linesOf(englishExamples, "PolarChartOptions").back(), "PolarChartOptions(2;oval;;;20;25;0)");
  EXPECT_EQ(linesOf(englishExamples, "RadarChartOptions").back(), "RadarChartOptions(1;poly;;;25;0)");
  EXPECT_EQ(linesOf(englishExamples, "BorderColorScheme"),
            (std::vector<std::string>{"BorderColorScheme(1)", "BorderColorScheme(seaglass)"}));
  const std::vector<std::string> jpeg = linesOf(englishExamples, "SaveAsJPGFile");
  EXPECT_EQ(jpeg[2], "SaveAsJPGFile(\"C:/Programs/Plots/Plot_01.jpg\";replace;;max)");
  EXPECT_EQ(linesOf(englishExamples, "SaveAsPICTFile")[0], "SaveAsPICTFile(\"Chart.pct\";replace;\"8BIM\")");

  // German calls differ in more than their remarks: here the separator is a point where the
  // English example has a comma.
  EXPECT_EQ(linesOf(germanExamples, "SetThousandsSep")[1], "SetThousandsSep(\".\") // z.B.: 1234567 -> 1.234.567");
  EXPECT_EQ(linesOf(germanExamples, "ChartData")[1], "ChartData(2 3 1.32 9; -0,2 5 0 3 8; 1 4 .2)");
  EXPECT_EQ(linesOf(germanExamples, "TitleText")[2], "TitleText(\"Umsatz\\nAbteilung A\")");
  EXPECT_EQ(linesOf(germanExamples, "SaveAsPNGFile")[0], "SaveAsPNGFile(\"Diagramm.png\";replace)");
}

TEST(Examples, LookUpWholeNamesWithoutRegardToCase) {
  for (const char* name : {"OpenDrawing()", "", "TagCloud", " OpenDrawing", "Axes"}) {
    EXPECT_EQ(findExamples(englishExamples, name), nullptr) << name;
    EXPECT_EQ(findExamples(germanExamples, name), nullptr) << name;
  }
  ASSERT_NE(findExamples(englishExamples, "ADDPATH"), nullptr);
  // Joining with a one-character separator and again with none leaves the number of separators as
  // the difference, five for the six lines of AddPath.
  EXPECT_EQ(joinedExamples(*findExamples(englishExamples, "ADDPATH"), kLineEnd).size() -
                joinedExamples(*findExamples(englishExamples, "ADDPATH"), "").size(),
            5u);
}
