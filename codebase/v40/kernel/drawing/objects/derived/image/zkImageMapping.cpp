/*
 * Computes where and how large a picture is drawn in a box, from two alignments and an adjust mode
 * read from XML attributes. The two geometry methods form a sequence: the size from
 * getDestinationSize is what getAnchorPoint expects as its size argument, since right, bottom and
 * centre alignment depend on the drawn size. Both only read the members, so one mapping can serve
 * many boxes and pictures.
 */
#include "zkImageMapping.h"

#include <cmath>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkImageMapping::zkImageMapping(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : mIdentity(settings, counter, node), mAlignX(kAlignXDefault), mAlignY(kAlignYDefault),
      mAdjust(kAdjustDefault)
{
    setUp(node);
}

zkImageMapping::~zkImageMapping() = default;

zkImageMapping* zkImageMapping::clone() const
{
    return new zkImageMapping(*this);
}

// Overwrites only the members whose attribute is present; the others keep their value, which is
// the default set by the constructor before this runs. The numbers are stored without a range
// check, so the methods below have to cope with values outside the named constants.
void zkImageMapping::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstAlignX:
            mAlignX = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstAlignY:
            mAlignY = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstAdjust:
            mAdjust = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
}

zkSize2D zkImageMapping::getDestinationSize(zkRect2D const& rect, zkSize2D const& imageSize) const
{
    double const rw = rect.getWidth();
    double const rh = rect.getHeight();
    double const iw = imageSize.getWidth();
    double const ih = imageSize.getHeight();
    if (mAdjust == kAdjustFill)
        return rect.getSize();
    // Reached by none, by tile and by any number that is not a known mode: the picture keeps its
    // own size.
    if (mAdjust != kAdjustUniform && mAdjust != kAdjustUniformFill)
        return imageSize;
    // Must come before the ratios, which divide by both heights and later by ia or ra. A side of 0
    // would otherwise give infinite or undefined sizes.
    if (rw < kSizeMin || rh < kSizeMin || iw < kSizeMin || ih < kSizeMin)
        return imageSize;
    // A box of 200 by 100 has ra 2 and a picture of 50 by 50 has ia 1. Uniform then gives 100 by
    // 100, which fits inside, and uniform fill gives 200 by 200, which covers the box and
    // overhangs its height.
    double const ia = iw / ih;
    double const ra = rw / rh;
    // Equal ratios take the second branch: the box's own size.
    if (mAdjust == kAdjustUniform)
        return ia > ra ? zkSize2D(rw, rh * ra / ia) : zkSize2D(rw * ia / ra, rh);
    return ia > ra ? zkSize2D(rw * ia / ra, rh) : zkSize2D(rw, rh * ra / ia);
}

zkPoint2D zkImageMapping::getAnchorPoint(zkRect2D const& rect, zkSize2D const& size) const
{
    double const w = size.getWidth();
    double const h = size.getHeight();
    // Centre is the starting value and left or right replace it, so an unknown alignment number
    // also centres. A picture wider than the box gets an x left of the box here.
    double x = rect.getMidX() + w * -0.5;
    if (mAlignX == zkAlignment2D::kLeft)
        x = rect.getLeft();
    else if (mAlignX == zkAlignment2D::kRight)
        x = rect.getRight() - w;
    double y = rect.getMidY() + h * -0.5;
    if (mAlignY == zkAlignment2D::kTop)
        y = rect.getTop();
    else if (mAlignY == zkAlignment2D::kBottom)
        y = rect.getBottom() - h;
    // Tiling must start at or before the box's edge, or a strip would stay empty. With left 0, box
    // width 100 and w 30, centring gives x 35; ceil(35 / 30) is 2, so x becomes -25. An x already
    // up to one tile left of the edge gives ceil 0 and stays. The kSizeMin tests also keep the
    // division away from zero.
    if (doTile()) {
        if (w >= kSizeMin)
            x -= w * std::ceil((x - rect.getLeft()) / w);
        if (h >= kSizeMin)
            y -= h * std::ceil((y - rect.getTop()) / h);
    }
    return zkPoint2D(x, y);
}

zkString_v3 zkImageMapping::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The loop index serves as both the position in this table and the printed value, so the
        // names must stay in the numeric order of the kAdjust constants.
        char const* const names[kNumOfAdjustConst] = {"kAdjustNone", "kAdjustUniform",
                                                      "kAdjustUniformFill", "kAdjustFill",
                                                      "kAdjustTile"};
        for (long adjust = 0; adjust < kNumOfAdjustConst; ++adjust)
            writer.addConstant(out, "tSInt", names[adjust], adjust);
        writer.addConstant(out, "tUInt", "kNumOfAdjustConst",
                           static_cast<unsigned long>(kNumOfAdjustConst));
        writer.addConstant(out, "tChar", "kAdjustNames", kNumOfAdjustConst, kAdjustNames);
        writer.addConstant(out, "tSInt", "kAlignXDefault", static_cast<long>(kAlignXDefault));
        writer.addConstant(out, "tSInt", "kAlignYDefault", static_cast<long>(kAlignYDefault));
        writer.addConstant(out, "tSInt", "kAdjustDefault", static_cast<long>(kAdjustDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tSInt", "mAlignX", static_cast<long>(mAlignX));
        writer.addVariable(out, "tSInt", "mAlignY", static_cast<long>(mAlignY));
        writer.addVariable(out, "tSInt", "mAdjust", static_cast<long>(mAdjust));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
