/*
 * Checks the widths, the font dictionary, the descriptor and the value semantics of the PDF
 * standard fonts. makeFont turns a family, a style and an encoding into a font, dictionaryOf
 * collects the text that getData writes, and readAFM loads reference widths from installed metric
 * files. The tests run tables of requests through these helpers, or look at a few fonts closely.
 * The comparison with the metric files needs the fonts-urw-base35 package and stops with its name
 * when a file yields no widths.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "zkPDFFontStandard.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;

namespace {

// Leaving out the encoding means WinAnsi, so the width tests state just a family and a style. The
// request goes in through zkPDFFontName, and the font itself settles which base font it stands
// for: Times with bold and italic becomes Times-BoldItalic.
zkPDFFontStandard makeFont(char const* family, bool bold = false, bool italic = false,
                           zkPDFFontEncoding const& encoding =
                               zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding))
{
    return zkPDFFontStandard(zkPDFFontName(zkString_v3(family), bold, italic), encoding, false);
}

// Takes the abstract base, so it can serve other font classes too. The stream is new for every
// call, so the result can be compared as a whole string instead of searched.
std::string dictionaryOf(zkPDFFontABC const& font)
{
    zkStreamStringOut out;
    font.getData(out);
    return out.getString().getStringSTL();
}

// Widths by glyph name and by code, as an AFM file states them.
struct zkAFM {
    // Also holds glyphs that have no code in the file's own encoding. The text fonts need this
    // map, since they are looked up by Windows-1252 glyph name.
    std::map<std::string, long> byName;
    // Holds the glyphs with a code of 0 or more, for the two fonts that are looked up by their
    // built-in codes.
    std::map<long, long> byCode;
};

zkAFM readAFM(std::string const& file)
{
    zkAFM afm;
    // A file that cannot be opened gives no lines and so two empty maps. The callers assert that
    // the map they need is not empty before they look anything up.
    std::ifstream in("/usr/share/fonts/type1/urw-base35/" + file + ".afm");
    std::string line;
    while (std::getline(in, line)) {
        long code = 0;
        long width = 0;
        char name[64] = {};
        // A result of 3 picks out the glyph lines; header and kerning lines match fewer fields and
        // are passed over. A line starting "C 65 ; WX 667 ; N A" gives code 65, width 667 and name
        // A. The limit of 63 leaves room for the terminating zero in name.
        if (std::sscanf(line.c_str(), "C %ld ; WX %ld ; N %63s", &code, &width, name) == 3) {
            afm.byName[name] = width;
            // AFM files give code -1 to glyphs outside the built-in encoding. They would all land
            // on one key here, so they are kept by name alone.
            if (code >= 0)
                afm.byCode[code] = width;
        }
    }
    return afm;
}

} // namespace

// Keys are compared with their case: helveticaBI is known, while helveticabi and Helvetica are
// not. An unknown key, the empty one included, still gets a base font name, plain Helvetica, and a
// style suffix on it is lost: arialB gives Helvetica, not Helvetica-Bold. Callers must therefore
// ask isStandardFont, as the name alone does not tell a hit from the fallback.
TEST(zkPDFFontStandard, KnowsExactlyTheFourteenKeys)
{
    struct {
        char const* key;
        bool isStandard;
        char const* baseFontName;
    } const cases[] = {
        {"helveticaBI", true, "Helvetica-BoldOblique"},
        {"timesBI", true, "Times-BoldItalic"},
        {"courierI", true, "Courier-Oblique"},
        {"symbol", true, "Symbol"},
        {"zapfdingbats", true, "ZapfDingbats"},
        {"Helvetica", false, "Helvetica"},
        {"helveticabi", false, "Helvetica"},
        {"arialB", false, "Helvetica"},
        {"", false, "Helvetica"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(zkPDFFontStandard::isStandardFont(zkString_v3(c.key)), c.isStandard) << c.key;
        EXPECT_EQ(zkPDFFontStandard::getBaseFontName(zkString_v3(c.key)).getStringSTL(),
                  c.baseFontName)
            << c.key;
    }
}

// Widths are in thousandths of the font size. The rows sit on the edges of the tables: code 255 is
// the last with a width and 256 gives 0, even in Courier where the other codes tried give 600.
// Control codes take the width of the space in Helvetica (278) and Symbol (250), but 0 in
// ZapfDingbats.
TEST(zkPDFFontStandard, MeasuresTheTellingCodes)
{
    struct {
        char const* family;
        bool bold;
        bool italic;
        unsigned long code;
        long width;
    } const cases[] = {
        {"Courier", true, true, 0, 600},      {"Courier", true, true, 65, 600},
        {"Courier", true, true, 255, 600},    {"Courier", true, true, 256, 0},
        {"Helvetica", false, false, 31, 278}, {"Helvetica", false, false, 32, 278},
        {"Helvetica", false, false, 65, 667}, {"Helvetica", false, false, 97, 556},
        {"Helvetica", false, false, 128, 558}, {"Helvetica", false, false, 129, 350},
        {"Helvetica", false, false, 233, 556}, {"Helvetica", false, false, 39, 191},
        {"Helvetica", true, false, 65, 722},  {"Helvetica", true, false, 39, 238},
        {"Times", false, false, 32, 250},     {"Times", false, false, 65, 722},
        {"Times", false, false, 97, 444},     {"Times", false, false, 128, 500},
        {"Times", false, false, 233, 444},    {"Times", true, false, 97, 500},
        {"Times", true, false, 39, 278},      {"Times", false, true, 65, 611},
        {"Times", false, true, 39, 214},      {"Times", true, true, 39, 278},
        {"Symbol", false, false, 0, 250},     {"Symbol", false, false, 32, 250},
        {"Symbol", false, false, 65, 722},    {"Symbol", false, false, 97, 631},
        {"Symbol", false, false, 128, 0},     {"ZapfDingbats", false, false, 0, 0},
        {"ZapfDingbats", false, false, 32, 278}, {"ZapfDingbats", false, false, 65, 692},
        {"ZapfDingbats", false, false, 97, 789}, {"ZapfDingbats", false, false, 300, 0},
        // The degree sign and the straight quote as viewers draw them, not as 333.
        {"Helvetica", false, false, 176, 400}, {"Times", true, true, 176, 400},
        {"Times", false, false, 39, 180},
    };
    for (auto const& c : cases) {
        zkPDFFontStandard const font = makeFont(c.family, c.bold, c.italic);
        EXPECT_EQ(font.getCharacterWidth(c.code), c.width)
            << c.family << (c.bold ? " bold" : "") << (c.italic ? " italic" : "") << " code "
            << c.code;
    }
}

// Every code of every table against the metric-compatible AFM files: the text fonts through
// the glyph names of Windows-1252 (the codes it leaves unassigned, and 127, as bullet), Symbol and ZapfDingbats by their own codes.
TEST(zkPDFFontStandard, WidthsAgreeWithTheAFMFiles)
{
    struct {
        char const* family;
        bool bold;
        bool italic;
        char const* afm;
        // The width expected for codes below 32, which are not looked up in the AFM file. In every
        // row it equals the width of the font's space.
        long control;
        // The width expected for code 128. It is stated here and overrides whatever the AFM file
        // lists for the Euro glyph.
        long euro;
    } const textFonts[] = {
        {"Courier", false, false, "NimbusMonoPS-Regular", 600, 600},
        {"Courier", true, true, "NimbusMonoPS-BoldItalic", 600, 600},
        {"Helvetica", false, false, "NimbusSans-Regular", 278, 558},
        {"Helvetica", true, false, "NimbusSans-Bold", 278, 558},
        {"Helvetica", false, true, "NimbusSans-Italic", 278, 558},
        {"Helvetica", true, true, "NimbusSans-BoldItalic", 278, 558},
        {"Times", false, false, "NimbusRoman-Regular", 250, 500},
        {"Times", true, false, "NimbusRoman-Bold", 250, 500},
        {"Times", false, true, "NimbusRoman-Italic", 250, 500},
        {"Times", true, true, "NimbusRoman-BoldItalic", 250, 500},
    };
    // Kept as a named object because names may refer into it; a temporary would be gone before the
    // loop reads the map.
    zkPDFFontEncoding const winAnsi(zkPDFFontEncoding::kWinAnsiEncoding);
    std::map<long, zkString_v3> const& names = winAnsi.getEncodingMap();
    for (auto const& f : textFonts) {
        zkAFM const afm = readAFM(f.afm);
        // Has to come before the loop: on an empty map at("bullet") would throw, and the message
        // would not say which package is needed.
        ASSERT_FALSE(afm.byName.empty()) << f.afm << " (fonts-urw-base35)";
        zkPDFFontStandard const font = makeFont(f.family, f.bold, f.italic);
        for (unsigned long code = 0; code < 256; ++code) {
            long expected = afm.byName.at("bullet");
            if (code < 32)
                expected = f.control;
            else if (code == 128)
                expected = f.euro;
            else if (code != 127 && names.count(static_cast<long>(code)) != 0) {
                // The no-break space is measured as a plain space and the soft hyphen as a hyphen,
                // so both are looked up under those glyph names.
                std::string name = names.at(static_cast<long>(code)).getStringSTL();
                if (name == "nbspace")
                    name = "space";
                if (name == "sfthyphen")
                    name = "hyphen";
                // Ends the test with the file and the glyph name in the message; at() on a missing
                // name would throw without saying either.
                ASSERT_EQ(afm.byName.count(name), 1u) << f.afm << " " << name;
                expected = afm.byName.at(name);
            }
            EXPECT_EQ(font.getCharacterWidth(code), expected) << f.afm << " code " << code;
        }
    }
    struct {
        char const* family;
        char const* afm;
        long control;
    } const symbolFonts[] = {{"Symbol", "StandardSymbolsPS", 250}, {"ZapfDingbats", "D050000L", 0}};
    for (auto const& f : symbolFonts) {
        zkAFM const afm = readAFM(f.afm);
        ASSERT_FALSE(afm.byCode.empty()) << f.afm << " (fonts-urw-base35)";
        zkPDFFontStandard const font = makeFont(f.family);
        for (long code = 0; code < 256; ++code) {
            // Stays 0 for codes 127 to 160, 240 and 255, whatever the AFM file lists there, and
            // for codes the file does not have. Code 128 of Symbol is such a case, while code 65
            // takes the file's width.
            long expected = 0;
            if (code < 32)
                expected = f.control;
            else if ((code < 127 || code > 160) && code != 240 && code != 255)
                expected = afm.byCode.count(code) != 0 ? afm.byCode.at(code) : 0;
            EXPECT_EQ(font.getCharacterWidth(static_cast<unsigned long>(code)), expected)
                << f.afm << " code " << code;
        }
    }
}

// A text font is written with WinAnsiEncoding whichever base encoding was asked for: none and
// MacRoman give the same text. Differences turn the encoding into a dictionary, in which Courier
// names the WinAnsi base and ZapfDingbats names no base. An unknown family is written as
// Helvetica.
TEST(zkPDFFontStandard, WritesNameAndEncoding)
{
    // Maps a code to the glyph name that replaces it, and comes out as "[65 /a20]".
    std::map<long, zkString_v3> const differences{{65, zkString_v3("a20")}};
    zkPDFFontEncoding const noBase(zkPDFFontEncoding::kImplicitBaseEncoding);
    zkPDFFontEncoding const macRoman(zkPDFFontEncoding::kMacRomanEncoding);
    zkPDFFontEncoding const withDifferences(zkPDFFontEncoding::kMacRomanEncoding,
                                            zkPDFFontEncoding::kEncoding_CP1252, differences);
    struct {
        char const* family;
        // A reference, so the encodings must outlive the table. They are declared before it in the
        // same scope and are therefore destroyed after it.
        zkPDFFontEncoding const& encoding;
        char const* text;
    } const cases[] = {
        {"Times", noBase,
         "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman /Encoding /WinAnsiEncoding >>"},
        {"Helvetica", macRoman,
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"},
        {"Symbol", noBase, "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>"},
        // Symbol and ZapfDingbats keep their built-in encodings: no Latin base encoding.
        {"Symbol", macRoman, "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>"},
        {"ZapfDingbats", withDifferences,
         "<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats /Encoding << /Type /Encoding"
         " /Differences [65 /a20] >> >>"},
        {"Courier", withDifferences,
         "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding << /Type /Encoding"
         " /BaseEncoding /WinAnsiEncoding /Differences [65 /a20] >> >>"},
        {"Nosuchfont", noBase,
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"},
    };
    for (auto const& c : cases) {
        zkPDFFontStandard const font = makeFont(c.family, false, false, c.encoding);
        EXPECT_EQ(dictionaryOf(font), c.text) << c.family;
        // The three answers have to agree: no descriptor is to be attached, none has data, and
        // asking for the data anyway writes nothing. This holds for the rows with differences too.
        EXPECT_FALSE(font.doAttachFontDescriptor());
        EXPECT_FALSE(font.hasFontDescriptorData());
        zkStreamStringOut out;
        font.getFontDescriptorData(out);
        EXPECT_TRUE(out.getString().isEmpty());
    }
}

// The descriptor is filled in memory even though standard fonts do not write one, because metrics
// and underline values are read from it.
TEST(zkPDFFontStandard, DescriptorHoldsTheMetricsAndTheBaseTheUnderline)
{
    // Must be a named object, as the attributes are read through a reference that may point into
    // it.
    zkPDFFontStandard const zapf = makeFont("ZapfDingbats");
    zkPDFFontAttributes const& a = zapf.getFontDescriptor().getFontAttributes();
    EXPECT_EQ(a.getFontName().getStringSTL(), "ZapfDingbats");
    EXPECT_EQ(a.getFontBBox().getStringSTL(), "[-1 -143 981 820]");
    EXPECT_DOUBLE_EQ(a.getAscent(), 806);
    EXPECT_DOUBLE_EQ(a.getDescent(), -198);
    EXPECT_DOUBLE_EQ(a.getCapHeight(), 705);
    EXPECT_DOUBLE_EQ(a.getXHeight(), 705);
    // The same 278 that code 32 of this font measures.
    EXPECT_DOUBLE_EQ(a.getMissingCharWidth(), 278);
    EXPECT_EQ(a.getUnderlinePosition(), -205);
    EXPECT_EQ(a.getUnderlineThickness(), 123);
    // Devices underline with the base's values, which follow the descriptor.
    EXPECT_DOUBLE_EQ(zapf.getUnderlinePosition(), -205);
    EXPECT_DOUBLE_EQ(zapf.getUnderlineThickness(), 123);

    zkPDFFontStandard const timesItalic = makeFont("Times", false, true);
    zkPDFFontAttributes const& t = timesItalic.getFontDescriptor().getFontAttributes();
    EXPECT_EQ(t.getFontName().getStringSTL(), "Times-Italic");
    EXPECT_DOUBLE_EQ(t.getItalicAngle(), -16);
    EXPECT_DOUBLE_EQ(t.getCapHeight(), 653);
    EXPECT_DOUBLE_EQ(timesItalic.getUnderlinePosition(), -100);
    EXPECT_DOUBLE_EQ(timesItalic.getUnderlineThickness(), 50);
}

// Fonts compare by value: two built apart from the same request are equal, and a change of style
// makes them differ.
TEST(zkPDFFontStandard, EqualRequestsMakeEqualFontsAndClonesStayEqual)
{
    zkPDFFontStandard const a = makeFont("Helvetica", true, false);
    EXPECT_TRUE(a == makeFont("Helvetica", true, false));
    EXPECT_TRUE(a != makeFont("Helvetica", false, false));
    std::unique_ptr<zkPDFFontABC> const copy(a.clone());
    // Guards the static_cast below, which does not check the type itself.
    ASSERT_EQ(copy->getClassID(), zkPDFFontABC::kPDFFontStandard);
    EXPECT_TRUE(a == static_cast<zkPDFFontStandard const&>(*copy));
    // 722 is the width of A in Helvetica-Bold; the regular font would give 667, so the clone kept
    // its style.
    EXPECT_EQ(copy->getCharacterWidth(65), 722);
    // Starts as a different font, so the assignment has to replace its widths and names and not
    // just leave matching ones in place.
    zkPDFFontStandard b = makeFont("Symbol");
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.serialize(2, 3, 3, 0, zkString_v3("f")).getStringSTL().find("Helvetica-Bold"),
              std::string::npos);
}
