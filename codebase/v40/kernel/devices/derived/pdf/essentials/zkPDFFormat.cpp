/*
 * Turns numbers, arrays, names, strings, hexadecimal data and paths into PDF syntax. The number
 * form of toString underlies the real-number arrays, points and path operators, so a change there
 * shows in all of them. Arrays share writeArray, hexadecimal output shares writeHexByte, and the
 * hexadecimal streams share the frame in writeStream. No state is kept between calls.
 */
#include "zkPDFFormat.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

#include "zkPDFConstants.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Equals one unit in the last place that the fixed form with kDigits digits can show.
constexpr double kSmallestNumber = 0.000001;
constexpr int kDigits = 6;

// The precision means significant digits in the default form but digits after the point in the
// fixed form: 1234567 gives "1.23457e+06" in the first and "1234567.000000" in the second.
std::string writeNumber(double value, bool fixed)
{
    std::ostringstream out;
    // The global locale could otherwise bring in a decimal comma or digit grouping, which would
    // break the PDF syntax.
    out.imbue(std::locale::classic());
    if (fixed)
        out << std::fixed;
    out.precision(kDigits);
    out << value;
    return out.str();
}

// The caller's write function formats one item; brackets and separators are handled here, so an
// empty container gives "[]" and no item leaves a trailing blank.
template <typename Values, typename Write>
zkString_v3 writeArray(Values const& values, Write write)
{
    zkStreamStringOut out;
    out << "[";
    bool first = true;
    for (auto const& value : values) {
        if (!first)
            out << " ";
        first = false;
        write(out, value);
    }
    out << "]";
    return out.getString();
}

constexpr char kLowerDigits[] = "0123456789abcdef";

void writeHexByte(zkStreamStringOut& out, unsigned char byte)
{
    char const digits[2] = {kLowerDigits[byte >> 4], kLowerDigits[byte & 0x0F]};
    // The length is passed because the two digits have no terminating null.
    out.write(digits, 2);
}

// The Windows-1252 characters at 0x80 to 0x9F, by code.
struct SpecialCode {
    wchar_t character;
    char const* code;
};
// Codes 81, 8D, 8F, 90 and 9D are absent because Windows-1252 assigns no character to them.
constexpr SpecialCode kWindows1252Specials[] = {
    {0x20AC, "80"}, {0x201A, "82"}, {0x0192, "83"}, {0x201E, "84"}, {0x2026, "85"},
    {0x2020, "86"}, {0x2021, "87"}, {0x02C6, "88"}, {0x2030, "89"}, {0x0160, "8A"},
    {0x2039, "8B"}, {0x0152, "8C"}, {0x017D, "8E"}, {0x2018, "91"}, {0x2019, "92"},
    {0x201C, "93"}, {0x201D, "94"}, {0x2022, "95"}, {0x2013, "96"}, {0x2014, "97"},
    {0x02DC, "98"}, {0x2122, "99"}, {0x0161, "9A"}, {0x203A, "9B"}, {0x0153, "9C"},
    {0x017E, "9E"}, {0x0178, "9F"},
};

// The body is a plain function pointer, so the lambdas passed in cannot capture and receive their
// input through data instead. It runs before this function returns, which lets callers pass the
// address of a local.
zkString_v3 writeStream(void (*body)(zkStreamStringOut&, void const*), void const* data)
{
    zkStreamStringOut out;
    out << "stream" << zkPDFConstants::kEndOfLine;
    body(out, data);
    out << zkPDFConstants::kEndOfLine << "endstream";
    return out.getString();
}

zkPoint2D twoThirdsTowards(zkPoint2D const& from, zkPoint2D const& to)
{
    return zkPoint2D(from.getX() + 2.0 * (to.getX() - from.getX()) / 3.0,
                     from.getY() + 2.0 * (to.getY() - from.getY()) / 3.0);
}

} // namespace

zkString_v3 zkPDFFormat::toString(double a, double b)
{
    return toString(a) + " " + toString(b);
}

zkString_v3 zkPDFFormat::toString(zkPoint2D const& point)
{
    return toString(point.getX(), point.getY());
}

zkString_v3 zkPDFFormat::toString(double value)
{
    // Catching tiny values here also avoids results such as "-0.000000" from the fixed form.
    if (!std::isfinite(value) || std::fabs(value) < kSmallestNumber)
        return zkString_v3("0");
    std::string text = writeNumber(value, false);
    // An exponent appears for large as well as small values: 0.00001234 first gives "1.234e-05"
    // and is then rewritten as "0.000012".
    if (text.find('e') != std::string::npos)
        text = writeNumber(value, true);
    return zkString_v3(text);
}

zkString_v3 zkPDFFormat::toArray(std::vector<long> const& values)
{
    return writeArray(values, [](zkStreamStringOut& out, long v) { out << v; });
}

zkString_v3 zkPDFFormat::toArray(std::vector<unsigned long> const& values)
{
    return writeArray(values, [](zkStreamStringOut& out, unsigned long v) { out << v; });
}

zkString_v3 zkPDFFormat::toArray(std::vector<double> const& values)
{
    // Goes through toString rather than the stream's own number output, so array items follow the
    // same rules on exponents and non-finite values.
    return writeArray(values, [](zkStreamStringOut& out, double v) { out << toString(v); });
}

zkString_v3 zkPDFFormat::toArray(std::map<long, zkString_v3> const& entries)
{
    return writeArray(entries, [](zkStreamStringOut& out, auto const& entry) {
        out << entry.first << " " << entry.second;
    });
}

zkString_v3 zkPDFFormat::toArray(std::vector<zkString_v3> const& items)
{
    return writeArray(items, [](zkStreamStringOut& out, zkString_v3 const& v) { out << v; });
}

zkString_v3 zkPDFFormat::toArray(zkRect2D const& rect)
{
    return toArray(std::vector<double>{rect.getLeft(), rect.getTop(), rect.getRight(),
                                       rect.getBottom()});
}

zkString_v3 zkPDFFormat::toDictionary(std::vector<zkString_v3> const& entries)
{
    zkStreamStringOut out;
    out << "<<";
    for (auto const& entry : entries)
        out << " " << entry;
    out << " >>";
    return out.getString();
}

zkString_v3 zkPDFFormat::toStream(zkString_v3 const& text)
{
    zkStreamStringOut out;
    out << "stream" << zkPDFConstants::kEndOfLine << text << zkPDFConstants::kEndOfLine
        << "endstream";
    return out.getString();
}

zkString_v3 zkPDFFormat::toPDFString(zkString_v3 const& text)
{
    zkString_v3 escaped(text);
    // Backslashes must be doubled first; done last, this step would also double the ones added
    // before the parentheses. The text a(b becomes (a\(b).
    escaped.replace(zkString_v3("\\"), zkString_v3("\\\\"));
    escaped.replace(zkString_v3("("), zkString_v3("\\("));
    escaped.replace(zkString_v3(")"), zkString_v3("\\)"));
    return "(" + escaped + zkString_v3(")");
}

zkString_v3 zkPDFFormat::toPDFName(zkString_v3 const& text)
{
    static char const kHexDigits[] = "0123456789ABCDEF";
    static std::string const kDelimiters = "()<>[]{}/%#";
    std::vector<unsigned char> const& bytes = text.getUTF8();
    std::string name = "/";
    auto byte = bytes.begin();
    // Only one leading slash is taken as the name's own; a second one is a delimiter and becomes
    // "#2F". An empty text gives just "/".
    if (byte != bytes.end() && *byte == '/')
        ++byte;
    for (; byte != bytes.end(); ++byte) {
        unsigned char const c = *byte;
        // The test is per UTF-8 byte, so a blank becomes "#20" and a character of two bytes
        // becomes two escapes, such as "#C3#A9" for U+00E9.
        if (c < '!' || c > '~' || kDelimiters.find(static_cast<char>(c)) != std::string::npos) {
            name += '#';
            name += kHexDigits[c >> 4];
            name += kHexDigits[c & 0x0F];
        } else {
            name += static_cast<char>(c);
        }
    }
    return zkString_v3(name);
}

zkString_v3 zkPDFFormat::toFilter(long filter)
{
    // Indexed by the zkPDFStream filter ids.
    static char const* const kFilterEntries[] = {
        "",
        " /Filter /ASCIIHexDecode",
        " /Filter /ASCII85Decode",
        " /Filter /LZWDecode",
        " /Filter /FlateDecode",
        " /Filter /RunLengthDecode",
        " /Filter /CCITTFaxDecode",
        " /Filter /JBIG2Decode",
        " /Filter /DCTDecode",
    };
    constexpr long kNumOfFilters = static_cast<long>(sizeof(kFilterEntries) / sizeof(kFilterEntries[0]));
    // The table size sets the upper bound, so a new filter needs its row at the position of its
    // id.
    if (filter < 0 || filter >= kNumOfFilters)
        return zkString_v3("");
    return zkString_v3(kFilterEntries[filter]);
}

zkString_v3 zkPDFFormat::unicodeCharToHexCode(wchar_t c)
{
    // The table is searched before the range test below, since its characters lie above U+00FF and
    // would otherwise end up as question marks: U+20AC gives "80".
    for (auto const& special : kWindows1252Specials) {
        if (special.character == c)
            return zkString_v3(special.code);
    }
    zkStreamStringOut out;
    // The lower bound matters where wchar_t is signed, as a negative value would otherwise be
    // narrowed to an unrelated byte.
    writeHexByte(out, c >= 0 && c <= 0xFF ? static_cast<unsigned char>(c) : '?');
    return out.getString();
}

zkString_v3 zkPDFFormat::toHexCode(zkString_v3 const& text)
{
    zkStreamStringOut out;
    out << "<";
    for (wchar_t const c : text.getWStringSTL())
        out << unicodeCharToHexCode(c);
    out << ">";
    return out.getString();
}

zkString_v3 zkPDFFormat::toHexCode(std::vector<unsigned char> const& bytes)
{
    zkStreamStringOut out;
    out << "<";
    for (unsigned char const byte : bytes)
        writeHexByte(out, byte);
    out << ">";
    return out.getString();
}

zkString_v3 zkPDFFormat::toTextString(zkString_v3 const& text)
{
    std::wstring const wide = text.getWStringSTL();
    // The limit is 0x80 and not 0xFF because only the ASCII range is sure to read the same in both
    // encodings. An empty text passes as well and gives "<>".
    bool const isASCII = std::all_of(wide.begin(), wide.end(),
                                     [](wchar_t c) { return c >= 0 && c < 0x80; });
    if (isASCII)
        return toHexCode(text);
    // The byte order mark, which tells readers that UTF-16BE follows: U+00E9 alone comes out as
    // "<feff00e9>".
    std::vector<unsigned char> bytes = {0xFE, 0xFF};
    // Works on 16-bit units, high byte first, so characters beyond U+FFFF go out as their
    // surrogate pairs.
    for (unsigned short const unit : text.getUTF16()) {
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    }
    return toHexCode(bytes);
}

zkString_v3 zkPDFFormat::toHexStream(std::vector<unsigned char> const& bytes)
{
    // Groups of one byte with that byte selected amount to writing every byte.
    return toHexStream(bytes, 1, 1, 0);
}

zkString_v3 zkPDFFormat::toHexStream(std::vector<unsigned short> const& words)
{
    return writeStream(
        [](zkStreamStringOut& out, void const* data) {
            for (unsigned short const word : *static_cast<std::vector<unsigned short> const*>(data)) {
                // The high byte goes first whatever the machine's byte order, so 0x12AB is written
                // as "12ab".
                writeHexByte(out, static_cast<unsigned char>(word >> 8));
                writeHexByte(out, static_cast<unsigned char>(word & 0xFF));
            }
        },
        &words);
}

zkString_v3 zkPDFFormat::toHexStream(std::vector<unsigned char> const& bytes,
                                     unsigned long groupSize, unsigned long count,
                                     unsigned long first)
{
    // Bundles the arguments for the lambda below, which can take only one pointer. The byte vector
    // is referenced, not copied.
    struct Groups {
        std::vector<unsigned char> const& bytes;
        unsigned long size, count, first;
    } const groups{bytes, groupSize, count, first};
    return writeStream(
        [](zkStreamStringOut& out, void const* data) {
            auto const& g = *static_cast<Groups const*>(data);
            // A zero group size would divide by zero below, and a selection reaching past its
            // group would read the next group's bytes or run off the end. The result is then a
            // stream with an empty body.
            if (g.size == 0 || g.first + g.count > g.size)
                return;
            // Integer division drops an incomplete last group: 10 bytes in groups of 4 give 2
            // groups. With count 1 and first 3, bytes 3 and 7 are written.
            unsigned long const numOfGroups = g.bytes.size() / g.size;
            for (unsigned long i = 0; i < numOfGroups; ++i) {
                for (unsigned long j = 0; j < g.count; ++j)
                    writeHexByte(out, g.bytes[i * g.size + g.first + j]);
            }
        },
        &groups);
}

zkString_v3 zkPDFFormat::toString(zkPath2D const& path)
{
    auto const& points = path.getPoints();
    zkStreamStringOut out;
    unsigned long k = 0;
    // The current point, which "h" moves back to the start of its subpath.
    zkPoint2D current, subpathStart;
    // A verb whose points are missing ends the text: the path holds no more.
    auto have = [&](unsigned long n) { return k + n <= points.size(); };
    // k is the index of the next unused point. Each drawing verb must advance it by exactly the
    // points it consumed, or all later segments shift.
    for (long const verb : path.getVerbs()) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
        case zkPath2D::kVerbLineTo:
            if (!have(1))
                return out.getString();
            out << toString(points[k]) << (verb == zkPath2D::kVerbMoveTo ? " m " : " l ");
            current = points[k];
            if (verb == zkPath2D::kVerbMoveTo)
                subpathStart = current;
            k += 1;
            break;
        case zkPath2D::kVerbQuadraticTo: {
            if (!have(2))
                return out.getString();
            // If no point has been used yet there is no current point, and the control point
            // stands in as the start.
            zkPoint2D const start = k > 0 ? current : points[k];
            // Raises the quadratic to a cubic by placing each control point two thirds of the way
            // from an end to the quadratic's control point. From (0,0) over (3,3) to (6,0) this
            // gives "2 2 4 2 6 0 c ".
            out << toString(twoThirdsTowards(start, points[k])) << " "
                << toString(twoThirdsTowards(points[k + 1], points[k])) << " "
                << toString(points[k + 1]) << " c ";
            current = points[k + 1];
            k += 2;
            break;
        }
        case zkPath2D::kVerbCubicTo:
            if (!have(3))
                return out.getString();
            out << toString(points[k]) << " " << toString(points[k + 1]) << " "
                << toString(points[k + 2]) << " c ";
            current = points[k + 2];
            k += 3;
            break;
        case zkPath2D::kVerbClose:
            out << "h ";
            // A quadratic that directly follows the close starts from here; with the old point its
            // first control point would be wrong.
            current = subpathStart;
            break;
        default:
            break;
        }
    }
    return out.getString();
}

} // namespace zkGRAPH
