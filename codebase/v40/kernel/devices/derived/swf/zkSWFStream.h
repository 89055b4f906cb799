#ifndef ZKSWFSTREAM_H
#define ZKSWFSTREAM_H

// The bytes of a movie file or of one of its tags, with one writer per data type of the
// format: integers little-endian, 8.8 and 16.16 fixed point, colours, zero-ended strings,
// the bit-packed RECT and MATRIX records in twips, and tag headers (short below 63 bytes,
// long from 63 up). A value too wide for its field raises kValueOutOfRange and writes nothing.

#include <vector>

#include "zkDeviceStream.h"

namespace zkGRAPH {

class zkColor;
class zkRect2D;
class zkSWFBitVector;
class zkTransform2D;

class zkSWFStream : public zkDeviceStream {
public:
    void addBitVector(zkSWFBitVector const& bits);

    void addUInt8(unsigned long value);
    void addUInt16(unsigned long value);
    void addUInt32(unsigned long value);
    void addSInt8(long value);
    void addSInt16(long value);
    void addSInt32(long value);
    void addUInt8(std::vector<unsigned long> const& values);
    void addUInt16(std::vector<unsigned long> const& values);
    void addUInt32(std::vector<unsigned long> const& values);
    void addSInt8(std::vector<long> const& values);
    void addSInt16(std::vector<long> const& values);

    // 8.8 fixed point in two bytes.
    void addUInt16(double value);
    void addFixed8(double value) { addUInt16(value); }
    // 16.16 fixed point in four bytes.
    void addUInt32(double value);
    void addFixed16(double value) { addUInt32(value); }

    void addRGB(zkColor const& color);
    void addRGBA(zkColor const& color);
    void addARGB(zkColor const& color);
    // The UTF-8 bytes and a 0 byte.
    void addString(zkString_v3 const& text);
    void addRect(zkRect2D const& rect);
    void addMatrix(zkTransform2D const& transform);
    // The tag code in the upper 10 bits of the header.
    void addTagHeader(unsigned long code, unsigned long length);
    // A whole tag: the header for the body's length, then the body.
    static std::vector<unsigned char> toTag(unsigned long code, zkSWFStream const& body);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const
    {
        return zkDeviceStream::serialize(target, what, levels, indent, path, "zkSWFStream");
    }

private:
    template <class T> void addInteger(unsigned long numOfBits, T value);
};

} // namespace zkGRAPH

#endif
