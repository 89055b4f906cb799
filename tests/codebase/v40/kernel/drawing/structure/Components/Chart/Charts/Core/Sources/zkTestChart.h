#ifndef ZKTESTCHART_H
#define ZKTESTCHART_H

// A chart kind for the tests only: it joins the items of every chart series by lines, one
// line layer per series, and lets a test supply the scalings (in place of the axes) and the
// largest line, border and symbol sizes and shadow offsets (in place of the styles), and
// the ellipse of a pie.

#include "zkAxisScaling.h"
#include "zkBaseChart.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

class zkTestChart : public zkBaseChart {
public:
    static constexpr short kID = 99;

    zkTestChart()
    {
        setClassName(L"zkTestChart");
        setDefaults();
    }

    short getID() const override { return kID; }
    bool getSpecs(zkObjectSpecs*) override { return false; }
    void setDefaults() override
    {
        zkBaseChart::setDefaults();
        setChartID(kID);
        setCoordinateSystem(1);
        setMinNumOfDataSeries(2);
    }
    void setUp() override
    {
        setUpBasics();
        if (isError())
            return;
        setUpComponents();
    }
    void setUpLayers(zkLayerManager* layerManager) override
    {
        setUpPlotClipRect();
        if (getHasShadow())
            setUpShadowClipRect();
        for (long s = 0; s < getNumOfChartSeries() && !isError(); ++s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLines, s, getPlotClipRect());
            for (long i = 0; i + 1 < getNumOfItems(s); ++i) {
                float a[2];
                float b[2];
                getPointDC(s, i, a);
                getPointDC(s, i + 1, b);
                zkLine2D_OLD line(getUserSettings());
                line.setP1(a);
                line.setP2(b);
                layer.addLine(line);
            }
            if (isError(layer))
                return;
            layerManager->addLayer(layer);
            isError(layerManager);
        }
    }
    void assignOptions(zkAssign*) override { ++numOfOptions; }

    zkAxisScaling* getXScaling() const override { return xScaling; }
    zkAxisScaling* getYScaling() const override { return yScaling; }
    float getMaxLineWidth() const override
    {
        return maxLineWidth ? *maxLineWidth : zkBaseChart::getMaxLineWidth();
    }
    float getMaxBorderWidth() const override
    {
        return maxBorderWidth ? *maxBorderWidth : zkBaseChart::getMaxBorderWidth();
    }
    float getMaxSymbolSize() const override
    {
        return maxSymbolSize ? *maxSymbolSize : zkBaseChart::getMaxSymbolSize();
    }
    void getMaxShadowOffsets(float* out) const override
    {
        if (shadowOffsets)
            std::copy(shadowOffsets->begin(), shadowOffsets->end(), out);
        else
            zkBaseChart::getMaxShadowOffsets(out);
    }

    // A pie: centre x, centre y, width and height of its ellipse.
    float getPieCenterX() const override
    {
        return pie ? (*pie)[0] : zkBaseChart::getPieCenterX();
    }
    float getPieCenterY() const override
    {
        return pie ? (*pie)[1] : zkBaseChart::getPieCenterY();
    }
    float getPieWidth() const override
    {
        return pie ? (*pie)[2] : zkBaseChart::getPieWidth();
    }
    float getPieHeight() const override
    {
        return pie ? (*pie)[3] : zkBaseChart::getPieHeight();
    }

    zkAxisScaling* xScaling = nullptr;
    zkAxisScaling* yScaling = nullptr;
    std::optional<float> maxLineWidth;
    std::optional<float> maxBorderWidth;
    std::optional<float> maxSymbolSize;
    std::optional<std::array<float, 4>> shadowOffsets;
    std::optional<std::array<float, 4>> pie;
    int numOfOptions = 0;
};

#endif
