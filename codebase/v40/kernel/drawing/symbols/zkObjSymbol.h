#ifndef ZK_OBJ_SYMBOL_H
#define ZK_OBJ_SYMBOL_H

#include "zkLength.h"
#include "zkObjGeo_ABC.h"

namespace zkGRAPH {

// A use of a symbol definition, named by its reference text as written and placed in a box;
// by default the box is the whole reference size. It draws nothing itself: no device has an
// operation for symbols.
class zkObjSymbol : public zkObjGeo_ABC {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kWidthLengthDefault = 1.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitPercent;
    static constexpr double kHeightLengthDefault = 1.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitPercent;

    zkObjSymbol(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                zkXMLNode const& node);
    zkObjSymbol(zkObjSymbol const& other);
    zkObjSymbol& operator=(zkObjSymbol const& other);
    ~zkObjSymbol() override;

    zkObjSymbol* clone() const override;
    long getClassID() const override { return kSymbol; }
    void output(zkTaskObjOutput& task) const override;
    // The box of the four getters.
    void calculateBounds(zkRect2D& bounds) const override;

    // "href", "x", "y", "width" and "height".
    void setUp(zkXMLNode const& node);

    zkString_v3 const& getHRef() const { return mHRef; }
    double getX() const { return mX.getLength(getRefLengthX()); }
    double getY() const { return mY.getLength(getRefLengthY()); }
    double getWidth() const { return mWidth.getLength(getRefLengthX()); }
    double getHeight() const { return mHeight.getLength(getRefLengthY()); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mHRef;
    zkLength mX;
    zkLength mY;
    zkLength mWidth;
    zkLength mHeight;
};

} // namespace zkGRAPH

#endif
