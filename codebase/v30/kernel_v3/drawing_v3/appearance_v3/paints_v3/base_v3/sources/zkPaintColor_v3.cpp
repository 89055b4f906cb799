#include "zkPaintColor_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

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
    : zkPaintABC_v3(other), mColor(other.mColor ? other.mColor->clone() : nullptr)
{
}

zkPaintColor_v3& zkPaintColor_v3::operator=(zkPaintColor_v3 const& other)
{
    if (this != &other) {
        std::unique_ptr<zkColorABC_v3> copy(other.mColor ? other.mColor->clone() : nullptr);
        mColor = std::move(copy);
    }
    return *this;
}

zkPaintColor_v3::~zkPaintColor_v3() = default;

zkPaintColor_v3* zkPaintColor_v3::clone() const
{
    return new zkPaintColor_v3(*this);
}

long zkPaintColor_v3::getClassID() const
{
    return mColor ? mColor->getClassID() : zkPaintConstants_v3::kUndefined;
}

bool zkPaintColor_v3::hasPaint() const
{
    return mColor && mColor->hasPaint();
}

zkColorSolid_v3 const* zkPaintColor_v3::getColorSolid() const
{
    return getClassID() == zkPaintConstants_v3::kColorSolid
               ? static_cast<zkColorSolid_v3 const*>(mColor.get())
               : nullptr;
}

zkColorGradientLinear_v3 const* zkPaintColor_v3::getColorGradientLinear() const
{
    return getClassID() == zkPaintConstants_v3::kColorGradientLinear
               ? static_cast<zkColorGradientLinear_v3 const*>(mColor.get())
               : nullptr;
}

zkColorGradientRadial_v3 const* zkPaintColor_v3::getColorGradientRadial() const
{
    return getClassID() == zkPaintConstants_v3::kColorGradientRadial
               ? static_cast<zkColorGradientRadial_v3 const*>(mColor.get())
               : nullptr;
}

bool zkPaintColor_v3::operator==(zkPaintColor_v3 const& other) const
{
    if (mColor.get() == other.mColor.get())
        return true;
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
        out << zkPaintABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
