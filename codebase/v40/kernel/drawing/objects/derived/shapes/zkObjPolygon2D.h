#ifndef ZK_OBJ_POLYGON_2D_H
#define ZK_OBJ_POLYGON_2D_H

namespace zkGRAPH {

// A closed polygon through its points.
class zkObjPolygon2D {
public:
    zkObjPolygon2D() = delete;

    static constexpr unsigned long kNumOfPointsMin = 2;
    static constexpr unsigned long kNumOfPointsMax = 10000;
};

} // namespace zkGRAPH

#endif
