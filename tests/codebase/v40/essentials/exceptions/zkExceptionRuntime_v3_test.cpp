/*
 * Checks the runtime exception, which carries an error code, the source location and a dictionary
 * of details. The message is made of code, description and location as the old settings allow, and
 * never contains the details. These are therefore read from the base class's XML dump through
 * infoOf, which the tests on construction and copying rely on.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkSerialize.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"

using namespace zkGRAPH;

namespace {

// Returns the text between the tags of the base class's mInfo variable. The call names zkException
// explicitly to bypass the override, whose own output is an empty class block without the details.
std::string infoOf(zkException const& e)
{
    // The details show in the base part's dump only; an XML dump makes them easy to find.
    std::string const xml =
        e.zkException::serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, 1, 0,
                                 zkString_v3())
            .getStringSTL();
    std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">";
    std::size_t const begin = xml.find(open) + open.size();
    return xml.substr(begin, xml.find("</variable>", begin) - begin);
}

TEST(zkExceptionRuntime_v3, DefaultOldSettingsGiveIdDescriptionAndWhere)
{
    // The directory "v3/" is dropped, so the location names just the file.
    zkExceptionRuntime_v3 const e(zkErrorConstants::kInvalidColorName, 31, "setColor",
                                  "v3/zkPaint.cpp", zkDictionary());
    EXPECT_EQ("3107: Invalid color name.\nFile: zkPaint.cpp, Function: setColor, Line: 31\n",
              e.getErrorMessage(zkSettingsError_OLD(), zkSettingsFrontEnd_OLD()).getStringSTL());
}

// The exception carries the text "detail", yet no expected message contains it. A code followed by
// a description is joined with ": ", while a code alone ends its line, as in "P 2400". The German
// case expects the English description.
TEST(zkExceptionRuntime_v3, OptionsSwitchThePartsOfTheMessage)
{
    zkExceptionRuntime_v3 const e(zkErrorConstants::kPathError, 4, "f", "p.cpp",
                                  zkString_v3("detail"));
    std::string const where = "File: p.cpp, Function: f, Line: 4\n";
    struct {
        bool code, description, location;
        char const* prefix;
        long language;
        std::string expected;
    } const cases[] = {
        {true, true, true, "", zkSettingsFrontEnd_OLD::kLanguageIDGerman,
         "2400: Path error.\n" + where},
        {true, false, true, "P ", 1, "P 2400\n" + where},
        {true, false, false, "P ", 1, "P 2400\n"},
        {false, true, false, "", 1, "Path error.\n"},
        {false, false, false, "P ", 1, "P "},
        {false, false, true, "", 1, where},
    };
    for (auto const& c : cases) {
        zkSettingsError_OLD error;
        error.setDoShowErrorCode(c.code);
        error.setDoShowDescription(c.description);
        error.setDoShowLocation(c.location);
        error.setMessagePrefix(zkString_v3(c.prefix));
        zkSettingsFrontEnd_OLD frontEnd;
        frontEnd.setLanguageID(c.language);
        // The error settings come first here; zkExceptionInput takes the same two arguments the
        // other way round.
        EXPECT_EQ(c.expected, e.getErrorMessage(error, frontEnd).getStringSTL());
    }
}

// A plain text is wrapped in a dictionary under the name "info". A dictionary passed in is kept as
// it is, and its numeric key is written as a number, 10004 for kKeyErrorAddlInfo.
TEST(zkExceptionRuntime_v3, TextConstructorKeepsTheTextAsTheOnlyNamedProperty)
{
    zkExceptionRuntime_v3 const e(zkErrorConstants::kValueError, 1, "f", "x.cpp",
                                  zkString_v3("bad value"));
    EXPECT_EQ("info: bad value\n", infoOf(e));

    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorAddlInfo, zkString_v3("kept"));
    zkExceptionRuntime_v3 const withDictionary(zkErrorConstants::kValueError, 1, "f", "x.cpp",
                                               info);
    EXPECT_EQ("10004: kept\n", infoOf(withDictionary));
}

TEST(zkExceptionRuntime_v3, CopiesAreDeep)
{
    auto original = std::make_unique<zkExceptionRuntime_v3>(
        zkErrorConstants::kStringFailure, 2, "f", "x.cpp", zkString_v3("text"));
    zkExceptionRuntime_v3 const copy(*original);
    // Starts with code 0, empty names and no details, so whatever is found later must have come
    // from the assignment.
    zkExceptionRuntime_v3 assigned(0, 0, "", "", zkDictionary());
    assigned = *original;
    // Both copies must still give the text "text" once the original and its dictionary are
    // destroyed.
    original.reset();
    for (zkExceptionRuntime_v3 const* e : {&copy, const_cast<zkExceptionRuntime_v3 const*>(&assigned)}) {
        EXPECT_EQ(zkErrorConstants::kStringFailure, e->getErrorID());
        EXPECT_STREQ("File: x.cpp, Function: f, Line: 2", e->where());
        EXPECT_EQ("info: text\n", infoOf(*e));
    }
}

TEST(zkExceptionRuntime_v3, ToStringAndDescription)
{
    zkExceptionRuntime_v3 const e(1000, 1, "f", "x.cpp", zkDictionary());
    EXPECT_EQ("-42", e.toString(-42).getStringSTL());
    EXPECT_EQ("0", e.toString(0).getStringSTL());
    EXPECT_EQ("Stream error.", e.getDescription(zkSettingsFrontEnd_OLD::kLanguageIDGerman, 4600)
                                   .getStringSTL());
    // Code 0 has no description of its own and gets the same fallback as an unknown code.
    EXPECT_EQ("Unknown error.", e.getDescription(1, 0).getStringSTL());
}

// The class adds no variables to its dump, so only the tags remain. With 0 as the third argument
// even those are left out.
TEST(zkExceptionRuntime_v3, SerializeIsAnEmptyClassBlock)
{
    zkExceptionRuntime_v3 const e(1000, 1, "f", "x.cpp", zkDictionary());
    EXPECT_EQ("<class name=\"zkExceptionRuntime_v3.cpp\">\n</class>\n",
              e.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL());
    EXPECT_TRUE(e.serialize(zkSerialize::kTargetXML, 3, 0, 0, zkString_v3()).isEmpty());
}

}  // namespace
