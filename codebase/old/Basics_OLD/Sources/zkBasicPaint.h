#ifndef ZKBASICPAINT_H
#define ZKBASICPAINT_H

#include <memory>
#include <vector>

#include "zkColor_OLD.h"
#include "zkPaint_OLD.h"

namespace zkGRAPH {
class zkPaint_v3;
}

// One colour plus a pattern index, optionally a bitmap pattern of the v3 generation
// built from a script argument.
class zkBasicPaint : public zkPaint_OLD {
public:
    static inline const std::wstring kClassName = L"zkBasicPaint";
    static constexpr short kNoPattern = 0;
    static constexpr short kTransparentPattern = 1;
    static constexpr short kNumOfBWPatterns = 64;
    static constexpr short kNumOfColorPatterns = 64;

    zkBasicPaint();
    explicit zkBasicPaint(const zkColor_OLD* color);
    explicit zkBasicPaint(const zkBasicPaint* other);
    zkBasicPaint(short red, short green, short blue);
    zkBasicPaint(short red, short green, short blue, short alpha);
    zkBasicPaint(short count, const short* components);
    zkBasicPaint(short count, const short* components, short patternIndex);
    zkBasicPaint(short index, short paletteID);
    zkBasicPaint(short index, const std::vector<short>& colors);
    explicit zkBasicPaint(zkAssign* statement);
    ~zkBasicPaint() override;

    short getID() const override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    bool isTransparent() const override;
    bool isTranslucent() const override;
    bool isOpaque() const override;
    void lighten(float factor) override;
    void darken(float factor) override;
    void assign(zkAssign* statement) override;

    virtual zkColor_OLD* getColor() const;
    virtual short getRed() const;
    virtual short getGreen() const;
    virtual short getBlue() const;
    virtual short getAlpha() const;
    virtual float getRedFactor() const;
    virtual float getGreenFactor() const;
    virtual float getBlueFactor() const;
    virtual float getAlphaFactor() const;
    virtual bool hasPattern() const;
    virtual bool hasBWPattern() const;
    virtual bool hasColorPattern() const;
    virtual short getPatternIndex() const;
    virtual void set(const zkBasicPaint* other);
    virtual void set(const zkColor_OLD* color);
    virtual void set(short index, short paletteID);
    virtual void set(short index, const std::vector<short>& colors);
    virtual void set(short red, short green, short blue);
    virtual void set(short red, short green, short blue, short alpha);
    virtual void set(short count, const short* components);
    virtual void setColor(const zkColor_OLD* color);
    virtual void setPatternIndex(short index);

    bool hasV4Pattern() const { return mV4PatternPaint != nullptr; }
    const zkGRAPH::zkPaint_v3* getV4PatternPaint() const { return mV4PatternPaint.get(); }

    // True when this paint draws and answers as a copy of other would: the same colour,
    // pattern and display state, neither in error nor with a palette, a bitmap pattern or a
    // shadow of its own (paints with those are not compared).
    bool isSameAs(const zkBasicPaint& other) const;

    static bool isPattern(short index);
    static bool isBWPattern(short index);
    static bool isColorPattern(short index);

private:
    void assignPattern(zkAssign* statement, long index);

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    // Every paint has its colour for its whole life: a member, not a separate block.
    mutable zkColor_OLD mColor;
    short mPatternIndex;
    std::unique_ptr<zkGRAPH::zkPaint_v3> mV4PatternPaint;
};

#endif
