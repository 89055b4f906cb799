// The description and example look-ups of the export, and the one-line form of descriptions.
#include <gtest/gtest.h>

#include <zkplatform/dialogs.h>
#include <zkplatform/textfunctions.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>
#include <string>

#include "../catalogue/Fields.h"
#include "catalogue/Examples.h"
#include "catalogue/FunctionGroups.h"
#include "export/ExportTables.h"
#include "DescriptionTable.h"
#include "wnReference.h"

namespace {

using zkplatform::EndOfLine;

// Counts beeps instead of sounding them.
struct Beeps {
  // The scripting lasts exactly as long as this object, so a test must read the record before the
  // object goes out of scope.
  Beeps() : record(zkplatform::scriptDialogs()) {}
  ~Beeps() { zkplatform::endScriptedDialogs(); }
  zkplatform::ScriptedDialogs& record;
};

// The 160 documented functions, group after group.
std::vector<std::string> groupListNames() {
  std::vector<std::string> names;
  // The look-ups take bare names, so the last two characters, the parentheses, are cut off:
  // "AddArc()" becomes "AddArc". With them left on, the look-ups find nothing.
  for (const char* members : catalogue::englishFunctionGroups.memberLists)
    for (const std::string& member : fields(members)) names.push_back(member.substr(0, member.size() - 2));
  return names;
}

TEST(ExportLookups, EveryFunctionOfTheGroupListHasItsOwnDescription) {
  const std::vector<std::string> names = groupListNames();
  ASSERT_EQ(names.size(), 160u);
  // Since each entry must carry the name it was asked for, 160 distinct entries also prove that
  // the group list repeats no name; the size check on the vector alone would let a duplicate
  // through.
  std::set<std::string> found;
  for (const std::string& name : names) {
    const Descriptions::DescriptionEntry* entry = Descriptions::findDescription(name);
    // A null entry has to end the test here, because the next line dereferences it.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->function, name);
    found.insert(entry->function);
  }
  EXPECT_EQ(found.size(), 160u);
}

TEST(ExportLookups, UnknownNamesGiveTheEmptyText) {
  // The look-ups match the whole name and neither strip nor trim it: parentheses or a trailing
  // blank are enough to miss, and a miss gives an empty string.
  for (const char* name : {"", "AddArc()", "NoSuchFunction", "OpenDrawing "}) {
    EXPECT_EQ(wnReference::export_getDescription(name), "") << name;
    EXPECT_EQ(wnReference::export_getExamples(name), "") << name;
  }
}

TEST(ExportLookups, DescriptionsArePreparedWithoutLineEndsOrBeeps) {
  // One counter spans the whole loop, so the check after it covers all descriptions together.
  // Preparing beeps at an endOfLine word without a plus beside it; zero beeps means that no
  // description holds one.
  Beeps beeps;
  for (const std::string& name : groupListNames()) {
    const std::string text = wnReference::export_getDescription(name);
    // The comparison works both ways: a ColorScheme function must have no description, and every
    // other function must have one.
    EXPECT_EQ(text.empty(), name.ends_with("ColorScheme")) << name;
    // The "@" is the marker for a line end, so one already in the text could not be told from a
    // converted line end.
    EXPECT_EQ(text.find_first_of("\t@"), std::string::npos) << name;
    std::string bytes;
    EXPECT_TRUE(zkplatform::ConvertToMacRoman(text, bytes)) << name;
    const std::string prepared = wnReference::export_prepareDescription(text);
    EXPECT_EQ(prepared.find_first_of("\r\n"), std::string::npos) << name;
    // Each carriage return and each line feed gives a marker of its own, so "\r\n" counts as two.
    // The equality would also break if a description held an endOfLine word that preparing turns
    // into a marker.
    EXPECT_EQ(std::count(prepared.begin(), prepared.end(), '@'),
              std::count(text.begin(), text.end(), '\r') + std::count(text.begin(), text.end(), '\n'));
  }
  EXPECT_EQ(beeps.record.beeps, 0);
  // Two paragraphs joined by two one-character line ends.
  const std::string openView = wnReference::export_prepareDescription(wnReference::export_getDescription("OpenView"));
  // With a two-character line end a single break would already give "@@", and the next check would
  // no longer show two breaks in a row.
  ASSERT_EQ(EndOfLine().size(), 1u);
  EXPECT_NE(openView.find("@@"), std::string::npos);
}

TEST(ExportLookups, PreparingTurnsLineEndsAndLineEndWordsIntoMarkers) {
  struct Case {
    // A plus on at least one side makes endOfLine a marker. The plus and the blank between it and
    // the word go too, while blanks outside stay: "a+ endOfLine b" loses "+ endOfLine" and keeps
    // the blank before b, giving "a@ b". Without a plus the word stays and causes one beep.
    const char* text;
    const char* prepared;
    int beeps;
  } const cases[] = {
      {"one +endOfLine+ two", "one @ two", 0},
      {"one + endOfLine + two", "one @ two", 0},
      {"one +endOfLine + two", "one @ two", 0},
      {"one + endOfLine+ two", "one @ two", 0},
      {"a+ endOfLine b", "a@ b", 0},
      {"a endOfLine+b", "a @b", 0},
      {"one endOfLine two", "one endOfLine two", 1},
      {"a\r\n\rb", "a@@@b", 0},
      {"a\r\rb", "a@@b", 0},
      {"  list\r     item", "  list@     item", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    // A counter per case keeps the one expected beep from carrying over into the cases after it.
    Beeps beeps;
    EXPECT_EQ(wnReference::export_prepareDescription(c.text), c.prepared) << c.text;
    EXPECT_EQ(beeps.record.beeps, c.beeps) << c.text;
  }
}

TEST(ExportLookups, ExamplesAreJoinedByMarkersWithTheExportsOwnEntries) {
  EXPECT_EQ(wnReference::export_getExamples("CloseDrawing"), "CloseDrawing()");
  EXPECT_EQ(wnReference::export_getExamples("AddClipReset"), "AddClipReset()");
  EXPECT_EQ(wnReference::export_getExamples("OpenDrawing"), "OpenDrawing(300;200)@OpenDrawing(400;300;1;2)");
  EXPECT_EQ(wnReference::export_getExamples("FillColorScheme"), "FillColorScheme()@FillColorScheme(2)");
  EXPECT_EQ(wnReference::export_getExamples("BorderColorScheme"), "BorderColorScheme()@BorderColorScheme(2)");
  EXPECT_EQ(wnReference::export_getExamples("PolarChartOptions"), "PolarChartOptions(1;poly)@PolarChartOptions(;;;;36)");
  EXPECT_EQ(wnReference::export_getExamples("RadarChartOptions"), "RadarChartOptions(4;poly)@RadarChartOptions(0;oval;on)");
  // The remarks after // belong to the example itself and are exported with it, their aligning
  // blanks included.
  EXPECT_EQ(wnReference::export_getExamples("SetThousandsSep"),
            "SetThousandsSep(\"\")  // no thousands separator (default)@"
            "SetThousandsSep(\",\") // e.g.: 1234567 -> 1,234,567@"
            "SetThousandsSep(\"'\") // e.g.: 1234567 -> 1'234'567");
  EXPECT_EQ(wnReference::export_getExamples("ChartData"),
            "ChartData(12 56 -34 67 22)@ChartData(2 3 1.32 9; -0.2 5 0 3 8; 1 4 .2)@"
            "ChartData(2011-12-31 2012-01-22; 2012-12-12)@ChartData(12/31/2011&14:00 12/31/2011&18:15 1/1/2012&7:53)");
  EXPECT_EQ(wnReference::export_getExamples("BarChart2D"),
            "BarChart2D()@BarChart2D(stacked;25)@BarChart2D(shadow+proportional;0;0;50)@"
            "BarChart2D(shadow+horizontal+label;;-50)");
  EXPECT_EQ(wnReference::export_getExamples("AddText"),
            "AddText(282;295;\"Quobe Software\";\"ApplFont\";10;bold;blue)@"
            "AddText(205;155;\"Element-2\";\"Times\";16;bold+underline;red)");
  EXPECT_EQ(wnReference::export_getExamples("LegendOptions"),
            "LegendOptions(bottomRight;on;;;1;15;15)@"
            "LegendOptions(;;;; 2)        // 2 rows (variable number of columns)@"
            "LegendOptions(;;;; 2 -1)     // 2 rows (same as above)@"
            "LegendOptions(;;;;-1  2)     // 2 columns (variable number of rows)@"
            "LegendOptions(;;;; 3 -1 1)   // 3 rows with layout column by column@"
            "LegendOptions(;;;;-1  1 0 1) // 1 column, bottom to top");
  EXPECT_EQ(wnReference::export_getExamples("SaveAsPICTFile"),
            "SaveAsPICTFile(\"Chart.pct\";replace;\"8BIM\")@SaveAsPICTFile(\"Graphs/Graph_A.pct\")@"
            "SaveAsPICTFile(\"Macintosh HD/Plots/Plot_01.pct\")");
  // This example is a single call spread over six lines, so here the markers part the lines of one
  // call, not separate calls.
  const std::vector<std::string> path = fields(wnReference::export_getExamples("AddPath"), "@");
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path[0], "AddPath(2  50  50    // move to 50 50");
  // Finding the first non-blank of the leading nine characters at index 8 demands exactly eight
  // blanks, the length of "AddPath(", so the continuation lines stand under the first argument.
  for (std::size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i].substr(0, 9).find_first_not_of(' '), 8u) << path[i];
  EXPECT_EQ(path[5], "        3;darkRed)   // border");
}

// The export's examples are the browser's lines joined by "@" in both editions, but for the six
// entries the export keeps its own lines for.
TEST(ExportLookups, ExamplesAreTheBrowsersLinesButForSixEntries) {
  const std::set<std::string> own = {"PolarChartOptions", "RadarChartOptions", "FillColorScheme",
                                     "LineColorScheme",   "SymbolColorScheme", "BorderColorScheme"};
  for (const bool german : {false, true}) {
    const catalogue::ExampleTable& browser = german ? catalogue::germanExamples : catalogue::englishExamples;
    std::set<std::string> differing;
    for (const std::string& name : groupListNames()) {
      const catalogue::ExampleEntry* entry = catalogue::findExamples(browser, name);
      ASSERT_NE(entry, nullptr) << name;
      if (exporttables::exampleLines(name, german) != catalogue::joinedExamples(*entry, "@")) differing.insert(name);
    }
    // Comparing the sets fails in both directions: when another function departs from the
    // browser's lines, and when one of the six no longer does.
    EXPECT_EQ(differing, own) << (german ? "German" : "English");
  }
  // Literal texts are needed as well, since the comparison above would pass if both sides gave the
  // same wrong line.
  EXPECT_EQ(exporttables::exampleLines("AxisLabelBackground", false),
            "AxisLabelBackground(all;;transparent)@AxisLabelBackground(x;yellow;;0;;;2)");
  // The \\n puts a backslash and an n into the example, not a line end, so no marker stands there.
  EXPECT_EQ(exporttables::exampleLines("TitleText", false),
            "TitleText(\"Turnover\")@TitleText(\"Turnover\";\"Department A\")@TitleText(\"Turnover\\nDepartment A\")");
  EXPECT_EQ(exporttables::exampleLines("TitleText", true),
            "TitleText(\"Umsatz\")@TitleText(\"Umsatz\";\"Abteilung A\")@TitleText(\"Umsatz\\nAbteilung A\")");
}

TEST(ExportLookups, ExampleEntriesHaveTheirLineCounts) {
  std::map<std::size_t, int> entriesOfLines;
  for (const std::string& name : groupListNames()) {
    const std::string examples = wnReference::export_getExamples(name);
    // front() and back() below are undefined on an empty string, so an empty result must end the
    // test here.
    ASSERT_FALSE(examples.empty()) << name;
    EXPECT_NE(examples.front(), '@');
    EXPECT_NE(examples.back(), '@');
    EXPECT_EQ(examples.find_first_of("\t\r\n"), std::string::npos) << name;
    // As a signed char, a byte from 0x80 up would be negative and pass the comparison; as an
    // unsigned char it fails.
    for (unsigned char c : examples) EXPECT_LT(c, 0x80) << name;
    // One marker parts two lines, so "FillColorScheme()@FillColorScheme(2)" counts under 2.
    ++entriesOfLines[fields(examples, "@").size()];
  }
  // The counts add up to the 160 functions: 6 + 118 + 21 + 10 + 3 + 2. Adding or dropping an
  // example line moves a function from one count to another, so this table must change with it.
  const std::map<std::size_t, int> expected = {{1, 6}, {2, 118}, {3, 21}, {4, 10}, {5, 3}, {6, 2}};
  EXPECT_EQ(entriesOfLines, expected);
}

}  // namespace
