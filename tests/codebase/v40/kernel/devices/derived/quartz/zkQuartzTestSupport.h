#ifndef ZK_QUARTZ_TEST_SUPPORT_H
#define ZK_QUARTZ_TEST_SUPPORT_H

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include <zkplatform/imageio.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_pdf.h>

#include "../../../drawing/zkMarkupTestSupport.h"
#include "../../../drawing/objects/zkObjectTestSupport.h"
#include "zkDictionary.h"
#include "zkDrawing.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkTaskDrawingFetch.h"

// Paints read from markup as a drawing reads them, and a small canvas to paint with what
// the Quartz classes make of them.
namespace zkQuartzTest {

// A v40 appearance value built from its element inside a circle's fill, in a document of
// its own that lives as long as the value.
template <typename T>
struct Built {
    Built(std::string const& element, std::string const& attributes,
          std::string const& children = "")
        : tree(zkMarkupTest::treeOf("<drawing><circle><fill><" + element + attributes + ">" +
                                    children + "</" + element + "></fill></circle></drawing>")),
          value(settings, counter, zkMarkupTest::elementFrom(tree, "drawing/circle/fill/" + element))
    {
    }
    zkGRAPH::zkSettings settings;
    zkGRAPH::zkObjectCounter counter;
    zkGRAPH::zkXMLTree tree;
    T value;
};

inline std::optional<zkplatform::DrawColorSpace> space(zkplatform::ColorSpaceName name)
{
    return zkplatform::DrawColorSpace::named(name);
}

// A transparent RGBA canvas, y up, one unit a pixel.
struct Pixels {
    Pixels(std::size_t w, std::size_t h)
        : width(w), height(h), rgb(space(zkplatform::ColorSpaceName::GenericRGB)),
          buffer(w * h * 4, 0),
          canvas(zkplatform::BitmapCanvas::create(buffer.data(), w, h, w * 4, &*rgb))
    {
    }
    // Premultiplied red, green, blue and alpha at column x and row y, rows from the top.
    std::array<int, 4> at(std::size_t x, std::size_t y)
    {
        canvas->flush();
        std::uint8_t const* p = &buffer[(y * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    std::size_t width, height;
    std::optional<zkplatform::DrawColorSpace> rgb;
    std::vector<std::uint8_t> buffer;
    std::unique_ptr<zkplatform::BitmapCanvas> canvas;
};

// A drawing of the markup kernel fetched from the device the kernel makes, as PDF and as raw
// pixels.
struct Fetched {
    explicit Fetched(std::string const& drawingElement)
    {
        zkGRAPH::zkXMLTree const tree = zkMarkupTest::treeOf(drawingElement);
        zkGRAPH::zkObjectCounter counter;
        zkGRAPH::zkDrawing const drawing(zkObjectTest::settings(), counter,
                                         zkMarkupTest::elementFrom(tree, "drawing"));
        raw = fetch(drawing, zkGRAPH::zkImageProperties::kImageFormatRaw, &width, &height);
        pdf = fetch(drawing, zkGRAPH::zkImageProperties::kImageFormatPDF, nullptr, nullptr);
    }

    static std::vector<unsigned char> fetch(zkGRAPH::zkDrawing const& drawing, long format,
                                            unsigned long* width, unsigned long* height)
    {
        zkGRAPH::zkImageProperties properties;
        properties.setImageFormatID(format);
        zkGRAPH::zkTaskDrawingFetch task(zkGRAPH::zkString_v3("session"), properties,
                                         zkGRAPH::zkDictionary());
        drawing.fetch(task);
        if (width)
            *width = task.getImageStream().getImageProperties().getWidth();
        if (height)
            *height = task.getImageStream().getImageProperties().getHeight();
        return task.getImageStream().getData();
    }

    // Red, green and blue at column x and row y (from the top), as over white paper.
    std::array<int, 3> at(unsigned long x, unsigned long y) const
    {
        unsigned char const* p = &raw[(y * width + x) * 4];
        int const paper = 255 - p[3];
        return {p[0] + paper, p[1] + paper, p[2] + paper};
    }

    std::vector<unsigned char> raw, pdf;
    unsigned long width = 0, height = 0;
};

// A file in the test's temporary folder, removed with the object; the process number in its
// name keeps two test runs on one machine apart.
struct TempFile {
    TempFile(std::string const& name, std::vector<unsigned char> const& bytes)
        : path(testing::TempDir() + std::to_string(::getpid()) + "-" + name)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<char const*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~TempFile() { std::remove(path.c_str()); }
    TempFile(TempFile const&) = delete;
    TempFile& operator=(TempFile const&) = delete;
    // As a texture names it: the volume path, ":" between its components.
    std::string hfs() const { return hfsOf(path); }
    static std::string hfsOf(std::string posix)
    {
        posix.erase(0, 1);
        for (char& c : posix)
            if (c == '/')
                c = ':';
        return posix;
    }
    std::string path;
};

// A one-page PDF document of the size in points, filled red.
inline std::vector<unsigned char> pagePDF(double width, double height, zkplatform::PdfDocumentInfo const& info = {})
{
    std::vector<unsigned char> bytes;
    auto canvas = zkplatform::PdfCanvas::createForSink(
        [&](std::uint8_t const* b, std::size_t n) { bytes.insert(bytes.end(), b, b + n); },
        {0, 0, width, height}, info);
    canvas->beginPage();
    canvas->setFillRGBA(1, 0, 0, 1);
    canvas->fillRect({0, 0, width, height});
    canvas->close();
    return bytes;
}

inline std::string run(std::string const& command, int& status)
{
    std::string out;
    status = -1;
    if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        status = ::pclose(p);
    }
    return out;
}

// A PDF document checked by qpdf and rendered by pdftoppm at 72 dpi, a pixel a point, over
// white; the password opens a protected one.
struct RenderedPDF {
    explicit RenderedPDF(std::vector<unsigned char> const& pdf, std::string const& password = "")
    {
        static int serial = 0;
        std::string const base = testing::TempDir() + "quartz-fetch-" + std::to_string(::getpid()) +
                                 "-" + std::to_string(++serial);
        std::string const file = base + ".pdf";
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<char const*>(pdf.data()), std::streamsize(pdf.size()));
        std::string const pass = password.empty() ? "" : " --password='" + password + "'";
        int status = 0;
        log = run("qpdf --check" + pass + " '" + file + "'", status);
        isChecked = status == 0;
        std::string const open = password.empty() ? "" : " -upw '" + password + "'";
        log += run("pdftoppm -png -r 72 -singlefile" + open + " '" + file + "' '" + base + "'", status);
        zkplatform::RgbaImage image;
        if (status == 0 && zkplatform::decodeImageFile(base + ".png", image) == zkplatform::kImageOk) {
            width = static_cast<unsigned long>(image.width);
            height = static_cast<unsigned long>(image.height);
            pixels = image.pixels;
        }
        std::remove(file.c_str());
        std::remove((base + ".png").c_str());
    }
    std::array<int, 3> at(unsigned long x, unsigned long y) const
    {
        unsigned char const* p = &pixels[(y * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    bool isChecked = false;
    std::string log;
    unsigned long width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

// Objects without a fill or stroke of their own take the drawing's (a white fill, a black
// line), and a layer clips to the bounds of what it holds: an invisible frame first makes
// the whole 40 x 40 page the layer's.
inline std::string const kFrame =
    "<rect width='40' height='40'><fill opacity='0'/><stroke opacity='0'/></rect>";

// The bytes in base 64 on one line, as markup holds a picture's data.
inline std::string base64Of(std::vector<unsigned char> const& bytes)
{
    std::vector<unsigned char> text;
    zkGRAPH::zkEncodeBase64().encode(text, bytes, 0, zkGRAPH::zkEncodeConstants::kInsertNoLineBreaks);
    return std::string(text.begin(), text.end());
}

// The ID of the engine error the call throws; 0 when it throws none.
inline long errorOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkGRAPH::zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

} // namespace zkQuartzTest

#endif
