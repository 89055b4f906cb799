#ifndef ZKHISTOGRAM_H
#define ZKHISTOGRAM_H

#include <string>
#include <vector>

#include "zkBaseChart.h"

class zkBarChartItem;
class zkLayer_OLD;
class zkPath2D_OLD;

// The histogram ("Histogram"): the values of every chart series counted into classes, one bar
// per series and class, side by side or stacked, vertical or horizontal. The chart counts
// nothing itself: before set-up the data manager replaces every series' values by its class
// frequencies, from the range and counting options this chart holds ("HistogramRange",
// "HistogramOptions"). From then on item i of a series is class i and value 1 its frequency.
// Over the bars a frequency polygon, an ogive or a reverse ogive per series; bar labels show
// the frequency, in a stacked chart the bar's share of its class.
class zkHistogram : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkHistogram";
    static constexpr short kChartID = 12;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, true, false, false};
    static constexpr short kNone = 0;
    static constexpr short kFrequency = 1;
    static constexpr short kOgive = 2;
    static constexpr short kReverseOgive = 3;
    static constexpr short kTop = 1;
    static constexpr short kBottom = 2;
    static constexpr short kLeft = 3;
    static constexpr short kRight = 4;
    static constexpr short kDefaultFrequencyLineType = kNone;
    static constexpr bool kDefaultDoCountData = false;
    static constexpr bool kDefaultDoMoveHigher = true;
    static constexpr bool kDefaultDoIncludeEnds = true;
    static constexpr bool kDefaultUseRelativeDepth = true;
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr long kDefaultNumOfSteps = 10;
    static constexpr long kDefaultSortIndex = -1;
    static constexpr float kDefaultCategoryGapPercent = 0.0f;
    static constexpr float kDefaultSeriesGapPercent = 0.0f;
    static constexpr float kDefaultStackedSeriesGapPercent = -100.0f;
    static constexpr float kDefaultDepthPercent = 0.0f;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit zkHistogram(zkAssign* statement);
    // A copy has no items; a failed copy ends with an exception.
    explicit zkHistogram(const zkHistogram* other);
    zkHistogram(const zkHistogram&) = delete;
    zkHistogram& operator=(const zkHistogram&) = delete;
    ~zkHistogram() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpRelativeDepth(const float* bounds) override;
    bool getUseRelativeDepth() const override;
    void dump(short level, const std::wstring& parentPath) const override;

    // What the chart's data set-up counts with.
    double getRangeMinValue() const override { return mRangeMinValue; }
    double getRangeMaxValue() const override { return mRangeMaxValue; }
    bool getHasUserDefinedMinValue() const override { return mHasUserDefinedMinValue; }
    bool getHasUserDefinedMaxValue() const override { return mHasUserDefinedMaxValue; }
    long getNumOfSteps() const override { return mNumOfSteps; }
    bool getDoCountData() const override { return mDoCountData; }
    bool getDoMoveHigher() const override { return mDoMoveHigher; }
    bool getDoIncludeEnds() const override { return mDoIncludeEnds; }
    short getSortFlag() const override { return mSortFlag; }
    long getSortSeriesIndex() const override { return mSortSeriesIndex; }
    bool doDrawOgives() const override;

    virtual void set(const zkHistogram* other);
    virtual bool getShowConnectingLines() const { return mShowConnectingLines; }
    virtual short getFrequencyLineType() const { return mFrequencyLineType; }
    virtual void setUseRelativeDepth(bool flag) { mUseRelativeDepth = flag; }
    virtual void setShowConnectingLines(bool flag) { mShowConnectingLines = flag; }
    virtual void setRangeMinValue(double v);
    virtual void setRangeMaxValue(double v);
    // Fewer than one class leaves nothing to count by: such a number counts one.
    virtual void setNumOfSteps(long n);
    virtual void setDoCountData(bool flag) { mDoCountData = flag; }
    virtual void setDoMoveHigher(bool flag) { mDoMoveHigher = flag; }
    virtual void setDoIncludeEnds(bool flag) { mDoIncludeEnds = flag; }
    virtual void setFrequencyLineType(short type) { mFrequencyLineType = type; }

    float getDefaultSeriesGapPercent() const;
    float getCategoryGapPercent() const { return mCategoryGapPercent; }
    float getSeriesGapPercent() const { return mSeriesGapPercent; }
    float getDepthPercent() const { return mDepthPercent; }
    float getBarWidthDC() const { return mBarWidthDC; }
    float getCategoryGapDC() const { return mCategoryGapDC; }
    float getSeriesGapDC() const { return mSeriesGapDC; }
    // Bar rectangles: index series * getMaxNumOfItems() + class; 0 where no bar stands.
    const std::vector<float>& getBarLeftDC() const { return mBarLeftDC; }
    const std::vector<float>& getBarTopDC() const { return mBarTopDC; }
    const std::vector<float>& getBarRightDC() const { return mBarRightDC; }
    const std::vector<float>& getBarBottomDC() const { return mBarBottomDC; }
    const std::vector<zkBarChartItem*>& getItems() const { return mItems; }
    void createItems();
    void deleteItems();

    // Bars.
    void setUpBarDimensions();
    void createBarVectors();
    void deleteBarVectors();
    void setUpBarVectors();
    void setUpStackedBarVectors();
    float getIntervalOffsetDC(long s, long i) const;
    float getXDepthOffsetDC(long s, long i) const;
    float getYDepthOffsetDC(long s, long i) const;
    short calculateBarDirection(long s, long i, double ref) const;
    bool isValidRect(const float* rect) const;
    void addBars(zkLayerManager* layers);
    void addBars(zkLayerManager* layers, long s);
    void addSingleBar2D(zkLayer_OLD& layer, long s, long i, const float* rect);
    void addSingleBar3D(zkLayer_OLD& layer, long s, long i, const float* rect);
    void addBarShadows(zkLayerManager* layers);
    void addBarShadows(zkLayerManager* layers, long s);
    void addSingleBarShadow2D(zkLayer_OLD& layer, long s, long i, const float* rect);
    void addSingleBarShadow3D(zkLayer_OLD& layer, long s, long i, const float* rect);
    void addBarSymbols(zkLayerManager* layers);
    void addBarSymbolShadows(zkLayerManager* layers);

    // Frequency lines.
    void addFrequencyLines(zkLayerManager* layers);
    void addFrequencyLineShadows(zkLayerManager* layers);
    void addFrequencyPolygons(zkLayerManager* layers, long s);
    void addOgives(zkLayerManager* layers, long s);
    void addReverseOgives(zkLayerManager* layers, long s);
    void addFrequencyPolygonShadows(zkLayerManager* layers, long s);
    void addOgiveShadows(zkLayerManager* layers, long s);
    void addReverseOgiveShadows(zkLayerManager* layers, long s);
    void addLineSymbols(zkLayerManager* layers, long s, const std::vector<float>& x,
                        const std::vector<float>& y);
    void addLineSymbolShadows(zkLayerManager* layers, long s, const std::vector<float>& x,
                              const std::vector<float>& y);

    // Labels.
    void addLabels(zkLayerManager* layers);
    void addNonStackedLabels(zkLayerManager* layers);
    void addStackedLabels(zkLayerManager* layers);

private:
    void setFieldDefaults();
    // What makes the chart a histogram: id, layout and one interval per class.
    void setKindParameters();
    void setUpIntervalEdges(long s, long i, float* rect) const;
    long getBarIndex(long s, long i) const { return s * getMaxNumOfItems() + i; }
    void getBarRect(long s, long i, float* rect) const;
    // Whether class i of series s has a bar to draw: a valid frequency and a rectangle.
    bool hasBar(long s, long i) const;
    void addBarLayer(zkLayerManager* layers, long s, bool shadow);
    void addBarSymbolLayers(zkLayerManager* layers, bool shadow);
    // The frequency of class i as the line shows it: the top of its stack when stacked.
    double getLineValue(long s, long i) const;
    void setUpPolygonPoints(long s, std::vector<float>& x, std::vector<float>& y) const;
    void setUpOgivePoints(long s, bool reverse, std::vector<float>& x,
                          std::vector<float>& y) const;
    void addFrequencyLine(zkLayerManager* layers, long s, short type, bool shadow);
    void addLabel(zkLayer_OLD& layer, zkLabel_OLD& label, short location, short direction,
                  float* rect, float width, const float* offsets);

    std::vector<zkBarChartItem*> mItems;
    double mRangeMinValue;
    double mRangeMaxValue;
    bool mHasUserDefinedMinValue;
    bool mHasUserDefinedMaxValue;
    long mNumOfSteps;
    bool mDoCountData;
    bool mDoMoveHigher;
    bool mDoIncludeEnds;
    short mSortFlag;
    long mSortSeriesIndex;
    short mFrequencyLineType;
    float mCategoryGapPercent;
    float mSeriesGapPercent;
    float mDepthPercent;
    float mBarWidthDC;
    float mCategoryGapDC;
    float mSeriesGapDC;
    std::vector<float> mBarLeftDC;
    std::vector<float> mBarTopDC;
    std::vector<float> mBarRightDC;
    std::vector<float> mBarBottomDC;
    bool mUseRelativeDepth;
    bool mShowConnectingLines;
};

#endif
