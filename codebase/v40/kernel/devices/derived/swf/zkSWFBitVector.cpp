/*
 * Stores a field as single bits, most significant first, and folds them into bytes only in
 * getByteData. The add overloads append by calling set at the current end, and the signed and
 * fixed-point set overloads reduce their value until the unsigned one can write it. Range checks
 * run before the vector grows. The static width functions tell callers how many bits to reserve,
 * and the setters use them to report the width in an error.
 */
#include "zkSWFBitVector.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Bits up to and including the highest set one; 0 for 0.
unsigned long bitLength(unsigned long long value)
{
    // One step per significant bit: 5 is 101 in binary, takes three shifts to reach zero and gives
    // 3.
    unsigned long n = 0;
    for (; value != 0; value >>= 1)
        ++n;
    return n;
}

} // namespace

zkSWFBitVector::zkSWFBitVector(bool doReverseByteOrder, bool doReverseBitOrder,
                               unsigned long numOfBits)
    : mDoReverseByteOrder(doReverseByteOrder), mDoReverseBitOrder(doReverseBitOrder),
      mData(numOfBits, 0)
{
}

// Takes the line of the check that failed, so the exception points there and not at this helper.
void zkSWFBitVector::throwOutOfRange(unsigned long maxNumOfBits, long long value,
                                     unsigned long needed, unsigned long line)
{
    zkDictionary info;
    info.addProperty(zkString_v3("maxNumOfBits"), maxNumOfBits);
    if (value < 0)
        info.addProperty(zkString_v3("value"), static_cast<long>(value));
    else
        info.addProperty(zkString_v3("value"), static_cast<unsigned long>(value));
    info.addProperty(zkString_v3("i"), needed);
    throw zkException(zkErrorConstants::kValueOutOfRange, line, "set", __FILE__, info);
}

// Only lengthens, so writing a field inside existing data never cuts off what follows it.
void zkSWFBitVector::grow(unsigned long size)
{
    if (mData.size() < size)
        mData.resize(size, 0);
}

void zkSWFBitVector::set(unsigned long pos, unsigned long numOfBits, unsigned long value)
{
    // At least 1 even for the value 0, so a field of zero width refuses every value.
    unsigned long const needed = getNumOfBits(value);
    if (needed > numOfBits)
        throwOutOfRange(numOfBits, static_cast<long long>(value), needed, __LINE__);
    grow(pos + numOfBits);
    // Fills from the right end of the field: 5 in 8 bits at position 0 writes 1, 0, 1 to elements
    // 7, 6 and 5 and does not touch 0 to 4.
    for (unsigned long i = 0; i < needed; ++i)
        mData[pos + numOfBits - 1 - i] = static_cast<unsigned char>((value >> i) & 1u);
}

void zkSWFBitVector::set(unsigned long pos, unsigned long numOfBits, long value)
{
    long long const v = value;
    // The bound is 2 to the power width minus 1, so 8 bits take -128 to 127. Capping the shift at
    // 62 keeps it inside a signed 64-bit number, and a zero width gives 0, which refuses every
    // value.
    long long const limit = numOfBits == 0 ? 0 : (1LL << std::min(numOfBits - 1, 62ul));
    if (v >= 0) {
        if (v >= limit)
            throwOutOfRange(numOfBits, v, getNumOfBits(static_cast<unsigned long>(v)), __LINE__);
        set(pos, numOfBits, static_cast<unsigned long>(v));
        return;
    }
    // The complement of a negative number is never negative and cannot overflow, as negating the
    // lowest value would.
    unsigned long const complement = static_cast<unsigned long>(~v);
    if (v < -limit)
        throwOutOfRange(numOfBits, v, getNumOfBits(complement), __LINE__);
    set(pos, numOfBits, complement);
    // Writing the complement and inverting the whole field yields two's complement: -3 in 5 bits
    // writes 2 as 00010, which flips to 11101. The field's leading bits must be zero beforehand,
    // as they are in an appended field, because flip inverts them too.
    flip(pos, numOfBits);
}

void zkSWFBitVector::set(unsigned long pos, unsigned long numOfBits, double value)
{
    unsigned long const half = numOfBits / 2;
    double const rounded = zkMath::round(value, numOfBits / kBitsPerByte);
    // Tested before the casts below, which are undefined for infinity or not a number. The error
    // carries 0 as the value and one bit more than the field has as the needed width.
    if (!std::isfinite(rounded))
        throwOutOfRange(numOfBits, 0, numOfBits + 1, __LINE__);
    long const integer = static_cast<long>(zkMath::integ(rounded));
    // The sign is dropped here and restored below, where the fraction moves the number away from
    // zero. In 16 bits, 1.5 becomes 1 * 256 + 128 = 384. The signed overload then does the range
    // check.
    long const fraction =
        static_cast<long>(std::fabs(zkMath::frac(rounded)) * double(1UL << half));
    long const scaled = static_cast<long>(integer * (1L << half));
    set(pos, numOfBits, rounded >= 0.0 ? scaled + fraction : scaled - fraction);
}

// Copies without a range check. Elements should be 0 or 1: packing keeps just the lowest bit of
// each, while flip tests for nonzero.
void zkSWFBitVector::set(unsigned long pos, std::vector<unsigned char> const& bits)
{
    grow(pos + bits.size());
    std::copy(bits.begin(), bits.end(), mData.begin() + long(pos));
}

void zkSWFBitVector::add(unsigned long numOfBits, unsigned long value)
{
    // set checks the value before it grows the vector, so a refused value appends nothing.
    set(static_cast<unsigned long>(mData.size()), numOfBits, value);
}

void zkSWFBitVector::add(unsigned long numOfBits, long value)
{
    // set checks the value before it grows the vector, so a refused value appends nothing.
    set(static_cast<unsigned long>(mData.size()), numOfBits, value);
}

void zkSWFBitVector::add(unsigned long numOfBits, double value)
{
    // set checks the value before it grows the vector, so a refused value appends nothing.
    set(static_cast<unsigned long>(mData.size()), numOfBits, value);
}

void zkSWFBitVector::add(std::vector<unsigned char> const& bits)
{
    mData.insert(mData.end(), bits.begin(), bits.end());
}

void zkSWFBitVector::flip(unsigned long pos, unsigned long numOfBits)
{
    // Comparing with the room left after pos avoids the sum pos + numOfBits, which could wrap
    // around and pass.
    if (pos > mData.size() || numOfBits > mData.size() - pos)
        throw std::out_of_range("zkSWFBitVector::flip");
    for (unsigned long i = pos; i < pos + numOfBits; ++i)
        mData[i] = mData[i] ? 0 : 1;
}

std::vector<unsigned char> zkSWFBitVector::getByteData() const
{
    mData.resize(getNumOfBytes(mData.size()) * kBitsPerByte, 0);
    std::vector<unsigned char> bytes(mData.size() / kBitsPerByte, 0);
    for (std::size_t i = 0; i < mData.size(); ++i) {
        // With the bit flag set, the first of each eight elements lands in the top bit, so 1, 0, 1
        // and five zeros pack to 0xA0; without it the first lands in the lowest bit.
        unsigned const shift = mDoReverseBitOrder ? unsigned(7 - i % 8) : unsigned(i % 8);
        bytes[i / 8] = static_cast<unsigned char>(bytes[i / 8] | ((mData[i] & 1u) << shift));
    }
    // Reverses the whole run and not each field, so a vector with this flag should hold a single
    // number: 0x1234 packs to 12 34 and comes out as 34 12.
    if (mDoReverseByteOrder)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

unsigned long zkSWFBitVector::getNumOfBits(unsigned long value)
{
    return std::max(1ul, bitLength(value));
}

unsigned long zkSWFBitVector::getNumOfBits(long value)
{
    long long const v = value;
    // 3 and -4 both need 3 bits, since the complement of -4 is 3. For 0 and -1 the sum is 1 and
    // the minimum of 2 applies.
    return std::max(2ul, bitLength(static_cast<unsigned long long>(v < 0 ? ~v : v)) + 1);
}

unsigned long zkSWFBitVector::getNumOfBits(double value)
{
    // Values that are not finite count as 0, and the clamp keeps the cast within a signed 64-bit
    // number. 1.5 gives 2 bits for the 1 plus 16 for the fraction, 18 in all.
    double const integer = std::isfinite(value) ? zkMath::integ(value) : 0.0;
    return getNumOfBits(static_cast<long>(std::clamp(integer, -9.0e18, 9.0e18))) + 16;
}

unsigned long zkSWFBitVector::getNumOfBits(long integerPart, long fractionPart)
{
    // Measures the magnitude and not the complement, so -4 takes 4 bits here against 3 in the
    // single-argument version. A zero integer part adds nothing, while a zero fraction still takes
    // 16.
    auto width = [](long part) {
        long long const v = part;
        return std::max(2ul, bitLength(static_cast<unsigned long long>(v < 0 ? -v : v)) + 1);
    };
    return (integerPart == 0 ? 0 : width(integerPart)) +
           (fractionPart == 0 ? 16 : width(fractionPart));
}

unsigned long zkSWFBitVector::getNumOfBytes(unsigned long numOfBits)
{
    // Rounds up: 9 bits take 2 bytes, 0 bits take none.
    return (numOfBits + kBitsPerByte - 1) / kBitsPerByte;
}

zkString_v3 zkSWFBitVector::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // A level count of zero yields an empty string, without even the class frame.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSWFBitVector");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kBitsPerByte       ", kBitsPerByte);
        writer.addConstant(out, "tBool", "kDoReverseByteOrder", kDoReverseByteOrder);
        writer.addConstant(out, "tBool", "kDoReverseBitOrder ", kDoReverseBitOrder);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mDoReverseByteOrder", mDoReverseByteOrder);
        writer.addVariable(out, "tBool", "mDoReverseBitOrder ", mDoReverseBitOrder);
        writer.addVariable(out, "std::vector<tByte>", "mData", mData);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
