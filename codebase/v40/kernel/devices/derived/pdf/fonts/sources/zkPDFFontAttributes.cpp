/*
 * Collects the metrics and glyph tables of one font and derives two things from them on demand:
 * the descriptor flags and the widths by character code. Setters store their input and mark the
 * derived value as pending; the getter then computes it once and clears the mark. Because of this
 * a const getter may write to the object. Widths can arrive indexed by glyph, and the encoding,
 * glyph names and character map together turn them into an array ordered by code.
 */
#include "zkPDFFontAttributes.h"

#include <cstdio>

#include "zkMath.h"
#include "zkPDFCodePageCharacters.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Bits are counted from 1, as in the PDF format: bit 1 gives 1 and bit 6 gives 32. The argument
// must lie between 1 and 32, since any other shift is undefined.
constexpr uint32_t bitValue(int32_t bit)
{
    return uint32_t{1} << (bit - 1);
}

} // namespace

zkPDFFontAttributes::zkPDFFontAttributes() : zkPDFFontAttributes(zkPDFFontEncoding()) {}

// Both derived values start as pending. If nothing else is set, the first call of getCharWidths()
// yields 256 zeros, for codes 0 to 255 with a missing width of 0.
zkPDFFontAttributes::zkPDFFontAttributes(zkPDFFontEncoding const& encoding)
    : mEncoding(encoding), mFontFlags(0), mItalicAngle(0.0), mAscent(0.0), mDescent(0.0),
      mCapHeight(0.0), mStemV(0.0), mLeading(0.0), mXHeight(0.0), mStemH(0.0),
      mAvgCharWidth(0), mMaxCharWidth(0), mMissingCharWidth(0), mWeightClass(0),
      mWidthClass(0), mFirstCharIndex(0), mLastCharIndex(255), mDefaultChar(0), mBreakChar(0),
      mIsFixedPitch(false), mIsSymbolic(false), mUnderlinePosition(-1),
      mUnderlineThickness(-1), mDoRecalcFontFlags(true), mDoReorderCharWidths(true)
{
}

// Compares the stored state as it stands: no pending calculation is run first, and the two pending
// marks take part. Doubles are compared exactly.
bool zkPDFFontAttributes::operator==(zkPDFFontAttributes const& other) const
{
    return mEncoding == other.mEncoding && mFontName == other.mFontName &&
           mFontFlags == other.mFontFlags && mFontBBox == other.mFontBBox &&
           mItalicAngle == other.mItalicAngle && mAscent == other.mAscent &&
           mDescent == other.mDescent && mCapHeight == other.mCapHeight &&
           mStemV == other.mStemV && mCharWidths == other.mCharWidths &&
           mGlyphNames == other.mGlyphNames && mCharacterGlyphs == other.mCharacterGlyphs &&
           mLeading == other.mLeading && mXHeight == other.mXHeight &&
           mStemH == other.mStemH && mAvgCharWidth == other.mAvgCharWidth &&
           mMaxCharWidth == other.mMaxCharWidth && mMissingCharWidth == other.mMissingCharWidth &&
           mWeightClass == other.mWeightClass && mWidthClass == other.mWidthClass &&
           mFirstCharIndex == other.mFirstCharIndex && mLastCharIndex == other.mLastCharIndex &&
           mDefaultChar == other.mDefaultChar && mBreakChar == other.mBreakChar &&
           mIsFixedPitch == other.mIsFixedPitch && mIsSymbolic == other.mIsSymbolic &&
           mUnderlinePosition == other.mUnderlinePosition &&
           mUnderlineThickness == other.mUnderlineThickness && mCharSet == other.mCharSet &&
           mStyle == other.mStyle && mLanguage == other.mLanguage && mFD == other.mFD &&
           mCIDSet == other.mCIDSet && mDoRecalcFontFlags == other.mDoRecalcFontFlags &&
           mDoReorderCharWidths == other.mDoReorderCharWidths;
}

bool zkPDFFontAttributes::operator!=(zkPDFFontAttributes const& other) const
{
    return !(*this == other);
}

uint32_t zkPDFFontAttributes::getFontFlags() const
{
    if (mDoRecalcFontFlags)
        calculateFontFlags();
    return mFontFlags;
}

// A value of 0.5 or less counts as not set, so the initial 0.0 gives 1000, the full em.
double zkPDFFontAttributes::getAscent() const
{
    return mAscent > 0.5 ? mAscent : 1000.0;
}

// Uses the same threshold, but falls back to the stored ascent: a cap height of 0 with an ascent
// of 905 gives 905.
double zkPDFFontAttributes::getCapHeight() const
{
    return mCapHeight > 0.5 ? mCapHeight : mAscent;
}

// Without a stored stem width the weight class decides: 400 gives 70 and 700 gives 120. An unset
// weight of 0 also gives 70.
double zkPDFFontAttributes::getStemV() const
{
    if (mStemV > 0.5)
        return mStemV;
    return mWeightClass <= 650 ? 70.0 : 120.0;
}

// An index past the end gives 0, not mMissingCharWidth, which only fills gaps inside the array.
int32_t zkPDFFontAttributes::getCharWidth(uint32_t code) const
{
    std::vector<int32_t> const& widths = getCharWidths();
    return code < widths.size() ? widths[code] : 0;
}

// The result refers to the member itself, so its contents change when new widths are set or a
// later call reorders them.
std::vector<int32_t> const& zkPDFFontAttributes::getCharWidths() const
{
    if (mDoReorderCharWidths)
        reorderCharWidths();
    return mCharWidths;
}

// Fixes the flags by hand, and the getter returns them untouched. Setting the italic angle, fixed
// pitch or symbolic property afterwards marks them for calculation again and the value given here
// is lost, so call this after those setters.
void zkPDFFontAttributes::setFontFlags(uint32_t flags)
{
    mFontFlags = flags;
    mDoRecalcFontFlags = false;
}

void zkPDFFontAttributes::setItalicAngle(double angle)
{
    mItalicAngle = angle;
    mDoRecalcFontFlags = true;
}

void zkPDFFontAttributes::setIsFixedPitch(bool isFixedPitch)
{
    mIsFixedPitch = isFixedPitch;
    mDoRecalcFontFlags = true;
}

void zkPDFFontAttributes::setIsSymbolic(bool isSymbolic)
{
    mIsSymbolic = isSymbolic;
    mDoRecalcFontFlags = true;
}

// Takes widths indexed by glyph; they are put in code order when they are next read.
void zkPDFFontAttributes::setCharWidths(std::vector<int32_t> const& widths)
{
    mCharWidths = widths;
    mDoReorderCharWidths = true;
}

// Takes widths that are already in code order, so no reordering is pending afterwards. The pointer
// must give at least count values and must not point into mCharWidths. Setting glyph names or
// character glyphs later would mark these widths for reordering as if they were indexed by glyph,
// so this call has to come after those.
void zkPDFFontAttributes::setCharWidths(uint32_t count, int32_t const* widths)
{
    mCharWidths.assign(widths, widths + count);
    mDoReorderCharWidths = false;
}

// Passing the object's own map skips the copy but still requests a reordering. The widths must be
// indexed by glyph at that point.
void zkPDFFontAttributes::setGlyphNames(std::map<zkString_v3, uint32_t> const& glyphNames)
{
    if (&glyphNames != &mGlyphNames)
        mGlyphNames = glyphNames;
    mDoReorderCharWidths = true;
}

void zkPDFFontAttributes::setCharacterGlyphs(std::map<uint32_t, uint32_t> const& characterGlyphs)
{
    if (&characterGlyphs != &mCharacterGlyphs)
        mCharacterGlyphs = characterGlyphs;
    mDoReorderCharWidths = true;
}

// Only pitch, symbolic and italic are derived here. The other kinds, such as kSerif or kForceBold,
// appear only if setFontFlags() supplies them.
void zkPDFFontAttributes::calculateFontFlags() const
{
    uint32_t flags = 0;
    if (mIsFixedPitch)
        flags += bitValue(kFixedPitch);
    // Exactly one of the two bits is set, whatever the font.
    flags += mIsSymbolic ? bitValue(kSymbolic) : bitValue(kNonsymbolic);
    if (!zkMath::isEqual001(mItalicAngle))
        flags += bitValue(kItalic);
    mFontFlags = flags;
    mDoRecalcFontFlags = false;
}

// Tries three routes in turn and stops at the first hit: the encoding's own glyph name, a name
// built from the character, then the character map. The parameter glyph is written only when the
// result is true.
bool zkPDFFontAttributes::findGlyph(long code, zkString_v3 const& name, uint32_t& glyph) const
{
    auto const named = mGlyphNames.find(name);
    if (named != mGlyphNames.end()) {
        glyph = named->second;
        return true;
    }
    unsigned long const character =
        zkPDFCodePageTables::getCharacter(mEncoding.getEncodingMapID(), code);
    // A character of 0 ends the search here, so neither "uni0000" nor an entry for character 0 is
    // ever looked up.
    if (character == 0)
        return false;
    // Fonts name many glyphs after their character where the maps use the older names
    // ("uni0410" for "afii10017").
    char uniName[24];
    // The number is written in upper-case hex with at least four digits, so 0x41 becomes
    // "uni0041". Even a 64-bit value needs only 3 + 16 characters and the terminator, 20 of the 24
    // bytes.
    std::snprintf(uniName, sizeof uniName, "uni%04lX", character);
    auto const byCharacterName = mGlyphNames.find(zkString_v3(uniName));
    if (byCharacterName != mGlyphNames.end()) {
        glyph = byCharacterName->second;
        return true;
    }
    auto const mapped = mCharacterGlyphs.find(static_cast<uint32_t>(character));
    if (mapped == mCharacterGlyphs.end())
        return false;
    glyph = mapped->second;
    return true;
}

// Turns widths indexed by glyph into widths by code, where slot 0 stands for mFirstCharIndex. With
// a range of 32 to 255 there are 224 slots; if code 65 leads to glyph 36 and that glyph is 722
// wide, slot 65 - 32 = 33 receives 722.
void zkPDFFontAttributes::reorderCharWidths() const
{
    // A range whose last code lies below its first holds no code.
    uint32_t const count =
        mLastCharIndex >= mFirstCharIndex ? mLastCharIndex - mFirstCharIndex + 1 : 0;
    // Filling with the missing width first covers codes the encoding lacks, codes without a glyph,
    // and glyphs beyond the end of the width table.
    std::vector<int32_t> widths(count, mMissingCharWidth);
    for (auto const& [code, name] : mEncoding.getEncodingMap()) {
        // Codes outside the range are skipped, not taken as its end.
        if (code < static_cast<long>(mFirstCharIndex) ||
            code - static_cast<long>(mFirstCharIndex) >= static_cast<long>(count))
            continue;
        uint32_t glyph = 0;
        if (findGlyph(code, name, glyph) && glyph < mCharWidths.size())
            widths[static_cast<size_t>(code - mFirstCharIndex)] = mCharWidths[glyph];
    }
    // The swap discards the glyph-indexed widths, so a second run would read code-ordered values
    // as if they were glyph-ordered. Clearing the mark prevents that; to reorder again, for
    // instance after a change of glyph names, pass the glyph widths to setCharWidths() anew.
    mCharWidths.swap(widths);
    mDoReorderCharWidths = false;
}

zkString_v3 zkPDFFontAttributes::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        static struct {
            char const* name;
            long value;
        } const kConstants[] = {
            {"kFixedPitch", kFixedPitch}, {"kSerif", kSerif},       {"kSymbolic", kSymbolic},
            {"kScript", kScript},         {"kNonsymbolic", kNonsymbolic}, {"kItalic", kItalic},
            {"kAllCap", kAllCap},         {"kSmallCap", kSmallCap}, {"kForceBold", kForceBold},
        };
        // These are the bit positions, counted from 1, not the mask values that bitValue() makes
        // of them.
        for (auto const& constant : kConstants)
            writer.addConstant(out, "tSInt", constant.name, constant.value);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mEncoding.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "zkString_v3", "mFontName", mFontName);
        // The stored flags are written without calculating them first; mDoRecalcFontFlags further
        // down shows whether they are still out of date.
        writer.addVariable(out, "tUInt", "mFontFlags", static_cast<unsigned long>(mFontFlags));
        writer.addVariable(out, "zkString_v3", "mFontBBox", mFontBBox);
        writer.addVariable(out, "tReal", "mItalicAngle", mItalicAngle);
        writer.addVariable(out, "tReal", "mAscent", mAscent);
        writer.addVariable(out, "tReal", "mDescent", mDescent);
        writer.addVariable(out, "tReal", "mCapHeight", mCapHeight);
        writer.addVariable(out, "tReal", "mStemV", mStemV);
        // Written in whatever order the widths have at this moment: by glyph if
        // mDoReorderCharWidths is true, by code if it is false. Serializing does not trigger the
        // reordering.
        writer.addVariable(out, "tSInt", "mCharWidths",
                           std::vector<long>(mCharWidths.begin(), mCharWidths.end()));
        // Each map entry becomes a variable of its own under the same name, in key order: glyph 36
        // stored as "A" is written as "A | 36". An empty map leaves no trace in the output.
        for (auto const& [name, glyph] : mGlyphNames) {
            zkStreamStringOut line;
            line << name << " | " << static_cast<unsigned long>(glyph);
            writer.addVariable(out, "std::map<zkString_v3,tUInt>", "mGlyphNames", line.getString());
        }
        for (auto const& [character, glyph] : mCharacterGlyphs) {
            zkStreamStringOut line;
            line << static_cast<unsigned long>(character) << " | " << static_cast<unsigned long>(glyph);
            writer.addVariable(out, "std::map<tUInt,tUInt>", "mCharacterGlyphs", line.getString());
        }
        writer.addVariable(out, "tReal", "mLeading", mLeading);
        writer.addVariable(out, "tReal", "mXHeight", mXHeight);
        writer.addVariable(out, "tReal", "mStemH", mStemH);
        writer.addVariable(out, "tSInt", "mAvgCharWidth", static_cast<long>(mAvgCharWidth));
        writer.addVariable(out, "tSInt", "mMaxCharWidth", static_cast<long>(mMaxCharWidth));
        writer.addVariable(out, "tSInt", "mMissingCharWidth", static_cast<long>(mMissingCharWidth));
        writer.addVariable(out, "tUInt", "mWeightClass", static_cast<unsigned long>(mWeightClass));
        writer.addVariable(out, "tUInt", "mWidthClass", static_cast<unsigned long>(mWidthClass));
        writer.addVariable(out, "tUInt", "mFirstCharIndex", static_cast<unsigned long>(mFirstCharIndex));
        writer.addVariable(out, "tUInt", "mLastCharIndex", static_cast<unsigned long>(mLastCharIndex));
        writer.addVariable(out, "tUInt", "mDefaultChar", static_cast<unsigned long>(mDefaultChar));
        writer.addVariable(out, "tUInt", "mBreakChar", static_cast<unsigned long>(mBreakChar));
        writer.addVariable(out, "tBool", "mIsFixedPitch", mIsFixedPitch);
        writer.addVariable(out, "tBool", "mIsSymbolic", mIsSymbolic);
        writer.addVariable(out, "tSInt", "mUnderlinePosition", static_cast<long>(mUnderlinePosition));
        writer.addVariable(out, "tSInt", "mUnderlineThickness", static_cast<long>(mUnderlineThickness));
        writer.addVariable(out, "zkString_v3", "mCharSet", mCharSet);
        writer.addVariable(out, "zkString_v3", "mStyle", mStyle);
        writer.addVariable(out, "zkString_v3", "mLanguage", mLanguage);
        writer.addVariable(out, "zkString_v3", "mFD", mFD);
        writer.addVariable(out, "zkString_v3", "mCIDSet", mCIDSet);
        // The two marks are needed to interpret the flags and widths written above, and they also
        // count in operator==.
        writer.addVariable(out, "tBool", "mDoRecalcFontFlags", mDoRecalcFontFlags);
        writer.addVariable(out, "tBool", "mDoReorderCharWidths", mDoReorderCharWidths);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
