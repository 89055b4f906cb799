#ifndef ZK_OBJ_SHAPE_ABC_H
#define ZK_OBJ_SHAPE_ABC_H

#include <memory>

#include "zkObjGeo_ABC.h"
#include "zkPath2D.h"
#include "zkStates.h"

namespace zkGRAPH {

class zkDevice_ABC;
class zkObjLineMarkers;

// The base of the shapes: the outline each kind computes from its attributes, moved by the
// object's transform and kept from the first request on; bounds taken from that outline; and
// the line markers drawn along it.
class zkObjShape_ABC : public zkObjGeo_ABC {
public:
    static constexpr long kStatusDefault = zkStates::kNormal;

    zkObjShape_ABC(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    // A copy owns a clone of the line markers, with itself as their parent.
    zkObjShape_ABC(zkObjShape_ABC const& other);
    zkObjShape_ABC& operator=(zkObjShape_ABC const& other);
    ~zkObjShape_ABC() override;

    zkObjShape_ABC* clone() const override = 0;
    // The output every shape shares: hidden shapes and shapes outside the update rectangle
    // are skipped, the others handed to the device's drawShape.
    void output(zkTaskObjOutput& task) const override;
    // The bounds of the moved outline; neither stroke nor line markers widen them.
    void calculateBounds(zkRect2D& bounds) const override;
    // Resets the path and adds the outline in the shape's own coordinates.
    virtual void calculatePath(zkPath2D& path) const = 0;

    // A later "line_markers" element replaces the earlier container.
    void setUp(zkXMLNode const& node);
    void setLineMarkers(zkXMLNode const& node);

    bool hasLineMarkers() const { return mLineMarkers != nullptr; }
    // kNullPointer without line markers.
    zkObjLineMarkers const* getLineMarkers() const;
    zkPath2D const& getPath() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    // The draw call of the output, between the hooks around it.
    virtual void drawOn(zkDevice_ABC& device) const;

private:
    std::unique_ptr<zkObjLineMarkers> mLineMarkers;
    mutable zkPath2D mPath;
    mutable bool mDoRecalcPath;
};

} // namespace zkGRAPH

#endif
