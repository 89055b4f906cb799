#ifndef ZK_TOOLTIP_ANCHOR_H
#define ZK_TOOLTIP_ANCHOR_H

#include <cstdint>
#include <memory>

#include "zkAlignment2D.h"
#include "zkAppearanceIdentity.h"
#include "zkLength.h"
#include "zkLocation2D.h"
#include "zkPoint2D.h"

namespace zkGRAPH {

class zkObjTooltipMarker;

// Where a tooltip's labels stand: at the object, at the mouse, at the object's border or at
// given coordinates, aligned to that spot and set off from it by a gap, with a marker on it.
// Relative gaps resolve against the reference size last given.
class zkTooltipAnchor {
public:
    static constexpr int32_t kPositionAutomatic = 0;
    static constexpr int32_t kPositionMouse = 1;
    static constexpr int32_t kPositionBorder = 2;
    static constexpr int32_t kNumOfPositionConst = 3;
    static constexpr int32_t kPositionDefault = kPositionAutomatic;
    static constexpr char const* kPositionNames[kNumOfPositionConst] = {"auto", "mouse",
                                                                        "border"};

    static constexpr int32_t kLabelAlignXDefault = zkAlignment2D::cCenter();
    static constexpr int32_t kLabelAlignYDefault = zkAlignment2D::cTop();
    static constexpr double kLabelGapXLengthDefault = 0.0;
    static constexpr long kLabelGapXTypeDefault = zkLength::kAutomatic;
    static constexpr double kLabelGapYLengthDefault = 0.0;
    static constexpr long kLabelGapYTypeDefault = zkLength::kAutomatic;

    zkTooltipAnchor(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkTooltipAnchor(zkTooltipAnchor const& other);
    zkTooltipAnchor& operator=(zkTooltipAnchor const& other);
    ~zkTooltipAnchor();

    zkTooltipAnchor* clone() const;

    // "position", the label alignments and gaps, then the last "tooltip_marker" child.
    void setUp(zkXMLNode const& node);
    void setMarker(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    zkLocation2D const& getPosition() const { return mPosition; }
    long getLabelAlignX() const { return mLabelAlignX; }
    long getLabelAlignY() const { return mLabelAlignY; }
    double getLabelGapX() const { return mLabelGapX.getLength(mRefLengthX); }
    double getLabelGapY() const { return mLabelGapY.getLength(mRefLengthY); }
    bool hasMarker() const { return mMarker != nullptr; }
    // kNullPointer without one.
    zkObjTooltipMarker const& getMarker() const;
    long getAnchorType() const { return mAnchorType; }
    zkPoint2D const& getAnchorCoords() const { return mAnchorCoords; }
    zkPoint2D const& getLabelGaps() const { return mLabelGaps; }

    // The gaps' reference lengths; neither the position nor the marker is told.
    void setRefSize(zkSize2D const& size);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    zkLocation2D mPosition;
    int32_t mLabelAlignX;
    int32_t mLabelAlignY;
    zkLength mLabelGapX;
    zkLength mLabelGapY;
    std::unique_ptr<zkObjTooltipMarker> mMarker;
    int32_t mAnchorType;
    zkPoint2D mAnchorCoords;
    zkPoint2D mLabelGaps;
    double mRefLengthX;
    double mRefLengthY;
};

} // namespace zkGRAPH

#endif
