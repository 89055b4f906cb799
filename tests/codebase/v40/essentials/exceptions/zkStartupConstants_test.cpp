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
// value below goes through an immediate function, which compiles only for a constant
// expression, so a constant that would need a load-time initialiser breaks the build here.
// (Not a template argument: not every compiler takes a floating-point one yet.)
namespace {

template <class T>
consteval T atCompileTime(T value)
{
    return value;
}

struct ConstantCase {
    char const* name;
    double value;
    double expected;
};

std::vector<ConstantCase> const kCopiedConstants = {
    {"zkTokenizer_OLD::kDefaultDelimiter", atCompileTime(zkTokenizer_OLD::kDefaultDelimiter), 32},
};

// Classes whose constants other classes copy. Each class that joins the engine adds its
// rows to the table above (the copy) and here (the source), with the values of the
// start-up table: zkFontSettings, zkView, zkAxisItem, zkGrid and zkGridItem (plane index 1,
// not 0), the candlestick and high-low charts (every tick-mark location 2), zkDataFromFile
// and zkDataToFile (-2), zkScript_OLD, the v40 drawing classes with their accessors
// zkLength::cUnitNumber, zkColor::cBlack, zkStroke::cMiterLimit (10.0) and the others.
std::vector<ConstantCase> const kSourceConstants = {
    {"zkCharacter::kSpace", atCompileTime(zkCharacter::kSpace), 32},
    {"zkCharacter::kLineBreak", atCompileTime(zkCharacter::kLineBreak), 13},
    {"zkCharacter::kDoubleQuote", atCompileTime(zkCharacter::kDoubleQuote), 34},
    {"zkCharacter::kBackSlash", atCompileTime(zkCharacter::kBackSlash), 92},
};

// Constants of the error and message classes that every other class reads.
std::vector<ConstantCase> const kFoundationConstants = {
    {"zkError::kNoError", atCompileTime(zkError::kNoError), 0},
    {"zkError::kOutOfMemory", atCompileTime(zkError::kOutOfMemory), 5000},
    {"zkError::kErrorWorkaround", atCompileTime(zkError::kErrorWorkaround), -32768},
    {"zkErrorSettings::kOneLine", atCompileTime(zkErrorSettings::kOneLine), -1},
    {"zkLimits::kMaxNumOfObjects", atCompileTime(zkLimits::kMaxNumOfObjects), 100000},
    {"zkLimits::kUnlimited", atCompileTime(zkLimits::kUnlimited), -1},
    {"zkLimits::kDoubleEpsilon", atCompileTime(zkLimits::kDoubleEpsilon), 2.220446049250313e-16},
    {"zkLocalization::kLanguageIDGerman", atCompileTime(zkLocalization::kLanguageIDGerman), 2},
    {"zkLocalization::kLanguageIndexGerman", atCompileTime(zkLocalization::kLanguageIndexGerman),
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
