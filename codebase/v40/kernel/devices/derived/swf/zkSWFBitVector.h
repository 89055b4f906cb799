#ifndef ZKSWFBITVECTOR_H
#define ZKSWFBITVECTOR_H

// A growable run of bits, one byte per bit, with writers of unsigned, signed and fixed-point
// fields of any width and a packer into bytes. Two configurations serve the movie format:
// the integer form (both flags set: a field packed most significant bit first and then
// byte-reversed gives the little-endian bytes of the number) and the bit-field form (bytes
// in order: the fields follow each other across byte boundaries, as bit-packed records want).
//
// A value that does not fit its field raises kValueOutOfRange with the details
// "maxNumOfBits" (the field's width), "value" and "i" (the width the value needs), and leaves
// the vector unchanged.

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkSWFBitVector {
public:
    static constexpr unsigned long kBitsPerByte = 8;
    static constexpr bool kDoReverseByteOrder = true;
    static constexpr bool kDoReverseBitOrder = true;

    // numOfBits zero bits.
    zkSWFBitVector(bool doReverseByteOrder, bool doReverseBitOrder, unsigned long numOfBits);

    void clear() { mData.clear(); }
    std::vector<unsigned char> const& getData() const { return mData; }

    // The field [pos, pos + numOfBits), the vector grown with zero bits to hold it. The value
    // is written right-aligned; the field's leading bits keep what they held.
    void set(unsigned long pos, unsigned long numOfBits, unsigned long value);
    // Two's complement.
    void set(unsigned long pos, unsigned long numOfBits, long value);
    // Fixed point with half the bits for the fraction: 8.8 in 16 bits, 16.16 in 32.
    void set(unsigned long pos, unsigned long numOfBits, double value);
    void set(unsigned long pos, std::vector<unsigned char> const& bits);

    // numOfBits zero bits appended, then the value written into them.
    void add(unsigned long numOfBits, unsigned long value);
    void add(unsigned long numOfBits, long value);
    void add(unsigned long numOfBits, double value);
    void add(std::vector<unsigned char> const& bits);

    // Inverts the range; a range beyond the end raises std::out_of_range.
    void flip(unsigned long pos, unsigned long numOfBits);

    // The bits packed eight to a byte. The vector is first padded with zero bits to whole
    // bytes, and the padding stays: later fields start on the next byte.
    std::vector<unsigned char> getByteData() const;

    // Minimal unsigned width: the bit length, at least 1.
    static unsigned long getNumOfBits(unsigned long value);
    // Minimal two's-complement width: the bit length of the value (of its complement when
    // negative) plus the sign bit, at least 2.
    static unsigned long getNumOfBits(long value);
    // The width of a 16.16 number with that integer part.
    static unsigned long getNumOfBits(double value);
    static unsigned long getNumOfBits(long integerPart, long fractionPart);
    static unsigned long getNumOfBytes(unsigned long numOfBits);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void grow(unsigned long size);
    [[noreturn]] static void throwOutOfRange(unsigned long maxNumOfBits, long long value,
                                             unsigned long needed, unsigned long line);

    bool mDoReverseByteOrder;
    bool mDoReverseBitOrder;
    // Packing pads the vector in place, as the format's records expect of a reused vector.
    mutable std::vector<unsigned char> mData;
};

} // namespace zkGRAPH

#endif
