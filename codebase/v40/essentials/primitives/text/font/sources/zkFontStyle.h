#ifndef ZK_FONT_STYLE_H
#define ZK_FONT_STYLE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// Five independent style flags of a font; subscript and superscript may both be set.
class zkFontStyle {
public:
    static constexpr int32_t kPlain = 0;
    static constexpr int32_t kBold = 1;
    static constexpr int32_t kItalic = 2;
    static constexpr int32_t kUnderline = 3;
    static constexpr int32_t kSubscript = 4;
    static constexpr int32_t kSuperscript = 5;
    static constexpr int32_t kNumOfStyleConst = 6;
    static constexpr int32_t kStyleDefault = kPlain;

    static constexpr int32_t kFlagBold = 0;
    static constexpr int32_t kFlagItalic = 1;
    static constexpr int32_t kFlagUnderline = 2;
    static constexpr int32_t kFlagSubscript = 3;
    static constexpr int32_t kFlagSuperscript = 4;

    // A lookup table only: the words that setStyle accepts differ.
    static constexpr char const* kStyleNames[kNumOfStyleConst] = {"plain",     "bold", "italic",
                                                                  "underline", "sub",  "super"};

    zkFontStyle();
    // One flag from a style constant; 0 and every unknown value give plain.
    explicit zkFontStyle(long style);
    // Plain, then setStyle(text).
    explicit zkFontStyle(zkString_v3 const& text);
    zkFontStyle(zkFontStyle const& other);
    zkFontStyle& operator=(zkFontStyle const& other);
    ~zkFontStyle();

    zkFontStyle* clone() const;

    void setPlain();
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setSubscript(bool on);
    void setSuperscript(bool on);
    // The flags of the words "bold", "italic", "underline", "subscript" and "superscript"
    // in any case, separated by white space or ";"; other words are ignored, and a
    // character the markup tokenizer refuses ends the reading.
    void setStyle(zkString_v3 const& text);

    bool isPlain() const { return mStyleFlags == 0; }
    bool isBold() const { return isSet(kFlagBold); }
    bool isItalic() const { return isSet(kFlagItalic); }
    bool isUnderline() const { return isSet(kFlagUnderline); }
    bool isSubscript() const { return isSet(kFlagSubscript); }
    bool isSuperscript() const { return isSet(kFlagSuperscript); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool isSet(int32_t flag) const { return (mStyleFlags >> flag) & 1u; }
    void setFlag(int32_t flag, bool on);

    uint32_t mStyleFlags;
};

} // namespace zkGRAPH

#endif
