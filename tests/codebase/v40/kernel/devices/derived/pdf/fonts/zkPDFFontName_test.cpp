/*
 * Checks how a font name turns a family and two style flags into the keys used to look for font
 * files. The base key is the lower-cased family, with some run-together families folded into a
 * standard one, and the style adds a suffix to it. The tests cover the table of keys, the default
 * name, the setters, equality and the text dump. Keys are derived data, so each setter must bring
 * them up to date.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkPDFFontName.h"

using zkGRAPH::zkPDFFontName;
using zkGRAPH::zkString_v3;

namespace {

struct zkKeyCase {
    char const* family;
    bool isBold;
    bool isItalic;
    char const* keyBase;
    char const* key;
    char const* key2;
};

// Folding happens after lower-casing and only for whole run-together families.
zkKeyCase const kKeyCases[] = {
    {"Arial", true, false, "helvetica", "helveticaB", "helveticaBD"},
    {"ARIALMT", false, false, "helvetica", "helvetica", "helvetica"},
    {"Arial Narrow", false, false, "arial narrow", "arial narrow", "arial narrow"},
    {"CourierNew", false, true, "courier", "courierI", "courierI"},
    {"CourierNewPSMT", true, true, "courier", "courierBI", "courierZ"},
    {"Courier New", false, true, "courier new", "courier newI", "courier newI"},
    {"TimesNewRoman", false, false, "times", "times", "times"},
    {"TimesNewRomanPS", true, false, "times", "timesB", "timesBD"},
    {"timesnewromanpsmt", false, true, "times", "timesI", "timesI"},
    {"Times New Roman", false, false, "times new roman", "times new roman", "times new roman"},
    {"Verdana", true, true, "verdana", "verdanaBI", "verdanaZ"},
    {"Symbol", false, false, "symbol", "symbol", "symbol"},
    {"My-Font 2", false, false, "my-font 2", "my-font 2", "my-font 2"},
    {"", true, false, "", "B", "BD"},
};

} // namespace

TEST(zkPDFFontName, KeysOfFamilyAndStyle)
{
    for (zkKeyCase const& c : kKeyCases) {
        // Adds the row to a failure message, since all rows share the same expectations.
        SCOPED_TRACE(std::string(c.family) + (c.isBold ? " bold" : "") + (c.isItalic ? " italic" : ""));
        zkPDFFontName const name(zkString_v3(c.family), c.isBold, c.isItalic);
        EXPECT_EQ(name.getFontFamily().getStringSTL(), c.family);
        EXPECT_EQ(name.getFontKeyBase().getStringSTL(), c.keyBase);
        EXPECT_EQ(name.getFontKey().getStringSTL(), c.key);
        EXPECT_EQ(name.getFontKey2().getStringSTL(), c.key2);
        // The second key counts as present for bold names only, although its getter returns a
        // usable string for the others too.
        EXPECT_EQ(name.hasFontKey2(), c.isBold);
        EXPECT_EQ(name.isRegular(), !c.isBold && !c.isItalic);
    }
}

TEST(zkPDFFontName, DefaultIsRegularHelvetica)
{
    zkPDFFontName const name;
    EXPECT_EQ(name.getFontFamily().getStringSTL(), "Helvetica");
    EXPECT_EQ(name.getFontKeyBase().getStringSTL(), "helvetica");
    EXPECT_EQ(name.getFontKey().getStringSTL(), "helvetica");
    EXPECT_EQ(name.getFontKey2().getStringSTL(), "helvetica");
    EXPECT_TRUE(name.isRegular());
    EXPECT_FALSE(name.hasFontKey2());
}

TEST(zkPDFFontName, SettersDeriveTheKeysAgain)
{
    zkPDFFontName name(zkString_v3("Times"), false, false);
    EXPECT_EQ(name.getFontKey().getStringSTL(), "times");
    // The steps build on one another: each changes one property and the rest must persist, so the
    // keys go from "times" through "timesB" to "timesBI".
    name.setIsBold(true);
    EXPECT_EQ(name.getFontKey().getStringSTL(), "timesB");
    EXPECT_EQ(name.getFontKey2().getStringSTL(), "timesBD");
    name.setIsItalic(true);
    EXPECT_EQ(name.getFontKey().getStringSTL(), "timesBI");
    EXPECT_EQ(name.getFontKey2().getStringSTL(), "timesZ");
    // The family changes while both style flags stay, hence "helveticaBI" and not "helvetica".
    name.setFontFamily(zkString_v3(zkPDFFontName::kDefaultFontFamily));
    EXPECT_EQ(name.getFontKeyBase().getStringSTL(), "helvetica");
    EXPECT_EQ(name.getFontKey().getStringSTL(), "helveticaBI");
    EXPECT_EQ(name.getFontKey2().getStringSTL(), "helveticaZ");
    // Dropping bold must also reset the second key from "helveticaZ" to the first key,
    // "helveticaI".
    name.setIsBold(false);
    EXPECT_EQ(name.getFontKey2().getStringSTL(), "helveticaI");
    EXPECT_FALSE(name.hasFontKey2());
}

TEST(zkPDFFontName, EqualityAndCopies)
{
    zkPDFFontName const arial(zkString_v3("Arial"), true, false);
    zkPDFFontName const helvetica(zkString_v3("Helvetica"), true, false);
    // Equal keys, different families: two requests.
    EXPECT_EQ(arial.getFontKey(), helvetica.getFontKey());
    // Equality compares the requested family, not the keys: both names have the key "helveticaB"
    // here.
    EXPECT_NE(arial, helvetica);
    EXPECT_FALSE(arial == helvetica);

    zkPDFFontName copy(arial);
    EXPECT_EQ(copy, arial);
    copy.setIsItalic(true);
    EXPECT_NE(copy, arial);
    // The copy has its own keys; making it italic leaves the source as it was.
    EXPECT_EQ(arial.getFontKey().getStringSTL(), "helveticaB");

    zkPDFFontName assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    // Self-assignment must keep the family, flags and keys.
    assigned = assigned;
    EXPECT_EQ(assigned.getFontKey().getStringSTL(), "helveticaBI");
}

TEST(zkPDFFontName, SerializeNamesItsMembers)
{
    zkPDFFontName const name(zkString_v3("Verdana"), true, false);
    // With 0 as the third argument the dump is empty; with 1 it lists the members.
    EXPECT_TRUE(name.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = name.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL();
    for (char const* part : {"kStyleKeysRegular", "kStyleKeysBold", "mFontFamily", "mFontKeyBase",
                             "mFontKey2", "verdanaBD", "mIsItalic"})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
}
