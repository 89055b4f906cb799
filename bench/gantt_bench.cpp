// Times a Gantt chart of one task against the number of its values, and the memory it takes.
//
// One task of 16,000 values (8,000 periods) and each doubling up to 1,000,000: the data file
// read transposed, the chart drawn and saved as a PNG through the script path (the engine's
// facade, as the module's drawing call runs it), each count in a fresh process of its own. It
// prints the seconds inside the call, the growth from one count to the next and the process's
// peak memory. Ordering the periods is n log n, so twice the values should take a little over
// twice the time; a count that takes longer than MAX_SECONDS (default 60) is the last one run.
//
//   cmake --build build --target zkbench_gantt && build/bin/zkbench_gantt [MAX_SECONDS]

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

constexpr long kCounts[] = {16000, 32000, 64000, 125000, 250000, 500000, 1000000};

// Values 5 to 94 from a 31-bit generator, one a line: periods of every length, many of them
// tying or nested, in no order.
void writeValues(fs::path const& path, long count)
{
    std::ofstream out(path, std::ios::binary);
    unsigned long x = 12345;
    for (long i = 0; i < count; ++i) {
        x = (x * 1103515245UL + 12345UL) & 0x7fffffffUL;
        out << 5 + (x >> 8) % 90 << '\n';
    }
}

std::string const kScript = "OpenDrawing(640;480)\n"
                            "ChartDataRead(\"values.txt\";on)\n"
                            "GanttChart()\n"
                            "Scaling(x;linear;0;100)\n"
                            "SaveAsPNGFile(\"gantt.png\";replace)\n"
                            "CloseDrawing()\n";

// --one FOLDER COUNT: the chart of COUNT values drawn once in this process.
[[noreturn]] void one(fs::path const& folder, long count)
{
    writeValues(folder / "values.txt", count);
    benchDrawScript(folder, kScript);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--one") == 0)
        one(argv[2], std::atol(argv[3]));
    double const maxSeconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    fs::path const folder = fs::temp_directory_path() / ("zkbench_gantt_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string const self = fs::canonical("/proc/self/exe").string();
    std::printf("one task, values read transposed, drawn and saved as a PNG\n%10s %10s %10s %10s\n", "values",
                "seconds", "growth", "peak MB");
    int status = 0;
    double previous = 0.0;
    for (long count : kCounts) {
        BenchProcess const run = runBenchProcess({self, "--one", folder.string(), std::to_string(count)}, {});
        if (!run.ok) {
            std::fprintf(stderr, "%ld values: %s", count, run.output.c_str());
            status = 1;
            break;
        }
        double const s = benchNumberAfter(run.output, "seconds ");
        std::printf("%10ld %10.2f", count, s);
        if (previous > 0.0)
            std::printf(" %9.2fx", s / previous);
        else
            std::printf(" %10s", "");
        std::printf(" %10.1f\n", double(run.peakKB) / 1024.0);
        std::fflush(stdout);
        previous = s;
        if (s > maxSeconds) {
            std::printf("(%ld values took more than %.0f s: the larger counts are left out)\n", count, maxSeconds);
            break;
        }
    }
    fs::remove_all(folder);
    return status;
}
