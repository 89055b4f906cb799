#ifndef ZK_RECT_2D_H
#define ZK_RECT_2D_H

#include <vector>

#include "zkPoint2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkMargin2D;

// The axis-aligned rectangle of the geometry; y grows downwards, so the top is the
// smallest y. Width and height are clamped at 0 by the numeric setters, the indents and
// intersect, but not by scale (a negative factor is kept) nor by the text reader.
class zkRect2D {
public:
    zkRect2D();
    zkRect2D(double left, double top, double width, double height);
    zkRect2D(zkPoint2D const& topLeft, zkSize2D const& size);
    zkRect2D(zkPoint2D const& a, zkPoint2D const& b);
    explicit zkRect2D(zkString_v3 const& text);
    zkRect2D(zkRect2D const& other) = default;
    zkRect2D& operator=(zkRect2D const& other);

    zkRect2D& set(double left, double top, double width, double height);
    zkRect2D& set(zkPoint2D const& topLeft, zkSize2D const& size);
    zkRect2D& set(zkPoint2D const& a, zkPoint2D const& b);
    void reset();

    double getLeft() const { return mLeft; }
    double getTop() const { return mTop; }
    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }
    double getRight() const { return mLeft + mWidth; }
    double getBottom() const { return mTop + mHeight; }
    double getMidX() const { return mLeft + mWidth / 2.0; }
    double getMidY() const { return mTop + mHeight / 2.0; }
    zkSize2D getSize() const { return zkSize2D(mWidth, mHeight); }

    void setLeft(double left) { mLeft = left; }
    void setTop(double top) { mTop = top; }
    void setWidth(double width);
    void setHeight(double height);
    void setTopLeft(zkPoint2D const& p);
    void setTopLeft(double x, double y);
    void setSize(zkSize2D const& size);
    void setSize(double width, double height);

    zkPoint2D getTopLeft() const;
    zkPoint2D getTopMid() const;
    zkPoint2D getTopRight() const;
    zkPoint2D getMidLeft() const;
    zkPoint2D getMidPoint() const;
    zkPoint2D getMidRight() const;
    zkPoint2D getBottomLeft() const;
    zkPoint2D getBottomMid() const;
    zkPoint2D getBottomRight() const;
    std::vector<zkPoint2D> getVertices() const;

    double getMinLength() const;
    double getMaxLength() const;
    double getDiagonalSq() const;
    double getDiagonal() const;
    double getArea() const;
    double getPerimeter() const;

    bool isEmpty() const;
    bool isSquare() const;
    bool operator==(zkRect2D const& other) const;
    bool operator!=(zkRect2D const& other) const;
    bool isWithin(zkPoint2D const& p) const;
    bool doesIntersect(zkRect2D const& other) const;
    bool doesIntersect(std::vector<zkPoint2D> const& points) const;
    // Whether this rectangle lies inside the other one.
    bool doesEnclose(zkRect2D const& other) const;
    bool doesEnclose(std::vector<zkPoint2D> const& points) const;

    void translate(zkPoint2D const& d);
    void translate(double dx, double dy);
    void indentWidth(double d);
    void indentHeight(double d);
    void indent(double d);
    void indent(double dx, double dy);
    void indent(zkMargin2D const& margin);
    void outdent(zkMargin2D const& margin);
    void scale(double sx, double sy);
    void intersect(zkRect2D const& other);
    void merge(zkRect2D const& other);

    void roundDownTopLeft();
    void roundTopLeft();
    void roundUpTopLeft();
    void roundDownSize();
    void roundSize();
    void roundUpSize();

    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 toXMLString() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    static double clampLength(double v) { return v < 0.0 ? 0.0 : v; }

    double mLeft;
    double mTop;
    double mWidth;
    double mHeight;
};

} // namespace zkGRAPH

#endif
