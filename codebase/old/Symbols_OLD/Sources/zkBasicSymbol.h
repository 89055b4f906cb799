/*
 * Adds a shape number and a size to the placement and cached bounds that zkSymbol keeps. The shape
 * is one of the short constants below, with 0 for no shape. The class also fills in what the base
 * leaves abstract, such as clone, through which zkSymbolArray copies an entry without knowing its
 * kind.
 */
#ifndef ZKBASICSYMBOL_H
#define ZKBASICSYMBOL_H

#include "zkSymbol.h"

// A marker of one of 18 predefined shapes and a size, drawn by the device in one call
// with the object's border stroke, border paint and fill paint.
class zkBasicSymbol : public zkSymbol {
public:
    static inline const std::wstring kClassName = L"zkBasicSymbol";

    // Zero is not counted in kNumOfTypes, so the shapes run from 1 to 18. From kBullet to
    // kUpTriangle a shape and its hollow partner are 6 apart: kSquare is 3 and kHollowSquare 9,
    // kBullet is 2 and kCircle 8.
    static constexpr short kNone = 0;
    static constexpr short kCross = 1;
    static constexpr short kBullet = 2;
    static constexpr short kSquare = 3;
    static constexpr short kDiamond = 4;
    static constexpr short kDownTriangle = 5;
    static constexpr short kUpTriangle = 6;
    static constexpr short kPlus = 7;
    static constexpr short kCircle = 8;
    static constexpr short kHollowSquare = 9;
    static constexpr short kHollowDiamond = 10;
    static constexpr short kHollowDownTriangle = 11;
    static constexpr short kHollowUpTriangle = 12;
    static constexpr short kHBar = 13;
    static constexpr short kVBar = 14;
    static constexpr short kLeftBar = 15;
    static constexpr short kRightBar = 16;
    static constexpr short kTopBar = 17;
    static constexpr short kBottomBar = 18;

    // Equals the highest shape number, kBottomBar, so a shape added at the end must raise it too.
    static constexpr short kNumOfTypes = 18;
    // Covers 1 to 12, up to kHollowUpTriangle, and leaves out the bars, 13 to 18.
    static constexpr short kNumOfDefaultTypes = 12;
    static constexpr short kDefaultType = kBullet;
    static constexpr float kDefaultSize = 7.0f;
    static constexpr float kMaxSymbolSize = 10000.0f;

    explicit zkBasicSymbol(const zkUserSettings* settings);
    explicit zkBasicSymbol(zkAssign* statement);
    explicit zkBasicSymbol(const zkBasicSymbol* other);
    zkBasicSymbol(const zkBasicSymbol& other);
    ~zkBasicSymbol() override;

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

    virtual short getType() const;
    virtual float getSize() const;
    virtual void set(const zkBasicSymbol& other);
    virtual void set(const zkBasicSymbol* other);
    virtual void setType(short type);
    virtual void setSize(float size);

private:
    template <class Draw>
    void drawWith(Draw draw);
    void setOwnDefaults();
    void assignAddSymbol(zkAssign* statement);
    void assignStyle(zkAssign* statement, bool isSymbolStyle, short type, float size);
    bool assignAppearance(zkAssign* statement, long borderColor);

    // Stands ahead of mSize so that its 2 bytes can use the room behind the base's last bool.
    short mType;
    float mSize;
};

#endif
