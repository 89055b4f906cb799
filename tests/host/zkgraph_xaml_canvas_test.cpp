// XAML and HTML-canvas saves through the host. The XAML document is read by xmllint; the
// canvas block is run by a headless chromium in a page that supplies the canvas, and the
// screenshot is compared with the engine's own PNG of the same script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "zkHostFolder.h"

namespace {

class MarkupThroughHost : public zkHostFolder {
protected:
    // The bar-chart example saved as PNG, XAML and HTML canvas.
    void drawBarChart()
    {
        std::string script = exampleWithoutSaves("bar.zkg");
        std::size_t const end = script.rfind("CloseDrawing()");
        ASSERT_NE(end, std::string::npos);
        script.insert(end, "SaveAsPNGFile(\"own.png\";replace)\n"
                           "SaveAsXAMLFile(\"chart.xaml\";replace)\n"
                           "SaveAsHTMLFile(\"chart.js\";replace)\n");
        run(script);
    }
};

TEST_F(MarkupThroughHost, TheBarChartAsXAMLIsAWellFormedFrameOfTheDrawingSize)
{
    if (!haveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed (scripts/install-deps test installs it)";
    ASSERT_NO_FATAL_FAILURE(drawBarChart());
    EXPECT_EQ(std::system(("xmllint --noout --nonet '" + path("chart.xaml") + "'").c_str()), 0);
    zkplatform::RgbaImage const own = decoded("own.png");
    std::string const canvas = "<Canvas Width=\"" + std::to_string(own.width) + "\" Height=\"" +
                               std::to_string(own.height) + "\">\n</Canvas>\n</Page>\n";
    std::string const document = text("chart.xaml");
    ASSERT_GE(document.size(), canvas.size());
    EXPECT_EQ(document.substr(document.size() - canvas.size()), canvas);
}

// The block clips to the drawing rectangle and draws nothing of its own. The page then
// draws the engine's PNG into the clipped context, moved by 20 units: where the clip lets
// it through the screenshot shows the PNG; beyond the drawing rectangle, and where the
// moved picture leaves the canvas empty, it shows the page's blue ground.
TEST_F(MarkupThroughHost, TheBarChartAsCanvasBlockRunsInChromiumAndClipsToTheDrawing)
{
    if (!haveTool("chromium"))
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps test installs it)";
    ASSERT_NO_FATAL_FAILURE(drawBarChart());
    zkplatform::RgbaImage const own = decoded("own.png");
    // Small windows are not laid out reliably by the headless browser: the page gets a
    // large one and the canvas sits at its top left.
    int const shift = 20, margin = 40, window = 800;
    ASSERT_LE(own.width + margin, window);
    ASSERT_LE(own.height + margin, window);
    std::ofstream(mFolder / "page.html")
        << "<!DOCTYPE html>\n<html><head><style>html, body { margin: 0; padding: 0; "
           "background: rgb(0,0,255); overflow: hidden } canvas { display: block }</style></head>\n"
        << "<body><canvas id=\"bar_chart_1\" width=\"" << own.width + margin << "\" height=\""
        << own.height + margin << "\"></canvas>\n<script>" << text("chart.js") << "</script>\n"
        << "<script>\nvar picture = new Image();\npicture.onload = function () { c.drawImage(picture, "
        << shift << ", " << shift << "); };\npicture.src = \"own.png\";\n</script></body></html>\n";
    ASSERT_EQ(chromiumScreenshot(path("page.html"), path("shot.png"), path("profile"), window), "");
    zkplatform::RgbaImage const shot = decoded("shot.png");
    ASSERT_EQ(shot.width, window);
    ASSERT_EQ(shot.height, window);

    auto expectBlue = [&](int x, int y) {
        int const rgb[] = {0, 0, 255};
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(channelAt(shot, x, y, c), rgb[c], 12) << "(" << x << ", " << y << ")";
    };
    // Where the moved picture would reach beyond the drawing rectangle the clip kept it out.
    for (int y : {shift + 5, own.height / 2, own.height - 1})
        for (int x : {own.width, own.width + 5, own.width + shift - 1})
            expectBlue(x, y);
    for (int x : {shift + 5, own.width / 2, own.width - 1})
        for (int y : {own.height, own.height + 5, own.height + shift - 1})
            expectBlue(x, y);
    expectBlue(shift / 2, shift / 2);
    // Within it the screenshot is the engine's drawing.
    EXPECT_GE(compareFlatRegions(own, shot, shift, 3, 12), 1500);
}

} // namespace
