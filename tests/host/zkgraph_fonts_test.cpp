// Texts in every kind of installed face, drawn through the host into every output: the PNG, the
// container's JPEG and PDF, a saved PDF and SVG. Each picture's ink is the glyphs librsvg draws
// for the same text in the expected face (never the missing glyph's box), each PDF's text
// extracts, with its faces embedded, and each SVG names the family drawn and its generic family
// and holds the characters the glyphs show, at the PNG's tab stops. A character that no face
// has is a box in every family and itself in the PDFs' text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../zkCharactersNoFaceHas.h"
#include "zkHostFolder.h"
#include "zkPictureChecks.h"
#include "zkplatform/fmx.h"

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
    // The SVG's font-family: the name as the script gave it (lower case), the family drawn when
    // that is another, the generic family of its kind.
    char const* svgFamilies;
    bool type1Only = false;  // a family installed only as Type 1 (librsvg draws no Type 1 font)
    // The SVG holds the text, which its viewer lays out: a family it cannot draw comes out in
    // another face, and a name it has in its own face (librsvg's Helvetica is Nimbus Sans).
    bool svgAsDrawn = true;
    char const* drawn = nullptr;    // the reference as SVG markup, when not the extracted text
    char const* svgText = nullptr;  // the SVG's characters, when not the extracted text
};

// The URW families, whose OpenType and Type 1 files are both installed; the names that stand
// for installed families, and one that names none; the symbol fonts, whose codes are their own
// glyphs (the letter a is alpha), which the PDF's text and the SVG give as the characters those
// show; a family installed only as Type 1; characters Liberation Serif lacks; and a tab, after
// which the text goes on at the next stop (the SVG's pieces placed there).
FontCase const kCases[] = {
    {"Nimbus Sans", "Quarterly", "Quarterly", "NimbusSans-Regular", "Nimbus Sans", "'nimbus sans', sans-serif"},
    {"Nimbus Roman", "Quarterly", "Quarterly", "NimbusRoman-Regular", "Nimbus Roman", "'nimbus roman', serif"},
    {"URW Bookman", "Quarterly", "Quarterly", "URWBookman-Light", "URW Bookman", "'urw bookman', serif"},
    {"Z003", "Quarterly", "Quarterly", "Z003-MediumItalic", "Z003", "'z003', cursive"},
    {"Geneva", "Quarterly", "Quarterly", "DejaVuSans", "DejaVu Sans", "'geneva', 'DejaVu Sans', sans-serif"},
    {"Helvetica", "Quarterly", "Quarterly", "LiberationSans", "Liberation Sans",
     "'helvetica', 'Liberation Sans', sans-serif", false, false},
    {"Times", "Quarterly", "Quarterly", "LiberationSerif", "Liberation Serif", "'times', 'Liberation Serif', serif",
     false, false},
    {"Courier", "Quarterly", "Quarterly", "LiberationMono", "Liberation Mono",
     "'courier', 'Liberation Mono', monospace", false, false},
    {"No Such Family", "Quarterly", "Quarterly", "DejaVuSans", "DejaVu Sans", "'geneva', 'DejaVu Sans', sans-serif"},
    {"Symbol", "abgd", "\u03b1\u03b2\u03b3\u03b4", "StandardSymbolsPS", "Standard Symbols PS",
     "'symbol', 'Standard Symbols PS', serif", false, false, "<text x='20' y='70'>abgd</text>"},
    {"Symbol", "m = 4.2", "\u03bc = 4.2", "StandardSymbolsPS", "Standard Symbols PS",
     "'symbol', 'Standard Symbols PS', serif", false, false, "<text x='20' y='70'>m = 4.2</text>"},
    {"Zapf Dingbats", "abgd", "\u2741\u2742\u2747\u2744", "D050000L", "D050000L",
     "'zapf dingbats', 'D050000L', sans-serif", false, false, "<text x='20' y='70'>abgd</text>"},
    {"Type One Roman", "Quarterly", "Quarterly", "NimbusRoman-Regular", "Nimbus Roman",
     "'type one roman', sans-serif", true, false},
    {"Liberation Serif", "a\u2603b", "a\u2603b", "DejaVuSans", "Liberation Serif", "'liberation serif', serif"},
    {"Liberation Serif", "a\u2713b", "a\u2713b", "LiberationSerif", "Liberation Serif", "'liberation serif', serif"},
    {"Liberation Serif", "abc\\td", "abc d", "LiberationSerif", "Liberation Serif", "'liberation serif', serif",
     false, true, "<text x='20' y='70'>abc</text><text x='104' y='70'>d</text>", "abcd"},
    // Characters above U+FFFF, written and as the escapes of their UTF-16 pairs: one glyph each.
    {"DejaVu Sans", "x\U0001F600\U0001D6FCy", "x\U0001F600\U0001D6FCy", "DejaVuSans", "DejaVu Sans",
     "'dejavu sans', sans-serif"},
    {"DejaVu Sans", "x\\ud83d\\ude00\\ud835\\udefcy", "x\U0001F600\U0001D6FCy", "DejaVuSans", "DejaVu Sans",
     "'dejavu sans', sans-serif"},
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

std::string fileText(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t timesFound(std::string const& text, std::string const& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}


// The characters of a piece of SVG markup: character references decoded, tags and the line
// breaks between them left out.
std::string svgCharacters(std::string const& markup)
{
    std::wstring characters;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            i = markup.find('>', i);
            i = i == std::string::npos ? markup.size() : i + 1;
        } else if (markup.compare(i, 3, "&#x") == 0) {
            std::size_t const end = std::min(markup.find(';', i), markup.size());
            characters += wchar_t(std::stoul(markup.substr(i + 3, end - i - 3), nullptr, 16));
            i = end + 1;
        } else {
            if (markup[i] != '\n')
                characters += wchar_t(static_cast<unsigned char>(markup[i]));
            ++i;
        }
    }
    zkplatform::HostText text;
    text.assignWide(characters.c_str());
    return text.toUTF8();
}

// Every font-family of the SVG's styles and the characters of its texts.
struct SvgTexts {
    std::vector<std::string> families;
    std::string characters;
};

SvgTexts svgTexts(fs::path const& svg)
{
    std::ifstream in(svg);
    std::string const text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SvgTexts found;
    for (std::size_t at = text.find("<text "); at != std::string::npos; at = text.find("<text ", at + 1)) {
        std::size_t const family = text.find("font-family: ", at);
        std::size_t const close = text.find('>', at);
        std::size_t const end = text.find("</text>", at);
        if (family == std::string::npos || close == std::string::npos || end == std::string::npos)
            break;
        // The names are character references, each ending in a semicolon of its own.
        std::size_t const size = text.find("; font-size", family);
        found.families.push_back(svgCharacters(text.substr(family + 13, size - family - 13)));
        std::string const characters = svgCharacters(text.substr(close + 1, end - close - 1));
        found.characters += characters.substr(characters.find_first_not_of(' '),
                                              characters.find_last_not_of(' ') + 1 -
                                                  characters.find_first_not_of(' '));
    }
    return found;
}

// The SVG as a viewer sees it that lacks the family the script named: the name replaced by one
// no viewer has.
fs::path withoutFirstFamily(fs::path const& svg, std::string const& name)
{
    std::ifstream in(svg);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string escaped;
    for (char c : name) {
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%04x;", unsigned(static_cast<unsigned char>(c)));
        escaped += reference;
    }
    for (std::size_t at = text.find("'" + escaped + "'"); at != std::string::npos;
         at = text.find("'" + escaped + "'", at + 1))
        text.replace(at + 1, escaped.size(), "nowhere installed");
    fs::path const out = svg.parent_path() / "viewer.svg";
    std::ofstream(out) << text;
    return out;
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
        return drawScript(name,
                          "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\nAddText(20;50;\"" +
                              c.text + "\";\"" + c.family + "\";" + std::to_string(kSize) + ";plain;black)\n",
                          environment(c));
    }

    // The drawing statements with saves of a PNG, a PDF and an SVG after them.
    fs::path drawScript(std::string const& name, std::string const& statements,
                        std::string const& environment = "") const
    {
        fs::path const folder = mFolder / name;
        fs::create_directories(folder);
        std::ofstream(folder / "chart.zkg") << statements
                                            << "SaveAsPNGFile(\"saved.png\")\nSaveAsPDFFile(\"saved.pdf\")\n"
                                            << "SaveAsSVGFile(\"saved.svg\")\nCloseDrawing()\n";
        std::string const command = "cd " + quoted(folder) + " && " + environment + ZK_HOST_EXECUTABLE +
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
        SvgTexts const texts = svgTexts(folder / "saved.svg");
        ASSERT_EQ(texts.families.size(), 1u);
        EXPECT_EQ(texts.families[0], c.svgFamilies);
        EXPECT_EQ(texts.characters, c.svgText ? c.svgText : c.extracted);
        // A viewer without the name draws the family named after it, the one the PNG shows (a
        // symbol text, whose reference is its codes in the symbol face, shows its characters from
        // the faces that have them).
        std::string const& families = texts.families[0];
        if (std::count(families.begin(), families.end(), ',') == 2 && !c.drawn) {
            std::string const name = families.substr(1, families.find('\'', 1) - 1);
            outputs.push_back({"SVG without the named family",
                               rendered(withoutFirstFamily(folder / "saved.svg", name), environment(c)), 0.95});
        }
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

// Characters that no installed face has (private-use ones, as fontconfig finds them) show a box
// of ink in every installed family, in every picture and in poppler's drawing of the PDFs, where
// the same boxes stand in the same places; the PDFs' text and the SVG's hold the characters
// themselves.
TEST_F(ZkgraphFonts, ACharacterNoFaceHasIsABoxInEveryFaceAndItselfInTheText)
{
    for (char const* tool : {"fc-list", "pdftoppm", "pdftotext"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    std::vector<std::string> const families = installedFamilies();
    ASSERT_GE(families.size(), 15u);
    std::u32string const none = privateUseCharactersNoFaceHas(2);
    ASSERT_EQ(none.size(), 2u);
    std::string const boxed = utf8Of(none[0]) + utf8Of(none[1]);
    char references[32];
    std::snprintf(references, sizeof references, "&#x%04x;&#x%04x;", unsigned(none[0]), unsigned(none[1]));
    // Each family on a row of its own: the text with the two characters, beside it without them,
    // and the two alone, which show the boxes as the family draws them (a narrow family's are narrow).
    fs::path const folder = mFolder / "missing";
    fs::create_directories(folder);
    std::ofstream script(folder / "chart.zkg");
    script << "OpenDrawing(" << 3 * kWidth << ";" << kHeight * int(families.size()) << ")\n";
    std::string const columns[] = {"a" + boxed + "b", "ab", boxed};
    for (std::size_t i = 0; i < families.size(); ++i)
        for (int column = 0; column < 3; ++column)
            script << "AddText(" << 20 + column * kWidth << ";" << 50 + kHeight * int(i) << ";\""
                   << columns[column] << "\";\"" << families[i] << "\";" << kSize << ";plain;black)\n";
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
            zkInk const boxes = inkOf(cutOut(image, 2 * kWidth, top));
            // Two boxes, drawn in outline or filled, that take their room between the letters.
            ASSERT_GT(boxes.count(), 2 * kSize);
            EXPECT_GE(boxed.right - boxed.left, plain.right - plain.left + boxes.right - boxes.left - 2);
            EXPECT_GT(boxed.count(), plain.count() + 2 * kSize);
            // The boxes stand where the PNG has them.
            if (&o != &outputs[0]) {
                EXPECT_GT(inkLikeness(boxed, inkOf(cutOut(own, 0, top))), o.pdf ? 0.95 : 0.9);
            }
        }
    }
    // The symbol faces' a and b read as the characters they show (alpha and beta, two dingbats).
    std::size_t const symbolFaces = std::size_t(std::count_if(families.begin(), families.end(), [](std::string const& f) {
        return f == "Standard Symbols PS" || f == "D050000L";
    }));
    for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
        std::string const text = commandOutput("pdftotext " + quoted(folder / pdf) + " -");
        EXPECT_EQ(timesFound(text, boxed), 2 * families.size()) << pdf;  // with the letters and alone
        EXPECT_EQ(timesFound(text, "a" + boxed + "b"), families.size() - symbolFaces) << pdf;
    }
    std::ifstream svgFile(folder / "saved.svg");
    std::string const svg((std::istreambuf_iterator<char>(svgFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(timesFound(svg, references), 2 * families.size());
}

// Codes at which no face has a glyph draw nothing in the PNG: the control characters, among them
// the codes 0x80 to 0x9F, at which the symbol fonts have none. The SVG's text leaves them out as the
// PDF's does, so that librsvg draws no box for them either: its drawing has ink only about where
// the PNG has, in every face.
TEST_F(ZkgraphFonts, CharactersThatDrawNothingAreLeftOutOfTheSVGsText)
{
    ASSERT_TRUE(haveTool("rsvg-convert"));
    std::string controls;
    for (int code = 0x80; code <= 0x9F; ++code) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", code);
        controls += escape;
    }
    controls += "\\u0001\\u001f\\u007f";
    char const* const families[] = {"Symbol", "Zapf Dingbats", "Liberation Sans"};
    std::string statements = "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight * 3) + ")\n";
    for (int i = 0; i < 3; ++i)
        statements += "AddText(20;" + std::to_string(50 + kHeight * i) + ";\"a" + controls + "b\";\"" + families[i] +
                      "\";" + std::to_string(kSize) + ";plain;black)\n";
    fs::path const folder = drawScript("controls", statements);
    std::ifstream in(folder / "saved.svg");
    std::string const svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int code : {0x01, 0x1F, 0x7F, 0x80, 0x85, 0x9F, 0xFFFD}) {
        char reference[16];
        std::snprintf(reference, sizeof reference, "&#x%04x;", unsigned(code));
        EXPECT_EQ(svg.find(reference), std::string::npos) << reference;
    }
    EXPECT_EQ(svgTexts(folder / "saved.svg").characters, "\u03b1\u03b2\u2741\u2742ab");
    zkplatform::RgbaImage const own = decoded(folder / "saved.png");
    zkInk const drawn = rendered(folder / "saved.svg", "");
    ASSERT_GT(drawn.count(), 0);
    zkplatform::RgbaImage const viewed = decoded(folder / "saved.svg.png");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(families[i]);
        zkInk const png = inkOf(cutOut(own, 0, kHeight * i)), rsvg = inkOf(cutOut(viewed, 0, kHeight * i));
        ASSERT_GT(png.count(), 150);
        ASSERT_GT(rsvg.count(), 150);
        int const margin = kSize / 4;
        EXPECT_GE(rsvg.left, png.left - margin);
        EXPECT_LE(rsvg.right, png.right + margin);
        EXPECT_GE(rsvg.top, png.top - margin);
        EXPECT_LE(rsvg.bottom, png.bottom + margin);
        EXPECT_LT(rsvg.count(), 2 * png.count());
    }
}

// A character that no installed face has, as fontconfig answers, from scripts few machines have
// a face for (and a private-use one); empty when every one of them is covered.
std::string characterNoFaceHas()
{
    for (char32_t const c : {U'\u1200', U'\u13A0', U'\u1400', U'\u2D30', U'\uA500', U'\uA6A0', U'\uE000'}) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", unsigned(c));
        if (!commandOutput("fc-list ':charset=" + std::string(hex) + "' family").empty())
            continue;
        zkplatform::HostText text;
        wchar_t const wide[] = {wchar_t(c), 0};
        text.assignWide(wide);
        return text.toUTF8();
    }
    return {};
}

// The first and last columns of each run of inked columns, left to right.
std::vector<std::pair<int, int>> inkedColumns(zkInk const& ink)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < ink.width; ++x) {
        bool inked = false;
        for (int y = 0; y < ink.height && !inked; ++y)
            inked = ink.at(x, y);
        if (!inked)
            continue;
        if (runs.empty() || runs.back().second != x - 1)
            runs.push_back({x, x});
        runs.back().second = x;
    }
    return runs;
}

// A missing-glyph box takes its advance in the PDF as in the PNG: poppler draws the box and the
// letters after it where the PNG has them, and the word after the box ends, by the font's widths,
// where the PNG's last letter does. The box stands for a character no face has or for a
// noncharacter, which stands for no text.
TEST_F(ZkgraphFonts, AMissingGlyphBoxTakesItsAdvanceInThePdf)
{
    for (char const* tool : {"fc-list", "pdftoppm", "pdftotext"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    std::string const uncovered = characterNoFaceHas();
    ASSERT_FALSE(uncovered.empty()) << "every candidate character has a face";
    struct Case {
        char const* name;
        std::string box;
    } const cases[] = {{"a character no face has", uncovered}, {"a noncharacter", "\uFFFF"}};
    for (Case const& c : cases)
        for (char const* style : {"plain", "bold"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + style);
            fs::path const folder =
                drawScript(std::string("box-") + (&c == cases ? "uncovered-" : "noncharacter-") + style,
                           "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\nAddText(20;50;\"a[" +
                               c.box + "]b\";\"DejaVu Serif\";" + std::to_string(kSize) + ";" + style + ";black)\n");
            zkInk const png = picture(folder / "saved.png");
            zkInk const pdf = page(folder / "saved.pdf");
            auto const own = inkedColumns(png), drawn = inkedColumns(pdf);
            ASSERT_EQ(own.size(), 5u) << "a, [, the box, ], b";
            ASSERT_EQ(drawn.size(), own.size());
            for (std::size_t i = 0; i < own.size(); ++i) {
                EXPECT_NEAR(drawn[i].first, own[i].first, 2) << i;
                EXPECT_NEAR(drawn[i].second, own[i].second, 2) << i;
            }
            EXPECT_GT(inkLikeness(png, pdf), 0.95);
            // The last word's box, which poppler sums from the widths of its glyphs.
            std::string const words = commandOutput("pdftotext -bbox " + quoted(folder / "saved.pdf") + " -");
            std::size_t const last = words.rfind("<word ");
            ASSERT_NE(last, std::string::npos) << words;
            std::size_t const right = words.find("xMax=\"", last);
            ASSERT_NE(right, std::string::npos) << words;
            double const end = std::stod(words.substr(right + 6));
            EXPECT_GE(end, own.back().second) << words;
            EXPECT_LT(end, own.back().second + 8) << words;
        }
}

// A family installed twice, as two releases of one family are (the second face here a copy of
// DejaVu Serif under the family's name, whose missing glyph draws a box where Liberation Serif's
// draws nothing): whichever face the text is drawn in, its box and the letters after it stand in
// the PDF and in librsvg's drawing of the SVG where the PNG has them, and the PDF's text reads as
// written.
TEST_F(ZkgraphFonts, AFamilyInstalledTwiceDrawsItsBoxesAlikeInEveryOutput)
{
    for (char const* tool : {"fc-list", "pdftoppm", "pdftotext", "rsvg-convert"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    fs::path const fonts = mFolder / "twice";
    fs::create_directories(fonts);
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", fonts / "Second.ttf");
    std::ofstream(fonts / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
        << "<cachedir>" << (fonts / "cache").string() << "</cachedir>\n"
        << "<include>/etc/fonts/fonts.conf</include>\n<dir>" << fonts.string() << "</dir>\n"
        << "<match target=\"scan\"><test name=\"file\"><string>" << (fonts / "Second.ttf").string()
        << "</string></test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>Liberation Serif</string>"
        << "</edit><edit name=\"style\" mode=\"assign\" binding=\"same\"><string>Regular</string></edit></match>\n"
        << "</fontconfig>\n";
    std::string const environment = "FONTCONFIG_FILE=" + quoted(fonts / "fonts.conf") + " ";
    ASSERT_NE(commandOutput(environment + "fc-list 'Liberation Serif:style=Regular' file").find("Second.ttf"),
              std::string::npos);
    std::string const uncovered = characterNoFaceHas();
    ASSERT_FALSE(uncovered.empty()) << "every candidate character has a face";
    std::string const line = "a[" + uncovered + "]b";
    fs::path const folder = drawScript("twice", "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) +
                                                    ")\nAddText(20;50;\"" + line + "\";\"Liberation Serif\";" +
                                                    std::to_string(kSize) + ";plain;black)\n",
                                       environment);
    auto const own = inkedColumns(picture(folder / "saved.png"));
    ASSERT_EQ(own.size(), 5u) << "a, [, the box, ], b";
    auto const drawn = inkedColumns(page(folder / "saved.pdf"));
    ASSERT_EQ(drawn.size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        EXPECT_NEAR(drawn[i].first, own[i].first, 2) << i;
        EXPECT_NEAR(drawn[i].second, own[i].second, 2) << i;
    }
    auto const viewed = inkedColumns(rendered(folder / "saved.svg", environment));
    ASSERT_FALSE(viewed.empty());
    EXPECT_NEAR(viewed.front().first, own.front().first, 2);
    EXPECT_NEAR(viewed.back().second, own.back().second, 2);
    EXPECT_EQ(timesFound(commandOutput("pdftotext " + quoted(folder / "saved.pdf") + " -"), line), 1u);
}

// Clusters of several characters that no face has, drawn as boxes (emoji joined by U+200D, one of
// them a flag with its variation selector; a character no face has with a combining mark that
// faces have), read as their characters in the PDFs' text in every installed family, whether the
// family's own face draws the boxes or a fallback face does, the mark perhaps in another face
// again. Poppler draws them where the PNG has them.
TEST_F(ZkgraphFonts, ClustersOfBoxesReadAsTheirCharactersInThePdfsText)
{
    for (char const* tool : {"fc-list", "pdftoppm", "pdftotext", "pdfinfo"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    ASSERT_TRUE(noFaceHasAny(U"\U0001F468\U0001F469\U0001F467\U0001F3F3\U0001F308")) << "an emoji face is installed";
    std::string const uncovered = characterNoFaceHas();
    ASSERT_FALSE(uncovered.empty()) << "every candidate character has a face";
    struct Cluster {
        char const* name;
        std::string text;
    } const clusters[] = {{"a family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
                          {"the rainbow flag", "\U0001F3F3\uFE0F\u200D\U0001F308"},
                          {"a box with a mark", uncovered + "\u0301"}};
    std::vector<std::string> const families = installedFamilies();
    ASSERT_GE(families.size(), 15u);
    int const rows = int(families.size() * std::size(clusters));
    std::string statements = "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight * rows) + ")\n";
    for (std::size_t f = 0; f < families.size(); ++f)
        for (std::size_t c = 0; c < std::size(clusters); ++c)
            statements += "AddText(20;" + std::to_string(50 + kHeight * int(f * std::size(clusters) + c)) + ";\"a" +
                          clusters[c].text + "b\";\"" + families[f] + "\";" + std::to_string(kSize) + ";plain;black)\n";
    fs::path const folder = drawScript("clusters", statements);

    std::size_t const symbolFaces = std::size_t(std::count_if(families.begin(), families.end(), [](std::string const& f) {
        return f == "Standard Symbols PS" || f == "D050000L";
    }));
    zkplatform::RgbaImage const png = decoded(folder / "saved.png");
    for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
        SCOPED_TRACE(pdf);
        // Read in the page's order: poppler may part a word after a mark that a monospaced face gives
        // the width of a letter, and set a mark that a face raises far above its box as a line of
        // its own.
        std::string text = commandOutput("pdftotext -raw " + quoted(folder / pdf) + " -");
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
        EXPECT_EQ(text.find("\uFFFD"), std::string::npos) << text;
        for (Cluster const& c : clusters) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(timesFound(text, c.text), families.size());
            EXPECT_EQ(timesFound(text, "a" + c.text + "b"), families.size() - symbolFaces);
        }
        // A page that shows a box is the library's to write.
        EXPECT_NE(commandOutput("pdfinfo " + quoted(folder / pdf)).find("Producer:        cairo"), std::string::npos);
        zkplatform::RgbaImage const page = renderedPdfPage(folder / pdf);
        ASSERT_EQ(page.width, png.width);
        ASSERT_EQ(page.height, png.height);
        for (int row = 0; row < rows; ++row) {
            SCOPED_TRACE(families[std::size_t(row) / std::size(clusters)] + ", " +
                         clusters[std::size_t(row) % std::size(clusters)].name);
            zkInk const own = inkOf(cutOut(png, 0, kHeight * row)), drawn = inkOf(cutOut(page, 0, kHeight * row));
            ASSERT_GT(own.count(), 150);
            EXPECT_NEAR(drawn.left, own.left, 2);
            EXPECT_NEAR(drawn.right, own.right, 2);
            EXPECT_GT(inkLikeness(own, drawn), 0.95);
        }
    }
}

// A face's missing-glyph box takes the PNG's advance in the PDF whichever character a face first
// draws one for: a flag's pair of regional indicators (a cluster of two boxes) before a character
// no face has, or after it. Poppler draws each box and the letters after it where the PNG has
// them, and both texts read as they were written.
TEST_F(ZkgraphFonts, AMissingGlyphBoxTakesItsAdvanceWhateverTheFaceDrewFirst)
{
    for (char const* tool : {"fc-list", "pdftoppm", "pdftotext"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    std::string const flag = "\U0001F1E9\U0001F1EA";
    ASSERT_TRUE(noFaceHasAny(U"\U0001F1E9\U0001F1EA")) << "a face has the regional indicators";
    std::string const uncovered = characterNoFaceHas();
    ASSERT_FALSE(uncovered.empty()) << "every candidate character has a face";
    int n = 0;
    for (char const* family : {"DejaVu Sans", "DejaVu Serif"})
        for (bool flagFirst : {true, false}) {
            SCOPED_TRACE(std::string(family) + (flagFirst ? ", the flag first" : ", the flag second"));
            std::string const lines[] = {"a[" + (flagFirst ? flag : uncovered) + "]b",
                                         "a[" + (flagFirst ? uncovered : flag) + "]b"};
            std::string statements = "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(2 * kHeight) + ")\n";
            for (int i = 0; i < 2; ++i)
                statements += "AddText(20;" + std::to_string(50 + kHeight * i) + ";\"" + lines[i] + "\";\"" + family +
                              "\";" + std::to_string(kSize) + ";plain;black)\n";
            fs::path const folder = drawScript("first" + std::to_string(++n), statements);
            zkplatform::RgbaImage const png = decoded(folder / "saved.png");
            for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
                SCOPED_TRACE(pdf);
                zkplatform::RgbaImage const page = renderedPdfPage(folder / pdf);
                ASSERT_EQ(page.height, png.height);
                for (int i = 0; i < 2; ++i) {
                    SCOPED_TRACE(lines[i]);
                    zkInk const own = inkOf(cutOut(png, 0, kHeight * i)), drawn = inkOf(cutOut(page, 0, kHeight * i));
                    auto const ownColumns = inkedColumns(own), drawnColumns = inkedColumns(drawn);
                    ASSERT_GE(ownColumns.size(), 5u) << "a, [, the box or boxes, ], b";
                    ASSERT_EQ(drawnColumns.size(), ownColumns.size());
                    for (std::size_t c = 0; c < ownColumns.size(); ++c) {
                        EXPECT_NEAR(drawnColumns[c].first, ownColumns[c].first, 2) << c;
                        EXPECT_NEAR(drawnColumns[c].second, ownColumns[c].second, 2) << c;
                    }
                    EXPECT_GT(inkLikeness(own, drawn), 0.95);
                }
                std::string const text = commandOutput("pdftotext " + quoted(folder / pdf) + " -");
                for (std::string const& line : lines)
                    EXPECT_EQ(timesFound(text, line), 1u) << text;
            }
        }
}

// The two writers of a PDF: the layer's own, and the library's for a page the own cannot write
// (here one that also shows a noncharacter's box).
struct PdfWriter {
    char const* name;
    char const* statements;  // drawn below the text
    char const* producer;    // for the faces the layer's own writer embeds
};
PdfWriter const kPdfWriters[] = {{"own", "", "zkGRAPH"},
                                 {"library", "AddText(20;90;\"\\uFFFF\";\"DejaVu Sans\";12;plain;black)\n", "cairo"}};

// A ligature reads as the letters it joins in the PDF's text, whichever writer makes the PDF (the
// layer's own, or the library's for a page the own cannot write: here one that also shows a
// noncharacter's box), and is still drawn: poppler's drawing of the PDF is the PNG's.
TEST_F(ZkgraphFonts, LigaturesReadAsTheirLettersInThePdfsText)
{
    for (char const* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    struct Family {
        char const* name;
        bool ownWriterEmbeds;  // a TrueType face, else the library writes every PDF of it
    } const families[] = {{"DejaVu Sans", true}, {"Nimbus Roman", false}, {"Liberation Serif", true}};
    int n = 0;
    for (Family const& family : families)
        for (PdfWriter const& w : kPdfWriters) {
            SCOPED_TRACE(std::string(family.name) + ", " + w.name + " writer");
            fs::path const folder = drawScript(
                "ligatures" + std::to_string(++n),
                "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) + ")\nAddText(20;50;\"flags office fifty\";\"" +
                    family.name + "\";32;plain;black)\n" + w.statements);
            for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
                std::string const text = commandOutput("pdftotext " + quoted(folder / pdf) + " -");
                EXPECT_EQ(text.substr(0, text.find('\n')), "flags office fifty") << pdf;
            }
            std::string const info = commandOutput("pdfinfo " + quoted(folder / "saved.pdf"));
            EXPECT_NE(info.find(std::string("Producer:        ") + (family.ownWriterEmbeds ? w.producer : "cairo")),
                      std::string::npos)
                << info;
            zkInk const png = picture(folder / "saved.png");
            zkInk const pdf = page(folder / "saved.pdf");
            EXPECT_NEAR(pdf.left, png.left, 2);
            EXPECT_NEAR(pdf.right, png.right, 2);
            EXPECT_NEAR(pdf.top, png.top, 2);
            EXPECT_NEAR(pdf.bottom, png.bottom, 2);
            EXPECT_GT(inkLikeness(png, pdf), 0.95);
        }
}

// Joined Arabic letters read as the letters typed in the PDF's text, whichever writer makes the
// PDF, where the face's character map would read each joined form as its presentation form; they
// are still drawn joined: the PNG draws what the presentation forms typed draw (which read as
// themselves), and poppler's drawing of the PDF is the PNG's.
TEST_F(ZkgraphFonts, JoinedLettersReadAsTypedInThePdfsText)
{
    for (char const* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    struct Word {
        char const* typed;
        char const* forms;  // the same glyphs typed as presentation forms
    } const words[] = {{"\u0628\u062A", "\uFE91\uFE96"},
                       {"\u0645\u0631\u062D\u0628\u0627", "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"}};
    int n = 0;
    for (Word const& word : words)
        for (PdfWriter const& w : kPdfWriters) {
            SCOPED_TRACE(std::string(word.typed) + ", " + w.name + " writer");
            auto const drawn = [&](char const* text) {
                return drawScript("joined" + std::to_string(++n),
                                  "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) +
                                      ")\nAddText(20;50;\"" + text + "\";\"DejaVu Sans\";32;plain;black)\n" +
                                      w.statements);
            };
            fs::path const folder = drawn(word.typed), forms = drawn(word.forms);
            std::string const info = commandOutput("pdfinfo " + quoted(folder / "saved.pdf"));
            EXPECT_NE(info.find(std::string("Producer:        ") + w.producer), std::string::npos) << info;
            // Poppler marks the line's embedding as right to left around it.
            for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
                std::string const text = commandOutput("pdftotext " + quoted(folder / pdf) + " -");
                EXPECT_EQ(timesFound(text, word.typed), 1u) << pdf << ": " << text;
                std::string const formsText = commandOutput("pdftotext " + quoted(forms / pdf) + " -");
                EXPECT_EQ(timesFound(formsText, word.forms), 1u) << pdf << ": " << formsText;
            }
            zkInk const png = picture(folder / "saved.png");
            ASSERT_GT(png.count(), 100);
            EXPECT_GT(inkLikeness(png, picture(forms / "saved.png")), 0.98);
            zkInk const pdf = page(folder / "saved.pdf");
            EXPECT_NEAR(pdf.left, png.left, 2);
            EXPECT_NEAR(pdf.right, png.right, 2);
            EXPECT_GT(inkLikeness(png, pdf), 0.95);
        }
}

// A letter joined to a zero-width joiner after it reads as the letter typed, not as its joined
// form's presentation form, and a mark typed right after a tab is drawn where the text after the
// tab goes on and read in the PDF's text, whichever writer makes the PDF.
TEST_F(ZkgraphFonts, AJoinersLetterAndAMarkAfterATabReadAsTypedInThePdfsText)
{
    for (char const* tool : {"pdftoppm", "pdftotext"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    int n = 0;
    for (PdfWriter const& w : kPdfWriters) {
        SCOPED_TRACE(std::string(w.name) + " writer");
        auto const drawn = [&](char const* text) {
            return drawScript("typed" + std::to_string(++n), "OpenDrawing(" + std::to_string(kWidth) + ";" +
                                                                 std::to_string(kHeight) + ")\nAddText(20;50;\"" + text +
                                                                 "\";\"DejaVu Sans\";32;plain;black)\n" + w.statements);
        };
        fs::path const joiner = drawn("\u0628\\u200d"), mark = drawn("a\\t\u0301b"), bare = drawn("a\\tb");
        for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
            std::string const joined = commandOutput("pdftotext " + quoted(joiner / pdf) + " -");
            EXPECT_EQ(timesFound(joined, "\u0628"), 1u) << pdf << ": " << joined;
            EXPECT_EQ(timesFound(joined, "\uFE91"), 0u) << pdf << ": " << joined;
            std::string const marked = commandOutput("pdftotext " + quoted(mark / pdf) + " -");
            EXPECT_EQ(timesFound(marked, "\u0301"), 1u) << pdf << ": " << marked;
        }
        // The mark's ink stands at the stop, where the b begins, in columns the letters leave blank.
        zkInk const marked = picture(mark / "saved.png"), plain = picture(bare / "saved.png");
        int added = 0;
        for (int x = 0; x < plain.width; ++x) {
            bool blank = true;
            for (int y = 0; y < plain.height && blank; ++y)
                blank = !plain.at(x, y);
            for (int y = 0; y < marked.height && blank; ++y)
                added += marked.at(x, y) ? 1 : 0;
        }
        EXPECT_GT(added, 10);
        EXPECT_EQ(marked.right, plain.right);
        EXPECT_GT(inkLikeness(marked, page(mark / "saved.pdf")), 0.95);
    }
}

// A chart's labels in the default font name it, the family it is drawn in and that one's kind.
TEST_F(ZkgraphFonts, DefaultLabelsNameTheFamilyTheyAreDrawnIn)
{
    fs::path const folder = drawScript("labels", "OpenDrawing(400;300)\nChartData(5 7 3; 4 6 8)\nBarChart()\n"
                                                 "LegendTexts(\"North\";\"South\")\nTitleText(\"Units\";\"by month\")\n");
    SvgTexts const texts = svgTexts(folder / "saved.svg");
    ASSERT_GT(texts.families.size(), 5u);
    for (std::string const& families : texts.families)
        EXPECT_EQ(families, "'geneva', 'DejaVu Sans', sans-serif");
}

using zkWords = std::vector<std::pair<int, int>>;

// The words of rows [top, end) of a picture's ink: the first and last columns of each run of
// inked columns that lie more than a few blank columns apart.
zkWords wordsInRows(zkInk const& ink, int top, int end)
{
    zkWords words;
    int blank = 0;
    for (int x = 0; x < ink.width; ++x) {
        bool inked = false;
        for (int row = top; row < end && !inked; ++row)
            inked = ink.at(x, row);
        if (!inked) {
            ++blank;
            continue;
        }
        if (words.empty() || blank > 4)
            words.push_back({x, x});
        words.back().second = x;
        blank = 0;
    }
    return words;
}

// The words of a picture's lines of text: those of each band of rows with ink, from the top.
std::vector<zkWords> wordsOfLines(zkplatform::RgbaImage const& image)
{
    zkInk const ink = inkOf(image);
    auto rowHasInk = [&](int y) {
        for (int x = 0; x < image.width; ++x)
            if (ink.at(x, y))
                return true;
        return false;
    };
    std::vector<zkWords> lines;
    for (int y = 0; y < image.height;) {
        if (!rowHasInk(y)) {
            ++y;
            continue;
        }
        int end = y;
        while (end < image.height && rowHasInk(end))
            ++end;
        lines.push_back(wordsInRows(ink, y, end));
        y = end;
    }
    return lines;
}

// Words of two renderings of one line, the same in number, each within a tolerance.
void expectSameWords(zkWords const& svg, zkWords const& own, std::size_t least, int tolerance)
{
    ASSERT_EQ(svg.size(), own.size());
    ASSERT_GE(own.size(), least);
    for (std::size_t word = 0; word < own.size(); ++word) {
        EXPECT_NEAR(svg[word].first, own[word].first, tolerance) << word;
        EXPECT_NEAR(svg[word].second, own[word].second, tolerance) << word;
    }
}

// librsvg lays out the SVG's text itself: the text after each tab stands where the PNG has it
// (a viewer shows the tab character as one blank), whatever the line's alignment.
TEST_F(ZkgraphFonts, TextAfterTabsStandsAtThePNGsStopsInTheSVG)
{
    ASSERT_TRUE(haveTool("rsvg-convert"));
    struct Case {
        char const* name;
        std::string statements;
        std::size_t lines;  // the lines of text compared, from the top
    };
    Case const cases[] = {
        {"wide", "OpenDrawing(300;100)\nAddText(20;30;\"WWWWWW\\tB\";\"Liberation Sans\";12;plain;black)\n", 1},
        // A table set with tabs, one row a line.
        {"table",
         "OpenDrawing(300;120)\nAddText(20;20;\"Region\\tQ1\\tQ2\\tTotal\\rNorth\\t120\\t135\\t255\\r"
         "South-West\\t98\\t101\\t199\\rEast\\t1077\\t99\\t1176\";\"Liberation Sans\";12;plain;black)\n",
         4},
        // A centred title, its line placed as the PNG places it.
        {"title",
         "OpenDrawing(400;300)\nChartData(5 7 3)\nBarChart()\nTitleStyle(\"Liberation Sans\";14;plain)\n"
         "TitleText(\"Units\\tby month\")\n",
         1},
        // A centred title that runs right to left, drawn from its end: right of its tab stands
        // the piece before it.
        {"rightToLeftTitle",
         "OpenDrawing(400;300)\nChartData(5 7 3)\nBarChart()\nTitleStyle(\"Liberation Sans\";14;plain)\n"
         "TitleText(\"\\u05d0\\u05d1\\u05d2\\t\\u05d3\\u05d4\")\n",
         1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path const folder = drawScript(c.name, c.statements);
        EXPECT_EQ(svgTexts(folder / "saved.svg").characters.find('\t'), std::string::npos);
        std::string const command = "rsvg-convert -b white " + quoted(folder / "saved.svg") + " -o " +
                                    quoted(folder / "svg.png");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        auto const own = wordsOfLines(decoded(folder / "saved.png"));
        auto const svg = wordsOfLines(decoded(folder / "svg.png"));
        ASSERT_GE(own.size(), c.lines);
        ASSERT_GE(svg.size(), c.lines);
        for (std::size_t line = 0; line < c.lines; ++line) {
            SCOPED_TRACE(line);
            expectSameWords(svg[line], own[line], 2, 2);
        }
    }
}

// A line that runs right to left is drawn from its end: right of each tab stands the piece before
// it, and the line's last piece at its start. The SVG's pieces stand where the PNG draws them,
// piece for piece: Hebrew in the script's face, Arabic from a fallback face (its dots stand apart
// from its letters, so each line is read in the rows around it), a tab before the first letter,
// figures before it, and a line that runs left to right beside them.
TEST_F(ZkgraphFonts, RightToLeftLinesStandWhereThePNGDrawsThemPieceForPieceInTheSVG)
{
    ASSERT_TRUE(haveTool("rsvg-convert"));
    char const* const lines[] = {
        "\\u05d0\\u05d1\\t\\u05d2\\t\\u05d3\\u05d3\\u05d3\\tx",
        "\\u0628\\u062a\\t\\u062b\\t1",
        "\\t\\u05d0\\u05d1\\t\\u05d2",
        "12\\t\\u05d0\\u05d1\\t\\u05d2\\u05d3",
        "x\\t\\u05d0\\u05d1\\ty",
    };
    int const spacing = 40, size = 16;
    std::string statements = "OpenDrawing(300;" + std::to_string(spacing * (std::size(lines) + 1)) + ")\n";
    for (std::size_t i = 0; i < std::size(lines); ++i)
        statements += "AddText(20;" + std::to_string(spacing * (i + 1)) + ";\"" + lines[i] + "\";\"Liberation Sans\";" +
                      std::to_string(size) + ";plain;black)\n";
    fs::path const folder = drawScript("rightToLeft", statements);
    std::string const command =
        "rsvg-convert -b white " + quoted(folder / "saved.svg") + " -o " + quoted(folder / "svg.png");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    zkInk const own = inkOf(decoded(folder / "saved.png")), svg = inkOf(decoded(folder / "svg.png"));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i]);
        int const top = spacing * int(i + 1) - spacing / 2 + 4, end = top + spacing;
        expectSameWords(wordsInRows(svg, top, end), wordsInRows(own, top, end), 2, 2);
    }
}

// The blanks of a text stand in the SVG as the PNG draws them, in librsvg and in a web browser:
// runs of them, leading and trailing ones (which move a centred line), and those beside tabs. Only
// the lines that have such blanks say so, and each holds the characters the script typed.
TEST_F(ZkgraphFonts, BlanksOfATextStandInTheSVGAsInThePNG)
{
    ASSERT_TRUE(haveTool("rsvg-convert"));
    char const* const lines[] = {"a   b    c", "    indented", "x  =   1", "a  \\t  b\\t c", "one blank"};
    int const spacing = 40;
    std::string statements = "OpenDrawing(300;" + std::to_string(spacing * (std::size(lines) + 1)) + ")\n";
    for (std::size_t i = 0; i < std::size(lines); ++i)
        statements += "AddText(20;" + std::to_string(spacing * (i + 1)) + ";\"" + lines[i] +
                      "\";\"Liberation Mono\";16;plain;black)\n";
    fs::path const folder = drawScript("blanks", statements);
    fs::path const title = drawScript("blanksTitle", "OpenDrawing(400;300)\nChartData(5 7 3)\nBarChart()\n"
                                                     "TitleStyle(\"Liberation Mono\";14;plain)\n"
                                                     "TitleText(\"   Units  by month      \")\n");
    for (fs::path const& drawn : {folder, title}) {
        std::string const command =
            "rsvg-convert -b white " + quoted(drawn / "saved.svg") + " -o " + quoted(drawn / "svg.png");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    zkInk const own = inkOf(decoded(folder / "saved.png")), svg = inkOf(decoded(folder / "svg.png"));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i]);
        int const top = spacing * int(i + 1) - spacing / 2 + 4, end = top + spacing;
        expectSameWords(wordsInRows(svg, top, end), wordsInRows(own, top, end), 1, 2);
    }
    {
        SCOPED_TRACE("centred title");
        auto const ownTitle = wordsOfLines(decoded(title / "saved.png"));
        auto const svgTitle = wordsOfLines(decoded(title / "svg.png"));
        ASSERT_FALSE(ownTitle.empty());
        ASSERT_FALSE(svgTitle.empty());
        expectSameWords(svgTitle[0], ownTitle[0], 3, 2);
    }
    // The lines with blanks a viewer would drop keep them; the others are written as before.
    std::string const written = fileText(folder / "saved.svg");
    EXPECT_EQ(timesFound(written, "<text xml:space=\"preserve\" "), 4u);
    EXPECT_EQ(timesFound(written, "<text x="), 1u);
    for (char const* typed : {"a   b    c", "    indented", "x  =   1", "one blank"})
        EXPECT_NE(svgCharacters(written).find(typed), std::string::npos) << typed;
    EXPECT_NE(svgCharacters(fileText(title / "saved.svg")).find("   Units  by month      "), std::string::npos);

    if (!haveTool("chromium"))
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps test installs it)";
    int const height = spacing * int(std::size(lines) + 1);
    std::ofstream(folder / "page.html")
        << "<!DOCTYPE html>\n<html><head><style>html, body { margin: 0; padding: 0; background: white } "
           "img { display: block }</style></head><body>\n<img src=\"saved.svg\" width=\"300\" height=\""
        << height << "\">\n</body></html>\n";
    ASSERT_EQ(chromiumScreenshot(folder / "page.html", folder / "shot.png", folder / "profile", 400), "");
    zkInk const browser = inkOf(decoded(folder / "shot.png"));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(std::string("browser: ") + lines[i]);
        int const top = spacing * int(i + 1) - spacing / 2 + 4, end = top + spacing;
        expectSameWords(wordsInRows(browser, top, end), wordsInRows(own, top, end), 1, 2);
    }
}

// A line drawn partly in another face than its font's stands in the SVG as in the PNG: a run from a
// fallback face names that face, and the text after a run of missing-glyph boxes (a character no
// face has; a cluster of emoji no face has) or after a fallback run stands where the PNG has it,
// whatever the viewer draws for the boxes, in librsvg and in a web browser, in a line at the left
// and in a centred one, with tabs in it too. The SVG still holds the characters typed (but the
// tabs, which it places).
TEST_F(ZkgraphFonts, TextAfterARunOfAnotherFaceStandsWhereThePngHasItInTheSvg)
{
    for (char const* tool : {"rsvg-convert", "fc-list"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    std::string const uncovered = characterNoFaceHas();
    ASSERT_FALSE(uncovered.empty()) << "every candidate character has a face";
    ASSERT_TRUE(noFaceHasAny(U"\U0001F468\U0001F469")) << "an emoji face is installed";
    // The faces that have the bold mathematical capitals and the Arabic letters Liberation Serif lacks.
    std::string const fallback = commandOutput("fc-match -f '%{family[0]}' 'Liberation Serif:charset=1d400 1d401'");
    ASSERT_EQ(commandOutput("fc-list 'Liberation Serif:charset=1d400'"), "") << "Liberation Serif has U+1D400";
    std::string const arabicFallback =
        commandOutput("fc-match -f '%{family[0]}' 'Liberation Serif:charset=627 62d 631 645 628'");
    ASSERT_EQ(commandOutput("fc-list 'Liberation Serif:charset=627'"), "") << "Liberation Serif has U+0627";
    std::string const arabic = "\u0645\u0631\u062D\u0628\u0627";
    struct Line {
        char const* name;
        std::string text;
        std::string fallback;  // the family of the face that draws a run of it, where one does
        std::size_t fallbackRuns = 1;
    } const lines[] = {{"a fallback face", "x\U0001D400\U0001D401x", fallback},
                       {"a cluster of boxes", "x[\U0001F468\u200D\U0001F469]x", ""},
                       {"a box", "x" + uncovered + "x", ""},
                       {"a right-to-left line", arabic, arabicFallback},
                       {"a line of both directions", "abc " + arabic + " def", arabicFallback},
                       {"a right-to-left line with a left-to-right word", arabic + " abc", arabicFallback},
                       {"a tabbed line", "x\\t\U0001D400\U0001D401x", fallback},
                       {"a tabbed line of both directions", "a\\t" + arabic, arabicFallback},
                       {"a tabbed right-to-left line", arabic + "\\tabc\\t\u0628\u062A", arabicFallback, 2}};
    // What the SVG's text holds of a line: the tabs (escaped in the script) are its placing.
    auto const shown = [](std::string text) {
        for (std::size_t tab = text.find("\\t"); tab != std::string::npos; tab = text.find("\\t", tab))
            text.erase(tab, 2);
        return text;
    };
    // The lines at the left in one drawing, each line as a centred title in a drawing of its own.
    int const spacing = 60;
    std::string statements = "OpenDrawing(" + std::to_string(kWidth) + ";" +
                             std::to_string(spacing * int(std::size(lines) + 1)) + ")\n";
    for (std::size_t i = 0; i < std::size(lines); ++i)
        statements += "AddText(20;" + std::to_string(spacing * int(i + 1)) + ";\"" + lines[i].text +
                      "\";\"Liberation Serif\";32;plain;black)\n";
    std::vector<fs::path> const folders = [&] {
        std::vector<fs::path> made{drawScript("faces", statements)};
        for (std::size_t i = 0; i < std::size(lines); ++i)
            made.push_back(drawScript("facesTitle" + std::to_string(i),
                                      "OpenDrawing(400;300)\nChartData(5 7 3)\nBarChart()\n"
                                      "TitleStyle(\"Liberation Serif\";24;plain)\nTitleText(\"" + lines[i].text + "\")\n"));
        return made;
    }();
    // The style of a run that names the family (the SVG writes each of its letters as a reference).
    auto const naming = [](std::string const& family) {
        std::string named = "style=\"font-family: '";
        for (char c : family) {
            char reference[16];
            std::snprintf(reference, sizeof reference, "&#x%04x;", unsigned(static_cast<unsigned char>(c)));
            named += reference;
        }
        return named + "'";
    };
    // A box of a face whose missing glyph draws nothing is a fallback face's, which it names too.
    std::string const svg = fileText(folders[0] / "saved.svg");
    EXPECT_GE(timesFound(svg, naming(fallback)), 1u) << fallback << "\n" << svg;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].name);
        // Once for each line that holds it (the Arabic word is in five).
        std::string const characters = shown(lines[i].text);
        auto const holding = std::count_if(std::begin(lines), std::end(lines), [&](Line const& other) {
            return shown(other.text).find(characters) != std::string::npos;
        });
        EXPECT_EQ(timesFound(svgCharacters(svg), characters), std::size_t(holding));
        std::string const title = fileText(folders[i + 1] / "saved.svg");
        EXPECT_EQ(timesFound(svgCharacters(title), characters), 1u);
        if (!lines[i].fallback.empty()) {
            EXPECT_EQ(timesFound(title, naming(lines[i].fallback)), lines[i].fallbackRuns)
                << lines[i].fallback << "\n" << title;
        }
    }
    EXPECT_GE(timesFound(svg, naming(arabicFallback)), 2u) << arabicFallback << "\n" << svg;

    // The first and last letters of each line: the text after the run ends where the PNG's does.
    auto const expectSameEnds = [&](zkWords const& viewed, zkWords const& own) {
        ASSERT_FALSE(own.empty());
        ASSERT_FALSE(viewed.empty());
        EXPECT_NEAR(viewed.front().first, own.front().first, 2);
        EXPECT_NEAR(viewed.back().second, own.back().second, 2);
    };
    auto const expectSameLines = [&](char const* viewer, auto const& viewedOf) {
        zkInk const own = inkOf(decoded(folders[0] / "saved.png")), viewed = inkOf(viewedOf(folders[0]));
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            SCOPED_TRACE(std::string(viewer) + ": " + lines[i].name);
            int const top = spacing * int(i + 1) - spacing / 2 - 10, end = top + spacing;
            expectSameEnds(wordsInRows(viewed, top, end), wordsInRows(own, top, end));
            SCOPED_TRACE("centred title");
            auto const ownTitle = wordsOfLines(decoded(folders[i + 1] / "saved.png"));
            auto const viewedTitle = wordsOfLines(viewedOf(folders[i + 1]));
            ASSERT_FALSE(ownTitle.empty());
            ASSERT_FALSE(viewedTitle.empty());
            expectSameEnds(viewedTitle[0], ownTitle[0]);
        }
    };
    expectSameLines("librsvg", [&](fs::path const& folder) {
        std::string const command =
            "rsvg-convert -b white " + quoted(folder / "saved.svg") + " -o " + quoted(folder / "svg.png");
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return decoded(folder / "svg.png");
    });

    if (!haveTool("chromium"))
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps test installs it)";
    expectSameLines("chromium", [&](fs::path const& folder) {
        zkplatform::RgbaImage const own = decoded(folder / "saved.png");
        std::ofstream(folder / "page.html")
            << "<!DOCTYPE html>\n<html><head><style>html, body { margin: 0; padding: 0; background: white } "
               "img { display: block }</style></head><body>\n<img src=\"saved.svg\" width=\"" << own.width
            << "\" height=\"" << own.height << "\">\n</body></html>\n";
        // Not an assertion: the lambda answers a picture, and a missing shot decodes as an empty one.
        EXPECT_EQ(chromiumScreenshot(folder / "page.html", folder / "shot.png", folder / "profile", 500), "");
        zkplatform::RgbaImage shot = decoded(folder / "shot.png");
        // The window's part that shows the picture.
        zkplatform::RgbaImage part = own;
        for (int y = 0; y < own.height && y < shot.height; ++y)
            for (int x = 0; x < own.width && x < shot.width; ++x)
                for (int c = 0; c < 4; ++c)
                    part.pixels[part.rowBytes() * std::size_t(y) + std::size_t(x) * 4 + std::size_t(c)] =
                        std::uint8_t(channelAt(shot, x, y, c));
        return part;
    });
}

// A web browser draws a Symbol text of the SVG as the Greek letters the PNG shows, not as the
// Latin codes: its drawing is like the browser's own of the Greek text, not of the Latin one.
TEST_F(ZkgraphFonts, ABrowserDrawsTheSymbolTextOfTheSVGAsGreek)
{
    if (!haveTool("chromium"))
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps test installs it)";
    fs::path const folder = drawScript("browser", "OpenDrawing(300;100)\nAddText(20;50;\"abgd\";\"Symbol\";48;plain;black)\n");
    char const* const references[] = {"\u03b1\u03b2\u03b3\u03b4", "abgd"};
    std::ofstream page(folder / "page.html");
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>html, body { margin: 0; padding: 0; "
            "background: white } img { display: block }</style></head><body>\n<img src=\"saved.svg\" width=\""
         << kWidth << "\" height=\"" << kHeight << "\">\n";
    for (int i = 0; i < 2; ++i) {
        std::ofstream(folder / ("reference" + std::to_string(i) + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight
            << "'><g font-family='serif' font-size='" << kSize << "' fill='black'><text x='20' y='70'>"
            << references[i] << "</text></g></svg>";
        page << "<img src=\"reference" << i << ".svg\" width=\"" << kWidth << "\" height=\"" << kHeight << "\">\n";
    }
    page << "</body></html>\n";
    page.close();
    int const window = 800;
    ASSERT_EQ(chromiumScreenshot(folder / "page.html", folder / "shot.png", folder / "profile", window), "");
    zkplatform::RgbaImage const shot = decoded(folder / "shot.png");
    ASSERT_GE(shot.height, 3 * kHeight);
    ASSERT_GE(shot.width, kWidth);
    auto picture = [&](int i) {
        zkplatform::RgbaImage part;
        part.width = kWidth;
        part.height = kHeight;
        for (int y = i * kHeight; y < (i + 1) * kHeight; ++y) {
            auto const row = shot.pixels.begin() + std::ptrdiff_t(std::size_t(y) * shot.rowBytes());
            part.pixels.insert(part.pixels.end(), row, row + std::ptrdiff_t(part.rowBytes()));
        }
        return inkOf(part);
    };
    zkInk const drawn = picture(0), greek = picture(1), latin = picture(2);
    ASSERT_GT(greek.count(), 150);
    EXPECT_GT(inkLikeness(drawn, greek), 0.9);
    EXPECT_LT(inkLikeness(drawn, latin), 0.7);
}

// The stretches of a line of both directions in the order of the bidirectional algorithm, each
// drawn in its own direction, in every output: the PNG draws what librsvg and a web browser draw of
// a plain SVG text of the line (told the paragraph's direction where its first strong character
// writes right to left, which the viewers take as left to right otherwise), and what they draw of
// the saved SVG, whose pieces stand where the PNG has them; the PDF's text reads as typed,
// whichever writer makes the PDF. Numbers keep their order, brackets are mirrored, tabs stand at
// their stops, and a stretch of a face the line's font lacks is drawn from its fallback face.
TEST_F(ZkgraphFonts, LinesOfBothDirectionsAreDrawnAsViewersDrawThemAndReadAsTyped)
{
    for (char const* tool : {"rsvg-convert", "pdftotext"})
        ASSERT_TRUE(haveTool(tool)) << tool;
    struct Line {
        char const* text;  // as the script writes it
        char const* typed;
        char const* family;
        bool rightToLeft;       // the paragraph's direction
        bool plain = true;      // a viewer lays out the line as one text (tabs it cannot place)
        bool readsWhole = true; // poppler puts the line's words in their order, besides reading each as typed
    } const lines[] = {
        {"abc \u05e9\u05dc\u05d5\u05dd def", "abc \u05e9\u05dc\u05d5\u05dd def", "DejaVu Sans", false},
        {"\u05e9\u05dc\u05d5\u05dd abc", "\u05e9\u05dc\u05d5\u05dd abc", "DejaVu Sans", true},
        {"\u05e9\u05dc\u05d5\u05dd 123", "\u05e9\u05dc\u05d5\u05dd 123", "DejaVu Sans", true},
        {"\u0645\u0631\u062d\u0628\u0627 2020", "\u0645\u0631\u062d\u0628\u0627 2020", "DejaVu Sans", true},
        // Poppler turns a right-to-left stretch round without mirroring its brackets back, which
        // read as the brackets their glyphs show (a glyph has one reading in a document), and reads
        // a bracket after such a stretch into it.
        {"\u05d0\u05d1 (\u05d2\u05d3) 12", "\u05d0\u05d1 (\u05d2\u05d3) 12", "DejaVu Sans", true, true, false},
        {"x (\u05d0\u05d1) y", "x (\u05d0\u05d1) y", "DejaVu Sans", false, true, false},
        {"abcdefgh \u05e9\u05dc\u05d5\u05dd", "abcdefgh \u05e9\u05dc\u05d5\u05dd", "DejaVu Sans", false},
        {"\u05e9\u05dc\u05d5\u05dd\\t123", "\u05e9\u05dc\u05d5\u05dd\t123", "DejaVu Sans", true, false},
        // Arabic from the face fontconfig gives Liberation Serif for it; the tabbed line is one of
        // those whose whole line poppler reads in the direction of most of its letters.
        {"abc \u0645\u0631\u062d\u0628\u0627 def", "abc \u0645\u0631\u062d\u0628\u0627 def", "Liberation Serif", false},
        {"a\\t\u0645\u0631\u062d\u0628\u0627", "a\t\u0645\u0631\u062d\u0628\u0627", "Liberation Serif", false, false, false},
    };
    // Poppler marks each stretch's embedding: the marks part words, as blanks do.
    auto const normalised = [](std::string text) {
        for (char const* mark : {"\u202a", "\u202b", "\u202c", "\u202d", "\u202e", "\t", "\n", "\f"})
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, std::strlen(mark), " ");
        std::istringstream words(text);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        return joined;
    };
    // The letters and digits of a text between its blanks and brackets.
    auto const wordsOf = [&](std::string const& text) {
        std::string spaced = normalised(text);
        for (char& c : spaced)
            if (c == '(' || c == ')')
                c = ' ';
        std::istringstream in(spaced);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        return words;
    };
    // The pictures of the own writer's drawings; the PDFs of either writer's.
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        Line const& line = lines[i];
        for (PdfWriter const& w : kPdfWriters) {
            SCOPED_TRACE(std::string(line.typed) + ", " + w.name + " writer");
            fs::path const folder = drawScript("bothWays" + std::to_string(i) + w.name,
                                               "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) +
                                                   ")\nAddText(20;30;\"" + line.text + "\";\"" + line.family +
                                                   "\";32;plain;black)\n" + w.statements);
            if (&w == &kPdfWriters[0])
                folders.push_back(folder);
            for (char const* pdf : {"saved.pdf", "chart.pdf"}) {
                std::string const text = commandOutput("pdftotext " + quoted(folder / pdf) + " -");
                if (line.readsWhole) {
                    EXPECT_EQ(normalised(text), normalised(line.typed)) << pdf << ": " << text;
                }
                std::vector<std::string> const read = wordsOf(text);
                for (std::string const& word : wordsOf(line.typed))
                    EXPECT_NE(std::find(read.begin(), read.end(), word), read.end()) << word << " in " << pdf << ": " << text;
            }
        }
        std::ofstream(folders.back() / "plain.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight
            << "'><rect width='100%' height='100%' fill='white'/><text x='" << (line.rightToLeft ? kWidth - 20 : 20)
            << "' y='60'" << (line.rightToLeft ? " direction='rtl'" : "") << " font-family='" << line.family
            << "' font-size='32' fill='black'>" << line.typed << "</text></svg>";
    }
    // A mirrored bracket's glyph is the other bracket's: a line of that bracket on the same page
    // still reads as typed.
    for (PdfWriter const& w : kPdfWriters) {
        fs::path const page = drawScript(std::string("bothWaysBrackets") + w.name,
                                         "OpenDrawing(" + std::to_string(kWidth) + ";" + std::to_string(kHeight) +
                                             ")\nAddText(20;10;\"\u05d0\u05d1 (\u05d2\u05d3)\";\"DejaVu Sans\";"
                                             "24;plain;black)\nAddText(20;50;\"x (y) z\";\"DejaVu Sans\";24;plain;"
                                             "black)\n" + w.statements);
        std::string const text = commandOutput("pdftotext " + quoted(page / "saved.pdf") + " -");
        EXPECT_EQ(timesFound(normalised(text), "x (y) z"), 1u) << w.name << " writer: " << text;
    }
    // The share of the PNG's ink that a viewer's drawing misses or adds, its box's corner laid on the
    // PNG's, at the best of the shifts by up to a pixel either way: a stretch drawn the other way
    // round puts other letters where the PNG has its own.
    auto const mismatch = [](zkInk const& own, zkInk const& drawn) {
        std::size_t best = SIZE_MAX;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                std::size_t differ = 0;
                for (int y = own.top - 2; y <= own.bottom + 2; ++y)
                    for (int x = own.left - 2; x <= own.right + 2; ++x)
                        differ += own.at(x, y) != drawn.at(x + drawn.left - own.left + dx, y + drawn.top - own.top + dy);
                best = std::min(best, differ);
            }
        return double(best) / double(own.count());
    };
    // The viewer's drawing of a line beside the PNG's: the same glyphs in the same order, in a box
    // as wide, which stands where the PNG's does (the plain text starts elsewhere).
    auto const expectAsPng = [&](std::size_t i, zkplatform::RgbaImage const& viewed, bool placed) {
        zkInk const own = inkOf(decoded(folders[i] / "saved.png")), drawn = inkOf(viewed);
        ASSERT_GT(own.count(), 100);
        ASSERT_GT(drawn.count(), 100);
        EXPECT_GT(inkLikeness(own, drawn), 0.9);
        EXPECT_LT(mismatch(own, drawn), 0.35);
        EXPECT_NEAR(drawn.right - drawn.left, own.right - own.left, 2);
        if (placed) {
            EXPECT_NEAR(drawn.left, own.left, 2);
            EXPECT_NEAR(drawn.top, own.top, 2);
        }
    };
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(std::string("librsvg: ") + lines[i].typed);
        for (char const* svg : {"plain.svg", "saved.svg"}) {
            if (svg[0] == 'p' && !lines[i].plain)
                continue;
            SCOPED_TRACE(svg);
            std::string const command = "rsvg-convert -b white " + quoted(folders[i] / svg) + " -o " +
                                        quoted(folders[i] / (std::string(svg) + ".png"));
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            expectAsPng(i, decoded(folders[i] / (std::string(svg) + ".png")), svg[0] == 's');
        }
    }

    if (!haveTool("chromium"))
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps test installs it)";
    // Every line's pictures in one page, one above the other.
    for (char const* svg : {"plain.svg", "saved.svg"}) {
        fs::path const page = mFolder / (std::string("bothWays-") + svg + ".html");
        {
            std::ofstream out(page);
            out << "<!DOCTYPE html>\n<html><head><style>html, body { margin: 0; padding: 0; background: white } "
                   "img { display: block }</style></head><body>\n";
            for (fs::path const& folder : folders)
                out << "<img src=\"" << (folder / svg).string() << "\" width=\"" << kWidth << "\" height=\""
                    << kHeight << "\">\n";
            out << "</body></html>\n";
        }
        fs::path const shot = mFolder / (std::string("bothWays-") + svg + ".png");
        ASSERT_EQ(chromiumScreenshot(page, shot, mFolder / (std::string("profile-") + svg),
                                     kHeight * int(std::size(lines) + 1)),
                  "");
        zkplatform::RgbaImage const shown = decoded(shot);
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            if (svg[0] == 'p' && !lines[i].plain)
                continue;
            SCOPED_TRACE(std::string("chromium: ") + svg + ": " + lines[i].typed);
            expectAsPng(i, cutOut(shown, 0, kHeight * int(i)), svg[0] == 's');
        }
    }
}

// A run drawn from a fallback face names the face's weight and style beside its family: a viewer
// asked for the family alone draws the family's regular face, which lacks the bold mathematical
// capitals the PNG draws from the family's bold one.
TEST_F(ZkgraphFonts, AFallbackRunNamesItsFacesWeightAndStyleInTheSvg)
{
    ASSERT_TRUE(haveTool("fc-match"));
    std::string const style = commandOutput("fc-match -f '%{style[0]}' 'Liberation Serif:charset=1d400 1d401'");
    ASSERT_NE(style.find("Bold"), std::string::npos) << "the face of U+1D400 is " << style;
    fs::path const folder = drawScript("fallbackWeight", "OpenDrawing(" + std::to_string(kWidth) + ";" +
                                                             std::to_string(kHeight) +
                                                             ")\nAddText(20;30;\"x\U0001D400\U0001D401x\";"
                                                             "\"Liberation Serif\";32;plain;black)\n");
    std::string const svg = fileText(folder / "saved.svg");
    // Only the run's piece names it: the line's font is plain.
    EXPECT_EQ(timesFound(svg, "', serif; font-weight: bold\">"), 1u) << svg;
    EXPECT_EQ(timesFound(svg, "font-weight"), 1u) << svg;

    if (!haveTool("chromium"))
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps test installs it)";
    std::ofstream(folder / "page.html")
        << "<!DOCTYPE html>\n<html><head><style>html, body { margin: 0; padding: 0; background: white } "
           "img { display: block }</style></head><body>\n<img src=\"saved.svg\" width=\"" << kWidth
        << "\" height=\"" << kHeight << "\">\n</body></html>\n";
    ASSERT_EQ(chromiumScreenshot(folder / "page.html", folder / "shot.png", folder / "profile", 400), "");
    zkInk const own = inkOf(decoded(folder / "saved.png")), shown = inkOf(cutOut(decoded(folder / "shot.png"), 0, 0));
    ASSERT_GT(own.count(), 100);
    EXPECT_GT(inkLikeness(own, shown), 0.9);
    EXPECT_NEAR(shown.left, own.left, 2);
    EXPECT_NEAR(shown.right, own.right, 2);
}

}  // namespace
