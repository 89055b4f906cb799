#ifndef ZKPIECHARTWEDGE2D_H
#define ZKPIECHARTWEDGE2D_H

#include "zkPath2D.h"
#include "zkPieChartSlice2D_ABC.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// The slice of a flat pie: a wedge of the ellipse in its frame, closed through the centre;
// a slice too short to draw as an arc becomes a single spoke from the rim to the centre.
class zkPieChartWedge2D : public zkPieChartSlice2D_ABC {
public:
    zkPieChartWedge2D(const zkRect2D& bounds, double startAngle, double arcAngle);
    zkPieChartWedge2D(const zkPieChartWedge2D& other);
    zkPieChartWedge2D& operator=(const zkPieChartWedge2D& other);
    ~zkPieChartWedge2D() override;

    zkPieChartSlice_ABC* clone() const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkPaint_OLD* borderPaint,
                    const zkPaint_OLD* linePaint, const zkPaint_OLD* fillPaint,
                    const std::vector<long>& flags) const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkShadow_OLD* shadow,
                    const std::vector<long>& flags) const override;

    const zkRect2D& getBounds() const { return mBounds; }
    // The arc type of this wedge on its own frame; the base's form classifies the arc on any
    // frame.
    using zkPieChartSlice_ABC::getArcType;
    long getArcType() const { return mArcType; }
    const zkPath2D& getPath() const { return mPath; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    void setUp();

    zkRect2D mBounds;
    long mArcType;
    zkPath2D mPath;
};

} // namespace zkGRAPH

#endif
