#ifndef ZKBUBBLECHART1D_H
#define ZKBUBBLECHART1D_H

#include <string>

#include "zkBaseChart.h"
#include "zkBubbles.h"
#include "zkCategoryPoints.h"

class zkPath2D_OLD;

// The bubble chart over categories ("BubbleChart"): every item a circle at its category and
// value, as the scatter chart over categories places its point, sized by a second number per
// item. The data series come in pairs, the values and then the sizes; "BubbleChartOptions"
// sets the diameter of the largest bubble and whether sizes go by area or by diameter.
// Symbols at the centres, size labels and shadows come with the appearance; the chart is
// never stacked.
class zkBubbleChart1D : public zkBaseChart {
public:
    static inline const std::wstring kClassName = L"zkBubbleChart1D";
    static constexpr short kChartID = 3;
    // shadow, label, symbol, horizontal, stacked, proportional, oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr short kAreaProp = zkBubbles::kAreaProp;
    static constexpr short kDiameterProp = zkBubbles::kDiameterProp;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit zkBubbleChart1D(zkAssign* statement);
    // The copy draws the same chart; a failed copy ends with an exception.
    explicit zkBubbleChart1D(const zkBubbleChart1D* other);
    zkBubbleChart1D(const zkBubbleChart1D&) = delete;
    zkBubbleChart1D& operator=(const zkBubbleChart1D&) = delete;
    ~zkBubbleChart1D() override;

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

    virtual void set(const zkBubbleChart1D* other);
    virtual short getBubbleType() const;
    virtual float getMaxDiameterDC() const;
    virtual bool getShowConnectingLines() const;
    virtual float getBubbleScalingFactor() const;
    virtual void setBubbleType(short type);
    virtual void setMaxDiameterDC(float diameter);
    virtual void setShowConnectingLines(bool flag);

    const zkCategoryPoints& getPoints() const { return mPoints; }

    void addBubbles(zkLayerManager* layers, long s);
    void addBubbleShadows(zkLayerManager* layers, long s);
    void addLines(zkLayerManager* layers, long s);
    void addLineShadows(zkLayerManager* layers, long s);
    void addSymbols(zkLayerManager* layers, long s);
    void addSymbolShadows(zkLayerManager* layers, long s);
    void addLabels(zkLayerManager* layers);

private:
    void setKindParameters();
    void addBubbleLayer(zkLayerManager* layers, long s, bool shadow);

    zkBubbles mBubbles;
    zkCategoryPoints mPoints;
};

#endif
