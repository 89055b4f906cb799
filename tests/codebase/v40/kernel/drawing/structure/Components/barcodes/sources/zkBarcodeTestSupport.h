#ifndef ZKBARCODETESTSUPPORT_H
#define ZKBARCODETESTSUPPORT_H

// Test-only helpers for the barcodes: a statement that builds one, the detail text of an
// encoder's failure, the module string of a bar list, and a real decoder reading a symbol
// painted into a PNG with a quiet zone.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "pdf417.h"
#include "zkAssign.h"
#include "zkException.h"
#include "zkFunction.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkUserSettings.h"
#include "zkplatform/imageio.h"

#ifdef ZK_HAVE_ZXING
#include <ReadBarcode.h>
#endif

struct zkBarcodeStatement {
    zkUserSettings settings;
    zkAssign statement{&settings, zkFunction::kBarcode1D};

    zkBarcodeStatement(long fn, float left, float top, float width, float height)
    {
        statement.init(fn);
        statement.addString(L"ignored");
        statement.addFloat(left);
        statement.addFloat(top);
        statement.addFloat(width);
        statement.addFloat(height);
    }
};

struct zkBarcodeFailure {
    long errorID = 0;
    std::string function;
    std::string dump;  // the exception's dump, holding its details
};

inline zkBarcodeFailure zkBarcodeFailureOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkGRAPH::zkException const& e) {
        return {e.getErrorID(), e.getFunctionName(),
                e.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                            zkGRAPH::zkSerialize::kAddVariablesOnly, 1, 0, "")
                    .getStringSTL()};
    }
    return {};
}

// One character per module of width `module` from `left`: '1' where a bar covers the
// module's centre.
inline std::string zkModulesOf(std::vector<zkGRAPH::zkRect2D> const& bars, double left,
                               double module, long count)
{
    std::string modules(static_cast<std::size_t>(count), '0');
    for (zkGRAPH::zkRect2D const& bar : bars)
        for (long m = 0; m < count; ++m) {
            double const centre = left + (m + 0.5) * module;
            if (centre > bar.getLeft() && centre < bar.getRight())
                modules[static_cast<std::size_t>(m)] = '1';
        }
    return modules;
}

inline bool zkHasBarcodeReader() { return std::system("command -v zbarimg > /dev/null 2>&1") == 0; }

// The rows of dark cells (true) as a picture, each cell scale pixels square, framed by
// quiet light cells on every side.
inline zkplatform::RgbaImage zkCellImage(std::vector<std::vector<bool>> const& rows, int scale,
                                         int quiet, int rowHeight)
{
    int const columns = static_cast<int>(rows.front().size());
    zkplatform::RgbaImage image;
    image.width = (columns + 2 * quiet) * scale;
    image.height = (static_cast<int>(rows.size()) * rowHeight + 2 * quiet) * scale;
    image.pixels.assign(image.rowBytes() * static_cast<std::size_t>(image.height), 255);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            if (!rows[r][static_cast<std::size_t>(c)])
                continue;
            for (int y = 0; y < rowHeight * scale; ++y)
                for (int x = 0; x < scale; ++x) {
                    int const px = (quiet + c) * scale + x;
                    int const py = (quiet + static_cast<int>(r) * rowHeight) * scale + y;
                    uint8_t* p = &image.pixels[static_cast<std::size_t>(py) * image.rowBytes() +
                                               static_cast<std::size_t>(px) * 4];
                    p[0] = p[1] = p[2] = 0;
                }
        }
    return image;
}

// The cells painted into a PNG file for a decoder that reads files.
inline std::string zkPaintCells(std::vector<std::vector<bool>> const& rows, int scale,
                                int quiet, int rowHeight, std::string const& name)
{
    std::string const path = testing::TempDir() + "zkbarcode-" + std::to_string(getpid()) +
                             "-" + name + ".png";
    EXPECT_EQ(zkplatform::encodeImageFile(zkCellImage(rows, scale, quiet, rowHeight),
                                          zkplatform::kTypePNG, path),
              0)
        << path;
    return path;
}

// What zbarimg reads in the picture, without its type prefix; empty when it reads nothing.
inline std::string zkReadBarcode(std::string const& path, std::string const& options = "")
{
    std::string const command = "zbarimg --quiet --raw " + options + " '" + path + "' 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        pclose(pipe);
    }
    std::remove(path.c_str());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// A linear symbol's bars, fitted into `modules` units from 0, painted one cell per unit.
inline std::string zkScanBars(std::vector<zkGRAPH::zkRect2D> const& bars, long modules,
                              std::string const& name, std::string const& options = "",
                              int scale = 3)
{
    std::vector<std::vector<bool>> row(1);
    std::string const m = zkModulesOf(bars, 0.0, 1.0, modules);
    for (char c : m)
        row[0].push_back(c == '1');
    return zkReadBarcode(zkPaintCells(row, scale, 36 / scale, 90 / scale, name), options);
}

// Debian's zbar reads no PDF417: the symbol goes to a second decoder, zxing-cpp, where the
// build found it.
inline bool zkHasPdf417Reader()
{
#ifdef ZK_HAVE_ZXING
    return true;
#else
    return false;
#endif
}

// The modules of a painted PDF417 symbol, row by row, true for a bar.
inline std::vector<std::vector<bool>> zkPdf417Rows(pdf417params const& p)
{
    int32_t const bytesPerRow = (p.bitsPerRow - 1) / 8 + 1;
    std::vector<std::vector<bool>> rows(static_cast<std::size_t>(p.rowCount));
    for (int32_t r = 0; r < p.rowCount; ++r)
        for (int32_t m = 0; m < p.bitsPerRow; ++m)
            rows[static_cast<std::size_t>(r)].push_back(
                (p.bitmap[r * bytesPerRow + m / 8] >> (7 - m % 8) & 1) != 0);
    return rows;
}

// The bytes a decoder reads in the painted symbol, rows rowHeight modules high; empty when
// it reads nothing.
inline std::string zkReadPdf417(std::vector<std::vector<bool>> const& rows, int rowHeight)
{
#ifdef ZK_HAVE_ZXING
    zkplatform::RgbaImage const image = zkCellImage(rows, 3, 2, rowHeight);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    ZXing::Result const result = ZXing::ReadBarcode(
        ZXing::ImageView(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::RGBX),
        hints);
    if (!result.isValid())
        return {};
    return std::string(result.bytes().begin(), result.bytes().end());
#else
    (void)rows;
    (void)rowHeight;
    return {};
#endif
}

#endif
