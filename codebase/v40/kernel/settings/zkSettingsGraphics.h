/*
 * Declares the rendering options as seven small integers, together with the constants that name
 * their values. A preset, given to the constructor or to set, writes every option, and the single
 * setters then adjust one at a time. Reading goes through getters that widen to long, and copies
 * are independent because the class holds nothing but numbers.
 */
#ifndef ZK_SETTINGS_GRAPHICS_H
#define ZK_SETTINGS_GRAPHICS_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The rendering options of the v40 kernel. A priority preset fills all of them; the single
// setters map a value outside an option's vocabulary to that option's default.
class zkSettingsGraphics {
public:
    // Arguments for set and the one-value constructor; no field holds a priority.
    static constexpr int32_t kPrioritizeDefault = 0;
    static constexpr int32_t kPrioritizeSpeed = 1;
    static constexpr int32_t kPrioritizeQuality = 2;

    // This vocabulary starts at 1, as do those for interpolation and colour space, so 0 is not a
    // member and the setters turn it into the default.
    static constexpr int32_t kCompositingSourceOver = 1;
    static constexpr int32_t kCompositingSourceCopy = 2;

    static constexpr int32_t kPixelInterpolationNearestNeighbor = 1;
    static constexpr int32_t kPixelInterpolationBilinear = 2;
    static constexpr int32_t kPixelInterpolationBicubic = 3;

    static constexpr int32_t kAlphaInterpolationSpeed = 1;
    static constexpr int32_t kAlphaInterpolationQuality = 2;

    // Lies just below the range 0 to 3 that setAntialiasing tests, and is that setter's fallback.
    static constexpr int32_t kAntialiasingSmart = -1;
    static constexpr int32_t kAntialiasingOff = 0;
    static constexpr int32_t kAntialiasingShapesOnly = 1;
    static constexpr int32_t kAntialiasingTextsOnly = 2;
    static constexpr int32_t kAntialiasingAll = 3;

    // The setter tests these as one range from first to last, so they must stay without gaps.
    static constexpr int32_t kColorSpaceGrayGeneric = 1;
    static constexpr int32_t kColorSpaceRGBGeneric = 2;
    static constexpr int32_t kColorSpaceRGBStandard = 3;
    static constexpr int32_t kColorSpaceRGBLinear = 4;
    static constexpr int32_t kColorSpaceCMYKGeneric = 5;

    static constexpr int32_t kDitheringOff = 0;
    static constexpr int32_t kDitheringOn = 1;

    static constexpr int32_t kFractionalMetricsOff = 0;
    static constexpr int32_t kFractionalMetricsOn = 1;

    // Every priority other than speed and quality gives the default preset.
    explicit zkSettingsGraphics(long priority);
    // The seven values are kept as given.
    zkSettingsGraphics(long compositingMode, long pixelInterpolation, long alphaInterpolation,
                       long antialiasing, long colorSpaceType, long dithering,
                       long fractionalMetrics);
    zkSettingsGraphics(zkSettingsGraphics const& other);
    zkSettingsGraphics& operator=(zkSettingsGraphics const& other);
    ~zkSettingsGraphics();

    // Call this before the single setters, since it discards what they stored.
    void set(long priority);

    long getCompositingMode() const { return mCompositingMode; }
    long getPixelInterpolation() const { return mPixelInterpolation; }
    long getAlphaInterpolation() const { return mAlphaInterpolation; }
    long getAntialiasing() const { return mAntialiasing; }
    long getColorSpaceType() const { return mColorSpaceType; }
    long getDithering() const { return mDithering; }
    long getFractionalMetrics() const { return mFractionalMetrics; }

    void setCompositingMode(long compositingMode);
    void setPixelInterpolation(long pixelInterpolation);
    void setAlphaInterpolation(long alphaInterpolation);
    void setAntialiasing(long antialiasing);
    void setColorSpaceType(long colorSpaceType);
    void setDithering(long dithering);
    void setFractionalMetrics(long fractionalMetrics);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // None of the fields has an initialiser, so every constructor must assign all seven. After the
    // seven-value constructor they may hold numbers outside the vocabularies above.
    int32_t mCompositingMode;
    int32_t mPixelInterpolation;
    int32_t mAlphaInterpolation;
    int32_t mAntialiasing;
    int32_t mColorSpaceType;
    int32_t mDithering;
    int32_t mFractionalMetrics;
};

} // namespace zkGRAPH

#endif
