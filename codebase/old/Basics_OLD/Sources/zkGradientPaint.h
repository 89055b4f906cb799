/*
 * Holds an ordered run of colour stops with a spread and a gamma flag, and answers the colour at
 * an offset. Colours and offsets sit in two separate lists. Derived gradients add the geometry:
 * they turn a point in a box into an offset and hand it to getColor(float), while the protected
 * readStops and copyGradient let them take stops from a statement or from another gradient.
 */
#ifndef ZKGRADIENTPAINT_H
#define ZKGRADIENTPAINT_H

#include <memory>
#include <vector>

#include "zkColor_OLD.h"
#include "zkPaint_OLD.h"

class zkFloatArray;

// The abstract gradient: colour stops kept sorted by offset.
class zkGradientPaint : public zkPaint_OLD {
public:
    static inline const std::wstring kClassName = L"zkGradientPaint";
    static constexpr short kPad = 1;
    static constexpr short kRepeat = 2;
    static constexpr short kReflect = 3;
    static constexpr short kDefaultSpread = 1;
    static constexpr long kMaxNumOfColors = 100;

    zkGradientPaint();
    // The unique_ptr shadow in the base class deletes the implicit copy constructor, so copies are
    // made through this pointer form.
    explicit zkGradientPaint(const zkGradientPaint* other);
    ~zkGradientPaint() override;

    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    bool isTransparent() const override;
    bool isTranslucent() const override;
    bool isOpaque() const override;
    void lighten(float factor) override;
    void darken(float factor) override;

    virtual long getNumOfColors() const;
    virtual zkColor_OLD* getFirstColor() const;
    virtual zkColor_OLD* getLastColor() const;
    virtual zkColor_OLD* getNthColor(long i) const;
    // The colour at offset t; a gradient without stops gives opaque black.
    virtual zkColor_OLD getColor(float t) const;
    virtual float getFirstOffset() const;
    virtual float getLastOffset() const;
    virtual float getNthOffset(long i) const;
    virtual float getAlphaFactor() const;
    virtual short getSpread() const;
    virtual bool getUseGammaCorrection() const;
    virtual bool addColor(const zkColor_OLD* color, float offset);
    virtual bool addColor(short red, short green, short blue, float offset);
    virtual bool addColor(short red, short green, short blue, short alpha, float offset);
    virtual void setSpread(short spread);
    virtual void setUseGammaCorrection(bool use);
    virtual void resetColors();

    short getPatternIndex() const { return mPatternIndex; }
    void setPatternIndex(short index) { mPatternIndex = index; }
    bool hasConstantAlpha() const;
    // The linear gradient calls this before shiftOffsets to squeeze the stops into part of the
    // axis; the two calls do not commute.
    void scaleOffsets(double factor);
    void shiftOffsets(double delta);
    void reverseColorStopList();
    // A colour between two stops; a gradient without stops gives opaque black.
    zkGRAPH::zkColor interpolateColor(unsigned long i, unsigned long j, double t) const;
    void clipColorStops(double low, double high);

    static short verifyNumOfElements(long n);
    static bool verifyArray(const zkFloatArray& items, long* result);

protected:
    // Opaque black when there are no stops.
    zkColor_OLD getFirstStopColor() const;
    // The stops, error, state flag, spread and pattern of another gradient.
    void copyGradient(const zkGradientPaint* other);
    // index is the argument offset of the statement, the same value the derived assign methods use
    // for their own leading arguments. They call this last, after setDefaults.
    void readStops(zkAssign* statement, long index);

private:
    zkGRAPH::zkColor toColor(unsigned long i) const;
    void removeStops(unsigned long first, unsigned long end);

    std::wstring mClassName;
    short mPatternIndex;
    // Owned through unique_ptr: erasing an element destroys its colour, so a raw pointer to it
    // must not be kept beyond that.
    std::vector<std::unique_ptr<zkColor_OLD>> mColors;
    std::vector<float> mOffsets;
    short mSpread;
    bool mUseGammaCorrection;
};

#endif
