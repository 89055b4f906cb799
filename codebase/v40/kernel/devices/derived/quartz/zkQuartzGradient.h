#ifndef ZK_QUARTZ_GRADIENT_H
#define ZK_QUARTZ_GRADIENT_H

// A linear or radial gradient paint laid over a rectangle, as the drawing layer's gradient
// with the axis or the two circles to draw it between. Made for one drawing operation; it
// reads the creator's colour space, which must outlive it.

#include <memory>
#include <optional>
#include <vector>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_geometry.h>
#include <zkplatform/quartz_gradient.h>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkGradientLinear;
class zkGradientRadial;
class zkGradientStop;
class zkRect2D;

class zkQuartzGradient {
public:
    using ColorSpace = std::optional<zkplatform::DrawColorSpace>;

    zkQuartzGradient(ColorSpace const& colorSpace, zkGradientLinear const* gradient,
                     zkRect2D const& rect);
    zkQuartzGradient(ColorSpace const& colorSpace, zkGradientRadial const* gradient,
                     zkRect2D const& rect);
    zkQuartzGradient(zkQuartzGradient const&) = delete;
    zkQuartzGradient& operator=(zkQuartzGradient const&) = delete;
    ~zkQuartzGradient();

    zkplatform::DrawGradient const& getGradientRef() const;
    zkplatform::DrawPoint getStartPoint() const { return mStartPoint; }
    zkplatform::DrawPoint getEndPoint() const { return mEndPoint; }
    float getStartRadius() const { return mStartRadius; }
    float getEndRadius() const { return mEndRadius; }
    float const* getColorsPtr() const;
    float const* getOffsetsPtr() const;
    unsigned long getNumOfColorStops() const { return mNumOfColorStops; }

    void setUp(std::vector<zkGradientStop> const& stops);
    void map(zkGradientLinear const* gradient, zkRect2D const& rect);
    void map(zkGradientRadial const* gradient, zkRect2D const& rect);
    void createGradient();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    template <typename Gradient>
    void build(Gradient const* gradient, zkRect2D const& rect);

    ColorSpace const& mColorSpace;
    std::unique_ptr<zkplatform::DrawGradient> mGradient;
    unsigned long mNumOfColorStops = 0;
    std::vector<float> mColorComponents;
    std::vector<float> mLocations;
    zkplatform::DrawPoint mStartPoint;
    zkplatform::DrawPoint mEndPoint;
    float mStartRadius = 0.0f;
    float mEndRadius = 0.0f;
};

} // namespace zkGRAPH

#endif
