#ifndef ZKLINECHART1D_H
#define ZKLINECHART1D_H

#include <string>
#include <vector>

#include "zkBaseChart.h"

class zkPath2D_OLD;

// The line chart over categories ("LineChart"): every chart series becomes a line through
// its items, one item per category, shaped by the series' line style (straight, smooth,
// steps or jumps), with symbols, value labels and shadows. A missing value breaks the line.
// Horizontal charts run the categories down the y axis. Never stacked: each series is
// drawn at its own values, against the reference value of "LineChartOptions".
class zkLineChart1D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkLineChart1D";
    static constexpr short kChartID = 5;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit zkLineChart1D(zkAssign* statement);
    // The copy draws the same lines; a failed copy ends with an exception.
    explicit zkLineChart1D(const zkLineChart1D* other);
    zkLineChart1D(const zkLineChart1D&) = delete;
    zkLineChart1D& operator=(const zkLineChart1D&) = delete;
    ~zkLineChart1D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkLineChart1D* other);

    // The series polygon of the series handled last (index: item), the category positions
    // (index: item) and the value rows: row 0 the reference value, row s + 1 series s, each
    // getMaxNumOfItems() long. All in device coordinates.
    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }
    const std::vector<float>& getIntervalValuesDC() const { return mIntervalValuesDC; }
    const std::vector<float>& getPositiveValuesDC() const { return mPositiveValuesDC; }

    void createPolygonVectors();
    void deletePolygonVectors();
    void createSinglePolygonVectors(long n);
    void deleteSinglePolygonVectors();
    void setUpPolygonVectors();
    void setUpSeriesPolygon(long s);
    void setUpSinglePoint(long s, long i, long rowStart, float* point) const;
    bool doShowItem(long s, long i) const;
    void addSingleLine(zkPath2D_OLD& path, long s, long first, long count);
    void addLines(zkLayerManager* layers, long s);
    void addLineShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);
    void addNonStackedLabels(zkLayerManager* layers, long s);

private:
    // What makes the chart a line chart over categories: id, layout and reference value.
    void setKindParameters();
    void addLineLayer(zkLayerManager* layers, long s, bool shadow);
    void addSymbolLayer(zkLayerManager* layers, long s, bool shadow);
    // The entry of a vector, 0 where set-up made none.
    static float at(const std::vector<float>& values, long k);

    std::vector<float> mXDC;
    std::vector<float> mYDC;
    std::vector<float> mIntervalValuesDC;
    std::vector<float> mPositiveValuesDC;
};

#endif
