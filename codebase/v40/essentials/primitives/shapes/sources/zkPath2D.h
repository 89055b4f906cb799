/*
 * Holds a 2-D path as two flat lists, verbs and points, and declares the operations that build,
 * query, measure and reshape it. A path normally begins with moveTo, grows by single segments or
 * whole shapes, and is then read through const queries. Bounds and lengths sit in mutable caches,
 * each with its own recalculation flag, so an edit to the geometry reaches later queries through
 * those flags. The kFirstPoint and kLastPoint constants are the values for the start and end flags
 * that many of the shape methods take.
 */
#ifndef ZK_PATH_2D_H
#define ZK_PATH_2D_H

#include <vector>

#include "zkLine2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

// Forward declarations are enough here because these classes appear only as references in
// parameter lists. A member or by-value parameter of one of them would need its full header, as
// zkRect2D does for mBounds. Callers that construct such arguments include those headers
// themselves.
class zkArc2D;
class zkBezierCubic2D;
class zkBezierQuadratic2D;
class zkLength;
class zkLineArray2D;
class zkPolygonShape;
class zkRectArray2D;
class zkRoundings;

// The general 2-D path: drawing verbs with the points they consume, a fill rule and
// lazily computed bounds and lengths. The building operations keep the verbs and points
// consistent; set() and the vector constructors store what they are given.
class zkPath2D {
public:
    // Lies outside the range 1 to 6 of the real verbs, so it cannot be mistaken for one of them.
    static constexpr long kVerbUnknown = -1;
    static constexpr long kVerbClose = 1;
    static constexpr long kVerbMoveTo = 2;
    static constexpr long kVerbLineTo = 3;
    static constexpr long kVerbQuadraticTo = 4;
    static constexpr long kVerbCubicTo = 5;
    static constexpr long kVerbArcTo = 6;

    // Start flags use 1 to 3 and end flags 4 to 6. Both travel as plain long, so the compiler
    // accepts them in swapped order, but the separate ranges keep the two kinds distinguishable by
    // value.
    static constexpr long kFirstPointMoveTo = 1;
    static constexpr long kFirstPointLineTo = 2;
    static constexpr long kFirstPointIgnore = 3;
    static constexpr long kLastPointRegular = 4;
    static constexpr long kLastPointClose = 5;
    static constexpr long kLastPointIgnore = 6;

    static constexpr long kFillRuleEvenOdd = 0;
    static constexpr long kFillRuleNonZero = 1;
    // Sizes kFillRuleNames, and each fill rule is an index into that array: kFillRuleNames[1] is
    // "nonzero". A new rule takes the next free number, raises this count and adds its name.
    // Raising the count alone would leave a null pointer in the last entry.
    static constexpr unsigned long kNumOfFillRuleConst = 2;
    static constexpr long kFillRuleDefault = 1;
    static constexpr char const* kFillRuleNames[kNumOfFillRuleConst] = {"evenodd", "nonzero"};

    // With its default argument this is also the default constructor. Being explicit, it keeps an
    // integer such as 1 from silently turning into an empty path where a path is expected.
    explicit zkPath2D(long fillRule = kFillRuleDefault);
    explicit zkPath2D(zkPoint2D const& p);
    explicit zkPath2D(zkLine2D const& line);
    explicit zkPath2D(zkRect2D const& rect);
    explicit zkPath2D(zkRectArray2D const& rects);
    explicit zkPath2D(zkLineArray2D const& lines);
    explicit zkPath2D(zkArc2D const& arc);
    // Declaring the copy operations and the destructor suppresses the implicit move operations, so
    // std::move on a path still copies both vectors. A std::vector of paths that has to grow
    // copies the paths it already holds, which makes reserving worthwhile for long lists.
    zkPath2D(zkPath2D const& other);
    zkPath2D& operator=(zkPath2D const& other);
    ~zkPath2D();
    zkPath2D* clone() const;

    // Building
    // Room for so many verbs and points, so that a path of known length grows in place.
    void reserve(std::size_t verbs, std::size_t points);
    // The parameter lists show what each verb brings along: one point for moveTo and lineTo, two
    // for quadraticTo, three for cubicTo and none for close. In the curve calls the control points
    // come first and the end point last.
    void moveTo(zkPoint2D const& p);
    void lineTo(zkPoint2D const& p);
    void quadraticTo(zkPoint2D const& c, zkPoint2D const& p);
    void cubicTo(zkPoint2D const& c1, zkPoint2D const& c2, zkPoint2D const& p);
    bool close();
    void addPoint(double x, double y);
    void addPoint(zkPoint2D const& p);
    void addLine(double x0, double y0, double x1, double y1);
    void addLine(zkLine2D const& line);
    void addRect(double x, double y, double width, double height);
    void addRect(zkRect2D const& rect);
    void addPath(zkPath2D const& other);
    void addCubicBezier(std::vector<zkPoint2D> const& points, long startFlag, long endFlag);
    void addCubicBezier(zkBezierCubic2D const& bezier, long startFlag, long endFlag);
    void addQuadraticBezier(std::vector<zkPoint2D> const& points, long startFlag,
                            long endFlag);
    void addQuadraticBezier(zkBezierQuadratic2D const& bezier, long startFlag, long endFlag);
    // The caller has to supply matching lists. For example, the verbs {kVerbMoveTo, kVerbLineTo,
    // kVerbClose} go with exactly two points.
    void set(std::vector<long> const& verbs, std::vector<zkPoint2D> const& points);
    void reset();
    void setFillRule(long rule);

    // Arcs, ovals and wedges
    void addArc(double left, double top, double width, double height, double startAngle,
                double arcAngle, double rotation, long startFlag, long endFlag);
    void addArc(zkRect2D const& rect, double startAngle, double arcAngle, double rotation,
                long startFlag, long endFlag);
    // End point form of an elliptical arc. In general two ellipses with the given radii pass
    // through both points, which yields four candidate arcs; the two bool arguments pick one. With
    // radii of 5 from (0,0) to (5,5) the choice is between a quarter and three quarters of a
    // circle, each in two directions.
    void addArc(zkPoint2D const& start, zkPoint2D const& end, zkPoint2D const& radii,
                bool useLargeArc, bool doSweep, double rotation, long startFlag,
                long endFlag);
    void addArc(zkArc2D const& arc);
    void arcTo(zkRect2D const& rect, double startAngle, double arcAngle, double rotation);
    void arcTo(double left, double top, double width, double height, double startAngle,
               double arcAngle, double rotation);
    void arcTo(zkPoint2D const& end, zkPoint2D const& radii, bool useLargeArc, bool doSweep,
               double rotation);
    void arcTo(zkPoint2D const& end, double radius, bool doSweep);
    void addOval(double left, double top, double width, double height);
    void addOval(zkRect2D const& rect);
    void addWedge(double left, double top, double width, double height, double startAngle,
                  double arcAngle, double innerRatio);
    void addWedge(zkRect2D const& rect, double startAngle, double arcAngle,
                  double innerRatio);

    // Polylines. The range is the points from indexOffset on, at most numOfItems of them
    // (-1 takes all); directions are zkLine2D::kDirectionX or kDirectionY.
    void addPolygon(std::vector<zkPoint2D> const& points, long startFlag, long endFlag,
                    unsigned long indexOffset, unsigned long numOfItems);
    // Because numOfItems is unsigned, -1 arrives as the largest unsigned long. It must be compared
    // with the number of points left and not added to indexOffset: with 10 points and offset 4
    // there are 6 left, whereas 4 plus that value wraps round to 3.
    void addSmoothPolygon(std::vector<zkPoint2D> const& points, double smoothFactor,
                          long startFlag, long endFlag, unsigned long indexOffset,
                          unsigned long numOfItems);
    void addRoundPolygon(std::vector<zkPoint2D> const& points, zkRoundings const& roundings,
                         long startFlag, long endFlag, unsigned long pointIndexOffset,
                         unsigned long numOfItems);
    void addRoundRect(double left, double top, double width, double height, double rx,
                      double ry);
    void addRoundRect(zkRect2D const& r, double rx, double ry);
    void addStepPolygon(std::vector<zkPoint2D> const& points, long direction,
                        zkLength const& outdentStart, zkLength const& outdentEnd,
                        zkLength const& shift, long startFlag, long endFlag,
                        unsigned long indexOffset, unsigned long numOfItems);
    void addJumpPolygon(std::vector<zkPoint2D> const& points, long direction,
                        zkLength const& outdentStart, zkLength const& outdentEnd,
                        zkLength const& shift, zkLength const& length1, zkLength const& length2,
                        unsigned long indexOffset, unsigned long numOfItems);
    void addPolygon(std::vector<zkPoint2D> const& points, zkPolygonShape const& shape,
                    long startFlag, long endFlag, unsigned long indexOffset,
                    unsigned long numOfItems);

    // Queries
    long getFillRule() const { return mFillRule; }
    // Looks at the verbs alone, so a path holding a single moveTo already counts as not empty.
    bool isEmpty() const { return mVerbs.empty(); }
    // This and getPoints hand out the path's own vectors, not snapshots. Appending may reallocate
    // them, so iterators and element references taken before a building call must not be used
    // after it.
    std::vector<long> const& getVerbs() const { return mVerbs; }
    std::vector<zkPoint2D> const& getPoints() const { return mPoints; }
    unsigned long getNumOfVerbs() const { return mVerbs.size(); }
    unsigned long getNumOfPoints() const { return mPoints.size(); }
    long getVerb(unsigned long i) const;
    zkPoint2D const& getPoint(unsigned long i) const;
    long getLastVerb() const;
    bool isNewPoint(zkPoint2D const& p) const;
    unsigned long getNumOfSubPaths() const;
    bool doesContainBeziers() const;
    bool isRect() const;
    bool isWithin(zkPoint2D const& p) const;
    bool doesEnclose(zkRect2D const& rect) const;
    bool doesEnclose(std::vector<zkPoint2D> const& points) const;
    bool doesIntersect(zkRect2D const& rect) const;
    bool doesIntersect(std::vector<zkPoint2D> const& points) const;
    zkRect2D const& getBounds() const;
    zkSize2D getSize() const;
    double getLength() const;
    std::vector<double> const& getSubPathLengths() const;
    // The point and the (unnormalised) tangent at a length along the path; false, with the
    // output untouched, when the path is shorter.
    bool getPointOnPath(double length, zkPoint2D& point) const;
    bool getTangentOnPath(double length, zkPoint2D& tangent) const;
    // Both append to out without clearing it.
    void splitUpSubPaths(std::vector<zkPath2D>& out) const;
    // Pieces without corners, each to be dashed or measured on its own.
    void splitIntoSmoothPathSegments(std::vector<zkPath2D>& out) const;

    bool operator==(zkPath2D const& other) const;
    bool operator!=(zkPath2D const& other) const { return !(*this == other); }

    // Transforms
    void translate(double dx, double dy);
    void translate(zkPoint2D const& d);
    void translateX(double dx);
    void translateY(double dy);
    void scale(double sx, double sy);
    void transform(zkTransform2D const& t);
    void rotate(double angle, zkPoint2D const& pivot);
    void rotate(double angle);

    zkString_v3 toString(zkString_v3 const& pattern, zkString_v3 const& numberFormat,
                         unsigned long digits) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Both caches depend on mVerbs and mPoints, so a new method that edits either list has to make
    // bounds and lengths stale, or queries go on returning the old values.
    void markChanged();
    void appendRect(zkRect2D const& rect);
    void calculateBounds() const;
    void calculateLengths() const;
    void addPointsOf(zkBezierCubic2D const& bezier, long startFlag, long endFlag);
    // The first point of the sub-path that the next segment would extend.
    zkPoint2D getSubPathStart() const;
    bool findOnPath(double length, zkPoint2D* point, zkPoint2D* tangent) const;

    // No point index is stored with a verb; it follows from the verbs before it. For moveTo,
    // lineTo, cubicTo the cubic's points start at index 2 and take up 2, 3 and 4. Inserting or
    // removing a verb therefore shifts the meaning of all later points unless its own points go
    // with it.
    std::vector<long> mVerbs;
    std::vector<zkPoint2D> mPoints;
    long mFillRule;
    // Mutable so that the const calculateBounds can fill it on demand. The same holds for the
    // length fields below, which means that threads sharing one path need a lock even if they only
    // query it.
    mutable zkRect2D mBounds;
    mutable bool mDoRecalcBounds;
    mutable double mLength;
    mutable std::vector<double> mSubPathLengths;
    mutable bool mDoRecalcLengths;
};

} // namespace zkGRAPH

#endif
