#ifndef ZKCHART_H
#define ZKCHART_H

#include <memory>
#include <string>
#include <vector>

#include "zkGObject_OLD.h"

class zkAssign;
class zkAxisManager;
class zkBackgroundManager;
class zkBaseChart;
class zkCurveFittingData;
class zkCurveFittingManager;
class zkDataManager;
class zkDropLineManager;
class zkErrorBarManager;
class zkMovingAverageManager;
class zkGridManager;
class zkLayerManager;
class zkLegend;
class zkLegendItem;
class zkStyleManager;
class zkTitle;

// One chart of a view: the frame that owns the chart type and the managers it works with.
// The view creates it for "OpenChart" or for the first chart statement and hands it every
// statement of the chart groups.
//
// The chart creates its chart type from the chart command and the style and data managers
// for their statements. Chart kinds and managers that this build does not have refuse their
// statements with an error that names the statement, so a script never yields a silently
// empty chart; only "TagCloud" leaves the chart without a kind and without an error, a tag
// cloud having no chart type of its own. A chart that got no chart command at all takes part
// in set-up and layering without drawing anything.
class zkChart : public zkGObject_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkChart";
    static constexpr bool kDefaultHasFixedPlotArea = false;
    static constexpr float kDefaultChartMargins[4] = {10, 10, 10, 10};
    static constexpr float kDefaultGraphMargins[4] = {8, 8, 8, 8};
    static constexpr float kDefaultInnerMargins[4] = {8, 8, 8, 8};
    static constexpr float kDefaultTitleLegendGaps[2] = {8, 8};

    static constexpr long kAllSeriesIndices = 0;
    static constexpr long kStackedSeriesIndex = -1;

    static constexpr long kUndefinedPlaneIndex = -1;
    static constexpr long kAllPlaneIndices = 0;
    static constexpr long kXYPlaneIndex = 1;
    static constexpr long kXZPlaneIndex = 2;
    static constexpr long kYZPlaneIndex = 3;
    static constexpr long kOppositeXYPlaneIndex = 4;
    static constexpr long kOppositeXZPlaneIndex = 5;
    static constexpr long kOppositeYZPlaneIndex = 6;

    static constexpr long kUndefinedAxisIndex = -1;
    static constexpr long kAllAxisIndices = 0;
    static constexpr long kXAxisIndex = 1;
    static constexpr long kYAxisIndex = 2;
    static constexpr long kZAxisIndex = 3;
    static constexpr long kOppositeXAxisIndex = 4;
    static constexpr long kOppositeYAxisIndex = 5;
    static constexpr long kOppositeZAxisIndex = 6;

    // Chart ids, which every chart type returns from its getID().
    static constexpr short kScatterChart1D = 1;
    static constexpr short kScatterChart2D = 2;
    static constexpr short kBubbleChart1D = 3;
    static constexpr short kBubbleChart2D = 4;
    static constexpr short kLineChart1D = 5;
    static constexpr short kLineChart2D = 6;
    static constexpr short kAreaChart1D = 7;
    static constexpr short kAreaChart2D = 8;
    static constexpr short kBarChart1D = 9;
    static constexpr short kBarChart2D = 10;
    static constexpr short kGanttChart = 11;
    static constexpr short kHistogram = 12;
    static constexpr short kPieChart = 13;
    static constexpr short kPolarChart = 14;
    static constexpr short kRadarChart = 15;
    static constexpr short kSpiderChart = 16;
    static constexpr short kHighLowChart1D = 17;
    static constexpr short kHighLowChart2D = 18;
    static constexpr short kCandlestickChart1D = 19;
    static constexpr short kCandlestickChart2D = 20;
    static constexpr short kBoxPlot = 21;
    static constexpr short kContourPlot = 22;
    static constexpr short kVectorPlot1D = 23;
    static constexpr short kVectorPlot2D = 24;
    static constexpr short kTagCloud = 25;

    explicit zkChart(const zkUserSettings* settings);
    // A chart as "OpenChart" describes it: x, y, width, height and the fixed-plot-area flag.
    explicit zkChart(zkAssign* statement);
    // A copy of every part of the other chart (set).
    explicit zkChart(const zkChart* other);
    zkChart(const zkChart&) = delete;
    zkChart& operator=(const zkChart&) = delete;
    ~zkChart() override;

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
    void setUp(const float* viewBounds) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void setUpLayers(zkLayerManager* layerManager);
    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void set(const zkChart* other);
    virtual void setBounds(float x, float y, float width, float height);
    virtual void setHasFixedPlotArea(bool fixed);
    virtual bool getHasFixedPlotArea() const;
    virtual void assign(zkAssign* statement);
    virtual void collectCurveFittingData(zkCurveFittingData* data);
    // Writes the data file of a "ChartDataWrite", once the drawing's run has succeeded.
    void commitDataFile();

    void setViewBounds(const float* bounds);
    const float* getViewBounds() const { return mViewBounds; }
    const float* getGraphBounds() const { return mGraphBounds; }
    const float* getPlotBounds() const { return mPlotBounds; }
    const float* getInnerBounds() const { return mInnerBounds; }
    bool hasChart() const { return mChart != nullptr; }
    zkBaseChart* getChart() const { return mChart.get(); }
    zkStyleManager* getStyleManager() const { return mStyleManager.get(); }
    zkDataManager* getDataManager() const { return mDataManager.get(); }
    zkBackgroundManager* getBackgroundManager() const { return mBackgroundManager.get(); }
    zkAxisManager* getAxisManager() const { return mAxisManager.get(); }
    zkGridManager* getGridManager() const { return mGridManager.get(); }
    zkTitle* getTitle() const { return mTitle.get(); }
    zkLegend* getLegend() const { return mLegend.get(); }
    // What each axis must show, from the last axis set-up: one entry per axis.
    const std::vector<double>& getAxisMinValues() const { return mAxisMinValues; }
    const std::vector<double>& getAxisMaxValues() const { return mAxisMaxValues; }
    const std::vector<short>& getAxisDataTypes() const { return mAxisDataTypes; }
    void calculateBounds();
    // Squares the rectangle in place, centred, for a pie, polar or radar chart that is not oval.
    void makeSquareBounds(float* bounds) const;

    // Parts: each create deletes the part first; a failed allocation records 5000.
    void createStyleManager();
    void createDataManager();
    void createBackgroundManager();
    void createAxisManager();
    void createGridManager();
    void createTitle();
    void createLegend();
    // Copies: each deletes the part first and leaves it absent for a null other; a failed copy
    // records 5000.
    void createChart(const zkBaseChart* other);
    void createStyleManager(const zkStyleManager* other);
    void createDataManager(const zkDataManager* other);
    void createBackgroundManager(const zkBackgroundManager* other);
    void createAxisManager(const zkAxisManager* other);
    void createGridManager(const zkGridManager* other);
    void createTitle(const zkTitle* other);
    void createLegend(const zkLegend* other);
    void deleteChart();
    void deleteStyleManager();
    void deleteDataManager();
    void deleteBackgroundManager();
    void deleteAxisManager();
    void deleteGridManager();
    void deleteTitle();
    void deleteLegend();
    // The series overlays: each manager is made by the first statement of its group.
    zkDropLineManager* getDropLineManager() const { return mDropLineManager.get(); }
    void createDropLineManager();
    void createDropLineManager(const zkDropLineManager* other);
    void deleteDropLineManager();
    bool isDropLineError();
    zkErrorBarManager* getErrorBarManager() const { return mErrorBarManager.get(); }
    void createErrorBarManager();
    void createErrorBarManager(const zkErrorBarManager* other);
    void deleteErrorBarManager();
    bool isErrorBarError();
    zkMovingAverageManager* getMovingAverageManager() const { return mMovingAverageManager.get(); }
    void createMovingAverageManager();
    void createMovingAverageManager(const zkMovingAverageManager* other);
    void deleteMovingAverageManager();
    bool isMovingAverageError();
    zkCurveFittingManager* getCurveFittingManager() const { return mCurveFittingManager.get(); }
    void createCurveFittingManager();
    void createCurveFittingManager(const zkCurveFittingManager* other);
    void deleteCurveFittingManager();
    bool isCurveFittingError();
    // The chart type sets its styles and overlays up itself; these are for callers outside
    // the sequence.
    void setUpStyles();
    void setUpDropLines();
    void setUpErrorBars();
    void setUpMovingAverages();
    void setUpCurveFittings();

    // Each takes over the error of its part and answers whether there was one.
    bool isChartError();
    bool isStyleError();
    bool isDataError();
    bool isBackgroundError();
    bool isAxisError();
    bool isGridError();
    bool isTitleError();
    bool isLegendError();

    // The set-up steps, in the order setUp runs them.
    void setUpData();
    void setUpChart();
    void setUpChartManagers();
    void setUpGrids();
    void setUpBackground();
    void setUpBackgroundLayer(zkLayerManager* layerManager);
    void setUpGridLayer(zkLayerManager* layerManager);
    void setUpChartLayers(zkLayerManager* layerManager);
    void setUpAxisLimits();
    void createAuxScalingVectors(long n);
    void setUpDateTimeComponentFlags(long n);
    void setUpCartesianAxisLimits();
    void setUpBubbleChartAxisLimits();
    void setUpBarChart2DAxisLimits();
    void setUpGanttChartAxisLimits();
    void setUpHistogramAxisLimits();
    void setUpPolarAxisLimits();
    void setUpRadarAxisLimits();
    void setUpBoxPlotAxisLimits();
    void setUpVectorPlotAxisLimits();
    void setUpContourPlotAxisLimits();
    void setUpAxisItems();
    void setUpDepthInfo();
    void setUpCartesianAxes();
    void setUpHistogramAxes();
    void setUpPolarAxes();
    void setUpRadarAxes();
    // The data value under the centre of a polar or radar plot.
    double getCenterValue() const;
    void prepareHistogramData();
    void sortHistogramData();
    // A pie has no axes: its chart type measures the room its labels need.
    void setUpFixedPieChartBounds();
    void setUpVariablePieChartBounds();
    void setUpAxisBounds();
    void setUpFixedAxes();
    void setUpVariableAxes();
    void setUpAxisLayer(zkLayerManager* layerManager);
    bool isGraphAreaTooSmall();
    bool isPlotAreaTooSmall();
    // Legend and title layout: measure, then place inside the plot or outside the graph area.
    void setUpTitleDimension();
    void setUpTitlePosition();
    void setUpTitleLayer(zkLayerManager* layerManager);
    void setUpLegendDimension();
    void setUpLegendMarkerType();
    void setUpLegendTexts();
    void setUpLegendMarkerAppearance();
    void setUpLegendPosition();
    void setUpLegendLayer(zkLayerManager* layerManager);

protected:
    // The chart kind a chart command names; null for a kind this build does not have.
    virtual std::unique_ptr<zkBaseChart> createChartType(zkAssign* statement);

private:
    void assignChart(zkAssign* statement);
    void assignChartOptions(zkAssign* statement);
    void assignStyles(zkAssign* statement);
    void assignData(zkAssign* statement);
    void assignBackground(zkAssign* statement);
    void assignAxes(zkAssign* statement);
    void assignGrids(zkAssign* statement);
    void assignDropLine(zkAssign* statement);
    void assignTitle(zkAssign* statement);
    void assignLegend(zkAssign* statement);
    template <class Manager>
    void setUpOverlay(Manager* manager);
    void assignErrorBar(zkAssign* statement);
    void assignMovingAverage(zkAssign* statement);
    void assignCurveFitting(zkAssign* statement);
    void setAxisLimits(long j, double min, double max, short type);
    // A single category without script limits is shifted into the middle of its axis.
    void setUpIntervalShift();
    // The file of a "ChartDataWrite" in a chart without a chart command.
    void writeDataWithoutChart();
    // The planes whose backgrounds a chart draws, in drawing order.
    std::vector<short> getBackgroundPlanes() const;
    void refuse(zkAssign* statement);
    // Makes the part unless it exists; false when it could not be made.
    template <class Part>
    bool ensurePart(const std::unique_ptr<Part>& part, void (zkChart::*create)());
    // Hands the statement to the part, making the part first if it has none yet.
    template <class Part>
    void assignToPart(std::unique_ptr<Part>& part, void (zkChart::*create)(), zkAssign* statement);
    // The axis items and their limits, which both fitting modes start from; false on an error.
    bool prepareAxes();
    // The axes of the chart's layout for the current plot rectangle.
    void setUpLayoutAxes();
    void setUpCircularAxisParts(bool radar);
    void setUpWidenedAxisLimits(bool widenX, long lastValue, bool stackable);
    float getEstimatedPlotLength(bool horizontal) const;
    // Allocates a part; a failure records 5000 at the location and leaves the part absent.
    template <class Part, class... Args>
    void createPart(std::unique_ptr<Part>& part, const wchar_t* location, Args&&... args);
    // Replaces the part by a copy of other, or leaves it absent for a null other.
    template <class Part>
    void copyPart(std::unique_ptr<Part>& part, const wchar_t* location, const Part* other);
    // Records 2200 at the location when rect is narrower or lower than the minimum.
    bool isTooSmall(const float* rect, float minWidth, float minHeight, const wchar_t* location);
    void calculateVariableBounds();
    void calculateFixedBounds();
    // Measure the title (legend) when there is one and place it now when asked; false once
    // the chart is in error.
    bool measureTitle(bool placeNow);
    bool measureLegend(bool placeNow);
    bool placeTitleIf(bool place);
    bool placeLegendIf(bool place);
    bool hasTitleInside() const;
    bool hasTitleOutside() const;
    bool hasLegendInside() const;
    bool hasLegendOutside() const;
    // Whether a series (a pie: a slice of the first series) gets a legend entry.
    bool hasLegendEntry(long index) const;
    long getNumOfLegendCandidates() const;
    // The side the legend and the title share (1 top, 2 bottom, 3 left, 4 right), or 0.
    short getCommonSide() const;
    void setUpLegendEntry(zkLegendItem* item, long series) const;
    static void moveHorizontally(float* rect, float left);
    static void moveVertically(float* rect, float top);
    static void shrink(const float* rect, const float* margins, float* out);
    static void grow(const float* rect, const float* margins, float* out);

    bool mHasFixedPlotArea;
    long mMaxNumOfAdditions;
    bool mDoRecalcBounds;
    float mViewBounds[4];
    float mChartBounds[4];
    float mGraphBounds[4];
    float mPlotBounds[4];
    float mInnerBounds[4];
    float mChartMargins[4];
    float mGraphMargins[4];
    float mInnerMargins[4];
    float mTitleLegendGaps[2];
    std::unique_ptr<zkBaseChart> mChart;
    std::unique_ptr<zkStyleManager> mStyleManager;
    std::unique_ptr<zkDataManager> mDataManager;
    std::unique_ptr<zkBackgroundManager> mBackgroundManager;
    std::unique_ptr<zkAxisManager> mAxisManager;
    std::unique_ptr<zkGridManager> mGridManager;
    std::unique_ptr<zkDropLineManager> mDropLineManager;
    std::unique_ptr<zkTitle> mTitle;
    std::unique_ptr<zkLegend> mLegend;
    std::unique_ptr<zkErrorBarManager> mErrorBarManager;
    std::unique_ptr<zkMovingAverageManager> mMovingAverageManager;
    std::unique_ptr<zkCurveFittingManager> mCurveFittingManager;
    std::vector<double> mAxisMinValues;
    std::vector<double> mAxisMaxValues;
    std::vector<short> mAxisDataTypes;
    std::vector<short> mAxisHasDateComponents;
    std::vector<short> mAxisHasTimeComponents;
};

template <class Part>
bool zkChart::ensurePart(const std::unique_ptr<Part>& part, void (zkChart::*create)())
{
    if (part)
        return true;
    (this->*create)();
    return part && !isError();
}

#endif
