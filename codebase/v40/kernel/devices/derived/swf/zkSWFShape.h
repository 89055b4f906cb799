#ifndef ZKSWFSHAPE_H
#define ZKSWFSHAPE_H

// The head of a shape definition tag (DefineShape3 or DefineShape4): the shape's id and its
// bounds. Fill styles, line styles and shape records are not written, so the paint and
// stroke arguments are not read.

#include <vector>

#include "zkSWFStream.h"

namespace zkGRAPH {

class zkGradientLinear;
class zkGradientRadial;
class zkPath2D;
class zkRect2D;
class zkSolidColor;
class zkStroke;

class zkSWFShape {
public:
    static constexpr unsigned long kCapRound = 0;
    static constexpr unsigned long kCapFlat = 1;
    static constexpr unsigned long kCapSquare = 2;
    static constexpr unsigned long kJoinRound = 0;
    static constexpr unsigned long kJoinBevel = 1;
    static constexpr unsigned long kJoinMiter = 2;
    static constexpr unsigned long kSpreadPad = 0;
    static constexpr unsigned long kSpreadReflect = 1;
    static constexpr unsigned long kSpreadRepeat = 2;
    static constexpr unsigned long kInterpolationNormalRGB = 0;
    static constexpr unsigned long kInterpolationLinearRGB = 1;
    static constexpr unsigned long kSolidFill = 0x00;
    static constexpr unsigned long kLinearGradientFill = 0x10;
    static constexpr unsigned long kRadialGradientFill = 0x12;
    static constexpr unsigned long kRepeatingBitmapFill = 0x40;
    static constexpr unsigned long kMaxNumOfColorGradientStops = 15;

    // Stroked shapes: no head yet.
    zkSWFShape(unsigned long tagType, unsigned long characterID, zkPath2D const& path,
               zkStroke const& stroke, unsigned long width);
    zkSWFShape(unsigned long tagType, unsigned long characterID, zkPath2D const& path,
               zkStroke const& stroke, zkSolidColor const* color);
    // Filled shapes: the head with the path's bounds.
    zkSWFShape(unsigned long tagType, unsigned long characterID, zkPath2D const& path,
               zkSolidColor const* color);
    zkSWFShape(unsigned long tagType, unsigned long characterID, zkPath2D const& path,
               unsigned long width);
    zkSWFShape(unsigned long tagType, unsigned long characterID, zkPath2D const& path,
               zkGradientLinear const* gradient, zkRect2D const& rect);
    zkSWFShape(unsigned long tagType, unsigned long characterID, zkPath2D const& path,
               zkGradientRadial const* gradient, zkRect2D const& rect);

    // ShapeId and ShapeBounds.
    void addHeader3(unsigned long characterID, zkRect2D const& bounds);
    // ShapeId, ShapeBounds, EdgeBounds and the flags byte (scaling strokes).
    void addHeader4(unsigned long characterID, zkRect2D const& edgeBounds,
                    zkRect2D const& shapeBounds);
    std::vector<unsigned char> getData() const { return zkSWFStream::toTag(tagType, body); }

private:
    unsigned long tagType;
    zkSWFStream body;
};

} // namespace zkGRAPH

#endif
