/*
 * Checks how a format text is split at the separator character into prefix, specifier and postfix,
 * and how the parts are joined again. The tests reach zkFormatABC through zkFormatNumber objects
 * and also call its static splitFormat and attachSeparators directly. A malformed text surfaces as
 * an exception from setFormat but as a returned error code from splitFormat.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFormatNumber.h"
#include "zkSettingsFormatNumber_OLD.h"

using namespace zkGRAPH;

namespace {

struct zkSplitCase {
    std::wstring format;
    std::wstring prefix;
    std::wstring specifier;
    std::wstring postfix;
};

TEST(zkFormatABC, SetFormatSplitsIntoThreeParts)
{
    // Only the first two separators split the text, so "a|b|c|d" gives "a", "b" and the postfix
    // "c|d". A text without separators is all prefix.
    zkSplitCase const cases[] = {
        { L"", L"", L"", L"" },
        { L"abc", L"abc", L"", L"" },
        { L"|f2|", L"", L"f2", L"" },
        { L"Total: |f2| EUR", L"Total: ", L"f2", L" EUR" },
        { L"a||b", L"a", L"", L"b" },
        { L"a|b|", L"a", L"b", L"" },
        { L"a|b|c|d", L"a", L"b", L"c|d" },
    };
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    for (zkSplitCase const& c : cases) {
        SCOPED_TRACE(std::string(c.format.begin(), c.format.end()));
        // Filling all three parts first proves that setFormat also overwrites with empty parts;
        // without this, "abc" could pass with a specifier left over from the previous case.
        format.setFormat(zkString_v3(L"old|u|old"));
        format.setFormat(zkString_v3(c.format));
        EXPECT_EQ(format.getPrefixString().getWStringSTL(), c.prefix);
        EXPECT_EQ(format.getFormatSpecifier().getWStringSTL(), c.specifier);
        EXPECT_EQ(format.getPostfixString().getWStringSTL(), c.postfix);
        // The joined text has both separators even when parts are empty, so "abc" comes back as
        // "abc||" and the empty text as "||".
        EXPECT_EQ(format.getFormat().getWStringSTL(), c.prefix + L"|" + c.specifier + L"|" + c.postfix);
        EXPECT_EQ(format.hasFormatSpecifier(), !c.specifier.empty());
    }
}

TEST(zkFormatABC, SingleSeparatorIsRejectedAndKeepsTheParts)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    format.setFormat(zkString_v3(L"x|f1|y"));
    try {
        format.setFormat(zkString_v3(L"a|f2"));
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), zkErrorConstants::kInvalidNumberFormat);
        EXPECT_STREQ(e.getFunctionName(), "setFormat");
    }
    // The refused text must not leave a half-changed object: the parts set before the exception
    // are all still there.
    EXPECT_EQ(format.getFormat().getWStringSTL(), L"x|f1|y");

    // splitFormat takes its input from the middle element and writes the three parts back into the
    // same array.
    zkString_v3 parts[3] = { zkString_v3(), zkString_v3(L"a|f2"), zkString_v3() };
    EXPECT_EQ(zkFormatABC::splitFormat(parts), zkErrorConstants::kInvalidNumberFormat);
}

TEST(zkFormatABC, SeparatorsAndDefaults)
{
    zkString_v3 const attached = zkFormatABC::attachSeparators(zkString_v3(L"f2"));
    EXPECT_EQ(attached.getWStringSTL(), L"|f2|");
    zkString_v3 parts[3] = { zkString_v3(), attached, zkString_v3() };
    EXPECT_EQ(zkFormatABC::splitFormat(parts), zkErrorConstants::kNoError);
    EXPECT_TRUE(parts[0].isEmpty());
    EXPECT_EQ(parts[1].getWStringSTL(), L"f2");
    EXPECT_TRUE(parts[2].isEmpty());

    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    // An empty specifier is stored as it is and not replaced by the default from the settings.
    format.setFormatSpecifier(zkString_v3());
    EXPECT_EQ(format.getFormat().getWStringSTL(), L"||");
    EXPECT_FALSE(format.hasFormatSpecifier());
    format.setPrefixString(zkString_v3(L"a|"));
    EXPECT_EQ(format.getPrefixString().getWStringSTL(), L"a|"); // stored unchecked
}

TEST(zkFormatABC, DumpListsTheThreeParts)
{
    zkFormatNumber format{ zkSettingsFormatNumber_OLD() };
    format.setFormat(zkString_v3(L"pre|f2|post"));
    zkFormatABC const& base = format;
    // The qualified name bypasses virtual dispatch, so the dump comes from the base class although
    // the object is a zkFormatNumber.
    std::string const dump = base.zkFormatABC::serialize(1, 3, 1, 0, zkString_v3()).getStringSTL();
    for (char const* name : { "mPrefixString", "mFormatSpecifier", "mPostfixString", "pre", "f2", "post" })
        EXPECT_NE(dump.find(name), std::string::npos) << name << "\n" << dump;
    EXPECT_TRUE(base.zkFormatABC::serialize(1, 3, 0, 0, zkString_v3()).isEmpty());
}

} // namespace
