#ifndef ZKAREACHART2D_H
#define ZKAREACHART2D_H

#include <memory>
#include <string>
#include <vector>

#include "zkBaseChart.h"
#include "zkSeriesLayers.h"

class zkPath2D_OLD;

// The area chart at x values ("AreaChart2D"): every chart series is a pair of data series,
// x values (numbers or dates) and y values, filled as the polygon through its valid items
// in data order, or down to a base line along the x axis or the y axis at the reference
// value. Around the fill lie the border, optionally the series line in the line style,
// symbols, labels and shadows.
class zkAreaChart2D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkAreaChart2D";
    static constexpr short kChartID = 8;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};
    static constexpr short kFillNotAreaToAxis = 0;
    static constexpr short kFillAreaToXAxis = 1;
    static constexpr short kFillAreaToYAxis = 2;
    static constexpr short kDefaultFillAreaToAxis = kFillNotAreaToAxis;
    static constexpr bool kDefaultUseLineStyles = false;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit zkAreaChart2D(zkAssign* statement);
    // The copy draws the same areas; a failed copy ends with an exception.
    explicit zkAreaChart2D(const zkAreaChart2D* other);
    zkAreaChart2D(const zkAreaChart2D&) = delete;
    zkAreaChart2D& operator=(const zkAreaChart2D&) = delete;
    ~zkAreaChart2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkAreaChart2D* other);

    short getFillAreaToAxis() const { return mFillAreaToAxis; }
    bool getUseLineStyles() const { return mUseLineStyles; }
    // The polygon of the series handled last, in device coordinates.
    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }

    bool doShowItem(long s, long i) const;
    bool doShowLabel(long s, long i) const;
    // The fills are cut exactly at the plot bounds.
    void setUpPlotClipRect2();
    void deleteSeriesPolygon();
    // toAxis: closed down to the base line when the chart fills to an axis.
    void setUpSeriesPolygon(long s, bool toAxis);
    void setUpSeriesPolygonToXAxis(long s);
    void setUpSeriesPolygonToYAxis(long s);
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
    void addLabels(zkLayerManager* layers);

private:
    void setKindParameters();
    void setUpSeriesPolygonToAxis(long s, bool xAxis);
    void appendPoint(long s, long i);
    using Outline = zkSeriesLayers::Outline;
    bool isDrawn(long s, Outline outline, bool shadow) const;
    // One layer of one path per series for each series that passes the test.
    void addPathLayers(zkLayerManager* layers, Outline outline, bool shadow);
    void addSymbolLayers(zkLayerManager* layers, bool shadow);
    // The part of the polygon that follows the series, from the second extreme on.
    void addSeriesPart(zkPath2D_OLD& path, long s);
    short getDirection() const;

    short mFillAreaToAxis;
    bool mUseLineStyles;
    std::vector<float> mXDC;
    std::vector<float> mYDC;
};

#endif
