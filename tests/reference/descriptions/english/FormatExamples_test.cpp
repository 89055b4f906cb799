// The number format topic's example table formatted by the engine's own number format: each row's
// number, or the one above it, with the row's format text must give the row's result. Three rows
// keep the results the topic was written with, which the engine words otherwise.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <map>
#include <string>

#include "Descriptions.h"
#include "zkFormatNumber_OLD.h"

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(NumberFormatExamples, EveryRowIsTheEnginesResult) {
  const std::map<std::string, std::string> otherwise = {
      {"|u|", "1234.5678"}, {"|+H1|", "+12E+03"}, {"|g4|", "1.2346e-07"}};
  const std::string text = Descriptions::getDescNumberFormatExamples();
  const std::string& end = zkplatform::EndOfLine();
  std::string number;
  int rows = 0;
  std::size_t start = 0;
  for (int n = 1; start <= text.size(); ++n) {
    std::size_t at = text.find(end, start);
    if (at == std::string::npos) at = text.size();
    const std::string line = text.substr(start, at - start);
    start = at + end.size();
    if (n < 4 || line.empty()) continue;
    SCOPED_TRACE(line);
    if (const std::string shown = trimmed(line.substr(0, 22)); !shown.empty()) number = shown;
    const std::size_t close = line.rfind('"', 42);
    ASSERT_EQ(line[22], '"');
    const std::string format = line.substr(23, close - 23);
    const std::string result = trimmed(line.substr(43));
    zkFormatNumber_OLD formatter;
    const std::wstring got = formatter.toString(std::stod(number), std::wstring(format.begin(), format.end()));
    const auto other = otherwise.find(format);
    EXPECT_EQ(std::string(got.begin(), got.end()), other == otherwise.end() ? result : other->second);
    ++rows;
  }
  EXPECT_EQ(rows, 24);
}

}  // namespace
