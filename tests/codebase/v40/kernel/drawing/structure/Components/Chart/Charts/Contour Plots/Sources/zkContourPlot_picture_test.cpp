// Contour plots of the chart's own points, whole scripts saved as PNG and read back: on a
// grid, on scattered points, moved, scaled and in another order, with heights of any size and
// spread, the lines stand where the surface has their levels; too few points, points on one
// line and equal heights stop the drawing.
#include "zkAxisScaling.h"
#include "zkChart.h"
#include "zkContourPlot.h"
#include "zkDrawingOLD.h"
#include "zkError.h"
#include "zkLocalization.h"
#include "zkUserSettings.h"
#include "zkView.h"

#include "zkplatform/imageio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using zkGRAPH::zkContourPlot;

namespace {

namespace fs = std::filesystem;

struct Point {
    double x, y, z;
};
using Points = std::vector<Point>;
using Surface = std::function<double(double, double)>;

constexpr double kPi = 3.141592653589793;

// The example's survey points (examples/contour.zkg).
Points const kSurvey = {{4.4, 14, 51},    {6.7, 15.25, 46}, {6.9, 12.8, 73}, {2.1, 11.1, 55},
                        {9.5, 14.9, 47},  {13.2, 11.9, 48}, {10.3, 12.3, 69}, {6.8, 9.5, 98},
                        {3.3, 7.7, 74},   {0.6, 5.1, 37},   {5.3, 2.4, 50},  {8.45, 4.7, 77},
                        {11.5, 9.6, 75},  {13.8, 7.3, 50},  {12.9, 3.1, 38}, {11, 1.1, 33}};

Points grid(int n, double lo, double hi, Surface const& f)
{
    Points points;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double const x = lo + (hi - lo) * i / (n - 1), y = lo + (hi - lo) * j / (n - 1);
            points.push_back({x, y, f(x, y)});
        }
    return points;
}

// Points from a fixed generator, the same on every machine.
Points scattered(int n, double lo, double hi, Surface const& f)
{
    uint32_t state = 2027;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<double>(state >> 8) / 16777216.0;
    };
    Points points;
    for (int i = 0; i < n; ++i) {
        double const x = next();
        double const y = next();
        points.push_back({x, y, f(x, y)});
    }
    return points;
}

Points moved(Points points, double dx, double dy, double scale)
{
    for (Point& p : points) {
        p.x = (p.x + dx) * scale;
        p.y = (p.y + dy) * scale;
    }
    return points;
}

// Each height h as (h + before) * scale + after.
Points heights(Points points, double before, double scale, double after)
{
    for (Point& p : points)
        p.z = (p.z + before) * scale + after;
    return points;
}

Points reversed(Points points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

std::wstring numbers(Points const& points, double Point::*member)
{
    std::wostringstream text;
    text.precision(17);
    for (std::size_t i = 0; i < points.size(); ++i) {
        text << (i ? L" " : L"");
        if (std::isnan(points[i].*member))
            text << L"NULL";
        else
            text << points[i].*member;
    }
    return text.str();
}

// A drawing of the points' contour plot with straight lines of the levels in red, its plot
// area fixed on the page whatever the axes' labels, saved as a PNG.
struct Drawn {
    short code = 0;
    std::wstring message;
    zkplatform::RgbaImage png;
    // Where a point of the data lies in the picture, by the plot's own axes.
    double ax = 0, bx = 1, ay = 0, by = 1;
    std::vector<double> vertexX, vertexY;  // the mesh's vertices, in the picture
    std::vector<std::pair<std::size_t, std::size_t>> edges;

    double pixelX(double x) const { return ax + bx * x; }
    double pixelY(double y) const { return ay + by * y; }
    double dataX(double px) const { return (px - ax) / bx; }
    double dataY(double py) const { return (py - ay) / by; }
    bool isLine(int px, int py) const
    {
        if (px < 0 || py < 0 || px >= png.width || py >= png.height)
            return false;
        std::size_t const at = (std::size_t(py) * std::size_t(png.width) + std::size_t(px)) * 4;
        int const r = png.pixels[at], g = png.pixels[at + 1], b = png.pixels[at + 2];
        return std::max({r, g, b}) - std::min({r, g, b}) > 60;
    }
    bool isLineNear(double px, double py, int reach) const
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (isLine(int(std::lround(px)) + dx, int(std::lround(py)) + dy))
                    return true;
        return false;
    }
    long lineCount() const
    {
        long n = 0;
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x)
                n += isLine(x, y) ? 1 : 0;
        return n;
    }
};

Drawn drawContour(Points const& points, std::wstring const& levels, double lo, double hi)
{
    fs::path const folder = fs::temp_directory_path() / ("zkcontour-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    zkUserSettings settings;
    settings.setFilePath(folder.wstring());
    zkDrawingOLD drawing(&settings);
    std::wostringstream range;
    range << lo << L";" << hi;
    drawing.run(L"OpenDrawing(400;300)\nBackground(white;;0)\nOpenChart(60;30;300;240;on)\n"
                L"ChartData(" + numbers(points, &Point::x) + L";" + numbers(points, &Point::y) + L";" +
                numbers(points, &Point::z) + L")\nContourPlot()\nContourPlotOptions(" + levels +
                L";0;0)\nScaling(x;linear;" + range.str() + L")\nScaling(y;linear;" + range.str() +
                L")\nLineStyle(1;poly;2;red)\nCloseChart()\nSaveAsPNGFile(\"contour.png\";replace)\n"
                L"CloseDrawing()");
    Drawn d;
    if (drawing.isError()) {
        d.code = drawing.getError()->getErrorCode();
        d.message = drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
        fs::remove_all(folder);
        return d;
    }
    EXPECT_EQ(zkplatform::decodeImageFile((folder / "contour.png").string(), d.png), zkplatform::kImageOk);
    fs::remove_all(folder);
    auto* frame = dynamic_cast<zkChart*>(drawing.getView()->getObject(0));
    auto* plot = frame ? dynamic_cast<zkContourPlot*>(frame->getChart()) : nullptr;
    if (plot == nullptr) {
        ADD_FAILURE() << "no contour plot";
        return d;
    }
    d.ax = plot->getXScaling()->mapValue(0.0);
    d.bx = plot->getXScaling()->mapValue(1.0) - d.ax;
    d.ay = plot->getYScaling()->mapValue(0.0);
    d.by = plot->getYScaling()->mapValue(1.0) - d.ay;
    d.vertexX = plot->getMesh().getVerticesX();
    d.vertexY = plot->getMesh().getVerticesY();
    for (auto const& edge : plot->getMesh().getEdges())
        d.edges.emplace_back(std::size_t(edge.mVertex0), std::size_t(edge.mVertex1));
    return d;
}

// The height that the mesh gives the place of vertex k: the point's own z.
double heightAt(Points const& points, Drawn const& d, std::size_t k)
{
    double const x = d.dataX(d.vertexX[k]), y = d.dataY(d.vertexY[k]);
    Point const* nearest = &points.front();
    for (Point const& p : points)
        if (std::hypot(p.x - x, p.y - y) < std::hypot(nearest->x - x, nearest->y - y))
            nearest = &p;
    return nearest->z;
}

// Where the rings round (cx, cy) cross the rays from it, every 15 degrees out to rmax (data
// units): the middle of each run of line pixels along the ray. Runs less than three pixels
// apart are one line (its two halves where it bends at a point that has its level).
std::vector<std::vector<double>> ringRadii(Drawn const& d, double cx, double cy, double rmax)
{
    double const pixel = 1.0 / std::max(std::fabs(d.bx), std::fabs(d.by));
    double const step = 0.25 * pixel;
    std::vector<std::vector<double>> radii;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        double const a = degrees * kPi / 180;
        std::vector<std::pair<double, double>> runs;
        bool inside = false;
        for (double r = 0; r <= rmax; r += step) {
            bool const line = d.isLine(int(std::lround(d.pixelX(cx + r * std::cos(a)))),
                                       int(std::lround(d.pixelY(cy + r * std::sin(a)))));
            if (line && !inside) {
                if (!runs.empty() && r - runs.back().second < 3 * pixel)
                    runs.back().second = r;
                else
                    runs.emplace_back(r, r);
            }
            if (line)
                runs.back().second = r;
            inside = line;
        }
        std::vector<double> found;
        for (auto const& [from, to] : runs)
            found.push_back((from + to) / 2);
        radii.push_back(found);
    }
    return radii;
}

// Every picture's line pixels have a line pixel of the other within reach, and the two hold
// about as many.
void expectSameLines(Drawn const& a, Drawn const& b, std::string const& what)
{
    long missing = 0;
    for (Drawn const* from : {&a, &b}) {
        Drawn const& to = from == &a ? b : a;
        for (int y = 0; y < from->png.height; ++y)
            for (int x = 0; x < from->png.width; ++x)
                if (from->isLine(x, y) && !to.isLineNear(x, y, 2))
                    ++missing;
    }
    EXPECT_EQ(0, missing) << what << ": line pixels with no line near them in the other picture";
    EXPECT_NEAR(double(a.lineCount()), double(b.lineCount()), 0.1 * double(a.lineCount())) << what;
}

double bowl(double x, double y) { return x * x + y * y; }
double bowlAt3(double x, double y) { return (x - 3) * (x - 3) + (y - 3) * (y - 3); }

// Every edge of the mesh that a level crosses is crossed where the heights of its two ends,
// taken linearly, reach the level: the picture has a line there.
void expectLinesAtTheCrossings(Points const& points, Drawn const& d, std::vector<double> const& levels,
                               std::string const& what)
{
    std::vector<double> z(d.vertexX.size());
    for (std::size_t k = 0; k < z.size(); ++k)
        z[k] = heightAt(points, d, k);
    long crossings = 0;
    for (auto const& [i, j] : d.edges)
        for (double level : levels) {
            if (!((z[i] < level && level < z[j]) || (z[j] < level && level < z[i])))
                continue;
            double const t = (level - z[i]) / (z[j] - z[i]);
            ++crossings;
            EXPECT_TRUE(d.isLineNear(d.vertexX[i] + t * (d.vertexX[j] - d.vertexX[i]),
                                     d.vertexY[i] + t * (d.vertexY[j] - d.vertexY[i]), 2))
                << what << ": level " << level << " between vertices " << i << " and " << j;
        }
    EXPECT_GT(crossings, 0) << what;
}

} // namespace

// Rings of x² + y² (or of (x − 3)² + (y − 3)² round (3, 3)) at the levels 1, 2 and 3: on every
// ray each level is crossed once, between the radius where the surface has the level and the
// one where it has the level less the most that the mesh's straight triangles can raise it
// (for a bowl of curvature 2, the square of the largest circumradius: half the square of the
// grid's step), widened by the line's half-width.
TEST(ContourPictures, LinesStandWhereTheSurfaceHasTheirLevel)
{
    struct Case {
        std::string name;
        Points points;
        double lo, hi, cx, cy, rmax;
        std::vector<double> levels;
        double raise;
        // The heights and levels drawn are these times scale.
        double scale = 1;
    } const cases[] = {
        {"5 x 5 grid", grid(5, 1, 5, bowlAt3), 1, 5, 3, 3, 1.95, {1, 2, 3}, 0.5},
        {"21 x 21 grid", grid(21, -2, 2, bowl), -2, 2, 0, 0, 1.95, {1, 2, 3}, 0.02},
        {"21 x 21 grid, reversed", reversed(grid(21, -2, 2, bowl)), -2, 2, 0, 0, 1.95, {1, 2, 3}, 0.02},
        {"400 scattered points", scattered(400, -2, 2, bowl), -2, 2, 0, 0, 1.6, {0.25, 1, 2}, 0.12},
        {"21 x 21 grid, 1e-300 high", grid(21, -2, 2, bowl), -2, 2, 0, 0, 1.95, {1, 2, 3}, 0.02, 1e-300},
        // Given levels reach 9e99 at most.
        {"21 x 21 grid, 1e90 high", grid(21, -2, 2, bowl), -2, 2, 0, 0, 1.95, {1, 2, 3}, 0.02, 1e90},
    };
    for (Case const& c : cases) {
        std::wostringstream levels;
        levels.precision(17);
        for (double level : c.levels)
            levels << level * c.scale << L" ";
        Points const drawn = heights(c.points, 0, c.scale, 0);
        Drawn const d = drawContour(drawn, levels.str(), c.lo, c.hi);
        ASSERT_EQ(0, d.code) << c.name;
        ASSERT_EQ(300, d.png.height) << c.name;
        // Width 2 and the translucent points of size 3 on it, and a pixel of rounding.
        double const halfWidth = 3.0 / std::min(std::fabs(d.bx), std::fabs(d.by));
        std::vector<double> drawnLevels;
        for (double level : c.levels)
            drawnLevels.push_back(level * c.scale);
        expectLinesAtTheCrossings(drawn, d, drawnLevels, c.name);
        auto const radii = ringRadii(d, c.cx, c.cy, c.rmax);
        for (std::size_t ray = 0; ray < radii.size(); ++ray) {
            std::ostringstream seen;
            for (double r : radii[ray])
                seen << " " << r;
            ASSERT_EQ(c.levels.size(), radii[ray].size())
                << c.name << ", ray at " << ray * 15 << " degrees, lines at" << seen.str();
            for (std::size_t k = 0; k < c.levels.size(); ++k) {
                double const level = c.levels[k];
                EXPECT_LE(radii[ray][k], std::sqrt(level) + halfWidth)
                    << c.name << ", level " << level << ", ray at " << ray * 15 << " degrees";
                EXPECT_GE(radii[ray][k], std::sqrt(std::max(0.0, level - c.raise)) - halfWidth)
                    << c.name << ", level " << level << ", ray at " << ray * 15 << " degrees";
            }
        }
    }
}

// The example's sixteen points, the same in reverse order, moved by 10 with their axes and
// shrunk to a fifth with their axes: one and the same picture of lines, rings round the
// highest point (6.8, 9.5), which itself stays clear.
TEST(ContourPictures, TheLinesOfTheSamePointsStandStillWhateverTheirOrderAndFollowTheirAxes)
{
    std::wstring const levels = L"40 50 60 70 80 90";
    Drawn const example = drawContour(kSurvey, levels, 0, 16);
    ASSERT_EQ(0, example.code);
    expectLinesAtTheCrossings(kSurvey, example, {40, 50, 60, 70, 80, 90}, "the example");
    ASSERT_FALSE(example.isLineNear(example.pixelX(6.8), example.pixelY(9.5), 2));
    auto const rings = ringRadii(example, 6.8, 9.5, 2.5);
    for (std::size_t ray = 0; ray < rings.size(); ++ray)
        EXPECT_FALSE(rings[ray].empty()) << "ray at " << ray * 15 << " degrees: 90 rings the top";
    struct Case {
        std::string name;
        Points points;
        double lo, hi;
    } const cases[] = {
        {"in reverse order", reversed(kSurvey), 0, 16},
        {"moved by 10", moved(kSurvey, 10, 10, 1), 10, 26},
        {"a fifth", moved(kSurvey, 0, 0, 0.2), 0, 3.2},
        {"moved, reversed", reversed(moved(kSurvey, 10, 10, 1)), 10, 26},
    };
    for (Case const& c : cases) {
        Drawn const d = drawContour(c.points, levels, c.lo, c.hi);
        ASSERT_EQ(0, d.code) << c.name << ": " << std::string(d.message.begin(), d.message.end());
        expectLinesAtTheCrossings(c.points, d, {40, 50, 60, 70, 80, 90}, c.name);
        expectSameLines(example, d, c.name);
    }
}

// Levels and tracing work on the heights' own range: heights of any size, and heights whose
// spread is tiny beside their size, draw with automatic levels the lines of the same surface
// drawn at an ordinary size (a power of 1000 smaller, or less the part they share).
TEST(ContourPictures, HeightsOfAnySizeAndSpreadDrawTheLinesOfTheirSurface)
{
    struct Case {
        std::string name;
        Points drawn, like;
    } const cases[] = {
        {"1e-300 times", heights(kSurvey, 0, 1e-300, 0), kSurvey},
        {"1e-30 times", heights(kSurvey, 0, 1e-30, 0), kSurvey},
        {"1e40 times", heights(kSurvey, 0, 1e40, 0), heights(kSurvey, 0, 10, 0)},
        {"1e300 times", heights(kSurvey, 0, 1e300, 0), kSurvey},
        {"near the largest number, both signs", heights(kSurvey, -50, 3.5e306, 0),
         heights(kSurvey, -50, 3.5, 0)},
        {"1000 and 1e-10 times", heights(kSurvey, 0, 1e-10, 1000), heights(kSurvey, 0, 0.1, 0)},
        {"-1e200 and 1e190 times", heights(kSurvey, 0, 1e190, -1e200), heights(kSurvey, 0, 10, 0)},
    };
    for (Case const& c : cases) {
        Drawn const like = drawContour(c.like, L"", 0, 16);
        Drawn const d = drawContour(c.drawn, L"", 0, 16);
        ASSERT_EQ(0, like.code) << c.name;
        ASSERT_EQ(0, d.code) << c.name << ": " << std::string(d.message.begin(), d.message.end());
        EXPECT_GT(like.lineCount(), 2000) << c.name;
        expectSameLines(like, d, c.name);
    }
    // Given levels cross the edges where the heights, taken linearly, reach them.
    Points const square = {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}, {0.5, 0.5, 2.5}};
    Points const fine = heights(square, 0, 1e-10, 1000);
    Drawn const d = drawContour(fine, L"1000.00000000015 1000.00000000035", 0, 1);
    ASSERT_EQ(0, d.code) << std::string(d.message.begin(), d.message.end());
    expectLinesAtTheCrossings(fine, d, {1000.00000000015, 1000.00000000035}, "1000 + 1e-10 (1 2 3 4 2.5)");
}

// A ramp whose heights rise by one unit of the last place from one column of points to the
// next: its automatic levels are straight lines along the columns, between each two of them.
TEST(ContourPictures, HeightsAFewUnitsOfTheLastPlaceApartDrawTheirLines)
{
    for (double base : {1000.0, -1e300, 1e-300}) {
        double const ulp = std::nextafter(base, 2 * std::fabs(base)) - base;
        Points ramp;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                ramp.push_back({double(i), double(j), base + i * ulp});
        Drawn const d = drawContour(ramp, L"", 0, 3);
        ASSERT_EQ(0, d.code) << base << ": " << std::string(d.message.begin(), d.message.end());
        // The columns holding line pixels, on rows across the middle of the plot.
        auto columns = [&](int row) {
            std::vector<int> found;
            for (int x = int(d.pixelX(0)) + 3; x < int(d.pixelX(3)) - 3; ++x)
                if (d.isLine(x, row))
                    found.push_back(x);
            return found;
        };
        int const middle = int(d.pixelY(1.5));
        std::vector<int> const across = columns(middle);
        for (int gap = 0; gap < 3; ++gap)
            EXPECT_TRUE(std::any_of(across.begin(), across.end(), [&](int x) {
                return d.dataX(x) > gap + 0.1 && d.dataX(x) < gap + 0.9;
            })) << base << ": no line between columns " << gap << " and " << gap + 1;
        for (double y : {0.5, 1.0, 2.0, 2.5}) {
            std::vector<int> const row = columns(int(d.pixelY(y)));
            for (int x : row)
                EXPECT_TRUE(std::any_of(across.begin(), across.end(), [&](int a) { return std::abs(a - x) <= 2; }))
                    << base << ": a line leaves its column at x = " << d.dataX(x) << ", y = " << y;
            EXPECT_NEAR(double(across.size()), double(row.size()), 0.2 * double(across.size())) << base << ", y = " << y;
        }
    }
}

// Equal heights, or heights whose spread the numbers' rounding makes nothing, have no line at
// any level: the drawing stops with a message instead of saving an empty plot.
TEST(ContourPictures, EqualHeightsStopTheDrawing)
{
    Points const equal = heights(kSurvey, 0, 0, 5);
    Points tiny = kSurvey;
    for (std::size_t i = 0; i < tiny.size(); ++i)
        tiny[i].z = 1000 + 1e-14 * double(i % 3);
    Points const* const sets[] = {&equal, &tiny};
    for (std::wstring const levels : {L"", L"5", L"1000"}) {
        for (Points const* points : sets) {
            Drawn const d = drawContour(*points, levels, 0, 16);
            EXPECT_EQ(zkError::kNotEnoughData, d.code) << std::string(levels.begin(), levels.end());
            EXPECT_NE(std::wstring::npos, d.message.find(L"Not enough data."));
        }
    }
}

// Scattered points of the same surface in two orders draw the same lines.
TEST(ContourPictures, ScatteredPointsInAnotherOrderDrawTheSameLines)
{
    Points const points = scattered(400, -2, 2, bowl);
    Drawn const a = drawContour(points, L"0.5 1 2 3", -2, 2);
    Drawn const b = drawContour(reversed(points), L"0.5 1 2 3", -2, 2);
    ASSERT_EQ(0, a.code);
    ASSERT_EQ(0, b.code);
    EXPECT_GT(a.lineCount(), 1000);
    expectSameLines(a, b, "reversed");
}

// Without three places off one line there is no triangle: the drawing stops with a message
// instead of saving an empty plot. Items at one place are one point, and an invalid item is
// left out.
// Points of the line y = 0.3 x, each as near it as a double comes, some a rounding's width off
// it: placed in the drawing, the thin triangles between them are no wider than their places'
// rounding.
Points onALineWithinRounding()
{
    Points points;
    for (int k = 0; k < 40; ++k)
        points.push_back({k * 0.1, 0.3 * (k * 0.1) + 1e-17 * ((k * 7) % 3 - 1), static_cast<double>(k)});
    return points;
}

TEST(ContourPictures, TooFewPointsOrPointsOnOneLineStopTheDrawing)
{
    struct Case {
        std::string name;
        Points points;
    } const cases[] = {
        {"two points", {{0, 0, 1}, {1, 1, 2}}},
        {"three at two places", {{0, 0, 1}, {1, 1, 2}, {0, 0, 3}}},
        {"three in one place", {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}}},
        {"on a line", {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}}},
        {"a row of a grid", {{0, 2, 1}, {1, 2, 2}, {2, 2, 3}, {3, 2, 4}}},
        {"on a line within rounding", onALineWithinRounding()},
    };
    for (Case const& c : cases) {
        Drawn const d = drawContour(c.points, L"2.5", 0, 4);
        EXPECT_EQ(zkError::kNotEnoughData, d.code) << c.name;
        EXPECT_NE(std::wstring::npos, d.message.find(L"Not enough data.")) << c.name;
    }
    // Three places off one line are enough: one triangle. The first item at (0, 0) gives the
    // height there, so 2.5 runs from (0, 2) to (3, 1); with the later one's 9 it would not.
    // The items without a height or an x are no vertices.
    double const none = std::nan("");
    Drawn const d = drawContour({{0, 0, 1}, {2, 3, none}, {4, 0, 2}, {none, 1, 5}, {0, 4, 4}, {0, 0, 9}}, L"2.5", 0, 4);
    ASSERT_EQ(0, d.code);
    EXPECT_EQ(3u, d.vertexX.size());
    EXPECT_TRUE(d.isLineNear(d.pixelX(0.2), d.pixelY(1.9), 2));
    EXPECT_TRUE(d.isLineNear(d.pixelX(1.5), d.pixelY(1.5), 2));
    EXPECT_TRUE(d.isLineNear(d.pixelX(2.9), d.pixelY(1.05), 2));
    EXPECT_FALSE(d.isLineNear(d.pixelX(3.6), d.pixelY(0.2), 3));
}
