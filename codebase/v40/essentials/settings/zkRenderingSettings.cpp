#include "zkRenderingSettings.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <iterator>

namespace {

// Generic RGB.
constexpr long kDefaultColorSpaceType = 2;

// The values of a preset, in the order of the switches.
struct Preset {
    short compositing, pixel, alpha, shapeAA, textAA, colorRendering, dithering, fractional;
};

constexpr Preset kSpeedPreset = {1, 0, 1, 0, 0, 0, 0, 0};
constexpr Preset kQualityPreset = {1, 2, 2, 1, 1, 1, 1, 1};
constexpr Preset kDefaultPreset = {1, 1, 2, 1, 1, 1, 1, 1};

// Dump labels in the order of the switches; their padding is part of the trace text.
wchar_t const* const kSwitchLabels[] = {
    L"short compositingMode:    ", L"short pixelInterpolation: ", L"short alphaInterpolation: ",
    L"short shapeAntialiasing:  ", L"short textAntialiasing:   ", L"short colorRendering:     ",
    L"short dithering:          ", L"short fractionalMetrics:  ",
};

short onOff(short value)
{
    return value == zkRenderingSettings::kOff ? zkRenderingSettings::kOff
                                              : zkRenderingSettings::kOn;
}

} // namespace

zkRenderingSettings::zkRenderingSettings()
    : mClassName(kClassName), mColorSpaceType(kDefaultColorSpaceType)
{
    zkRenderingSettings::set(kDefault);
}

zkRenderingSettings::zkRenderingSettings(short preset)
    : mClassName(kClassName), mColorSpaceType(kDefaultColorSpaceType)
{
    applyPreset(preset);
}

zkRenderingSettings::zkRenderingSettings(zkRenderingSettings const* other)
    : zkRenderingSettings()
{
    if (other == nullptr)
        return;
    mColorSpaceType = other->mColorSpaceType;
    zkRenderingSettings::set(other);
}

zkRenderingSettings::~zkRenderingSettings() = default;

void zkRenderingSettings::setDefaults() { set(kDefault); }

void zkRenderingSettings::set(zkRenderingSettings const* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mCompositingMode = other->mCompositingMode;
    mPixelInterpolation = other->mPixelInterpolation;
    mAlphaInterpolation = other->mAlphaInterpolation;
    mShapeAntialiasing = other->mShapeAntialiasing;
    mTextAntialiasing = other->mTextAntialiasing;
    mColorRendering = other->mColorRendering;
    mDithering = other->mDithering;
    mFractionalMetrics = other->mFractionalMetrics;
}

void zkRenderingSettings::set(short preset) { applyPreset(preset); }

void zkRenderingSettings::applyPreset(short preset)
{
    Preset const& p = preset == kSpeed     ? kSpeedPreset
                      : preset == kQuality ? kQualityPreset
                                           : kDefaultPreset;
    mCompositingMode = p.compositing;
    mPixelInterpolation = p.pixel;
    mAlphaInterpolation = p.alpha;
    mShapeAntialiasing = p.shapeAA;
    mTextAntialiasing = p.textAA;
    mColorRendering = p.colorRendering;
    mDithering = p.dithering;
    mFractionalMetrics = p.fractional;
}

short zkRenderingSettings::getCompositingMode() const { return mCompositingMode; }
short zkRenderingSettings::getPixelInterpolation() const { return mPixelInterpolation; }
short zkRenderingSettings::getAlphaInterpolation() const { return mAlphaInterpolation; }
short zkRenderingSettings::getShapeAntialiasing() const { return mShapeAntialiasing; }
short zkRenderingSettings::getTextAntialiasing() const { return mTextAntialiasing; }
short zkRenderingSettings::getColorRendering() const { return mColorRendering; }
short zkRenderingSettings::getDithering() const { return mDithering; }
short zkRenderingSettings::getFractionalMetrics() const { return mFractionalMetrics; }

void zkRenderingSettings::setCompositingMode(short mode)
{
    mCompositingMode = mode == kSourceCopy ? kSourceCopy : kSourceOver;
}

void zkRenderingSettings::setPixelInterpolation(short interpolation)
{
    mPixelInterpolation =
        interpolation == kNearestNeighbor || interpolation == kBicubic ? interpolation
                                                                       : kBilinear;
}

void zkRenderingSettings::setAlphaInterpolation(short interpolation)
{
    mAlphaInterpolation = interpolation == kSpeed ? kSpeed : kQuality;
}

void zkRenderingSettings::setShapeAntialiasing(short value) { mShapeAntialiasing = onOff(value); }
void zkRenderingSettings::setTextAntialiasing(short value) { mTextAntialiasing = onOff(value); }
void zkRenderingSettings::setColorRendering(short value) { mColorRendering = onOff(value); }
void zkRenderingSettings::setDithering(short value) { mDithering = onOff(value); }
void zkRenderingSettings::setFractionalMetrics(short value) { mFractionalMetrics = onOff(value); }

long zkRenderingSettings::getColorSpaceType() const { return mColorSpaceType; }
void zkRenderingSettings::setColorSpaceType(long type) { mColorSpaceType = type; }

void zkRenderingSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkRenderingSettings");
    if (!frame.isActive())
        return;
    short const switches[] = {mCompositingMode,   mPixelInterpolation, mAlphaInterpolation,
                              mShapeAntialiasing, mTextAntialiasing,   mColorRendering,
                              mDithering,         mFractionalMetrics};
    for (std::size_t i = 0; i < std::size(switches); ++i)
        zkLogFile::write(kSwitchLabels[i], switches[i]);
}
