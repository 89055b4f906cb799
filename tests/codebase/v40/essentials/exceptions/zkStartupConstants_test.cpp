#include "zkCharacter.h"
#include "zkError.h"
#include "zkErrorSettings.h"
#include "zkLimits.h"
#include "zkLocalization.h"
#include "zkTokenizer_OLD.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

// Defaults that are copies of other classes' constants must hold their values before any
// initialiser of the library has run: a plug-in may be asked for them in any order. Every
// value below goes through a template argument, which compiles only for a constant
// expression, so a constant that would need a load-time initialiser breaks the build here.
namespace {

template <auto V>
constexpr auto kAtCompileTime = V;

struct ConstantCase {
    char const* name;
    double value;
    double expected;
};

std::vector<ConstantCase> const kCopiedConstants = {
    {"zkTokenizer_OLD::kDefaultDelimiter", kAtCompileTime<zkTokenizer_OLD::kDefaultDelimiter>, 32},
};

// Classes whose constants other classes copy. Each class that joins the engine adds its
// rows to the table above (the copy) and here (the source), with the values of the
// start-up table: zkFontSettings, zkView, zkAxisItem, zkGrid and zkGridItem (plane index 1,
// not 0), the candlestick and high-low charts (every tick-mark location 2), zkDataFromFile
// and zkDataToFile (-2), zkScript_OLD, the v40 drawing classes with their accessors
// zkLength::cUnitNumber, zkColor::cBlack, zkStroke::cMiterLimit (10.0) and the others.
std::vector<ConstantCase> const kSourceConstants = {
    {"zkCharacter::kSpace", kAtCompileTime<zkCharacter::kSpace>, 32},
    {"zkCharacter::kLineBreak", kAtCompileTime<zkCharacter::kLineBreak>, 13},
    {"zkCharacter::kDoubleQuote", kAtCompileTime<zkCharacter::kDoubleQuote>, 34},
    {"zkCharacter::kBackSlash", kAtCompileTime<zkCharacter::kBackSlash>, 92},
};

// Constants of the error and message classes that every other class reads.
std::vector<ConstantCase> const kFoundationConstants = {
    {"zkError::kNoError", kAtCompileTime<zkError::kNoError>, 0},
    {"zkError::kOutOfMemory", kAtCompileTime<zkError::kOutOfMemory>, 5000},
    {"zkError::kErrorWorkaround", kAtCompileTime<zkError::kErrorWorkaround>, -32768},
    {"zkErrorSettings::kOneLine", kAtCompileTime<zkErrorSettings::kOneLine>, -1},
    {"zkLimits::kMaxNumOfObjects", kAtCompileTime<zkLimits::kMaxNumOfObjects>, 100000},
    {"zkLimits::kUnlimited", kAtCompileTime<zkLimits::kUnlimited>, -1},
    {"zkLimits::kDoubleEpsilon", kAtCompileTime<zkLimits::kDoubleEpsilon>, 2.220446049250313e-16},
    {"zkLocalization::kLanguageIDGerman", kAtCompileTime<zkLocalization::kLanguageIDGerman>, 2},
    {"zkLocalization::kLanguageIndexGerman", kAtCompileTime<zkLocalization::kLanguageIndexGerman>,
     1},
};

void expectValues(std::vector<ConstantCase> const& cases)
{
    for (ConstantCase const& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(zkStartupConstants, CopiedConstantsHoldTheirSourcesValues)
{
    expectValues(kCopiedConstants);
}

TEST(zkStartupConstants, SourceConstants)
{
    expectValues(kSourceConstants);
}

TEST(zkStartupConstants, FoundationConstants)
{
    expectValues(kFoundationConstants);
}

// Class names are constant text too, so a record made at load time is named correctly.
static_assert(std::wstring_view(zkError::kClassName) == L"zkError");
static_assert(std::wstring_view(zkCharacter::kClassName) == L"zkCharacter");
static_assert(std::wstring_view(zkLocalization::kClassName) == L"zkLocalization");
static_assert(std::wstring_view(zkLimits::kClassName) == L"zkLimits");
static_assert(std::wstring_view(zkErrorSettings::kClassName) == L"zkErrorSettings");

} // namespace
