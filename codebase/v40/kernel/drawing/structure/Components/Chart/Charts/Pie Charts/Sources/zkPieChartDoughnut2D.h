#ifndef ZKPIECHARTDOUGHNUT2D_H
#define ZKPIECHARTDOUGHNUT2D_H

#include "zkPath2D.h"
#include "zkPieChartSlice2D_ABC.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// The slice of a flat doughnut: the piece of the ring between the outer ellipse and the
// hole's, from the start angle over the arc. The outline runs along the outer arc and back
// along the inner one; a slice too short to draw as an arc on the outer frame becomes a
// radial line at its start.
class zkPieChartDoughnut2D : public zkPieChartSlice2D_ABC {
public:
    zkPieChartDoughnut2D(const zkRect2D& outerBounds, const zkRect2D& innerBounds,
                         double startAngle, double arcAngle);
    zkPieChartDoughnut2D(const zkPieChartDoughnut2D& other);
    zkPieChartDoughnut2D& operator=(const zkPieChartDoughnut2D& other);
    ~zkPieChartDoughnut2D() override;

    zkPieChartSlice_ABC* clone() const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkPaint_OLD* borderPaint,
                    const zkPaint_OLD* linePaint, const zkPaint_OLD* fillPaint,
                    const std::vector<long>& flags) const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkShadow_OLD* shadow,
                    const std::vector<long>& flags) const override;

    const zkRect2D& getOuterBounds() const { return mOuterBounds; }
    const zkRect2D& getInnerBounds() const { return mInnerBounds; }
    long getOuterArcType() const { return mOuterArcType; }
    long getInnerArcType() const { return mInnerArcType; }
    const zkPath2D& getPath() const { return mPath; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    void setUp();

    zkRect2D mOuterBounds;
    zkRect2D mInnerBounds;
    long mOuterArcType;
    long mInnerArcType;
    zkPath2D mPath;
};

} // namespace zkGRAPH

#endif
