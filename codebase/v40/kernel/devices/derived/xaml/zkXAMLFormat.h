#ifndef ZKXAMLFORMAT_H
#define ZKXAMLFORMAT_H

// The value texts of XAML elements: numbers, points, rectangles and path markup.

#include <string>
#include <vector>

namespace zkGRAPH {

class zkPath2D;
class zkPoint2D;
class zkRect2D;

class zkXAMLFormat {
public:
    // Six significant digits, whole numbers without a point, tiny values 0; fixed notation
    // with six decimals where the short form would need an exponent.
    static std::string toString(double value);
    // "x,y"
    static std::string toString(zkPoint2D const& point);
    // Rect="left,top,width,height"
    static std::string toRect(zkRect2D const& rect);
    // Data="…" with the path in XAML path markup.
    static std::string toPath(zkPath2D const& path);
    // The path markup alone: M, L, H, V, Q, C and Z commands.
    static std::string toPathMarkup(zkPath2D const& path);
    // "&#x" and four lower-case hexadecimal digits and ";" per byte.
    static std::string toHexCode(std::vector<unsigned char> const& bytes);
};

} // namespace zkGRAPH

#endif
