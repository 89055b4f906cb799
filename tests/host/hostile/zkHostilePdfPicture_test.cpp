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

#include "zkHostRun.h"

namespace fs = std::filesystem;

namespace zkPdfPictureCases {

// Where the k-th embedded TrueType program of a PDF keeps its bytes.
struct FontStream {
    std::size_t dictionary = 0;  // the object's "<<"
    std::size_t data = 0;        // the first byte after "stream" and its line end
    std::size_t length = 0;      // the stream's /Length
};

std::optional<FontStream> fontStream(std::string const& pdf, std::size_t k)
{
    std::regex const reference("/FontFile2\\s+(\\d+)\\s+0\\s+R");
    auto it = std::sregex_iterator(pdf.begin(), pdf.end(), reference);
    for (std::size_t i = 0; i < k && it != std::sregex_iterator(); ++i)
        ++it;
    if (it == std::sregex_iterator())
        return std::nullopt;
    std::string const object = "\n" + (*it)[1].str() + " 0 obj";
    std::size_t const start = pdf.find(object);
    std::size_t const stream = pdf.find("stream", start);
    if (start == std::string::npos || stream == std::string::npos)
        return std::nullopt;
    std::smatch length;
    std::string const head = pdf.substr(start, stream - start);
    if (!std::regex_search(head, length, std::regex("/Length\\s+(\\d+)")))
        return std::nullopt;
    FontStream found;
    found.dictionary = pdf.find("<<", start);
    found.data = stream + 6 + (pdf.compare(stream + 6, 2, "\r\n") == 0 ? 2 : 1);
    found.length = std::stoul(length[1]);
    return found;
}

// The program's compressed bytes cut at `fraction` and padded to their length with `pad`: the
// stream then inflates short or into noise.
std::string cutFont(std::string pdf, FontStream const& font, double fraction, char pad)
{
    std::size_t const kept = std::size_t(double(font.length) * fraction);
    pdf.replace(font.data + kept, font.length - kept, font.length - kept, pad);
    return pdf;
}

// The PDF with the k-th program's stream replaced by `program`, deflated whole.
std::string replacedFont(std::string const& pdf, FontStream const& font, std::string const& program)
{
    uLongf size = compressBound(uLong(program.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<Bytef const*>(program.data()),
             uLong(program.size()));
    packed.resize(size);
    std::string const dictionary = "<< /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n";
    return pdf.substr(0, font.dictionary) + dictionary + packed + pdf.substr(font.data + font.length);
}

std::string inflated(std::string const& pdf, FontStream const& font)
{
    std::string out(1 << 20, '\0');
    uLongf size = uLongf(out.size());
    uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<Bytef const*>(pdf.data() + font.data),
               uLong(font.length));
    out.resize(size);
    return out;
}

std::uint32_t big32(std::string const& s, std::size_t at)
{
    return std::uint32_t(std::uint8_t(s[at])) << 24 | std::uint32_t(std::uint8_t(s[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 8 | std::uint8_t(s[at + 3]);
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
bool hasForeignOutput(std::string const& err)
{
    return std::regex_search(err, std::regex("AddressSanitizer|LeakSanitizer|runtime error|Syntax Error|"
                                             "Internal Error|some font thing failed|Syntax Warning"));
}

std::string const kWholeTail = "CloseDrawing()\n";

}  // namespace zkPdfPictureCases

using namespace zkPdfPictureCases;

class HostilePdfPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkgraph_pdfpicture_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mRoot = pattern;
        for (char const* folder : {"case", "pasteboard", "home", "run"})
            fs::create_directories(mRoot / folder);
        HostRun const made = run("OpenDrawing(300;200)\nChartData(1 2 3 4)\nTitleText(\"Units by month\")\n"
                                 "BarChart()\nSaveAsPDFFile(\"chart.pdf\";replace)\nCloseDrawing()\n");
        ASSERT_TRUE(made.finished && WIFEXITED(made.status) && WEXITSTATUS(made.status) == 0) << made.err;
        std::ifstream in(folder() / "chart.pdf", std::ios::binary);
        mChart.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(fontStream(mChart, 0)) << "the chart's PDF embeds no TrueType program";
    }
    void TearDown() override
    {
        if (!mRoot.empty())
            fs::remove_all(mRoot);
    }

    fs::path folder() const { return mRoot / "case"; }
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
    static void expectRefused(HostRun const& r, std::string const& what)
    {
        ASSERT_TRUE(r.finished) << what;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
    }

    fs::path mRoot;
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
    std::string const statements[] = {
        "OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"p.pdf\")\n",
        "OpenDrawing(300;200)\nBackgroundPict(file;\"p.pdf\")\n",
        "OpenDrawing(300;200)\nChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n",
    };
    for (std::string const& statement : statements) {
        expectRefused(run(statement + kWholeTail), statement);
        expectRefused(run(statement + "SaveAsPDFFile(\"out.pdf\";replace)\n" + kWholeTail), statement + " saved");
    }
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
    std::ifstream in(fs::path(ZK_TEST_DATA) / "cff-charstrings-astray.pdf", std::ios::binary);
    put("p.pdf", std::string(std::istreambuf_iterator<char>(in), {}));
    HostRun const r = run("OpenDrawing(300;200)\nAddPicture(10;10;240;120;file;\"p.pdf\")\n"
                          "SaveAsPNGFile(\"out.png\";replace)\nSaveAsPDFFile(\"out.pdf\";replace)\n" +
                          kWholeTail);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.status << "\n" << r.err.substr(0, 3000);
    EXPECT_FALSE(hasForeignOutput(r.err)) << r.err.substr(0, 3000);
    EXPECT_TRUE(fs::exists(folder() / "out.pdf") && fs::exists(folder() / "out.png"));
}
