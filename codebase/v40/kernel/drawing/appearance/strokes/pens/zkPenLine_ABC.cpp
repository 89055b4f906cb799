/*
 * Holds the line settings shared by the pens derived from it, and owns up to two custom caps. A
 * derived constructor passes its defaults in, the node's attributes override them, and matching
 * child elements build the caps. Copying clones the caps, so no two pens share one. For output a
 * derived class calls addLineVariables and addCaps from its own serialize.
 */
#include "zkPenLine_ABC.h"

#include "zkAppearanceParts.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkPenLine_ABC::zkPenLine_ABC(zkSettings const& settings, zkObjectCounter& counter,
                             zkXMLNode const& node, int32_t lineCaps, int32_t lineJoins,
                             double miterLimit)
    : zkPen_ABC(settings, counter, node), mLineCaps(lineCaps), mLineJoins(lineJoins),
      mMiterLimit(miterLimit)
{
    // Runs before the derived class's members exist, so it reads just what this class holds; a
    // derived pen reads its own attributes afterwards.
    setUp(node);
}

zkPenLine_ABC::zkPenLine_ABC(zkPenLine_ABC const& other)
    : zkPen_ABC(other), mLineCaps(other.mLineCaps), mLineJoins(other.mLineJoins),
      mMiterLimit(other.mMiterLimit),
      mCustomCapStart(zkAppearanceParts::cloneOf(other.mCustomCapStart)),
      mCustomCapEnd(zkAppearanceParts::cloneOf(other.mCustomCapEnd))
{
}

zkPenLine_ABC& zkPenLine_ABC::operator=(zkPenLine_ABC const& other)
{
    if (this != &other) {
        // Both clones are made before anything is changed, so if cloning throws, this pen keeps
        // its old state. After the base assignment only plain copies and pointer moves remain,
        // which cannot throw.
        std::unique_ptr<zkLineCap> start = zkAppearanceParts::cloneOf(other.mCustomCapStart);
        std::unique_ptr<zkLineCap> end = zkAppearanceParts::cloneOf(other.mCustomCapEnd);
        zkPen_ABC::operator=(other);
        mLineCaps = other.mLineCaps;
        mLineJoins = other.mLineJoins;
        mMiterLimit = other.mMiterLimit;
        mCustomCapStart = std::move(start);
        mCustomCapEnd = std::move(end);
    }
    return *this;
}

zkPenLine_ABC::~zkPenLine_ABC() = default;

void zkPenLine_ABC::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstPenLineCaps:
            mLineCaps = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstPenLineJoins:
            mLineJoins = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstPenMiterLimit:
            mMiterLimit = attributes.getRealValue(i);
            break;
        default:
            break;
        }
    }
    // Other child elements are passed over. With two start cap elements the second replaces the
    // first, so the last one in the node stays.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kLineCapStart)
            setCustomCapStart(child);
        else if (child.getElementID() == zkXMLElement::kLineCapEnd)
            setCustomCapEnd(child);
    }
}

// The element ID is not checked here; setUp does that before calling. The new cap begins with a
// default reference size rather than the pen's, so setRefSize has to be called after this for
// lengths that depend on it.
void zkPenLine_ABC::setCustomCapStart(zkXMLNode const& node)
{
    mCustomCapStart.reset();
    mCustomCapStart = std::make_unique<zkLineCap>(getSettings(), getCounter(), node);
}

void zkPenLine_ABC::setCustomCapEnd(zkXMLNode const& node)
{
    mCustomCapEnd.reset();
    mCustomCapEnd = std::make_unique<zkLineCap>(getSettings(), getCounter(), node);
}

// hasCustomCapStart tells beforehand whether there is a cap to return.
zkLineCap const& zkPenLine_ABC::getCustomCapStart() const
{
    return zkAppearanceParts::partOf(mCustomCapStart, "getCustomCapStart", __FILE__, __LINE__);
}

zkLineCap const& zkPenLine_ABC::getCustomCapEnd() const
{
    return zkAppearanceParts::partOf(mCustomCapEnd, "getCustomCapEnd", __FILE__, __LINE__);
}

void zkPenLine_ABC::setRefSize(zkSize2D const& size)
{
    zkPen_ABC::setRefSize(size);
    // An end without a custom cap has a null pointer, hence the tests.
    if (mCustomCapStart)
        mCustomCapStart->setRefSize(size);
    if (mCustomCapEnd)
        mCustomCapEnd->setRefSize(size);
}

// Kept apart from addCaps so that a derived pen can write values of its own between the two, as
// the wave pen does with its length and amplitude.
void zkPenLine_ABC::addLineVariables(zkSerialize const& writer, zkStreamStringOut& out) const
{
    writer.addVariable(out, "tSInt", "mLineCaps", static_cast<long>(mLineCaps));
    writer.addVariable(out, "tSInt", "mLineJoins", static_cast<long>(mLineJoins));
    writer.addVariable(out, "tReal", "mMiterLimit", mMiterLimit);
}

void zkPenLine_ABC::addCaps(zkSerialize const& writer, zkStreamStringOut& out, long target,
                            long what, long levels, long indent, zkString_v3 const& path) const
{
    // get() lends the cap without giving up ownership, and passes null for an end that has none.
    zkAppearanceParts::addPart(writer, out, "zkLineCap*", "mCustomCapStart",
                               mCustomCapStart.get(), target, what, levels, indent, path);
    zkAppearanceParts::addPart(writer, out, "zkLineCap*", "mCustomCapEnd", mCustomCapEnd.get(),
                               target, what, levels, indent, path);
}

} // namespace zkGRAPH
