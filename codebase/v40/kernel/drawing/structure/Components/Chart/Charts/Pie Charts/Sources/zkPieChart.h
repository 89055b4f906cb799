#ifndef ZKPIECHART_H
#define ZKPIECHART_H

#include <memory>
#include <string>
#include <vector>

#include "zkBaseChart.h"

class zkPieChartAddOnChart;
class zkPieChartExplodeManager;
class zkPieChartLabels;

namespace zkGRAPH {
class zkPieChartSlice_ABC;
}

// The pie chart ("PieChart"): the values of the first data series that are present and
// greater than zero become slices, in item order, of a full or partial ellipse, flat or with
// depth, solid or as a ring. Slices can be exploded outwards or lifted, labelled outside,
// inside and in the centre, and the small ones gathered by an add-on chart record.
//
// Angles: the script gives degrees, 0 at 12 o'clock, growing clockwise; a negative arc runs
// the slices counter-clockwise. Inside, every slice is described clockwise in radians from
// the end at which it begins in clockwise order.
//
// Styles go by slice: the slice that shows item k of the first series takes the fill,
// border, line and shadow styles that other charts give to series k.
class zkPieChart : public zkBaseChart {
public:
    static constexpr wchar_t kClassName[] = L"zkPieChart";
    static constexpr short kChartID = 13;
    // shadow, label, symbol, horizontal, stacked, proportional, oval
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, false, false, false, false, true};
    // The outline flag no script can write: "PieChartOptions" without its argument.
    static constexpr short kDefaultOutlineFlag = 4;
    static constexpr double kDefaultPieDepthPercent = 0.0;
    static constexpr float kDefaultInnerRadiusPercent = 0.0f;
    static constexpr float kDefaultStartAngle = 0.0f;
    static constexpr float kDefaultArcAngle = 360.0f;
    static const short kDefaultPieShape;

    explicit zkPieChart(zkAssign* statement);
    // A copy draws the same slices once set up; it has no explodes, labels or add-on chart
    // until option statements make them. A failed copy ends with an exception.
    explicit zkPieChart(const zkPieChart* other);
    zkPieChart(const zkPieChart&) = delete;
    zkPieChart& operator=(const zkPieChart&) = delete;
    ~zkPieChart() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpPlotClipRect() override;
    bool hasDepth() const override;
    bool isValidItem(long s, long i) const override;
    bool isValidValue(long s, long v, long i) const override;
    using zkBaseChart::getBorderPaint;
    using zkBaseChart::getBorderStroke;
    using zkBaseChart::getFillPaint;
    using zkBaseChart::getShadow;
    zkStroke_OLD* getBorderStroke(long s, long i) const override;
    zkPaint_OLD* getBorderPaint(long s, long i) const override;
    zkPaint_OLD* getFillPaint(long s, long i) const override;
    zkShadow_OLD* getShadow(long s, long i) const override;
    void dump(short level, const std::wstring& parentPath) const override;
    float getPieCenterX() const override;
    float getPieCenterY() const override;
    float getPieWidth() const override;
    float getPieHeight() const override;

    virtual void set(const zkPieChart* other);
    virtual double getNthPieDepthPercent(long i) const;
    virtual double getMaxPieDepthPercent() const;
    virtual short getPieShape() const;

    // Sub-objects: each create deletes the old one first; a failed allocation records 5000.
    void createExplodes();
    void createLabels();
    void createAddOnChart();
    void deleteExplodes();
    void deleteLabels();
    void deleteAddOnChart();
    void deleteSlices();
    bool isExplodesError();
    bool isLabelsError();
    bool isAddOnChartError();
    zkPieChartExplodeManager* getExplodes() const { return mExplodes.get(); }
    zkPieChartLabels* getLabels() const { return mLabels.get(); }
    zkPieChartAddOnChart* getAddOnChart() const { return mAddOnChart.get(); }

    // Set-up, in the order setUp runs them.
    void setUpSliceArrays();
    void setUpAngles();
    void setUpMaxPieDepthPercent();
    void setUpExplodes();
    void setUpLabelFlags();
    void setUpCenterLabel();
    void setUpInnerLabels();
    void setUpOuterLabels();
    void setUpAddOnChart();
    void setUpPieGeometry();
    void setUpPieLimits();
    void setUpDrawingIndices();
    void setUpLabelPositions();
    void setUpBounds();

    // Geometry of the slices.
    void reservePieDepthPercents(long n);
    void reservePieDepths(long n);
    void setUpMaxPieDepthDC();
    double getNthPieDepthDC(long i) const;
    double getMaxPieDepthDC() const { return mMaxPieDepthDC; }
    void calculateExplodeOffsets(long i, float* out) const;
    void calculateOuterArcFrame(long i, float* out) const;
    void calculateInnerArcFrame(long i, float* out) const;
    double getNthDepthExplodeOffsetDC(long i) const;
    std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> makeSlice(long i) const;
    void setUpItems();
    // A flat pie without shadows reads each slice once, as its layer takes its shapes: its
    // slices are made there one at a time, none ahead (see addSliceLayer).
    bool makesSlicesInTheirLayer() const { return !getHasShadow() && !hasDepth(); }
    // The slice items, one per slice in drawing order, from the layers' set-up (or
    // setUpItems) to the next set-up of the items. Once their layers hold their shapes the
    // chart lets go of their room; asked for after that, equal items are made again.
    const std::vector<zkGRAPH::zkPieChartSlice_ABC*>& getSlices() const;
    long getNumOfSlices() const;

    // The 3-D drawing order and how each slice is drawn.
    short getDrawingFlag(long slice) const;
    bool doSplitTopArea() const;

    // Layers.
    void addSliceShadows(zkLayerManager* layers);
    void addSlices(zkLayerManager* layers);
    void addLabels(zkLayerManager* layers);

    // Explode questions, false or 0 without explodes.
    bool hasExplodes() const;
    bool hasRadialExplodes() const;
    bool hasDepthExplodes() const;
    bool doRadialExplode(long i) const;
    bool doDepthExplode(long i) const;
    bool doExplode(long i) const;
    double getNthRadialExplodeRelativeOffset(long i) const;
    double getNthDepthExplodeRelativeOffset(long i) const;
    double getMaxRadialExplodeRelativeOffset() const;
    double getMaxDepthExplodeRelativeOffset() const;
    // The shadow flag is on and the style of series 0 has a shadow.
    bool hasShadow() const;

    // Angles of slice i.
    double getNthArcAngleDeg(long i) const;
    double getNthArcAngleRad(long i) const;
    double getNthStartAngleDeg(long i) const;
    double getNthStartAngleRad(long i) const;
    // Where slice i ends and its middle, clockwise from 12 o'clock in [0, 2 pi).
    double getNthEndAngleRad(long i) const;
    double getNthMidAngleRad(long i) const;

    // Per-slice styles, by the series number of the item the slice shows.
    zkPaint_OLD* getOutlinePaint(long s, long i) const;
    zkStroke_OLD* getOutlineStroke(long s, long i) const;
    bool hasFill(long i) const;
    bool hasBorder(long i) const;
    bool hasOutline(long i) const;

    // Fills order with 0 .. count-1 sorted so that keys[order[k]] ascends; equal keys keep
    // their order.
    static void sortErrors(long count, const std::vector<double>& keys, std::vector<long>& order);

    const std::vector<double>& getValues() const { return mValues; }
    const std::vector<long>& getIndices() const { return mIndices; }
    const std::vector<long>& getDrawingIndices() const { return mDrawingIndices; }
    const std::vector<double>& getAngles() const { return mAngles; }
    const std::vector<double>& getStartAngles() const { return mStartAngles; }
    const std::vector<float>& getMidAngles() const { return mMidAngles; }
    const std::vector<double>& getPieDepthPercents() const { return mPieDepthPercents; }
    const std::vector<float>& getPieDepthsDC() const { return mPieDepthsDC; }
    short getOutlineFlag() const { return mOutlineFlag; }
    const float* getPieFrame() const { return mPieFrame; }
    const double* getPieInnerFrame() const { return mPieInnerFrame; }
    const float* getPieLimits() const { return mPieLimits; }
    double getTotal() const { return mTotal; }
    double getValueEpsilon() const { return mValueEpsilon; }

private:
    void setFieldDefaults();
    void setKindParameters();
    void copyAppearance(const zkPieChart* other);
    // The series whose styles a slice takes: the item it shows (the item itself while there
    // are no slices).
    long getStyleSeries(long item) const;
    // Hands a statement to a sub-object, making it first; its error becomes the chart's.
    template <class Part>
    void assignToPart(std::unique_ptr<Part>& part, void (zkPieChart::*create)(),
                      void (Part::*operation)(zkAssign*), zkAssign* statement);
    template <class Part>
    bool takePartError(const std::unique_ptr<Part>& part);
    bool ensureLabels();
    // Each slice's depth in points, for the labels.
    std::vector<float> getSliceDepthsDC() const;
    // The point of the ellipse of the pie frame at an angle (radians).
    void getFramePoint(double angle, float* point) const;
    // The layer of the slices or of their shadows: item after item in drawing order.
    void addSliceLayer(zkLayerManager* layers, bool shadows);
    void releaseSlice(std::size_t k);
    void releaseSlices() const;
    // Appends an item per slice in drawing order.
    void makeSlices() const;
    // The item at drawing position k: the one held, or one made again into `made`.
    const zkGRAPH::zkPieChartSlice_ABC* sliceAt(
        std::size_t k, std::unique_ptr<const zkGRAPH::zkPieChartSlice_ABC>& made) const;

    // Mutable: items let go of are made again when asked for.
    mutable std::vector<zkGRAPH::zkPieChartSlice_ABC*> mSlices;
    // The items exist, held in mSlices or let go of once in their layers.
    bool mHasSlices = false;
    std::unique_ptr<zkPieChartExplodeManager> mExplodes;
    std::unique_ptr<zkPieChartLabels> mLabels;
    std::unique_ptr<zkPieChartAddOnChart> mAddOnChart;
    std::vector<double> mValues;
    std::vector<long> mIndices;
    std::vector<long> mDrawingIndices;
    std::vector<double> mAngles;
    std::vector<double> mStartAngles;
    std::vector<float> mMidAngles;
    std::vector<double> mPieDepthPercents;
    std::vector<float> mPieDepthsDC;
    double mMaxPieDepthPercent;
    double mMaxPieDepthDC;
    short mOutlineFlag;
    short mPieShape;
    float mPieFrame[4];
    float mPieCenter[2];
    double mPieWidth;
    double mPieHeight;
    double mPieInnerFrame[4];
    float mPieLimits[4];
    double mTotal;
    double mValueEpsilon;
};

#endif
