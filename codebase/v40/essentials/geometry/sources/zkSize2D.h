#ifndef ZK_SIZE_2D_H
#define ZK_SIZE_2D_H

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A width and a height that are never negative: every way in stores 0 for a value
// below 0 (a NaN is not below 0 and passes unchanged).
class zkSize2D {
public:
    zkSize2D();
    zkSize2D(double width, double height);
    explicit zkSize2D(zkPoint2D const& p);
    zkSize2D(zkSize2D const& other) = default;
    zkSize2D& operator=(zkSize2D const& other);

    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }

    void set(double width, double height);
    zkSize2D& setWidth(double width);
    zkSize2D& setHeight(double height);

    zkSize2D& merge(zkSize2D const& other);

    bool isEmpty() const;
    bool isSquare() const;
    double getDiagonal() const;

    bool operator==(zkSize2D const& other) const;
    bool operator!=(zkSize2D const& other) const;

    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    static double clampLength(double v) { return v < 0.0 ? 0.0 : v; }

    double mWidth;
    double mHeight;
};

} // namespace zkGRAPH

#endif
