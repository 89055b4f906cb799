#ifndef ZKBUBBLECHART2D_H
#define ZKBUBBLECHART2D_H

#include <string>

#include "zkBaseChart.h"
#include "zkBubbles.h"
#include "zkXYPoints.h"

// The bubble chart of x/y data ("BubbleChart2D"): each triple of data series, x values,
// y values and sizes, is one series of circles at their x/y positions, sized as the bubble
// chart over categories sizes them ("BubbleChartOptions"). Symbols at the centres, size
// labels and shadows come with the appearance; the chart is always upright.
class zkBubbleChart2D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkBubbleChart2D";
    static constexpr short kChartID = 4;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};
    static constexpr short kAreaProp = zkBubbles::kAreaProp;
    static constexpr short kDiameterProp = zkBubbles::kDiameterProp;

    explicit zkBubbleChart2D(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkBubbleChart2D(const zkBubbleChart2D* other);
    zkBubbleChart2D(const zkBubbleChart2D&) = delete;
    zkBubbleChart2D& operator=(const zkBubbleChart2D&) = delete;
    ~zkBubbleChart2D() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void setUp() override;
    void setUpLayers(zkLayerManager* layers) override;
    void assignOptions(zkAssign* statement) override;
    void setDefaults() override;
    void setUpPlotClipRect() override;
    // Both give the radius in points of the bubble of item i of series s.
    float getRadiusDC(long s, long i) const override;
    float calculateRadiusDC(long s, long i) const;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void set(const zkBubbleChart2D* other);
    virtual short getBubbleType() const;
    virtual float getMaxDiameterDC() const;
    virtual bool getShowConnectingLines() const;
    virtual float getBubbleScalingFactor() const;
    virtual void setBubbleType(short type);
    virtual void setMaxDiameterDC(float diameter);
    virtual void setShowConnectingLines(bool flag);

    // Shown, and the series' label style accepts its x, its y and its size.
    bool doShowLabel(long s, long i) const;
    void addBubbles(zkLayerManager* layers, long s);
    void addBubbleShadows(zkLayerManager* layers, long s);
    void addLines(zkLayerManager* layers, long s);
    void addLineShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    void addBubbleLayer(zkLayerManager* layers, long s, bool shadow);

    zkBubbles mBubbles;
    zkXYPoints mPoints;
};

#endif
