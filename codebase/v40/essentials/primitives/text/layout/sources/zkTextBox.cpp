/*
 * Stores the anchor point, size and anchor alignment of one text box and writes them out for a
 * dump. The values are kept as given, without checks, so a zero or negative size passes through
 * unchanged.
 */
#include "zkTextBox.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextBox::zkTextBox(zkPoint2D const& anchorPoint, zkSize2D const& size, long anchorAlignment)
    : mAnchorPoint(anchorPoint), mSize(size), mAnchorAlignment(anchorAlignment)
{
}

zkTextBox::zkTextBox(zkTextBox const& other) = default;

zkTextBox& zkTextBox::operator=(zkTextBox const& other) = default;

zkTextBox::~zkTextBox() = default;

zkString_v3 zkTextBox::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPoint2D", "mAnchorPoint   ", mAnchorPoint);
        // The size is handed over as a point with the width as x and the height as y, so a box of
        // 200 by 50 is written from the point (200, 50) under the type name zkSize2D.
        writer.addVariable(out, "zkSize2D", "mSize          ",
                           zkPoint2D(mSize.getWidth(), mSize.getHeight()));
        writer.addVariable(out, "tSInt", "mAnchorAlignment", mAnchorAlignment);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
