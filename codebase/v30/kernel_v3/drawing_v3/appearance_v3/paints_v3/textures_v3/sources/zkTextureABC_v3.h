/*
 * Declares the abstract base for textures. Derived classes supply cloning, a class ID and the test
 * for visible paint, while the base keeps the shared values and answers where in a rectangle the
 * texture is anchored.
 */
#ifndef ZK_TEXTURE_ABC_V3_H
#define ZK_TEXTURE_ABC_V3_H

#include <cstdint>

#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

// A paint made of a raster picture: the common part of pattern and image textures.
class zkTextureABC_v3 {
public:
    zkTextureABC_v3(long alignment, zkFill_v3 const& background, zkTransform2D const& transform,
                    zkMetadata_v3 const& metadata);
    zkTextureABC_v3(zkTextureABC_v3 const& other);
    zkTextureABC_v3& operator=(zkTextureABC_v3 const& other);
    virtual ~zkTextureABC_v3();

    // Copies the full derived object behind a base pointer, which the copy constructor of this
    // class could not do.
    virtual zkTextureABC_v3* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual bool hasPaint() const = 0;

    long getAlignment() const { return mAlignment; }
    zkFill_v3 const& getBackgroundFill() const { return mBackgroundFill; }
    zkTransform2D const& getTransform2D() const { return mTransform; }
    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    void setBackgroundFill(zkFill_v3 const& background);
    void setTransform2D(zkTransform2D const& transform);
    void setID(zkString_v3 const& id);

    zkPoint2D getReferencePoint(zkRect2D const& rect) const;

    // Textures are never compared: two of them are always different.
    bool operator==(zkTextureABC_v3 const&) const { return false; }
    // Must stay the opposite of operator==, so it is true even for an object and itself.
    bool operator!=(zkTextureABC_v3 const&) const { return true; }

    // Not virtual: called through a base reference it writes only the members below. Derived
    // classes call it by its qualified name.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mAlignment;
    zkFill_v3 mBackgroundFill;
    zkTransform2D mTransform;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
