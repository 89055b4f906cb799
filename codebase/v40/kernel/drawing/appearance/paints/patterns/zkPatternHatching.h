#ifndef ZK_PATTERN_HATCHING_H
#define ZK_PATTERN_HATCHING_H

#include <cstdint>
#include <vector>

#include "zkLength.h"
#include "zkPaint_ABC.h"
#include "zkPatternHatchingLine.h"

namespace zkGRAPH {

// A hatching: families of parallel lines laid over the whole painted area, each with its
// own stroke, drawn in document order so that a later family lies over an earlier one.
class zkPatternHatching : public zkPaint_ABC {
public:
    static constexpr double kOriginXValueDefault = 0.5;
    static constexpr double kOriginXValueMin = -100000.0;
    static constexpr double kOriginXValueMax = 100000.0;
    static constexpr long kOriginXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kOriginYValueDefault = 0.5;
    static constexpr double kOriginYValueMin = -100000.0;
    static constexpr double kOriginYValueMax = 100000.0;
    static constexpr long kOriginYTypeDefault = zkLength::kUnitNumber;

    zkPatternHatching(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    zkPatternHatching(zkPatternHatching const& other) = default;
    zkPatternHatching& operator=(zkPatternHatching const& other);
    ~zkPatternHatching() override;

    zkPatternHatching* clone() const override;
    long getClassID() const override { return kPatternHatching; }

    void setUp(zkXMLNode const& node);
    void addHatching(zkXMLNode const& lineNode);

    // The paint's own size and every family's, so their gaps and offsets resolve against it.
    void setRefSize(zkSize2D const& size);

    std::vector<zkPatternHatchingLine> const& getHatchings() const { return mHatchings; }
    bool hasHatchings() const { return !mHatchings.empty(); }
    double getOriginX() const { return mOriginX.getLength(getRefLengthX()); }
    double getOriginY() const { return mOriginY.getLength(getRefLengthY()); }
    long getPatternUnits() const { return mPatternUnits; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mOriginX;
    zkLength mOriginY;
    int32_t mPatternUnits;
    std::vector<zkPatternHatchingLine> mHatchings;
};

} // namespace zkGRAPH

#endif
