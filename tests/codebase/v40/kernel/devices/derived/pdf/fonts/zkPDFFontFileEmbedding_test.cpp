/*
 * Checks how zkPDFFontFile prepares a font for embedding: when it agrees to embed, which lengths
 * it reports and what stream object it writes. Each test hands font bytes to load, which stores
 * them as sample.ttf, points the font folders there and runs setUp on a new zkPDFFontFile. The
 * result is read back through doEmbedFont, getFontDataLengths, getData and getEntry. split takes
 * the written object apart and inflate undoes its compression, so the bytes can be compared with
 * those that went in. The filter and the object number may be set after load, as both take effect
 * when output is written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <zkplatform/files.h>
#include <zlib.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "zkPDFFontABC.h"
#include "zkPDFFontFile.h"
#include "zkPDFFontFileTestFonts.h"
#include "zkPDFStream.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;
using namespace zkGRAPH::testfonts;
namespace fs = std::filesystem;

namespace {

// DejaVu Sans 2.37 of fonts-dejavu-core: the nine embedding tables, fsType 0.
std::string const kFixture = std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf";

Bytes readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream object's parts: its dictionary text and the stream bytes.
struct StreamObject {
    std::string dictionary;
    Bytes stream;
    bool whole = false;
};

StreamObject split(zkStreamStringOut const& out)
{
    std::string const text = out.getBuffer()->str();
    StreamObject object;
    // The first match ends the dictionary, so the same bytes later in the binary data do no harm.
    // The marker is 13 bytes long and its first 3, the space and the closing brackets, stay with
    // the dictionary; the trailer is 11 bytes. Text that lacks either one leaves whole false.
    size_t const begin = text.find(" >>\r\nstream\r\n");
    if (begin == std::string::npos || text.size() < 11 || text.compare(text.size() - 11, 11, "\r\nendstream") != 0)
        return object;
    object.dictionary = text.substr(0, begin + 3);
    object.stream.assign(text.begin() + static_cast<long>(begin + 13), text.end() - 11);
    object.whole = true;
    return object;
}

Bytes inflate(Bytes const& in, size_t size)
{
    // One byte more than expected: a stream that is one byte too long then shows in the returned
    // length, and a longer one fails with a buffer error and gives an empty result, so neither can
    // match the font.
    Bytes out(size + 1);
    uLongf length = out.size();
    if (uncompress(out.data(), &length, in.data(), in.size()) != Z_OK)
        return {};
    out.resize(length);
    return out;
}

// The tables of a TrueType font, with the given licensing bits.
std::map<std::string, Bytes> embeddableTables(uint32_t fsType)
{
    auto tables = minimalTables();
    tables["OS/2"] = os2(3, fsType);
    // The filler is not real table data. The embedding decision tested here needs the tables to be
    // present, as the cases further down that erase one show.
    for (char const* tag : {"loca", "cvt ", "prep", "glyf", "fpgm"})
        tables[tag] = Bytes(8, 0x11);
    return tables;
}

class zkPDFFontFileEmbeddingTest : public zkFontFolderTest {
protected:
    zkPDFFontFile load(Bytes const& bytes, bool embed, std::string const& subfolder = "")
    {
        // Callers pass the subfolder with its closing slash, because the paths are built by plain
        // concatenation.
        fs::create_directories(mFolder + subfolder);
        zkplatform::setFontFolders({mFolder + subfolder});
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before setUp reads it. Opening it also truncates, which lets a test call load
        // repeatedly.
        std::ofstream(mFolder + subfolder + "sample.ttf", std::ios::binary)
            .write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        zkPDFFontFile file(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("Sample"), false, false), embed);
        zkPDFFontAttributes attributes;
        file.setUp(attributes);
        return file;
    }

};

TEST_F(zkPDFFontFileEmbeddingTest, TheEmbeddedStreamInflatesToTheFile)
{
    Bytes const original = readFile(kFixture);
    // Pins the fixture, since the lengths below are written out as 759720.
    ASSERT_EQ(759720U, original.size());
    zkPDFFontFile file = load(original, true);
    EXPECT_TRUE(file.doEmbedFont());
    EXPECT_EQ(759720U, file.getFontDataLengths().at(zkString_v3("/Length1")));
    EXPECT_EQ(759720U, file.getFontDataLengths().at(zkString_v3("/Length")));
    EXPECT_FALSE(file.hasFontDataLength(zkString_v3("/Length2")));
    zkStreamStringOut out;
    file.getData(out);
    StreamObject const object = split(out);
    ASSERT_TRUE(object.whole);
    // /Length1 is the size of the font itself, while /Length counts the compressed bytes that
    // follow. getFontDataLengths gave the uncompressed size under /Length, so the compressed
    // figure comes in with getData.
    EXPECT_EQ("<< /Length1 759720 /Filter /FlateDecode /Length " + std::to_string(object.stream.size()) + " >>",
              object.dictionary);
    Bytes const inflated = inflate(object.stream, original.size());
    EXPECT_TRUE(inflated == original);

    // FreeType opens the embedded bytes as the same face.
    FT_Library library = nullptr;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    FT_Face fromFile = nullptr;
    FT_Face embedded = nullptr;
    ASSERT_EQ(0, FT_New_Face(library, kFixture.c_str(), 0, &fromFile));
    // FreeType reads from this buffer without copying it, so inflated has to outlive the face.
    ASSERT_EQ(0, FT_New_Memory_Face(library, inflated.data(), static_cast<FT_Long>(inflated.size()), 0, &embedded));
    EXPECT_STREQ(FT_Get_Postscript_Name(fromFile), FT_Get_Postscript_Name(embedded));
    EXPECT_EQ(fromFile->num_glyphs, embedded->num_glyphs);
    EXPECT_EQ(fromFile->units_per_EM, embedded->units_per_EM);
    FT_Done_Face(embedded);
    FT_Done_Face(fromFile);
    FT_Done_FreeType(library);

    // The descriptor cites the stream object once it has its number.
    zkStreamStringOut entry;
    file.getEntry(entry);
    EXPECT_EQ(0U, entry.getSize());
    file.setObjectID(7);
    // The same output is used again: the first call added nothing, so the text holds just this
    // entry.
    file.getEntry(entry);
    EXPECT_EQ(std::string(" /FontFile2 7 0 R"), entry.getBuffer()->str());
}

TEST_F(zkPDFFontFileEmbeddingTest, WhetherAFontIsEmbedded)
{
    // lengths is true wherever embedding was requested, even if the font is then refused. A
    // restricted font still reports /Length1 and getData still writes its stream, so it is
    // doEmbedFont that tells a refusal apart.
    struct Case {
        char const* what;
        std::map<std::string, Bytes> tables;
        bool request;
        bool embeds;
        bool lengths;
    };
    auto without = [](char const* tag) {
        auto tables = embeddableTables(0);
        tables.erase(tag);
        return tables;
    };
    // fsType 6 combines the restricted bit 2 with the preview bit 4, and the more permissive bit
    // wins.
    Case const cases[] = {
        {"all nine tables, fsType 0", embeddableTables(0), true, true, true},
        {"not requested", embeddableTables(0), false, false, false},
        {"restricted licence", embeddableTables(2), true, false, true},
        {"preview and print", embeddableTables(6), true, true, true},
        {"bitmap only", embeddableTables(0x0200), true, true, true},
        {"no cvt", without("cvt "), true, false, true},
        {"no fpgm", without("fpgm"), true, false, true},
        {"CFF outlines: no glyf", without("glyf"), true, false, true},
        {"CFF outlines: no loca", without("loca"), true, false, true},
    };
    for (Case const& c : cases) {
        zkPDFFontFile const file = load(sfnt(c.tables), c.request);
        EXPECT_EQ(c.embeds, file.doEmbedFont()) << c.what;
        EXPECT_EQ(c.lengths, file.hasFontDataLength(zkString_v3("/Length1"))) << c.what;
        zkStreamStringOut out;
        file.getData(out);
        EXPECT_EQ(c.lengths, out.getSize() > 0) << c.what;
    }
}

TEST_F(zkPDFFontFileEmbeddingTest, CompressedFilesEmbedTheirInflatedBytes)
{
    Bytes const font = sfnt(embeddableTables(0));
    Bytes compressed(compressBound(font.size()));
    // zlib takes the buffer's capacity in length and replaces it with the number of bytes written;
    // the resize cuts off the unused rest.
    uLongf length = compressed.size();
    ASSERT_EQ(Z_OK, compress(compressed.data(), &length, font.data(), font.size()));
    compressed.resize(length);
    zkPDFFontFile const file = load(compressed, true, "my.zfonts/");
    EXPECT_TRUE(file.getIsFileCompressed());
    EXPECT_TRUE(file.doEmbedFont());
    // The length is that of the inflated font, not of the file on disk.
    EXPECT_EQ(font.size(), file.getFontDataLengths().at(zkString_v3("/Length1")));
    zkStreamStringOut out;
    file.getData(out);
    EXPECT_TRUE(inflate(split(out).stream, font.size()) == font);
}

TEST_F(zkPDFFontFileEmbeddingTest, FontsThatInflateBeyondFiveTimesTheirSize)
{
    // Long runs compress far better than five to one.
    auto tables = embeddableTables(0);
    tables["glyf"] = Bytes(200000, 0);
    Bytes const font = sfnt(tables);
    Bytes compressed(compressBound(font.size()));
    uLongf length = compressed.size();
    ASSERT_EQ(Z_OK, compress(compressed.data(), &length, font.data(), font.size()));
    compressed.resize(length);
    // Keeps the premise true: a buffer of five times the compressed size could not hold this font.
    ASSERT_LT(compressed.size() * 5, font.size());
    zkPDFFontFile const file = load(compressed, true, "big.zfonts/");
    EXPECT_TRUE(file.doEmbedFont());
    EXPECT_EQ(font.size(), file.getFontDataLengths().at(zkString_v3("/Length1")));
}

TEST_F(zkPDFFontFileEmbeddingTest, FiltersAndEmptyFiles)
{
    Bytes const font = sfnt(embeddableTables(0));
    zkPDFFontFile file = load(font, true);
    // The filter is applied on writing, so one loaded file serves both settings. Without
    // compression no /Filter is written and /Length equals /Length1.
    file.setFilterType(zkPDFStream::kFilterNone);
    zkStreamStringOut plain;
    file.getData(plain);
    StreamObject const object = split(plain);
    EXPECT_EQ("<< /Length1 " + std::to_string(font.size()) + " /Length " + std::to_string(font.size()) + " >>",
              object.dictionary);
    EXPECT_TRUE(object.stream == font);

    // A filter this layer cannot write gives neither a stream nor an entry.
    file.setFilterType(zkPDFStream::kFilterLZW);
    // With a number set, getEntry has what it needed to write an entry in the first test, so its
    // silence here is due to the filter.
    file.setObjectID(9);
    zkStreamStringOut none;
    file.getData(none);
    file.getEntry(none);
    EXPECT_EQ(0U, none.getSize());

    // An empty file still gets both lengths, as zero; at() would throw if either were absent.
    zkPDFFontFile const empty = load(Bytes(), true);
    EXPECT_EQ(0U, empty.getFontDataLengths().at(zkString_v3("/Length")));
    EXPECT_EQ(0U, empty.getFontDataLengths().at(zkString_v3("/Length1")));
    EXPECT_FALSE(empty.doEmbedFont());
}

} // namespace
