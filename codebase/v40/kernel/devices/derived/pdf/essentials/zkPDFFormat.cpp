#include "zkPDFFormat.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

#include "zkPDFConstants.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr double kSmallestNumber = 0.000001;
constexpr int kDigits = 6;

std::string writeNumber(double value, bool fixed)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (fixed)
        out << std::fixed;
    out.precision(kDigits);
    out << value;
    return out.str();
}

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

} // namespace

zkString_v3 zkPDFFormat::toString(double value)
{
    if (!std::isfinite(value) || std::fabs(value) < kSmallestNumber)
        return zkString_v3("0");
    std::string text = writeNumber(value, false);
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
    return writeArray(values, [](zkStreamStringOut& out, double v) { out << toString(v); });
}

zkString_v3 zkPDFFormat::toArray(std::map<long, zkString_v3> const& entries)
{
    return writeArray(entries, [](zkStreamStringOut& out, auto const& entry) {
        out << entry.first << " " << entry.second;
    });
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
    if (byte != bytes.end() && *byte == '/')
        ++byte;
    for (; byte != bytes.end(); ++byte) {
        unsigned char const c = *byte;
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
    if (filter < 0 || filter >= kNumOfFilters)
        return zkString_v3("");
    return zkString_v3(kFilterEntries[filter]);
}

} // namespace zkGRAPH
