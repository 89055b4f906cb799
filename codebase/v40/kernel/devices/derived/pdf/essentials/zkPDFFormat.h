#ifndef ZKPDFFORMAT_H
#define ZKPDFFORMAT_H

#include <map>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// The one place where values become PDF text. Every operation is pure and returns a new text;
// numbers are written in the classic locale and never in exponent form, since PDF has none.
class zkPDFFormat {
public:
    zkPDFFormat() = delete;

    // "0" below a millionth in magnitude (and for values that are not finite, which PDF cannot
    // write); otherwise six significant digits, or six digits after the point where those
    // would need an exponent.
    static zkString_v3 toString(double value);

    // "[]" when empty, else the items between brackets separated by single blanks.
    static zkString_v3 toArray(std::vector<long> const& values);
    static zkString_v3 toArray(std::vector<unsigned long> const& values);
    static zkString_v3 toArray(std::vector<double> const& values);
    // Every key before its own text, in ascending key order; runs of keys are not merged and
    // the texts are written as stored.
    static zkString_v3 toArray(std::map<long, zkString_v3> const& entries);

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
};

} // namespace zkGRAPH

#endif
