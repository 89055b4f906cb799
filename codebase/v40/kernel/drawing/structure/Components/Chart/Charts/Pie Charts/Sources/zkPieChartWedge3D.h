#ifndef ZKPIECHARTWEDGE3D_H
#define ZKPIECHARTWEDGE3D_H

#include "zkPieChartSlice3D_ABC.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// The slice of a pie with depth: a wedge of its bottom ellipse extruded upwards by the depth
// offset into a bottom, a top, two radial side walls and the rim between the two ellipses.
// The rim is stored once, cut at the turning points; each face builder adds one path.
//
// The face pass adds the faces back to front in an order fixed per arc type; an opaque fill
// leaves out the faces the slice hides itself. A slice whose rim holds both turning points
// is drawn in two calls, the second after every other slice (doSplitArc).
class zkPieChartWedge3D : public zkPieChartSlice3D_ABC {
public:
    zkPieChartWedge3D(const zkRect2D& bounds, double startAngle, double arcAngle,
                      const zkPoint2D& depthOffset, const zkPoint2D& depthExplodeOffset);
    zkPieChartWedge3D(const zkPieChartWedge3D& other);
    zkPieChartWedge3D& operator=(const zkPieChartWedge3D& other);
    ~zkPieChartWedge3D() override;

    zkPieChartSlice_ABC* clone() const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkPaint_OLD* borderPaint,
                    const zkPaint_OLD* linePaint, const zkPaint_OLD* fillPaint,
                    const std::vector<long>& flags) const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkShadow_OLD* shadow,
                    const std::vector<long>& flags) const override;
    bool doSplitArc() const override;

    const zkRect2D& getBounds() const { return mBounds; }
    const zkPoint2D& getMidPoint() const { return mMidPoint; }
    // The arc type and pieces of this wedge on its own frame; the base's forms answer for any
    // frame and arc type.
    using zkPieChartSlice_ABC::getArcType;
    using zkPieChartSlice_ABC::getArcSegmentAngles;
    long getArcType() const { return mArcType; }
    const std::vector<double>& getArcSegmentAngles() const { return mArcSegmentAngles; }
    const zkPieArcPoints& getArcPoints() const { return mArcPoints; }

    // The face builders; each adds one path (a split top with a border adds two).
    void addTop(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                const std::vector<long>& flags, long segment) const;
    void addBottom(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                   const std::vector<long>& flags, long segment) const;
    void addFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                  const std::vector<long>& flags, bool atBeginningOfArc) const;
    void addBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                 const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                 const std::vector<long>& flags, bool atBeginningOfArc) const;
    void addArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                const std::vector<long>& flags, long segment) const;
    void addSmallArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                     const std::vector<long>& flags) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    void setUp();
    const zkPoint2D& getFirstRimPoint() const;
    const zkPoint2D& getLastRimPoint() const;
    // A side wall at the start or end angle, painted as the given face.
    void addSide(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                 const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                 const std::vector<long>& flags, const zkPoint2D& rimPoint, short face,
                 bool atBeginningOfArc) const;

    zkRect2D mBounds;
    zkPoint2D mMidPoint;
    long mArcType;
    std::vector<double> mArcSegmentAngles;
    zkPieArcPoints mArcPoints;
};

} // namespace zkGRAPH

#endif
