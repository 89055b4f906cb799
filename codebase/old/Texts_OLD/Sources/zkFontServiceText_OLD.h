#ifndef ZKFONTSERVICETEXT_OLD_H
#define ZKFONTSERVICETEXT_OLD_H

#include "zkFontService_OLD.h"

namespace zkplatform {
struct TextStyle;
}

// The font service of the text layer: its family table, font ids, styles and line
// measuring. Devices that draw with a style of this service read the layer's style back.
class zkFontServiceText_OLD : public zkFontService_OLD {
public:
    // Families, ids, faces and metrics stay the same for the life of the process.
    bool keepsResolvedFonts() const override;
    bool familyExists(const std::string& utf8Name) const override;
    std::string systemFamily() const override;
    std::string applicationFamily() const override;
    std::uint32_t lookupFontId(const std::string& utf8Name) const override;
    int createStyle(std::uint32_t fontId, float size, const Color* color, short styleBits,
                    std::unique_ptr<Style>& style) const override;
    int getMetrics(const Style& style, float* ascent, float* descent,
                   float* leading) const override;
    int measureLine(const Style* style, const char16_t* text, std::size_t offset,
                    std::size_t length, std::size_t total, LineBounds& bounds) const override;

    // The text layer's style behind a style of this service; null for any other style.
    static const zkplatform::TextStyle* getTextStyle(const Style* style);
};

#endif
