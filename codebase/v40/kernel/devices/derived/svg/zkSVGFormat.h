#ifndef ZKSVGFORMAT_H
#define ZKSVGFORMAT_H

// The value texts of an SVG document and its two output options. Numbers are rounded to a
// count of decimals, written with at most six significant digits and never in exponent
// form; points, rectangles, colours, path data and definition ids build on them. One
// format belongs to each document; its writers hold it by reference.

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkColor;
class zkPath2D;
class zkPoint2D;
class zkRect2D;

class zkSVGFormat {
public:
    static constexpr int32_t kMaxDecimalPlacesForGeometry = 3;
    static constexpr int32_t kMaxDecimalPlacesForSeconds = 1;
    static constexpr int32_t kMaxDecimalPlacesForOpacity = 3;

    zkSVGFormat(bool doMinify, bool specifyStylesAsAttributes);

    bool getDoMinify() const { return mDoMinify; }
    bool getSpecifyStylesAsAttributes() const { return mSpecifyStylesAsAttributes; }
    zkString_v3 optionalTab() const;
    zkString_v3 optionalLineBreak() const;

    // "0" below a millionth and for values that are not finite numbers.
    zkString_v3 toString(double value, long decimals) const;
    // "x y"
    zkString_v3 toString(zkPoint2D const& point) const;
    zkString_v3 toString(std::vector<double> const& values, long decimals) const;
    // x="…" y="…"
    zkString_v3 toPoint(zkPoint2D const& point) const;
    // x="…" y="…" width="…" height="…"
    zkString_v3 toRect(zkRect2D const& rect) const;
    zkString_v3 toRGBColor(zkColor const& color) const;
    zkString_v3 toOpacity(zkColor const& color) const;
    // The whole d="…" attribute; lines along an axis become H and V.
    zkString_v3 toPath(zkPath2D const& path) const;
    // Throws kSVGTagTypeInvalid for a kind without a prefix.
    zkString_v3 toTagID(long kind, unsigned long number) const;
    zkString_v3 toHexCode(std::vector<unsigned char> const& bytes) const;

    // Texts from outside the writers, made safe for their place: characters no XML
    // document may hold become U+FFFD, "<" and an "&" that starts no reference are
    // escaped, and in an attribute value the quotation mark too. Valid text is unchanged.
    static zkString_v3 toCharacterData(zkString_v3 const& text);
    static zkString_v3 toAttributeValue(zkString_v3 const& text);

    // An ASCII text the writers composed, as an engine string.
    static zkString_v3 toText(std::string const& ascii)
    {
        return zkString_v3(ascii, zkString_v3::kEncodingUndefined);
    }

    // The number rule in the narrow form the writers compose in.
    std::string number(double value, long decimals) const;
    std::string point(zkPoint2D const& p) const;

    // The dump of a writer that counts its definitions under one name.
    static zkString_v3 serializeCounter(long target, long what, long levels, long indent,
                                        zkString_v3 const& path, char const* sourceName,
                                        char const* counterName, unsigned long counter);

private:
    bool mDoMinify;
    bool mSpecifyStylesAsAttributes;
};

// The SVG writers compose most of their output from literal pieces: one short name for them all.
inline constexpr auto svgText = &zkSVGFormat::toText;

} // namespace zkGRAPH

#endif
