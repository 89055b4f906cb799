#ifndef ZK_PATTERN_HATCHING_LINE_H
#define ZK_PATTERN_HATCHING_LINE_H

#include <memory>

#include "zkAppearanceIdentity.h"
#include "zkLength.h"
#include "zkPath2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

class zkSize2D;
class zkStroke;

// One family of parallel lines of a hatching: their angle, the gap between neighbours and
// the offset of the family. The lines are anchored in user space, line k at the distance
// offset + k * gap from the origin along the lines' normal, so two shapes hatched alike show
// continuous lines. Each family is drawn with a stroke of its own: its "stroke" child, or
// one read from the family's own element.
class zkPatternHatchingLine {
public:
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kGapValueMin = -100000.0;
    static constexpr double kGapValueMax = 100000.0;
    static constexpr double kGapValueDefault = 0.1;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOffsetValueMin = -100000.0;
    static constexpr double kOffsetValueMax = 100000.0;
    static constexpr double kOffsetValueDefault = 0.0;
    static constexpr long kOffsetTypeDefault = zkLength::kUnitNumber;

    // The narrowest gap drawn, and the most lines one rectangle gets: a wider rectangle
    // widens the gap rather than growing the path without bound.
    static constexpr double kGapDrawnMin = 0.1;
    static constexpr double kNumOfLinesMax = 100000.0;

    zkPatternHatchingLine(zkSettings const& settings, zkObjectCounter& counter,
                          zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this line's settings
    // and counter.
    zkPatternHatchingLine(zkPatternHatchingLine const& other);
    zkPatternHatchingLine& operator=(zkPatternHatchingLine const& other);
    ~zkPatternHatchingLine();

    zkPatternHatchingLine* clone() const;

    void setUp(zkXMLNode const& node);
    void setStroke(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    // Radians: the lines run along (cos, sin) of it.
    double getAngle() const { return mAngle; }
    double getGap() const { return mGap.getLength(mRefLength); }
    double getOffset() const { return mOffset.getLength(mRefLength); }
    bool hasStroke() const { return mStroke != nullptr; }
    // kNullPointer without a stroke.
    zkStroke const& getStroke() const;

    // The reference length of percentages: the size's normalised diagonal. The stroke keeps
    // its own.
    void setRefSize(zkSize2D const& size);

    // One move and line per line crossing the rectangle, each spanning it, in order of
    // distance along the normal; non-zero fill rule. A line may lie on the nearest corner,
    // none on the farthest.
    zkPath2D getHatchingPath(zkRect2D const& rect) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    double mAngle;
    zkLength mGap;
    zkLength mOffset;
    std::unique_ptr<zkStroke> mStroke;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
