#ifndef ZKSVGEFFECTS_H
#define ZKSVGEFFECTS_H

// Filter primitives: the three steps of a drop shadow (the shadow colour from the source's
// alpha, a blur, an offset), each primitive alone, and a merge that lays a result under the
// source graphic. The caller numbers the results: a primitive reads result n and names its
// own n + 1; n below 1 stands for the filter's default input and names no result.

#include "zkString_v3.h"

namespace zkGRAPH {

class zkColor;
class zkEffects;
class zkFilterBevel;
class zkFilterBlur;
class zkFilterDropShadow_OLD;
class zkFilterGlow;
class zkFilterInnerGlow;
class zkFilterInnerShadow;
class zkPoint2D;
class zkSVGFormat;

class zkSVGEffects {
public:
    explicit zkSVGEffects(zkSVGFormat const& format);

    // The shadow image is result n + 3.
    zkString_v3 getDefinitionDropShadow(zkFilterDropShadow_OLD const* shadow, long n) const;
    zkString_v3 getColorMatrix(zkColor const& color, long n) const;
    zkString_v3 getGaussianBlur(double deviation, long n) const;
    zkString_v3 getOffset(zkPoint2D const& offsets, long n) const;
    zkString_v3 getMerge(long n) const;
    zkString_v3 getInName(long n) const;
    zkString_v3 getOutName(long n) const;

    // The effects of a drawing object have no SVG form yet: only their number is taken.
    zkString_v3 getDefinition(zkEffects const& effects);
    zkString_v3 getDefinitionInnerGlow(zkFilterInnerGlow const* filter, long n) const;
    zkString_v3 getDefinitionInnerShadow(zkFilterInnerShadow const* filter, long n) const;
    zkString_v3 getDefinitionBlur(zkFilterBlur const* filter, long n) const;
    zkString_v3 getDefinitionGlow(zkFilterGlow const* filter, long n) const;
    zkString_v3 getDefinitionBevel(zkFilterBevel const* filter, long n) const;
    zkString_v3 getDefinitionID() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 getResult(long n) const;

    zkSVGFormat const& mFormat;
    unsigned long mTagIDEffects = 0;
};

} // namespace zkGRAPH

#endif
