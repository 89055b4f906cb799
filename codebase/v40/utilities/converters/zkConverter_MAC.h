#ifndef ZK_CONVERTER_MAC_H
#define ZK_CONVERTER_MAC_H

#include <string>

#include <zkplatform/font.h>
#include <zkplatform/textline.h>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkFontFamily;
class zkFontSize;
class zkFontStyle;

// Where engine values become values of the platform's text layer.
class zkConverter_MAC {
public:
    zkConverter_MAC() = delete;

    // The text's UTF-8 bytes, as the text layer takes them.
    static std::string toUTF8(zkString_v3 const& text);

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
};

} // namespace zkGRAPH

#endif
