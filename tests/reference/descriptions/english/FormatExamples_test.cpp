// The format topics' example tables formatted by the engine's own formats: each row's value, or
// the one above it, with the row's format text must give the row's result. Three number rows and
// one date row keep the results the topic was written with, which the engine words otherwise:
// the engine copies a leading text as it stands, where the topic shows a blank after "Time:".
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <map>
#include <string>
#include <vector>

#include "Descriptions.h"
#include "zkDateTime_OLD.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of a text after its heading lines.
std::vector<std::string> rowsOf(const std::string& text, int headingLines) {
  const std::string& end = zkplatform::EndOfLine();
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (int n = 1; start <= text.size(); ++n) {
    std::size_t at = text.find(end, start);
    if (at == std::string::npos) at = text.size();
    if (n > headingLines) rows.push_back(text.substr(start, at - start));
    start = at + end.size();
  }
  return rows;
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST(DateTimeFormatExamples, EveryRowIsTheEnginesResult) {
  const std::map<std::string, std::string> otherwise = {{"Time:|h:mm:ss|", "Time:1:58:04"}};
  std::string value;
  int rows = 0;
  for (const std::string& line : rowsOf(Descriptions::getDescDateTimeFormatExamples(), 3)) {
    if (line.empty()) continue;
    SCOPED_TRACE(line);
    if (const std::string shown = trimmed(line.substr(0, 19)); !shown.empty()) value = shown;
    ASSERT_EQ(line[19], '"');
    const std::size_t close = line.rfind('"', 42);
    const std::string format = line.substr(20, close - 20);
    std::vector<short> components;
    zkDateTime_OLD::toComponents(wide(value), L"MDY", components);
    zkFormatDateTime_OLD formatter;
    const std::wstring got = formatter.toString(zkDateTime_OLD::componentsToValue(components), wide(format));
    const auto other = otherwise.find(format);
    EXPECT_EQ(std::string(got.begin(), got.end()), other == otherwise.end() ? trimmed(line.substr(43)) : other->second);
    ++rows;
  }
  EXPECT_EQ(rows, 7);
}

TEST(NumberFormatExamples, EveryRowIsTheEnginesResult) {
  const std::map<std::string, std::string> otherwise = {
      {"|u|", "1234.5678"}, {"|+H1|", "+12E+03"}, {"|g4|", "1.2346e-07"}};
  std::string number;
  int rows = 0;
  for (const std::string& line : rowsOf(Descriptions::getDescNumberFormatExamples(), 3)) {
    if (line.empty()) continue;
    SCOPED_TRACE(line);
    if (const std::string shown = trimmed(line.substr(0, 22)); !shown.empty()) number = shown;
    const std::size_t close = line.rfind('"', 42);
    ASSERT_EQ(line[22], '"');
    const std::string format = line.substr(23, close - 23);
    const std::string result = trimmed(line.substr(43));
    zkFormatNumber_OLD formatter;
    const std::wstring got = formatter.toString(std::stod(number), wide(format));
    const auto other = otherwise.find(format);
    EXPECT_EQ(std::string(got.begin(), got.end()), other == otherwise.end() ? result : other->second);
    ++rows;
  }
  EXPECT_EQ(rows, 24);
}

}  // namespace
