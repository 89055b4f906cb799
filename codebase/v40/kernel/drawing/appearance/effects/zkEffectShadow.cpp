/*
 * Fills a drop shadow from its node and writes it out as text. The constructor sets the defaults
 * before setUp runs, because setUp changes only what the node names and takes the opacity to fall
 * back on from mColor itself.
 */
#include "zkEffectShadow.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

zkEffectShadow::zkEffectShadow(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : zkEffect_ABC(settings, counter, node), mAngle(kAngleDefault),
      mDistance(kDistanceLengthDefault, kDistanceTypeDefault),
      mBlur(kBlurLengthDefault, kBlurTypeDefault), mColor(kColorDefault, kOpacityDefault)
{
    setUp(node);
}

zkEffectShadow::~zkEffectShadow() = default;

zkEffectShadow* zkEffectShadow::clone() const
{
    return new zkEffectShadow(*this);
}

void zkEffectShadow::setUp(zkXMLNode const& node)
{
    // Angle, distance and blur all have a target here, so each is read when present.
    readLengths(node, {&mAngle, &mDistance, &mBlur});
    using C = zkXMLConstants;
    // With a colour but no opacity in the node, the alpha ends at the 0.5 set by the constructor;
    // with opacity 0.8 it ends at 0.8, whichever attribute comes first.
    ColorReading readings[] = {
        {&mColor, mColor.getAlpha(), C::kAttrConstColor, C::kAttrConstOpacity}};
    readColors(node, readings, sizeof(readings) / sizeof(readings[0]));
}

zkString_v3 zkEffectShadow::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        addLengthConstants(writer, out, true);
        writer.addConstant(out, "tSInt", "kColorDefault", kColorDefault);
        writer.addConstant(out, "tReal", "kOpacityDefault", kOpacityDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        addLengthVariables(writer, out, &mAngle, &mDistance, mBlur);
        writer.addVariable(out, "zkColor", "mColor", mColor);
    }
    // The base's text goes inside this class's block, before it is closed.
    out << zkEffect_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
