// Damaged PDF pictures through the host: a chart's own PDF, saved by the engine, with its
// embedded fonts, its page object or its end damaged, placed by every statement that takes a
// picture. Each such picture is refused as "Unknown file format." (a missing one stays "File
// not found."), nothing reads past what the picture holds (the sanitizers watch the checked
// build), and nothing of the PDF reader's own reports reaches standard error.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"

namespace fs = std::filesystem;

namespace zkPdfPictureCases {

using namespace zkPdfPictureFixtures;

// The program's compressed bytes cut at `fraction` and padded to their length with `pad`: the
// stream then inflates short or into noise.
std::string cutFont(std::string pdf, FontStream const& font, double fraction, char pad)
{
    std::size_t const kept = std::size_t(double(font.length) * fraction);
    pdf.replace(font.data + kept, font.length - kept, font.length - kept, pad);
    return pdf;
}

// The program with its name table claiming 65535 records: whole as a stream, lying inside.
std::string lyingNames(std::string program)
{
    std::size_t const tables = (std::size_t(std::uint8_t(program[4])) << 8) | std::uint8_t(program[5]);
    for (std::size_t i = 0; i < tables; ++i) {
        std::size_t const entry = 12 + 16 * i;
        if (program.compare(entry, 4, "name") == 0) {
            std::size_t const offset = big32(program, entry + 8);
            program[offset + 2] = '\xff';
            program[offset + 3] = '\xff';
        }
    }
    return program;
}

// What a run left on standard error that no user should see: a sanitizer's report or the PDF
// reader's own lines.

std::string const kWholeTail = "CloseDrawing()\n";

// Every statement that places a picture, each with the picture "p.pdf".
std::string const kPlacingStatements[] = {
    "OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n",
    "OpenDrawing(300;200)\nBackgroundPict(file;\"p.pdf\")\n",
    "OpenDrawing(300;200)\nChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n",
    "OpenDrawing(300;200)\nChartData(1 2 3)\nChartBackgroundPict(xy;file;\"p.pdf\")\nBarChart()\n",
};

}  // namespace zkPdfPictureCases

using namespace zkPdfPictureCases;

class HostilePdfPicture : public zkHostCase {
protected:
    HostilePdfPicture() : zkHostCase("zkgraph_pdfpicture") {}
    void SetUp() override
    {
        zkHostCase::SetUp();
        HostRun const made = run("OpenDrawing(300;200)\nChartData(1 2 3 4)\nTitleText(\"Units by month\")\n"
                                 "BarChart()\nSaveAsPDFFile(\"chart.pdf\";replace)\nCloseDrawing()\n");
        ASSERT_TRUE(made.finished && WIFEXITED(made.status) && WEXITSTATUS(made.status) == 0) << made.err;
        std::ifstream in(folder() / "chart.pdf", std::ios::binary);
        mChart.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(fontStream(mChart, 0)) << "the chart's PDF embeds no TrueType program";
    }
    void put(std::string const& name, std::string const& bytes) const
    {
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    HostRun run(std::string const& script) const
    {
        std::ofstream(folder() / "script.zkg", std::ios::binary) << script;
        return runHost({(folder() / "script.zkg").string()}, folder(), mRoot);
    }
    // The picture placed by AddPicture on a drawing that is also saved as PDF.
    HostRun place(std::string const& name) const
    {
        return run("OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"" + name +
                   "\")\nSaveAsPDFFile(\"out.pdf\";replace)\n" + kWholeTail);
    }
    static std::string fixture(char const* name)
    {
        std::ifstream in(fs::path(ZK_TEST_DATA) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The picture "p.pdf" placed and drawn into a PNG and a PDF, without a word on standard error
    // (but, in the checked build, the address checker's own of an allocation it refused the
    // worker past the worker's bound of memory, which the release build's worker is refused by
    // its address space without a word).
    void expectDrawnIntoPngAndPdf() const
    {
        HostRun const r = run("OpenDrawing(300;200)\nAddPicture(10;10;240;120;file;\"p.pdf\")\n"
                              "SaveAsPNGFile(\"out.png\";replace)\nSaveAsPDFFile(\"out.pdf\";replace)\n" +
                              kWholeTail);
        ASSERT_TRUE(r.finished);
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
        std::string const said =
            kAddressSanitizer ? std::regex_replace(r.err, std::regex("zkpdfpicture: ==[0-9]+==WARNING: AddressSanitizer failed "
                                                                     "to allocate 0x[0-9a-f]+ bytes\n"),
                                                   "")
                              : r.err;
        EXPECT_FALSE(hasForeignOutput(said)) << r.err.substr(0, 3000);
        EXPECT_TRUE(fs::exists(folder() / "out.pdf") && fs::exists(folder() / "out.png"));
    }
    static void expectRefused(HostRun const& r, std::string const& what)
    {
        ASSERT_TRUE(r.finished) << what;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
    }

    // The picture "p.pdf" refused by every statement that places it, saved as PDF or not.
    void expectRefusedByEveryStatement(std::string const& what) const
    {
        for (std::string const& statement : kPlacingStatements) {
            expectRefused(run(statement + kWholeTail), what + ": " + statement);
            expectRefused(run(statement + "SaveAsPDFFile(\"out.pdf\";replace)\n" + kWholeTail),
                          what + ", saved: " + statement);
        }
    }
    std::string chartProgram() const { return inflated(mChart, *fontStream(mChart, 0)); }

    std::string mChart;
};

// Cut points across the middle of each embedded font's stream: some of them inflate to a
// program whose name table runs past its end, which the page's PDF read past when the
// picture was handed on.
TEST_F(HostilePdfPicture, FontProgramsCutShortAreRefusedAndNeverReadPast)
{
    for (std::size_t k = 0; auto font = fontStream(mChart, k); ++k) {
        for (int percent = 30; percent <= 70; ++percent) {
            std::string const what = "font " + std::to_string(k) + " cut at " + std::to_string(percent) + " %";
            put("p.pdf", cutFont(mChart, *font, percent / 100.0, '\x13'));
            expectRefused(place("p.pdf"), what);
        }
        put("p.pdf", cutFont(mChart, *font, 0.35, '\xff'));
        expectRefused(place("p.pdf"), "font " + std::to_string(k) + " cut at 35 %, padded with 0xFF");
    }
}

// Every statement that takes a picture draws it into the page's PDF, saved or not.
TEST_F(HostilePdfPicture, EveryStatementThatTakesAPictureRefusesADamagedFont)
{
    put("p.pdf", cutFont(mChart, *fontStream(mChart, 0), 0.45, '\x13'));
    expectRefusedByEveryStatement("a font cut short");
}

// A stream that inflates whole can still hold a font whose tables lie about their contents.
TEST_F(HostilePdfPicture, AFontWholeAsAStreamButWithRecordsPastItsNameTableIsRefused)
{
    FontStream const font = *fontStream(mChart, 0);
    put("p.pdf", replacedFont(mChart, font, lyingNames(inflated(mChart, font))));
    expectRefused(place("p.pdf"), "name table of 65535 records");
}

// A damaged PDF picture says so, whatever part of it is damaged; a missing one is missing and a
// whole one is drawn.
TEST_F(HostilePdfPicture, DamagedPdfPicturesAreAnUnknownFileFormat)
{
    FontStream const font = *fontStream(mChart, 0);
    std::string brokenKids = mChart;
    brokenKids.replace(brokenKids.find("/Kids [3 0 R]"), 13, "/Kids [3 1 R]");
    struct Case {
        char const* name;
        std::optional<std::string> bytes;
        int exit;
        char const* message;
    };
    Case const cases[] = {
        {"cut.pdf", mChart.substr(0, mChart.size() / 2), 1, "Unknown file format."},
        {"page.pdf", brokenKids, 1, "Unknown file format."},
        {"font.pdf", cutFont(mChart, font, 0.45, '\x13'), 1, "Unknown file format."},
        {"notfont.pdf", replacedFont(mChart, font, std::string(400, 'x')), 1, "Unknown file format."},
        {"missing.pdf", std::nullopt, 1, "File not found."},
        {"whole.pdf", mChart, 0, ""},
    };
    for (Case const& c : cases) {
        if (c.bytes)
            put(c.name, *c.bytes);
        HostRun const r = place(c.name);
        ASSERT_TRUE(r.finished) << c.name;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == c.exit) << c.name << "\n" << r.err;
        EXPECT_EQ(r.err.find(c.message) != std::string::npos, true) << c.name << "\n" << r.err;
        EXPECT_FALSE(hasForeignOutput(r.err)) << c.name << "\n" << r.err;
    }
}

// A CFF program that loads but whose charstrings lead a reader of them astray (found by the
// PDF picture harness): the PDF writer, which follows them to embed the font, read freed
// memory. Whole CFF and Type 1 programs are drawn from their outlines instead, on every
// output.
TEST_F(HostilePdfPicture, ACffProgramThatLeadsItsReaderAstrayIsDrawnFromItsOutlines)
{
    put("p.pdf", fixture("cff-charstrings-astray.pdf"));
    expectDrawnIntoPngAndPdf();
}

// A damaged picture in whose page tree the checks' PDF library finds no page, where the renderer
// would recover one that draws an inline image of 30,000 x 30,000 deflated twice (found by the PDF
// picture harness, which drew it outside the worker's limits for 108 s and 7.5 GB): the worker
// draws only the page its checks have read, so a page only the renderer finds is never drawn
// and the picture is refused, at once, in every statement.
TEST_F(HostilePdfPicture, ARecoveredPageOfAHugeInlineImageIsRefusedAtOnce)
{
    put("p.pdf", fixture("inline-image-30000-page-recovered.pdf"));
    expectRefusedByEveryStatement("a page only the renderer recovers");
}

// A TrueType program whose character map has a segment that finds its glyph numbers past the
// map's end (found by the PDF picture harness): the PDF writer, looking up a glyph's character
// there, gave up on the map without releasing its copy of it, for every glyph. Such a font is
// refused.
TEST_F(HostilePdfPicture, AFontWhoseCharacterMapPointsPastItselfIsRefused)
{
    put("p.pdf", fixture("segment-past-its-map.pdf"));
    expectRefusedByEveryStatement("a segment past its map");
}

// A table's second entry of the same tag: the check read the last, FreeType and the PDF writer
// read the first, so a damaged first copy before a sound one reached the writer, which read past
// it (the name table's strings 32 KB on, its records at 0xFFFF). A font naming a tag twice is
// refused, whichever copy is damaged and whatever the tag.
TEST_F(HostilePdfPicture, AFontNamingATableTwiceIsRefused)
{
    FontStream const font = *fontStream(mChart, 0);
    std::string const program = chartProgram();
    put("p.pdf", replacedFont(mChart, font, withTableTwice(program, "name", damagedNames(tableOf(program, "name")))));
    expectRefusedByEveryStatement("a damaged name table before a sound one");
    for (char const* tag : {"cmap", "head", "maxp", "loca", "glyf", "OS/2", "hhea", "post"}) {
        std::string const table = tableOf(program, tag);
        ASSERT_FALSE(table.empty()) << tag;
        put("p.pdf", replacedFont(mChart, font, withTableTwice(program, tag, table.substr(0, table.size() / 2))));
        expectRefused(place("p.pdf"), std::string("a half ") + tag + " table before a sound one");
        put("p.pdf", replacedFont(mChart, font, withTableTwice(program, tag, table)));
        expectRefused(place("p.pdf"), std::string("two sound ") + tag + " tables");
    }
}

// A table of no bytes is no table, as FreeType reads it: a font whose name table is empty is
// drawn as one without a name table, into the page's PDF and a bitmap alike.
TEST_F(HostilePdfPicture, AnEmptyTableIsReadAsMissing)
{
    FontStream const font = *fontStream(mChart, 0);
    std::vector<TableEntry> entries = tableDirectory(chartProgram());
    for (TableEntry& entry : entries)
        if (entry.tag == "name")
            entry.length = 0;
    put("p.pdf", replacedFont(mChart, font, withDirectory(chartProgram(), entries)));
    expectDrawnIntoPngAndPdf();
}

// A damaged TrueType program in the resources of a Type 3 font in the resources of another lies
// ten dictionaries below the page's resources, deeper than the font check once looked; the page
// also draws a form that names itself. The font is found and the picture refused.
TEST_F(HostilePdfPicture, ADamagedFontHowEverDeepInTheResourcesIsRefused)
{
    put("p.pdf", nestedType3(lyingNames(chartProgram())));
    expectRefusedByEveryStatement("a damaged font in a Type 3 font's resources in another's");
}

// Streams that inflate to gigabytes from files of megabytes: a font program past its bound and a
// page's content past its own are refused as damaged pictures, decoded no further than the
// bound, and a program that many fonts name is read once. Each run is held to a gigabyte of
// memory (the largest of them took 8.4 GB), which a decoding to the end cannot stay within.
TEST_F(HostilePdfPicture, StreamsThatInflatePastTheirBoundsAreRefusedWithinAGigabyte)
{
    std::string const program = chartProgram();
    auto withZeros = [](std::uint64_t megabytes) {
        std::vector<std::string> objects = onePage("<< /Font << /F0 " + trueTypeFont("5 0 R") + " >> >>",
                                                   streamObject("", "BT /F0 10 Tf 10 10 Td (U) Tj ET"));
        objects.push_back(flateStream(deflatedRun('\0', megabytes)));
        return pdfOf(objects);
    };
    std::string paddedProgram = program;
    paddedProgram.resize(64u << 20, '\0');
    struct Case {
        char const* what;
        std::string pdf;
    };
    Case const cases[] = {
        {"a font program of 1 GiB of zeros", withZeros(1024)},
        {"a font program of 4 GiB of zeros", withZeros(4096)},
        {"a program padded to 64 MiB named by 64 fonts", fontsNamingOneProgram(deflated(paddedProgram), 64)},
        {"a content stream of 2 GiB of blanks", pageOfContent(deflatedRun(' ', 2048))},
    };
    std::string const asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                             ":hard_rss_limit_mb=1024";
    std::ofstream(folder() / "script.zkg", std::ios::binary)
        << "OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\nSaveAsPNGFile(\"out.png\";replace)\n"
        << kWholeTail;
    // Under the address checker its own limit of resident memory bounds the run, else the
    // address space.
    std::optional<rlim_t> const addressSpace = kAddressSanitizer ? std::nullopt : std::optional<rlim_t>(rlim_t(3) << 30);
    for (Case const& c : cases) {
        put("p.pdf", c.pdf);
        expectRefused(runHost({(folder() / "script.zkg").string()}, folder(), mRoot, addressSpace,
                              {{"ASAN_OPTIONS", asan}}),
                      c.what);
    }
}
