#ifndef ZK_OBJ_POLYLINE_2D_H
#define ZK_OBJ_POLYLINE_2D_H

#include "zkObjShape_ABC.h"
#include "zkShapePoints.h"

namespace zkGRAPH {

// An open outline through a list of points, joined as its polygon shape says. The points are
// plain user-space numbers.
class zkObjPolyline2D : public zkObjShape_ABC {
public:
    static constexpr unsigned long kNumOfPointsMin = 2;
    static constexpr unsigned long kNumOfPointsMax = 10000;

    zkObjPolyline2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                    zkXMLNode const& node);
    zkObjPolyline2D(zkObjPolyline2D const& other);
    zkObjPolyline2D& operator=(zkObjPolyline2D const& other);
    ~zkObjPolyline2D() override;

    zkObjPolyline2D* clone() const override;
    long getClassID() const override { return kPolyline2D; }
    void calculatePath(zkPath2D& path) const override;

    // "points", "shape".
    void setUp(zkXMLNode const& node);

    std::vector<zkPoint2D> const& getPoints() const { return mPoints.getPoints(); }
    zkPolygonShape const& getShape() const { return mPoints.getShape(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkShapePoints mPoints;
};

} // namespace zkGRAPH

#endif
