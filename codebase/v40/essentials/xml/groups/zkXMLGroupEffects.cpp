#include "zkXMLGroupEffects.h"

#include "zkColor.h"
#include "zkEffectBevel.h"
#include "zkEffectBlur.h"
#include "zkEffectGlow.h"
#include "zkEffectShadow.h"
#include "zkEffect_ABC.h"
#include "zkEffects.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Blur, distance and angle, wherever the effect has them. Answers true when it knew the
// attribute.
template <class Effect>
bool evaluateBlur(long attributeID, zkXMLValue& value)
{
    if (attributeID != C::kAttrConstEffectBlur)
        return false;
    value.evaluateLength(Effect::kBlurTypeDefault, Effect::kBlurLengthDefault,
                         Effect::kBlurLengthMin, Effect::kBlurLengthMax);
    return true;
}

template <class Effect>
bool evaluateOffset(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstDistance)
        value.evaluateLength(Effect::kDistanceTypeDefault, Effect::kDistanceLengthDefault,
                             Effect::kDistanceLengthMin, Effect::kDistanceLengthMax);
    else if (attributeID == C::kAttrConstAngle)
        value.evaluateAngle(Effect::kAngleDefault);
    else
        return evaluateBlur<Effect>(attributeID, value);
    return true;
}

// The colour and opacity of a glow or a shadow.
template <class Effect>
void evaluateColor(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstColor)
        value.evaluateColor(zkColor(Effect::kColorDefault, zkColor::kOpaque));
    else if (attributeID == C::kAttrConstOpacity)
        value.evaluatePercent(Effect::kOpacityDefault, 0.0, 1.0);
}

void evaluateBevel(long attributeID, zkXMLValue& value)
{
    using B = zkEffectBevel;
    if (evaluateOffset<B>(attributeID, value))
        return;
    if (attributeID == C::kAttrConstEffectHighlightColor)
        value.evaluateColor(zkColor(B::kHighlightColorDefault, zkColor::kOpaque));
    else if (attributeID == C::kAttrConstEffectHighlightOpacity)
        value.evaluatePercent(B::kHighlightOpacityDefault, 0.0, 1.0);
    else if (attributeID == C::kAttrConstEffectShadowColor)
        value.evaluateColor(zkColor(B::kShadowColorDefault, zkColor::kOpaque));
    else if (attributeID == C::kAttrConstEffectShadowOpacity)
        value.evaluatePercent(B::kShadowOpacityDefault, 0.0, 1.0);
}

} // namespace

long zkXMLGroupEffects::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const enabled{C::kAttrNameEnabled, C::kAttrConstEnabled};
    zkXMLAttributePair const distance{C::kAttrNameDistance, C::kAttrConstDistance};
    zkXMLAttributePair const angle{C::kAttrNameAngle, C::kAttrConstAngle};
    zkXMLAttributePair const blur{C::kAttrNameEffectBlur, C::kAttrConstEffectBlur};
    zkXMLAttributePair const color{C::kAttrNameColor, C::kAttrConstColor};
    zkXMLAttributePair const opacity{C::kAttrNameOpacity, C::kAttrConstOpacity};
    switch (elementID) {
    case E::kEffects:
        return zkXMLFindAttributeID({enabled, id}, name);
    case E::kEffectBevel:
        return zkXMLFindAttributeID(
            {enabled,
             distance,
             angle,
             blur,
             {C::kAttrNameEffectHighlightColor, C::kAttrConstEffectHighlightColor},
             {C::kAttrNameEffectHighlightOpacity, C::kAttrConstEffectHighlightOpacity},
             {C::kAttrNameEffectShadowColor, C::kAttrConstEffectShadowColor},
             {C::kAttrNameEffectShadowOpacity, C::kAttrConstEffectShadowOpacity},
             id},
            name);
    case E::kEffectBlur:
        return zkXMLFindAttributeID({enabled, blur, id}, name);
    case E::kEffectGlow:
        return zkXMLFindAttributeID({enabled, blur, color, opacity, id}, name);
    case E::kEffectShadow:
        return zkXMLFindAttributeID({enabled, distance, angle, blur, color, opacity, id}, name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupEffects::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    if (attributeID == C::kAttrConstEnabled)
        return value.evaluateBoolValue(elementID == E::kEffects ? zkEffects::kIsEnabledDefault
                                                                : zkEffect_ABC::kIsEnabledDefault);
    switch (elementID) {
    case E::kEffectBevel:
        return evaluateBevel(attributeID, value);
    case E::kEffectBlur:
        evaluateBlur<zkEffectBlur>(attributeID, value);
        return;
    case E::kEffectGlow:
        if (!evaluateBlur<zkEffectGlow>(attributeID, value))
            evaluateColor<zkEffectGlow>(attributeID, value);
        return;
    case E::kEffectShadow:
        if (!evaluateOffset<zkEffectShadow>(attributeID, value))
            evaluateColor<zkEffectShadow>(attributeID, value);
        return;
    default:
        return;
    }
}

// Effects may repeat: each one is drawn in turn.
long zkXMLGroupEffects::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kEffects)
        return zkXMLVerifyChild(
            childIDs, {}, {E::kEffectBevel, E::kEffectBlur, E::kEffectGlow, E::kEffectShadow});
    if (zkXMLIsAmong(elementID, {E::kEffectBevel, E::kEffectBlur, E::kEffectGlow,
                                 E::kEffectShadow}) &&
        childIDs.empty())
        return zkErrorConstants::kNoError;
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
