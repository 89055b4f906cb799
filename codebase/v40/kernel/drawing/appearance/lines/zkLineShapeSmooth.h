#ifndef ZK_LINE_SHAPE_SMOOTH_H
#define ZK_LINE_SHAPE_SMOOTH_H

#include "zkLineShape_ABC.h"

namespace zkGRAPH {

// A polyline drawn as a smooth curve through its vertices; the factor sets how far the
// curve swings out (0 gives straight segments).
class zkLineShapeSmooth : public zkLineShape_ABC {
public:
    static constexpr double kFactorMin = 0.0;
    static constexpr double kFactorMax = 2.0;
    static constexpr double kFactorDefault = 1.0;

    zkLineShapeSmooth(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    zkLineShapeSmooth(zkLineShapeSmooth const& other) = default;
    zkLineShapeSmooth& operator=(zkLineShapeSmooth const& other) = default;
    ~zkLineShapeSmooth() override;

    zkLineShapeSmooth* clone() const override;
    long getClassID() const override { return kSmooth; }

    void setUp(zkXMLNode const& node);
    double getFactor() const { return mFactor; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mFactor;
};

} // namespace zkGRAPH

#endif
