#ifndef ZK_ENCODE_BASE64_H
#define ZK_ENCODE_BASE64_H

#include <vector>

namespace zkGRAPH {

// Standard Base64 (RFC 4648 alphabet, "=" padding). Output is appended to `out`.
class zkEncodeBase64 {
public:
    static constexpr char const* kEncChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // With a line length other than zkEncodeConstants::kInsertNoLineBreaks a line feed
    // follows every lineLength/4 groups and ends the last line.
    void encode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in,
                unsigned long start, unsigned long lineLength) const;
    // Characters outside the alphabet (padding, line breaks, anything else) are skipped.
    void decode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in,
                unsigned long start) const;
    void decode(std::vector<unsigned char>& out, char const* text, unsigned long length,
                unsigned long start) const;
};

} // namespace zkGRAPH

#endif
