#ifndef ZKCANDLESTICKCHART_ABC_H
#define ZKCANDLESTICKCHART_ABC_H

#include <string>

#include "zkBaseChart.h"

class zkPath2D_OLD;

// What the two candlestick charts share: for every valid item a box between its open and
// close prices, filled when the price fell (open above close), with wicks out to the high
// and the low and optional tick marks at their ends. The values follow the item's position
// in the order high, low, close, open. The box and its gap share one interval; the
// at-x-values kind says what an interval is.
class zkCandlestickChart_ABC : public zkBaseChart {
public:
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true,  false, false, true,
                                                      false, false, false};
    static constexpr short kMaxNumOfQuantities = 2;
    static constexpr float kDefaultTickMarkLengthPercents[2] = {0.0f, 0.0f};
    static constexpr float kDefaultItemGapPercent = 100.0f;
    static constexpr short kDefaultTickMarkLocations[2] = {2, 2};

    ~zkCandlestickChart_ABC() override;

    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    // The options statement of these charts has no arguments and no effect.
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    // Slot q: 0 the high, 1 the low; getters wrap any q into the two slots, setters ignore
    // a q outside them.
    virtual float getItemGapPercent() const;
    virtual float getTickMarkLengthPercent(short q) const;
    virtual short getTickMarkLocation(short q) const;
    virtual float getTickMarkLengthDC(short q) const;
    virtual float getBoxWidthDC() const;
    virtual void setItemGapPercent(float percent);
    virtual void setTickMarkLengthPercent(short q, float percent);
    virtual void setTickMarkLocation(short q, short location);

    void addCandlesticks(zkLayerManager* layers);
    void addCandlestickShadows(zkLayerManager* layers);
    // Candlesticks show no data labels: the appearance admits no label flag.
    void addLabels(zkLayerManager* layers);
    // The box between the open and the close (left, top, right, bottom).
    void setUpFillRect(bool falling, const float* close, const float* open, float* rect) const;
    void setUpBorderPath(zkPath2D_OLD& path, bool falling, const float* high, const float* low,
                         const float* close, const float* open) const;
    void addTickMark(zkPath2D_OLD& path, const float* point, float length, short location) const;
    void setUpBoxWidthDC();
    void setUpTickMarkLengthsDC();

protected:
    zkCandlestickChart_ABC();
    // The gap, then the length and alignment of the tick marks at the high and the low.
    void assignBoxes(zkAssign* statement, long offset);
    void set(const zkCandlestickChart_ABC* other);
    // What a kind prepares before the boxes are measured.
    virtual void setUpIntervals();
    void setBoxDefaults();

private:
    static short slot(short q);
    void addCandlestickLayers(zkLayerManager* layers, bool shadow);

    float mItemGapPercent;
    float mTickMarkLengthPercents[2];
    float mTickMarkLengthsDC[2];
    short mTickMarkLocations[2];
    float mBoxWidthDC;
};

#endif
