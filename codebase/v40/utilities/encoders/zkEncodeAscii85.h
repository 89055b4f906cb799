#ifndef ZK_ENCODE_ASCII85_H
#define ZK_ENCODE_ASCII85_H

#include <cstdint>
#include <vector>

namespace zkGRAPH {

// ASCII base-85 as the PostScript and PDF filter writes it, between "<~" and "~>".
// Output is appended.
class zkEncodeAscii85 {
public:
    static constexpr uint32_t kPower85[5] = {52200625, 614125, 7225, 85, 1};

    zkEncodeAscii85() = default;

    // A lineLength of 0 writes one line.
    void encode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in,
                unsigned long start, unsigned long lineLength);
    // From the first "<~" at or after start to "~>"; white space is skipped; a bad
    // character throws kAscii85DecodeError.
    void decode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in,
                unsigned long start);

    void encodeTuple(std::vector<unsigned char>& out, uint32_t tuple, int count);
    void decodeTuple(std::vector<unsigned char>& out, uint32_t tuple, int count) const;

private:
    void put(std::vector<unsigned char>& out, unsigned char c);

    unsigned long mLineLength = 0;
    long mPosition = 0;
};

} // namespace zkGRAPH

#endif
