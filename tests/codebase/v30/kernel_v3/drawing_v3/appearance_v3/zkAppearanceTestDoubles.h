/*
 * Supplies a paint and a pen with just enough behaviour to be cloned and identified. The tag tells
 * paints apart after a copy, and a static switch makes one paint clone fail on demand.
 */
#ifndef ZK_APPEARANCE_TEST_DOUBLES_H
#define ZK_APPEARANCE_TEST_DOUBLES_H

// Minimal concrete kinds for the holders: the real kinds only add their own settings.

#include <new>

#include "zkPaintABC_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenConstants_v3.h"

namespace zkAppearanceTest {

class TestPaint : public zkGRAPH::zkPaintABC_v3 {
public:
    // When set, the next clone fails as an allocation would.
    static inline bool sFailNextClone = false;

    TestPaint(long tag, bool hasPaint) : mTag(tag), mHasPaint(hasPaint) {}
    zkPaintABC_v3* clone() const override
    {
        if (sFailNextClone) {
            // The switch is shared by all paints and is cleared before the throw, so one clone
            // fails and the following one works again.
            sFailNextClone = false;
            throw std::bad_alloc();
        }
        return new TestPaint(*this);
    }
    // A fixed class ID is enough here, but the object is no real solid colour paint and must not
    // be cast to one.
    long getClassID() const override { return zkGRAPH::zkPaintConstants_v3::kColorSolid; }
    bool hasPaint() const override { return mHasPaint; }
    long getTag() const { return mTag; }

private:
    long mTag;
    bool mHasPaint;
};

class TestPen : public zkGRAPH::zkPenABC_v3 {
public:
    // Thickness is the one setting a test can choose; the rest is fixed.
    explicit TestPen(double thickness)
        : zkPenABC_v3(zkGRAPH::zkPenEssentials_v3(
                          thickness, zkGRAPH::zkPenConstants_v3::kAlignMid,
                          zkGRAPH::zkPenConstants_v3::kCapFlat,
                          zkGRAPH::zkPenConstants_v3::kCapFlat,
                          zkGRAPH::zkPenConstants_v3::kJoinMiter, 10.0),
                      zkGRAPH::zkMetadata_v3()) {}
    zkPenABC_v3* clone() const override { return new TestPen(*this); }
    long getClassID() const override { return zkGRAPH::zkPenConstants_v3::kBasic; }
};

} // namespace zkAppearanceTest

#endif
