// The check and rewrite of a PDF's CFF programs on whole documents: only what the pages' text
// can show is drawn, one rewrite serves every program of the same bytes, and the codes the
// pages show are read from every string of their content.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <zkplatform/pdf_dictionaries.h>
#include <zkplatform/pdf_font_programs.h>
#include <zkplatform/pdf_shown_codes.h>
#include "zkCffPrograms.h"
#include "zkPdfPictureFixtures.h"

namespace {

using namespace zkCffPrograms;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// A simple font of the program in object 5 (a Type 1C stream), with the given encoding entry.
std::string simpleFont(std::string const& encoding = "")
{
    return "<< /Type /Font /Subtype /Type1 /BaseFont /Made " + encoding +
           " /FontDescriptor << /Type /FontDescriptor /FontName /Made /Flags 32 /FontBBox [0 0 1000 1000] "
           "/ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 /FontFile3 5 0 R >> >>";
}

std::string type1cStream(std::string const& program, std::string const& subtype = "/Type1C")
{
    return streamObject("/Subtype " + subtype, program);
}

// Squares named A, B and C.
std::vector<Glyph> letters() { return {{34, square(600, 0, 500)}, {35, square(600, 0, 400)}, {36, square(600, 0, 300)}}; }

// A program of "A" (a square) and the capitals after it, each calling subroutines that draw nothing.
std::string lettersWithCostlyGlyphs()
{
    std::vector<Glyph> glyphs{{34, square(600, 0, 500)}};
    for (unsigned sid = 35; sid <= 59; ++sid)
        glyphs.push_back({sid, callingGlyph(3)});
    return cffProgram(glyphs, false, callingSubroutines(3, 3));
}

struct Checked {
    bool read = false;
    std::vector<QPDFObjectHandle> programs;  // each descriptor's FontFile3, in the order of the objects
};

Checked checked(QPDF& pdf, std::string const& bytes,
                std::size_t mostRewrittenBytes = zkplatform::kMaxRewrittenDocumentBytes)
{
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("picture", bytes.data(), bytes.size());
    Checked c;
    c.read = zkplatform::checkAndRewriteFontPrograms(pdf, mostRewrittenBytes);
    for (QPDFObjectHandle object : pdf.getAllObjects())
        zkplatform::eachDirectDictionary(object, [&](QPDFObjectHandle dictionary) {
            if (dictionary.hasKey("/FontFile3"))
                c.programs.push_back(dictionary.getKey("/FontFile3"));
            return true;
        });
    return c;
}

class Loaded {
public:
    explicit Loaded(QPDFObjectHandle stream)
    {
        std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_all);
        mBytes.assign(reinterpret_cast<char const*>(data->getBuffer()), data->getSize());
        FT_Init_FreeType(&mLibrary);
        if (FT_New_Memory_Face(mLibrary, reinterpret_cast<FT_Byte const*>(mBytes.data()), FT_Long(mBytes.size()), 0, &mFace))
            mFace = nullptr;
    }
    ~Loaded()
    {
        if (mFace != nullptr)
            FT_Done_Face(mFace);
        FT_Done_FreeType(mLibrary);
    }
    FT_Face face() const { return mFace; }
    // The points of the glyph (found by name, or, CID-keyed, by CID); -1 where it does not load.
    long points(char const* name) const { return pointsOf(FT_Get_Name_Index(mFace, const_cast<char*>(name))); }
    long pointsOf(FT_UInt index) const
    {
        if (index == 0 || FT_Load_Glyph(mFace, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            return -1;
        return mFace->glyph->outline.n_points;
    }

private:
    std::string mBytes;
    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};

// A page of the given fonts (resources) and content over objects 1 to 4, the program object 5.
std::string pageWith(std::string const& fonts, std::string const& content, std::vector<std::string> const& more)
{
    std::vector<std::string> objects = zkPdfPictureFixtures::onePage("<< /Font << " + fonts + " >> >>",
                                                                     streamObject("", content));
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

TEST(PdfFontPrograms, OnlyTheGlyphsThePagesTextShowsAreDrawn)
{
    QPDF pdf;
    Checked c = checked(pdf, pageWith("/F " + simpleFont(), "BT /F 20 Tf 10 10 Td (A) Tj ET",
                                            {type1cStream(lettersWithCostlyGlyphs())}));
    ASSERT_TRUE(c.read);
    ASSERT_EQ(c.programs.size(), 1u);
    Loaded const rewritten(c.programs[0]);
    ASSERT_NE(rewritten.face(), nullptr);
    EXPECT_EQ(rewritten.points("A"), 4);
    for (char const* unshown : {"B", "M", "Z"})
        EXPECT_EQ(rewritten.points(unshown), 0) << unshown;  // there, by name, but empty
}

// Where the fonts' encoding is not one whose characters are followed (the expert one), every
// glyph is drawn; a base encoding the renderer does not know is none, and only "A" is.
TEST(PdfFontPrograms, AnEncodingNotFollowedDrawsEveryGlyph)
{
    struct Case {
        char const* encoding;
        int pointsOfC;
    };
    Case const cases[] = {
        {"/Encoding /MacExpertEncoding", 4},
        {"/Encoding << /BaseEncoding /MacExpertEncoding /Differences [66 /B] >>", 4},
        {"/Encoding /UnknownEncoding", 0},
        {"/Encoding << /BaseEncoding /UnknownEncoding >>", 0},
        {"/Encoding << /BaseEncoding 7 >>", 0},
    };
    for (Case const& e : cases) {
        QPDF pdf;
        Checked c = checked(pdf, pageWith("/F " + simpleFont(e.encoding), "BT /F 20 Tf (A) Tj ET",
                                                {type1cStream(cffProgram({{34, square(600, 0, 500)}, {36, square(600, 0, 400)}}, false))}));
        ASSERT_TRUE(c.read) << e.encoding;
        ASSERT_EQ(c.programs.size(), 1u);
        EXPECT_EQ(Loaded(c.programs[0]).points("A"), 4) << e.encoding;
        EXPECT_EQ(Loaded(c.programs[0]).points("C"), e.pointsOfC) << e.encoding;
    }
}

TEST(PdfFontPrograms, ProgramsOfTheSameBytesShareOneRewrite)
{
    std::string fonts, text = "BT ";
    std::vector<std::string> programs;
    for (int i = 0; i < 16; ++i) {
        std::string font = simpleFont();
        font.replace(font.find("5 0 R"), 5, std::to_string(5 + i) + " 0 R");
        fonts += "/F" + std::to_string(i) + " " + font + " ";
        text += "/F" + std::to_string(i) + " 10 Tf (A) Tj ";
        programs.push_back(type1cStream(lettersWithCostlyGlyphs()));
    }
    QPDF pdf;
    Checked c = checked(pdf, pageWith(fonts, text + "ET", programs));
    ASSERT_TRUE(c.read);
    ASSERT_EQ(c.programs.size(), 16u);
    for (QPDFObjectHandle const& program : c.programs)
        EXPECT_EQ(program.getObjGen(), c.programs[0].getObjGen());
    EXPECT_EQ(Loaded(c.programs[0]).points("A"), 4);
}

// The programs of a document are bounded together: one past the bound with those before it gives
// way (its descriptor then names no program), and programs of the same bytes count once.
TEST(PdfFontPrograms, TheRewrittenProgramsOfADocumentAreBoundedTogether)
{
    auto const document = [](std::vector<std::string> const& programs) {
        std::string fonts, text = "BT ";
        std::vector<std::string> streams;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            std::string font = simpleFont();
            font.replace(font.find("5 0 R"), 5, std::to_string(5 + i) + " 0 R");
            fonts += "/F" + std::to_string(i) + " " + font + " ";
            text += "/F" + std::to_string(i) + " 10 Tf (A) Tj ";
            streams.push_back(type1cStream(programs[i]));
        }
        return pageWith(fonts, text + "ET", streams);
    };
    std::string const one = cffProgram({{34, square(600, 0, 500)}}, false, {}, "One");
    std::string const other = cffProgram({{34, square(600, 0, 400)}}, false, {}, "Two");  // of the same size
    QPDF alone;
    Checked a = checked(alone, document({one}));
    ASSERT_EQ(a.programs.size(), 1u);
    std::size_t const size = a.programs[0].getStreamData(qpdf_dl_all)->getSize();
    struct Case {
        char const* what;
        std::vector<std::string> programs;
        std::size_t bound;
        std::size_t kept;  // programs named by their descriptors after the check
    };
    Case const cases[] = {
        {"two within the bound", {one, other}, 2 * size, 2},
        {"the second past it", {one, other}, 2 * size - 1, 1},
        {"the same bytes twice", {one, one}, size, 2},
    };
    for (Case const& c : cases) {
        QPDF pdf;
        Checked const r = checked(pdf, document(c.programs), c.bound);
        EXPECT_TRUE(r.read) << c.what;
        EXPECT_EQ(r.programs.size(), c.kept) << c.what;
    }
}

// A font of CIDs of the program in object 5, its codes through `encoding`.
std::string cidFontBy(std::string const& encoding)
{
    return "<< /Type /Font /Subtype /Type0 /BaseFont /Made /Encoding " + encoding +
           " /DescendantFonts [<< /Type /Font /Subtype /CIDFontType0 /BaseFont /Made /CIDSystemInfo << /Registry "
           "(Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor << /Type /FontDescriptor /FontName /Made "
           "/Flags 4 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 "
           "/FontFile3 5 0 R >> /DW 1000 >>] >>";
}

// A CID-keyed program of squares at CIDs 1, 300 and 65535.
std::string cidProgram()
{
    return cffProgram({{1, square(1000, 0, 900)}, {300, square(1000, 0, 800)}, {65535, square(1000, 0, 700)}}, true);
}

// A font of CIDs shown by two-byte codes keeps its program CID-keyed, with the CIDs shown.
TEST(PdfFontPrograms, AFontOfCidsKeepsItsProgramCidKeyedWithTheCidsShown)
{
    std::string const font = cidFontBy("/Identity-H");
    std::string const program = cidProgram();
    QPDF pdf;
    Checked c = checked(pdf, pageWith("/C " + font, "BT /C 20 Tf <FFFF0001> Tj ET",
                                            {type1cStream(program, "/CIDFontType0C")}));
    ASSERT_TRUE(c.read);
    ASSERT_EQ(c.programs.size(), 1u);
    QPDFObjectHandle rewrittenStream = c.programs[0];
    EXPECT_EQ(rewrittenStream.getDict().getKey("/Subtype").getName(), "/CIDFontType0C");
    Loaded const rewritten(c.programs[0]);
    ASSERT_NE(rewritten.face(), nullptr);
    EXPECT_TRUE(FT_IS_CID_KEYED(rewritten.face()));
    EXPECT_EQ(rewritten.pointsOf(1), 4);
    EXPECT_EQ(rewritten.pointsOf(65535), 4);
    EXPECT_EQ(rewritten.pointsOf(300), -1);  // not shown: left out
}

// A font of CIDs whose codes go through a CMap of its own: the CIDs it gives the codes shown are
// drawn (with the codes' own, as for Identity). A CMap whose codes cannot be told apart without
// the font (a byte that begins no code), or that uses another, draws every glyph.
TEST(PdfFontPrograms, AFontOfCidsThroughACMapOfItsOwnDrawsTheCidsItGives)
{
    std::string const font = cidFontBy("6 0 R");
    std::string const program = cidProgram();
    auto cmap = [](std::string const& codespace, std::string const& more = "") {
        return "/CIDInit /ProcSet findresource begin 12 dict begin begincmap " + more + " 1 begincodespacerange " +
               codespace + " endcodespacerange 2 begincidrange <0000> <00FF> 0 <0100> <0100> 300 endcidrange endcmap "
               "CMapName currentdict /CMap defineresource pop end end";
    };
    struct Case {
        char const* what;
        std::string cmap;
        int pointsOfLast;
    };
    Case const cases[] = {
        {"two-byte codes", cmap("<0000> <FFFF>"), -1},
        {"codes beginning with some bytes only", cmap("<0000> <7FFF>"), 4},
        {"another CMap used", cmap("<0000> <FFFF>", "/Other usecmap"), 4},
    };
    for (Case const& c : cases) {
        QPDF pdf;
        Checked const checkedPdf = checked(pdf, pageWith("/C " + font, "BT /C 20 Tf <0100> Tj ET",
                                                         {type1cStream(program, "/CIDFontType0C"),
                                                          streamObject("/Type /CMap", c.cmap)}));
        ASSERT_TRUE(checkedPdf.read) << c.what;
        ASSERT_EQ(checkedPdf.programs.size(), 1u) << c.what;
        Loaded const rewritten(checkedPdf.programs[0]);
        ASSERT_NE(rewritten.face(), nullptr) << c.what;
        EXPECT_EQ(rewritten.pointsOf(300), 4) << c.what;
        EXPECT_EQ(rewritten.pointsOf(65535), c.pointsOfLast) << c.what;
    }
}

// A font of CIDs whose glyphs are numbered by a map of their own (CID 0 glyph 3, 1 glyph 2, 2
// glyph 1): the CID shown and the glyph the map gives it are drawn, as the renderer may take
// either, and no other; a map that does not decode draws every glyph.
TEST(PdfFontPrograms, AFontOfCidsByAMapOfItsOwnDrawsTheCidsAndTheirGlyphs)
{
    std::string const font =
        "<< /Type /Font /Subtype /Type0 /BaseFont /Made /Encoding /Identity-H /DescendantFonts [<< /Type /Font "
        "/Subtype /CIDFontType0 /BaseFont /Made /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
        "/CIDToGIDMap 6 0 R /FontDescriptor << /Type /FontDescriptor /FontName /Made /Flags 4 /FontBBox [0 0 1000 1000] "
        "/ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 /FontFile3 5 0 R >> /DW 1000 >>] >>";
    QPDF pdf;
    Checked const c = checked(pdf, pageWith("/C " + font, "BT /C 20 Tf <0001> Tj ET",
                                            {type1cStream(cffProgram(letters(), false)),
                                             streamObject("", std::string("\0\3\0\2\0\1", 6))}));
    ASSERT_TRUE(c.read);
    ASSERT_EQ(c.programs.size(), 1u);
    Loaded const rewritten(c.programs[0]);
    EXPECT_EQ(rewritten.points("A"), 4);  // glyph 1, CID 1
    EXPECT_EQ(rewritten.points("B"), 4);  // glyph 2, which the map gives CID 1
    EXPECT_EQ(rewritten.points("C"), 0);

    QPDF damaged;
    Checked const d = checked(damaged, pageWith("/C " + font, "BT /C 20 Tf <0001> Tj ET",
                                                {type1cStream(cffProgram(letters(), false)),
                                                 streamObject("/Filter /FlateDecode", "not deflated")}));
    ASSERT_TRUE(d.read);
    ASSERT_EQ(d.programs.size(), 1u);
    EXPECT_EQ(Loaded(d.programs[0]).points("C"), 4);
}

TEST(PdfShownCodes, EveryStringOfTheContentIsRead)
{
    struct Case {
        char const* content;
        std::string shown;        // the bytes shown
        std::string notShown;
        std::vector<unsigned> pairs;
    };
    Case const cases[] = {
        {"BT /F 10 Tf (A\\102\\t) Tj ET", "AB\t", "C", {0x4142}},
        {"<4344 45> Tj", "CDE", "F", {0x4344}},
        {"[(G) -120 <48>] TJ (I) ' 1 2 (J) \"", "GHIJ", "K", {}},
        {"(a\\(b\\)c (nested) d) Tj", "abc()nested d", "z", {}},
        {"% (L) a comment\n(M) Tj", "M", "L", {}},
        {"BI /W 1 /H 1 /BPC 8 /CS /G ID (N)EI  EI (O) Tj", "O", "N", {}},
        {"/Name (P) Tj << /Key (Q) >> BDC", "PQ", "", {}},
        {"<0001FFFF> Tj", std::string("\0\1\xff", 3), "", {0x0001, 0xffff}},
        {"(line\\\ncontinued\\012) Tj", "linecontinued\n", "\\", {}},
    };
    for (Case const& c : cases) {
        zkplatform::ShownCodes shown;
        std::string const text = c.content;
        zkplatform::addShownCodes(std::vector<unsigned char>(text.begin(), text.end()), shown);
        for (char b : c.shown)
            EXPECT_TRUE(shown.bytes[std::uint8_t(b)]) << c.content << ": " << int(std::uint8_t(b));
        for (char b : c.notShown)
            EXPECT_FALSE(shown.bytes[std::uint8_t(b)]) << c.content << ": " << b;
        for (unsigned pair : c.pairs)
            EXPECT_TRUE(shown.pairs[pair]) << c.content << ": " << pair;
    }
}

}  // namespace
