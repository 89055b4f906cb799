/*
 * Keeps one colour in two models, RGB and CMYK, as unit values with a shared alpha, and a flag per
 * model says which set of components is valid. Whole-colour setters such as setRGBColor() and
 * setCMYKColor() write one model and drop the flag of the other, which a getter later fills by
 * conversion, even on a const object. Lightening, darkening and blending work in RGB and refresh
 * CMYK if it was defined. Predefined colours come from tables that share one index, and names are
 * found by binary search. The rest turns the colour into hex codes, pattern texts and a listing of
 * its fields.
 */
#include "zkColor.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"

#include <cmath>
#include <string>

namespace zkGRAPH {

namespace {

// Serves as the limit for equal components in isGray(), for full black in convertToCMYK() and for
// vanishing saturation in setHSBColor().
constexpr double kComponentTolerance = 0.0001;
constexpr char const* kColorSourceName = "zkColor";

// The index constants as the diagnostic listing names them, filled to one column.
char const* const kIndexConstantNames[zkColor::kNumOfPredefinedColors + 1] = {
    "kNone                ",
    "kAliceBlue           ",
    "kAntiqueWhite        ",
    "kAqua                ",
    "kAquamarine          ",
    "kAzure               ",
    "kBeige               ",
    "kBisque              ",
    "kBlack               ",
    "kBlanchedAlmond      ",
    "kBlue                ",
    "kBlueViolet          ",
    "kBrown               ",
    "kBurlyWood           ",
    "kCadetBlue           ",
    "kChartreuse          ",
    "kChocolate           ",
    "kCoral               ",
    "kCornflowerBlue      ",
    "kCornsilk            ",
    "kCrimson             ",
    "kCyan                ",
    "kDarkBlue            ",
    "kDarkCyan            ",
    "kDarkGoldenrod       ",
    "kDarkGray            ",
    "kDarkGreen           ",
    "kDarkKhaki           ",
    "kDarkMagenta         ",
    "kDarkOliveGreen      ",
    "kDarkOrange          ",
    "kDarkOrchid          ",
    "kDarkPurple          ",
    "kDarkRed             ",
    "kDarkSalmon          ",
    "kDarkSeaGreen        ",
    "kDarkSlateBlue       ",
    "kDarkSlateGray       ",
    "kDarkTurquoise       ",
    "kDarkViolet          ",
    "kDarkYellow          ",
    "kDeepPink            ",
    "kDeepSkyBlue         ",
    "kDimGray             ",
    "kDodgerBlue          ",
    "kFirebrick           ",
    "kFloralWhite         ",
    "kForestGreen         ",
    "kFuchsia             ",
    "kGainsboro           ",
    "kGhostWhite          ",
    "kGold                ",
    "kGoldenrod           ",
    "kGray                ",
    "kGreen               ",
    "kGreenYellow         ",
    "kHoneyDew            ",
    "kHotPink             ",
    "kIndianRed           ",
    "kIndigo              ",
    "kIvory               ",
    "kKhaki               ",
    "kLavender            ",
    "kLavenderBlush       ",
    "kLawnGreen           ",
    "kLemonChiffon        ",
    "kLightBlue           ",
    "kLightCoral          ",
    "kLightCyan           ",
    "kLightGoldenrodYellow",
    "kLightGray           ",
    "kLightGreen          ",
    "kLightPink           ",
    "kLightPurple         ",
    "kLightRed            ",
    "kLightSalmon         ",
    "kLightSeaGreen       ",
    "kLightSkyBlue        ",
    "kLightSlateGray      ",
    "kLightSteelBlue      ",
    "kLightYellow         ",
    "kLime                ",
    "kLimeGreen           ",
    "kLinen               ",
    "kMagenta             ",
    "kMaroon              ",
    "kMediumAquamarine    ",
    "kMediumBlue          ",
    "kMediumOrchid        ",
    "kMediumPurple        ",
    "kMediumSeaGreen      ",
    "kMediumSlateBlue     ",
    "kMediumSpringGreen   ",
    "kMediumTurquoise     ",
    "kMediumVioletRed     ",
    "kMidnightBlue        ",
    "kMintCream           ",
    "kMistyRose           ",
    "kMoccasin            ",
    "kNavajoWhite         ",
    "kNavy                ",
    "kOldLace             ",
    "kOlive               ",
    "kOliveDrab           ",
    "kOrange              ",
    "kOrangeRed           ",
    "kOrchid              ",
    "kPaleGoldenrod       ",
    "kPaleGreen           ",
    "kPaleTurquoise       ",
    "kPaleVioletRed       ",
    "kPapayaWhip          ",
    "kPeachPuff           ",
    "kPeru                ",
    "kPink                ",
    "kPlum                ",
    "kPowderBlue          ",
    "kPurple              ",
    "kRed                 ",
    "kRosyBrown           ",
    "kRoyalBlue           ",
    "kSaddleBrown         ",
    "kSalmon              ",
    "kSandyBrown          ",
    "kSeaGreen            ",
    "kSeashell            ",
    "kSienna              ",
    "kSilver              ",
    "kSkyBlue             ",
    "kSlateBlue           ",
    "kSlateGray           ",
    "kSnow                ",
    "kSpringGreen         ",
    "kSteelBlue           ",
    "kTan                 ",
    "kTeal                ",
    "kThistle             ",
    "kTomato              ",
    "kTurquoise           ",
    "kViolet              ",
    "kWheat               ",
    "kWhite               ",
    "kWhiteSmoke          ",
    "kYellow              ",
    "kYellowGreen         ",
};

// Byte order of a (lower-case) name against a table entry: <0, 0 or >0.
int compareName(std::wstring const& name, char const* entry)
{
    // Compares up to the end of the shorter text. The index is still needed after the loop to see
    // which of the two ended.
    unsigned long i = 0;
    for (; i < name.size() && entry[i] != '\0'; ++i) {
        const unsigned long a = static_cast<unsigned long>(name[i]);
        // The cast through unsigned char keeps a char above 127 from being sign-extended to a huge
        // value where char is signed.
        const unsigned long b = static_cast<unsigned char>(entry[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    // The common part is equal here, so the longer text sorts last: "goldenrod" against the entry
    // "gold" gives 1, and "gold" against "goldenrod" gives -1.
    if (i < name.size())
        return 1;
    return entry[i] == '\0' ? 0 : -1;
}

// Shared by the index checks. The caller passes its own line and function name so that the
// exception points there and not here. As it never returns, the code after a check can rely on a
// valid index.
[[noreturn]] void throwIndexOutOfRange(long index, unsigned long line, char const* function)
{
    zkDictionary info;
    info.addProperty("colorIndex", index);
    info.addProperty("kNumOfPredefinedColors", zkColor::kNumOfPredefinedColors);
    throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, kColorSourceName, info);
}

// The value of a hex digit pair, or of a digit written twice, as a unit component.
double hexComponent(wchar_t high, wchar_t low)
{
    // The pair "80" is 128, which gives 128 / 255, about 0.502.
    return zkMath::clamp(static_cast<double>(zkMath::hexToDecimal(high, low)) / 255.0, 0.0, 1.0);
}

// Carries red, green and blue as unit values from the hue helpers to setHSBColor().
struct zkRGB
{
    double red;
    double green;
    double blue;
};

// One sector of the hue circle, 60 degrees wide, with f the position inside it.
zkRGB hsbSector(unsigned sector, double f, double s, double v)
{
    // p is the lowest component, q falls from v to p as f goes from 0 to 1, and t rises from p to
    // v. In each sector one component stays at v, one at p and the third moves, so neighbouring
    // sectors meet without a jump.
    const double p = (1.0 - s) * v;
    const double q = (1.0 - s * f) * v;
    const double t = (1.0 - s * (1.0 - f)) * v;
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    // Stands for sector 5, the last one, from magenta back to red.
    default: return {v, p, q};
    }
}

// Splits the hue into a sector number and the position inside it. Hue 210 with saturation 0.5 and
// v 0.8 gives h = 3.5, so sector 3 with f = 0.5: p is 0.4 and q is 0.6, and the result is (0.4,
// 0.6, 0.8).
zkRGB hsbToRGB(double hue, double saturation, double v)
{
    // Only the upper end is limited, since setHSBColor() calls this only for a saturation above
    // its tolerance.
    const double s = zkMath::min(saturation, 1.0);
    const double h = zkMath::degNorm(hue) / 60.0;
    // A negative whole number of turns normalises to 360 degrees, i.e. h == 6; that is
    // hue 0 and must land in the first sector, not in the magenta one. A hue without a
    // finite value is taken as 0 as well.
    if (!std::isfinite(h) || h >= 6.0)
        return hsbSector(0, 0.0, s, v);
    const double sector = zkMath::floor(h);
    // h is finite and below 6 at this point, so the conversion to unsigned is defined and the
    // fraction lies in 0..1.
    return hsbSector(static_cast<unsigned>(sector), h - sector, s, v);
}

} // namespace

// ---------------------------------------------------------------- Construction

zkColor::zkColor()
    : mHasRGBDefinition(false), mHasCMYKDefinition(false), mRGBRed(0.0), mRGBGreen(0.0),
      mRGBBlue(0.0), mCMYKCyan(1.0), mCMYKMagenta(1.0), mCMYKYellow(1.0), mCMYKBlack(1.0),
      mAlpha(1.0)
{
}

// The overloads differ in scale as well as in type: double components run from 0 to 1, unsigned
// long ones from 0 to 255. The argument type therefore decides how a number is read. Alpha is a
// unit value in both.
zkColor::zkColor(double red, double green, double blue, double alpha) : zkColor()
{
    setRGBColor(red, green, blue, alpha);
}

zkColor::zkColor(unsigned long red, unsigned long green, unsigned long blue, double alpha)
    : zkColor()
{
    setRGBColor(red, green, blue, alpha);
}

// Takes a predefined colour by its table index and throws when the index is out of range.
zkColor::zkColor(long index, double alpha) : zkColor()
{
    setRGBColor(index, alpha);
}

// Expects a hex code, not a colour name; names go through getIndex() first.
zkColor::zkColor(zkString_v3 const& text) : zkColor()
{
    setRGBColor(text);
}

// The caller owns the new object and has to delete it.
zkColor* zkColor::clone() const { return new zkColor(*this); }

// ---------------------------------------------------------------- Helpers

double zkColor::clampUnit(double value) { return zkMath::clamp(value, 0.0, 1.0); }

// Values from 255 up give exactly 1.0, so too large an input saturates instead of leaving the unit
// range.
double zkColor::from255(unsigned long value)
{
    return value <= 254 ? static_cast<double>(value) / 255.0 : 1.0;
}

// Adds one half and then cuts the fraction, which rounds to the nearest byte: 0.5 gives 127.5 +
// 0.5 = 128. For 1.0 the sum is 255.5, and the clamp holds it at 255.
unsigned long zkColor::to255(double value)
{
    const double scaled = zkMath::clamp(255.0 * value + 0.5, 0.0, 255.0);
    // A NaN component has no byte value; 0 keeps devices from undefined conversions.
    if (std::isnan(scaled))
        return 0;
    return static_cast<unsigned long>(scaled);
}

// Every reader of red, green or blue sees a CMYK-only colour through its RGB form.
void zkColor::ensureRGB() const
{
    // Converts just once, because convertToRGB() sets the RGB flag. A colour with neither model is
    // left alone, and its stored components are read as they are. Since this writes to a const
    // object, threads that read one colour at the same time need a lock around it.
    if (!mHasRGBDefinition && mHasCMYKDefinition)
        convertToRGB();
}

// Called after the RGB components were changed in place. Without it the CMYK flag would stay set
// over values that belong to the earlier colour. A colour without CMYK needs nothing here, as the
// getters convert on demand.
void zkColor::recomputeCMYKIfDefined()
{
    if (mHasCMYKDefinition)
        convertToCMYK();
}

// ---------------------------------------------------------------- Queries

bool zkColor::hasRGBDefinition() const { return mHasRGBDefinition; }
bool zkColor::hasCMYKDefinition() const { return mHasCMYKDefinition; }

// Reading red can be the call that converts a CMYK colour, after which both models count as
// defined.
double zkColor::getRGBRed() const
{
    ensureRGB();
    return mRGBRed;
}

double zkColor::getRGBGreen() const
{
    ensureRGB();
    return mRGBGreen;
}

double zkColor::getRGBBlue() const
{
    ensureRGB();
    return mRGBBlue;
}

// The byte forms go through the unit getters and not the fields, so that a CMYK-only colour is
// converted first.
unsigned long zkColor::getRGBRed255() const { return to255(getRGBRed()); }
unsigned long zkColor::getRGBGreen255() const { return to255(getRGBGreen()); }
unsigned long zkColor::getRGBBlue255() const { return to255(getRGBBlue()); }

// The four ink getters convert from RGB at the first read and keep the result. With no RGB
// definition either, convertToCMYK() returns at once and the stored value is handed out, which is
// 1.0 in a new colour.
double zkColor::getCMYKCyan() const
{
    if (!mHasCMYKDefinition)
        convertToCMYK();
    return mCMYKCyan;
}

double zkColor::getCMYKMagenta() const
{
    if (!mHasCMYKDefinition)
        convertToCMYK();
    return mCMYKMagenta;
}

double zkColor::getCMYKYellow() const
{
    if (!mHasCMYKDefinition)
        convertToCMYK();
    return mCMYKYellow;
}

double zkColor::getCMYKBlack() const
{
    if (!mHasCMYKDefinition)
        convertToCMYK();
    return mCMYKBlack;
}

double zkColor::getAlpha() const { return mAlpha; }
unsigned long zkColor::getAlpha255() const { return to255(mAlpha); }

bool zkColor::hasColor() const
{
    // Needs a definition in at least one model and an alpha that is not below the transparency
    // tolerance. An alpha exactly at the tolerance counts as colour.
    return (mHasRGBDefinition || mHasCMYKDefinition) && !(mAlpha < kTransparencyTolerance);
}

bool zkColor::isTransparent() const { return isTransparent(mAlpha); }
bool zkColor::isTranslucent() const { return isTranslucent(mAlpha); }
bool zkColor::isOpaque() const { return isOpaque(mAlpha); }

bool zkColor::isGray() const
{
    // An undefined or transparent colour is neither gray, white nor black, even though its stored
    // components may look like it. The three tests share this guard and convert only after it.
    if (!(mHasRGBDefinition || mHasCMYKDefinition) || isTransparent())
        return false;
    ensureRGB();
    // Compares neighbours only, so red and blue may lie nearly two tolerances apart.
    return zkMath::abs(mRGBRed - mRGBGreen) < kComponentTolerance
           && zkMath::abs(mRGBGreen - mRGBBlue) < kComponentTolerance;
}

bool zkColor::isWhite() const
{
    if (!(mHasRGBDefinition || mHasCMYKDefinition) || isTransparent())
        return false;
    ensureRGB();
    // All three components must be close to full; isBlack() is the same test at the lower end.
    return mRGBRed > kWhiteTolerance && mRGBGreen > kWhiteTolerance && mRGBBlue > kWhiteTolerance;
}

bool zkColor::isBlack() const
{
    if (!(mHasRGBDefinition || mHasCMYKDefinition) || isTransparent())
        return false;
    ensureRGB();
    return mRGBRed < kBlackTolerance && mRGBGreen < kBlackTolerance && mRGBBlue < kBlackTolerance;
}

// Weighs the components by brightness and scales by alpha, so that transparency darkens the
// result: opaque pure red gives 0.3, and at alpha 0.5 it gives 0.15.
double zkColor::getGrayValue() const
{
    ensureRGB();
    // Grouped so that opaque white weighs exactly 1.0 (left to right it sums to 1 - 2^-53).
    const double weighted = 0.3 * mRGBRed + (0.59 * mRGBGreen + 0.11 * mRGBBlue);
    return zkMath::min(1.0, weighted * mAlpha);
}

// ---------------------------------------------------------------- Conversions

void zkColor::convertToRGB() const
{
    // Without a CMYK definition the ink values mean nothing, and converting them would overwrite
    // the stored RGB components.
    if (!mHasCMYKDefinition)
        return;
    // Each ink removes its share of the light and black removes its share of the rest: cyan 0.2
    // with black 0.5 leaves red at 0.8 * 0.5 = 0.4.
    mRGBRed = (1.0 - mCMYKCyan) * (1.0 - mCMYKBlack);
    mRGBGreen = (1.0 - mCMYKMagenta) * (1.0 - mCMYKBlack);
    mRGBBlue = (1.0 - mCMYKYellow) * (1.0 - mCMYKBlack);
    // The CMYK flag stays set, because both sets now describe the same colour.
    mHasRGBDefinition = true;
}

void zkColor::convertToCMYK() const
{
    if (!mHasRGBDefinition)
        return;
    // The complements are the inks needed without black, and their common part k moves into the
    // black ink. RGB (0.8, 0.4, 0.2) gives 0.2, 0.6, 0.8 and k = 0.2, which leaves cyan 0, magenta
    // 0.4 / 0.8 = 0.5 and yellow 0.6 / 0.8 = 0.75.
    const double c = 1.0 - mRGBRed;
    const double m = 1.0 - mRGBGreen;
    const double y = 1.0 - mRGBBlue;
    const double k = zkMath::min(c, zkMath::min(m, y));
    mCMYKBlack = k;
    // For black, k reaches 1 and the divisions below would be by zero, so colours within the
    // tolerance of black take the other branch.
    if (zkMath::abs(1.0 - k) > kComponentTolerance) {
        mCMYKCyan = clampUnit((c - k) / (1.0 - k));
        mCMYKMagenta = clampUnit((m - k) / (1.0 - k));
        mCMYKYellow = clampUnit((y - k) / (1.0 - k));
    } else {
        // Black is written with all four inks, the rich black of the print devices.
        mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 1.0;
    }
    mHasCMYKDefinition = true;
}

// ---------------------------------------------------------------- Equality

// Only this colour's definitions choose what is compared, and nothing is converted:
// the other colour's stored components are read as they are.
bool zkColor::operator==(const zkColor& other) const
{
    if (mHasRGBDefinition
        && !(zkMath::isEqual(mRGBRed, other.mRGBRed) && zkMath::isEqual(mRGBGreen, other.mRGBGreen)
             && zkMath::isEqual(mRGBBlue, other.mRGBBlue)))
        return false;
    // Reached with both flags set only if the RGB components matched, so a colour defined in both
    // models must agree in both.
    if (mHasCMYKDefinition
        && !(zkMath::isEqual(mCMYKCyan, other.mCMYKCyan)
             && zkMath::isEqual(mCMYKMagenta, other.mCMYKMagenta)
             && zkMath::isEqual(mCMYKYellow, other.mCMYKYellow)
             && zkMath::isEqual(mCMYKBlack, other.mCMYKBlack)))
        return false;
    // Alpha takes part whichever models are defined.
    return zkMath::isEqual(mAlpha, other.mAlpha);
}

bool zkColor::operator!=(const zkColor& other) const { return !(*this == other); }

// ---------------------------------------------------------------- Alpha thresholds

bool zkColor::isTransparent(double alpha) { return alpha < kTransparencyTolerance; }
bool zkColor::isOpaque(double alpha) { return alpha > kOpacityTolerance; }

bool zkColor::isTranslucent(double alpha)
{
    return alpha > kTransparencyTolerance && alpha < kOpacityTolerance;
}

double zkColor::cOpaque() { return kOpaque; }
unsigned long zkColor::toAlpha255(double alpha) { return to255(alpha); }

// ---------------------------------------------------------------- RGB setters

// A single component never sets its own model's flag; it only invalidates the other.
void zkColor::setRGBRed(double red)
{
    mRGBRed = clampUnit(red);
    // The stored inks no longer fit the new red. Dropping the flag makes the next ink getter work
    // them out again, provided the colour has an RGB definition.
    mHasCMYKDefinition = false;
}

void zkColor::setRGBGreen(double green)
{
    mRGBGreen = clampUnit(green);
    mHasCMYKDefinition = false;
}

void zkColor::setRGBBlue(double blue)
{
    mRGBBlue = clampUnit(blue);
    mHasCMYKDefinition = false;
}

// Going through the unit setter keeps the handling of the CMYK flag in one place.
void zkColor::setRGBRed255(unsigned long red) { setRGBRed(from255(red)); }
void zkColor::setRGBGreen255(unsigned long green) { setRGBGreen(from255(green)); }
void zkColor::setRGBBlue255(unsigned long blue) { setRGBBlue(from255(blue)); }

// Defines the colour completely in RGB. The old ink values stay in their fields but are no longer
// valid, and the first ink getter replaces them.
void zkColor::setRGBColor(double red, double green, double blue, double alpha)
{
    mRGBRed = clampUnit(red);
    mRGBGreen = clampUnit(green);
    mRGBBlue = clampUnit(blue);
    mAlpha = clampUnit(alpha);
    mHasRGBDefinition = true;
    mHasCMYKDefinition = false;
}

void zkColor::setRGBColor(unsigned long red, unsigned long green, unsigned long blue,
                          double alpha)
{
    // The converted values are doubles, so this picks the unit overload and does not call itself.
    setRGBColor(from255(red), from255(green), from255(blue), alpha);
}

void zkColor::setGrayValue(double gray, double alpha)
{
    // The argument counts as an amount of ink: 0 gives white and 1 gives black. A gray of 0.2 sets
    // all components to 0.8, and at full alpha getGrayValue() then reports 0.8.
    const double level = 1.0 - clampUnit(gray);
    setRGBColor(level, level, level, alpha);
}

void zkColor::setHSBColor(double hue, double saturation, double brightness, double alpha)
{
    const double v = clampUnit(brightness);
    // Without saturation the hue has no effect and all components equal the brightness. Negative
    // and NaN saturations fail this comparison too and end in the gray branch, so hsbToRGB() does
    // not see them.
    if (saturation > kComponentTolerance) {
        const zkRGB rgb = hsbToRGB(hue, saturation, v);
        setRGBColor(rgb.red, rgb.green, rgb.blue, alpha);
    } else {
        setRGBColor(v, v, v, alpha);
    }
}

// ---------------------------------------------------------------- CMYK setters

void zkColor::setCMYKCyan(double cyan)
{
    mCMYKCyan = clampUnit(cyan);
    // Mirrors the RGB component setters: the RGB values no longer fit the inks and are marked
    // invalid.
    mHasRGBDefinition = false;
}

void zkColor::setCMYKMagenta(double magenta)
{
    mCMYKMagenta = clampUnit(magenta);
    mHasRGBDefinition = false;
}

void zkColor::setCMYKYellow(double yellow)
{
    mCMYKYellow = clampUnit(yellow);
    mHasRGBDefinition = false;
}

void zkColor::setCMYKBlack(double black)
{
    mCMYKBlack = clampUnit(black);
    mHasRGBDefinition = false;
}

void zkColor::setCMYKColor(double cyan, double magenta, double yellow, double black,
                           double alpha)
{
    mCMYKCyan = clampUnit(cyan);
    mCMYKMagenta = clampUnit(magenta);
    mCMYKYellow = clampUnit(yellow);
    mCMYKBlack = clampUnit(black);
    mAlpha = clampUnit(alpha);
    // Clearing this flag is what makes ensureRGB() convert from the new inks at the next read;
    // left set, the getters would return the previous colour.
    mHasRGBDefinition = false;
    mHasCMYKDefinition = true;
}

// ---------------------------------------------------------------- Alpha, black, white

void zkColor::setAlpha(double alpha) { mAlpha = clampUnit(alpha); }
// Needs no clamp, since from255() stays within 0..1. Alpha belongs to neither model, so both flags
// keep their state.
void zkColor::setAlpha255(unsigned long alpha) { mAlpha = from255(alpha); }

// Writes both models at once, so that no later getter has to convert. All four inks are full, the
// same black that convertToCMYK() produces.
void zkColor::setBlack()
{
    mRGBRed = mRGBGreen = mRGBBlue = 0.0;
    mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 1.0;
    mAlpha = 1.0;
    mHasRGBDefinition = mHasCMYKDefinition = true;
}

void zkColor::setWhite()
{
    // White is full light in RGB and no ink at all in CMYK, hence the opposite values.
    mRGBRed = mRGBGreen = mRGBBlue = 1.0;
    mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 0.0;
    mAlpha = 1.0;
    mHasRGBDefinition = mHasCMYKDefinition = true;
}

// ---------------------------------------------------------------- Lighten, darken, blend

void zkColor::lighten(double amount)
{
    const double w = clampUnit(amount);
    // Must come before the arithmetic: in a CMYK-only colour the RGB fields may still hold an
    // older value.
    ensureRGB();
    // Moves each component by the share w of its distance to 1: 0.4 with w = 0.5 becomes 0.7.
    // Amount 0 changes nothing and 1 gives white; alpha is not touched.
    mRGBRed += (1.0 - mRGBRed) * w;
    mRGBGreen += (1.0 - mRGBGreen) * w;
    mRGBBlue += (1.0 - mRGBBlue) * w;
    recomputeCMYKIfDefined();
}

void zkColor::darken(double amount)
{
    const double w = clampUnit(amount);
    ensureRGB();
    // Scales towards 0, so 0.4 with w = 0.5 becomes 0.2 and amount 1 gives black. The hue is kept,
    // as the components shrink in proportion.
    mRGBRed *= 1.0 - w;
    mRGBGreen *= 1.0 - w;
    mRGBBlue *= 1.0 - w;
    recomputeCMYKIfDefined();
}

// Mixes in RGB: weight 0 keeps this colour and 1 takes the components of the other. Red 0.2 mixed
// with 1.0 at weight 0.25 gives 0.15 + 0.25 = 0.4. The alpha of this colour stays and that of the
// other is ignored.
void zkColor::blend(const zkColor& other, double weight)
{
    const double w = clampUnit(weight);
    ensureRGB();
    // Can fill the RGB fields of the other colour although it is passed as const.
    other.ensureRGB();
    mRGBRed = mRGBRed * (1.0 - w) + w * other.mRGBRed;
    mRGBGreen = mRGBGreen * (1.0 - w) + w * other.mRGBGreen;
    mRGBBlue = mRGBBlue * (1.0 - w) + w * other.mRGBBlue;
    recomputeCMYKIfDefined();
}

// ---------------------------------------------------------------- Chaining forms

zkColor& zkColor::rgb(double red, double green, double blue, double alpha)
{
    setRGBColor(red, green, blue, alpha);
    return *this;
}

zkColor& zkColor::rgb255(unsigned long red, unsigned long green, unsigned long blue,
                         double alpha)
{
    setRGBColor(red, green, blue, alpha);
    return *this;
}

zkColor& zkColor::gray(double gray, double alpha)
{
    setGrayValue(gray, alpha);
    return *this;
}

zkColor& zkColor::hsb(double hue, double saturation, double brightness, double alpha)
{
    setHSBColor(hue, saturation, brightness, alpha);
    return *this;
}

zkColor& zkColor::cmyk(double cyan, double magenta, double yellow, double black, double alpha)
{
    setCMYKColor(cyan, magenta, yellow, black, alpha);
    return *this;
}

// ---------------------------------------------------------------- Names and texts

char const* const zkColor::kColorNames[kNumOfPredefinedColors + 1] = {
    "none",
    "aliceblue",
    "antiquewhite",
    "aqua",
    "aquamarine",
    "azure",
    "beige",
    "bisque",
    "black",
    "blanchedalmond",
    "blue",
    "blueviolet",
    "brown",
    "burlywood",
    "cadetblue",
    "chartreuse",
    "chocolate",
    "coral",
    "cornflowerblue",
    "cornsilk",
    "crimson",
    "cyan",
    "darkblue",
    "darkcyan",
    "darkgoldenrod",
    "darkgray",
    "darkgreen",
    "darkkhaki",
    "darkmagenta",
    "darkolivegreen",
    "darkorange",
    "darkorchid",
    "darkpurple",
    "darkred",
    "darksalmon",
    "darkseagreen",
    "darkslateblue",
    "darkslategray",
    "darkturquoise",
    "darkviolet",
    "darkyellow",
    "deeppink",
    "deepskyblue",
    "dimgray",
    "dodgerblue",
    "firebrick",
    "floralwhite",
    "forestgreen",
    "fuchsia",
    "gainsboro",
    "ghostwhite",
    "gold",
    "goldenrod",
    "gray",
    "green",
    "greenyellow",
    "honeydew",
    "hotpink",
    "indianred",
    "indigo",
    "ivory",
    "khaki",
    "lavender",
    "lavenderblush",
    "lawngreen",
    "lemonchiffon",
    "lightblue",
    "lightcoral",
    "lightcyan",
    "lightgoldenrodyellow",
    "lightgray",
    "lightgreen",
    "lightpink",
    "lightpurple",
    "lightred",
    "lightsalmon",
    "lightseagreen",
    "lightskyblue",
    "lightslategray",
    "lightsteelblue",
    "lightyellow",
    "lime",
    "limegreen",
    "linen",
    "magenta",
    "maroon",
    "mediumaquamarine",
    "mediumblue",
    "mediumorchid",
    "mediumpurple",
    "mediumseagreen",
    "mediumslateblue",
    "mediumspringgreen",
    "mediumturquoise",
    "mediumvioletred",
    "midnightblue",
    "mintcream",
    "mistyrose",
    "moccasin",
    "navajowhite",
    "navy",
    "oldlace",
    "olive",
    "olivedrab",
    "orange",
    "orangered",
    "orchid",
    "palegoldenrod",
    "palegreen",
    "paleturquoise",
    "palevioletred",
    "papayawhip",
    "peachpuff",
    "peru",
    "pink",
    "plum",
    "powderblue",
    "purple",
    "red",
    "rosybrown",
    "royalblue",
    "saddlebrown",
    "salmon",
    "sandybrown",
    "seagreen",
    "seashell",
    "sienna",
    "silver",
    "skyblue",
    "slateblue",
    "slategray",
    "snow",
    "springgreen",
    "steelblue",
    "tan",
    "teal",
    "thistle",
    "tomato",
    "turquoise",
    "violet",
    "wheat",
    "white",
    "whitesmoke",
    "yellow",
    "yellowgreen",
};

// Row i belongs to name i in kColorNames and to constant i in kIndexConstantNames, so an entry has
// to be added or moved in all three. Row 0 only fills the place of "none". Rows can repeat, as for
// "aqua" and "cyan", so a colour does not lead back to one name. Some rows differ from the CSS
// colour of that name: "blue" is 0, 0, 221 here and not 0, 0, 255.
unsigned long const zkColor::kIndexColorMap[kNumOfPredefinedColors + 1][3] = {
    {0, 0, 0},
    {240, 248, 255},
    {250, 235, 215},
    {0, 255, 255},
    {127, 255, 212},
    {240, 255, 255},
    {245, 245, 220},
    {255, 228, 196},
    {0, 0, 0},
    {255, 235, 205},
    {0, 0, 221},
    {138, 43, 226},
    {165, 42, 42},
    {222, 184, 135},
    {95, 158, 160},
    {127, 255, 0},
    {210, 105, 30},
    {255, 127, 80},
    {100, 149, 237},
    {255, 248, 220},
    {220, 20, 60},
    {0, 255, 255},
    {0, 0, 119},
    {0, 139, 139},
    {184, 134, 11},
    {102, 102, 102},
    {0, 102, 0},
    {189, 183, 107},
    {139, 0, 139},
    {85, 107, 47},
    {255, 140, 0},
    {153, 50, 204},
    {204, 0, 153},
    {204, 51, 0},
    {233, 150, 122},
    {143, 188, 143},
    {72, 61, 139},
    {47, 79, 79},
    {0, 206, 209},
    {148, 0, 211},
    {255, 204, 0},
    {255, 20, 147},
    {0, 191, 255},
    {105, 105, 105},
    {30, 144, 255},
    {178, 34, 34},
    {255, 250, 240},
    {34, 139, 34},
    {255, 0, 255},
    {220, 220, 220},
    {248, 248, 255},
    {255, 215, 0},
    {218, 165, 32},
    {136, 136, 136},
    {0, 136, 0},
    {173, 255, 47},
    {240, 255, 240},
    {255, 105, 180},
    {205, 92, 92},
    {75, 0, 130},
    {255, 255, 240},
    {240, 230, 140},
    {230, 230, 250},
    {255, 240, 245},
    {124, 252, 0},
    {255, 250, 205},
    {153, 204, 255},
    {240, 128, 128},
    {224, 255, 255},
    {250, 250, 210},
    {221, 221, 221},
    {153, 255, 153},
    {255, 182, 193},
    {255, 153, 255},
    {255, 153, 153},
    {255, 160, 122},
    {32, 178, 170},
    {135, 206, 250},
    {119, 136, 153},
    {176, 196, 222},
    {255, 255, 153},
    {0, 255, 0},
    {50, 205, 50},
    {250, 240, 230},
    {255, 0, 255},
    {128, 0, 0},
    {102, 205, 170},
    {0, 0, 205},
    {186, 85, 211},
    {147, 112, 219},
    {60, 179, 113},
    {123, 104, 238},
    {0, 250, 154},
    {72, 209, 204},
    {199, 21, 133},
    {25, 25, 112},
    {245, 255, 250},
    {255, 228, 225},
    {255, 228, 181},
    {255, 222, 173},
    {0, 0, 128},
    {253, 245, 230},
    {128, 128, 0},
    {107, 142, 35},
    {255, 165, 0},
    {255, 69, 0},
    {218, 112, 214},
    {238, 232, 170},
    {152, 251, 152},
    {175, 238, 238},
    {219, 112, 147},
    {255, 239, 213},
    {255, 218, 185},
    {205, 133, 63},
    {255, 192, 203},
    {221, 160, 221},
    {176, 224, 230},
    {255, 0, 153},
    {255, 51, 0},
    {188, 143, 143},
    {65, 105, 225},
    {139, 69, 19},
    {250, 128, 114},
    {244, 164, 96},
    {46, 139, 87},
    {255, 245, 238},
    {160, 82, 45},
    {192, 192, 192},
    {135, 206, 235},
    {106, 90, 205},
    {112, 128, 144},
    {255, 250, 250},
    {0, 255, 127},
    {70, 130, 180},
    {210, 180, 140},
    {0, 128, 128},
    {216, 191, 216},
    {255, 99, 71},
    {64, 224, 208},
    {238, 130, 238},
    {245, 222, 179},
    {255, 255, 255},
    {245, 245, 245},
    {255, 255, 0},
    {154, 205, 50},
};

long zkColor::cBlack() { return kBlack; }
long zkColor::cWhite() { return kWhite; }

// Finds a name in any mix of upper and lower case and returns kUnknown, without throwing, when it
// is not in the table. Callers must test for that before they pass the result on as an index.
long zkColor::getIndex(zkString_v3 const& name)
{
    const std::wstring lower = name.getLowerCase().getWStringSTL();
    // Tested on its own because "none" sits at index 0, outside the alphabetical order of the
    // other entries.
    if (compareName(lower, kColorNames[kNone]) == 0)
        return kNone;
    // The search starts at 1 and relies on entries 1 and up being sorted by character code and in
    // lower case. A name inserted out of order could hide itself or its neighbours.
    long low = 1;
    long high = static_cast<long>(kNumOfPredefinedColors);
    while (low <= high) {
        const long middle = (low + high) / 2;
        const int order = compareName(lower, kColorNames[middle]);
        if (order == 0)
            return middle;
        // The name sorts after the middle entry, so it can only be in the upper part. Leaving out
        // the middle itself makes the range shrink each time and the loop end.
        if (order > 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return kUnknown;
}

zkString_v3 zkColor::getName(long index)
{
    // The upper bound is itself valid, because the tables have one entry more than there are
    // colours, for "none".
    if (index < 0 || index > static_cast<long>(kNumOfPredefinedColors))
        throwIndexOutOfRange(index, __LINE__, "getName");
    return zkString_v3(kColorNames[index]);
}

void zkColor::setRGBColor(long index, double alpha)
{
    // Checked before anything is written, so the colour is unchanged when this throws.
    if (index < 0 || index > static_cast<long>(kNumOfPredefinedColors))
        throwIndexOutOfRange(index, __LINE__, "setRGBColor");
    mRGBRed = static_cast<double>(kIndexColorMap[index][0]) / 255.0;
    mRGBGreen = static_cast<double>(kIndexColorMap[index][1]) / 255.0;
    mRGBBlue = static_cast<double>(kIndexColorMap[index][2]) / 255.0;
    // Index 0 means no colour: it leaves the object transparent and with neither model defined, so
    // hasColor() is false. The alpha argument is ignored in that case.
    const bool isNone = index == kNone;
    mAlpha = isNone ? kTransparent : alpha;
    mHasRGBDefinition = !isNone;
    mHasCMYKDefinition = false;
}

// The length alone selects the format: 4 or 5 characters hold single digits, 7 or 9 hold pairs,
// and the longer form of each adds alpha. "#f80c" reads as ff, 88, 00, cc: red 1, green 136 / 255,
// blue 0 and alpha 0.8.
void zkColor::setRGBColor(zkString_v3 const& text)
{
    // Character 0 is the hash mark and is not looked at.
    auto c = [&text](unsigned long i) { return text.getChar(i); };
    switch (text.getSize()) {
    case 4:
    case 5:
        mRGBRed = hexComponent(c(1), c(1));
        mRGBGreen = hexComponent(c(2), c(2));
        mRGBBlue = hexComponent(c(3), c(3));
        // A code without alpha digits makes the colour opaque, whatever alpha it had before.
        mAlpha = text.getSize() == 5 ? hexComponent(c(4), c(4)) : kOpaque;
        break;
    case 7:
    case 9:
        mRGBRed = hexComponent(c(1), c(2));
        mRGBGreen = hexComponent(c(3), c(4));
        mRGBBlue = hexComponent(c(5), c(6));
        mAlpha = text.getSize() == 9 ? hexComponent(c(7), c(8)) : kOpaque;
        break;
    default:
        // Any other length, the empty text included, gives opaque black. The early return keeps
        // both models defined, as setBlack() left them.
        setBlack();
        return;
    }
    mHasRGBDefinition = true;
    mHasCMYKDefinition = false;
}

zkColor& zkColor::index(long index, double alpha)
{
    setRGBColor(index, alpha);
    return *this;
}

zkColor& zkColor::rgbhex(zkString_v3 const& text)
{
    setRGBColor(text);
    return *this;
}

// Reads through the byte getters, so a CMYK-only colour is converted first. Alpha is not part of
// this code.
zkString_v3 zkColor::getAsRGBHexCode() const
{
    std::string text(1, kHexCodeSpecifier);
    text += zkMath::decToHex(getRGBRed255(), 2, true);
    text += zkMath::decToHex(getRGBGreen255(), 2, true);
    text += zkMath::decToHex(getRGBBlue255(), 2, true);
    return zkString_v3(text);
}

// Puts the alpha pair last, while getAsARGBHexCode() puts it first. Components 17, 34, 51 with
// alpha 68 give "#11223344" here and "#44112233" there.
zkString_v3 zkColor::getAsRGBAHexCode() const
{
    return zkString_v3(getAsRGBHexCode().getStringSTL() + zkMath::decToHex(getAlpha255(), 2, true));
}

zkString_v3 zkColor::getAsARGBHexCode() const
{
    const std::string rgb = getAsRGBHexCode().getStringSTL();
    // The colour part already starts with the hash mark, so its first character is dropped before
    // it is joined on behind the alpha.
    return zkString_v3(std::string(1, kHexCodeSpecifier) + zkMath::decToHex(getAlpha255(), 2, true)
                       + rgb.substr(1));
}

// Fills the pattern once for each defined model and joins the two texts with " = ". The
// placeholders depend on the model: "%4" is alpha for RGB but black for CMYK, where alpha is "%5".
// A colour without a definition gives an empty text.
zkString_v3 zkColor::toString(zkString_v3 const& pattern) const
{
    const zkString_v3 format("|u|");
    zkString_v3 result;
    if (mHasRGBDefinition) {
        zkString_v3 rgbPattern = pattern;
        // RGB has only four values, so the pattern is cut before "%5" and the blanks left at its
        // end are trimmed: "%1 %2 %3 %4 %5" becomes "%1 %2 %3 %4". What follows "%5" is lost for
        // RGB as well. A pattern without "%5" is used whole.
        const unsigned long cut = pattern.find("%5");
        if (cut != zkString_v3::kNoPosition)
            rgbPattern = pattern.getSubString(0, cut).trim(zkString_v3::kTrimTrailing);
        zkStringParameter parameters;
        parameters.add("%1", mRGBRed, format);
        parameters.add("%2", mRGBGreen, format);
        parameters.add("%3", mRGBBlue, format);
        parameters.add("%4", mAlpha, format);
        result += parameters.evaluate(rgbPattern, 0);
    }
    if (mHasCMYKDefinition) {
        // The separator is needed only when an RGB text stands in front.
        if (mHasRGBDefinition)
            result += " = ";
        zkStringParameter parameters;
        parameters.add("%1", mCMYKCyan, format);
        parameters.add("%2", mCMYKMagenta, format);
        parameters.add("%3", mCMYKYellow, format);
        parameters.add("%4", mCMYKBlack, format);
        parameters.add("%5", mAlpha, format);
        result += parameters.evaluate(pattern, 0);
    }
    return result;
}

// Lists the class as text between an opening and a closing entry; the writer decides from its
// settings whether constants, variables or both appear. Level 0 gives an empty text.
zkString_v3 zkColor::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, kColorSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "char", "kHexCodeSpecifier", kHexCodeSpecifier);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kTransparent", kTransparent);
        writer.addConstant(out, "tReal", "kOpaque     ", kOpaque);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tUInt", "kNumOfPredefinedColors", kNumOfPredefinedColors);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tSInt", "kUnknown             ", kUnknown);
        // Runs from 0 to the last index inclusive, so "kNone" is listed too. The loop counter is
        // written as the value, which is right only while the name table keeps the order of the
        // indices.
        for (long i = 0; i <= static_cast<long>(kNumOfPredefinedColors); ++i)
            writer.addConstant(out, "tSInt", kIndexConstantNames[i], i);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kBlackTolerance       ", kBlackTolerance);
        writer.addConstant(out, "tReal", "kWhiteTolerance       ", kWhiteTolerance);
        writer.addConstant(out, "tReal", "kTransparencyTolerance", kTransparencyTolerance);
        writer.addConstant(out, "tReal", "kOpacityTolerance     ", kOpacityTolerance);
    }
    // Writes the fields as they are stored, without converting. The flags come first because they
    // tell which of the components below are valid.
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mHasRGBDefinition ", mHasRGBDefinition);
        writer.addVariable(out, "tBool", "mHasCMYKDefinition", mHasCMYKDefinition);
        writer.addEmptyLine(out, 1);
        writer.addVariable(out, "tReal", "mRGBRed  ", mRGBRed);
        writer.addVariable(out, "tReal", "mRGBGreen", mRGBGreen);
        writer.addVariable(out, "tReal", "mRGBBlue ", mRGBBlue);
        writer.addEmptyLine(out, 1);
        writer.addVariable(out, "tReal", "mCMYKCyan   ", mCMYKCyan);
        writer.addVariable(out, "tReal", "mCMYKMagenta", mCMYKMagenta);
        writer.addVariable(out, "tReal", "mCMYKYellow ", mCMYKYellow);
        writer.addVariable(out, "tReal", "mCMYKBlack  ", mCMYKBlack);
        writer.addEmptyLine(out, 1);
        writer.addVariable(out, "tReal", "mAlpha", mAlpha);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
