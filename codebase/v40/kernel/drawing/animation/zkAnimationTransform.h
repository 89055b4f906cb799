/*
 * An animation item for one of four kinds of transform, chosen by a number, with its key values in
 * a vector. The kind and the values are read from a node by setUp, which the constructor calls,
 * and are then available through getters.
 */
#ifndef ZK_ANIMATION_TRANSFORM_H
#define ZK_ANIMATION_TRANSFORM_H

#include <cstdint>
#include <vector>

#include "zkAnimationItem_ABC.h"

namespace zkGRAPH {

// Animates a translation, scaling, rotation or shear through key values.
class zkAnimationTransform : public zkAnimationItem_ABC {
public:
    // The kind numbers are also indexes into kTypeNames, so 3 gives "shear". A new kind needs the
    // next free number, its name at that position and a larger kNumOfTypeConst.
    static constexpr int32_t kTypeTranslate = 0;
    static constexpr int32_t kTypeScale = 1;
    static constexpr int32_t kTypeRotate = 2;
    static constexpr int32_t kTypeShear = 3;
    static constexpr int32_t kNumOfTypeConst = 4;
    static constexpr int32_t kTypeDefault = kTypeTranslate;
    static constexpr char const* kTypeNames[kNumOfTypeConst] = {
        "translate", "scale", "rotate", "shear"};
    // The lower limit is zero, so code using getKeyValues must cope with an empty vector.
    static constexpr uint32_t kNumOfKeyValuesMin = 0;
    static constexpr uint32_t kNumOfKeyValuesMax = 100;

    zkAnimationTransform(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node);
    zkAnimationTransform(zkAnimationTransform const& other);
    zkAnimationTransform& operator=(zkAnimationTransform const& other);
    ~zkAnimationTransform() override;

    // Returns a new object that the caller owns.
    zkAnimationTransform* clone() const override;
    long getClassID() const override { return kTransform; }

    // This item's own attributes; the shared ones are read by the base.
    void setUp(zkXMLNode const& node);

    long getType() const { return mType; }
    std::vector<double> const& getKeyValues() const { return mKeyValues; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mType;
    std::vector<double> mKeyValues;
};

} // namespace zkGRAPH

#endif
