#ifndef ZK_PARSING_COLOR_H
#define ZK_PARSING_COLOR_H

#include "zkColor.h"
#include "zkDictionary.h"
#include "zkParsingStatus.h"
#include "zkString_v3.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

class zkSettingsSource;

// Reads one colour text of the markup: a colour name, a "#" hex code, or one of the functions
// rgb, cmyk, hsb, gray, lighten, darken and blend. The text is read at construction; a text
// that cannot be read leaves the starting colour and, unless silent fallbacks are allowed,
// records its first failure in the error info ("errorCode" and at most one detail).
class zkParsingColor {
public:
    zkParsingColor(zkSettingsSource const& settings, zkString_v3 const& text,
                   zkColor const& startColor);
    zkParsingColor(zkParsingColor const&) = delete;
    zkParsingColor& operator=(zkParsingColor const&) = delete;
    ~zkParsingColor();

    zkColor const& getColor() const { return mColor; }
    zkDictionary const& getErrorInfo() const { return mStatus.getErrorInfo(); }
    bool isStatusOkay() const { return mStatus.isOkay(); }
    bool isHexCode() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void parse();
    void parseColorName();
    void parseRGBHexCode();
    void parseRGB();
    void parseCMYK();
    void parseHSB();
    void parseGray();
    void parseLighten();
    void parseDarken();
    void parseBlend();

    // Fractions ("50%" or 0.5, from 0 to 1) into `values`, then the rest of the text.
    bool readFractions(unsigned long count, double defaultValue, double* values);
    // A base colour of lighten, darken or blend, read by a parser of its own.
    bool readBaseColor(zkColor& color);
    // The base colour of lighten or darken and the optional factor.
    bool readShadedBase(zkColor& color, double& factor);

    zkSettingsSource const& mSettingsSource;
    zkTokenizer mTokenizer;
    zkColor mColor;
    // The error info and the silent-fallback switch.
    zkParsingStatus mStatus;
};

} // namespace zkGRAPH

#endif
