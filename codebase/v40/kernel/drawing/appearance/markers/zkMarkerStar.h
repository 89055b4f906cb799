#ifndef ZK_MARKER_STAR_H
#define ZK_MARKER_STAR_H

#include <cstdint>
#include <optional>

#include "zkMarker_ABC.h"

namespace zkGRAPH {

// A star; the count of points is one of the words "0" to "8", the indent a share of
// the radius. One tip is a spike, two a rhombus.
class zkMarkerStar : public zkMarker_ABC {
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
    static constexpr double kIndentDefault = 0.5;
    static constexpr double kIndentMin = 0.0;
    static constexpr double kIndentMax = 0.99;

    zkMarkerStar(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerStar(zkMarkerStar const& other);
    zkMarkerStar& operator=(zkMarkerStar const& other);
    ~zkMarkerStar() override;

    zkMarkerStar* clone() const override;
    long getClassID() const override { return kStar; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    unsigned long getCount() const { return mCount; }
    double getAngle() const { return mAngle; }
    // The indent read from the markup, else kIndentDefault.
    double getIndentFactor() const;
    static unsigned long getDefaultCount() { return kCountDefault; }
    // The count a name index stands for.
    static unsigned long getCount(unsigned long index) { return index; }
    // The same outline is filled and stroked.
    zkPath2D getPath(zkLength const& x, zkLength const& y, zkLength const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    uint32_t mCount;
    double mAngle;
    std::optional<double> mIndent;
};

} // namespace zkGRAPH

#endif
