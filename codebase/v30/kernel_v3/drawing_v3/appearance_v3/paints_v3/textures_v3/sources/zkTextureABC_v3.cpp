/*
 * Holds what textures have in common: alignment, background fill, transform and metadata. Derived
 * classes pass these four values up on construction, and call the assignment and serialize() of
 * this class from their own. The alignment is stored without a check and gets its meaning in
 * getReferencePoint(), which picks a point of a given rectangle.
 */
#include "zkTextureABC_v3.h"

#include "zkAlignment2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextureABC_v3::zkTextureABC_v3(long alignment, zkFill_v3 const& background,
                                 zkTransform2D const& transform, zkMetadata_v3 const& metadata)
    : mAlignment(static_cast<int32_t>(alignment)),
      mBackgroundFill(background),
      mTransform(transform),
      mMetadata(metadata)
{
}

zkTextureABC_v3::zkTextureABC_v3(zkTextureABC_v3 const& other) = default;

zkTextureABC_v3& zkTextureABC_v3::operator=(zkTextureABC_v3 const& other)
{
    // Only the common part is copied here; a derived operator= has to call this one and then copy
    // its own members.
    if (this != &other) {
        mAlignment = other.mAlignment;
        mBackgroundFill = other.mBackgroundFill;
        mTransform = other.mTransform;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkTextureABC_v3::~zkTextureABC_v3() = default;

void zkTextureABC_v3::setBackgroundFill(zkFill_v3 const& background)
{
    mBackgroundFill = background;
}

void zkTextureABC_v3::setTransform2D(zkTransform2D const& transform)
{
    mTransform = transform;
}

// Stores the name in the metadata of the base class; the separate mOwnMetadata of a derived class
// is not touched.
void zkTextureABC_v3::setID(zkString_v3 const& id)
{
    mMetadata.set(zkDictionary_v3::kObject, zkMetadata_v3::kObjectName, id);
}

// Maps the alignment to a corner, the middle of an edge or the centre of the rectangle.
zkPoint2D zkTextureABC_v3::getReferencePoint(zkRect2D const& rect) const
{
    switch (mAlignment) {
    case zkAlignment2D::kTopLeft:
        return rect.getTopLeft();
    case zkAlignment2D::kTopCenter:
        return rect.getTopMid();
    case zkAlignment2D::kTopRight:
        return rect.getTopRight();
    case zkAlignment2D::kCenterLeft:
        return rect.getMidLeft();
    case zkAlignment2D::kCenterRight:
        return rect.getMidRight();
    case zkAlignment2D::kBottomLeft:
        return rect.getBottomLeft();
    case zkAlignment2D::kBottomCenter:
        return rect.getBottomMid();
    case zkAlignment2D::kBottomRight:
        return rect.getBottomRight();
    // Takes in the centred alignment and any value not listed above, so an unknown alignment still
    // gives a point. For a rectangle from (0, 0) to (10, 20) that is (5, 10).
    default:
        return rect.getMidPoint();
    }
}

zkString_v3 zkTextureABC_v3::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // Ends the descent: members are called with levels - 1, so 1 writes only this class itself.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mAlignment", static_cast<long>(mAlignment));
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mBackgroundFill.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mTransform.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
