#ifndef ZK_LINE_SHAPE_SMOOTH_H
#define ZK_LINE_SHAPE_SMOOTH_H

namespace zkGRAPH {

// A polyline drawn as a smooth curve through its vertices; the factor sets how far the
// curve swings out (0 gives straight segments).
class zkLineShapeSmooth {
public:
    zkLineShapeSmooth() = delete;

    static constexpr double kFactorDefault = 1.0;
    static constexpr double kFactorMin = 0.0;
    static constexpr double kFactorMax = 2.0;
};

} // namespace zkGRAPH

#endif
