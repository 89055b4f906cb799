/*
 * Describes the 14 standard fonts by parallel tables and builds a font object from them. The
 * constructor maps the request's first key to a base font name, the name to a font number, and
 * setUp uses that number to fill the descriptor attributes, choose the base encoding and set the
 * underline values. Measuring then only indexes a width table, and getData writes the short
 * dictionary. The constants, the metric arrays and kRows share one order, so a font can be added
 * or moved only in all of them at once.
 */
#include "zkPDFFontStandard.h"

#include <string>

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The spelling has to equal what zkPDFFontName builds, a lower-case base plus "", "B", "I" or
// "BI", because the lookups compare exactly.
char const* const zkPDFFontStandard::kKeyCourier = "courier";
char const* const zkPDFFontStandard::kKeyCourierBold = "courierB";
char const* const zkPDFFontStandard::kKeyCourierOblique = "courierI";
char const* const zkPDFFontStandard::kKeyCourierBoldOblique = "courierBI";
char const* const zkPDFFontStandard::kKeyHelvetica = "helvetica";
char const* const zkPDFFontStandard::kKeyHelveticaBold = "helveticaB";
char const* const zkPDFFontStandard::kKeyHelveticaOblique = "helveticaI";
char const* const zkPDFFontStandard::kKeyHelveticaBoldOblique = "helveticaBI";
char const* const zkPDFFontStandard::kKeyTimesRoman = "times";
char const* const zkPDFFontStandard::kKeyTimesBold = "timesB";
char const* const zkPDFFontStandard::kKeyTimesItalic = "timesI";
char const* const zkPDFFontStandard::kKeyTimesBoldItalic = "timesBI";
// Symbol and ZapfDingbats have one key each, without style variants. A bold request for "Symbol"
// gives "symbolB", which matches no row and so ends as Helvetica.
char const* const zkPDFFontStandard::kKeySymbol = "symbol";
char const* const zkPDFFontStandard::kKeyZapfDingbats = "zapfdingbats";

// These names go into the PDF directly after a slash, without escaping, so they may hold only
// characters that are legal in a PDF name, such as letters and hyphens.
char const* const zkPDFFontStandard::kNameCourier = "Courier";
char const* const zkPDFFontStandard::kNameCourierBold = "Courier-Bold";
char const* const zkPDFFontStandard::kNameCourierOblique = "Courier-Oblique";
char const* const zkPDFFontStandard::kNameCourierBoldOblique = "Courier-BoldOblique";
char const* const zkPDFFontStandard::kNameHelvetica = "Helvetica";
char const* const zkPDFFontStandard::kNameHelveticaBold = "Helvetica-Bold";
char const* const zkPDFFontStandard::kNameHelveticaOblique = "Helvetica-Oblique";
char const* const zkPDFFontStandard::kNameHelveticaBoldOblique = "Helvetica-BoldOblique";
char const* const zkPDFFontStandard::kNameTimesRoman = "Times-Roman";
char const* const zkPDFFontStandard::kNameTimesBold = "Times-Bold";
char const* const zkPDFFontStandard::kNameTimesItalic = "Times-Italic";
char const* const zkPDFFontStandard::kNameTimesBoldItalic = "Times-BoldItalic";
char const* const zkPDFFontStandard::kNameSymbol = "Symbol";
char const* const zkPDFFontStandard::kNameZapfDingbats = "ZapfDingbats";

// Each box is already spelled as a PDF array: left, bottom, right, top, in thousandths of the font
// size.
char const* const zkPDFFontStandard::kBBoxCourier = "[-166 -225 1000 931]";
char const* const zkPDFFontStandard::kBBoxCourierBold = "[-170 -228 1003 962]";
char const* const zkPDFFontStandard::kBBoxCourierOblique = "[-170 -225 1116 931]";
char const* const zkPDFFontStandard::kBBoxCourierBoldOblique = "[-174 -228 1114 962]";
char const* const zkPDFFontStandard::kBBoxHelvetica = "[-168 -218 1000 898]";
char const* const zkPDFFontStandard::kBBoxHelveticaBold = "[-168 -218 1000 935]";
char const* const zkPDFFontStandard::kBBoxHelveticaOblique = "[-169 -217 1010 883]";
char const* const zkPDFFontStandard::kBBoxHelveticaBoldOblique = "[-200 -218 996 921]";
char const* const zkPDFFontStandard::kBBoxTimesRoman = "[-168 -218 1000 898]";
char const* const zkPDFFontStandard::kBBoxTimesBold = "[-113 -250 749 801]";
char const* const zkPDFFontStandard::kBBoxTimesItalic = "[-28 -250 742 805]";
char const* const zkPDFFontStandard::kBBoxTimesBoldItalic = "[-56 -250 868 801]";
char const* const zkPDFFontStandard::kBBoxSymbol = "[-180 -293 1090 1010]";
char const* const zkPDFFontStandard::kBBoxZapfDingbats = "[-1 -143 981 820]";

// In this and the following arrays 0 to 3 are Courier, 4 to 7 Helvetica and 8 to 11 Times, each as
// regular, bold, italic, bold italic; 12 is Symbol and 13 ZapfDingbats. Index 9 is therefore
// Times-Bold, with an ascent of 683.
int32_t const zkPDFFontStandard::kFontAscents[kNumOfFonts] = {
    629, 629, 629, 629, 718, 718, 718, 718, 683, 683, 683, 683, 600, 806};
// Negative because descents are measured from the baseline, with up as positive.
int32_t const zkPDFFontStandard::kFontDescents[kNumOfFonts] = {
    -157, -157, -157, -157, -207, -207, -207, -207, -217, -217, -217, -217, -200, -198};
int32_t const zkPDFFontStandard::kFontCapHeights[kNumOfFonts] = {
    562, 562, 562, 562, 718, 718, 718, 718, 662, 676, 653, 669, 600, 705};
int32_t const zkPDFFontStandard::kFontXHeights[kNumOfFonts] = {
    426, 439, 426, 439, 523, 532, 523, 532, 450, 461, 441, 462, 450, 705};
// Degrees counter-clockwise from the vertical, so fonts leaning to the right have negative angles:
// Times-Italic, number 10, has -16.
int32_t const zkPDFFontStandard::kFontItalicAngles[kNumOfFonts] = {
    0, 0, -12, -12, 0, 0, -12, -12, 0, 0, -16, -15, 0, 0};
int32_t const zkPDFFontStandard::kFontMissingWidths[kNumOfFonts] = {
    600, 600, 600, 600, 278, 278, 278, 278, 250, 250, 250, 250, 0, 278};
int32_t const zkPDFFontStandard::kFontUnderlinePositions[kNumOfFonts] = {
    -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -205};
int32_t const zkPDFFontStandard::kFontUnderlineThicknesses[kNumOfFonts] = {
    50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 123};
// The empty initialiser sets all 14 entries to zero, so setUp stores 0 as flags, and likewise as
// stem width below, whatever the font.
int32_t const zkPDFFontStandard::kFontFlags[kNumOfFonts] = {};
int32_t const zkPDFFontStandard::kFontStemVs[kNumOfFonts] = {};

namespace {

// Ties together what belongs to one font. The references bind to the class constants themselves,
// so a row holds no second copy of a key, name or box that could drift from them.
struct zkStandardRow {
    char const* const& key;
    char const* const& name;
    char const* const& box;
    // Points to the first of 256 widths. The length is not kept here, so whoever indexes it must
    // check the code first. The four Courier rows share one table, as all styles of that
    // fixed-pitch family advance alike.
    int32_t const* widths;
};

// By font number.
zkStandardRow const kRows[zkPDFFontStandard::kNumOfFonts] = {
    {zkPDFFontStandard::kKeyCourier, zkPDFFontStandard::kNameCourier,
     zkPDFFontStandard::kBBoxCourier, zkPDFFontStandard::kCharWidthsCourier},
    {zkPDFFontStandard::kKeyCourierBold, zkPDFFontStandard::kNameCourierBold,
     zkPDFFontStandard::kBBoxCourierBold, zkPDFFontStandard::kCharWidthsCourier},
    {zkPDFFontStandard::kKeyCourierOblique, zkPDFFontStandard::kNameCourierOblique,
     zkPDFFontStandard::kBBoxCourierOblique, zkPDFFontStandard::kCharWidthsCourier},
    {zkPDFFontStandard::kKeyCourierBoldOblique, zkPDFFontStandard::kNameCourierBoldOblique,
     zkPDFFontStandard::kBBoxCourierBoldOblique, zkPDFFontStandard::kCharWidthsCourier},
    {zkPDFFontStandard::kKeyHelvetica, zkPDFFontStandard::kNameHelvetica,
     zkPDFFontStandard::kBBoxHelvetica, zkPDFFontStandard::kCharWidthsHelvetica},
    {zkPDFFontStandard::kKeyHelveticaBold, zkPDFFontStandard::kNameHelveticaBold,
     zkPDFFontStandard::kBBoxHelveticaBold, zkPDFFontStandard::kCharWidthsHelveticaBold},
    {zkPDFFontStandard::kKeyHelveticaOblique, zkPDFFontStandard::kNameHelveticaOblique,
     zkPDFFontStandard::kBBoxHelveticaOblique, zkPDFFontStandard::kCharWidthsHelveticaOblique},
    {zkPDFFontStandard::kKeyHelveticaBoldOblique, zkPDFFontStandard::kNameHelveticaBoldOblique,
     zkPDFFontStandard::kBBoxHelveticaBoldOblique,
     zkPDFFontStandard::kCharWidthsHelveticaBoldOblique},
    {zkPDFFontStandard::kKeyTimesRoman, zkPDFFontStandard::kNameTimesRoman,
     zkPDFFontStandard::kBBoxTimesRoman, zkPDFFontStandard::kCharWidthsTimesRoman},
    {zkPDFFontStandard::kKeyTimesBold, zkPDFFontStandard::kNameTimesBold,
     zkPDFFontStandard::kBBoxTimesBold, zkPDFFontStandard::kCharWidthsTimesBold},
    {zkPDFFontStandard::kKeyTimesItalic, zkPDFFontStandard::kNameTimesItalic,
     zkPDFFontStandard::kBBoxTimesItalic, zkPDFFontStandard::kCharWidthsTimesItalic},
    {zkPDFFontStandard::kKeyTimesBoldItalic, zkPDFFontStandard::kNameTimesBoldItalic,
     zkPDFFontStandard::kBBoxTimesBoldItalic, zkPDFFontStandard::kCharWidthsTimesBoldItalic},
    {zkPDFFontStandard::kKeySymbol, zkPDFFontStandard::kNameSymbol,
     zkPDFFontStandard::kBBoxSymbol, zkPDFFontStandard::kCharWidthsSymbol},
    {zkPDFFontStandard::kKeyZapfDingbats, zkPDFFontStandard::kNameZapfDingbats,
     zkPDFFontStandard::kBBoxZapfDingbats, zkPDFFontStandard::kCharWidthsZapfDingbats},
};

// Positions in kRows, not independent numbers: they must follow if rows are reordered. kHelvetica
// is the fallback of fontNumber, the other two pick the fonts with built-in encodings.
constexpr int kHelvetica = 4;
constexpr int kSymbol = 12;
constexpr int kZapfDingbats = 13;

} // namespace

// Members are initialised in the order the class declares them, so mBaseFontName must stay
// declared before mFontNumber, which is computed from it. Bold "Arial" arrives with the key
// "helveticaB", becomes "Helvetica-Bold" and gets number 5. The descriptor receives the caller's
// encoding, not the copy that setUp adjusts afterwards.
zkPDFFontStandard::zkPDFFontStandard(zkPDFFontName const& name, zkPDFFontEncoding const& encoding,
                                     bool embed)
    : zkPDFFontABC(kType1), mBaseFontName(getBaseFontName(name.getFontKey())),
      mFontNumber(fontNumber(mBaseFontName)), mEncoding(encoding),
      mFontDescriptor(kType1, name, encoding, embed)
{
    setUp();
}

bool zkPDFFontStandard::operator==(zkPDFFontStandard const& other) const
{
    // mFontNumber is left out because it follows from mBaseFontName.
    return zkPDFFontABC::operator==(other) && mBaseFontName == other.mBaseFontName &&
           mEncoding == other.mEncoding && mMapToUnicode == other.mMapToUnicode &&
           mFontDescriptor == other.mFontDescriptor;
}

bool zkPDFFontStandard::operator!=(zkPDFFontStandard const& other) const
{
    return !(*this == other);
}

zkPDFFontABC* zkPDFFontStandard::clone() const
{
    // The copy takes over the font number and attributes as they are, without running setUp again.
    // It is allocated with new, so the receiver has to delete it.
    return new zkPDFFontStandard(*this);
}

long zkPDFFontStandard::getClassID() const
{
    return kPDFFontStandard;
}

bool zkPDFFontStandard::isStandardFont(zkString_v3 const& key)
{
    std::string const text = key.getStringSTL();
    for (auto const& row : kRows) {
        // With a std::string on the left this compares characters; two bare char pointers would
        // compare addresses.
        if (text == row.key)
            return true;
    }
    return false;
}

// Aliases are not known here, since zkPDFFontName folds them earlier: "helveticaI" gives
// "Helvetica-Oblique", but a raw "arialB" matches nothing and gives plain "Helvetica".
zkString_v3 zkPDFFontStandard::getBaseFontName(zkString_v3 const& key)
{
    std::string const text = key.getStringSTL();
    for (auto const& row : kRows) {
        if (text == row.key)
            return zkString_v3(row.name);
    }
    return zkString_v3(kNameHelvetica);
}

int zkPDFFontStandard::fontNumber(zkString_v3 const& baseFontName)
{
    std::string const name = baseFontName.getStringSTL();
    for (int number = 0; number < kNumOfFonts; ++number) {
        if (name == kRows[number].name)
            return number;
    }
    // Returning a real row rather than -1 keeps the result a valid index into kRows and the metric
    // arrays, which are read without a further check.
    return kHelvetica;
}

long zkPDFFontStandard::getCharacterWidth(unsigned long code) const
{
    // The tables end at index 255 and the code is unsigned, so this single test covers both ends
    // of the range.
    if (code > 255)
        return 0;
    return kRows[mFontNumber].widths[code];
}

// Needs mFontNumber, mEncoding and mFontDescriptor ready, so it runs in the constructor body. It
// replaces the base encoding that came with the caller's encoding.
void zkPDFFontStandard::setUp()
{
    int const number = mFontNumber;
    // Symbol and ZapfDingbats are read in their own built-in encodings: a Latin base encoding
    // would send their codes to glyph names they do not have. Only Differences are written.
    if (number == kSymbol || number == kZapfDingbats)
        mEncoding.setBaseEncoding(zkPDFFontEncoding::kImplicitBaseEncoding);
    else
        mEncoding.setBaseEncoding(zkPDFFontEncoding::kWinAnsiEncoding);

    // A non-const reference: the setters below change the descriptor's own attributes, replacing
    // whatever its construction left there.
    zkPDFFontAttributes& attributes = mFontDescriptor.getFontAttributes();
    attributes.setFontName(mBaseFontName);
    attributes.setFontBBox(zkString_v3(kRows[number].box));
    attributes.setAscent(kFontAscents[number]);
    attributes.setDescent(kFontDescents[number]);
    attributes.setCapHeight(kFontCapHeights[number]);
    attributes.setFontFlags(static_cast<uint32_t>(kFontFlags[number]));
    attributes.setItalicAngle(kFontItalicAngles[number]);
    attributes.setStemV(kFontStemVs[number]);
    attributes.setMissingCharWidth(kFontMissingWidths[number]);
    attributes.setXHeight(kFontXHeights[number]);
    // The underline values must be stored before they are read back below for the base class.
    // ZapfDingbats passes on -205 and 123, the other 13 fonts -100 and 50.
    attributes.setUnderlinePosition(kFontUnderlinePositions[number]);
    attributes.setUnderlineThickness(kFontUnderlineThicknesses[number]);
    // Devices underline with the base's values: they must be the font's own (ZapfDingbats'
    // differ from the default).
    setUnderlinePosition(attributes.getUnderlinePosition());
    setUnderlineThickness(attributes.getUnderlineThickness());
}

void zkPDFFontStandard::getData(zkStreamStringOut& out) const
{
    // The name needs no escaping because it comes from the fixed list. Bold Helvetica starts as
    // "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold".
    out << "<<" << " /Type /Font" << " /Subtype /Type1" << " /BaseFont /" << mBaseFontName;
    // Without an /Encoding entry a PDF reader uses the font's built-in encoding, so an empty
    // encoding is left out altogether.
    if (!mEncoding.isEmpty())
        out << " /Encoding " << mEncoding.getData();
    out << " >>";
}

zkString_v3 zkPDFFontStandard::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Depth limit: the nested calls below get levels - 1, so the count runs down to 0 and the
    // output stops here. A negative count is not stopped by this test.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // Writes three constants per row, 42 in all, in font number order and under the same three
        // labels for every font.
        for (auto const& row : kRows) {
            writer.addConstant(out, "char*", "kKey", row.key);
            writer.addConstant(out, "char*", "kName", row.name);
            writer.addConstant(out, "char*", "kBBox", row.box);
        }
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mBaseFontName", mBaseFontName);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mEncoding.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mFontDescriptor.serialize(target, what, levels - 1, indent + 1, subPath);
        // The class qualifier selects the base class's version; without it this method would call
        // itself.
        out << zkPDFFontABC::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
