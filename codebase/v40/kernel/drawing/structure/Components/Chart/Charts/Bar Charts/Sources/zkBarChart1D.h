#ifndef ZKBARCHART1D_H
#define ZKBARCHART1D_H

#include <functional>
#include <string>
#include <vector>

#include "zkBaseChart.h"

class zkBarChartItem;
class zkBarRuns;
class zkFormatNumber_OLD;

// The bar chart over categories ("BarChart"): one bar per series and category, side by side
// or stacked (optionally proportional), vertical or horizontal, flat or with depth. Set-up
// computes the bar width, the gaps and one item per drawn bar; the layers receive shadows,
// connecting lines, bars with their per-series overlays and labels, in that order.
class zkBarChart1D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkBarChart1D";
    static constexpr short kChartID = 9;
    // shadow, label, symbol, horizontal, stacked, proportional, oval: no oval bars here.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, true, true, false};
    static constexpr float kDefaultCategoryGapPercent = 100.0f;
    static constexpr float kDefaultSeriesGapPercent = 0.0f;
    static constexpr float kDefaultStackedSeriesGapPercent = -100.0f;
    static constexpr float kDefaultDepthPercent = 0.0f;
    static constexpr double kDefaultReferenceValue = 0.0;
    static constexpr bool kDefaultDoForceIntegerBarWidth = false;
    static constexpr bool kDefaultUseRelativeDepth = true;
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr bool kDefaultDoSplitColors = false;

    explicit zkBarChart1D(zkAssign* statement);
    // A copy holds no items until its own set-up; a failed copy ends with an exception.
    explicit zkBarChart1D(const zkBarChart1D* other);
    zkBarChart1D(const zkBarChart1D&) = delete;
    zkBarChart1D& operator=(const zkBarChart1D&) = delete;
    ~zkBarChart1D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpRelativeDepth(const float* plotBounds) override;
    bool getUseRelativeDepth() const override;
    using zkBaseChart::addErrorBars;
    using zkBaseChart::addErrorBarShadows;
    void addErrorBars(zkLayerManager* layers, long series) override;
    void addErrorBarShadows(zkLayerManager* layers, long series) override;
    // Per item of the series, the shift from its data point to the centre line of its bar
    // (x in a vertical chart, y in a horizontal one; 0 for an item without a bar).
    void calculateErrorBarOffsetsDC(long series, std::vector<float>& xOffsets,
                                    std::vector<float>& yOffsets) const;
    // The same, into vectors sized to the series here.
    void makeErrorBarOffsetsDC(long series, std::vector<float>& xOffsets,
                               std::vector<float>& yOffsets) const;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkBarChart1D* other);
    virtual bool getDoForceIntegerBarWidth() const;
    virtual bool getShowConnectingLines() const;
    virtual bool getDoSplitColors() const;
    virtual void setDoForceIntegerBarWidth(bool flag);
    virtual void setUseRelativeDepth(bool flag);
    virtual void setShowConnectingLines(bool flag);
    virtual void setDoSplitColors(bool flag);

    float getDefaultSeriesGapPercent() const;
    float getCategoryGapPercent() const { return mCategoryGapPercent; }
    float getSeriesGapPercent() const { return mSeriesGapPercent; }
    float getDepthPercent() const { return mDepthPercent; }
    float getBarWidthDC() const { return mBarWidthDC; }
    float getCategoryGapDC() const { return mCategoryGapDC; }
    float getSeriesGapDC() const { return mSeriesGapDC; }
    short getBarShape() const { return mBarShape; }

    // Bar vectors and items: index series * getMaxNumOfItems() + item; 0 and null where no
    // bar was made. The items live from the set-up until the layers are set up, the rectangles
    // until the next set-up.
    const std::vector<float>& getBarLeftDC() const { return mBarLeftDC; }
    const std::vector<float>& getBarTopDC() const { return mBarTopDC; }
    const std::vector<float>& getBarRightDC() const { return mBarRightDC; }
    const std::vector<float>& getBarBottomDC() const { return mBarBottomDC; }
    const std::vector<zkBarChartItem*>& getBarItems() const { return mBarItems; }

    void addBars(zkLayerManager* layers);
    short calculateMetricsFlag() const;
    short getDrawingFlag(long series) const;

    // Geometry.
    virtual void setUpBarDimensions();
    // The bar width and the gaps, in points, that fit every category of the chart into one
    // interval of its interval axis; false when the chart records that the bars have no room.
    static bool measureBars(zkBaseChart& chart, float categoryGapPercent, float seriesGapPercent,
                            float& width, float& categoryGap, float& seriesGap);
    // The same for a given number of categories; a failure is recorded at the location.
    static bool measureBars(zkBaseChart& chart, long categories, const wchar_t* location,
                            float categoryGapPercent, float seriesGapPercent, float& width,
                            float& categoryGap, float& seriesGap);
    // From the interval origin to the bar of the series at the item.
    virtual float getIntervalOffsetDC(long series, long item) const;
    // From interval value 0 to the bar of the series in the category, for n series.
    static float getIntervalOffsetDC(long n, long series, long item, float categoryGap,
                                     float seriesGap, float width);
    float getXDepthOffsetDC(long series, long item) const;
    float getYDepthOffsetDC(long series, long item) const;
    void deleteItems();
    void createItems();
    void deleteBarVectors();
    void createBarVectors();
    // The same for the items and rectangles of any chart of bars: one slot per series and
    // category, null or 0; a failure is recorded on the chart.
    static void deleteItems(std::vector<zkBarChartItem*>& items);
    static void createItems(zkBaseChart& chart, std::vector<zkBarChartItem*>& items);
    static void deleteBarVectors(std::vector<float>& left, std::vector<float>& top,
                                 std::vector<float>& right, std::vector<float>& bottom);
    static void createBarVectors(zkBaseChart& chart, std::vector<float>& left,
                                 std::vector<float>& top, std::vector<float>& right,
                                 std::vector<float>& bottom);
    void setUpBarItems();
    void setUpStackedBarItems();
    short getBarDirection(long series, long item) const;
    // The direction of every bar on one side of the reference value.
    short getSideDirection(bool atOrAbove) const;
    void calculateImageStackValueDC(long series, long item);
    bool isValidBarValue(long series, long item) const;
    bool isVisibleBarValue(long series, long item) const;

    // Bar drawing.
    void addStacked2DBars(zkLayerManager* layers);
    void addNonStacked2DBars(zkLayerManager* layers);
    void addStacked3DBars(zkLayerManager* layers);
    void addStacked3DBarsRegular(zkLayer_OLD& layer);
    void addStacked3DBarsXReversed(zkLayer_OLD& layer);
    void addStacked3DBarsYReversed(zkLayer_OLD& layer);
    void addStacked3DBarsXYReversed(zkLayer_OLD& layer);
    void addNonStacked3DBars(zkLayerManager* layers);
    void addNonStacked3DBarsRegular(zkLayer_OLD& layer);
    void addNonStacked3DBarsReversed(zkLayer_OLD& layer);

    // The bar of the series in the category, null where none was made.
    zkBarChartItem* getBarItem(long series, long item) const;
    // The centre of the symbol of a drawn bar: the middle of its value end; false for an item
    // without a drawn bar.
    bool getSymbolCenterDC(long series, long item, float* point) const;

    // Shadows, symbols, labels and connecting lines of the bars, each in its place of the
    // chart's layer order.
    void addBarShadows(zkLayerManager* layers, long series);
    void addBarSymbolShadows(zkLayerManager* layers, long series);
    void addBarSymbols(zkLayerManager* layers, long series);
    void addLabels(zkLayerManager* layers);
    void addNonStackedLabels(zkLayerManager* layers);
    void addStackedLabels(zkLayerManager* layers);
    // For a location of the totals of stacks: whether it asks for running totals and the bar
    // location the totals are placed at; false for any other location.
    static bool getTotalsPlacement(short location, bool& running, short& barLocation);
    void addConnectingLines(zkLayerManager* layers);
    void addConnectingLineShadows(zkLayerManager* layers);

    // The sides of a bar rectangle: along the items where the bar begins and ends, across them
    // its value end and its base. False for an item without a rectangle slot.
    struct BarSides {
        float entry, exit, value, base;
    };
    bool getBarSides(long series, long item, BarSides& sides) const;

protected:
    // For charts that place the same bars elsewhere: an empty chart of this class's defaults.
    zkBarChart1D();
    // Reads a bar chart statement's arguments into a chart in its defaults.
    void readStatement(zkAssign* statement);
    // What makes the chart a bar chart: id, coordinate system, layout and reference value.
    void setKindParameters();
    void copyAppearanceAndDepth(const zkBarChart1D* other);
    // The bar width and gaps for the number of categories, and the relative depth.
    bool measureBarDimensions(long categories, const wchar_t* location);
    // The interval value at which the bars of the first category begin.
    virtual double getIntervalOriginUC() const;
    // Whether the item has a place along the interval axis at all.
    virtual bool hasIntervalPlace(long series, long item) const;
    // The dump of a chart with this class's fields under the unit of the class that dumps;
    // afterDepth and last write that class's own fields where they stand among these.
    void dumpAs(short level, const std::wstring& parentPath, const char* unit,
                const std::function<void()>& afterDepth, const std::function<void()>& last) const;

private:
    void setFieldDefaults();
    bool prepareBarItems();
    void setUpBarRect(long series, long item, float* rect) const;
    void setUpIntervalEdges(long series, long item, float* rect) const;
    void createItem(long series, long item, const float* rect);
    long getStyleIndex(long series, long item) const;
    bool isDrawnValue(long series, long item) const;
    // Adds the bar's outline (or faces) to the layer through its runs and lets its item go:
    // the bars' own layer is the item's last reader (its shadow's layer comes before), and a
    // path made after it takes the item's room instead of fresh memory.
    void drawItem(zkBarRuns& bars, long series, long item);
    // Lets the items left go once the layers are set up.
    void releaseItems();
    // The drawing loops with depth: items forwards or backwards; per item, a first pass over
    // the series downwards and a second one upwards, each drawing the values on one side of
    // the reference value (or all of them).
    enum class Side { None, All, Below, AtOrAbove };
    void addDepthBars(zkLayer_OLD& layer, bool itemsReversed, Side first, Side second,
                      const wchar_t* operation);
    bool areItemsReversed() const;
    bool areValuesReversed() const;
    void addDepthLayer(zkLayerManager* layers, bool stacked);
    void addFlatBars(zkLayerManager* layers, bool withOverlays, const wchar_t* operation);
    void addBarSymbolLayer(zkLayerManager* layers, long series, bool shadow);
    double getLabelValue(long series, long item) const;
    bool isLabelledValue(long series, long item, double v) const;
    std::wstring makeLabelText(long series, long item, zkFormatNumber_OLD& format);
    bool getLabelRect(long series, long item, const float* plot, float width,
                      float* rect) const;
    void growStackSide(float* side, const float* bar, bool atOrAbove) const;
    // Each true when the chart then reports an error.
    bool addSeriesConnectingLine(zkLayer_OLD& layer, long series, bool shadow);
    bool addBaseLine(zkLayer_OLD& layer, bool shadow);
    void addConnectingLineLayer(zkLayerManager* layers, bool shadow);
    void getTotalsOffsets(short direction, const float* depth, float* offsets) const;

    std::vector<zkBarChartItem*> mBarItems;
    float mCategoryGapPercent;
    float mSeriesGapPercent;
    float mDepthPercent;
    float mBarWidthDC;
    float mCategoryGapDC;
    float mSeriesGapDC;
    short mBarShape;
    std::vector<float> mBarLeftDC;
    std::vector<float> mBarTopDC;
    std::vector<float> mBarRightDC;
    std::vector<float> mBarBottomDC;
    bool mDoForceIntegerBarWidth;
    bool mUseRelativeDepth;
    bool mShowConnectingLines;
    bool mDoSplitColors;
};

#endif
