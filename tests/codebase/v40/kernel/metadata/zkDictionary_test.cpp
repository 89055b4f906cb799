#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

// The details of an exception show in its XML dump.
std::string detailsOf(zkException const& e)
{
    std::string const xml =
        e.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, 1, 0, zkString_v3())
            .getStringSTL();
    std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">";
    std::size_t const begin = xml.find(open) + open.size();
    return xml.substr(begin, xml.find("</variable>", begin) - begin);
}

template <typename Call>
zkException caught(Call call)
{
    try {
        call();
    } catch (zkException const& e) {
        return e;
    }
    ADD_FAILURE() << "no exception";
    return zkException();
}

TEST(zkDictionary, AddingUnderAnExistingKeyReplacesTheValue)
{
    zkDictionary d;
    d.addProperty(5L, zkString_v3("a"));
    d.addProperty(5L, zkString_v3("b"));
    d.addProperty(zkString_v3("n"), zkString_v3("first"));
    d.addProperty(zkString_v3("n"), 7L);
    EXPECT_EQ("b", d.getProperty(5L).getStringSTL());
    EXPECT_EQ("7", d.getProperty(zkString_v3("n")).getStringSTL());
    EXPECT_EQ("5: b\n\nn: 7\n", d.toString().getStringSTL());
}

TEST(zkDictionary, ValuesAreStoredAsText)
{
    zkDictionary d;
    d.addProperty(zkString_v3("long"), -3L);
    d.addProperty(zkString_v3("ulong"), 4294967296UL);
    d.addProperty(zkString_v3("double"), 1e7);
    d.addProperty(zkString_v3("half"), 0.5);
    d.addProperty(zkString_v3("byte"), static_cast<unsigned char>(65));
    struct {
        char const* name;
        char const* text;
    } const cases[] = {{"long", "-3"}, {"ulong", "4294967296"}, {"double", "1e+07"},
                       {"half", "0.5"}, {"byte", "A"}};
    for (auto const& c : cases)
        EXPECT_EQ(c.text, d.getProperty(zkString_v3(c.name)).getStringSTL()) << c.name;
}

TEST(zkDictionary, MissingIntegerKeyThrowsPropertyMissingWithTheKey)
{
    zkDictionary d;
    d.addProperty(1L, zkString_v3("x"));
    EXPECT_FALSE(d.hasProperty(-42L));
    zkException const e = caught([&] { d.getProperty(-42L); });
    EXPECT_EQ(zkErrorConstants::kPropertyMissing, e.getErrorID());
    EXPECT_STREQ("getProperty", e.getFunctionName());
    EXPECT_STREQ("zkDictionary.cpp", e.getFileName());
    EXPECT_EQ("propertyID: -42\n", detailsOf(e));
}

TEST(zkDictionary, MissingNameThrowsPropertyMissingWithTheName)
{
    zkDictionary d;
    d.addProperty(7001L, zkString_v3("integer keys and names are apart"));
    EXPECT_FALSE(d.hasProperty(zkString_v3("7001")));
    zkException const e = caught([&] { d.getProperty(zkString_v3("7001")); });
    EXPECT_EQ(zkErrorConstants::kPropertyMissing, e.getErrorID());
    EXPECT_EQ("propertyID: 7001\n", detailsOf(e));
}

TEST(zkDictionary, EmptyNameIsRefusedAndNothingIsAdded)
{
    zkDictionary d;
    zkException const e = caught([&] { d.addProperty(zkString_v3(""), 12L); });
    EXPECT_EQ(zkErrorConstants::kPropertyKeyInvalid, e.getErrorID());
    EXPECT_STREQ("addProperty", e.getFunctionName());
    EXPECT_EQ("value: 12\n", detailsOf(e));
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(zkErrorConstants::kPropertyKeyInvalid,
              caught([&] { d.addProperty(zkString_v3(), zkString_v3("v")); }).getErrorID());
    EXPECT_TRUE(d.isEmpty());
}

TEST(zkDictionary, CopiesAreDeep)
{
    auto original = std::make_unique<zkDictionary>();
    original->addProperty(1L, zkString_v3("one"));
    original->addProperty(zkString_v3("name"), zkString_v3("value"));
    zkDictionary copy(*original);
    zkDictionary assigned;
    assigned.addProperty(99L, zkString_v3("dropped"));
    assigned = *original;

    copy.addProperty(1L, zkString_v3("changed"));
    EXPECT_EQ("one", original->getProperty(1L).getStringSTL());
    original.reset();
    EXPECT_EQ("1: one\n\nname: value\n", assigned.toString().getStringSTL());
    EXPECT_EQ("1: changed\n\nname: value\n", copy.toString().getStringSTL());

    zkDictionary& self = assigned;
    assigned = self;
    EXPECT_EQ("1: one\n\nname: value\n", assigned.toString().getStringSTL());
}

TEST(zkDictionary, TextFormListsKeysInNumericOrder)
{
    zkDictionary d;
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(d.toString().isEmpty());
    d.addProperty(10L, zkString_v3("ten"));
    d.addProperty(2L, zkString_v3("two"));
    EXPECT_FALSE(d.isEmpty());
    EXPECT_EQ("2: two\n10: ten\n", d.toString().getStringSTL());

    zkDictionary named;
    named.addProperty(zkString_v3("b"), zkString_v3("2"));
    named.addProperty(zkString_v3("a"), zkString_v3("1"));
    EXPECT_EQ("a: 1\nb: 2\n", named.toString().getStringSTL());
}

TEST(zkDictionary, TextKeepsCharactersBeyondLatin1)
{
    zkDictionary d;
    d.addProperty(zkString_v3(L"\u20ACname"), zkString_v3(L"\u4E2D"));
    EXPECT_TRUE(d.hasProperty(zkString_v3(L"\u20ACname")));
    EXPECT_EQ(std::wstring(L"\u20ACname: \u4E2D\n"), d.toString().getWStringSTL());
}

}  // namespace
