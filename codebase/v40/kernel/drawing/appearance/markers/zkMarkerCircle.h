/*
 * Declares a marker whose whole state, beyond its base, is one variant number. The number picks
 * the filled part by arithmetic on the constants, so their values, their order and the name table
 * have to change together.
 */
#ifndef ZK_MARKER_CIRCLE_H
#define ZK_MARKER_CIRCLE_H

#include <cstdint>

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A circle outline filled whole, by half or by quarter; the halves and quarters start at
// steps of 45 degrees.
class zkMarkerCircle : public zkMarker_ABC {
public:
    // The values are consecutive because getFillPath subtracts the first of each group to get a
    // number of 45 degree steps: half4 is 4 - 1 = 3 steps, or 135 degrees.
    static constexpr int32_t kVariantFull = 0;
    static constexpr int32_t kVariantHalf1 = 1;
    static constexpr int32_t kVariantHalf2 = 2;
    static constexpr int32_t kVariantHalf3 = 3;
    static constexpr int32_t kVariantHalf4 = 4;
    static constexpr int32_t kVariantHalf5 = 5;
    static constexpr int32_t kVariantHalf6 = 6;
    static constexpr int32_t kVariantHalf7 = 7;
    static constexpr int32_t kVariantHalf8 = 8;
    // The quarters follow the halves without a gap, and isQuarter tests this range by its two
    // ends.
    static constexpr int32_t kVariantQuarter1 = 9;
    static constexpr int32_t kVariantQuarter2 = 10;
    static constexpr int32_t kVariantQuarter3 = 11;
    static constexpr int32_t kVariantQuarter4 = 12;
    static constexpr int32_t kVariantQuarter5 = 13;
    static constexpr int32_t kVariantQuarter6 = 14;
    static constexpr int32_t kVariantQuarter7 = 15;
    static constexpr int32_t kVariantQuarter8 = 16;
    // One full circle, eight halves and eight quarters. It also sizes kVariantNames: a name too
    // many does not compile, but a missing one would leave a null pointer at the end.
    static constexpr uint32_t kNumOfVariantConst = 17;
    static constexpr int32_t kVariantDefault = 0;
    // Listed in the order of the values, so that a variant is the index of its own name.
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "full", "half1", "half2", "half3", "half4", "half5", "half6", "half7", "half8", "quarter1",
        "quarter2", "quarter3", "quarter4", "quarter5", "quarter6", "quarter7", "quarter8"};

    zkMarkerCircle(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerCircle(zkMarkerCircle const& other);
    zkMarkerCircle& operator=(zkMarkerCircle const& other);
    ~zkMarkerCircle() override;

    // Returns a new object that the caller has to delete.
    zkMarkerCircle* clone() const override;
    long getClassID() const override { return kCircle; }
    // The whole circle, whatever the variant.
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    long getVariant() const { return mVariant; }
    bool isQuarter() const { return mVariant >= kVariantQuarter1 && mVariant <= kVariantQuarter8; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mVariant;
};

} // namespace zkGRAPH

#endif
