/*
 * Holds the values that place and draw one set of parallel lines, with read access through getters
 * and changes through setUp or assignment. The static lookups can be called without an item and
 * supply the predefined spacing and angle.
 */
#ifndef ZK_PATTERN_HATCHING_ITEM_V3_H
#define ZK_PATTERN_HATCHING_ITEM_V3_H

#include "zkMetadata_v3.h"
#include "zkStroke_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// One family of parallel hatching lines: stroke, spacing, direction and phase.
class zkPatternHatchingItem_v3 {
public:
    // Smallest spacing used for drawing. It keeps the division by the spacing in getHatchingPath
    // away from zero.
    static constexpr double kMinOffset = 0.1;

    zkPatternHatchingItem_v3();
    zkPatternHatchingItem_v3(zkStroke_v3 const& stroke, double offset, double angle,
                             double origin);
    zkPatternHatchingItem_v3(unsigned long index, unsigned long item, zkStroke_v3 const& stroke);
    explicit zkPatternHatchingItem_v3(zkXMLNode const& node);
    zkPatternHatchingItem_v3(zkPatternHatchingItem_v3 const& other);
    zkPatternHatchingItem_v3& operator=(zkPatternHatchingItem_v3 const& other);
    ~zkPatternHatchingItem_v3();

    zkStroke_v3 const& getStroke() const { return mStroke; }
    double getOffset() const { return mOffset; }
    double getAngle() const { return mAngle; }
    double getOrigin() const { return mOrigin; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }

    void setUp(zkXMLNode const& node);

    static double getPredefinedHatchingOffset(unsigned long index);
    static double getPredefinedHatchingAngle(unsigned long index, unsigned long item);

    // Hatching items are never compared: two of them are always different.
    bool operator==(zkPatternHatchingItem_v3 const&) const { return false; }
    bool operator!=(zkPatternHatchingItem_v3 const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkStroke_v3 mStroke;
    // Distance between neighbouring lines, measured at right angles to them.
    double mOffset;
    // Direction of the lines in radians, as it goes straight to sin and cos.
    double mAngle;
    // Phase at right angles to the lines: they lie at mOrigin + k * mOffset for whole k, so origin
    // 2 and spacing 6 give -4, 2, 8 and so on.
    double mOrigin;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
