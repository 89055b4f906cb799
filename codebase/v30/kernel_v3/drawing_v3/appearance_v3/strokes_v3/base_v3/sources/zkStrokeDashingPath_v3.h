#ifndef ZK_STROKE_DASHING_PATH_V3_H
#define ZK_STROKE_DASHING_PATH_V3_H

#include <vector>

#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Cuts a path into its dashes for a plain list of lengths (dash, gap, dash, gap, ...) and a
// starting phase. Every dash becomes an open subpath of its own; curve pieces stay curves
// of the same degree. The pattern runs on across segments, corners, closes and subpaths.
// A list that cannot advance (a total of about zero, a negative or non-finite entry) is
// taken as solid: the pattern is emptied and paths pass through unchanged.
class zkStrokeDashingPath_v3 {
public:
    // Relative arc-length error (of the whole curve) at which the cut search stops.
    static constexpr double kCutTolerance = 0.01;
    static constexpr double kCutDamping = 0.5;
    // The damped search converges in a few steps on sane curves; this bounds the rest.
    static constexpr unsigned long kMaxCutSteps = 50;
    // A piece longer than this many pattern lengths is drawn whole: its dashes could not
    // be told apart anyway, and cutting it would take unbounded time and memory.
    static constexpr double kMaxPatternRepeatsPerPiece = 100000.0;

    zkStrokeDashingPath_v3(std::vector<double> const& segments, double phase);
    zkStrokeDashingPath_v3(zkStrokeDashingPath_v3 const& other);
    zkStrokeDashingPath_v3& operator=(zkStrokeDashingPath_v3 const& other) = delete;
    ~zkStrokeDashingPath_v3();

    void subdivide(zkPath2D& path);
    void subdivideLine(zkPoint2D const& a, zkPoint2D const& b);
    void subdividePolygon(std::vector<zkPoint2D> const& points);
    void subdivideQuadraticBezier(zkPoint2D const& a, zkPoint2D const& control,
                                  zkPoint2D const& b);
    void subdivideCubicBezier(zkPoint2D const& a, zkPoint2D const& control1,
                              zkPoint2D const& control2, zkPoint2D const& b);

    unsigned long getSegmentIndex() const;
    void calculateSegmentSums();
    void calculatePatternLength();

    std::vector<double> const& getSegments() const { return mSegments; }
    double getPatternLength() const { return mPatternLength; }
    double getPhase() const { return mPhase; }
    zkPath2D const& getPath() const { return mPath; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Where a piece starts in the pattern: the entry, the distance from the piece start to
    // that entry's end, and whether the piece starts inside a dash.
    struct Cursor {
        unsigned long index;
        double distance;
        bool inDash;
    };

    bool isSolid() const { return mSegments.empty(); }
    bool isTooFineFor(double pieceLength) const;
    void acceptOrMakeSolid(double phase);
    Cursor startPiece() const;
    bool doesDashBeginAtStart(Cursor const& cursor) const;
    void nextEntry(Cursor& cursor) const;
    void advancePhase(double pieceLength);
    void cutLine(zkPoint2D const& a, zkPoint2D const& b);
    template <class Curve>
    void cutCurve(Curve const& curve, zkPoint2D const& startTangent,
                  zkPoint2D const& endTangent);
    template <class Curve>
    double findCut(Curve const& curve, zkPoint2D const& startTangent, double distance,
                   double length, double lowest) const;

    std::vector<double> mSegments;
    std::vector<double> mSegmentSums;
    bool mIsStartPoint;
    double mPatternLength;
    double mPhase;
    zkPath2D mPath;
};

} // namespace zkGRAPH

#endif
