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
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

using Row = unsigned char[zkPatternBitmap_v3::kPredefinedPatternNumOfBytes];

// One byte per row, top row first; 0 bits show the fore colour.
constexpr Row kPredefinedPatterns[zkPatternBitmap_v3::kNumOfPredefinedPatterns] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 0
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // 1
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, // 2
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, // 3
    {0x00, 0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44}, // 4
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, // 5
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, // 6
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}, // 7
    {0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF, 0x55, 0xFF}, // 8
    {0x55, 0xFF, 0xBB, 0xFF, 0x55, 0xFF, 0xEE, 0xFF}, // 9
    {0x77, 0xFF, 0x55, 0xFF, 0x77, 0xFF, 0x55, 0xFF}, // 10
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}, // 11
    {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}, // 12
    {0xFF, 0xFF, 0xFF, 0xEE, 0xFF, 0xFF, 0xFF, 0xEE}, // 13
    {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}, // 14
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, // 15
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}, // 16
    {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66}, // 17
    {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}, // 18
    {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E}, // 19
    {0xFC, 0xF9, 0xF3, 0xE7, 0xCF, 0x9F, 0x3F, 0x7E}, // 20
    {0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F}, // 21
    {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 22
    {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // 23
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, // 24
    {0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC}, // 25
    {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}, // 26
    {0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C, 0x3E}, // 27
    {0x3F, 0x9F, 0xCF, 0xE7, 0xF3, 0xF9, 0xFC, 0x7E}, // 28
    {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE}, // 29
    {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F}, // 30
    {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}, // 31
    {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}, // 32
    {0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B}, // 33
    {0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}, // 34
    {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}, // 35
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, // 36
    {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}, // 37
    {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77}, // 38
    {0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}, // 39
    {0xB1, 0x30, 0x03, 0x1B, 0xB8, 0xC0, 0x0C, 0x8D}, // 40
    {0x9F, 0xF9, 0xC9, 0x4E, 0x7E, 0xE7, 0xE4, 0x9C}, // 41
    {0xDF, 0xFB, 0xBF, 0xFD, 0xEF, 0x7F, 0xF7, 0xFE}, // 42
    {0x6F, 0x9F, 0xF9, 0xF6, 0x6F, 0x9F, 0xF9, 0xF6}, // 43
    {0x77, 0xEB, 0xDD, 0xBE, 0x77, 0xFF, 0x55, 0xFF}, // 44
    {0xDF, 0xAF, 0x77, 0x77, 0x77, 0x77, 0xFA, 0xFD}, // 45
    {0x55, 0xFF, 0x7F, 0xFF, 0x77, 0xFF, 0x7F, 0xFF}, // 46
    {0xDF, 0xBF, 0x7F, 0xFF, 0xF7, 0xFB, 0xFD, 0xFF}, // 47
    {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0}, // 48
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}, // 49
    {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77}, // 50
    {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}, // 51
    {0x7D, 0xBB, 0xD7, 0xEF, 0xD7, 0xBB, 0x7D, 0xFE}, // 52
    {0x7F, 0x7F, 0xBE, 0xC1, 0xF7, 0xF7, 0xEB, 0x1C}, // 53
    {0x7E, 0xBD, 0xDB, 0xE7, 0xEF, 0xDF, 0xBF, 0x7F}, // 54
    {0xBF, 0x5F, 0xFF, 0xFF, 0xFB, 0xF5, 0xFF, 0xFF}, // 55
    {0x88, 0x76, 0x70, 0x70, 0x88, 0x67, 0x07, 0x07}, // 56
    {0x0E, 0x07, 0x93, 0x39, 0x70, 0xE0, 0xC9, 0x9C}, // 57
    {0x40, 0xFF, 0x40, 0x40, 0x4F, 0x4F, 0x4F, 0x4F}, // 58
    {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7}, // 59
    {0xEF, 0xDF, 0xAB, 0x55, 0x00, 0xFD, 0xFB, 0xF7}, // 60
    {0xFF, 0xF7, 0xEB, 0xD5, 0xAA, 0xD5, 0xEB, 0xF7}, // 61
    {0xAA, 0x5F, 0xBF, 0xBF, 0xAA, 0xF5, 0xFB, 0xFB}, // 62
    {0x7D, 0xBB, 0xC6, 0xBB, 0x7D, 0xFE, 0xFE, 0xFE}, // 63
};

// Detail texts carry counts as 32-bit unsigned numbers on every platform.
long asUInt32(unsigned long value)
{
    return static_cast<long>(static_cast<uint32_t>(value));
}

[[noreturn]] void throwWith(long errorID, unsigned long line, char const* function,
                            zkStreamStringOut const& info)
{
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
        bytes.resize(count, 0);
    } catch (std::length_error const&) {
        throwOne(zkErrorConstants::kLengthError, __LINE__, function, asUInt32(count));
    } catch (std::bad_alloc const&) {
        throwOne(zkErrorConstants::kOutOfMemory, __LINE__, function, asUInt32(count));
    }
}

unsigned long integerSqrt(unsigned long n)
{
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
    color.setAlpha(color.getAlpha() * opacity);
}

zkPatternBitmap_v3& zkPatternBitmap_v3::operator=(zkPatternBitmap_v3 const& other)
{
    if (this != &other) {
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
    return kBitsPerByte * integerSqrt(mByteMask.size() / kBitsPerByte);
}

unsigned long zkPatternBitmap_v3::getHeight() const
{
    return isPredefined() ? static_cast<unsigned long>(kPredefinedPatternHeight) : getWidth();
}

unsigned long zkPatternBitmap_v3::getBytesPerRow() const
{
    return isPredefined() ? 1 : getWidth() / kBitsPerByte;
}

zkSize2D zkPatternBitmap_v3::getSize() const
{
    return zkSize2D(static_cast<double>(getWidth()), static_cast<double>(getHeight()));
}

unsigned char zkPatternBitmap_v3::getByte(unsigned long i) const
{
    if (isPredefined())
        return getPredefinedPatternByte(i);
    if (i >= mByteMask.size())
        throwIndex(__LINE__, "getByte", asUInt32(i), asUInt32(mByteMask.size()));
    return mByteMask[i];
}

unsigned char zkPatternBitmap_v3::getPredefinedPatternByte(unsigned long i) const
{
    if (i >= kPredefinedPatternNumOfBytes)
        throwIndex(__LINE__, "getPredefinedPatternByte", asUInt32(i),
                   kPredefinedPatternNumOfBytes);
    return kPredefinedPatterns[mIndex][i];
}

void zkPatternBitmap_v3::getByteMask(std::vector<unsigned char>& out) const
{
    unsigned long const count = getNumOfBytes();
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
    if (mIndex == kTransparent)
        return false;
    if (mForeColor.hasColor()) {
        if (isPredefined())
            return true;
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
    resizeBytes(pixels, properties.getNumOfBytes(), "getAsImageStream");
    unsigned long at = 0;
    unsigned long byteIndex = 0;
    for (unsigned long row = 0; row < height; ++row) {
        for (unsigned long column = 0; column < bytesPerRow; ++column) {
            unsigned char const byte = getByte(byteIndex++);
            for (int bit = 7; bit >= 0; --bit)
                appendPixel(pixels, at, ((byte >> bit) & 1) == 0 ? mForeColor : mBackColor);
        }
    }
    encodeImage(pixels, properties, imageFormat, encodeFormat);
    stream.setData(pixels);
    stream.setImageProperties(properties);
}

void zkPatternBitmap_v3::encodeImage(std::vector<unsigned char>& bytes,
                                     zkImageProperties& properties, long imageFormat,
                                     long encodeFormat) const
{
    if (imageFormat == zkImageProperties::kImageFormatPNG) {
        std::vector<unsigned char> png;
        zkEncodePNG().encode(png, bytes, properties);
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
    verifyMaskSize(bits.size());
    resizeMask(bits.size());
    unsigned long const width = getWidth();
    unsigned long const height = getHeight();
    unsigned long byteIndex = 0;
    unsigned char byte = 0;
    int bit = 7;
    for (unsigned long row = 0; row < height; ++row) {
        for (unsigned long column = 0; column < width; ++column) {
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
    for (char c : narrow)
        if (!isWhiteSpace(c))
            bits.push_back(c != '0');
    setBitMask(bits);
}

void zkPatternBitmap_v3::verifyMaskSize(unsigned long bits) const
{
    if (bits != 64 && bits != 256 && bits != 1024)
        throwOne(zkErrorConstants::kInvalidBitmapPatternSize, __LINE__, "verifyMaskSize",
                 asUInt32(bits));
}

void zkPatternBitmap_v3::resizeMask(unsigned long bits)
{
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
        writer.addVariable(out, "tUInt", "mByteMask",
                           std::vector<long>(mByteMask.begin(), mByteMask.end()));
        out << zkPatternABC_v3::serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
