/*
 * Holds one colour behind a pointer to its base class and tells its type by class id. Constructors
 * and copies clone the colour, so a paint does not depend on the object it was made from. The id
 * that the colour reports decides which typed getter answers, and equality and serialize build on
 * those getters. The handling of a null colour comes from the templates in zkPaintPart_v3.h.
 */
#include "zkPaintColor_v3.h"

#include "zkPaintPart_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// Wraps the bare colour in a solid with a default fill and metadata. hasColor is not tested here;
// zkPaint_v3 does that before it calls this.
zkPaintColor_v3::zkPaintColor_v3(zkColor const& color)
    : mColor(std::make_unique<zkColorSolid_v3>(color, zkFill_v3(), zkMetadata_v3()))
{
}

zkPaintColor_v3::zkPaintColor_v3(zkColorSolid_v3 const& color) : mColor(color.clone()) {}

zkPaintColor_v3::zkPaintColor_v3(zkColorGradientLinear_v3 const& color) : mColor(color.clone())
{
}

zkPaintColor_v3::zkPaintColor_v3(zkColorGradientRadial_v3 const& color) : mColor(color.clone())
{
}

zkPaintColor_v3::zkPaintColor_v3(zkPaintColor_v3 const& other)
    : zkPaintABC_v3(other), mColor(zkClonePart_v3(other.mColor))
{
}

zkPaintColor_v3& zkPaintColor_v3::operator=(zkPaintColor_v3 const& other)
{
    mColor = zkClonePart_v3(other.mColor); // cloned before the old part goes: self-safe
    return *this;
}

zkPaintColor_v3::~zkPaintColor_v3() = default;

zkPaintColor_v3* zkPaintColor_v3::clone() const
{
    return new zkPaintColor_v3(*this);
}

long zkPaintColor_v3::getClassID() const
{
    return zkPartClassID_v3(mColor);
}

bool zkPaintColor_v3::hasPaint() const
{
    return zkPartHasPaint_v3(mColor);
}

zkColorSolid_v3 const* zkPaintColor_v3::getColorSolid() const
{
    // The cast inside zkPartAs_v3 is static, so it relies on a part reporting kColorSolid only
    // when it is a zkColorSolid_v3.
    return zkPartAs_v3<zkColorSolid_v3>(mColor, zkPaintConstants_v3::kColorSolid);
}

zkColorGradientLinear_v3 const* zkPaintColor_v3::getColorGradientLinear() const
{
    return zkPartAs_v3<zkColorGradientLinear_v3>(mColor, zkPaintConstants_v3::kColorGradientLinear);
}

zkColorGradientRadial_v3 const* zkPaintColor_v3::getColorGradientRadial() const
{
    return zkPartAs_v3<zkColorGradientRadial_v3>(mColor, zkPaintConstants_v3::kColorGradientRadial);
}

bool zkPaintColor_v3::operator==(zkPaintColor_v3 const& other) const
{
    // Equal pointers mean the same object or two null colours; both count as equal.
    if (mColor.get() == other.mColor.get())
        return true;
    // Past this test the getters of the matching case are non-null on both sides, so they can be
    // dereferenced. A solid (1) against a linear gradient (2) ends here.
    if (!mColor || !other.mColor || getClassID() != other.getClassID())
        return false;
    switch (getClassID()) {
    case zkPaintConstants_v3::kColorSolid:
        return *getColorSolid() == *other.getColorSolid();
    case zkPaintConstants_v3::kColorGradientLinear:
        return *getColorGradientLinear() == *other.getColorGradientLinear();
    case zkPaintConstants_v3::kColorGradientRadial:
        return *getColorGradientRadial() == *other.getColorGradientRadial();
    default:
        return false;
    }
}

zkString_v3 zkPaintColor_v3::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        if (getColorSolid())
            out << getColorSolid()->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (getColorGradientLinear())
            out << getColorGradientLinear()->serialize(target, what, levels - 1, indent + 1,
                                                       subPath);
        else if (getColorGradientRadial())
            out << getColorGradientRadial()->serialize(target, what, levels - 1, indent + 1,
                                                       subPath);
        else
            writer.addVariable(out, "zkColorABC_v3*", "mColor", "ZK_NULL_PTR");
        // The base frame follows the colour at the same depth; with levels 1 it receives 0 and
        // adds nothing.
        out << zkPaintABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
