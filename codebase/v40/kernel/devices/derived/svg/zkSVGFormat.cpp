/*
 * Turns numbers, points, colours, outlines and texts into the pieces of SVG that the other writers
 * put together. Coordinates pass through one number method, which settles rounding and non-finite
 * values in a single place. Two text methods share one escaping routine and differ only in how
 * they treat quotation marks. The minify flag drops optional white space and picks the short id
 * prefixes. Formatting keeps no state between calls, so the callers hold the counters behind the
 * ids.
 */
#include "zkSVGFormat.h"

#include <cmath>
#include <cwctype>

#include "zkColor.h"
#include "zkDevice_ABC.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSVGConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The value is written as given; callers here pass only formatted numbers and path data, which
// hold nothing to escape.
std::string attribute(char const* name, std::string const& value)
{
    return std::string(name) + "=\"" + value + "\"";
}

// Whether text[at] ("&") starts a character or entity reference.
bool startsReference(std::wstring const& text, std::size_t at)
{
    std::size_t k = at + 1;
    bool const numeric = k < text.size() && text[k] == L'#';
    bool const hex = numeric && k + 1 < text.size() && (text[k + 1] == L'x' || text[k + 1] == L'X');
    // Skips the mark of a numeric reference. In "&#x41;" k moves from 1 to 3, so the digits are
    // checked from the 4 onwards.
    k += numeric ? (hex ? 2 : 1) : 0;
    std::size_t const first = k;
    for (; k < text.size() && text[k] != L';'; ++k) {
        wchar_t const c = text[k];
        bool const ok = hex ? std::iswxdigit(c) : numeric ? (c >= L'0' && c <= L'9')
                                                          : (std::iswalnum(c) || c == L'_' ||
                                                             c == L'-' || c == L'.');
        if (!ok)
            return false;
    }
    // A reference needs its closing semicolon and at least one character before it. "&#x41;"
    // passes with k = 5 and first = 3; "&;" and an "&" with no semicolon after it fail.
    return k < text.size() && k > first;
}

// References already in the text are kept, so escaping a text a second time does not double its
// ampersands. The price is that a text meant to show such a reference literally is read as the
// character it stands for.
zkString_v3 toXMLText(zkString_v3 const& source, bool inAttribute)
{
    std::wstring const text = source.getWStringSTL();
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t const c = text[i];
        // XML forbids some characters even as references, and one of them would make the whole
        // document unreadable, so the Unicode replacement character takes their place.
        if (!zkDevice_ABC::isXMLChar(static_cast<std::uint32_t>(c)))
            result += wchar_t(0xFFFD);
        else if (c == L'<')
            result += L"&lt;";
        else if (c == L'&' && !startsReference(text, i))
            result += L"&amp;";
        else if (c == L'"' && inAttribute)
            result += L"&quot;";
        else
            result += c;
    }
    return zkString_v3(result);
}

} // namespace

zkSVGFormat::zkSVGFormat(bool doMinify, bool specifyStylesAsAttributes)
    : mDoMinify(doMinify), mSpecifyStylesAsAttributes(specifyStylesAsAttributes)
{
}

zkString_v3 zkSVGFormat::optionalTab() const { return svgText(mDoMinify ? "" : "\t"); }

zkString_v3 zkSVGFormat::optionalLineBreak() const { return svgText(mDoMinify ? "" : "\n"); }

// Infinity and NaN have no SVG notation and are written as 0. A negative number of decimals counts
// as none.
std::string zkSVGFormat::number(double value, long decimals) const
{
    if (!std::isfinite(value))
        return "0";
    unsigned long const n = decimals > 0 ? static_cast<unsigned long>(decimals) : 0;
    // The engine's rounding holds the scaled value to 32 bits, which would write every
    // matrix term beyond 2147 as 2147.48 at six decimals; beyond that range the value is
    // rounded in double precision, halves away from zero alike.
    double const scale = std::pow(10.0, double(n));
    double const scaled = value * scale;
    // At six decimals 12.5 scales to 12500000 and takes the engine's rounding, while 3000.25
    // scales to 3000250000, past the limit, and takes the other branch.
    double const rounded = std::fabs(scaled) < 2147483647.0 ? zkMath::round(value, n)
                                                            : std::round(scaled) / scale;
    return zkDevice_ABC::formatNumber(value, rounded);
}

std::string zkSVGFormat::point(zkPoint2D const& p) const
{
    return number(p.getX(), kMaxDecimalPlacesForGeometry) + " " +
           number(p.getY(), kMaxDecimalPlacesForGeometry);
}

zkString_v3 zkSVGFormat::toString(double value, long decimals) const
{
    return svgText(number(value, decimals));
}

zkString_v3 zkSVGFormat::toString(zkPoint2D const& p) const { return svgText(point(p)); }

// Values are parted by single blanks, with none at either end; an empty list gives an empty text.
zkString_v3 zkSVGFormat::toString(std::vector<double> const& values, long decimals) const
{
    std::string result;
    for (std::size_t i = 0; i < values.size(); ++i)
        result += (i ? " " : "") + number(values[i], decimals);
    return svgText(result);
}

// Gives separate x and y attributes, unlike toString, which gives the bare pair of numbers.
zkString_v3 zkSVGFormat::toPoint(zkPoint2D const& p) const
{
    return svgText(attribute("x", number(p.getX(), kMaxDecimalPlacesForGeometry)) + " " +
                attribute("y", number(p.getY(), kMaxDecimalPlacesForGeometry)));
}

zkString_v3 zkSVGFormat::toRect(zkRect2D const& rect) const
{
    long const n = kMaxDecimalPlacesForGeometry;
    return svgText(attribute("x", number(rect.getLeft(), n)) + " " +
                attribute("y", number(rect.getTop(), n)) + " " +
                attribute("width", number(rect.getWidth(), n)) + " " +
                attribute("height", number(rect.getHeight(), n)));
}

zkString_v3 zkSVGFormat::toRGBColor(zkColor const& color) const
{
    return color.getAsRGBHexCode();
}

zkString_v3 zkSVGFormat::toOpacity(zkColor const& color) const
{
    return toString(color.getAlpha(), kMaxDecimalPlacesForOpacity);
}

// Verbs and points are walked by separate indices: a move or line uses one point, a quadratic
// curve two, a cubic three and a close none. Each case must advance k by exactly that much, or
// every later segment reads the wrong points.
zkString_v3 zkSVGFormat::toPath(zkPath2D const& path) const
{
    // The minified form can drop these blanks because a command letter ends the number before it:
    // M 10 20 V 50 Z becomes M10 20V50Z. The blank between two numbers has to stay.
    std::string const lead = mDoMinify ? "" : " ";
    std::string const gap = mDoMinify ? "" : " ";
    std::string data;
    zkPoint2D current, start;
    bool firstMove = true;
    unsigned long k = 0;
    for (unsigned long i = 0; i < path.getNumOfVerbs(); ++i) {
        switch (path.getVerb(i)) {
        case zkPath2D::kVerbMoveTo:
            // The start of the subpath is remembered because a close brings the pen back to it.
            current = start = path.getPoint(k++);
            data += (firstMove ? "" : lead) + "M" + gap + point(current);
            firstMove = false;
            break;
        case zkPath2D::kVerbLineTo: {
            zkPoint2D const end = path.getPoint(k++);
            // Lines along an axis use the shorter commands. From (10, 20) a line to (10, 50) is V
            // 50, and one from there to (40, 50) is H 40. As x is tested first, a line of no
            // length becomes a V.
            if (zkMath::isEqual0001(end.getX(), current.getX()))
                data += lead + "V" + gap + number(end.getY(), kMaxDecimalPlacesForGeometry);
            else if (zkMath::isEqual0001(end.getY(), current.getY()))
                data += lead + "H" + gap + number(end.getX(), kMaxDecimalPlacesForGeometry);
            else
                data += lead + "L" + gap + point(end);
            current = end;
            break;
        }
        case zkPath2D::kVerbQuadraticTo: {
            zkPoint2D const control = path.getPoint(k);
            current = path.getPoint(k + 1);
            k += 2;
            data += lead + "Q" + gap + point(control) + " " + point(current);
            break;
        }
        case zkPath2D::kVerbCubicTo: {
            zkPoint2D const first = path.getPoint(k);
            zkPoint2D const second = path.getPoint(k + 1);
            current = path.getPoint(k + 2);
            k += 3;
            data += lead + "C" + gap + point(first) + " " + point(second) + " " + point(current);
            break;
        }
        case zkPath2D::kVerbClose:
            data += lead + "Z";
            // The next segment may follow without a move, and its V or H test has to compare with
            // the point where Z left the pen.
            current = start;
            break;
        default:
            break;
        }
    }
    // zkSVGAnimation::getAnimationMotion cuts the d=" and the closing quotation mark off by
    // position, so this form must stay. An outline without verbs gives an empty d.
    return svgText(attribute("d", data));
}

// Definitions and references both get their ids here, so they match as long as kind, number and
// minify setting are the same.
zkString_v3 zkSVGFormat::toTagID(long kind, unsigned long number) const
{
    using C = zkSVGConstants;
    char const* prefix = nullptr;
    switch (kind) {
    case C::kTagTypeTextPath: prefix = mDoMinify ? C::kTagNameTextPathMinify : C::kTagNameTextPath; break;
    case C::kTagTypeClipPath: prefix = mDoMinify ? C::kTagNameClipPathMinify : C::kTagNameClipPath; break;
    case C::kTagTypeClipMask: prefix = mDoMinify ? C::kTagNameClipMaskMinify : C::kTagNameClipMask; break;
    case C::kTagTypeGradient: prefix = mDoMinify ? C::kTagNameGradientMinify : C::kTagNameGradient; break;
    case C::kTagTypePattern: prefix = mDoMinify ? C::kTagNamePatternMinify : C::kTagNamePattern; break;
    case C::kTagTypeEffects: prefix = mDoMinify ? C::kTagNameEffectsMinify : C::kTagNameEffects; break;
    case C::kTagTypeResult: prefix = mDoMinify ? C::kTagNameResultMinify : C::kTagNameResult; break;
    // An unknown kind throws, with the kind in the exception's properties, rather than yielding an
    // id without a prefix.
    default: {
        zkDictionary info;
        info.addProperty(zkString_v3("tagType"), kind);
        throw zkException(zkErrorConstants::kSVGTagTypeInvalid, __LINE__, "toTagID", __FILE__,
                          info);
    }
    }
    return svgText(prefix + std::to_string(number));
}

zkString_v3 zkSVGFormat::toHexCode(std::vector<unsigned char> const& bytes) const
{
    std::string result;
    // Eight characters for each byte: three for the opening "&#x", four hexadecimal digits and the
    // semicolon.
    result.reserve(bytes.size() * 8);
    for (unsigned char const byte : bytes)
        result += "&#x" + zkMath::decToHex(byte, 4, true) + ";";
    return svgText(result);
}

zkString_v3 zkSVGFormat::toCharacterData(zkString_v3 const& text) { return toXMLText(text, false); }

zkString_v3 zkSVGFormat::toAttributeValue(zkString_v3 const& text) { return toXMLText(text, true); }

// Shared by the writers that have at most one counter to show. Zero levels gives an empty text;
// the counter appears only if the writer asks for variables and a name was passed.
zkString_v3 zkSVGFormat::serializeCounter(long target, long what, long levels, long indent,
                                          zkString_v3 const& path, char const* sourceName,
                                          char const* counterName, unsigned long counter)
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, sourceName);
    if (writer.doAddVariables() && counterName)
        writer.addVariable(out, "tUInt", counterName, counter);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
