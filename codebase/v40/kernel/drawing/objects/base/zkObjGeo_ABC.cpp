/*
 * Gives drawing objects their place in space by composing transforms down the parent chain and
 * caching bounds. Construction reads the node in two passes: zkObj_ABC takes the ID and the parts,
 * then setUp here takes the transform and the status. Both caches start stale and are filled by
 * const getters on the first request, which is why they are mutable. Transforms are pulled from
 * the parent when asked for, while stale bounds are pushed the other way, up to the ancestors.
 */
#include "zkObjGeo_ABC.h"

#include "zkAppearanceParts.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjOutput.h"
#include "zkTransformations.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Lets the initializer lists take the parent's size without a null test of their own; no geometric
// parent means the default reference size.
zkReferenceSize2D refSizeOf(zkObjGeo_ABC const* parent)
{
    return parent ? zkReferenceSize2D(parent->getRefSize()) : zkReferenceSize2D();
}

} // namespace

// The base constructor hands the parent's size only to fill and stroke, because this part of the
// object does not exist yet at that point. mRefSize therefore takes the same size itself.
zkObjGeo_ABC::zkObjGeo_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                           zkObjectCounter& counter, zkXMLNode const& node)
    : zkObj_ABC(parent, settings, counter, node), mStatus(zkStates::kNormal),
      mRefSize(refSizeOf(getParentGeo())), mDoRecalcTransform2D(true), mDoRecalcBounds(true)
{
    setUp(node);
}

// Reads no node, so the status stays normal and there are no own transformations until setUp is
// called.
zkObjGeo_ABC::zkObjGeo_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                           zkObjectCounter& counter)
    : zkObj_ABC(parent, settings, counter), mStatus(zkStates::kNormal),
      mRefSize(refSizeOf(getParentGeo())), mDoRecalcTransform2D(true), mDoRecalcBounds(true)
{
}

zkObjGeo_ABC::zkObjGeo_ABC(zkObjGeo_ABC const& other)
    : zkObj_ABC(other), mStatus(other.mStatus),
      mTransformations(zkAppearanceParts::cloneOf(other.mTransformations)),
      mRefSize(other.mRefSize), mTransform2D(other.mTransform2D),
      mDoRecalcTransform2D(other.mDoRecalcTransform2D), mBounds(other.mBounds),
      mDoRecalcBounds(other.mDoRecalcBounds)
{
}

zkObjGeo_ABC& zkObjGeo_ABC::operator=(zkObjGeo_ABC const& other)
{
    if (this != &other) {
        // Cloned before anything changes, so a throw here leaves the object as it was.
        std::unique_ptr<zkTransformations> transformations =
            zkAppearanceParts::cloneOf(other.mTransformations);
        zkObj_ABC::operator=(other);
        mStatus = other.mStatus;
        mTransformations = std::move(transformations);
        mRefSize = other.mRefSize;
        mTransform2D = other.mTransform2D;
        mDoRecalcTransform2D = other.mDoRecalcTransform2D;
        mBounds = other.mBounds;
        mDoRecalcBounds = other.mDoRecalcBounds;
    }
    return *this;
}

// Defined here, where zkTransformations is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
zkObjGeo_ABC::~zkObjGeo_ABC()
{
    mTransformations.reset();
}

void zkObjGeo_ABC::output(zkTaskObjOutput&) const {}

void zkObjGeo_ABC::search(zkTaskObjSearch&) const {}

void zkObjGeo_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // The attribute list keeps its own transformations; the object owns a clone.
        if (id == zkXMLConstants::kAttrConstTransform)
            mTransformations.reset(attributes.getTransformations(i).clone());
        else if (id == zkXMLConstants::kAttrConstStatus)
            mStatus = static_cast<int32_t>(attributes.getSIntValue(i));
    }
    // Marked even when the node has no transform, so the next getTransform2D composes again in any
    // case.
    mDoRecalcTransform2D = true;
}

// Looks at this object's own status alone; a hidden ancestor does not count.
bool zkObjGeo_ABC::isHidden() const
{
    return mStatus == zkStates::kHidden;
}

void zkObjGeo_ABC::setRefSize(zkSize2D const& size)
{
    zkObj_ABC::setRefSize(size);
    mRefSize = zkReferenceSize2D(size);
}

bool zkObjGeo_ABC::hasTransformations() const
{
    for (zkObjGeo_ABC const* object = this; object; object = object->getParentGeo())
        if (object->mTransformations)
            return true;
    return false;
}

// The reference is to the cache itself, so a later recalculation changes what the caller sees.
zkTransform2D const& zkObjGeo_ABC::getTransform2D() const
{
    if (mDoRecalcTransform2D)
        calculateTransform2D();
    return mTransform2D;
}

// The own transform applies to a point first, the parent's after it.
void zkObjGeo_ABC::calculateTransform2D() const
{
    zkObjGeo_ABC const* parent = getParentGeo();
    // Asked first so that an untransformed chain costs no concatenation. The parent answers from
    // its own cache, or fills it by the same steps, up to the topmost geometric ancestor.
    bool const parentContributes = parent && parent->hasTransformations();
    zkTransform2D transform;
    if (parentContributes)
        transform = parent->getTransform2D();
    if (mTransformations) {
        // Relative lengths in the own transformations resolve against this object's reference
        // size, not the parent's. If the own transform doubles and the parent's moves by 10, x = 3
        // becomes 6 and then 16.
        zkTransform2D const& own = mTransformations->getTransform2D(mRefSize.getSize());
        if (parentContributes)
            transform.concatenate(own);
        else
            transform = own;
    } else if (!parentContributes) {
        transform.setToIdentity();
    }
    // Stored only when complete: a throw above leaves the old value and the stale mark.
    mTransform2D = transform;
    mDoRecalcTransform2D = false;
}

// Leaves the path untouched when neither the object nor a geometric ancestor has transformations.
void zkObjGeo_ABC::transformPath(zkPath2D& path) const
{
    if (hasTransformations())
        path.transform(getTransform2D());
}

zkRect2D const& zkObjGeo_ABC::getBounds() const
{
    if (mDoRecalcBounds) {
        // The derived class fills the cache. The flag is cleared afterwards, so a calculation that
        // throws is tried again on the next request.
        calculateBounds(mBounds);
        mDoRecalcBounds = false;
    }
    return mBounds;
}

zkSize2D zkObjGeo_ABC::getSize() const
{
    return getBounds().getSize();
}

void zkObjGeo_ABC::setBoundsStale() const
{
    // Goes all the way up without stopping at an ancestor that is already stale. Parents are const
    // here, and the flag can be set only because it is mutable.
    for (zkObjGeo_ABC const* object = this; object; object = object->getParentGeo())
        object->mDoRecalcBounds = true;
}

bool zkObjGeo_ABC::doOutput(zkTaskObjOutput const& task) const
{
    // Tested first so that a hidden object never has its bounds computed; without an update
    // rectangle they are not needed either.
    if (isHidden())
        return false;
    return !task.hasUpdateRect() || getBounds().doesIntersect(task.getUpdateRect());
}

void zkObjGeo_ABC::outputSelectionKnobs(zkTaskObjOutput const&) const {}

zkString_v3 zkObjGeo_ABC::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mStatus", static_cast<long>(mStatus));
        writer.addVariable(out, "tBool", "mDoRecalcTransform2D", mDoRecalcTransform2D);
        // Written as cached, without a recalculation, so the values are current only if
        // mDoRecalcBounds is false.
        writer.addVariable(out, "zkRect2D", "mBounds", mBounds);
        writer.addVariable(out, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        zkAppearanceParts::addPart(writer, out, "zkTransformations*", "mTransformations",
                                   mTransformations.get(), target, what, levels, indent,
                                   childPath);
        out << mRefSize.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mTransform2D.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    // The base part counts as one nesting level: with levels 1 it receives 0 and adds nothing.
    out << zkObj_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
