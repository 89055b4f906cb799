// What a PDF picture costs the host: the worker draws every bitmap's pixels of a picture, at the
// size the bitmap places it, under its own limits, and the host only places them. Pictures that
// cost the worker much to draw (a mesh of thousands of patches folded over the page, hundreds of
// thousands of fills, a transparency group drawn ten thousand times) end drawn, or refused as a
// picture the worker gave up on, in every output; a worker taken over that answers a page of
// 65,000 images or 1,000 soft masks, or pixels of another size or length than asked, costs the
// host no more. The pixels come out as the renderer's own tools draw the page at that size:
// 1-bit stripes shrunk with filtering, a bar's edges where they draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace {

using zkPdfPictureFixtures::deflated;
using zkPdfPictureFixtures::flateStream;
using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::onePage;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// What a host may hold for a picture placed at 800 x 600 whose pixels it only places: the
// pixels twice over (its own and the worker's answer) and the libraries, far below what the
// host's own drawing of these pictures took (1.2 GB and more).
constexpr long kPlacingPeakKilobytes = (kAddressSanitizer ? 1024L : 300L) << 10;
// A worker taken over answers the page's PDF too, which the drawing's document (the container's
// PDF, read by the host) records as it is: an image drawn 65,000 times is recorded decoded for
// each drawing, within the answers' bounds.
constexpr long kRecordedPeakKilobytes = 2048L << 10;

// `count` repetitions of `piece`.
std::string times(std::string const& piece, int count)
{
    std::string all;
    all.reserve(piece.size() * std::size_t(count));
    for (int i = 0; i < count; ++i)
        all += piece;
    return all;
}

// A 200 x 100 page of the given resources whose content `content` is deflated, further objects
// from 5 on.
std::string deflatedPage(std::string const& resources, std::string const& content, std::vector<std::string> more = {})
{
    std::vector<std::string> objects = onePage(resources, flateStream(deflated(content)));
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

// A free-form mesh of `patches` Coons patches (shading type 6), each folded over the whole page:
// its corners on the page's corners and its control points thrown across it.
std::string meshOfPatches(int patches)
{
    std::string data;
    auto const put16 = [&data](unsigned v) {
        data += char(v >> 8 & 0xff);
        data += char(v & 0xff);
    };
    unsigned seed = 12345;
    auto const next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xffff;
    };
    for (int p = 0; p < patches; ++p) {
        data += '\0';  // a patch of its own
        unsigned const corners[4][2] = {{0, 0}, {0, 65535}, {65535, 65535}, {65535, 0}};
        for (int side = 0; side < 4; ++side) {
            put16(corners[side][0]);
            put16(corners[side][1]);
            for (int k = 0; k < 2; ++k) {
                put16(next());
                put16(next());
            }
        }
        for (int c = 0; c < 12; ++c)
            data += char(next() & 0xff);
    }
    std::string const shading = flateStream(deflated(data), "/ShadingType 6 /ColorSpace /DeviceRGB /BitsPerCoordinate 16 "
                                                             "/BitsPerComponent 8 /BitsPerFlag 8 /Decode [0 200 0 100 0 1 0 1 0 1]");
    return deflatedPage("<< /Shading << /Sh0 5 0 R >> >>", "/Sh0 sh\n", {shading});
}

std::string fillsOfThePage(int fills) { return deflatedPage("<< >>", times("0 0 200 100 re f\n", fills)); }

std::string halfTransparentFills(int fills)
{
    return deflatedPage("<< /ExtGState << /G0 << /ca 0.5 >> >> >>", "/G0 gs\n" + times("0 0.5 0 rg 0 0 200 100 re f\n", fills));
}

std::string groupFormDrawn(int drawings)
{
    std::string const form = streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency >> "
                                          "/Resources << /ExtGState << /G0 << /ca 0.5 >> >> >>",
                                          "/G0 gs 0 0 1 rg 0 0 200 100 re f");
    return deflatedPage("<< /XObject << /Fm0 5 0 R >> >>", times("/Fm0 Do\n", drawings), {form});
}

// A 64 x 64 grey image, drawn `drawings` times over the page.
std::string smallImageDrawn(int drawings)
{
    std::string const image = flateStream(deflated(std::string(64 * 64, '\x80')),
                                          "/Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceGray "
                                          "/BitsPerComponent 8");
    return deflatedPage("<< /XObject << /Im0 5 0 R >> >>", times("q 200 0 0 100 0 0 cm /Im0 Do Q\n", drawings), {image});
}

// The page filled `uses` times through a soft mask of a luminosity group (object 5).
std::string softMaskUsed(int uses)
{
    std::string const group = streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency "
                                           "/CS /DeviceGray >> /Resources << >>",
                                           "0.5 g 0 0 200 100 re f");
    return deflatedPage("<< /ExtGState << /M0 << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>",
                        times("q /M0 gs 0 0.5 0 rg 0 0 200 100 re f Q\n", uses), {group});
}

class HostilePdfPictureCost : public zkHostCase {
protected:
    HostilePdfPictureCost() : zkHostCase("zkgraph_pdfpicture_cost") {}

    // The picture placed over a drawing of width x height, saved in each of `saves` (the
    // statements, each naming its file), by the real worker or its stand-in.
    HostRun placed(std::string const& picture, std::string const& saves, bool standIn = false, int width = 800,
                   int height = 600) const
    {
        std::ofstream(folder() / "p.pdf", std::ios::binary) << picture;
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(" + std::to_string(width) + ";" + std::to_string(height) + ")\nAddPicture(0;0;" +
                   std::to_string(width) + ";" + std::to_string(height) + ";file;\"p.pdf\")\n" + saves + "CloseDrawing()\n";
        std::vector<std::string> args{(folder() / "script.zkg").string()};
        return runHost(standIn ? withStandInWorker(args) : args, folder(), mRoot);
    }
    // Drawn, or refused as a picture the worker gave up on, within the host's bound of memory.
    void expectEnded(HostRun const& r, std::string const& what, long peakKilobytes = kPlacingPeakKilobytes) const
    {
        ASSERT_TRUE(r.finished) << what;
        ASSERT_TRUE(WIFEXITED(r.status)) << what << ": status " << r.status;
        if (WEXITSTATUS(r.status) != 0)
            EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        else
            EXPECT_TRUE(fs::exists(folder() / "out.png")) << what;
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_LT(r.peakKilobytes, peakKilobytes) << what;
    }
    zkplatform::RgbaImage png(std::string const& name) const
    {
        zkplatform::RgbaImage image;
        EXPECT_EQ(zkplatform::decodeImageFile((folder() / name).string(), image), zkplatform::kImageOk) << name;
        return image;
    }
};

std::uint8_t const* pixelAt(zkplatform::RgbaImage const& image, int x, int y)
{
    return image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
}

// The first and the last column on row y whose red falls below half.
std::pair<int, int> darkColumns(zkplatform::RgbaImage const& image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x)
        if (pixelAt(image, x, y)[0] < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

}  // namespace

// The pictures that took the host 10 to more than 100 s when it drew them itself: each ends
// drawn (or refused) with the bitmaps, the document and the markup saved.
TEST_F(HostilePdfPictureCost, PicturesCostlyToDrawEndWithinTheWorkersBounds)
{
    struct Case {
        char const* what;
        std::string picture;
    };
    Case const cases[] = {
        {"a mesh of 256 patches folded over the page", meshOfPatches(256)},
        {"a mesh of 2,000 patches", meshOfPatches(2000)},
        {"260,000 fills of the whole page", fillsOfThePage(260000)},
        {"100,000 half-transparent fills", halfTransparentFills(100000)},
        {"a transparency group drawn 10,000 times", groupFormDrawn(10000)},
    };
    for (Case const& c : cases) {
        for (char const* file : {"out.png", "out.jpg", "out.pdf", "out.svg"})
            fs::remove(folder() / file);
        HostRun const r = placed(c.picture, "SaveAsPNGFile(\"out.png\";replace)\nSaveAsJPGFile(\"out.jpg\";replace)\n"
                                            "SaveAsPDFFile(\"out.pdf\";replace)\nSaveAsSVGFile(\"out.svg\";replace)\n");
        expectEnded(r, c.what);
        if (fs::exists(folder() / "out.png"))
            for (char const* file : {"out.jpg", "out.pdf", "out.svg"})
                EXPECT_TRUE(fs::exists(folder() / file)) << c.what << ": " << file;
    }
}

// A worker taken over answers pages the host's drawing of them cost 44 s and 1.2 GB (an image
// drawn 65,000 times) and 16 s and 1.26 GB (1,000 uses of a soft mask): placed in bitmaps they
// are the pixels it answers, which the host places as they are.
TEST_F(HostilePdfPictureCost, ATakenOverWorkersCostlyPageIsItsPixels)
{
    for (auto const& [what, page] : {std::pair{"a 64 x 64 image drawn 65,000 times", smallImageDrawn(65000)},
                                     std::pair{"1,000 uses of a soft mask", softMaskUsed(1000)}}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed(zkPdfPictureFixtures::answering(page), "SaveAsPNGFile(\"out.png\";replace)\n", true);
        expectEnded(r, what, kRecordedPeakKilobytes);
        if (!fs::exists(folder() / "out.png"))
            continue;  // refused by the host's check of the page, as its document would be
        zkplatform::RgbaImage const image = png("out.png");
        ASSERT_EQ(image.width, 800) << what;
        std::uint8_t const* p = pixelAt(image, 400, 300);
        EXPECT_TRUE(p[0] < 30 && p[1] > 150 && p[2] < 30) << what << ": the stand-in's green pixels";
    }
}

// Pixels that are not those asked for are nonsense however the worker shapes them: a byte
// fewer or more, a column more, a header of 40,000 x 40,000 with bytes without end, a header
// and then nothing. Each is refused, as a picture the worker gave up on, without the host
// holding more than the pixels it asked for.
TEST_F(HostilePdfPictureCost, PixelsOtherThanAskedAreRefused)
{
    std::string const page = pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f")));
    for (char const* word : {"short", "long", "wide", "huge", "silent"}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed("%pixels " + std::string(word) + "\n" + zkPdfPictureFixtures::answering(page),
                                 "SaveAsPNGFile(\"out.png\";replace)\n", true, 300, 200);
        ASSERT_TRUE(r.finished) << word;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << word << ": status " << r.status;
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << word << "\n" << r.err.substr(0, 2000);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << word;
        EXPECT_LT(r.peakKilobytes, kPlacingPeakKilobytes) << word;
    }
    fs::remove(folder() / "out.png");
    HostRun const sound = placed(zkPdfPictureFixtures::answering(page), "SaveAsPNGFile(\"out.png\";replace)\n", true, 300, 200);
    ASSERT_TRUE(sound.finished);
    EXPECT_TRUE(WIFEXITED(sound.status) && WEXITSTATUS(sound.status) == 0) << sound.err.substr(0, 2000);
    EXPECT_TRUE(fs::exists(folder() / "out.png")) << "the pixels asked for are placed";
}

// Stripes of one black and one white pixel column at 72 pixels an inch, shrunk to a third: grey,
// as the renderer's tools shrink them, not white (or black).
TEST_F(HostilePdfPictureCost, StripesShrunkComeOutGrey)
{
    std::string row;
    for (int x = 0; x < 200; x += 8)
        row += char(0x55);
    std::string const image = flateStream(deflated(times(row, 100)), "/Type /XObject /Subtype /Image /Width 200 /Height 100 "
                                                                     "/ColorSpace /DeviceGray /BitsPerComponent 1");
    std::string const picture = deflatedPage("<< /XObject << /Im0 5 0 R >> >>", "q 200 0 0 100 0 0 cm /Im0 Do Q\n", {image});
    for (char const* save : {"SaveAsPNGFile(\"out.png\";replace)\n", "SaveAsPDFFile(\"out.pdf\";replace)\nSaveAsPNGFile(\"out.png\";replace)\n"}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed(picture, save, false, 66, 33);
        ASSERT_TRUE(r.finished && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << save << r.err.substr(0, 2000);
        zkplatform::RgbaImage const shrunk = png("out.png");
        int grey = 0;
        for (int y = 5; y < 28; ++y)
            for (int x = 5; x < 60; ++x) {
                std::uint8_t const* p = pixelAt(shrunk, x, y);
                grey += p[3] > 200 && p[0] > 70 && p[0] < 185;
            }
        EXPECT_GT(grey, 23 * 55 * 9 / 10) << save << ": the stripes filtered to grey";
    }
}

// A page placed at other sizes than its own: a bar's edges in the PNG within a pixel of where
// the renderer's own tool draws them at that size.
TEST_F(HostilePdfPictureCost, APagePlacedAtAnotherSizeIsDrawnAsTheRenderersToolDrawsIt)
{
    std::string const picture = pdfOf(onePage("<< >>", streamObject("", "0 0 0 rg 50 0 80 100 re f 0 0 0 RG 4 w 150 10 m 190 90 l S")));
    std::ofstream(folder() / "alone.pdf", std::ios::binary) << picture;
    for (auto const& [width, height] : {std::pair{283, 150}, std::pair{800, 400}, std::pair{97, 61}}) {
        fs::remove(folder() / "out.png");
        HostRun const r = placed(picture, "SaveAsPNGFile(\"out.png\";replace)\n", false, width, height);
        ASSERT_TRUE(r.finished && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << width << r.err.substr(0, 2000);
        zkplatform::RgbaImage placedPng = png("out.png");
        std::string const command = "pdftoppm -png -singlefile -scale-to-x " + std::to_string(width) + " -scale-to-y " +
                                    std::to_string(height) + " '" + (folder() / "alone.pdf").string() + "' '" +
                                    (folder() / "poppler").string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        zkplatform::RgbaImage const poppler = png("poppler.png");
        ASSERT_EQ(poppler.width, width);
        // Over white, as the tool draws the page.
        for (std::size_t i = 0; i < placedPng.pixels.size(); i += 4)
            for (int k = 0; k < 3; ++k)
                placedPng.pixels[i + std::size_t(k)] =
                    std::uint8_t(placedPng.pixels[i + std::size_t(k)] + (255 - placedPng.pixels[i + 3]));
        for (int y : {height / 4, height / 2, height * 3 / 4}) {
            auto const ours = darkColumns(placedPng, y), theirs = darkColumns(poppler, y);
            ASSERT_GE(theirs.first, 0) << width;
            EXPECT_LE(std::abs(ours.first - theirs.first), 1) << width << " x " << height << ", row " << y;
            EXPECT_LE(std::abs(ours.second - theirs.second), 1) << width << " x " << height << ", row " << y;
        }
    }
}
