// Times one line of both directions against its length: shaped, then drawn into a picture (PNG)
// or a document (PDF) by the drawing layer, each length and output a fresh process of its own.
//
// The line repeats "<beh><teh> 12 <CJK> ": joined Arabic letters, figures and a character drawn
// from a fallback face or as a box, so that its stretches of one embedding level and one face
// number in the hundreds of thousands for a million units, each with texts of its own. Every case
// runs RUNS times: the median of its wall times and their range, its largest peak memory, and what
// the process itself measured of the shaping and of the drawing. A process that runs longer than
// MAX_SECONDS is stopped and its row says so.
//
//   cmake --build build --target zkbench_bidi_lines && build/bin/zkbench_bidi_lines [--runs R]
//       [--max-seconds S]
//
// Pin it with taskset; it passes the processors on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <zkplatform/font.h>
#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/textline.h>

#include "bench_process.h"

namespace {

namespace fs = std::filesystem;

constexpr long kCounts[] = {10000, 100000, 1000000};
constexpr char const* kOutputs[] = {"PNG", "PDF"};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One line of `count` units shaped and drawn, timed inside this process.
int drawLine(long count, std::string const& output, fs::path const& pdf)
{
    auto font = zkplatform::findFamily("Liberation Sans", 12);
    if (!font)
        return 1;
    std::u16string const pattern = u"\u0628\u062A 12 \u4E2D ";
    std::u16string units;
    for (long i = 0; i < count; ++i)
        units += pattern[std::size_t(i) % pattern.size()];
    auto start = std::chrono::steady_clock::now();
    zkplatform::GlyphRun run;
    int const shaped = zkplatform::shapeLine(**font, units.data(), 0, units.size(), units.size(), run);
    double const shaping = secondsSince(start);
    start = std::chrono::steady_clock::now();
    int drawn = 0;
    if (output == "PDF") {
        auto canvas = zkplatform::PdfCanvas::createForFile(pdf.string(), {0, 0, 600, 100}, {});
        if (!canvas)
            return 1;
        canvas->beginPage();
        canvas->setFillRGBA(0, 0, 0, 1);
        drawn = canvas->showGlyphRun(run, {10, 50});
        canvas->endPage();
        drawn = drawn != 0 ? drawn : canvas->close();
    } else {
        zkplatform::DrawColorSpace const space = *zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
        auto canvas = zkplatform::BitmapCanvas::create(nullptr, 600, 100, 0, &space);
        if (!canvas)
            return 1;
        canvas->setFillRGBA(0, 0, 0, 1);
        drawn = canvas->showGlyphRun(run, {10, 50});
    }
    std::printf("glyphs %zu shaped %.3f s, drawn %.3f s, status %d %d\n", run.glyphs.size(), shaping, secondsSince(start),
                shaped, drawn);
    return shaped == 0 && drawn == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--line")
        return drawLine(std::atol(argv[2]), argv[3], argv[4]);
    int runs = 3;
    double maxSeconds = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string const arg = argv[i];
        if (arg == "--runs")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--max-seconds")
            maxSeconds = std::atof(argv[++i]);
    }
    fs::path const folder = fs::temp_directory_path() / ("zkbench_bidi_lines_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string const self = fs::canonical("/proc/self/exe").string();
    std::printf("one line of COUNT units of both directions shaped and drawn (one fresh process a run), %d runs\n", runs);
    std::printf("%10s %6s %10s %14s %10s  %s\n", "units", "output", "seconds", "range", "peak MB", "measured inside");
    for (long count : kCounts) {
        for (char const* output : kOutputs) {
            std::vector<double> seconds;
            long peakKB = 0;
            std::string said;
            for (int run = 0; run < runs; ++run) {
                BenchProcess const done =
                    runBenchProcess({"timeout", std::to_string(maxSeconds), self, "--line", std::to_string(count), output,
                                     (folder / "line.pdf").string()},
                                    folder);
                bool const stopped = done.wallMs >= maxSeconds * 1000.0 * 0.999 && !done.ok;
                seconds.push_back(done.wallMs / 1000.0);
                peakKB = std::max(peakKB, done.peakKB);
                said = stopped ? "stopped" : done.output.substr(0, done.output.find('\n'));
                if (stopped)
                    break;
            }
            auto const [least, most] = std::minmax_element(seconds.begin(), seconds.end());
            char range[64];
            std::snprintf(range, sizeof range, "%.2f-%.2f", *least, *most);
            std::printf("%10ld %6s %10.2f %14s %10.1f  %s\n", count, output, benchMedian(seconds), range,
                        double(peakKB) / 1024.0, said.c_str());
            std::fflush(stdout);
        }
    }
    fs::remove_all(folder);
    return 0;
}
