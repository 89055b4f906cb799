/*
 * Holds a colour as four whole-number components from 0 to 255 and fills them from numbers, a hex
 * code, a palette entry or an assignment record. The other constructors first build opaque black
 * through the default one and then hand over to a matching set() or assign(), and these routes end
 * in the four-component set(), which clamps. The palette object is made on first need and then
 * stays with the colour until it is deleted. The error record gates construction and copying:
 * without one isError() is true, and a copy leaves the components alone. Static helpers do the
 * parsing, arithmetic and formatting on plain arrays and texts.
 */
#include "zkColor_OLD.h"

#include "zkAssign.h"
#include "zkCharacter.h"
#include "zkColorPalette_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkShort.h"
#include "zkString_v3.h"
#include "zkStyleSettings.h"
#include "zkTokenizer_OLD.h"

#include <new>

namespace {

// Gives the mClassName reference of each object one text to bind to. The function-local static is
// built on the first call and lasts until the program ends, so no object carries a copy of its
// own.
std::wstring const& classNameText()
{
    static std::wstring const text(zkColor_OLD::kClassName);
    return text;
}

} // namespace

using zkGRAPH::zkMath;

// The components get valid values here, before a delegating constructor calls set(). That matters
// where set() returns early, as it does when the palette cannot be allocated or the source of a
// copy is in error: the object is then opaque black.
zkColor_OLD::zkColor_OLD()
    : mClassName(classNameText()), mRed(0), mGreen(0), mBlue(0), mAlpha(kDefaultAlpha)
{
    createError();
}

zkColor_OLD::zkColor_OLD(short red, short green, short blue) : zkColor_OLD()
{
    if (!isError())
        set(red, green, blue);
}

zkColor_OLD::zkColor_OLD(short red, short green, short blue, short alpha) : zkColor_OLD()
{
    if (!isError())
        set(red, green, blue, alpha);
}

zkColor_OLD::zkColor_OLD(short count, const short* components) : zkColor_OLD()
{
    if (!isError())
        set(count, components);
}

zkColor_OLD::zkColor_OLD(const std::wstring& hexCode) : zkColor_OLD()
{
    if (!isError())
        set(hexCode);
}

zkColor_OLD::zkColor_OLD(short index, short paletteID) : zkColor_OLD()
{
    if (!isError())
        set(index, paletteID);
}

zkColor_OLD::zkColor_OLD(short index, const std::vector<short>& colors) : zkColor_OLD()
{
    if (!isError())
        set(index, colors);
}

zkColor_OLD::zkColor_OLD(zkAssign* record) : zkColor_OLD()
{
    if (!isError())
        assign(record);
}

zkColor_OLD::zkColor_OLD(const zkColor_OLD* other) : zkColor_OLD()
{
    if (!isError())
        set(other);
}

zkColor_OLD& zkColor_OLD::operator=(const zkColor_OLD& other)
{
    set(&other);
    return *this;
}

// Defined in this file because zkColorPalette_OLD is only forward-declared in the header, and
// std::unique_ptr needs the complete type to delete it.
zkColor_OLD::~zkColor_OLD()
{
    deleteColorPalette();
    deleteError();
}

// Takes a long so that a wide result is clamped before it is narrowed. 70000 gives 255 here;
// narrowed to a 16-bit short first, it would arrive as 4464.
short zkColor_OLD::clampComponent(long value)
{
    return short(value < 0 ? 0 : value > 255 ? 255 : value);
}

short zkColor_OLD::factorToComponent(float factor)
{
    double const f = zkMath::clamp(factor, 0.0, 1.0);
    return clampComponent(long(zkMath::round(f * 255.0, 0)));
}

// Clears the error and returns to opaque black. An existing palette is reset but kept; none is
// created.
void zkColor_OLD::setDefaults()
{
    resetError();
    setBlack();
    if (mPalette)
        mPalette->setDefaults();
}

// Three components make the colour opaque whatever alpha it had. Code that has to keep the alpha
// must call the four-component form, as lighten() and darken() do.
void zkColor_OLD::set(short red, short green, short blue)
{
    set(red, green, blue, kDefaultAlpha);
}

void zkColor_OLD::set(short red, short green, short blue, short alpha)
{
    mRed = clampComponent(red);
    mGreen = clampComponent(green);
    mBlue = clampComponent(blue);
    mAlpha = clampComponent(alpha);
}

// A null pointer or a count other than 3 or 4 gives opaque black, and no error is recorded.
void zkColor_OLD::set(short count, const short* components)
{
    if (count == 3 && components)
        set(components[0], components[1], components[2]);
    else if (count == 4 && components)
        set(components[0], components[1], components[2], components[3]);
    else
        setBlack();
}

void zkColor_OLD::set(const std::wstring& hexCode)
{
    // Room for four, the most that hexCodeToComponents() writes. For a text of the wrong length it
    // returns 0, so set() takes its black branch and never reads this uninitialised array.
    short components[4];
    set(hexCodeToComponents(hexCode, components), components);
}

// Makes the palette on first use and reports whether there is one. A failed allocation is recorded
// as kOutOfMemory instead of being thrown on, so callers must test the result before they touch
// mPalette.
bool zkColor_OLD::createColorPalette()
{
    if (mPalette)
        return true;
    try {
        mPalette = std::make_unique<zkColorPalette_OLD>();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createColorPalette/1");
        return false;
    }
    return true;
}

// Switches the palette to paletteID first and then looks the entry up in it, so the palette stays
// behind as the colour's source. The index is zero-based and the result is opaque. Without a
// palette the components keep their old values.
void zkColor_OLD::set(short index, short paletteID)
{
    if (!createColorPalette())
        return;
    mPalette->set(paletteID);
    short rgb[3];
    mPalette->getColor(index, rgb);
    set(rgb[0], rgb[1], rgb[2]);
}

void zkColor_OLD::set(short index, const std::vector<short>& colors)
{
    if (!createColorPalette())
        return;
    mPalette->set(colors);
    short rgb[3];
    mPalette->getColor(index, rgb);
    set(rgb[0], rgb[1], rgb[2]);
}

// Copies error, components and palette, in that order. Null means defaults. When the source is in
// error, only the error is taken over and the components and palette stay as they were; the same
// early return applies when this object has no error record.
void zkColor_OLD::set(const zkColor_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Copying onto itself would pass the object's own palette and error to their set() methods as
    // the source.
    if (other == this)
        return;
    setError(other->getError());
    if (isError())
        return;
    set(other->mRed, other->mGreen, other->mBlue, other->mAlpha);
    setColorPalette(other->mPalette.get());
}

// The colour fills a palette object of its own from the given one and does not keep the pointer,
// so the caller still owns its argument. Null removes the palette.
void zkColor_OLD::setColorPalette(const zkColorPalette_OLD* palette)
{
    if (!palette) {
        deleteColorPalette();
        return;
    }
    if (createColorPalette())
        mPalette->set(palette);
}

// Reads the record by its number of items: one is a palette index, three or four are components.
// With another count, or a null record, the colour stays unchanged.
void zkColor_OLD::assign(zkAssign* record)
{
    if (!record)
        return;
    long const o = record->getArgumentOffset();
    long const n = record->getNumOfItems(o);
    if (n == 1) {
        // Indices in the record count from 1 and those of the palette from 0, so item value 1
        // picks entry 0.
        short const index = short(record->getNthShort(o, 0) - 1);
        zkStyleSettings const* style = record->getStyleSettings();
        // User-defined colours of the style win over its palette number. Without a style the
        // default palette is used.
        if (style && style->hasUserDefinedColors())
            set(index, style->getUserDefinedColors());
        else
            set(index, style ? style->getColorPaletteID() : zkColorPalette_OLD::kDefaultPalette);
    } else if (n == 3 || n == 4) {
        // The last element is preset so that a record with three items yields an opaque colour.
        short components[4] = {0, 0, 0, kDefaultAlpha};
        for (long i = 0; i < n; ++i)
            components[i] = record->getNthShort(o, i);
        set(components[0], components[1], components[2], components[3]);
    }
}

void zkColor_OLD::setRed(short value) { mRed = clampComponent(value); }
void zkColor_OLD::setGreen(short value) { mGreen = clampComponent(value); }
void zkColor_OLD::setBlue(short value) { mBlue = clampComponent(value); }
void zkColor_OLD::setAlpha(short value) { mAlpha = clampComponent(value); }
// The factor setters take 0..1 and store 0..255, so a value read back is a multiple of 1/255 and
// may differ slightly from the one set.
void zkColor_OLD::setRedFactor(float factor) { mRed = factorToComponent(factor); }
void zkColor_OLD::setGreenFactor(float factor) { mGreen = factorToComponent(factor); }
void zkColor_OLD::setBlueFactor(float factor) { mBlue = factorToComponent(factor); }
void zkColor_OLD::setAlphaFactor(float factor) { mAlpha = factorToComponent(factor); }
void zkColor_OLD::setBlack() { set(0, 0, 0, kOpaque); }
void zkColor_OLD::setWhite() { set(255, 255, 255, kOpaque); }

short zkColor_OLD::getRed() const { return mRed; }
short zkColor_OLD::getGreen() const { return mGreen; }
short zkColor_OLD::getBlue() const { return mBlue; }
short zkColor_OLD::getAlpha() const { return mAlpha; }
float zkColor_OLD::getRedFactor() const { return float(mRed) / 255.0f; }
float zkColor_OLD::getGreenFactor() const { return float(mGreen) / 255.0f; }
float zkColor_OLD::getBlueFactor() const { return float(mBlue) / 255.0f; }
float zkColor_OLD::getAlphaFactor() const { return float(mAlpha) / 255.0f; }

// The caller supplies room for three values here and for four in getRGBA(); neither can check it.
void zkColor_OLD::getRGB(short* out) const
{
    out[0] = mRed;
    out[1] = mGreen;
    out[2] = mBlue;
}

void zkColor_OLD::getRGBA(short* out) const
{
    getRGB(out);
    out[3] = mAlpha;
}

// Null until a palette has been needed. The colour keeps ownership, so the pointer is dead once
// the palette is deleted, which also happens when a colour without a palette is copied into this
// one.
const zkColorPalette_OLD* zkColor_OLD::getColorPalette() const { return mPalette.get(); }

bool zkColor_OLD::isTransparent() const { return mAlpha == kTransparent; }
bool zkColor_OLD::isOpaque() const { return mAlpha == kOpaque; }
// With clamped components this means an alpha from 1 to 254.
bool zkColor_OLD::isTranslucent() const { return !isTransparent() && !isOpaque(); }
bool zkColor_OLD::isGray() const { return mRed == mGreen && mGreen == mBlue; }

// Compares the four components only; palette and error do not count. Null is unequal to every
// colour.
bool zkColor_OLD::isEqual(const zkColor_OLD* other) const
{
    return other && isEqual(other->mRed, other->mGreen, other->mBlue, other->mAlpha);
}

// Alpha is left out, so two colours that differ only in transparency match here.
bool zkColor_OLD::isEqual(short red, short green, short blue) const
{
    return mRed == red && mGreen == green && mBlue == blue;
}

bool zkColor_OLD::isEqual(short red, short green, short blue, short alpha) const
{
    return isEqual(red, green, blue) && mAlpha == alpha;
}

std::wstring zkColor_OLD::getHexCode() const
{
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring code(1, kHexCodeSpecifier);
    // The upper four bits give the first digit and the lower four the second: 136 is 8 and 8, so
    // (255, 136, 0) becomes "#ff8800". Alpha is not written.
    for (short c : {mRed, mGreen, mBlue}) {
        code += kDigits[(c >> 4) & 0xF];
        code += kDigits[c & 0xF];
    }
    return code;
}

zkColor_OLD zkColor_OLD::interpolate(const zkColor_OLD& other, double t) const
{
    // Adding 0.5 before the fraction is cut rounds to the nearest value: 0 and 255 at t = 0.5 give
    // 127.5 + 0.5 = 128. A t outside 0..1 extrapolates, and the clamp brings the result back into
    // range.
    auto mix = [t](short a, short b) {
        return clampComponent(long(zkMath::integ(a * (1.0 - t) + b * t + 0.5)));
    };
    return zkColor_OLD(mix(mRed, other.mRed), mix(mGreen, other.mGreen), mix(mBlue, other.mBlue),
                       mix(mAlpha, other.mAlpha));
}

std::wstring zkColor_OLD::toString() const { return toString(mRed, mGreen, mBlue, mAlpha); }

void zkColor_OLD::lighten()
{
    short rgb[3] = {mRed, mGreen, mBlue};
    lighten(rgb);
    set(rgb[0], rgb[1], rgb[2], mAlpha);
}

void zkColor_OLD::darken()
{
    short rgb[3] = {mRed, mGreen, mBlue};
    darken(rgb);
    set(rgb[0], rgb[1], rgb[2], mAlpha);
}

void zkColor_OLD::lighten(float factor)
{
    short rgb[3] = {mRed, mGreen, mBlue};
    lighten(factor, rgb);
    set(rgb[0], rgb[1], rgb[2], mAlpha);
}

void zkColor_OLD::darken(float factor)
{
    short rgb[3] = {mRed, mGreen, mBlue};
    darken(factor, rgb);
    set(rgb[0], rgb[1], rgb[2], mAlpha);
}

// Moves each component halfway to 255 in integer arithmetic: 100 becomes 177 and 0 becomes 127.
// Because the half is cut off, 254 stays 254.
void zkColor_OLD::lighten(short* rgb)
{
    for (int i = 0; i < 3; ++i)
        rgb[i] = short((rgb[i] + 255) / 2);
}

// Halves each component and drops the remainder, so 255 becomes 127 and 1 becomes 0.
void zkColor_OLD::darken(short* rgb)
{
    for (int i = 0; i < 3; ++i)
        rgb[i] = short(rgb[i] / 2);
}

// Factors outside 0..1 would push components out of range; the results are clamped.
void zkColor_OLD::lighten(float factor, short* rgb)
{
    for (int i = 0; i < 3; ++i) {
        // The share of the remaining distance to 255. Its fraction is cut off below: 100 with
        // factor 0.5 gives 77.5, so the result is 177.
        float const step = float(255 - rgb[i]) * factor;
        rgb[i] = clampComponent(long(rgb[i]) + long(step));
    }
}

// Scales towards black and cuts the fraction: 200 with factor 0.25 gives 150, and factor 1 gives
// 0.
void zkColor_OLD::darken(float factor, short* rgb)
{
    for (int i = 0; i < 3; ++i)
        rgb[i] = clampComponent(long(float(rgb[i]) * (1.0f - factor)));
}

short zkColor_OLD::verifyRange(short value)
{
    return value >= 0 && value <= 255 ? zkError::kNoError : zkError::kOutOfRange;
}

short zkColor_OLD::verifyRange(short count, const short* components)
{
    long result[2];
    verifyRange(count, components, result);
    return short(result[0]);
}

// Stops at the first bad component: {10, 300, -1} gives kOutOfRange with index 1. For a count of 3
// or 4 components must point to that many values, as null is not tested.
bool zkColor_OLD::verifyRange(short count, const short* components, long* result)
{
    result[0] = zkError::kNoError;
    result[1] = -1;
    if (count != 3 && count != 4) {
        result[0] = zkError::kInvalidNumOfElements;
        return false;
    }
    for (short i = 0; i < count; ++i) {
        if (verifyRange(components[i]) != zkError::kNoError) {
            result[0] = zkError::kOutOfRange;
            result[1] = i;
            return false;
        }
    }
    return true;
}

// Looks at the first character only, to tell a hex code from other texts. Length and digits are
// the business of verifyHexCode(), which in turn does not look at character 0.
bool zkColor_OLD::isHexCode(const std::wstring& text)
{
    return !text.empty() && text[0] == kHexCodeSpecifier;
}

short zkColor_OLD::verifyHexCode(const std::wstring& text)
{
    std::size_t const n = text.size();
    // The lengths include the leading mark: three or four single digits, or three or four pairs.
    if (n != 4 && n != 5 && n != 7 && n != 9)
        return zkError::kValueError;
    for (std::size_t i = 1; i < n; ++i) {
        if (!zkCharacter::isHexDigit(text[i]))
            return zkError::kValueError;
    }
    return zkError::kNoError;
}

// Returns the number of components written, 3 or 4, or 0 with out untouched when the length is
// wrong. The digits are not checked here; verifyHexCode() does that.
short zkColor_OLD::hexCodeToComponents(const std::wstring& text, short* out)
{
    std::size_t const n = text.size();
    bool const oneDigit = n == 4 || n == 5;
    if (!oneDigit && n != 7 && n != 9)
        return 0;
    short const count = (n == 4 || n == 7) ? 3 : 4;
    for (short i = 0; i < count; ++i) {
        if (oneDigit) {
            // A single digit stands for itself written twice, so "#f80" reads as ff, 88, 00, which
            // is 255, 136, 0.
            wchar_t const d = text[1 + i];
            out[i] = short(zkMath::hexToDecimal(d, d));
        } else {
            out[i] = short(zkMath::hexToDecimal(text[1 + 2 * i], text[2 + 2 * i]));
        }
    }
    return count;
}

// Reads at most four tokens and ignores what follows. The values are neither clamped nor checked,
// so the caller can still pass them to verifyRange().
short zkColor_OLD::toComponents(const std::wstring& text, short* out)
{
    zkTokenizer_OLD tokens(text);
    short count = 0;
    while (count < 4) {
        std::wstring const token = tokens.getNextToken();
        if (token.empty())
            break;
        out[count++] = zkShort::toValue(token);
    }
    return count;
}

std::wstring zkColor_OLD::componentToString(short component)
{
    std::wstring text = std::to_wstring(component);
    // Pads on the left to three characters, so components from 0 to 255 line up in columns: 7
    // becomes two blanks and "7". Longer texts such as "-100" are not shortened.
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), L' ');
    return text;
}

std::wstring zkColor_OLD::toString(short red, short green, short blue)
{
    return componentToString(red) + L' ' + componentToString(green) + L' ' +
           componentToString(blue);
}

std::wstring zkColor_OLD::toString(short red, short green, short blue, short alpha)
{
    return toString(red, green, blue) + L' ' + componentToString(alpha);
}

// Uses the same layout as the fixed forms. A count of zero or less gives an empty text without
// reading components.
std::wstring zkColor_OLD::toString(short count, const short* components)
{
    std::wstring text;
    for (short i = 0; i < count; ++i) {
        if (i > 0)
            text += L' ';
        text += componentToString(components[i]);
    }
    return text;
}

// A const colour still hands out a writable record, which works because mError is mutable. The
// result is null after deleteError().
zkError* zkColor_OLD::getError() const { return mHasErrorRecord ? &mError : nullptr; }
// A missing record counts as an error, so code that tests isError() stops in that state as well.
bool zkColor_OLD::isError() const { return !mHasErrorRecord || mError.isError(); }

// This and the other setError() forms do nothing while there is no record; they do not bring one
// back.
void zkColor_OLD::setError(const zkError* error)
{
    if (mHasErrorRecord)
        mError.set(error);
}

void zkColor_OLD::setError(short code)
{
    if (mHasErrorRecord)
        mError.set(code);
}

void zkColor_OLD::setError(short code, const std::wstring& location)
{
    if (mHasErrorRecord)
        mError.set(code, location);
}

void zkColor_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    if (mHasErrorRecord)
        mError.set(code, location, detail);
}

void zkColor_OLD::setError(short code, short subCode)
{
    if (mHasErrorRecord)
        mError.set(code, subCode);
}

void zkColor_OLD::setError(short code, short subCode, const std::wstring& location)
{
    if (mHasErrorRecord)
        mError.set(code, subCode, location);
}

void zkColor_OLD::setError(short code, short subCode, const std::wstring& location,
                           const std::wstring& detail)
{
    if (mHasErrorRecord)
        mError.set(code, subCode, location, detail);
}

// Clears the recorded error but, unlike createError(), does not restore a deleted record.
void zkColor_OLD::resetError()
{
    if (mHasErrorRecord)
        mError.reset();
}

void zkColor_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/v40/essentials/primitives/color/sources/zkColor_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short red,green,blue,alpha: ", mRed, mGreen, mBlue, mAlpha);
    // Palette and error are written as nested parts, one frame level further down and under this
    // object's path.
    if (mPalette)
        mPalette->dump(frame.getSubLevel(), frame.getPath());
    if (mHasErrorRecord)
        mError.dump(frame.getSubLevel(), frame.getPath());
}

void zkColor_OLD::createError()
{
    mError.reset();
    mHasErrorRecord = true;
}

// Clears the member and marks it as absent; no memory is released, and getError() returns null
// from here on.
void zkColor_OLD::deleteError()
{
    mError.reset();
    mHasErrorRecord = false;
}
void zkColor_OLD::deleteColorPalette() { mPalette.reset(); }
