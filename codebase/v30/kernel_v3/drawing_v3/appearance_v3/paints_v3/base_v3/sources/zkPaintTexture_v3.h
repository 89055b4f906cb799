#ifndef ZK_PAINT_TEXTURE_V3_H
#define ZK_PAINT_TEXTURE_V3_H

#include <memory>
#include <vector>

#include "zkPaintABC_v3.h"
#include "zkRect2D.h"
#include "zkTextureABC_v3.h"
#include "zkTextureImage_v3.h"
#include "zkTexturePattern_v3.h"

namespace zkGRAPH {

// The paint kind that owns a texture, with anchor offsets that cut the painted rectangle
// into bands (fractions of its width or height).
class zkPaintTexture_v3 : public zkPaintABC_v3 {
public:
    explicit zkPaintTexture_v3(zkTexturePattern_v3 const& texture);
    explicit zkPaintTexture_v3(zkTextureImage_v3 const& texture);
    zkPaintTexture_v3(zkPaintTexture_v3 const& other);
    zkPaintTexture_v3& operator=(zkPaintTexture_v3 const& other);
    ~zkPaintTexture_v3() override;

    zkPaintTexture_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;

    // Each typed getter answers null unless the held texture is of its class.
    zkTextureABC_v3 const* getTexture() const { return mTexture.get(); }
    zkTexturePattern_v3 const* getTexturePattern() const;
    zkTextureImage_v3 const* getTextureImage() const;
    std::vector<double> const& getHorizontalAnchorOffsets() const
    {
        return mHorizontalAnchorOffsets;
    }
    std::vector<double> const& getVerticalAnchorOffsets() const
    {
        return mVerticalAnchorOffsets;
    }
    void setHorizontalAnchorOffsets(std::vector<double> const& offsets);
    void setVerticalAnchorOffsets(std::vector<double> const& offsets);

    zkRect2D getDestinationRect(zkRect2D const& rect, unsigned long first,
                                unsigned long second) const;

    bool operator==(zkPaintTexture_v3 const& other) const;
    bool operator!=(zkPaintTexture_v3 const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkTextureABC_v3> mTexture;
    std::vector<double> mHorizontalAnchorOffsets;
    std::vector<double> mVerticalAnchorOffsets;
};

} // namespace zkGRAPH

#endif
