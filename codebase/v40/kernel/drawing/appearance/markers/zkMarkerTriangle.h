/*
 * Declares the triangle marker and the numbering of its variants. The stored number selects the
 * outline in getPath and is what the dump prints, and the class id tells the base that one path
 * serves for fill and stroke.
 */
#ifndef ZK_MARKER_TRIANGLE_H
#define ZK_MARKER_TRIANGLE_H

#include <cstdint>

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// An equilateral triangle of side d about its centroid, its apex up, down, left or right.
class zkMarkerTriangle : public zkMarker_ABC {
public:
    static constexpr int32_t kVariantUp = 0;
    static constexpr int32_t kVariantDown = 1;
    static constexpr int32_t kVariantLeft = 2;
    static constexpr int32_t kVariantRight = 3;
    // Sizes kVariantNames, whose entries stand in the order of the variant values:
    // kVariantNames[2] is "left", as kVariantLeft is 2. Raising the count without adding a name
    // would leave a null pointer at the end.
    static constexpr uint32_t kNumOfVariantConst = 4;
    static constexpr int32_t kVariantDefault = 0;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "up", "down", "left", "right"};

    zkMarkerTriangle(zkSettings const& settings, zkObjectCounter& counter,
                     zkXMLNode const& node);
    zkMarkerTriangle(zkMarkerTriangle const& other);
    zkMarkerTriangle& operator=(zkMarkerTriangle const& other);
    ~zkMarkerTriangle() override;

    zkMarkerTriangle* clone() const override;
    long getClassID() const override { return kTriangle; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    long getVariant() const { return mVariant; }
    // The same outline is filled and stroked; an unknown variant draws nothing.
    zkPath2D getPath(zkLength const& x, zkLength const& y, zkLength const& size) const;

    // Not virtual: called through a zkMarker_ABC reference, the base version runs and the variant
    // is left out.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mVariant;
};

} // namespace zkGRAPH

#endif
