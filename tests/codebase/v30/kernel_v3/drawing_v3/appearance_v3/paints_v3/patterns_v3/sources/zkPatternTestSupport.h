/*
 * Supplies strokes with a pen to the pattern tests. The pen is a small subclass of the pen base
 * that reports the basic class ID, and makeStroke wraps it with opaque black paint. thrownBy is
 * passed on from the appearance support header under this namespace.
 */
#ifndef ZK_PATTERN_TEST_SUPPORT_H
#define ZK_PATTERN_TEST_SUPPORT_H

#include "zkColor.h"
#include "zkPaintColor_v3.h"
#include "zkPaint_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPen_v3.h"
#include "zkStroke_v3.h"

#include "../../../zkAppearanceTestSupport.h"

namespace zkPatternTest {

using namespace zkGRAPH;

// A pen of fixed essentials, standing for the basic pen.
class TestPen : public zkPenABC_v3 {
public:
    explicit TestPen(zkPenEssentials_v3 const& essentials)
        : zkPenABC_v3(essentials, zkMetadata_v3())
    {
    }
    zkPenABC_v3* clone() const override { return new TestPen(*this); }
    long getClassID() const override { return zkPenConstants_v3::kBasic; }
};

// Flat caps matter to callers: the outline of a straight line widens by half the thickness on each
// side but doesn't grow past its ends.
inline zkStroke_v3 makeStroke(double thickness)
{
    zkPenEssentials_v3 const essentials(thickness, 0, zkPenConstants_v3::kCapFlat,
                                        zkPenConstants_v3::kCapFlat,
                                        zkPenConstants_v3::kJoinMiter, 10.0);
    return zkStroke_v3(zkPen_v3(TestPen(essentials)),
                       zkPaint_v3(zkPaintColor_v3(zkColor(0.0, 0.0, 0.0, 1.0))),
                       zkMetadata_v3());
}

using zkAppearanceTest::thrownBy;

} // namespace zkPatternTest

#endif
