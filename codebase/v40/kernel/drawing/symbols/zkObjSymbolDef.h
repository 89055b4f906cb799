#ifndef ZK_OBJ_SYMBOL_DEF_H
#define ZK_OBJ_SYMBOL_DEF_H

#include <memory>
#include <vector>

#include "zkObjGeo_ABC.h"

namespace zkGRAPH {

// A named collection of drawing objects that a document defines once, apart from its layers,
// for uses elsewhere. The definition owns its objects and is their parent; a copy holds
// clones parented to the copy, so a definition kept by copying outlives the one it came from.
class zkObjSymbolDef : public zkObjGeo_ABC {
public:
    using zkObjects = std::vector<std::unique_ptr<zkObjGeo_ABC>>;

    zkObjSymbolDef(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    zkObjSymbolDef(zkObjSymbolDef const& other);
    zkObjSymbolDef& operator=(zkObjSymbolDef const& other);
    ~zkObjSymbolDef() override;

    zkObjSymbolDef* clone() const override;
    long getClassID() const override { return kSymbolDef; }
    // Tests only the definition itself, then lets each object apply its own tests; the
    // definition opens, closes and draws nothing of its own.
    void output(zkTaskObjOutput& task) const override;
    // The union of the objects' bounds alone.
    void calculateBounds(zkRect2D& bounds) const override;

    void setUp(zkXMLNode const& node);
    // Shapes, markers, images, charts and the text objects of every layout, with the
    // definition as parent; any other element, the parts of the base among them, makes
    // nothing.
    void addObject(zkXMLNode const& node);

    zkObjects const& getObjects2() const { return mObjects; }
    bool hasObjects() const { return !mObjects.empty(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void cloneObjects(zkObjects const& objects);

    zkObjects mObjects;
};

} // namespace zkGRAPH

#endif
