#ifndef ZKPIECHARTSLICE3D_ABC_H
#define ZKPIECHARTSLICE3D_ABC_H

#include <memory>
#include <vector>

#include "zkPieChartSlice_ABC.h"
#include "zkPoint2D.h"

class zkPath2D_OLD;

namespace zkGRAPH {

class zkPath2D;
class zkStreamStringOut;
class zkRect2D;
class zkSerialize;

// A rim cut at the turning points: one list per piece, the start point and then two control
// points and an end point per cubic Bezier segment; a rim too short to draw holds one point.
using zkPieArcPoints = std::vector<std::vector<zkPoint2D>>;

// The base of the slice shapes with depth. The frame a shape is given is that of its bottom
// ellipse; its top lies minus the depth offset away. Every face is painted through the face
// rules here: the side walls and the hidden rims darker, the visible rims shaded by angle.
class zkPieChartSlice3D_ABC : public zkPieChartSlice_ABC {
public:
    // Faces.
    static constexpr short kTop = 1;
    static constexpr short kBottom = 2;
    static constexpr short kFront = 3;
    static constexpr short kBack = 4;
    static constexpr short kOuterArcFront = 5;
    static constexpr short kOuterArcBack = 6;
    static constexpr short kInnerArcFront = 7;
    static constexpr short kInnerArcBack = 8;
    // Which stored arc pieces a face covers.
    static constexpr long kArcSegmentIgnore = -1;
    static constexpr long kArcSegmentAll = 0;
    static constexpr long kArcSegment1 = 1;
    static constexpr long kArcSegment2 = 2;
    static constexpr long kArcSegment3 = 3;
    static constexpr long kArcSegment12 = 12;
    static constexpr long kArcSegment23 = 23;
    // The side wall at the start angle; its negation selects the wall at the end angle.
    static constexpr bool kAtBeginningOfArc = true;
    static constexpr double kDefaultDarkenFactors[5] = {0.2, 0.4, 0.5, 0.6, 0.8};
    static constexpr float kSideDarkenFactor = 0.2f;

    zkPieChartSlice3D_ABC(double startAngle, double arcAngle, const zkPoint2D& depthOffset,
                          const zkPoint2D& depthExplodeOffset);
    zkPieChartSlice3D_ABC(const zkPieChartSlice3D_ABC& other);
    zkPieChartSlice3D_ABC& operator=(const zkPieChartSlice3D_ABC& other);
    ~zkPieChartSlice3D_ABC() override;

    virtual void setBorderStroke(short face, const zkStroke_OLD* stroke, zkPath2D_OLD& path) const;
    virtual void setBorderPaint(short face, const zkPaint_OLD* paint, zkPath2D_OLD& path) const;
    virtual void setFillPaint(short face, const zkPaint_OLD* paint, zkPath2D_OLD& path) const;

    const zkPoint2D& getDepthOffset() const { return mDepthOffset; }
    const zkPoint2D& getDepthExplodeOffset() const { return mDepthExplodeOffset; }
    const std::vector<double>& getDarkenProfile() const { return mDarkenProfile; }

    static long getArcStartIndex(long segment);
    static unsigned long getNumOfArcSegments(long segment, unsigned long numOfStored);
    // The darken factor of the profile at an angle; the profile turned by half a circle for
    // an inner rim, which faces the other way.
    double getDarkenFactor(double angle, bool isOuterFront) const;
    // A rim face's shading from the start to the end of the slice: outer front rims are
    // lightest at the bottom of the pie, inner back rims at its top.
    void setArcPaint(long face, const zkPaint_OLD* paint, zkPath2D_OLD& path) const;
    // The small vertical shift of a split top's cut edge, so that the two parts overlap
    // instead of leaving a hairline; less for a translucent paint, which would show it.
    zkPoint2D getTopNudgeOffset(const zkPaint_OLD* fillPaint) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

protected:
    // The darken profile, one factor per sixteenth of the circle and a closing entry.
    void setUp();
    // The rim of this slice on a frame, by its arc type and the lengths of its pieces.
    void storeArcPoints(const zkRect2D& frame, long arcType, const std::vector<double>& pieces,
                        zkPieArcPoints& lists) const;
    // The cubic segments of a list, every point moved by shift; backwards runs from the last
    // point to the first. A list of one point adds nothing.
    static void addForwards(zkPath2D& path, const std::vector<zkPoint2D>& list,
                            const zkPoint2D& shift);
    static void addBackwards(zkPath2D& path, const std::vector<zkPoint2D>& list,
                             const zkPoint2D& shift);
    // The band of a wall between the rim piece at the base and its twin on the top.
    void addWall(zkPath2D& path, const std::vector<zkPoint2D>& list) const;
    // A top face: the filled outline, bordered unless the top is split. A split top's border
    // runs along the open outline `border` instead, which leaves out the edge where the top
    // was cut; that outline is laid out on the top's bounds when `boundBorder` is set or its
    // paint is a radial gradient.
    void addTopFace(zkLayer_OLD& layer, const zkPath2D& outline, const zkPath2D& border,
                    const zkRect2D& bounds, bool boundBorder, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                    const std::vector<long>& flags) const;
    // A radial gradient cannot continue across a face seen edge-on: such a face takes a solid
    // paint of one of its colours. Null for any other paint, which is used as it is.
    static std::unique_ptr<zkPaint_OLD> solidOfLastColor(const zkPaint_OLD* paint);
    static std::unique_ptr<zkPaint_OLD> solidAt(const zkPaint_OLD* paint, float offset);
    // A radial gradient seen along a side wall: a linear gradient of the given angle showing
    // its colours from offset `from` (at the wall's inner end) to 1 (at the rim), or the
    // other way round. Null for any other paint.
    static std::unique_ptr<zkPaint_OLD> linearOfRadial(const zkPaint_OLD* paint, double angle,
                                                       double from, bool reversed);
    // One line per stored point: name(list,point) and the point to three decimals.
    static void serializePoints(const zkSerialize& writer, zkStreamStringOut& out,
                                const char* name, const zkPieArcPoints& lists);

private:
    zkPoint2D mDepthOffset;
    zkPoint2D mDepthExplodeOffset;
    std::vector<double> mDarkenProfile;
};

} // namespace zkGRAPH

#endif
