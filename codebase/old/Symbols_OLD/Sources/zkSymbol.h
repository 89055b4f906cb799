#ifndef ZKSYMBOL_H
#define ZKSYMBOL_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>

// The abstract marker symbol: a centre plus an offset with a dimension from which it keeps
// cached bounds, and an orientation that arrow heads point along. Transforms move the
// centre only.
class zkSymbol : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkSymbol";

    explicit zkSymbol(const zkUserSettings* settings);
    ~zkSymbol() override;

    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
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
    virtual void assign(zkAssign* statement) = 0;
    virtual void getDimension(float* out) const;
    virtual float getXCenter() const;
    virtual float getYCenter() const;
    virtual void getCenter(float* out) const;
    virtual float getXOffset() const;
    virtual float getYOffset() const;
    virtual void getOffsets(float* out) const;
    virtual float getOrientation() const;
    virtual void setDimension(float width, float height);
    virtual void setDimension(const float* dimension);
    virtual void setXCenter(float x);
    virtual void setYCenter(float y);
    virtual void setCenter(float x, float y);
    virtual void setCenter(const float* center);
    virtual void setXOffset(float x);
    virtual void setYOffset(float y);
    virtual void setOffsets(float x, float y);
    virtual void setOffsets(const float* offsets);
    virtual void setOrientation(float angle);
    virtual void calculateBounds();
    virtual bool isHollow() const = 0;
    virtual bool hasSymbol() const = 0;
    virtual float getMaxSize() const = 0;
    // A copy of the symbol's own kind, so that arrays copy every kind of symbol.
    virtual std::unique_ptr<zkSymbol> clone() const = 0;

protected:
    // The hit test every symbol answers the same way.
    bool getSymbolSpecs(zkObjectSpecs* specs);
    // Takes over the base part and the placement of another symbol; false when the other's
    // error stops the copy.
    bool copySymbol(const zkSymbol& other);
    // Ends a constructor whose symbol is in error.
    void failIfError() const;

private:
    void refreshBounds();
    void copyKnobs(const zkSymbol& other);

    float mWidth;
    float mHeight;
    float mXCenter;
    float mYCenter;
    float mXOffset;
    float mYOffset;
    float mOrientation;
    float mBounds[4];
    // Last, so that a kind's first member of 2 bytes takes the room behind it.
    bool mDoRecalcBounds;
};

#endif
