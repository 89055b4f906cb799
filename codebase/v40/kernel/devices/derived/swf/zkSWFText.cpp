/*
 * Builds the body of a text definition tag in a byte stream: the constructor writes the head,
 * later records are appended behind it, and the tag header is added only when the data is fetched.
 */
#include "zkSWFText.h"

#include "zkRect2D.h"
#include "zkSWFBitVector.h"
#include "zkText.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

zkSWFText::zkSWFText(unsigned long type, unsigned long characterID, zkText const& text)
    : tagType(type)
{
    addHeader(characterID, text.getBounds(), zkTransform2D(), 0);
}

void zkSWFText::addHeader(unsigned long characterID, zkRect2D const& bounds,
                          zkTransform2D const& matrix, unsigned long maxGlyphIndex)
{
    zkSWFStream head;
    head.addUInt16(characterID);
    head.addRect(bounds);
    head.addMatrix(matrix);
    head.addUInt8(zkSWFBitVector::getNumOfBits(maxGlyphIndex));
    head.addUInt8(0ul);
    // Replaces the whole body, so text records added earlier are dropped; the head has to come
    // first.
    body = head;
}

void zkSWFText::addTextRecord(zkText const&)
{
    // TextRecordType 1, three reserved bits, HasFont, HasColor, HasYOffset, HasXOffset.
    body.addUInt8(0x80ul);
}

} // namespace zkGRAPH
