#ifndef ZKHIGHLOWCHART_ABC_H
#define ZKHIGHLOWCHART_ABC_H

#include <string>

#include "zkBaseChart.h"

class zkLineArray2D_OLD;

// What the two high-low charts share: for every valid item a range line from its low to
// its high value and a tick mark at each of 2 to 4 quantities (high, low, close, open, in
// this order after the item's position), with symbols at the quantities, labels and
// shadows. Tick marks are measured in percent of one interval; the at-x-values kind says
// what an interval is.
class zkHighLowChart_ABC : public zkBaseChart {
public:
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr short kMaxNumOfQuantities = 4;
    static constexpr short kDefaultNumOfQuantities = 2;
    static constexpr float kDefaultTickMarkLengthPercents[4] = {25.0f, 25.0f, 25.0f, 25.0f};
    static constexpr short kDefaultTickMarkLocations[4] = {2, 2, 2, 2};

    ~zkHighLowChart_ABC() override;

    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    // The options statement of these charts has no arguments and no effect.
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    // Widened so that tick marks at the plot's edge are not cut.
    void setUpPlotClipRect() override;
    void dump(short level, const std::wstring& parentPath) const override;

    // Quantity q counts from 0 (high); getters wrap any q into the four slots, setters
    // ignore a q outside them.
    virtual short getNumOfQuantities() const;
    virtual float getTickMarkLengthPercent(short q) const;
    virtual float getTickMarkLengthDC(short q) const;
    virtual short getTickMarkLocation(short q) const;
    virtual void setNumOfQuantities(short n);
    virtual void setTickMarkLengthPercent(short q, float percent);
    virtual void setTickMarkLocation(short q, short location);

    void addLineAndTickMarks(zkLayerManager* layers, long s);
    void addLineAndTickMarkShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);
    // One segment through point (x, y) of the length, on the side the location names.
    void addTickMark(zkLineArray2D_OLD& lines, const float* point, float length,
                     short location) const;
    void setUpTickMarkLengthsDC();

protected:
    zkHighLowChart_ABC();
    // The chart type at typeAt, then the length and alignment pairs of its quantities.
    void assignQuantities(zkAssign* statement, long typeAt);
    void set(const zkHighLowChart_ABC* other);
    // What a kind prepares before the tick marks are measured.
    virtual void setUpIntervals();
    // The defaults of the members here.
    void setQuantityDefaults();

private:
    static short slot(short q);
    void addRangeLayer(zkLayerManager* layers, long s, bool shadow);
    void addSymbolLayer(zkLayerManager* layers, long s, bool shadow);

    short mNumOfQuantities;
    float mTickMarkLengthPercents[4];
    float mTickMarkLengthsDC[4];
    short mTickMarkLocations[4];
};

#endif
