#ifndef ZK_STREAM_PARSER_BINARY_H
#define ZK_STREAM_PARSER_BINARY_H

#include <fstream>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// Reads a binary file field by field. It records no errors: a file that does not open or a
// read past the end shows in isGood (and isOpen), and such a read answers 0 or an empty text.
// The swap flag reverses the bytes of every 16- and 32-bit value relative to the machine, so a
// big-endian format is read with true on a little-endian host.
class zkStreamParserBinary {
public:
    zkStreamParserBinary(zkString_v3 const& path, bool swapBytes);
    zkStreamParserBinary(zkStreamParserBinary const&) = delete;
    zkStreamParserBinary& operator=(zkStreamParserBinary const&) = delete;
    ~zkStreamParserBinary();

    bool isOpen() const { return mFileStream.is_open(); }
    bool isGood() const { return mFileStream.good(); }
    void close();
    // The read position is kept.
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
    // 16.16: the signed high half plus the unsigned low half / 65536.
    double readFixed();
    // n bytes as a narrow text that ends at the first zero byte; empty when they are not all
    // there.
    zkString_v3 readString(unsigned long n);
    // At most n bytes, each non-zero one as the character of its code.
    zkString_v3 readWString(unsigned long n);
    zkString_v3 readPString();
    // The buffer becomes offset + count long, then count bytes are read into it at offset.
    void readBlock(unsigned long count, std::vector<unsigned char>& buffer, unsigned long offset);
    // The same for 16-bit elements; count is in bytes, read in file order.
    void readBlock(unsigned long count, std::vector<unsigned short>& buffer, unsigned long offset);
    // The whole file. Afterwards a failed read throws the standard stream failure.
    void readAll(std::vector<unsigned char>& buffer);

private:
    // count bytes (at most 4) as one value, in the file's order or reversed.
    unsigned long readUnsigned(unsigned count);

    std::ifstream mFileStream;
    bool mSwapBytes;
};

} // namespace zkGRAPH

#endif
