// Every English entry of the browser paired with its German twin: catalogue groups, topics,
// categories, argument names, defaults and notes, example lines and description texts. No twin
// is missing or empty where the English entry has text, and each keeps the statements, keyword
// constants, numbers and error codes of its English entry; only prose and quoted texts differ.
#include <gtest/gtest.h>

#include <algorithm>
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

// What the English side holds more often than the German one, as one text to name in a failure.
std::string missingFrom(const Tokens& english, Tokens german) {
  std::string missing;
  for (const std::string& token : english) {
    if (const auto at = german.find(token); at != german.end())
      german.erase(at);
    else
      missing += token + " ";
  }
  return missing;
}

// The English tokens missing from the German text.
std::string missingTokens(const std::string& english, const std::string& german) {
  return missingFrom(tokensOf(english), tokensOf(german));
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

// The nine topic texts of both editions; six German ones are translations in a layout of their
// own, while the format examples and the code list keep the English rows.
const struct TopicPair {
  const char* topic;
  std::string (*english)();
  std::string (*german)();
  bool translated;
} kTopicPairs[] = {
    {"syntax functions", EnglishDescriptions::getDescSyntaxFunctions, Descriptions::getDescSyntaxFunctions, true},
    {"syntax arguments", EnglishDescriptions::getDescSyntaxArguments, Descriptions::getDescSyntaxArguments, true},
    {"syntax miscellaneous", EnglishDescriptions::getDescSyntaxMiscellaneous, Descriptions::getDescSyntaxMiscellaneous, true},
    {"number definition", EnglishDescriptions::getDescNumberFormatDefinition, Descriptions::getDescNumberFormatDefinition, true},
    {"number examples", EnglishDescriptions::getDescNumberFormatExamples, Descriptions::getDescNumberFormatExamples, false},
    {"date definition", EnglishDescriptions::getDescDateTimeFormatDefinition, Descriptions::getDescDateTimeFormatDefinition, true},
    {"date examples", EnglishDescriptions::getDescDateTimeFormatExamples, Descriptions::getDescDateTimeFormatExamples, false},
    {"error general", EnglishDescriptions::getDescErrorGeneral, Descriptions::getDescErrorGeneral, true},
    {"error codes", EnglishDescriptions::getDescErrorCodes, Descriptions::getDescErrorCodes, false},
};

TEST(EditionPairs, EveryTopicTextHasItsGermanTextKeepingItsStatementsAndNumbers) {
  for (const TopicPair& t : kTopicPairs) {
    SCOPED_TRACE(t.topic);
    const std::string e = t.english(), g = t.german();
    EXPECT_FALSE(g.empty());
    EXPECT_EQ(missingTokens(e, g), "");
  }
  EXPECT_NE(EnglishDescriptions::getDescErrorCodes(), Descriptions::getDescErrorCodes());
}

// Every call in a text as written, its arguments up to the closing parenthesis outside quoted
// texts: the statements of the examples and the functions the prose names.
std::multiset<std::string> callsOf(const std::string& text) {
  static const std::regex kName(R"(\b[A-Za-z_][A-Za-z0-9_]*\()");
  std::multiset<std::string> calls;
  for (std::sregex_iterator m(text.begin(), text.end(), kName), end; m != end; ++m) {
    std::size_t at = static_cast<std::size_t>(m->position() + m->length());
    int depth = 1;
    bool quoted = false;
    for (; at < text.size() && depth > 0; ++at) {
      const char c = text[at];
      if (quoted && c == '\\') ++at;
      else if (c == '"') quoted = !quoted;
      else if (!quoted && c == '(') ++depth;
      else if (!quoted && c == ')') --depth;
    }
    if (depth == 0) calls.insert(text.substr(static_cast<std::size_t>(m->position()), at - m->position()));
  }
  return calls;
}

// The specifiers of the number format definition: the lines that hold one before the meaning
// column, past its indent.
std::vector<std::string> numberSpecifiersOf(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& line : linesOf(text)) {
    if (line.size() <= 13 || line.rfind(std::string(9, ' '), 0) != 0 || line[12] != ' ') continue;
    const std::size_t first = line.find_first_not_of(' ');
    if (first < 12) names.push_back(line.substr(first, line.find(' ', first) - first));
  }
  return names;
}

// The specifiers of the date and time format definition: the first word of every group line
// but the heading and the further lines of a meaning.
std::vector<std::string> dateSpecifiersOf(const std::string& text) {
  std::vector<std::string> names;
  const auto blocks = paragraphsOf(text);
  for (std::size_t b = 3; b < blocks.size(); ++b)
    for (std::size_t i = 1; i < blocks[b].size(); ++i)
      if (blocks[b][i][0] != ' ') names.push_back(blocks[b][i].substr(0, blocks[b][i].find(' ')));
  return names;
}

// The German topic texts are translations, not the English ones again: their prose is German,
// and every line the two editions share is a statement, a notation or a table row.
TEST(EditionPairs, TheGermanTopicTextsAreTranslatedLineForLine) {
  for (const TopicPair& t : kTopicPairs) {
    if (!t.translated) continue;
    SCOPED_TRACE(t.topic);
    const std::vector<std::string> english = linesOf(t.english()), german = linesOf(t.german());
    EXPECT_NE(german.front(), english.front());
    std::size_t shared = 0;
    for (const std::string& line : english) {
      if (line.empty() || std::find(german.begin(), german.end(), line) == german.end()) continue;
      ++shared;
      EXPECT_NE(line.find_first_of("(\"[#="), std::string::npos) << line;
    }
    EXPECT_LT(shared, english.size() / 2);
  }
}

// Every call of an English topic text, each example statement included, stands in its German
// twin as written, with its arguments and quoted texts.
TEST(EditionPairs, TheGermanTopicTextsKeepEveryStatementAsWritten) {
  for (const TopicPair& t : kTopicPairs) {
    if (!t.translated) continue;
    SCOPED_TRACE(t.topic);
    EXPECT_EQ(missingFrom(callsOf(t.english()), callsOf(t.german())), "");
  }
  EXPECT_EQ(callsOf(R"~(TitleText("""A""BC""") produces zkGR_GetMouse("(x=%1; y=%2)")// e.g.)~"),
            (std::multiset<std::string>{R"~(TitleText("""A""BC"""))~", R"~(zkGR_GetMouse("(x=%1; y=%2)"))~"}));
  EXPECT_EQ(callsOf(R"~(TitleText("\"A\"BC\"") and Scaling( left open)~"),
            (std::multiset<std::string>{R"~(TitleText("\"A\"BC\""))~"}));
}

// The format definitions name the same specifiers in the same order, one German line for each
// English specifier; the option text's rows of the error text stand alike in both.
TEST(EditionPairs, TheGermanDefinitionsListTheEnglishSpecifiersAndOptionRows) {
  const auto numbers = numberSpecifiersOf(EnglishDescriptions::getDescNumberFormatDefinition());
  EXPECT_EQ(numbers, (std::vector<std::string>{"u", "i", "f", "e/E", "g/G", "h/H"}));
  EXPECT_EQ(numberSpecifiersOf(Descriptions::getDescNumberFormatDefinition()), numbers);
  const auto dates = dateSpecifiersOf(EnglishDescriptions::getDescDateTimeFormatDefinition());
  EXPECT_EQ(dates.size(), 38u);
  EXPECT_EQ(dateSpecifiersOf(Descriptions::getDescDateTimeFormatDefinition()), dates);
  const auto optionRows = [](const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(text))
      if (line.rfind("flags[", 0) == 0) rows.push_back(line);
    return rows;
  };
  const auto rows = optionRows(EnglishDescriptions::getDescErrorGeneral());
  EXPECT_EQ(rows.size(), 4u);
  EXPECT_EQ(optionRows(Descriptions::getDescErrorGeneral()), rows);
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
