/*
 * Declares a marker whose shape is picked by one integer variant. The variant values, their names
 * and the rounding shares are constants here; setUp stores the variant, and getPath turns it into
 * the outline that the stroke and fill queries return.
 */
#ifndef ZK_MARKER_SQUARE_H
#define ZK_MARKER_SQUARE_H

#include <cstdint>

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A square or diamond, sharp or rounded.
class zkMarkerSquare : public zkMarker_ABC {
public:
    static constexpr int32_t kVariantSquare = 0;
    static constexpr int32_t kVariantRoundSquare = 1;
    static constexpr int32_t kVariantDiamond = 2;
    static constexpr int32_t kVariantRoundDiamond = 3;
    // Gives kVariantNames its length. Raising it without adding a name would leave a null pointer
    // at the end of that array.
    static constexpr uint32_t kNumOfVariantConst = 4;
    static constexpr int32_t kVariantDefault = 0;
    // Entry i is the name of the variant with value i, for example entry 2, "diamond", for
    // kVariantDiamond. Keep the order in step with the values above.
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "square", "roundsquare", "diamond", "rounddiamond"};
    // Corner radii as a share of the diameter.
    static constexpr double kRoundingFactorSquare = 0.2;
    static constexpr double kRoundingFactorDiamond = 0.2;

    zkMarkerSquare(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerSquare(zkMarkerSquare const& other);
    zkMarkerSquare& operator=(zkMarkerSquare const& other);
    ~zkMarkerSquare() override;

    // Returns a new object that the caller has to delete.
    zkMarkerSquare* clone() const override;
    long getClassID() const override { return kSquare; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    long getVariant() const { return mVariant; }
    // The same outline is filled and stroked; an unknown variant draws nothing.
    zkPath2D getPath(zkLength const& x, zkLength const& y, zkLength const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mVariant;
};

} // namespace zkGRAPH

#endif
