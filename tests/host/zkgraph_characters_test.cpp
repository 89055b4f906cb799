// Characters above U+FFFF (an emoji and a mathematical letter, each a surrogate pair in the
// host's text) in every place of a chart that shows a text, through every output: each is one
// character, drawn with its own glyph, never as replacement glyphs, in the pictures, and held
// as itself in the PDFs' text and the SVG's text. The escape form of the pair draws the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "zkHostFolder.h"

namespace fs = std::filesystem;

namespace {

char const kSmilingFace[] = "\xF0\x9F\x98\x80";        // U+1F600
char const kMathAlpha[] = "\xF0\x9D\x9B\xBC";        // U+1D6FC, mathematical italic small alpha
char const kReplacementCharacter[] = "\xEF\xBF\xBD";      // U+FFFD

// The texts of one place, as the script writes them: the characters themselves, their escape
// form, and the two wrong drawings to tell them from (each character as two replacement
// characters, as its halves were drawn, and as one).
struct TextSpelling {
    char const* name;
    std::string text;
};

std::vector<TextSpelling> const& textSpellings()
{
    static std::vector<TextSpelling> const all = {
        {"direct", std::string("P ") + kSmilingFace + " " + kMathAlpha + " p"},
        {"escaped", "P \\ud83d\\ude00 \\ud835\\udefc p"},
        {"as halves", "P \\ufffd\\ufffd \\ufffd\\ufffd p"},
        {"as one replacement", "P \\ufffd \\ufffd p"},
    };
    return all;
}

// Each place of a chart that shows a text, with the statements that put `%` there. The texts
// keep their line's height whatever they hold, so the spellings of one place draw the same
// chart but for the text.
struct TextPlace {
    char const* name;
    char const* statements;
};

TextPlace const kTextPlaces[] = {
    {"title", "TitleText(\"%\")\nTitleStyle(\"DejaVu Sans\";18;plain;black)\n"},
    {"tick label", "AxisMajorTickLabelTexts(x;\"%\";\"b\";\"c\")\nAxisMajorTickLabelStyle(x;\"DejaVu Sans\";14)\n"},
    {"axis title", "AxisLabelText(x;\"%\")\nAxisLabelStyle(x;\"DejaVu Sans\";14)\n"},
    {"value label", "LabelTexts(all;\"%\")\nLabelStyle(all;\"DejaVu Sans\";14)\n"},
};

std::string chartWithText(TextPlace const& place, std::string const& text)
{
    std::string statements = place.statements;
    for (std::size_t at; (at = statements.find('%')) != std::string::npos;)
        statements.replace(at, 1, text);
    return "OpenDrawing(500;360)\nBackground(white;;0)\nChartData(12 56 34)\n" + statements +
           "BarChart(label)\nSaveAsPNGFile(\"c.png\")\nSaveAsPDFFile(\"c.pdf\")\nSaveAsSVGFile(\"c.svg\")\n"
           "SendToClipboard()\nCloseDrawing()\n";
}

// The points where two pictures of one size differ by more than `tolerance` in a channel.
int pointsThatDiffer(zkplatform::RgbaImage const& a, zkplatform::RgbaImage const& b, int tolerance)
{
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    if (a.width != b.width || a.height != b.height)
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 4; ++c)
                if (std::abs(channelAt(a, x, y, c) - channelAt(b, x, y, c)) > tolerance) {
                    ++differing;
                    break;
                }
    return differing;
}

// The dark points of a picture inside the box around the points where it differs from another.
int inkWhereTheseDiffer(zkplatform::RgbaImage const& a, zkplatform::RgbaImage const& b)
{
    int left = a.width, top = a.height, right = -1, bottom = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(channelAt(a, x, y, c) - channelAt(b, x, y, c)) > 64) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
    int dark = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            dark += channelAt(a, x, y, 0) + channelAt(a, x, y, 1) + channelAt(a, x, y, 2) < 3 * 96;
    return dark;
}

std::string wholeFileText(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

// The SVG's text with its character references resolved, as UTF-8.
std::string svgTextResolved(std::string const& svg)
{
    std::string out;
    std::regex const reference("&#x([0-9a-fA-F]+);");
    std::size_t last = 0;
    for (std::sregex_iterator it(svg.begin(), svg.end(), reference), end; it != end; ++it) {
        out += svg.substr(last, std::size_t(it->position()) - last);
        last = std::size_t(it->position() + it->length());
        unsigned long const c = std::stoul((*it)[1].str(), nullptr, 16);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
        }
    }
    return out + svg.substr(last);
}

// The SVG without the tags of the pieces a line is written in (a piece drawn from a fallback
// face stands in one of its own): the line's characters as they follow each other.
std::string withoutPieceTags(std::string svg)
{
    for (std::size_t at = svg.find("<tspan"); at != std::string::npos; at = svg.find("<tspan", at))
        svg.erase(at, svg.find('>', at) + 1 - at);
    for (std::size_t at = svg.find("</tspan>"); at != std::string::npos; at = svg.find("</tspan>", at))
        svg.erase(at, 8);
    return svg;
}

class ZkgraphCharacters : public zkHostFolder {
protected:
    // Draws the script in a folder of its own, with the container's pictures (--out) and the
    // clipboard's item beside it.
    fs::path draw(std::string const& name, std::string const& script)
    {
        fs::path const folder = mFolder / name;
        fs::create_directories(folder / "clipboard");
        ::setenv("ZKGRAPH_PASTEBOARD", (folder / "clipboard").c_str(), 1);
        std::ofstream(folder / "chart.zkg") << script;
        std::ostringstream out, err;
        int const status = zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, "--out", folder.string(),
                                        (folder / "chart.zkg").string()},
                                       ZK_HOST_EXECUTABLE, out, err);
        EXPECT_EQ(status, kExitOk) << out.str() << err.str();
        return folder;
    }

    static zkplatform::RgbaImage picture(fs::path const& file)
    {
        zkplatform::RgbaImage image;
        EXPECT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << file;
        return image;
    }

    // The PDF of the clipboard's one item.
    static fs::path clipboardPdf(fs::path const& folder)
    {
        for (auto const& item : fs::recursive_directory_iterator(folder / "clipboard"))
            if (item.path().filename().string().find("com.adobe.pdf") != std::string::npos)
                return item.path();
        ADD_FAILURE() << "no PDF on the clipboard";
        return folder / "clipboard" / "none.pdf";
    }
};

TEST_F(ZkgraphCharacters, EveryPlaceShowsThemInEveryOutput)
{
    ASSERT_TRUE(haveTool("pdftotext"));
    int n = 0;
    for (TextPlace const& place : kTextPlaces) {
        SCOPED_TRACE(place.name);
        std::vector<fs::path> folders;
        for (TextSpelling const& s : textSpellings())
            folders.push_back(draw("case" + std::to_string(++n), chartWithText(place, s.text)));
        fs::path const& direct = folders[0];

        // The pictures: the escape form draws exactly what the characters draw; neither wrong
        // drawing does, and where they differ the characters leave ink.
        struct Raster {
            char const* name;
            char const* file;
            int tolerance;  // the JPEG's blocks blur edges differently for other glyphs
        };
        for (Raster const r : {Raster{"PNG", "c.png", 0}, Raster{"container JPEG", "chart.jpg", 48}}) {
            SCOPED_TRACE(r.name);
            zkplatform::RgbaImage const drawn = picture(direct / r.file);
            EXPECT_EQ(pointsThatDiffer(drawn, picture(folders[1] / r.file), r.tolerance), 0);
            for (std::size_t wrong : {2u, 3u}) {
                SCOPED_TRACE(textSpellings()[wrong].name);
                zkplatform::RgbaImage const other = picture(folders[wrong] / r.file);
                EXPECT_GT(pointsThatDiffer(drawn, other, r.tolerance + 32), 40);
                EXPECT_GT(inkWhereTheseDiffer(drawn, other), 40);
            }
        }

        // The texts: each PDF's text and the SVG's text hold the characters, and no
        // replacement character.
        for (std::size_t k : {0u, 1u}) {
            SCOPED_TRACE(textSpellings()[k].name);
            struct Text {
                char const* name;
                std::string text;
            };
            fs::path const& folder = folders[k];
            for (Text const& t : {Text{"saved PDF", commandOutput("pdftotext '" + (folder / "c.pdf").string() + "' -")},
                                  Text{"container PDF", commandOutput("pdftotext '" + (folder / "chart.pdf").string() + "' -")},
                                  Text{"clipboard PDF", commandOutput("pdftotext '" + clipboardPdf(folder).string() + "' -")},
                                  Text{"SVG", svgTextResolved(wholeFileText(folder / "c.svg"))}}) {
                SCOPED_TRACE(t.name);
                EXPECT_NE(t.text.find(kSmilingFace), std::string::npos) << t.text;
                EXPECT_NE(t.text.find(kMathAlpha), std::string::npos) << t.text;
                EXPECT_EQ(t.text.find(kReplacementCharacter), std::string::npos) << t.text;
            }
            EXPECT_NE(svgTextResolved(withoutPieceTags(wholeFileText(folder / "c.svg"))).find(textSpellings()[0].text),
                      std::string::npos);
        }
    }
}

// A message that quotes a long text cuts it between whole characters: no character above
// U+FFFF is halved into a replacement character on its way back to the host.
TEST_F(ZkgraphCharacters, AMessageCutsBetweenWholeCharacters)
{
    std::string emojis;
    for (int i = 0; i < 400; ++i)
        emojis += kSmilingFace;
    std::ofstream(path("chart.zkg")) << "OpenDrawing(400;300)\nChartData(1 2)\nBarChart(\"" << emojis
                                     << "\")\nCloseDrawing()\n";
    std::ostringstream out, err;
    ASSERT_EQ(zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, path("chart.zkg")}, ZK_HOST_EXECUTABLE, out, err),
              kExitMessage);
    std::string const message = out.str() + err.str();
    std::string const half(emojis.substr(0, 49 * 4));
    EXPECT_NE(message.find("BarChart(--->\"" + half + " ... " + half + "\"<---)"), std::string::npos) << message;
    EXPECT_EQ(message.find(kReplacementCharacter), std::string::npos) << message;
}

}  // namespace
