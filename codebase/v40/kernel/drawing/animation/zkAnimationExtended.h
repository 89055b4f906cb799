#ifndef ZK_ANIMATION_EXTENDED_H
#define ZK_ANIMATION_EXTENDED_H

#include <vector>

#include "zkAnimationAttribute.h"
#include "zkAnimationColor.h"
#include "zkAnimationMotion.h"
#include "zkAnimationTransform.h"
#include "zkAnimation_ABC.h"

namespace zkGRAPH {

// A free-form animation: its items in one list per kind, each list in document order.
// The order between items of different kinds is not kept, and no item replaces another.
class zkAnimationExtended : public zkAnimation_ABC {
public:
    zkAnimationExtended(zkSettings const& settings, zkObjectCounter& counter,
                        zkXMLNode const& node);
    zkAnimationExtended(zkAnimationExtended const& other);
    zkAnimationExtended& operator=(zkAnimationExtended const& other);
    ~zkAnimationExtended() override;

    zkAnimationExtended* clone() const override;
    long getClassID() const override { return kExtended; }

    // The item children; other elements and non-element nodes are passed over.
    void setUp(zkXMLNode const& node);
    void addAttribute(zkXMLNode const& node);
    void addColor(zkXMLNode const& node);
    void addTransform(zkXMLNode const& node);
    void addMotion(zkXMLNode const& node);

    std::vector<zkAnimationAttribute> const& getAttributes() const { return mAttributes; }
    std::vector<zkAnimationColor> const& getColors() const { return mColors; }
    std::vector<zkAnimationTransform> const& getTransforms() const { return mTransforms; }
    std::vector<zkAnimationMotion> const& getMotions() const { return mMotions; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkAnimationAttribute> mAttributes;
    std::vector<zkAnimationColor> mColors;
    std::vector<zkAnimationTransform> mTransforms;
    std::vector<zkAnimationMotion> mMotions;
};

} // namespace zkGRAPH

#endif
