/*
 * Pins down what callers can read back from a zkException: the error ID, the cut names, the where
 * text, the English description and the composed message. Most tests build an exception, often
 * with a zkDictionary of script details, and compare its getters with literal text. The composed
 * messages run through a parameterised suite, where each row supplies an ID, display options, a
 * language and a prefix, and makeSettings and fullInfo turn these into the inputs. The last test
 * compares the serialised form, which also shows the buffer sizes behind the cut lengths used
 * earlier.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <ostream>
#include <string>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"

using namespace zkGRAPH;

namespace {

// The path is a bare pointer so that a row can pass null. Whatever it points to must outlive the
// table.
struct PathCase {
    char const* path;
    std::string fileName;
};

TEST(zkException, ThrowConstructorKeepsTheBaseNameOfTheSourcePath)
{
    // Longer than the 40-character name buffer: 39 characters and the terminator fit, hence
    // substr(0, 39) below. The string stays a named local because its row stores nothing but
    // c_str().
    std::string const fiftyChars(50, 'p');
    PathCase const cases[] = {
        {"codebase/v40/kernel/zkThing.cpp", "zkThing.cpp"},
        {"zkThing.cpp", "zkThing.cpp"},
        {"folder/", ""},
        {"/zkThing.cpp", "/zkThing.cpp"},  // a leading slash is never taken as separator
        {"//zkThing.cpp", "zkThing.cpp"},
        {fiftyChars.c_str(), fiftyChars.substr(0, 39)},
        {"", ""},
        {nullptr, ""},
    };
    for (PathCase const& c : cases) {
        zkException const e(1000, 12, "fn", c.path, zkDictionary());
        // fileName is a std::string, so the comparison is by content and not by pointer. The
        // conditional keeps the null row out of the failure text.
        EXPECT_EQ(c.fileName, e.getFileName()) << (c.path ? c.path : "(null)");
    }
}

TEST(zkException, ThrowConstructorFormatsTheWhereText)
{
    zkException const e(zkErrorConstants::kValueError, 42, "parse", "src/zkThing.cpp",
                        zkDictionary());
    EXPECT_EQ(zkErrorConstants::kValueError, e.getErrorID());
    EXPECT_EQ(42UL, e.getLineNumber());
    EXPECT_STREQ("parse", e.getFunctionName());
    EXPECT_STREQ("File: zkThing.cpp, Function: parse, Line: 42", e.where());
}

TEST(zkException, LongNamesAreCutAndTheWhereTextStillFits)
{
    // Both names exceed the 39 characters that are kept, so each is cut separately before the
    // where text is put together.
    std::string const function(45, 'f');
    std::string const file(60, 'g');
    // The largest line prints as a signed 32-bit number: the longest where text there is.
    zkException const e(1000, 2147483648UL, function.c_str(), file.c_str(), zkDictionary());
    EXPECT_EQ(function.substr(0, 39), e.getFunctionName());
    std::string const expected = "File: " + file.substr(0, 39) + ", Function: "
                                 + function.substr(0, 39) + ", Line: -2147483648";
    EXPECT_EQ(expected, e.where());
    // 6 for "File: ", 39, 12 for ", Function: ", 39, 8 for ", Line: " and 11 for the number make
    // 115. With the terminator that is 116 of the 120 characters serialised as kMaxWhereLength, so
    // a longer label or name limit needs a new sum.
    EXPECT_EQ(115U, std::strlen(e.where()));
}

TEST(zkException, NullFunctionNameIsEmpty)
{
    // A null name reads back as an empty string, and the where text keeps its label with nothing
    // after it.
    zkException const e(1000, 7, nullptr, "a/b.cpp", zkDictionary());
    EXPECT_STREQ("", e.getFunctionName());
    EXPECT_STREQ("File: b.cpp, Function: , Line: 7", e.where());
}

TEST(zkException, DefaultAndInfoConstructorsLeaveThePositionEmpty)
{
    zkException const plain;
    // Giving an ID and details does not give a source position: where() is entirely empty, without
    // even its labels.
    zkException const withInfo(zkErrorConstants::kStreamError, zkDictionary());
    EXPECT_EQ(zkErrorConstants::kUnknownError, plain.getErrorID());
    EXPECT_EQ(zkErrorConstants::kStreamError, withInfo.getErrorID());
    for (zkException const* e : {&plain, &withInfo}) {
        EXPECT_EQ(0UL, e->getLineNumber());
        EXPECT_STREQ("", e->where());
        EXPECT_STREQ("", e->getFunctionName());
        EXPECT_STREQ("", e->getFileName());
    }
}

TEST(zkException, WhatIsTheEnglishDescriptionOrTheLibraryTextForUnknownError)
{
    // Compared with a live std::exception because the standard leaves that text to the library
    // implementation. IDs 0 and 1234 take the other route, to the class's own "Unknown error."
    // text.
    EXPECT_STREQ(std::exception().what(), zkException().what());
    EXPECT_STREQ("Syntax error.", zkException(1000, zkDictionary()).what());
    EXPECT_STREQ("Unknown error.", zkException(0, zkDictionary()).what());
    EXPECT_STREQ("Unknown error.", zkException(1234, zkDictionary()).what());

    char const* text = nullptr;
    {
        // The inner scope destroys the exception before its text is compared, so what() may not
        // point into the object.
        zkException const gone(zkErrorConstants::kFileNotFound, zkDictionary());
        text = gone.what();
    }
    EXPECT_STREQ("File not found.", text);  // static text outlives the exception
}

TEST(zkException, IsCaughtAsStandardException)
{
    // Catching by reference to the base keeps the dynamic type, so the overridden what() answers.
    // A catch by value would slice the object and lose the description.
    try {
        throw zkException(zkErrorConstants::kDivisionByZero, 3, "f", "x.cpp", zkDictionary());
    } catch (std::exception const& e) {
        EXPECT_STREQ("Division by zero.", e.what());
    }
}

TEST(zkException, CopiesAreDeepAndSelfAssignmentKeepsEverything)
{
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorAddlInfo, zkString_v3("detail"));
    // Held by pointer so that the source can be destroyed before its copies are read. A copy that
    // shared the details with it would then read freed memory.
    auto original = std::make_unique<zkException>(zkErrorConstants::kValueError, 8, "fn",
                                                  "dir/file.cpp", info);
    zkException const copy(*original);
    zkException assigned;
    assigned = *original;
    original.reset();

    // The cast gives both list elements the same pointer type. Without it the braces would mix
    // const and non-const pointers, and the loop's list type could not be deduced.
    for (zkException const* e : {&copy, static_cast<zkException const*>(&assigned)}) {
        EXPECT_EQ(zkErrorConstants::kValueError, e->getErrorID());
        EXPECT_EQ(8UL, e->getLineNumber());
        EXPECT_STREQ("File: file.cpp, Function: fn, Line: 8", e->where());
        EXPECT_EQ("1140: Value error.\ndetail\n",
                  e->getErrorMessage(zkSettings()).getStringSTL());
    }

    // The reference makes this a self-assignment that compilers do not warn about. An assignment
    // that released its own details before copying them would lose "detail" here.
    zkException& self = assigned;
    assigned = self;
    EXPECT_STREQ("File: file.cpp, Function: fn, Line: 8", assigned.where());
    EXPECT_EQ("1140: Value error.\ndetail\n",
              assigned.getErrorMessage(zkSettings()).getStringSTL());
}

TEST(zkException, SetInfoReplacesTheDetails)
{
    zkDictionary first;
    first.addProperty(zkDictionary::kKeyErrorScriptLineIndex, zkString_v3("1"));
    zkException e(zkErrorConstants::kSyntaxError, first);
    zkDictionary second;
    second.addProperty(zkDictionary::kKeyErrorAddlInfo, zkString_v3("more"));
    e.setInfo(second);
    EXPECT_EQ("1000: Syntax error.\nmore\n", e.getErrorMessage(zkSettings()).getStringSTL());
}

TEST(zkException, TextGettersFollowTheV40LanguageNumbering)
{
    zkException const e(zkErrorConstants::kTooFewPoints, zkDictionary());
    // German is the one language here with labels of its own; the others, and 0 for no language,
    // get the English ones. Labels end in a space or "#" so that the index can follow directly, as
    // in "Argument 2" and "Argument #2". The description stays English even for German.
    struct {
        long language;
        char const* line;
        char const* function;
        char const* argument;
        char const* element;
    } const cases[] = {
        {zkSettingsLocale::kLanguageIDGerman, "Zeile", "Funktion", "Argument ", "Element "},
        {zkSettingsLocale::kLanguageIDJapanese, "Line", "Function", "Argument #", "Element #"},
        {zkSettingsLocale::kLanguageIDEnglish, "Line", "Function", "Argument #", "Element #"},
        {0, "Line", "Function", "Argument #", "Element #"},
        {zkSettingsLocale::kLanguageIDFrench, "Line", "Function", "Argument #", "Element #"},
    };
    for (auto const& c : cases) {
        EXPECT_STREQ(c.line, e.getLineText(c.language)) << c.language;
        EXPECT_STREQ(c.function, e.getFunctionText(c.language)) << c.language;
        EXPECT_STREQ(c.argument, e.getArgumentText(c.language)) << c.language;
        EXPECT_STREQ(c.element, e.getElementText(c.language)) << c.language;
        EXPECT_STREQ("Too few points.", e.getDescriptionText(c.language)) << c.language;
    }
}

// ---- composed v40 messages ------------------------------------------------------------

struct Options {
    // Everything is shown by default, so {} in a row means all four. Rows with values fill these
    // fields by position, so a new or moved field changes what they mean.
    bool id = true;
    bool description = true;
    bool lineCode = true;
    bool addlInfo = true;
};

// Sets every display option explicitly, so the rows do not depend on the library's defaults for
// them.
zkSettings makeSettings(Options const& options, long language, char const* prefix)
{
    zkSettingsSource source;
    source.setDoShowErrorID(options.id);
    source.setDoShowDescription(options.description);
    source.setDoShowScriptLineCode(options.lineCode);
    source.setDoShowAddlInfo(options.addlInfo);
    source.setMessagePrefix(zkString_v3(prefix));
    zkSettingsLocale locale;
    locale.setLanguageID(language);
    zkSettings settings;
    settings.setSourceSettings(source);
    settings.setLocaleSettings(locale);
    return settings;
}

// Supplies one value for each of the five script details. kPosition, kRangeTail and the German row
// repeat these values, so a change here must be made there too.
zkDictionary fullInfo()
{
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorScriptLineIndex, zkString_v3("3"));
    info.addProperty(zkDictionary::kKeyErrorScriptFnName, zkString_v3("SetAxis"));
    info.addProperty(zkDictionary::kKeyErrorScriptArgIndex, zkString_v3("2"));
    info.addProperty(zkDictionary::kKeyErrorScriptLineCode, zkString_v3("SetAxis(1;x)"));
    info.addProperty(zkDictionary::kKeyErrorAddlInfo, zkString_v3("expected a number"));
    return info;
}

// Rows fill the fields in this order. The name also becomes part of the test name, so it must be
// unique and consist of letters, digits and underscores.
struct MessageCase {
    char const* name;
    long errorID;
    Options options;
    long language;
    char const* prefix;
    bool withInfo;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MessageCase. Without it a failing row would be printed as raw bytes.
void PrintTo(MessageCase const& c, std::ostream* os)
{
    *os << c.name;
}

class zkExceptionMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(zkExceptionMessage, IsComposedFromTheSourceOptions)
{
    MessageCase const& c = GetParam();
    zkException const e(c.errorID, 10, "fn", "file.cpp",
                        c.withInfo ? fullInfo() : zkDictionary());
    EXPECT_EQ(c.expected, e.getErrorMessage(makeSettings(c.options, c.language, c.prefix))
                              .getStringSTL());
}

long const kEnglishID = zkSettingsLocale::kLanguageIDEnglish;
long const kGermanID = zkSettingsLocale::kLanguageIDGerman;
long const kJapaneseID = zkSettingsLocale::kLanguageIDJapanese;
// Each part ends in ": ", so the description can follow directly and an absent part leaves no gap.
std::string const kPosition = "Line 3: Function \"SetAxis\": Argument #2: ";
std::string const kRangeTail = "Value out of range.\nSetAxis(1;x)\nexpected a number\n";

// Hiding the description also drops the position, the line code and the additional info, even
// where their options are on: "P 1120" is all that remains. An ID without a text of its own, such
// as 1141, reads "Unknown error.", while -1 takes the std::exception text and ignores the details.
// The prefix and the final line end stay in every case. Options is the instantiation's name here,
// not the struct.
INSTANTIATE_TEST_SUITE_P(
    Options, zkExceptionMessage,
    ::testing::Values(
        MessageCase{"Everything", 1120, {}, kEnglishID, "", true,
                    "1120: " + kPosition + kRangeTail},
        MessageCase{"Prefix", 1120, {}, kEnglishID, "ERR> ", true,
                    "ERR> 1120: " + kPosition + kRangeTail},
        MessageCase{"German", 1120, {}, kGermanID, "", true,
                    "1120: Zeile 3: Funktion \"SetAxis\": Argument 2: " + kRangeTail},
        MessageCase{"JapaneseHasEnglishLabels", 1120, {}, kJapaneseID, "", true,
                    "1120: " + kPosition + kRangeTail},
        MessageCase{"NoLanguageIsEnglish", 1120, {}, 0, "", true,
                    "1120: " + kPosition + kRangeTail},
        MessageCase{"NoDetails", 1120, {}, kGermanID, "", false, "1120: Value out of range.\n"},
        MessageCase{"IdHidden", 1120, {false, true, true, true}, kEnglishID, "", true,
                    kPosition + kRangeTail},
        MessageCase{"DescriptionHidden", 1120, {true, false, true, true}, kEnglishID, "P ", true,
                    "P 1120\n"},
        MessageCase{"BothHidden", 1120, {false, false, true, true}, kEnglishID, "P ", true, "P \n"},
        MessageCase{"LineCodeHidden", 1120, {true, true, false, true}, kEnglishID, "", true,
                    "1120: " + kPosition + "Value out of range.\nexpected a number\n"},
        MessageCase{"AddlInfoHidden", 1120, {true, true, true, false}, kEnglishID, "", true,
                    "1120: " + kPosition + "Value out of range.\nSetAxis(1;x)\n"},
        MessageCase{"LineCodeAndAddlInfoHidden", 1120, {true, true, false, false}, kEnglishID, "",
                    true, "1120: " + kPosition + "Value out of range.\n"},
        MessageCase{"IdWithoutText", 1141, {}, kEnglishID, "", false, "1141: Unknown error.\n"},
        MessageCase{"NegativeId", -6001, {}, kEnglishID, "", false, "-6001: QuickTime error.\n"},
        MessageCase{"UnknownErrorIgnoresDetails", -1, {}, kGermanID, "P ", true,
                    std::string("P -1: ") + std::exception().what() + "\n"},
        MessageCase{"UnknownErrorIdHidden", -1, {false, true, true, true}, kEnglishID, "", true,
                    std::string(std::exception().what()) + "\n"}),
    [](::testing::TestParamInfo<MessageCase> const& info) { return info.param.name; });

TEST(zkException, MessageShowsOnlyTheDetailsThatArePresent)
{
    // Two of the five details are set. The message has no label for the missing line and argument,
    // and no blank line for the missing script code.
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorScriptFnName, zkString_v3("Plot"));
    info.addProperty(zkDictionary::kKeyErrorAddlInfo, zkString_v3("x"));
    zkException const e(zkErrorConstants::kTooManyArguments, info);
    EXPECT_EQ("1101: Function \"Plot\": Too many arguments.\nx\n",
              e.getErrorMessage(zkSettings()).getStringSTL());
}

TEST(zkException, SerializeWritesTheMembersAndTheDetails)
{
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorAddlInfo, zkString_v3("more"));
    zkException const e(1000, 5, "fn", "dir/file.cpp", info);
    // With this option value the result is an empty string, not an empty class element.
    EXPECT_TRUE(e.serialize(zkSerialize::kTargetXML, 3, 0, 0, zkString_v3()).isEmpty());

    std::string const xml =
        e.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesAndConstants, 1, 0,
                    zkString_v3())
            .getStringSTL();
    // Compared whole, so order, indentation and the blank line before mInfo all count. mFileName[]
    // holds the base name, not the path passed in, and mWhat[] is empty although what() has a text
    // for this ID. The line end after "more" belongs to the dictionary's own text.
    std::string const expected =
        "<class name=\"zkException.cpp\">\n"
        "   <constant name=\"kMaxFunctionNameLength\" type=\"tUInt\">40</constant>\n"
        "   <constant name=\"kMaxFileNameLength\" type=\"tUInt\">40</constant>\n"
        "   <constant name=\"kMaxWhatLength\" type=\"tUInt\">200</constant>\n"
        "   <constant name=\"kMaxWhereLength\" type=\"tUInt\">120</constant>\n"
        "   <variable name=\"mErrorID\" type=\"tSInt\">1000</variable>\n"
        "   <variable name=\"mLineNumber\" type=\"tUInt\">5</variable>\n"
        "   <variable name=\"mFunctionName[]\" type=\"char\">fn</variable>\n"
        "   <variable name=\"mFileName[]\" type=\"char\">file.cpp</variable>\n"
        "   <variable name=\"mWhat[]\" type=\"char\"></variable>\n"
        "   <variable name=\"mWhere[]\" type=\"char\">File: file.cpp, Function: fn, Line: 5"
        "</variable>\n"
        "\n"
        "   <variable name=\"mInfo\" type=\"zkDictionary\">10004: more\n</variable>\n"
        "</class>\n";
    EXPECT_EQ(expected, xml);

    std::string const debug =
        e.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 1, 0,
                    zkString_v3())
            .getStringSTL();
    // The debug form is checked by samples: padded columns, "[empty]" for an empty array, and no
    // constants when variables alone are asked for.
    EXPECT_NE(std::string::npos, debug.find("   tSInt mErrorID:        1000\n"));
    EXPECT_NE(std::string::npos, debug.find("   char  mWhat[]:         [empty]\n"));
    EXPECT_EQ(std::string::npos, debug.find("kMaxWhatLength"));
}

}  // namespace
