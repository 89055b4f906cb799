#ifndef ZK_OBJ_GEO_ABC_H
#define ZK_OBJ_GEO_ABC_H

#include <cstdint>
#include <memory>

#include "zkObj_ABC.h"
#include "zkRect2D.h"
#include "zkReferenceSize2D.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

class zkPath2D;
class zkTaskObjOutput;
class zkTaskObjSearch;
class zkTransformations;

// The base of the drawing objects that occupy space: status, own transformations, the
// reference size relative lengths resolve against, and two caches: the transform composed
// with those of every geometric ancestor, and the bounds, computed once when first asked.
// Only geometric parents count: a parent of another kind ends the walk up the chain.
class zkObjGeo_ABC : public zkObj_ABC {
public:
    // The reference size starts as the geometric parent's, else 1 by 1.
    zkObjGeo_ABC(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                 zkXMLNode const& node);
    zkObjGeo_ABC(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter);
    // Copies take both caches as they are.
    zkObjGeo_ABC(zkObjGeo_ABC const& other);
    zkObjGeo_ABC& operator=(zkObjGeo_ABC const& other);
    ~zkObjGeo_ABC() override;

    zkObjGeo_ABC* clone() const override = 0;

    // Draws nothing and finds nothing here; drawable classes override them.
    virtual void output(zkTaskObjOutput& task) const;
    virtual void search(zkTaskObjSearch& task) const;
    virtual void calculateBounds(zkRect2D& bounds) const = 0;

    // "transform" and "status", a later occurrence winning; the transform is computed anew.
    void setUp(zkXMLNode const& node);

    long getStatus() const { return mStatus; }
    // A container flags an object it removes without deleting it.
    void setStatus(long status) { mStatus = static_cast<int32_t>(status); }
    bool isHidden() const;

    zkSize2D const& getRefSize() const { return mRefSize.getSize(); }
    double getRefLength() const { return mRefSize.getLength(); }
    double getRefLengthX() const { return mRefSize.getLengthX(); }
    double getRefLengthY() const { return mRefSize.getLengthY(); }
    // Fill and stroke are told too; neither cache is, nor are children.
    void setRefSize(zkSize2D const& size);

    // The object's own transformations or those of a geometric ancestor.
    bool hasTransformations() const;
    zkTransform2D const& getTransform2D() const;
    void calculateTransform2D() const;
    void transformPath(zkPath2D& path) const;

    zkRect2D const& getBounds() const;
    // A container whose content changed: the bounds are computed again on the next request,
    // here and in every geometric ancestor.
    void setBoundsStale() const;
    zkSize2D getSize() const;
    // Hidden objects are never drawn; with an update rectangle only those whose bounds meet it.
    bool doOutput(zkTaskObjOutput const& task) const;
    void outputSelectionKnobs(zkTaskObjOutput const& task) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mStatus;
    std::unique_ptr<zkTransformations> mTransformations;
    zkReferenceSize2D mRefSize;
    mutable zkTransform2D mTransform2D;
    mutable bool mDoRecalcTransform2D;
    mutable zkRect2D mBounds;
    mutable bool mDoRecalcBounds;
};

} // namespace zkGRAPH

#endif
