// The contour plot in whole scripts: its statements and options, its levels, the layers it
// adds (mesh, outlines, lines, points, symbols, labels) and the errors that stop it, in
// English and in German.
#include "../../../zkChartScriptSupport.h"
#include "../../Core/Sources/zkSeriesChartTestSupport.h"

#include "zkAxisScaling.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkContourPlot.h"
#include "zkPath2D_OLD.h"
#include "zkView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using zkGRAPH::zkContourMesh;
using zkGRAPH::zkContourPlot;
using zkGRAPH::zkPoint2D;

namespace {

// x, y and z of one item per vertex of the sample mesh, z a hill of height 100 at (7.5, 8.5)
// whose highest vertex is vertex 7 and whose slopes reach the border at 33 to 55; each height
// given as (z - shift) * scale.
std::wstring peakData(std::size_t count = 16, double far = 0.0, double scale = 1.0,
                      double shift = 0.0)
{
    // A default-constructed mesh already supplies the sample vertices, so the data given to the
    // script and the vertices that the tests compare with come from one source.
    zkContourMesh mesh;
    std::vector<zkPoint2D> const vertices = mesh.getTestVertices();
    std::wostringstream xs, ys, zs;
    for (std::size_t i = 0; i < count; ++i) {
        // A nonzero far moves item 0 alone, to (far, far). The modulo lets count go past 16: item
        // 16 repeats the place of item 0, item 17 that of item 1, and their heights repeat as well
        // because z depends only on x and y.
        double const x = far != 0.0 && i == 0 ? far : vertices[i % 16].getX();
        double const y = far != 0.0 && i == 0 ? far : vertices[i % 16].getY();
        double const z =
            100.0 * std::exp(-((x - 7.5) * (x - 7.5) + (y - 8.5) * (y - 8.5)) / 60.0);
        xs << (i ? L" " : L"") << x;
        ys << (i ? L" " : L"") << y;
        // The shift comes off before the scaling so that large scales stay finite. With shift 50
        // and scale 3.5e306 a height of 98 becomes 1.68e308, which a double still holds, while 98
        // * 3.5e306 would overflow. The stream writes six significant digits, so the chart sees
        // slightly rounded values.
        zs << (i ? L" " : L"") << (z - shift) * scale;
    }
    return xs.str() + L";" + ys.str() + L";" + zs.str();
}

// Adds to the script fixture a run that must succeed, typed access to the frame and its plot, and
// a view of the layers by type and series.
struct ContourScript : zkChartScript {
    // Only for scripts that must draw, since it asserts that the drawing has no error. Scripts
    // meant to fail call runChart directly. The ASSERT leaves only this method, so the calling
    // test goes on after a failure here.
    void run(const std::wstring& statements, const std::wstring& kind = L"ContourPlot()",
             const std::wstring& data = peakData())
    {
        runChart(data, statements, kind);
        ASSERT_FALSE(drawing->isError()) << message();
    }
    zkChart* frame() const { return dynamic_cast<zkChart*>(drawing->getView()->getObject(0)); }
    // Null when the first object of the view is no chart frame or when the frame holds another
    // kind of chart. The pointer belongs to the current drawing, so tests fetch it again after
    // each run.
    zkContourPlot* plot() const
    {
        return frame() ? dynamic_cast<zkContourPlot*>(frame()->getChart()) : nullptr;
    }
    // Layers below the axes and grids, as type * 10 + series.
    std::vector<long> order() const
    {
        // The layer order is kept. Series 1 of a type 3 would read 31, and dividing by 10 gives
        // the type back as long as the series stays below 10.
        std::vector<long> types;
        for (long i = 0; i < layers()->getNumOfLayers(); ++i)
            if (layers()->getTypeID(i) <= zkLayer_OLD::kSeriesLabels)
                types.push_back(layers()->getTypeID(i) * 10 + layers()->getSubTypeID(i));
        return types;
    }
    // Matches type and series together, so kSeriesLines * 10 counts the line layers of series 0
    // only.
    long count(long typeAndSeries) const
    {
        auto const types = order();
        return static_cast<long>(std::count(types.begin(), types.end(), typeAndSeries));
    }
};

// The flags can be given by name, joined with a plus sign, or as a number: 127 turns on all three.
// The options that other charts know must stay false even then, and the second argument changes
// none of the flags checked here.
TEST_F(ContourScript, TheStatementKeepsShadowLabelAndSymbolOnly)
{
    struct Case {
        std::wstring kind;
        bool shadow, label, symbol;
    } const cases[] = {
        {L"ContourPlot()", false, false, false},
        {L"ContourPlot(symbol+label)", false, true, true},
        {L"ContourPlot(127;on)", true, true, true},
        {L"ContourPlot(shadow;off)", true, false, false},
    };
    for (Case const& c : cases) {
        run(L"", c.kind);
        zkContourPlot* p = plot();
        ASSERT_NE(p, nullptr) << c.kind;
        EXPECT_EQ(zkChart::kContourPlot, p->getID());
        EXPECT_EQ(c.shadow, p->getHasShadow()) << c.kind;
        EXPECT_EQ(c.label, p->getHasLabel()) << c.kind;
        EXPECT_EQ(c.symbol, p->getHasSymbol()) << c.kind;
        EXPECT_FALSE(p->getIsHorizontal() || p->getIsStacked() || p->getIsProportional() ||
                     p->getIsOval())
            << c.kind;
    }
}

// The last case runs two statements. The second has only empty arguments and must bring back every
// default, which shows that a statement replaces the earlier options as a whole and does not merge
// with them.
TEST_F(ContourScript, EveryOptionsStatementSetsAllSixOptions)
{
    struct Case {
        std::wstring options;
        std::vector<double> levels;
        short mesh;
        double smoothness;
        long subdivisions, method;
        double distance;
    } const cases[] = {
        {L"ContourPlotOptions(20 40 60)", {20, 40, 60}, 0, 1.0, 0, 1, 2.0},
        {L"ContourPlotOptions(70 10;1;0.5;2;3;4)", {70, 10}, 1, 0.5, 2, 3, 4.0},
        {L"ContourPlotOptions(70 10;2;0;1;2;0)\nContourPlotOptions(;;;;;)", {}, 0, 1.0, 0, 1, 2.0},
    };
    for (Case const& c : cases) {
        run(c.options);
        zkContourPlot* p = plot();
        ASSERT_NE(p, nullptr) << c.options;
        // Without given levels the plot picks its own from the heights, so there is no fixed list
        // to compare with. Given levels must keep the order of the statement: 70 before 10 is not
        // sorted.
        if (!c.levels.empty()) {
            EXPECT_EQ(c.levels, p->getContourValues()) << c.options;
        }
        EXPECT_EQ(c.mesh, p->getMeshDisplay()) << c.options;
        EXPECT_NEAR(c.smoothness, p->getLineSmoothness(), 1e-6) << c.options;
        EXPECT_EQ(c.subdivisions, p->getMaxNumOfSubdivisions()) << c.options;
        EXPECT_EQ(c.method, p->getInterpolationMethod()) << c.options;
        EXPECT_NEAR(c.distance, p->getMinimumPointDistance(), 1e-6) << c.options;
    }
}

TEST_F(ContourScript, AutomaticLevelsAreTheMajorValuesOfTheHeights)
{
    run(L"");
    std::vector<double> const& levels = plot()->getContourValues();
    ASSERT_GE(levels.size(), 3u);
    EXPECT_LE(levels.size(), 31u);
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_GT(levels[i], levels[i - 1]);
    // Each level owns one entry in the contour lines, at the same index, even when nothing is
    // drawn for it.
    EXPECT_EQ(levels.size(), plot()->getContourLines().size());
    // The mesh is not drawn without the option: every line layer is a contour line.
    long drawn = 0;
    // A level that no height reaches has no segments and adds no layer, so only lines with
    // segments are counted against the line layers.
    for (auto const& line : plot()->getContourLines())
        drawn += line.getSegments().empty() ? 0 : 1;
    EXPECT_EQ(drawn, count(zkLayer_OLD::kSeriesLines * 10));
}

// The heights run from 33 to 98; the axes show only where the points lie.
TEST_F(ContourScript, TheAxesSpanTheXAndYValuesButNotTheHeights)
{
    run(L"");
    struct Case {
        zkAxisScaling const* scaling;
        double lowest, highest;
    } const cases[] = {
        {plot()->getXScaling(), 0.6, 13.8},
        {plot()->getYScaling(), 1.1, 15.25},
    };
    // The bound of 20 tells the two cases apart: x and y end at 13.8 and 15.25, while an axis that
    // also took in the heights would have to reach at least 98.
    for (Case const& c : cases) {
        ASSERT_NE(c.scaling, nullptr);
        EXPECT_LE(c.scaling->getMinUC(), c.lowest);
        EXPECT_GE(c.scaling->getMaxUC(), c.highest);
        EXPECT_LT(c.scaling->getMaxUC(), 20.0);
    }
}

TEST_F(ContourScript, LinesCloseAroundThePeakAndEndOnTheBorder)
{
    // The border heights lie between 33 and 55. Level 80 is above all of them and can only form a
    // ring, while 40 falls among them and must run out over the border. The lines follow the
    // statement, so index 0 is level 80.
    run(L"ContourPlotOptions(80 40)");
    auto const& lines = plot()->getContourLines();
    ASSERT_EQ(2u, lines.size());
    ASSERT_EQ(1u, lines[0].getSegments().size());
    EXPECT_TRUE(lines[0].getSegments()[0].getIsClosed()) << "80 rings the peak";
    ASSERT_FALSE(lines[1].getSegments().empty());
    for (auto const& segment : lines[1].getSegments())
        EXPECT_FALSE(segment.getIsClosed()) << "40 leaves the mesh";
    // The ring lies around the highest vertex, where it stands in the plot.
    double const centre[2] = {plot()->getMesh().getVerticesX()[7],
                              plot()->getMesh().getVerticesY()[7]};
    // Entries 0 and 2 serve as the left and right limits of the plot area.
    float plotBounds[4];
    plot()->getPlotBounds(plotBounds);
    EXPECT_GT(centre[0], plotBounds[0]);
    EXPECT_LT(centre[0], plotBounds[2]);
    // Crossings of a ray from the centre with the ring: odd inside.
    auto const& ring = lines[0].getSegments()[0].getPoints();
    // The index j trails i and starts at the last point, so the edge that closes the ring is
    // tested too.
    int crossings = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        // The ray runs towards larger x. Comparing both ends with the same strict sign counts a
        // corner lying exactly on the ray once where the ring passes through it. As spans is
        // evaluated first, the division below never sees two equal y values.
        bool const spans = (ring[i].getY() > centre[1]) != (ring[j].getY() > centre[1]);
        if (spans && centre[0] < (ring[j].getX() - ring[i].getX()) * (centre[1] - ring[i].getY()) /
                                         (ring[j].getY() - ring[i].getY()) +
                                     ring[i].getX())
            ++crossings;
    }
    EXPECT_EQ(1, crossings % 2);
}

// The mesh is the points' own: one vertex a point, where the axes place it, and the rings run
// as the sample's do in data units, counter-clockwise with y pointing up, though the page's y
// points down.
TEST_F(ContourScript, TheMeshIsThePointsOwnWithRingsTurningAsTheSamplesDo)
{
    run(L"ContourPlotOptions(50)");
    zkContourMesh const& mesh = plot()->getMesh();
    zkAxisScaling const* xs = plot()->getXScaling();
    zkAxisScaling const* ys = plot()->getYScaling();
    // Turns a page position back into data units, taking the scaling as linear: the image of 0 is
    // the offset and the distance to the image of 1 is the unit. If 0 maps to 100 and 1 to 120,
    // position 150 gives 2.5.
    auto dataX = [&](double d) { return (d - xs->mapValue(0.0)) / (xs->mapValue(1.0) - xs->mapValue(0.0)); };
    // The unit is negative here because the page's y points down, and dividing by it turns the
    // direction back.
    auto dataY = [&](double d) { return (d - ys->mapValue(0.0)) / (ys->mapValue(1.0) - ys->mapValue(0.0)); };
    std::vector<zkPoint2D> const points = mesh.getTestVertices();
    ASSERT_EQ(points.size(), mesh.getVerticesX().size());
    for (std::size_t v = 0; v < points.size(); ++v) {
        EXPECT_NEAR(points[v].getX(), dataX(mesh.getVerticesX()[v]), 1e-3) << v;
        EXPECT_NEAR(points[v].getY(), dataY(mesh.getVerticesY()[v]), 1e-3) << v;
    }
    auto const& rings = mesh.getNeighborVertices();
    // A ring holds the neighbours of one vertex in turning order and may end early with -1. Only
    // consecutive pairs are tested; the step from the last neighbour back to the first is left
    // out.
    for (std::size_t v = 0; v < rings.size(); ++v)
        for (std::size_t k = 0; k + 1 < rings[v].size() && rings[v][k + 1] != -1; ++k) {
            zkPoint2D const& o = points[v];
            zkPoint2D const& a = points[static_cast<std::size_t>(rings[v][k])];
            zkPoint2D const& b = points[static_cast<std::size_t>(rings[v][k + 1])];
            // The cross product of the directions to two successive neighbours is positive for a
            // counter-clockwise turn: o (0,0), a (1,0), b (0,1) gives 1, and with a and b swapped
            // -1. It uses data units, as page positions would flip the sign.
            EXPECT_GT((a.getX() - o.getX()) * (b.getY() - o.getY()) - (a.getY() - o.getY()) * (b.getX() - o.getX()), 0.0)
                << "vertex " << v << " at " << k;
        }
    EXPECT_LT(ys->mapValue(1.0), ys->mapValue(0.0)) << "the page's y points down";
}

TEST_F(ContourScript, ALevelOutsideTheHeightsAddsNoLayerAndTheNextLinesFollow)
{
    // The heights lie between 33 and 98, so -5 and 500 miss them while 50 and 45 are crossed. All
    // four levels keep their index, but only two add a line layer.
    run(L"ContourPlotOptions(-5 50 500 45)");
    auto const& lines = plot()->getContourLines();
    ASSERT_EQ(4u, lines.size());
    EXPECT_TRUE(lines[0].getSegments().empty());
    EXPECT_TRUE(lines[2].getSegments().empty());
    EXPECT_EQ(2, count(zkLayer_OLD::kSeriesLines * 10));
    // One layer of contour points after the lines, every point of both lines in it.
    std::vector<long> indices = indicesOf(zkLayer_OLD::kSeriesSymbols);
    ASSERT_EQ(1u, indices.size());
    // getPoints appends to the vector, so one vector gathers the points of all lines. The empty
    // lines contribute nothing.
    std::vector<zkPoint2D> points;
    for (auto const& line : lines)
        line.getPoints(points);
    EXPECT_EQ(static_cast<long>(points.size()),
              layers()->getLayer(indices[0])->getNumOfShapes());
}

// The second option chooses the display: 0 draws neither, 1 the mesh, 2 the mesh and the outlines
// of the sub-triangles.
TEST_F(ContourScript, MeshDisplayAddsTheMeshAndTheOutlines)
{
    struct Case {
        std::wstring options;
        long meshLayers;
        bool outlines;
    } const cases[] = {
        {L"ContourPlotOptions(50;0)", 0, false},
        {L"ContourPlotOptions(50;1)", 1, false},
        {L"ContourPlotOptions(50;2)", 1, true},
        {L"ContourPlotOptions(50;2;;1)", 1, true},
    };
    for (Case const& c : cases) {
        run(c.options);
        // The number of outlines depends on the subdivisions, so it is taken from the contour line
        // itself and not written into the cases.
        std::vector<zkGRAPH::zkPath2D> outlines;
        plot()->getContourLines()[0].getTestSubTriangles(outlines);
        // The final 1 is the contour line at level 50. Display 1 thus gives 1 + 0 + 1 = 2 line
        // layers, and display 2 adds one layer for each outline.
        std::size_t const expected =
            static_cast<std::size_t>(c.meshLayers) + (c.outlines ? outlines.size() : 0) + 1;
        EXPECT_EQ(expected, indicesOf(zkLayer_OLD::kSeriesLines).size()) << c.options;
        EXPECT_EQ(c.outlines, !outlines.empty()) << c.options;
    }
    // The mesh comes first and reaches every vertex.
    run(L"ContourPlotOptions(50;1)");
    std::vector<long> lineLayers = indicesOf(zkLayer_OLD::kSeriesLines);
    ASSERT_EQ(2u, lineLayers.size());
    zkPathPoints const mesh = zkPointsOf(layers()->getLayer(lineLayers[0])->getShape(0));
    auto const& xs = plot()->getMesh().getVerticesX();
    auto const& ys = plot()->getMesh().getVerticesY();
    ASSERT_EQ(16u, xs.size());
    for (std::size_t v = 0; v < xs.size(); ++v) {
        // Every vertex is looked up among all path points, because the order in which the mesh
        // path visits them is not fixed by this test.
        bool found = false;
        for (auto const& point : mesh.points)
            found = found || (std::fabs(point.first - xs[v]) < 0.01 && std::fabs(point.second - ys[v]) < 0.01);
        EXPECT_TRUE(found) << "vertex " << v;
    }
}

TEST_F(ContourScript, LabelsNumberTheItemsAndSymbolsMarkThem)
{
    run(L"ContourPlotOptions(50)", L"ContourPlot(label+symbol)");
    std::vector<long> labels = indicesOf(zkLayer_OLD::kSeriesLabels);
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ(16, layers()->getLayer(labels[0])->getNumOfShapes());
    // The item symbols come after the contour points.
    EXPECT_EQ(2u, indicesOf(zkLayer_OLD::kSeriesSymbols).size());

    // The plot keeps the shadow option, yet no layer may come from it: only lines and contour
    // points remain.
    run(L"ContourPlotOptions(50)", L"ContourPlot(shadow)");
    EXPECT_TRUE(indicesOf(zkLayer_OLD::kSeriesLabels).empty());
    // Dividing by 10 drops the series and leaves the layer type.
    for (long type : order())
        EXPECT_TRUE(type / 10 == zkLayer_OLD::kSeriesLines || type / 10 == zkLayer_OLD::kSeriesSymbols)
            << "no shadow layer: " << type;
}

TEST_F(ContourScript, ErrorsStopTheScriptInEnglishAndGerman)
{
    // The second case has enough items but all three lie on the line y = x, so they span no
    // triangle. A scale of 0 makes every height 0, and then even a given level of 0 fails.
    struct Case {
        std::wstring data, statements;
        short code;
        const wchar_t* english;
        const wchar_t* german;
        // Cases that name no place expect this one. It is compared for code 1170 only and has no
        // meaning for the other codes.
        const wchar_t* where = L"zkContourPlot/setUpMesh/2";
    } const cases[] = {
        {L"1 2;1 2;5 6", L"ContourPlot()", 1170, L"Not enough data.", L"Zu wenig Diagrammdaten."},
        {L"1 2 3;1 2 3;5 6 7", L"ContourPlot()", 1170, L"Not enough data.", L"Zu wenig Diagrammdaten."},
        // The axes reach 1e15 and put the other fifteen points in one place: two places.
        {peakData(16, 1e15), L"ContourPlot()\nContourPlotOptions(50;;;;3)", 1170,
         L"Not enough data.", L"Zu wenig Diagrammdaten."},
        // Equal heights have no line at any level, given or automatic.
        {peakData(16, 0.0, 0.0), L"ContourPlot()", 1170, L"Not enough data.",
         L"Zu wenig Diagrammdaten.", L"zkContourPlot/calculateContourLines/1"},
        {peakData(16, 0.0, 0.0), L"ContourPlot()\nContourPlotOptions(0)", 1170,
         L"Not enough data.", L"Zu wenig Diagrammdaten.", L"zkContourPlot/calculateContourLines/1"},
        {peakData(), L"ContourPlot(128)", 1120, L"Value out of range.", L"Wert ausserhalb"},
        {peakData(), L"ContourPlot()\nContourPlotOptions(;3)", 1120, L"Value out of range.",
         L"Wert ausserhalb"},
        {peakData(), L"ContourPlot()\nContourPlotOptions(;;;11)", 1120, L"Value out of range.",
         L"Wert ausserhalb"},
        {peakData(), L"ContourPlot(0;0;1)", 1101, L"Too many arguments.", L"Zu viele Argumente."},
    };
    for (const Case& c : cases) {
        // The whole script goes in as the last argument, since some cases need a second statement
        // and others a faulty plot statement.
        runChart(c.data, L"", c.statements);
        ASSERT_TRUE(drawing->isError()) << c.statements;
        EXPECT_EQ(c.code, drawing->getError()->getErrorCode()) << c.statements;
        std::wstring const english =
            drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
        std::wstring const german =
            drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDGerman, L"13");
        // Searching for a part of the text lets a case give only the beginning of a message, as
        // the German ones for 1120 do.
        EXPECT_NE(english.find(c.english), std::wstring::npos) << english;
        EXPECT_NE(german.find(c.german), std::wstring::npos) << german;
        if (c.code == 1170) {
            std::wstring const details =
                drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"15");
            EXPECT_NE(details.find(c.where), std::wstring::npos) << details;
        }
    }
    // Items at the places of earlier ones add nothing: the first ones give the heights.
    run(L"ContourPlotOptions(80)", L"ContourPlot()", peakData(16));
    // Declared without a reference, so the segments are copied and can still be compared after the
    // next run has built another plot.
    auto const sixteen = plot()->getContourLines()[0].getSegments();
    // Items 16 to 19 repeat items 0 to 3, so the ring must keep the same number of points.
    run(L"ContourPlotOptions(80)", L"ContourPlot()", peakData(20));
    auto const twenty = plot()->getContourLines()[0].getSegments();
    ASSERT_EQ(1u, sixteen.size());
    ASSERT_EQ(1u, twenty.size());
    EXPECT_EQ(sixteen[0].getPoints().size(), twenty[0].getPoints().size());
}

// Heights near the largest a chart takes, whose differences exceed every double, draw the
// lines that the same heights drawn small do, by either way between the points.
TEST_F(ContourScript, HeightsNearTheLargestNumberDrawTheLinesOfSmallOnes)
{
    // Each string continues the options after the level: the first asks for method 1 without
    // subdivisions, the second for 2 subdivisions with method 3.
    for (std::wstring const way : {L";;;;1", L";;;2;3"}) {
        run(L"ContourPlotOptions(50" + way + L")");
        auto const small = plot()->getContourLines().at(0).getSegments();
        // Level 50 becomes (50 - 50) * 3.5e306 = 0. The heights run from about -5.95e307 to
        // 1.68e308, so their difference of about 2.3e308 is more than a double can hold.
        run(L"ContourPlotOptions(0" + way + L")", L"ContourPlot()", peakData(16, 0.0, 3.5e306, 50.0));
        auto const large = plot()->getContourLines().at(0).getSegments();
        // Without this check two empty results would agree and the loops below would compare
        // nothing.
        ASSERT_FALSE(small.empty()) << way;
        ASSERT_EQ(small.size(), large.size()) << way;
        for (std::size_t k = 0; k < small.size(); ++k) {
            ASSERT_EQ(small[k].getPoints().size(), large[k].getPoints().size()) << way << " " << k;
            for (std::size_t i = 0; i < small[k].getPoints().size(); ++i) {
                // Positions are compared, not heights: shifting and scaling all heights together
                // must leave each crossing where it was.
                EXPECT_NEAR(small[k].getPoints()[i].getX(), large[k].getPoints()[i].getX(), 1e-3) << way;
                EXPECT_NEAR(small[k].getPoints()[i].getY(), large[k].getPoints()[i].getY(), 1e-3) << way;
            }
        }
    }
}

TEST_F(ContourScript, ACopiedFrameDrawsTheSamePlot)
{
    // Mesh display and subdivisions are set to 1 while their defaults are 0, so a copy that fell
    // back to the defaults would be noticed.
    run(L"ContourPlotOptions(20 50;1;0;1)");
    zkChart copy(frame());
    ASSERT_FALSE(copy.isError());
    auto* copied = dynamic_cast<zkContourPlot*>(copy.getChart());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(plot()->getContourValues(), copied->getContourValues());
    EXPECT_EQ(1, copied->getMeshDisplay());
    EXPECT_EQ(1, copied->getMaxNumOfSubdivisions());
    // The copy must hold its calculated lines as well as its options, without a further run of the
    // script.
    EXPECT_EQ(plot()->getContourLines().size(), copied->getContourLines().size());
}

} // namespace
