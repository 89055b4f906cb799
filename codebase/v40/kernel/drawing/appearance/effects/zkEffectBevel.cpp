/*
 * Fills a bevel effect from its node and writes it out as text. The base constructor reads what
 * all effects share, the members then take their defaults, and setUp overwrites those the node
 * names. Lengths and colours go through the base's readLengths and readColors.
 */
#include "zkEffectBevel.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

zkEffectBevel::zkEffectBevel(zkSettings const& settings, zkObjectCounter& counter,
                             zkXMLNode const& node)
    : zkEffect_ABC(settings, counter, node), mAngle(kAngleDefault),
      mDistance(kDistanceLengthDefault, kDistanceTypeDefault),
      mBlur(kBlurLengthDefault, kBlurTypeDefault),
      mHighlightColor(kHighlightColorDefault, kHighlightOpacityDefault),
      mShadowColor(kShadowColorDefault, kShadowOpacityDefault)
{
    setUp(node);
}

zkEffectBevel::~zkEffectBevel() = default;

// The caller owns the returned copy.
zkEffectBevel* zkEffectBevel::clone() const
{
    return new zkEffectBevel(*this);
}

void zkEffectBevel::setUp(zkXMLNode const& node)
{
    // All three targets are given; an absent attribute leaves its member unchanged.
    readLengths(node, {&mAngle, &mDistance, &mBlur});
    using C = zkXMLConstants;
    // The present alphas, 1.0 for the highlight and 0.5 for the shadow after construction, serve
    // as pending ones, so a node with colours but no opacities keeps them.
    ColorReading readings[] = {{&mHighlightColor, mHighlightColor.getAlpha(),
                                C::kAttrConstEffectHighlightColor,
                                C::kAttrConstEffectHighlightOpacity},
                               {&mShadowColor, mShadowColor.getAlpha(),
                                C::kAttrConstEffectShadowColor, C::kAttrConstEffectShadowOpacity}};
    readColors(node, readings, sizeof(readings) / sizeof(readings[0]));
}

zkString_v3 zkEffectBevel::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        addLengthConstants(writer, out, true);
        writer.addConstant(out, "tSInt", "kHighlightColorDefault", kHighlightColorDefault);
        writer.addConstant(out, "tReal", "kHighlightOpacityDefault", kHighlightOpacityDefault);
        writer.addConstant(out, "tSInt", "kShadowColorDefault", kShadowColorDefault);
        writer.addConstant(out, "tReal", "kShadowOpacityDefault", kShadowOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        addLengthVariables(writer, out, &mAngle, &mDistance, mBlur);
        writer.addVariable(out, "zkColor", "mHighlightColor", mHighlightColor);
        writer.addVariable(out, "zkColor", "mShadowColor", mShadowColor);
    }
    // The base part is nested one indent deeper. With levels 1 it gets 0 and returns an empty
    // string.
    out << zkEffect_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
