#ifndef ZK_OBJ_FRAME_2D_H
#define ZK_OBJ_FRAME_2D_H

#include <cstdint>
#include <map>

#include "zkMargin2D.h"
#include "zkObjGeo_ABC.h"
#include "zkPath2D.h"

namespace zkGRAPH {

class zkObjBorderBar;

// A rectangular frame: which sides carry border lines and which corners are rounded, a
// margin, and at most one border bar per side, which the frame refers to and does not own.
// For a rectangle and a transform it computes its outline and one path per bar; corners
// next to a bar thinner than the rounding take the bar's thickness as radius. Radii are not
// reduced for rectangles too small for them.
class zkObjFrame2D : public zkObjGeo_ABC {
public:
    static constexpr int32_t kBorderTypeNone = 0;
    static constexpr int32_t kBorderTypeLeft = 1;
    static constexpr int32_t kBorderTypeTop = 2;
    static constexpr int32_t kBorderTypeRight = 3;
    static constexpr int32_t kBorderTypeBottom = 4;
    static constexpr int32_t kBorderTypeLeftRight = 5;
    static constexpr int32_t kBorderTypeTopBottom = 6;
    static constexpr int32_t kBorderTypeRect = 7;
    static constexpr int32_t kBorderTypeRectRoundLeft = 8;
    static constexpr int32_t kBorderTypeRectRoundTop = 9;
    static constexpr int32_t kBorderTypeRectRoundRight = 10;
    static constexpr int32_t kBorderTypeRectRoundBottom = 11;
    static constexpr int32_t kBorderTypeRoundRect = 12;

    static constexpr int32_t kBorderBarLeft = 1;
    static constexpr int32_t kBorderBarTop = 2;
    static constexpr int32_t kBorderBarRight = 3;
    static constexpr int32_t kBorderBarBottom = 4;

    static constexpr double kCornerRounding = 12.0;

    using zkBorderBarShapes = std::map<int32_t, zkPath2D>;

    zkObjFrame2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                 zkXMLNode const& node);
    // A copy refers to the same bars.
    zkObjFrame2D(zkObjFrame2D const& other);
    zkObjFrame2D& operator=(zkObjFrame2D const& other);
    ~zkObjFrame2D() override;

    zkObjFrame2D* clone() const override;
    long getClassID() const override { return kFrame2D; }
    void output(zkTaskObjOutput& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;
    void setUp(zkXMLNode const&) {}

    // No markup gives a frame its values: whoever builds one sets them.
    void setBorderType(long borderType) { mBorderType = static_cast<int32_t>(borderType); }
    void setMargin(zkMargin2D const& margin) { mMargin = margin; }
    void setBorderBar(long side, zkObjBorderBar const* bar);

    long getBorderType() const { return mBorderType; }
    bool hasBorderBar(long side) const;
    // kIndexOutOfRange without a bar on the side.
    zkObjBorderBar const& getBorderBar(long side) const;
    double getCornerRounding() const { return kCornerRounding; }
    double getBorderThickness(long) const { return 1.0; }

    zkRect2D addBorderLines(zkRect2D const& rect, long numOfLines) const;
    zkRect2D addBorderBars(zkRect2D const& rect) const;
    void setUpFrameShape(zkPath2D& path, zkRect2D const& rect,
                         zkTransform2D const& transform) const;
    void setUpBorderBarShapes(zkBorderBarShapes& shapes, zkRect2D const& rect,
                              zkTransform2D const& transform) const;
    void setGeometry(zkRect2D const& rect, zkTransform2D const& transform) const;
    void storeFrameShape(zkPath2D const&) const {}
    void storeBorderBarShapes(zkBorderBarShapes const&) const {}

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double cornerRadius(long side) const;
    bool roundsSide(long side) const;

    int32_t mBorderType;
    zkMargin2D mMargin;
    std::map<int32_t, zkObjBorderBar const*> mBorderBars;
};

} // namespace zkGRAPH

#endif
