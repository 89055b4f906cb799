/*
 * Checks, for twenty code pages, the map from character code to glyph name that zkPDFFontEncoding
 * holds. One static table gives the map id, the fill member and the expected names of each page,
 * and several tests loop over it. A second check draws on outside sources: iconv decodes each byte
 * to a character, and glyph lists read from disk say which name that character takes. Further
 * tests contrast two ways of changing page: a fill member writes into the map already there, while
 * setting a new map id gives the map a fresh encoding of that id would hold.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "zkPDFCodePageIDs.h"
#include "zkPDFFontEncoding.h"

using zkGRAPH::zkPDFFontEncoding;
using zkGRAPH::zkString_v3;

namespace {

using zkCodeMap = std::map<long, zkString_v3>;
using Fill = void (zkPDFFontEncoding::*)();

// One code page: what its Part fixes, and how it departs from what the standard and the glyph
// list alone would give.
struct zkMapCase {
    // Goes into the failure trace, so that a failing check names its page.
    char const* title;
    // The id and the fill member must belong to the same page, because the first test compares the
    // map that each of them gives.
    long mapID;
    Fill fill;
    // The name under which iconv knows the page. A name that iconv cannot open stops the
    // comparison with the standard at an assertion.
    char const* iconvName;
    // Together with the absent codes this makes 256: Windows-1252 has 251 entries and 5 absent
    // codes, Windows-1253 has 239 and 17. A change to one of the two numbers needs a change to the
    // other.
    unsigned long entries;
    // Must be in ascending order, since it is compared as a whole vector with the codes found
    // missing in a loop from 0 to 255.
    std::vector<long> absent;
    // A sample of codes worth pinning, not the full page. These names are checked even where the
    // glyph lists would accept several names for the character.
    std::map<long, char const*> names;
    // Names that are not the glyph list's name of the decoded character.
    std::map<long, char const*> departures;
    // Codes the standard's table assigns but the map leaves without an entry.
    std::set<long> leftOut;
};

// To cover another page, add one row here: the tests that loop over the table then pick it up. The
// rows in the later tests that name pages by number are separate and have to be extended by hand.
std::vector<zkMapCase> const& mapCases()
{
    // Built on the first call and shared by the tests from then on, so the returned reference
    // stays valid for the whole run.
    static std::vector<zkMapCase> const cases = {
        {"Windows-1252", zkPDFFontEncoding::kEncoding_CP1252, &zkPDFFontEncoding::setUpEncodingMap_CP1252,
         "CP1252", 251, {0x81, 0x8D, 0x8F, 0x90, 0x9D},
         {{0x80, "Euro"}, {0x83, "florin"}, {0x88, "circumflex"}, {0x8A, "Scaron"}, {0x8E, "Zcaron"},
          {0x91, "quoteleft"}, {0x92, "quoteright"}, {0x95, "bullet"}, {0x98, "tilde"},
          {0x9E, "zcaron"}, {0x9F, "Ydieresis"}, {0xA0, "space"}, {0xAD, "hyphen"}, {0xB5, "mu"},
          {0xB7, "periodcentered"}, {0xDF, "germandbls"}, {0xFF, "ydieresis"}},
         {}, {}},
        {"ISO 8859-1", zkPDFFontEncoding::kEncoding_ISO_8859_1, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_1,
         "ISO-8859-1", 256, {},
         {{0x80, ".notdef"}, {0x9F, ".notdef"}, {0xA0, "space"}, {0xAD, "hyphen"}, {0xB5, "mu"},
          {0xD0, "Eth"}, {0xFF, "ydieresis"}},
         {}, {}},
        {"ISO 8859-2", zkPDFFontEncoding::kEncoding_ISO_8859_2, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_2,
         "ISO-8859-2", 256, {},
         {{0xA2, "breve"}, {0xAA, "Scedilla"}, {0xB2, "ogonek"}, {0xB7, "caron"}, {0xBD, "hungarumlaut"},
          {0xD0, "Dcroat"}, {0xDE, "Tcommaaccent"}, {0xF0, "dcroat"}, {0xFF, "dotaccent"}},
         {}, {}},
        {"ISO 8859-4", zkPDFFontEncoding::kEncoding_ISO_8859_4, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_4,
         "ISO-8859-4", 256, {},
         {{0xA2, "kgreenlandic"}, {0xA3, "Rcommaaccent"}, {0xB2, "ogonek"}, {0xB7, "caron"},
          {0xBD, "Eng"}, {0xBF, "eng"}, {0xFF, "dotaccent"}},
         {}, {}},
        {"ISO 8859-5", zkPDFFontEncoding::kEncoding_ISO_8859_5, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_5,
         "ISO-8859-5", 256, {},
         {{0xA0, "space"}, {0xA1, "afii10023"}, {0xAD, "hyphen"}, {0xB0, "afii10017"}, {0xD0, "afii10065"},
          {0xEF, "afii10097"}, {0xF0, "afii61352"}, {0xFD, "section"}, {0xFF, "afii10193"}},
         {}, {}},
        {"ISO 8859-7", zkPDFFontEncoding::kEncoding_ISO_8859_7, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_7,
         "ISO-8859-7", 250, {0xA4, 0xA5, 0xAA, 0xAE, 0xD2, 0xFF},
         {{0xA1, "quoteleft"}, {0xAF, "afii00208"}, {0xB5, "dieresistonos"}, {0xB7, "periodcentered"},
          {0xBA, "Iotatonos"}, {0xDF, "iotatonos"}, {0xF2, "sigma1"}, {0xF3, "sigma"}},
         {{0xC4, "Delta"}, {0xD9, "Omega"}, {0xEC, "mu"}},
         // Added by the 2003 edition: euro, drachma, ypogegrammeni.
         {0xA4, 0xA5, 0xAA}},
        {"ISO 8859-9", zkPDFFontEncoding::kEncoding_ISO_8859_9, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_9,
         "ISO-8859-9", 256, {},
         {{0xD0, "Gbreve"}, {0xDD, "Idotaccent"}, {0xDE, "Scedilla"}, {0xF0, "gbreve"}, {0xFD, "dotlessi"},
          {0xFE, "scedilla"}, {0xFF, "ydieresis"}},
         {}, {}},
        {"KOI8-U", zkPDFFontEncoding::kEncoding_KOI8_U, &zkPDFFontEncoding::setUpEncodingMap_KOI8_U,
         "KOI8-U", 256, {},
         {{0x80, "SF100000"}, {0x9A, "space"}, {0x9E, "periodcentered"}, {0xAD, "afii10098"},
          {0xC1, "afii10065"}, {0xE1, "afii10017"}},
         {{0x95, "bullet"}}, {}},
        {"Windows-1258", zkPDFFontEncoding::kEncoding_CP1258, &zkPDFFontEncoding::setUpEncodingMap_CP1258,
         "CP1258", 247, {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E},
         {{0x60, "grave"}, {0x80, "Euro"}, {0x88, "circumflex"}, {0x98, "tilde"}, {0xA0, "space"},
          {0xAD, "hyphen"}, {0xB4, "acute"}, {0xCC, "gravecomb"}, {0xD0, "Dcroat"}, {0xD2, "hookabovecomb"},
          {0xDE, "tildecomb"}, {0xEC, "acutecomb"}, {0xF0, "dcroat"}, {0xF2, "dotbelowcomb"}, {0xFE, "dong"},
          {0xFF, "ydieresis"}},
         {}, {}},
        {"Windows-1253", zkPDFFontEncoding::kEncoding_CP1253, &zkPDFFontEncoding::setUpEncodingMap_CP1253,
         "CP1253", 239,
         {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2, 0xFF},
         {{0xA1, "dieresistonos"}, {0xAF, "afii00208"}, {0xB4, "tonos"}, {0xB5, "mu"}, {0xC0, "iotadieresistonos"},
          {0xD1, "Rho"}, {0xD3, "Sigma"}, {0xBA, "Iotatonos"}, {0xDF, "iotatonos"}, {0xF2, "sigma1"},
          {0xF3, "sigma"}, {0xFE, "omegatonos"}},
         {{0xC4, "Delta"}, {0xD9, "Omega"}, {0xEC, "mu"}}, {}},
        {"Windows-1254", zkPDFFontEncoding::kEncoding_CP1254, &zkPDFFontEncoding::setUpEncodingMap_CP1254,
         "CP1254", 249, {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E},
         {{0xD0, "Gbreve"}, {0xDD, "Idotaccent"}, {0xDE, "Scedilla"}, {0xF0, "gbreve"}, {0xFD, "dotlessi"},
          {0xFE, "scedilla"}, {0xFF, "ydieresis"}, {0x8A, "Scaron"}, {0x9A, "scaron"}},
         {}, {}},
        {"Windows-874", zkPDFFontEncoding::kEncoding_CP874, &zkPDFFontEncoding::setUpEncodingMap_CP874,
         "CP874", 225,
         {0x81, 0x82, 0x83, 0x84, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x99,
          0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xDB, 0xDC, 0xDD, 0xDE, 0xFC, 0xFD, 0xFE, 0xFF},
         {{0x80, "Euro"}, {0x85, "ellipsis"}, {0x91, "quoteleft"}, {0x97, "emdash"}, {0xA0, "space"},
          {0xA1, "kokaithai"}, {0xAD, "yoyingthai"}, {0xDA, "phinthuthai"}, {0xDF, "bahtthai"},
          {0xE4, "saraaimaimalaithai"}, {0xF0, "zerothai"}, {0xF9, "ninethai"}, {0xFB, "khomutthai"}},
         {}, {}},
        {"ISO 8859-11", zkPDFFontEncoding::kEncoding_ISO_8859_11, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_11,
         "ISO-8859-11", 248, {0xDB, 0xDC, 0xDD, 0xDE, 0xFC, 0xFD, 0xFE, 0xFF},
         {{0x80, ".notdef"}, {0x9F, ".notdef"}, {0xA0, "space"}, {0xAD, "yoyingthai"}, {0xDF, "bahtthai"},
          {0xF0, "zerothai"}, {0xFB, "khomutthai"}},
         {}, {}},
        {"ISO 8859-15", zkPDFFontEncoding::kEncoding_ISO_8859_15, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_15,
         "ISO-8859-15", 256, {},
         {{0x80, ".notdef"}, {0xA0, "space"}, {0xA4, "Euro"}, {0xA6, "Scaron"}, {0xAD, "hyphen"},
          {0xBE, "Ydieresis"}, {0xFF, "ydieresis"}},
         {}, {}},
        {"ISO 8859-16", zkPDFFontEncoding::kEncoding_ISO_8859_16, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_16,
         "ISO-8859-16", 256, {},
         {{0x80, ".notdef"}, {0xA0, "space"}, {0xA4, "Euro"}, {0xAA, "Scommaaccent"}, {0xAD, "hyphen"},
          {0xBA, "scommaaccent"}, {0xD0, "Dcroat"}, {0xD5, "Ohungarumlaut"}, {0xF0, "dcroat"}, {0xFF, "ydieresis"}},
         // T and t with comma below take the names the glyph list gives T and t with cedilla.
         {{0xDE, "Tcommaaccent"}, {0xFE, "tcommaaccent"}}, {}},
        {"KOI8-R", zkPDFFontEncoding::kEncoding_KOI8_R, &zkPDFFontEncoding::setUpEncodingMap_KOI8_R,
         "KOI8-R", 256, {},
         {{0x80, "SF100000"}, {0x9A, "space"}, {0x9E, "periodcentered"}, {0x9F, "divide"}, {0xA3, "afii10071"},
          {0xB3, "afii10023"}, {0xBE, "SF440000"}, {0xC0, "afii10096"}, {0xE1, "afii10017"}, {0xFF, "afii10044"}},
         {{0x95, "periodcentered"}}, {}},
        {"Windows-1250", zkPDFFontEncoding::kEncoding_CP1250, &zkPDFFontEncoding::setUpEncodingMap_CP1250,
         "CP1250", 251, {0x81, 0x83, 0x88, 0x90, 0x98},
         {{0x80, "Euro"}, {0x8D, "Tcaron"}, {0x8F, "Zacute"}, {0x9D, "tcaron"}, {0xA1, "caron"}, {0xA2, "breve"},
          {0xA3, "Lslash"}, {0xAA, "Scedilla"}, {0xB2, "ogonek"}, {0xB3, "lslash"}, {0xB5, "mu"},
          {0xB7, "periodcentered"}, {0xBA, "scedilla"}, {0xBD, "hungarumlaut"}, {0xD0, "Dcroat"},
          {0xD5, "Ohungarumlaut"}, {0xDB, "Uhungarumlaut"}, {0xDE, "Tcommaaccent"}, {0xF0, "dcroat"},
          {0xFE, "tcommaaccent"}, {0xFF, "dotaccent"}},
         {}, {}},
        {"Windows-1251", zkPDFFontEncoding::kEncoding_CP1251, &zkPDFFontEncoding::setUpEncodingMap_CP1251,
         "CP1251", 255, {0x98},
         {{0x80, "afii10051"}, {0x88, "Euro"}, {0xA0, "space"}, {0xA8, "afii10023"}, {0xAD, "hyphen"},
          {0xB5, "mu"}, {0xB7, "periodcentered"}, {0xB8, "afii10071"}, {0xB9, "afii61352"}, {0xC0, "afii10017"},
          {0xC6, "afii10024"}, {0xDF, "afii10049"}, {0xE0, "afii10065"}, {0xFF, "afii10097"}},
         {}, {}},
        {"Windows-1255", zkPDFFontEncoding::kEncoding_CP1255, &zkPDFFontEncoding::setUpEncodingMap_CP1255,
         "CP1255", 233,
         {0x81, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xCA, 0xD9, 0xDA, 0xDB, 0xDC,
          0xDD, 0xDE, 0xDF, 0xFB, 0xFC, 0xFF},
         {{0x88, "circumflex"}, {0x98, "tilde"}, {0xA0, "space"}, {0xA4, "afii57636"}, {0xAA, "multiply"},
          {0xBA, "divide"}, {0xC0, "afii57799"}, {0xC4, "afii57793"}, {0xC9, "afii57806"}, {0xCB, "afii57796"},
          {0xD8, "gershayimhebrew"}, {0xE0, "afii57664"}, {0xFA, "afii57690"}, {0xFD, "afii299"}, {0xFE, "afii300"}},
         // This page alone names the soft hyphen and the middle dot by their own glyph-list names.
         {{0xAD, "sfthyphen"}, {0xB7, "middot"}}, {}},
        {"Windows-1257", zkPDFFontEncoding::kEncoding_CP1257, &zkPDFFontEncoding::setUpEncodingMap_CP1257,
         "CP1257", 244, {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5},
         {{0x80, "Euro"}, {0x8D, "dieresis"}, {0x8E, "caron"}, {0x8F, "cedilla"}, {0x9D, "macron"},
          {0x9E, "ogonek"}, {0xA8, "Oslash"}, {0xAF, "AE"}, {0xB8, "oslash"}, {0xBF, "ae"}, {0xCB, "Edotaccent"},
          {0xCC, "Gcommaaccent"}, {0xCE, "Imacron"}, {0xD0, "Scaron"}, {0xEC, "gcommaaccent"}, {0xFF, "dotaccent"}},
         {}, {}},
    };
    return cases;
}

// Gives the map that a fill member produces on its own, with nothing left from an earlier page.
zkCodeMap filled(Fill fill)
{
    zkPDFFontEncoding encoding;
    // A default encoding already holds the Windows-1252 map, and a fill does not empty the map
    // first. Without this step the ISO 8859-7 result would still have an entry at 0xA4 and hold
    // more than its 250 names. The id passed here has no effect on the result, as just the map is
    // returned.
    encoding.setEncodingMap(zkPDFFontEncoding::kEncoding_ISO_8859_1, zkCodeMap());
    (encoding.*fill)();
    // Returned by value, because the encoding that owns the map ends with this function.
    return encoding.getEncodingMap();
}

// Turns a missing code into a visible text, so that expectation tables can state absence like a
// name, and so that a missing entry is told apart from one that holds .notdef.
std::string nameAt(zkCodeMap const& map, long code)
{
    // A lookup with find works on the const map and adds no entry, which matters because the tests
    // also count entries.
    auto const entry = map.find(code);
    return entry == map.end() ? std::string("(no entry)") : entry->second.getStringSTL();
}

// The glyph lists of Debian's aglfn: the list for new fonts and the full list.
struct zkGlyphLists {
    // One name for a character. When a character is in this list, that name is the one accepted.
    std::map<char32_t, std::string> forNewFonts;
    // A character can have several names here, kept in the order of the file; the first one is
    // used in failure messages.
    std::map<char32_t, std::vector<std::string>> full;
};

// Reads both files once, on first use, and keeps the result for the run. A file that cannot be
// opened leaves its map empty instead of failing here, so a test that depends on the lists has to
// check for that, as MapsAgreeWithTheStandardAndTheGlyphList does.
zkGlyphLists const& glyphLists()
{
    static zkGlyphLists const lists = [] {
        zkGlyphLists result;
        std::ifstream newFonts("/usr/share/aglfn/aglfn.txt");
        std::ifstream full("/usr/share/aglfn/glyphlist.txt");
        std::string line;
        while (std::getline(newFonts, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            // Here the code comes first and the name second, as in 0041;A;LATIN CAPITAL LETTER A.
            // The third field is not read.
            std::istringstream fields(line);
            std::string code, name;
            std::getline(fields, code, ';');
            std::getline(fields, name, ';');
            result.forNewFonts[static_cast<char32_t>(std::stoul(code, nullptr, 16))] = name;
        }
        while (std::getline(full, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            // The full list has the opposite order, name before code, so the line is split at its
            // semicolon the other way round: A;0041 gives the name A for U+0041.
            std::string const name = line.substr(0, line.find(';'));
            std::string const codes = line.substr(line.find(';') + 1);
            // A space between codes marks a name for a sequence of characters. One byte is
            // compared with one character here, so such names are left out.
            if (codes.find(' ') != std::string::npos)
                continue;
            // Appended, not assigned, because another line may already have given this character a
            // name.
            result.full[static_cast<char32_t>(std::stoul(codes, nullptr, 16))].push_back(name);
        }
        return result;
    }();
    return lists;
}

// The character glibc's converter decodes a byte of the code page to, none for an undefined
// byte.
class zkDecoder {
public:
    // The target is UTF-32 with a stated byte order, so the output carries no byte order mark and
    // each character takes exactly four bytes, low byte first. The decode method relies on both.
    explicit zkDecoder(char const* page) : mHandle(iconv_open("UTF-32LE", page)) {}
    ~zkDecoder()
    {
        // A failed iconv_open returns -1 cast to the handle type, which must not be passed to
        // iconv_close.
        if (isOpen())
            iconv_close(mHandle);
    }
    // The object owns its handle. A copy would close the same handle a second time.
    zkDecoder(zkDecoder const&) = delete;
    zkDecoder& operator=(zkDecoder const&) = delete;

    // Has to be checked before the first decode, which uses the handle without testing it.
    bool isOpen() const { return mHandle != reinterpret_cast<iconv_t>(-1); }

    // Decodes one byte by itself. The result is empty when iconv rejects the byte and also when
    // the output is anything but a single character.
    std::optional<char32_t> decode(unsigned char byte)
    {
        // Puts the converter back into its initial state, so that a letter held back or an error
        // from the previous byte cannot affect this one.
        iconv(mHandle, nullptr, nullptr, nullptr, nullptr);
        char in[1] = {static_cast<char>(byte)};
        char* inPlace = in;
        std::size_t inLeft = 1;
        unsigned char out[16] = {};
        char* outPlace = reinterpret_cast<char*>(out);
        std::size_t outLeft = sizeof(out);
        // iconv reports a byte that has no character in the page by returning -1 cast to size_t.
        if (iconv(mHandle, &inPlace, &inLeft, &outPlace, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // Converters that combine characters hold a base letter back until they are flushed.
        iconv(mHandle, nullptr, nullptr, &outPlace, &outLeft);
        // Four bytes of output are one character. Nothing at all, or two characters, would not be
        // a plain mapping of one code.
        if (sizeof(out) - outLeft != 4)
            return std::nullopt;
        // Puts the little-endian bytes together: the Euro sign arrives as AC 20 00 00 and becomes
        // 0x20AC.
        return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }

private:
    iconv_t mHandle;
};

// Works on the decoded character, not on the byte. Byte 0x80 is a control in ISO 8859-1, where it
// decodes to U+0080, but not in Windows-1252, where it decodes to U+20AC.
bool isControl(char32_t c)
{
    // The first part covers the codes below the space, the second DEL and the C1 range up to 0x9F.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Empty when the name is the one the glyph lists give the character, else what is wrong.
std::string glyphListMismatch(char32_t c, std::string const& name)
{
    // Room enough for U+ followed by up to eight hexadecimal digits and the terminator.
    char code[16];
    std::snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(c));
    zkGlyphLists const& lists = glyphLists();
    // A character found in this list has one valid name, and the other names in the full list no
    // longer count.
    auto const forNewFonts = lists.forNewFonts.find(c);
    if (forNewFonts != lists.forNewFonts.end())
        return forNewFonts->second == name ? "" : std::string(code) + " is " + forNewFonts->second;
    auto const full = lists.full.find(c);
    if (full == lists.full.end())
        return std::string(code) + " has no name in the glyph list";
    // The loop looks at all candidates before judging, because an afii name may come after the one
    // that matches.
    bool hasAfii = false;
    bool found = false;
    for (std::string const& candidate : full->second) {
        hasAfii = hasAfii || candidate.rfind("afii", 0) == 0;
        found = found || candidate == name;
    }
    // Only the first candidate is reported, though a match with another one would have been
    // accepted too.
    if (!found)
        return std::string(code) + " is " + full->second.front();
    // Where the full list offers an afii name beside a descriptive one, the afii name is required.
    // For a character listed as both Acyrillic and afii10017, the name Acyrillic is found but
    // still counts as a mismatch.
    if (hasAfii && name.rfind("afii", 0) != 0)
        return std::string(code) + " takes its afii name";
    return "";
}

} // namespace

// Builds each page through the constructor and checks its extent, its sample names and the state
// of its strings.
TEST(zkPDFFontEncodingMaps, FreshMapsHoldTheirCodePage)
{
    for (zkMapCase const& c : mapCases()) {
        SCOPED_TRACE(c.title);
        zkPDFFontEncoding const encoding(zkPDFFontEncoding::kImplicitBaseEncoding, c.mapID);
        zkCodeMap const& map = encoding.getEncodingMap();
        // Size and absent codes are checked together: with 251 entries and just 5 of the 256 codes
        // missing, there is no room for a key outside 0 to 255.
        EXPECT_EQ(map.size(), c.entries);
        std::vector<long> absent;
        for (long code = 0; code < 256; ++code)
            if (map.count(code) == 0)
                absent.push_back(code);
        EXPECT_EQ(absent, c.absent);
        // Control codes are entries as well, named .notdef, so a map starts at 0 and not at the
        // space.
        EXPECT_EQ(map.begin()->first, 0);
        EXPECT_LE(map.rbegin()->first, 255);
        for (auto const& [code, name] : c.names)
            EXPECT_EQ(nameAt(map, code), name) << "code " << code;
        for (auto const& [code, name] : c.departures)
            EXPECT_EQ(nameAt(map, code), name) << "code " << code;
        // The lower half is alike in every map.
        for (auto const& [code, name] : std::map<long, char const*>{
                 {0x00, ".notdef"}, {0x09, ".notdef"}, {0x1F, ".notdef"}, {0x20, "space"},
                 {0x27, "quotesingle"}, {0x2D, "hyphen"}, {0x41, "A"}, {0x60, "grave"},
                 {0x7E, "asciitilde"}, {0x7F, ".notdef"}})
            EXPECT_EQ(nameAt(map, code), name) << "code " << code;
        // The names must be plain strings with no encoding and no special direction. These
        // attributes do not show in the text, so the name comparisons above would not notice a
        // change in them.
        for (auto const& [code, name] : map) {
            EXPECT_EQ(name.getEncoding(), zkString_v3::kEncodingUndefined) << code;
            EXPECT_EQ(name.getTextDirectionFlag(), zkString_v3::kTextDirectionDefault) << code;
            EXPECT_TRUE(name == zkString_v3(name.getStringSTL().c_str(), zkString_v3::kEncodingUndefined));
        }
        // The fill member is what the id selects.
        EXPECT_EQ(map, filled(c.fill));
    }
}

// Walks through the 256 codes of each page and derives the expected name from the decoded
// character. The order of the branches matters, since the special cases have to be ruled out
// before the glyph lists are asked.
TEST(zkPDFFontEncodingMaps, MapsAgreeWithTheStandardAndTheGlyphList)
{
    // Without the lists, character after character would be reported as having no name, so the
    // test stops here with the real cause.
    ASSERT_FALSE(glyphLists().full.empty()) << "the aglfn package is missing";
    ASSERT_FALSE(glyphLists().forNewFonts.empty()) << "the aglfn package is missing";
    for (zkMapCase const& c : mapCases()) {
        SCOPED_TRACE(c.title);
        zkDecoder decoder(c.iconvName);
        // An assertion, because decoding through a handle that did not open would be invalid. It
        // ends the test for the remaining pages too.
        ASSERT_TRUE(decoder.isOpen()) << c.iconvName;
        zkCodeMap const map = filled(c.fill);
        for (long code = 0; code < 256; ++code) {
            // The cast keeps codes from 128 up intact on their way into the decoder.
            std::optional<char32_t> const character = decoder.decode(static_cast<unsigned char>(code));
            std::string const name = nameAt(map, code);
            // Two reasons for no entry: the page leaves the byte undefined, as Windows-1252 does
            // with 0x81, or the map omits a character the converter knows, as ISO 8859-7 does with
            // 0xA4.
            if (!character || c.leftOut.count(code)) {
                EXPECT_EQ(name, "(no entry)") << "code " << code;
                continue;
            }
            auto const departure = c.departures.find(code);
            // Comes before the general rules because a departure may concern one of their
            // characters: Windows-1255 names 0xAD sfthyphen, which the soft hyphen branch below
            // would reject.
            if (departure != c.departures.end()) {
                EXPECT_EQ(name, departure->second) << "code " << code;
            } else if (isControl(*character)) {
                // Control characters have no glyph of their own to name, yet their codes keep an
                // entry.
                EXPECT_EQ(name, ".notdef") << "code " << code;
            } else if (*character == 0xA0) {
                // The test is on the character, because the no-break space is not at the same code
                // in every page: KOI8-U has it at 0x9A and Windows-1252 at 0xA0.
                EXPECT_EQ(name, "space") << "code " << code;
            } else if (*character == 0xAD) {
                // The soft hyphen shares the name of the ordinary hyphen, which the glyph lists
                // would not give it.
                EXPECT_EQ(name, "hyphen") << "code " << code;
            } else {
                // An empty result means agreement. Otherwise the text says which name was
                // expected.
                EXPECT_EQ(glyphListMismatch(*character, name), "") << "code " << code << " " << name;
            }
        }
    }
}

// Ties the list of known ids to the table in this file, and fixes what happens to an id that has
// no map.
TEST(zkPDFFontEncodingMaps, EveryIdSelectsItsMap)
{
    std::map<long, Fill> expected;
    for (zkMapCase const& c : mapCases())
        expected[c.mapID] = c.fill;
    // Fails when an id is in the shared list without a row in the table, so a new code page cannot
    // go unchecked.
    for (long const id : zkGRAPH::testfonts::kCodePageMapIDs)
        EXPECT_EQ(expected.count(id), 1UL) << id << " has no map of its own";
    // Ids that name no code page hold Windows-1252 and keep their value.
    long const noMapIds[] = {0, -1, 1256, 12345};
    // The encoding keeps the id as given even though its map is that of 1252. Such an encoding
    // therefore reports 1256 while holding Windows-1252 names.
    for (long const id : noMapIds) {
        SCOPED_TRACE(id);
        zkPDFFontEncoding const encoding(zkPDFFontEncoding::kStandardEncoding, id);
        EXPECT_EQ(encoding.getEncodingMapID(), id);
        EXPECT_EQ(encoding.getEncodingMap(), filled(&zkPDFFontEncoding::setUpEncodingMap_CP1252));
    }
    for (long const id : zkGRAPH::testfonts::kCodePageMapIDs) {
        SCOPED_TRACE(id);
        zkPDFFontEncoding const encoding(zkPDFFontEncoding::kStandardEncoding, id);
        EXPECT_EQ(encoding.getEncodingMapID(), id);
        auto const fill = expected.find(id);
        // An id without a row has already been reported by the first loop; the guard keeps this
        // one from reading past the end of the map.
        if (fill != expected.end()) {
            EXPECT_EQ(encoding.getEncodingMap(), filled(fill->second));
        }
    }
}

// Starts from a map larger than any page and checks that a fill replaces names at its own codes
// and touches nothing else.
TEST(zkPDFFontEncodingMaps, FillsWriteOverAPreparedMapWithoutEmptyingIt)
{
    // The keys run from -1 to 300, 302 in all. They cover the codes a page can fill and leave some
    // on either side that no page has.
    zkCodeMap prepared;
    for (long code = -1; code <= 300; ++code)
        prepared[code] = zkString_v3("old");
    for (zkMapCase const& c : mapCases()) {
        SCOPED_TRACE(c.title);
        zkPDFFontEncoding encoding;
        encoding.setEncodingMap(c.mapID, prepared);
        (encoding.*c.fill)();
        zkCodeMap const& map = encoding.getEncodingMap();
        zkCodeMap const fresh = filled(c.fill);
        // A fill that emptied the map first would leave fewer keys, and one that wrote outside 0
        // to 255 would change a name checked below.
        EXPECT_EQ(map.size(), prepared.size());
        for (auto const& [code, name] : map) {
            // Codes of the page carry the new name, the rest still say old. For Windows-1252 that
            // is 251 new names and 51 old ones, among them -1, 0x81 and 256 to 300.
            auto const written = fresh.find(code);
            EXPECT_EQ(name.getStringSTL(), written == fresh.end() ? "old" : written->second.getStringSTL())
                << "code " << code;
        }
        // A second fill changes nothing.
        zkCodeMap const once = map;
        (encoding.*c.fill)();
        EXPECT_EQ(encoding.getEncodingMap(), once);
        EXPECT_EQ(encoding.getEncodingMapID(), c.mapID);
    }
}

// Tries every ordered pair of ids, including a switch from an id to itself, and compares the
// result with an encoding built directly for the target.
TEST(zkPDFFontEncodingMaps, SwitchingCodePagesGivesTheFreshMap)
{
    std::vector<long> ids;
    for (zkMapCase const& c : mapCases())
        ids.push_back(c.mapID);
    // An id without a map of its own joins the list, so switches into and out of the Windows-1252
    // fallback are tried as well. That makes 21 ids and 441 pairs.
    ids.push_back(1256);
    for (long const from : ids) {
        for (long const to : ids) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            zkPDFFontEncoding encoding(zkPDFFontEncoding::kWinAnsiEncoding, from);
            encoding.setEncodingMap(to);
            EXPECT_EQ(encoding.getEncodingMapID(), to);
            // Both sides have the same base encoding and no differences, so an inequality points
            // to the map or its id.
            EXPECT_TRUE(encoding == zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding, to));
        }
    }
    zkPDFFontEncoding russian(zkPDFFontEncoding::kImplicitBaseEncoding, zkPDFFontEncoding::kEncoding_KOI8_R);
    russian.setEncodingMap(zkPDFFontEncoding::kEncoding_CP1252);
    EXPECT_EQ(russian.getEncodingMap().count(0x81), 0UL);
    // KOI8-U's box piece at 0x81 does not stay behind in a Windows-1252 map, nor Windows-1252's
    // names at the codes ISO 8859-7 leaves out.
    zkPDFFontEncoding koi8(zkPDFFontEncoding::kImplicitBaseEncoding, zkPDFFontEncoding::kEncoding_KOI8_U);
    koi8.setEncodingMap(zkPDFFontEncoding::kEncoding_CP1252);
    EXPECT_EQ(koi8.getEncodingMap().count(0x81), 0UL);
    // KOI8-U has an entry at all 256 codes, so a switch that merged instead of starting afresh
    // would leave 256 here.
    EXPECT_EQ(koi8.getEncodingMap().size(), 251UL);
    zkPDFFontEncoding greek;
    greek.setEncodingMap(zkPDFFontEncoding::kEncoding_ISO_8859_7);
    // Starts from the Windows-1252 map of a default encoding. The two pages have no missing code
    // in common, so a merge would show up as 256 entries.
    EXPECT_EQ(greek.getEncodingMap().size(), 250UL);
    EXPECT_EQ(greek.getEncodingMap().count(0xA4), 0UL);
}

// Code c of the Thai block holds U+0E00 + (c - 0xA0).
TEST(zkPDFFontEncodingMaps, ThaiCodesFollowTheThaiBlock)
{
    // Checks the page by arithmetic on the code, without iconv, and so does not depend on a
    // converter for it.
    zkCodeMap const thai = filled(&zkPDFFontEncoding::setUpEncodingMap_CP874);
    std::set<std::string> names;
    // The range has 91 codes. Four of them, 0xDB to 0xDE, have no entry and are skipped, which
    // leaves the 87 names counted at the end.
    for (long code = 0xA1; code <= 0xFB; ++code) {
        auto const entry = thai.find(code);
        if (entry == thai.end())
            continue;
        std::string const name = entry->second.getStringSTL();
        // For 0xA1 the sum is U+0E01, which has the name kokaithai; for 0xDF it is U+0E3F,
        // bahtthai.
        EXPECT_EQ(glyphListMismatch(static_cast<char32_t>(0x0E00 + code - 0xA0), name), "") << code;
        // The insertion fails on a repeated name, which catches one name written at two codes.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    // Also guards against a loop that skipped too much: an empty map would pass the checks above
    // without a single comparison.
    EXPECT_EQ(names.size(), 87UL);
}

// Pages given as another page with a few codes changed differ from it at exactly those codes.
TEST(zkPDFFontEncodingMaps, PagesBuiltOnAnotherDifferOnlyWhereTheyChangeIt)
{
    struct {
        char const* title;
        Fill base;
        Fill page;
        // Ascending, like the vector it is compared with.
        std::vector<long> differing;
    } const cases[] = {
        {"ISO 8859-9", &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_1, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_9,
         {0xD0, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE}},
        {"ISO 8859-15", &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_1, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_15,
         {0xA4, 0xA6, 0xA8, 0xB4, 0xB8, 0xBC, 0xBD, 0xBE}},
        // The two Thai pages differ only among the C1 codes.
        {"ISO 8859-11", &zkPDFFontEncoding::setUpEncodingMap_CP874, &zkPDFFontEncoding::setUpEncodingMap_ISO_8859_11,
         {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,
          0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.title);
        zkCodeMap const base = filled(c.base);
        zkCodeMap const page = filled(c.page);
        // Compares through nameAt, so an entry on one side and none on the other counts as a
        // difference. That is why 0x81 is listed for the Thai pages: ISO 8859-11 has .notdef there
        // and Windows-874 has nothing.
        std::vector<long> differing;
        for (long code = 0; code < 256; ++code)
            if (nameAt(base, code) != nameAt(page, code))
                differing.push_back(code);
        EXPECT_EQ(differing, c.differing);
    }
}

// A fill member called on a filled map writes over it and keeps what the new page leaves out;
// switching the map id, by contrast, gives the fresh map of the new id.
TEST(zkPDFFontEncodingMaps, DirectFillsMergeWhileSwitchesStartAfresh)
{
    struct {
        long from;
        long to;
        // Equals 256 less the codes that both pages leave out. From 1252 to 1257 these are 0x81
        // and 0x90, which gives 254; from 1251 to 1252 there are none, which gives 256.
        unsigned long mergedEntries;
        // Holds more than survivors. From 1254 to 1258, Scaron at 0x8A stays from the old page,
        // while Dcroat at 0xD0 is the new page's name written over Gbreve. A code that neither
        // page has is given as (no entry).
        std::map<long, char const*> kept;
    } const cases[] = {
        {1254, 1258, 249, {{0x8A, "Scaron"}, {0x9A, "scaron"}, {0xD0, "Dcroat"}}},
        {1252, 1253, 251, {{0x88, "circumflex"}, {0xD2, "Ograve"}, {0xFF, "ydieresis"}, {0xC1, "Alpha"}}},
        {1252, 1254, 251, {{0x8E, "Zcaron"}, {0x9E, "zcaron"}, {0xD0, "Gbreve"}}},
        {885911, 874, 248, {{0x81, ".notdef"}, {0x9F, ".notdef"}, {0x80, "Euro"}, {0x91, "quoteleft"}}},
        {874, 885911, 248, {{0x80, ".notdef"}, {0xDB, "(no entry)"}}},
        {81, 1252, 256, {{0x81, "SF110000"}, {0x8D, "block"}, {0x80, "Euro"}}},
        {1252, 81, 256, {{0x81, "SF110000"}, {0x9D, "twosuperior"}}},
        {1250, 1252, 254, {{0x8D, "Tcaron"}, {0x8F, "Zacute"}, {0x9D, "tcaron"}, {0x81, "(no entry)"}}},
        {1251, 1252, 256,
         {{0x81, "afii10052"}, {0x8D, "afii10061"}, {0x8F, "afii10145"}, {0x90, "afii10099"}, {0x9D, "afii10109"}}},
        {1252, 1251, 256, {{0x98, "tilde"}, {0x80, "afii10051"}}},
        {1252, 1255, 251,
         {{0x8A, "Scaron"}, {0xCA, "Ecircumflex"}, {0xD9, "Ugrave"}, {0xDF, "germandbls"}, {0xFF, "ydieresis"},
          {0x81, "(no entry)"}}},
        {1252, 1257, 254,
         {{0x8A, "Scaron"}, {0xD0, "Scaron"}, {0x9A, "scaron"}, {0xF0, "scaron"}, {0xA1, "exclamdown"},
          {0xA5, "yen"}, {0x90, "(no entry)"}}},
        {1252, 1250, 254, {{0x83, "florin"}, {0x88, "circumflex"}, {0x98, "tilde"}, {0x90, "(no entry)"}}},
    };
    std::map<long, Fill> fills;
    for (zkMapCase const& c : mapCases())
        fills[c.mapID] = c.fill;
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Indexing a std::map with a missing key would insert a null member pointer, and the call
        // below would then go through it.
        ASSERT_EQ(fills.count(c.to), 1UL);
        // The constructor fills the map for the first page, and the direct call then writes the
        // second page over it.
        zkPDFFontEncoding merged(zkPDFFontEncoding::kImplicitBaseEncoding, c.from);
        (merged.*fills[c.to])();
        EXPECT_EQ(merged.getEncodingMap().size(), c.mergedEntries);
        for (auto const& [code, name] : c.kept)
            EXPECT_EQ(nameAt(merged.getEncodingMap(), code), name) << "code " << code;

        // The same pair of pages again, this time through the id, where nothing of the first page
        // may remain.
        zkPDFFontEncoding switched(zkPDFFontEncoding::kImplicitBaseEncoding, c.from);
        switched.setEncodingMap(c.to);
        EXPECT_EQ(switched.getEncodingMap(), filled(fills[c.to]));
    }
}
