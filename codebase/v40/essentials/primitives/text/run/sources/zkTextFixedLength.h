#ifndef ZK_TEXT_FIXED_LENGTH_H
#define ZK_TEXT_FIXED_LENGTH_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The length a run is fitted into, and how: by the spacing, or by the glyph size too.
class zkTextFixedLength {
public:
    // No length (-1), adjusting the spacing only.
    zkTextFixedLength();
    zkTextFixedLength(double length, bool doAdjustSpacing, bool doAdjustGlyphSize);
    zkTextFixedLength(zkTextFixedLength const& other);
    zkTextFixedLength& operator=(zkTextFixedLength const& other);
    ~zkTextFixedLength();

    double getFixedLength() const { return mFixedLength; }
    bool getDoAdjustSpacing() const { return mDoAdjustSpacing; }
    bool getDoAdjustGlyphSize() const { return mDoAdjustGlyphSize; }
    // A length of 0 or less is none.
    bool hasFixedLength() const { return mFixedLength > 0.0; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mFixedLength;
    bool mDoAdjustSpacing;
    bool mDoAdjustGlyphSize;
};

} // namespace zkGRAPH

#endif
