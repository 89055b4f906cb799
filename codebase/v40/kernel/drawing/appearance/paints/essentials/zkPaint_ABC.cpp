/*
 * Keeps the identity and reference size of a paint and writes both to a dump. The constructor
 * fills the identity from the node and leaves the reference size at its default until setRefSize
 * replaces it, so an owner sets the size before relying on the reference lengths. The dump writes
 * constants, then the identity, then the reference size as a nested block.
 */
#include "zkPaint_ABC.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPaint_ABC::zkPaint_ABC(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : mIdentity(settings, counter, node)
{
}

zkPaint_ABC::~zkPaint_ABC() = default;

void zkPaint_ABC::setRefSize(zkSize2D const& size)
{
    // Replaces the whole reference size, so the general, horizontal and vertical lengths change
    // together. The method is not virtual; zkPaintFactory::setRefSize is the way in when the
    // concrete kind is unknown.
    mRefSize = zkReferenceSize2D(size);
}

zkString_v3 zkPaint_ABC::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // Pairs each name with its value, because the list is no single run of numbers: the class
        // ids go from 1 to 6 and the spreads start again at 0. One loop can then write both
        // groups, and the order of the rows affects nothing but the order of the output.
        struct Constant {
            char const* name;
            int32_t value;
        };
        Constant const ids[] = {{"kGradientLinear", kGradientLinear},
                                {"kGradientRadial", kGradientRadial},
                                {"kPatternBitmap", kPatternBitmap},
                                {"kPatternHatching", kPatternHatching},
                                {"kPatternSymbol", kPatternSymbol},
                                {"kTextureImage", kTextureImage},
                                {"kSpreadPad", kSpreadPad},
                                {"kSpreadRepeat", kSpreadRepeat},
                                {"kSpreadReflect", kSpreadReflect}};
        for (Constant const& id : ids)
            writer.addConstant(out, "tSInt", id.name, static_cast<long>(id.value));
        writer.addConstant(out, "tUInt", "kNumOfSpreadConst",
                           static_cast<unsigned long>(kNumOfSpreadConst));
        writer.addConstant(out, "tChar", "kSpreadNames", kNumOfSpreadConst, kSpreadNames);
        writer.addConstant(out, "tSInt", "kSpreadDefault", static_cast<long>(kSpreadDefault));
        writer.addConstant(out, "tSInt", "kUnitsUserSpace", static_cast<long>(kUnitsUserSpace));
        writer.addConstant(out, "tSInt", "kUnitsObjectBoundingBox",
                           static_cast<long>(kUnitsObjectBoundingBox));
        writer.addConstant(out, "tUInt", "kNumOfUnitsConst",
                           static_cast<unsigned long>(kNumOfUnitsConst));
        writer.addConstant(out, "tChar", "kUnitsNames", kNumOfUnitsConst, kUnitsNames);
        writer.addConstant(out, "tSInt", "kGradientUnitsDefault",
                           static_cast<long>(kGradientUnitsDefault));
        writer.addConstant(out, "tSInt", "kPatternUnitsDefault",
                           static_cast<long>(kPatternUnitsDefault));
        writer.addConstant(out, "tSInt", "kPatternContentUnitsDefault",
                           static_cast<long>(kPatternContentUnitsDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        // The identity writes its variables straight into this block instead of opening one of its
        // own.
        mIdentity.addVariables(writer, out);
    }
    // Stands outside both conditions, so the nested object is asked for its dump even when neither
    // constants nor variables are wanted here, with one level less and one indent more.
    out << mRefSize.serialize(target, what, levels - 1, indent + 1,
                              writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
