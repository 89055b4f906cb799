#ifndef ZK_STREAM_PARSER_BINARY_H
#define ZK_STREAM_PARSER_BINARY_H

#include <cstdint>
#include <fstream>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// Reads a binary file field by field. The byte-order flag says whether multi-byte values
// must be reversed relative to this machine, not which order the file has. Nothing is
// recorded: a read that cannot get all its bytes leaves the stream in the end-of-file and
// failure state and answers 0 (or an empty text), and callers test isGood().
//
// Files are untrusted: a count taken from the file never makes a buffer larger than the
// bytes that are left, and readAll refuses files above kMaxWholeFile.
class zkStreamParserBinary {
public:
    // 64 MiB: no font or picture the engine embeds comes near it.
    static constexpr unsigned long kMaxWholeFile = 64UL * 1024 * 1024;

    zkStreamParserBinary(zkString_v3 const& path, bool swapBytes);
    ~zkStreamParserBinary();
    zkStreamParserBinary(zkStreamParserBinary const&) = delete;
    zkStreamParserBinary& operator=(zkStreamParserBinary const&) = delete;

    bool isOpen() const;
    bool isGood() const;
    void close();

    // The size in bytes; the read position stays where it was.
    unsigned long getSize();
    void resetPointer();
    void setPointerAbs(unsigned long offset);
    void setPointerRel(unsigned long delta);

    long readSInt8();
    unsigned long readUInt8();
    long readSInt16();
    unsigned long readUInt16();
    long readSInt32();
    unsigned long readUInt32();
    // 16.16 fixed point: signed high half plus unsigned low half / 65536.
    double readFixed();

    // n bytes as a narrow text that ends at the first zero byte; empty when they are not there.
    zkString_v3 readString(unsigned long n);
    // Up to n bytes, each non-zero one as the wide character of that code.
    zkString_v3 readWString(unsigned long n);
    // One length byte, then that many bytes as readString.
    zkString_v3 readPString();

    // The buffer becomes offset + count elements and count bytes are read into it from
    // element offset on (the 16-bit form in file order, count in bytes). When fewer bytes are
    // left, only those are read, the buffer ends after them and the stream fails.
    void readBlock(unsigned long count, std::vector<unsigned char>& buffer, unsigned long offset);
    void readBlock(unsigned long count, std::vector<unsigned short>& buffer, unsigned long offset);
    // The whole file; the read position stays where it was. A file above kMaxWholeFile, or
    // one that cannot be read, leaves the buffer empty and the stream failed.
    void readAll(std::vector<unsigned char>& buffer);

private:
    // Reads n bytes (at most 4) in file order; false, with the stream failed, when they are
    // not all there.
    bool readBytes(unsigned char* bytes, unsigned long n);
    uint32_t readUnsigned(unsigned long n);
    template <typename Element>
    void readBlockInto(unsigned long count, std::vector<Element>& buffer, unsigned long offset);
    // The bytes between the read position and the end; 0 when the stream is not good.
    unsigned long getRemaining();
    void fail();

    std::ifstream mFileStream;
    bool mSwapBytes;
};

} // namespace zkGRAPH

#endif
