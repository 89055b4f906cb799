#ifndef ZK_OBJ_LINE_MARKER_ITEM_H
#define ZK_OBJ_LINE_MARKER_ITEM_H

#include "zkLength.h"
#include "zkObjLineMarker_ABC.h"

namespace zkGRAPH {

// One marker at a distance along a shape's outline from its start: in drawing units, or as a
// share of the outline's whole length.
class zkObjLineMarkerItem : public zkObjLineMarker_ABC {
public:
    static constexpr double kPositionLengthDefault = 0.0;
    static constexpr double kPositionLengthMin = 0.0;
    static constexpr double kPositionLengthMax = 10000.0;
    static constexpr long kPositionTypeDefault = zkLength::kUnitPercent;

    zkObjLineMarkerItem(zkObj_ABC const* parent, zkSettings const& settings,
                        zkObjectCounter& counter, zkXMLNode const& node,
                        zkLineMarkerData const& data);
    zkObjLineMarkerItem(zkObjLineMarkerItem const& other);
    zkObjLineMarkerItem& operator=(zkObjLineMarkerItem const& other);
    ~zkObjLineMarkerItem() override;

    zkObjLineMarkerItem* clone() const override;
    long getClassID() const override { return kLineMarkerItem; }
    // The one point, or none when the position lies beyond the outline.
    std::vector<zkPoint2D> getMarkerPoints(zkPath2D const& path) const override;
    std::vector<zkPoint2D> getMarkerPointTangents(zkPath2D const& path) const override;

    void setUp(zkXMLNode const& node);

    // Against the reference length; the placement does not use it.
    double getPosition() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double distanceOn(zkPath2D const& path) const;

    zkLength mPosition;
};

} // namespace zkGRAPH

#endif
