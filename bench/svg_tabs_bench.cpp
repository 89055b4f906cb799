// Times the stops of one long text of tabs against its length, and the memory they take.
//
// Through the host: one AddText of COUNT characters "a<tab>" repeated (COUNT / 2 tabs; the
// statement takes at most 10,000 characters) in Liberation Sans 12 on a drawing of 600 x 400, saved
// as an SVG (which places the text after each tab itself), as a PNG and as a PDF. Each save is a
// fresh host process of its own (the module loaded, the drawing call with its save, the container's
// PDF and JPEG made). Through the text layer: the stops of one line of 10,000 to 1,000,000 units
// "a<tab>", as the SVG asks for them, each count in a fresh process of this program. Every case
// runs RUNS times: the median of its wall times and their range, its largest peak memory and what
// it answered. A process that runs longer than MAX_SECONDS is stopped and its row says so.
//
//   cmake --build build --target zkbench_svg_tabs zkgraph && build/bin/zkbench_svg_tabs [--runs R]
//       [--max-seconds S] [ZKGRAPH]
//
// ZKGRAPH is the host to measure (default: zkgraph beside this program), so that another build's
// host can be measured by the same cases. Pin it with taskset; it passes the processors on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <zkplatform/fontcatalog.h>
#include <zkplatform/textline.h>

#include "bench_process.h"

namespace {

namespace fs = std::filesystem;

constexpr long kHostCounts[] = {1250, 2500, 5000, 10000};
constexpr long kLayerCounts[] = {10000, 100000, 1000000};
constexpr char const* kFormats[] = {"SVG", "PNG", "PDF"};

std::string savedName(std::string format)
{
    std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return char(c | 0x20); });
    return "saved." + format;
}

std::string script(long count, std::string const& format)
{
    std::string text;
    text.reserve(std::size_t(count) / 2 * 3);
    for (long i = 0; i < count / 2; ++i)
        text += "a\\t";
    return "OpenDrawing(600;400)\nAddText(20;50;\"" + text + "\";\"Liberation Sans\";12;plain;black)\nSaveAs" + format +
           "File(\"" + savedName(format) + "\")\nCloseDrawing()\n";
}

// What the host answered: "saved" for a file written, else its message's first line.
std::string answer(BenchProcess const& run, bool stopped, fs::path const& saved)
{
    if (stopped)
        return "stopped";
    if (run.ok)
        return fs::exists(saved) ? "saved" : "no file";
    std::string const line = run.output.substr(0, run.output.find('\n'));
    return line.empty() ? "no answer" : line;
}

// The stops of one line of `count` units, timed inside this process.
int layerStops(long count)
{
    auto font = zkplatform::findFamily("Liberation Sans", 12);
    if (!font)
        return 1;
    std::u16string units;
    for (long i = 0; i < count / 2; ++i)
        units += u"a\t";
    std::vector<double> starts;
    auto const start = std::chrono::steady_clock::now();
    int const status = zkplatform::tabbedPieceStarts(**font, units.data(), 0, units.size(), units.size(), starts);
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("status %d stops %zu seconds %.3f\n", status, starts.size(), seconds);
    return status == 0 ? 0 : 1;
}

struct Case {
    long count;
    std::string format;  // empty: the text layer alone
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--layer")
        return layerStops(std::atol(argv[2]));
    int runs = 3;
    double maxSeconds = 60;
    std::string host = (fs::canonical("/proc/self/exe").parent_path() / "zkgraph").string();
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--max-seconds" && i + 1 < argc)
            maxSeconds = std::atof(argv[++i]);
        else
            host = arg;
    }
    fs::path const folder = fs::temp_directory_path() / ("zkbench_svg_tabs_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::printf("%s\nCOUNT characters \"a<tab>\"... in one AddText saved (one fresh host process a save) or their\n"
                "stops from the text layer (one fresh process), %d runs\n",
                host.c_str(), runs);
    std::printf("%10s %6s %10s %20s %10s  %s\n", "characters", "output", "seconds", "range", "peak MB", "answer");
    std::string const limit = std::to_string(maxSeconds);
    std::string const self = fs::canonical("/proc/self/exe").string();
    std::vector<Case> cases;
    for (long count : kHostCounts)
        for (char const* format : kFormats)
            cases.push_back({count, format});
    for (long count : kLayerCounts)
        cases.push_back({count, ""});
    for (Case const& c : cases) {
        bool const layer = c.format.empty();
        if (!layer)
            std::ofstream(folder / "tabs.zkg") << script(c.count, c.format);
        std::vector<double> seconds;
        long peakKB = 0;
        std::string said;
        for (int run = 0; run < runs; ++run) {
            if (!layer)
                fs::remove(folder / savedName(c.format));
            std::vector<std::string> command = {"timeout", limit};
            if (layer)
                command.insert(command.end(), {self, "--layer", std::to_string(c.count)});
            else
                command.insert(command.end(), {host, (folder / "tabs.zkg").string()});
            BenchProcess const done = runBenchProcess(command, folder);
            bool const stopped = done.wallMs >= maxSeconds * 1000.0 * 0.999 && !done.ok;
            seconds.push_back(done.wallMs / 1000.0);
            peakKB = std::max(peakKB, done.peakKB);
            said = layer ? (stopped ? "stopped" : done.output.substr(0, done.output.find('\n')))
                         : answer(done, stopped, folder / savedName(c.format));
            if (stopped)
                break;  // the others would be stopped too
        }
        auto const [least, most] = std::minmax_element(seconds.begin(), seconds.end());
        char range[64];
        std::snprintf(range, sizeof range, "%.2f-%.2f", *least, *most);
        std::printf("%10ld %6s %10.2f %20s %10.1f  %s\n", c.count, layer ? "stops" : c.format.c_str(),
                    benchMedian(seconds), range, double(peakKB) / 1024.0, said.c_str());
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
}
