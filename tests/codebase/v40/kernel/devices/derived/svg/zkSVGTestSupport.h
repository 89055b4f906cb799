#ifndef ZK_SVG_TEST_SUPPORT_H
#define ZK_SVG_TEST_SUPPORT_H

#include <vector>

#include "zkEncodePNG.h"
#include "zkImageProperties.h"

namespace zkSVGTest {

// The PNG bytes of a picture of RGB pixels, the form a texture is made from.
inline std::vector<unsigned char> pngOf(unsigned long width, unsigned long height,
                                        std::vector<unsigned char> const& rgb)
{
    zkGRAPH::zkImageProperties properties;
    properties.setWidth(width);
    properties.setHeight(height);
    std::vector<unsigned char> png;
    zkGRAPH::zkEncodePNG().encode(png, rgb, properties);
    return png;
}

} // namespace zkSVGTest

#endif
