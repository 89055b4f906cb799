// What a PDF picture's drawn page holds, through the host: its images, which the renderer
// decodes whole (a 30,000 x 30,000 image of a few kilobytes took 47 s and 6.9 GB, and under a
// 3 GB address space left the picture out of a run that ended well), and the pages it does not
// draw, whose content was decoded for the content bound all the same (100 pages of 120 MB of
// blanks took 88 s). Images are bounded as bitmap pictures are, each and the page's together;
// only the first page, the one drawn, is read. Under the sanitizers in the checked build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace zkPdfPicturePageCases {

using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::blackImage;
using zkPdfPictureFixtures::blanksAfterTheFirstPage;
using zkPdfPictureFixtures::pageOfImages;

// The pixels of the out.png that are black over white.
std::size_t blackPixels(fs::path const& file)
{
    zkplatform::RgbaImage image;
    EXPECT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << file;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        count += image.pixels[i] < 40 && image.pixels[i + 1] < 40 && image.pixels[i + 2] < 40 && image.pixels[i + 3] > 200;
    return count;
}

// Which of the points of the page placed in out.png (from the page's bottom left, the drawing's
// picture at 0, 10, one pixel a point) are black, and which are left as the drawing was (clear,
// or white).
void expectBlackAndClear(fs::path const& file, std::vector<std::pair<int, int>> const& black,
                         std::vector<std::pair<int, int>> const& clear, std::string const& what)
{
    zkplatform::RgbaImage image;
    ASSERT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << what;
    ASSERT_EQ(image.width, 200) << what;
    ASSERT_EQ(image.height, 120) << what;
    auto const pixel = [&](std::pair<int, int> point) {
        return &image.pixels[std::size_t(110 - point.second) * image.rowBytes() + std::size_t(point.first) * 4];
    };
    for (auto const& point : black)
        EXPECT_TRUE(pixel(point)[0] < 40 && pixel(point)[3] > 200) << what << ": " << point.first << ", " << point.second;
    for (auto const& point : clear)
        EXPECT_TRUE(pixel(point)[3] < 40 || pixel(point)[0] > 215) << what << ": " << point.first << ", " << point.second;
}

class HostilePdfPicturePages : public zkHostCase {
protected:
    HostilePdfPicturePages() : zkHostCase("zkgraph_pdfpicture_pages") {}

    // The picture placed on a drawing saved as PNG, each run held to a gigabyte of resident
    // memory under the address checker or 3 GB of address space without it, as a decoding of
    // such an image cannot stay within.
    // The drawing is saved as `kind` ("PNG" or "PDF") to out.png or out.pdf.
    HostRun place(std::string const& pdf, std::string const& kind = "PNG") const
    {
        std::ofstream(folder() / "p.pdf", std::ios::binary) << pdf;
        fs::remove(folder() / "out.png");
        fs::remove(folder() / "out.pdf");
        std::string const out = kind == "PDF" ? "out.pdf" : "out.png";
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(200;120)\nAddPicture(0;10;200;100;file;\"p.pdf\")\nSaveAs" + kind + "File(\"" + out +
                   "\";replace)\nCloseDrawing()\n";
        std::string const asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                                 ":hard_rss_limit_mb=1536";
        std::optional<rlim_t> const addressSpace =
            kAddressSanitizer ? std::nullopt : std::optional<rlim_t>(rlim_t(3) << 30);
        return runHost({(folder() / "script.zkg").string()}, folder(), mRoot, addressSpace, {{"ASAN_OPTIONS", asan}});
    }
    void expectDrawn(std::string const& pdf, std::string const& what) const
    {
        HostRun const r = place(pdf);
        ASSERT_TRUE(r.finished) << what;
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_GT(blackPixels(folder() / "out.png"), 15000u) << what;  // of the 20,000 the picture covers
    }
    void expectRefused(std::string const& pdf, std::string const& what, std::string const& kind = "PNG") const
    {
        HostRun const r = place(pdf, kind);
        ASSERT_TRUE(r.finished) << what;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << what;
        EXPECT_FALSE(fs::exists(folder() / "out.pdf")) << what;
    }
};

}  // namespace zkPdfPicturePageCases

using zkPdfPicturePageCases::HostilePdfPicturePages;
namespace pageCases = zkPdfPicturePageCases;

// Each side of each bound: images of as many pixels as a bitmap picture may have (8,192 x 8,192
// and 16,384 x 4,096) are drawn, one a row more is refused, as is one wider than the drawing
// library's 32,767 pixels (on which it lost memory), the 30,000 x 30,000 image, and a page of
// five of the largest, where four are drawn.
TEST_F(HostilePdfPicturePages, ImagesAreBoundedAsBitmapPicturesAre)
{
    int const side = zkplatform::kMaxImageDimension;
    expectDrawn(pageCases::pageOfImages({pageCases::blackImage(8192, 8192, 64)}), "8,192 x 8,192");
    expectDrawn(pageCases::pageOfImages({pageCases::blackImage(16384, 4096, 64)}), "16,384 x 4,096");
    expectRefused(pageCases::pageOfImages({pageCases::blackImage(8193, 8192, 65)}), "8,193 x 8,192");
    expectRefused(pageCases::pageOfImages({pageCases::blackImage(side, 1, 1)}), "32,768 x 1");
    expectRefused(pageCases::pageOfImages({pageCases::blackImage(30000, 30000, 859)}), "30,000 x 30,000");
    std::vector<std::string> images;
    for (int i = 0; i < 4; ++i)
        images.push_back(pageCases::blackImage(8192, 8192, 64));
    expectDrawn(pageCases::pageOfImages(images), "four of 8,192 x 8,192");
    images.push_back(pageCases::blackImage(8192, 8192, 64));
    expectRefused(pageCases::pageOfImages(images), "five of 8,192 x 8,192");
}

// The first page, the one a picture shows, is read and drawn; the others cost nothing, however
// far past the content bound each of them inflates. A first page past it is still refused.
TEST_F(HostilePdfPicturePages, OnlyThePageThatIsDrawnIsRead)
{
    expectDrawn(pageCases::blanksAfterTheFirstPage(1, 2048), "a second page of 2 GiB of blanks");
    expectDrawn(pageCases::blanksAfterTheFirstPage(100, 120), "100 further pages of 120 MiB of blanks");
    expectRefused(zkPdfPictureFixtures::pageOfContent(zkPdfPictureFixtures::deflatedRun(' ', 2048)), "a first page of 2 GiB of blanks");
}

// A page that reads well but that the drawing library refuses partway (a dash of a negative
// length ends its drawing, and the drawing's after it) is a damaged picture, in a bitmap save
// and in a PDF one: the run ends with exit 1 and that message, not "Out of memory." from the
// drawing left unfinished, and saves nothing. The same page with a sound dash is drawn.
TEST_F(HostilePdfPicturePages, APictureThatCannotBeDrawnIsADamagedPicture)
{
    auto page = [](std::string const& dash) {
        return zkPdfPictureFixtures::pdfOf(zkPdfPictureFixtures::onePage(
            "<< >>", zkPdfPictureFixtures::streamObject("", "0 0 200 100 re f " + dash + " 0 d 10 w 0 0 m 200 100 l S")));
    };
    expectDrawn(page("[2 1]"), "a sound dash");
    for (std::string const kind : {"PNG", "PDF"})
        expectRefused(page("[-1 2]"), "a negative dash, saved as " + kind, kind);
}

// Cairo writes each drawing of an image in the worker's page as an image of its own, whole
// however small it is drawn, so that a page within the checks of a picture can draw more than
// the host takes of a drawn page: a 2,048 x 2,048 image drawn 100 times over the page is
// refused (by the worker itself, before it hands the page over), with the message the host gives
// such a page. A page of 100 thumbnails of a 512 x 512 image, and one tiled with a small image,
// are drawn: black in the thumbnails and the tiles' left halves, clear between them.
TEST_F(HostilePdfPicturePages, APageThatDrawsItsImagesPastTheHostsBoundIsRefused)
{
    expectRefused(zkPdfPictureFixtures::imageDrawnTimes(pageCases::blackImage(2048, 2048, 4), 100),
                  "a 2,048 x 2,048 image drawn 100 times");
    struct Case {
        char const* what;
        std::string pdf;
        std::vector<std::pair<int, int>> black, clear;  // points of the page
    };
    Case const cases[] = {
        {"100 thumbnails of a 512 x 512 image", zkPdfPictureFixtures::imageAsThumbnails(pageCases::blackImage(512, 512, 1), 100),
         {{10, 5}, {110, 55}, {190, 95}}, {{100, 55}, {105, 60}, {199, 95}}},
        {"a 16 x 16 image tiled over the page", zkPdfPictureFixtures::imageTiledOverThePage(pageCases::blackImage(16, 16, 1)),
         {{5, 5}, {105, 55}, {185, 95}}, {{15, 5}, {115, 55}, {195, 95}}},
    };
    for (Case const& c : cases) {
        HostRun const r = place(c.pdf);
        ASSERT_TRUE(r.finished) << c.what;
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
            << c.what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        pageCases::expectBlackAndClear(folder() / "out.png", c.black, c.clear, c.what);
    }
}
