// Connecting lines of category bar charts drawn from whole scripts: the points of each line
// against the bars it joins, per line shape, across missing values and as shadows.
#include "../../Core/Sources/zkChartScriptTestSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkLine2D_OLD.h"
#include "zkPath2D_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Points = std::vector<std::vector<float>>;

// Holds plain coordinates copied out of a drawing, so it outlives the drawing it came from. A
// member stays empty if its layer or shape was not drawn, which the tests use to show that lines
// are absent. A missing value adds no entry to bars, so the index there counts drawn bars and not
// categories: 30 null 50 gives two entries, and the second belongs to the third category.
struct Drawn {
    std::vector<std::vector<float>> bars; // left, top, right, bottom of each bar of series 0
    std::vector<Points> paths;            // the series lines of the line layer, in order
    Points base;                          // the base line's two points
    std::vector<Points> shadowPaths;
    Points shadowBase;
};

Points pointsOf(const zkPath2D_OLD& path)
{
    Points points;
    for (long k = 0; k < path.getNumOfPoints(); ++k) {
        float p[2];
        path.getNthPoint(k, p);
        points.push_back({p[0], p[1]});
    }
    return points;
}

// Tells the lines apart by the class of the shape: a path is the line of a series, a zkLine2D_OLD
// is the base line. Paths are appended while the base line is overwritten, so with several layers
// the paths add up and the last base line read remains. A shape of another class is passed over.
void readLines(const zkLayer_OLD* layer, std::vector<Points>& paths, Points& base)
{
    for (long k = 0; k < layer->getNumOfShapes(); ++k) {
        if (auto const* path = dynamic_cast<const zkPath2D_OLD*>(layer->getShape(k)))
            paths.push_back(pointsOf(*path));
        else if (auto const* line = dynamic_cast<const zkLine2D_OLD*>(layer->getShape(k))) {
            float p1[2], p2[2];
            line->getP1(p1);
            line->getP2(p2);
            base = {{p1[0], p1[1]}, {p2[0], p2[1]}};
        }
    }
}

// The drawing lives only inside this call, hence the copying into Drawn before it returns.
// Failures are reported with EXPECT because ASSERT needs a function returning void; after a script
// error the reading goes on with whatever layers there are.
Drawn draw(const std::wstring& statements)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\n" + statements + L"\nCloseDrawing()");
    Drawn d;
    EXPECT_FALSE(drawing.isError()) << statements;
    const zkLayerManager* layers = drawing.getLayerManager();
    for (long i = 0; layers && i < layers->getNumOfLayers(); ++i) {
        const zkLayer_OLD* layer = layers->getLayer(i);
        // The sub type is the series index. Only series 0 is read here, whereas the line layers
        // below are taken whatever their sub type.
        if (layers->getTypeID(i) == zkLayer_OLD::kSeriesBars && layers->getSubTypeID(i) == 0) {
            for (auto const& path : zkPathsOf(layer)) {
                EXPECT_NE(path, nullptr) << statements;
                // EXPECT does not leave the loop, so a null path has to be skipped before it is
                // dereferenced.
                if (!path)
                    continue;
                auto const xs = path->getX();
                auto const ys = path->getY();
                // The box is taken from the extremes of the outline's points, so it does not
                // depend on the point at which the outline starts. Since y grows downwards, the
                // smallest y is the top.
                d.bars.push_back({*std::min_element(xs.begin(), xs.end()),
                                  *std::min_element(ys.begin(), ys.end()),
                                  *std::max_element(xs.begin(), xs.end()),
                                  *std::max_element(ys.begin(), ys.end())});
            }
        } else if (layers->getTypeID(i) == zkLayer_OLD::kSeriesLines) {
            readLines(layer, d.paths, d.base);
        } else if (layers->getTypeID(i) == zkLayer_OLD::kSeriesLineShadows) {
            readLines(layer, d.shadowPaths, d.shadowBase);
        }
    }
    return d;
}

void expectPoints(const Points& got, const Points& expected, const std::wstring& what)
{
    // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, and the calling test carries on.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k][0], expected[k][0], 1e-3) << what << " point " << k;
        EXPECT_NEAR(got[k][1], expected[k][1], 1e-3) << what << " point " << k;
    }
}

// The base line takes line style 1, the line of the first series style 2.
constexpr const wchar_t* kStyles = L"BarChartOptions(on)\nLineStyle(1;poly;1;black)\n";

TEST(BarChartConnectingLines, LinesRunAlongTheValueEndsAndJoinTheBarsByTheirShape)
{
    // Bars 0 and 2 stand up, bar 1 hangs down: the line dips to its lower end.
    std::wstring const data = L"ChartData(30 -20 50)\nBarChart()\n";
    // This first drawing supplies the bar edges from which the expected points of all shapes are
    // built, so no pixel position is written into the test.
    Drawn const plain = draw(data + kStyles + L"LineStyle(2;poly;1;black)");
    ASSERT_EQ(plain.bars.size(), 3u);
    auto const& b = plain.bars;
    // The value end is the top edge (index 1) of the standing bars 0 and 2, but the bottom edge
    // (index 3) of bar 1 with its -20.
    float const v[3] = {b[0][1], b[1][3], b[2][1]};
    // The middle of the gap between two neighbouring bars, where the step and jump lines change
    // height.
    float const h01 = 0.5f * (b[0][2] + b[1][0]);
    float const h12 = 0.5f * (b[1][2] + b[2][0]);
    // Every bar adds its left and right corner at the value end, so poly has 3 * 2 = 6 points.
    // Step and jump add two points in each of the two gaps, one at the old height and one at the
    // new, which makes 10; both shapes expect the same points.
    struct Case {
        const wchar_t* shape;
        Points points;
    } const cases[] = {
        {L"poly", {{b[0][0], v[0]}, {b[0][2], v[0]}, {b[1][0], v[1]}, {b[1][2], v[1]},
                   {b[2][0], v[2]}, {b[2][2], v[2]}}},
        {L"step", {{b[0][0], v[0]}, {b[0][2], v[0]}, {h01, v[0]}, {h01, v[1]}, {b[1][0], v[1]},
                   {b[1][2], v[1]}, {h12, v[1]}, {h12, v[2]}, {b[2][0], v[2]}, {b[2][2], v[2]}}},
        {L"jump", {{b[0][0], v[0]}, {b[0][2], v[0]}, {h01, v[0]}, {h01, v[1]}, {b[1][0], v[1]},
                   {b[1][2], v[1]}, {h12, v[1]}, {h12, v[2]}, {b[2][0], v[2]}, {b[2][2], v[2]}}},
    };
    for (const Case& c : cases) {
        Drawn const d = draw(data + kStyles + L"LineStyle(2;" + c.shape + L";1;black)");
        ASSERT_EQ(d.paths.size(), 1u) << c.shape;
        expectPoints(d.paths[0], c.points, c.shape);
        // The base line lies at the base of the first bar, from the first bar to the last.
        expectPoints(d.base, {{b[0][0], b[0][3]}, {b[2][2], b[0][3]}}, c.shape);
    }
    // A smooth connector leaves and meets the bars level with their value ends.
    Drawn const smooth = draw(data + kStyles + L"LineStyle(2;smooth;1;black)");
    ASSERT_EQ(smooth.paths.size(), 1u);
    Points const& s = smooth.paths[0];
    // The number of points on the curves is left open beyond this minimum, so only the ends of the
    // line are compared with the bars.
    ASSERT_GE(s.size(), 4u);
    EXPECT_NEAR(s.front()[0], b[0][0], 1e-3);
    EXPECT_NEAR(s.back()[0], b[2][2], 1e-3);
    EXPECT_NEAR(s.back()[1], v[2], 1e-3);
}

TEST(BarChartConnectingLines, MissingValuesAreBridgedAndALastMissingValueDropsTheLine)
{
    std::wstring const styles = std::wstring(kStyles) + L"LineStyle(2;poly;1;black)";
    Drawn const d = draw(L"ChartData(30 null 50)\nBarChart()\n" + styles);
    // The null leaves two bars, so b[1] is the bar of the value 50. The line runs from the right
    // corner of the first bar straight to the left corner of that one.
    ASSERT_EQ(d.bars.size(), 2u);
    ASSERT_EQ(d.paths.size(), 1u);
    auto const& b = d.bars;
    expectPoints(d.paths[0], {{b[0][0], b[0][1]}, {b[0][2], b[0][1]}, {b[1][0], b[1][1]},
                              {b[1][2], b[1][1]}},
                 L"bridged");

    Drawn const open = draw(L"ChartData(30 50 null)\nBarChart()\n" + styles);
    // Here the gap is at the end, with no later bar to join. The line of the series disappears as
    // a whole, while the base line keeps its two points.
    EXPECT_TRUE(open.paths.empty());
    EXPECT_EQ(open.base.size(), 2u);

    // Without the option there are no lines at all.
    Drawn const off = draw(L"ChartData(30 50)\nBarChart()\nLineStyle(all;poly;1;black)");
    // A visible style for all lines is not enough to bring them out; BarChartOptions(on), which
    // kStyles contains, is what switches them on.
    EXPECT_TRUE(off.paths.empty());
    EXPECT_TRUE(off.base.empty());
}

TEST(BarChartConnectingLines, ShadowsAreTheLinesMovedByTheShadowOffsets)
{
    Drawn const d = draw(L"ChartData(30 50;20 10)\nBarChart(shadow)\n" + std::wstring(kStyles) +
                         L"LineStyle(2;step;1;black)\nLineStyle(3;poly;1;black)");
    ASSERT_EQ(d.paths.size(), 2u);
    ASSERT_EQ(d.shadowPaths.size(), 2u);
    ASSERT_EQ(d.shadowBase.size(), 2u);
    // The offset is measured on the base line and then applied to the lines of both series, so the
    // test also shows that all of them are moved by the same amount.
    float const dx = d.shadowBase[0][0] - d.base[0][0];
    float const dy = d.shadowBase[0][1] - d.base[0][1];
    // With an offset of zero, shadows lying exactly on their lines would pass the comparison
    // below.
    EXPECT_TRUE(dx != 0.0f || dy != 0.0f);
    for (std::size_t p = 0; p < 2; ++p) {
        Points moved = d.paths[p];
        for (auto& point : moved) {
            point[0] += dx;
            point[1] += dy;
        }
        expectPoints(d.shadowPaths[p], moved, L"shadow " + std::to_wstring(p));
    }
}

} // namespace
