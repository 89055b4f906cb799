#ifndef ZKPIECHARTTESTSUPPORT_H
#define ZKPIECHARTTESTSUPPORT_H

// A pie chart with its data and style managers, made from a "PieChart" statement of typed
// arguments, with a plot area that a test gives in place of the chart container's layout.

#include "../../../Data/Sources/zkDataTestSupport.h"
#include "zkPieChart.h"
#include "zkStyleManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct zkPieFixture {
    zkUserSettings settings;
    zkStyleManager styles{&settings};
    std::unique_ptr<zkDataManager> data;
    std::unique_ptr<zkPieChart> chart;

    // The arguments of "PieChart"; an argument not given is left empty.
    struct Statement {
        Statement(short appearance_ = 0, std::vector<float> depths_ = {},
                  std::optional<float> inner_ = {}, std::optional<float> start_ = {},
                  std::optional<float> arc_ = {})
            : appearance(appearance_), depths(std::move(depths_)), inner(inner_), start(start_),
              arc(arc_)
        {
        }
        short appearance;
        std::vector<float> depths;
        std::optional<float> inner;
        std::optional<float> start;
        std::optional<float> arc;
    };

    void make() { make(Statement()); }
    void make(const Statement& s)
    {
        zkAssign statement(&settings, zkFunction::kPieChart);
        statement.addShort(s.appearance);
        if (s.depths.empty())
            statement.addVoid();
        else
            statement.addFloatArray(static_cast<long>(s.depths.size()), s.depths.data());
        for (const std::optional<float>& v : {s.inner, s.start, s.arc}) {
            if (v)
                statement.addFloat(*v);
            else
                statement.addVoid();
        }
        chart = std::make_unique<zkPieChart>(&statement);
        data = std::make_unique<zkDataManager>(&settings);
        chart->setReferences(data.get(), nullptr, nullptr, &styles, nullptr, nullptr, nullptr,
                             nullptr);
    }

    // One text of values per series ("null" for a missing value) and the plot area.
    bool give(const std::vector<std::wstring>& series, float width = 200, float height = 200)
    {
        data->assign(zkDataTest::statement(settings, zkFunction::kChartData, series).get());
        if (!zkDataTest::setUp(*data, *chart->getBasicParameters()))
            return false;
        const float plot[4] = {0, 0, width, height};
        chart->setPlotBounds(plot);
        chart->setViewClipRect(plot);
        return true;
    }

    // An option statement of shorts, floats and longs as the interpreter types them.
    void option(long command, const std::vector<double>& floats, short first = -1)
    {
        zkAssign statement(&settings, command);
        if (first >= 0)
            statement.addShort(first);
        for (double v : floats)
            statement.addFloat(static_cast<float>(v));
        chart->assignOptions(&statement);
    }

    void explode(long command, float offset, const std::vector<long>& selectors)
    {
        zkAssign statement(&settings, command);
        statement.addFloat(offset);
        for (long s : selectors)
            statement.addLong(s);
        chart->assignOptions(&statement);
    }

    std::wstring error() const { return zkDataTest::errorDetails(chart->getError()); }
};

#endif
