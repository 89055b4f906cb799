/*
 * Tests zkPDFFontEncoding as an object: what its constructors set, the PDF text that getData
 * writes, equality and copying, replacement of the map, and the dump made by serialize. Without
 * differences an encoding is written as a plain name; with them it becomes a dictionary. The
 * private table of glyph name corrections is checked through the dump. One test sets the global
 * gRefusedSize to make an allocation fail, and must leave it at zero for the code that runs after
 * it.
 */
#include <gtest/gtest.h>

#include <map>
#include <new>
#include <set>
#include <string>

#include "../../../../../../zkRefusedAllocation.h"
#include "zkPDFConstants.h"
#include "zkPDFFontEncoding.h"

using zkGRAPH::zkPDFFontEncoding;
using zkGRAPH::zkString_v3;

namespace {

using zkCodeMap = std::map<long, zkString_v3>;

// Lets the tests write maps as literals. The result is ordered by code, whatever order the entries
// are written in.
zkCodeMap names(std::map<long, char const*> const& entries)
{
    zkCodeMap result;
    for (auto const& [code, name] : entries)
        result[code] = zkString_v3(name);
    return result;
}

} // namespace

// Each row constructs an encoding without differences, so what getData returns is a bare name and
// not a dictionary.
TEST(zkPDFFontEncoding, ConstructorsAndTheirEncodingValue)
{
    struct {
        char const* title;
        zkPDFFontEncoding encoding;
        // False for the implicit base encoding, which the default constructor also uses, and true
        // for other values, even one like 1252 that is no base encoding constant.
        bool hasBase;
        // An encoding is empty when it has neither a base encoding nor differences. Here that is
        // simply the opposite of hasBase; the next test shows that differences alone make it
        // non-empty.
        bool isEmpty;
        long mapID;
        unsigned long entries;
        // StandardEncoding is also what an implicit or unrecognised base is written as, so this
        // text alone does not tell those cases apart.
        char const* data;
    } const cases[] = {
        {"default", zkPDFFontEncoding(), false, true, 1252, 251, "/StandardEncoding"},
        {"WinAnsi", zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding), true, false, 1252, 251,
         "/WinAnsiEncoding"},
        // The PDF device passes the map id where the base encoding goes.
        {"1252 as base", zkPDFFontEncoding(zkPDFFontEncoding::kEncoding_CP1252), true, false, 1252, 251,
         "/StandardEncoding"},
        {"MacRoman with KOI8-U",
         zkPDFFontEncoding(zkPDFFontEncoding::kMacRomanEncoding, zkPDFFontEncoding::kEncoding_KOI8_U), true,
         false, 82, 256, "/MacRomanEncoding"},
        {"MacExpert", zkPDFFontEncoding(zkPDFFontEncoding::kMacExpertEncoding, 88597), true, false, 88597,
         250, "/MacExpertEncoding"},
        {"implicit with Greek", zkPDFFontEncoding(zkPDFFontEncoding::kImplicitBaseEncoding, 88597), false,
         true, 88597, 250, "/StandardEncoding"},
        {"standard with 1256", zkPDFFontEncoding(zkPDFFontEncoding::kStandardEncoding, 1256), true, false,
         1256, 251, "/StandardEncoding"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.encoding.hasBaseEncoding(), c.hasBase);
        EXPECT_EQ(c.encoding.isEmpty(), c.isEmpty);
        EXPECT_FALSE(c.encoding.hasDifferences());
        EXPECT_EQ(c.encoding.getEncodingMapID(), c.mapID);
        EXPECT_EQ(c.encoding.getEncodingMap().size(), c.entries);
        EXPECT_EQ(c.encoding.getData().getStringSTL(), c.data);
        // No constructor assigns an object number; it stays undefined until setObjectID is called.
        EXPECT_EQ(c.encoding.getObjectID(), zkGRAPH::zkPDFConstants::kUndefined);
    }
}

TEST(zkPDFFontEncoding, DifferencesWriteAnEncodingDictionary)
{
    // Given out of order on purpose of the check: the output must list the codes ascending, 65,
    // 66, 67.
    zkCodeMap const differences = names({{67, "C"}, {65, "A"}, {66, "B"}});
    zkPDFFontEncoding const implicit(zkPDFFontEncoding::kImplicitBaseEncoding, 1252, differences);
    EXPECT_FALSE(implicit.isEmpty());
    EXPECT_TRUE(implicit.hasDifferences());
    // Each code before its own name; no /BaseEncoding without a base encoding.
    EXPECT_EQ(implicit.getData().getStringSTL(),
              "<< /Type /Encoding /Differences [65 /A 66 /B 67 /C] >>");

    zkPDFFontEncoding withBase(zkPDFFontEncoding::kWinAnsiEncoding, 1252, differences);
    EXPECT_EQ(withBase.getData().getStringSTL(),
              "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [65 /A 66 /B 67 /C] >>");
    // A base encoding that is no constant is written as the standard one.
    withBase.setBaseEncoding(1252);
    EXPECT_EQ(withBase.getData().getStringSTL(),
              "<< /Type /Encoding /BaseEncoding /StandardEncoding /Differences [65 /A 66 /B 67 /C] >>");
}

// In a PDF name, a byte that cannot stand for itself is written as # and two hexadecimal digits.
// The rows cover the delimiters, the space, the # sign itself and bytes beyond ASCII. A slash at
// the start is taken as the name's own and not doubled, while one inside the name is escaped, so
// a/b(c) becomes /a#2Fb#28c#29.
TEST(zkPDFFontEncoding, DifferencesAreWrittenAsEscapedNames)
{
    struct {
        char const* stored;
        char const* written;
    } const cases[] = {
        {"Euro", "/Euro"},
        {"/space", "/space"},
        {"two words", "/two#20words"},
        {"a/b(c)", "/a#2Fb#28c#29"},
        {"50%#", "/50#25#23"},
        {"<[{}]>", "/#3C#5B#7B#7D#5D#3E"},
        {"caf\xC3\xA9", "/caf#C3#A9"},
        {"", "/"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.stored);
        zkCodeMap differences;
        // Stored as UTF-8, so the accented letter counts as two bytes and each is escaped by
        // itself, as #C3#A9. The code 32 is just a place to put the name.
        differences[32] = zkString_v3(c.stored, zkString_v3::kEncodingUTF8);
        zkPDFFontEncoding const encoding(zkPDFFontEncoding::kImplicitBaseEncoding, 1252, differences);
        EXPECT_EQ(encoding.getData().getStringSTL(),
                  std::string("<< /Type /Encoding /Differences [32 ") + c.written + "] >>");
    }
}

TEST(zkPDFFontEncoding, HoldsTheGlyphNameCorrections)
{
    zkPDFFontEncoding const encoding;
    // The corrections have no accessor used here, so the test reads them from the text dump.
    std::string const dump = encoding.serialize(2, 1, 1, 0, zkString_v3()).getStringSTL();
    std::map<std::string, std::string> const expected = {
        {"Edot", "Edotaccent"}, {"edot", "edotaccent"}, {"Idot", "Idotaccent"}, {"Zdot", "Zdotaccent"},
        {"zdot", "zdotaccent"}, {"Odblacute", "Ohungarumlaut"}, {"odblacute", "ohungarumlaut"},
        {"Udblacute", "Uhungarumlaut"}, {"udblacute", "uhungarumlaut"}, {"Gcedilla", "Gcommaaccent"},
        {"gcedilla", "gcommaaccent"}, {"Kcedilla", "Kcommaaccent"}, {"kcedilla", "kcommaaccent"},
        {"Lcedilla", "Lcommaaccent"}, {"lcedilla", "lcommaaccent"}, {"Ncedilla", "Ncommaaccent"},
        {"ncedilla", "ncommaaccent"}, {"Rcedilla", "Rcommaaccent"}, {"rcedilla", "rcommaaccent"},
        {"Scedilla", "Scommaaccent"}, {"scedilla", "scommaaccent"}, {"Tcedilla", "Tcommaaccent"},
        {"tcedilla", "tcommaaccent"}, {"Dslash", "Dcroat"}, {"dslash", "dcroat"}, {"Dmacron", "Dcroat"},
        {"dmacron", "dcroat"}, {"combininggraveaccent", "gravecomb"}, {"combininghookabove", "hookabovecomb"},
        {"combiningtildeaccent", "tildecomb"}, {"combiningacuteaccent", "acutecomb"},
        {"combiningdotbelow", "dotbelowcomb"}, {"dongsign", "dong"},
    };
    // A std::map drops repeated keys, so this confirms that the list above really holds 33
    // different ones before it is used as a count.
    ASSERT_EQ(expected.size(), 33UL);
    unsigned long listed = 0;
    // Counts how often the field name occurs, which is once for each correction. This finds a
    // surplus entry, which the search for the expected pairs below would miss.
    for (std::string::size_type at = dump.find("mGlyphNameCorrections"); at != std::string::npos;
         at = dump.find("mGlyphNameCorrections", at + 1))
        ++listed;
    EXPECT_EQ(listed, expected.size());
    // Looks for key and value as one text, so a key listed with the wrong value fails as well.
    for (auto const& [key, value] : expected)
        EXPECT_NE(dump.find(key + " | " + value), std::string::npos) << key;
}

TEST(zkPDFFontEncoding, MacGlyphNamesFollowThePostTableOrder)
{
    // An assertion, because the checks below index the array up to 257.
    ASSERT_EQ(zkPDFFontEncoding::kNumOfMacGlyphNames, 258UL);
    struct {
        unsigned long index;
        char const* name;
    } const cases[] = {
        {0, ".notdef"}, {1, ".null"}, {2, "nonmarkingreturn"}, {3, "space"}, {10, "quotesingle"},
        {36, "A"}, {68, "a"}, {97, "asciitilde"}, {98, "Adieresis"}, {130, "dagger"}, {151, "mu"},
        {159, "Omega"}, {168, "Delta"}, {172, "nonbreakingspace"}, {210, "apple"}, {215, "dotlessi"},
        {239, "minus"}, {247, "franc"}, {250, "Idotaccent"}, {257, "dcroat"},
    };
    // From the space to the tilde the index is the ASCII code less 29: A is 65 and sits at 36, the
    // tilde is 126 and sits at 97. The remaining rows sample the part where no such rule holds.
    for (auto const& c : cases)
        EXPECT_STREQ(zkPDFFontEncoding::kMacGlyphNames[c.index], c.name) << c.index;
    // Copied into strings so that names are compared by text and not by address. 258 distinct
    // values mean that no name occurs twice.
    std::set<std::string> distinct(zkPDFFontEncoding::kMacGlyphNames,
                                   zkPDFFontEncoding::kMacGlyphNames + zkPDFFontEncoding::kNumOfMacGlyphNames);
    EXPECT_EQ(distinct.size(), 258UL);
}

// Equality depends on base encoding, map id, map and differences. The checks change one of them at
// a time where they can.
TEST(zkPDFFontEncoding, EqualityAndCopies)
{
    zkCodeMap const differences = names({{128, "Euro"}});
    zkPDFFontEncoding a(zkPDFFontEncoding::kWinAnsiEncoding, 1252, differences);
    zkPDFFontEncoding b(zkPDFFontEncoding::kWinAnsiEncoding, 1252, differences);
    // The object number says where the encoding is written, not what it is, so it does not take
    // part in the comparison.
    b.setObjectID(7);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.getObjectID(), 7);

    // Glyph names are case-sensitive: euro and Euro are different.
    b.setDifferences(names({{128, "euro"}}));
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding, 88591, differences));
    EXPECT_FALSE(a == zkPDFFontEncoding(zkPDFFontEncoding::kMacRomanEncoding, 1252, differences));
    // Same names, another id: still another encoding.
    EXPECT_FALSE(zkPDFFontEncoding(0, 1256) == zkPDFFontEncoding(0, 1252));

    zkPDFFontEncoding copy(a);
    EXPECT_TRUE(copy == a);
    // Changing the copy must leave the source as it was, which the text written for it confirms.
    copy.setBaseEncoding(zkPDFFontEncoding::kMacExpertEncoding);
    EXPECT_EQ(a.getData().getStringSTL(),
              "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [128 /Euro] >>");

    // Starts as KOI8-U with 256 entries, so the 251 checked below show that assignment replaced
    // the map instead of merging into it.
    zkPDFFontEncoding assigned(zkPDFFontEncoding::kStandardEncoding, 82);
    assigned = a;
    EXPECT_TRUE(assigned == a);
    EXPECT_EQ(assigned.getEncodingMap().size(), 251UL);
    // Assigns the object to itself through a reference; its contents must survive.
    zkPDFFontEncoding& self = assigned;
    assigned = self;
    EXPECT_TRUE(assigned == a);
    // Uses the object's own map as the new differences, and that map must come out unchanged.
    assigned.setDifferences(assigned.getEncodingMap());
    EXPECT_EQ(assigned.getEncodingMap().size(), 251UL);
}

TEST(zkPDFFontEncoding, GivenMapReplacesTheCodePageMap)
{
    zkPDFFontEncoding encoding;
    encoding.setEncodingMap(zkPDFFontEncoding::kEncoding_ISO_8859_1, zkCodeMap());
    // A given map is taken as it is. An empty one stays empty and is not filled from the page that
    // the id names.
    EXPECT_TRUE(encoding.getEncodingMap().empty());
    EXPECT_EQ(encoding.getEncodingMapID(), 88591);

    // The key -1 is no character code, yet a given map may contain it.
    zkCodeMap const own = names({{-1, "minusone"}, {65, "A"}});
    encoding.setEncodingMap(81, own);
    // The new map comes from the object itself, so the setter must not lose the entries while
    // replacing them. Only the id changes, from 81 to 82.
    encoding.setEncodingMap(82, encoding.getEncodingMap());
    EXPECT_EQ(encoding.getEncodingMap(), own);
    EXPECT_EQ(encoding.getEncodingMapID(), 82);
    // Switching code page starts afresh, so a key outside the codes does not survive it.
    encoding.setEncodingMap(82);
    EXPECT_EQ(encoding.getEncodingMap(), zkPDFFontEncoding(0, 82).getEncodingMap());
}

// A switch that runs out of memory must leave both the map and the id untouched, which means that
// neither may be changed until the new map is complete.
TEST(zkPDFFontEncoding, FailedSwitchKeepsTheEncodingAsItWas)
{
    using zkNode = std::_Rb_tree_node<zkCodeMap::value_type>;
    zkPDFFontEncoding encoding(zkPDFFontEncoding::kWinAnsiEncoding, zkPDFFontEncoding::kEncoding_KOI8_U);
    // Copied before the refusal is armed, so this allocation cannot be the one that fails.
    zkPDFFontEncoding const before(encoding);

    // Armed with the size of a map node, so the failure strikes while a map of names is being
    // built. The node type is internal to libstdc++, which ties this test to that library.
    gRefusedSize = sizeof(zkNode);
    EXPECT_THROW(encoding.setEncodingMap(zkPDFFontEncoding::kEncoding_ISO_8859_7), std::bad_alloc);
    // Zero shows that the refusal was used up by the call above, so the exception came from there.
    // It also means it has to be armed again for the next attempt.
    EXPECT_EQ(gRefusedSize, 0UL);
    EXPECT_TRUE(encoding == before);
    EXPECT_EQ(encoding.getEncodingMapID(), zkPDFFontEncoding::kEncoding_KOI8_U);

    gRefusedSize = sizeof(zkNode);
    EXPECT_THROW(encoding.setEncodingMap(88591, names({{65, "A"}})), std::bad_alloc);
    // Cleared before the comparison, so that no later allocation of that size is refused.
    gRefusedSize = 0;
    EXPECT_TRUE(encoding == before);

    // The next switch succeeds as usual.
    encoding.setEncodingMap(zkPDFFontEncoding::kEncoding_ISO_8859_7);
    EXPECT_TRUE(encoding == zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding, 88597));
}

// Looks for a few fragments instead of comparing the whole dump, so its layout may change as long
// as constants, map entries and corrections still appear.
TEST(zkPDFFontEncoding, SerializeDumpsConstantsAndMaps)
{
    zkPDFFontEncoding const encoding(zkPDFFontEncoding::kImplicitBaseEncoding, 88597, names({{32, "space"}}));
    // With 0 as the third argument the result is empty; the call below differs only in passing 1
    // there and gets the full dump.
    EXPECT_TRUE(encoding.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = encoding.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL();
    // Codes are dumped in decimal: 161 is 0xA1, where ISO 8859-7 has quoteleft. That fragment
    // shows that the Greek map was dumped and not the one for Windows-1252.
    for (char const* part : {"kImplicitBaseEncoding", "kEncoding_KOI8_U", "kNumOfMacGlyphNames",
                             "nonmarkingreturn", "mEncodingMapID", "161 | quoteleft", "32 | space",
                             "Dmacron | Dcroat"})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
}
