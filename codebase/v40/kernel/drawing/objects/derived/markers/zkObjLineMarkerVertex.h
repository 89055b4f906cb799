#ifndef ZK_OBJ_LINE_MARKER_VERTEX_H
#define ZK_OBJ_LINE_MARKER_VERTEX_H

#include <vector>

#include "zkLength.h"
#include "zkLineMarkerSpacing.h"
#include "zkObjLineMarker_ABC.h"

namespace zkGRAPH {

// Markers piece by piece along a shape's outline: every straight segment, closing ones
// included, and every run of quadratic or of cubic segments is a piece with a row of its
// own, from an indent on every interval. With the defaults the markers sit on the vertices,
// a vertex shared by two pieces reported by both. An interval may not be zero.
class zkObjLineMarkerVertex : public zkObjLineMarker_ABC {
public:
    static constexpr double kIntervalLengthDefault = 1.0;
    static constexpr double kIntervalLengthMin = 0.0005;
    static constexpr double kIntervalLengthMax = 10000.0;
    static constexpr long kIntervalTypeDefault = zkLength::kUnitPercent;
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr double kIndentLengthMin = 0.0;
    static constexpr double kIndentLengthMax = 10000.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
    // The kinds of piece.
    static constexpr long kTypeUndefined = -1;
    static constexpr long kTypeLine = 1;
    static constexpr long kTypeQuadraticBezier = 2;
    static constexpr long kTypeCubicBezier = 3;

    zkObjLineMarkerVertex(zkObj_ABC const* parent, zkSettings const& settings,
                          zkObjectCounter& counter, zkXMLNode const& node,
                          zkLineMarkerData const& data);
    zkObjLineMarkerVertex(zkObjLineMarkerVertex const& other);
    zkObjLineMarkerVertex& operator=(zkObjLineMarkerVertex const& other);
    ~zkObjLineMarkerVertex() override;

    zkObjLineMarkerVertex* clone() const override;
    long getClassID() const override { return kLineMarkerVertex; }
    // Piece by piece in outline order, within a piece by distance; one tangent per point.
    std::vector<zkPoint2D> getMarkerPoints(zkPath2D const& path) const override;
    std::vector<zkPoint2D> getMarkerPointTangents(zkPath2D const& path) const override;

    void setUp(zkXMLNode const& node);

    // An outline of 0.01 or more, and an absolute interval above 0.0005 of its length.
    bool isValidInterval(zkPath2D const& path) const;
    // Against the reference length; the placement does not use them.
    double getInterval() const;
    double getIndent() const;

    // Append the places of one piece of the kind: its points, then their directions. A piece
    // under 0.01 long, or with too few points for its kind, has none.
    void evaluatePoint(long type, std::vector<zkPoint2D> const& piece,
                       std::vector<zkPoint2D>& result) const;
    void evaluateTangent(long type, std::vector<zkPoint2D> const& piece,
                         std::vector<zkPoint2D>& result) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    using zkEvaluate = void (zkObjLineMarkerVertex::*)(long, std::vector<zkPoint2D> const&,
                                                       std::vector<zkPoint2D>&) const;
    std::vector<zkPoint2D> walk(zkPath2D const& path, zkEvaluate evaluate) const;
    void evaluate(long type, std::vector<zkPoint2D> const& piece, bool tangents,
                  std::vector<zkPoint2D>& result) const;

    zkLineMarkerSpacing mSpacing;
};

} // namespace zkGRAPH

#endif
