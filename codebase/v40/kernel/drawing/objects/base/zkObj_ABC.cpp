/*
 * Holds what drawing objects have in common: an ID, a reference number, a link to the parent and a
 * set of optional parts, each owned through a unique_ptr. The constructor that takes a node runs
 * setUp, which sends each known child element to the setter of its part. Most parts are looked up
 * on the object alone, but fill and stroke are inherited: their getters climb the parent chain to
 * the nearest object that has one. The parent is a plain pointer that is not owned, so it must
 * stay alive while its children use it.
 */
#include "zkObj_ABC.h"

#include "zkAnimation.h"
#include "zkAppearanceParts.h"
#include "zkClipping.h"
#include "zkEffects.h"
#include "zkEvents.h"
#include "zkFill.h"
#include "zkMetadata.h"
#include "zkObjGeo_ABC.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjTooltips.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStreamStringOut.h"
#include "zkStroke.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;
using zkAppearanceParts::partOf;

// Takes a new reference number and a default ID from the counter before the node is read, so an id
// attribute can still replace the default.
zkObj_ABC::zkObj_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                     zkObjectCounter& counter, zkXMLNode const& node)
    : mParent(parent), mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node))
{
    // Must come before setRefSize, which reaches only a fill and stroke that already exist. In the
    // reverse order the parts read from the node would miss the parent's size.
    setUp(node);
    // Only a geometric parent has a reference size to hand on.
    if (zkObjGeo_ABC const* geometric = getParentGeo())
        setRefSize(geometric->getRefSize());
}

// Leaves the reference number undefined, the ID empty and every part null, and asks nothing of the
// counter. With no fill or stroke there is nothing to hand a reference size to.
zkObj_ABC::zkObj_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                     zkObjectCounter& counter)
    : mParent(parent), mSettings(settings), mCounter(counter), mRefID(zkObjectCounter::kUndefined)
{
}

// The copy keeps the parent, the reference number and the ID of the source, so it inherits fill
// and stroke from the same ancestors. The parts are cloned, since each has a single owner.
zkObj_ABC::zkObj_ABC(zkObj_ABC const& other)
    : mParent(other.mParent), mSettings(other.mSettings), mCounter(other.mCounter),
      mRefID(other.mRefID), mID(other.mID), mMetadata(cloneOf(other.mMetadata)),
      mEvents(cloneOf(other.mEvents)), mStates(cloneOf(other.mStates)),
      mFill(cloneOf(other.mFill)), mStroke(cloneOf(other.mStroke)),
      mEffects(cloneOf(other.mEffects)), mClipping(cloneOf(other.mClipping)),
      mAnimation(cloneOf(other.mAnimation)), mTooltips(cloneOf(other.mTooltips))
{
}

zkObj_ABC& zkObj_ABC::operator=(zkObj_ABC const& other)
{
    if (this != &other) {
        // All clones and the copy of the ID are made before the first field changes, so a throw
        // among them leaves this object as it was. A new part needs a line in both halves, and one
        // in the copy constructor and in destroyParts.
        std::unique_ptr<zkMetadata> metadata = cloneOf(other.mMetadata);
        std::unique_ptr<zkEvents> events = cloneOf(other.mEvents);
        std::unique_ptr<zkStates> states = cloneOf(other.mStates);
        std::unique_ptr<zkFill> fill = cloneOf(other.mFill);
        std::unique_ptr<zkStroke> stroke = cloneOf(other.mStroke);
        std::unique_ptr<zkEffects> effects = cloneOf(other.mEffects);
        std::unique_ptr<zkClipping> clipping = cloneOf(other.mClipping);
        std::unique_ptr<zkAnimation> animation = cloneOf(other.mAnimation);
        std::unique_ptr<zkObjTooltips> tooltips = cloneOf(other.mTooltips);
        zkString_v3 id = other.mID;
        // The parent changes with the rest, so inherited fill and stroke now come from the
        // source's ancestors. Settings and counter are references and stay bound as they were.
        mParent = other.mParent;
        mRefID = other.mRefID;
        mID = std::move(id);
        mMetadata = std::move(metadata);
        mEvents = std::move(events);
        mStates = std::move(states);
        mFill = std::move(fill);
        mStroke = std::move(stroke);
        mEffects = std::move(effects);
        mClipping = std::move(clipping);
        mAnimation = std::move(animation);
        mTooltips = std::move(tooltips);
    }
    return *this;
}

zkObj_ABC::~zkObj_ABC()
{
    // The pointers are null afterwards, so the member destructors that follow find nothing left to
    // delete.
    destroyParts();
}

// In the order of the fields, not the reverse order the members would go in.
void zkObj_ABC::destroyParts()
{
    mMetadata.reset();
    mEvents.reset();
    mStates.reset();
    mFill.reset();
    mStroke.reset();
    mEffects.reset();
    mClipping.reset();
    mAnimation.reset();
    mTooltips.reset();
}

// Can be called again: parts without an element in the node stay as they are, and so does the ID
// without its attribute.
void zkObj_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Dispatches on direct children only; what lies deeper is left to the part built from the
        // child.
        switch (child.getElementID()) {
        case zkXMLElement::kMetadata:
            setMetadata(child);
            break;
        case zkXMLElement::kEvents:
            setEvents(child);
            break;
        case zkXMLElement::kStates:
            setStates(child);
            break;
        case zkXMLElement::kFill:
            setFill(child);
            break;
        case zkXMLElement::kStroke:
            setStroke(child);
            break;
        case zkXMLElement::kEffects:
            setEffects(child);
            break;
        case zkXMLElement::kClipping:
            setClipping(child);
            break;
        case zkXMLElement::kAnimation:
            setAnimation(child);
            break;
        case zkXMLElement::kTooltips:
            setTooltips(child);
            break;
        // Elements that are no common part are passed over without an error, since a node may also
        // hold children that mean something to other code.
        default:
            break;
        }
    }
}

// Null has two meanings: no parent, or a parent that is not geometric. Only the direct parent is
// tested, so a geometric grandparent behind a parent of another kind is not found.
zkObjGeo_ABC const* zkObj_ABC::getParentGeo() const
{
    return dynamic_cast<zkObjGeo_ABC const*>(mParent);
}

// Same test for text elements, again on the direct parent only.
zkObjTextElement_ABC const* zkObj_ABC::getParentElement() const
{
    return dynamic_cast<zkObjTextElement_ABC const*>(mParent);
}

// This getter and those down to getTooltips look at the object's own part only; nothing is taken
// from the parent.
zkMetadata const& zkObj_ABC::getMetadata() const
{
    return partOf(mMetadata, "getMetadata", __FILE__, __LINE__);
}

zkEvents const& zkObj_ABC::getEvents() const
{
    return partOf(mEvents, "getEvents", __FILE__, __LINE__);
}

zkStates const& zkObj_ABC::getStates() const
{
    return partOf(mStates, "getStates", __FILE__, __LINE__);
}

zkEffects const& zkObj_ABC::getEffects() const
{
    return partOf(mEffects, "getEffects", __FILE__, __LINE__);
}

zkClipping const& zkObj_ABC::getClipping() const
{
    return partOf(mClipping, "getClipping", __FILE__, __LINE__);
}

zkAnimation const& zkObj_ABC::getAnimation() const
{
    return partOf(mAnimation, "getAnimation", __FILE__, __LINE__);
}

zkObjTooltips const& zkObj_ABC::getTooltips() const
{
    return partOf(mTooltips, "getTooltips", __FILE__, __LINE__);
}

// Climbs through parents of every kind, unlike getParentGeo, so a parent that is not geometric
// does not break the inheritance. True exactly when getFill would find a fill.
bool zkObj_ABC::hasFill() const
{
    for (zkObj_ABC const* object = this; object; object = object->mParent)
        if (object->mFill)
            return true;
    return false;
}

bool zkObj_ABC::hasStroke() const
{
    for (zkObj_ABC const* object = this; object; object = object->mParent)
        if (object->mStroke)
            return true;
    return false;
}

// The nearest fill wins: if an object and its group have none but the layer above has one, the
// layer's is returned. The reference belongs to that owner and ends when the owner's fill is
// replaced.
zkFill const& zkObj_ABC::getFill() const
{
    zkObj_ABC const* object = this;
    // The parent is tested before climbing, so object is never null. The loop ends at the first
    // fill or at the root, and a root without one leaves partOf a null pointer to deal with.
    while (object->mParent && !object->mFill)
        object = object->mParent;
    return partOf(object->mFill, "getFill", __FILE__, __LINE__);
}

zkStroke const& zkObj_ABC::getStroke() const
{
    // Climbs on its own account, so fill and stroke may come from different ancestors.
    zkObj_ABC const* object = this;
    while (object->mParent && !object->mStroke)
        object = object->mParent;
    return partOf(object->mStroke, "getStroke", __FILE__, __LINE__);
}

void zkObj_ABC::setMetadata(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mMetadata, mSettings, mCounter, node);
}

void zkObj_ABC::setEvents(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mEvents, mSettings, mCounter, node);
}

void zkObj_ABC::setStates(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mStates, mSettings, mCounter, node);
}

// Gives the object a fill of its own, which from then on hides an inherited one, for its
// descendants without a fill as well.
void zkObj_ABC::setFill(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mFill, mSettings, mCounter, node);
}

void zkObj_ABC::setStroke(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mStroke, mSettings, mCounter, node);
}

void zkObj_ABC::setEffects(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mEffects, mSettings, mCounter, node);
}

void zkObj_ABC::setClipping(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mClipping, mSettings, mCounter, node);
}

void zkObj_ABC::setAnimation(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mAnimation, mSettings, mCounter, node);
}

void zkObj_ABC::setTooltips(zkXMLNode const& node)
{
    // The old tooltips go before the new ones are built, so if the constructor throws the object
    // is left with none.
    mTooltips.reset();
    // Built here and not through rebuild because the constructor takes one more argument in front,
    // which is null: the tooltips are not given this object.
    mTooltips = std::make_unique<zkObjTooltips>(nullptr, mSettings, mCounter, node);
}

void zkObj_ABC::setFill(zkFill const& fill)
{
    // The clone is made before reset deletes the old fill, so the object's own fill may be passed
    // in, and a clone that throws changes nothing. Passing an inherited fill turns it into an own
    // one.
    mFill.reset(fill.clone());
}

void zkObj_ABC::setStroke(zkStroke const& stroke)
{
    mStroke.reset(stroke.clone());
}

// Reaches only the object's own fill and stroke. Inherited ones belong to an ancestor and keep the
// size they have there.
void zkObj_ABC::setRefSize(zkSize2D const& size)
{
    if (mFill)
        mFill->setRefSize(size);
    if (mStroke)
        mStroke->setRefSize(size);
}

// This and the three functions below write nothing at this level.
void zkObj_ABC::outputObjectOpen(zkTaskObjOutput const&) const {}

void zkObj_ABC::outputAnimation(zkTaskObjOutput const&) const {}

void zkObj_ABC::outputTooltips(zkTaskObjOutput const&) const {}

void zkObj_ABC::outputObjectClose(zkTaskObjOutput const&) const {}

zkString_v3 zkObj_ABC::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        using zkAppearanceParts::addPart;
        // The parts get a path extended by this class, so their output shows where they are
        // nested.
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        addPart(writer, out, "zkMetadata*", "mMetadata", mMetadata.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkEvents*", "mEvents", mEvents.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkStates*", "mStates", mStates.get(), target, what, levels,
                indent, childPath);
        // Only the own pointer is written, so an object that inherits its fill passes null here
        // although hasFill is true. The parent is not written at all, which keeps the output from
        // climbing the chain.
        addPart(writer, out, "zkFill*", "mFill", mFill.get(), target, what, levels, indent,
                childPath);
        addPart(writer, out, "zkStroke*", "mStroke", mStroke.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkEffects*", "mEffects", mEffects.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkClipping*", "mClipping", mClipping.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkAnimation*", "mAnimation", mAnimation.get(), target, what,
                levels, indent, childPath);
        addPart(writer, out, "zkObjTooltips*", "mTooltips", mTooltips.get(), target, what,
                levels, indent, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
