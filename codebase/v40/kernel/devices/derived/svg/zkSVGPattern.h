#ifndef ZKSVGPATTERN_H
#define ZKSVGPATTERN_H

// The pattern definitions: a pattern element in user space around a given content, around
// the pixels of a texture (each a stroked line one unit long), or for a bitmap pattern.

#include "zkString_v3.h"

namespace zkGRAPH {

class zkPatternBitmap_v3;
class zkSVGFormat;
class zkSize2D;
class zkTexturePattern_v3;
class zkTransform2D;

class zkSVGPattern {
public:
    explicit zkSVGPattern(zkSVGFormat const& format);

    zkString_v3 getDefinition(zkString_v3 const& content, zkSize2D const& size,
                              zkTransform2D const& transform);
    zkString_v3 getDefinition(zkString_v3 const& content, zkTexturePattern_v3 const* texture,
                              zkTransform2D const& transform);
    zkString_v3 getDefinition(zkPatternBitmap_v3 const* pattern, zkTransform2D const& transform);
    zkString_v3 getDefinitionID() const;

    zkString_v3 getPatternBounds(zkSize2D const& size) const;
    zkString_v3 getPatternTransform(zkTransform2D const& transform) const;
    // Pixel data shorter than the texture's size raises std::out_of_range.
    zkString_v3 getPatternPath(zkTexturePattern_v3 const* texture) const;
    zkString_v3 getPatternPath(zkPatternBitmap_v3 const* pattern) const;
    zkString_v3 getPatternUnits() const;
    zkString_v3 getOverflow() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 getElement(zkString_v3 const& content, zkSize2D const& size,
                           zkTransform2D const& transform, bool withOverflow) const;

    zkSVGFormat const& mFormat;
    unsigned long mTagIDPattern = 0;
};

} // namespace zkGRAPH

#endif
