#ifndef ZK_SETTINGS_RENDERING_OLD_H
#define ZK_SETTINGS_RENDERING_OLD_H

#include <cstdint>

#include "zkSettingsGraphics.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The old rendering options. Presets and the mapping of unknown values are those of the
// kernel's graphics settings, which this class keeps its values in.
class zkSettingsRendering_OLD {
public:
    static constexpr int32_t kPrioritizeDefault = zkSettingsGraphics::kPrioritizeDefault;
    static constexpr int32_t kPrioritizeSpeed = zkSettingsGraphics::kPrioritizeSpeed;
    static constexpr int32_t kPrioritizeQuality = zkSettingsGraphics::kPrioritizeQuality;
    static constexpr int32_t kCompositingSourceOver = zkSettingsGraphics::kCompositingSourceOver;
    static constexpr int32_t kCompositingSourceCopy = zkSettingsGraphics::kCompositingSourceCopy;
    static constexpr int32_t kPixelInterpolationNearestNeighbor =
        zkSettingsGraphics::kPixelInterpolationNearestNeighbor;
    static constexpr int32_t kPixelInterpolationBilinear =
        zkSettingsGraphics::kPixelInterpolationBilinear;
    static constexpr int32_t kPixelInterpolationBicubic =
        zkSettingsGraphics::kPixelInterpolationBicubic;
    static constexpr int32_t kAlphaInterpolationSpeed = zkSettingsGraphics::kAlphaInterpolationSpeed;
    static constexpr int32_t kAlphaInterpolationQuality =
        zkSettingsGraphics::kAlphaInterpolationQuality;
    static constexpr int32_t kAntialiasingSmart = zkSettingsGraphics::kAntialiasingSmart;
    static constexpr int32_t kAntialiasingOff = zkSettingsGraphics::kAntialiasingOff;
    static constexpr int32_t kAntialiasingShapesOnly = zkSettingsGraphics::kAntialiasingShapesOnly;
    static constexpr int32_t kAntialiasingTextsOnly = zkSettingsGraphics::kAntialiasingTextsOnly;
    static constexpr int32_t kAntialiasingAll = zkSettingsGraphics::kAntialiasingAll;
    static constexpr int32_t kColorSpaceGrayGeneric = zkSettingsGraphics::kColorSpaceGrayGeneric;
    static constexpr int32_t kColorSpaceRGBGeneric = zkSettingsGraphics::kColorSpaceRGBGeneric;
    static constexpr int32_t kColorSpaceRGBStandard = zkSettingsGraphics::kColorSpaceRGBStandard;
    static constexpr int32_t kColorSpaceRGBLinear = zkSettingsGraphics::kColorSpaceRGBLinear;
    static constexpr int32_t kColorSpaceCMYKGeneric = zkSettingsGraphics::kColorSpaceCMYKGeneric;
    static constexpr int32_t kDitheringOff = zkSettingsGraphics::kDitheringOff;
    static constexpr int32_t kDitheringOn = zkSettingsGraphics::kDitheringOn;
    static constexpr int32_t kFractionalMetricsOff = zkSettingsGraphics::kFractionalMetricsOff;
    static constexpr int32_t kFractionalMetricsOn = zkSettingsGraphics::kFractionalMetricsOn;

    // Every priority other than speed and quality gives the default preset.
    explicit zkSettingsRendering_OLD(long priority);
    // The seven values are kept as given.
    zkSettingsRendering_OLD(long compositingMode, long pixelInterpolation,
                            long alphaInterpolation, long antialiasing, long colorSpaceType,
                            long dithering, long fractionalMetrics);
    zkSettingsRendering_OLD(zkSettingsRendering_OLD const& other) = default;
    zkSettingsRendering_OLD& operator=(zkSettingsRendering_OLD const& other) = default;
    ~zkSettingsRendering_OLD() = default;

    void set(long priority) { mValues.set(priority); }

    int32_t getCompositingMode() const { return mValues.getCompositingMode(); }
    int32_t getPixelInterpolation() const { return mValues.getPixelInterpolation(); }
    int32_t getAlphaInterpolation() const { return mValues.getAlphaInterpolation(); }
    int32_t getAntialiasing() const { return mValues.getAntialiasing(); }
    int32_t getColorSpaceType() const { return mValues.getColorSpaceType(); }
    int32_t getDithering() const { return mValues.getDithering(); }
    int32_t getFractionalMetrics() const { return mValues.getFractionalMetrics(); }

    void setCompositingMode(long mode) { mValues.setCompositingMode(mode); }
    void setPixelInterpolation(long interpolation) { mValues.setPixelInterpolation(interpolation); }
    void setAlphaInterpolation(long interpolation) { mValues.setAlphaInterpolation(interpolation); }
    void setAntialiasing(long antialiasing) { mValues.setAntialiasing(antialiasing); }
    void setColorSpaceType(long type) { mValues.setColorSpaceType(type); }
    void setDithering(long dithering) { mValues.setDithering(dithering); }
    void setFractionalMetrics(long metrics) { mValues.setFractionalMetrics(metrics); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettingsGraphics mValues;
};

} // namespace zkGRAPH

#endif
