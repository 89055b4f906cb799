/*
 * Turns the engine's gradient and texture tables into PNG bytes and writes them out as files.
 * Gradients are rebuilt from their table parameters, sampled pixel by pixel into an RGB buffer and
 * encoded, while colour patterns are only decoded from Base64. The preferences picture is computed
 * by formula and goes through the same encoder. Names carry the 1-based index that selects the
 * table entry, and writeAll drives everything from that list of names. An empty PNG buffer counts
 * as failure throughout.
 */
#include "zkResourcePictures.h"

#include <cstring>
#include <fstream>
#include <memory>

#include "zkBasicPaint.h"
#include "zkColor_OLD.h"
#include "zkEncodeBase64.h"
#include "zkEncodePNG.h"
#include "zkGradientPaint.h"
#include "zkImageProperties.h"
#include "zkLinearGradient.h"
#include "zkPaint_OLD.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkReadResource.h"
#include "zkRect2D.h"
#include "zkTexturePattern_v3.h"

using zkGRAPH::zkPoint2D;
using zkGRAPH::zkRect2D;

namespace {

constexpr char kGradientPrefix[] = "BGRD";
constexpr char kColorPatternPrefix[] = "CPAT";

// Pads the index with zeros to three digits, so 7 with "BGRD" gives "BGRD007". The index must be
// from 0 to 999: a fourth digit would make the unsigned 3 - digits.size() wrap round.
std::string numbered(char const* prefix, int index)
{
    std::string digits = std::to_string(index);
    return prefix + std::string(3 - digits.size(), '0') + digits;
}

// Stops start after the geometry: offset, red, green, blue, alpha per stop.
void addStops(zkGradientPaint& gradient, std::vector<double> const& parameters, std::size_t first)
{
    // The bound i + 4 drops an incomplete last group instead of reading past the end. With first =
    // 1 and 11 values, stops are read at 1 and 6.
    for (std::size_t i = first; i + 4 < parameters.size(); i += 5)
        gradient.addColor(static_cast<short>(parameters[i + 1]), static_cast<short>(parameters[i + 2]),
                          static_cast<short>(parameters[i + 3]), static_cast<short>(parameters[i + 4]),
                          static_cast<float>(parameters[i]));
}

// The gradient as the drawing of a resource source builds it from the table.
std::unique_ptr<zkGradientPaint> gradientOf(short pictureIndex)
{
    std::vector<double> p;
    short const kind =
        zkReadResource::resourceToGradient(zkReadResource::pictureIndexToResourceID(pictureIndex), p);
    if (kind == zkPaint_OLD::kLinearGradient) {
        auto linear = std::make_unique<zkLinearGradient>(p[0], true);
        addStops(*linear, p, 1);
        return linear;
    }
    // Five geometry values come first here, two points and the number between them, so the stops
    // begin at index 5 rather than 1.
    if (kind == zkPaint_OLD::kRadialGradient) {
        auto radial = std::make_unique<zkRadialGradient>(zkPoint2D(p[0], p[1]), p[2], true);
        radial->setFocalPoint(zkPoint2D(p[3], p[4]));
        addStops(*radial, p, 5);
        return radial;
    }
    return nullptr;
}

// A template, so getColor is called on the concrete gradient type that makeGradientPNG has found
// by its casts.
template <class Gradient>
void paint(Gradient const& gradient, std::vector<unsigned char>& rgb)
{
    int const side = zkResourcePictures::kSide;
    zkRect2D const box(0.0, 0.0, side, side);
    rgb.clear();
    rgb.reserve(std::size_t(side) * side * 3);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Samples at the pixel's centre, so coordinates run from 0.5 to 63.5 within the
            // 64-wide box. Alpha is not stored.
            zkColor_OLD const c = gradient.getColor(box, zkPoint2D(x + 0.5, y + 0.5));
            rgb.push_back(static_cast<unsigned char>(c.getRed()));
            rgb.push_back(static_cast<unsigned char>(c.getGreen()));
            rgb.push_back(static_cast<unsigned char>(c.getBlue()));
        }
    }
}

// Expects rgb to hold width * height * 3 bytes, row after row without padding. Clearing png first
// keeps old bytes from passing for a result, since callers test it for emptiness.
void encodeRGB(std::vector<unsigned char> const& rgb, unsigned long width, unsigned long height,
               std::vector<unsigned char>& png)
{
    zkGRAPH::zkImageProperties properties;
    properties.setWidth(width);
    properties.setHeight(height);
    properties.setPixelFormatID(zkGRAPH::zkImageProperties::kPixelFormat24bppRGB);
    png.clear();
    zkGRAPH::zkEncodePNG().encode(png, rgb, properties);
}

} // namespace

std::vector<std::string> zkResourcePictures::names()
{
    std::vector<std::string> all;
    for (int n = 1; n <= zkReadResource::kNumOfPictures; ++n)
        all.push_back(numbered(kGradientPrefix, n));
    for (int k = 1; k <= zkBasicPaint::kNumOfColorPatterns; ++k)
        all.push_back(numbered(kColorPatternPrefix, k));
    return all;
}

// Compares with the same generated names that names() lists, so "BGRD1" is refused and the index
// handed on stays within its table. The preferences name is refused too; writeAll handles it
// apart.
bool zkResourcePictures::makePNG(std::string const& name, std::vector<unsigned char>& png)
{
    for (int n = 1; n <= zkReadResource::kNumOfPictures; ++n) {
        if (name == numbered(kGradientPrefix, n))
            return makeGradientPNG(static_cast<short>(n), png);
    }
    for (int k = 1; k <= zkBasicPaint::kNumOfColorPatterns; ++k) {
        if (name == numbered(kColorPatternPrefix, k))
            return makeColorPatternPNG(static_cast<short>(k), png);
    }
    return false;
}

bool zkResourcePictures::makeGradientPNG(short pictureIndex, std::vector<unsigned char>& png)
{
    // A null gradient, from a kind that is neither linear nor radial, fails both casts and ends in
    // false.
    std::unique_ptr<zkGradientPaint> const gradient = gradientOf(pictureIndex);
    std::vector<unsigned char> rgb;
    if (auto const* linear = dynamic_cast<zkLinearGradient const*>(gradient.get()))
        paint(*linear, rgb);
    else if (auto const* radial = dynamic_cast<zkRadialGradient const*>(gradient.get()))
        paint(*radial, rgb);
    else
        return false;
    encodeRGB(rgb, kSide, kSide, png);
    return !png.empty();
}

// The tile is carried as a Base64 PNG text already; the resource is that PNG.
bool zkResourcePictures::makeColorPatternPNG(short patternIndex, std::vector<unsigned char>& png)
{
    // Pattern numbers start at 1 and the array at 0, so CPAT001 takes entry 0.
    char const* const text = zkGRAPH::zkTexturePattern_v3::kPredefinedTextures[patternIndex - 1];
    png.clear();
    zkGRAPH::zkEncodeBase64().decode(png, text, static_cast<unsigned long>(std::strlen(text)), 0);
    return !png.empty();
}

bool zkResourcePictures::makePreferencesPNG(std::vector<unsigned char>& png)
{
    // The window's lines stand 14 points below its top and 15 above its bottom on the left
    // (white), and from 295 points across at the bottom (black).
    constexpr int kFieldLeft = 285;
    // 230 - 30 gives 200, so the light field covers x from 285 to 459 and y from 200 to 229.
    constexpr int kFieldTop = kPreferencesHeight - 30;
    std::vector<unsigned char> rgb;
    rgb.reserve(std::size_t(kPreferencesWidth) * kPreferencesHeight * 3);
    for (int y = 0; y < kPreferencesHeight; ++y) {
        for (int x = 0; x < kPreferencesWidth; ++x) {
            bool const field = x >= kFieldLeft && y >= kFieldTop;
            // Multiplying before dividing matters in integers, as 60 / 230 would be 0. The shade
            // runs from 40 in the top row to 99 in the bottom one, where red is 49 and green 74.
            unsigned char const shade = static_cast<unsigned char>(40 + 60 * y / kPreferencesHeight);
            rgb.push_back(field ? 232 : static_cast<unsigned char>(shade / 2));
            rgb.push_back(field ? 232 : static_cast<unsigned char>(shade * 3 / 4));
            rgb.push_back(field ? 236 : shade);
        }
    }
    encodeRGB(rgb, kPreferencesWidth, kPreferencesHeight, png);
    return !png.empty();
}

// The folder must exist already, as opening a file does not create it. Work stops at the first
// failure, and pictures written before it stay.
bool zkResourcePictures::writeAll(std::string const& folder, std::string& failedPath)
{
    std::vector<std::string> all = names();
    all.push_back(kPreferencesName);
    for (std::string const& name : all) {
        std::string const path = folder + "/" + name + ".png";
        std::vector<unsigned char> png;
        std::ofstream out;
        // The file is opened only once its picture has been made, so a picture that fails does not
        // truncate an older file of that name.
        if (name == kPreferencesName ? makePreferencesPNG(png) : makePNG(name, png))
            out.open(path, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<char const*>(png.data()), static_cast<std::streamsize>(png.size()));
        // An unopened stream still tests good, and writing zero bytes to it need not fail, so the
        // empty buffer is checked as well.
        if (!out || png.empty()) {
            failedPath = path;
            return false;
        }
    }
    return true;
}
