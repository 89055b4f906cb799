#ifndef ZKGRIDITEM_H
#define ZKGRIDITEM_H

#include "zkErrorHolder_OLD.h"

#include <exception>
#include <string>
#include <vector>

class zkAxisManager;
class zkDataManager;
class zkLayer_OLD;
class zkPath2D_OLD;
class zkUserSettings;

namespace zkGRAPH {
class zkPoint2D;
}

// One drawable part of the grid of a plane (lines, stripes or the frame) for one direction
// and order. An item computes no scale of its own: every position comes from the chart's
// axis manager through the queries below, which give fixed answers while no manager is
// attached, so an item can always be asked.
class zkGridItem : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkGridItem";
    static constexpr short kDefaultPlaneIndex = 1;
    static constexpr short kDefaultGridDirection = 0;
    static constexpr short kDefaultGridOrder = 1;
    static constexpr long kMinNumOfArcIntervals = 2;
    static constexpr long kMaxNumOfArcIntervals = 24;

    zkGridItem();
    ~zkGridItem() override;

    virtual void setUpLayer(zkLayer_OLD& layer, short gridShape) = 0;
    virtual void setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager);
    virtual void set(const zkGridItem& other);
    virtual const zkUserSettings* getUserSettings() const { return mUserSettings; }
    virtual void setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }
    virtual bool isMajor() const;
    virtual bool isMinor() const;
    virtual short getPlaneIndex() const { return mPlaneIndex; }
    virtual short getGridDirection() const { return mGridDirection; }
    virtual short getGridOrder() const { return mGridOrder; }
    virtual void setPlaneIndex(short planeIndex) { mPlaneIndex = planeIndex; }
    virtual void setGridDirection(short direction) { mGridDirection = direction; }
    virtual void setGridOrder(short order) { mGridOrder = order; }
    // The axis the item's segments run along and the axis whose ticks place them (0 X, 1 Y,
    // 2 Z; -1 for an unknown plane or direction).
    virtual long getDirAxisIndex() const;
    virtual long getDistAxisIndex() const;

    virtual bool isWedge() const;
    virtual bool goClockwise() const;
    virtual bool getIsDoughnut() const;
    virtual long getNumOfAxes() const;
    virtual long getNumOfMajorTickMarks(long axis) const;
    virtual long getNumOfMinorTickMarks(long axis) const;
    virtual long getNumOfRadialMinorIntervals(long axis) const;
    virtual void getCenterPointDC(float* xy) const;
    virtual void mapPolarValue(double value, double angle, float* xy) const;
    virtual void getAxisStartPointDC(long axis, float* xy) const;
    virtual void getAxisEndPointDC(long axis, float* xy) const;
    // An index past the tick values throws std::out_of_range.
    virtual double getMajorTickMarkValueUC(long axis, long i) const;
    virtual double getMinorTickMarkValueUC(long axis, long i) const;
    virtual void getMajorTickMarkDC(long axis, long i, float* xy) const;
    virtual void getMinorTickMarkDC(long axis, long i, float* xy) const;
    virtual void getMajorTickMarkFrameDC(long i, float* rect) const;
    virtual void getMinorTickMarkFrameDC(long i, float* rect) const;
    virtual bool doRelocateAxis(long axis) const;
    virtual float getAxisAngle(long axis) const;
    // Radians.
    virtual float getStartAngle() const;
    virtual float getArcAngle() const;
    virtual bool isDateTimeScaling(long axis) const;
    virtual bool isMinorWeekScaling(long axis) const;
    virtual std::vector<long> getNumOfMinorDateTimeIntervals(long axis) const;
    virtual bool hasDepth() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;

    // Whether the spokes of a polar grid lie so far apart that arcs between them need points
    // of their own.
    virtual bool doInterpolate() const;
    // Appends the points of an arc of the oval in rect (left, top, right, bottom); mode 0
    // drops both end points, 1 the last, 2 the first, any other value keeps them.
    virtual void interpolateArc(const float* rect, float startAngle, float endAngle, bool forward,
                                short mode, std::vector<float>& xs, std::vector<float>& ys) const;
    // Takes over the layer's error; true when there was one.
    virtual bool isLayerError(const zkLayer_OLD& layer);
    virtual void dump(short level, const std::wstring& parentPath) const;

protected:
    // An item of the given settings, plane, direction and order.
    zkGridItem(const zkUserSettings* settings, short planeIndex, short gridDirection,
               short gridOrder);
    // A constructor ends here: an item left in error fails with an exception.
    void failOnError() const;

    // Where the segments of a rectangular grid lie: a segment through the point t of the
    // tick axis runs from t + (s - p) + o to t + (e - p) + o, or from t - ((s - p) + o) to
    // t - ((e - p) + o) when the offset is negated. On the XZ and YZ planes of a chart
    // without a Z axis the first direction has no ticks: its segments lie at the two ends
    // d0 and d1 of the depth line (tickAxis is then -1).
    struct RectFrame {
        long tickAxis = -1;
        float s[2] = {0, 0};
        float e[2] = {0, 0};
        float p[2] = {0, 0};
        float o[2] = {0, 0};
        float d0[2] = {0, 0};
        float d1[2] = {0, 0};
        bool negated = false;
    };

    // The drawing routine for the grid shape, direction and order: for rect, polygonal and
    // oval grids in turn, radial major, radial minor, tangential major, tangential minor
    // (0 to 11); -1 when nothing is drawn.
    long getRoutineIndex(short gridShape) const;
    // False when the plane or direction is unknown or the two lines do not cross.
    bool getRectFrame(RectFrame& frame) const;
    static void getRectSegment(const RectFrame& frame, const float* t, float* from, float* to);
    // The tick point i of the frame's tick axis, major or minor by the given order.
    void getTickMarkDC(const RectFrame& frame, bool major, long i, float* xy) const;
    // The points of a cubic chain around the oval in (left, top, width, height): the whole
    // oval, or for a wedge the arc from the start angle over the arc angle.
    void getRingPoints(float left, float top, float width, float height,
                       std::vector<zkGRAPH::zkPoint2D>& points) const;
    // The chain of the arc of the oval in rect (left, top, width, height) from an angle over a
    // sweep, radians.
    void getArcPoints(const float* rect, double startAngle, double sweep,
                      std::vector<zkGRAPH::zkPoint2D>& points) const;
    // The rectangle (left, top, width, height) of the oval through a value of the radial
    // scale, centred on the plot's centre.
    void getValueRingRect(double value, float* rect) const;
    // Adds a chain to a path: its first point (moveTo or lineTo), then one cubic segment per
    // following three points. False, and nothing added, for fewer than four points.
    static bool appendCubics(zkPath2D_OLD& path, const std::vector<zkGRAPH::zkPoint2D>& points,
                             bool startWithMove);
    // Records an out-of-memory error at owner + "/" + operation + "/1".
    void outOfMemory(const std::wstring& owner, const wchar_t* operation);
    // Runs body; any failure it raises becomes an out-of-memory error of the operation.
    template <class Body>
    void guarded(const std::wstring& owner, const wchar_t* operation, Body body)
    {
        try {
            body();
        } catch (const std::exception&) {
            outOfMemory(owner, operation);
        }
    }

private:
    void getDepthLine(long alongAxis, float* from, float* to) const;

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    const zkDataManager* mDataManager;
    const zkAxisManager* mAxisManager;
    short mPlaneIndex;
    short mGridDirection;
    short mGridOrder;
};

#endif
