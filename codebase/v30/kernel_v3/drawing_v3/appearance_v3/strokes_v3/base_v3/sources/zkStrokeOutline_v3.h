/*
 * Declares a stroke outline that copies a path and pen values when built and does its work at the
 * first query. calculateOutlinePaths feeds the path's verbs to the walk methods, which fill the
 * side buffers through the point and corner helpers and hand finished subpaths to
 * addToOutlinePaths. The queries are const but write mutable members, so simultaneous calls on one
 * object need a lock outside it.
 */
#ifndef ZK_STROKE_OUTLINE_V3_H
#define ZK_STROKE_OUTLINE_V3_H

#include <vector>

#include "zkPath2D.h"
#include "zkPenEssentials_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The region a pen covers when it follows a path, as fillable paths: an open subpath gives
// one contour with caps (non-zero rule), a closed one its two sides (even-odd rule). The
// thickness is centred on the path. Computed on first use and kept.
class zkStrokeOutline_v3 {
public:
    // Verbs of the side buffers, kept apart from those of zkPath2D, which the walk translates by
    // name. Their order matters: range checks up to kVerbCounterClockwiseArcTo decide whether a
    // verb is known.
    static constexpr long kVerbClose = 1;
    static constexpr long kVerbMoveTo = 2;
    static constexpr long kVerbLineTo = 3;
    static constexpr long kVerbQuadraticTo = 4;
    static constexpr long kVerbCubicTo = 5;
    static constexpr long kVerbClockwiseArcTo = 6;
    static constexpr long kVerbCounterClockwiseArcTo = 7;

    zkStrokeOutline_v3(zkPath2D const& path, zkPenEssentials_v3 const& pen);
    zkStrokeOutline_v3(zkStrokeOutline_v3 const& other) = default;
    zkStrokeOutline_v3& operator=(zkStrokeOutline_v3 const& other);
    ~zkStrokeOutline_v3();

    void calculateOutlinePaths() const;
    unsigned long getNumOfOutlines() const;
    zkPath2D const& getOutlinePath(unsigned long i) const;
    void calculateBounds() const;
    zkRect2D const& getOutlineBounds() const;

    void outlineRegularPoint(zkPoint2D const& p, zkPoint2D const& d, zkPoint2D& out1,
                             zkPoint2D& out2) const;
    bool intersectLines(zkPoint2D const& p, zkPoint2D const& d, zkPoint2D const& q,
                        zkPoint2D const& e, zkPoint2D& out) const;
    bool hasKink(zkPoint2D const& d0, zkPoint2D const& d1) const;
    // p1 is the corner and p0 the start of the leg arriving along d0. Both side buffers must
    // already end at p1, or nothing is added.
    void outlineCornerPoint(zkPoint2D const& p0, zkPoint2D const& p1, zkPoint2D const& p2,
                            zkPoint2D const& d0, zkPoint2D const& d1) const;
    void completeOutline(zkPoint2D const& start, zkPoint2D const& startDirection,
                         zkPoint2D const& end, zkPoint2D const& endDirection) const;
    void addToOutlinePaths(std::vector<zkPoint2D> const& points, std::vector<long> const& verbs,
                           long fillRule) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    struct WalkState;

    void clearBuffers() const;
    void appendBoth(zkPoint2D const& p, zkPoint2D const& d, long verb) const;
    void moveOuterToMiter(bool outerIsSide1, zkPoint2D const& innerCorner, zkPoint2D const& d0,
                          zkPoint2D const& d1, zkPoint2D const& ao, zkPoint2D const& bo) const;
    void appendEndCap(zkPoint2D const& end, zkPoint2D const& endDirection) const;
    void appendSide2Backwards() const;
    void appendStartCap(zkPoint2D const& start, zkPoint2D const& startDirection) const;

    void walkMove(WalkState& s, zkPoint2D const& p) const;
    void walkLine(WalkState& s, zkPoint2D const& q) const;
    void walkCurve(WalkState& s, std::vector<zkPoint2D> const& controls,
                   zkPoint2D const& end) const;
    void walkClose(WalkState& s) const;
    void finishOpenSubpath(WalkState& s) const;
    void beginAfterClose(WalkState& s) const;
    std::vector<zkPoint2D> getOffsetControls(WalkState const& s,
                                             std::vector<zkPoint2D> const& polygon,
                                             std::vector<zkPoint2D> const& legs,
                                             bool side1) const;

    zkPath2D mPath;
    // Half the pen thickness; also the radius of round joins and caps.
    double mOutdent;
    long mLineCapStart;
    long mLineCapEnd;
    long mLineJoin;
    double mMiterLimit;
    // Work buffers for the subpath being walked, with the verbs of each side below. The points of
    // a side must match the number its verbs take. They are empty again once calculateOutlinePaths
    // returns.
    mutable std::vector<zkPoint2D> mOutlinePoints1;
    mutable std::vector<zkPoint2D> mOutlinePoints2;
    mutable std::vector<long> mOutlineVerbs1;
    mutable std::vector<long> mOutlineVerbs2;
    mutable std::vector<zkPath2D> mOutlinePaths;
    // mBounds depends on the outlines, so it counts only while both flags are false.
    mutable bool mDoRecalcOutlines;
    mutable zkRect2D mBounds;
    mutable bool mDoRecalcBounds;
};

} // namespace zkGRAPH

#endif
