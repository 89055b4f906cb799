// Times one bar chart (12 categories x 3 series, 640 x 480) drawn a few hundred times in one
// process, for PNG, PDF, JPEG and SVG, and gnuplot drawing the same chart in the same run. Every
// measurement runs in a fresh process of its own so that its peak memory is its own.
//
//   zkbench_bar [COUNT] [GNUPLOT_DIR] [OUT_DIR]
//   zkbench_bar --one FORMAT COUNT OUT_DIR       (one measurement; prints "ms <value>")

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_process.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkDrawingSpecs.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImage_OLD.h"
#include "zkUserSettings.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkplatform/quartz_canvas.h"
#include "zkStreamBinary.h"
#include "zkInterface.h"
#include "zkLocalization.h"

namespace {

namespace fs = std::filesystem;

// One row ties the two programs together: the name picks the row after --one and is the terminal
// passed to gnuplot, except for jpg. The file name goes into the script and into the direct
// drawing alike, so main finds the result under outDir whichever way it was drawn.
struct Format {
    const char* name;       // our side and gnuplot's terminal name
    const wchar_t* save;    // the save statement
    const wchar_t* file;
    short id;
};

constexpr Format kFormats[] = {
    {"png", L"SaveAsPNGFile", L"zkgraph_bar.png", zkImage_OLD::kPNG},
    {"pdf", L"SaveAsPDFFile", L"zkgraph_bar.pdf", zkImage_OLD::kPDF},
    {"jpg", L"SaveAsJPGFile", L"zkgraph_bar.jpg", zkImage_OLD::kJPG},
    {"svg", L"SaveAsSVGFile", L"zkgraph_bar.svg", zkImage_OLD::kSVG},
};

// The chart of gnuplot-bar/bar.dat.
std::wstring script(const Format& format)
{
    // Three series of twelve values, separated by semicolons. They repeat the values table in
    // drawTestChart, so a change to one belongs in the other too. For png the save line reads
    // SaveAsPNGFile("zkgraph_bar.png";replace).
    return L"OpenDrawing(640;480)\n"
           L"ChartData(50 62 72 75 72 62 50 38 28 25 28 37;"
           L" 60 57 50 40 30 23 20 23 30 40 50 57;"
           L" 30 33 36 39 42 45 48 51 54 57 60 63)\n"
           L"BarChart()\n" +
           std::wstring(format.save) + L"(\"" + format.file + L"\";replace)\n"
           L"CloseDrawing()";
}

// Each wide character is cut to one char, so only text that fits a char comes through unchanged;
// it serves the printed messages.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The same picture drawn through the output device directly: 36 bars on a grid with the
// month names, written to the format's file. Used while the chart statements are not part
// of the build.
void drawTestChart(const Format& format, const fs::path& outDir, const zkUserSettings& settings)
{
    zkDeviceQuartz_OLD device(&settings);
    zkDrawingSpecs const specs(640, 480, 0);
    device.setDrawingSpecs(&specs);
    device.addTarget(zkExternal::kFile);
    // The cast is not checked at run time: it relies on a target added as kFile being a
    // zkWriteFile_MAC.
    auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
    target->setFileName((outDir / format.file).wstring());
    // Every repetition writes the same file name, so the file is set to be replaced.
    target->setFileFlag(zkWriteFile::kReplace);
    target->setFormatID(format.id);
    target->setFileType(format.id);
    device.open();
    zkplatform::DrawCanvas* c = device.getContext();
    c->setFillRGBA(1, 1, 1, 1);
    c->fillRect({0, 0, 640, 480});
    c->setStrokeRGBA(0.85f, 0.85f, 0.85f, 1);
    c->setLineWidth(1);
    // Eleven lines from y 40 to the baseline at 420. At 3.8 units per value the height of 380
    // stands for 0 to 100, so the lines are 10 values apart.
    for (int g = 0; g <= 10; ++g) {
        c->beginPath();
        c->moveTo(60, 40 + g * 38);
        c->lineTo(620, 40 + g * 38);
        c->strokePath();
    }
    static const int values[3][12] = {{50, 62, 72, 75, 72, 62, 50, 38, 28, 25, 28, 37},
                                      {60, 57, 50, 40, 30, 23, 20, 23, 30, 40, 50, 57},
                                      {30, 33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63}};
    static const float colours[3][3] = {{0.58f, 0.0f, 0.83f}, {0.0f, 0.62f, 0.45f}, {0.34f, 0.71f, 0.91f}};
    c->setStrokeRGBA(0, 0, 0, 1);
    for (int m = 0; m < 12; ++m)
        for (int s = 0; s < 3; ++s) {
            double const h = values[s][m] * 3.8;
            // y grows downwards, so a bar starts at 420 - h: the value 50 gives h = 190 and a top
            // at 230. The three bars of a month take 37 units of its 46.5, and the last bar ends
            // at 64 + 511.5 + 25 + 12 = 612.5, inside the grid's right end at 620.
            zkplatform::DrawRect const bar{64.0 + m * 46.5 + s * 12.5, 420 - h, 12, h};
            c->setFillRGBA(colours[s][0], colours[s][1], colours[s][2], 1);
            c->fillRect(bar);
            c->beginPath();
            c->addRect(bar);
            c->strokePath();
        }
    static const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    c->setFillRGBA(0, 0, 0, 1);
    // A result of 0 means the font was found; otherwise the chart is still written, without its
    // texts.
    if (c->selectFont("Helvetica", 12, zkplatform::TextEncoding::MacRoman) == 0) {
        zkplatform::DrawTransform flip;
        // Mirrors the glyphs vertically, which keeps them upright while y grows downwards.
        flip.d = -1;
        c->setTextMatrix(flip);
        for (int m = 0; m < 12; ++m)
            c->showTextAtPoint(70 + m * 46.5, 440, months[m]);
        c->showTextAtPoint(260, 25, "Units by month");
    }
    device.close();
}

// Prints the mean time of one chart as "ms <value>", the key main searches for, with a "note" line
// before it when the direct drawing was used. The status is 1 when a timed script fails.
int measureOne(const Format& format, int count, const fs::path& outDir)
{
    std::wstring const text = script(format);
    std::map<long, long> const noStreams;
    bool testChart = false;
    {
        // One untimed run decides which loop below is used. The braces end the probe's life before
        // the clock starts, though its memory still counts towards the peak of the process.
        zkInterface probe(outDir.wstring(), L"English", zkLocalization::kLanguageIDEnglishUS, {}, noStreams, {});
        probe.runScript(text);
        std::wstring const message = probe.isError() ? probe.getErrorMessage(L"13") : std::wstring();
        // Only this message selects the direct drawing. After any other error testChart stays
        // false, and the script loop meets the error again and reports it.
        testChart = message.find(L"is not available in this version") != std::wstring::npos;
        if (testChart)
            std::printf("note %s\n", narrow(message).c_str());
    }
    zkUserSettings settings;
    auto const start = std::chrono::steady_clock::now();
    // testChart no longer changes here, so just one of the two loops does any work.
    for (int i = 0; i < count && testChart; ++i)
        drawTestChart(format, outDir, settings);
    for (int i = 0; i < count && !testChart; ++i) {
        // A new facade for each chart, so setting it up and tearing it down is part of the
        // measured time.
        zkInterface facade(outDir.wstring(), L"English", zkLocalization::kLanguageIDEnglishUS, {}, noStreams, {});
        facade.runScript(text);
        if (facade.isError()) {
            std::fprintf(stderr, "zkgraph %s: %s\n", format.name, narrow(facade.getErrorMessage(L"13")).c_str());
            return 1;
        }
    }
    double const ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
    std::printf("ms %.4f\n", ms);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The child's side of the benchmark: it returns before any table text is printed, so the
    // parent reads nothing but the measurement. An unknown format ends with status 2, which the
    // parent takes as a failure.
    if (argc >= 5 && std::string(argv[1]) == "--one") {
        for (const Format& f : kFormats)
            if (f.name == std::string(argv[2]))
                return measureOne(f, std::atoi(argv[3]), argv[4]);
        return 2;
    }
    int const count = argc > 1 ? std::atoi(argv[1]) : 300;
    fs::path const gnuplotDir = argc > 2 ? fs::path(argv[2]) : fs::path("../shared/bench/gnuplot-bar");
    // Made absolute because gnuplot runs inside gnuplotDir, where a relative path would lead to
    // another folder.
    fs::path const outDir = fs::absolute(argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path() / "zkbench_bar");
    fs::create_directories(outDir);
    // The path of the running program itself, so that it can be started again whatever argv[0]
    // holds.
    std::string const self = fs::canonical("/proc/self/exe").string();

    std::printf("bar chart, 12 categories x 3 series, 640 x 480, %d charts per measurement\n", count);
    std::printf("%-6s %14s %12s %14s %12s %10s %10s %10s\n", "format", "zkgraph ms", "zkgraph KB", "gnuplot ms",
                "gnuplot KB", "speed-up", "memory", "file");
    int failures = 0;
    for (const Format& f : kFormats) {
        BenchProcess const ours = runBenchProcess({self, "--one", f.name, std::to_string(count), outDir.string()}, {});
        // gnuplot has no JPEG terminal in its cairo family: JPEG is compared with its PNG.
        std::string const terminal = std::string(f.name) == "jpg" ? "png" : f.name;
        BenchProcess const peer =
            runBenchProcess({"gnuplot", "-c", "bar.gp", std::to_string(count), terminal, outDir.string()}, gnuplotDir);
        double const oursMs = benchNumberAfter(ours.output, "ms ");
        double const peerMs = benchNumberAfter(peer.output, "charts, ");
        // benchNumberAfter gives 0 for a missing key, so a child that ended well but printed no
        // time counts as failed too.
        if (!ours.ok || oursMs <= 0) {
            std::printf("%-6s zkgraph failed:\n%s\n", f.name, ours.output.c_str());
            ++failures;
            continue;
        }
        if (!peer.ok || peerMs <= 0) {
            std::printf("%-6s %14.3f %12ld   gnuplot failed: %s\n", f.name, oursMs, ours.peakKB, peer.output.c_str());
            ++failures;
            continue;
        }
        // The last chart's file of each side, which every chart of the run wrote alike.
        std::error_code error;
        auto const oursBytes = fs::file_size(outDir / f.file, error);
        // The second size is asked for only when the first succeeded, because a successful call
        // would clear the error. For jpg this is gnuplot's PNG file. A missing or empty file shows
        // as 0.00x.
        auto const peerBytes = error ? 0 : fs::file_size(outDir / ("gnuplot_bar." + terminal), error);
        // The time ratio is gnuplot's over ours, so 6 ms against 2 ms prints 3.00x and higher is
        // better; memory and file size are ours over gnuplot's, so lower is better.
        std::printf("%-6s %14.3f %12ld %14.3f %12ld %9.2fx %9.2fx %9.2fx\n", f.name, oursMs, ours.peakKB, peerMs,
                    peer.peakKB, peerMs / oursMs, double(ours.peakKB) / double(peer.peakKB),
                    error || peerBytes == 0 ? 0.0 : double(oursBytes) / double(peerBytes));
        // Matches only at the very start of the output. The 5 is the length of "note ", so the
        // text printed runs from there to the end of that line.
        if (ours.output.rfind("note ", 0) == 0)
            std::printf("       (test chart drawn through the device: %s)\n",
                        ours.output.substr(5, ours.output.find('\n') - 5).c_str());
    }
    std::printf("speed-up: gnuplot's time / zkgraph's (targets: PNG >= 3, PDF and SVG >= 2); memory: zkgraph's peak / "
                "gnuplot's (target <= 1); file: zkgraph's bytes / gnuplot's (SVG target <= 1.5); files in %s\n",
                outDir.c_str());
    return failures == 0 ? 0 : 1;
}
