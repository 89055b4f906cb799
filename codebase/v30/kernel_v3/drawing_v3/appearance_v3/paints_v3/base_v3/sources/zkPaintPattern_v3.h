#ifndef ZK_PAINT_PATTERN_V3_H
#define ZK_PAINT_PATTERN_V3_H

#include <memory>

#include "zkPaintABC_v3.h"
#include "zkPatternABC_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkPatternHatching_v3.h"
#include "zkPatternSymbol_v3.h"

namespace zkGRAPH {

// The paint kind that owns a pattern: a bitmap, hatching or symbol pattern.
class zkPaintPattern_v3 : public zkPaintABC_v3 {
public:
    explicit zkPaintPattern_v3(zkPatternBitmap_v3 const& pattern);
    explicit zkPaintPattern_v3(zkPatternHatching_v3 const& pattern);
    explicit zkPaintPattern_v3(zkPatternSymbol_v3 const& pattern);
    zkPaintPattern_v3(zkPaintPattern_v3 const& other);
    zkPaintPattern_v3& operator=(zkPaintPattern_v3 const& other);
    ~zkPaintPattern_v3() override;

    zkPaintPattern_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;

    // Each typed getter answers null unless the held pattern is of its class.
    zkPatternABC_v3 const* getPattern() const { return mPattern.get(); }
    zkPatternBitmap_v3 const* getPatternBitmap() const;
    zkPatternHatching_v3 const* getPatternHatching() const;
    zkPatternSymbol_v3 const* getPatternSymbol() const;

    bool operator==(zkPaintPattern_v3 const& other) const;
    bool operator!=(zkPaintPattern_v3 const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkPatternABC_v3> mPattern;
};

} // namespace zkGRAPH

#endif
