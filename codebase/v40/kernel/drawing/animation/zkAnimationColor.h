/*
 * Declares an animation item that holds key colours for one named attribute. The node given to the
 * constructor supplies the content, and the getters lend it out by reference.
 */
#ifndef ZK_ANIMATION_COLOR_H
#define ZK_ANIMATION_COLOR_H

#include <cstdint>
#include <vector>

#include "zkAnimationItem_ABC.h"
#include "zkColor.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Animates a colour-valued attribute through key colours.
class zkAnimationColor : public zkAnimationItem_ABC {
public:
    static constexpr uint32_t kNumOfKeyColorsMin = 0;
    static constexpr uint32_t kNumOfKeyColorsMax = 100;

    zkAnimationColor(zkSettings const& settings, zkObjectCounter& counter,
                     zkXMLNode const& node);
    zkAnimationColor(zkAnimationColor const& other);
    zkAnimationColor& operator=(zkAnimationColor const& other);
    ~zkAnimationColor() override;

    // Gives the caller ownership of a new object of this same class.
    zkAnimationColor* clone() const override;
    long getClassID() const override { return kColor; }

    // This item's own attributes; the shared ones are read by the base.
    void setUp(zkXMLNode const& node);

    zkString_v3 const& getAttributeName() const { return mAttributeName; }
    // The reference follows the member: a later setUp or assignment may replace the colours behind
    // it. The vector is empty when the node has no key colours.
    std::vector<zkColor> const& getKeyColors() const { return mKeyColors; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mAttributeName;
    std::vector<zkColor> mKeyColors;
};

} // namespace zkGRAPH

#endif
