#ifndef ZKPDFFONTFILE_H
#define ZKPDFFONTFILE_H

#include <cstdint>
#include <map>
#include <vector>

#include "zkPDFFontAttributes.h"
#include "zkPDFFontName.h"
#include "zkStreamParserBinary.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// The font file behind one font descriptor: found by the font's keys in the font folders,
// read table by table into the descriptor's attributes and, when the font is embedded, kept
// whole for the font stream. Load errors stay here; a font without a usable file keeps the
// attributes it had (an empty font name among them), so its handle falls back to a standard
// font.
//
// Font names come from scripts and font files from anywhere: a key that would leave the font
// folders finds nothing, and every read of a file is bounded by its size.
class zkPDFFontFile {
public:
    // The style a viewer must simulate because only the family's regular file was found.
    static constexpr int32_t kAddStyleFlagNone = 0;
    static constexpr int32_t kAddStyleFlagBold = 1;
    static constexpr int32_t kAddStyleFlagItalic = 2;
    static constexpr int32_t kAddStyleFlagBoldItalic = 3;

    zkPDFFontFile(long fontType, zkPDFFontName const& fontName, bool doEmbedFont);
    zkPDFFontFile(zkPDFFontFile const& other) = default;
    zkPDFFontFile& operator=(zkPDFFontFile const& other) = default;
    ~zkPDFFontFile() = default;

    // Subtype and font name only.
    bool operator==(zkPDFFontFile const& other) const;
    bool operator!=(zkPDFFontFile const& other) const;

    // Finds the file and loads it into attributes. TrueType fonts only.
    void setUp(zkPDFFontAttributes& attributes);
    // Font design units to thousandths of the em, halves away from zero.
    int32_t scale(short value) const;
    bool hasTable(zkString_v3 const& tag) const;
    bool hasFontDataLength(zkString_v3 const& key) const;

    zkString_v3 getFilePath() const { return mFilePath; }
    int32_t getAddStyleFlag() const { return mAddStyleFlag; }
    bool getIsFileCompressed() const { return mIsFileCompressed; }
    // What the font's licensing bits say (true without an OS/2 table).
    bool getIsEmbeddingAllowed() const { return mIsEmbeddingAllowed; }

    // The tables of a font with TrueType outlines and hinting, which embedding needs.
    bool hasAllRequiredTablesForFontEmbedding() const;
    // Requested, allowed by the font and possible.
    bool doEmbedFont() const;
    // The font stream is an object of its own: the resources give it its number before the
    // descriptor that cites it is written.
    long getObjectID() const { return mObjectID; }
    void setObjectID(long objectID) { mObjectID = objectID; }
    // The descriptor's font file entry citing the stream object (" /FontFile2 N 0 R"); nothing
    // without an object number, without a stream, or for a font kind that has none.
    void getEntry(zkStreamStringOut& out) const;
    // The body of the stream object: its dictionary with the lengths and the filter, and the
    // stream, Flate-compressed (or as the file is when compression fails); nothing without
    // lengths, for a font kind without a font file entry, or for a filter it cannot write.
    void getData(zkStreamStringOut& out) const;
    // The stream lengths by key ("/Length", "/Length1", ...).
    std::map<zkString_v3, uint32_t> const& getFontDataLengths() const { return mFontDataLengths; }
    void setFilterType(int32_t filterType) { mFilterType = filterType; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // No whole file read is larger: a bigger one is no font this layer can use.
    static constexpr unsigned long kMaxFontFileSize = zkStreamParserBinary::kMaxWholeFile;

private:
    class zkTableReader;

    // The table parsers. Each does nothing when its table is not listed.
    void parseTTFFile(zkPDFFontAttributes& attributes);
    void parseTableOffsets(zkTableReader& reader);
    bool hasAllRequiredTables() const;
    // Selects the listed table in the reader; false when it is not listed.
    bool selectTable(zkTableReader& reader, char const* tag) const;
    // False for a file without an em (units per em 0).
    bool parseTable_head(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_hhea(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_maxp(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_hmtx(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_OS2(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_name(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_cmap(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void parseTable_post(zkTableReader& reader, zkPDFFontAttributes& attributes);
    void readGlyphNames(zkTableReader& reader, std::map<zkString_v3, uint32_t>& names);
    // scale for any length, such as advance widths beyond the signed 16-bit range.
    int32_t scaleLength(long value) const;
    // The whole file, inflated when it is compressed; the error text when it cannot be read
    // or inflated within kMaxFontFileSize, else empty.
    zkString_v3 readFontBytes(zkStreamParserBinary& parser, std::vector<unsigned char>& bytes) const;
    // Embedding: the file's bytes and the stream lengths, when embedding is requested.
    void prepareFontEmbedding();
    void setUpFontDataLengths();

    // The first candidate that opens, exactly named; else the first one whose name matches
    // without regard to letter case. Empty when none does.
    static zkString_v3 findFirst(std::vector<zkString_v3> const& names);
    // Every font folder joined with each key and extension, folder by folder.
    static std::vector<zkString_v3> candidates(std::vector<zkString_v3> const& keys);
    // ".z" in the path marks a compressed file, unless the file begins as a font does.
    bool isCompressedFile(zkString_v3 const& path) const;

    int32_t mFontType;
    zkPDFFontName mName;
    zkString_v3 mFilePath;
    bool mIsFileCompressed;
    int32_t mFilterType;
    zkString_v3 mDecodeParms;
    double mFontScalingFactor;
    std::map<zkString_v3, uint32_t> mTableOffsets;
    // The extents of the listed tables, which bound every read of them.
    std::map<zkString_v3, uint32_t> mTableLengths;
    // Unicode character to glyph, from the character map (code-page characters only).
    std::map<uint32_t, uint32_t> mCharacterGlyphs;
    std::vector<unsigned char> mFontBytes;
    std::map<zkString_v3, uint32_t> mFontDataLengths;
    bool mDoEmbedFont;
    bool mIsEmbeddingAllowed;
    bool mIsCompactFontFormat;
    bool mIsBigEndian;
    int32_t mAddStyleFlag;
    uint32_t mMinCharIndex;
    uint32_t mMaxCharIndex;
    uint32_t mNumberOfGlyphs;
    uint32_t mNumberOfHMetrics;
    uint32_t mIndexToLocFormat;
    zkString_v3 mErrorMsg;
    long mObjectID;
};

} // namespace zkGRAPH

#endif
