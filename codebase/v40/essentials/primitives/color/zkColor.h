/*
 * Declares a colour value that can carry an RGB and a CMYK definition side by side, with one flag
 * for each and one alpha for both. A colour is set from components, a named index, a hex code or
 * hue, saturation and brightness. The const readers may convert between the two models and keep
 * the result in the object, so a read can write. Setters therefore have to keep the two
 * definitions in agreement. The named colours rest on constants and two static tables that share
 * one numbering.
 */
#ifndef ZKCOLOR_H
#define ZKCOLOR_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The engine's colour value: an RGB and/or a CMYK definition (components 0..1) plus an
// alpha. A fixed-size value without heap storage; conversions between the two models
// are cached in the value by the const readers, so every field is mutable.
class zkColor
{
public:
    // The upper tolerances are levels close to 1, not distances from it. On the 0..255 scale one
    // step is about 0.0039, so alpha 1/255 lies above 0.003 and 254/255 (about 0.9961) lies below
    // 0.997; both stay distinguishable from fully transparent and fully opaque.
    static constexpr double kTransparent = 0.0;
    static constexpr double kOpaque = 1.0;
    static constexpr double kTransparencyTolerance = 0.003;
    static constexpr double kOpacityTolerance = 0.997;
    static constexpr double kBlackTolerance = 0.001;
    static constexpr double kWhiteTolerance = 0.999;

    static constexpr char kHexCodeSpecifier = '#';
    // Counts the real colours 1..144 without "none", which is why the tables are declared one
    // entry larger: index 144 must be a valid subscript.
    static constexpr unsigned long kNumOfPredefinedColors = 144;
    // Not a table position. Test a lookup result against it before using it as a subscript; kNone,
    // by contrast, is a valid row.
    static constexpr long kUnknown = -1;
    static constexpr long kNone = 0;
    // From here on each value is the position of that colour in both tables. A new name has to go
    // in at its sorted place, which shifts every later constant, both tables and the count
    // together.
    static constexpr long kAliceBlue = 1;
    static constexpr long kAntiqueWhite = 2;
    static constexpr long kAqua = 3;
    static constexpr long kAquamarine = 4;
    static constexpr long kAzure = 5;
    static constexpr long kBeige = 6;
    static constexpr long kBisque = 7;
    static constexpr long kBlack = 8;
    static constexpr long kBlanchedAlmond = 9;
    static constexpr long kBlue = 10;
    static constexpr long kBlueViolet = 11;
    static constexpr long kBrown = 12;
    static constexpr long kBurlyWood = 13;
    static constexpr long kCadetBlue = 14;
    static constexpr long kChartreuse = 15;
    static constexpr long kChocolate = 16;
    static constexpr long kCoral = 17;
    static constexpr long kCornflowerBlue = 18;
    static constexpr long kCornsilk = 19;
    static constexpr long kCrimson = 20;
    static constexpr long kCyan = 21;
    static constexpr long kDarkBlue = 22;
    static constexpr long kDarkCyan = 23;
    static constexpr long kDarkGoldenrod = 24;
    static constexpr long kDarkGray = 25;
    static constexpr long kDarkGreen = 26;
    static constexpr long kDarkKhaki = 27;
    static constexpr long kDarkMagenta = 28;
    static constexpr long kDarkOliveGreen = 29;
    static constexpr long kDarkOrange = 30;
    static constexpr long kDarkOrchid = 31;
    // This name, kDarkYellow, kLightPurple and kLightRed are not CSS colour names, so a standard
    // CSS list cannot stand in for the tables.
    static constexpr long kDarkPurple = 32;
    static constexpr long kDarkRed = 33;
    static constexpr long kDarkSalmon = 34;
    static constexpr long kDarkSeaGreen = 35;
    static constexpr long kDarkSlateBlue = 36;
    static constexpr long kDarkSlateGray = 37;
    static constexpr long kDarkTurquoise = 38;
    static constexpr long kDarkViolet = 39;
    static constexpr long kDarkYellow = 40;
    static constexpr long kDeepPink = 41;
    static constexpr long kDeepSkyBlue = 42;
    static constexpr long kDimGray = 43;
    static constexpr long kDodgerBlue = 44;
    static constexpr long kFirebrick = 45;
    static constexpr long kFloralWhite = 46;
    static constexpr long kForestGreen = 47;
    static constexpr long kFuchsia = 48;
    static constexpr long kGainsboro = 49;
    static constexpr long kGhostWhite = 50;
    static constexpr long kGold = 51;
    static constexpr long kGoldenrod = 52;
    static constexpr long kGray = 53;
    static constexpr long kGreen = 54;
    static constexpr long kGreenYellow = 55;
    static constexpr long kHoneyDew = 56;
    static constexpr long kHotPink = 57;
    static constexpr long kIndianRed = 58;
    static constexpr long kIndigo = 59;
    static constexpr long kIvory = 60;
    static constexpr long kKhaki = 61;
    static constexpr long kLavender = 62;
    static constexpr long kLavenderBlush = 63;
    static constexpr long kLawnGreen = 64;
    static constexpr long kLemonChiffon = 65;
    static constexpr long kLightBlue = 66;
    static constexpr long kLightCoral = 67;
    static constexpr long kLightCyan = 68;
    static constexpr long kLightGoldenrodYellow = 69;
    static constexpr long kLightGray = 70;
    static constexpr long kLightGreen = 71;
    static constexpr long kLightPink = 72;
    static constexpr long kLightPurple = 73;
    static constexpr long kLightRed = 74;
    static constexpr long kLightSalmon = 75;
    static constexpr long kLightSeaGreen = 76;
    static constexpr long kLightSkyBlue = 77;
    static constexpr long kLightSlateGray = 78;
    static constexpr long kLightSteelBlue = 79;
    static constexpr long kLightYellow = 80;
    static constexpr long kLime = 81;
    static constexpr long kLimeGreen = 82;
    static constexpr long kLinen = 83;
    static constexpr long kMagenta = 84;
    static constexpr long kMaroon = 85;
    static constexpr long kMediumAquamarine = 86;
    static constexpr long kMediumBlue = 87;
    static constexpr long kMediumOrchid = 88;
    static constexpr long kMediumPurple = 89;
    static constexpr long kMediumSeaGreen = 90;
    static constexpr long kMediumSlateBlue = 91;
    static constexpr long kMediumSpringGreen = 92;
    static constexpr long kMediumTurquoise = 93;
    static constexpr long kMediumVioletRed = 94;
    static constexpr long kMidnightBlue = 95;
    static constexpr long kMintCream = 96;
    static constexpr long kMistyRose = 97;
    static constexpr long kMoccasin = 98;
    static constexpr long kNavajoWhite = 99;
    static constexpr long kNavy = 100;
    static constexpr long kOldLace = 101;
    static constexpr long kOlive = 102;
    static constexpr long kOliveDrab = 103;
    static constexpr long kOrange = 104;
    static constexpr long kOrangeRed = 105;
    static constexpr long kOrchid = 106;
    static constexpr long kPaleGoldenrod = 107;
    static constexpr long kPaleGreen = 108;
    static constexpr long kPaleTurquoise = 109;
    static constexpr long kPaleVioletRed = 110;
    static constexpr long kPapayaWhip = 111;
    static constexpr long kPeachPuff = 112;
    static constexpr long kPeru = 113;
    static constexpr long kPink = 114;
    static constexpr long kPlum = 115;
    static constexpr long kPowderBlue = 116;
    static constexpr long kPurple = 117;
    static constexpr long kRed = 118;
    static constexpr long kRosyBrown = 119;
    static constexpr long kRoyalBlue = 120;
    static constexpr long kSaddleBrown = 121;
    static constexpr long kSalmon = 122;
    static constexpr long kSandyBrown = 123;
    static constexpr long kSeaGreen = 124;
    static constexpr long kSeashell = 125;
    static constexpr long kSienna = 126;
    static constexpr long kSilver = 127;
    static constexpr long kSkyBlue = 128;
    static constexpr long kSlateBlue = 129;
    static constexpr long kSlateGray = 130;
    static constexpr long kSnow = 131;
    static constexpr long kSpringGreen = 132;
    static constexpr long kSteelBlue = 133;
    static constexpr long kTan = 134;
    static constexpr long kTeal = 135;
    static constexpr long kThistle = 136;
    static constexpr long kTomato = 137;
    static constexpr long kTurquoise = 138;
    static constexpr long kViolet = 139;
    static constexpr long kWheat = 140;
    static constexpr long kWhite = 141;
    static constexpr long kWhiteSmoke = 142;
    static constexpr long kYellow = 143;
    static constexpr long kYellowGreen = 144;

    // Index 0 is "none"; the names after it stay in ascending byte order, because the
    // name lookup searches them by halving.
    static char const* const kColorNames[kNumOfPredefinedColors + 1];
    // Runs parallel to kColorNames: row n must hold the components of name n, so reordering one
    // table without the other gives names the wrong colour.
    static unsigned long const kIndexColorMap[kNumOfPredefinedColors + 1][3];

    zkColor();
    // The argument types choose between this and the next constructor. With 1.0 the unit
    // components are taken, with 255UL the whole-number ones; plain int literals such as (255, 0,
    // 0, 1.0) match both equally well and do not compile.
    zkColor(double red, double green, double blue, double alpha);
    zkColor(unsigned long red, unsigned long green, unsigned long blue, double alpha);
    // A named colour; throws zkException (kIndexOutOfRange) outside 0..144.
    zkColor(long index, double alpha);
    // A hex code "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; any other length gives black.
    explicit zkColor(zkString_v3 const& text);
    // A memberwise copy takes the flags and any cached conversion along, so the copy need not
    // convert again.
    zkColor(const zkColor& other) = default;
    zkColor& operator=(const zkColor& other) = default;
    ~zkColor() = default;

    // The raw pointer carries no automatic release, unlike a copy made by value.
    zkColor* clone() const;

    // The two answers are independent: both can be true once a conversion is cached, and neither
    // is for "none". Since const readers cache, an answer can change without any setter being
    // called.
    bool hasRGBDefinition() const;
    bool hasCMYKDefinition() const;

    double getRGBRed() const;
    double getRGBGreen() const;
    double getRGBBlue() const;
    unsigned long getRGBRed255() const;
    unsigned long getRGBGreen255() const;
    unsigned long getRGBBlue255() const;
    double getCMYKCyan() const;
    double getCMYKMagenta() const;
    double getCMYKYellow() const;
    double getCMYKBlack() const;
    double getAlpha() const;
    unsigned long getAlpha255() const;

    bool hasColor() const;
    bool isTransparent() const;
    bool isTranslucent() const;
    bool isOpaque() const;
    bool isGray() const;
    bool isWhite() const;
    bool isBlack() const;
    double getGrayValue() const;

    // Const although it stores its result, which the mutable fields permit. CMYK has four numbers
    // to RGB's three, so a trip through RGB cannot restore every ink mix: with the usual formulas,
    // full cyan, magenta and yellow without black gives 0,0,0, and so does black alone.
    void convertToRGB() const;
    void convertToCMYK() const;

    // A comparison of raw bytes is no substitute, since cached conversions and the padding after
    // the flags can differ between colours that look the same.
    bool operator==(const zkColor& other) const;
    bool operator!=(const zkColor& other) const;

    // The static forms judge a bare alpha without needing a colour; the forms of the same name
    // without arguments ask the object.
    static bool isTransparent(double alpha);
    static bool isTranslucent(double alpha);
    static bool isOpaque(double alpha);
    static double cOpaque();
    static unsigned long toAlpha255(double alpha);
    // The named indices that default colours are set from when the library loads.
    static long cBlack();
    static long cWhite();

    // Case-insensitive; kUnknown for a name not in the table (blanks are not trimmed).
    static long getIndex(zkString_v3 const& name);
    static zkString_v3 getName(long index);

    zkString_v3 getAsRGBHexCode() const;
    zkString_v3 getAsRGBAHexCode() const;
    // Hex text given to the constructor has alpha as its last pair. "#80ff0000" is read there as
    // red 80, green ff, blue 00 and alpha 00, not as a translucent red, so alpha-first text must
    // be reordered before it is passed in.
    zkString_v3 getAsARGBHexCode() const;
    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // Changing one component needs the other two to be present in RGB, and it makes an existing
    // CMYK definition stale. Code that writes the RGB fields must therefore refresh the CMYK
    // fields or clear their flag.
    void setRGBRed(double red);
    void setRGBGreen(double green);
    void setRGBBlue(double blue);
    void setRGBRed255(unsigned long red);
    void setRGBGreen255(unsigned long green);
    void setRGBBlue255(unsigned long blue);
    // The overloads of this name are told apart by argument count, then by type, with the same int
    // literal ambiguity as the constructors.
    void setRGBColor(double red, double green, double blue, double alpha);
    void setRGBColor(unsigned long red, unsigned long green, unsigned long blue, double alpha);
    // The alpha is kept as given; "none" (index 0) is transparent without a definition.
    void setRGBColor(long index, double alpha);
    void setRGBColor(zkString_v3 const& text);
    void setGrayValue(double gray, double alpha);
    // No field keeps hue, saturation or brightness, so they cannot be read back as given; with
    // saturation 0, for example, every hue ends in the same gray.
    void setHSBColor(double hue, double saturation, double brightness, double alpha);
    void setCMYKCyan(double cyan);
    void setCMYKMagenta(double magenta);
    void setCMYKYellow(double yellow);
    void setCMYKBlack(double black);
    void setCMYKColor(double cyan, double magenta, double yellow, double black, double alpha);
    // Neither component set includes alpha, so changing it calls for no conversion.
    void setAlpha(double alpha);
    void setAlpha255(unsigned long alpha);
    void setBlack();
    void setWhite();

    void lighten(double amount);
    void darken(double amount);
    // The other colour is const, yet reading its components may still fill its cache.
    void blend(const zkColor& other, double weight);

    // The returned reference, unlike the void setters, lets a colour be built within an
    // expression. When called on a temporary, copy the result, because the temporary ends with the
    // full expression.
    zkColor& rgb(double red, double green, double blue, double alpha);
    // Having its own name, this takes int literals such as (255, 128, 0, 1.0) without ambiguity.
    zkColor& rgb255(unsigned long red, unsigned long green, unsigned long blue, double alpha);
    zkColor& gray(double gray, double alpha);
    zkColor& hsb(double hue, double saturation, double brightness, double alpha);
    zkColor& cmyk(double cyan, double magenta, double yellow, double black, double alpha);
    zkColor& index(long index, double alpha);
    zkColor& rgbhex(zkString_v3 const& text);

private:
    static double clampUnit(double value);
    // Only 256 levels exist on the whole-number side. A component of 0.5 would be 127.5, which is
    // no whole step, so it cannot survive a round trip exactly.
    static double from255(unsigned long value);
    static unsigned long to255(double value);

    // Const so that the const readers can call it before they use the RGB fields.
    void ensureRGB() const;
    // Not const, so the compiler keeps it out of the const readers and leaves it to code that
    // changes the colour.
    void recomputeCMYKIfDefined();

    // Check the flag before trusting the matching component fields. Because these fields are
    // mutable, threads that share even a const colour need a lock or a copy each.
    mutable bool mHasRGBDefinition;
    mutable bool mHasCMYKDefinition;
    mutable double mRGBRed;
    mutable double mRGBGreen;
    mutable double mRGBBlue;
    mutable double mCMYKCyan;
    mutable double mCMYKMagenta;
    mutable double mCMYKYellow;
    mutable double mCMYKBlack;
    mutable double mAlpha;
};

} // namespace zkGRAPH

#endif
