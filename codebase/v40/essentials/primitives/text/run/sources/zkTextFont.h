#ifndef ZK_TEXT_FONT_H
#define ZK_TEXT_FONT_H

#include <vector>

#include "zkFontFamily.h"
#include "zkFontMetrics.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The font of a run: family, size and style, with the metrics measured for exactly them.
class zkTextFont {
public:
    static constexpr char const* kDefaultFontFamily = "Arial";
    static constexpr double kDefaultFontSize = 10.0;

    // Arial, 10 points, plain.
    zkTextFont();
    zkTextFont(zkFontFamily const& family, zkFontSize const& size, zkFontStyle const& style);
    zkTextFont(zkTextFont const& other);
    zkTextFont& operator=(zkTextFont const& other);
    ~zkTextFont();

    zkFontFamily const& getFontFamily() const { return mFontFamily; }
    zkFontSize const& getFontSize() const { return mFontSize; }
    zkFontStyle const& getFontStyle() const { return mFontStyle; }
    zkFontMetrics const& getFontMetrics() const { return mFontMetrics; }

    // The typographic width; the font is made afresh for each text.
    double getStringWidth(zkString_v3 const& text) const;
    // From the top of the font to the bottom of its descent, x from the baseline's start;
    // empty for an empty text.
    zkRect2D getBounds(zkString_v3 const& text) const;
    // One rectangle per glyph text, all at x 0 with the font's ascent and height.
    void getGlyphBounds(std::vector<zkString_v3> const& glyphs,
                        std::vector<zkRect2D>& bounds) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkFontFamily mFontFamily;
    zkFontSize mFontSize;
    zkFontStyle mFontStyle;
    zkFontMetrics mFontMetrics;
};

} // namespace zkGRAPH

#endif
