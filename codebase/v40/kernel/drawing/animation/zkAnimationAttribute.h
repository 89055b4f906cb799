#ifndef ZK_ANIMATION_ATTRIBUTE_H
#define ZK_ANIMATION_ATTRIBUTE_H

#include <cstdint>
#include <vector>

#include "zkAnimationItem_ABC.h"
#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSize2D;

// Animates a length-valued attribute through key values. Percentages resolve against the
// reference length: 1.0 until a size is set, then the size's diagonal over the root of 2.
class zkAnimationAttribute : public zkAnimationItem_ABC {
public:
    static constexpr uint32_t kNumOfKeyValuesMin = 0;
    static constexpr uint32_t kNumOfKeyValuesMax = 100;

    zkAnimationAttribute(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node);
    zkAnimationAttribute(zkAnimationAttribute const& other);
    zkAnimationAttribute& operator=(zkAnimationAttribute const& other);
    ~zkAnimationAttribute() override;

    zkAnimationAttribute* clone() const override;
    long getClassID() const override { return kAttribute; }

    // This item's own attributes; the shared ones are read by the base.
    void setUp(zkXMLNode const& node);
    void setRefSize(zkSize2D const& size);

    zkString_v3 const& getAttributeName() const { return mAttributeName; }
    // The key values in points, resolved now.
    std::vector<double> getKeyValues() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mAttributeName;
    std::vector<zkLength> mKeyValues;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
