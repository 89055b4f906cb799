// Texts in every kind of installed face, drawn through the host into every output: the PNG, the
// container's JPEG and PDF, a saved PDF and SVG. Each picture's ink is the glyphs librsvg draws
// for the same text in the expected face (never the missing glyph's box), and each PDF's text
// extracts, with its faces embedded. A character that no face has is a box in every family and
// itself in the PDFs' text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "zkHostFolder.h"
#include "zkPictureChecks.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 300, kHeight = 100, kSize = 48;

std::string quoted(fs::path const& path) { return "'" + path.string() + "'"; }

struct FontCase {
    char const* family;
    char const* text;        // as the script writes it
    char const* extracted;   // what pdftotext reads
    char const* face;        // the font pdffonts lists embedded
    char const* reference;   // the family librsvg draws the reference in
    bool type1Only = false;  // a family installed only as Type 1 (librsvg draws no Type 1 font)
    // The SVG holds the text, which its viewer lays out: a family it cannot draw comes out in
    // another face, and a tab as a blank.
    bool svgAsDrawn = true;
    char const* drawn = nullptr;  // the reference as SVG markup, when not the extracted text
};

// The URW families, whose OpenType and Type 1 files are both installed; the symbol fonts, whose
// codes are their own glyphs (the letter a is alpha); a family installed only as Type 1;
// characters Liberation Serif lacks; and a tab, after which the text goes on at the next stop.
FontCase const kCases[] = {
    {"Nimbus Sans", "Quarterly", "Quarterly", "NimbusSans-Regular", "Nimbus Sans"},
    {"Nimbus Roman", "Quarterly", "Quarterly", "NimbusRoman-Regular", "Nimbus Roman"},
    {"URW Bookman", "Quarterly", "Quarterly", "URWBookman-Light", "URW Bookman"},
    {"Z003", "Quarterly", "Quarterly", "Z003-MediumItalic", "Z003"},
    {"Symbol", "abgd", "abgd", "StandardSymbolsPS", "Standard Symbols PS"},
    {"Zapf Dingbats", "abgd", "abgd", "D050000L", "D050000L"},
    {"Type One Roman", "Quarterly", "Quarterly", "NimbusRoman-Regular", "Nimbus Roman", true, false},
    {"Liberation Serif", "a\u2603b", "a\u2603b", "DejaVuSans", "Liberation Serif"},
    {"Liberation Serif", "a\u2713b", "a\u2713b", "LiberationSerif", "Liberation Serif"},
    {"Liberation Serif", "abc\\td", "abc d", "LiberationSerif", "Liberation Serif", false, false,
     "<text x='20' y='70'>abc</text><text x='104' y='70'>d</text>"},
    // Characters above U+FFFF, written and as the escapes of their UTF-16 pairs: one glyph each.
    {"DejaVu Sans", "x\U0001F600\U0001D6FCy", "x\U0001F600\U0001D6FCy", "DejaVuSans", "DejaVu Sans"},
    {"DejaVu Sans", "x\\ud83d\\ude00\\ud835\\udefcy", "x\U0001F600\U0001D6FCy", "DejaVuSans", "DejaVu Sans"},
};

// The part of the picture of the tests' size at (left, top), so that one drawing of many texts is
// read text by text.
zkplatform::RgbaImage cutOut(zkplatform::RgbaImage const& image, int left, int top)
{
    zkplatform::RgbaImage out;
    out.width = kWidth;
    out.height = kHeight;
    out.order = image.order;
    out.pixels.assign(std::size_t(kWidth) * kHeight * 4, 255);
    for (int y = 0; y < kHeight && top + y < image.height; ++y)
        for (int x = 0; x < kWidth && left + x < image.width; ++x)
            for (int c = 0; c < 4; ++c)
                out.pixels[out.rowBytes() * std::size_t(y) + std::size_t(x) * 4 + std::size_t(c)] =
                    std::uint8_t(channelAt(image, left + x, top + y, c));
    return out;
}

// Every family fontconfig lists, by its first name.
std::vector<std::string> installedFamilies()
{
    std::istringstream listed(commandOutput("fc-list --format '%{family[0]}\\n' :"));
    std::vector<std::string> families;
    for (std::string line; std::getline(listed, line);)
        if (!line.empty())
            families.push_back(line);
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

std::size_t timesFound(std::string const& text, std::string const& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

class ZkgraphFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("zkgraph_fonts_" + std::to_string(::getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "type1");
        // A family of the system's fonts and one installed only as Type 1: a URW face under a name
        // of its own, with its metrics file.
        fs::path const urw = "/usr/share/fonts/type1/urw-base35";
        for (char const* file : {"NimbusRoman-Regular.t1", "NimbusRoman-Regular.afm"})
            fs::copy_file(urw / file, mFolder / "type1" / file);
        std::ofstream(mFolder / "fonts.conf")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
            << "<cachedir>" << (mFolder / "cache").string() << "</cachedir>\n"
            << "<include>/etc/fonts/fonts.conf</include>\n<dir>" << (mFolder / "type1").string() << "</dir>\n"
            << "<match target=\"scan\"><test name=\"file\"><string>"
            << (mFolder / "type1/NimbusRoman-Regular.t1").string() << "</string></test>"
            << "<edit name=\"family\" mode=\"assign\" binding=\"same\"><string>Type One Roman</string>"
            << "</edit></match>\n</fontconfig>\n";
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string environment(FontCase const& c) const
    {
        return c.type1Only ? "FONTCONFIG_FILE=" + quoted(mFolder / "fonts.conf") + " " : std::string();
    }

    // Draws the text with the host, as a user's script does, into a folder of its own.
    fs::path draw(FontCase const& c, std::string const& name) const
    {
        fs::path const folder = mFolder / name;
        fs::create_directories(folder);
        std::ofstream(folder / "chart.zkg") << "OpenDrawing(" << kWidth << ";" << kHeight << ")\n"
                                            << "AddText(20;50;\"" << c.text << "\";\"" << c.family << "\";" << kSize
                                            << ";plain;black)\n"
                                            << "SaveAsPNGFile(\"saved.png\")\nSaveAsPDFFile(\"saved.pdf\")\n"
                                            << "SaveAsSVGFile(\"saved.svg\")\nCloseDrawing()\n";
        std::string const command = "cd " + quoted(folder) + " && " + environment(c) + ZK_HOST_EXECUTABLE +
                                    " --plugin " ZK_PLUGIN_MODULE " --out . chart.zkg > host.txt 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0)
            << command << "\n" << commandOutput("cat " + quoted(folder / "host.txt"));
        return folder;
    }

    // What librsvg draws for the text in the reference face.
    zkInk reference(FontCase const& c, fs::path const& folder) const
    {
        std::ofstream(folder / "reference.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight << "'>"
            << "<rect width='100%' height='100%' fill='white'/><g font-family='" << c.reference
            << "' font-size='" << kSize << "' fill='black'>"
            << (c.drawn ? std::string(c.drawn) : "<text x='20' y='70'>" + std::string(c.extracted) + "</text>")
            << "</g></svg>";
        return rendered(folder / "reference.svg", "");
    }

    zkInk rendered(fs::path const& svg, std::string const& environment) const
    {
        fs::path const png = svg.string() + ".png";
        std::string const command = environment + "rsvg-convert -b white " + quoted(svg) + " -o " + quoted(png);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return picture(png);
    }

    static zkInk page(fs::path const& pdf) { return inkOfPicture(renderedPdfPage(pdf), pdf); }
    static zkInk picture(fs::path const& file) { return inkOfPicture(decoded(file), file); }
    static zkInk inkOfPicture(zkplatform::RgbaImage const& image, fs::path const& file)
    {
        EXPECT_EQ(image.width, kWidth) << file;
        return inkOf(image);
    }

    fs::path mFolder;
};

TEST_F(ZkgraphFonts, EveryKindOfFaceDrawsItsGlyphsInEveryOutput)
{
    for (char const* tool : {"rsvg-convert", "pdftoppm", "pdftotext", "pdffonts"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    int n = 0;
    for (FontCase const& c : kCases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.text);
        fs::path const folder = draw(c, "case" + std::to_string(++n));
        zkInk const expected = reference(c, folder);
        ASSERT_GT(expected.count(), 150) << "the reference draws nothing";
        struct Output {
            char const* name;
            zkInk ink;
            double least;  // the JPEG's edges are its own
        };
        std::vector<Output> outputs = {{"PNG", picture(folder / "saved.png"), 0.95},
                                       {"container JPEG", picture(folder / "chart.jpg"), 0.9},
                                       {"saved PDF", page(folder / "saved.pdf"), 0.95},
                                       {"container PDF", page(folder / "chart.pdf"), 0.95}};
        zkInk const svg = rendered(folder / "saved.svg", environment(c));
        if (c.svgAsDrawn)
            outputs.push_back({"SVG", svg, 0.95});
        else
            EXPECT_TRUE(svg.count() > expected.count() / 2 && svg.count() < expected.count() * 2) << svg.count();
        for (Output const& o : outputs) {
            SCOPED_TRACE(o.name);
            EXPECT_GT(o.ink.left, 15);
            EXPECT_LT(o.ink.left, 30);
            EXPECT_NEAR(o.ink.right - o.ink.left, expected.right - expected.left, 3);
            EXPECT_NEAR(o.ink.bottom - o.ink.top, expected.bottom - expected.top, 3);
            EXPECT_GT(inkLikeness(o.ink, expected), o.least);
        }
        for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
            std::string const text = commandOutput("pdftotext " + quoted(folder / pdf) + " -");
            EXPECT_EQ(text.substr(0, text.find('\n')), c.extracted) << pdf;
            std::string const fonts = commandOutput("pdffonts " + quoted(folder / pdf));
            std::size_t const at = fonts.find(std::string("+") + c.face);
            if (at == std::string::npos) {
                ADD_FAILURE() << c.face << " is not in " << pdf << "\n" << fonts;
                continue;
            }
            std::string const line = fonts.substr(at, fonts.find('\n', at) - at);
            EXPECT_NE(line.find(" yes "), std::string::npos) << line;  // embedded
        }
    }
}

// Characters that no installed face has (no CJK face is installed) show a box of ink in every
// installed family, in every picture and in poppler's drawing of the PDFs, where the same boxes
// stand in the same places; the PDFs' text and the SVG's hold the characters themselves.
TEST_F(ZkgraphFonts, ACharacterNoFaceHasIsABoxInEveryFaceAndItselfInTheText)
{
    for (char const* tool : {"fc-list", "pdftoppm", "pdftotext"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    std::vector<std::string> const families = installedFamilies();
    ASSERT_GE(families.size(), 15u);
    // Each family on a row of its own: the text with the two characters, and beside it without.
    fs::path const folder = mFolder / "missing";
    fs::create_directories(folder);
    std::ofstream script(folder / "chart.zkg");
    script << "OpenDrawing(" << 2 * kWidth << ";" << kHeight * int(families.size()) << ")\n";
    for (std::size_t i = 0; i < families.size(); ++i)
        for (int column = 0; column < 2; ++column)
            script << "AddText(" << 20 + column * kWidth << ";" << 50 + kHeight * int(i) << ";\""
                   << (column == 0 ? "a\u4E2D\u6587b" : "ab") << "\";\"" << families[i] << "\";" << kSize
                   << ";plain;black)\n";
    script << "SaveAsPNGFile(\"saved.png\")\nSaveAsPDFFile(\"saved.pdf\")\nSaveAsSVGFile(\"saved.svg\")\nCloseDrawing()\n";
    script.close();
    std::string const command = "cd " + quoted(folder) + " && " ZK_HOST_EXECUTABLE " --plugin " ZK_PLUGIN_MODULE
                                " --out . chart.zkg > host.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << commandOutput("cat " + quoted(folder / "host.txt"));

    struct Output {
        char const* name;
        fs::path file;
        bool pdf;
    };
    Output const outputs[] = {{"PNG", folder / "saved.png", false},
                              {"container JPEG", folder / "chart.jpg", false},
                              {"saved PDF", folder / "saved.pdf", true},
                              {"container PDF", folder / "chart.pdf", true}};
    zkplatform::RgbaImage const own = decoded(folder / "saved.png");
    for (Output const& o : outputs) {
        SCOPED_TRACE(o.name);
        zkplatform::RgbaImage const image = o.pdf ? renderedPdfPage(o.file) : decoded(o.file);
        ASSERT_EQ(image.width, own.width);
        ASSERT_EQ(image.height, own.height);
        for (std::size_t i = 0; i < families.size(); ++i) {
            SCOPED_TRACE(families[i]);
            int const top = kHeight * int(i);
            zkInk const boxed = inkOf(cutOut(image, 0, top)), plain = inkOf(cutOut(image, kWidth, top));
            // Two boxes: a quarter of an em wide each at the least, drawn in outline or filled.
            EXPECT_GT(boxed.right - boxed.left, plain.right - plain.left + kSize / 2);
            EXPECT_GT(boxed.count(), plain.count() + 2 * kSize);
            // The boxes stand where the PNG has them.
            if (&o != &outputs[0])
                EXPECT_GT(inkLikeness(boxed, inkOf(cutOut(own, 0, top))), o.pdf ? 0.95 : 0.9);
        }
    }
    for (char const* pdf : {"saved.pdf", "chart.pdf"})
        EXPECT_EQ(timesFound(commandOutput("pdftotext " + quoted(folder / pdf) + " -"), "a\u4E2D\u6587b"),
                  families.size())
            << pdf;
    std::ifstream svgFile(folder / "saved.svg");
    std::string const svg((std::istreambuf_iterator<char>(svgFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(timesFound(svg, "&#x4e2d;&#x6587;"), families.size());
}

}  // namespace
