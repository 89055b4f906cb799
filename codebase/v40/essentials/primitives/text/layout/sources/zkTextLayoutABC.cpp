/*
 * Holds the rotation and truncation that a text layout works with, and forwards pivot and rotation
 * queries to the rotation.
 */
#include "zkTextLayoutABC.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextLayoutABC::zkTextLayoutABC(zkTextRotation const& rotation,
                                 zkTextTruncation const& truncation)
    : mRotation(rotation), mTruncation(truncation)
{
}

zkTextLayoutABC::zkTextLayoutABC(zkTextLayoutABC const& other) = default;

zkTextLayoutABC& zkTextLayoutABC::operator=(zkTextLayoutABC const& other) = default;

zkTextLayoutABC::~zkTextLayoutABC() = default;

void zkTextLayoutABC::setPivotPoint(zkPoint2D const& pivot)
{
    // The pivot changes only this layout's own copy of the rotation; the object given to the
    // constructor keeps its pivot.
    mRotation.setPivotPoint(pivot);
}

bool zkTextLayoutABC::doRotate() const
{
    return mRotation.doRotate();
}

zkString_v3 zkTextLayoutABC::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        // Both parts share one extended path and get one level less, so a dump with levels 1 hands
        // them 0. A negative depth never reaches 0 by counting down.
        out << mRotation.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mTruncation.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
