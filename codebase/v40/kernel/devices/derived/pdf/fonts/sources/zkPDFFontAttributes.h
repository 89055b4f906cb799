#ifndef ZKPDFFONTATTRIBUTES_H
#define ZKPDFFONTATTRIBUTES_H

#include <cstdint>
#include <map>
#include <vector>

#include "zkPDFFontEncoding.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The metrics of one PDF font in thousandths of the em, as its /FontDescriptor states them,
// with its underline metrics and its character widths. Fillers store values as they come;
// nothing is converted or checked here.
//
// Widths arrive by glyph index from a font file (with the glyph names, and for fonts whose
// glyphs carry no names the Unicode character map) or by byte code from built-in metrics.
// The first width read after glyph widths, names or characters changed puts them into
// byte-code order through the encoding's code-page map; the flags word is recomputed on the
// first read after the pitch, symbolic setting or italic angle changed. Both happen inside
// const reads, so a record is read by one thread at a time.
class zkPDFFontAttributes {
public:
    // Bit values of the PDF font flags word (bit n is 2 to the power n - 1).
    static constexpr int32_t kFixedPitch = 1;
    static constexpr int32_t kSerif = 2;
    static constexpr int32_t kSymbolic = 3;
    static constexpr int32_t kScript = 4;
    static constexpr int32_t kNonsymbolic = 6;
    static constexpr int32_t kItalic = 7;
    static constexpr int32_t kAllCap = 17;
    static constexpr int32_t kSmallCap = 18;
    static constexpr int32_t kForceBold = 19;

    zkPDFFontAttributes();
    explicit zkPDFFontAttributes(zkPDFFontEncoding const& encoding);
    zkPDFFontAttributes(zkPDFFontAttributes const& other) = default;
    zkPDFFontAttributes& operator=(zkPDFFontAttributes const& other) = default;
    ~zkPDFFontAttributes() = default;

    // Every field as stored, the pending recomputations included: nothing is settled first.
    bool operator==(zkPDFFontAttributes const& other) const;
    bool operator!=(zkPDFFontAttributes const& other) const;

    zkString_v3 getFontName() const { return mFontName; }
    zkString_v3 getFontBBox() const { return mFontBBox; }
    zkString_v3 getCharSet() const { return mCharSet; }
    zkString_v3 getStyle() const { return mStyle; }
    zkString_v3 getLanguage() const { return mLanguage; }
    zkString_v3 getFD() const { return mFD; }
    zkString_v3 getCIDSet() const { return mCIDSet; }
    uint32_t getFontFlags() const;
    double getItalicAngle() const { return mItalicAngle; }
    // 1000 unless a positive ascent was set.
    double getAscent() const;
    double getDescent() const { return mDescent; }
    // The stored ascent unless a positive cap height was set.
    double getCapHeight() const;
    // 70, or 120 for weights above 650, unless a positive stem was set.
    double getStemV() const;
    double getLeading() const { return mLeading; }
    double getXHeight() const { return mXHeight; }
    double getStemH() const { return mStemH; }
    double getAvgCharWidth() const { return mAvgCharWidth; }
    double getMaxCharWidth() const { return mMaxCharWidth; }
    double getMissingCharWidth() const { return mMissingCharWidth; }
    uint32_t getWeightClass() const { return mWeightClass; }
    uint32_t getWidthClass() const { return mWidthClass; }
    uint32_t getFirstCharIndex() const { return mFirstCharIndex; }
    uint32_t getLastCharIndex() const { return mLastCharIndex; }
    uint32_t getDefaultChar() const { return mDefaultChar; }
    uint32_t getBreakChar() const { return mBreakChar; }
    bool getIsFixedPitch() const { return mIsFixedPitch; }
    int32_t getUnderlinePosition() const { return mUnderlinePosition; }
    int32_t getUnderlineThickness() const { return mUnderlineThickness; }
    zkPDFFontEncoding const& getEncoding() const { return mEncoding; }
    // The width of a byte code; 0 beyond the list.
    int32_t getCharWidth(uint32_t code) const;
    // One width per byte code from the first char index on.
    std::vector<int32_t> const& getCharWidths() const;

    bool hasLeading() const { return mLeading != 0.0; }
    bool hasXHeight() const { return mXHeight != 0.0; }
    bool hasStemH() const { return mStemH != 0.0; }
    bool hasAvgCharWidth() const { return mAvgCharWidth != 0; }
    bool hasMaxCharWidth() const { return mMaxCharWidth != 0; }
    bool hasMissingCharWidth() const { return mMissingCharWidth != 0; }
    bool hasCharSet() const { return !mCharSet.isEmpty(); }
    bool hasStyle() const { return !mStyle.isEmpty(); }
    bool hasLanguage() const { return !mLanguage.isEmpty(); }
    bool hasFD() const { return !mFD.isEmpty(); }
    bool hasCIDSet() const { return !mCIDSet.isEmpty(); }

    // A word set outright stands until the pitch, symbolic setting or angle changes.
    void setFontFlags(uint32_t flags);
    void setItalicAngle(double angle);
    void setIsFixedPitch(bool isFixedPitch);
    void setIsSymbolic(bool isSymbolic);
    // Widths by glyph index, to be put into byte-code order.
    void setCharWidths(std::vector<int32_t> const& widths);
    // count widths by byte code, entry 0 for the first char index; the array holds count values.
    void setCharWidths(uint32_t count, int32_t const* widths);
    // Glyph name to glyph index.
    void setGlyphNames(std::map<zkString_v3, uint32_t> const& glyphNames);
    // Unicode character to glyph index, consulted for the codes whose glyph name the font
    // does not have (fonts whose glyphs carry no names, or other names for them).
    void setCharacterGlyphs(std::map<uint32_t, uint32_t> const& characterGlyphs);
    void setFontName(zkString_v3 const& name) { mFontName = name; }
    void setFontBBox(zkString_v3 const& box) { mFontBBox = box; }
    void setCharSet(zkString_v3 const& text) { mCharSet = text; }
    void setStyle(zkString_v3 const& text) { mStyle = text; }
    void setLanguage(zkString_v3 const& text) { mLanguage = text; }
    void setFD(zkString_v3 const& text) { mFD = text; }
    void setCIDSet(zkString_v3 const& text) { mCIDSet = text; }
    void setAscent(double value) { mAscent = value; }
    void setDescent(double value) { mDescent = value; }
    void setCapHeight(double value) { mCapHeight = value; }
    void setStemV(double value) { mStemV = value; }
    void setLeading(double value) { mLeading = value; }
    void setXHeight(double value) { mXHeight = value; }
    void setStemH(double value) { mStemH = value; }
    void setAvgCharWidth(int32_t value) { mAvgCharWidth = value; }
    void setMaxCharWidth(int32_t value) { mMaxCharWidth = value; }
    void setMissingCharWidth(int32_t value) { mMissingCharWidth = value; }
    void setUnderlinePosition(int32_t value) { mUnderlinePosition = value; }
    void setUnderlineThickness(int32_t value) { mUnderlineThickness = value; }
    void setWeightClass(uint32_t value) { mWeightClass = value; }
    void setWidthClass(uint32_t value) { mWidthClass = value; }
    void setFirstCharIndex(uint32_t value) { mFirstCharIndex = value; }
    void setLastCharIndex(uint32_t value) { mLastCharIndex = value; }
    void setDefaultChar(uint32_t value) { mDefaultChar = value; }
    void setBreakChar(uint32_t value) { mBreakChar = value; }

    // The lazy steps, whatever their marks say.
    void calculateFontFlags() const;
    void reorderCharWidths() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The glyph index of a byte code: its glyph name, else its character's "uniXXXX" name,
    // else its character in the character map; false when none of them is there.
    bool findGlyph(long code, zkString_v3 const& name, uint32_t& glyph) const;

    zkPDFFontEncoding mEncoding;
    zkString_v3 mFontName;
    mutable uint32_t mFontFlags;
    zkString_v3 mFontBBox;
    double mItalicAngle;
    double mAscent;
    double mDescent;
    double mCapHeight;
    double mStemV;
    mutable std::vector<int32_t> mCharWidths;
    std::map<zkString_v3, uint32_t> mGlyphNames;
    std::map<uint32_t, uint32_t> mCharacterGlyphs;
    double mLeading;
    double mXHeight;
    double mStemH;
    int32_t mAvgCharWidth;
    int32_t mMaxCharWidth;
    int32_t mMissingCharWidth;
    uint32_t mWeightClass;
    uint32_t mWidthClass;
    uint32_t mFirstCharIndex;
    uint32_t mLastCharIndex;
    uint32_t mDefaultChar;
    uint32_t mBreakChar;
    bool mIsFixedPitch;
    bool mIsSymbolic;
    int32_t mUnderlinePosition;
    int32_t mUnderlineThickness;
    zkString_v3 mCharSet;
    zkString_v3 mStyle;
    zkString_v3 mLanguage;
    zkString_v3 mFD;
    zkString_v3 mCIDSet;
    mutable bool mDoRecalcFontFlags;
    mutable bool mDoReorderCharWidths;
};

} // namespace zkGRAPH

#endif
