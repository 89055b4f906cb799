#ifndef ZK_OBJ_LINE_MARKER_SERIES_H
#define ZK_OBJ_LINE_MARKER_SERIES_H

#include "zkLength.h"
#include "zkLineMarkerSpacing.h"
#include "zkObjLineMarker_ABC.h"

namespace zkGRAPH {

// Markers repeated along a shape's whole outline, across its sub-paths: the first at an
// indent from the start, the others an interval apart. An interval may not be zero, and an
// outline too short or an interval too dense for it carries no markers.
class zkObjLineMarkerSeries : public zkObjLineMarker_ABC {
public:
    static constexpr double kIntervalLengthDefault = 1.0;
    static constexpr double kIntervalLengthMin = 0.0005;
    static constexpr double kIntervalLengthMax = 10000.0;
    static constexpr long kIntervalTypeDefault = zkLength::kUnitPercent;
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr double kIndentLengthMin = 0.0;
    static constexpr double kIndentLengthMax = 10000.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;

    zkObjLineMarkerSeries(zkObj_ABC const* parent, zkSettings const& settings,
                          zkObjectCounter& counter, zkXMLNode const& node,
                          zkLineMarkerData const& data);
    zkObjLineMarkerSeries(zkObjLineMarkerSeries const& other);
    zkObjLineMarkerSeries& operator=(zkObjLineMarkerSeries const& other);
    ~zkObjLineMarkerSeries() override;

    zkObjLineMarkerSeries* clone() const override;
    long getClassID() const override { return kLineMarkerSeries; }
    // In order of their distance from the outline's start; one tangent per point.
    std::vector<zkPoint2D> getMarkerPoints(zkPath2D const& path) const override;
    std::vector<zkPoint2D> getMarkerPointTangents(zkPath2D const& path) const override;

    void setUp(zkXMLNode const& node);

    // An outline of 0.01 or more, and an absolute interval above 0.0005 of its length.
    bool isValidInterval(zkPath2D const& path) const;
    // Against the reference length; the placement does not use them.
    double getInterval() const;
    double getIndent() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<double> distancesOn(zkPath2D const& path) const;

    zkLineMarkerSpacing mSpacing;
};

} // namespace zkGRAPH

#endif
