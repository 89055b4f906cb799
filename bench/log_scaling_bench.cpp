// Times a logarithmic axis of one major interval per power of its base against the number of
// those powers, and the memory it takes.
//
// A line chart of three values from 1 to 9e99 whose y axis has equidistant logarithmic scaling
// ("Scaling(y;log;;;;;BASE;on)"), for bases from 10 down to 1.0001, where one interval per power
// makes 100 to 2.3 million intervals. Each chart is drawn by the host as a fresh process of its
// own (the module loaded, the drawing call, its PDF and JPEG made): its wall time, its peak memory
// and what it answered. A scaling of more intervals than a script may ask of any axis is refused
// with "Invalid scaling values.", in the time of a small chart.
//
//   cmake --build build --target zkbench_log_scaling zkgraph && build/bin/zkbench_log_scaling [ZKGRAPH]
//
// ZKGRAPH is the host to measure (default: zkgraph beside this program), so that another
// build's host can be measured by the same cases.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bench_process.h"

namespace {

namespace fs = std::filesystem;

constexpr char const* kBases[] = {"10", "2", "1.01", "1.001", "1.0001"};

std::string script(std::string const& base)
{
    return "OpenDrawing(300;200)\nChartData(1 1e50 9e99)\nLineChart()\nScaling(y;log;;;;;" + base +
           ";on)\nCloseDrawing()\n";
}

// What the host answered: "drawn" for pictures, else its message's first line.
std::string answer(BenchProcess const& run)
{
    if (run.ok)
        return "drawn";
    std::string const line = run.output.substr(0, run.output.find('\n'));
    return line.empty() ? "no answer" : line;
}

} // namespace

int main(int argc, char** argv)
{
    std::string const host =
        argc > 1 ? std::string(argv[1]) : (fs::canonical("/proc/self/exe").parent_path() / "zkgraph").string();
    fs::path const folder = fs::temp_directory_path() / ("zkbench_log_scaling_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::printf("%s\nScaling(y;log;;;;;BASE;on) over 1 to 9e99, one fresh host process a chart\n", host.c_str());
    std::printf("%8s %10s %10s %10s  %s\n", "base", "powers", "seconds", "peak MB", "answer");
    for (char const* base : kBases) {
        std::ofstream(folder / "log.zkg") << script(base);
        BenchProcess const run = runBenchProcess({host, (folder / "log.zkg").string()}, folder);
        double const powers = std::ceil(std::log(9e99) / std::log(std::stod(base)));
        std::printf("%8s %10.0f %10.2f %10.1f  %s\n", base, powers, run.wallMs / 1000.0, double(run.peakKB) / 1024.0,
                    answer(run).c_str());
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
}
