// PDF pictures that inflate far past their files, placed as a chart places a picture: the
// seconds and peak memory of a fresh host process for each, against the picture file's size.
//
// Rows: a font program of 1 GiB of zeros and of 4 GiB (a file of 1 and 4 MB), the engine's own
// TrueType program padded to 64 MiB and named by 64 fonts, a content stream of 2 GiB of blanks,
// and the same program padded to 24 MiB (within the font bound) named by 64 fonts; 100 pages
// of 120 MiB of blanks after a first page of a black box, an RGB image of 30,000 x 30,000 black
// pixels, a grey image of 8,192 x 8,192 (as large as a bitmap picture may be) and four of them
// on one page. Then CFF programs that cost their rewrite dearly: 40 and 400 glyphs that no text
// shows, each calling subroutines 8 deep 10 times; 16 program objects of the same bytes whose
// glyphs draw long lines of subroutines (written anew, 57 MB each); one such program (28 MB)
// named by 1,000 fonts; a picture of that program placed 10 and 30 times; a Type 1 program of 40
// glyphs that no text shows, each calling subroutines 8 deep 10 times; and a page of 120 MiB of
// blanks (within the bound) that shows a CFF font's glyph; 1,000 glyphs that no text shows, each
// 8 deep 10 times, on the routes where what a font shows was not followed (the expert encoding, an
// unknown base encoding, a CMap of its own, a CIDToGIDMap stream, a document of more content than
// is read for its codes, a CMap whose codes cannot be told apart without the font). Then what the
// picture worker costs and saves: a small logo (a box and a word) placed once, 100 times, as 100
// distinct pictures, and nine distinct ones placed in turn three times each; a Type 3 glyph that
// draws a 2,048 x 2,048 image shown at 300 sizes; one 8,192 x 8,192 image drawn 30 times on its
// page; a Type 3 font of paths at 3,000 sizes as the picture style of 10, 30 and 60 bars; and
// 1,000 distinct logos, each placed once (what a worker's start costs, paid once or for each). Each
// is placed by AddPicture (as often as the row says) or as a picture style on a drawing saved as
// PNG, in one fresh process of the host a run; the peak memory is the largest of the host and the
// processes it reaped (a worker's children are reaped by its fork server, which the host does not
// wait for: their memory is not in it).
//
// With --strokes, pictures of 5,000 to 50,000 short strokes scattered over a 600 x 400 page (a
// map, a scatter plot from another program) instead: placed whole on a drawing of the page's size
// saved as PNG and as PDF by each host, beside the poppler tools' own drawing of the same file
// (pdftocairo -pdf, pdftoppm -png), every side once a run in turn, RUNS runs (default 3).
//
// With --costs, pictures that cost their drawing dearly (a mesh of 256 and of 2,000 patches
// folded over the page, 260,000 fills of the whole page, 100,000 half-transparent fills, a
// transparency group drawn 10,000 times, a 64 x 64 image drawn 65,000 times, 1,000 uses of a soft
// mask) placed at 800 x 600 and saved as PNG and as PDF by each host, and placed at 800 x 600 and
// at 400 x 300 in one drawing saved as PNG, beside pdftoppm -png and pdftocairo -png at 800 x 600
// and pdftocairo -pdf on the same file: seconds and peak memory, every side once a run.
//
// With --logos, 1,000 distinct small PDF logos (a box and a word in Helvetica) placed once each
// in one drawing saved as PNG, beside the same drawing of 1,000 distinct PNG logos: both sides
// once a run in turn, each a fresh host process, and the PDF side's seconds as times the PNG's.
//
//   build/bin/zkbench_pdfpicture [--rows N,...] [HOST ...]    (default HOST: this build's zkgraph)
//   build/bin/zkbench_pdfpicture --strokes [--runs RUNS] [HOST ...]
//   build/bin/zkbench_pdfpicture --logos [--runs RUNS] [HOST ...]
//   build/bin/zkbench_pdfpicture --pages [--runs RUNS] [HOST ...]
//   build/bin/zkbench_pdfpicture --costs [--runs RUNS] [HOST ...]
//
// With --pages, page 1 of a document of 4,000 pages of 60 links each, placed at its own size by
// each host saved as PNG, beside pdftoppm's PNG of the same page.
//
// Give an older build's zkgraph as a HOST to set its rows beside this build's.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_process.h"
#include "zkCffPrograms.h"
#include "zkPdfPictureFixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace zkPdfPictureFixtures;
using zkCffPrograms::callingSubroutines;

struct Row {
    char const* name;
    std::string (*make)(std::string const& program);
    int placements = 1;
    int distinct = 1;  // pictures of different bytes, placed in turn (`placements` rounds)
    int bars = 0;      // placed as the picture style of that many bars instead
};

std::string zerosProgram(std::uint64_t megabytes)
{
    std::vector<std::string> objects = onePage("<< /Font << /F0 " + trueTypeFont("5 0 R") + " >> >>",
                                               streamObject("", "BT /F0 10 Tf 10 10 Td (U) Tj ET"));
    objects.push_back(flateStream(deflatedRun('\0', megabytes)));
    return pdfOf(objects);
}

std::string padded(std::string program, std::size_t size)
{
    program.resize(size, '\0');
    return program;
}

// A simple font of a bare CFF program, its descriptor's own.
std::string cffFont(std::string const& program)
{
    return "<< /Type /Font /Subtype /Type1 /BaseFont /Made /FontDescriptor << /Type /FontDescriptor /FontName /Made "
           "/Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 "
           "/FontFile3 " + program + " >> >>";
}

// "A" a square and `glyphs` glyphs after it (the standard strings' names from "B", then named
// again) that each call the first of `subrs`.
std::string squareAndCalling(int glyphs, std::vector<std::string> const& subrs)
{
    using namespace zkCffPrograms;
    std::vector<Glyph> all{{34, square(500, 0, 500)}};
    for (int i = 0; i < glyphs; ++i)
        all.push_back({unsigned(35 + i % 350), callingGlyph(subrs.size())});
    return cffProgram(all, false, subrs);
}

// `fonts` fonts that each show "A" from programs of `objects` objects of the same bytes (the
// fonts take them in turn).
std::string fontsOfCffPrograms(std::string const& program, int fonts, int objectsOfProgram)
{
    std::string resources = "<< /Font <<", text = "BT\n";
    for (int i = 0; i < fonts; ++i) {
        resources += " /F" + std::to_string(i) + " " + cffFont(std::to_string(5 + i % objectsOfProgram) + " 0 R");
        text += "/F" + std::to_string(i) + " 10 Tf 1 0 0 1 " + std::to_string(5 + i % 16 * 12) + " " +
                std::to_string(10 + i / 16 % 8 * 10) + " Tm (A) Tj\n";
    }
    std::vector<std::string> objects = onePage(resources + " >> >>", streamObject("", text + "ET"));
    std::string const packed = deflated(program);
    for (int i = 0; i < objectsOfProgram; ++i)
        objects.push_back(flateStream(packed, "/Subtype /Type1C"));
    return pdfOf(objects);
}

// Type 1 encryption (eexec's key 55665, a charstring's 4330), after four bytes of its own.
std::string encrypted(std::string const& plain, unsigned key)
{
    std::string out;
    for (unsigned char p : std::string(4, '\0') + plain) {
        unsigned char const c = p ^ (key >> 8);
        key = ((c + key) * 52845u + 22719u) & 0xffffu;
        out += char(c);
    }
    return out;
}

// Type 1 charstring operators, told from numbers by kOperator.
constexpr int kOperator = 1 << 20;
constexpr int kHsbw = kOperator + 13, kRMoveTo = kOperator + 21, kRLineTo = kOperator + 5, kClosePath = kOperator + 9,
              kEndChar = kOperator + 14, kCall = kOperator + 10, kReturn = kOperator + 11;

// A Type 1 charstring of numbers and operators, encrypted.
std::string type1Charstring(std::initializer_list<int> items)
{
    std::string c;
    for (int v : items)
        if (v >= kOperator)
            c += char(v - kOperator);
        else
            zkCffPrograms::putNumber(c, v);
    return encrypted(c, 4330);
}

// A page showing "A" in a Type 1 program of "A" (a square) and 40 glyphs (B to Z and a to o) that
// each call subroutines 8 deep 10 times.
std::string type1CallingGlyphs()
{
    std::string priv = "dup /Private 8 dict dup begin\n/RD {string currentfile exch readstring pop} executeonly def\n"
                       "/ND {noaccess def} executeonly def\n/NP {noaccess put} executeonly def\n/MinFeature {16 16} def\n"
                       "/password 5839 def\n/lenIV 4 def\n/BlueValues [] def\n/Subrs 8 array\n";
    for (int level = 0; level < 8; ++level) {
        std::string plain;
        for (int i = 0; level < 7 && i < 10; ++i)
            zkCffPrograms::putNumber(plain, level + 1), plain += char(kCall - kOperator);
        std::string const subr = encrypted(plain + char(kReturn - kOperator), 4330);
        priv += "dup " + std::to_string(level) + " " + std::to_string(subr.size()) + " RD " + subr + " NP\n";
    }
    priv += "ND\n2 index /CharStrings 42 dict dup begin\n";
    auto glyph = [&](std::string const& name, std::string const& charstring) {
        priv += "/" + name + " " + std::to_string(charstring.size()) + " RD " + charstring + " ND\n";
    };
    glyph(".notdef", type1Charstring({0, 500, kHsbw, kEndChar}));
    glyph("A", type1Charstring({0, 500, kHsbw, 0, 0, kRMoveTo, 500, 0, kRLineTo, 0, 500, kRLineTo, -500, 0, kRLineTo, kClosePath, kEndChar}));
    std::string const costly = type1Charstring({0, 500, kHsbw, 0, kCall, kEndChar});
    for (char c = 'B'; c <= 'Z'; ++c)
        glyph(std::string(1, c), costly);
    for (char c = 'a'; c <= 'o'; ++c)
        glyph(std::string(1, c), costly);
    priv += "end\nend\nreadonly put\nnoaccess put\ndup /FontName get exch definefont pop\nmark currentfile closefile\n";
    std::string const clear = "%!PS-AdobeFont-1.0: Made 001.000\n11 dict begin\n/FontName /Made def\n"
                              "/Encoding StandardEncoding def\n/PaintType 0 def\n/FontType 1 def\n"
                              "/FontMatrix [0.001 0 0 0.001 0 0] readonly def\n/FontBBox {0 0 1000 1000} readonly def\n"
                              "currentdict end\ncurrentfile eexec\n";
    std::string const secret = encrypted(priv, 55665);
    std::string trailer;
    for (int i = 0; i < 8; ++i)
        trailer += std::string(64, '0') + "\n";
    trailer += "cleartomark\n";
    std::vector<std::string> objects = onePage(
        "<< /Font << /F << /Type /Font /Subtype /Type1 /BaseFont /Made /FontDescriptor << /Type /FontDescriptor "
        "/FontName /Made /Flags 32 /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 "
        "/StemV 80 /FontFile 5 0 R >> >> >> >>",
        streamObject("", "BT /F 10 Tf (A) Tj ET"));
    objects.push_back(streamObject("/Length1 " + std::to_string(clear.size()) + " /Length2 " +
                                       std::to_string(secret.size()) + " /Length3 " + std::to_string(trailer.size()),
                                   clear + secret + trailer));
    return pdfOf(objects);
}

// A program of "A" and `glyphs` glyphs of 10,000 lines each (as many points as an outline of
// FreeType holds, a third), from subroutines 5 deep.
std::string longLines(int glyphs) { return squareAndCalling(glyphs, zkCffPrograms::callingSubroutines(5, 10, true)); }

// A small logo: a box and a word in the engine's own TrueType program.
std::string logo(std::string const& program)
{
    std::vector<std::string> objects =
        onePage("<< /Font << /F0 " + trueTypeFont("5 0 R") + " >> >>",
                streamObject("", "0 0.5 0 rg 10 10 180 80 re f 1 g BT /F0 40 Tf 60 35 Td (U) Tj ET"));
    objects.push_back(flateStream(deflated(program)));
    return pdfOf(objects);
}

std::string type3OfPaths(std::string const&)
{
    return type3AtSizes(streamObject("", "1000 0 0 0 1000 1000 d1 0 0 m 1000 0 l 1000 1000 l 0 1000 l h f"), "<< >>", {},
                        3000);
}

// "A" shown at 10 points by a font of a program of "A" and 1,000 glyphs each 8 deep 10 times, on
// a route where what the font shows of its program was not followed: `encoding` for a simple
// font, or a font of CIDs shown <0001> by `cmap` (a CMap's stream, else Identity-H) with `map` as
// its CIDToGIDMap stream; `blankPages` further pages of 100 MiB of blanks.
std::string costlyOnARoute(std::string const& encoding, std::string const& cmap = "", std::string const& map = "",
                           int blankPages = 0)
{
    bool const byCid = !cmap.empty() || !map.empty();
    std::string font = cffFont("5 0 R");
    font.insert(3, encoding + " ");
    if (byCid)
        font = std::string("<< /Type /Font /Subtype /Type0 /BaseFont /Made /Encoding ") + (cmap.empty() ? "/Identity-H" : "6 0 R") +
               " /DescendantFonts [<< /Type /Font /Subtype /CIDFontType0 /BaseFont /Made /CIDSystemInfo << /Registry "
               "(Adobe) /Ordering (Identity) /Supplement 0 >> " + (map.empty() ? "" : "/CIDToGIDMap 7 0 R ") +
               "/FontDescriptor << /Type /FontDescriptor /FontName /Made /Flags 4 /FontBBox [0 0 1000 1000] "
               "/ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 /FontFile3 5 0 R >> >>] >>";
    std::vector<std::string> objects = onePage("<< /Font << /F " + font + " >> >>",
                                               streamObject("", byCid ? "BT /F 10 Tf <0001> Tj ET" : "BT /F 10 Tf (A) Tj ET"));
    objects.push_back(flateStream(deflated(squareAndCalling(1000, zkCffPrograms::callingSubroutines(8, 10))),
                                  "/Subtype /Type1C"));
    objects.push_back(streamObject("/Type /CMap", cmap));
    objects.push_back(streamObject("", map));
    std::string kids = "3 0 R";
    for (int i = 0; i < blankPages; ++i) {
        kids += " " + std::to_string(8 + 2 * i) + " 0 R";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents " + std::to_string(9 + 2 * i) +
                          " 0 R >>");
        objects.push_back(flateStream(deflatedRun(' ', 100)));
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(1 + blankPages) + " >>";
    return pdfOf(objects);
}

// A CMap of codes of two bytes in `codespace`, each its own CID.
std::string cmapOf(std::string const& codespace)
{
    return "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Made def 1 begincodespacerange " +
           codespace + " endcodespacerange 1 begincidrange <0000> <FFFF> 0 endcidrange endcmap CMapName "
           "currentdict /CMap defineresource pop end end";
}

Row const kRows[] = {
    {"a font program of 1 GiB of zeros", [](std::string const&) { return zerosProgram(1024); }},
    {"the same, 4 GiB", [](std::string const&) { return zerosProgram(4096); }},
    {"a real program padded to 64 MiB, named by 64 fonts",
     [](std::string const& p) { return fontsNamingOneProgram(deflated(padded(p, 64u << 20)), 64); }},
    {"a content stream of 2 GiB of blanks", [](std::string const&) { return pageOfContent(deflatedRun(' ', 2048)); }},
    {"a real program padded to 24 MiB, named by 64 fonts",
     [](std::string const& p) { return fontsNamingOneProgram(deflated(padded(p, 24u << 20)), 64); }},
    {"100 pages of 120 MiB of blanks after the first", [](std::string const&) { return blanksAfterTheFirstPage(100, 120); }},
    {"an RGB image of 30,000 x 30,000",
     [](std::string const&) { return pageOfImages({blackImage(30000, 30000, 2575, 3)}); }},
    {"a grey image of 8,192 x 8,192", [](std::string const&) { return pageOfImages({blackImage(8192, 8192, 64)}); }},
    {"four grey images of 8,192 x 8,192 on one page", [](std::string const&) {
         std::string const image = blackImage(8192, 8192, 64);
         return pageOfImages({image, image, image, image});
     }},
    {"a CFF program of 40 glyphs no text shows, each 8 deep 10 times",
     [](std::string const&) { return fontsOfCffPrograms(squareAndCalling(40, callingSubroutines(8, 10)), 1, 1); }},
    {"the same, 400 glyphs",
     [](std::string const&) { return fontsOfCffPrograms(squareAndCalling(400, callingSubroutines(8, 10)), 1, 1); }},
    {"16 program objects of the same bytes (57 MB written anew)",
     [](std::string const&) { return fontsOfCffPrograms(longLines(1900), 16, 16); }},
    {"one program (28 MB written anew) named by 1,000 fonts",
     [](std::string const&) { return fontsOfCffPrograms(longLines(930), 1000, 1); }},
    {"a picture of that program placed 10 times", [](std::string const&) { return fontsOfCffPrograms(longLines(930), 1, 1); },
     10},
    {"the same, placed 30 times", [](std::string const&) { return fontsOfCffPrograms(longLines(930), 1, 1); }, 30},
    {"a Type 1 program of 40 glyphs no text shows, each 8 deep 10 times",
     [](std::string const&) { return type1CallingGlyphs(); }},
    {"a CFF font's page of 120 MiB of blanks", [](std::string const&) {
         std::vector<std::string> objects = onePage("<< /Font << /F " + cffFont("5 0 R") + " >> >>",
                                                    flateStream(deflated("BT /F 10 Tf (A) Tj ET" + std::string(120u << 20, ' '))));
         objects.push_back(flateStream(deflated(squareAndCalling(10, callingSubroutines(3, 3))), "/Subtype /Type1C"));
         return pdfOf(objects);
     }},
    {"1,000 such glyphs unshown, by the expert encoding",
     [](std::string const&) { return costlyOnARoute("/Encoding /MacExpertEncoding"); }},
    {"the same, by an unknown base encoding",
     [](std::string const&) { return costlyOnARoute("/Encoding << /BaseEncoding /Unknown >>"); }},
    {"the same, by a CMap of its own", [](std::string const&) { return costlyOnARoute("", cmapOf("<0000> <FFFF>")); }},
    {"the same, by CIDs with a CIDToGIDMap stream",
     [](std::string const&) { return costlyOnARoute("", "", std::string("\0\0\0\1", 4)); }},
    {"the same, with two further pages of 100 MiB of blanks",
     [](std::string const&) { return costlyOnARoute("", "", "", 2); }},
    {"the same, by a CMap of its own whose codes are not told apart",
     [](std::string const&) { return costlyOnARoute("", cmapOf("<0000> <7FFF>")); }},
    {"a small logo placed once", logo},
    {"the same, placed 100 times", logo, 100},
    {"100 distinct logos, each placed once", logo, 1, 100},
    {"nine distinct logos placed in turn, three times each", logo, 3, 9},
    {"a 2,048 x 2,048 image in a Type 3 glyph at 300 sizes", [](std::string const&) {
         return type3AtSizes(streamObject("", "1000 0 0 0 1000 1000 d1 q 1000 0 0 1000 0 0 cm /Im Do Q"),
                             "<< /XObject << /Im 6 0 R >> >>", {blackImage(2048, 2048, 4)}, 300);
     }},
    {"one 8,192 x 8,192 image drawn 30 times", [](std::string const&) { return imageDrawnTimes(blackImage(8192, 8192, 64), 30); }},
    {"a Type 3 font of paths at 3,000 sizes, the picture style of 10 bars", type3OfPaths, 1, 1, 10},
    {"the same, 30 bars", type3OfPaths, 1, 1, 30},
    {"the same, 60 bars", type3OfPaths, 1, 1, 60},
    {"1,000 distinct logos, each placed once", logo, 1, 1000},
};

std::string readFile(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The engine's own TrueType program, from a chart's PDF that `host` saves.
std::string engineProgram(std::string const& host, fs::path const& folder)
{
    std::ofstream(folder / "chart.zkg") << "OpenDrawing(300;200)\nChartData(1 2 3 4)\nTitleText(\"Units by month\")\n"
                                           "BarChart()\nSaveAsPDFFile(\"chart.pdf\";replace)\nCloseDrawing()\n";
    runBenchProcess({host, "chart.zkg"}, folder);
    std::string const chart = readFile(folder / "chart.pdf");
    auto const font = fontStream(chart, 0);
    return font ? inflated(chart, *font) : std::string();
}

// In MB, or in KB below a tenth of one.
std::string fileSize(std::size_t bytes)
{
    char text[32];
    if (bytes < 100000)
        std::snprintf(text, sizeof text, "%.1f KB", double(bytes) / 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / 1e6);
    return text;
}

std::string firstLine(std::string const& text)
{
    std::size_t const end = text.find('\n');
    std::string line = text.substr(0, end);
    return line.size() > 60 ? line.substr(0, 60) + "..." : line;
}

// One side of a stroke row and the seconds of its runs.
struct Side {
    std::string name;
    std::vector<std::string> argv;
    std::vector<double> seconds;
    std::string failure;  // the first line of a run that did not end well
    long peakKB = 0;      // the largest of its runs

    // "median s (least–most)", and what a run that did not end well said.
    std::string cell() const
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f s (%.2f–%.2f)", benchMedian(seconds),
                      *std::min_element(seconds.begin(), seconds.end()), *std::max_element(seconds.begin(), seconds.end()));
        return failure.empty() ? text : text + (", " + failure);
    }
};

// Every side once a run, in turn, so that what else the machine does falls on all of them alike.
void runSides(std::vector<Side>& sides, int runs, fs::path const& folder)
{
    for (int run = 0; run < runs; ++run)
        for (Side& side : sides) {
            BenchProcess const r = runBenchProcess(side.argv, folder);
            side.seconds.push_back(r.wallMs / 1000.0);
            side.peakKB = std::max(side.peakKB, r.peakKB);
            if (!r.ok && side.failure.empty())
                side.failure = firstLine(r.output);
        }
}

// A host by its folder and name ("bin/zkgraph").
std::string hostLabel(std::string const& host)
{
    fs::path const path(host);
    return (path.parent_path().filename() / path.filename()).string();
}

// Each host's PNG and PDF saves of the picture `file` placed whole on a drawing of its size.
std::vector<Side> hostSaves(std::vector<std::string> const& hosts, fs::path const& folder, std::string const& file,
                            int width, int height)
{
    std::vector<Side> sides;
    std::string const size = std::to_string(width) + ";" + std::to_string(height);
    for (std::string const& format : {std::string("PNG"), std::string("PDF")}) {
        std::string const script = "place-" + format + ".zkg";
        std::ofstream(folder / script) << "OpenDrawing(" + size + ")\nAddPicture(0;0;" + size + ";file;\"" + file +
                                              "\")\nSaveAs" + format + "File(\"out." + format + "\";replace)\nCloseDrawing()\n";
        for (std::string const& host : hosts)
            sides.push_back({hostLabel(host) + " " + format, {host, script}, {}, ""});
    }
    return sides;
}

// The stroke rows: each host's PNG and PDF saves and the poppler tools, every side once a run.
void strokeRows(std::vector<std::string> const& hosts, fs::path const& folder, int runs)
{
    std::printf("| strokes | file | side | seconds (median, range of %d runs) | within the target |\n|---:|---:|---|---|---|\n",
                runs);
    for (int strokes : {5000, 10000, 20000, 50000}) {
        std::string const pdf = scatteredStrokes(strokes, 600, 400);
        std::ofstream(folder / "strokes.pdf", std::ios::binary) << pdf;
        std::vector<Side> sides = hostSaves(hosts, folder, "strokes.pdf", 600, 400);
        sides.push_back({"pdftocairo -pdf", {"pdftocairo", "-pdf", "strokes.pdf", "cairo.pdf"}, {}, ""});
        sides.push_back({"pdftoppm -png", {"pdftoppm", "-png", "strokes.pdf", "ppm"}, {}, ""});
        runSides(sides, runs, folder);
        // Within the larger of 2 s and twice what pdftocairo took, in every run.
        std::vector<double> const& cairo = sides[sides.size() - 2].seconds;
        for (Side const& side : sides) {
            bool const ours = side.argv[0] != "pdftocairo" && side.argv[0] != "pdftoppm";
            bool within = side.failure.empty();
            for (int run = 0; ours && run < runs; ++run)
                within = within && side.seconds[std::size_t(run)] <= std::max(2.0, 2 * cairo[std::size_t(run)]);
            std::printf("| %d | %s | %s | %s | %s |\n", strokes, fileSize(pdf.size()).c_str(), side.name.c_str(),
                        side.cell().c_str(), !ours ? "" : within ? "yes" : "no");
            std::fflush(stdout);
        }
    }
}

// Page 1 of a document of 4,000 pages of 60 links each (40 nodes of 100 pages in its page tree),
// as written and with its objects packed in object streams by qpdf (where it is installed),
// placed at its own size by each host saved as PNG beside pdftoppm's PNG of the same page,
// every side once a run in turn.
void pageRows(std::vector<std::string> const& hosts, fs::path const& folder, int runs)
{
    std::ofstream(folder / "linked.pdf", std::ios::binary) << linkedDocument(40, 100, 60);
    std::vector<std::string> files = {"linked.pdf"};
    if (runBenchProcess({"qpdf", "--object-streams=generate", "linked.pdf", "packed.pdf"}, folder).ok)
        files.push_back("packed.pdf");
    std::printf("| page 1 of 4,000 linked | file | side | seconds (median, range of %d runs) | peak MB |\n"
                "|---|---:|---|---|---:|\n", runs);
    for (std::string const& file : files) {
        std::string const script = "page-" + file + ".zkg";
        std::ofstream(folder / script) << "OpenDrawing(200;100)\nAddPicture(0;0;;;file;\"" + file +
                                              "\")\nSaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        std::vector<Side> sides;
        for (std::string const& host : hosts)
            sides.push_back({hostLabel(host) + " PNG", {host, script}, {}, ""});
        sides.push_back({"pdftoppm -png", {"pdftoppm", "-png", "-r", "72", "-f", "1", "-l", "1", file, "ppm"}, {}, ""});
        std::vector<long> peaks(sides.size());
        for (int run = 0; run < runs; ++run)
            for (std::size_t s = 0; s < sides.size(); ++s) {
                BenchProcess const r = runBenchProcess(sides[s].argv, folder);
                sides[s].seconds.push_back(r.wallMs / 1000.0);
                peaks[s] = std::max(peaks[s], r.peakKB);
                if (!r.ok && sides[s].failure.empty())
                    sides[s].failure = firstLine(r.output);
            }
        for (std::size_t s = 0; s < sides.size(); ++s)
            std::printf("| %s | %s | %s | %s | %.0f |\n", file.c_str(), fileSize(fs::file_size(folder / file)).c_str(),
                        sides[s].name.c_str(), sides[s].cell().c_str(), double(peaks[s]) / 1024.0);
        std::fflush(stdout);
    }
}

// The costly pictures: each host's PNG and PDF saves at 800 x 600 beside the poppler tools.
void costRows(std::vector<std::string> const& hosts, fs::path const& folder, int runs)
{
    std::vector<CostlyPicture> const pictures = costlyPictures();
    std::printf("| picture | file | side | seconds (median, range of %d runs) | peak MB |\n|---|---:|---|---|---:|\n", runs);
    for (CostlyPicture const& picture : pictures) {
        std::ofstream(folder / "costly.pdf", std::ios::binary) << picture.pdf;
        std::vector<Side> sides = hostSaves(hosts, folder, "costly.pdf", 800, 600);
        // The picture placed at two sizes in one drawing: the worker's time for the page is shared.
        std::ofstream(folder / "two-sizes.zkg") << "OpenDrawing(800;600)\nAddPicture(0;0;800;600;file;\"costly.pdf\")\n"
                                                   "AddPicture(0;0;400;300;file;\"costly.pdf\")\n"
                                                   "SaveAsPNGFile(\"out.PNG\";replace)\nCloseDrawing()\n";
        for (std::string const& host : hosts)
            sides.push_back({hostLabel(host) + " PNG, 800 x 600 and 400 x 300", {host, "two-sizes.zkg"}, {}, ""});
        // The tools have no bound of their own: ended at 120 s (some of these take them minutes).
        sides.push_back({"pdftoppm -png 800 x 600",
                         {"timeout", "120", "pdftoppm", "-png", "-scale-to-x", "800", "-scale-to-y", "600", "costly.pdf", "ppm"},
                         {}, ""});
        sides.push_back({"pdftocairo -png 800 x 600",
                         {"timeout", "120", "pdftocairo", "-png", "-scale-to-x", "800", "-scale-to-y", "600", "costly.pdf", "cairo"},
                         {}, ""});
        sides.push_back({"pdftocairo -pdf", {"timeout", "120", "pdftocairo", "-pdf", "costly.pdf", "cairo.pdf"}, {}, ""});
        runSides(sides, runs, folder);
        for (Side const& side : sides) {
            std::printf("| %s | %s | %s | %s | %.0f |\n", picture.name, fileSize(picture.pdf.size()).c_str(),
                        side.name.c_str(), side.cell().c_str(), double(side.peakKB) / 1024.0);
            std::fflush(stdout);
        }
    }
}

// PNG's chunk: its length, type, data and the CRC of type and data.
std::string pngChunk(std::string const& type, std::string const& data)
{
    std::string const body = type + data;
    uLong const crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<Bytef const*>(body.data()), uInt(body.size()));
    return big32Bytes(std::uint32_t(data.size())) + body + big32Bytes(std::uint32_t(crc));
}

// A 100 x 50 RGB logo: a green box and a white word, here ten white letters of 4 x 10 pixels,
// each shown or not by a bit of `n`, so that no two logos have the same pixels.
std::string pngLogo(int n)
{
    int const width = 100, height = 50;
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            bool const box = x >= 5 && x < 95 && y >= 5 && y < 45;
            int const letter = (x - 25) / 5;
            bool const word = y >= 20 && y < 30 && x >= 25 && x < 75 && (x - 25) % 5 < 4 && (n >> letter & 1);
            char const rb = word || !box ? char(255) : 0, g = word || !box ? char(255) : char(128);
            rows += rb, rows += g, rows += rb;
        }
    }
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", big32Bytes(width) + big32Bytes(height) + std::string("\x08\x02\0\0\0", 5)) +
           pngChunk("IDAT", deflated(rows)) + pngChunk("IEND", "");
}

// A box and a word in Helvetica, the font named and not embedded.
std::string helveticaLogo()
{
    return pdfOf(onePage("<< /Font << /F0 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>",
                         streamObject("", "0 0.5 0 rg 10 10 180 80 re f 1 g BT /F0 40 Tf 50 35 Td (Logo) Tj ET")));
}

// 1,000 distinct PDF logos against 1,000 distinct PNG logos, each side a fresh host a run.
void logoRows(std::vector<std::string> const& hosts, fs::path const& folder, int runs)
{
    int const logos = 1000;
    std::string const pdf = helveticaLogo();
    std::vector<Side> sides;
    for (std::string const format : {"pdf", "png"}) {
        std::string script = "OpenDrawing(300;200)\n";
        for (int i = 0; i < logos; ++i) {
            std::string const name = "logo-" + std::to_string(i) + "." + format;
            // PDF logos told apart by a comment at the end, as the rows' distinct pictures are.
            std::ofstream(folder / name, std::ios::binary) << (format == "pdf" ? pdf + "%" + std::to_string(i) + "\n" : pngLogo(i));
            script += "AddPicture(10;10;180;90;file;\"" + name + "\")\n";
        }
        std::ofstream(folder / ("logos-" + format + ".zkg")) << script + "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        for (std::string const& host : hosts)
            sides.push_back({hostLabel(host) + " " + format, {host, "logos-" + format + ".zkg"}, {}, ""});
    }
    runSides(sides, runs, folder);
    std::printf("| 1,000 distinct logos | file | seconds (median, range of %d runs) | times the PNG logos, each run |\n"
                "|---|---:|---|---|\n", runs);
    std::size_t const hostCount = hosts.size();
    for (std::size_t s = 0; s < sides.size(); ++s) {
        Side const& side = sides[s];
        bool const ofPdf = s < hostCount;
        std::string times;
        for (int run = 0; ofPdf && run < runs; ++run) {
            char text[16];
            std::snprintf(text, sizeof text, "%s%.1f", run == 0 ? "" : ", ",
                          side.seconds[std::size_t(run)] / sides[s + hostCount].seconds[std::size_t(run)]);
            times += text;
        }
        std::printf("| %s | %s | %s | %s |\n", side.name.c_str(),
                    fileSize(ofPdf ? pdf.size() + 5 : pngLogo(logos - 1).size()).c_str(), side.cell().c_str(), times.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::set<int> rows;
    std::vector<std::string> hosts;
    bool strokes = false;
    bool logos = false;
    bool pages = false;
    bool costs = false;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (arg == "--rows" && i + 1 < argc) {
            std::stringstream list(argv[++i]);
            for (std::string n; std::getline(list, n, ',');)
                rows.insert(std::atoi(n.c_str()));
        } else if (arg == "--strokes") {
            strokes = true;
        } else if (arg == "--logos") {
            logos = true;
        } else if (arg == "--pages") {
            pages = true;
        } else if (arg == "--costs") {
            costs = true;
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            hosts.push_back(fs::absolute(arg).string());
        }
    }
    if (hosts.empty())
        hosts.push_back((fs::canonical("/proc/self/exe").parent_path() / "zkgraph").string());
    fs::path const folder = fs::temp_directory_path() / ("zkbench_pdfpicture-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    if (strokes) {
        strokeRows(hosts, folder, runs);
        fs::remove_all(folder);
        return 0;
    }
    if (pages) {
        pageRows(hosts, folder, runs);
        fs::remove_all(folder);
        return 0;
    }
    if (logos || costs) {
        if (logos)
            logoRows(hosts, folder, runs);
        else
            costRows(hosts, folder, runs);
        fs::remove_all(folder);
        return 0;
    }
    std::string const program = engineProgram(hosts.back(), folder);
    if (program.empty()) {
        std::fprintf(stderr, "no TrueType program in the chart's PDF of %s\n", hosts.back().c_str());
        return 1;
    }

    std::printf("| picture | file | host | seconds | peak MB | result |\n|---|---:|---|---:|---:|---|\n");
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        if (!rows.empty() && !rows.count(int(r) + 1))
            continue;
        Row const& row = kRows[r];
        std::string const pdf = row.make(program);
        std::string script = "OpenDrawing(300;200)\n";
        for (int i = 0; i < row.distinct; ++i) {
            // Pictures of different bytes: the same page, told apart by a comment at the end.
            std::string const name = row.distinct == 1 ? "picture.pdf" : "picture-" + std::to_string(i) + ".pdf";
            std::ofstream(folder / name, std::ios::binary) << pdf + (row.distinct == 1 ? "" : "%" + std::to_string(i) + "\n");
        }
        if (row.bars > 0) {
            script += "ChartData(";
            for (int i = 1; i <= row.bars; ++i)
                script += std::to_string(i) + (i < row.bars ? " " : ")\n");
            script += "PictureStyle(1;file;\"picture.pdf\")\nBarChart()\n";
        }
        for (int round = 0; row.bars == 0 && round < row.placements; ++round)
            for (int i = 0; i < row.distinct; ++i)
                script += "AddPicture(10;10;180;90;file;\"" +
                          (row.distinct == 1 ? std::string("picture.pdf") : "picture-" + std::to_string(i) + ".pdf") + "\")\n";
        std::ofstream(folder / "place.zkg") << script + "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        for (std::string const& host : hosts) {
            BenchProcess const run = runBenchProcess({host, "place.zkg"}, folder);
            std::printf("| %s | %s | %s | %.2f | %.0f | %s |\n", row.name, fileSize(pdf.size()).c_str(),
                        host.c_str(), run.wallMs / 1000.0, double(run.peakKB) / 1024.0,
                        run.ok ? "exit 0" : firstLine(run.output).c_str());
            std::fflush(stdout);
        }
    }
    fs::remove_all(folder);
    return 0;
}
