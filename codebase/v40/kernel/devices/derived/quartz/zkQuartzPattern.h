#ifndef ZK_QUARTZ_PATTERN_H
#define ZK_QUARTZ_PATTERN_H

// A tiling pattern of the drawing layer made of a v40 paint: a bitmap pattern becomes an
// uncoloured stencil (its 0 bits take the colour given when the pattern is set, its 1 bits
// stay unpainted), a gradient becomes a coloured cell of the gradient drawn over the
// rectangle, repeated one unit apart. Made for one drawing operation; it reads the device's
// canvas and colour space, which must outlive it. A pattern set on the canvas outlives it.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_geometry.h>
#include <zkplatform/quartz_pattern.h>

#include "zkImageProperties.h"
#include "zkString_v3.h"

namespace zkplatform {
class BitmapCanvas;
class DrawCanvas;
} // namespace zkplatform

namespace zkGRAPH {

class zkGradientLinear;
class zkGradientRadial;
class zkPatternBitmap;
class zkRect2D;

class zkQuartzPattern {
public:
    using Context = std::unique_ptr<zkplatform::DrawCanvas>;
    using ColorSpace = std::optional<zkplatform::DrawColorSpace>;

    zkQuartzPattern(Context const& context, ColorSpace const& colorSpace,
                    zkplatform::DrawTransform const& matrix, zkPatternBitmap const* pattern);
    zkQuartzPattern(Context const& context, ColorSpace const& colorSpace,
                    zkplatform::DrawTransform const& matrix, zkGradientLinear const* gradient,
                    zkRect2D const& rect, bool isFill);
    zkQuartzPattern(Context const& context, ColorSpace const& colorSpace,
                    zkplatform::DrawTransform const& matrix, zkGradientRadial const* gradient,
                    zkRect2D const& rect, bool isFill);
    zkQuartzPattern(zkQuartzPattern const&) = delete;
    zkQuartzPattern& operator=(zkQuartzPattern const&) = delete;
    ~zkQuartzPattern();

    zkplatform::DrawPattern const& getPatternRef() const;
    // Where a gradient cell, drawn top-down over the rectangle of a top-down drawing of
    // that height, lies in the base space of the drawing's canvas.
    static zkplatform::DrawTransform getGradientPatternMatrix(zkRect2D const& rect,
                                                              double drawingHeight);
    zkImageProperties const& getProperties() const { return mProperties; }

    void setUpProperties(zkRect2D const& rect);
    void createBitmapContext();
    void applyLinearGradient(zkGradientLinear const* gradient, zkRect2D const& rect);
    void applyRadialGradient(zkGradientRadial const* gradient, zkRect2D const& rect);
    void createPattern(zkplatform::DrawTransform const& matrix, zkPatternBitmap const* pattern);
    void createPattern(zkplatform::DrawTransform const& matrix, bool isFill);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    template <typename Gradient>
    void buildGradientCell(zkplatform::DrawTransform const& matrix, Gradient const* gradient,
                           zkRect2D const& rect, bool isFill);
    void applyGradient(zkGradientLinear const* gradient, zkRect2D const& rect);
    void applyGradient(zkGradientRadial const* gradient, zkRect2D const& rect);
    zkplatform::DrawColorSpace const* space() const;

    Context const& mContext;
    ColorSpace const& mColorSpace;
    std::unique_ptr<zkplatform::DrawPattern> mPattern;
    // Before the canvas that draws into it, so that it outlives the canvas.
    std::vector<std::uint8_t> mBitmapData;
    std::unique_ptr<zkplatform::BitmapCanvas> mBitmapContext;
    zkImageProperties mProperties;
};

} // namespace zkGRAPH

#endif
