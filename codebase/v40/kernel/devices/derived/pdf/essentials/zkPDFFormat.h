#ifndef ZKPDFFORMAT_H
#define ZKPDFFORMAT_H

#include <map>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkPath2D;
class zkPoint2D;
class zkRect2D;

// The one place where values become PDF text. Every operation is pure and returns a new text;
// numbers are written in the classic locale and never in exponent form, since PDF has none.
class zkPDFFormat {
public:
    zkPDFFormat() = delete;

    // "0" below a millionth in magnitude (and for values that are not finite, which PDF cannot
    // write); otherwise six significant digits, or six digits after the point where those
    // would need an exponent.
    static zkString_v3 toString(double value);
    // The two numbers separated by one blank.
    static zkString_v3 toString(double a, double b);
    static zkString_v3 toString(zkPoint2D const& point);

    // "[]" when empty, else the items between brackets separated by single blanks.
    static zkString_v3 toArray(std::vector<long> const& values);
    static zkString_v3 toArray(std::vector<unsigned long> const& values);
    static zkString_v3 toArray(std::vector<double> const& values);
    // Every key before its own text, in ascending key order; runs of keys are not merged and
    // the texts are written as stored.
    static zkString_v3 toArray(std::map<long, zkString_v3> const& entries);
    // Items as they are, so names keep their slash.
    static zkString_v3 toArray(std::vector<zkString_v3> const& items);
    // Left, top, right, bottom.
    static zkString_v3 toArray(zkRect2D const& rect);

    // "<<", every entry after one blank, " >>".
    static zkString_v3 toDictionary(std::vector<zkString_v3> const& entries);

    // "stream", the line end, the text, the line end, "endstream".
    static zkString_v3 toStream(zkString_v3 const& text);
    // A literal string: backslashes doubled, then parentheses escaped, all in parentheses.
    static zkString_v3 toPDFString(zkString_v3 const& text);
    // A PDF name: "/" and the text's UTF-8 bytes, those outside "!" to "~", the delimiters and
    // "#" written as "#" and two hexadecimal digits, so that no text ends the name early. A text
    // that is a name already keeps its one leading "/".
    static zkString_v3 toPDFName(zkString_v3 const& text);
    // The " /Filter /..." entry of a zkPDFStream filter id; empty for none and unknown ids.
    static zkString_v3 toFilter(long filter);

    // A hexadecimal string of the single-byte codes of the text: Windows-1252 for the
    // characters it places at 0x80 to 0x9F, the character's own code up to U+00FF, and "3f"
    // (a question mark) for any other character, which has no single-byte code.
    static zkString_v3 toHexCode(zkString_v3 const& text);
    static zkString_v3 unicodeCharToHexCode(wchar_t c);
    // Two lower-case digits per byte between angle brackets.
    static zkString_v3 toHexCode(std::vector<unsigned char> const& bytes);
    // A text string readers decode as it is meant: the single-byte form while the text is
    // ASCII, else UTF-16BE behind its byte order mark (single-byte codes would be read as
    // PDFDocEncoding, which places other characters at 0x80 to 0x9F).
    static zkString_v3 toTextString(zkString_v3 const& text);

    // Stream bodies of hexadecimal digits without line breaks: two per byte, four per word;
    // the grouped form writes count bytes from byte first of every whole group of groupSize
    // bytes (one channel or a run of channels of interleaved samples).
    static zkString_v3 toHexStream(std::vector<unsigned char> const& bytes);
    static zkString_v3 toHexStream(std::vector<unsigned short> const& words);
    static zkString_v3 toHexStream(std::vector<unsigned char> const& bytes,
                                   unsigned long groupSize, unsigned long count,
                                   unsigned long first);

    // The path-construction operators of the path, each followed by one blank. A quadratic
    // segment becomes the cubic that traces the same curve: PDF's "v" takes the current
    // point as its first control point and would draw another one.
    static zkString_v3 toString(zkPath2D const& path);
};

} // namespace zkGRAPH

#endif
