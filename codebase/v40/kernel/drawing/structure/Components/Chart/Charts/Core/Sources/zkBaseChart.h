#ifndef ZKBASECHART_H
#define ZKBASECHART_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>
#include <vector>

class zkArrowStyle;
class zkAssign;
class zkAxisItem;
class zkAxisManager;
class zkAxisScaling;
class zkBarStyle;
class zkBaseChartDepthInfo;
class zkBaseChartParameters;
class zkBorderStyle;
class zkCurveFittingManager;
class zkDataManager;
class zkDropLineManager;
class zkErrorBarManager;
class zkFillStyle;
class zkGObject_OLD;
class zkGridManager;
class zkLabelStyle;
class zkLabel_OLD;
class zkLayerManager;
class zkLayer_OLD;
class zkLine2D_OLD;
class zkLineShape_OLD;
class zkLineStyle;
class zkMovingAverageManager;
class zkObjectSpecs;
class zkPaint_OLD;
class zkShadowStyle;
class zkShadow_OLD;
class zkStroke_OLD;
class zkStyleManager;
class zkSymbol;
class zkSymbolStyle;
class zkUserSettings;

// The abstract chart type. A chart container owns one kind, hands it the container's
// managers by reference and its rectangles, then asks it to set itself up and to fill
// typed layers; a chart never draws by itself.
//
// Every question a kind has about its data, axes, grid and styles goes through the
// virtual forwarders here, so a kind can change an answer for everything built on it.
// Chart series and items count from 0; the style manager counts from 1, so the style
// forwarders add 1. A forwarder whose manager was never handed over gives a neutral answer
// (0, false, null) instead of reading through a null reference.
class zkBaseChart : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkBaseChart";
    // No grid shape chosen yet; the kinds pick rectangular 1, polygonal 2 or oval 3.
    static constexpr short kUndefinedGridShape = 0;
    // The legend marks a series with a filled area unless the kind says otherwise.
    static constexpr short kAreaLegendMarkerType = 1;
    // Sort flags of the histogram's classes.
    static constexpr short kNoSort = 0;
    static constexpr short kSortAscending = 1;
    static constexpr short kSortDescending = 2;
    static constexpr wchar_t kDefaultLabelFormat[] = L"DEFAULT_FORMAT";

    // Throws when the error record, the parameters or the depth could not be made, so
    // that no half-made chart exists.
    zkBaseChart();
    ~zkBaseChart() override;

    virtual short getID() const = 0;
    virtual bool getSpecs(zkObjectSpecs* specs) = 0;
    virtual void setUp() = 0;
    virtual void setUpLayers(zkLayerManager* layerManager) = 0;
    virtual void assignOptions(zkAssign* statement) = 0;

    virtual void setReferences(zkDataManager* data, zkAxisManager* axes, zkGridManager* grids,
                               zkStyleManager* styles, zkDropLineManager* dropLines,
                               zkErrorBarManager* errorBars, zkCurveFittingManager* curveFittings,
                               zkMovingAverageManager* movingAverages);
    virtual void setUserSettings(const zkUserSettings* settings);
    virtual const zkUserSettings* getUserSettings() const;
    virtual void setDefaults();
    virtual void setBase(const zkBaseChart* other);
    virtual void setUpBasics();
    virtual void setUpComponents();
    virtual void setUpPlotClipRect();
    virtual void setUpShadowClipRect();
    virtual void setUpLabelClipRect();
    virtual zkBaseChartParameters* getBasicParameters() const;
    virtual zkBaseChartDepthInfo* getDepthInfo() const;

    virtual const float* getGraphBounds() const;
    virtual const float* getPlotBounds() const;
    virtual const float* getViewClipRect() const;
    virtual const float* getPlotClipRect() const;
    virtual const float* getShadowClipRect() const;
    virtual const float* getLabelClipRect() const;
    virtual float getMinPlotWidth() const;
    virtual float getMinPlotHeight() const;
    virtual float getMinGraphWidth() const;
    virtual float getMinGraphHeight() const;
    virtual bool getHasGraphBounds() const;
    virtual bool getHasPlotBounds() const;
    virtual void getGraphBounds(float* out) const;
    virtual void getPlotBounds(float* out) const;
    virtual void getViewClipRect(float* out) const;
    virtual void getPlotClipRect(float* out) const;
    virtual void getShadowClipRect(float* out) const;
    virtual void getLabelClipRect(float* out) const;
    virtual void setGraphBounds(const float* rect);
    virtual void setPlotBounds(const float* rect);
    virtual void setViewClipRect(const float* rect);
    virtual void setPlotClipRect(const float* rect);
    virtual void setShadowClipRect(const float* rect);
    virtual void setLabelClipRect(const float* rect);

    virtual short getChartID() const;
    virtual short getCoordinateSystem() const;
    virtual long getNumOfDimensions() const;
    virtual long getNumOfIntervalAxes() const;
    virtual long getMinNumOfDataSeries() const;
    virtual long getNumOfSubValues() const;
    virtual bool getDoShiftIntervalValues() const;
    virtual bool getDoShowOneSeriesPerInterval() const;
    virtual float getStartAngle() const;
    virtual float getArcAngle() const;
    virtual float getInnerRadiusPercent() const;
    virtual bool getIsWedge() const;
    virtual bool getGoClockwise() const;
    virtual bool getIsDoughnut() const;
    virtual bool getHasReferenceValue() const;
    virtual double getReferenceValue() const;
    virtual short getDefaultLabelLocation() const;
    virtual bool getDoSplitStackedValues() const;
    virtual short getDefaultLegendMarkerType() const;

    virtual void setChartID(short id);
    virtual void setCoordinateSystem(short system);
    virtual void setNumOfDimensions(long n);
    virtual void setNumOfIntervalAxes(long n);
    virtual void setMinNumOfDataSeries(long n);
    virtual void setNumOfSubValues(long n);
    virtual void setDoShiftIntervalValues(bool flag);
    virtual void setDoShowOneSeriesPerInterval(bool flag);
    virtual void setStartAngle(float degrees);
    virtual void setArcAngle(float degrees);
    virtual void setInnerRadiusPercent(float percent);
    virtual void setHasReferenceValue(bool flag);
    virtual void setReferenceValue(double value);
    virtual void setDoSplitStackedValues(bool flag);
    virtual void setDefaultLabelLocation(short location);
    virtual void setDefaultLegendMarkerType(short type);

    virtual void assignAppearance(zkAssign* statement);
    virtual void filterAppearance(const bool* mask);
    virtual bool getHasShadow() const;
    virtual bool getHasLabel() const;
    virtual bool getHasSymbol() const;
    virtual bool getIsHorizontal() const;
    virtual bool getIsStacked() const;
    virtual bool getIsProportional() const;
    virtual bool getIsOval() const;
    virtual void setHasShadow(bool flag);
    virtual void setHasLabel(bool flag);
    virtual void setHasSymbol(bool flag);
    virtual void setIsHorizontal(bool flag);
    virtual void setIsStacked(bool flag);
    virtual void setIsProportional(bool flag);
    virtual void setIsOval(bool flag);

    virtual void assignDepthInfo(zkAssign* statement);
    // Bar-like kinds derive the depth from the bar width; the others keep the given one.
    virtual void setUpRelativeDepth(const float* rect);
    virtual bool getUseRelativeDepth() const;
    virtual bool hasDepth() const;
    virtual float getDepth() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;
    virtual double getBarDepthIndentFactor() const;
    virtual float getDepthAngle() const;
    virtual float getTiltAngle() const;
    virtual void setDepth(float xDepth, float yDepth);
    virtual void setTiltAngle(float radians);

    virtual zkDataManager* getDataRef() const;
    virtual long getNumOfChartSeries() const;
    virtual long getNumOfValueSeries() const;
    virtual long getMaxNumOfItems() const;
    virtual long getNumOfItems(long s) const;
    virtual long getNumOfContinuousItems(long s, long start) const;
    virtual short getDataType(long v) const;
    virtual bool isValidChartSeries(long s) const;
    virtual bool isValidSeries(long s, long v) const;
    virtual bool isValidItem(long s, long i) const;
    virtual bool isValidPoint(long s, long i) const;
    virtual bool isValidValue(long s, long v, long i) const;
    virtual long getItem(long s, long i, double* out) const;
    virtual double getValue(long s, long v, long i) const;
    virtual double getStackedValue(long s, long i) const;
    virtual double getProportionalValue(long s, long i) const;
    virtual void getPointDC(long s, long i, float* pt) const;
    virtual void getPointDC(long s, long v, long i, float* pt) const;
    virtual long getStackedMaxPositiveSeriesIndex(long i) const;
    virtual long getStackedMaxNegativeSeriesIndex(long i) const;
    virtual double getPositiveStackedSum(long i) const;
    virtual double getNegativeStackedSum(long i) const;
    virtual double getPositiveProportionalSum(long i) const;
    virtual double getNegativeProportionalSum(long i) const;
    virtual double getMinValue(long s, long v) const;
    virtual double getMaxValue(long s, long v) const;
    virtual double getMinDifference(long s, long v) const;
    virtual double getMean(long s, long v) const;
    virtual double getMedian(long s, long v) const;
    virtual double getStandardDeviation(long s, long v) const;
    virtual double getPercentile(long s, long v, double percent, long method) const;
    virtual long getMaxNumOfCategories() const;
    virtual long getNumOfCategories(long s) const;

    virtual zkAxisManager* getAxisMngRef() const;
    virtual zkAxisItem* getAxis(long a) const;
    virtual zkAxisItem* getXAxis() const;
    virtual zkAxisItem* getYAxis() const;
    virtual zkAxisScaling* getScaling(long a) const;
    virtual zkAxisScaling* getXScaling() const;
    virtual zkAxisScaling* getYScaling() const;
    virtual zkAxisScaling* getIntervalScaling() const;
    virtual zkAxisScaling* getValueScaling() const;
    virtual bool getDoReverseXScaling() const;
    virtual bool getDoReverseYScaling() const;
    virtual float getIntervalAxisLengthDC() const;
    virtual float getIntervalWidthDC() const;
    virtual void getCenterPointDC(float* pt) const;
    virtual bool isVisibleValue(long a, double v) const;
    virtual bool isVisibleValue(double v) const;

    virtual zkGridManager* getGridMngRef() const;
    virtual short getGridShape() const;
    virtual void setGridShape(short shape);

    // Options of particular kinds that the chart's axis rules read. A kind without the option
    // keeps the neutral answer given here; the kind that has it overrides the getter.
    // Histogram: no ogives, classes from a range, no sorting.
    virtual bool doDrawOgives() const;
    virtual bool getDoCountData() const;
    virtual bool getDoIncludeEnds() const;
    virtual bool getDoMoveHigher() const;
    virtual double getRangeMinValue() const;
    virtual double getRangeMaxValue() const;
    virtual bool getHasUserDefinedMinValue() const;
    virtual bool getHasUserDefinedMaxValue() const;
    virtual long getNumOfSteps() const;
    virtual short getSortFlag() const;
    virtual long getSortSeriesIndex() const;
    // Box plot: the whole value range (0 and 100 percent).
    virtual double getMinPercentile() const;
    virtual double getMaxPercentile() const;
    virtual long getCalculationMethod() const;
    // Gantt chart: told whether its periods are whole days.
    virtual void setHasOnlyDateComponents(bool flag);
    // Bubble chart and vector plot: how far an item reaches around its point, in points.
    virtual float getRadiusDC(long s, long i) const;
    // Polar and radar charts: spokes and the spokes that show the scaling.
    virtual short getNumOfSpokes() const;
    virtual const std::vector<long>& getScalingAxisIndices() const;
    // Pie chart: the centre and size of the pie's ellipse; no pie, no ellipse.
    virtual float getPieCenterX() const;
    virtual float getPieCenterY() const;
    virtual float getPieWidth() const;
    virtual float getPieHeight() const;

    virtual zkBarStyle* getBarStyle(long s) const;
    virtual zkBarStyle* getBarStyle(long s, long i) const;
    virtual bool hasSymbols(long s) const;
    virtual zkSymbolStyle* getSymbolStyle(long s) const;
    virtual zkSymbolStyle* getSymbolStyle(long s, long i) const;
    virtual zkSymbol* getSymbol(long s) const;
    virtual zkSymbol* getSymbol(long s, long i) const;
    virtual float getSymbolWidth(long s) const;
    virtual float getSymbolHeight(long s) const;
    virtual float getMaxSymbolSize() const;
    virtual bool hasLines(long s) const;
    virtual zkLineStyle* getLineStyle(long s) const;
    virtual zkLineStyle* getLineStyle(long s, long i) const;
    virtual zkLineShape_OLD* getLineShape(long s) const;
    virtual zkStroke_OLD* getLineStroke(long s) const;
    virtual zkPaint_OLD* getLinePaint(long s) const;
    virtual float getLineWidth(long s) const;
    virtual float getMaxLineWidth() const;
    virtual bool hasBorders(long s) const;
    virtual zkBorderStyle* getBorderStyle(long s) const;
    virtual zkBorderStyle* getBorderStyle(long s, long i) const;
    virtual zkLineShape_OLD* getBorderShape(long s) const;
    virtual zkStroke_OLD* getBorderStroke(long s) const;
    virtual zkStroke_OLD* getBorderStroke(long s, long i) const;
    virtual zkPaint_OLD* getBorderPaint(long s) const;
    virtual zkPaint_OLD* getBorderPaint(long s, long i) const;
    virtual float getBorderWidth(long s) const;
    virtual float getMaxBorderWidth() const;
    virtual bool hasFills(long s) const;
    virtual zkFillStyle* getFillStyle(long s) const;
    virtual zkFillStyle* getFillStyle(long s, long i) const;
    virtual zkPaint_OLD* getFillPaint(long s) const;
    virtual zkPaint_OLD* getFillPaint(long s, long i) const;
    virtual bool hasArrows(long s) const;
    virtual zkArrowStyle* getArrowStyle(long s) const;
    virtual zkArrowStyle* getArrowStyle(long s, long i) const;
    virtual zkLine2D_OLD* getArrow(long s) const;
    virtual zkLine2D_OLD* getArrow(long s, long i) const;
    virtual zkStroke_OLD* getArrowStroke(long s) const;
    virtual zkStroke_OLD* getArrowStroke(long s, long i) const;
    virtual zkPaint_OLD* getArrowPaint(long s) const;
    virtual zkPaint_OLD* getArrowPaint(long s, long i) const;
    virtual bool hasShadows(long s) const;
    virtual bool hasSymbolShadows(long s) const;
    virtual bool hasLineShadows(long s) const;
    virtual bool hasBorderShadows(long s) const;
    virtual bool hasFillShadows(long s) const;
    virtual bool hasArrowShadows(long s) const;
    virtual void getShadowOffsets(long s, float* out) const;
    virtual zkShadowStyle* getShadowStyle(long s) const;
    virtual zkShadowStyle* getShadowStyle(long s, long i) const;
    virtual zkShadow_OLD* getShadow(long s) const;
    virtual zkShadow_OLD* getShadow(long s, long i) const;
    virtual zkPaint_OLD* getShadowPaint(long s) const;
    virtual zkPaint_OLD* getShadowPaint(long s, long i) const;
    virtual void getMaxShadowOffsets(float* out) const;

    virtual zkLabelStyle* getLabelStyle(long s) const;
    virtual zkLabelStyle* getLabelStyle(long s, long i) const;
    virtual zkLabelStyle* getStackedLabelStyle() const;
    virtual zkLabel_OLD* getLabel(long s, long n) const;
    virtual bool hasStackedLabelStyle() const;
    virtual bool isValidLabel(long s, double v) const;
    virtual short getLabelLocation(long s, long i) const;
    virtual void getLabelOffsets(long s, long i, float* out) const;
    virtual std::wstring getLabelString(long s, long i) const;
    virtual std::wstring formatLabelString(short type, double value, const std::wstring& text);
    virtual std::wstring evaluateLabelString(long s, long i, const std::vector<long>& valueSeries);
    virtual void fineTuneLabelPosition(long s, long i, short location, float* pos);

    // The overlays are drawn by their managers; a manager the container never made leaves
    // its overlay out.
    virtual void setUpDropLines();
    virtual void addDropLines(zkLayerManager* layerManager);
    virtual void addDropLineShadows(zkLayerManager* layerManager);
    virtual void setUpErrorBars();
    virtual void addErrorBars(zkLayerManager* layerManager, long s);
    virtual void addErrorBars(zkLayerManager* layerManager, long s, const std::vector<float>& xs,
                              const std::vector<float>& ys);
    virtual void addErrorBarShadows(zkLayerManager* layerManager, long s);
    virtual void addErrorBarShadows(zkLayerManager* layerManager, long s,
                                    const std::vector<float>& xs, const std::vector<float>& ys);
    virtual void setUpCurveFittings();
    virtual void addCurveFittings(zkLayerManager* layerManager, long s);
    virtual void addCurveFittingShadows(zkLayerManager* layerManager, long s);
    virtual void setUpMovingAverages();
    virtual void addMovingAverages(zkLayerManager* layerManager, long s);
    virtual void addMovingAverageShadows(zkLayerManager* layerManager, long s);

    // Each copies the error of what it tests into the chart and answers whether there was one.
    virtual bool isError(const zkLayerManager* layerManager);
    virtual bool isError(const zkLayer_OLD& layer);
    virtual bool isError(const zkGObject_OLD& object);
    using zkErrorHolder_OLD::isError;

    virtual void dump(short level, const std::wstring& parentPath) const;

    void createParameters();
    void createDepthInfo();
    void deleteParameters();
    void deleteDepthInfo();
    // A kind that reads its reference value from its own option (the Gantt chart) replaces
    // the rule for logarithmic scalings.
    virtual void setUpReferenceValue();
    long getNumOfContinuousPoints(long s, long start) const;
    bool isDataError();
    bool isAxesError();
    bool isStylesError();
    bool isDropLinesError();
    bool isErrorBarsError();
    bool isCurveFittingsError();
    bool isMovingAveragesError();

    const std::wstring& getClassName() const { return mClassName; }

protected:
    // The first two steps of a kind's set-up: the basics, then the components (its
    // overrides of either included); false when the chart is then in error.
    bool setUpBasicsAndComponents();
    // The first step of a kind's set: the base part of other, or without one the kind's
    // defaults (setBase); true when the kind goes on to copy its own part.
    bool copyBaseOf(const zkBaseChart* other);
    // Whether the chart has error bars to add: a kind can skip the offsets it would pass.
    bool hasErrorBarManager() const { return mErrorBarManager != nullptr; }
    // The kinds name themselves here, so their error locations start with their own name.
    void setClassName(const std::wstring& name) { mClassName = name; }
    // The overlay clip: the plot bounds widened by 1.01 to the right and downwards, cut
    // to the view clip rectangle.
    void getOverlayClipRect(float* out) const;

private:
    static void copyRect(const float* from, float* to);
    // The value printed into a label's format text; an invalid text is recorded with the
    // location function + "/1" (interval), "/2" (number) or "/3" (date and time).
    std::wstring formatValue(short type, double value, const std::wstring& text,
                             const std::wstring& function);
    // The polar position of radial value r at angle a (radians), placed by the axes.
    void mapPolarValue(double r, double a, float* pt) const;
    void resetGeometry();
    // The item counts of getNumOfContinuousItems and getNumOfContinuousPoints differ only in
    // whose validity they ask.
    template <class Valid>
    long countContinuous(long s, long start, Valid valid) const;

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkBaseChartParameters> mParameters;
    std::unique_ptr<zkBaseChartDepthInfo> mDepthInfo;
    zkDataManager* mDataManager;
    zkAxisManager* mAxisManager;
    zkGridManager* mGridManager;
    zkStyleManager* mStyleManager;
    zkDropLineManager* mDropLineManager;
    zkErrorBarManager* mErrorBarManager;
    zkCurveFittingManager* mCurveFittingManager;
    zkMovingAverageManager* mMovingAverageManager;
    bool mHasGraphBounds;
    float mGraphBounds[4];
    bool mHasPlotBounds;
    float mPlotBounds[4];
    float mViewClipRect[4];
    float mPlotClipRect[4];
    float mShadowClipRect[4];
    float mLabelClipRect[4];
    short mGridShape;
    short mDefaultLabelLocation;
    short mDefaultLegendMarkerType;
};

#endif
