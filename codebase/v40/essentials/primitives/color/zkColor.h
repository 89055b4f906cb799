#ifndef ZKCOLOR_H
#define ZKCOLOR_H

namespace zkGRAPH {

// The engine's colour value: an RGB and/or a CMYK definition (components 0..1) plus an
// alpha. A fixed-size value without heap storage; conversions between the two models
// are cached in the value by the const readers, so every field is mutable.
class zkColor
{
public:
    static constexpr double kTransparent = 0.0;
    static constexpr double kOpaque = 1.0;
    static constexpr double kTransparencyTolerance = 0.003;
    static constexpr double kOpacityTolerance = 0.997;
    static constexpr double kBlackTolerance = 0.001;
    static constexpr double kWhiteTolerance = 0.999;

    zkColor();
    zkColor(double red, double green, double blue, double alpha);
    zkColor(unsigned long red, unsigned long green, unsigned long blue, double alpha);
    zkColor(const zkColor& other) = default;
    zkColor& operator=(const zkColor& other) = default;
    ~zkColor() = default;

    zkColor* clone() const;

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

    void convertToRGB() const;
    void convertToCMYK() const;

    bool operator==(const zkColor& other) const;
    bool operator!=(const zkColor& other) const;

    static bool isTransparent(double alpha);
    static bool isTranslucent(double alpha);
    static bool isOpaque(double alpha);
    static double cOpaque();
    static unsigned long toAlpha255(double alpha);

    void setRGBRed(double red);
    void setRGBGreen(double green);
    void setRGBBlue(double blue);
    void setRGBRed255(unsigned long red);
    void setRGBGreen255(unsigned long green);
    void setRGBBlue255(unsigned long blue);
    void setRGBColor(double red, double green, double blue, double alpha);
    void setRGBColor(unsigned long red, unsigned long green, unsigned long blue, double alpha);
    void setGrayValue(double gray, double alpha);
    void setHSBColor(double hue, double saturation, double brightness, double alpha);
    void setCMYKCyan(double cyan);
    void setCMYKMagenta(double magenta);
    void setCMYKYellow(double yellow);
    void setCMYKBlack(double black);
    void setCMYKColor(double cyan, double magenta, double yellow, double black, double alpha);
    void setAlpha(double alpha);
    void setAlpha255(unsigned long alpha);
    void setBlack();
    void setWhite();

    void lighten(double amount);
    void darken(double amount);
    void blend(const zkColor& other, double weight);

    zkColor& rgb(double red, double green, double blue, double alpha);
    zkColor& rgb255(unsigned long red, unsigned long green, unsigned long blue, double alpha);
    zkColor& gray(double gray, double alpha);
    zkColor& hsb(double hue, double saturation, double brightness, double alpha);
    zkColor& cmyk(double cyan, double magenta, double yellow, double black, double alpha);

private:
    static double clampUnit(double value);
    static double from255(unsigned long value);
    static unsigned long to255(double value);

    void ensureRGB() const;
    void recomputeCMYKIfDefined();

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
