#ifndef ZK_SHAPE_POINTS_H
#define ZK_SHAPE_POINTS_H

#include <vector>

#include "zkPoint2D.h"
#include "zkPolygonShape.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkPath2D;
class zkSerialize;
class zkStreamStringOut;
class zkXMLNode;

// The corner points of a polygon or polyline in plain user-space numbers, read from
// "points", and how they are joined, read from "shape": straight by default.
class zkShapePoints {
public:
    zkShapePoints();

    void setUp(zkXMLNode const& node);

    std::vector<zkPoint2D> const& getPoints() const { return mPoints; }
    zkPolygonShape const& getShape() const { return mShape; }

    // Adds the outline from a move through every point, closed or ended as told.
    void addOutline(zkPath2D& path, long lastPointMode) const;

    void addVariables(zkSerialize const& writer, zkStreamStringOut& out) const;
    void addShape(long target, long what, long levels, long indent, zkString_v3 const& path,
                  zkStreamStringOut& out) const;

private:
    std::vector<zkPoint2D> mPoints;
    zkPolygonShape mShape;
};

} // namespace zkGRAPH

#endif
