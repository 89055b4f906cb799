/*
 * Declares a mutable float point whose instance methods are virtual, beside static helpers that
 * need no object. Both groups share names such as isEqual and distance, and the argument list
 * decides whether the object's own coordinates take part. Pointer arguments stand for either a
 * zkPoint or an array of two floats or shorts, and the routines keep none of these pointers.
 */
#ifndef ZKPOINT_H
#define ZKPOINT_H

// The old generation's point, and the static float-coordinate routines the old drawing code
// calls directly: tolerant equality, distances, hit tests, points on ellipses and the check
// against the +-32000 device coordinate limit. Angles are radians from 12 o'clock, clockwise
// on the page (y grows downwards).

#include <string>
#include <vector>

// Copying and assignment take over all three fields, while the set methods change only the
// coordinates.
class zkPoint
{
public:
    static constexpr wchar_t kClassName[] = L"zkPoint";
    static constexpr float kDefaultX = 0.0f;
    static constexpr float kDefaultY = 0.0f;
    // arcToPoints compares the flag as a whole value and does not test bits; anything other than
    // 0, 1 or 2 behaves like kAddStartAndEndPoint.
    static constexpr short kAddNoStartAndEndPoint = 0;
    static constexpr short kAddStartPoint = 1;
    static constexpr short kAddEndPoint = 2;
    static constexpr short kAddStartAndEndPoint = 3;

    zkPoint();
    zkPoint(float x, float y);
    // A literal nullptr is ambiguous between this and the next constructor, and likewise between
    // the pointer overloads of set, so it needs a cast.
    explicit zkPoint(float const* point);
    explicit zkPoint(zkPoint const* other);
    zkPoint(zkPoint const& other);
    zkPoint& operator=(zkPoint const& other) = default;

    virtual ~zkPoint();
    virtual float getX() const;
    virtual float getY() const;
    virtual void setDefaults();
    virtual void set(zkPoint const* other);
    virtual void set(float const* point);
    virtual void set(float x, float y);
    virtual void setX(float x);
    virtual void setY(float y);
    virtual void offset(float dx, float dy);
    virtual void offsetX(float dx);
    virtual void offsetY(float dy);
    // Two floats compare this point with (x, y); the static form with four floats compares two
    // points without using an object.
    virtual bool isEqual(float x, float y) const;
    virtual bool isEqual(float const* point) const;
    virtual bool isEqual(zkPoint const* other) const;
    virtual double distance(zkPoint const* other) const;
    virtual double distance(float const* point) const;
    virtual double distance(float x, float y) const;
    virtual double distanceSq(zkPoint const* other) const;
    virtual double distanceSq(float const* point) const;
    virtual double distanceSq(float x, float y) const;
    virtual void dump(short level, std::wstring const& parentPath) const;

    // Four int arguments do not compile, because int converts equally well to float and to short.
    // The same applies to isOutOfRange with two ints.
    static bool isEqual(float x1, float y1, float x2, float y2);
    static bool isEqual(float const* p, float const* q);
    static bool isEqual(short x1, short y1, short x2, short y2);
    // Shorts are compared exactly, without a tolerance.
    static bool isEqual(short const* p, short const* q);

    static double distanceSq(float x1, float y1, float x2, float y2);
    static double distanceSq(float const* p, float const* q);
    static double distanceSq(zkPoint const* p, zkPoint const* q);
    static double distance(float x1, float y1, float x2, float y2);
    static double distance(float const* p, float const* q);
    static double distance(zkPoint const* p, zkPoint const* q);

    static double pointLineDistSq(float px, float py, float x1, float y1, float x2, float y2);
    static double pointLineDistSq(float const* p, float const* a, float const* b);
    static double pointLineDist(float px, float py, float x1, float y1, float x2, float y2);
    static double pointLineDist(float const* p, float const* a, float const* b);
    // foot must have room for two floats and is written whatever the return value.
    static bool pointLineIntersection(float px, float py, float x1, float y1, float x2, float y2,
                                      float* foot);
    static bool pointLineIntersection(float const* p, float const* a, float const* b,
                                      float* foot);
    // tolerance is a distance in coordinate units, and a point exactly that far away still counts
    // as a hit.
    static bool isPointOnLineSegment(float px, float py, float x1, float y1, float x2, float y2,
                                     float tolerance);

    static void arcToPoint(float const* rect, float angle, float* point);
    // x and y grow by the same number of values, the one returned, so vectors of equal length stay
    // paired.
    static long arcToPoints(float const* rect, float start, float sweep, long numOfPoints,
                            short addFlag, std::vector<float>& x, std::vector<float>& y);

    static bool isOutOfRange(short x, short y);
    static bool isOutOfRange(float x, float y);
    static bool isOutOfRange(long n, short* x, short* y);
    static bool isOutOfRange(long n, float* x, float* y);
    // Only indices present in both vectors are checked; two empty vectors are in range.
    static bool isOutOfRange(std::vector<short> const& x, std::vector<short> const& y);
    static bool isOutOfRange(std::vector<float> const& x, std::vector<float> const& y);
    static bool isOutOfRange(std::vector<short> const& x, std::vector<short> const& y,
                             long first, long last);
    static bool isOutOfRange(std::vector<float> const& x, std::vector<float> const& y,
                             long first, long last);

private:
    std::wstring mClassName;
    float mX;
    float mY;
};

#endif
