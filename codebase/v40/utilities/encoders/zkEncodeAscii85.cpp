/*
 * Converts bytes to base-85 text and back, four bytes to five digits, most significant first. Both
 * directions weigh digits with the same kPower85 table. The encoder sends its digits through put,
 * which breaks lines using the line length and column that encode sets at its start. The decoder
 * keeps its running group in local variables and reports bad input by exception.
 */
#include "zkEncodeAscii85.h"

#include <string>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

// The caller passes its own __LINE__, so the exception names the check that failed and not this
// helper.
[[noreturn]] void throwDecodeError(unsigned long line, char const* name, std::string const& value)
{
    zkDictionary details;
    details.addProperty(zkString_v3(name, zkString_v3::kEncodingUndefined),
                        zkString_v3(value, zkString_v3::kEncodingUndefined));
    throw zkException(zkErrorConstants::kAscii85DecodeError, line, "decode", __FILE__, details);
}

bool isSkipped(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0 || c == 127;
}

} // namespace

void zkEncodeAscii85::put(std::vector<unsigned char>& out, unsigned char c)
{
    // The break is written before a character that would not fit, so a full last line gets no
    // empty line after it.
    if (mLineLength != 0 && mPosition >= static_cast<long>(mLineLength)) {
        out.push_back('\n');
        mPosition = 0;
    }
    out.push_back(c);
    ++mPosition;
}

void zkEncodeAscii85::encodeTuple(std::vector<unsigned char>& out, uint32_t tuple, int count)
{
    // A group of count bytes needs count + 1 digits: 4 bytes give 5, a single left-over byte gives
    // 2.
    for (int i = 0; i <= count; ++i)
        put(out, static_cast<unsigned char>('!' + (tuple / kPower85[i]) % 85));
}

void zkEncodeAscii85::encode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in,
                             unsigned long start, unsigned long lineLength)
{
    if (start >= in.size())
        return;
    mLineLength = lineLength;
    out.push_back('<');
    out.push_back('~');
    // The opening delimiter bypasses put but still takes up two columns of the first line.
    mPosition = 2;
    std::size_t i = start;
    for (; i + 4 <= in.size(); i += 4) {
        uint32_t const tuple = (uint32_t(in[i]) << 24) | (uint32_t(in[i + 1]) << 16) |
                               (uint32_t(in[i + 2]) << 8) | uint32_t(in[i + 3]);
        if (tuple == 0)
            put(out, 'z');
        else
            encodeTuple(out, tuple, 4);
    }
    std::size_t const rest = in.size() - i;
    // The missing low bytes count as zero. The short form "z" is not used here, because it stands
    // for four bytes: one left-over zero byte becomes "!!".
    if (rest > 0) {
        uint32_t tuple = 0;
        for (std::size_t k = 0; k < rest; ++k)
            tuple |= uint32_t(in[i + k]) << (24 - 8 * k);
        encodeTuple(out, tuple, static_cast<int>(rest));
    }
    // The closing delimiter is never split by a line break: decoders take "~" followed by
    // anything but ">" as an error.
    put(out, '~');
    out.push_back('>');
    ++mPosition;
}

void zkEncodeAscii85::decodeTuple(std::vector<unsigned char>& out, uint32_t tuple, int count) const
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<unsigned char>(tuple >> (24 - 8 * i)));
}

void zkEncodeAscii85::decode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in,
                             unsigned long start)
{
    std::size_t i = start;
    while (i + 1 < in.size() && !(in[i] == '<' && in[i + 1] == '~'))
        ++i;
    // Without an opening delimiter nothing is decoded and no error is raised.
    if (i + 1 >= in.size())
        return;
    i += 2;
    uint64_t tuple = 0;
    int count = 0;
    for (; i < in.size(); ++i) {
        unsigned char const c = in[i];
        if (isSkipped(c))
            continue;
        if (c == '~') {
            if (i + 1 >= in.size() || in[i + 1] != '>')
                throwDecodeError(__LINE__, "info", "1");
            break;
        }
        if (c == 'z') {
            // "z" stands for a whole group, so it may not appear between the digits of another
            // one.
            if (count != 0)
                throwDecodeError(__LINE__, "info", "1");
            decodeTuple(out, 0, 4);
            continue;
        }
        if (c < '!' || c > 'u')
            throwDecodeError(__LINE__, "Bad character", std::string(1, static_cast<char>(c)));
        tuple += uint64_t(c - '!') * kPower85[count];
        if (++count == 5) {
            decodeTuple(out, static_cast<uint32_t>(tuple), 4);
            tuple = 0;
            count = 0;
        }
    }
    if (count > 1) {
        // The dropped digits made the value too small, so one unit of the last digit read is added
        // before the top bytes are taken. Byte 1 is written as digits 0 and 27; 27 * 614125 =
        // 16581375 would give byte 0, but adding 614125 makes 17195500, whose top byte is 1.
        tuple += kPower85[count - 1];
        decodeTuple(out, static_cast<uint32_t>(tuple), count - 1);
    }
}

} // namespace zkGRAPH
