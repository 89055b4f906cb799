#include "zkColor.h"

#include "zkMath.h"

#include <cmath>

namespace zkGRAPH {

namespace {

constexpr double kComponentTolerance = 0.0001;

struct zkRGB
{
    double red;
    double green;
    double blue;
};

// One sector of the hue circle, 60 degrees wide, with f the position inside it.
zkRGB hsbSector(unsigned sector, double f, double s, double v)
{
    const double p = (1.0 - s) * v;
    const double q = (1.0 - s * f) * v;
    const double t = (1.0 - s * (1.0 - f)) * v;
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

zkRGB hsbToRGB(double hue, double saturation, double v)
{
    const double s = zkMath::min(saturation, 1.0);
    const double h = zkMath::degNorm(hue) / 60.0;
    // A negative whole number of turns normalises to 360 degrees, i.e. h == 6; that is
    // hue 0 and must land in the first sector, not in the magenta one. A hue without a
    // finite value is taken as 0 as well.
    if (!std::isfinite(h) || h >= 6.0)
        return hsbSector(0, 0.0, s, v);
    const double sector = zkMath::floor(h);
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

zkColor::zkColor(double red, double green, double blue, double alpha) : zkColor()
{
    setRGBColor(red, green, blue, alpha);
}

zkColor::zkColor(unsigned long red, unsigned long green, unsigned long blue, double alpha)
    : zkColor()
{
    setRGBColor(red, green, blue, alpha);
}

zkColor* zkColor::clone() const { return new zkColor(*this); }

// ---------------------------------------------------------------- Helpers

double zkColor::clampUnit(double value) { return zkMath::clamp(value, 0.0, 1.0); }

double zkColor::from255(unsigned long value)
{
    return value <= 254 ? static_cast<double>(value) / 255.0 : 1.0;
}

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
    if (!mHasRGBDefinition && mHasCMYKDefinition)
        convertToRGB();
}

void zkColor::recomputeCMYKIfDefined()
{
    if (mHasCMYKDefinition)
        convertToCMYK();
}

// ---------------------------------------------------------------- Queries

bool zkColor::hasRGBDefinition() const { return mHasRGBDefinition; }
bool zkColor::hasCMYKDefinition() const { return mHasCMYKDefinition; }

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

unsigned long zkColor::getRGBRed255() const { return to255(getRGBRed()); }
unsigned long zkColor::getRGBGreen255() const { return to255(getRGBGreen()); }
unsigned long zkColor::getRGBBlue255() const { return to255(getRGBBlue()); }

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
    return (mHasRGBDefinition || mHasCMYKDefinition) && !(mAlpha < kTransparencyTolerance);
}

bool zkColor::isTransparent() const { return isTransparent(mAlpha); }
bool zkColor::isTranslucent() const { return isTranslucent(mAlpha); }
bool zkColor::isOpaque() const { return isOpaque(mAlpha); }

bool zkColor::isGray() const
{
    if (!(mHasRGBDefinition || mHasCMYKDefinition) || isTransparent())
        return false;
    ensureRGB();
    return zkMath::abs(mRGBRed - mRGBGreen) < kComponentTolerance
           && zkMath::abs(mRGBGreen - mRGBBlue) < kComponentTolerance;
}

bool zkColor::isWhite() const
{
    if (!(mHasRGBDefinition || mHasCMYKDefinition) || isTransparent())
        return false;
    ensureRGB();
    return mRGBRed > kWhiteTolerance && mRGBGreen > kWhiteTolerance && mRGBBlue > kWhiteTolerance;
}

bool zkColor::isBlack() const
{
    if (!(mHasRGBDefinition || mHasCMYKDefinition) || isTransparent())
        return false;
    ensureRGB();
    return mRGBRed < kBlackTolerance && mRGBGreen < kBlackTolerance && mRGBBlue < kBlackTolerance;
}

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
    if (!mHasCMYKDefinition)
        return;
    mRGBRed = (1.0 - mCMYKCyan) * (1.0 - mCMYKBlack);
    mRGBGreen = (1.0 - mCMYKMagenta) * (1.0 - mCMYKBlack);
    mRGBBlue = (1.0 - mCMYKYellow) * (1.0 - mCMYKBlack);
    mHasRGBDefinition = true;
}

void zkColor::convertToCMYK() const
{
    if (!mHasRGBDefinition)
        return;
    const double c = 1.0 - mRGBRed;
    const double m = 1.0 - mRGBGreen;
    const double y = 1.0 - mRGBBlue;
    const double k = zkMath::min(c, zkMath::min(m, y));
    mCMYKBlack = k;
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
    if (mHasCMYKDefinition
        && !(zkMath::isEqual(mCMYKCyan, other.mCMYKCyan)
             && zkMath::isEqual(mCMYKMagenta, other.mCMYKMagenta)
             && zkMath::isEqual(mCMYKYellow, other.mCMYKYellow)
             && zkMath::isEqual(mCMYKBlack, other.mCMYKBlack)))
        return false;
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

void zkColor::setRGBRed255(unsigned long red) { setRGBRed(from255(red)); }
void zkColor::setRGBGreen255(unsigned long green) { setRGBGreen(from255(green)); }
void zkColor::setRGBBlue255(unsigned long blue) { setRGBBlue(from255(blue)); }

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
    setRGBColor(from255(red), from255(green), from255(blue), alpha);
}

void zkColor::setGrayValue(double gray, double alpha)
{
    const double level = 1.0 - clampUnit(gray);
    setRGBColor(level, level, level, alpha);
}

void zkColor::setHSBColor(double hue, double saturation, double brightness, double alpha)
{
    const double v = clampUnit(brightness);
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
    mHasRGBDefinition = false;
    mHasCMYKDefinition = true;
}

// ---------------------------------------------------------------- Alpha, black, white

void zkColor::setAlpha(double alpha) { mAlpha = clampUnit(alpha); }
void zkColor::setAlpha255(unsigned long alpha) { mAlpha = from255(alpha); }

void zkColor::setBlack()
{
    mRGBRed = mRGBGreen = mRGBBlue = 0.0;
    mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 1.0;
    mAlpha = 1.0;
    mHasRGBDefinition = mHasCMYKDefinition = true;
}

void zkColor::setWhite()
{
    mRGBRed = mRGBGreen = mRGBBlue = 1.0;
    mCMYKCyan = mCMYKMagenta = mCMYKYellow = mCMYKBlack = 0.0;
    mAlpha = 1.0;
    mHasRGBDefinition = mHasCMYKDefinition = true;
}

// ---------------------------------------------------------------- Lighten, darken, blend

void zkColor::lighten(double amount)
{
    const double w = clampUnit(amount);
    ensureRGB();
    mRGBRed += (1.0 - mRGBRed) * w;
    mRGBGreen += (1.0 - mRGBGreen) * w;
    mRGBBlue += (1.0 - mRGBBlue) * w;
    recomputeCMYKIfDefined();
}

void zkColor::darken(double amount)
{
    const double w = clampUnit(amount);
    ensureRGB();
    mRGBRed *= 1.0 - w;
    mRGBGreen *= 1.0 - w;
    mRGBBlue *= 1.0 - w;
    recomputeCMYKIfDefined();
}

void zkColor::blend(const zkColor& other, double weight)
{
    const double w = clampUnit(weight);
    ensureRGB();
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

} // namespace zkGRAPH
