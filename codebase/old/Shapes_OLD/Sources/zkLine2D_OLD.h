#ifndef ZKLINE2D_OLD_H
#define ZKLINE2D_OLD_H

#include "zkGObject2D.h"

#include <memory>
#include <string>

class zkArrowSymbol;
class zkSymbol;

// A straight segment from P1 to P2 drawn with the border stroke and paint, optionally with
// arrow heads: the marker at index 0 belongs to P1, the one at index 1 to P2. A line
// shortens itself under a head so that a thick line ends where the head is as wide as it.
class zkLine2D_OLD : public zkGObject2D {
public:
    static inline const std::wstring kClassName = L"zkLine2D_OLD";
    static constexpr short kNoArrows = 0;
    static constexpr short kArrowAtTheBeginning = 1;
    static constexpr short kArrowOnTheEnd = 2;
    static constexpr short kArrowsOnBothSides = 3;
    static constexpr float kMaxDimension = 32000.0f;

    // The numbers of the head addArrowWithoutSymbol keeps: its tip, its orientation and its
    // sizes as the symbol holds them.
    struct Head {
        float x;
        float y;
        float orientation;
        float length;
        float width;
        float inset;
    };
    // What a line that holds no symbols has beyond its look: its ends and the head
    // addArrowWithoutSymbol keeps. Lines of one look can be kept as these (zkArrowLines).
    struct Ends {
        float x1;
        float y1;
        float x2;
        float y2;
        Head head;
        short arrowHeadLocation;
        bool hasHead;
        bool headIsHollow;
    };

    explicit zkLine2D_OLD(const zkUserSettings* settings);
    // A line drawn with copies of the given stroke and paint (none for null), made without the
    // default look the plain constructor gives (a chart's grid makes dozens of lines).
    zkLine2D_OLD(const zkUserSettings* settings, const zkStroke_OLD* stroke,
                 const zkPaint_OLD* paint);
    // Errors of reading the statement stay in the line for the creator to poll.
    explicit zkLine2D_OLD(zkAssign* statement);
    explicit zkLine2D_OLD(const zkLine2D_OLD* other);
    zkLine2D_OLD(const zkLine2D_OLD& other);
    ~zkLine2D_OLD() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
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
    // The symbols, with the head addArrowWithoutSymbol kept made into its symbol first.
    bool hasSymbols() const override;
    bool hasNthSymbol(long n) const override;
    long getNumOfSymbols() const override;
    zkSymbol* getNthSymbol(long n) const override;
    zkSymbolArray* getSymbols() const override;
    void addSymbol(const zkSymbol* symbol) override;
    void setSymbols(const zkSymbolArray* symbols) override;
    void deleteSymbols() override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual float getX1() const;
    virtual float getY1() const;
    virtual float getX2() const;
    virtual float getY2() const;
    virtual void getP1(float* out) const;
    virtual void getP2(float* out) const;
    virtual float getMidX() const;
    virtual float getMidY() const;
    virtual void getCenter(float* out) const;
    virtual float getOrientation() const;
    virtual void set(const zkLine2D_OLD& other);
    virtual void set(const zkLine2D_OLD* other);
    virtual void assign(zkAssign* statement);
    virtual void setP1(const float* p);
    virtual void setP1(float x, float y);
    virtual void setP2(const float* p);
    virtual void setP2(float x, float y);
    virtual bool doIntersect(const float* rect) const;
    virtual bool doIntersect(float left, float top, float width, float height) const;
    virtual float pointLineDist(float x, float y) const;
    virtual float pointLineDistSq(float x, float y) const;
    virtual short relativePosition(float px, float py) const;
    virtual bool intersectLines(const float* a, const float* b, float* out);
    virtual bool intersectLines(float ax, float ay, float bx, float by, float* out);
    virtual void addArrow(short location, float headLength, float headWidth, float headInset,
                          bool isHollow);
    virtual void addArrow(zkAssign* statement);
    // As addArrow for one end, for a line whose stroke and paint stay as they are once the head
    // is on: the line keeps the head's numbers and draws the head from them with its own stroke
    // and paint, as the symbol addArrow makes would draw it, and makes that symbol only when its
    // symbols are asked for (a vector plot draws 100,000 arrows and never asks). A line that has
    // symbols already, or parts the symbol would hold copies of, takes the symbol at once.
    void addArrowWithoutSymbol(short location, float headLength, float headWidth,
                               float headInset, bool isHollow);
    virtual void addStartSymbol(zkSymbol* symbol);
    virtual void addEndSymbol(zkSymbol* symbol);
    virtual bool cutOutHollowSymbols();

    void calculateBounds();
    long getArrowHeadLocation() const;
    // The line's ends and kept head; false, with out untouched, when the line holds symbols.
    bool getEnds(Ends& out) const;
    // Takes those ends and head, as the line that gave them had them; its symbols go.
    void setEnds(const Ends& ends);

    // Intersection of the unbounded lines 1-2 and 3-4; false and (0, 0) when parallel.
    static bool intersectLines(float x1, float y1, float x2, float y2, float x3, float y3,
                               float x4, float y4, float* out);
    static bool intersectLines(const float* p1, const float* p2, const float* p3,
                               const float* p4, float* out);
    // Direction of the way from 1 to 2, from straight up turning towards +x: right is
    // pi/2, down pi, left 3 pi/2; a horizontal way to the left (or none) is -pi/2.
    static float getOrientation(float x1, float y1, float x2, float y2);
    static float getOrientation(const float* p1, const float* p2);
    // Cohen-Sutherland clipping in place; false when the segment misses the rectangle.
    static bool clip(float* p1, float* p2, const float* rect);
    // 1 right of the way from 1 to 2 as seen on the device (y down), -1 left of it, 0 on
    // the line (within 1e-8).
    static short relativePosition(float px, float py, float x1, float y1, float x2, float y2);
    static short relativePosition(float px, float py, const float* p1, const float* p2);

private:
    SegmentEnds ends();
    void emptyBounds();
    void refreshBounds();
    float getStrokeWidth() const;
    void placeEndMarker(long index);
    void placeEndSymbol(zkSymbol* symbol, float& x, float& y, float otherX, float otherY);
    // The orientation of a head of that length and width on the end (x, y), which moves
    // towards the other end by w L / W (see placeEndSymbol).
    float moveEndUnderHead(float& x, float& y, float otherX, float otherY, float headLength,
                           float headWidth);
    bool sharesPartsWithHead() const;
    // The kept head as the symbol addArrow makes, at the end of the symbols.
    void makeHeadSymbol() const;
    void drawHead(zkDevice_OLD* device) const;
    void addEndSymbol(zkSymbol* symbol, float& x, float& y, float otherX, float otherY);
    void addArrowHead(short location, std::unique_ptr<zkArrowSymbol> head);
    void failIfError() const;
    void initSelectionKnobs(zkSelectionKnobs& knobs) const override;

    float mX1;
    float mY1;
    float mX2;
    float mY2;
    // The design's long; its values fit a short.
    short mArrowHeadLocation;
    bool mDoRecalcBounds;
    mutable bool mHasHead = false;
    bool mHeadIsHollow = false;
    // Knobs left unmade while a chart never asks for them (its grid lines): once made, they
    // show no midpoint after the defaults were set, and the line of the bounds last measured.
    bool mKnobsHideMidpoint = false;
    bool mKnobsFollowBounds = false;
    float mBounds[4];
    Head mHead{};
};

#endif
