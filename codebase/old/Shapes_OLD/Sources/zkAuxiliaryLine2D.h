/*
 * Keeps a line as two points in plain floats, with an optional further point and a flag for each
 * end, a tension factor and a cached box of four floats. It answers drawing, moving, bounds and
 * hit tests through overrides of zkGObject2D's virtual methods. The points can be read from a
 * const line, but the bounds getters are not const, and neither are the private methods that work
 * on the cached box.
 */
#ifndef ZKAUXILIARYLINE2D_H
#define ZKAUXILIARYLINE2D_H

#include "zkGObject2D.h"

#include <string>

// A guide line from P1 to P2, optionally continued at either end to an extension point,
// drawn with the border stroke and paint. The cached bounds cover P1 to P2 only.
class zkLineStyle;

class zkAuxiliaryLine2D : public zkGObject2D {
public:
    // Inline, so the files that include this header share one string; it is built at run time,
    // unlike the constexpr values below, which are compile-time constants.
    static inline const std::wstring kClassName = L"zkAuxiliaryLine2D";
    static constexpr short kDefaultColor[4] = {0, 0, 0, 255};
    static constexpr float kDefaultWidth = 1.0f;
    static constexpr float kDefaultTensionFactor = 0.0f;
    static constexpr float kMaxDimension = 32000.0f;

    explicit zkAuxiliaryLine2D(const zkUserSettings* settings);
    // Takes a pointer, so this is not the language's copy constructor: passing or returning a line
    // by value would not go through it.
    explicit zkAuxiliaryLine2D(const zkAuxiliaryLine2D* other);
    ~zkAuxiliaryLine2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
    // The second argument's type picks the overload: translate(5.0f, true) moves along one axis,
    // translate(5.0f, 0.0f) takes two offsets. An int there, as in translate(5.0f, 0), converts
    // equally well to both and does not compile.
    void translate(float distance, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(short kind, float cx, float cy) override;
    void flip(short kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual float getX1() const;
    virtual float getY1() const;
    virtual float getX2() const;
    virtual float getY2() const;
    virtual void getP1(float* out) const;
    virtual void getP2(float* out) const;
    virtual bool getHasP1Extension() const;
    virtual bool getHasP2Extension() const;
    virtual void getP1Extension(float* out) const;
    virtual void getP2Extension(float* out) const;
    virtual void assign(zkAssign* statement);
    virtual void setP1(const float* p);
    virtual void setP1(float x, float y);
    virtual void setP2(const float* p);
    virtual void setP2(float x, float y);
    virtual void setP1Extension(const float* p);
    virtual void setP2Extension(const float* p);
    // The style's stroke, paint and the tension factor of its line shape.
    virtual void setLineStyle(const zkLineStyle& style);
    virtual void setLineWidth(float width);
    virtual void setColor(short count, const short* values);

    float getTensionFactor() const;

private:
    SegmentEnds ends();
    void emptyBounds();
    void refreshBounds();
    void calculateBounds();
    void drawSegments(zkDevice_OLD* device, zkPaint_OLD* paint, zkShadow_OLD* shadow,
                      const float* bounds);
    void failIfError() const;

    std::wstring mClassName;
    float mX1;
    float mY1;
    float mX2;
    float mY2;
    // A flag of its own is needed because no pair of coordinates can mean "no extension": (0, 0)
    // is a point like any other.
    bool mHasP1Extension;
    bool mHasP2Extension;
    float mX1Extension;
    float mY1Extension;
    float mX2Extension;
    float mY2Extension;
    float mTensionFactor;
    // Goes with mBounds, which a change of P1 or P2 puts out of date. An extension does not count:
    // with P1 (0, 0), P2 (10, 0) and an extension to (50, 0), the bounds still end at x = 10.
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
