#ifndef ZKJSFORMAT_H
#define ZKJSFORMAT_H

// The value texts of canvas statements: numbers rounded to four decimals, points, colours,
// rectangles, number lists, transforms and string literals.

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkColor;
class zkPoint2D;
class zkRect2D;
class zkTransform2D;

class zkJSFormat {
public:
    static constexpr unsigned long kDecimals = 4;

    // Rounded to the given decimals, then at most six significant digits; tiny values 0;
    // fixed notation with six decimals where the short form would need an exponent.
    static std::string toString(double value, unsigned long decimals = kDecimals);
    // "x,y"
    static std::string toString(zkPoint2D const& point);
    // "(x,y)"
    static std::string toPoint(zkPoint2D const& point);
    // A quoted "#rrggbb" when opaque, else a quoted "rgba(r,g,b,alpha)".
    static std::string toColor(zkColor const& color);
    // "(left,top,width,height)"
    static std::string toRect(zkRect2D const& rect);
    // "(a,b,…)"; "()" for none.
    static std::string toArray(std::vector<double> const& values);
    static std::string toTransform(zkTransform2D const& transform);
    // "&#x" and four lower-case hexadecimal digits and ";" per byte.
    static std::string toHexCode(std::vector<unsigned char> const& bytes);
    // The text inside double quotes of a script string: quotes, backslashes, line ends,
    // controls and "<" as escapes, so no text can end the string, the block or the page
    // element around it.
    static std::wstring toStringLiteral(std::wstring const& text);
    // The assignment sign and the line end of a statement, compact when minified.
    static char const* toAssignment(bool doMinify) { return doMinify ? "=" : " = "; }
    static char const* toLineEnd(bool doMinify) { return doMinify ? "" : "\n"; }

    // The dump of a writer that numbers its variables by name and count.
    static zkString_v3 serializeCounter(long target, long what, long levels, long indent,
                                        zkString_v3 const& path, char const* className,
                                        char const* name, uint32_t id);
};

} // namespace zkGRAPH

#endif
