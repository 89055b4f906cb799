#ifndef ZKSERIESCHARTTESTSUPPORT_H
#define ZKSERIESCHARTTESTSUPPORT_H

// A chart kind with its data and style managers and with scalings that a test supplies in
// place of the axes, and readers of the layers it fills.

#include "../../../Data/Sources/zkDataTestSupport.h"
#include "zkArrowLines.h"
#include "zkAxisScaling.h"
#include "zkBarBoxShape.h"
#include "zkBarBoxes.h"
#include "zkBubbleOvals.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkStyleManager.h"
#include "zkSymbol.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline void zkScale(zkAxisScaling& s, double lo, double hi, float dcLo, float dcHi, bool reversed)
{
    s.setType(zkAxisScaling::kLinear);
    s.setMinUC(lo);
    s.setMaxUC(hi);
    s.setMinDC(dcLo);
    s.setMaxDC(dcHi);
    s.setDoReverseScaling(reversed);
    s.calculateScalingFactor();
}

// The shapes of a kind of a layer as it draws them, a run of them as its shapes (count(run)
// of them, shape(run, i) each): a copy of each, other(shape) for a shape of another kind (null
// unless given).
template <class Shape, class Run, class Count, class Make>
std::vector<std::unique_ptr<Shape>> zkShapesOf(
    const zkLayer_OLD* layer, Count count, Make make,
    std::function<std::unique_ptr<Shape>(const zkGObject_OLD*)> const& other = nullptr)
{
    std::vector<std::unique_ptr<Shape>> result;
    for (long k = 0; layer && k < layer->getNumOfShapes(); ++k) {
        const zkGObject_OLD* shape = layer->getShape(k);
        if (auto const* run = dynamic_cast<const Run*>(shape)) {
            for (long i = 0; i < count(*run); ++i)
                result.push_back(make(*run, i));
        } else if (auto const* one = dynamic_cast<const Shape*>(shape)) {
            result.push_back(std::make_unique<Shape>(one));
        } else {
            result.push_back(other ? other(shape) : nullptr);
        }
    }
    return result;
}

// The lines of a layer as it draws them, a run of lines as its lines.
inline std::vector<std::unique_ptr<zkLine2D_OLD>> zkLinesOf(const zkLayer_OLD* layer)
{
    return zkShapesOf<zkLine2D_OLD, zkArrowLines>(
        layer, [](const zkArrowLines& run) { return run.getNumOfLines(); },
        [](const zkArrowLines& run, long i) { return run.makeLine(i); });
}

// The paths of a layer as it draws them, a run of boxes as its boxes' paths, a box alone as its
// path.
inline std::vector<std::unique_ptr<zkPath2D_OLD>> zkPathsOf(const zkLayer_OLD* layer)
{
    return zkShapesOf<zkPath2D_OLD, zkBarBoxes>(
        layer, [](const zkBarBoxes& run) { return run.getNumOfBoxes(); },
        [](const zkBarBoxes& run, long i) { return run.makePath(i); },
        [](const zkGObject_OLD* shape) -> std::unique_ptr<zkPath2D_OLD> {
            auto const* box = dynamic_cast<const zkBarBoxShape*>(shape);
            return box ? box->makePath() : nullptr;
        });
}

// The points of a path, one pair per point, and its verbs.
struct zkPathPoints {
    std::vector<std::pair<float, float>> points;
    std::vector<short> verbs;
};

inline zkPathPoints zkPointsOf(const zkGObject_OLD* shape)
{
    // A box alone is read as the path it draws.
    if (const auto* box = dynamic_cast<const zkBarBoxShape*>(shape))
        return zkPointsOf(box->makePath().get());
    zkPathPoints result;
    const auto* path = dynamic_cast<const zkPath2D_OLD*>(shape);
    if (path == nullptr)
        return result;
    const std::vector<float> xs = path->getX();
    const std::vector<float> ys = path->getY();
    for (std::size_t k = 0; k < xs.size() && k < ys.size(); ++k)
        result.points.push_back({xs[k], ys[k]});
    result.verbs = path->getVerbs();
    return result;
}

// The shapes in all layers of the type as they are drawn (a run as its shapes).
inline long zkShapesOfType(const zkLayerManager& layers, long type)
{
    long n = 0;
    for (long k = 0; k < layers.getNumOfLayers(); ++k)
        if (layers.getTypeID(k) == type)
            n += layers.getLayer(k)->getNumOfDrawnShapes();
    return n;
}

template <class Kind>
class zkScaled : public Kind {
public:
    using Kind::Kind;
    zkAxisScaling* getXScaling() const override { return xScaling; }
    zkAxisScaling* getYScaling() const override { return yScaling; }
    zkAxisScaling* getScaling(long a) const override
    {
        return a == 0 ? xScaling : a == 1 ? yScaling : nullptr;
    }
    zkAxisScaling* xScaling = nullptr;
    zkAxisScaling* yScaling = nullptr;
};

// Plot 0..400 across and 0..300 down inside a view 50 points larger on every side; larger y
// values lie higher up, as the axes leave a vertical scaling.
template <class Kind>
struct zkSeriesChartFixture {
    zkUserSettings settings;
    zkStyleManager styles{&settings};
    std::unique_ptr<zkDataManager> data = std::make_unique<zkDataManager>(&settings);
    zkAxisScaling x{&settings};
    zkAxisScaling y{&settings};
    std::unique_ptr<zkScaled<Kind>> chart;
    zkLayerManager layers{&settings};

    // The chart statement as texts (empty for an argument left empty).
    void make(long fnIndex, const std::vector<std::wstring>& arguments = {})
    {
        auto statement = zkDataTest::statement(settings, fnIndex, arguments);
        make(*statement);
    }

    // A fresh chart with fresh data.
    void make(zkAssign& statement)
    {
        chart = std::make_unique<zkScaled<Kind>>(&statement);
        data = std::make_unique<zkDataManager>(&settings);
        attach();
    }

    void attach()
    {
        chart->setReferences(data.get(), nullptr, nullptr, &styles, nullptr, nullptr, nullptr,
                             nullptr);
        chart->xScaling = &x;
        chart->yScaling = &y;
    }

    // One text per data series; "null" for a missing value.
    bool give(const std::vector<std::wstring>& series)
    {
        data->assign(zkDataTest::statement(settings, zkFunction::kChartData, series).get());
        return zkDataTest::setUp(*data, *chart->getBasicParameters());
    }

    // The x and y axes over the plot (a horizontal chart takes them as they come); the
    // styles are set up with them, so that a test can change them before drawing.
    void scale(double xLo, double xHi, double yLo, double yHi)
    {
        const float plot[4] = {0, 0, 400, 300};
        const float view[4] = {-50, -50, 450, 350};
        chart->setPlotBounds(plot);
        chart->setPlotClipRect(plot);
        chart->setViewClipRect(view);
        zkScale(x, xLo, xHi, 0, 400, false);
        zkScale(y, yLo, yHi, 0, 300, true);
        styles.setUp();
    }

    // A style statement for one series (counted from 1) of the style manager.
    void style(long fnIndex, const std::vector<std::wstring>& arguments)
    {
        styles.assign(zkDataTest::statement(settings, fnIndex, arguments).get());
    }

    // Set-up and layers; false when the chart reports an error.
    bool draw()
    {
        chart->setUp();
        if (chart->isError())
            return false;
        chart->setUpLayers(&layers);
        return !chart->isError();
    }

    std::wstring error() const { return zkDataTest::errorDetails(chart->getError()); }

    // Type and sub id of every layer, in the order the chart added them.
    std::vector<std::pair<long, long>> order() const
    {
        std::vector<std::pair<long, long>> result;
        for (long i = 0; i < layers.getNumOfLayers(); ++i)
            result.push_back({layers.getTypeID(i), layers.getSubTypeID(i)});
        return result;
    }

    const zkLayer_OLD* layer(long type, long sub) const
    {
        for (long i = 0; i < layers.getNumOfLayers(); ++i)
            if (layers.getTypeID(i) == type && layers.getSubTypeID(i) == sub)
                return layers.getLayer(i);
        return nullptr;
    }

    // The points of every path of that layer; a run of ovals or boxes gives the path of each
    // oval or box.
    std::vector<zkPathPoints> paths(long type, long sub) const
    {
        std::vector<zkPathPoints> result;
        if (const zkLayer_OLD* l = layer(type, sub))
            for (long k = 0; k < l->getNumOfShapes(); ++k) {
                if (auto const* ovals = dynamic_cast<const zkBubbleOvals*>(l->getShape(k))) {
                    for (long i = 0; i < ovals->getNumOfOvals(); ++i)
                        result.push_back(zkPointsOf(ovals->makePath(i).get()));
                    continue;
                }
                if (auto const* boxes = dynamic_cast<const zkBarBoxes*>(l->getShape(k))) {
                    for (long i = 0; i < boxes->getNumOfBoxes(); ++i)
                        result.push_back(zkPointsOf(boxes->makePath(i).get()));
                    continue;
                }
                result.push_back(zkPointsOf(l->getShape(k)));
            }
        return result;
    }

    // The centre of every symbol of that layer ((-1, -1) for a shape of another kind).
    std::vector<std::pair<float, float>> centres(long type, long sub) const
    {
        std::vector<std::pair<float, float>> result;
        if (const zkLayer_OLD* l = layer(type, sub))
            for (long k = 0; k < l->getNumOfShapes(); ++k) {
                float c[2] = {-1, -1};
                if (auto* symbol = dynamic_cast<zkSymbol*>(const_cast<zkGObject_OLD*>(l->getShape(k))))
                    symbol->getBoundsCenter(c);
                result.push_back({c[0], c[1]});
            }
        return result;
    }
};

#endif
