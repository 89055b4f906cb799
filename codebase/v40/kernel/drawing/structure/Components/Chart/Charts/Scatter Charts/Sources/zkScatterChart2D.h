#ifndef ZKSCATTERCHART2D_H
#define ZKSCATTERCHART2D_H

#include <string>

#include "zkBaseChart.h"
#include "zkXYPoints.h"

class zkPath2D_OLD;

// The scatter chart of x/y data ("ScatterChart2D"): each pair of data series, x values then
// y values, is one series of points marked by its symbols, optionally joined in data order
// by a connecting line ("ScatterChartOptions"), with shadows and value labels. Symbols are
// always on; the chart is always upright.
class zkScatterChart2D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkScatterChart2D";
    static constexpr short kChartID = 2;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};
    static constexpr bool kDefaultShowConnectingLines = false;

    explicit zkScatterChart2D(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkScatterChart2D(const zkScatterChart2D* other);
    zkScatterChart2D(const zkScatterChart2D&) = delete;
    zkScatterChart2D& operator=(const zkScatterChart2D&) = delete;
    ~zkScatterChart2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkScatterChart2D* other);
    virtual bool getShowConnectingLines() const;
    virtual void setShowConnectingLines(bool flag);

    const zkXYPoints& getPoints() const { return mPoints; }

    bool doShowItem(long s, long i) const;
    // Shown, and the series' label style accepts the y value.
    bool doShowLabel(long s, long i) const;
    void addLines(zkLayerManager* layers, long s);
    void addLineShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    bool mShowConnectingLines;
    zkXYPoints mPoints;
};

#endif
