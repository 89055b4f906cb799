#ifndef ZK_OBJ_RECT_2D_H
#define ZK_OBJ_RECT_2D_H

#include "zkLength.h"
#include "zkObjShape_ABC.h"
#include "zkRoundings.h"

namespace zkGRAPH {

// An axis-parallel rectangle from a corner by its width and height, its corners rounded by
// one radius or corner by corner. Percentages of x and the width resolve against the
// reference width, of y and the height against the reference height.
class zkObjRect2D : public zkObjShape_ABC {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 0.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 10000.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 0.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 10000.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;

    zkObjRect2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                zkXMLNode const& node);
    zkObjRect2D(zkObjRect2D const& other);
    zkObjRect2D& operator=(zkObjRect2D const& other);
    ~zkObjRect2D() override;

    zkObjRect2D* clone() const override;
    long getClassID() const override { return kRect2D; }
    void calculatePath(zkPath2D& path) const override;

    // "x", "y", "width", "height" and "rounding".
    void setUp(zkXMLNode const& node);

    double getX() const { return mX.getLength(getRefLengthX()); }
    double getY() const { return mY.getLength(getRefLengthY()); }
    double getWidth() const { return mWidth.getLength(getRefLengthX()); }
    double getHeight() const { return mHeight.getLength(getRefLengthY()); }
    zkRoundings const& getRoundings() const { return mRoundings; }
    bool hasRoundings() const { return mRoundings.getNumOfRoundings() > 0; }

    // A closed rectangle: plain without roundings, every corner by the one radius, or corner
    // by corner from the top left with the roundings taken in turn.
    static void addOutline(zkPath2D& path, zkRect2D const& rect, zkRoundings const& roundings);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mX;
    zkLength mY;
    zkLength mWidth;
    zkLength mHeight;
    zkRoundings mRoundings;
};

} // namespace zkGRAPH

#endif
