#ifndef ZKVECTORPLOT1D_H
#define ZKVECTORPLOT1D_H

#include <string>

#include "zkBaseChart.h"
#include "zkCategoryPoints.h"
#include "zkVectorArrows.h"

class zkLine2D_OLD;

// The vector plot over categories ("VectorPlot"): every item an arrow anchored at its
// category and value, as long as its magnitude says and turned by its direction in degrees.
// The data series come in threes: values, magnitudes, directions. "VectorPlotOptions" sets
// the longest arrow, the head and tail shapes and sizes and which point of the arrow lies on
// the item. Symbols on the items, magnitude labels, shadows, drop lines and error bars come
// with the appearance and the chart's statements; the chart is never stacked.
class zkVectorPlot1D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkVectorPlot1D";
    static constexpr short kChartID = 23;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr long kArrowheadNone = zkVectorArrows::kArrowheadNone;
    static constexpr long kArrowheadSquare = zkVectorArrows::kArrowheadSquare;
    static constexpr long kArrowheadBullet = zkVectorArrows::kArrowheadBullet;
    static constexpr long kArrowheadPlain = zkVectorArrows::kArrowheadPlain;
    static constexpr long kArrowheadFilled = zkVectorArrows::kArrowheadFilled;
    static constexpr long kArrowHeadFilledWithInset = zkVectorArrows::kArrowHeadFilledWithInset;
    static constexpr long kArrowAnchorTail = zkVectorArrows::kArrowAnchorTail;
    static constexpr long kArrowAnchorMid = zkVectorArrows::kArrowAnchorMid;
    static constexpr long kArrowAnchorHead = zkVectorArrows::kArrowAnchorHead;

    explicit zkVectorPlot1D(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkVectorPlot1D(const zkVectorPlot1D* other);
    zkVectorPlot1D(const zkVectorPlot1D&) = delete;
    zkVectorPlot1D& operator=(const zkVectorPlot1D&) = delete;
    ~zkVectorPlot1D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpPlotClipRect() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkVectorPlot1D* other);

    const zkVectorArrows& getArrows() const { return mArrows; }
    const zkCategoryPoints& getPoints() const { return mPoints; }
    double getMaxMagnitude() const { return mArrows.getMaxMagnitude(*this); }
    // The box of all arrows with their heads and tails (empty without any).
    const zkGRAPH::zkRect2D& getBounds() const;
    // Whether item i of series s is drawn at all, and where it lies.
    bool doShowItem(long s, long i) const;
    void setUpSinglePoint(long s, long i, float* point) const;
    bool setUpArrow(zkLine2D_OLD& line, const float* point, long s, long i) const;

    void addVectors(zkLayerManager* layers, long s);
    void addVectorShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    void setKindParameters();
    // The point of item i of series s when the item is shown.
    bool getShownPoint(long s, long i, float* point) const;
    void addVectorLayer(zkLayerManager* layers, long s, bool shadow);

    zkVectorArrows mArrows;
    zkCategoryPoints mPoints;
};

#endif
