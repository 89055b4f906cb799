/*
 * Turns the child elements of an XML node into an ordered list of effects that this object owns,
 * with one switch for the whole list. setUp reads the switch and hands each child whose element id
 * is not negative to addEffect, which appends what createEffect makes of it. Copies clone every
 * effect, so two lists never share one. The switch is only a flag here: no method drops or skips
 * effects because of it.
 */
#include "zkEffects.h"

#include "zkAppearanceParts.h"
#include "zkEffectBevel.h"
#include "zkEffectBlur.h"
#include "zkEffectGlow.h"
#include "zkEffectShadow.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// Maps an element id to its effect class. Any other id gives null, which addEffect must test for
// before it appends.
std::unique_ptr<zkEffect_ABC> createEffect(zkSettings const& settings, zkObjectCounter& counter,
                                           zkXMLNode const& node)
{
    switch (node.getElementID()) {
    case zkXMLElement::kEffectBevel:
        return std::make_unique<zkEffectBevel>(settings, counter, node);
    case zkXMLElement::kEffectBlur:
        return std::make_unique<zkEffectBlur>(settings, counter, node);
    case zkXMLElement::kEffectGlow:
        return std::make_unique<zkEffectGlow>(settings, counter, node);
    case zkXMLElement::kEffectShadow:
        return std::make_unique<zkEffectShadow>(settings, counter, node);
    default:
        return nullptr;
    }
}

} // namespace

zkEffects::zkEffects(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : mIdentity(settings, counter, node), mIsEnabled(kIsEnabledDefault)
{
    // The switch already holds its default here, since setUp writes it only when the attribute is
    // present.
    setUp(node);
}

zkEffects::zkEffects(zkEffects const& other)
    : mIdentity(other.mIdentity), mIsEnabled(other.mIsEnabled),
      mEffects(zkAppearanceParts::clonesOf(other.mEffects))
{
}

zkEffects& zkEffects::operator=(zkEffects const& other)
{
    if (this != &other) {
        // The clones are made before any member changes, so an exception while cloning leaves this
        // object as it was.
        std::vector<std::unique_ptr<zkEffect_ABC>> effects =
            zkAppearanceParts::clonesOf(other.mEffects);
        mIdentity = other.mIdentity;
        mIsEnabled = other.mIsEnabled;
        mEffects = std::move(effects);
    }
    return *this;
}

zkEffects::~zkEffects() = default;

zkEffects* zkEffects::clone() const
{
    return new zkEffects(*this);
}

// Adds to what is there: a second call appends its effects after the earlier ones and keeps the
// switch unless the node sets it.
void zkEffects::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            addEffect(node.getChildNode(i));
}

void zkEffects::addEffect(zkXMLNode const& node)
{
    std::unique_ptr<zkEffect_ABC> effect = createEffect(getSettings(), getCounter(), node);
    if (effect)
        mEffects.push_back(std::move(effect));
}

void zkEffects::copyEffects(std::vector<std::unique_ptr<zkEffect_ABC>> const& effects)
{
    // Existing effects stay in front: two here and three given make five. Call deleteEffects first
    // to replace the list.
    zkAppearanceParts::appendClones(mEffects, effects);
}

zkString_v3 zkEffects::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        // Effects are written in list order, one indent deeper and with one level fewer than this
        // frame.
        for (std::unique_ptr<zkEffect_ABC> const& effect : mEffects)
            if (effect)
                out << effect->serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
