#ifndef ZK_PAINT_V3_H
#define ZK_PAINT_V3_H

#include <memory>

#include "zkPaintABC_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkColor;
class zkColorSolid_v3;
class zkColorGradientLinear_v3;
class zkColorGradientRadial_v3;
class zkPatternBitmap_v3;
class zkPatternHatching_v3;
class zkPatternSymbol_v3;
class zkTexturePattern_v3;
class zkTextureImage_v3;

// Holds one paint kind or nothing; copies clone the kind, so no two holders share a part.
class zkPaint_v3 {
public:
    zkPaint_v3();
    // Holds a copy of the given kind.
    explicit zkPaint_v3(zkPaintABC_v3 const& paint);
    // No paint when the colour has none (undefined, or alpha below 0.003); else a solid colour
    // with a default background and empty metadata.
    explicit zkPaint_v3(zkColor const& color);
    explicit zkPaint_v3(zkColorSolid_v3 const& color);
    explicit zkPaint_v3(zkColorGradientLinear_v3 const& color);
    explicit zkPaint_v3(zkColorGradientRadial_v3 const& color);
    explicit zkPaint_v3(zkPatternBitmap_v3 const& pattern);
    explicit zkPaint_v3(zkPatternHatching_v3 const& pattern);
    explicit zkPaint_v3(zkPatternSymbol_v3 const& pattern);
    explicit zkPaint_v3(zkTexturePattern_v3 const& texture);
    explicit zkPaint_v3(zkTextureImage_v3 const& texture);
    zkPaint_v3(zkPaint_v3 const& other);
    zkPaint_v3& operator=(zkPaint_v3 const& other);
    ~zkPaint_v3();

    long getClassID() const;
    bool hasPaint() const;

    // The held part, to be read only; null when there is no paint or the part is of
    // another class than the getter names.
    zkColorSolid_v3 const* getColorSolid() const;
    zkColorGradientLinear_v3 const* getColorGradientLinear() const;
    zkColorGradientRadial_v3 const* getColorGradientRadial() const;
    zkPatternBitmap_v3 const* getPatternBitmap() const;
    zkPatternHatching_v3 const* getPatternHatching() const;
    zkPatternSymbol_v3 const* getPatternSymbol() const;
    zkTexturePattern_v3 const* getTexturePattern() const;
    zkTextureImage_v3 const* getTextureImage() const;

    // Equal when both hold nothing, or kinds of one class id whose parts compare equal.
    bool operator==(zkPaint_v3 const& other) const;
    bool operator!=(zkPaint_v3 const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::unique_ptr<zkPaintABC_v3> mPaint;
};

} // namespace zkGRAPH

#endif
