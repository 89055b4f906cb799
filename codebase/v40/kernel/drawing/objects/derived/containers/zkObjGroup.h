#ifndef ZK_OBJ_GROUP_H
#define ZK_OBJ_GROUP_H

#include <memory>
#include <vector>

#include "zkObjGeo_ABC.h"

namespace zkGRAPH {

// Drawing objects that share the group's transform, status, fill, stroke and other parts
// through the parent chain, drawn in document order. A hidden group draws none of them, nor
// does one outside the update rectangle.
class zkObjGroup : public zkObjGeo_ABC {
public:
    using zkObjects = std::vector<std::unique_ptr<zkObjGeo_ABC>>;

    zkObjGroup(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
               zkXMLNode const& node);
    // Copies hold clones of the children, parented to the copy.
    zkObjGroup(zkObjGroup const& other);
    zkObjGroup& operator=(zkObjGroup const& other);
    ~zkObjGroup() override;

    zkObjGroup* clone() const override;
    long getClassID() const override { return kGroup; }
    void output(zkTaskObjOutput& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;

    void setUp(zkXMLNode const& node);
    // The shapes, markers, texts and a nested view; other elements, a group among them,
    // create nothing.
    void addObject(zkXMLNode const& node);

    zkObjects const& getObjects() const { return mObjects; }
    bool hasObjects() const { return !mObjects.empty(); }

    // The shape, marker or text an element describes, with the given parent, or none for any
    // other element. Groups and views share it.
    static std::unique_ptr<zkObjGeo_ABC> createShape(zkObj_ABC const* parent,
                                                     zkXMLNode const& node);
    // The same for a parent that may be none, such as a fill pattern's.
    static std::unique_ptr<zkObjGeo_ABC> createShape(zkObj_ABC const* parent,
                                                     zkSettings const& settings,
                                                     zkObjectCounter& counter,
                                                     zkXMLNode const& node);
    // The kind the element id names (not necessarily the node's own), built from the node.
    static std::unique_ptr<zkObjGeo_ABC> createShape(zkObj_ABC const* parent,
                                                     zkSettings const& settings,
                                                     zkObjectCounter& counter, long elementID,
                                                     zkXMLNode const& node);
    // As createShape, and a group or a view for their elements.
    static std::unique_ptr<zkObjGeo_ABC> createObject(zkObj_ABC const* parent, long elementID,
                                                      zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void cloneObjects(zkObjects const& objects);

    zkObjects mObjects;
};

} // namespace zkGRAPH

#endif
