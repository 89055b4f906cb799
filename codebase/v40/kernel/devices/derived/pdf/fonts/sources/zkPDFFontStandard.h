#ifndef ZKPDFFONTSTANDARD_H
#define ZKPDFFONTSTANDARD_H

#include <cstdint>

#include "zkPDFFontABC.h"
#include "zkPDFFontDescriptor.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// One of the 14 fonts every PDF viewer provides: the file carries only its dictionary (name
// and encoding), no font program, descriptor or widths. Text is measured with built-in tables
// of the AFM widths, indexed by byte code: WinAnsiEncoding for the text fonts, the fonts' own
// encodings for Symbol and ZapfDingbats. A key outside the 14 makes plain Helvetica.
class zkPDFFontStandard : public zkPDFFontABC {
public:
    static constexpr int kNumOfFonts = 14;

    static char const* const kKeyCourier;
    static char const* const kKeyCourierBold;
    static char const* const kKeyCourierOblique;
    static char const* const kKeyCourierBoldOblique;
    static char const* const kKeyHelvetica;
    static char const* const kKeyHelveticaBold;
    static char const* const kKeyHelveticaOblique;
    static char const* const kKeyHelveticaBoldOblique;
    static char const* const kKeyTimesRoman;
    static char const* const kKeyTimesBold;
    static char const* const kKeyTimesItalic;
    static char const* const kKeyTimesBoldItalic;
    static char const* const kKeySymbol;
    static char const* const kKeyZapfDingbats;

    static char const* const kNameCourier;
    static char const* const kNameCourierBold;
    static char const* const kNameCourierOblique;
    static char const* const kNameCourierBoldOblique;
    static char const* const kNameHelvetica;
    static char const* const kNameHelveticaBold;
    static char const* const kNameHelveticaOblique;
    static char const* const kNameHelveticaBoldOblique;
    static char const* const kNameTimesRoman;
    static char const* const kNameTimesBold;
    static char const* const kNameTimesItalic;
    static char const* const kNameTimesBoldItalic;
    static char const* const kNameSymbol;
    static char const* const kNameZapfDingbats;

    // Never written: a standard font has no descriptor object.
    static char const* const kBBoxCourier;
    static char const* const kBBoxCourierBold;
    static char const* const kBBoxCourierOblique;
    static char const* const kBBoxCourierBoldOblique;
    static char const* const kBBoxHelvetica;
    static char const* const kBBoxHelveticaBold;
    static char const* const kBBoxHelveticaOblique;
    static char const* const kBBoxHelveticaBoldOblique;
    static char const* const kBBoxTimesRoman;
    static char const* const kBBoxTimesBold;
    static char const* const kBBoxTimesItalic;
    static char const* const kBBoxTimesBoldItalic;
    static char const* const kBBoxSymbol;
    static char const* const kBBoxZapfDingbats;

    // Advance widths by byte code (zkPDFFontStandardWidths.cpp, generated).
    static int32_t const kCharWidthsCourier[256];
    static int32_t const kCharWidthsHelvetica[256];
    static int32_t const kCharWidthsHelveticaBold[256];
    static int32_t const kCharWidthsHelveticaOblique[256];
    static int32_t const kCharWidthsHelveticaBoldOblique[256];
    static int32_t const kCharWidthsTimesRoman[256];
    static int32_t const kCharWidthsTimesBold[256];
    static int32_t const kCharWidthsTimesItalic[256];
    static int32_t const kCharWidthsTimesBoldItalic[256];
    static int32_t const kCharWidthsSymbol[256];
    static int32_t const kCharWidthsZapfDingbats[256];

    // By font number, the order of the key constants above.
    static int32_t const kFontAscents[kNumOfFonts];
    static int32_t const kFontDescents[kNumOfFonts];
    static int32_t const kFontCapHeights[kNumOfFonts];
    static int32_t const kFontXHeights[kNumOfFonts];
    static int32_t const kFontItalicAngles[kNumOfFonts];
    static int32_t const kFontMissingWidths[kNumOfFonts];
    static int32_t const kFontUnderlinePositions[kNumOfFonts];
    static int32_t const kFontUnderlineThicknesses[kNumOfFonts];
    static int32_t const kFontFlags[kNumOfFonts];
    static int32_t const kFontStemVs[kNumOfFonts];

    zkPDFFontStandard(zkPDFFontName const& name, zkPDFFontEncoding const& encoding, bool embed);
    zkPDFFontStandard(zkPDFFontStandard const& other) = default;
    zkPDFFontStandard& operator=(zkPDFFontStandard const& other) = default;
    ~zkPDFFontStandard() override = default;

    bool operator==(zkPDFFontStandard const& other) const;
    bool operator!=(zkPDFFontStandard const& other) const;

    zkPDFFontABC* clone() const override;
    long getClassID() const override;
    // 0 above 255.
    long getCharacterWidth(unsigned long code) const override;
    void getData(zkStreamStringOut& out) const override;

    // Exact keys, letter case included.
    static bool isStandardFont(zkString_v3 const& key);
    // "Helvetica" for a key outside the 14.
    static zkString_v3 getBaseFontName(zkString_v3 const& key);

    zkString_v3 getBaseFontName() const { return mBaseFontName; }
    zkPDFFontEncoding const& getEncoding() const { return mEncoding; }
    zkPDFFontDescriptor const& getFontDescriptor() const { return mFontDescriptor; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void setUp();
    // The font number of the base font name; Helvetica's for any other.
    static int fontNumber(zkString_v3 const& baseFontName);

    zkString_v3 mBaseFontName;
    // Of mBaseFontName, so that measuring looks up no name.
    int mFontNumber;
    zkPDFFontEncoding mEncoding;
    zkString_v3 mMapToUnicode;
    zkPDFFontDescriptor mFontDescriptor;
};

} // namespace zkGRAPH

#endif
