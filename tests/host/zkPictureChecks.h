#ifndef ZK_PICTURE_CHECKS_H
#define ZK_PICTURE_CHECKS_H

// Pictures the host wrote, read back and laid beside what another renderer draws of the same
// thing (poppler for a PDF, librsvg for an SVG): compared by properties and tolerances, never
// byte by byte, since two rasterisers smooth edges and place glyphs a little differently.
// Decoded pixels are premultiplied: over white paper a pixel shows its colour plus the paper's
// white where it does not cover.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "zkplatform/imageio.h"

inline zkplatform::RgbaImage decoded(std::filesystem::path const& file)
{
    zkplatform::RgbaImage image;
    EXPECT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << file;
    return image;
}

// The first page of a PDF as poppler draws it at one pixel a point, written beside the PDF as
// <pdf>-page.png.
inline zkplatform::RgbaImage renderedPdfPage(std::filesystem::path const& pdf)
{
    std::string const stem = pdf.string() + "-page";
    std::string const command = "pdftoppm -png -r 72 -singlefile '" + pdf.string() + "' '" + stem + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return decoded(stem + ".png");
}

// A screenshot of a page by headless Chromium, at one pixel a CSS pixel, in a square window
// of `window` pixels; its profile in `profile`. The sandbox is left out only for root, who
// cannot start it; a user's run keeps it. Empty when the screenshot was taken; else what
// Chromium said as it failed to start or to draw, so that the test fails saying so.
inline std::string chromiumScreenshot(std::filesystem::path const& page, std::filesystem::path const& shot,
                                      std::filesystem::path const& profile, int window)
{
    std::string const command =
        std::string("timeout 120 chromium --headless") + (::geteuid() == 0 ? " --no-sandbox" : "") +
        " --disable-gpu --hide-scrollbars --force-device-scale-factor=1 --force-color-profile=srgb"
        " --virtual-time-budget=5000 --no-first-run --disable-background-networking --disable-component-update"
        " --disable-sync --user-data-dir='" + profile.string() + "' --window-size=" + std::to_string(window) + "," +
        std::to_string(window) + " --screenshot='" + shot.string() + "' 'file://" + page.string() +
        "' >'" + profile.string() + ".log' 2>&1";
    int const status = std::system(command.c_str());
    if (status == 0 && std::filesystem::exists(shot))
        return "";
    std::ifstream log(profile.string() + ".log");
    std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    if (said.size() > 4000)
        said = "..." + said.substr(said.size() - 4000);
    std::string const ended = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status)) : "status " + std::to_string(status);
    return "chromium could not start or take the screenshot (" + ended + "):\n" + said;
}

// The pixels of the PDF pictures' green (0, 128, 0), by a tolerance that takes in JPEG's noise
// and the edges' blending.
inline std::size_t greenPixels(zkplatform::RgbaImage const& image)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t const* p = &image.pixels[i];
        if (p[0] < 50 && p[1] > 100 && p[1] < 160 && p[2] < 50 && p[3] > 200)
            ++count;
    }
    return count;
}

// One channel (0 red … 3 alpha) of a decoded picture's pixel.
inline int channelAt(zkplatform::RgbaImage const& image, int x, int y, int c)
{
    return int(image.pixels[std::size_t(y) * image.rowBytes() + std::size_t(x) * 4 + std::size_t(c)]);
}

// Compares a picture drawn by another renderer with the engine's own wherever the own one
// is of one colour around a point (edges and texts may be smoothed differently). The drawn
// picture holds the own one moved by (shift, shift) and cut at the own one's size. With 3
// channels alpha is left out and so are the points the own picture does not cover fully.
// Returns the number of points compared; the first difference beyond the tolerance fails.
inline int compareFlatRegions(zkplatform::RgbaImage const& own, zkplatform::RgbaImage const& drawn,
                              int shift, int channels, int tolerance)
{
    int compared = 0;
    for (int y = 3; y + shift < own.height - 3; y += 5) {
        for (int x = 3; x + shift < own.width - 3; x += 5) {
            bool flat = channels == 4 || channelAt(own, x, y, 3) == 255;
            for (int dy = -3; dy <= 3 && flat; ++dy)
                for (int dx = -3; dx <= 3 && flat; ++dx)
                    for (int c = 0; c < channels && flat; ++c)
                        flat = std::abs(channelAt(own, x + dx, y + dy, c) - channelAt(own, x, y, c)) <= 6;
            if (!flat)
                continue;
            ++compared;
            for (int c = 0; c < channels; ++c) {
                int const seen = channelAt(drawn, x + shift, y + shift, c);
                if (std::abs(seen - channelAt(own, x, y, c)) > tolerance) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") channel " << c << ": "
                                  << seen << " drawn, " << channelAt(own, x, y, c) << " own";
                    return compared;
                }
            }
        }
    }
    return compared;
}

// A picture's ink: its pixels darker than mid-grey over white paper (a text's glyphs), and the
// box around them (left > right where there is none).
struct zkInk {
    int width = 0;
    int height = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    std::vector<bool> dark;

    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && dark[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    // The dark pixels in the first `rows`.
    int count(int rows = INT_MAX) const
    {
        auto const end = dark.begin() + std::ptrdiff_t(std::size_t(std::clamp(rows, 0, height)) * std::size_t(width));
        return int(std::count(dark.begin(), end, true));
    }
};

inline zkInk inkOf(zkplatform::RgbaImage const& image)
{
    zkInk ink;
    ink.width = image.width;
    ink.height = image.height;
    ink.left = image.width;
    ink.top = image.height;
    ink.dark.resize(std::size_t(image.width) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int const uncovered = 255 - channelAt(image, x, y, 3);
            int const grey = (channelAt(image, x, y, 0) + channelAt(image, x, y, 1) + channelAt(image, x, y, 2)) / 3;
            if (grey + uncovered >= 128)
                continue;
            ink.dark[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = true;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// The share of a's ink that has ink of b at most a pixel away, with the boxes' corners laid on
// each other.
inline double inkCoveredBy(zkInk const& a, zkInk const& b)
{
    int covered = 0, all = 0;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) {
            if (!a.at(x, y))
                continue;
            ++all;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.at(x - a.left + b.left + dx, y - a.top + b.top + dy);
            covered += near;
        }
    return all == 0 ? 0 : double(covered) / all;
}

// Texts laid box on box: 1 for the same shapes drawn by two renderers, far less for other glyphs
// or the missing glyph's box.
inline double inkLikeness(zkInk const& a, zkInk const& b)
{
    return std::min(inkCoveredBy(a, b), inkCoveredBy(b, a));
}

// Pictures laid pixel on pixel: the share of the reference's ink in its first `rows` that `ours`
// misses or adds there, at the best of the shifts by up to a pixel either way (a picture may
// land half a pixel off the reference's grid).
inline double inkMismatch(zkInk const& reference, zkInk const& ours, int rows)
{
    int const ink = reference.count(rows);
    std::size_t best = SIZE_MAX;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            std::size_t differ = 0;
            for (int y = 1; y + 1 < rows; ++y)
                for (int x = 1; x + 1 < reference.width; ++x)
                    differ += reference.at(x, y) != ours.at(x + dx, y + dy);
            best = std::min(best, differ);
        }
    return ink == 0 ? 1.0 : double(best) / double(ink);
}

#endif
