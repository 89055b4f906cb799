#include "zkPaint_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPaint_v3::zkPaint_v3() = default;

zkPaint_v3::zkPaint_v3(zkPaintABC_v3 const& paint) : mPaint(paint.clone())
{
}

zkPaint_v3::zkPaint_v3(zkPaint_v3 const& other)
    : mPaint(other.mPaint ? other.mPaint->clone() : nullptr)
{
}

zkPaint_v3& zkPaint_v3::operator=(zkPaint_v3 const& other)
{
    if (this != &other) {
        // Clone first: a failed copy leaves this holder as it was.
        std::unique_ptr<zkPaintABC_v3> copy(other.mPaint ? other.mPaint->clone() : nullptr);
        mPaint = std::move(copy);
    }
    return *this;
}

zkPaint_v3::~zkPaint_v3() = default;

long zkPaint_v3::getClassID() const
{
    return mPaint ? mPaint->getClassID() : zkPaintConstants_v3::kUndefined;
}

bool zkPaint_v3::hasPaint() const
{
    return mPaint && mPaint->hasPaint();
}

zkString_v3 zkPaint_v3::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        if (mPaint)
            out << mPaint->serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, __FILE__));
        else
            writer.addVariable(out, "zkPaintABC_v3*", "mPaint", static_cast<char const*>(nullptr));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
