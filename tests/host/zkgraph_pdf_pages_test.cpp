// PDF pictures placed at their own size are shown as viewers show them: a page turned by its
// /Rotate has the sides and the orientation it is shown with, and only its crop box shows. The
// chart's PNG, and its PDF as poppler draws it, are laid beside poppler's own drawing of the
// picture's crop box at one pixel a point.
#include <gtest/gtest.h>

#include <string>

#include <zkplatform/pdf_of_objects.h>

#include "zkHostFolder.h"

namespace {

struct Page {
    int rotate;
    bool cropped;  // a crop box inside a larger media box, away from its corner
};

// A page of 200 x 100 (its crop box): a red square in its top left corner, a blue one in its
// bottom right, white elsewhere. The media box of a cropped page is green outside the crop box.
std::string pageOf(Page const& p)
{
    int const x = p.cropped ? 40 : 0, y = p.cropped ? 30 : 0;
    std::string const boxes = p.cropped ? "/MediaBox [0 0 300 200] /CropBox [40 30 240 130]" : "/MediaBox [0 0 200 100]";
    std::string const at = std::to_string(x) + " " + std::to_string(y);
    std::string const content = "0 1 0 rg 0 0 300 200 re f 1 1 1 rg " + at + " 200 100 re f 1 0 0 rg " +
                                std::to_string(x) + " " + std::to_string(y + 80) + " 20 20 re f 0 0 1 rg " +
                                std::to_string(x + 150) + " " + std::to_string(y) + " 50 50 re f";
    return zkplatform::pdfOfObjects(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R " + boxes + " /Rotate " + std::to_string(p.rotate) +
             " /Resources << >> /Contents 4 0 R >>",
         "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream"});
}

class PdfPagesThroughHost : public zkHostFolder {};

TEST_F(PdfPagesThroughHost, ARotatedOrCroppedPageIsShownAsViewersShowIt)
{
    if (!haveTool("pdftoppm"))
        GTEST_SKIP() << "pdftoppm is not installed";
    // A turn past a whole one, or backwards, is the turn it comes to.
    Page const pages[] = {{0, false}, {90, false}, {180, false}, {270, false}, {0, true},
                          {90, true}, {180, true}, {270, true},  {450, false}, {-90, true}};
    for (Page const& p : pages) {
        std::string const what = "/Rotate " + std::to_string(p.rotate) + (p.cropped ? " in a crop box" : "");
        SCOPED_TRACE(what);
        std::ofstream(path("p.pdf"), std::ios::binary) << pageOf(p);
        int const turn = (p.rotate % 360 + 360) % 360;
        bool const quarter = turn == 90 || turn == 270;
        int const width = quarter ? 100 : 200, height = quarter ? 200 : 100;
        // Placed without a size: at the size the picture gives.
        run("OpenDrawing(" + std::to_string(width) + ";" + std::to_string(height) +
            ")\nAddPicture(0;0;;;file;\"p.pdf\")\nSaveAsPNGFile(\"out.png\";replace)\n"
            "SaveAsPDFFile(\"out.pdf\";replace)\nCloseDrawing()\n");
        std::string const command = "pdftoppm -cropbox -png -r 72 -singlefile '" + path("p.pdf") + "' '" +
                                    path("shown") + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        zkplatform::RgbaImage const shown = decoded("shown.png");
        ASSERT_EQ(shown.width, width);
        ASSERT_EQ(shown.height, height);
        // The red mark stands in the corner the page is turned to (clockwise, as the PDF turns it).
        int const corner[4][2] = {{0, 0}, {width - 1, 0}, {width - 1, height - 1}, {0, height - 1}};
        int const* const red = corner[turn / 90];
        int const rx = red[0] == 0 ? 8 : width - 9, ry = red[1] == 0 ? 8 : height - 9;
        EXPECT_GT(channelAt(shown, rx, ry, 0), 200);
        EXPECT_LT(channelAt(shown, rx, ry, 1), 50);
        for (std::string const& output : {std::string("out.png"), std::string("out.pdf")}) {
            SCOPED_TRACE(output);
            zkplatform::RgbaImage const ours =
                output == "out.png" ? decoded(output) : renderedPdfPage(mFolder / output);
            ASSERT_EQ(ours.width, width);
            ASSERT_EQ(ours.height, height);
            EXPECT_GT(compareFlatRegions(shown, ours, 0, 3, 48), width * height / 50);
        }
    }
}

}  // namespace
