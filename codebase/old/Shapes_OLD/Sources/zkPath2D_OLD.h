#ifndef ZKPATH2D_OLD_H
#define ZKPATH2D_OLD_H

#include "zkGObject2D.h"
#include "zkPathStore.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class zkPoint;
class zkRect;

namespace zkGRAPH {
class zkPoint2D;
class zkRect2D;
}

// The old path shape: a verb list and two parallel coordinate lists that every device
// receives, with the winding rule and cached bounds.
class zkPath2D_OLD : public zkGObject2D {
public:
    static inline const std::wstring kClassName = L"zkPath2D_OLD";

    static constexpr short kVerbUnknown = -1;
    static constexpr short kVerbDone = 0;
    static constexpr short kVerbClose = 1;
    static constexpr short kVerbMoveTo = 2;
    static constexpr short kVerbLineTo = 3;
    static constexpr short kVerbQuadraticTo = 4;
    static constexpr short kVerbCubicTo = 5;
    static constexpr short kVerbArcTo = 6;

    explicit zkPath2D_OLD(const zkUserSettings* settings);
    zkPath2D_OLD(const zkUserSettings* settings, long capacity);
    // A figure read from a drawing or clip statement; reading errors stay in the path
    // for the creator to poll.
    explicit zkPath2D_OLD(zkAssign* statement);
    explicit zkPath2D_OLD(const zkPath2D_OLD* other);
    zkPath2D_OLD(const zkPath2D_OLD& other);
    ~zkPath2D_OLD() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
    void translate(float distance, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(short kind, float cx, float cy) override;
    void flip(short kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual long getNumOfVerbs() const;
    virtual long getNumOfPoints() const;
    // Points a verb takes from the coordinate lists.
    static std::size_t pointsOf(short verb);
    virtual std::vector<short> getVerbs() const;
    virtual std::vector<float> getX() const;
    virtual std::vector<float> getY() const;
    virtual short getWindingRule() const;
    virtual short getNthVerb(long i) const;
    virtual float getNthX(long i) const;
    virtual float getNthY(long i) const;
    virtual void getNthPoint(long i, float* out) const;
    virtual bool set(const zkPath2D_OLD& other);
    virtual bool set(const zkPath2D_OLD* other);
    virtual void addPath(const zkPath2D_OLD& other);
    virtual void addPath(const zkPath2D_OLD* other);
    virtual void moveTo(const float* p);
    virtual void moveTo(float x, float y);
    virtual void lineTo(const float* p);
    virtual void lineTo(float x, float y);
    virtual void quadraticTo(const float* p);
    virtual void quadraticTo(float x, float y);
    virtual void quadraticTo(const float* c, const float* p);
    virtual void quadraticTo(float cx, float cy, float x, float y);
    virtual void cubicTo(const float* c2, const float* p);
    virtual void cubicTo(float c2x, float c2y, float x, float y);
    virtual void cubicTo(const float* c1, const float* c2, const float* p);
    virtual void cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    virtual void setWindingRule(short rule);

    // Whole figures appended through moveTo, lineTo, cubicTo and close. Rectangles are
    // x, y, width, height, or left, top, right, bottom as an array; figures without
    // arguments fill the box 0, 0, 100, 100.
    virtual void addLine();
    virtual void addLine(float x1, float y1, float x2, float y2);
    virtual void addLine(const float* r);
    virtual void addLine(const float* p1, const float* p2);
    virtual void addLine(const zkPoint* p1, const zkPoint* p2);
    virtual void addRect();
    virtual void addRect(float x, float y, float w, float h);
    virtual void addRect(const float* r);
    virtual void addRect(const zkRect* r);
    virtual void addOval();
    virtual void addOval(float x, float y, float w, float h);
    virtual void addOval(const float* r);
    virtual void addOval(const zkRect* r);
    virtual void addRoundRect();
    virtual void addRoundRect(float x, float y, float w, float h, float ew, float eh);
    virtual void addRoundRect(const float* r, float ew, float eh);
    virtual void addRoundRect(const zkRect* r, float ew, float eh);
    virtual void addArc();
    virtual void addArc(float x, float y, float w, float h, float startAngle, float arcAngle,
                        short form);
    virtual void addArc(const float* r, float startAngle, float arcAngle, short form);
    virtual void addArc(const zkRect* r, float startAngle, float arcAngle, short form);
    virtual void arcTo(float x, float y, float w, float h, float startAngle, float arcAngle);
    // End-point form of path data: the arc runs from the current point to (x, y).
    virtual void arcTo(float x, float y, float rx, float ry, float rotation, bool largeArc,
                       bool sweep);
    virtual void circleTo(float x, float y, float r, bool sweep);
    virtual void addQuad();
    virtual void addQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                         float y4);
    virtual void addQuad(const float* x, const float* y);
    virtual void addPolygon(long n, const float* x, const float* y, bool closed);
    virtual void addPolygon(long n, const float* x, const float* y);
    virtual void addPolygon(const std::vector<float>& x, const std::vector<float>& y,
                            bool closed);
    virtual void addPolygon(const std::vector<float>& x, const std::vector<float>& y);
    virtual void addPolygon(const std::vector<float>& x, const std::vector<float>& y,
                            long first, long count, bool closed);
    virtual void addMultigon(long n);
    virtual void addMultigon(long n, float startAngle);
    virtual void addMultigon(long n, float startAngle, float cx, float cy, float rx, float ry);
    virtual void addMultigon(long n, float startAngle, float cx, float cy, float rx, float ry,
                             float ratio);
    // ratio is the inner radius as a fraction of the outer one (1: plain polygon, below
    // 0.0001: spokes); offset places the inner corners as a fraction of the corner step.
    virtual void addMultigon(long n, float startAngle, float cx, float cy, float rx, float ry,
                             float ratio, float offset);
    // A smooth curve of cubic segments through the points; fewer than three distinct
    // points give the straight line between the first two.
    virtual void addSmoothPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  bool closed, float smoothing);
    virtual void addSmoothPolygon(long n, const float* x, const float* y, bool closed,
                                  float smoothing);
    virtual void addSmoothPolygon(long n, const float* x, const float* y, float smoothing);
    virtual void addSmoothPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  float smoothing);
    virtual void addSmoothPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                  long first, long count, bool closed, float smoothing);
    // A staircase through the points: direction 1 holds each y between x positions, 2
    // each x between y positions. s and e reach before the first and beyond the last point
    // as fractions of the end intervals, h places the risers within their interval.
    virtual void addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                short direction, float s, float e, float h);
    virtual void addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                long first, long count, short direction, float s, float e,
                                float h);
    virtual void addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                short direction);
    virtual void addStepPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                long first, long count, short direction);
    // The treads of the staircase only, one stroke per point; L is the tread length as a
    // fraction of the step layout.
    virtual void addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                short direction, float s, float e, float h, float L);
    virtual void addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                long first, long count, short direction, float s, float e,
                                float h, float L);
    virtual void addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                short direction);
    virtual void addJumpPolygon(const std::vector<float>& x, const std::vector<float>& y,
                                long first, long count, short direction);
    // Statement readers: the figure from the arguments at the current offset, then the
    // appearance arguments that follow it, the offset moving on with every part read.
    virtual void assign(zkAssign* statement);
    virtual void assignRect(zkAssign* statement);
    virtual void assignOval(zkAssign* statement);
    virtual void assignRoundRect(zkAssign* statement);
    virtual void assignArc(zkAssign* statement);
    virtual void assignPolygon(zkAssign* statement);
    virtual void assignSmoothPolygon(zkAssign* statement);
    // Path data: codes each followed by their values (1 close, 2 move, 3 line,
    // 4 quadratic, 5 cubic, 6 end-point arc with the rotation in degrees).
    virtual void assignPath2(zkAssign* statement);
    // Points and path codes in separate arguments.
    virtual void assignPath(zkAssign* statement);
    virtual void assignLine(zkAssign* statement);
    virtual void assignQuad(zkAssign* statement);
    // A Bezier chain whose point 0 is the current point: every further three points make
    // one segment; backwards the chain is walked from its last point to its first.
    virtual void cubicTo(const std::vector<float>& x, const std::vector<float>& y);
    virtual void cubicTo(const std::vector<float>& x, const std::vector<float>& y, float dx,
                         float dy);
    virtual void cubicTo(const std::vector<float>& x, const std::vector<float>& y, bool forward);
    virtual void cubicTo(const std::vector<float>& x, const std::vector<float>& y, float dx,
                         float dy, bool forward);
    virtual bool cutOutHollowSymbols();
    virtual bool intersects(const float* rect);
    virtual bool isEmpty() const;
    virtual bool close();
    virtual void reset();

    void init();
    void setCapacity(long capacity);
    // Room for the points and the verbs apart: a figure takes a verb more than its points
    // for each close.
    void setCapacity(long points, long verbs);
    bool isNewPoint(float x, float y) const;
    short getLastVerb() const;
    void calculateBounds();
    void setBounds(const zkGRAPH::zkRect2D& rect);
    void setPath_CONVERT(const std::vector<long>& verbs,
                         const std::vector<zkGRAPH::zkPoint2D>& points);
    // Flattens a path into polylines; starts receives the first output index of every
    // sub-path and, last, the output length. Stops at a verb whose points are missing.
    static void toPolygon(std::vector<float>& outX, std::vector<float>& outY,
                          std::vector<long>& starts, const std::vector<short>& verbs,
                          const std::vector<float>& x, const std::vector<float>& y);

protected:
    void initSelectionKnobs(zkSelectionKnobs& knobs) const override;

private:
    // Knobs made from the bounds last measured, before the bounds change otherwise.
    void keepSelectionKnobs();
    void emptyBounds();
    void refreshBounds();
    void appendPoint(float x, float y);
    void smoothControlPoint(float* c1) const;
    void failIfError() const;
    void appendCubics(const std::vector<zkGRAPH::zkPoint2D>& points);
    enum class Part { Fill, Stroke, BorderPaint, Shadow };
    bool readPart(zkAssign* statement, long move, Part part);
    bool readParts(zkAssign* statement, std::initializer_list<std::pair<long, Part>> parts);
    long readPoints(zkAssign* statement, long offset, std::vector<float>& x,
                    std::vector<float>& y) const;
    void scaleRadialGradient(zkPaint_OLD* paint, const float* box);
    void addSlice(float x, float y, float w, float h, float start, float arc, float ratio,
                  float pieShrink);
    bool readPathData(zkAssign* statement);
    bool appendSmoothChain(const std::vector<float>& x, const std::vector<float>& y,
                           bool closed, float smoothing);
    void addSteps(const std::vector<float>& x, const std::vector<float>& y, short direction,
                  float s, float e, float h, float length, bool jumps);
    // Adds by direction: 1 as (along, across) = (x, y), 2 with the roles exchanged.
    void moveTo(short direction, float along, float across);
    void lineTo(short direction, float along, float across);
    void addMultigonCorners(long n, float startAngle, float cx, float cy, float rx, float ry,
                            float ratio, float offset);

    zkPathStore mPoints;
    // Kept together, without padding between them: a chart may hold a path per bar. The
    // store holds fewer points than the index can count.
    std::int32_t mStartIndex;
    short mWindingRule;
    bool mDoRecalcBounds;
    // The knobs, once made, are the bounds last measured: until then they are left unmade.
    bool mKnobsFollowBounds = false;
    float mBounds[4];
};

#endif
