// The German error topic's code list against the engine's own German messages, code by code,
// each line opened by a tab as the German list writes it.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <string>
#include <vector>

#include "../DescriptionShape.h"
#include "Descriptions.h"
#include "zkError.h"
#include "zkErrorTexts.h"
#include "zkLocalization.h"

namespace {

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(ErrorCodes, EveryListedCodeHasTheEnginesGermanMessage) {
  const std::vector<std::string> lines = linesOf(Descriptions::getDescErrorCodes());
  ASSERT_EQ(lines.size(), 59u);
  EXPECT_EQ(lines[0], "\tFehlercodes:");
  EXPECT_EQ(lines[1], "\t");
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE(line);
    ASSERT_GE(line.size(), 8u);
    EXPECT_EQ(line[0], '\t');
    EXPECT_EQ(line.substr(5, 2), ": ");
    const int code = std::stoi(line.substr(1, 4));
    zkError record;
    record.set(static_cast<short>(code));
    // The engine answers an index out of range as a general runtime error, but keeps its text.
    const std::string engine = code == 5012 ? narrow(zkErrorTexts::kIndexOutOfRange[1])
                                            : narrow(record.getDescription(zkLocalization::kLanguageIDGerman));
    EXPECT_EQ(line.substr(7), engine);
  }
  EXPECT_EQ(lines[2], "\t1000: Syntaxfehler.");
  EXPECT_EQ(lines.back(), "\t5012: Fehler: Ungueltiger Index.");
}

}  // namespace
