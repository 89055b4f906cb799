/*
 * Turns numbers, points, colours, rectangles and raw text into the literal pieces that canvas
 * statements are put together from. Number texts come from the first toString, so coordinates,
 * alpha values and matrix entries share one rounding. Lists are wrapped in parentheses and can
 * directly follow a method name as its arguments. Nothing is kept between calls, so the order of
 * calls is free.
 */
#include "zkJSFormat.h"

#include <cmath>
#include <cstdint>

#include "zkColor.h"
#include "zkDevice_ABC.h"
#include "zkMath.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

std::string zkJSFormat::toString(double value, unsigned long decimals)
{
    // Halves away from zero, without the 32-bit bound of the engine's rounding, which
    // would write every coordinate beyond 214748 as 214748.
    double const scale = std::pow(10.0, double(decimals));
    // For example 1.23456 with four decimals is scaled to 12345.6, rounded to 12346 and divided
    // back to 1.2346. formatNumber gets the raw value as well as the rounded one.
    return zkDevice_ABC::formatNumber(value, std::round(value * scale) / scale);
}

std::string zkJSFormat::toString(zkPoint2D const& point)
{
    return toString(point.getX()) + "," + toString(point.getY());
}

std::string zkJSFormat::toPoint(zkPoint2D const& point)
{
    return "(" + toString(point) + ")";
}

std::string zkJSFormat::toColor(zkColor const& color)
{
    if (color.isOpaque())
        return "\"" + color.getAsRGBHexCode().getStringSTL() + "\"";
    return "\"rgba(" + std::to_string(color.getRGBRed255()) + "," +
           std::to_string(color.getRGBGreen255()) + "," + std::to_string(color.getRGBBlue255()) +
           "," + toString(color.getAlpha()) + ")\"";
}

std::string zkJSFormat::toRect(zkRect2D const& rect)
{
    return toArray({rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()});
}

std::string zkJSFormat::toArray(std::vector<double> const& values)
{
    std::string text = "(";
    // The comma goes before each value except the first, so one value gives "(5)" with no
    // separator left over.
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + toString(values[i]);
    return text + ")";
}

std::string zkJSFormat::toTransform(zkTransform2D const& transform)
{
    std::vector<double> matrix;
    transform.getMatrix(matrix);
    return toArray(matrix);
}

std::string zkJSFormat::toHexCode(std::vector<unsigned char> const& bytes)
{
    std::string text;
    // Each byte is padded to four digits, so 0x41 becomes "&#x0041;".
    for (unsigned char const byte : bytes)
        text += "&#x" + zkMath::decToHex(byte, 4, true) + ";";
    return text;
}

std::wstring zkJSFormat::toStringLiteral(std::wstring const& text)
{
    static wchar_t const kDigits[] = L"0123456789ABCDEF";
    std::wstring result;
    result.reserve(text.size());
    for (wchar_t const ch : text) {
        auto c = static_cast<std::uint32_t>(ch);
        if (!zkDevice_ABC::isXMLChar(c) && c >= 0x20)
            c = 0xFFFD;  // a lone surrogate or a value beyond Unicode has no UTF-8 form
        if (c == L'"' || c == L'\\') {
            result += L'\\';
            result += wchar_t(c);
        } else if (c < 0x20 || c == L'<' || c == 0x2028 || c == 0x2029) {
            result += L"\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += kDigits[(c >> shift) & 0xFu];
        } else {
            result += wchar_t(c);
        }
    }
    return result;
}

zkString_v3 zkJSFormat::serializeCounter(long target, long what, long levels, long indent,
                                         zkString_v3 const& path, char const* className,
                                         char const* name, uint32_t id)
{
    // Zero levels ends the dump before a stream is opened.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, className);
    if (writer.doAddConstants())
        writer.addConstant(out, "char", "kName[]", name);
    if (writer.doAddVariables())
        writer.addVariable(out, "tUInt", "mID", static_cast<unsigned long>(id));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
