#ifndef ZKPIECHARTDOUGHNUT3D_H
#define ZKPIECHARTDOUGHNUT3D_H

#include "zkPieChartSlice3D_ABC.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// The slice of a doughnut with depth: a ring segment seen from above, made of a top, a
// bottom, the outer wall, the inner wall (the wall of the hole) and two radial sides. Both
// rims are stored once, cut at the turning points; on the smaller inner frame a piece next
// to a turning point may be too short to count, so the inner rim can have fewer pieces.
//
// The face pass adds the faces back to front in an order fixed per outer arc type, mapping
// the inner pieces onto the outer ones; an opaque fill leaves out what the slice hides.
class zkPieChartDoughnut3D : public zkPieChartSlice3D_ABC {
public:
    zkPieChartDoughnut3D(const zkRect2D& outerBounds, const zkRect2D& innerBounds,
                         double startAngle, double arcAngle, const zkPoint2D& depthOffset,
                         const zkPoint2D& depthExplodeOffset);
    zkPieChartDoughnut3D(const zkPieChartDoughnut3D& other);
    zkPieChartDoughnut3D& operator=(const zkPieChartDoughnut3D& other);
    ~zkPieChartDoughnut3D() override;

    zkPieChartSlice_ABC* clone() const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkPaint_OLD* borderPaint,
                    const zkPaint_OLD* linePaint, const zkPaint_OLD* fillPaint,
                    const std::vector<long>& flags) const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkStroke_OLD* lineStroke, const zkShadow_OLD* shadow,
                    const std::vector<long>& flags) const override;
    bool doSplitArc() const override;

    const zkRect2D& getOuterBounds() const { return mOuterBounds; }
    const zkRect2D& getInnerBounds() const { return mInnerBounds; }
    long getOuterArcType() const { return mOuterArcType; }
    long getInnerArcType() const { return mInnerArcType; }
    const std::vector<double>& getOuterArcSegmentAngles() const { return mOuterArcSegmentAngles; }
    const std::vector<double>& getInnerArcSegmentAngles() const { return mInnerArcSegmentAngles; }
    const zkPieArcPoints& getOuterArcPoints() const { return mOuterArcPoints; }
    const zkPieArcPoints& getInnerArcPoints() const { return mInnerArcPoints; }

    // The face builders, each adding one path (a split top with a border adds two).
    void addTop(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                const std::vector<long>& flags, long outerSegment, long innerSegment) const;
    void addBottom(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                   const std::vector<long>& flags) const;
    void addOuterArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                     const std::vector<long>& flags, long segment) const;
    void addInnerArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                     const std::vector<long>& flags, long segment) const;
    void addFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                  const std::vector<long>& flags, bool atBeginningOfArc) const;
    void addBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                 const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                 const std::vector<long>& flags, bool atBeginningOfArc) const;
    void addSmallArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                     const std::vector<long>& flags) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    void setUp();
    // One wall band; face by which half of the pie the slice lies in.
    void addBand(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                 const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                 const std::vector<long>& flags, const std::vector<zkPoint2D>& list, short face,
                 const zkPaint_OLD* solidFill, const zkPaint_OLD* solidBorder) const;
    void addSide(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                 const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                 const std::vector<long>& flags, short face, bool atBeginningOfArc) const;
    // How far along a radial gradient laid on the outer frame the side's inner end lies.
    double getInnerOffset(const zkPaint_OLD* paint, const zkPoint2D& inner,
                          const zkPoint2D& outer) const;

    zkRect2D mOuterBounds;
    zkRect2D mInnerBounds;
    long mOuterArcType;
    long mInnerArcType;
    std::vector<double> mOuterArcSegmentAngles;
    std::vector<double> mInnerArcSegmentAngles;
    zkPieArcPoints mOuterArcPoints;
    zkPieArcPoints mInnerArcPoints;
};

} // namespace zkGRAPH

#endif
