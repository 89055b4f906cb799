/*
 * Holds a two-colour pattern as a square mask of one bit per pixel and renders it as an RGBA or
 * PNG image, in Base64 if asked. In the stored mask a set bit means the back colour and a clear
 * bit the fore colour, the reverse of the text form, and toByteMask does the turning. Construction
 * starts from the default pattern, and setUp may replace the mask and the colours. The image
 * properties are a cache, marked stale by setUp and refilled at the next getProperties.
 * getAsImageStream works on a copy of them, since its output differs from the mask.
 */
#include "zkPatternBitmap.h"

#include <cmath>
#include <optional>

#include "zkAppearanceParts.h"
#include "zkCharUtils.h"
#include "zkDictionary.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkEncodePNG.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The predefined pattern of each named one, from white to black.
constexpr long kPatternIDs[zkPatternBitmap::kNumOfPatternConst] = {1, 15, 13, 12, 8, 7,
                                                                    6, 5,  4,  3,  2};

// The side of a square mask of that many pixels (or of that many bytes' eighths).
unsigned long sideOf(std::size_t count)
{
    // getWidth passes the number of mask bytes, each worth eight pixels, so the side is the root
    // of 8 * count: 8 bytes give 8, 32 give 16 and 128 give 32. Fewer than 8 bytes give 0 through
    // the integer division.
    return static_cast<unsigned long>(8.0 * std::sqrt(static_cast<double>(count / 8)));
}

// A colour element's colour over the pattern's default for it.
zkColor colorOf(std::unique_ptr<zkSolidColor> const& element, long defaultColor)
{
    // Colour and opacity fall back separately: an element with just an opacity gives the default
    // colour with that opacity, and no element at all gives the plain default.
    std::optional<zkColor> color;
    std::optional<double> opacity;
    if (element && element->hasColor())
        color = element->getColor();
    if (element && element->hasOpacity())
        opacity = element->getOpacity();
    return zkAppearanceParts::colorWithOpacity(color, opacity, defaultColor);
}

void appendPixel(std::vector<unsigned char>& pixels, zkColor const& color)
{
    // The order red, green, blue, alpha is the one the 32-bit RGBA format set in getAsImageStream
    // announces.
    pixels.push_back(static_cast<unsigned char>(color.getRGBRed255()));
    pixels.push_back(static_cast<unsigned char>(color.getRGBGreen255()));
    pixels.push_back(static_cast<unsigned char>(color.getRGBBlue255()));
    pixels.push_back(static_cast<unsigned char>(color.getAlpha255()));
}

} // namespace

zkPatternBitmap::zkPatternBitmap(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : zkPaint_ABC(settings, counter, node), mByteMask(getDefaultPattern()),
      mOriginX(kOriginXValueDefault, kOriginXTypeDefault),
      mOriginY(kOriginYValueDefault, kOriginYTypeDefault), mPatternUnits(kPatternUnitsDefault),
      mDoRecalcProperties(true)
{
    setUp(node);
}

// The colour elements are held by unique_ptr and have to be cloned, which rules out a defaulted
// copy. The cached properties travel with their flag, so a stale cache stays marked as stale in
// the copy.
zkPatternBitmap::zkPatternBitmap(zkPatternBitmap const& other)
    : zkPaint_ABC(other), mByteMask(other.mByteMask), mOriginX(other.mOriginX),
      mOriginY(other.mOriginY), mPatternUnits(other.mPatternUnits),
      mForeColor(zkAppearanceParts::cloneOf(other.mForeColor)),
      mBackColor(zkAppearanceParts::cloneOf(other.mBackColor)), mProperties(other.mProperties),
      mDoRecalcProperties(other.mDoRecalcProperties)
{
}

zkPatternBitmap& zkPatternBitmap::operator=(zkPatternBitmap const& other)
{
    if (this != &other) {
        // Both clones are made before anything is changed, so if one of them throws, this pattern
        // is still as it was.
        std::unique_ptr<zkSolidColor> fore = zkAppearanceParts::cloneOf(other.mForeColor);
        std::unique_ptr<zkSolidColor> back = zkAppearanceParts::cloneOf(other.mBackColor);
        zkPaint_ABC::operator=(other);
        mByteMask = other.mByteMask;
        mOriginX = other.mOriginX;
        mOriginY = other.mOriginY;
        mPatternUnits = other.mPatternUnits;
        mForeColor = std::move(fore);
        mBackColor = std::move(back);
        mProperties = other.mProperties;
        mDoRecalcProperties = other.mDoRecalcProperties;
    }
    return *this;
}

zkPatternBitmap::~zkPatternBitmap() = default;

zkPatternBitmap* zkPatternBitmap::clone() const
{
    return new zkPatternBitmap(*this);
}

void zkPatternBitmap::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstBitmapPattern: {
            std::vector<unsigned char> const& bytes = attributes.getByteVector(i);
            // The new mask replaces the old one whole, and the side of the pattern follows from
            // its number of bytes.
            mByteMask.assign(bytes.begin(), bytes.end());
            break;
        }
        case C::kAttrConstOriginX:
            mOriginX = attributes.getLength(i);
            break;
        case C::kAttrConstOriginY:
            mOriginY = attributes.getLength(i);
            break;
        case C::kAttrConstPatternUnits:
            mPatternUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    // If a colour element occurs twice the later one wins, and the earlier object is freed by the
    // assignment.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kPatternBitmapForeColor)
            mForeColor = std::make_unique<zkSolidColor>(getSettings(), getCounter(), child);
        else if (child.getElementID() == zkXMLElement::kPatternBitmapBackColor)
            mBackColor = std::make_unique<zkSolidColor>(getSettings(), getCounter(), child);
    }
    // The mask may have a new size now, so the cached width and height can't be relied on.
    mDoRecalcProperties = true;
}

unsigned long zkPatternBitmap::getWidth() const
{
    return sideOf(mByteMask.size());
}

zkImageProperties const& zkPatternBitmap::getProperties() const
{
    // The cache is filled on first use, even though the method is const. The reference returned is
    // to the cache itself, so its content changes with the next recalculation.
    if (mDoRecalcProperties)
        calculateProperties();
    return mProperties;
}

void zkPatternBitmap::calculateProperties() const
{
    // These values describe the stored mask, raw and with one bit per pixel, and not the image
    // that getAsImageStream writes.
    mProperties.setWidth(getWidth());
    mProperties.setHeight(getHeight());
    mProperties.setEncodeFormatID(zkEncodeConstants::kNone);
    mProperties.setImageFormatID(zkImageProperties::kImageFormatRaw);
    mProperties.setPixelFormatID(zkImageProperties::kPixelFormat1bppIndexed);
    mProperties.setColorTypeID(zkImageProperties::kColorTypeMaskColor);
    mProperties.setBitsPerPixel(kBitsPerPixel);
    mProperties.setBitsPerComponent(kBitsPerComponent);
    mProperties.setBitsPerByte(kBitsPerByte);
    mDoRecalcProperties = false;
}

zkColor zkPatternBitmap::getForeColor() const
{
    return colorOf(mForeColor, kForeColorDefault);
}

zkColor zkPatternBitmap::getBackColor() const
{
    return colorOf(mBackColor, kBackColorDefault);
}

void zkPatternBitmap::getAsImageStream(zkStreamBinary& target, long imageFormatID,
                                       long encodingID) const
{
    // Format and encoding are both checked before any work, so a refused request leaves target
    // untouched.
    if (imageFormatID != zkImageProperties::kImageFormatRaw &&
        imageFormatID != zkImageProperties::kImageFormatPNG) {
        zkDictionary info;
        info.addProperty(zkString_v3("imageTypeID"), imageFormatID);
        throw zkException(zkErrorConstants::kInvalidImageFormat, __LINE__, "getAsImageStream",
                          __FILE__, info);
    }
    if (encodingID != zkEncodeConstants::kNone && encodingID != zkEncodeConstants::kBase64) {
        zkDictionary info;
        info.addProperty(zkString_v3("encodingID"), encodingID);
        throw zkException(zkErrorConstants::kInvalidEncodeFormat, __LINE__, "getAsImageStream",
                          __FILE__, info);
    }
    // A copy, because the pixel format, image format and encoding are changed below and the cache
    // has to go on describing the mask.
    zkImageProperties properties = getProperties();
    unsigned long const side = properties.getWidth();
    std::size_t const bytesPerRow = side / kBitsPerByte;
    zkColor const fore = getForeColor();
    zkColor const back = getBackColor();
    std::vector<unsigned char> pixels;
    pixels.reserve(std::size_t(side) * side * 4);
    for (std::size_t row = 0; row < side; ++row)
        for (std::size_t column = 0; column < bytesPerRow; ++column) {
            // Rows follow one another without padding: a side of 16 has 2 bytes to a row, so row 3
            // starts at byte 6. An index past the end of the mask would read as 0xFF, which is all
            // back colour.
            std::size_t const at = row * bytesPerRow + column;
            uint8_t const byte = at < mByteMask.size() ? mByteMask[at] : 0xFF;
            // The highest bit is the leftmost pixel. A byte of 0x7F gives one pixel of fore colour
            // followed by seven of back colour.
            for (unsigned bit = 0; bit < kBitsPerByte; ++bit)
                appendPixel(pixels, (byte & (0x80u >> bit)) ? back : fore);
        }
    // The PNG encoder is handed these properties with the pixels, so they have to describe four
    // channels of 8 bits before it runs.
    properties.setPixelFormatID(zkImageProperties::kPixelFormat32bppRGBA);
    properties.setColorTypeID(zkImageProperties::kColorTypeRGBWithAlpha);
    properties.setBitsPerPixel(32);
    properties.setBitsPerComponent(8);
    properties.setBitsPerByte(8);
    std::vector<unsigned char> bytes;
    if (imageFormatID == zkImageProperties::kImageFormatPNG)
        zkEncodePNG().encode(bytes, pixels, properties);
    else
        bytes = std::move(pixels);
    // The format, and further down the encoding, are recorded once the bytes have taken that form.
    // pixels may have been moved from by now and must not be read again.
    properties.setImageFormatID(imageFormatID);
    if (encodingID == zkEncodeConstants::kBase64) {
        std::vector<unsigned char> text;
        zkEncodeBase64().encode(text, bytes, 0, zkEncodeConstants::kInsertNoLineBreaks);
        bytes = std::move(text);
    }
    properties.setEncodeFormatID(encodingID);
    target.setData(bytes);
    target.setImageProperties(properties);
}

long zkPatternBitmap::getPatternID(unsigned long index)
{
    // index counts the named patterns from 0, while the result is an id that counts from 1, as
    // getPredefinedPattern expects: index 2 gives 13.
    if (index >= kNumOfPatternConst) {
        zkDictionary info;
        info.addProperty(zkString_v3("index"), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPatternID",
                          __FILE__, info);
    }
    return kPatternIDs[index];
}

std::vector<uint8_t> zkPatternBitmap::getPredefinedPattern(long id)
{
    // Ids start at 1 and the table at 0, so 0 is refused and id 1 reads the first row. The error
    // reports the table index, id - 1.
    if (id < 1 || id > static_cast<long>(kNumOfPredefinedPatterns)) {
        zkDictionary info;
        info.addProperty(zkString_v3("kNumOfPredefinedPatterns"),
                         static_cast<unsigned long>(kNumOfPredefinedPatterns));
        info.addProperty(zkString_v3("patternID"), id - 1);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPredefinedPattern",
                          __FILE__, info);
    }
    uint8_t const* const row = kPredefinedPatterns[id - 1];
    return std::vector<uint8_t>(row, row + kPredefinedPatternNumOfBytes);
}

std::vector<uint8_t> zkPatternBitmap::getDefaultPattern()
{
    // kPatternDefault is an index into the named patterns and not an id, so it goes through
    // getPatternID first. The constructor calls this while its members are still being set up,
    // which works because it is static.
    return getPredefinedPattern(getPatternID(kPatternDefault));
}

bool zkPatternBitmap::isValidBitMask(zkString_v3 const& text)
{
    // Hex digits and white space pass, and so does an empty text; the number of digits is not
    // looked at.
    for (wchar_t const c : text.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c) && !zkCharUtils::isHexDigit(c))
            return false;
    return true;
}

bool zkPatternBitmap::isValidByteMask(zkString_v3 const& text)
{
    // Here the digits 0 and 1 are accepted, again with white space between them and with no check
    // of the length.
    for (wchar_t const c : text.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c) && c != L'0' && c != L'1')
            return false;
    return true;
}

bool zkPatternBitmap::isValidMaskSize(unsigned long bits)
{
    // The squares of 8, 16 and 32 pixels, whose 8, 32 and 128 bytes give sideOf a whole result.
    return bits == 64 || bits == 256 || bits == 1024;
}

std::vector<bool> zkPatternBitmap::toBitMask(zkString_v3 const& text)
{
    std::vector<bool> bits;
    // Any character other than 0 and white space counts as a set bit, so the text has to be
    // checked beforehand. "1 0 1" gives true, false, true.
    for (wchar_t const c : text.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c))
            bits.push_back(c != L'0');
    return bits;
}

std::vector<uint8_t> zkPatternBitmap::toByteMask(std::vector<bool> const& bits)
{
    // The size is rounded up, so 10 bits take 2 bytes. Clear bits are the ones written as set, the
    // first into the highest place: 1 0 1 1 1 1 1 1 becomes 0x40. Places left over in the last
    // byte stay 0, which is fore colour when painted.
    std::vector<uint8_t> bytes((bits.size() + kBitsPerByte - 1) / kBitsPerByte, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (!bits[i])
            bytes[i / kBitsPerByte] |= static_cast<uint8_t>(0x80u >> (i % kBitsPerByte));
    return bytes;
}

zkString_v3 zkPatternBitmap::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kBitsPerByte", static_cast<unsigned long>(kBitsPerByte));
        writer.addConstant(out, "tUInt", "kBitsPerComponent",
                           static_cast<unsigned long>(kBitsPerComponent));
        writer.addConstant(out, "tUInt", "kBitsPerPixel", static_cast<unsigned long>(kBitsPerPixel));
        writer.addConstant(out, "tUInt", "kPredefinedPatternNumOfBytes",
                           static_cast<unsigned long>(kPredefinedPatternNumOfBytes));
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPatterns",
                           static_cast<unsigned long>(kNumOfPredefinedPatterns));
        writer.addConstant(out, "tUInt", "kNumOfPatternConst",
                           static_cast<unsigned long>(kNumOfPatternConst));
        writer.addConstant(out, "tChar", "kPatternNames", kNumOfPatternConst, kPatternNames);
        writer.addConstant(out, "tSInt", "kPatternDefault", static_cast<long>(kPatternDefault));
        writer.addConstant(out, "tReal", "kOriginXValueDefault", kOriginXValueDefault);
        writer.addConstant(out, "tReal", "kOriginYValueDefault", kOriginYValueDefault);
        writer.addConstant(out, "tSInt", "kForeColorDefault", kForeColorDefault);
        writer.addConstant(out, "tReal", "kForeOpacityDefault", kForeOpacityDefault);
        writer.addConstant(out, "tSInt", "kBackColorDefault", kBackColorDefault);
        writer.addConstant(out, "tReal", "kBackOpacityDefault", kBackOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        // The bytes are widened to numbers for the writer, which gets them as a list of unsigned
        // long.
        writer.addVariable(out, "tByte", "mByteMask",
                           std::vector<unsigned long>(mByteMask.begin(), mByteMask.end()));
        writer.addVariable(out, "zkLength", "mOriginX", mOriginX);
        writer.addVariable(out, "zkLength", "mOriginY", mOriginY);
        writer.addVariable(out, "tSInt", "mPatternUnits", static_cast<long>(mPatternUnits));
        zkAppearanceParts::addPart(writer, out, "zkSolidColor*", "mForeColor", mForeColor.get(),
                                   target, what, levels, indent, childPath);
        zkAppearanceParts::addPart(writer, out, "zkSolidColor*", "mBackColor", mBackColor.get(),
                                   target, what, levels, indent, childPath);
        writer.addVariable(out, "tBool", "mDoRecalcProperties", mDoRecalcProperties);
        // The cache is dumped as it stands, without a recalculation. While mDoRecalcProperties is
        // true its values may be out of date.
        out << mProperties.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    // The base part comes after the pattern's own variables here, whereas the gradients write it
    // before theirs.
    out << zkPaint_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
