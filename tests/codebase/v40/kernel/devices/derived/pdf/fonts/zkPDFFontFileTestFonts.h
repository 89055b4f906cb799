/*
 * Builds small font files in memory and gives tests a private folder to put them in. The byte
 * helpers write big-endian numbers, the table builders use them to fill one table each, and the
 * sfnt builder joins a map of tags and tables into one file behind a directory. The minimal map is
 * a consistent starting set that a test can alter before joining. The fixture points the font
 * folder setting at a temporary folder for the length of one test.
 */
#ifndef ZKPDFFONTFILETESTFONTS_H
#define ZKPDFFONTFILETESTFONTS_H

// Small sfnt files for the font file suites, built table by table.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>
#include <zkplatform/files.h>

namespace zkGRAPH::testfonts {

// One private font folder in place of the user, local and system folders.
class zkFontFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/zkfontfolder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = std::string(pattern) + "/";
        zkplatform::setFontFolders({mFolder});
    }
    void TearDown() override
    {
        // Cleared before the deletion, so that the setting does not outlast the folder it names.
        zkplatform::setFontFolders({});
        std::filesystem::remove_all(mFolder);
    }

    // Ends in a slash, so a file name can be appended directly.
    std::string mFolder;
};

using Bytes = std::vector<unsigned char>;

// High byte first; the casts drop everything above 16 bits, so 0x1234 gives 0x12, 0x34.
inline void put16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

inline void put32(Bytes& b, uint32_t v)
{
    put16(b, v >> 16);
    put16(b, v & 0xFFFF);
}

// Writing past the end grows the table with zero bytes; a longer table keeps its size.
inline void set16(Bytes& b, size_t at, uint32_t v)
{
    if (b.size() < at + 2)
        b.resize(at + 2);
    b[at] = static_cast<unsigned char>(v >> 8);
    b[at + 1] = static_cast<unsigned char>(v);
}

inline void set32(Bytes& b, size_t at, uint32_t v)
{
    set16(b, at, v >> 16);
    set16(b, at + 2, v & 0xFFFF);
}

// An sfnt file of the given tables, in tag order, each right after the previous one.
inline Bytes sfnt(std::map<std::string, Bytes> const& tables)
{
    Bytes file;
    put32(file, 0x00010000);
    put16(file, static_cast<uint32_t>(tables.size()));
    put16(file, 0);
    put16(file, 0);
    put16(file, 0);
    // Counted from the start of the file: a 12-byte header and 16 bytes per entry, so seven tables
    // put the first one at 124.
    uint32_t offset = 12 + 16 * static_cast<uint32_t>(tables.size());
    for (auto const& [tag, data] : tables) {
        // A tag must have exactly four characters, or the entry is not 16 bytes long and every
        // offset is off.
        file.insert(file.end(), tag.begin(), tag.end());
        put32(file, 0);
        put32(file, offset);
        put32(file, static_cast<uint32_t>(data.size()));
        offset += static_cast<uint32_t>(data.size());
    }
    // The same map order as in the directory loop, on which the offsets rely.
    for (auto const& entry : tables)
        file.insert(file.end(), entry.second.begin(), entry.second.end());
    return file;
}

// The box needs at least four values; negative ones are stored as 16-bit two's complement, so -10
// becomes 0xFFF6.
inline Bytes head(uint32_t unitsPerEm, std::vector<int> box = {0, 0, 0, 0})
{
    Bytes t(54, 0);
    set16(t, 18, unitsPerEm);
    for (size_t i = 0; i < 4; ++i)
        set16(t, 36 + 2 * i, static_cast<uint32_t>(box[i]) & 0xFFFF);
    return t;
}

inline Bytes hhea(int ascender, int descender, uint32_t numberOfHMetrics)
{
    Bytes t(36, 0);
    set16(t, 4, static_cast<uint32_t>(ascender) & 0xFFFF);
    set16(t, 6, static_cast<uint32_t>(descender) & 0xFFFF);
    set16(t, 34, numberOfHMetrics);
    return t;
}

inline Bytes hmtx(std::vector<uint32_t> const& advances)
{
    Bytes t;
    for (uint32_t advance : advances) {
        put16(t, advance);
        put16(t, 0);
    }
    return t;
}

// From version 2 on the table is longer, to hold the fields at 86 to 92.
inline Bytes os2(uint32_t version, uint32_t fsType)
{
    Bytes t(version >= 2 ? 96 : 78, 0);
    set16(t, 0, version);
    set16(t, 2, 1000);
    set16(t, 4, 700);
    set16(t, 6, 5);
    set16(t, 8, fsType);
    set16(t, 64, 0x20);
    set16(t, 66, 0xFFFD);
    if (version >= 2) {
        set16(t, 86, 1100);
        set16(t, 88, 1400);
        set16(t, 90, 1);
        set16(t, 92, 32);
    }
    return t;
}

struct NameRecord {
    uint32_t platform, encoding, language, nameID;
    std::string text;   // Windows records are written as UTF-16
};

inline Bytes name(std::vector<NameRecord> const& records)
{
    Bytes t;
    put16(t, 0);
    put16(t, static_cast<uint32_t>(records.size()));
    // Strings start after the 6-byte header and 12 bytes per record, at 18 for one record.
    put16(t, 6 + 12 * static_cast<uint32_t>(records.size()));
    Bytes strings;
    for (NameRecord const& r : records) {
        Bytes text;
        for (char c : r.text) {
            if (r.platform == 3)
                text.push_back(0);
            text.push_back(static_cast<unsigned char>(c));
        }
        // The string offset is the storage size before this text is appended, so the first record
        // gets 0.
        for (uint32_t v : {r.platform, r.encoding, r.language, r.nameID,
                           static_cast<uint32_t>(text.size()), static_cast<uint32_t>(strings.size())})
            put16(t, v);
        strings.insert(strings.end(), text.begin(), text.end());
    }
    t.insert(t.end(), strings.begin(), strings.end());
    return t;
}

// The indices and names are written for format 2 only; other formats give just the 32-byte header.
// A name's length goes into one byte, so it may have at most 255 characters.
inline Bytes post(uint32_t format, uint32_t italicAngle = 0, std::vector<uint32_t> const& indices = {},
           std::vector<std::string> const& names = {})
{
    Bytes t(32, 0);
    set32(t, 0, format);
    set32(t, 4, italicAngle);
    set16(t, 8, static_cast<uint32_t>(-150) & 0xFFFF);
    set16(t, 10, 90);
    set32(t, 12, 1);
    if (format == 0x00020000) {
        put16(t, static_cast<uint32_t>(indices.size()));
        for (uint32_t index : indices)
            put16(t, index);
        for (std::string const& n : names) {
            t.push_back(static_cast<unsigned char>(n.size()));
            t.insert(t.end(), n.begin(), n.end());
        }
    }
    return t;
}

// The tables every file needs, with names, metrics and the widths 500, 600, 700, 800.
inline std::map<std::string, Bytes> minimalTables()
{
    // Four glyphs throughout: maxp, the hhea count, the advances and the post indices agree. Index
    // 258 is the first after the standard Macintosh names, so it selects "uni20AC".
    return {
        {"head", head(1000, {-10, -20, 1010, 990})},
        {"hhea", hhea(900, -200, 4)},
        {"hmtx", hmtx({500, 600, 700, 800})},
        {"maxp", Bytes{0, 0, 0x50, 0, 0, 4}},
        {"cmap", Bytes{0, 0, 0, 0}},
        {"name", name({{1, 0, 0, 6, "Sample-Regular"}})},
        {"post", post(0x00020000, 0, {0, 3, 36, 258}, {"uni20AC"})},
    };
}

} // namespace zkGRAPH::testfonts

#endif
