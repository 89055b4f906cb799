#ifndef ZK_OBJ_MARKER_2D_H
#define ZK_OBJ_MARKER_2D_H

#include <memory>

#include "zkLength.h"
#include "zkObjShape_ABC.h"
#include "zkPath2D.h"

namespace zkGRAPH {

class zkMarker_ABC;

// One marker shape placed at a point with a diameter. Position and diameter are resolved
// here, against the object's own reference width and height, and reach the shape as plain
// numbers. A marker has an outline to fill and one to stroke, both moved by the object's
// transform and kept once built; devices draw it through drawMarker.
class zkObjMarker2D : public zkObjShape_ABC {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kDiameterLengthDefault = 0.0;
    static constexpr double kDiameterLengthMin = 0.0;
    static constexpr double kDiameterLengthMax = 10000.0;
    static constexpr long kDiameterTypeDefault = zkLength::kUnitNumber;

    zkObjMarker2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                  zkXMLNode const& node);
    // A copy holds a clone of the marker shape.
    zkObjMarker2D(zkObjMarker2D const& other);
    zkObjMarker2D& operator=(zkObjMarker2D const& other);
    ~zkObjMarker2D() override;

    zkObjMarker2D* clone() const override;
    long getClassID() const override { return kMarker2D; }
    // The stroke outline's bounds, with the fill outline's where the two differ.
    void calculateBounds(zkRect2D& bounds) const override;
    // The fill outline before the transform, so that the shape's path is the fill outline.
    void calculatePath(zkPath2D& path) const override;

    // "x", "y" and "size", then every marker-shape element, the last of which is the shape.
    void setUp(zkXMLNode const& node);
    void setMarker(zkXMLNode const& node);

    bool hasMarker() const { return mMarker != nullptr; }
    // kNullPointer without a marker shape.
    zkMarker_ABC const& getMarker() const;
    double getX() const { return mX.getLength(getRefLengthX()); }
    double getY() const { return mY.getLength(getRefLengthY()); }
    double getDiameter() const { return mDiameter.getLength(getRefLengthY()); }

    // Both empty without a marker shape. A shape whose outlines coincide builds both at once.
    zkPath2D const& getFillPath() const;
    zkPath2D const& getStrokePath() const;
    void calculateFillPath() const;
    void calculateStrokePath() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    void drawOn(zkDevice_ABC& device) const override;

private:
    // The shape's outline at the resolved position and diameter, before the transform.
    zkPath2D outline(bool fill) const;

    zkLength mX;
    zkLength mY;
    zkLength mDiameter;
    std::unique_ptr<zkMarker_ABC> mMarker;
    mutable zkPath2D mStrokePath;
    mutable zkPath2D mFillPath;
    mutable bool mDoRecalcStrokePath;
    mutable bool mDoRecalcFillPath;
};

} // namespace zkGRAPH

#endif
