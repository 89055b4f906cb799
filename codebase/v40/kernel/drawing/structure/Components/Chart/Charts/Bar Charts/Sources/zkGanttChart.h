#ifndef ZKGANTTCHART_H
#define ZKGANTTCHART_H

#include <string>
#include <vector>

#include "zkBaseChart.h"

class zkBarChartItem;
class zkBarRuns;

// The Gantt chart ("GanttChart"): one row of bars per task, each bar one period from a start
// value to an end value (values 2p and 2p + 1 of the task), usually dates. Horizontal unless
// the "horizontal" appearance turns it. Set-up sorts the periods of each task into slots along
// the time axis and makes one item per valid and visible period; the layers receive shadows,
// connecting lines, bars and labels, in that order.
class zkGanttChart : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkGanttChart";
    static constexpr short kChartID = 11;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, false, true, false, false, false};
    static constexpr float kDefaultCategoryGapPercent = 100.0f;
    static constexpr float kDefaultSeriesGapPercent = -100.0f;
    static constexpr float kDefaultDepthPercent = 0.0f;
    static constexpr bool kDefaultUseRelativeDepth = true;
    static constexpr bool kDefaultShowConnectingLines = false;
    // The reference text that puts the reference below every value.
    static constexpr wchar_t kNoReference[] = L"null";

    explicit zkGanttChart(zkAssign* statement);
    // A copy holds no items until its own set-up; a failed copy ends with an exception.
    explicit zkGanttChart(const zkGanttChart* other);
    zkGanttChart(const zkGanttChart&) = delete;
    zkGanttChart& operator=(const zkGanttChart&) = delete;
    ~zkGanttChart() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpRelativeDepth(const float* plotBounds) override;
    bool getUseRelativeDepth() const override;
    void dump(short level, const std::wstring& parentPath) const override;

    // Turns the reference text of the options into the reference value; an unreadable text
    // is a syntax error and leaves the reference value as it was.
    void setUpReferenceValue() override;
    virtual void set(const zkGanttChart* other);
    virtual bool getShowConnectingLines() const;
    virtual void setUseRelativeDepth(bool flag);
    virtual void setShowConnectingLines(bool flag);
    void setHasOnlyDateComponents(bool flag) override;

    float getCategoryGapPercent() const { return mCategoryGapPercent; }
    float getDepthPercent() const { return mDepthPercent; }
    float getBarWidthDC() const { return mBarWidthDC; }
    float getCategoryGapDC() const { return mCategoryGapDC; }
    float getSeriesGapDC() const { return mSeriesGapDC; }
    short getBarShape() const { return mBarShape; }
    bool getHasOnlyDateComponents() const { return mHasOnlyDateComponents; }
    const std::wstring& getReferenceArgument() const { return mReferenceArgument; }

    // Bar vectors and items: task s owns the slots from s * (getMaxNumOfItems() / 2); period
    // p of the task lies in the slot of its place in the period order. 0 and null where no
    // bar was made. An item lives from the set-up until its bar is in its task's bars' layer
    // (the list until the layers are set up), the rectangles until the next set-up.
    const std::vector<float>& getBarLeftDC() const { return mBarLeftDC; }
    const std::vector<float>& getBarTopDC() const { return mBarTopDC; }
    const std::vector<float>& getBarRightDC() const { return mBarRightDC; }
    const std::vector<float>& getBarBottomDC() const { return mBarBottomDC; }
    const std::vector<zkBarChartItem*>& getBarItems() const { return mBarItems; }

    // Geometry.
    void setUpBarDimensions();
    void setUpBarVectors();
    void createItems();
    void createBarVectors();
    void deleteItems();
    void deleteBarVectors();
    // The periods of the task in the order of the time axis, as a bubble sort that swaps two
    // periods only when both ends of one lie beyond both ends of the other orders them, in
    // n log n.
    void sortPeriods(long series, std::vector<long>& order) const;
    bool isValidPeriod(long series, long period) const;
    bool isVisiblePeriod(long series, long period) const;
    // The side of the bar of the period at which its later end lies, decided by the period's
    // start value against the reference value.
    short getBarDirection(long series, long period) const;
    float getIntervalOffsetDC(long series) const;
    float getXDepthOffsetDC(long series, long period) const;
    float getYDepthOffsetDC(long series, long period) const;
    short calculateMetricsFlag() const;
    short getDrawingFlag(long series) const;
    // The slot of the period's bar, or -1 when the slot lies outside what set-up made.
    long getSlot(long series, long period, const std::vector<long>& order) const;

    // Bars, shadows and symbols.
    void addBars(zkLayerManager* layers);
    void add2DBars(zkLayerManager* layers);
    void add3DBarsRegular(zkLayerManager* layers);
    void add3DBarsReversed(zkLayerManager* layers);
    void addBarShadows(zkLayerManager* layers, long series);
    void addBarSymbols(zkLayerManager* layers, long series);
    void addBarSymbolShadows(zkLayerManager* layers, long series);

    // Labels.
    void addLabels(zkLayerManager* layers);
    // The text of a period from start to end (start <= end) in the format text: one specifier
    // shows the duration, two show start and end. A bad format is recorded and gives "".
    std::wstring formatLabel(short dataType, double start, double end, const std::wstring& format);

    // Connecting lines.
    void addConnectingLines(zkLayerManager* layers);
    void addConnectingLineShadows(zkLayerManager* layers);

private:
    void setFieldDefaults();
    void setKindParameters();
    // The bars of the tasks in the given order, one layer per task.
    void addBarLayers(zkLayerManager* layers, bool ascending, const float* clip,
                      const wchar_t* operation);
    // The bars of task s, in data order (order: room for its period order).
    void addTaskBars(zkBarRuns& runs, long s, std::vector<long>& order);
    // Whether the period has a bar; its rectangle into rect (the four bar vectors at its slot).
    bool getPeriodRect(long series, long period, const std::vector<long>& order,
                       float* rect) const;
    // The rectangle in the slot; false for a slot outside what set-up made or without an item.
    bool getSlotRect(long slot, float* rect) const;
    zkBarChartItem* getSlotItem(long slot) const;
    // Adds the slot's bar to its task's runs of bars and lets its item go: the bars' layer is
    // the item's last reader (the shadows' layer comes before), and the task's layer, made
    // after it, takes the item's room instead of fresh memory.
    void drawItem(zkBarRuns& runs, long slot, long series, long period, short drawing);
    // Lets the items left and their lists go once the layers are set up.
    void releaseItems();
    void addConnectingLineLayer(zkLayerManager* layers, bool shadow);

    std::vector<zkBarChartItem*> mBarItems;
    // Whether set-up made an item in the slot; it stays when the item is let go.
    std::vector<bool> mBarMade;
    float mCategoryGapPercent;
    float mSeriesGapPercent;
    float mDepthPercent;
    float mBarWidthDC;
    float mCategoryGapDC;
    float mSeriesGapDC;
    short mBarShape;
    bool mHasOnlyDateComponents;
    std::vector<float> mBarLeftDC;
    std::vector<float> mBarTopDC;
    std::vector<float> mBarRightDC;
    std::vector<float> mBarBottomDC;
    bool mUseRelativeDepth;
    bool mShowConnectingLines;
    std::wstring mReferenceArgument;
};

#endif
