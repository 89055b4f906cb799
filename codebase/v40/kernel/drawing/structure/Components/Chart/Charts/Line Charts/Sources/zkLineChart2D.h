#ifndef ZKLINECHART2D_H
#define ZKLINECHART2D_H

#include <string>
#include <vector>

#include "zkBaseChart.h"

class zkPath2D_OLD;

// The line chart at x values ("LineChart2D"): every chart series is a pair of data series,
// x values (numbers or dates) and y values, joined in data order by a line shaped by the
// series' line style, with symbols, value labels and shadows. A missing value breaks the
// line; a straight line whose ends meet is closed.
class zkLineChart2D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkLineChart2D";
    static constexpr short kChartID = 6;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};

    explicit zkLineChart2D(zkAssign* statement);
    // The copy draws the same lines; a failed copy ends with an exception.
    explicit zkLineChart2D(const zkLineChart2D* other);
    zkLineChart2D(const zkLineChart2D&) = delete;
    zkLineChart2D& operator=(const zkLineChart2D&) = delete;
    ~zkLineChart2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkLineChart2D* other);

    // The valid items of the series handled last, in item order, in device coordinates.
    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }

    void deleteSeriesPolygon();
    void setUpSeriesPolygon(long s);
    bool doShowItem(long s, long i) const;
    bool doShowLabel(long s, long i) const;
    // first is a position in the series polygon, not an item.
    void addSingleLine(zkPath2D_OLD& path, long s, long first, long count);
    void addLines(zkLayerManager* layers, long s);
    void addLineShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    void setKindParameters();
    void addLineLayer(zkLayerManager* layers, long s, bool shadow);
    void addSymbolLayer(zkLayerManager* layers, long s, bool shadow);

    std::vector<float> mXDC;
    std::vector<float> mYDC;
};

#endif
