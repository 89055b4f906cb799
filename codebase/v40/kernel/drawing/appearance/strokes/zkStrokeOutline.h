#ifndef ZK_STROKE_OUTLINE_H
#define ZK_STROKE_OUTLINE_H

#include <cstdint>
#include <vector>

#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

class zkStroke;

// The area a stroke covers, as shapes to fill: for every sub-path one closed outline offset
// by half the thickness to both sides, with joins at its corners and caps at the ends of an
// open sub-path (one contour, non-zero), or the outer and inner contour of a closed one
// (even-odd). Curves stay curves of their degree, their controls where the offset control
// legs meet. Outlines and bounds are computed on first use and kept.
class zkStrokeOutline {
public:
    static constexpr int32_t kVerbClose = 1;
    static constexpr int32_t kVerbMoveTo = 2;
    static constexpr int32_t kVerbLineTo = 3;
    static constexpr int32_t kVerbQuadraticTo = 4;
    static constexpr int32_t kVerbCubicTo = 5;
    // Arcs of half the thickness about the corner or end they turn around.
    static constexpr int32_t kVerbClockwiseArcTo = 6;
    static constexpr int32_t kVerbCounterClockwiseArcTo = 7;

    // Caps, join and miter limit come from a basic or wave pen, square, miter and 10
    // otherwise. kNullPointer for no stroke.
    zkStrokeOutline(zkPath2D const& path, zkStroke const* stroke);
    zkStrokeOutline(zkStrokeOutline const& other) = default;
    zkStrokeOutline& operator=(zkStrokeOutline const& other) = default;
    ~zkStrokeOutline();

    unsigned long getNumOfOutlines() const;
    // kIndexOutOfRange from the number of outlines on.
    zkPath2D const& getOutlinePath(unsigned long index) const;
    // The union of every outline's bounds.
    zkRect2D const& getOutlineBounds() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    struct Walk;

    void calculateOutlinePaths() const;
    void calculateBounds() const;
    void outlineRegularPoint(zkPoint2D const& p, zkPoint2D const& d, zkPoint2D& out1,
                             zkPoint2D& out2) const;
    static bool intersectLines(zkPoint2D const& p1, zkPoint2D const& d1, zkPoint2D const& p2,
                               zkPoint2D const& d2, zkPoint2D& out);
    void outlineCornerPoint(zkPoint2D const& p0, zkPoint2D const& p1, zkPoint2D const& p2,
                            zkPoint2D const& d0, zkPoint2D const& d1) const;
    void completeOutline(zkPoint2D const& s, zkPoint2D const& ds, zkPoint2D const& e,
                         zkPoint2D const& de) const;
    void addToOutlinePaths(std::vector<zkPoint2D> const& points,
                           std::vector<long> const& verbs, long fillRule) const;

    // The walk's steps for one verb of the path.
    void walkLine(Walk& walk, zkPoint2D const& q) const;
    void walkQuadratic(Walk& walk, zkPoint2D const& c, zkPoint2D const& e) const;
    void walkCubic(Walk& walk, zkPoint2D const& c1, zkPoint2D const& c2,
                   zkPoint2D const& e) const;
    void walkClose(Walk& walk) const;
    void finishOpen(Walk const& walk) const;
    // Where the offset lines of two legs meet on one side, or, for parallel legs, the
    // offset of the control point they share.
    zkPoint2D controlPoint(zkPoint2D const& a, zkPoint2D const& da, zkPoint2D const& b,
                           zkPoint2D const& db, zkPoint2D const& shared, bool isSide1) const;
    void push(bool isSide1, zkPoint2D const& p, long verb) const;
    void pushOffsets(zkPoint2D const& p, zkPoint2D const& d, long verb) const;

    zkPath2D mPath;
    double mOutdent;
    int32_t mLineCapStart;
    int32_t mLineCapEnd;
    int32_t mLineJoin;
    double mMiterLimit;
    mutable std::vector<zkPoint2D> mOutlinePoints1;
    mutable std::vector<zkPoint2D> mOutlinePoints2;
    mutable std::vector<long> mOutlineVerbs1;
    mutable std::vector<long> mOutlineVerbs2;
    mutable std::vector<zkPath2D> mOutlinePaths;
    mutable bool mDoRecalcOutlines;
    mutable zkRect2D mBounds;
    mutable bool mDoRecalcBounds;
};

} // namespace zkGRAPH

#endif
