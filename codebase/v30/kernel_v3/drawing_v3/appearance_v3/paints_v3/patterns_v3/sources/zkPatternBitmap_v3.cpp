/*
 * Implements a two-colour bitmap pattern whose mask holds one bit per pixel: a 0 bit shows the
 * fore colour and a 1 bit the back colour. The mask is either a row of the predefined table,
 * chosen by mIndex, or the bytes in mByteMask, and the size getters and getByte hide that
 * difference from the rest. Bits and text are packed into mask bytes by setBitMask.
 * getAsImageStream goes the other way, expanding the mask to RGBA pixels, encoding them and
 * handing them to a stream.
 */
#include "zkPatternBitmap_v3.h"

#include <cmath>
#include <new>
#include <stdexcept>
#include <string>

#include "zkDictionary_v3.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkEncodePNG.h"
#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkImageProperties.h"
#include "zkPaintConstants_v3.h"
#include "zkPatternBitmap.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Detail texts carry counts as 32-bit unsigned numbers on every platform.
long asUInt32(unsigned long value)
{
    // Where unsigned long has 64 bits the upper half is dropped, so 4294967301 is reported as 5.
    // The result is for messages and must not be used as a size.
    return static_cast<long>(static_cast<uint32_t>(value));
}

[[noreturn]] void throwWith(long errorID, unsigned long line, char const* function,
                            zkStreamStringOut const& info)
{
    // The line is passed in by the caller, because __LINE__ written here would name this helper
    // instead of the place that failed.
    throw zkExceptionRuntime_v3(errorID, line, function, __FILE__, info.getString());
}

[[noreturn]] void throwOne(long errorID, unsigned long line, char const* function, long value)
{
    zkStreamStringOut info;
    info << value;
    throwWith(errorID, line, function, info);
}

[[noreturn]] void throwIndex(unsigned long line, char const* function, long index, long count)
{
    zkStreamStringOut info;
    info << index << " " << count;
    throwWith(zkErrorConstants::kIndexOutOfRange, line, function, info);
}

// Resizes `bytes`, reporting the standard library's failures as the engine's errors.
void resizeBytes(std::vector<unsigned char>& bytes, unsigned long count, char const* function)
{
    try {
        // The zero fills just the elements that are added; those already in the vector keep their
        // values, so a caller has to overwrite them.
        bytes.resize(count, 0);
    } catch (std::length_error const&) {
        throwOne(zkErrorConstants::kLengthError, __LINE__, function, asUInt32(count));
    } catch (std::bad_alloc const&) {
        throwOne(zkErrorConstants::kOutOfMemory, __LINE__, function, asUInt32(count));
    }
}

unsigned long integerSqrt(unsigned long n)
{
    // The floating-point root can be off by one for large numbers, so the loops correct it until
    // root * root <= n < (root + 1) * (root + 1). For n = 17 the root is 4 and neither loop runs.
    auto root = static_cast<unsigned long>(std::sqrt(static_cast<double>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

zkString_v3 colorText(zkColor const& color)
{
    return zkString_v3(zkDictionary_v3::toText(color));
}

void appendPixel(std::vector<unsigned char>& pixels, unsigned long& at, zkColor const& color)
{
    // Writes by index and moves the position on by four, so the buffer must already have its full
    // size. The order red, green, blue, alpha has to match the pixel format set in
    // getAsImageStream.
    pixels[at++] = static_cast<unsigned char>(color.getRGBRed255());
    pixels[at++] = static_cast<unsigned char>(color.getRGBGreen255());
    pixels[at++] = static_cast<unsigned char>(color.getRGBBlue255());
    pixels[at++] = static_cast<unsigned char>(color.getAlpha255());
}

} // namespace

zkPatternBitmap_v3::zkPatternBitmap_v3(long index, zkColor const& foreColor,
                                       zkColor const& backColor, long alignment,
                                       zkFill_v3 const& background, zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternABC_v3(alignment, background, transform, metadata),
      mIndex(static_cast<int32_t>(index)), mForeColor(foreColor), mBackColor(backColor)
{
    // The cast turns a negative index into a very large number, so one comparison refuses both
    // ends of the range.
    if (static_cast<unsigned long>(index) >= kNumOfPredefinedPatterns)
        throwIndex(__LINE__, "zkPatternBitmap_v3", index, kNumOfPredefinedPatterns);
}

zkPatternBitmap_v3::zkPatternBitmap_v3(zkString_v3 const& text, zkColor const& foreColor,
                                       zkColor const& backColor, long alignment,
                                       zkFill_v3 const& background, zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternABC_v3(alignment, background, transform, metadata), mIndex(kUserDefined),
      mForeColor(foreColor), mBackColor(backColor)
{
    // mIndex is already kUserDefined at this point. It has to be, since setBitMask takes its loop
    // bounds from getWidth and getHeight, which give the fixed size for a predefined pattern.
    setCharBitMask(text);
}

zkPatternBitmap_v3::zkPatternBitmap_v3(std::vector<bool> const& bits, zkColor const& foreColor,
                                       zkColor const& backColor, long alignment,
                                       zkFill_v3 const& background, zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternABC_v3(alignment, background, transform, metadata), mIndex(kUserDefined),
      mForeColor(foreColor), mBackColor(backColor)
{
    setBitMask(bits);
}

// The bytes are stored as they stand, so they must already use the mask's own form: highest bit
// leftmost and 0 for the fore colour. The size test of verifyMaskSize belongs to setBitMask and is
// not made here.
zkPatternBitmap_v3::zkPatternBitmap_v3(std::vector<unsigned char> const& bytes,
                                       zkColor const& foreColor, zkColor const& backColor,
                                       long alignment, zkFill_v3 const& background,
                                       zkTransform2D const& transform,
                                       zkMetadata_v3 const& metadata)
    : zkPatternABC_v3(alignment, background, transform, metadata), mIndex(kUserDefined),
      mForeColor(foreColor), mBackColor(backColor), mByteMask(bytes)
{
}

zkPatternBitmap_v3::zkPatternBitmap_v3(zkXMLNode const& node)
    : zkPatternABC_v3(node), mIndex(kUserDefined), mForeColor(), mBackColor(), mByteMask()
{
    setUp(node);
}

zkPatternBitmap_v3::zkPatternBitmap_v3(zkPatternBitmap_v3 const& other) = default;

void zkPatternBitmap_v3::setUp(zkXMLNode const& node)
{
    // Children other than the two colours are passed over, so the index and the mask are not
    // changed by the markup. If a colour element appears twice, the later one is read on top of
    // the earlier.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kPatternBitmapForeColor)
            setUpForeColor(child);
        else if (child.getElementID() == zkXMLElement::kPatternBitmapBackColor)
            setUpBackColor(child);
    }
}

void zkPatternBitmap_v3::setUpForeColor(zkXMLNode const& node)
{
    readColor(node, mForeColor);
}

void zkPatternBitmap_v3::setUpBackColor(zkXMLNode const& node)
{
    readColor(node, mBackColor);
}

// The markup has no mask value for this element: the children are walked and nothing is
// taken from them.
void zkPatternBitmap_v3::setUpByteMask(zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        static_cast<void>(node.getChildNode(i));
}

void zkPatternBitmap_v3::setUpConstant(zkXMLNode const&) {}

// "color" replaces the colour and "opacity" scales its alpha; the last of each wins.
void zkPatternBitmap_v3::readColor(zkXMLNode const& node, zkColor& color)
{
    double opacity = 1.0;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstColor)
            color = attributes.getColor(i);
        else if (id == zkXMLConstants::kAttrConstOpacity)
            opacity = attributes.getRealValue(i);
    }
    // Done after the loop so that a colour that follows the opacity does not undo the scaling. A
    // colour with alpha 0.5 and an opacity of 0.5 ends at 0.25.
    color.setAlpha(color.getAlpha() * opacity);
}

zkPatternBitmap_v3& zkPatternBitmap_v3::operator=(zkPatternBitmap_v3 const& other)
{
    if (this != &other) {
        // Copies the alignment, which is private to the base class.
        zkPatternABC_v3::operator=(other);
        mIndex = other.mIndex;
        mForeColor = other.mForeColor;
        mBackColor = other.mBackColor;
        mByteMask = other.mByteMask;
    }
    return *this;
}

zkPatternBitmap_v3::~zkPatternBitmap_v3() = default;

zkPatternABC_v3* zkPatternBitmap_v3::clone() const
{
    return new zkPatternBitmap_v3(*this);
}

long zkPatternBitmap_v3::getClassID() const
{
    return zkPaintConstants_v3::kPatternBitmap;
}

unsigned long zkPatternBitmap_v3::getNumOfBytes() const
{
    return isPredefined() ? kPredefinedPatternNumOfBytes : mByteMask.size();
}

unsigned long zkPatternBitmap_v3::getWidth() const
{
    if (isPredefined())
        return kPredefinedPatternWidth;
    // The mask is square and its side is worked out from the byte count: 8 bytes give 8 * 1 = 8
    // pixels, 32 give 8 * 2 = 16 and 128 give 8 * 4 = 32. Other counts round down, so 40 bytes
    // also give 16, and an empty mask gives 0.
    return kBitsPerByte * integerSqrt(mByteMask.size() / kBitsPerByte);
}

unsigned long zkPatternBitmap_v3::getHeight() const
{
    return isPredefined() ? static_cast<unsigned long>(kPredefinedPatternHeight) : getWidth();
}

unsigned long zkPatternBitmap_v3::getBytesPerRow() const
{
    // The width is a multiple of 8, so rows end on a byte boundary and need no padding; a width of
    // 32 takes 4 bytes.
    return isPredefined() ? 1 : getWidth() / kBitsPerByte;
}

zkSize2D zkPatternBitmap_v3::getSize() const
{
    return zkSize2D(static_cast<double>(getWidth()), static_cast<double>(getHeight()));
}

unsigned char zkPatternBitmap_v3::getByte(unsigned long i) const
{
    // A predefined pattern leaves mByteMask out of account, so its range check is made against the
    // table in the other method.
    if (isPredefined())
        return getPredefinedPatternByte(i);
    if (i >= mByteMask.size())
        throwIndex(__LINE__, "getByte", asUInt32(i), asUInt32(mByteMask.size()));
    return mByteMask[i];
}

unsigned char zkPatternBitmap_v3::getPredefinedPatternByte(unsigned long i) const
{
    // Checks the byte position alone. mIndex picks the table row and must be a predefined index,
    // which getByte makes sure of by asking isPredefined first.
    if (i >= kPredefinedPatternNumOfBytes)
        throwIndex(__LINE__, "getPredefinedPatternByte", asUInt32(i),
                   kPredefinedPatternNumOfBytes);
    // Index n of this class is predefined pattern n + 1 of the v40 paint.
    return zkPatternBitmap::kPredefinedPatterns[mIndex][i];
}

void zkPatternBitmap_v3::getByteMask(std::vector<unsigned char>& out) const
{
    unsigned long const count = getNumOfBytes();
    // Resizing before the copy means a failure to get the memory is reported as an engine error;
    // the assignment below then finds enough room.
    resizeBytes(out, count, "getByteMask");
    if (!isPredefined()) {
        out = mByteMask;
        return;
    }
    for (unsigned long i = 0; i < count; ++i)
        out[i] = getByte(i);
}

bool zkPatternBitmap_v3::hasPaint() const
{
    // Comes before the colours are looked at, as this pattern draws nothing even when both are
    // defined.
    if (mIndex == kTransparent)
        return false;
    if (mForeColor.hasColor()) {
        if (isPredefined())
            return true;
        // A byte other than 0xFF has at least one 0 bit, and so at least one pixel in the fore
        // colour. The back colour is tested the same way against 0x00. A mask of nothing but 0xFF
        // therefore paints only if the back colour is defined, and an empty mask does not paint.
        for (unsigned char byte : mByteMask)
            if (byte != 0xFF)
                return true;
    }
    if (mBackColor.hasColor()) {
        if (isPredefined())
            return true;
        for (unsigned char byte : mByteMask)
            if (byte != 0x00)
                return true;
    }
    return false;
}

void zkPatternBitmap_v3::getAsImageStream(zkStreamBinary& stream, long imageFormat,
                                          long encodeFormat) const
{
    unsigned long const width = getWidth();
    unsigned long const height = getHeight();
    unsigned long const bytesPerRow = getBytesPerRow();
    // The pixels are 32-bit RGBA: the whole layout says so, not the pixel format alone.
    zkImageProperties properties;
    properties.setPixelFormatID(zkImageProperties::kPixelFormat32bppRGBA);
    properties.setColorTypeID(zkImageProperties::kColorTypeRGBWithAlpha);
    properties.setBitsPerPixel(32);
    properties.setWidth(width);
    properties.setHeight(height);
    std::vector<unsigned char> pixels;
    // The byte count comes from the properties, so the format and both dimensions have to be set
    // before this. A 16 by 16 pattern needs 16 * 16 * 4 = 1024 bytes, and appendPixel writes
    // exactly that many in the loops below.
    resizeBytes(pixels, properties.getNumOfBytes(), "getAsImageStream");
    unsigned long at = 0;
    unsigned long byteIndex = 0;
    for (unsigned long row = 0; row < height; ++row) {
        for (unsigned long column = 0; column < bytesPerRow; ++column) {
            unsigned char const byte = getByte(byteIndex++);
            // The highest bit is the leftmost pixel, the same order in which setBitMask packs. The
            // byte 0x7F gives one pixel in the fore colour followed by seven in the back colour.
            for (int bit = 7; bit >= 0; --bit)
                appendPixel(pixels, at, ((byte >> bit) & 1) == 0 ? mForeColor : mBackColor);
        }
    }
    // Replaces the pixels with the encoded bytes and records the formats in the properties. The
    // stream is filled afterwards, so a refused format throws before the stream is touched.
    encodeImage(pixels, properties, imageFormat, encodeFormat);
    stream.setData(pixels);
    stream.setImageProperties(properties);
}

void zkPatternBitmap_v3::encodeImage(std::vector<unsigned char>& bytes,
                                     zkImageProperties& properties, long imageFormat,
                                     long encodeFormat) const
{
    // The image format is handled first and the text encoding second, so Base64 is applied to the
    // finished PNG and not to the pixels. Raw leaves the bytes as they are, and an unknown format
    // is refused before its identifier is recorded. The errors name getAsImageStream, the method
    // that was called from outside.
    if (imageFormat == zkImageProperties::kImageFormatPNG) {
        std::vector<unsigned char> png;
        zkEncodePNG().encode(png, bytes, properties);
        // The encoder reads one vector and writes another; the swap then puts the result in place
        // without copying it.
        bytes.swap(png);
    } else if (imageFormat != zkImageProperties::kImageFormatRaw) {
        throwOne(zkErrorConstants::kInvalidImageFormat, __LINE__, "getAsImageStream", imageFormat);
    }
    properties.setImageFormatID(imageFormat);
    if (encodeFormat == zkEncodeConstants::kBase64) {
        std::vector<unsigned char> text;
        zkEncodeBase64().encode(text, bytes, 0, zkEncodeConstants::kInsertNoLineBreaks);
        bytes.swap(text);
    } else if (encodeFormat != zkEncodeConstants::kNone) {
        throwOne(zkErrorConstants::kInvalidEncodeFormat, __LINE__, "getAsImageStream",
                 encodeFormat);
    }
    properties.setEncodeFormatID(encodeFormat);
}

void zkPatternBitmap_v3::setBitMask(std::vector<bool> const& bits)
{
    // The order matters: a refused size leaves the old mask in place, and the mask must have its
    // new length before getWidth is asked, because the width is derived from it.
    verifyMaskSize(bits.size());
    resizeMask(bits.size());
    unsigned long const width = getWidth();
    unsigned long const height = getHeight();
    unsigned long byteIndex = 0;
    unsigned char byte = 0;
    int bit = 7;
    for (unsigned long row = 0; row < height; ++row) {
        for (unsigned long column = 0; column < width; ++column) {
            // The input is inverted, since true means fore colour while the mask marks that with a
            // 0 bit. The bits 1 0 1 0 1 0 1 0 set the positions 6, 4, 2 and 0 and give the byte
            // 0x55.
            if (!bits[row * width + column])
                byte |= static_cast<unsigned char>(1u << bit);
            if (--bit < 0) {
                mByteMask[byteIndex++] = byte;
                byte = 0;
                bit = 7;
            }
        }
    }
    if (bit != 7)
        mByteMask[byteIndex] = byte;
}

void zkPatternBitmap_v3::setCharBitMask(zkString_v3 const& text)
{
    std::string const narrow = text.getStringSTL();
    std::vector<bool> bits;
    bits.reserve(narrow.size());
    // White space is dropped, so the text may be laid out in rows. Of what remains, '0' is a back
    // colour pixel and any other character a fore colour pixel, so "1 0 x" gives true, false,
    // true. The size is checked on the bits that are left, not on the length of the text.
    for (char c : narrow)
        if (!isWhiteSpace(c))
            bits.push_back(c != '0');
    setBitMask(bits);
}

void zkPatternBitmap_v3::verifyMaskSize(unsigned long bits) const
{
    // These are the squares of 8, 16 and 32 pixels, sizes for which the width computed from the
    // byte count comes out exactly.
    if (bits != 64 && bits != 256 && bits != 1024)
        throwOne(zkErrorConstants::kInvalidBitmapPatternSize, __LINE__, "verifyMaskSize",
                 asUInt32(bits));
}

void zkPatternBitmap_v3::resizeMask(unsigned long bits)
{
    // The bits must fill whole bytes: 256 bits become 32 bytes.
    resizeBytes(mByteMask, bits / kBitsPerByte, "resizeMask");
}

bool zkPatternBitmap_v3::operator==(zkPatternBitmap_v3 const& other) const
{
    // The base answers first, and it never finds two patterns equal.
    return zkPatternABC_v3::operator==(other) && mIndex == other.mIndex &&
           mForeColor == other.mForeColor && mBackColor == other.mBackColor &&
           mByteMask == other.mByteMask;
}

bool zkPatternBitmap_v3::operator!=(zkPatternBitmap_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkPatternBitmap_v3::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    // The base part below is asked for with levels - 1, so a call with 1 writes the fields of this
    // class and an empty base text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPatterns",
                           static_cast<unsigned long>(kNumOfPredefinedPatterns));
        writer.addConstant(out, "tSInt", "kUserDefined", static_cast<long>(kUserDefined));
        writer.addConstant(out, "tSInt", "kTransparent", static_cast<long>(kTransparent));
        writer.addConstant(out, "tSInt", "kBlack", static_cast<long>(kBlack));
        writer.addConstant(out, "tSInt", "kDarkGray", static_cast<long>(kDarkGray));
        writer.addConstant(out, "tSInt", "kGray", static_cast<long>(kGray));
        writer.addConstant(out, "tSInt", "kLightGray", static_cast<long>(kLightGray));
        writer.addConstant(out, "tUInt", "kBitsPerByte", static_cast<unsigned long>(kBitsPerByte));
        writer.addConstant(out, "tUInt", "kBitsPerComponent",
                           static_cast<unsigned long>(kBitsPerComponent));
        writer.addConstant(out, "tUInt", "kBitsPerPixel",
                           static_cast<unsigned long>(kBitsPerPixel));
        writer.addConstant(out, "tUInt", "kPredefinedPatternWidth",
                           static_cast<unsigned long>(kPredefinedPatternWidth));
        writer.addConstant(out, "tUInt", "kPredefinedPatternHeight",
                           static_cast<unsigned long>(kPredefinedPatternHeight));
        writer.addConstant(out, "tUInt", "kPredefinedPatternNumOfBytes",
                           static_cast<unsigned long>(kPredefinedPatternNumOfBytes));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mIndex", static_cast<long>(mIndex));
        writer.addVariable(out, "zkColor", "mForeColor", colorText(mForeColor));
        writer.addVariable(out, "zkColor", "mBackColor", colorText(mBackColor));
        // The mask is written as a list of numbers, one for each byte. It says nothing about a
        // predefined pattern, whose bytes are in the table and which is identified by mIndex
        // above.
        writer.addVariable(out, "tUInt", "mByteMask",
                           std::vector<long>(mByteMask.begin(), mByteMask.end()));
        out << zkPatternABC_v3::serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
