#ifndef ZK_MARKER_CROSSHAIR_H
#define ZK_MARKER_CROSSHAIR_H

#include <cstdint>

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A round or square outline crossed by two lines, upright or diagonal, ending on the outline
// or reaching beyond it; two opposite sectors are filled.
class zkMarkerCrosshair : public zkMarker_ABC {
public:
    static constexpr int32_t kVariantRound1 = 0;
    static constexpr int32_t kVariantRound2 = 1;
    static constexpr int32_t kVariantRound3 = 2;
    static constexpr int32_t kVariantRound4 = 3;
    static constexpr int32_t kVariantRound5 = 4;
    static constexpr int32_t kVariantRound6 = 5;
    static constexpr int32_t kVariantRound7 = 6;
    static constexpr int32_t kVariantRound8 = 7;
    static constexpr int32_t kVariantSquare1 = 8;
    static constexpr int32_t kVariantSquare2 = 9;
    static constexpr int32_t kVariantSquare3 = 10;
    static constexpr int32_t kVariantSquare4 = 11;
    static constexpr int32_t kVariantSquare5 = 12;
    static constexpr int32_t kVariantSquare6 = 13;
    static constexpr int32_t kVariantSquare7 = 14;
    static constexpr int32_t kVariantSquare8 = 15;
    static constexpr uint32_t kNumOfVariantConst = 16;
    static constexpr int32_t kVariantDefault = 0;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "round1", "round2", "round3", "round4", "round5", "round6", "round7", "round8", "square1",
        "square2", "square3", "square4", "square5", "square6", "square7", "square8"};
    // How far the extended lines reach, as a share of the plain arm.
    static constexpr double kExtendedLinesFactor = 1.5;

    zkMarkerCrosshair(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    zkMarkerCrosshair(zkMarkerCrosshair const& other);
    zkMarkerCrosshair& operator=(zkMarkerCrosshair const& other);
    ~zkMarkerCrosshair() override;

    zkMarkerCrosshair* clone() const override;
    long getClassID() const override { return kCrosshair; }
    // The outline, then the two lines as open sub-paths.
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    // The two opposite sectors.
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    long getVariant() const { return mVariant; }
    bool isRound() const { return mVariant >= kVariantRound1 && mVariant <= kVariantRound8; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mVariant;
};

} // namespace zkGRAPH

#endif
