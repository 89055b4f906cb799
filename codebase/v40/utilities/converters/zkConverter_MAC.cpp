#include "zkConverter_MAC.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

#include <zkplatform/imageio.h>
#include <zkplatform/macroman.h>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkImageProperties.h"
#include "zkPoint2D.h"
#include "zkQuickTimeCheck.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSourceName = "zkConverter_MAC";

[[noreturn]] void fail(long errorID, unsigned long line, char const* function,
                       zkDictionary const& details = zkDictionary())
{
    throw zkException(errorID, line, function, kSourceName, details);
}

zkDictionary detail(char const* name, zkString_v3 const& value)
{
    zkDictionary details;
    details.addProperty(zkString_v3(name), value);
    return details;
}

// Strict UTF-8 to units; none when the bytes are no UTF-8.
std::optional<std::u16string> decodeUTF8(std::vector<unsigned char> const& bytes)
{
    try {
        zkString_v3 const text(bytes);
        std::vector<unsigned short> const& units = text.getUTF16();
        return std::u16string(units.begin(), units.end());
    } catch (zkException const&) {
        return std::nullopt;
    }
}

std::unique_ptr<zkUTF16String> stringFromUTF8(std::vector<unsigned char> const& bytes,
                                              unsigned long line, char const* function)
{
    std::optional<std::u16string> units = decodeUTF8(bytes);
    if (!units)
        fail(zkErrorConstants::kNullPointer, line, function);
    return std::make_unique<zkUTF16String>(std::move(*units));
}

std::vector<unsigned char> pascalBytes(unsigned char const* pascalString)
{
    return std::vector<unsigned char>(pascalString + 1, pascalString + 1 + pascalString[0]);
}

// The units of the range, cut at the end of the string; the start is checked first, so
// neither a start past the end nor start + length can overflow.
std::u16string_view rangeOf(zkUTF16String const& string, unsigned long start, unsigned long length)
{
    std::u16string const& units = string.getUnits();
    if (length == 0 || start >= units.size())
        return {};
    return std::u16string_view(units).substr(start, std::min<unsigned long>(length, units.size() - start));
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Pairs stay; a surrogate without its partner becomes the replacement byte "?".
std::vector<unsigned short> withLoneSurrogatesReplaced(std::u16string_view units)
{
    std::vector<unsigned short> out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t const unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            out.push_back(unit);
            out.push_back(units[++i]);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            out.push_back(u'?');
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

// The first flavour of the item that conforms to the identifier; empty when none does.
std::string conformingFlavor(std::vector<std::string> const& flavors, std::string const& typeID)
{
    for (std::string const& flavor : flavors)
        if (zkplatform::typeConformsTo(flavor, typeID))
            return flavor;
    return {};
}

} // namespace

zkplatform::DrawPoint zkConverter_MAC::toPoint(zkPoint2D const& point)
{
    return {point.getX(), point.getY()};
}

zkConverter_MAC::Size zkConverter_MAC::toSize(zkSize2D const& size)
{
    return {size.getWidth(), size.getHeight()};
}

zkConverter_MAC::Size zkConverter_MAC::toSize(zkPoint2D const& point)
{
    return {point.getX(), point.getY()};
}

zkplatform::DrawRect zkConverter_MAC::toRect(zkRect2D const& rect)
{
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

zkplatform::DrawRect zkConverter_MAC::toRect(zkPoint2D const& origin, zkSize2D const& size)
{
    return {origin.getX(), origin.getY(), size.getWidth(), size.getHeight()};
}

zkplatform::DrawRect zkConverter_MAC::toRect(double x, double y, double width, double height)
{
    return {x, y, width, height};
}

zkplatform::DrawRect zkConverter_MAC::toRect(double width, double height)
{
    return {0.0, 0.0, width, height};
}

zkplatform::DrawRect zkConverter_MAC::toRect(zkSize2D const& size)
{
    return {0.0, 0.0, size.getWidth(), size.getHeight()};
}

zkplatform::DrawTransform zkConverter_MAC::toTransform(zkTransform2D const& transform)
{
    if (transform.isIdentity())
        return zkplatform::DrawTransform::identity();
    return {transform.getScaleX(), -transform.getShearX(), -transform.getShearY(),
            transform.getScaleY(), transform.getTranslateX(), transform.getTranslateY()};
}

std::string zkConverter_MAC::toUTF8(zkString_v3 const& text)
{
    std::vector<unsigned char> const& bytes = text.getUTF8();
    return std::string(bytes.begin(), bytes.end());
}

std::unique_ptr<zkUTF16String> zkConverter_MAC::createCFString(zkString_v3 const& text)
{
    try {
        if (auto units = decodeUTF8(text.getUTF8()))
            return std::make_unique<zkUTF16String>(std::move(*units));
    } catch (zkException const&) {
        // no UTF-8 form: reported below
    }
    fail(zkErrorConstants::kNullPointer, __LINE__, "createCFString", detail("string", text));
}

std::unique_ptr<zkUTF16String> zkConverter_MAC::createCFString(char const* text)
{
    if (text == nullptr)
        fail(zkErrorConstants::kNullPointer, __LINE__, "createCFString");
    return stringFromUTF8(std::vector<unsigned char>(text, text + std::strlen(text)), __LINE__,
                          "createCFString");
}

std::unique_ptr<zkUTF16String> zkConverter_MAC::createCFString(unsigned char const* pascalString)
{
    if (pascalString == nullptr)
        fail(zkErrorConstants::kNullPointer, __LINE__, "createCFString");
    return stringFromUTF8(pascalBytes(pascalString), __LINE__, "createCFString");
}

zkString_v3 zkConverter_MAC::fromCFStringToUTF8(zkUTF16String const& string, unsigned long start,
                                                unsigned long length)
{
    std::u16string_view const range = rangeOf(string, start, length);
    if (range.empty())
        return zkString_v3();
    return zkString_v3(zkString_v3(withLoneSurrogatesReplaced(range)).getUTF8());
}

zkString_v3 zkConverter_MAC::fromCFStringToUTF16(zkUTF16String const& string, unsigned long start,
                                                 unsigned long length)
{
    std::u16string_view const range = rangeOf(string, start, length);
    if (range.empty())
        return zkString_v3();
    return zkString_v3(std::vector<unsigned short>(range.begin(), range.end()));
}

zkString_v3 zkConverter_MAC::fromCFStringToMacOSRoman(zkUTF16String const& string,
                                                      unsigned long start, unsigned long length)
{
    std::u16string_view const range = rangeOf(string, start, length);
    if (range.empty())
        return zkString_v3();
    bool complete = false;
    std::string const bytes = zkplatform::encodeMacRoman(range, '?', &complete);
    if (!complete)
        fail(zkErrorConstants::kStringFailure, __LINE__, "fromCFStringToMacOSRoman");
    return zkString_v3(bytes, zkString_v3::kEncodingUndefined);
}

unsigned char zkConverter_MAC::toPascalString(zkString_v3 const& text, unsigned char* buffer,
                                              unsigned long bufferSize)
{
    std::string bytes;
    try {
        bytes = toUTF8(text);
    } catch (zkException const&) {
        fail(zkErrorConstants::kOutOfMemory, __LINE__, "toPascalString");
    }
    if (buffer == nullptr || bytes.size() > 255 || bytes.size() + 1 > bufferSize)
        fail(zkErrorConstants::kOutOfMemory, __LINE__, "toPascalString");
    buffer[0] = static_cast<unsigned char>(bytes.size());
    std::memcpy(buffer + 1, bytes.data(), bytes.size());
    return buffer[0];
}

zkString_v3 zkConverter_MAC::fromPascalString(unsigned char const* pascalString)
{
    if (pascalString == nullptr)
        fail(zkErrorConstants::kNullPointer, __LINE__, "fromPascalString");
    std::unique_ptr<zkUTF16String> const string =
        stringFromUTF8(pascalBytes(pascalString), __LINE__, "fromPascalString");
    return fromCFStringToUTF8(*string, 0, static_cast<unsigned long>(-1));
}

zkplatform::FontHandle zkConverter_MAC::createCTFont(zkFontFamily const& family,
                                                     zkFontSize const& size,
                                                     zkFontStyle const& style)
{
    double const points = size.getSize();
    std::optional<zkplatform::FontHandle> font;
    for (zkString_v3 const& name : family.getFamilies()) {
        font = zkplatform::findFamily(toUTF8(name), points);
        if (font)
            break;
    }
    if (!font)
        return zkplatform::systemFont(points);
    bool const bold = style.isBold();
    bool const italic = style.isItalic();
    if (!bold && !italic)
        return *font;
    std::optional<zkplatform::FontHandle> styled = zkplatform::withTraits(**font, bold, italic);
    if (!styled && bold && italic) {
        styled = zkplatform::withTraits(**font, true, false);
        if (!styled)
            styled = zkplatform::withTraits(**font, false, true);
    }
    return styled ? *styled : *font;
}

zkplatform::LineMeasure zkConverter_MAC::createCTLine(zkFontFamily const& family,
                                                      zkFontSize const& size,
                                                      zkFontStyle const& style,
                                                      zkString_v3 const& text)
{
    zkplatform::FontHandle const font = createCTFont(family, size, style);
    std::optional<zkplatform::LineMeasure> const line =
        zkplatform::measureLine(*font, toUTF8(text));
    if (!line)
        fail(zkErrorConstants::kNullPointer, __LINE__, "createCTLine");
    return *line;
}

zkplatform::FileSpec zkConverter_MAC::createCFURL(zkString_v3 const& path, long pathStyle)
{
    zkplatform::FileSpec url;
    bool made = false;
    try {
        made = zkplatform::styledPathToPosix(toUTF8(path), static_cast<int>(pathStyle), url.path) ==
               zkplatform::kFileNoError;
    } catch (zkException const&) {
        // no UTF-8 form: no location
    }
    if (!made)
        fail(zkErrorConstants::kNullPointer, __LINE__, "createCFURL", detail("path", path));
    return url;
}

zkConverter_MAC::DataProvider zkConverter_MAC::createCGDataProvider(zkString_v3 const& path,
                                                                    long pathStyle)
{
    zkplatform::FileSpec const url = createCFURL(path, pathStyle);
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (zkplatform::readFileBytes(url.path, *bytes) != zkplatform::kImageOk)
        fail(zkErrorConstants::kNullPointer, __LINE__, "createCGDataProvider");
    return bytes;
}

std::unique_ptr<zkplatform::Pasteboard> zkConverter_MAC::createClipboardRef()
{
    std::unique_ptr<zkplatform::Pasteboard> clipboard;
    try {
        clipboard = std::make_unique<zkplatform::Pasteboard>();
    } catch (std::exception const&) {
        fail(zkErrorConstants::kClipboardError, __LINE__, "createClipboardRef");
    }
    clipboard->synchronize();
    return clipboard;
}

zkConverter_MAC::DataProvider
zkConverter_MAC::createCGDataProvider(zkplatform::Pasteboard const& pasteboard, long imageTypeID)
{
    std::string const typeID = toUTF8(convertImageTypeIDToUTI(imageTypeID));
    std::size_t count = 0;
    if (pasteboard.itemCount(count) != zkplatform::kPasteboardNoError || count == 0)
        fail(zkErrorConstants::kClipboardError, __LINE__, "createCGDataProvider");
    for (std::size_t index = 1; index <= count; ++index) {
        uint32_t item = 0;
        std::vector<std::string> flavors;
        if (pasteboard.itemId(index, item) != zkplatform::kPasteboardNoError ||
            pasteboard.flavors(item, flavors) != zkplatform::kPasteboardNoError)
            fail(zkErrorConstants::kClipboardError, __LINE__, "createCGDataProvider");
        std::string const flavor = conformingFlavor(flavors, typeID);
        if (flavor.empty())
            continue;
        // The data of the chosen flavour is all the provider would hold: when it cannot
        // be read, nothing is kept and the clipboard counts as failed.
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        if (pasteboard.flavorData(item, flavor, *bytes) != zkplatform::kPasteboardNoError)
            fail(zkErrorConstants::kClipboardError, __LINE__, "createCGDataProvider");
        return bytes;
    }
    fail(zkErrorConstants::kClipboardError, __LINE__, "createCGDataProvider");
}

zkString_v3 zkConverter_MAC::convertImageTypeIDToUTI(long imageTypeID)
{
    switch (imageTypeID) {
    case zkImageProperties::kImageFormatUnknown: return zkString_v3("");
    case zkImageProperties::kImageFormatPDF: return zkString_v3("com.adobe.pdf");
    case zkImageProperties::kImageFormatBMP: return zkString_v3("com.microsoft.bmp");
    case zkImageProperties::kImageFormatGIF: return zkString_v3("com.compuserve.gif");
    case zkImageProperties::kImageFormatPNG: return zkString_v3("public.png");
    case zkImageProperties::kImageFormatTIF: return zkString_v3("public.tiff");
    case zkImageProperties::kImageFormatJPG: return zkString_v3("public.jpeg");
    default: return zkString_v3("public.image");
    }
}

bool zkConverter_MAC::isQuickTimeAvailable()
{
    return zkQuickTimeCheck::isVersion64orHigher();
}

} // namespace zkGRAPH
