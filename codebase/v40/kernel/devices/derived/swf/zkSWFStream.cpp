/*
 * Turns numbers, colours, rectangles and matrices into bytes and appends them to the stream. Whole
 * numbers each pass through a byte-reversed bit vector of their own, while rectangles and matrices
 * share one forward-ordered vector for all their fields, padded to a whole byte at the end.
 * Composite values are finished in a local object before they are appended, so a value that does
 * not fit leaves this stream unchanged. toTag joins a finished body to its header.
 */
#include "zkSWFStream.h"

#include <algorithm>
#include <cmath>

#include "zkColor.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkRect2D.h"
#include "zkSWFBitVector.h"
#include "zkSWFFormat.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

namespace {

// The largest number six bits can hold. It marks a length stored separately, so 62 is the longest
// body the short header can describe.
constexpr unsigned long kShortTagLengthLimit = 63;

zkSWFBitVector bitFields() { return zkSWFBitVector(false, zkSWFBitVector::kDoReverseBitOrder, 0); }

// A signed 16.16 number of a matrix: the fraction in 65536ths, rounded. A number beyond
// any field is held far out of range, so the field writer refuses it.
long toFB(double value)
{
    // 1.0e12 times 65536 still fits a 64-bit long but needs far more than the 31 bits a five-bit
    // width can announce, so addPair fails on it. Infinity and not a number take the same route.
    double const x = std::isfinite(value) ? std::clamp(value, -1.0e12, 1.0e12) : 1.0e12;
    long const integer = static_cast<long>(zkMath::integ(x));
    // 1.5 gives 65536 + 32768 = 98304. A fraction that rounds up to 65536 simply carries into the
    // integer part through the sum below.
    long const fraction = static_cast<long>(std::fabs(zkMath::frac(x)) * 65536.0 + 0.5);
    return x >= 0.0 ? integer * 65536 + fraction : integer * 65536 - fraction;
}

// A pair of matrix terms: the flag set, the common width and both values. The trace gets
// the terms and their own widths.
void addPair(zkSWFBitVector& bits, char const* label, double first, double second)
{
    long const a = toFB(first), b = toFB(second);
    unsigned long const na = zkSWFBitVector::getNumOfBits(a), nb = zkSWFBitVector::getNumOfBits(b);
    zkLogFile::write(zkString_v3(label), first, second);
    zkLogFile::write(zkString_v3("numOfBits1,numOfBits2: "), na, nb);
    // The record stores one width for both terms, so the wider one decides: 1.0 needs 18 bits and
    // 0.5 needs 17, and both are written in 18.
    unsigned long const n = std::max(na, nb);
    bits.add(5, n);
    bits.add(n, a);
    bits.add(n, b);
}

} // namespace

void zkSWFStream::addBitVector(zkSWFBitVector const& bits) { addData(bits.getByteData()); }

template <class T> void zkSWFStream::addInteger(unsigned long numOfBits, T value)
{
    // A fresh vector for each number, because the byte reversal covers the whole vector. The type
    // of value selects the unsigned, signed or fixed-point set, and 0x1234 in 16 bits is stored as
    // 34 12.
    zkSWFBitVector bits(zkSWFBitVector::kDoReverseByteOrder, zkSWFBitVector::kDoReverseBitOrder,
                        numOfBits);
    bits.set(0, numOfBits, value);
    addBitVector(bits);
}

void zkSWFStream::addUInt8(unsigned long value) { addInteger(8, value); }
void zkSWFStream::addUInt16(unsigned long value) { addInteger(16, value); }
void zkSWFStream::addUInt32(unsigned long value) { addInteger(32, value); }
void zkSWFStream::addSInt8(long value) { addInteger(8, value); }
void zkSWFStream::addSInt16(long value) { addInteger(16, value); }
void zkSWFStream::addSInt32(long value) { addInteger(32, value); }
void zkSWFStream::addUInt16(double value) { addInteger(16, value); }
void zkSWFStream::addUInt32(double value) { addInteger(32, value); }

namespace {

// Every number or none: the numbers go to a stream of their own first.
template <class T, class Writer>
void addAll(zkSWFStream& stream, std::vector<T> const& values, Writer write)
{
    zkSWFStream all;
    for (T const value : values)
        (all.*write)(value);
    stream.addData(all.getData());
}

} // namespace

void zkSWFStream::addUInt8(std::vector<unsigned long> const& values)
{
    // The cast picks the single-number overload; the bare name would be ambiguous, as it also
    // stands for other overloads.
    addAll(*this, values, static_cast<void (zkSWFStream::*)(unsigned long)>(&zkSWFStream::addUInt8));
}

void zkSWFStream::addUInt16(std::vector<unsigned long> const& values)
{
    addAll(*this, values, static_cast<void (zkSWFStream::*)(unsigned long)>(&zkSWFStream::addUInt16));
}

void zkSWFStream::addUInt32(std::vector<unsigned long> const& values)
{
    addAll(*this, values, static_cast<void (zkSWFStream::*)(unsigned long)>(&zkSWFStream::addUInt32));
}

void zkSWFStream::addSInt8(std::vector<long> const& values)
{
    addAll(*this, values, static_cast<void (zkSWFStream::*)(long)>(&zkSWFStream::addSInt8));
}

void zkSWFStream::addSInt16(std::vector<long> const& values)
{
    addAll(*this, values, static_cast<void (zkSWFStream::*)(long)>(&zkSWFStream::addSInt16));
}

void zkSWFStream::addRGB(zkColor const& color)
{
    addUInt8(std::vector<unsigned long>{color.getRGBRed255(), color.getRGBGreen255(),
                                        color.getRGBBlue255()});
}

void zkSWFStream::addRGBA(zkColor const& color)
{
    addUInt8(std::vector<unsigned long>{color.getRGBRed255(), color.getRGBGreen255(),
                                        color.getRGBBlue255(), color.getAlpha255()});
}

void zkSWFStream::addARGB(zkColor const& color)
{
    addUInt8(std::vector<unsigned long>{color.getAlpha255(), color.getRGBRed255(),
                                        color.getRGBGreen255(), color.getRGBBlue255()});
}

void zkSWFStream::addString(zkString_v3 const& text)
{
    zkDeviceStream::addString(text);
    // The zero byte ends the string for the reader, so a zero inside the text would end it early.
    mData.push_back(0);
}

void zkSWFStream::addRect(zkRect2D const& rect)
{
    // The format's order is both x bounds and then both y bounds, not left, top, right, bottom.
    long const fields[] = {zkSWFFormat::toTwips(rect.getLeft()), zkSWFFormat::toTwips(rect.getRight()),
                           zkSWFFormat::toTwips(rect.getTop()), zkSWFFormat::toTwips(rect.getBottom())};
    // The widest field sets the width for all four. A rectangle of 100 by 50 points at the origin
    // has 2000 as its largest twip value, so n is 12 and the record takes 5 + 4 * 12 = 53 bits,
    // padded to 7 bytes. A side that needs 32 bits is refused, since n itself has only five bits.
    unsigned long n = 0;
    for (long const field : fields)
        n = std::max(n, zkSWFBitVector::getNumOfBits(field));
    zkSWFBitVector bits = bitFields();
    bits.add(5, n);
    for (long const field : fields)
        bits.add(n, field);
    addBitVector(bits);
}

void zkSWFStream::addMatrix(zkTransform2D const& transform)
{
    zkSWFBitVector bits = bitFields();
    if (transform.isIdentity()) {
        // Two clear flags and a five-bit width of 0, padded to a single zero byte.
        bits.add(7, 0ul);  // no scale, no rotation, no translation bits
        addBitVector(bits);
        return;
    }
    bool const hasScale = transform.doScale(), hasRotate = transform.doRotate();
    bits.add(1, hasScale ? 1ul : 0ul);
    if (hasScale)
        addPair(bits, "scaleX,scaleY: ", transform.getScaleX(), transform.getScaleY());
    bits.add(1, hasRotate ? 1ul : 0ul);
    if (hasRotate)
        addPair(bits, "rotateX,rotateY: ", transform.getShearX(), transform.getShearY());
    // The translation has no flag of its own and is written even when it is zero, with the minimum
    // width of 2.
    long const x = zkSWFFormat::toTwips(transform.getTranslateX());
    long const y = zkSWFFormat::toTwips(transform.getTranslateY());
    unsigned long const n = std::max(zkSWFBitVector::getNumOfBits(x), zkSWFBitVector::getNumOfBits(y));
    bits.add(5, n);
    bits.add(n, x);
    bits.add(n, y);
    addBitVector(bits);
}

void zkSWFStream::addTagHeader(unsigned long code, unsigned long length)
{
    zkSWFBitVector bits(zkSWFBitVector::kDoReverseByteOrder, zkSWFBitVector::kDoReverseBitOrder, 16);
    bits.set(0, 10, code);
    // Code and length share one 16-bit number, with the code in the upper ten bits. Code 32 with a
    // length of 100 gives 0x083F, stored as 3F 08 and followed by the real length as 64 00 00 00.
    bits.set(10, 6, std::min(length, kShortTagLengthLimit));
    zkSWFStream header;
    header.addBitVector(bits);
    // A length of exactly 63 also takes the long form, because 63 in the short field already means
    // that a 32-bit length follows.
    if (length >= kShortTagLengthLimit)
        header.addUInt32(length);
    addData(header.getData());
}

std::vector<unsigned char> zkSWFStream::toTag(unsigned long code, zkSWFStream const& body)
{
    zkSWFStream tag;
    // The length comes before the body, so the body must be complete when it arrives here.
    tag.addTagHeader(code, body.getNumOfBytes());
    tag.addData(body.getData());
    return tag.getData();
}

} // namespace zkGRAPH
