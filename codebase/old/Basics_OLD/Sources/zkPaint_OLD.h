#ifndef ZKPAINT_OLD_H
#define ZKPAINT_OLD_H

#include <memory>

#include "zkAppearance_OLD.h"
#include "zkFilterDropShadow_OLD.h"

class zkAssign;

// The abstract paint: what colours an area, an outline or a text. Every paint has a
// drop-shadow record for the devices that render filter shadows; nearly all keep the default
// one, which they share until a shadow is set (a chart holds a paint or two per item).
class zkPaint_OLD : public zkAppearance_OLD {
public:
    static inline const std::wstring kClassName = L"zkPaint_OLD";
    static constexpr short kUnknown = 0;
    static constexpr short kBasic = 1;
    static constexpr short kLinearGradient = 2;
    static constexpr short kRadialGradient = 3;
    static constexpr short kTexture = 4;

    zkPaint_OLD();
    // With the other paint's shadow (the default one for null).
    explicit zkPaint_OLD(const zkPaint_OLD* other);

    const zkGRAPH::zkFilterDropShadow_OLD& getShadow() const { return mShadow ? *mShadow : noShadow(); }
    void setShadow(const zkGRAPH::zkColor& color, const zkGRAPH::zkPoint2D& offsets, double blur);
    bool hasOwnShadow() const { return mShadow != nullptr; }

    virtual bool isTransparent() const = 0;
    virtual bool isTranslucent() const = 0;
    virtual bool isOpaque() const = 0;
    virtual void lighten(float factor) = 0;
    virtual void darken(float factor) = 0;
    virtual void assign(zkAssign* statement) = 0;

private:
    static const zkGRAPH::zkFilterDropShadow_OLD& noShadow();

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    // Null while the paint has the default shadow.
    std::unique_ptr<zkGRAPH::zkFilterDropShadow_OLD> mShadow;
};

#endif
