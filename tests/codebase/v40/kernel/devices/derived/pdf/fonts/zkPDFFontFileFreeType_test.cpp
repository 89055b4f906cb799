// The font files Debian installs, read by this layer and by FreeType: every value the layer
// takes from a file agrees with FreeType's reading of the same file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <zkplatform/files.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "zkPDFCodePageCharacters.h"
#include "zkPDFFontABC.h"
#include "zkPDFFontFile.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {

// A folder, closing slash included, and a file name; the two are joined as they stand.
struct FontCase {
    char const* folder;
    char const* file;
};

// The mix of upright, slanted and fixed-pitch faces gives the italic angle and the pitch flag both
// zero and non-zero values to compare.
FontCase const kFonts[] = {
    {"/usr/share/fonts/truetype/dejavu/", "DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/dejavu/", "DejaVuSans-BoldOblique.ttf"},
    {"/usr/share/fonts/truetype/dejavu/", "DejaVuSansMono.ttf"},
    {"/usr/share/fonts/truetype/liberation2/", "LiberationSans-Regular.ttf"},
    {"/usr/share/fonts/truetype/liberation2/", "LiberationSerif-Italic.ttf"},
    {"/usr/share/fonts/truetype/liberation2/", "LiberationMono-Bold.ttf"},
};

// Halves away from zero, in thousandths of the em.
int32_t thousandths(long value, long unitsPerEm)
{
    // The cast below truncates towards zero, so half a unit is added away from zero first. With
    // 2048 units per em, 128 is 62.5 and gives 63, and -128 gives -63; 1 is 0.49 and gives 0.
    double const product = static_cast<double>(value) * 1000.0 / static_cast<double>(unitsPerEm);
    return static_cast<int32_t>(value >= 0 ? product + 0.5 : product - 0.5);
}

// Reference reading of one font through FreeType. Each object owns its library and face and frees
// both, so callers borrow the face through get() and must not use it once the object has gone.
class FreeTypeFace {
public:
    explicit FreeTypeFace(std::string const& path)
    {
        FT_Init_FreeType(&mLibrary);
        // A failed open leaves a null face. Callers have to check get() before they call advance,
        // which dereferences it.
        if (FT_New_Face(mLibrary, path.c_str(), 0, &mFace) != 0)
            mFace = nullptr;
    }
    ~FreeTypeFace()
    {
        // The face goes before the library it was opened from, and a face that never opened is
        // skipped.
        if (mFace != nullptr)
            FT_Done_Face(mFace);
        FT_Done_FreeType(mLibrary);
    }
    FT_Face get() const { return mFace; }
    long advance(FT_UInt glyph) const
    {
        // Without scaling the metrics are in font units, which is what thousandths expects, and no
        // pixel size has to be set first.
        FT_Load_Glyph(mFace, glyph, FT_LOAD_NO_SCALE);
        return mFace->glyph->metrics.horiAdvance;
    }

private:
    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};

// The file's key: its name without extension, found in its folder without regard to case.
zkPDFFontAttributes load(std::string const& folder, std::string const& file)
{
    zkplatform::setFontFolders({folder});
    // LiberationSans-Regular.ttf gives LiberationSans-Regular: the style stays part of the key,
    // and the bold and italic flags stay false so that no style is added to the font name.
    std::string const family = file.substr(0, file.rfind('.'));
    zkPDFFontFile fontFile(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3(family), false, false), false);
    zkPDFFontAttributes attributes;
    fontFile.setUp(attributes);
    // The folder list outlives this call, so it is emptied for the tests that follow. A caller
    // that loads again has to set it anew.
    zkplatform::setFontFolders({});
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_EQ(folder + file, fontFile.getFilePath().getStringSTL());
    return attributes;
}

TEST(zkPDFFontFileFreeType, EveryValueAgreesWithFreeType)
{
    for (FontCase const& font : kFonts) {
        std::string const path = std::string(font.folder) + font.file;
        // Skipping leaves the whole test, so fonts later in the list are not compared either.
        if (!fs::exists(path))
            GTEST_SKIP() << path << " is missing: run scripts/install-deps test";
        FreeTypeFace const face(path);
        ASSERT_NE(nullptr, face.get()) << path;
        FT_Face const f = face.get();
        long const em = f->units_per_EM;
        // These pointers lead into the face's own tables: they stay valid as long as the face
        // lives and are not freed here.
        auto const* post = static_cast<TT_Postscript const*>(FT_Get_Sfnt_Table(f, FT_SFNT_POST));
        auto const* hhea = static_cast<TT_HoriHeader const*>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA));
        auto const* os2 = static_cast<TT_OS2 const*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
        ASSERT_TRUE(post && hhea && os2) << path;

        zkPDFFontAttributes const attributes = load(font.folder, font.file);
        SCOPED_TRACE(path);
        EXPECT_EQ(std::string(FT_Get_Postscript_Name(f)), attributes.getFontName().getStringSTL());
        std::string const box = "[" + std::to_string(thousandths(f->bbox.xMin, em)) + " " +
                                std::to_string(thousandths(f->bbox.yMin, em)) + " " +
                                std::to_string(thousandths(f->bbox.xMax, em)) + " " +
                                std::to_string(thousandths(f->bbox.yMax, em)) + "]";
        EXPECT_EQ(box, attributes.getFontBBox().getStringSTL());
        EXPECT_EQ(thousandths(hhea->Ascender, em), attributes.getAscent());
        EXPECT_EQ(thousandths(hhea->Descender, em), attributes.getDescent());
        // FreeType keeps the angle as a 16.16 fixed-point number; -720896 / 65536, for example, is
        // -11 degrees.
        EXPECT_DOUBLE_EQ(post->italicAngle / 65536.0, attributes.getItalicAngle());
        EXPECT_EQ(thousandths(post->underlinePosition, em), attributes.getUnderlinePosition());
        EXPECT_EQ(thousandths(post->underlineThickness, em), attributes.getUnderlineThickness());
        EXPECT_EQ(post->isFixedPitch != 0, attributes.getIsFixedPitch());
        EXPECT_EQ(FT_IS_FIXED_WIDTH(f) != 0, attributes.getIsFixedPitch());
        EXPECT_EQ(thousandths(os2->xAvgCharWidth, em), attributes.getAvgCharWidth());
        EXPECT_EQ(os2->usWeightClass, attributes.getWeightClass());
        // The x-height and cap height fields exist from OS/2 version 2 on.
        if (os2->version >= 2) {
            EXPECT_EQ(thousandths(os2->sxHeight, em), attributes.getXHeight());
            EXPECT_EQ(thousandths(os2->sCapHeight, em), attributes.getCapHeight());
        }
        // The advances below are looked up by glyph name, so a font without names could not be
        // compared this way.
        ASSERT_TRUE(FT_HAS_GLYPH_NAMES(f));

        // Every advance width: the code page names a glyph, FreeType finds it by that name.
        zkPDFFontAttributes byName = attributes;
        zkPDFFontAttributes reordered = attributes;
        long checked = 0;
        for (auto const& [code, glyphName] : reordered.getEncoding().getEncodingMap()) {
            // FreeType returns 0 for a name the font lacks, so such codes are passed over.
            FT_UInt const glyph = FT_Get_Name_Index(f, glyphName.getStringSTL().c_str());
            if (glyph == 0)
                continue;
            EXPECT_EQ(thousandths(face.advance(glyph), em),
                      reordered.getCharWidth(static_cast<uint32_t>(code)))
                << glyphName.getStringSTL();
            ++checked;
        }
        // Guards against a loop that passes because it compared almost nothing.
        EXPECT_GT(checked, 180);
        // Glyph 0 gives the missing width.
        EXPECT_EQ(thousandths(face.advance(0), em), byName.getMissingCharWidth());
    }
}

TEST(zkPDFFontFileFreeType, EveryGlyphAdvanceAndName)
{
    // Every glyph's advance and name: a map that gives each glyph its own name under the code
    // of its index (a width range as large as the font) hands back each glyph's advance.
    std::string const path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is missing: run scripts/install-deps test";
    FreeTypeFace const face(path);
    FT_Face const f = face.get();
    ASSERT_NE(nullptr, f);
    long const em = f->units_per_EM;
    std::map<long, zkString_v3> map;
    for (long g = 0; g < f->num_glyphs; ++g) {
        char name[128] = {};
        // FreeType cuts the name to the given size and ends it with a zero byte, so the buffer can
        // be read as a string.
        ASSERT_EQ(0, FT_Get_Glyph_Name(f, static_cast<FT_UInt>(g), name, sizeof name));
        map[g] = zkString_v3(name);
    }
    zkPDFFontEncoding encoding;
    encoding.setEncodingMap(zkPDFFontEncoding::kEncoding_CP1252, map);
    zkPDFFontAttributes attributes(encoding);
    // With the last code at num_glyphs - 1 there is room for one width per glyph, glyph 0
    // included, which the size check below confirms.
    attributes.setLastCharIndex(static_cast<uint32_t>(f->num_glyphs - 1));
    zkplatform::setFontFolders({"/usr/share/fonts/truetype/dejavu/"});
    zkPDFFontFile file(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("DejaVuSans"), false, false), false);
    file.setUp(attributes);
    zkplatform::setFontFolders({});
    // Fatal, because the loop below reads a width for each glyph index.
    ASSERT_EQ(static_cast<size_t>(f->num_glyphs), attributes.getCharWidths().size());
    long differing = 0;
    for (auto const& [g, name] : map) {
        // A name two glyphs share names the later one, in FreeType's reading as in ours.
        FT_UInt const glyph = FT_Get_Name_Index(f, name.getStringSTL().c_str());
        bool const agrees = thousandths(face.advance(glyph), em) == attributes.getCharWidth(static_cast<uint32_t>(g));
        EXPECT_TRUE(agrees) << g << " " << name.getStringSTL();
        differing += !agrees;
    }
    // Sums up the mismatches in one figure after the single failures.
    EXPECT_EQ(0, differing);
}

TEST(zkPDFFontFileFreeType, WithoutGlyphNamesWidthsComeThroughTheCharacterMap)
{
    std::string const path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is missing: run scripts/install-deps test";
    char pattern[] = "/tmp/zkfontcmap-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so pattern has to be a writable array.
    ASSERT_NE(nullptr, mkdtemp(pattern));
    std::string const folder = std::string(pattern) + "/";
    // A copy whose post table is format 3: no glyph names.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Numbers in a font file are big-endian. Each char goes through unsigned char first: where
    // char is signed, a byte such as 0xFF would otherwise be sign-extended and spoil the higher
    // bits.
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    // The table count is at offset 4. The directory starts at 12 with 16-byte records of tag,
    // checksum, offset and length, so record 2 begins at 44 and its offset field is at 52.
    uint32_t const tables = (static_cast<unsigned char>(bytes[4]) << 8) | static_cast<unsigned char>(bytes[5]);
    for (uint32_t i = 0; i < tables; ++i) {
        if (std::string(&bytes[12 + 16 * i], 4) == "post") {
            size_t const at = be32(12 + 16 * i + 8);
            // The upper half of the 16.16 version changes, so 0x00020000 becomes 0x00030000. The
            // italic angle and the other header fields stay as they were.
            bytes[at] = 0;
            bytes[at + 1] = 3;
        }
    }
    // The temporary stream is closed by the end of this line, before either reader opens the copy.
    std::ofstream(folder + "nonames.ttf", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    FreeTypeFace const face(folder + "nonames.ttf");
    FT_Face const f = face.get();
    ASSERT_NE(nullptr, f);
    EXPECT_FALSE(FT_HAS_GLYPH_NAMES(f));
    long const em = f->units_per_EM;
    for (long mapID : {zkPDFFontEncoding::kEncoding_CP1252, zkPDFFontEncoding::kEncoding_CP1251,
                       zkPDFFontEncoding::kEncoding_ISO_8859_7}) {
        // The map ID picks the code page. As post names nothing, a width has to be found by
        // turning the code into a character and the character into a glyph.
        zkPDFFontAttributes attributes{zkPDFFontEncoding(zkPDFFontEncoding::kImplicitBaseEncoding, mapID)};
        // This load checks that the copy is found and has a font name. It ends by clearing the
        // folder list, which is why the folder is set again on the next line.
        zkPDFFontAttributes const loaded = load(folder, "nonames.ttf");
        zkplatform::setFontFolders({folder});
        zkPDFFontFile file(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("nonames"), false, false), false);
        file.setUp(attributes);
        zkplatform::setFontFolders({});
        long checked = 0;
        for (auto const& [code, glyphName] : attributes.getEncoding().getEncodingMap()) {
            // Character 0 marks a code without a character. Such a code, and a character the font
            // lacks, both end at glyph 0, for which the missing width is expected.
            unsigned long const character = zkPDFCodePageTables::getCharacter(mapID, code);
            FT_UInt const glyph = character == 0 ? 0 : FT_Get_Char_Index(f, character);
            int32_t const expected = glyph == 0 ? static_cast<int32_t>(attributes.getMissingCharWidth())
                                                : thousandths(face.advance(glyph), em);
            EXPECT_EQ(expected, attributes.getCharWidth(static_cast<uint32_t>(code)))
                << mapID << " " << code << " " << glyphName.getStringSTL();
            checked += glyph != 0;
        }
        // checked counts real glyphs, so a run in which the codes merely fell back to the missing
        // width fails here.
        EXPECT_GT(checked, 150) << mapID;
        EXPECT_FALSE(loaded.getFontName().isEmpty());
    }
    fs::remove_all(folder);
}

} // namespace
