/*
 * Declares a paint that holds a list of hatching items, built from a predefined index, from given
 * items or from a markup node. Stroke, offset, origin and angle are asked for by item position,
 * and getHatchingPath() takes the same position together with a rectangle. The answer to
 * hasPaint() is kept in mutable members, so that const queries can fill it.
 */
#ifndef ZK_PATTERN_HATCHING_V3_H
#define ZK_PATTERN_HATCHING_V3_H

#include <cstdint>
#include <vector>

#include "zkPath2D.h"
#include "zkPatternABC_v3.h"
#include "zkPatternHatchingItem_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// Paints an area with families of parallel lines, anchored to the coordinate origin so that
// neighbouring shapes show continuous lines.
class zkPatternHatching_v3 : public zkPatternABC_v3 {
public:
    // Counts the indices 0 (kTransparent) to 6 (kCrossDiagonal). kUserDefined is -1 and lies
    // outside the count, so another predefined pattern needs both its own constant and a higher
    // count.
    static constexpr uint32_t kNumOfPredefinedPatterns = 7;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kTransparent = 0;
    static constexpr int32_t kHorizontal = 1;
    static constexpr int32_t kVertical = 2;
    static constexpr int32_t kDiagonalUpward = 3;
    static constexpr int32_t kDiagonalDownward = 4;
    static constexpr int32_t kCross = 5;
    static constexpr int32_t kCrossDiagonal = 6;
    // More lines than this over one rectangle draw nothing visible; beyond it the family
    // keeps only every n-th of its lines.
    static constexpr double kMaxNumOfLines = 10000.0;

    zkPatternHatching_v3(unsigned long index, zkStroke_v3 const& stroke, long alignment,
                         zkFill_v3 const& background, zkTransform2D const& transform,
                         zkMetadata_v3 const& metadata);
    zkPatternHatching_v3(std::vector<zkPatternHatchingItem_v3> const& items, long alignment,
                         zkFill_v3 const& background, zkTransform2D const& transform,
                         zkMetadata_v3 const& metadata);
    zkPatternHatching_v3(zkPatternHatchingItem_v3 const& item, long alignment,
                         zkFill_v3 const& background, zkTransform2D const& transform,
                         zkMetadata_v3 const& metadata);
    explicit zkPatternHatching_v3(zkXMLNode const& node);
    zkPatternHatching_v3(zkPatternHatching_v3 const& other);
    zkPatternHatching_v3& operator=(zkPatternHatching_v3 const& other);
    ~zkPatternHatching_v3() override;

    zkPatternHatching_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;
    void calculateHasPaint() const;

    static unsigned long getPredefinedNumOfHatchings(unsigned long index);
    long getPatternIndex() const { return mPatternIndex; }
    // Item positions run from 0 to this count minus 1; a pattern without items has no valid
    // position.
    unsigned long getNumOfHatchings() const { return mItems.size(); }
    zkStroke_v3 const& getStroke(unsigned long i) const;
    double getOffset(unsigned long i) const;
    double getOrigin(unsigned long i) const;
    double getAngle(unsigned long i) const;
    zkPath2D getHatchingPath(unsigned long i, zkRect2D const& rect) const;
    zkMetadata_v3 const& getOwnMetadata() const { return mOwnMetadata; }
    void setUp(zkXMLNode const& node);

    // False even when a pattern is compared with itself, so std::find over such patterns finds no
    // match.
    bool operator==(zkPatternHatching_v3 const&) const { return false; }
    bool operator!=(zkPatternHatching_v3 const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPatternHatchingItem_v3 const& getItem(unsigned long i, char const* function) const;

    // Signed because kUserDefined is -1; the index constructor takes an unsigned value, where -1
    // would turn into a huge number.
    int32_t mPatternIndex;
    std::vector<zkPatternHatchingItem_v3> mItems;
    zkMetadata_v3 mOwnMetadata;
    // Mutable because calculateHasPaint() is const and returns nothing, so its result can only be
    // kept in members.
    mutable bool mHasPaint;
    mutable bool mDoRecalcHasPaint;
};

} // namespace zkGRAPH

#endif
