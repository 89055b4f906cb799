// The error topic's code list against the engine's own English messages, code by code: the list
// must name every code a script can meet and word it as the messages do.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <map>
#include <string>

#include "Descriptions.h"
#include "zkError.h"
#include "zkErrorTexts.h"
#include "zkLocalization.h"

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::string engineMessage(short code) {
  zkError record;
  record.set(code);
  return narrow(record.getDescription(zkLocalization::kLanguageIDEnglishUS));
}

// The list's rows by code, read back from the text.
std::map<int, std::string> listedCodes() {
  const std::string text = Descriptions::getDescErrorCodes();
  const std::string& end = zkplatform::EndOfLine();
  std::map<int, std::string> codes;
  std::size_t start = text.find(end + end) + 2 * end.size();
  while (start < text.size()) {
    std::size_t at = text.find(end, start);
    if (at == std::string::npos) at = text.size();
    const std::string line = text.substr(start, at - start);
    codes[std::stoi(line.substr(1, 4))] = line.substr(7);
    start = at + end.size();
  }
  return codes;
}

TEST(ErrorCodes, EveryListedCodeHasTheEnginesMessage) {
  const std::map<int, std::string> listed = listedCodes();
  ASSERT_EQ(listed.size(), 57u);
  // Worded for the reader instead of the engine's terse message.
  const std::map<int, std::string> reworded = {
      {1150, "Clipboard error."}, {1180, "Can't find resource."}, {1220, "Can't open new view."}};
  for (const auto& [code, message] : listed) {
    SCOPED_TRACE(code);
    const std::string engine = engineMessage(static_cast<short>(code));
    if (const auto r = reworded.find(code); r != reworded.end()) {
      EXPECT_EQ(engine, r->second);
      EXPECT_NE(message, engine);
    } else if (code == 5012) {
      // The engine answers an index out of range as a general runtime error, but keeps its text.
      EXPECT_EQ(engine, "Runtime error.");
      EXPECT_EQ(message, narrow(zkErrorTexts::kIndexOutOfRange[0]));
    } else {
      EXPECT_EQ(message, engine);
    }
  }
}

TEST(ErrorCodes, TheListHoldsEveryCodeWithAMessageButTheLimitCodes) {
  const std::map<int, std::string> listed = listedCodes();
  const std::string general = narrow(zkErrorTexts::kGeneralRuntimeError[0]);
  for (int code = 1; code < 5012; ++code) {
    const bool ownMessage = engineMessage(static_cast<short>(code)) != general;
    const bool limit = code >= 3000 && code <= 3005;
    EXPECT_EQ(listed.count(code) == 1, ownMessage && !limit) << code;
  }
  EXPECT_EQ(listed.count(5012), 1u);
}

}  // namespace
