/*
 * Pins down a store that keeps text under two separate kinds of key, integers and names. Values of
 * other types become text when they are added, so the tests compare strings whatever went in.
 * Errors are examined by catching a copy of the exception and cutting its recorded details,
 * themselves a dictionary in text form, out of its XML dump. Later tests cover fixed key numbers,
 * passwords kept out of listings, cloning, and reading from a tree of markup nodes built by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkXMLConstants.h"

#include "../../../v30/zkMarkupTestNodes.h"

using namespace zkGRAPH;

namespace {

// The details of an exception show in its XML dump.
std::string detailsOf(zkException const& e)
{
    std::string const xml =
        e.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, 1, 0, zkString_v3())
            .getStringSTL();
    // This must match the dump to the letter, attribute order included, since the details are
    // taken as whatever lies between this text and the next closing tag.
    std::string const open = "<variable name=\"mInfo\" type=\"zkDictionary\">";
    std::size_t const begin = xml.find(open) + open.size();
    return xml.substr(begin, xml.find("</variable>", begin) - begin);
}

// Returns the exception by value so that it can be examined after the handler has ended. If
// nothing is thrown, the failure is recorded without stopping the test, and a default exception
// lets the checks that follow still run.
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
    // Replacing works across value types: the text first gives way to the number 7, stored as
    // text.
    d.addProperty(zkString_v3("n"), 7L);
    EXPECT_EQ("b", d.getProperty(5L).getStringSTL());
    EXPECT_EQ("7", d.getProperty(zkString_v3("n")).getStringSTL());
    // Integer keys are listed first, then an empty line, then the names.
    EXPECT_EQ("5: b\n\nn: 7\n", d.toString().getStringSTL());
}

TEST(zkDictionary, ValuesAreStoredAsText)
{
    zkDictionary d;
    d.addProperty(zkString_v3("long"), -3L);
    // This is one more than 32 bits can hold; a value cut to 32 bits would read 0.
    d.addProperty(zkString_v3("ulong"), 4294967296UL);
    // Doubles show up to six significant digits, so ten million turns to exponent form while 0.5
    // stays plain.
    d.addProperty(zkString_v3("double"), 1e7);
    d.addProperty(zkString_v3("half"), 0.5);
    // A byte is stored as the character with that code, so 65 gives A and not the digits 65.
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
    // The missing key travels in the details under propertyID, sign included.
    EXPECT_EQ("propertyID: -42\n", detailsOf(e));
}

TEST(zkDictionary, MissingNameThrowsPropertyMissingWithTheName)
{
    zkDictionary d;
    d.addProperty(7001L, zkString_v3("integer keys and names are apart"));
    // The integer 7001 is present, but a name with the same digits is looked up among the names
    // only.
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
    // The refused value is reported, since there is no key to name.
    EXPECT_EQ("value: 12\n", detailsOf(e));
    EXPECT_TRUE(d.isEmpty());
    // A default-constructed string is refused as a name too, here with a text as the value.
    EXPECT_EQ(zkErrorConstants::kPropertyKeyInvalid,
              caught([&] { d.addProperty(zkString_v3(), zkString_v3("v")); }).getErrorID());
    EXPECT_TRUE(d.isEmpty());
}

TEST(zkDictionary, CopiesAreDeep)
{
    // Held by pointer so that the source can be destroyed before its copies are read.
    auto original = std::make_unique<zkDictionary>();
    original->addProperty(1L, zkString_v3("one"));
    original->addProperty(zkString_v3("name"), zkString_v3("value"));
    zkDictionary copy(*original);
    zkDictionary assigned;
    // Assignment replaces the whole content and does not merge: key 99 must be missing from the
    // listing below.
    assigned.addProperty(99L, zkString_v3("dropped"));
    assigned = *original;

    copy.addProperty(1L, zkString_v3("changed"));
    EXPECT_EQ("one", original->getProperty(1L).getStringSTL());
    // With the source gone, the copies can only list entries they hold themselves.
    original.reset();
    EXPECT_EQ("1: one\n\nname: value\n", assigned.toString().getStringSTL());
    EXPECT_EQ("1: changed\n\nname: value\n", copy.toString().getStringSTL());

    zkDictionary& self = assigned;
    // Assigning a dictionary to itself must keep its entries; clearing the target before copying
    // would lose them.
    assigned = self;
    EXPECT_EQ("1: one\n\nname: value\n", assigned.toString().getStringSTL());
}

TEST(zkDictionary, TextFormListsKeysInNumericOrder)
{
    zkDictionary d;
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(d.toString().isEmpty());
    // Added as 10 then 2 but listed as 2 then 10. Sorted as text, 10 would come first.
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
    // Neither character fits in a single byte, so a key or value narrowed on the way in or out
    // would no longer match. The comparison uses wide strings for the same reason.
    d.addProperty(zkString_v3(L"\u20ACname"), zkString_v3(L"\u4E2D"));
    EXPECT_TRUE(d.hasProperty(zkString_v3(L"\u20ACname")));
    EXPECT_EQ(std::wstring(L"\u20ACname: \u4E2D\n"), d.toString().getWStringSTL());
}

}  // namespace

TEST(zkDictionary, IntegerKeysTakeEveryValueType)
{
    zkDictionary d;
    d.addProperty(zkDictionary::kKeyPDFAllowsPrinting, true);
    d.addProperty(zkDictionary::kKeyPDFAllowsCopying, false);
    d.addProperty(zkDictionary::kKeyPDFEncryptionKeyLength, 128L);
    // The largest unsigned 32-bit number; passing through a signed 32-bit type would make it -1.
    d.addProperty(zkDictionary::kKeyImageWidth, 4294967295UL);
    // Seven digits are one too many for the six kept, so 1234567 is rounded to 1.23457e+06 and the
    // last digit is lost.
    d.addProperty(zkDictionary::kKeyImageHeight, 1234567.0);
    d.addProperty(zkDictionary::kKeyPixelFormat, static_cast<unsigned char>(66));
    // A literal stays a text; it must not be taken as a truth value.
    d.addProperty(zkDictionary::kKeyPDFTitle, "Sales");
    d.addProperty(zkDictionary::kKeyPDFAuthor, L"\u0141ukasz");
    struct {
        long key;
        wchar_t const* text;
    } const cases[] = {
        {zkDictionary::kKeyPDFAllowsPrinting, L"true"},
        {zkDictionary::kKeyPDFAllowsCopying, L"false"},
        {zkDictionary::kKeyPDFEncryptionKeyLength, L"128"},
        {zkDictionary::kKeyImageWidth, L"4294967295"},
        {zkDictionary::kKeyImageHeight, L"1.23457e+06"},
        {zkDictionary::kKeyPixelFormat, L"B"},
        {zkDictionary::kKeyPDFTitle, L"Sales"},
        {zkDictionary::kKeyPDFAuthor, L"\u0141ukasz"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(std::wstring(c.text), d.getProperty(c.key).getWStringSTL()) << c.key;

    // The named keys need the same care with a truth value and a literal as the integer keys.
    zkDictionary n;
    n.addProperty(zkString_v3("flag"), true);
    n.addProperty(zkString_v3("title"), "Sales");
    EXPECT_EQ("true", n.getProperty(zkString_v3("flag")).getStringSTL());
    EXPECT_EQ("Sales", n.getProperty(zkString_v3("title")).getStringSTL());
    // The first 11 characters are exactly "value: true"; the cut drops the line end that follows.
    EXPECT_EQ("value: true", detailsOf(caught([&] { n.addProperty(zkString_v3(), true); })).substr(0, 11));
}

TEST(zkDictionary, KeyConstantsKeepTheirNumbers)
{
    // The numbers are written out, so a renumbered constant fails here. They also decide the order
    // of a listing, which sorts integer keys by number.
    struct {
        long key;
        long value;
    } const cases[] = {
        {zkDictionary::kKeyCompanyName, 1000},        {zkDictionary::kKeyProductURL, 2002},
        {zkDictionary::kKeyObjectColorTag, 3005},     {zkDictionary::kKeyElementID, 4000},
        {zkDictionary::kKeyFileNameExtension, 7002},  {zkDictionary::kKeyVariantID, 8008},
        {zkDictionary::kKeyUseQuartzForPDFOutput, 9000}, {zkDictionary::kKeyPDFOwnerPassword, 9106},
        {zkDictionary::kKeyPDFUserPassword, 9107},    {zkDictionary::kKeySVGDoMinify, 9208},
        {zkDictionary::kKeyCanvasDoMinify, 9305},     {zkDictionary::kKeyEMFMetaFileComment, 9400},
        {zkDictionary::kKeyXAMLComment, 9500},        {zkDictionary::kKeyErrorAddlInfo, 10004},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.key, c.value);
}

TEST(zkDictionary, PasswordsAreKeptButNeverListed)
{
    zkDictionary d;
    d.addProperty(zkDictionary::kKeyPDFOwnerPassword, "owner-secret");
    d.addProperty(zkDictionary::kKeyPDFUserPassword, "user-secret");
    d.addProperty(zkDictionary::kKeyPDFTitle, "Title");
    // Reading by key still gives the password; only the listings leave it out.
    EXPECT_EQ("owner-secret", d.getProperty(zkDictionary::kKeyPDFOwnerPassword).getStringSTL());
    // Three ways to turn the dictionary into text are checked: the full listing, the integer keys
    // alone and the XML dump.
    for (std::string const& text :
         {d.toString().getStringSTL(), d.toString1().getStringSTL(),
          d.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesAndConstants, 1, 0,
                      zkString_v3())
              .getStringSTL()}) {
        // Both passwords contain this word, so one search covers the two.
        EXPECT_EQ(std::string::npos, text.find("secret")) << text;
        // The key of the owner password stays visible, so the entry is not dropped as a whole; the
        // title next shows that other values are listed as usual.
        EXPECT_NE(std::string::npos, text.find("9106")) << text;
        EXPECT_NE(std::string::npos, text.find("Title")) << text;
    }
}

TEST(zkDictionary, ClearCloneAndIdentifier)
{
    zkDictionary d;
    d.addProperty(1L, "x");
    d.addProperty(zkString_v3("n"), "y");
    std::unique_ptr<zkDictionary> copy(d.clone());
    // Clearing empties both kinds of key and must not reach the clone taken before it.
    d.clear();
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(d.toString().isEmpty());
    EXPECT_EQ("1: x\n\nn: y\n", copy->toString().getStringSTL());
    // toString1 gives the part with integer keys and toString2 the part with names, without the
    // empty line that joins them in toString.
    EXPECT_EQ("1: x\n", copy->toString1().getStringSTL());
    EXPECT_EQ("n: y\n", copy->toString2().getStringSTL());
    // With 0 as the third argument the dump is empty; the other dumps in these tests pass 1.
    EXPECT_TRUE(zkDictionary()
                    .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0,
                               zkString_v3())
                    .isEmpty());
}

TEST(zkDictionary, ReadFromMarkup)
{
    using zkMarkupTest::element;
    using zkMarkupTest::text;
    zkXMLNodeCounter counter;
    long const id = zkXMLConstants::kAttrConstID;
    // Each property tests one rule. The id given twice and the two texts of a both let the last
    // one win; b holds only a nested property and no text, so neither b nor inner is added; keep
    // replaces an entry that is already there.
    zkXMLNode const node = element(
        counter, zkXMLElement::kDictionary, {{id, "first"}, {id, "meta"}},
        {element(counter, zkXMLElement::kProperty, {{id, "a"}},
                 {text(counter, "one"), text(counter, "two")}),
         element(counter, zkXMLElement::kProperty, {{id, "b"}},
                 {element(counter, zkXMLElement::kProperty, {{id, "inner"}})}),
         element(counter, zkXMLElement::kProperty, {{id, "keep"}}, {text(counter, "new")})});
    zkDictionary d;
    // Entries made before setUp show that reading adds to the content: keep is overwritten and
    // other survives.
    d.addProperty(zkString_v3("keep"), "old");
    d.addProperty(zkString_v3("other"), "stays");
    d.setUp(node);
    EXPECT_EQ("meta", d.getID().getStringSTL());
    EXPECT_EQ("two", d.getProperty(zkString_v3("a")).getStringSTL());
    EXPECT_FALSE(d.hasProperty(zkString_v3("b")));
    EXPECT_FALSE(d.hasProperty(zkString_v3("inner")));
    EXPECT_EQ("new", d.getProperty(zkString_v3("keep")).getStringSTL());
    EXPECT_EQ("stays", d.getProperty(zkString_v3("other")).getStringSTL());
    EXPECT_EQ("two", zkDictionary(node).getProperty(zkString_v3("a")).getStringSTL());

    // A property without a name stops the reading; what was read before it stays.
    zkXMLNode const unnamed = element(
        counter, zkXMLElement::kDictionary, {},
        {element(counter, zkXMLElement::kProperty, {{id, "a"}}, {text(counter, "1")}),
         element(counter, zkXMLElement::kProperty, {{id, ""}}, {text(counter, "2")})});
    zkDictionary partial;
    zkException const e = caught([&] { partial.setUp(unnamed); });
    EXPECT_EQ(zkErrorConstants::kPropertyKeyInvalid, e.getErrorID());
    // No details come with this error, unlike the refused number 12 above, which was reported.
    EXPECT_EQ("", detailsOf(e));
    // A setUp that throws leaves the object partly filled, so a caller that needs all or nothing
    // should read into a fresh dictionary.
    EXPECT_EQ("1", partial.getProperty(zkString_v3("a")).getStringSTL());
    // The braces matter: with round ones this would declare a new variable called unnamed and
    // never read the node.
    EXPECT_THROW(zkDictionary{unnamed}, zkException);
}
