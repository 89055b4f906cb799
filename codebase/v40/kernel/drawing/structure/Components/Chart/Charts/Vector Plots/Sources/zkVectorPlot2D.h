#ifndef ZKVECTORPLOT2D_H
#define ZKVECTORPLOT2D_H

#include <string>

#include "zkBaseChart.h"
#include "zkVectorArrows.h"
#include "zkXYPoints.h"

class zkLine2D_OLD;

// The vector plot of x/y data ("VectorPlot2D"): the arrows of the vector plot over
// categories, anchored at free x/y points. The data series come in fours: x, y, magnitudes,
// directions. Its vector layers carry the label layer's type, as they always have.
class zkVectorPlot2D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkVectorPlot2D";
    static constexpr short kChartID = 24;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};
    static constexpr long kArrowheadNone = zkVectorArrows::kArrowheadNone;
    static constexpr long kArrowheadSquare = zkVectorArrows::kArrowheadSquare;
    static constexpr long kArrowheadBullet = zkVectorArrows::kArrowheadBullet;
    static constexpr long kArrowheadPlain = zkVectorArrows::kArrowheadPlain;
    static constexpr long kArrowheadFilled = zkVectorArrows::kArrowheadFilled;
    static constexpr long kArrowHeadFilledWithInset = zkVectorArrows::kArrowHeadFilledWithInset;
    static constexpr long kArrowAnchorTail = zkVectorArrows::kArrowAnchorTail;
    static constexpr long kArrowAnchorMid = zkVectorArrows::kArrowAnchorMid;
    static constexpr long kArrowAnchorHead = zkVectorArrows::kArrowAnchorHead;

    explicit zkVectorPlot2D(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkVectorPlot2D(const zkVectorPlot2D* other);
    zkVectorPlot2D(const zkVectorPlot2D&) = delete;
    zkVectorPlot2D& operator=(const zkVectorPlot2D&) = delete;
    ~zkVectorPlot2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpPlotClipRect() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkVectorPlot2D* other);

    const zkVectorArrows& getArrows() const { return mArrows; }
    double getMaxMagnitude() const { return mArrows.getMaxMagnitude(*this); }
    const zkGRAPH::zkRect2D& getBounds() const;
    // Whether item i of series s is drawn at all: valid, x and y inside their axes.
    bool doShowItem(long s, long i) const;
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
    void addSymbolLayer(zkLayerManager* layers, long s, bool shadow);

    zkVectorArrows mArrows;
    zkXYPoints mPoints;
};

#endif
