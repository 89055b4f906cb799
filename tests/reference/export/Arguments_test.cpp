// The arguments export: the row counter, the row formatter, every row against the value table
// of the arguments, and the file joined with the functions file.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../FileBytes.h"
#include "../catalogue/Fields.h"
#include "Edition.h"
#include "wnReference.h"

namespace {

namespace fs = std::filesystem;
using zkplatform::EndOfLine;

// Splits each line of a test table at its tabs. A file that cannot be opened gives no rows instead
// of an error, so the tests check row counts or totals afterwards; otherwise their loops would
// pass without running.
std::vector<std::vector<std::string>> readTable(const char* name) {
  std::ifstream in(std::string(ZK_TEST_DATA) + "/" + name);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) rows.push_back(fields(line, "\t"));
  return rows;
}

// One row in export form, from its fields.
std::string row(std::initializer_list<const char*> parts) {
  // The tab goes before each part but the first, so empty parts keep their place: "1", "", ""
  // becomes "1\t\t", still three fields.
  std::string text;
  bool first = true;
  for (const char* part : parts) {
    text += (first ? "" : "\t") + std::string(part);
    first = false;
  }
  return text;
}

// The index counts from 0 and the first field from 1, so index 2 gives "3". An index other than
// the requested one gives an empty string. The range is split at its first "..": "1..2..3" becomes
// "1" and "2..3", and "  7  " has a minimum but no maximum. Blanks around the range are dropped,
// while those around the note stay. A required mark of a single blank still counts as required,
// and array types have the negative id of their element type.
TEST(ExportArguments, PrepareArgumentFormsTenFieldsOnlyForTheRequestedIndex) {
  struct Case {
    int32_t index, requested;
    const char *required, *type, *range, *defaultValue, *note;
    std::string expected;
  } const cases[] = {
      {2, 2, "", "int", "-1..1    ", "0", "see description", row({"3", "type", "type", "1", "0", "0", "", "-1", "1", "see description"})},
      {0, 0, "\u2022", "num[]", "-9e+99..9e+99", "", "max. 10000 series", row({"1", "type", "type", "-2", "1", "", "", "-9e+99", "9e+99", "max. 10000 series"})},
      {0, 0, " ", "str", " 1..10000", "\"\"", "", row({"1", "type", "type", "3", "1", "\"\"", "", "1", "10000", ""})},
      {0, 0, "", "str[]", "1..2..3", "a \"b\" \\n", " x ", row({"1", "type", "type", "-3", "0", "a \"b\" \\n", "", "1", "2..3", " x "})},
      {0, 0, "", "rgba[]", "  7  ", "", "", row({"1", "type", "type", "-4", "0", "", "", "7", "", ""})},
      {0, 0, "", "bool", "", "", "", row({"1", "type", "type", "0", "0", "", "", "", "", ""})},
      {0, 0, "", "rgba", "0..255", "", "", row({"1", "type", "type", "4", "0", "", "", "0", "255", ""})},
      {0, 0, "", "int[]", "1..1   ", "", "", row({"1", "type", "type", "-1", "0", "", "", "1", "1", ""})},
      {0, 1, "", "int", "0..1", "", "", ""},
      {1, 0, "", "int", "0..1", "", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wnReference::export_prepareArgument(c.index, "type", c.required, c.type, c.range, c.defaultValue, c.note,
                                                  c.requested),
              c.expected)
        << c.type << " " << c.range;
}

TEST(ExportArguments, GetArgumentFindsTheRowOfTheIndex) {
  EXPECT_EQ(wnReference::export_getArgument("OpenDrawing", 2),
            row({"3", "type", "type", "1", "0", "0", "", "-1", "1", "see description"}));
  // The dots in this argument's name are left alone; the limits come from its range.
  EXPECT_EQ(wnReference::export_getArgument("ChartData", 0),
            row({"1", "dataSeries1..10000", "dataSeries1..10000", "-2", "0", "", "", "-9e+99", "9e+99", "max. 10000 series"}));
  EXPECT_EQ(wnReference::export_getArgument("SetThousandsSep", 0), row({"1", "char", "char", "3", "1", "\"\"", "", "0", "1", ""}));
  // A function without arguments, an unknown name and an empty name give the same empty result,
  // even for index 0.
  for (const char* name : {"CloseDrawing", "NoSuchFunction", ""})
    for (int32_t index : {-1, 0, 1}) EXPECT_EQ(wnReference::export_getArgument(name, index), "") << name << index;
  // The function has four arguments, at indexes 0 to 3, so -1 and 4 lie just outside on either
  // side.
  EXPECT_EQ(wnReference::export_getArgument("OpenDrawing", -1), "");
  EXPECT_EQ(wnReference::export_getArgument("OpenDrawing", 4), "");
  // The browser shows a fourth argument, title, that the export does not carry.
  EXPECT_EQ(wnReference::export_getArgument("SaveAsPDFFile", 3), "");
  // The export's own values.
  EXPECT_EQ(fields(wnReference::export_getArgument("CandlestickChart", 1), "\t")[8], "1000");
  // Counted from 0, field 5 is the default, 7 the minimum and 8 the maximum.
  EXPECT_EQ(fields(wnReference::export_getArgument("BoxPlotOptions", 0), "\t")[8], "1000");
  EXPECT_EQ(fields(wnReference::export_getArgument("LineColorScheme", 0), "\t")[5], "1");
  EXPECT_EQ(fields(wnReference::export_getArgument("CurveFittingOptions", 1), "\t")[7], "-4");
}

// Two independent answers are held against one table, whose lines give a function name followed by
// its argument names.
TEST(ExportArguments, CounterAndRowTableAgreeForEveryFunction) {
  const auto names = readTable("argument_names.tsv");
  ASSERT_EQ(names.size(), 160u);
  int total = 0;
  for (const auto& function : names) {
    const std::string& name = function[0];
    const int32_t count = wnReference::export_getNumOfArguments(name);
    // The first column is the function's own name, so it is taken off the count.
    EXPECT_EQ(count, static_cast<int32_t>(function.size()) - 1) << name;
    for (int32_t i = 0; i < count; ++i) {
      const std::vector<std::string> f = fields(wnReference::export_getArgument(name, i), "\t");
      // Must stop the test here, since the next line reads f[1].
      ASSERT_EQ(f.size(), 10u) << name << " " << i;
      EXPECT_EQ(f[1], function[i + 1]) << name << " " << i;
    }
    // One past the last index has to be empty; a row here would mean that the counter is too
    // small.
    EXPECT_EQ(wnReference::export_getArgument(name, count), "") << name;
    total += count;
  }
  EXPECT_EQ(total, 774);
  for (const char* name : {"AddText", "LegendOptions"}) EXPECT_EQ(wnReference::export_getNumOfArguments(name), 13);
  EXPECT_EQ(wnReference::export_getNumOfArguments("HighLowChart"), 11);
  // The name is matched without parentheses: "AddText" has 13 arguments, "AddText()" none.
  for (const char* name : {"AddClipReset", "CloseDrawing", "SendToClipboard", "", "AddText()"})
    EXPECT_EQ(wnReference::export_getNumOfArguments(name), 0) << name;
}

// Each row carries the values of its name's line in the value table, or of the line restricted
// to its function.
TEST(ExportArguments, EveryRowCarriesTheValuesOfItsArgument) {
  const auto values = readTable("argument_values.tsv");
  ASSERT_EQ(values.size(), 256u);
  std::map<std::string, int> types;
  int required = 0;
  for (const auto& function : readTable("argument_names.tsv")) {
    for (std::size_t i = 1; i < function.size(); ++i) {
      // The general line for a name has an empty second column; it applies where no line is
      // restricted to the function.
      const std::vector<std::vector<std::string>>::const_iterator general =
          std::find_if(values.begin(), values.end(), [&](const auto& v) { return v[0] == function[i] && v[1].empty(); });
      // The second column may list several functions, so it is split and searched for the whole
      // name, not for a part of the text.
      const auto restricted = std::find_if(values.begin(), values.end(), [&](const auto& v) {
        const std::vector<std::string> in = fields(v[1]);
        return v[0] == function[i] && std::find(in.begin(), in.end(), function[0]) != in.end();
      });
      const auto line = restricted != values.end() ? restricted : general;
      // With neither line found, both iterators are at the end, and dereferencing one below would
      // be undefined.
      ASSERT_NE(line, values.end()) << function[0] << " " << function[i];
      const std::vector<std::string>& v = *line;
      const std::vector<std::string> f = fields(wnReference::export_getArgument(function[0], static_cast<int32_t>(i - 1)), "\t");
      ASSERT_EQ(f.size(), 10u);
      // A type missing here makes at() throw, which fails the test.
      const std::map<std::string, std::string> typeIds = {{"int", "1"}, {"num", "2"}, {"str", "3"}, {"rgba", "4"}, {"int[]", "-1"}, {"num[]", "-2"}};
      // The value table has another column order than the export: required is column 2, type 3,
      // minimum 4, maximum 5, default 6 and note 7.
      const std::vector<std::string> expected = {std::to_string(i), v[0], v[0], typeIds.at(v[3]), v[2].empty() ? "0" : "1",
                                                 v[6], "", v[4], v[5], v[7]};
      EXPECT_EQ(f, expected) << function[0] << " " << function[i];
      ++types[v[3]];
      required += !v[2].empty();
    }
  }
  // The counts add up to 774, the total of the counter test. Comparing whole maps also catches an
  // unexpected type.
  const std::map<std::string, int> expectedTypes = {{"int", 361}, {"num", 230}, {"rgba", 81}, {"num[]", 51}, {"str", 50}, {"int[]", 1}};
  EXPECT_EQ(types, expectedTypes);
  EXPECT_EQ(required, 98);
}

TEST(ExportArguments, ArgumentsFileJoinsTheFunctionsFileOnTheFunctionId) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("zk-export-arguments-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // As another program gets them: from the command line, without a window.
  ASSERT_EQ(std::system(("'" + std::string(ZK_REFERENCE_EXECUTABLE) + "' --export '" + folder.string() + "'").c_str()), 0);
  const std::string bytes = readBytes(folder / "t_arguments_en.txt");
  const std::string functionBytes = readBytes(folder / "t_functions_en.txt");
  // Both files are in memory by now, so the folder can go before an assertion ends the test early.
  fs::remove_all(folder);
  ASSERT_TRUE(bytes.ends_with(EndOfLine()));
  std::vector<std::string> lines = fields(bytes, EndOfLine());
  // The text after the last line end is an empty piece. The check above ensures that no real line
  // is dropped here.
  lines.pop_back();
  // The header and 774 rows; with the header at 0, lines[k] is the row with id k.
  ASSERT_EQ(lines.size(), 775u);
  EXPECT_EQ(lines[0],
            "id\tfunction_id\targument_index\targument_name\tattribute_name\ttype_id\tis_required\tdefault\t"
            "constant_category\tmin_value\tmax_value\tnotes");
  // A running id and the function id come first, followed by the ten fields of the argument row.
  EXPECT_EQ(lines[1], "1\t1\t1\taxisIndex\taxisIndex\t1\t0\tall\t\t0\t10000\t");
  EXPECT_EQ(lines[587], "587\t119\t3\ttype\ttype\t1\t0\t0\t\t-1\t1\tsee description");
  EXPECT_EQ(lines[626], "626\t126\t1\tchar\tchar\t3\t1\t\".\"\t\t1\t1\t");
  EXPECT_EQ(lines[627], "627\t127\t1\tchar\tchar\t3\t1\t\"\"\t\t0\t1\t");
  EXPECT_EQ(lines[774], "774\t160\t2\tsubTitle\tsubTitle\t3\t0\t\"\"\t\t0\t1000\tmax. 1000 chars.");
  // The functions file's names by id; each function's lines are as many as its counter says.
  std::vector<std::string> functionLines = fields(functionBytes, EndOfLine());
  functionLines.pop_back();
  std::map<int, std::string> functionName;
  // stoi stops at the first tab and so reads just the leading id.
  for (std::size_t k = 1; k < functionLines.size(); ++k) functionName[std::stoi(functionLines[k])] = fields(functionLines[k], "\t")[3];
  std::map<int, int> rowsOf;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::vector<std::string> f = fields(lines[k], "\t");
    ASSERT_EQ(f.size(), 12u) << lines[k];
    EXPECT_EQ(f[0], std::to_string(k));
    ASSERT_TRUE(functionName.count(std::stoi(f[1]))) << lines[k];
    // The count starts at 0 for a new function, so the argument indexes must run 1, 2, 3 in file
    // order without a gap.
    EXPECT_EQ(f[2], std::to_string(++rowsOf[std::stoi(f[1])]));
    // As a signed char, a byte from 0x80 up would be negative and pass the comparison.
    for (unsigned char c : lines[k]) ASSERT_LT(c, 0x80) << lines[k];
  }
  for (const auto& [id, name] : functionName)
    EXPECT_EQ(rowsOf.count(id) ? rowsOf[id] : 0, wnReference::export_getNumOfArguments(name)) << name;
  // These functions have no arguments and so no rows. The loop above asks count() before using [],
  // which would otherwise insert an entry for each of them and make this check fail.
  for (int id : {83, 115, 116, 117, 140}) EXPECT_EQ(rowsOf.count(id), 0u) << id;
  EXPECT_EQ(rowsOf[119], 4);
}

// The edition is shared by the whole process. Both results are taken first and English is set
// again before the first assertion, because a failing ASSERT returns at once and would leave later
// tests in German.
TEST(ExportArguments, TheGermanEditionLeavesTheAttributeNameEmpty) {
  setEdition(Edition::German);
  const std::vector<std::string> f = fields(wnReference::export_getArgument("OpenDrawing", 2), "\t");
  const int32_t count = wnReference::export_getNumOfArguments("OpenDrawing");
  setEdition(Edition::English);
  ASSERT_EQ(f.size(), 10u);
  EXPECT_EQ(f[0], "3");
  EXPECT_FALSE(f[1].empty());
  EXPECT_EQ(f[2], "");
  EXPECT_EQ(count, 4);
}

}  // namespace
