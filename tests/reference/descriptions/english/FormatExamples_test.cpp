// The format topics' example tables formatted by the engine's own formats: each row's value with
// the row's format text must give the row's result, or the engine's own wording where the topic
// keeps the one it was written with.
#include <gtest/gtest.h>

#include <string>

#include "../FormatExampleRows.h"
#include "Descriptions.h"
#include "zkDateTime_OLD.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"

namespace {

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST(DateTimeFormatExamples, EveryRowIsTheEnginesResult) {
  const auto rows = formatExampleRows(Descriptions::getDescDateTimeFormatExamples(), kDateFormatColumn);
  ASSERT_EQ(rows.size(), 7u);
  for (const FormatExampleRow& row : rows) {
    SCOPED_TRACE(row.format);
    std::vector<short> components;
    zkDateTime_OLD::toComponents(wide(row.value), L"MDY", components);
    zkFormatDateTime_OLD formatter;
    const std::wstring got = formatter.toString(zkDateTime_OLD::componentsToValue(components), wide(row.format));
    EXPECT_EQ(std::string(got.begin(), got.end()), engineResultOf(row, kDateResultsOfTheEngine));
  }
}

TEST(NumberFormatExamples, EveryRowIsTheEnginesResult) {
  const auto rows = formatExampleRows(Descriptions::getDescNumberFormatExamples(), kNumberFormatColumn);
  ASSERT_EQ(rows.size(), 24u);
  for (const FormatExampleRow& row : rows) {
    SCOPED_TRACE(row.format);
    zkFormatNumber_OLD formatter;
    const std::wstring got = formatter.toString(std::stod(row.value), wide(row.format));
    EXPECT_EQ(std::string(got.begin(), got.end()), engineResultOf(row, kNumberResultsOfTheEngine));
  }
}

}  // namespace
