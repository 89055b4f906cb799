// Every example of the reference browser's topic texts, found in the texts themselves: script
// statements drawn as the catalogue's examples are, the script that spans a whole drawing drawn
// as it stands, and the calls of the plug-in's own functions made through the host with the
// answers their comments promise. Statements the texts mark as errors must fail. The format
// examples' rows are written by a script's data file, each table's rows by one script.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../reference/descriptions/DescriptionShape.h"
#include "../reference/descriptions/FormatExampleRows.h"
#include "Descriptions.h"
#include "ReferenceScripts.h"

namespace {

using namespace reference_scripts;

struct Example {
  std::string statement;  // the call, without the words or the comment after it
  std::string line;       // the call with its comment, as the script would hold it
  std::string comment;
};

// The call and the rest of the line: a comment ("//", "/*") or a " produces" note begins the
// rest only outside a quoted text, where a backslash keeps the character after it.
Example split(const std::string& text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\') ++i;
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    const bool comment = text.compare(i, 2, "//") == 0 || text.compare(i, 2, "/*") == 0;
    if (comment || text.compare(i, 10, " produces ") == 0) {
      std::string call = text.substr(0, i);
      while (!call.empty() && call.back() == ' ') call.pop_back();
      return {call, comment ? text : call, comment ? text.substr(i) : std::string()};
    }
  }
  return {text, text, ""};
}

// The examples of one block of a text, in their order: a line whose words before it end in a
// colon ("For example:", "English:") or "e.g.:", and which holds one call and at most a comment.
std::vector<Example> examplesOf(const std::vector<std::string>& block) {
  static const std::regex kCall(R"(^[A-Za-z_][A-Za-z0-9_]*\(.*\)$)");
  static const std::regex kLabel(R"(^(([A-Za-z][A-Za-z .]*:)|(.*e\.g\.:)) +)");
  std::vector<Example> examples;
  for (const std::string& line : block) {
    std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    std::smatch label;
    for (const std::string& candidate : {text, std::regex_replace(text, kLabel, "", std::regex_constants::format_first_only)}) {
      const Example example = split(candidate);
      if (std::regex_match(example.statement, kCall)) {
        examples.push_back(example);
        break;
      }
    }
  }
  return examples;
}

// What the host writes for the texts' calls of the plug-in's functions, with the window and
// mouse of the examples, after a drawing that fails on a missing resource as the error
// examples' comment has it; a language call is followed by the message it words.
const std::map<std::string, std::string> kAnswers = {
    {R"~(zkGR_GetVersion(1))~", "zkGRAPH 3.4.6\n"},
    {R"~(zkGR_GetVersion(2))~", "3.4.6\n"},
    {R"~(zkGR_GetMouse(""))~", "419 253\n"},
    {R"~(zkGR_GetMouse("%1 %2"))~", "419 253\n"},
    {R"~(zkGR_GetMouse("%2"))~", "253\n"},
    {R"~(zkGR_GetMouse("(x=%1; y=%2)"))~", "(x=419; y=253)\n"},
    {R"~(zkGR_GetErrorMessage("110"))~", "1180\n"},
    {R"~(zkGR_GetErrorMessage("110$$"))~", "$$1180\n"},
};
const std::map<std::string, std::string> kMessages = {
    {R"~(zkGR_GetErrorMessage("103"))~", "Argument #1: Can't find resource.\n"},
    {R"~(zkGR_SetLanguage(0))~", "Argument #1: Can't find resource.\n"},
    {R"~(zkGR_SetLanguage(1))~", "Argument 1: Resource nicht vorhanden.\n"},
};

class TopicExamples : public ReferenceScripts {
protected:
  // The host's output for the calls after the failed drawing's own; the run ends as the
  // drawing did.
  static std::string outputOf(const std::vector<std::string>& calls) {
    std::vector<std::string> args = {"--plugin", ZK_PLUGIN_MODULE, "--fm-version", "Pro 10.0", "--window",
                                     "100,50,100,600,560", "--mouse", "519,347", "--call", "zkGR_DrawChart",
                                     R"~(OpenDrawing(300;200) BackgroundPict(resource;"99") BarChart() CloseDrawing())~"};
    for (const std::string& call : calls) {
      const std::size_t open = call.find('(');
      std::string argument = call.substr(open + 1, call.size() - open - 2);
      if (argument.size() >= 2 && argument.front() == '"') argument = argument.substr(1, argument.size() - 2);
      args.insert(args.end(), {"--call", call.substr(0, open), argument});
    }
    std::ostringstream out, err;
    EXPECT_EQ(zkgraphMain(args, ZK_HOST_EXECUTABLE, out, err), kExitMessage) << err.str();
    return out.str();
  }
  static std::string answerOf(const std::vector<std::string>& calls) {
    const std::string drawing = outputOf({});
    const std::string all = outputOf(calls);
    EXPECT_EQ(all.compare(0, drawing.size(), drawing), 0);
    return all.substr(std::min(drawing.size(), all.size()));
  }

  void drawEvery(std::string (*text)()) {
    for (const auto& block : paragraphsOf(text())) {
      const std::vector<Example> examples = examplesOf(block);
      // A script from OpenDrawing() to CloseDrawing() is drawn whole.
      if (!examples.empty() && startsWith(examples.front().statement, "OpenDrawing(") &&
          examples.back().statement == "CloseDrawing()") {
        std::string script;
        for (const Example& e : examples) script += e.line + "\n";
        SCOPED_TRACE(script);
        const auto [status, message] = draw(script);
        EXPECT_EQ(status, kExitOk) << message;
        mDrawn += examples.size();
        continue;
      }
      for (const Example& e : examples) {
        SCOPED_TRACE(e.line);
        ++mDrawn;
        if (startsWith(e.statement, "zkGR_")) {
          if (const auto answer = kAnswers.find(e.statement); answer != kAnswers.end()) {
            std::string got = answerOf({e.statement});
            while (got.size() > 1 && got.compare(got.size() - 2, 2, "\n\n") == 0) got.pop_back();  // a message's own line end
            EXPECT_EQ(got, answer->second);
          } else if (const auto message = kMessages.find(e.statement); message != kMessages.end()) {
            std::vector<std::string> calls = {e.statement};
            if (startsWith(e.statement, "zkGR_SetLanguage")) calls.push_back(R"~(zkGR_GetErrorMessage("103"))~");
            const std::string answer = answerOf(calls);
            EXPECT_NE(answer.find(message->second), std::string::npos) << answer;
          } else {
            ADD_FAILURE() << "no answer known";
          }
          continue;
        }
        const std::string f = e.statement.substr(0, e.statement.find('('));
        const auto [status, message] = draw(scriptFor(f, e.line));
        if (e.comment.find("Error, not allowed!") != std::string::npos) {
          EXPECT_NE(status, kExitOk);
          continue;
        }
        if (status == kExitOk) continue;
        const bool foreignFolder = e.line.find("\"C:/") != std::string::npos || e.line.find("\"Macintosh HD/") != std::string::npos;
        const bool notBuilt = message.find("is not available in this version.") != std::string::npos;
        EXPECT_TRUE(notBuilt || (foreignFolder && isMissingFolderError(message))) << "status " << status << ": " << message;
      }
    }
  }

  std::size_t mDrawn = 0;
};

TEST(TopicExampleLines, AreFoundWithTheirCommentsAndWithoutTheirLabels) {
  const std::vector<Example> found = examplesOf({
      R"~(  For example: TitleText("""A""BC""") produces "A"BC".)~",
      R"~(               TitleText("\"A\"BC\"") produces "A"BC".)~",
      R"~(  semicolons ";", e.g.: OpenDrawing(400;300))~",
      R"~(  Examples: zkGR_GetMouse("")            // returns x y, e.g.: 419 253)~",
      R"~(      MajorGridLineWidths(y;x;0) /* hide vertical grid lines */)~",
      R"~(     German:  zkGR_SetLanguage(1))~",
      "  PieChartExplodeDepths() and the graphic primitive functions",
      "  zkGR_GetVersion(type) with type = 1: long version string",
      "- ChartData() function:",
  });
  ASSERT_EQ(found.size(), 6u);
  EXPECT_EQ(found[0].line, R"~(TitleText("""A""BC"""))~");
  EXPECT_EQ(found[1].statement, R"~(TitleText("\"A\"BC\""))~");
  EXPECT_EQ(found[2].statement, "OpenDrawing(400;300)");
  EXPECT_EQ(found[3].statement, R"~(zkGR_GetMouse(""))~");
  EXPECT_EQ(found[3].comment, "// returns x y, e.g.: 419 253");
  EXPECT_EQ(found[4].line, "MajorGridLineWidths(y;x;0) /* hide vertical grid lines */");
  EXPECT_EQ(found[5].statement, "zkGR_SetLanguage(1)");
}

TEST_F(TopicExamples, EverySyntaxExampleDrawsOrFailsAsItsTextSays) {
  drawEvery(Descriptions::getDescSyntaxFunctions);
  EXPECT_EQ(mDrawn, 15u);  // the twelve lines of one script and three further examples
  drawEvery(Descriptions::getDescSyntaxArguments);
  drawEvery(Descriptions::getDescSyntaxMiscellaneous);
  EXPECT_EQ(mDrawn, 60u);
}

TEST_F(TopicExamples, EveryErrorExampleAnswersAsItsCommentSays) {
  drawEvery(Descriptions::getDescErrorGeneral);
  EXPECT_EQ(mDrawn, 5u);
}

// Each row's value is written with the row's format text into a data file of its own: a format's
// result is what the file holds. A result that would read back as another value (a date of
// digits alone, read as a number) refuses the file instead, by a message that names the result
// as it would have been written.
TEST_F(TopicExamples, EveryFormatExampleWritesItsResultIntoTheDataFile) {
  const struct {
    const char* file;
    std::string (*text)();
    std::size_t formatColumn;
    const std::map<std::string, std::string>& otherwise;
    std::size_t rows;
    bool dates;
  } tables[] = {
      {"numbers.txt", Descriptions::getDescNumberFormatExamples, kNumberFormatColumn, kNumberResultsOfTheEngine, 24, false},
      {"dates.txt", Descriptions::getDescDateTimeFormatExamples, kDateFormatColumn, kDateResultsOfTheEngine, 7, true},
  };
  std::size_t refused = 0;
  for (const auto& t : tables) {
    SCOPED_TRACE(t.file);
    const std::vector<FormatExampleRow> rows = formatExampleRows(t.text(), t.formatColumn);
    ASSERT_EQ(rows.size(), t.rows);
    for (const FormatExampleRow& row : rows) {
      const std::string script = "OpenDrawing(300;200)\nDateTimeOptions(mdy)\nChartData(" + row.value +
                                 ")\nChartDataWrite(\"" + t.file + R"~(";replace;;;"\n";;")~" + row.format +
                                 "\")\nBarChart()\nCloseDrawing()\n";
      SCOPED_TRACE(script);
      const auto [status, message] = draw(script);
      std::string cell;
      if (status == kExitOk) {
        std::ifstream written(mFolder / t.file);
        ASSERT_TRUE(written) << "no " << t.file;
        ASSERT_TRUE(std::getline(written, cell));
      } else {
        const std::string named = "Series 1, Element 1: ";
        const std::size_t at = message.find(named);
        const std::size_t end = message.find(" of the format " + row.format + " reads back as", at);
        ASSERT_NE(end, std::string::npos) << message;
        cell = message.substr(at + named.size(), end - at - named.size());
        ++refused;
      }
      // The file joins the words of a date or time with "&", so that reading it keeps one value.
      if (t.dates) std::replace(cell.begin(), cell.end(), '&', ' ');
      EXPECT_EQ(cell, engineResultOf(row, t.otherwise));
    }
  }
  EXPECT_EQ(refused, 1u);  // "|YYYYMMDD|", whose "20120731" reads back as a number
}

}  // namespace
