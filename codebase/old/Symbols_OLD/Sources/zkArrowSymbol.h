#ifndef ZKARROWSYMBOL_H
#define ZKARROWSYMBOL_H

#include "zkSymbol.h"

#include <vector>

// The head of an arrow: its tip is the symbol's centre and it points along the
// orientation; a head length, width, inset and hollow flag give its shape.
class zkArrowSymbol : public zkSymbol {
public:
    static inline const std::wstring kClassName = L"zkArrowSymbol";

    static constexpr float kDefaultHeadLength = 16.0f;
    static constexpr float kDefaultHeadWidth = 8.0f;
    static constexpr float kDefaultHeadInset = 0.0f;
    static constexpr bool kDefaultHeadIsHollow = false;
    static constexpr float kMaxHeadSize = 10000.0f;

    explicit zkArrowSymbol(const zkUserSettings* settings);
    explicit zkArrowSymbol(zkAssign* statement);
    explicit zkArrowSymbol(const zkArrowSymbol* other);
    zkArrowSymbol(const zkArrowSymbol& other);
    ~zkArrowSymbol() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    void assign(zkAssign* statement) override;
    bool isHollow() const override;
    bool hasSymbol() const override;
    float getMaxSize() const override;
    std::unique_ptr<zkSymbol> clone() const override;

    virtual float getHeadLength() const;
    virtual float getHeadWidth() const;
    virtual float getHeadInset() const;
    virtual bool getHeadIsHollow() const;
    virtual void set(const zkArrowSymbol* other);
    virtual void set(const zkArrowSymbol& other);
    virtual void setHeadLength(float length);
    virtual void setHeadWidth(float width);
    virtual void setHeadInset(float inset);
    virtual void setHeadIsHollow(bool hollow);

    void drawSymbol(zkDevice_OLD* device, bool shadow, float x, float y, float angle);

    // A head's outline with its tip at (x, y) pointing along the angle: nothing for a head of
    // no width or no direction, a line from side to side for one of no length, else a polygon
    // (a vee, stroked open, when the inset is the length). The polygon's points may throw
    // std::bad_alloc.
    struct HeadOutline {
        enum Kind { kNone, kLine, kPolygon };
        Kind kind = kNone;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // kLine
        std::vector<float> xs, ys;            // kPolygon
        bool vee = false;
    };
    static void outlineHead(float x, float y, float angle, double length, double width,
                            double inset, HeadOutline& outline);

private:
    void setOwnDefaults();

    float mHeadLength;
    float mHeadWidth;
    float mHeadInset;
    bool mHeadIsHollow;
};

#endif
