// Every English entry of the browser paired with its German twin: catalogue groups, topics,
// categories, argument names, defaults and notes, example lines and description texts. No twin
// is missing or empty where the English entry has text, and each keeps the statements, keyword
// constants, numbers and error codes of its English entry; only prose and quoted texts differ.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../../catalogue/Fields.h"
#include "../DescriptionShape.h"
#include "ArgumentTables.h"
#include "ConstantCatalogue.h"
#include "DescriptionTable.h"
#include "Descriptions.h"
#include "Examples.h"
#include "FunctionGroups.h"
#include "TopicTree.h"

// The English texts, built a second time under a namespace of their own; their entries have the
// German ones' layout.
namespace EnglishDescriptions {
const Descriptions::DescriptionEntry* findDescription(std::string_view name);
std::string getDescSyntaxFunctions();
std::string getDescSyntaxArguments();
std::string getDescSyntaxMiscellaneous();
std::string getDescNumberFormatDefinition();
std::string getDescNumberFormatExamples();
std::string getDescDateTimeFormatDefinition();
std::string getDescDateTimeFormatExamples();
std::string getDescErrorGeneral();
std::string getDescErrorCodes();
}  // namespace EnglishDescriptions

namespace {

using namespace catalogue;
using Tokens = std::multiset<std::string>;

// The text with its quoted texts blanked: what stands in quotes is worded per edition.
std::string unquoted(const std::string& text) {
  static const std::regex kQuoted(R"~("([^"\\]|\\.)*")~");
  return std::regex_replace(text, kQuoted, "\"\"");
}

// What a translation must keep: every run of digits (numbers and error codes), the name of every
// call, and the bare words inside a call's parentheses (keyword constants and arguments).
Tokens tokensOf(const std::string& text) {
  static const std::regex kNumber(R"(\d+)");
  static const std::regex kCall(R"(([A-Za-z_][A-Za-z0-9_]*)\(([^()]*)\))");
  static const std::regex kWord(R"(\b[A-Za-z_][A-Za-z_]*\b)");
  const std::string code = unquoted(text);
  Tokens tokens;
  for (std::sregex_iterator m(code.begin(), code.end(), kNumber), end; m != end; ++m) tokens.insert(m->str());
  for (std::sregex_iterator m(code.begin(), code.end(), kCall), end; m != end; ++m) {
    tokens.insert((*m)[1].str() + "(");
    const std::string inside = (*m)[2].str();
    for (std::sregex_iterator w(inside.begin(), inside.end(), kWord); w != end; ++w) tokens.insert(w->str());
  }
  return tokens;
}

// The English tokens missing from the German text, as one text to name in a failure.
std::string missingTokens(const std::string& english, const std::string& german) {
  Tokens have = tokensOf(german);
  std::string missing;
  for (const std::string& token : tokensOf(english)) {
    if (const auto at = have.find(token); at != have.end())
      have.erase(at);
    else
      missing += token + " ";
  }
  return missing;
}

TEST(EditionPairs, EveryGroupHasItsGermanNameAndTheSameMembers) {
  const auto english = fields(englishFunctionGroups.groupNames), german = fields(germanFunctionGroups.groupNames);
  ASSERT_EQ(english.size(), german.size());
  std::multiset<std::string> englishMembers, germanMembers;
  for (std::size_t k = 0; k < german.size(); ++k) {
    EXPECT_FALSE(german[k].empty()) << k;
    for (const std::string& m : fields(englishFunctionGroups.memberLists[k])) englishMembers.insert(m);
    for (const std::string& m : fields(germanFunctionGroups.memberLists[k])) germanMembers.insert(m);
  }
  EXPECT_EQ(germanMembers, englishMembers);
}

TEST(EditionPairs, EveryTopicHasItsGermanNameAndSubtopics) {
  for (std::size_t t = 0; t < englishTopicTree.size(); ++t) {
    SCOPED_TRACE(englishTopicTree[t].name);
    EXPECT_STRNE(germanTopicTree[t].name, "");
    const auto english = fields(englishTopicTree[t].subtopics), german = fields(germanTopicTree[t].subtopics);
    ASSERT_EQ(german.size(), english.size());
    for (const std::string& s : german) EXPECT_FALSE(s.empty());
  }
}

// The keyword names of a category, without their values' alignment.
std::set<std::string> keywordsOf(const char* entries) {
  std::set<std::string> names;
  for (const std::string& e : fields(entries)) names.insert(e.substr(e.find("...") + 3));
  return names;
}

TEST(EditionPairs, EveryGermanCategoryListsKeywordsOfAnEnglishOne) {
  const auto german = fields(germanConstantCatalogue.categoryNames);
  ASSERT_EQ(german.size(), fields(englishConstantCatalogue.categoryNames).size());
  std::set<std::string> englishKeywords, germanKeywords;
  for (const char* list : englishConstantCatalogue.entryLists) englishKeywords.merge(keywordsOf(list));
  for (std::size_t n = 0; n < german.size(); ++n) {
    SCOPED_TRACE(german[n]);
    EXPECT_FALSE(german[n].empty());
    const std::set<std::string> keywords = keywordsOf(germanConstantCatalogue.entryLists[n]);
    EXPECT_FALSE(keywords.empty());
    for (const std::string& k : keywords) EXPECT_TRUE(englishKeywords.contains(k)) << k;
    germanKeywords.insert(keywords.begin(), keywords.end());
  }
  std::string missing;
  for (const std::string& k : englishKeywords)
    if (!germanKeywords.contains(k)) missing += k + " ";
  EXPECT_EQ(missing, "pSpline ");  // the German curve fittings list no spline
}

// The rows whose German default or note the German edition words otherwise on purpose.
const std::set<std::string> kOwnGermanDefaults = {"Histogram seriesGap", "PieChartLabelOptions outerLabelOffset",
                                                  "PieChartLabelOptions innerLabelOffset"};
const std::set<std::string> kNoGermanNote = {"LegendOptions markerShape"};

TEST(EditionPairs, EveryArgumentHasItsGermanNameDefaultAndNote) {
  for (const ArgumentTable& table : argumentTables) {
    for (const ArgumentRow& row : table.rows) {
      const std::string key = std::string(table.function) + " " + row.name[kEnglish];
      SCOPED_TRACE(key);
      EXPECT_STRNE(row.name[kGerman], "");
      EXPECT_EQ(std::string_view(row.defaultValue[kGerman]).empty(), std::string_view(row.defaultValue[kEnglish]).empty());
      if (!kOwnGermanDefaults.contains(key)) {
        EXPECT_EQ(missingTokens(row.defaultValue[kEnglish], row.defaultValue[kGerman]), "") << row.defaultValue[kGerman];
      }
      if (kNoGermanNote.contains(key)) {
        EXPECT_STREQ(row.note[kGerman], "");
        continue;
      }
      EXPECT_EQ(std::string_view(row.note[kGerman]).empty(), std::string_view(row.note[kEnglish]).empty());
      EXPECT_EQ(missingTokens(row.note[kEnglish], row.note[kGerman]), "") << row.note[kGerman];
    }
  }
  EXPECT_EQ(missingTokens("Dimension:[pt] 0...no scaling", "Dimension:[pt] 0...keine Skala"), "");
  EXPECT_EQ(missingTokens("max. 1000 chars.", "max. 100 Buchst."), "1000 ");
}

// The entries in which the German edition gives one line (AddText: both) other argument values.
const std::map<std::string, std::size_t> kLinesOfOtherValues = {
    {"ChartData", 1},         {"AreaChartOptions", 1},        {"GanttChart", 1},      {"PieChartExplodes", 1},
    {"PolarChartOptions", 1}, {"RadarChartOptions", 1},       {"LabelStyle", 1},      {"MinorGridLinePatterns", 1},
    {"AxisMinorTickLabelStyle", 1}, {"AddSmoothPolygon", 1}, {"SaveAsJPGFile", 1},  {"SetThousandsSep", 1},
    {"AddText", 2}};

TEST(EditionPairs, EveryExampleLineKeepsItsStatementAndHasItsGermanComment) {
  for (std::size_t i = 0; i < englishExamples.size(); ++i) {
    const ExampleEntry &english = englishExamples[i], &german = germanExamples[i];
    SCOPED_TRACE(english.function);
    ASSERT_EQ(german.lines.size(), english.lines.size());
    std::size_t otherValues = 0;
    for (std::size_t l = 0; l < english.lines.size(); ++l) {
      const std::string e = english.lines[l], g = german.lines[l];
      SCOPED_TRACE(e);
      EXPECT_EQ(unquoted(g).find("//") == std::string::npos, unquoted(e).find("//") == std::string::npos) << g;
      const std::string missing = missingTokens(e, g);
      EXPECT_EQ(missing.find('('), std::string::npos) << g;  // the calls themselves are never other ones
      if (!missing.empty()) ++otherValues;
    }
    const auto listed = kLinesOfOtherValues.find(english.function);
    EXPECT_LE(otherValues, listed == kLinesOfOtherValues.end() ? 0 : listed->second);
  }
}

// What the German texts leave out on purpose: ChartData's date examples are written day first and
// its thousands-separator rule has no example; PieChartExplodes does not mention the depth
// explodes; CandlestickChart counts its marker arguments from the 4th; BorderStyle gives its
// smoothing no range or default and LineStyle its range as 0 to 2; the two title style texts
// are each their own function's.
const std::map<std::string, std::string> kLeftOut = {
    {"ChartData", "01 01 12 234 345 56 67 ChartData( mdy "},
    {"PieChartExplodes", "PieChartExplodeDepths( "},
    {"CandlestickChart", "3 "},
    {"BorderStyle", "0 0 0 1 2 "},
    {"LineStyle", "0 0 "},
    {"TitleStyle", "TitleSubStyle( "},
    {"TitleSubStyle", "TitleStyle( "},
};

TEST(EditionPairs, EveryDescriptionHasItsGermanTextKeepingItsStatementsAndNumbers) {
  for (const ExampleEntry& entry : englishExamples) {
    SCOPED_TRACE(entry.function);
    const auto* english = EnglishDescriptions::findDescription(entry.function);
    const auto* german = Descriptions::findDescription(entry.function);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    const std::string e = english->text(), g = german->text();
    EXPECT_EQ(g.empty(), e.empty());
    const auto leftOut = kLeftOut.find(entry.function);
    EXPECT_EQ(missingTokens(e, g), leftOut == kLeftOut.end() ? "" : leftOut->second);
  }
}

TEST(EditionPairs, EveryTopicTextHasItsGermanTextKeepingItsStatementsAndNumbers) {
  const struct {
    const char* topic;
    std::string (*english)();
    std::string (*german)();
  } topics[] = {
      {"syntax functions", EnglishDescriptions::getDescSyntaxFunctions, Descriptions::getDescSyntaxFunctions},
      {"syntax arguments", EnglishDescriptions::getDescSyntaxArguments, Descriptions::getDescSyntaxArguments},
      {"syntax miscellaneous", EnglishDescriptions::getDescSyntaxMiscellaneous, Descriptions::getDescSyntaxMiscellaneous},
      {"number definition", EnglishDescriptions::getDescNumberFormatDefinition, Descriptions::getDescNumberFormatDefinition},
      {"number examples", EnglishDescriptions::getDescNumberFormatExamples, Descriptions::getDescNumberFormatExamples},
      {"date definition", EnglishDescriptions::getDescDateTimeFormatDefinition, Descriptions::getDescDateTimeFormatDefinition},
      {"date examples", EnglishDescriptions::getDescDateTimeFormatExamples, Descriptions::getDescDateTimeFormatExamples},
      {"error general", EnglishDescriptions::getDescErrorGeneral, Descriptions::getDescErrorGeneral},
      {"error codes", EnglishDescriptions::getDescErrorCodes, Descriptions::getDescErrorCodes},
  };
  for (const auto& t : topics) {
    SCOPED_TRACE(t.topic);
    const std::string e = t.english(), g = t.german();
    EXPECT_FALSE(g.empty());
    EXPECT_EQ(missingTokens(e, g), "");
  }
  EXPECT_NE(EnglishDescriptions::getDescErrorCodes(), Descriptions::getDescErrorCodes());
}

// The lines of a text split at the layer's line end.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (const auto& paragraph : paragraphsOf(text)) {
    if (!lines.empty()) lines.emplace_back();
    lines.insert(lines.end(), paragraph.begin(), paragraph.end());
  }
  return lines;
}

TEST(EditionPairs, TheGermanFormatExamplesStandUnderGermanHeadingsInTheEnglishColumns) {
  const struct {
    std::string (*english)();
    std::string (*german)();
    std::size_t lines;
    const char* heading;
    const char* columns;
  } topics[] = {
      {EnglishDescriptions::getDescNumberFormatExamples, Descriptions::getDescNumberFormatExamples, 30,
       "Beispiele:", "  Zahl            Formatangabe              Ergebnis"},
      {EnglishDescriptions::getDescDateTimeFormatExamples, Descriptions::getDescDateTimeFormatExamples, 12,
       "Beispiele:", "Datum/Zeit         Formatangabe            Ergebnis"},
  };
  for (const auto& t : topics) {
    const std::vector<std::string> english = linesOf(t.english()), german = linesOf(t.german());
    SCOPED_TRACE(t.columns);
    ASSERT_EQ(german.size(), t.lines);
    ASSERT_EQ(english.size(), t.lines);
    EXPECT_EQ(german[0], t.heading);
    EXPECT_EQ(german[2], t.columns);
    // The columns begin where the English ones do.
    for (const char* word : {"Formatangabe", "Ergebnis"})
      EXPECT_EQ(german[2].find(word), english[2].find(word == std::string("Ergebnis") ? "result" : "format"));
    for (std::size_t i = 3; i < t.lines; ++i) {
      if (english[i].rfind("                   \"Time:", 0) == 0)
        EXPECT_EQ(german[i], R"~(                   "Zeit:|h:mm:ss|"        Zeit: 1:58:04)~");
      else
        EXPECT_EQ(german[i], english[i]);
    }
  }
}

}  // namespace
