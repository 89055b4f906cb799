// The CFF and Type 1 programs of PDF pictures written anew from their outlines, read back by
// FreeType: the same glyphs under the same names (or CIDs), the same encoding and the same
// points, and only the glyphs the picture's fonts can show drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_IDS_H

#include <zkplatform/cff_from_outlines.h>
#include "zkCffPrograms.h"

namespace {

using namespace zkCffPrograms;
using zkplatform::cffFromOutlines;
using zkplatform::OutlinesProgram;
using zkplatform::ShownGlyphs;

std::string fileBytes(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What FreeType reads of a glyph: its advance and its outline's pieces, a letter and the
// points of each (unhinted, in font units).
struct GlyphRead {
    bool loaded = false;
    long advance = 0;
    std::string name;
    std::vector<long> outline;
    bool operator==(GlyphRead const& o) const
    {
        return loaded == o.loaded && advance == o.advance && name == o.name && outline == o.outline;
    }
};

std::ostream& operator<<(std::ostream& out, GlyphRead const& g)
{
    out << (g.loaded ? "loaded" : "not loaded") << " '" << g.name << "' advance " << g.advance << ":";
    for (long v : g.outline)
        out << ' ' << v;
    return out;
}

class Face {
public:
    explicit Face(std::string const& bytes) : mBytes(bytes)
    {
        FT_Init_FreeType(&mLibrary);
        if (FT_New_Memory_Face(mLibrary, reinterpret_cast<FT_Byte const*>(mBytes.data()), FT_Long(mBytes.size()), 0, &mFace) != 0)
            mFace = nullptr;
    }
    explicit Face(OutlinesProgram const& p) : Face(std::string(p.cff.begin(), p.cff.end())) {}
    ~Face()
    {
        if (mFace != nullptr)
            FT_Done_Face(mFace);
        FT_Done_FreeType(mLibrary);
    }
    Face(Face const&) = delete;
    Face& operator=(Face const&) = delete;
    FT_Face get() const { return mFace; }

    GlyphRead glyph(FT_UInt index) const
    {
        GlyphRead g;
        char name[128] = {};
        if (FT_HAS_GLYPH_NAMES(mFace) && FT_Get_Glyph_Name(mFace, index, name, sizeof name) == 0)
            g.name = name;
        if (FT_Load_Glyph(mFace, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return g;
        g.loaded = true;
        g.advance = long(mFace->glyph->metrics.horiAdvance);
        static FT_Outline_Funcs const kFuncs = {
            [](FT_Vector const* to, void* u) { return piece(u, 'M', {to}); },
            [](FT_Vector const* to, void* u) { return piece(u, 'L', {to}); },
            [](FT_Vector const* c, FT_Vector const* to, void* u) { return piece(u, 'Q', {c, to}); },
            [](FT_Vector const* c1, FT_Vector const* c2, FT_Vector const* to, void* u) {
                return piece(u, 'C', {c1, c2, to});
            },
            0, 0};
        FT_Outline_Decompose(&mFace->glyph->outline, &kFuncs, &g.outline);
        return g;
    }
    // The glyph each code gives in the program's own encoding (not the Unicode map FreeType
    // makes of its names, nor the character maps of OpenType tables, which a bare CFF program
    // has none of).
    std::map<FT_ULong, std::string> encoding() const
    {
        std::map<FT_ULong, std::string> codes;
        for (FT_Int i = 0; i < mFace->num_charmaps; ++i) {
            if (mFace->charmaps[i]->platform_id != TT_PLATFORM_ADOBE || FT_Set_Charmap(mFace, mFace->charmaps[i]) != 0)
                continue;
            for (FT_ULong code = 0; code < 256; ++code)
                if (FT_UInt const index = FT_Get_Char_Index(mFace, code); index != 0)
                    codes[code] += glyph(index).name + " ";
        }
        return codes;
    }

private:
    static int piece(void* user, char kind, std::initializer_list<FT_Vector const*> points)
    {
        auto& out = *static_cast<std::vector<long>*>(user);
        out.push_back(kind);
        for (FT_Vector const* p : points)
            out.push_back(long(p->x)), out.push_back(long(p->y));
        return 0;
    }

    std::string mBytes;
    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};

std::string const kUrw = "/usr/share/fonts/type1/urw-base35/";
std::string const kUrwOpenType = "/usr/share/fonts/opentype/urw-base35/";

// Glyphs of squares named A, B and C (the standard encoding's codes 65 to 67).
std::vector<Glyph> letters()
{
    return {{34, square(600, 50, 500)}, {35, square(700, 100, 400)}, {36, square(800, 20, 700)}};
}

struct Program {
    char const* what;
    std::string bytes;
};

std::vector<Program> programs()
{
    std::vector<Glyph> withBroken = letters();
    withBroken[1].charstring = brokenGlyph();
    return {
        {"a Type 1 text face", fileBytes(kUrw + "URWGothic-Demi.t1")},
        {"a Type 1 symbol face (its own encoding)", fileBytes(kUrw + "StandardSymbolsPS.t1")},
        {"a CFF program in OpenType tables", fileBytes(kUrwOpenType + "NimbusSans-Regular.otf")},
        {"a bare CFF program named by its glyphs", cffProgram(letters(), false)},
        {"a bare CFF program with subroutines", cffProgram({{34, callingGlyph(3)}, {35, square(500, 0, 300)}}, false,
                                                           callingSubroutines(3, 2))},
        {"a CID-keyed program", cffProgram({{1, square(1000, 0, 900)}, {300, square(1000, 100, 800)},
                                           {65535, square(1000, 200, 700)}},
                                          true)},
        {"a program of a glyph that does not load", cffProgram(withBroken, false)},
    };
}

// Every glyph of the program (or, CID-keyed, every CID) as FreeType reads it.
std::vector<GlyphRead> glyphsOf(Face const& face)
{
    std::vector<GlyphRead> glyphs;
    for (FT_Long i = 0; i < face.get()->num_glyphs; ++i)
        glyphs.push_back(face.glyph(FT_UInt(i)));
    return glyphs;
}

TEST(CffFromOutlines, FreeTypeReadsTheSameGlyphsNamesEncodingAndPointsBack)
{
    for (Program const& p : programs()) {
        ASSERT_FALSE(p.bytes.empty()) << p.what;
        Face const source(p.bytes);
        ASSERT_NE(source.get(), nullptr) << p.what;
        OutlinesProgram const written =
            cffFromOutlines(reinterpret_cast<std::uint8_t const*>(p.bytes.data()), p.bytes.size());
        ASSERT_FALSE(written.cff.empty()) << p.what;
        Face const back(written);
        ASSERT_NE(back.get(), nullptr) << p.what;
        bool const cidKeyed = FT_IS_CID_KEYED(source.get()) && !FT_IS_SFNT(source.get());
        EXPECT_EQ(written.byCid, cidKeyed) << p.what;
        EXPECT_EQ(bool(FT_IS_CID_KEYED(back.get())), cidKeyed) << p.what;
        EXPECT_EQ(back.get()->units_per_EM, source.get()->units_per_EM) << p.what;
        std::vector<GlyphRead> const before = glyphsOf(source), after = glyphsOf(back);
        ASSERT_EQ(after.size(), before.size()) << p.what;
        for (std::size_t i = 0; i < before.size(); ++i) {
            GlyphRead expected = before[i];
            if (!expected.loaded && !cidKeyed)  // in its place, empty
                expected = GlyphRead{true, 0, expected.name, {}};
            EXPECT_EQ(after[i], expected) << p.what << ", glyph " << i;
        }
        EXPECT_EQ(back.encoding(), source.encoding()) << p.what;
    }
}

TEST(CffFromOutlines, AProgramPastItsBoundIsNotWritten)
{
    std::string const program = cffProgram(letters(), false);
    auto const* data = reinterpret_cast<std::uint8_t const*>(program.data());
    std::size_t const size = cffFromOutlines(data, program.size()).cff.size();
    ASSERT_GT(size, 0u);
    EXPECT_EQ(cffFromOutlines(data, program.size(), {}, size).cff.size(), size);
    EXPECT_TRUE(cffFromOutlines(data, program.size(), {}, size - 1).cff.empty());
    EXPECT_TRUE(cffFromOutlines(data, program.size() / 2).cff.empty());  // no program FreeType reads
}

// A rewrite past its share of the processor's time is given up, named by its glyphs or by CIDs.
TEST(CffFromOutlines, AProgramPastItsTimeIsNotWritten)
{
    for (bool byCid : {false, true}) {
        std::string const program = cffProgram(letters(), byCid);
        auto const* data = reinterpret_cast<std::uint8_t const*>(program.data());
        EXPECT_FALSE(cffFromOutlines(data, program.size()).cff.empty()) << byCid;
        EXPECT_TRUE(cffFromOutlines(data, program.size(), {}, zkplatform::kMaxRewrittenProgramBytes, 0).cff.empty())
            << byCid;
    }
    // Glyphs that take a sixth of a second each to fail to load (60 of them, ten seconds in all)
    // count against the time as glyphs that load do.
    for (bool byCid : {false, true}) {
        std::vector<Glyph> glyphs = letters();
        for (unsigned i = 0; i < 60; ++i)
            glyphs.push_back({byCid ? 100 + i : 40 + i, costlyBrokenGlyph(8)});
        std::string const program = cffProgram(glyphs, byCid, callingSubroutines(8, 10));
        auto const* data = reinterpret_cast<std::uint8_t const*>(program.data());
        EXPECT_TRUE(cffFromOutlines(data, program.size(), {}, zkplatform::kMaxRewrittenProgramBytes, 0.5).cff.empty())
            << byCid;
    }
}

// Only what the fonts can show is drawn: a program named by its glyphs keeps every glyph's name
// and number, a CID-keyed one only the CIDs shown.
TEST(CffFromOutlines, OnlyTheGlyphsThePictureCanShowAreDrawn)
{
    struct Case {
        char const* what;
        std::string program;
        ShownGlyphs shown;
        std::vector<FT_UInt> drawn;  // glyph numbers, or CIDs
        std::vector<FT_UInt> empty;
    };
    ShownGlyphs byCode;
    byCode.all = false;
    byCode.codes.set('A');
    ShownGlyphs byName = byCode;
    byName.codes.reset();
    byName.names = {"C"};
    ShownGlyphs byNumber = byCode;
    byNumber.codes.reset();
    byNumber.cids.assign(0x10000, false);
    byNumber.cids[2] = byNumber.cids[300] = true;
    ShownGlyphs latin = byCode;
    latin.codes.reset();
    latin.codes.set(0x93);  // a quote in the Windows Latin encoding
    ShownGlyphs macRoman = latin;
    macRoman.codes.reset();
    macRoman.codes.set(0xd2);  // the same quote in Mac OS Roman
    Case const cases[] = {
        {"a code", cffProgram(letters(), false), byCode, {1}, {2, 3}},
        {"a name the differences give", cffProgram(letters(), false), byName, {3}, {1, 2}},
        {"glyph numbers", cffProgram(letters(), false), byNumber, {2}, {1, 3}},
        {"CIDs", cffProgram({{1, square(900, 0, 900)}, {300, square(900, 0, 800)}, {65535, square(900, 0, 700)}}, true),
         byNumber, {300}, {1, 65535}},
        {"a character of the Windows Latin encoding", fileBytes(kUrw + "URWGothic-Demi.t1"), latin, {}, {}},
        {"a character of Mac OS Roman", fileBytes(kUrw + "URWGothic-Demi.t1"), macRoman, {}, {}},
    };
    for (Case const& c : cases) {
        OutlinesProgram const written =
            cffFromOutlines(reinterpret_cast<std::uint8_t const*>(c.program.data()), c.program.size(), c.shown);
        Face const source(c.program), back(written);
        ASSERT_NE(back.get(), nullptr) << c.what;
        for (FT_UInt g : c.drawn)
            EXPECT_EQ(back.glyph(g), source.glyph(g)) << c.what << ", glyph " << g;
        for (FT_UInt g : c.empty) {
            GlyphRead const read = back.glyph(g);
            EXPECT_TRUE(read.outline.empty()) << c.what << ", glyph " << g << ": " << read;
            if (!written.byCid) {
                EXPECT_EQ(read.name, source.glyph(g).name) << c.what;
            }
        }
        if (!written.byCid) {
            EXPECT_EQ(back.get()->num_glyphs, source.get()->num_glyphs) << c.what;
        }
        if (std::string(c.what).find("character") != std::string::npos) {
            FT_UInt const quote = FT_Get_Name_Index(back.get(), const_cast<char*>("quotedblleft"));
            ASSERT_NE(quote, 0u);
            EXPECT_FALSE(back.glyph(quote).outline.empty());
            EXPECT_TRUE(back.glyph(FT_Get_Name_Index(back.get(), const_cast<char*>("A"))).outline.empty());
        }
    }
}

// A CID-keyed program stays CID-keyed, whatever its CIDs and however many its glyphs.
TEST(CffFromOutlines, ACidKeyedProgramKeepsItsFaceUpToItsLastCidAndItsLastGlyph)
{
    std::vector<Glyph> many;
    for (unsigned cid = 1; cid < 65535; ++cid)
        many.push_back({cid, square(1000, int(cid % 100), 500)});
    struct Case {
        char const* what;
        std::string program;
        std::vector<FT_UInt> cids;
    };
    Case const cases[] = {
        {"a glyph at CID 65535", cffProgram({{7, square(1000, 0, 900)}, {65535, square(1000, 100, 800)}}, true), {7, 65535}},
        {"65,535 glyphs", cffProgram(many, true), {1, 40000, 65534}},
    };
    for (Case const& c : cases) {
        OutlinesProgram const written =
            cffFromOutlines(reinterpret_cast<std::uint8_t const*>(c.program.data()), c.program.size());
        ASSERT_FALSE(written.cff.empty()) << c.what;
        EXPECT_TRUE(written.byCid) << c.what;
        Face const source(c.program), back(written);
        ASSERT_NE(back.get(), nullptr) << c.what;
        EXPECT_TRUE(FT_IS_CID_KEYED(back.get())) << c.what;
        for (FT_UInt cid : c.cids) {
            ASSERT_TRUE(source.glyph(cid).loaded) << c.what << ", CID " << cid;
            EXPECT_EQ(back.glyph(cid), source.glyph(cid)) << c.what << ", CID " << cid;
        }
    }
}

}  // namespace
