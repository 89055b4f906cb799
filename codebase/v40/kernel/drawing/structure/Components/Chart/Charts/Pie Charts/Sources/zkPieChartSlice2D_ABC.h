#ifndef ZKPIECHARTSLICE2D_ABC_H
#define ZKPIECHARTSLICE2D_ABC_H

#include "zkPieChartSlice_ABC.h"

namespace zkGRAPH {

// The base of the flat slice shapes: a type of its own, nothing more.
class zkPieChartSlice2D_ABC : public zkPieChartSlice_ABC {
public:
    zkPieChartSlice2D_ABC(double startAngle, double arcAngle);
    zkPieChartSlice2D_ABC(const zkPieChartSlice2D_ABC& other);
    zkPieChartSlice2D_ABC& operator=(const zkPieChartSlice2D_ABC& other);
    ~zkPieChartSlice2D_ABC() override;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

protected:
    // The two passes of a flat shape, whose outline is one path: filled and bordered as the
    // flags ask when it is an arc; a spoke (an arc too short to draw) is only stroked, in
    // the fill paint when the slice has no border. Bounds are those of the whole ellipse.
    void addOutline(zkLayer_OLD& layer, const zkPath2D& outline, bool isArcOutline,
                    const zkRect2D& bounds, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                    const std::vector<long>& flags) const;
    // The outline moved by the shadow's offsets in the shadow's paint; the bounds move with
    // it, so that a paint laid out on them lies under the shadow.
    void addOutlineShadow(zkLayer_OLD& layer, const zkPath2D& outline, bool isArcOutline,
                          const zkRect2D& bounds, const zkStroke_OLD* borderStroke,
                          const zkShadow_OLD* shadow, const std::vector<long>& flags) const;
};

} // namespace zkGRAPH

#endif
