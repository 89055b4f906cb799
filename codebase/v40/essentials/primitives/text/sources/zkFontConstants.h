#ifndef ZK_FONT_CONSTANTS_H
#define ZK_FONT_CONSTANTS_H

#include <string>

namespace zkGRAPH {

// The old generation's font vocabulary: style bits, the names that stand for the system and
// the application font, what to do when a family is missing, and the default font.
class zkFontConstants {
public:
    // Style bits; a style is their bitwise or.
    static constexpr short kPlain = 0;
    static constexpr short kBold = 1;
    static constexpr short kItalic = 2;
    static constexpr short kUnderline = 4;

    static inline const std::wstring kSystemFontName = L"systemfont";
    static inline const std::wstring kApplicationFontName = L"applfont";

    // Missing-font handling.
    static constexpr short kUseDefaults = 0;
    static constexpr short kThrowError = 1;

    static float getDefaultSize();
    static short getDefaultStyle();
    static std::wstring getDefaultName();

    zkFontConstants() = delete;
};

} // namespace zkGRAPH

#endif
