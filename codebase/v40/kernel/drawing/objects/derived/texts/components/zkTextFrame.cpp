/*
 * Holds the position, size and alignments of a text or text box and fills them from markup
 * attributes. The constructor sets the starting values, and the caller then offers attributes one
 * at a time to setUp, which overwrites the matching value.
 */
#include "zkTextFrame.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

// The alignments are kept in 32 bits although they come and go as long, so a value must fit in
// int32_t to be returned unchanged.
zkTextFrame::zkTextFrame(zkLength const& x, zkLength const& y, zkLength const& width,
                         zkLength const& height, long alignX, long alignY)
    : mX(x), mY(y), mWidth(width), mHeight(height), mAlignX(static_cast<int32_t>(alignX)),
      mAlignY(static_cast<int32_t>(alignY))
{
}

// For attributes x, font and width the answers are true, false and true. False changes nothing,
// and values are stored as read, with no limits applied.
bool zkTextFrame::setUp(zkXMLAttributes const& attributes, unsigned long index)
{
    switch (attributes.getID(index)) {
    case zkXMLConstants::kAttrConstX:
        mX = attributes.getLength(index);
        return true;
    case zkXMLConstants::kAttrConstY:
        mY = attributes.getLength(index);
        return true;
    case zkXMLConstants::kAttrConstWidth:
        mWidth = attributes.getLength(index);
        return true;
    case zkXMLConstants::kAttrConstHeight:
        mHeight = attributes.getLength(index);
        return true;
    case zkXMLConstants::kAttrConstAlignX:
        mAlignX = static_cast<int32_t>(attributes.getSIntValue(index));
        return true;
    case zkXMLConstants::kAttrConstAlignY:
        mAlignY = static_cast<int32_t>(attributes.getSIntValue(index));
        return true;
    default:
        return false;
    }
}

void zkTextFrame::serialize(zkSerialize const& writer, zkStreamStringOut& out) const
{
    // Names are padded to the seven characters of mHeight, so the values line up in the dump.
    writer.addVariable(out, "zkLength", "mX     ", mX);
    writer.addVariable(out, "zkLength", "mY     ", mY);
    writer.addVariable(out, "zkLength", "mWidth ", mWidth);
    writer.addVariable(out, "zkLength", "mHeight", mHeight);
    writer.addVariable(out, "tSInt", "mAlignX", static_cast<long>(mAlignX));
    writer.addVariable(out, "tSInt", "mAlignY", static_cast<long>(mAlignY));
}

} // namespace zkGRAPH
