#ifndef ZK_ENCODE_FLATE_H
#define ZK_ENCODE_FLATE_H

#include <cstdint>
#include <istream>
#include <vector>

namespace zkGRAPH {

class zkStreamStringOut;

// zlib streams (the PDF Flate filter). Failures are answered with false; the zlib result
// of the last operation is kept (0 is success).
class zkEncodeFlate {
public:
    zkEncodeFlate() = default;

    int32_t getError() const { return mError; }

    // out is replaced by the zlib stream of all of in.
    bool encode(std::vector<unsigned char>& out, std::vector<unsigned char> const& in);
    // The characters of the stream from start to its end.
    bool encode(std::vector<unsigned char>& out, zkStreamStringOut const& text,
                unsigned long start);
    // The bytes of the input from offset start to its end; its read position is restored.
    bool encodeFile(std::vector<unsigned char>& out, std::istream& file, unsigned long start);
    // Compresses keptComponents bytes from byte firstComponent of every pixel of
    // componentsPerPixel bytes.
    bool encodeImage(std::vector<unsigned char>& out, std::vector<unsigned char> const& pixels,
                     unsigned long componentsPerPixel, unsigned long keptComponents,
                     unsigned long firstComponent);
    // out is replaced by the inflated data, which must fit into expectedSize bytes.
    bool decode(std::vector<unsigned char>& out, unsigned long expectedSize,
                std::vector<unsigned char> const& in);
    // Into the caller's buffer: destLength holds its size and answers the inflated length.
    bool decode(unsigned char* dest, unsigned long& destLength, unsigned char const* src,
                unsigned long srcLength);

private:
    bool compress(std::vector<unsigned char>& out, unsigned char const* bytes, std::size_t size);

    int32_t mError = 0;
};

} // namespace zkGRAPH

#endif
