#ifndef ZKRENDERINGSETTINGS_H
#define ZKRENDERINGSETTINGS_H

#include <string>

// Rendering options of a drawing: the colour space of the output and eight quality
// switches. The presets fill the switches at once and never touch the colour space.
class zkRenderingSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkRenderingSettings";

    static constexpr short kOff = 0;
    static constexpr short kOn = 1;
    // Presets.
    static constexpr short kDefault = 0;
    static constexpr short kSpeed = 1;
    static constexpr short kQuality = 2;
    // Compositing modes.
    static constexpr short kSourceOver = 1;
    static constexpr short kSourceCopy = 2;
    // Pixel interpolations.
    static constexpr short kNearestNeighbor = 0;
    static constexpr short kBilinear = 1;
    static constexpr short kBicubic = 2;

    static constexpr short kDefaultCompositingMode = 1;
    static constexpr short kDefaultPixelInterpolation = 1;
    static constexpr short kDefaultAlphaInterpolation = 2;
    static constexpr short kDefaultShapeAntialiasing = 1;
    static constexpr short kDefaultTextAntialiasing = 1;
    static constexpr short kDefaultColorRendering = 1;
    static constexpr short kDefaultDithering = 1;
    static constexpr short kDefaultFractionalMetrics = 1;

    zkRenderingSettings();
    explicit zkRenderingSettings(short preset);
    // Copies the colour space as well as the switches; null acts as the default constructor.
    explicit zkRenderingSettings(zkRenderingSettings const* other);
    zkRenderingSettings(zkRenderingSettings const& other) = default;
    zkRenderingSettings& operator=(zkRenderingSettings const& other) = default;
    virtual ~zkRenderingSettings();

    // The kDefault preset.
    virtual void setDefaults();
    // Null means setDefaults(); otherwise the switches are copied, the colour space stays.
    virtual void set(zkRenderingSettings const* other);
    // kSpeed, kQuality, or anything else for the default values.
    virtual void set(short preset);

    virtual short getCompositingMode() const;
    virtual short getPixelInterpolation() const;
    virtual short getAlphaInterpolation() const;
    virtual short getShapeAntialiasing() const;
    virtual short getTextAntialiasing() const;
    virtual short getColorRendering() const;
    virtual short getDithering() const;
    virtual short getFractionalMetrics() const;
    // The setters map any value they do not know to the default of the switch.
    virtual void setCompositingMode(short mode);
    virtual void setPixelInterpolation(short interpolation);
    virtual void setAlphaInterpolation(short interpolation);
    virtual void setShapeAntialiasing(short onOff);
    virtual void setTextAntialiasing(short onOff);
    virtual void setColorRendering(short onOff);
    virtual void setDithering(short onOff);
    virtual void setFractionalMetrics(short onOff);
    virtual void dump(short level, std::wstring const& parentPath) const;

    long getColorSpaceType() const;
    void setColorSpaceType(long type);

private:
    void applyPreset(short preset);

    std::wstring mClassName;
    long mColorSpaceType;
    short mCompositingMode;
    short mPixelInterpolation;
    short mAlphaInterpolation;
    short mShapeAntialiasing;
    short mTextAntialiasing;
    short mColorRendering;
    short mDithering;
    short mFractionalMetrics;
};

#endif
