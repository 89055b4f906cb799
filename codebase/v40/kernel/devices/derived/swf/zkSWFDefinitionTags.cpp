/*
 * Builds each tag by filling a body stream and passing it to zkSWFStream::toTag, which puts the
 * code and length in front. Tags without content pass an empty stream. None of these builders
 * touches the depth and id counters, so the caller draws new numbers first and passes them in.
 */
#include "zkSWFDefinitionTags.h"

#include "zkSWFBitVector.h"
#include "zkSWFStream.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

std::vector<unsigned char> zkSWFDefinitionTags::getEnd() const
{
    return zkSWFStream::toTag(kTypeEnd, zkSWFStream());
}

std::vector<unsigned char> zkSWFDefinitionTags::getShowFrame() const
{
    // Code 1 with length 0 makes the header 0x0040, stored as the two bytes 40 00.
    return zkSWFStream::toTag(kTypeShowFrame, zkSWFStream());
}

std::vector<unsigned char> zkSWFDefinitionTags::getSetBackgroundColor(zkColor const& color) const
{
    zkSWFStream body;
    body.addRGB(color);
    return zkSWFStream::toTag(kTypeSetBackgroundColor, body);
}

std::vector<unsigned char> zkSWFDefinitionTags::getFileAttributes() const
{
    // Reserved, UseDirectBlit, UseGPU, HasMetadata, ActionScript3, two reserved bits,
    // UseNetwork and 24 reserved bits.
    zkSWFBitVector flags(false, zkSWFBitVector::kDoReverseBitOrder, 0);
    // The widths add up to 32, so the flags fill exactly four bytes with no padding.
    for (unsigned long width : {1ul, 1ul, 1ul, 1ul, 1ul, 2ul, 1ul, 24ul})
        flags.add(width, 0ul);
    zkSWFStream body;
    body.addBitVector(flags);
    return zkSWFStream::toTag(kTypeFileAttributes, body);
}

std::vector<unsigned char> zkSWFDefinitionTags::getPlaceObject(unsigned long depth,
                                                               unsigned long characterID,
                                                               zkTransform2D const& transform) const
{
    bool const hasMatrix = !transform.isIdentity();
    bool const hasCharacter = characterID != 0;
    // ClipActions, ClipDepth, Name, Ratio, ColorTransform, Matrix, Character, Move.
    zkSWFBitVector flags(false, zkSWFBitVector::kDoReverseBitOrder, 0);
    // Covers the five unused flags before the matrix bit; with the three that follow they make one
    // byte. A character with a matrix gives 00000110, or 0x06.
    flags.add(5, 0ul);
    flags.add(1, hasMatrix ? 1ul : 0ul);
    flags.add(1, hasCharacter ? 1ul : 0ul);
    flags.add(1, 0ul);
    zkSWFStream body;
    body.addBitVector(flags);
    body.addUInt16(depth);
    // A reader knows which optional fields follow from the flags alone, so these conditions must
    // match the bits written above, and the id must precede the matrix.
    if (hasCharacter)
        body.addUInt16(characterID);
    if (hasMatrix)
        body.addMatrix(transform);
    return zkSWFStream::toTag(kTypePlaceObject2, body);
}

zkString_v3 zkSWFDefinitionTags::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSWFDefinitionTags");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "lastDepthIndex ", lastDepthIndex);
        writer.addVariable(out, "tUInt", "lastCharacterID", lastCharacterID);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
