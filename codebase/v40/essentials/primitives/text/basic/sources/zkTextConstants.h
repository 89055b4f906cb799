#ifndef ZK_TEXT_CONSTANTS_H
#define ZK_TEXT_CONSTANTS_H

#include <cstdint>

namespace zkGRAPH {

// Attribute ids of the text model: keys of the run's paints and strokes and the indices
// of their change flags.
class zkTextConstants {
public:
    zkTextConstants() = delete;

    static constexpr int32_t kAttributeIDFontFamilyName = 0;
    static constexpr int32_t kAttributeIDFontStyle = 1;
    static constexpr int32_t kAttributeIDFontStyleIsPlain = 2;
    static constexpr int32_t kAttributeIDFontStyleIsBold = 3;
    static constexpr int32_t kAttributeIDFontStyleIsItalic = 4;
    static constexpr int32_t kAttributeIDFontStyleIsUnderline = 5;
    static constexpr int32_t kAttributeIDFontSize = 6;

    static constexpr int32_t kAttributeIDPaintFill = 0;
    static constexpr int32_t kAttributeIDPaintBorder = 1;
    static constexpr int32_t kAttributeIDPaintBackground = 2;
    static constexpr int32_t kAttributeIDPaintEffects = 3;

    static constexpr int32_t kAttributeIDStrokeBorder = 0;

    // Flag i marks the i-th kerning list (word spacings, horizontal, vertical, rotation
    // offsets), whatever the names say.
    static constexpr int32_t kAttributeIDKerningWordSpacing = 0;
    static constexpr int32_t kAttributeIDKerningGlyphSpacing = 1;
    static constexpr int32_t kAttributeIDKerningHOffset = 2;
    static constexpr int32_t kAttributeIDKerningVOffset = 3;

    static constexpr double kNoMaxWidth = -1.0;

    static constexpr int32_t kHAlignLeft = 1;
    static constexpr int32_t kHAlignCenter = 2;
    static constexpr int32_t kHAlignRight = 3;

    static constexpr int32_t kVAlignTop = 1;
    static constexpr int32_t kVAlignCenter = 2;
    static constexpr int32_t kVAlignBottom = 3;
    static constexpr int32_t kVAlignBaseline = 4;

    static constexpr int32_t kTabAlignLeft = 1;
    static constexpr int32_t kTabAlignCenter = 2;
    static constexpr int32_t kTabAlignRight = 3;
    static constexpr int32_t kTabAlignOnGlyph = 4;

    static constexpr int32_t kAdjustNone = 0;
    static constexpr int32_t kAdjustAutomatic = 1;
    static constexpr int32_t kAdjustUserDefined = 2;
};

} // namespace zkGRAPH

#endif
