/*
 * Fills a font's attributes from compiled-in Verdana metrics instead of a font file. One constant
 * table has a row for each style; the constructor takes the lookup keys from it, and setUp copies
 * the row whose key equals the key of the font name. isFontAvailable checks the font type as well
 * as the key, whereas setUp goes by the key alone, so a caller to whom the type matters has to ask
 * first.
 */
#include "zkPDFFontData.h"

#include "zkPDFFontABC.h"
#include "zkPDFFontTrueTypeData.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// One style's constants, so that the four styles fill the attributes by one routine.
struct Style {
    // A row owns nothing: its pointers lead to constants of zkPDFFontData and
    // zkPDFFontTrueTypeData.
    char const* key;
    char const* name;
    // The descriptor writes this text after /FontBBox as it stands, so it has to be a complete PDF
    // array, brackets included.
    char const* box;
    uint32_t flags;
    double italicAngle;
    // This and the following metrics are whole thousandths of the em, the unit the attributes
    // keep, so setUp passes them on without scaling.
    int32_t ascent;
    int32_t descent;
    int32_t capHeight;
    int32_t stemV;
    int32_t xHeight;
    int32_t missingWidth;
    int32_t underlinePosition;
    int32_t underlineThickness;
    // The number of entries in widths. It must not exceed the length of that array, because the
    // pointer carries no length of its own.
    uint32_t count;
    // Widths by byte code, not by glyph index, with entry 0 standing for the first char index.
    int32_t const* widths;
};

using D = zkPDFFontTrueTypeData;

// In the order the keys are tried.
Style const kStyles[] = {
    {zkPDFFontData::kVerdanaFontKey, D::kVerdanaName, D::kVerdanaBBox, D::kVerdanaFontFlags,
     D::kVerdanaItalicAngle, D::kVerdanaAscent, D::kVerdanaDescent, D::kVerdanaCapHeight,
     D::kVerdanaStemV, D::kVerdanaXHeight, D::kVerdanaMissingWidth,
     D::kVerdanaUnderlinePosition, D::kVerdanaUnderlineThickness, D::kVerdanaNumOfChars,
     D::kVerdanaCharWidths},
    {zkPDFFontData::kVerdanaBoldFontKey, D::kVerdanaBoldName, D::kVerdanaBoldBBox,
     D::kVerdanaBoldFontFlags, D::kVerdanaBoldItalicAngle, D::kVerdanaBoldAscent,
     D::kVerdanaBoldDescent, D::kVerdanaBoldCapHeight, D::kVerdanaBoldStemV,
     D::kVerdanaBoldXHeight, D::kVerdanaBoldMissingWidth, D::kVerdanaBoldUnderlinePosition,
     D::kVerdanaBoldUnderlineThickness, D::kVerdanaBoldNumOfChars, D::kVerdanaBoldCharWidths},
    {zkPDFFontData::kVerdanaItalicFontKey, D::kVerdanaItalicName, D::kVerdanaItalicBBox,
     D::kVerdanaItalicFontFlags, D::kVerdanaItalicItalicAngle, D::kVerdanaItalicAscent,
     D::kVerdanaItalicDescent, D::kVerdanaItalicCapHeight, D::kVerdanaItalicStemV,
     D::kVerdanaItalicXHeight, D::kVerdanaItalicMissingWidth,
     D::kVerdanaItalicUnderlinePosition, D::kVerdanaItalicUnderlineThickness,
     D::kVerdanaItalicNumOfChars, D::kVerdanaItalicCharWidths},
    {zkPDFFontData::kVerdanaBoldItalicFontKey, D::kVerdanaBoldItalicName,
     D::kVerdanaBoldItalicBBox, D::kVerdanaBoldItalicFontFlags,
     D::kVerdanaBoldItalicItalicAngle, D::kVerdanaBoldItalicAscent,
     D::kVerdanaBoldItalicDescent, D::kVerdanaBoldItalicCapHeight, D::kVerdanaBoldItalicStemV,
     D::kVerdanaBoldItalicXHeight, D::kVerdanaBoldItalicMissingWidth,
     D::kVerdanaBoldItalicUnderlinePosition, D::kVerdanaBoldItalicUnderlineThickness,
     D::kVerdanaBoldItalicNumOfChars, D::kVerdanaBoldItalicCharWidths},
};

} // namespace

zkPDFFontData::zkPDFFontData(long fontType, zkPDFFontName const& name)
    : mFontType(static_cast<int32_t>(fontType)), mName(name)
{
    // Each key is stored as its own value, and lookups use the key side only. Taking the keys from
    // the table keeps isFontAvailable in step with setUp when a row is added or removed.
    for (Style const& style : kStyles)
        mAvailableFonts.emplace(zkString_v3(style.key), zkString_v3(style.key));
}

bool zkPDFFontData::operator==(zkPDFFontData const& other) const
{
    return mFontType == other.mFontType && mName == other.mName;
}

bool zkPDFFontData::operator!=(zkPDFFontData const& other) const
{
    return !(*this == other);
}

bool zkPDFFontData::isFontAvailable() const
{
    // Both conditions must hold: a font of another type is turned down even if its key is
    // "verdana".
    return mFontType == zkPDFFontABC::kTrueType && mAvailableFonts.count(mName.getFontKey()) != 0;
}

void zkPDFFontData::setUp(zkPDFFontAttributes& attributes) const
{
    zkString_v3 const key = mName.getFontKey();
    // Whole keys are compared, so the order of the rows does not affect the choice: "verdanaBI"
    // does not stop at the "verdana" row, although that one is tried first, but goes on to the
    // fourth.
    for (Style const& style : kStyles) {
        if (key != zkString_v3(style.key))
            continue;
        // The angle comes after the flags word: it marks the word for recomputation, so the
        // attributes answer flags of their own marks rather than the stored 0.
        attributes.setFontName(zkString_v3(style.name));
        attributes.setFontFlags(style.flags);
        attributes.setFontBBox(zkString_v3(style.box));
        attributes.setItalicAngle(style.italicAngle);
        // Ascent, cap height and stem count only when positive. For other values the attributes
        // answer with a fallback, such as 1000 for the ascent.
        attributes.setAscent(style.ascent);
        attributes.setDescent(style.descent);
        attributes.setCapHeight(style.capHeight);
        attributes.setStemV(style.stemV);
        attributes.setXHeight(style.xHeight);
        // A width of 0 reads as not set, and the descriptor then leaves /MissingWidth out. The
        // x-height above follows the same rule.
        attributes.setMissingCharWidth(style.missingWidth);
        attributes.setUnderlinePosition(style.underlinePosition);
        attributes.setUnderlineThickness(style.underlineThickness);
        // This is the overload for widths in byte-code order; the one taking a vector expects
        // glyph indexes and would have the widths rearranged through the encoding.
        attributes.setCharWidths(style.count, style.widths);
        // The keys differ from row to row, so the first match is the only one. When none matches,
        // the loop runs out and the font name is not touched; if it was empty, the descriptor goes
        // on reporting that it has no data.
        return;
    }
}

zkString_v3 zkPDFFontData::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // Constants and variables are asked for separately, so either group can appear without the
    // other.
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kDoFavorHardcodedFontData", kDoFavorHardcodedFontData);
        writer.addConstant(out, "char *", "kVerdanaFontKey", kVerdanaFontKey);
        writer.addConstant(out, "char *", "kVerdanaBoldFontKey", kVerdanaBoldFontKey);
        writer.addConstant(out, "char *", "kVerdanaItalicFontKey", kVerdanaItalicFontKey);
        writer.addConstant(out, "char *", "kVerdanaBoldItalicFontKey", kVerdanaBoldItalicFontKey);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mFontType", static_cast<long>(mFontType));
        out << mName.serialize(target, what, levels - 1, indent + 1,
                               writer.getNewPath(path, __FILE__));
        // One line for each entry, such as "verdanaB | verdanaB", in the order of the map's keys
        // rather than of the table.
        for (auto const& [key, value] : mAvailableFonts)
            writer.addVariable(out, "zkString_v3", "mAvailableFonts", key + zkString_v3(" | ") + value);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
