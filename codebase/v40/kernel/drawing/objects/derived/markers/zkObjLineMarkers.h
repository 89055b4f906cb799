#ifndef ZK_OBJ_LINE_MARKERS_H
#define ZK_OBJ_LINE_MARKERS_H

#include <memory>
#include <vector>

#include "zkLineMarkerData.h"
#include "zkObjGeo_ABC.h"
#include "zkObjLineMarker_ABC.h"

namespace zkGRAPH {

// The line markers of a shape, read from its "line_markers" element: the settings every
// marker starts from and the markers in document order, each with the container as its
// parent, so what a marker lacks of fill and stroke comes from the container, then the shape.
// It is never drawn on its own: a device draws it along the shape's outline.
class zkObjLineMarkers : public zkObjGeo_ABC {
public:
    using zkMarkers = std::vector<std::unique_ptr<zkObjLineMarker_ABC>>;

    zkObjLineMarkers(zkObj_ABC const* parent, zkSettings const& settings,
                     zkObjectCounter& counter, zkXMLNode const& node);
    // A copy holds clones of the markers, each with the copy as its parent.
    zkObjLineMarkers(zkObjLineMarkers const& other);
    zkObjLineMarkers& operator=(zkObjLineMarkers const& other);
    ~zkObjLineMarkers() override;

    zkObjLineMarkers* clone() const override;
    long getClassID() const override { return kLineMarkers; }
    // Markers never widen a shape's bounds.
    void calculateBounds(zkRect2D& bounds) const override;

    // Appends the marker of an item, series or vertex element; other nodes are skipped.
    void addMarker(zkXMLNode const& node);
    // Appends the markers of every child, a second call a second time.
    void setUp(zkXMLNode const& node);

    zkLineMarkerData const& getData() const { return mData; }
    zkMarkers const& getMarkers() const { return mMarkers; }
    bool hasMarkers() const { return !mMarkers.empty(); }
    void deleteMarkers();
    // Appends clones of the markers given, skipping empty entries.
    void copyMarkers(std::vector<zkObjLineMarker_ABC*> const& markers);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void append(zkObjLineMarker_ABC const& marker);

    zkLineMarkerData mData;
    zkMarkers mMarkers;
};

} // namespace zkGRAPH

#endif
