/*
 * Holds the look of an object in one status and builds it from an XML node. setUp takes the
 * transformations and selection handles from the attributes and sends the fill, stroke and effects
 * children to their setters, which rebuild the part they are for. Parts are owned through
 * unique_ptr and may be absent, so a has method is asked before its getter, which throws
 * otherwise. Copies clone the parts, so two items never share one, and serialize passes the parts
 * on to addPart.
 */
#include "zkStatusItem.h"

#include "zkAppearanceParts.h"
#include "zkEffects.h"
#include "zkFill.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStreamStringOut.h"
#include "zkStroke.h"
#include "zkTransformations.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

using zkAppearanceParts::cloneOf;
using zkAppearanceParts::partOf;

// Without a handles attribute the item keeps kHandlesDefault, which is kHandlesNone.
zkStatusItem::zkStatusItem(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : mIdentity(settings, counter, node), mSelectionHandles(zkStates::kHandlesDefault)
{
    setUp(node);
}

zkStatusItem::zkStatusItem(zkStatusItem const& other)
    : mIdentity(other.mIdentity), mSelectionHandles(other.mSelectionHandles),
      mTransformations(cloneOf(other.mTransformations)), mFill(cloneOf(other.mFill)),
      mStroke(cloneOf(other.mStroke)), mEffects(cloneOf(other.mEffects))
{
}

zkStatusItem& zkStatusItem::operator=(zkStatusItem const& other)
{
    if (this != &other) {
        std::unique_ptr<zkTransformations> transformations = cloneOf(other.mTransformations);
        std::unique_ptr<zkFill> fill = cloneOf(other.mFill);
        std::unique_ptr<zkStroke> stroke = cloneOf(other.mStroke);
        std::unique_ptr<zkEffects> effects = cloneOf(other.mEffects);
        mIdentity = other.mIdentity;
        mSelectionHandles = other.mSelectionHandles;
        // The parts change hands by pointer moves, which cannot throw; the old part is freed as
        // its pointer is overwritten.
        mTransformations = std::move(transformations);
        mFill = std::move(fill);
        mStroke = std::move(stroke);
        mEffects = std::move(effects);
    }
    return *this;
}

// The destructor is defined here because the header only declares the part classes, and unique_ptr
// needs the complete type to delete one. Defaulting it in the header would not compile for code
// that lacks these includes.
zkStatusItem::~zkStatusItem() = default;

zkStatusItem* zkStatusItem::clone() const
{
    // The caller owns the copy.
    return new zkStatusItem(*this);
}

// The identity has taken "id" already.
void zkStatusItem::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // Transformations arrive as an attribute, not as a child element. The item keeps a clone
        // of its own, so it does not depend on how long the node lives.
        if (id == C::kAttrConstTransform)
            mTransformations.reset(attributes.getTransformations(i).clone());
        else if (id == C::kAttrConstStatusHandles)
            mSelectionHandles = static_cast<int32_t>(attributes.getSIntValue(i));
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // If a node has two fill elements the later one stays, because setFill replaces the part.
        // zkStates::setStatus works the other way round and keeps the first. Elements not listed
        // are ignored.
        switch (child.getElementID()) {
        case zkXMLElement::kFill:
            setFill(child);
            break;
        case zkXMLElement::kStroke:
            setStroke(child);
            break;
        case zkXMLElement::kEffects:
            setEffects(child);
            break;
        default:
            break;
        }
    }
}

void zkStatusItem::setFill(zkXMLNode const& node)
{
    // The part is built with this item's settings and counter, so the item has to be complete in
    // its identity before setUp runs.
    zkAppearanceParts::rebuild(mFill, getSettings(), getCounter(), node);
}

void zkStatusItem::setStroke(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mStroke, getSettings(), getCounter(), node);
}

void zkStatusItem::setEffects(zkXMLNode const& node)
{
    zkAppearanceParts::rebuild(mEffects, getSettings(), getCounter(), node);
}

zkTransformations const& zkStatusItem::getTransformations() const
{
    // The getter passes its own name, file and line, so the exception points here and not into
    // partOf.
    return partOf(mTransformations, "getTransformations", __FILE__, __LINE__);
}

zkFill const& zkStatusItem::getFill() const
{
    return partOf(mFill, "getFill", __FILE__, __LINE__);
}

zkStroke const& zkStatusItem::getStroke() const
{
    return partOf(mStroke, "getStroke", __FILE__, __LINE__);
}

zkEffects const& zkStatusItem::getEffects() const
{
    return partOf(mEffects, "getEffects", __FILE__, __LINE__);
}

zkString_v3 zkStatusItem::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // At level 0 nothing is written, not even the class frame, which is how a caller's level count
    // ends the descent.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        using zkAppearanceParts::addPart;
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tSInt", "mSelectionHandles",
                           static_cast<long>(mSelectionHandles));
        // An absent part is handed over as a null pointer instead of being skipped here. levels
        // and indent go on unchanged, whereas zkStates::serialize adjusts both itself before it
        // calls its items.
        addPart(writer, out, "zkTransformations*", "mTransformations", mTransformations.get(),
                target, what, levels, indent, childPath);
        addPart(writer, out, "zkFill*", "mFill", mFill.get(), target, what, levels, indent,
                childPath);
        addPart(writer, out, "zkStroke*", "mStroke", mStroke.get(), target, what, levels,
                indent, childPath);
        addPart(writer, out, "zkEffects*", "mEffects", mEffects.get(), target, what, levels,
                indent, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
