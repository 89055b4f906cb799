#ifndef ZKAREACHART1D_H
#define ZKAREACHART1D_H

#include <memory>
#include <string>
#include <vector>

#include "zkBaseChart.h"
#include "zkSeriesLayers.h"

class zkPath2D_OLD;

// The area chart over categories ("AreaChart"): every chart series fills the area between
// its values and the reference value, or in a stacked chart between the stack edge of the
// series before it and its own, with a border around it, an optional line along the
// values in the line style, symbols, labels and shadows. Horizontal charts run the
// categories down the y axis. Positive and negative values pile up apart unless
// "AreaChartOptions" joins them.
class zkAreaChart1D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkAreaChart1D";
    static constexpr short kChartID = 7;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, true, true, false};
    static constexpr bool kDefaultUseLineStyles = false;
    static constexpr bool kDefaultDoSplitStackedValues = true;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit zkAreaChart1D(zkAssign* statement);
    // The copy draws the same areas; a failed copy ends with an exception.
    explicit zkAreaChart1D(const zkAreaChart1D* other);
    zkAreaChart1D(const zkAreaChart1D&) = delete;
    zkAreaChart1D& operator=(const zkAreaChart1D&) = delete;
    ~zkAreaChart1D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkAreaChart1D* other);
    virtual bool getUseLineStyles() const;
    virtual void setUseLineStyles(bool flag);

    // The polygon of the series handled last: its 2n vertices run along the values from the
    // first item to the last and back along the base. The category positions (index: item)
    // and the stack rows, each getMaxNumOfItems() long: row 0 the reference value, row s + 1
    // the edge after series s, positive and negative piles apart. Device coordinates.
    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }
    const std::vector<float>& getIntervalValuesDC() const { return mIntervalValuesDC; }
    const std::vector<float>& getPositiveValuesDC() const { return mPositiveValuesDC; }
    const std::vector<float>& getNegativeValuesDC() const { return mNegativeValuesDC; }

    // Geometry.
    void createPolygonVectors();
    void deletePolygonVectors();
    void setUpPolygonVectors();
    void setUpStackedPolygonVectors();
    void calculateImageStackValueDC(long s, long i);
    void createSinglePolygonVectors(long count);
    void deleteSinglePolygonVectors();
    void setUpSeriesPolygon(long s);
    void setUpStackedSeriesPolygon(long s);
    void setUpSinglePoint(long s, long i, long rowStart, double value, float* point) const;
    void setUpSingleMidPoint(long s, long i, long rowStartA, long rowStartB, double value,
                             float* point) const;

    // Drawing.
    void addSingleFill(zkPath2D_OLD& path, long s);
    void addSingleBorder(zkPath2D_OLD& path, long s);
    void addSingleLine(zkPath2D_OLD& path, long s);
    void addFills(zkLayerManager* layers);
    void addFillShadows(zkLayerManager* layers);
    void addBorders(zkLayerManager* layers);
    void addBorderShadows(zkLayerManager* layers);
    void addLines(zkLayerManager* layers);
    void addLineShadows(zkLayerManager* layers);
    void addSymbols(zkLayerManager* layers);
    void addSymbolShadows(zkLayerManager* layers);

    // Labels.
    void addLabels(zkLayerManager* layers);
    void addNonStackedLabels(zkLayerManager* layers, long s);
    void addStackedLabels(zkLayerManager* layers, long s);

private:
    void setKindParameters();
    float getReferenceValueDC() const;
    void fillSeriesPolygon(long s, bool stacked);
    // The polygon of the series as the chart piles it.
    void setUpPolygonOf(long s);
    // The stack value of item i of series s: its share of the pile in a proportional chart.
    double getPileValue(long s, long i) const;
    // One layer of one path per series for each series that passes the test.
    using Outline = zkSeriesLayers::Outline;
    void addPathLayers(zkLayerManager* layers, Outline outline, bool shadow);
    bool isDrawn(long s, Outline outline, bool shadow) const;
    void addSymbolLayers(zkLayerManager* layers, bool shadow);
    // The parts of an outline over the vertices first .. first + count - 1, by a shape type.
    void addShapedRange(zkPath2D_OLD& path, short type, long first, long count, long s);
    void addClosingBase(zkPath2D_OLD& path);
    void returnOverBase(zkPath2D_OLD& path, short type, float shift, float tension);
    float row(const std::vector<float>& rows, long k) const;
    // Where a total sits against its stack edge, by the location of the stacked labels.
    short getTotalsAnchor(bool negative, short location) const;

    bool mUseLineStyles;
    std::vector<float> mXDC;
    std::vector<float> mYDC;
    std::vector<float> mIntervalValuesDC;
    std::vector<float> mPositiveValuesDC;
    std::vector<float> mNegativeValuesDC;
};

#endif
