#ifndef ZK_CONVERTER_MAC_H
#define ZK_CONVERTER_MAC_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <zkplatform/files.h>
#include <zkplatform/font.h>
#include <zkplatform/pasteboard.h>
#include <zkplatform/quartz_geometry.h>
#include <zkplatform/textline.h>

#include "zkString_v3.h"
#include "zkUTF16String.h"

namespace zkGRAPH {

class zkFontFamily;
class zkFontSize;
class zkFontStyle;
class zkPoint2D;
class zkRect2D;
class zkSize2D;
class zkTransform2D;

// Where engine values become values of the platform layers and back. Every operation whose
// name begins with "create" hands the caller an object it owns. Failures throw zkException
// with the operation's name as the function.
class zkConverter_MAC {
public:
    // A width and a height as the drawing layer's sizes hold them (its rectangles carry
    // theirs inside).
    struct Size {
        double width = 0.0;
        double height = 0.0;
    };

    // Bytes that stay alive as long as any holder keeps the reference.
    using DataProvider = std::shared_ptr<std::vector<uint8_t> const>;

    zkConverter_MAC() = delete;

    // ---- geometry of the drawing layer ----
    static zkplatform::DrawPoint toPoint(zkPoint2D const& point);
    static Size toSize(zkSize2D const& size);
    // Width x, height y.
    static Size toSize(zkPoint2D const& point);
    // Origin (left, top).
    static zkplatform::DrawRect toRect(zkRect2D const& rect);
    static zkplatform::DrawRect toRect(zkPoint2D const& origin, zkSize2D const& size);
    static zkplatform::DrawRect toRect(double x, double y, double width, double height);
    // At the origin (0, 0).
    static zkplatform::DrawRect toRect(double width, double height);
    static zkplatform::DrawRect toRect(zkSize2D const& size);
    // The layer's shear terms have the opposite sign of the engine's.
    static zkplatform::DrawTransform toTransform(zkTransform2D const& transform);

    // The text's UTF-8 bytes, as the text layer takes them.
    static std::string toUTF8(zkString_v3 const& text);

    // ---- texts and platform strings ----
    // The text's characters; an empty text gives an empty string. A text without a UTF-8
    // form (a lone surrogate) throws kNullPointer with the detail "string".
    static std::unique_ptr<zkUTF16String> createCFString(zkString_v3 const& text);
    // The zero-terminated bytes read as UTF-8; null or bytes that are no UTF-8 throw
    // kNullPointer.
    static std::unique_ptr<zkUTF16String> createCFString(char const* text);
    // A length byte and at most 255 bytes, read as UTF-8; failures as above.
    static std::unique_ptr<zkUTF16String> createCFString(unsigned char const* pascalString);

    // The units start .. start + length - 1 of the string. A length running past the end
    // stops there (the largest value with start 0 means the whole string); a start at or
    // past the end gives the empty text.
    // As UTF-8: a lone surrogate becomes "?".
    static zkString_v3 fromCFStringToUTF8(zkUTF16String const& string, unsigned long start,
                                          unsigned long length);
    static zkString_v3 fromCFStringToUTF16(zkUTF16String const& string, unsigned long start,
                                           unsigned long length);
    // One narrow character per Mac OS Roman byte; a character without one throws
    // kStringFailure.
    static zkString_v3 fromCFStringToMacOSRoman(zkUTF16String const& string,
                                                unsigned long start, unsigned long length);

    // ---- length-prefixed texts ----
    // Writes the text as UTF-8 behind its length byte and returns that byte; a text that
    // needs more than 255 bytes or more than bufferSize bytes in all (or a null buffer)
    // throws kOutOfMemory.
    static unsigned char toPascalString(zkString_v3 const& text, unsigned char* buffer,
                                        unsigned long bufferSize);
    static zkString_v3 fromPascalString(unsigned char const* pascalString);

    // ---- fonts and lines ----
    // The first family of the list that is installed, at the size in points; bold and
    // italic are asked for together, then bold alone, then italic alone, and a family
    // without such a face keeps its plain face. When no name is installed, the system
    // font without style. Never fails.
    static zkplatform::FontHandle createCTFont(zkFontFamily const& family,
                                               zkFontSize const& size,
                                               zkFontStyle const& style);

    // The typographic measure of the text set in the font made as above; a text the
    // layer cannot measure throws kNullPointer naming "createCTLine".
    static zkplatform::LineMeasure createCTLine(zkFontFamily const& family,
                                                zkFontSize const& size,
                                                zkFontStyle const& style,
                                                zkString_v3 const& text);

    // ---- files and the clipboard ----
    // Path styles of createCFURL.
    static constexpr long kPathStylePOSIX = zkplatform::kPathStylePosix;
    static constexpr long kPathStyleHFS = zkplatform::kPathStyleHFS;
    static constexpr long kPathStyleWindows = zkplatform::kPathStyleWindows;

    // The file location the path names (whether or not anything is there); a path the file
    // layer refuses, or an unknown style, throws kNullPointer with the detail "path".
    static zkplatform::FileSpec createCFURL(zkString_v3 const& path, long pathStyle);
    // The bytes of the file at the path; a file that cannot be read throws kNullPointer.
    static DataProvider createCGDataProvider(zkString_v3 const& path, long pathStyle);

    // The system clipboard, brought up to date; kClipboardError when it cannot be reached.
    static std::unique_ptr<zkplatform::Pasteboard> createClipboardRef();
    // The data of the first flavour, over the items in order, that conforms to the image
    // type's identifier. No item, no such flavour, or a flavour whose data cannot be read
    // throws kClipboardError. The pasteboard stays the caller's.
    static DataProvider createCGDataProvider(zkplatform::Pasteboard const& pasteboard,
                                             long imageTypeID);

    // ---- lookups ----
    // The uniform type identifier of an image format id of zkImageProperties: empty for
    // the unknown format, "public.image" for formats without one of their own.
    static zkString_v3 convertImageTypeIDToUTI(long imageTypeID);
    // True when the media toolkit answers with version 6.4 final or later.
    static bool isQuickTimeAvailable();
};

} // namespace zkGRAPH

#endif
