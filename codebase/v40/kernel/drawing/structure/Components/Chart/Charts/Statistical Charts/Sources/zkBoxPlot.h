#ifndef ZKBOXPLOT_H
#define ZKBOXPLOT_H

#include <string>

#include "zkBaseChart.h"

class zkLayer_OLD;
class zkLine2D_OLD;
class zkPaint_OLD;
class zkPath2D_OLD;
class zkQuad2D;

// The box plot ("BoxPlot"): every chart series gets an interval of its own on the interval
// axis and shows the distribution of its values there: a box between two percentiles, whiskers
// out to two further percentiles ending in caps, optional mean and median marks, an optional
// notched outline of the confidence interval around the mean, and symbols for the values (all
// of them, or only those beyond the whiskers). Vertical or horizontal, with shadows.
//
// Positions are device coordinates along the value axis (percentiles, mean, median) or across
// it (the centre of a series' box). "Reversed" means that the value scaling runs reversed; the
// scaling of an upright value axis does, since device y grows downwards.
class zkBoxPlot : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkBoxPlot";
    static constexpr short kChartID = 21;
    // shadow, label, symbol, horizontal, stacked, proportional, oval: no value labels.
    static constexpr bool kAppearanceFlagFilter[7] = {true, false, true, true, false, false, false};
    static constexpr float kDefaultUpperBoxPercentile = 75.0f;
    static constexpr float kDefaultLowerBoxPercentile = 25.0f;
    static constexpr float kDefaultUpperWhiskerPercentile = 90.0f;
    static constexpr float kDefaultLowerWhiskerPercentile = 10.0f;
    static constexpr float kDefaultConfidenceIntervalPercent = 95.0f;
    static constexpr float kDefaultNotchIndentPercent = 25.0f;
    static constexpr float kDefaultCapLengthPercent = 50.0f;
    static constexpr float kDefaultItemGapPercent = 100.0f;
    static constexpr bool kDefaultIsPercentileGraph = false;
    static constexpr bool kDefaultDoFillBox = false;
    static constexpr bool kDefaultShowMean = false;
    static constexpr bool kDefaultShowMedian = false;
    static constexpr bool kDefaultShowOutliersOnly = false;
    static constexpr bool kDefaultShowCapsOnly = false;

    // Percentiles of the statement (the quantile method unless it names the other one).
    explicit zkBoxPlot(zkAssign* statement);
    // The copy draws the same boxes; a failed copy ends with an exception.
    explicit zkBoxPlot(const zkBoxPlot* other);
    zkBoxPlot(const zkBoxPlot&) = delete;
    zkBoxPlot& operator=(const zkBoxPlot&) = delete;
    ~zkBoxPlot() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    // Also the percentile method, where the statement gives the quantile method.
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    double getMinPercentile() const override;
    double getMaxPercentile() const override;
    long getCalculationMethod() const override;

    virtual void set(const zkBoxPlot* other);
    virtual float getUpperBoxPercentile() const { return mUpperBoxPercentile; }
    virtual float getLowerBoxPercentile() const { return mLowerBoxPercentile; }
    virtual float getUpperWhiskerPercentile() const { return mUpperWhiskerPercentile; }
    virtual float getLowerWhiskerPercentile() const { return mLowerWhiskerPercentile; }
    virtual bool getIsPercentileGraph() const { return mIsPercentileGraph; }
    virtual bool getDoFillBox() const { return mDoFillBox; }
    virtual bool getShowMean() const { return mShowMean; }
    virtual bool getShowMedian() const { return mShowMedian; }
    virtual bool getShowOutliersOnly() const { return mShowOutliersOnly; }
    virtual bool getShowCapsOnly() const { return mShowCapsOnly; }
    virtual float getCapLengthPercent() const { return mCapLengthPercent; }
    virtual float getBoxWidthDC() const { return mBoxWidthDC; }
    virtual float getItemGapPercent() const { return mItemGapPercent; }
    virtual void setUpperBoxPercentile(float p) { mUpperBoxPercentile = p; }
    virtual void setLowerBoxPercentile(float p) { mLowerBoxPercentile = p; }
    virtual void setUpperWhiskerPercentile(float p) { mUpperWhiskerPercentile = p; }
    virtual void setLowerWhiskerPercentile(float p) { mLowerWhiskerPercentile = p; }
    virtual void setIsPercentileGraph(bool flag) { mIsPercentileGraph = flag; }
    virtual void setDoFillBox(bool flag) { mDoFillBox = flag; }
    virtual void setShowMean(bool flag) { mShowMean = flag; }
    virtual void setShowMedian(bool flag) { mShowMedian = flag; }
    virtual void setShowOutliersOnly(bool flag) { mShowOutliersOnly = flag; }
    virtual void setShowCapsOnly(bool flag) { mShowCapsOnly = flag; }
    virtual void setCapLengthPercent(float percent) { mCapLengthPercent = percent; }
    virtual void setItemGapPercent(float percent) { mItemGapPercent = percent; }

    bool getDoShowConfidenceInterval() const { return mDoShowConfidenceInterval; }
    float getConfidenceIntervalPercent() const { return mConfidenceIntervalPercent; }
    float getNotchIndentPercent() const { return mNotchIndentPercent; }

    // Positions of series s; v is the value series (1, the plotted values). A series without
    // a valid item has its centre at 0.
    float getCenterPositionDC(long s) const;
    float getPercentilePositionDC(long s, long v, double p) const;
    float getMeanPositionDC(long s, long v) const;
    float getMedianPositionDC(long s, long v) const;
    // Half the notch's height on either side of the mean: the same both ways, also on a
    // scaling that is not linear.
    float getUpperConfidenceIntervalDC(long s, long v) const;
    float getLowerConfidenceIntervalDC(long s, long v) const;
    float getNotchIndentDC() const;
    void setUpBoxWidthDC();

    // The drawing passes of one series, shadows included.
    void addBoxAndWhiskers(zkLayerManager* layers, long s);
    void addNotchedBoxAndWhiskers(zkLayerManager* layers, long s);
    void addBoxAndWhiskerShadows(zkLayerManager* layers, long s);
    void addNotchedBoxAndWhiskerShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    // The appearance filter keeps the label flag off: a box plot shows no value labels.
    void addLabels(zkLayerManager* layers);

    // Geometry of one box centred at c across; upper and lower are value positions.
    void setUpBoxRect(zkQuad2D& quad, float c, float upper, float lower) const;
    void addWhiskers(zkLayer_OLD& layer, zkLine2D_OLD& line, float c, float uB, float lB,
                     float uW, float lW) const;
    void addPercentiles(zkLayer_OLD& layer, zkQuad2D& quad, float c, float uB, float lB,
                        float uW, float lW) const;
    void addMeanMarker(zkLine2D_OLD& line, long s, float c, float length, float position) const;
    void addMedianMarker(zkLine2D_OLD& line, long s, float c, float length,
                         float position) const;
    void addPercentileMarkers(zkPath2D_OLD& path, long s, float c, float uB, float lB,
                              float upperLength, float lowerLength) const;
    void setUpNotchedBoxVar1(zkPath2D_OLD& path, float c, float upper, float lower, float m,
                             float indent, float hU, float hL) const;
    void setUpNotchedBoxVar2(zkPath2D_OLD& path, float c, float upper, float lower, float m,
                             float indent, float hU, float hL) const;
    // The width of the notched outline at a value position.
    float getMarkerLengthDC(float position, float c, float m, float indent, float hU,
                            float hL) const;

private:
    // Every position a pass of one series draws from.
    struct Box {
        float c, uB, lB, uW, lW, m, d, indent, hU, hL;
    };

    void setFieldDefaults();
    // What makes the chart a box plot: id, layout and one interval per series.
    void setKindParameters();
    bool isReversed() const;
    // A point given across and along the value axis, on the device.
    void toDevice(float across, float value, float* point) const;
    bool hasValidItem(long s) const;
    Box getBox(long s, float shift) const;
    bool isShown(long s, long i, double low, double high) const;
    void addBoxLayer(zkLayerManager* layers, long s, bool shadow, bool notched,
                     const wchar_t* pass);
    // The box's outline with its whiskers or whisker ranges; true on an error.
    bool addOutline(zkLayer_OLD& layer, long s, const Box& b, zkPaint_OLD* paint, bool notched);
    void addSymbolLayer(zkLayerManager* layers, long s, bool shadow);
    // A mark of the given length at a value position; the caller adds it.
    void setUpMarker(zkLine2D_OLD& line, long s, float c, float length, float position) const;
    void addNotchSide(zkPath2D_OLD& path, float c, float m, float indent, float edge, float end,
                      bool first) const;

    float mUpperBoxPercentile;
    float mLowerBoxPercentile;
    float mUpperWhiskerPercentile;
    float mLowerWhiskerPercentile;
    long mCalculationMethod;
    bool mIsPercentileGraph;
    bool mDoFillBox;
    bool mShowMean;
    bool mShowMedian;
    bool mShowOutliersOnly;
    bool mShowCapsOnly;
    bool mDoShowConfidenceInterval;
    float mConfidenceIntervalPercent;
    float mNotchIndentPercent;
    float mCapLengthPercent;
    float mBoxWidthDC;
    float mItemGapPercent;
};

#endif
