/*
 * Holds what the effects share: the identity, the enabled switch and the reference length, with
 * helpers that read and write the lengths and colours of the derived classes. The constructor
 * reads the enabled attribute; a derived setUp then passes pointers to its own members to
 * readLengths and readColors. setRefSize has to run before a relative length is asked for, as the
 * reference length is 1.0 until then.
 */
#include "zkEffect_ABC.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkEffect_ABC::zkEffect_ABC(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : mIdentity(settings, counter, node), mIsEnabled(kIsEnabledDefault), mRefLength(1.0)
{
    // Runs this class's own setUp, since the derived part does not exist yet; its members are read
    // later by the derived constructor.
    setUp(node);
}

zkEffect_ABC::~zkEffect_ABC() = default;

void zkEffect_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Without the attribute the switch keeps its value; if it occurs twice, the later one wins.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
}

void zkEffect_ABC::setRefSize(zkSize2D const& size)
{
    // Both sides are folded into one number, so distance and blur resolve against the same length
    // whatever their direction.
    mRefLength = zkMath::hypoNorm(size.getWidth(), size.getHeight());
}

// Reads colours and opacities in one pass. Each reading must arrive with pendingAlpha set to the
// alpha to use when its opacity attribute is absent.
void zkEffect_ABC::readColors(zkXMLNode const& node, ColorReading* readings,
                              unsigned long count)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        for (unsigned long k = 0; k < count; ++k) {
            // Assigning the colour replaces its alpha too, so an opacity is held in pendingAlpha
            // instead of being written at once.
            if (id == readings[k].colorAttribute)
                *readings[k].color = attributes.getColor(i);
            else if (id == readings[k].opacityAttribute)
                readings[k].pendingAlpha = attributes.getRealValue(i);
        }
    }
    // Applied after the whole pass: opacity 0.3 followed by a colour still ends at alpha 0.3. This
    // also runs for colours the node does not name, which get their pending alpha back.
    for (unsigned long k = 0; k < count; ++k)
        readings[k].color->setAlpha(readings[k].pendingAlpha);
}

// A null pointer in lengths marks a value the effect does not have; its attribute is then ignored.
void zkEffect_ABC::readLengths(zkXMLNode const& node, Lengths const& lengths)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // The angle is read as a plain real number, the other two as lengths that keep their type.
        if (id == C::kAttrConstAngle && lengths.angle)
            *lengths.angle = attributes.getRealValue(i);
        else if (id == C::kAttrConstDistance && lengths.distance)
            *lengths.distance = attributes.getLength(i);
        else if (id == C::kAttrConstEffectBlur && lengths.blur)
            *lengths.blur = attributes.getLength(i);
    }
}

// hasDirection is true for effects with an angle and a distance; the blur constants are written
// for either kind.
void zkEffect_ABC::addLengthConstants(zkSerialize const& writer, zkStreamStringOut& out,
                                      bool hasDirection)
{
    if (hasDirection) {
        writer.addConstant(out, "tReal", "kAngleDefault", kEffectAngleDefault);
        writer.addConstant(out, "tReal", "kDistanceLengthMin", kEffectDistanceLengthMin);
        writer.addConstant(out, "tReal", "kDistanceLengthMax", kEffectDistanceLengthMax);
        writer.addConstant(out, "tReal", "kDistanceLengthDefault", kEffectDistanceLengthDefault);
        writer.addConstant(out, "tSInt", "kDistanceTypeDefault", kEffectLengthTypeDefault);
    }
    writer.addConstant(out, "tReal", "kBlurLengthMin", kEffectBlurLengthMin);
    writer.addConstant(out, "tReal", "kBlurLengthMax", kEffectBlurLengthMax);
    writer.addConstant(out, "tReal", "kBlurLengthDefault", kEffectBlurLengthDefault);
    writer.addConstant(out, "tSInt", "kBlurTypeDefault", kEffectLengthTypeDefault);
}

// The angle and distance may be null and are then left out; the blur is a reference because it is
// written every time.
void zkEffect_ABC::addLengthVariables(zkSerialize const& writer, zkStreamStringOut& out,
                                      double const* angle, zkLength const* distance,
                                      zkLength const& blur)
{
    if (angle)
        writer.addVariable(out, "tReal", "mAngle", *angle);
    if (distance)
        writer.addVariable(out, "zkLength", "mDistance", *distance);
    writer.addVariable(out, "zkLength", "mBlur", blur);
}

zkString_v3 zkEffect_ABC::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // Reached with 0 when a derived serialize was called with levels 1, since it passes on one
    // less.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kBevel", static_cast<long>(kBevel));
        writer.addConstant(out, "tSInt", "kBlur", static_cast<long>(kBlur));
        writer.addConstant(out, "tSInt", "kGlow", static_cast<long>(kGlow));
        writer.addConstant(out, "tSInt", "kShadow", static_cast<long>(kShadow));
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        // The identity adds its variables to this block itself, ahead of the base's own two.
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
