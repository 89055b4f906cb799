#ifndef ZKPDFFONTENCODING_H
#define ZKPDFFONTENCODING_H

#include <map>

#include "zkString_v3.h"

namespace zkGRAPH {

// How the single-byte codes of a PDF font map to glyphs: the base encoding and Differences that
// the font dictionary's /Encoding names, and the code-page map (code to glyph name) of the map
// id, through which a font file's widths are put into code order. The map is never written into
// the PDF. Every copy owns its own maps.
class zkPDFFontEncoding {
public:
    static constexpr long kImplicitBaseEncoding = -1;
    static constexpr long kStandardEncoding = 0;
    static constexpr long kWinAnsiEncoding = 1;
    static constexpr long kMacRomanEncoding = 2;
    static constexpr long kMacExpertEncoding = 3;

    // Map ids; every other id holds the Windows-1252 map and keeps its own value.
    static constexpr long kEncoding_CP874 = 874;
    static constexpr long kEncoding_CP1250 = 1250;
    static constexpr long kEncoding_CP1251 = 1251;
    static constexpr long kEncoding_CP1252 = 1252;
    static constexpr long kEncoding_CP1253 = 1253;
    static constexpr long kEncoding_CP1254 = 1254;
    static constexpr long kEncoding_CP1255 = 1255;
    static constexpr long kEncoding_CP1257 = 1257;
    static constexpr long kEncoding_CP1258 = 1258;
    static constexpr long kEncoding_ISO_8859_1 = 88591;
    static constexpr long kEncoding_ISO_8859_2 = 88592;
    static constexpr long kEncoding_ISO_8859_4 = 88594;
    static constexpr long kEncoding_ISO_8859_5 = 88595;
    static constexpr long kEncoding_ISO_8859_7 = 88597;
    static constexpr long kEncoding_ISO_8859_9 = 88599;
    static constexpr long kEncoding_ISO_8859_11 = 885911;
    static constexpr long kEncoding_ISO_8859_15 = 885915;
    static constexpr long kEncoding_ISO_8859_16 = 885916;
    static constexpr long kEncoding_KOI8_R = 81;
    static constexpr long kEncoding_KOI8_U = 82;

    // The Macintosh standard glyph order of a TrueType 'post' table.
    static constexpr unsigned long kNumOfMacGlyphNames = 258;
    static char const* const kMacGlyphNames[kNumOfMacGlyphNames];

    zkPDFFontEncoding();
    // A base encoding, not a map id: the map is Windows-1252's.
    explicit zkPDFFontEncoding(long baseEncoding);
    zkPDFFontEncoding(long baseEncoding, long mapID);
    zkPDFFontEncoding(long baseEncoding, long mapID, std::map<long, zkString_v3> const& differences);
    zkPDFFontEncoding(zkPDFFontEncoding const& other) = default;
    zkPDFFontEncoding& operator=(zkPDFFontEncoding const& other);
    ~zkPDFFontEncoding() = default;

    // The object number is not compared.
    bool operator==(zkPDFFontEncoding const& other) const;
    bool operator!=(zkPDFFontEncoding const& other) const;

    long getObjectID() const;
    void setObjectID(long objectID);

    void setBaseEncoding(long baseEncoding);
    bool hasBaseEncoding() const;
    // The PDF name; every value but the three named ones is "/StandardEncoding".
    zkString_v3 getBaseEncoding() const;

    long getEncodingMapID() const;
    std::map<long, zkString_v3> const& getEncodingMap() const;
    // Holds exactly the new id's map afterwards: the map is emptied before the fill, and put back
    // with the old id if the fill throws.
    void setEncodingMap(long mapID);
    // Takes the given map as it is; nothing changes if the copy throws.
    void setEncodingMap(long mapID, std::map<long, zkString_v3> const& map);

    void setDifferences(std::map<long, zkString_v3> const& differences);
    bool hasDifferences() const;
    // True without a base encoding and Differences; the code-page map does not count.
    bool isEmpty() const;
    // The value of the font's /Encoding entry: the base encoding's name, or an encoding
    // dictionary with the Differences written as PDF names.
    zkString_v3 getData() const;

    // Dispatches on the map id.
    void setUpEncodingMap();
    void setUpGlyphNameCorrections();

    // The fills write the code page's names into the map and never empty it, so that codes the
    // page leaves undefined keep what an earlier writer left there.
    void setUpEncodingMap_CP874();
    void setUpEncodingMap_CP1250();
    void setUpEncodingMap_CP1251();
    void setUpEncodingMap_CP1252();
    void setUpEncodingMap_CP1253();
    void setUpEncodingMap_CP1254();
    void setUpEncodingMap_CP1255();
    void setUpEncodingMap_CP1257();
    void setUpEncodingMap_CP1258();
    void setUpEncodingMap_ISO_8859_1();
    void setUpEncodingMap_ISO_8859_2();
    void setUpEncodingMap_ISO_8859_4();
    void setUpEncodingMap_ISO_8859_5();
    void setUpEncodingMap_ISO_8859_7();
    void setUpEncodingMap_ISO_8859_9();
    void setUpEncodingMap_ISO_8859_11();
    void setUpEncodingMap_ISO_8859_15();
    void setUpEncodingMap_ISO_8859_16();
    void setUpEncodingMap_KOI8_R();
    void setUpEncodingMap_KOI8_U();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The shared lower half, then the page's upper half; a null name gets no entry.
    void fillEncodingMap(char const* const* upperHalf);

    long mObjectID;
    long mBaseEncoding;
    long mEncodingMapID;
    std::map<long, zkString_v3> mEncodingMap;
    std::map<long, zkString_v3> mDifferences;
    std::map<zkString_v3, zkString_v3> mGlyphNameCorrections;
};

} // namespace zkGRAPH

#endif
