/*
 * Adds a wave's length and amplitude to the line settings and custom caps of zkPenLine_ABC. The
 * node is read in two passes: the base constructor takes the line attributes and caps, then this
 * class's setUp takes its two lengths from the same attributes. Serializing weaves the two
 * together, with the base's helpers writing their share around the wave's values.
 */
#include "zkPenWave.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The base is finished before mLength and mAmplitude get their defaults, so the body's setUp must
// come last: lengths read any earlier would be overwritten by these initializers.
zkPenWave::zkPenWave(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : zkPenLine_ABC(settings, counter, node, kLineCapsDefault, kLineJoinsDefault,
                    kMiterLimitDefault),
      mLength(kLengthLengthDefault, kLengthTypeDefault),
      mAmplitude(kAmplitudeLengthDefault, kAmplitudeTypeDefault)
{
    setUp(node);
}

zkPenWave::~zkPenWave() = default;

// The copy takes the base along, whose copy constructor clones the custom caps; the caller owns
// the result.
zkPenWave* zkPenWave::clone() const
{
    return new zkPenWave(*this);
}

// Reads the wave's two attributes and no others. Calling it does not refresh the line settings or
// caps, which the base reads in a setUp of its own.
void zkPenWave::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == zkXMLConstants::kAttrConstPenWaveLength)
            mLength = attributes.getLength(i);
        else if (attributes.getID(i) == zkXMLConstants::kAttrConstPenWaveAmplitude)
            mAmplitude = attributes.getLength(i);
    }
}

zkString_v3 zkPenWave::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The int32_t defaults are widened to long to go with tSInt.
        writer.addConstant(out, "tSInt", "kLineCapsDefault", static_cast<long>(kLineCapsDefault));
        writer.addConstant(out, "tSInt", "kLineJoinsDefault",
                           static_cast<long>(kLineJoinsDefault));
        writer.addConstant(out, "tReal", "kMiterLimitDefault", kMiterLimitDefault);
        writer.addConstant(out, "tReal", "kLengthLengthDefault", kLengthLengthDefault);
        writer.addConstant(out, "tReal", "kLengthLengthMin", kLengthLengthMin);
        writer.addConstant(out, "tReal", "kLengthLengthMax", kLengthLengthMax);
        writer.addConstant(out, "tSInt", "kLengthTypeDefault", kLengthTypeDefault);
        writer.addConstant(out, "tReal", "kAmplitudeLengthDefault", kAmplitudeLengthDefault);
        writer.addConstant(out, "tReal", "kAmplitudeLengthMin", kAmplitudeLengthMin);
        writer.addConstant(out, "tReal", "kAmplitudeLengthMax", kAmplitudeLengthMax);
        writer.addConstant(out, "tSInt", "kAmplitudeTypeDefault", kAmplitudeTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        addLineVariables(writer, out);
        writer.addVariable(out, "zkLength", "mLength", mLength);
        writer.addVariable(out, "zkLength", "mAmplitude", mAmplitude);
        // The caps come last among the variables, after the plain values, and get levels and
        // indent unreduced, unlike the base part below.
        addCaps(writer, out, target, what, levels, indent, childPath);
    }
    // Names zkPen_ABC and not the direct base, which has no serialize; without the two helper
    // calls above, the line settings and caps would be missing from the output.
    out << zkPen_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
