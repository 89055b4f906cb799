/*
 * Exercises the record of font metrics: the defaults it reads back, the flags word and, above all,
 * how widths stored by glyph index become widths stored by character code. The encoding leads from
 * a code to a glyph name, the glyph name map leads on to an index, and the index picks the width.
 * Fonts without glyph names go through a map from characters to glyphs instead. The reordering
 * happens on the first read, even on a const record, so encoding, widths and maps have to be set
 * before that read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "zkPDFCodePageCharacters.h"
#include "zkPDFCodePageIDs.h"
#include "zkPDFFontAttributes.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

using testfonts::kCodePageMapIDs;

// Keeps the base encoding implicit, so the code page map is the one thing that varies between
// callers.
zkPDFFontEncoding encodingOf(long mapID)
{
    return zkPDFFontEncoding(zkPDFFontEncoding::kImplicitBaseEncoding, mapID);
}

TEST(zkPDFFontAttributes, FreshRecordReadsItsDefaults)
{
    zkPDFFontAttributes const record;
    // 32 is the nonsymbolic bit of the PDF font flags, which a record has until it is marked
    // symbolic.
    EXPECT_EQ(32U, record.getFontFlags());
    EXPECT_EQ(1000.0, record.getAscent());
    EXPECT_EQ(0.0, record.getCapHeight());
    EXPECT_EQ(70.0, record.getStemV());
    EXPECT_EQ(std::vector<int32_t>(256, 0), record.getCharWidths());
    // Code 300 lies past the 256 entries and reads as 0 instead of running off the list.
    EXPECT_EQ(0, record.getCharWidth(300));
    EXPECT_EQ(-1, record.getUnderlinePosition());
    EXPECT_EQ(-1, record.getUnderlineThickness());
    EXPECT_EQ(255U, record.getLastCharIndex());
    for (bool present : {record.hasLeading(), record.hasXHeight(), record.hasStemH(),
                         record.hasAvgCharWidth(), record.hasMaxCharWidth(),
                         record.hasMissingCharWidth(), record.hasCharSet(), record.hasStyle(),
                         record.hasLanguage(), record.hasFD(), record.hasCIDSet()})
        EXPECT_FALSE(present);
}

TEST(zkPDFFontAttributes, ReadDefaultsStandInForUnsetMetrics)
{
    zkPDFFontAttributes record;
    // An ascent of 0.4 is too small to count as set, so getAscent still answers 1000, while the
    // cap height falls back on the stored 0.4.
    record.setAscent(0.4);
    EXPECT_EQ(1000.0, record.getAscent());
    EXPECT_EQ(0.4, record.getCapHeight());   // the stored ascent, not the default
    record.setAscent(905);
    EXPECT_EQ(905.0, record.getCapHeight());
    record.setCapHeight(716);
    EXPECT_EQ(716.0, record.getCapHeight());
    // Without a stem width of its own the record derives one from the weight class: up to 650
    // gives 70, and 651 gives 120. An explicit value, such as the 88 below, wins over both.
    record.setWeightClass(650);
    EXPECT_EQ(70.0, record.getStemV());
    record.setWeightClass(651);
    EXPECT_EQ(120.0, record.getStemV());
    record.setStemV(88);
    EXPECT_EQ(88.0, record.getStemV());
    // Presence means "not equal to zero", not "greater than zero". A negative leading therefore
    // counts, and so does NaN, which compares unequal to 0; storing 0.0 takes the entry away
    // again.
    record.setLeading(-2.0);
    EXPECT_TRUE(record.hasLeading());
    record.setLeading(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(record.hasLeading());
    record.setLeading(0.0);
    EXPECT_FALSE(record.hasLeading());
}

TEST(zkPDFFontAttributes, FlagsWord)
{
    struct Case {
        bool fixedPitch;
        bool symbolic;
        double angle;
        uint32_t flags;
    };
    // The flags are sums of PDF bits: 1 fixed pitch, 4 symbolic, 32 nonsymbolic, 64 italic. The
    // first case is 1 + 32 + 64 = 97. An angle of 0.0005 is too close to zero to count as italic,
    // while -0.001 and NaN both count.
    Case const cases[] = {
        {true, false, -12.0, 97},
        {false, true, 0.0005, 4},
        {false, false, -0.001, 96},
        {false, false, std::numeric_limits<double>::quiet_NaN(), 96},
        {true, true, 0.0, 5},
    };
    for (Case const& c : cases) {
        zkPDFFontAttributes record;
        record.setIsFixedPitch(c.fixedPitch);
        record.setIsSymbolic(c.symbolic);
        record.setItalicAngle(c.angle);
        EXPECT_EQ(c.flags, record.getFontFlags()) << c.angle;
    }

    zkPDFFontAttributes record;
    // 34 is 32 plus a bit that the record does not derive from its own marks. Setting the angle
    // recomputes the word and drops that bit, so flags given by hand last only until the next
    // recalculation.
    record.setFontFlags(34);
    record.setItalicAngle(0);
    EXPECT_EQ(32U, record.getFontFlags());
    record.setFontFlags(34);
    EXPECT_EQ(34U, record.getFontFlags());
    record.calculateFontFlags();
    EXPECT_EQ(32U, record.getFontFlags());
}

// Glyph A at index 36 and B at 37 of 40 widths; the map names C too.
zkPDFFontAttributes latinRecord()
{
    zkPDFFontAttributes record;
    std::vector<int32_t> widths(40, 100);
    widths[36] = 667;
    widths[37] = 722;
    record.setCharWidths(widths);
    record.setGlyphNames({{zkString_v3("A"), 36}, {zkString_v3("B"), 37}, {zkString_v3("Z"), 40}});
    record.setMissingCharWidth(500);
    return record;
}

TEST(zkPDFFontAttributes, GlyphWidthsAreReorderedByCode)
{
    zkPDFFontAttributes const record = latinRecord();
    // Code 65 is named A, A is glyph 36, and widths[36] is 667. This first read reorders the whole
    // list.
    EXPECT_EQ(667, record.getCharWidth(65));
    EXPECT_EQ(722, record.getCharWidth(66));
    // The glyph map has no entry for C, so the code gets the missing width of 500, not the filler
    // 100.
    EXPECT_EQ(500, record.getCharWidth(67));
    EXPECT_EQ(500, record.getCharWidth(90));   // Z: index 40 lies beyond the 40 widths
    EXPECT_EQ(500, record.getCharWidth(0));
    // Forty widths by glyph have become one width for each code from 0 to 255.
    EXPECT_EQ(256U, record.getCharWidths().size());
    // Reordered once: the list now holds widths by code.
    EXPECT_EQ(667, record.getCharWidths()[65]);
}

TEST(zkPDFFontAttributes, WidthsByCodeAreTakenAsTheyAre)
{
    zkPDFFontAttributes record = latinRecord();
    int32_t const widths[] = {250, 333, 408};
    // The overload taking a count and a pointer expects widths already in code order, so the glyph
    // names left from latinRecord are not applied. Code 65 reads 0, neither 667 nor the missing
    // width 500, because it lies past the three entries.
    record.setCharWidths(3, widths);
    EXPECT_EQ(250, record.getCharWidth(0));
    EXPECT_EQ(408, record.getCharWidth(2));
    EXPECT_EQ(0, record.getCharWidth(3));
    EXPECT_EQ(0, record.getCharWidth(65));
}

TEST(zkPDFFontAttributes, RangesAndCodesOutsideThemAreSafe)
{
    // A code below zero in a map given whole is skipped; the codes after it still count.
    zkPDFFontEncoding encoding;
    encoding.setEncodingMap(zkPDFFontEncoding::kEncoding_CP1252,
                            {{-5, zkString_v3("A")}, {65, zkString_v3("A")}, {300, zkString_v3("B")}});
    zkPDFFontAttributes record(encoding);
    record.setCharWidths(std::vector<int32_t>{10, 20});
    record.setGlyphNames({{zkString_v3("A"), 0}, {zkString_v3("B"), 1}});
    // Code 65 leads to A, glyph 0 and width 10. Code 300 is outside the range 0 to 255 and must
    // not lengthen the list.
    EXPECT_EQ(10, record.getCharWidth(65));
    EXPECT_EQ(256U, record.getCharWidths().size());

    // A last code below the first leaves no range instead of a huge one.
    record.setFirstCharIndex(100);
    record.setLastCharIndex(10);
    record.setCharWidths(std::vector<int32_t>{10, 20});
    EXPECT_TRUE(record.getCharWidths().empty());

    // A range from 64: entry i is code 64 + i.
    record.setLastCharIndex(70);
    record.setFirstCharIndex(64);
    record.setCharWidths(std::vector<int32_t>{10, 20});
    // Codes 64 to 70 make 70 - 64 + 1 = 7 entries. Entry 1 is code 65, hence A and 10; entry 0 has
    // no glyph, and no missing width was set, so it is 0.
    ASSERT_EQ(7U, record.getCharWidths().size());
    EXPECT_EQ(10, record.getCharWidths()[1]);
    EXPECT_EQ(0, record.getCharWidths()[0]);
}

TEST(zkPDFFontAttributes, EveryCodePageMapPutsWidthsInCodeOrder)
{
    for (long mapID : kCodePageMapIDs) {
        zkPDFFontEncoding const encoding = encodingOf(mapID);
        // One glyph per name, its width telling the code it was named for first.
        std::map<zkString_v3, uint32_t> names;
        std::vector<int32_t> widths;
        for (auto const& [code, name] : encoding.getEncodingMap()) {
            // Insertion succeeds only for the first code that carries a name. Later codes with the
            // same name share that glyph, and so expect the width 1000 + the first code.
            if (names.emplace(name, static_cast<uint32_t>(widths.size())).second)
                widths.push_back(static_cast<int32_t>(1000 + code));
        }
        zkPDFFontAttributes record(encoding);
        // No glyph is -7 wide, since the widths start at 1000, so this value can only mean that no
        // glyph was found.
        record.setMissingCharWidth(-7);
        record.setCharWidths(widths);
        record.setGlyphNames(names);
        for (long code = 0; code < 256; ++code) {
            auto const entry = encoding.getEncodingMap().find(code);
            int32_t const expected = entry == encoding.getEncodingMap().end()
                                         ? -7
                                         : widths[names.at(entry->second)];
            EXPECT_EQ(expected, record.getCharWidth(static_cast<uint32_t>(code)))
                << "map " << mapID << " code " << code;
        }
    }
}

TEST(zkPDFFontAttributes, FontsWithoutGlyphNamesAreMeasuredThroughTheirCharacters)
{
    for (long mapID : kCodePageMapIDs) {
        zkPDFFontEncoding const encoding = encodingOf(mapID);
        // The character map of a font that has a glyph for every character of the page.
        std::map<uint32_t, uint32_t> characters;
        std::vector<int32_t> widths;
        for (long code = 0; code < 256; ++code) {
            unsigned long const character = zkPDFCodePageTables::getCharacter(mapID, code);
            // A character of 0 means the code has none. A character reached from two codes gets
            // one glyph, whose width is the character's own number, so a wrong lookup shows up in
            // the result.
            if (character != 0 && characters.emplace(character, widths.size()).second)
                widths.push_back(static_cast<int32_t>(character));
        }
        zkPDFFontAttributes record(encoding);
        record.setMissingCharWidth(-7);
        record.setCharWidths(widths);
        record.setCharacterGlyphs(characters);
        for (long code = 0; code < 256; ++code) {
            unsigned long const character = zkPDFCodePageTables::getCharacter(mapID, code);
            // Both conditions are needed: a code must have an entry in the encoding map and a
            // character in the page, or it gets the missing width.
            bool const mapped = encoding.getEncodingMap().count(code) != 0 && character != 0;
            EXPECT_EQ(mapped ? static_cast<int32_t>(character) : -7,
                      record.getCharWidth(static_cast<uint32_t>(code)))
                << "map " << mapID << " code " << code;
        }
    }
}

TEST(zkPDFFontAttributes, CharactersOfTheCodePages)
{
    struct Case {
        long mapID;
        long code;
        unsigned long character;
    };
    // Cyrillic A, 0x0410, sits at a different byte in each Cyrillic page: 0xC0, 0xE1 and 0xB0. A
    // result of 0 stands for no character, as for the unassigned 0x81 and for codes outside 0 to
    // 255.
    Case const cases[] = {
        {zkPDFFontEncoding::kEncoding_CP1252, 0x80, 0x20AC},
        {zkPDFFontEncoding::kEncoding_CP1252, 0x81, 0},
        {zkPDFFontEncoding::kEncoding_CP1252, 0x41, 0x41},
        {zkPDFFontEncoding::kEncoding_CP1252, 0x1F, 0},
        {zkPDFFontEncoding::kEncoding_CP1251, 0xC0, 0x0410},
        {zkPDFFontEncoding::kEncoding_KOI8_R, 0xE1, 0x0410},
        {zkPDFFontEncoding::kEncoding_ISO_8859_1, 0x85, 0},   // a C1 control
        {zkPDFFontEncoding::kEncoding_ISO_8859_5, 0xB0, 0x0410},
        {4711, 0x80, 0x20AC},                                 // an id without a page: 1252
        {zkPDFFontEncoding::kEncoding_CP1252, 256, 0},
        {zkPDFFontEncoding::kEncoding_CP1252, -1, 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.character, zkPDFCodePageTables::getCharacter(c.mapID, c.code))
            << c.mapID << " " << c.code;
}

TEST(zkPDFFontAttributes, AfiiNamesFindUniNamedGlyphs)
{
    // Windows-1251 names 0xC0 "afii10017"; the font names the glyph after its character.
    zkPDFFontAttributes record(encodingOf(zkPDFFontEncoding::kEncoding_CP1251));
    record.setCharWidths(std::vector<int32_t>{684, 600});
    record.setGlyphNames({{zkString_v3("uni0410"), 0}, {zkString_v3("A"), 1}});
    // No glyph is called afii10017, so the lookup goes on through the character 0x0410 to uni0410,
    // glyph 0, width 684. Code 0xC1 finds neither kind of name and reads 0.
    EXPECT_EQ(684, record.getCharWidth(0xC0));
    EXPECT_EQ(600, record.getCharWidth(0x41));
    EXPECT_EQ(0, record.getCharWidth(0xC1));
}

TEST(zkPDFFontAttributes, EqualityComparesTheStoredState)
{
    zkPDFFontAttributes const built = latinRecord();
    zkPDFFontAttributes const copy = built;
    EXPECT_EQ(built, latinRecord());
    EXPECT_EQ(copy, built);
    // Reading the widths reorders them in place although the record is const. The copy still holds
    // 40 widths by glyph while this one holds 256 by code, so the two stop being equal.
    built.getCharWidths();
    EXPECT_NE(copy, built);   // list and mark changed
    zkPDFFontAttributes other = latinRecord();
    other.setFontName(zkString_v3("DejaVuSans"));
    EXPECT_NE(latinRecord(), other);
    zkPDFFontAttributes assigned;
    assigned = other;
    EXPECT_EQ(other, assigned);
    zkPDFFontAttributes changedEncoding(encodingOf(zkPDFFontEncoding::kEncoding_CP1250));
    EXPECT_NE(zkPDFFontAttributes(), changedEncoding);
}

TEST(zkPDFFontAttributes, DumpNamesTheFieldsAndGlyphs)
{
    zkPDFFontAttributes const record = latinRecord();
    std::wstring const text =
        record.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, zkSerialize::kAddAllSubLevels, 0, zkString_v3("attrs"))
            .getWStringSTL();
    for (wchar_t const* part : {L"mGlyphNames", L"A | 36", L"mMissingCharWidth", L"kForceBold",
                                L"mEncodingMap", L"mDoReorderCharWidths"})
        EXPECT_NE(std::wstring::npos, text.find(part)) << part;
}

} // namespace
