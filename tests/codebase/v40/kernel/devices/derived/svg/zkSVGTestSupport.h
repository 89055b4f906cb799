#ifndef ZK_SVG_TEST_SUPPORT_H
#define ZK_SVG_TEST_SUPPORT_H

#include <string>
#include <vector>

#include "zkEncodePNG.h"
#include "zkImageProperties.h"
#include "zkSVGFormat.h"
#include "zkString_v3.h"

namespace zkSVGTest {

// A writer's output as the ASCII it is composed of.
inline std::string narrow(zkGRAPH::zkString_v3 const& text) { return text.getStringSTL(); }

// The writers' two layouts: with line breaks and tabs, and minified.
inline zkGRAPH::zkSVGFormat const kPlain(false, true);
inline zkGRAPH::zkSVGFormat const kMinified(true, true);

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
