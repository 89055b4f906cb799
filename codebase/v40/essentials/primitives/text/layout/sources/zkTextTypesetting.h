#ifndef ZK_TEXT_TYPESETTING_H
#define ZK_TEXT_TYPESETTING_H

#include "zkString_v3.h"

namespace zkGRAPH {

class zkTextTruncation;

// The typesetting limits of a text: maximum width and height, and where and with which
// glyph it is cut. Adjusting and truncating are not done here yet.
class zkTextTypesetting {
public:
    // Without a truncation: at the tail with the ellipsis U+2026.
    zkTextTypesetting(double maxWidth, double maxHeight, zkTextTruncation const* truncation);
    zkTextTypesetting(zkTextTypesetting const& other);
    zkTextTypesetting& operator=(zkTextTypesetting const& other);
    ~zkTextTypesetting();

    double getMaxWidth() const { return mMaxWidth; }
    double getMaxHeight() const { return mMaxHeight; }
    long getTruncatePosition() const { return mTruncatePosition; }
    zkString_v3 const& getEllipsisGlyph() const { return mEllipsisGlyph; }

    void adjust();
    void truncate();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mMaxWidth;
    double mMaxHeight;
    long mTruncatePosition;
    zkString_v3 mEllipsisGlyph;
};

} // namespace zkGRAPH

#endif
