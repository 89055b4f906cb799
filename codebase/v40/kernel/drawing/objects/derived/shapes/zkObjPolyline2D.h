#ifndef ZK_OBJ_POLYLINE_2D_H
#define ZK_OBJ_POLYLINE_2D_H

namespace zkGRAPH {

// An open line through its points.
class zkObjPolyline2D {
public:
    zkObjPolyline2D() = delete;

    static constexpr unsigned long kNumOfPointsMin = 2;
    static constexpr unsigned long kNumOfPointsMax = 10000;
};

} // namespace zkGRAPH

#endif
