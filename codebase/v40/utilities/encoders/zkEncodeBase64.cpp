/*
 * Converts bytes to Base64 text and back by moving 24-bit groups: three bytes on one side, four
 * characters of six bits on the other. The encoder pads a short last group with "=", while the
 * decoder works out the size of the last group from the number of characters left over. No state
 * is kept between calls.
 */
#include "zkEncodeBase64.h"

#include <cstdint>

#include "zkEncodeConstants.h"

namespace zkGRAPH {

namespace {

// Gives the six-bit value of a character, or -1, which makes decode pass over it.
int decodeValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

void zkEncodeBase64::encode(std::vector<unsigned char>& out,
                            std::vector<unsigned char> const& in, unsigned long start,
                            unsigned long lineLength) const
{
    if (start >= in.size())
        return;
    // Lines hold whole groups only: a lineLength of 10 gives 2 groups, or 8 characters, and one
    // below 4 still gives 1 group.
    unsigned long const groupsPerLine = lineLength / 4 == 0 ? 1 : lineLength / 4;
    unsigned long groupsInLine = 0;
    for (unsigned long i = start; i < in.size(); i += 3) {
        unsigned long const n = in.size() - i < 3 ? in.size() - i : 3;
        // Absent bytes stay zero in the group. The single byte 77 gives the values 19 and 16, then
        // two pads: "TQ==".
        uint32_t group = static_cast<uint32_t>(in[i]) << 16;
        if (n > 1)
            group |= static_cast<uint32_t>(in[i + 1]) << 8;
        if (n > 2)
            group |= in[i + 2];
        out.push_back(kEncChars[(group >> 18) & 0x3F]);
        out.push_back(kEncChars[(group >> 12) & 0x3F]);
        out.push_back(n > 1 ? kEncChars[(group >> 6) & 0x3F] : '=');
        out.push_back(n > 2 ? kEncChars[group & 0x3F] : '=');
        if (lineLength != zkEncodeConstants::kInsertNoLineBreaks &&
            ++groupsInLine == groupsPerLine) {
            out.push_back('\n');
            groupsInLine = 0;
        }
    }
    // Ends a partly filled last line; a full one already got its line feed in the loop.
    if (lineLength != zkEncodeConstants::kInsertNoLineBreaks && groupsInLine != 0)
        out.push_back('\n');
}

void zkEncodeBase64::decode(std::vector<unsigned char>& out,
                            std::vector<unsigned char> const& in, unsigned long start) const
{
    if (start >= in.size())
        return;
    decode(out, reinterpret_cast<char const*>(in.data()), in.size(), start);
}

void zkEncodeBase64::decode(std::vector<unsigned char>& out, char const* text,
                            unsigned long length, unsigned long start) const
{
    if (text == nullptr)
        return;
    uint32_t group = 0;
    int count = 0;
    for (unsigned long i = start; i < length; ++i) {
        int const value = decodeValue(static_cast<unsigned char>(text[i]));
        if (value < 0)
            continue;
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(group >> 16));
            out.push_back(static_cast<unsigned char>(group >> 8));
            out.push_back(static_cast<unsigned char>(group));
            group = 0;
            count = 0;
        }
    }
    // Two characters carry 12 bits, of which the low 4 are filler: "TQ" gives 19 * 64 + 16 = 1232,
    // and 1232 >> 4 is 77. Three characters carry 18 bits, with 2 of filler. A single one has too
    // few bits for a byte and is dropped.
    if (count == 2) {
        out.push_back(static_cast<unsigned char>(group >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<unsigned char>(group >> 10));
        out.push_back(static_cast<unsigned char>(group >> 2));
    }
}

} // namespace zkGRAPH
