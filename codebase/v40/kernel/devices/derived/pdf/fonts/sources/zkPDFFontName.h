#ifndef ZKPDFFONTNAME_H
#define ZKPDFFONTNAME_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The identity of a font request: the family as the drawing gives it, the two style flags and
// the lower-case keys by which standard fonts, built-in metrics and font files are found. A key
// is the key base (the lower-cased family, a few common families folded onto the standard ones)
// followed by a style suffix; the second key spells the bold styles as font files name them.
// The keys are always those the family and flags give: every setter derives them again.
class zkPDFFontName {
public:
    static wchar_t const* const kDefaultFontFamily;
    static char const* const kStyleKeysRegular[2];
    static char const* const kStyleKeysBold[2];
    static char const* const kStyleKeysItalic[2];
    static char const* const kStyleKeysBoldItalic[2];

    zkPDFFontName();
    zkPDFFontName(zkString_v3 const& family, bool isBold, bool isItalic);
    zkPDFFontName(zkPDFFontName const& other) = default;
    zkPDFFontName& operator=(zkPDFFontName const& other) = default;
    ~zkPDFFontName() = default;

    bool operator==(zkPDFFontName const& other) const;
    bool operator!=(zkPDFFontName const& other) const;

    zkString_v3 getFontFamily() const;
    zkString_v3 getFontKeyBase() const;
    zkString_v3 getFontKey() const;
    zkString_v3 getFontKey2() const;
    bool getIsBold() const;
    bool getIsItalic() const;
    bool isRegular() const;
    // The second key differs from the first exactly for the two bold styles.
    bool hasFontKey2() const;

    void setFontFamily(zkString_v3 const& family);
    void setIsBold(bool isBold);
    void setIsItalic(bool isItalic);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void setUpFontKeys();

    zkString_v3 mFontFamily;
    zkString_v3 mFontKeyBase;
    zkString_v3 mFontKey;
    zkString_v3 mFontKey2;
    bool mIsBold;
    bool mIsItalic;
};

} // namespace zkGRAPH

#endif
