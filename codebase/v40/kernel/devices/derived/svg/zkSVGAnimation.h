#ifndef ZKSVGANIMATION_H
#define ZKSVGANIMATION_H

// The animation elements of a drawing object: a fade-in for a basic animation; animate,
// animateColor, animateTransform and animateMotion for the items of an extended one; and
// the attribute groups of timing and key lists beside them.

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkAnimation;
class zkAnimationAttribute;
class zkAnimationBasic;
class zkAnimationColor;
class zkAnimationEasing;
class zkAnimationExtended;
class zkAnimationItem_ABC;
class zkAnimationMotion;
class zkAnimationTiming;
class zkAnimationTransform;
class zkSVGFormat;

class zkSVGAnimation {
public:
    explicit zkSVGAnimation(zkSVGFormat const& format);

    // Empty for an animation that holds neither kind.
    zkString_v3 get(zkAnimation const* animation) const;
    zkString_v3 getAnimationBasic(zkAnimationBasic const* animation) const;
    zkString_v3 getAnimationExtended(zkAnimationExtended const* animation) const;
    zkString_v3 getAnimationAttribute(zkAnimationAttribute const& item) const;
    zkString_v3 getAnimationColor(zkAnimationColor const& item) const;
    zkString_v3 getAnimationTransform(zkAnimationTransform const& item) const;
    zkString_v3 getAnimationMotion(zkAnimationMotion const& item) const;
    zkString_v3 getCommonAttributes(zkAnimationItem_ABC const& item, bool flag) const;
    zkString_v3 getTimingAttributes(zkAnimationTiming const& timing) const;
    zkString_v3 getKeyTimes(std::vector<zkString_v3> const& times) const;
    zkString_v3 getKeyValues(std::vector<zkString_v3> const& values, bool keyPoints) const;
    zkString_v3 getKeySplines(std::vector<zkString_v3> const& splines) const;
    zkString_v3 toList(std::vector<zkString_v3> const& texts) const;
    zkString_v3 getInterpolationAttributes(zkAnimationEasing const& easing, bool flag) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 getListAttribute(char const* name, std::vector<zkString_v3> const& texts) const;

    zkSVGFormat const& mFormat;
};

} // namespace zkGRAPH

#endif
