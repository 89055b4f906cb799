// Times a contour plot of scattered points beside a scatter chart of the same points.
//
// COUNT points (default 10,000) scattered over [-2, 2] x [-2, 2] from a fixed generator, each
// with the height x² + y²: the contour plot triangulates them and draws the lines of the
// automatic levels; the scatter chart draws a symbol at each. Both read the same data file
// ("ChartDataRead", by columns) and are drawn and saved as a PNG through the script path (the
// engine's facade, as the module's drawing call runs it), each in a fresh process of its own,
// the two sides in turn RUNS times (default 3). It prints the seconds inside the call and the
// peak memory of every run, then the medians and the contour plot's time as times the scatter
// chart's. Pin it to free processors: taskset -c A-B build/bin/zkbench_contour.
//
//   cmake --build build --target zkbench_contour && build/bin/zkbench_contour [RUNS [COUNT]]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_process.h"
#include "bench_script.h"

namespace {

namespace fs = std::filesystem;

// x, y and height a line, tab-separated; the scatter chart's file leaves the height out.
void writePoints(fs::path const& folder, long count)
{
    std::ofstream xyz(folder / "xyz.txt", std::ios::binary);
    std::ofstream xy(folder / "xy.txt", std::ios::binary);
    unsigned long state = 12345;
    auto next = [&state] {
        state = (state * 1103515245UL + 12345UL) & 0x7fffffffUL;
        return double(state >> 7) / double(1UL << 24) * 4.0 - 2.0;
    };
    char line[96];
    for (long i = 0; i < count; ++i) {
        double const x = next();
        double const y = next();
        std::snprintf(line, sizeof line, "%.6f\t%.6f", x, y);
        xy << line << '\n';
        xyz << line << '\t' << x * x + y * y << '\n';
    }
}

struct Side {
    char const* name;
    char const* script;
};

Side const kSides[] = {
    {"contour", "OpenDrawing(640;480)\n"
                "ChartDataRead(\"xyz.txt\";on)\n"
                "ContourPlot()\n"
                "Scaling(x;linear;-2;2)\n"
                "Scaling(y;linear;-2;2)\n"
                "SaveAsPNGFile(\"contour.png\";replace)\n"
                "CloseDrawing()\n"},
    {"scatter", "OpenDrawing(640;480)\n"
                "ChartDataRead(\"xy.txt\";on)\n"
                "ScatterChart2D()\n"
                "Scaling(x;linear;-2;2)\n"
                "Scaling(y;linear;-2;2)\n"
                "SaveAsPNGFile(\"scatter.png\";replace)\n"
                "CloseDrawing()\n"},
};

} // namespace

int main(int argc, char** argv)
{
    // --one FOLDER SIDE: that side's chart drawn once in this process.
    if (argc == 4 && std::strcmp(argv[1], "--one") == 0)
        benchDrawScript(argv[2], kSides[std::atoi(argv[3]) != 0 ? 1 : 0].script);
    int const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    long const count = argc > 2 ? std::max(3L, std::atol(argv[2])) : 10000;
    fs::path const folder = fs::temp_directory_path() / ("zkbench_contour_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    writePoints(folder, count);
    std::string const self = fs::canonical("/proc/self/exe").string();
    std::printf("%ld scattered points, drawn and saved as a PNG of 640 x 480\n%6s %10s %10s %10s\n", count, "run",
                "side", "seconds", "peak MB");
    std::vector<double> seconds[2];
    int status = 0;
    for (int run = 1; run <= runs && status == 0; ++run) {
        for (int side = 0; side < 2; ++side) {
            BenchProcess const p = runBenchProcess({self, "--one", folder.string(), std::to_string(side)}, {});
            if (!p.ok) {
                std::fprintf(stderr, "%s: %s", kSides[side].name, p.output.c_str());
                status = 1;
                break;
            }
            double const s = benchNumberAfter(p.output, "seconds ");
            seconds[side].push_back(s);
            std::printf("%6d %10s %10.3f %10.1f\n", run, kSides[side].name, s, double(p.peakKB) / 1024.0);
            std::fflush(stdout);
        }
    }
    if (status == 0) {
        double const contour = benchMedian(seconds[0]);
        double const scatter = benchMedian(seconds[1]);
        std::printf("median: contour %.3f s, scatter %.3f s, contour / scatter %.2fx\n", contour, scatter,
                    contour / scatter);
    }
    fs::remove_all(folder);
    return status;
}
