#ifndef ZK_IMAGE_MAPPING_H
#define ZK_IMAGE_MAPPING_H

#include <cstdint>

#include "zkAlignment2D.h"
#include "zkAppearanceIdentity.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"

namespace zkGRAPH {

// How a picture is fitted into a box: its size there (kept, fitted inside, covering,
// stretched, or kept and repeated) and where it is anchored by its alignment.
class zkImageMapping {
public:
    static constexpr int32_t kAdjustNone = 0;
    static constexpr int32_t kAdjustUniform = 1;
    static constexpr int32_t kAdjustUniformFill = 2;
    static constexpr int32_t kAdjustFill = 3;
    static constexpr int32_t kAdjustTile = 4;
    static constexpr int32_t kNumOfAdjustConst = 5;
    static constexpr char const* kAdjustNames[kNumOfAdjustConst] = {"none", "uniform",
                                                                    "uniformfill", "fill", "tile"};
    static constexpr int32_t kAdjustDefault = kAdjustFill;
    static constexpr int32_t kAlignXDefault = zkAlignment2D::cCenter();
    static constexpr int32_t kAlignYDefault = zkAlignment2D::cCenter();

    // Sizes below this are nothing to fit or to step by.
    static constexpr double kSizeMin = 0.001;

    zkImageMapping(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this value's settings
    // and counter.
    zkImageMapping(zkImageMapping const& other) = default;
    zkImageMapping& operator=(zkImageMapping const& other) = default;
    ~zkImageMapping();

    zkImageMapping* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    long getAlignX() const { return mAlignX; }
    long getAlignY() const { return mAlignY; }
    long getAdjust() const { return mAdjust; }
    bool doTile() const { return mAdjust == kAdjustTile; }

    // The size the picture is drawn at. Fitting by proportions needs a box and a picture of
    // some size: with a side below kSizeMin the picture keeps its own size.
    zkSize2D getDestinationSize(zkRect2D const& rect, zkSize2D const& imageSize) const;
    // The top-left corner of the drawn picture (of the first tile: stepped back by whole
    // tiles to the box's left and top edges, where the drawn size allows a step).
    zkPoint2D getAnchorPoint(zkRect2D const& rect, zkSize2D const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    int32_t mAlignX;
    int32_t mAlignY;
    int32_t mAdjust;
};

} // namespace zkGRAPH

#endif
