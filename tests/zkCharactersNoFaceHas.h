#ifndef ZK_CHARACTERS_NO_FACE_HAS_H
#define ZK_CHARACTERS_NO_FACE_HAS_H

// Characters that no installed face has, as fontconfig (the configuration the process would read,
// FONTCONFIG_FILE included) answers: a test of what a text shows for such a character asks here
// rather than assume which fonts a machine has (a CJK or Ethiopic face comes with many packages).
// Private-use characters from U+E000 on, and code points that Unicode leaves unassigned.

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

namespace zkCharactersNoFaceHasDetail {

// Every character some installed face has.
inline FcCharSet* coveredCharacters()
{
    FcCharSet* covered = FcCharSetCreate();
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
    FcFontSet* fonts = config != nullptr ? FcFontList(config, all, objects) : nullptr;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch)
            FcCharSetMerge(covered, characters, nullptr);
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    if (config != nullptr)
        FcConfigDestroy(config);
    return covered;
}

inline std::u32string uncovered(std::vector<char32_t> const& candidates, std::size_t count)
{
    FcCharSet* covered = coveredCharacters();
    std::u32string found;
    for (char32_t c : candidates)
        if (found.size() < count && !FcCharSetHasChar(covered, c))
            found.push_back(c);
    FcCharSetDestroy(covered);
    return found;
}

} // namespace zkCharactersNoFaceHasDetail

// `count` private-use characters that no installed face has, in order (fewer only where faces
// cover nearly all of the private-use area).
inline std::u32string privateUseCharactersNoFaceHas(std::size_t count)
{
    std::vector<char32_t> candidates;
    for (char32_t c = 0xE000; c <= 0xF8FF; ++c)
        candidates.push_back(c);
    return zkCharactersNoFaceHasDetail::uncovered(candidates, count);
}

// An unassigned code point that no installed face has (a face may map one regardless); 0 when
// every one of these is mapped.
inline char32_t unassignedCharacterNoFaceHas()
{
    // Gaps in the Greek, Armenian and Hebrew blocks that no version of Unicode has assigned.
    std::u32string const found = zkCharactersNoFaceHasDetail::uncovered(
        {0x0378, 0x0379, 0x0380, 0x0381, 0x0382, 0x0383, 0x038B, 0x038D, 0x03A2, 0x0530, 0x0557, 0x0558, 0x05C8}, 1);
    return found.empty() ? 0 : found[0];
}

// Whether no installed face has any of the characters.
inline bool noFaceHasAny(std::u32string const& characters)
{
    return zkCharactersNoFaceHasDetail::uncovered(std::vector<char32_t>(characters.begin(), characters.end()),
                                                  characters.size())
               .size() == characters.size();
}

// The character's UTF-8 and UTF-16 (a BMP character is one unit).
inline std::string utf8Of(char32_t c)
{
    FcChar8 bytes[FC_UTF8_MAX_LEN];
    int const length = FcUcs4ToUtf8(FcChar32(c), bytes);
    return std::string(reinterpret_cast<char const*>(bytes), std::size_t(length));
}

inline std::u16string utf16Of(char32_t c)
{
    if (c < 0x10000)
        return std::u16string(1, char16_t(c));
    c -= 0x10000;
    return {char16_t(0xD800 + (c >> 10)), char16_t(0xDC00 + (c & 0x3FF))};
}

#endif
