/*
 * Declares a texture that joins an image, its mapping and an opacity to the common texture values.
 * There are no setters for these three, so they change only through assignment.
 */
#ifndef ZK_TEXTURE_IMAGE_V3_H
#define ZK_TEXTURE_IMAGE_V3_H

#include <cstdint>

#include "zkImage.h"
#include "zkImageMapping_v3.h"
#include "zkTextureABC_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// An image placed by an image mapping, with an opacity.
class zkTextureImage_v3 : public zkTextureABC_v3 {
public:
    zkTextureImage_v3(zkImage const& image, zkImageMapping_v3 const& mapping, double alpha,
                      zkFill_v3 const& background, zkTransform2D const& transform,
                      zkMetadata_v3 const& metadata);
    explicit zkTextureImage_v3(zkXMLNode const& node);
    zkTextureImage_v3(zkTextureImage_v3 const& other);
    zkTextureImage_v3& operator=(zkTextureImage_v3 const& other);
    ~zkTextureImage_v3() override;

    zkTextureImage_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;
    void calculateHasPaint() const;

    zkImage const& getImage() const { return mImage; }
    zkImageMapping_v3 const& getMapping() const { return mMapping; }
    double getAlpha() const { return mAlpha; }
    // The opacity as a whole number from 0 to 255, rounded and clamped; getAlpha() returns the
    // stored value as it was given.
    uint32_t getAlpha255() const;
    zkMetadata_v3 const& getOwnMetadata() const { return mOwnMetadata; }

    void setUp(zkXMLNode const& node);

    bool operator==(zkTextureImage_v3 const&) const { return false; }
    bool operator!=(zkTextureImage_v3 const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkImage mImage;
    zkImageMapping_v3 mMapping;
    double mAlpha;
    // Separate from the metadata in the base class, which getMetadata() returns and setID()
    // changes.
    zkMetadata_v3 mOwnMetadata;
    mutable bool mHasPaint;
    // Starts as true, and while it is true mHasPaint holds only a placeholder, not an answer.
    mutable bool mDoRecalcHasPaint;
};

} // namespace zkGRAPH

#endif
