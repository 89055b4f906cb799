/*
 * Declares a line shape that stores its end points as lengths with a unit and resolves them on
 * each read, so a getter follows the current reference size while the stored values stay
 * unchanged.
 */
#ifndef ZK_OBJ_LINE_2D_H
#define ZK_OBJ_LINE_2D_H

#include "zkLength.h"
#include "zkObjShape_ABC.h"

namespace zkGRAPH {

// One straight segment between two points, left open. Percentages of x resolve against the
// reference width, of y against the reference height.
class zkObjLine2D : public zkObjShape_ABC {
public:
    // These defaults are the values the constructor sets before it reads the node, so they decide
    // what a missing attribute means.
    static constexpr double kX1LengthDefault = 0.0;
    static constexpr long kX1TypeDefault = zkLength::kUnitNumber;
    static constexpr double kY1LengthDefault = 0.0;
    static constexpr long kY1TypeDefault = zkLength::kUnitNumber;
    static constexpr double kX2LengthDefault = 0.0;
    static constexpr long kX2TypeDefault = zkLength::kUnitNumber;
    static constexpr double kY2LengthDefault = 0.0;
    static constexpr long kY2TypeDefault = zkLength::kUnitNumber;

    zkObjLine2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                zkXMLNode const& node);
    zkObjLine2D(zkObjLine2D const& other);
    zkObjLine2D& operator=(zkObjLine2D const& other);
    ~zkObjLine2D() override;

    // The caller owns the returned object, which is created with new.
    zkObjLine2D* clone() const override;
    long getClassID() const override { return kLine2D; }
    void calculatePath(zkPath2D& path) const override;

    // "x1", "y1", "x2" and "y2".
    void setUp(zkXMLNode const& node);

    double getX1() const { return mX1.getLength(getRefLengthX()); }
    double getY1() const { return mY1.getLength(getRefLengthY()); }
    double getX2() const { return mX2.getLength(getRefLengthX()); }
    double getY2() const { return mY2.getLength(getRefLengthY()); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Unresolved values as read from the node; use the getters for coordinates, since a percentage
    // is not yet a position here.
    zkLength mX1;
    zkLength mY1;
    zkLength mX2;
    zkLength mY2;
};

} // namespace zkGRAPH

#endif
