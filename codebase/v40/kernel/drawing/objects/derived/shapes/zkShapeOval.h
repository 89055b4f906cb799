#ifndef ZK_SHAPE_OVAL_H
#define ZK_SHAPE_OVAL_H

#include "zkLength.h"
#include "zkRect2D.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;
class zkXMLNode;

// The ellipse an oval shape is cut from: centre and radii along the axes, read from "cx",
// "cy", "rx" and "ry". Percentages of x resolve against the reference width, of y against
// the reference height.
class zkShapeOval {
public:
    zkShapeOval();

    void setUp(zkXMLNode const& node);

    double getCx(double refLengthX) const { return mCx.getLength(refLengthX); }
    double getCy(double refLengthY) const { return mCy.getLength(refLengthY); }
    double getRx(double refLengthX) const { return mRx.getLength(refLengthX); }
    double getRy(double refLengthY) const { return mRy.getLength(refLengthY); }
    // The rectangle the ellipse is inscribed in.
    zkRect2D getRect(double refLengthX, double refLengthY) const;

    // The constants of a kind of oval shape, which the reader applies, and the four lengths.
    template <class Shape>
    static void addConstants(zkSerialize const& writer, zkStreamStringOut& out);
    void addVariables(zkSerialize const& writer, zkStreamStringOut& out) const;

private:
    zkLength mCx;
    zkLength mCy;
    zkLength mRx;
    zkLength mRy;
};

} // namespace zkGRAPH

#include "zkSerialize.h"

namespace zkGRAPH {

template <class Shape>
void zkShapeOval::addConstants(zkSerialize const& writer, zkStreamStringOut& out)
{
    writer.addConstant(out, "tReal", "kCxLengthDefault", Shape::kCxLengthDefault);
    writer.addConstant(out, "tSInt", "kCxTypeDefault  ", Shape::kCxTypeDefault);
    writer.addEmptyLine(out, 1);
    writer.addConstant(out, "tReal", "kCyLengthDefault", Shape::kCyLengthDefault);
    writer.addConstant(out, "tSInt", "kCyTypeDefault  ", Shape::kCyTypeDefault);
    writer.addEmptyLine(out, 1);
    writer.addConstant(out, "tReal", "kRxLengthMin    ", Shape::kRxLengthMin);
    writer.addConstant(out, "tReal", "kRxLengthMax    ", Shape::kRxLengthMax);
    writer.addConstant(out, "tReal", "kRxLengthDefault", Shape::kRxLengthDefault);
    writer.addConstant(out, "tSInt", "kRxTypeDefault  ", Shape::kRxTypeDefault);
    writer.addEmptyLine(out, 1);
    writer.addConstant(out, "tReal", "kRyLengthMin    ", Shape::kRyLengthMin);
    writer.addConstant(out, "tReal", "kRyLengthMax    ", Shape::kRyLengthMax);
    writer.addConstant(out, "tReal", "kRyLengthDefault", Shape::kRyLengthDefault);
    writer.addConstant(out, "tSInt", "kRyTypeDefault  ", Shape::kRyTypeDefault);
    writer.addEmptyLine(out, 1);
}

} // namespace zkGRAPH

#endif
