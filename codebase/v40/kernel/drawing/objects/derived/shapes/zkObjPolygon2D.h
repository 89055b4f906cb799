#ifndef ZK_OBJ_POLYGON_2D_H
#define ZK_OBJ_POLYGON_2D_H

#include "zkObjShape_ABC.h"
#include "zkShapePoints.h"

namespace zkGRAPH {

// A closed outline through a list of points, joined as its polygon shape says, filled by
// its own fill rule. The points are plain user-space numbers.
class zkObjPolygon2D : public zkObjShape_ABC {
public:
    static constexpr unsigned long kNumOfPointsMin = 2;
    static constexpr unsigned long kNumOfPointsMax = 10000;

    zkObjPolygon2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    zkObjPolygon2D(zkObjPolygon2D const& other);
    zkObjPolygon2D& operator=(zkObjPolygon2D const& other);
    ~zkObjPolygon2D() override;

    zkObjPolygon2D* clone() const override;
    long getClassID() const override { return kPolygon2D; }
    void calculatePath(zkPath2D& path) const override;

    // "points", "shape" and "fill_rule".
    void setUp(zkXMLNode const& node);

    std::vector<zkPoint2D> const& getPoints() const { return mPoints.getPoints(); }
    zkPolygonShape const& getShape() const { return mPoints.getShape(); }
    long getFillRule() const { return mFillRule; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkShapePoints mPoints;
    long mFillRule;
};

} // namespace zkGRAPH

#endif
