// SVG saves through the host: each file is read by xmllint and drawn by librsvg, and the
// drawing must show what the engine's own PNG of the same script shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "zkHostFolder.h"

namespace {

class SvgThroughHost : public zkHostFolder {
protected:
    void SetUp() override
    {
        for (char const* tool : {"xmllint", "rsvg-convert"})
            if (!haveTool(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps test installs it)";
        zkHostFolder::SetUp();
    }

    // Draws the script with a PNG and an SVG save of the same drawing added at its end.
    void draw(std::string script)
    {
        std::size_t const end = script.rfind("CloseDrawing()");
        ASSERT_NE(end, std::string::npos);
        // Plain names land beside the script.
        script.insert(end, "SaveAsPNGFile(\"own.png\";replace)\n"
                           "SaveAsSVGFile(\"chart.svg\";replace;\"????\";\"<T&>\")\n");
        run(script);
    }
    std::string svgText() const { return text("chart.svg"); }

    // The SVG is valid and librsvg draws it as the engine draws its PNG: every sampled point
    // that lies inside a region of one colour in the PNG (away from edges and text, where
    // the two rasterisers may place anti-aliasing differently) has that colour in the SVG's
    // rendering too.
    void expectSameDrawing(int minimumPoints)
    {
        std::string const text = svgText();
        for (unsigned char c : text)
            ASSERT_LT(c, 0x80) << "script texts reach the file only as references";
        EXPECT_EQ(std::system(("xmllint --noout --nonet '" + path("chart.svg") + "'").c_str()), 0);
        ASSERT_EQ(std::system(("rsvg-convert '" + path("chart.svg") + "' -o '" + path("svg.png") + "'").c_str()), 0);
        zkplatform::RgbaImage const own = decoded("own.png");
        zkplatform::RgbaImage const svg = decoded("svg.png");
        ASSERT_EQ(svg.width, own.width);
        ASSERT_EQ(svg.height, own.height);
        int const compared = compareFlatRegions(own, svg, 0, 4, 12);
        EXPECT_GE(compared, minimumPoints);
    }
};

// The smallest rectangle holding every strongly coloured pixel (a series' line or candle, not
// the black, white and grey of the frame, grid and texts): left, top, right, bottom.
std::array<int, 4> colouredBounds(zkplatform::RgbaImage const& image)
{
    std::array<int, 4> box = {image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int const r = channelAt(image, x, y, 0), g = channelAt(image, x, y, 1),
                      b = channelAt(image, x, y, 2);
            if (std::max({r, g, b}) - std::min({r, g, b}) < 150)
                continue;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                   std::max(box[3], y)};
        }
    return box;
}

// What the layers draw outside the plot area is cut there in the SVG as in the PNG: lines and
// candles beyond a fixed scale stop at the plot's edges instead of running over the title and
// the tick labels.
TEST_F(SvgThroughHost, DrawingsAreCutAtThePlotAreaAsInThePNG)
{
    struct Case {
        char const* name;
        std::string script;
        int minimumPoints;
    } const cases[] = {
        {"a line chart beyond its fixed scale",
         "OpenDrawing(400;300)\n"
         "ChartData(5 40 10 -15 12; 8 9 35 11 -20)\n"
         "LineChart()\n"
         "LineStyle(all;poly;6)\n"
         "Scaling(y;linear;0;20)\n"
         "TitleText(\"Values beyond the scale\")\n"
         "CloseDrawing()",
         1500},
        {"candles beyond a fixed scale",
         "OpenDrawing(640;480)\n"
         "ChartData(31 32 31.5 33 34 33.5 35 34.5 35.5 36;\n"
         "          29 30 29.8 31 32 31.5 32.5 33 33.8 34.2;\n"
         "          30.5 31.5 30 32.5 33.5 32 34.5 33.5 35 34.6;\n"
         "          29.5 30.6 31.2 31.2 32.4 33.3 32.6 34.4 33.9 35.2)\n"
         "CandlestickChart(shadow;;20;right;20;left)\n"
         "Scaling(y;linear;30;36)\n"
         "CloseDrawing()",
         3000},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(draw(c.script));
        EXPECT_NE(svgText().find("clip-path: url(#clipPath"), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(expectSameDrawing(c.minimumPoints));
        std::array<int, 4> const own = colouredBounds(decoded("own.png"));
        std::array<int, 4> const svg = colouredBounds(decoded("svg.png"));
        ASSERT_GE(own[2], own[0]);
        for (int edge = 0; edge < 4; ++edge)
            EXPECT_NEAR(svg[edge], own[edge], 2) << "edge " << edge;
    }
}

TEST_F(SvgThroughHost, TheBarChartExample)
{
    // The example without its own saves; only the two added here are written.
    std::string const text = exampleWithoutSaves("bar.zkg");
    ASSERT_NO_FATAL_FAILURE(draw(text));
    expectSameDrawing(2000);
    EXPECT_NE(svgText().find("<title>&#x003c;&#x0054;&#x0026;&#x003e;</title>"), std::string::npos);
}

TEST_F(SvgThroughHost, TitleLegendGradientClippedTextsAndTiles)
{
    // A picture of 20 x 10 (red left half, green right half) tiled into 55 x 25: the last
    // column and row of tiles are cut at the frame.
    zkplatform::RgbaImage tile;
    tile.width = 20;
    tile.height = 10;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            for (uint8_t v : {uint8_t(x < 10 ? 255 : 0), uint8_t(x < 10 ? 0 : 128), uint8_t(0), uint8_t(255)})
                tile.pixels.push_back(v);
    ASSERT_EQ(zkplatform::encodeImageFile(tile, zkplatform::kTypePNG, path("my tile.png")), zkplatform::kImageOk);
    std::string picture = path("my tile.png").substr(1);
    for (char& c : picture)
        if (c == '/')
            c = ':';
    ASSERT_NO_FATAL_FAILURE(draw("OpenDrawing(400;300)\n"
         "ChartData(50 62 72 75; 60 57 50 40; 30 33 36 39)\n"
         "BarChart()\n"
         "TitleText(\"Units by month <&>\";\"Three regions\")\n"
         "LegendTexts(\"North\";\"South\";\"East\")\n"
         "FillStyle(1;1 90 0 0 255 0 0 255 1 0 0 255 255)\n"
         "AddClipRect(1;40;200;120;40)\n"
         "AddText(20;230;\"Clipped <text> & more\";Helvetica;28;bold;0 128 0)\n"
         "AddClipReset()\n"
         "AddText(20;290;\"Free\";Helvetica;12;plain;black)\n"
         "AddPicture(250;200;55;25;file;\"" + picture + "\";;tile)\n"
         "AddPicture(320;200;60;40;resource;\"5\")\n"
         "CloseDrawing()"));
    expectSameDrawing(1500);
    std::string const text = svgText();
    EXPECT_NE(text.find("<linearGradient id=\"lg1\""), std::string::npos);
    // The clipped text names the clip path of its clip statement, the one holding a path.
    std::size_t const region = text.find("<path id=\"path1\"");
    ASSERT_NE(region, std::string::npos);
    std::string const opening = "<clipPath id=\"";
    std::size_t const start = text.rfind(opening, region) + opening.size();
    std::string const id = text.substr(start, text.find('"', start) - start);
    EXPECT_NE(text.find("style=\"clip-path: url(#" + id + "); font-family: "), std::string::npos);
    EXPECT_NE(text.find("<svg x=\"250\" y=\"200\" width=\"55\" height=\"25\" viewBox=\"250 200 55 25\">"),
              std::string::npos);
    EXPECT_EQ(text.find("Clipped"), std::string::npos);
    // The picture is named by an absolute file: address, its blank percent-encoded.
    std::string address;
    for (char c : "file://" + path("my%20tile.png"))
        address += "&#x00" + std::string(1, "0123456789abcdef"[(c >> 4) & 0xF]) + "0123456789abcdef"[c & 0xF] + ";";
    EXPECT_NE(text.find("xlink:href=\"" + address + "\""), std::string::npos);
    // A built-in gradient picture is a gradient-filled rectangle.
    EXPECT_NE(text.find("\td=\"M 320 200 H 380 V 240 H 320 Z\" \n\tstyle=\"fill: url(#lg"), std::string::npos);
}

} // namespace
