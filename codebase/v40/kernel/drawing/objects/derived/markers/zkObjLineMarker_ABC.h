#ifndef ZK_OBJ_LINE_MARKER_ABC_H
#define ZK_OBJ_LINE_MARKER_ABC_H

#include <cstdint>
#include <memory>
#include <vector>

#include "zkLineMarkerData.h"
#include "zkObjGeo_ABC.h"
#include "zkOrientation.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"

namespace zkGRAPH {

class zkMarker_ABC;

// The base of the markers repeated along the path of a shape: one marker shape, placed at the
// positions the kind of line marker finds and turned by a fixed angle or along the path.
// Diameter, orientation and units start from the line's settings; the element may set its
// own diameter and orientation.
class zkObjLineMarker_ABC : public zkObjGeo_ABC {
public:
    // Class ids of a numbering of their own, apart from those of the drawing objects.
    static constexpr int32_t kLineMarkerItem = 1;
    static constexpr int32_t kLineMarkerSeries = 2;
    static constexpr int32_t kLineMarkerVertex = 3;

    zkObjLineMarker_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                        zkObjectCounter& counter, zkXMLNode const& node,
                        zkLineMarkerData const& data);
    // A copy holds a clone of the marker shape.
    zkObjLineMarker_ABC(zkObjLineMarker_ABC const& other);
    zkObjLineMarker_ABC& operator=(zkObjLineMarker_ABC const& other);
    ~zkObjLineMarker_ABC() override;

    zkObjLineMarker_ABC* clone() const override = 0;
    // A line marker has no extent of its own: it is drawn inside its shape.
    void calculateBounds(zkRect2D& bounds) const override;

    // The positions of the markers on a path, and one tangent per position.
    virtual std::vector<zkPoint2D> getMarkerPoints(zkPath2D const& path) const = 0;
    virtual std::vector<zkPoint2D> getMarkerPointTangents(zkPath2D const& path) const = 0;

    // "size", "orientation" and "units", then every marker-shape element as the marker.
    void setUp(zkXMLNode const& node);
    // A marker-shape element becomes the marker, the previous one gone first; any other
    // element is left to the base.
    void setMarker(zkXMLNode const& node);

    bool hasMarker() const { return mMarker != nullptr; }
    // kNullPointer without a marker.
    zkMarker_ABC const& getMarker() const;
    zkOrientation const& getOrientation() const { return mData.getOrientation(); }
    long getUnits() const { return mData.getUnits(); }
    // A percentage is a share of the reference length.
    double getDiameter(double refLength) const;

    // The marker's paths at a point, turned about it by the angle in radians; empty without a
    // marker.
    zkPath2D getFillPath(zkPoint2D const& point, double angle) const;
    zkPath2D getStrokePath(zkPoint2D const& point, double angle) const;
    // Turned along the tangent when the orientation is automatic, else by its angle.
    zkPath2D getFillPath(zkPoint2D const& point, zkPoint2D const& tangent) const;
    zkPath2D getStrokePath(zkPoint2D const& point, zkPoint2D const& tangent) const;
    // Turned by the orientation's own angle.
    zkPath2D getFillPath(zkPoint2D const& point) const;
    zkPath2D getStrokePath(zkPoint2D const& point) const;

    // Appends the pairs of position and tangent with neighbours at one position merged into
    // one, and a closed path's last position folded into its first. Lists of unequal length
    // are taken up to the shorter one.
    static void cleanUpPoints(std::vector<zkPoint2D> const& points,
                              std::vector<zkPoint2D> const& tangents,
                              std::vector<zkPoint2D>& outPoints,
                              std::vector<zkPoint2D>& outTangents);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    // An outline of 0.01 or more, and an absolute interval above 0.0005 of its length: so
    // no row holds more than 2001 markers.
    static bool isValidSpacing(double outlineLength, zkLength const& interval);
    // The distances of a row along a length: the indent plus whole intervals, percentages
    // taken of the length, up to its end.
    static std::vector<double> spacedDistances(double length, zkLength const& interval,
                                               zkLength const& indent);

private:
    zkPath2D placed(zkPath2D path, zkPoint2D const& point, double angle) const;
    double angleAlong(zkPoint2D const& tangent) const;

    // Diameter, orientation and units: the line's, read over by the element's own.
    zkLineMarkerData mData;
    std::unique_ptr<zkMarker_ABC> mMarker;
};

} // namespace zkGRAPH

#endif
