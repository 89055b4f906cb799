#ifndef ZKPIECHARTSLICE_ABC_H
#define ZKPIECHARTSLICE_ABC_H

#include <memory>
#include <vector>

#include "zkString_v3.h"

class zkGObject_OLD;
class zkLayer_OLD;
class zkPath2D_OLD;
class zkPaint_OLD;
class zkShadow_OLD;
class zkStroke_OLD;
class zkUserSettings;

namespace zkGRAPH {

class zkPath2D;
class zkRect2D;

// One slice of a pie as a shape: its angles, the classification of its arc by the quadrants
// it touches, and the reading of the four flags the pie chart hands to every drawing call.
//
// Angles are radians, 0 at the top of the ellipse, growing clockwise on the page (y down):
// the point at angle t of an ellipse with centre (cx, cy), width w and height h is
// (cx + w/2 sin t, cy - h/2 cos t). The slice runs clockwise from its start over its arc.
// The turning points of the ellipse, where a rim passes from the back to the front, are
// pi/2 and 3pi/2.
//
// The flags are {drawing flag (1 fill, 2 border, 3 both), outline flag, front part, split
// top}. A shape adds old path objects to a layer, which keeps its own copies.
class zkPieChartSlice_ABC {
public:
    // Positions in the flags.
    static constexpr long kFlagDrawing = 0;
    static constexpr long kFlagOutline = 1;
    static constexpr long kFlagFrontPart = 2;
    static constexpr long kFlagSplitTop = 3;

    zkPieChartSlice_ABC(double startAngle, double arcAngle);
    zkPieChartSlice_ABC(const zkPieChartSlice_ABC& other);
    zkPieChartSlice_ABC& operator=(const zkPieChartSlice_ABC& other);
    virtual ~zkPieChartSlice_ABC();

    virtual zkPieChartSlice_ABC* clone() const = 0;
    // The faces of the slice with those strokes and paints (the line stroke and paint are
    // the series' and no shape draws with them).
    virtual void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                            const zkStroke_OLD* lineStroke, const zkPaint_OLD* borderPaint,
                            const zkPaint_OLD* linePaint, const zkPaint_OLD* fillPaint,
                            const std::vector<long>& flags) const = 0;
    // The slice's shadow; a null shadow adds nothing.
    virtual void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                            const zkStroke_OLD* lineStroke, const zkShadow_OLD* shadow,
                            const std::vector<long>& flags) const = 0;
    // Whether the pie chart draws the slice in two calls (a back and a front part).
    virtual bool doSplitArc() const;

    double getStartAngle() const { return mStartAngle; }
    double getArcAngle() const { return mArcAngle; }
    double getEndAngle() const;

    // Codes of getArcType: first digit the quadrant of the start (1 is [0, pi/2) ...), second
    // that of the end; a third digit tells a slice inside one quadrant (1) from one running
    // once around (2); a final 0 marks an arc too short to draw as an arc on its frame.
    static bool isArc(long arcType);
    long getArcType(const zkRect2D& bounds) const;
    // The lengths of the pieces into which the turning points cut the arc, in arc order.
    std::vector<double> getArcSegmentAngles(long arcType) const;

    static bool hasFill(const std::vector<long>& flags);
    static bool hasBorder(const std::vector<long>& flags);
    // No shape draws an outline, whatever the outline flag holds.
    static bool hasOutline(const std::vector<long>& flags);
    static bool isFrontPart(const std::vector<long>& flags);
    static bool doSplitTop(const std::vector<long>& flags);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

protected:
    // The settings every slice's path objects are made with. The layers keep copies of
    // those paths, which point at the settings, until the drawing is written: one bundle that
    // lives as long as the program outlives them all.
    static const zkUserSettings* getSharedSettings();
    // An old path object of an outline, made with those settings, for a layer.
    static std::unique_ptr<zkPath2D_OLD> makeLayerPath(const zkPath2D& outline);
    // A radial gradient laid out on the slice's whole frame reaches its last colour at the
    // frame's corners; scaled by this factor its last stop lies on the ellipse instead.
    static constexpr double kRadialStopScale = 0.7071;
    // Scales the stops of a paint that is a radial gradient; any other paint stays.
    static void scaleRadialStops(zkPaint_OLD* paint);
    // The same for an object's fill or border paint, made the object's own only when it is a
    // radial gradient (a gradient is never shared; a plain paint stays shared).
    static void scaleRadialFillStops(zkGObject_OLD& object);
    static void scaleRadialBorderStops(zkGObject_OLD& object);

private:
    double mStartAngle;
    double mArcAngle;
};

} // namespace zkGRAPH

#endif
