#ifndef ZK_FONT_METRICS_H
#define ZK_FONT_METRICS_H

#include <zkplatform/font.h>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkFontFamily;
class zkFontSize;
class zkFontStyle;

// A font measured once: ascent, descent and leading of a line of one blank, and the font
// kept to measure string widths later. Copies share the (immutable) font.
class zkFontMetrics {
public:
    // A placeholder: all values 0 and no font.
    zkFontMetrics();
    zkFontMetrics(zkFontFamily const& family, zkFontSize const& size, zkFontStyle const& style);
    zkFontMetrics(zkFontMetrics const& other);
    zkFontMetrics& operator=(zkFontMetrics const& other);
    ~zkFontMetrics();

    // Replaces the font and all five values; a font the text layer cannot measure throws
    // kNullPointer and keeps the old values.
    void calculateMetrics(zkFontFamily const& family, zkFontSize const& size,
                          zkFontStyle const& style);

    double getAscent() const { return mAscent; }
    double getDescent() const { return mDescent; }
    double getLeading() const { return mLeading; }
    double getStringHeight() const { return mStringHeight; }
    double getLineHeight() const { return mLineHeight; }

    // The typographic width of the text in the measured font; 0 without a font.
    double getStringWidth(zkString_v3 const& text) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mAscent;
    double mDescent;
    double mLeading;
    double mStringHeight;
    double mLineHeight;
    zkplatform::FontHandle mCTFont;
};

} // namespace zkGRAPH

#endif
