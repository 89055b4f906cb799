#ifndef ZKBARCHARTTESTSUPPORT_H
#define ZKBARCHARTTESTSUPPORT_H

// A category bar chart with its data and style managers and scalings that a test supplies
// in place of the axes.

#include "../../Core/Sources/zkSeriesChartTestSupport.h"
#include "zkAxisScaling.h"
#include "zkBarChart1D.h"
#include "zkStyleManager.h"

#include <memory>
#include <string>
#include <vector>

class zkScaledBarChart : public zkBarChart1D {
public:
    using zkBarChart1D::zkBarChart1D;
    zkAxisScaling* getXScaling() const override { return xScaling; }
    zkAxisScaling* getYScaling() const override { return yScaling; }
    zkAxisScaling* xScaling = nullptr;
    zkAxisScaling* yScaling = nullptr;
};

// Plot 0..400 across and 0..300 down. The category axis runs 0..items over its length, the
// value axis 0..100 (larger values higher up, as the axes leave an unreversed y axis).
struct zkBarChartFixture {
    zkUserSettings settings;
    zkStyleManager styles{&settings};
    std::unique_ptr<zkDataManager> data;
    zkAxisScaling x{&settings};
    zkAxisScaling y{&settings};
    std::unique_ptr<zkScaledBarChart> chart;

    // Appearance and the other "BarChart" arguments as a statement of shorts and floats.
    void make(short appearance = 0, std::vector<float> gaps = {}, bool horizontal = false)
    {
        zkAssign statement(&settings, zkFunction::kBarChart1D);
        statement.addShort(static_cast<short>(appearance | (horizontal ? 8 : 0)));
        for (float g : gaps)
            statement.addFloat(g);
        make(statement);
    }

    void make(zkAssign& statement)
    {
        chart = std::make_unique<zkScaledBarChart>(&statement);
        data = std::make_unique<zkDataManager>(&settings);
        chart->setReferences(data.get(), nullptr, nullptr, &styles, nullptr, nullptr, nullptr,
                             nullptr);
        chart->xScaling = &x;
        chart->yScaling = &y;
    }

    // One text of values per series; "null" for a missing value.
    bool give(const std::vector<std::wstring>& series, double categories, bool reverseX = false,
              bool reverseY = true)
    {
        data->assign(zkDataTest::statement(settings, zkFunction::kChartData, series).get());
        if (!zkDataTest::setUp(*data, *chart->getBasicParameters()))
            return false;
        const float plot[4] = {0, 0, 400, 300};
        chart->setPlotBounds(plot);
        bool const horizontal = chart->getIsHorizontal();
        zkScale(horizontal ? y : x, 0, categories, 0, horizontal ? 300 : 400,
                horizontal ? reverseY : reverseX);
        zkScale(horizontal ? x : y, 0, 100, 0, horizontal ? 400 : 300,
                horizontal ? reverseX : reverseY);
        return true;
    }

    std::vector<float> rect(long series, long item) const
    {
        auto const k = static_cast<std::size_t>(series * chart->getMaxNumOfItems() + item);
        return {chart->getBarLeftDC()[k], chart->getBarTopDC()[k], chart->getBarRightDC()[k],
                chart->getBarBottomDC()[k]};
    }
};

#endif
