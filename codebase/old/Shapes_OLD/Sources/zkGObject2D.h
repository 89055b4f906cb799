#ifndef ZKGOBJECT2D_H
#define ZKGOBJECT2D_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkSymbol;
class zkSymbolArray;

// The base of the two-dimensional shapes: the object base plus the marker symbols a shape
// carries along (made on first use, kept with the base's rarely made parts) and the
// constants the shapes share.
class zkGObject2D : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkGObject2D";

    static constexpr short kArcAdd = 1;
    static constexpr short kArcOpen = 2;
    static constexpr short kArcPie = 3;
    static constexpr short kArcChord = 4;
    static constexpr short kWindingEvenOdd = 1;
    static constexpr short kWindingNonZero = 2;
    static constexpr short kDefaultWinding = 1;
    static constexpr short kShapeRect = 1;
    static constexpr short kShapeOval = 2;
    static constexpr short kShapeRoundRect = 3;
    static constexpr short kShapeDiamond = 4;
    static constexpr short kShapeHexagon = 5;
    static constexpr short kShapeOctagon = 6;
    static constexpr short kShapeMultigon = 7;
    static constexpr float kRoundRectDefaultCurvature = 12.0f;

    explicit zkGObject2D(const zkUserSettings* settings);
    ~zkGObject2D() override;

    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual bool hasSymbols() const;
    virtual bool hasNthSymbol(long n) const;
    virtual long getNumOfSymbols() const;
    virtual zkSymbol* getNthSymbol(long n) const;
    virtual zkSymbolArray* getSymbols() const;
    virtual void addSymbol(const zkSymbol* symbol);
    // As addSymbol, but keeps the symbol made for it instead of a copy.
    void takeSymbol(std::unique_ptr<zkSymbol> symbol);
    virtual void setSymbols(const zkSymbolArray* symbols);
    virtual void deleteSymbols();

protected:
    void createSymbols();
    // The hit test every shape answers: the cursor within the bounds and on the shape.
    bool answerSpecs(zkObjectSpecs* specs);
    // The bounds moved by the shadow's offsets, the frame of the shadow's paint.
    void getShadowBounds(float* out);
    // Takes over the other's error and, unless that is one, its settings, knobs,
    // appearance, state and symbols; false when the copy must stop.
    bool copyShape(const zkGObject2D& other);
    // Transforms of shapes that keep their points as two coordinate lists; the marker
    // symbols follow. rotateLists answers false for an angle too small to turn.
    void transformLists(std::vector<float>& x, std::vector<float>& y,
                        const zkTransform2D_OLD* transform);
    void translateLists(std::vector<float>& x, std::vector<float>& y, float dx, float dy);
    void translateLists(std::vector<float>& x, std::vector<float>& y, float distance,
                        bool horizontal);
    bool rotateLists(std::vector<float>& x, std::vector<float>& y, float angle, float cx,
                     float cy);
    void flipLists(std::vector<float>& x, std::vector<float>& y, short kind, float cx, float cy);

    // The same for the shapes that are one segment, kept as the coordinates of its two ends
    // (lines, auxiliary lines); swapEnds flips the segment about its own middle.
    struct SegmentEnds {
        float& x1;
        float& y1;
        float& x2;
        float& y2;
    };
    void transformEnds(SegmentEnds ends, const zkTransform2D_OLD* transform);
    void translateEnds(SegmentEnds ends, float dx, float dy);
    void translateEnds(SegmentEnds ends, float distance, bool horizontal);
    bool rotateEnds(SegmentEnds ends, float angle, float cx, float cy);
    void flipEnds(SegmentEnds ends, short kind, float cx, float cy);
    void swapEnds(SegmentEnds ends, short kind);
    // The rectangle from the smaller to the larger coordinates of the ends.
    static void boundEnds(const SegmentEnds& ends, float* bounds);
};

#endif
