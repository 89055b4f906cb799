#include "zkPaintPattern_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPaintPattern_v3::zkPaintPattern_v3(zkPatternBitmap_v3 const& pattern)
    : mPattern(pattern.clone())
{
}

zkPaintPattern_v3::zkPaintPattern_v3(zkPatternHatching_v3 const& pattern)
    : mPattern(pattern.clone())
{
}

zkPaintPattern_v3::zkPaintPattern_v3(zkPatternSymbol_v3 const& pattern)
    : mPattern(pattern.clone())
{
}

zkPaintPattern_v3::zkPaintPattern_v3(zkPaintPattern_v3 const& other)
    : zkPaintABC_v3(other), mPattern(other.mPattern ? other.mPattern->clone() : nullptr)
{
}

zkPaintPattern_v3& zkPaintPattern_v3::operator=(zkPaintPattern_v3 const& other)
{
    if (this != &other) {
        std::unique_ptr<zkPatternABC_v3> copy(other.mPattern ? other.mPattern->clone()
                                                             : nullptr);
        mPattern = std::move(copy);
    }
    return *this;
}

zkPaintPattern_v3::~zkPaintPattern_v3() = default;

zkPaintPattern_v3* zkPaintPattern_v3::clone() const
{
    return new zkPaintPattern_v3(*this);
}

long zkPaintPattern_v3::getClassID() const
{
    return mPattern ? mPattern->getClassID() : zkPaintConstants_v3::kUndefined;
}

bool zkPaintPattern_v3::hasPaint() const
{
    return mPattern && mPattern->hasPaint();
}

zkPatternBitmap_v3 const* zkPaintPattern_v3::getPatternBitmap() const
{
    return getClassID() == zkPaintConstants_v3::kPatternBitmap
               ? static_cast<zkPatternBitmap_v3 const*>(mPattern.get())
               : nullptr;
}

zkPatternHatching_v3 const* zkPaintPattern_v3::getPatternHatching() const
{
    return getClassID() == zkPaintConstants_v3::kPatternHatching
               ? static_cast<zkPatternHatching_v3 const*>(mPattern.get())
               : nullptr;
}

zkPatternSymbol_v3 const* zkPaintPattern_v3::getPatternSymbol() const
{
    return getClassID() == zkPaintConstants_v3::kPatternSymbol
               ? static_cast<zkPatternSymbol_v3 const*>(mPattern.get())
               : nullptr;
}

bool zkPaintPattern_v3::operator==(zkPaintPattern_v3 const& other) const
{
    if (mPattern.get() == other.mPattern.get())
        return true;
    if (!mPattern || !other.mPattern || getClassID() != other.getClassID())
        return false;
    switch (getClassID()) {
    case zkPaintConstants_v3::kPatternBitmap:
        return *getPatternBitmap() == *other.getPatternBitmap();
    case zkPaintConstants_v3::kPatternHatching:
        return *getPatternHatching() == *other.getPatternHatching();
    case zkPaintConstants_v3::kPatternSymbol:
        return *getPatternSymbol() == *other.getPatternSymbol();
    default:
        return false;
    }
}

zkString_v3 zkPaintPattern_v3::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        if (getPatternBitmap())
            out << getPatternBitmap()->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (getPatternHatching())
            out << getPatternHatching()->serialize(target, what, levels - 1, indent + 1,
                                                   subPath);
        else if (getPatternSymbol())
            out << getPatternSymbol()->serialize(target, what, levels - 1, indent + 1, subPath);
        else
            writer.addVariable(out, "zkPatternABC_v3*", "mPattern", "ZK_NULL_PTR");
        out << zkPaintABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
