#ifndef ZKSCATTERCHART1D_H
#define ZKSCATTERCHART1D_H

#include <string>
#include <vector>

#include "zkBaseChart.h"
#include "zkCategoryPoints.h"

class zkPath2D_OLD;

// The scatter chart over categories ("ScatterChart"): every value marked by its series'
// symbol at its category, optionally joined per series by a connecting line
// ("ScatterChartOptions"), with shadows and value labels. Symbols are always on; the chart
// is never stacked. Horizontal charts run the categories down the y axis.
class zkScatterChart1D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkScatterChart1D";
    static constexpr short kChartID = 1;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit zkScatterChart1D(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkScatterChart1D(const zkScatterChart1D* other);
    zkScatterChart1D(const zkScatterChart1D&) = delete;
    zkScatterChart1D& operator=(const zkScatterChart1D&) = delete;
    ~zkScatterChart1D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkScatterChart1D* other);
    virtual bool getShowConnectingLines() const;
    virtual void setShowConnectingLines(bool flag);

    const zkCategoryPoints& getPoints() const { return mPoints; }

    void setUpSinglePoint(long s, long i, float* point) const;
    bool doShowItem(long s, long i) const;
    void addSingleLine(zkPath2D_OLD& path, long s);
    void addLines(zkLayerManager* layers, long s);
    void addLineShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);
    void addNonStackedLabels(zkLayerManager* layers, long s);

private:
    // What makes the chart a scatter chart over categories: id, layout and reference value.
    void setKindParameters();

    bool mShowConnectingLines;
    zkCategoryPoints mPoints;
};

#endif
