#ifndef ZKPAINT_OLD_H
#define ZKPAINT_OLD_H

#include "zkAppearance_OLD.h"
#include "zkFilterDropShadow_OLD.h"

class zkAssign;

// The abstract paint: what colours an area, an outline or a text. Every paint carries a
// drop-shadow record for the devices that render filter shadows.
class zkPaint_OLD : public zkAppearance_OLD {
public:
    static inline const std::wstring kClassName = L"zkPaint_OLD";
    static constexpr short kUnknown = 0;
    static constexpr short kBasic = 1;
    static constexpr short kLinearGradient = 2;
    static constexpr short kRadialGradient = 3;
    static constexpr short kTexture = 4;

    zkPaint_OLD();
    explicit zkPaint_OLD(const zkGRAPH::zkFilterDropShadow_OLD& shadow);

    const zkGRAPH::zkFilterDropShadow_OLD& getShadow() const { return mShadow; }
    void setShadow(const zkGRAPH::zkColor& color, const zkGRAPH::zkPoint2D& offsets, double blur);

    virtual bool isTransparent() const = 0;
    virtual bool isTranslucent() const = 0;
    virtual bool isOpaque() const = 0;
    virtual void lighten(float factor) = 0;
    virtual void darken(float factor) = 0;
    virtual void assign(zkAssign* statement) = 0;

private:
    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    zkGRAPH::zkFilterDropShadow_OLD mShadow;
};

#endif
