/*
 * Checks the function groups and the topic tree of both editions. In a group list the names and
 * the member lists are parallel, and a member is a text such as "OpenDrawing()", which
 * functionKeyOf shortens to the key used for signatures. The members of the English groups, read
 * one group after another, must follow the order of englishSignatures. The German groups hold the
 * same member lists under translated names in another order.
 */
#include "Fields.h"
#include "FunctionGroups.h"
#include "Signatures.h"
#include "TopicTree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace catalogue;

namespace {

// Group name, member count, first and last member, as the group list shows them.
struct GroupCase {
  const char* name;
  std::size_t count;
  const char* first;
  const char* last;
};

// The rows follow the order of the group names, because the test pairs both by index. The counts
// add up to 160, the number of functions checked further down.
const GroupCase kEnglishGroups[] = {
    {"Axes", 18, "AxisLabelBackground()", "ScalingOptions()"},
    {"Backgrounds", 4, "Background()", "ChartBackgroundPict()"},
    {"Charts", 38, "AreaChart()", "ScatterChart2D()"},
    {"Curve Fitting", 3, "CurveFitting()", "CurveFittingOptions()"},
    {"Data", 6, "ChartData()", "ChartDataWrite()"},
    {"Drop Lines", 4, "DropLineStyle()", "DropLineReferenceSeries()"},
    {"Error Bars", 4, "ErrorBarData()", "ErrorBarStyle2D()"},
    {"Graphics Primitives", 25, "AddArc()", "AddText()"},
    {"Grids", 12, "GridFrame()", "MinorGridStripePatterns()"},
    {"Layout", 6, "CloseChart()", "OpenView()"},
    {"Legend", 4, "LegendBackground()", "LegendTexts()"},
    {"Miscellaneous", 3, "DateTimeOptions()", "SetThousandsSep()"},
    {"Moving Averages", 3, "MovingAverage()", "MovingAverageOptions()"},
    {"Output", 10, "SaveAsBMPFile()", "SendToClipboard()"},
    {"Styles", 15, "ArrowStyle()", "SymbolStyle()"},
    {"Title", 5, "TitleBackground()", "TitleText()"},
};

}  // namespace

TEST(FunctionGroups, EnglishGroupsInListOrderWithTheirMembers) {
  const auto names = fields(englishFunctionGroups.groupNames);
  // Asserted so that the loop cannot index past kEnglishGroups.
  ASSERT_EQ(names.size(), 16u);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const GroupCase& expected = kEnglishGroups[k];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(names[k], expected.name);
    const auto members = fields(englishFunctionGroups.memberLists[k]);
    EXPECT_EQ(members.size(), expected.count);
    EXPECT_EQ(members.front(), expected.first);
    EXPECT_EQ(members.back(), expected.last);
  }
}

// The stored text has no blank after a comma. fields does not trim, so a blank there would become
// part of the next member's name and spoil its key.
TEST(FunctionGroups, ListsAreStoredExactlyAsTheListExpandsThem) {
  EXPECT_STREQ(englishFunctionGroups.memberLists[3],
               "CurveFitting(),CurveFittingLineStyle(),CurveFittingOptions()");
  // The one group whose stored order is not alphabetical.
  EXPECT_STREQ(englishFunctionGroups.memberLists[5],
               "DropLineStyle(),DropLineReferenceLine(),DropLineReferencePoint(),DropLineReferenceSeries()");
}

TEST(FunctionGroups, EveryFunctionOnceAndEveryKeyHasItsSignatureInGroupOrder) {
  std::set<std::string> seen;
  // Runs on across the groups instead of starting again in each, so the nth function of all groups
  // must have the nth signature. Moving a function to another group means moving its signature as
  // well.
  std::size_t position = 0;
  for (const char* list : englishFunctionGroups.memberLists) {
    for (const std::string& member : fields(list)) {
      SCOPED_TRACE(member);
      // One letter and "()" is the shortest possible member; the assertion also keeps the substr
      // below within the text.
      ASSERT_GE(member.size(), 3u);
      EXPECT_EQ(member.substr(member.size() - 2), "()");
      // insert reports false for a function that is already in this group or an earlier one.
      EXPECT_TRUE(seen.insert(member).second);
      EXPECT_EQ(std::string(findSignature(englishSignatures, functionKeyOf(member))),
                std::string(englishSignatures[position]));
      ++position;
    }
  }
  EXPECT_EQ(seen.size(), 160u);
}

// The last two characters go without a check that they are "()", which is why the group row
// "Title" gives "Tit". Counting characters matters for a name such as the last case: its sharp s
// takes two bytes in UTF-8, so cutting two bytes would split it.
TEST(FunctionGroups, KeyOfARowIsItsTextLessTwoCharacters) {
  const struct {
    const char* text;
    const char* key;
  } cases[] = {
      {"OpenDrawing()", "OpenDrawing"},
      {"Axes", "Ax"},
      {"Title", "Tit"},
      {"()", ""},
      // Shorter texts, as when no row is selected, give no key.
      {"x", ""},
      {"", ""},
      // Characters, not bytes.
      {"Gr\u00f6\u00dfe", "Gr\u00f6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(functionKeyOf(c.text), c.key);
  }
}

TEST(FunctionGroups, GermanEditionOrdersTheSameGroupsByTheirGermanNames) {
  const std::pair<const char*, const char*> germanToEnglish[] = {
      {"Achsen", "Axes"},
      {"Ausgabe", "Output"},
      {"Daten", "Data"},
      {"Diagramme", "Charts"},
      {"Diverses", "Miscellaneous"},
      {"Fehlerbalken", "Error Bars"},
      {"Gleitende Durchschnitte", "Moving Averages"},
      {"Grafische Basisfunktionen", "Graphics Primitives"},
      {"Hilfslinien", "Drop Lines"},
      {"Hintergrund", "Backgrounds"},
      {"Kurvenanpassung", "Curve Fitting"},
      {"Layout", "Layout"},
      {"Legende", "Legend"},
      {"Raster", "Grids"},
      {"Stile", "Styles"},
      {"Titel", "Title"},
  };
  const auto germanNames = fields(germanFunctionGroups.groupNames);
  const auto englishNames = fields(englishFunctionGroups.groupNames);
  ASSERT_EQ(germanNames.size(), 16u);
  for (std::size_t k = 0; k < germanNames.size(); ++k) {
    // The pairs stand in the German order, so the index gives the German name directly, while the
    // English row has to be searched for.
    const auto& [german, english] = germanToEnglish[k];
    SCOPED_TRACE(german);
    EXPECT_EQ(germanNames[k], german);
    std::size_t englishRow = 0;
    while (englishRow < englishNames.size() && englishNames[englishRow] != english) ++englishRow;
    // The search ends at size() when the name is not found; the assertion stops the test before
    // that row is read.
    ASSERT_LT(englishRow, englishNames.size());
    // Members are not translated, so the lists must be equal as text, including the order of the
    // functions.
    EXPECT_STREQ(germanFunctionGroups.memberLists[k], englishFunctionGroups.memberLists[englishRow]);
  }
}

TEST(TopicTree, BothEditionsExpandToTheirThirteenRows) {
  // Flattens the tree into the rows of a fully expanded list, a topic followed by its subtopics. A
  // vector keeps repeated names such as "Definition" and "Examples". A topic with an empty
  // subtopic text would add an empty row, because fields returns one field even then.
  const auto expand = [](const TopicTree& tree) {
    std::vector<std::string> rows;
    for (const Topic& topic : tree) {
      rows.push_back(topic.name);
      for (const std::string& subtopic : fields(topic.subtopics)) rows.push_back(subtopic);
    }
    return rows;
  };
  EXPECT_EQ(expand(englishTopicTree),
            (std::vector<std::string>{"Syntax", "Functions", "Arguments", "Miscellaneous", "Number formats",
                                      "Definition", "Examples", "Date and time formats", "Definition",
                                      "Examples", "Error codes", "General", "Codes"}));
  // The editions match row by row but not always word by word: the twelfth row is "General" in
  // English and "Definition" in German.
  EXPECT_EQ(expand(germanTopicTree),
            (std::vector<std::string>{"Syntax", "Funktionen", "Argumente", "Diverses", "Zahlenformate",
                                      "Definition", "Beispiele", "Datums- und Uhrzeitformate", "Definition",
                                      "Beispiele", "Fehlermeldungen", "Definition", "Codes"}));
}
