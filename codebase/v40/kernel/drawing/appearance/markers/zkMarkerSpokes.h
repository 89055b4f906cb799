#ifndef ZK_MARKER_SPOKES_H
#define ZK_MARKER_SPOKES_H

#include <cstdint>

#include "zkLength.h"
#include "zkMarker_ABC.h"

namespace zkGRAPH {

// Spokes from the centre at equal angles, as one closed outline; the count is one of the
// words "0" to "8".
class zkMarkerSpokes : public zkMarker_ABC {
public:
    static constexpr uint32_t kCount0 = 0;
    static constexpr uint32_t kCount1 = 1;
    static constexpr uint32_t kCount2 = 2;
    static constexpr uint32_t kCount3 = 3;
    static constexpr uint32_t kCount4 = 4;
    static constexpr uint32_t kCount5 = 5;
    static constexpr uint32_t kCount6 = 6;
    static constexpr uint32_t kCount7 = 7;
    static constexpr uint32_t kCount8 = 8;
    static constexpr uint32_t kNumOfCountConst = 9;
    static constexpr int32_t kCountDefault = 5;
    static constexpr char const* kCountNames[kNumOfCountConst] = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kThicknessLengthDefault = 0.1;
    static constexpr double kThicknessLengthMin = 0.0;
    static constexpr double kThicknessLengthMax = 1000.0;
    static constexpr long kThicknessTypeDefault = zkLength::kAutomatic;

    zkMarkerSpokes(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerSpokes(zkMarkerSpokes const& other);
    zkMarkerSpokes& operator=(zkMarkerSpokes const& other);
    ~zkMarkerSpokes() override;

    zkMarkerSpokes* clone() const override;
    long getClassID() const override { return kSpokes; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    unsigned long getCount() const { return mCount; }
    double getAngle() const { return mAngle; }
    static unsigned long getDefaultCount() { return kCountDefault; }
    // The count a name index stands for.
    static unsigned long getCount(unsigned long index) { return index; }
    double getThickness() const;
    double getHalfThickness(double size) const;
    // Where the line through p along r meets the line through q along s; false, with the
    // result untouched, for parallel lines.
    bool intersectLines(zkPoint2D const& p, zkPoint2D const& r, zkPoint2D const& q,
                        zkPoint2D const& s, zkPoint2D& result) const;
    // The same outline is filled and stroked.
    zkPath2D getPath(zkLength const& x, zkLength const& y, zkLength const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    uint32_t mCount;
    double mAngle;
    zkLength mThickness;
};

} // namespace zkGRAPH

#endif
