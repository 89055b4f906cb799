#ifndef ZK_TEXTURE_IMAGE_H
#define ZK_TEXTURE_IMAGE_H

namespace zkGRAPH {

// A paint made of a picture.
class zkTextureImage {
public:
    zkTextureImage() = delete;

    static constexpr double kOpacityDefault = 1.0;
};

} // namespace zkGRAPH

#endif
