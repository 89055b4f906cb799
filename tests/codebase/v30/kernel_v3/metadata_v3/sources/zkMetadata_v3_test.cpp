/*
 * Tests the string-keyed dictionary and the metadata object that groups such dictionaries by name.
 * Values are stored as text whatever type they are set with, and the typed getters parse that text
 * again, so most cases write one type and then inspect the text or read it back. Lookups without a
 * default throw, and errorOf turns the exception into an ID to compare. The closing tests fill
 * both classes from markup nodes, where elements lacking a usable id are dropped.
 */
#include "zkMetadata_v3.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkXMLConstants.h"

#include "../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;

namespace {

// Returns 0 when nothing is thrown, so a missing exception shows up as a mismatch with the
// expected ID. Exceptions of other types are not caught and fail the test.
long errorOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkExceptionRuntime_v3 const& e) {
        return e.getErrorID();
    }
    return 0;
}

// Shares its name with the zkMarkupTest helper brought in further down. The arguments tell them
// apart: a zkString_v3 is converted here, while a node counter with a literal builds a text node.
std::string text(zkString_v3 const& s)
{
    return s.getStringSTL();
}

} // namespace

TEST(zkDictionary_v3, TypedSettersReplaceEarlierValues)
{
    // Each row states the text left in the dictionary after the write. Doubles keep six
    // significant digits, so 3.14159265 becomes 3.14159. The literal row matters because a char
    // pointer converts to bool more readily than to a string class: picking the bool setter would
    // store "true" instead of "abc".
    struct Case {
        char const* label;
        std::function<void(zkDictionary_v3&)> write;
        char const* stored;
    } const cases[] = {
        {"text", [](zkDictionary_v3& d) { d.set("k", zkString_v3("abc")); }, "abc"},
        {"literal text", [](zkDictionary_v3& d) { d.set("k", "abc"); }, "abc"},
        {"double", [](zkDictionary_v3& d) { d.set("k", 3.14159265); }, "3.14159"},
        {"long", [](zkDictionary_v3& d) { d.set("k", -12L); }, "-12"},
        {"int", [](zkDictionary_v3& d) { d.set("k", 7); }, "7"},
        {"unsigned", [](zkDictionary_v3& d) { d.set("k", 4294967295UL); }, "4294967295"},
        {"true", [](zkDictionary_v3& d) { d.set("k", true); }, "true"},
        {"false", [](zkDictionary_v3& d) { d.set("k", false); }, "false"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkDictionary_v3 d;
        // An existing value is put in first so that a setter which merely inserts, and leaves a
        // present key alone, would be caught with "old".
        d.set("k", zkString_v3("old"));
        c.write(d);
        EXPECT_EQ(text(d.getAsString("k")), c.stored);
    }
}

// A truth value written over an existing one wins, like every other type.
TEST(zkDictionary_v3, BoolReplacesExistingValue)
{
    zkDictionary_v3 d;
    d.set("flag", false);
    d.set("flag", true);
    EXPECT_TRUE(d.getAsBool("flag"));
    // The type may change with a write: the key held a truth value and now reads back as a number.
    d.set("flag", 1.5);
    EXPECT_DOUBLE_EQ(d.getAsReal("flag"), 1.5);
}

TEST(zkDictionary_v3, ReadersConvertStoredText)
{
    zkDictionary_v3 d;
    // Number parsing skips leading blanks and stops at the first character that does not fit, so "
    // 42abc" gives 42.
    d.set("n", zkString_v3("  42abc"));
    d.set("x", zkString_v3("no number"));
    d.set("T", zkString_v3("TRUE"));
    d.set("yes", zkString_v3("yes"));
    d.set("one", zkString_v3("1"));
    EXPECT_EQ(d.getAsSInt("n"), 42);
    EXPECT_EQ(d.getAsUInt("n"), 42u);
    EXPECT_DOUBLE_EQ(d.getAsReal("n"), 42.0);
    // Text without a number reads as 0 and does not throw, so a caller cannot tell it from a
    // stored zero.
    EXPECT_EQ(d.getAsSInt("x"), 0);
    EXPECT_TRUE(d.getAsBool("T"));
    // The word "true" is accepted in capitals, but "yes" and "1" read as false. A flag written as
    // a number would therefore be lost.
    EXPECT_FALSE(d.getAsBool("yes"));
    EXPECT_FALSE(d.getAsBool("one"));
}

TEST(zkDictionary_v3, MissingKeyThrowsFromEveryGetterWithoutDefault)
{
    zkDictionary_v3 const d;
    // Every typed getter is listed because each one has to report the missing key itself instead
    // of parsing an empty text into 0 or false.
    std::function<void()> const calls[] = {
        [&] { d.getAsString("k"); }, [&] { d.getAsReal("k"); },  [&] { d.getAsSInt("k"); },
        [&] { d.getAsUInt("k"); },   [&] { d.getAsBool("k"); },  [&] { d.getAsColor("k"); },
        [&] { d.getAsRect2D("k"); },
    };
    for (auto const& call : calls)
        EXPECT_EQ(errorOf(call), zkErrorConstants::kPropertyMissing);
}

TEST(zkDictionary_v3, DefaultsAnswerMissingKeys)
{
    // The dictionary is const, so a default is handed back without being stored under the key.
    zkDictionary_v3 const d;
    EXPECT_EQ(text(d.getAsString("k", zkString_v3("dflt"))), "dflt");
    EXPECT_DOUBLE_EQ(d.getAsReal("k", 2.5), 2.5);
    EXPECT_EQ(d.getAsSInt("k", -3L), -3);
    EXPECT_EQ(d.getAsUInt("k", 9UL), 9u);
    EXPECT_TRUE(d.getAsBool("k", true));
    EXPECT_EQ(d.getAsRect2D("k", zkRect2D(1, 2, 3, 4)), zkRect2D(1, 2, 3, 4));
}

// Colours are written in a form the colour getter reads back, both RGB and CMYK.
TEST(zkDictionary_v3, ColoursReadBackWhatWasWritten)
{
    zkColor rgb(0.2, 0.4, 0.6, 0.5);
    zkColor cmyk;
    cmyk.setCMYKColor(0.1, 0.2, 0.3, 0.4, 1.0);
    struct Case {
        char const* label;
        zkColor color;
        char const* prefix;
    } const cases[] = {{"rgb", rgb, "rgb "}, {"cmyk", cmyk, "cmyk "}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkDictionary_v3 d;
        d.set("c", c.color);
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // test for the prefix.
        EXPECT_EQ(text(d.getAsString("c")).rfind(c.prefix, 0), 0u);
        EXPECT_EQ(text(d.getAsString("c")).find('%'), std::string::npos);
        zkColor const back = d.getAsColor("c");
        // The colour has passed through text, so the channels are compared with a tolerance. The
        // CMYK case is compared through its RGB values as well.
        EXPECT_NEAR(back.getRGBRed(), c.color.getRGBRed(), 1e-5);
        EXPECT_NEAR(back.getRGBGreen(), c.color.getRGBGreen(), 1e-5);
        EXPECT_NEAR(back.getRGBBlue(), c.color.getRGBBlue(), 1e-5);
        EXPECT_NEAR(back.getAlpha(), c.color.getAlpha(), 1e-5);
    }
    zkDictionary_v3 d;
    d.set("hex", zkString_v3("#FF8000"));
    // The middle pair of hex digits is green: 80 in hexadecimal is 8 * 16 = 128.
    EXPECT_EQ(d.getAsColor("hex").getRGBGreen255(), 128u);
}

TEST(zkDictionary_v3, RectanglesReadBack)
{
    zkDictionary_v3 d;
    d.set("r", zkRect2D(1.5, 2, 30, 40));
    EXPECT_EQ(d.getAsRect2D("r"), zkRect2D(1.5, 2, 30, 40));
}

TEST(zkDictionary_v3, EqualityIgnoresIdentifierAndListsInKeyOrder)
{
    zkDictionary_v3 a;
    a.setIdentifier("one");
    // The keys go in as b, a here and as a, b in the other dictionary, under different
    // identifiers. Neither difference may affect equality, and the listing comes out sorted by
    // key.
    a.set("b", zkString_v3("2"));
    a.set("a", zkString_v3("1"));
    zkDictionary_v3 b;
    b.setIdentifier("two");
    b.set("a", zkString_v3("1"));
    b.set("b", zkString_v3("2"));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(text(a.toString()), "a: 1\nb: 2\n");
    b.set("b", zkString_v3("3"));
    EXPECT_TRUE(a != b);
    // The clone is owned by the caller and is compared before the original is cleared.
    std::unique_ptr<zkDictionary_v3> clone(a.clone());
    EXPECT_TRUE(*clone == a);
    a.clear();
    EXPECT_TRUE(a.isEmpty());
    // Clearing removes the entries but leaves the identifier in place.
    EXPECT_EQ(text(a.getIdentifier()), "one");
}

// A key is its text: the form, encoding tag or direction it arrives with does not matter.
TEST(zkDictionary_v3, KeysAreTheirTextsInAnyForm)
{
    zkDictionary_v3 a;
    a.set(zkString_v3(L"k\u00E9y", zkString_v3::kEncodingUTF8), zkString_v3("1"));
    zkDictionary_v3 b;
    // The bytes C3 A9 are the UTF-8 form of U+00E9, the same character as the wide literal above.
    // The lookups below spell it as the single byte E9 and as a 16-bit unit, and all of them must
    // reach one entry.
    b.set(zkString_v3(std::vector<unsigned char>{'k', 0xC3, 0xA9, 'y'}), zkString_v3("1"));
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.has(zkString_v3("k\xE9y")));
    EXPECT_EQ(a.getAsSInt(zkString_v3(std::vector<unsigned short>{'k', 0xE9, 'y'})), 1);
    // Writing through another spelling has to replace the entry. If the forms were separate keys,
    // the listing would show two lines.
    b.set(zkString_v3("k\xE9y"), zkString_v3("2"));
    EXPECT_EQ(text(b.toString()), "k\xE9y: 2\n");

    zkMetadata_v3 m;
    m.set(zkString_v3(L"doc", zkString_v3::kEncodingUTF8), zkString_v3("k"), zkString_v3("v"));
    EXPECT_TRUE(m.hasDictionary(zkString_v3("doc")));
    EXPECT_TRUE(m.has(zkString_v3(std::vector<unsigned char>{'d', 'o', 'c'}), zkString_v3(L"k")));
}

TEST(zkDictionary_v3, PasswordsAreMaskedInListingsAndDumps)
{
    zkDictionary_v3 d;
    d.set(zkMetadata_v3::kPDFOwnerPassword, zkString_v3("s3cret"));
    d.set(zkMetadata_v3::kPDFUserPassword, zkString_v3("hunter2"));
    // Masking applies to output only: the getter still returns the real password, which callers
    // need.
    EXPECT_EQ(text(d.getAsString(zkMetadata_v3::kPDFOwnerPassword)), "s3cret");
    std::string const listing = text(d.toString());
    std::string const dump = text(d.serialize(2, 3, 1, 0, ""));
    // Both kinds of output are searched for both passwords, since hiding them in one place would
    // not cover the other.
    for (std::string const& out : {listing, dump}) {
        EXPECT_EQ(out.find("s3cret"), std::string::npos);
        EXPECT_EQ(out.find("hunter2"), std::string::npos);
    }
}

TEST(zkMetadata_v3, MissingDictionaryThrowsBeforeMissingKey)
{
    zkMetadata_v3 m;
    // Asking with has() must not create the dictionary as a side effect, which the isEmpty() check
    // confirms.
    EXPECT_FALSE(m.has(zkDictionary_v3::kFile, zkMetadata_v3::kImageWidth));
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(errorOf([&] { m.getAsReal(zkDictionary_v3::kFile, zkMetadata_v3::kImageWidth); }),
              zkErrorConstants::kDictionaryMissing);
    EXPECT_EQ(errorOf([&] { m.getDictionary(zkDictionary_v3::kFile); }),
              zkErrorConstants::kDictionaryMissing);
    // Writing another key brings the dictionary into being, so the same read as before now fails
    // one step later, on the key instead of the dictionary.
    m.set(zkDictionary_v3::kFile, zkMetadata_v3::kFileName, zkString_v3("a.png"));
    EXPECT_EQ(errorOf([&] { m.getAsReal(zkDictionary_v3::kFile, zkMetadata_v3::kImageWidth); }),
              zkErrorConstants::kPropertyMissing);
}

TEST(zkMetadata_v3, DefaultsDoNotCreateDictionaries)
{
    zkMetadata_v3 const m;
    // Neither the dictionary nor the key exists, and the default covers both cases without adding
    // either.
    EXPECT_EQ(m.getAsSInt("name", "key", 7L), 7);
    EXPECT_FALSE(m.hasDictionary("name"));
}

TEST(zkMetadata_v3, SetCreatesDictionaryAndKeepsWidthAndHeightApart)
{
    zkMetadata_v3 m;
    m.set(zkDictionary_v3::kFile, zkMetadata_v3::kImageWidth, 640.0);
    m.set(zkDictionary_v3::kFile, zkMetadata_v3::kImageHeight, 480.0);
    m.set(zkDictionary_v3::kImage, zkMetadata_v3::kEncodingID, 2L);
    EXPECT_TRUE(m.hasDictionary("$FILE"));
    // A dictionary created by set() is known by its name in the metadata alone; its own identifier
    // stays empty. One read from markup does carry its id, as a later test shows.
    EXPECT_TRUE(m.getDictionary("$FILE").getIdentifier().isEmpty());
    EXPECT_DOUBLE_EQ(m.getAsReal(zkDictionary_v3::kFile, zkMetadata_v3::kImageWidth), 640.0);
    EXPECT_DOUBLE_EQ(m.getAsReal(zkDictionary_v3::kFile, zkMetadata_v3::kImageHeight), 480.0);
    EXPECT_EQ(m.getAsSInt(zkDictionary_v3::kImage, zkMetadata_v3::kEncodingID), 2);
    m.set("$OBJECT", "$kObjectName", true);
    // The second write is false on purpose: it has to replace the stored true.
    m.set("$OBJECT", "$kObjectName", false);
    EXPECT_FALSE(m.getAsBool("$OBJECT", "$kObjectName"));
}

TEST(zkMetadata_v3, SetDictionaryReplacesAndClearEmpties)
{
    zkMetadata_v3 m;
    zkDictionary_v3 d;
    d.set("k", zkString_v3("v"));
    m.setDictionary("D", d);
    m.set("E", "k", zkString_v3("w"));
    // Each dictionary is listed under its name and closed by a blank line, with D ahead of E.
    EXPECT_EQ(text(m.toString()), "Dictionary ID: D\nk: v\n\nDictionary ID: E\nk: w\n\n");
    zkMetadata_v3 const copy(m);
    // The empty dictionary replaces D as a whole and is not merged into it, so the key k
    // disappears. The copy taken just before must keep its own contents.
    m.setDictionary("D", zkDictionary_v3());
    EXPECT_FALSE(m.has("D", "k"));
    EXPECT_TRUE(copy.has("D", "k"));
    m.clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_FALSE(m.hasDictionary("E"));
}

TEST(zkMetadata_v3, KeyTextsAreDistinct)
{
    // A set of strings drops duplicates by their text, so two constants with the same text would
    // leave fewer than the 11 listed. Keys that shared a text would overwrite each other inside
    // one dictionary.
    std::set<std::string> const texts = {
        zkMetadata_v3::kImageTypeID, zkMetadata_v3::kImageWidth, zkMetadata_v3::kImageHeight,
        zkMetadata_v3::kSourceRect,  zkMetadata_v3::kDestinationRect,
        zkMetadata_v3::kAnchorRect,  zkMetadata_v3::kPixelFormat, zkMetadata_v3::kEncodingID,
        zkMetadata_v3::kVariantID,   zkMetadata_v3::kFileName,    zkMetadata_v3::kObjectName,
    };
    EXPECT_EQ(texts.size(), 11u);
    EXPECT_STREQ(zkMetadata_v3::kObjectName, "$kObjectName");
    EXPECT_STREQ(zkMetadata_v3::kFilePathPOSIX, "$FilePathPOSIX");
    EXPECT_STREQ(zkMetadata_v3::kSVGDoCompress, "$SVG_COMPRESS");
}

TEST(zkMetadata_v3, DumpListsKeysButHidesPasswords)
{
    zkMetadata_v3 m;
    m.set(zkDictionary_v3::kDevice, zkMetadata_v3::kPDFUserPassword, zkString_v3("hunter2"));
    // With 0 as the third argument the dump is empty; the call below passes 1 and gets the
    // contents.
    EXPECT_TRUE(m.serialize(2, 3, 0, 0, "").isEmpty());
    std::string const dump = text(m.serialize(2, 3, 1, 0, ""));
    EXPECT_NE(dump.find("kCompanyName"), std::string::npos);
    EXPECT_EQ(dump.find("kXAMLComment"), std::string::npos);
    EXPECT_NE(dump.find("mDictionaries"), std::string::npos);
    EXPECT_EQ(dump.find("hunter2"), std::string::npos);
}

namespace {

using zkMarkupTest::element;
using zkMarkupTest::text;

// Names the id attribute, which supplies the dictionary name or the property key in the nodes
// below.
constexpr long kID = zkXMLConstants::kAttrConstID;

} // namespace

TEST(zkDictionary_v3, ReadsPropertiesFromMarkup)
{
    zkXMLNodeCounter n;
    // Two of the six children are stored. Property a has two texts and keeps the last, "2";
    // property b skips its comment and takes "x". Dropped are the properties with a missing or
    // empty id, the one holding a comment alone, and the child that is no property. Of the two ids
    // on the dictionary itself the later one, "D", wins.
    zkXMLNode const node = element(
        n, zkXMLElement::kDictionary, {{kID, "first"}, {kID, "D"}},
        {
            element(n, zkXMLElement::kProperty, {{kID, "a"}}, {text(n, "1"), text(n, "2")}),
            element(n, zkXMLElement::kProperty, {{kID, "b"}},
                    {zkXMLNode(n, zkXMLElement::kXMLComment, zkString_v3("c")), text(n, "x")}),
            element(n, zkXMLElement::kProperty, {}, {text(n, "no key")}),
            element(n, zkXMLElement::kProperty, {{kID, ""}}, {text(n, "empty key")}),
            element(n, zkXMLElement::kProperty, {{kID, "only comment"}},
                    {zkXMLNode(n, zkXMLElement::kXMLComment, zkString_v3("c"))}),
            element(n, zkXMLElement::kMetadata, {{kID, "skipped"}}, {text(n, "y")}),
        });
    zkDictionary_v3 d;
    d.setUp(node);
    EXPECT_EQ(text(d.getIdentifier()), "D");
    EXPECT_EQ(text(d.toString()), "a: 2\nb: x\n");
}

TEST(zkDictionary_v3, PropertyElementSetsItsOwnValue)
{
    zkXMLNodeCounter n;
    zkDictionary_v3 d;
    // A plain text node has no id to serve as key, so setting from it changes nothing.
    d.set(zkXMLNode(n, zkXMLElement::kXMLPCDATA, zkString_v3("no id")));
    EXPECT_TRUE(d.isEmpty());
    // Here the first id wins, unlike the id of a dictionary element, where the last one does. The
    // key is stored although the element has no text, whereas setUp() leaves out a property
    // without text.
    d.set(element(n, zkXMLElement::kProperty, {{kID, "k"}, {kID, "later"}}));
    EXPECT_TRUE(d.has("k"));
    EXPECT_FALSE(d.has("later"));
}

// The dictionaries of a markup "metadata" element are kept under their ids.
TEST(zkMetadata_v3, MarkupDictionariesAreStoredByID)
{
    zkXMLNodeCounter n;
    // Of the three children just the dictionary with an id is kept. The one without an id has no
    // name to be stored under, and the property sits directly in the metadata element, outside any
    // dictionary.
    zkXMLNode const node = element(
        n, zkXMLElement::kMetadata, {{kID, "meta"}},
        {
            element(n, zkXMLElement::kDictionary, {{kID, "$OBJECT"}},
                    {element(n, zkXMLElement::kProperty, {{kID, "$kObjectName"}},
                             {text(n, "chart")})}),
            element(n, zkXMLElement::kDictionary, {},
                    {element(n, zkXMLElement::kProperty, {{kID, "lost"}}, {text(n, "v")})}),
            element(n, zkXMLElement::kProperty, {{kID, "stray"}}, {text(n, "v")}),
        });
    zkMetadata_v3 m;
    m.setUp(node);
    EXPECT_EQ(text(m.getIdentifier()), "meta");
    EXPECT_EQ(text(m.getAsString("$OBJECT", "$kObjectName")), "chart");
    EXPECT_EQ(text(m.getDictionary("$OBJECT").getIdentifier()), "$OBJECT");
    EXPECT_FALSE(m.hasDictionary(""));
    EXPECT_EQ(text(m.toString()), "Dictionary ID: $OBJECT\n$kObjectName: chart\n\n");
    // Reading the same node a second time, now through set(), must give the same listing: the id
    // is the key, so no second entry appears.
    m.set(node);
    EXPECT_EQ(text(m.toString()), "Dictionary ID: $OBJECT\n$kObjectName: chart\n\n");
}
