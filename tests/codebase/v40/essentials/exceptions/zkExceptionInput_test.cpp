/*
 * Checks an exception that describes an error in a script: its line, function, argument and
 * element, next to the place in the source that threw it. Constructors of different lengths fill
 * the position, with -1 for what is not known, and getErrorMessage composes the text from the old
 * front end and error settings. The parameterised cases go through the options that show or hide
 * parts of that text. The rest covers language fallback, copies, catching by the base class and
 * serialisation.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "zkErrorConstants.h"
#include "zkExceptionInput.h"
#include "zkSerialize.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"

using namespace zkGRAPH;

namespace {

// The exception is built with "src/zkReader.cpp", but only the file name appears; the directory is
// cut off.
std::string const kWhere = "File: zkReader.cpp, Function: read, Line: 77\n";

// Two line numbers are involved: "line" is the line in the script, while 77 is the source line and
// has to agree with kWhere.
zkExceptionInput fullInput(long line, long fnIndex, long argIndex, long elemIndex)
{
    return zkExceptionInput(zkErrorConstants::kTooFewArguments, line, fnIndex, argIndex,
                            elemIndex, zkString_v3("SetAxis"), zkString_v3("SetAxis(1;"), 77,
                            "read", "src/zkReader.cpp");
}

// The numeric fields hold what the getters return, not what is passed in: argument and element are
// one above the index given to the constructor.
struct StoredCase {
    char const* name;
    zkExceptionInput exception;
    long line;
    long fnIndex;
    long argIndex;
    long elemIndex;
    std::string fnName;
    std::string scriptPart;
};

// Argument and element go in as indices from 0 and come out as numbers from 1, so "six" passes 0
// and 5 and reads back 1 and 6. The function index is stored unchanged, 2 staying 2. An index of
// -1 is not raised, because 0 would look like a known number.
TEST(zkExceptionInput, ConstructorsStoreThePositionWithNumbersOneAboveTheIndices)
{
    zkString_v3 const fn("Plot");
    zkString_v3 const part("Plot(;)");
    StoredCase const cases[] = {
        {"six", zkExceptionInput(1100, 4, 2, 0, 5, fn, part, 1, "f", "x.cpp"), 4, 2, 1, 6,
         "Plot", "Plot(;)"},
        {"five", zkExceptionInput(1100, 4, 2, 3, fn, part, 1, "f", "x.cpp"), 4, 2, 4, -1,
         "Plot", "Plot(;)"},
        {"four", zkExceptionInput(1100, 4, 2, fn, part, 1, "f", "x.cpp"), 4, 2, -1, -1, "Plot",
         "Plot(;)"},
        {"two", zkExceptionInput(1100, 4, part, 1, "f", "x.cpp"), 4, -1, -1, -1, "", "Plot(;)"},
        {"none", zkExceptionInput(1100, 1, "f", "x.cpp"), -1, -1, -1, -1, "", ""},
        // An unknown index stays unknown instead of turning into number 0.
        {"unknownIndices", zkExceptionInput(1100, 4, 2, -1, -1, fn, part, 1, "f", "x.cpp"), 4,
         2, -1, -1, "Plot", "Plot(;)"},
    };
    for (StoredCase const& c : cases) {
        EXPECT_EQ(c.line, c.exception.getLineNumber()) << c.name;
        EXPECT_EQ(c.fnIndex, c.exception.getFnIndex()) << c.name;
        EXPECT_EQ(c.argIndex, c.exception.getArgIndex()) << c.name;
        EXPECT_EQ(c.elemIndex, c.exception.getElemIndex()) << c.name;
        EXPECT_EQ(c.fnName, c.exception.getFnName().getStringSTL()) << c.name;
        EXPECT_EQ(c.scriptPart, c.exception.getErrScriptPart().getStringSTL()) << c.name;
        EXPECT_EQ(1100, c.exception.getErrorID()) << c.name;
        EXPECT_STREQ("File: x.cpp, Function: f, Line: 1", c.exception.where()) << c.name;
    }
}

TEST(zkExceptionInput, NullSourceNamesGiveEmptyTexts)
{
    // Null names are accepted and appear as empty texts, while the labels and the line stay.
    zkExceptionInput const e(1000, 3, nullptr, nullptr);
    EXPECT_STREQ("File: , Function: , Line: 3", e.where());
}

// Every part is shown by default, so {} in a case means all options on. The cases fill these
// fields by position, so their order must not change.
struct OldOptions {
    bool code = true;
    bool description = true;
    bool scriptPart = true;
    bool location = true;
};

zkSettingsError_OLD makeError(OldOptions const& o, char const* prefix)
{
    zkSettingsError_OLD error;
    error.setDoShowErrorCode(o.code);
    error.setDoShowDescription(o.description);
    error.setDoShowErrScriptPart(o.scriptPart);
    error.setDoShowLocation(o.location);
    error.setMessagePrefix(zkString_v3(prefix));
    return error;
}

zkSettingsFrontEnd_OLD makeFrontEnd(long language)
{
    zkSettingsFrontEnd_OLD frontEnd;
    frontEnd.setLanguageID(language);
    return frontEnd;
}

// Input and expected text of one message. The three indices are those given to the constructor, so
// argument 1 appears as "#2" in the expected text.
struct InputMessageCase {
    char const* name;
    long line, fnIndex, argIndex, elemIndex;
    OldOptions options;
    long language;
    char const* prefix;
    std::string expected;
};

// GoogleTest finds this function through the namespace of its argument and prints the case name
// with it; without it a failure would show the raw bytes of the struct.
void PrintTo(InputMessageCase const& c, std::ostream* os)
{
    *os << c.name;
}

class zkExceptionInputMessage : public ::testing::TestWithParam<InputMessageCase> {};

TEST_P(zkExceptionInputMessage, IsComposedFromTheOldOptions)
{
    InputMessageCase const& c = GetParam();
    zkExceptionInput const e = fullInput(c.line, c.fnIndex, c.argIndex, c.elemIndex);
    EXPECT_EQ(c.expected,
              e.getErrorMessage(makeFrontEnd(c.language), makeError(c.options, c.prefix))
                  .getStringSTL());
}

long const kEN = zkSettingsFrontEnd_OLD::kLanguageIDEnglish;
long const kDE = zkSettingsFrontEnd_OLD::kLanguageIDGerman;
long const kJA = zkSettingsFrontEnd_OLD::kLanguageIDJapanese;
// Built from kWhere at start-up, so it must stay below it: objects in one source file are
// initialised in the order they are written.
std::string const kTail = "Too few arguments.\nSetAxis(1;\n" + kWhere;

// The parts depend on each other. Without a line the whole position is dropped, and without a
// function the argument and element go too, even if known. Hiding the description also hides
// position and script part, so "CodeOnly" gives "P 1100" though the script part is switched on.
// The prefix is put in front as it is, with no blank added. The case names become test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, zkExceptionInputMessage,
    ::testing::Values(
        InputMessageCase{"Everything", 5, 0, 1, 3, {}, kEN, "",
                         "1100: Line 5: Function \"SetAxis\": Argument #2: Element #4: " + kTail},
        InputMessageCase{"German", 5, 0, 1, 3, {}, kDE, "! ",
                         "! 1100: Zeile 5: Funktion \"SetAxis\": Argument 2: Element 4: " + kTail},
        InputMessageCase{"JapaneseIsEnglish", 5, 0, 1, 3, {}, kJA, "",
                         "1100: Line 5: Function \"SetAxis\": Argument #2: Element #4: " + kTail},
        InputMessageCase{"ArgumentZeroShowsOne", 5, 0, 0, -1, {}, kEN, "",
                         "1100: Line 5: Function \"SetAxis\": Argument #1: " + kTail},
        InputMessageCase{"UnknownArgumentIsLeftOut", 5, 0, -1, 0, {}, kEN, "",
                         "1100: Line 5: Function \"SetAxis\": Element #1: " + kTail},
        InputMessageCase{"NoFunctionHidesArgumentAndElement", 5, -1, 1, 3, {}, kEN, "",
                         "1100: Line 5: " + kTail},
        InputMessageCase{"NoLineHidesThePosition", -1, 0, 1, 3, {}, kEN, "", "1100: " + kTail},
        InputMessageCase{"CodeWithoutDescription", 5, 0, 1, 3, {true, false, true, true}, kEN,
                         "P ", "P 1100\n" + kWhere},
        InputMessageCase{"CodeOnly", 5, 0, 1, 3, {true, false, true, false}, kEN, "P ",
                         "P 1100\n"},
        InputMessageCase{"NothingButThePrefix", 5, 0, 1, 3, {false, false, true, false}, kEN,
                         "P ", "P "},
        InputMessageCase{"ScriptPartHidden", 5, -1, -1, -1, {true, true, false, true}, kEN, "",
                         "1100: Line 5: Too few arguments.\n" + kWhere},
        InputMessageCase{"LocationHidden", 5, -1, -1, -1, {true, true, true, false}, kEN, "",
                         "1100: Line 5: Too few arguments.\nSetAxis(1;\n"}),
    [](::testing::TestParamInfo<InputMessageCase> const& info) { return info.param.name; });

TEST(zkExceptionInput, EmptyScriptPartWritesNoLine)
{
    zkExceptionInput const e(zkErrorConstants::kSyntaxError, 9, "f", "x.cpp");
    // The script part is switched on by default, but an empty one adds no blank line between
    // description and location.
    EXPECT_EQ("1000: Syntax error.\nFile: x.cpp, Function: f, Line: 9\n",
              e.getErrorMessage(zkSettingsFrontEnd_OLD(), zkSettingsError_OLD()).getStringSTL());
}

// Words for the position exist in German and English, and other language numbers, here Japanese
// and 0, fall back to English. Descriptions stay English even for German, and a code without a
// text gives "Unknown error.".
TEST(zkExceptionInput, TextGettersFollowTheOldLanguageNumbering)
{
    zkExceptionInput const e(1000, 1, "f", "x.cpp");
    EXPECT_EQ("Zeile", e.getLine(kDE).getStringSTL());
    EXPECT_EQ("Funktion", e.getFunction(kDE).getStringSTL());
    // The blank, or the "#" in English, belongs to the text, so the number can follow directly:
    // "Argument 2" and "Argument #2".
    EXPECT_EQ("Argument ", e.getArgument(kDE).getStringSTL());
    EXPECT_EQ("Element ", e.getElement(kDE).getStringSTL());
    EXPECT_EQ("Line", e.getLine(kJA).getStringSTL());
    EXPECT_EQ("Argument #", e.getArgument(0).getStringSTL());
    EXPECT_EQ("Path error.", e.getDescription(kDE, 2400).getStringSTL());
    EXPECT_EQ("Unknown error.", e.getDescription(kEN, 3999).getStringSTL());
    EXPECT_EQ(zkString_v3::kEncodingUndefined, e.getLine(kEN).getEncoding());
}

TEST(zkExceptionInput, CopiesKeepThePositionAndSelfAssignmentChangesNothing)
{
    auto original = std::make_unique<zkExceptionInput>(fullInput(5, 0, 1, 3));
    zkExceptionInput const copy(*original);
    zkExceptionInput assigned(1, 1, "g", "y.cpp");
    assigned = *original;
    // Destroys the source before the texts are compared, so both copies must own what they show.
    original.reset();
    std::string const expected =
        "1100: Line 5: Function \"SetAxis\": Argument #2: Element #4: " + kTail;
    // The cast gives both pointers the same type, which the braced list needs for its element type
    // to be deduced.
    for (zkExceptionInput const* e : {&copy, const_cast<zkExceptionInput const*>(&assigned)})
        EXPECT_EQ(expected,
                  e->getErrorMessage(zkSettingsFrontEnd_OLD(), zkSettingsError_OLD())
                      .getStringSTL());
    zkExceptionInput& self = assigned;
    assigned = self;
    EXPECT_EQ(expected, assigned.getErrorMessage(zkSettingsFrontEnd_OLD(), zkSettingsError_OLD())
                            .getStringSTL());
}

TEST(zkExceptionInput, IsCaughtAsZkException)
{
    try {
        throw fullInput(5, 0, 1, 3);
    } catch (zkException const& e) {
        EXPECT_EQ(zkErrorConstants::kTooFewArguments, e.getErrorID());
        // The same name gives two different values: through zkExceptionInput getLineNumber returns
        // the script line, here 5, and through the base reference it returns the source line.
        EXPECT_EQ(77UL, e.getLineNumber());  // the base keeps the source line
    }
}

// The XML shows the stored values, so argument index 1 appears as 2, the unknown element stays -1
// and the function index stays 0. Error code and source location belong to the base class and must
// not appear here.
TEST(zkExceptionInput, SerializeWritesOnlyItsOwnPart)
{
    zkExceptionInput const e = fullInput(5, 0, 1, -1);
    EXPECT_TRUE(e.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const xml =
        e.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesAndConstants, 1, 0,
                    zkString_v3())
            .getStringSTL();
    std::string const expected =
        "<class name=\"zkExceptionInput.cpp\">\n"
        "   <constant name=\"kUndefined\" type=\"tSInt\">-1</constant>\n"
        "   <variable name=\"mLineNumber\" type=\"tSInt\">5</variable>\n"
        "   <variable name=\"mFnIndex\" type=\"tSInt\">0</variable>\n"
        "   <variable name=\"mArgIndex\" type=\"tSInt\">2</variable>\n"
        "   <variable name=\"mElemIndex\" type=\"tSInt\">-1</variable>\n"
        "   <variable name=\"mFnName\" type=\"zkString_v3\">SetAxis</variable>\n"
        "   <variable name=\"mErrScriptPart\" type=\"zkString_v3\">SetAxis(1;</variable>\n"
        "</class>\n";
    EXPECT_EQ(expected, xml);
}

}  // namespace
