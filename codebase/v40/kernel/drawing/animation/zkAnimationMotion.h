#ifndef ZK_ANIMATION_MOTION_H
#define ZK_ANIMATION_MOTION_H

#include <cstdint>
#include <vector>

#include "zkAnimationItem_ABC.h"
#include "zkOrientation.h"
#include "zkPath2D.h"

namespace zkGRAPH {

// Moves an object along a path through key points, turned by a fixed or an automatic
// rotation.
class zkAnimationMotion : public zkAnimationItem_ABC {
public:
    static constexpr uint32_t kNumOfKeyPointsMin = 0;
    static constexpr uint32_t kNumOfKeyPointsMax = 100;
    static constexpr double kKeyPointsMin = 0.0;
    static constexpr double kKeyPointsMax = 1.0;
    static constexpr double kRotationDefault = 0.0;

    zkAnimationMotion(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    zkAnimationMotion(zkAnimationMotion const& other);
    zkAnimationMotion& operator=(zkAnimationMotion const& other);
    ~zkAnimationMotion() override;

    zkAnimationMotion* clone() const override;
    long getClassID() const override { return kMotion; }

    // This item's own attributes; the shared ones are read by the base.
    void setUp(zkXMLNode const& node);

    zkPath2D const& getPath() const { return mPath; }
    std::vector<double> const& getKeyPoints() const { return mKeyPoints; }
    zkOrientation const& getRotation() const { return mRotation; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mPath;
    std::vector<double> mKeyPoints;
    zkOrientation mRotation;
};

} // namespace zkGRAPH

#endif
