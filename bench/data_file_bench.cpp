// Times reading chart-data files as "ChartDataRead" reads them into a chart's data, and the
// memory the reading takes.
//
// First the growth: one column of 250,000 values read transposed (one series) and each
// doubling up to 1,000,000, RUNS times each in this process, the median milliseconds and the
// growth from one count to the next. Reading is linear in the file's length: twice the values,
// about twice the time.
//
// Then the large files, each read once in a fresh process of its own, its time inside the read
// and the process's peak memory: 10,000,000 values of one column (transposed, one series),
// 10,000 lines of 1,000 values (one series a line, as many series as "ChartData" takes), and
// 10,000,000 lines of one value, which the series limit refuses. The empty read beside them
// is the process without a file to keep. Targets in a release build: the column in a few
// seconds, and its peak well under 0.5 GB above the empty read (its series text is some
// 120 MB of wide characters); the refused file in the time of counting its lines.
//
//   cmake --build build --target zkbench_datafile && build/bin/zkbench_datafile [RUNS]
//   (default 3)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_process.h"
#include "zkAssign.h"
#include "zkDataManager.h"
#include "zkDataRawInput.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkUserSettings.h"
#include "zkplatform/files.h"

namespace {

namespace fs = std::filesystem;

// Values 5 to 94, `perLine` a line (tab-separated), as the host benchmark's data files hold
// them.
void writeDataFile(fs::path const& path, long lines, long perLine)
{
    std::ofstream out(path, std::ios::binary);
    std::string line;
    long value = 0;
    for (long i = 0; i < lines; ++i) {
        line.clear();
        for (long k = 0; k < perLine; ++k, ++value) {
            line += std::to_string(5 + (value * 37) % 90);
            line += k + 1 < perLine ? '\t' : '\n';
        }
        out << line;
    }
}

struct Read {
    double ms = -1.0;  // negative when the read failed
    long series = 0;
    short code = 0;    // the error's code when it failed
};

// One read of Disk/<name> under the volume root.
Read readOnce(std::string const& name, bool transposed)
{
    zkUserSettings settings;
    zkDataManager manager(&settings);
    zkAssign statement(&settings, zkFunction::kChartDataRead);
    statement.addString(L"Disk/" + std::wstring(name.begin(), name.end()));
    statement.addShort(transposed ? 1 : 0);
    auto const start = std::chrono::steady_clock::now();
    manager.assign(&statement);
    auto const end = std::chrono::steady_clock::now();
    Read read;
    zkDataRawInput* raw = manager.getRawInput();
    if (manager.isError() || !raw) {
        read.code = manager.getError() ? manager.getError()->getErrorCode() : -1;
        read.series = 0;
        read.ms = -std::chrono::duration<double, std::milli>(end - start).count();
        return read;
    }
    read.series = long(raw->getRawDataSeries().size());
    read.ms = std::chrono::duration<double, std::milli>(end - start).count();
    return read;
}

int growth(fs::path const& root, int runs)
{
    std::printf("one column, transposed\n%10s %12s %12s %10s\n", "values", "bytes", "median ms", "growth");
    double previous = 0.0;
    for (long values : {250000L, 500000L, 1000000L}) {
        writeDataFile(root / "Disk" / "column.txt", values, 1);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            Read const read = readOnce("column.txt", true);
            times.push_back(read.series == 1 ? read.ms : -1.0);
        }
        std::sort(times.begin(), times.end());
        if (times.front() < 0.0) {
            std::fprintf(stderr, "the column of %ld values was not read whole\n", values);
            return 1;
        }
        double const ms = times[times.size() / 2];
        std::printf("%10ld %12ju %12.1f", values, std::uintmax_t(fs::file_size(root / "Disk" / "column.txt")), ms);
        if (previous > 0.0)
            std::printf(" %9.2fx\n", ms / previous);
        else
            std::printf(" %10s\n", "");
        previous = ms;
    }
    return 0;
}

struct LargeFile {
    const char* label;
    const char* name;
    long lines, perLine;
    bool transposed;
    long series;  // expected; 0: refused
};

constexpr LargeFile kLargeFiles[] = {
    {"no file (the empty read)", "", 0, 0, true, 0},
    {"10,000,000 values, one column", "column-1e7.txt", 10000000, 1, true, 1},
    {"10,000 lines of 1,000 values", "lines-1e4.txt", 10000, 1000, false, 10000},
    {"10,000,000 lines of one value", "lines-1e7.txt", 10000000, 1, false, 0},
};

int large(fs::path const& root)
{
    std::string const self = fs::canonical("/proc/self/exe").string();
    std::printf("\nlarge files, each in a fresh process\n%-32s %12s %10s %10s %s\n", "file", "bytes", "read ms",
                "peak MB", "result");
    int status = 0;
    for (LargeFile const& f : kLargeFiles) {
        std::uintmax_t bytes = 0;
        if (f.lines > 0) {
            writeDataFile(root / "Disk" / f.name, f.lines, f.perLine);
            bytes = fs::file_size(root / "Disk" / f.name);
        }
        BenchProcess const run = runBenchProcess(
            {self, "--one", root.string(), f.lines > 0 ? f.name : "missing.txt", f.transposed ? "1" : "0"}, {});
        double const ms = benchNumberAfter(run.output, "ms ");
        long const series = long(benchNumberAfter(run.output, "series "));
        long const code = long(benchNumberAfter(run.output, "code "));
        bool const expected = f.lines == 0 || (f.series > 0 ? series == f.series : code == zkError::kTooManyArguments);
        std::printf("%-32s %12ju %10.1f %10.1f %s\n", f.label, bytes, ms, double(run.peakKB) / 1024.0,
                    f.lines == 0 ? "" : f.series > 0 ? (std::to_string(series) + " series").c_str()
                                                     : ("refused, " + std::to_string(code)).c_str());
        if (!expected) {
            std::fprintf(stderr, "%s: unexpected result\n%s", f.label, run.output.c_str());
            status = 1;
        }
        if (f.lines > 0)
            fs::remove(root / "Disk" / f.name);
    }
    return status;
}

// --one ROOT NAME TRANSPOSED: one read in this process, its milliseconds, series and code.
int one(char** argv)
{
    zkplatform::setVolumeRoot(argv[2]);
    Read const read = readOnce(argv[3], std::strcmp(argv[4], "1") == 0);
    std::printf("ms %.1f series %ld code %d\n", read.ms < 0 ? -read.ms : read.ms, read.series, read.code);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--one") == 0)
        return one(argv);
    int const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    fs::path const root = fs::temp_directory_path() / ("zkbench_datafile_" + std::to_string(::getpid()));
    fs::create_directories(root / "Disk");
    zkplatform::setVolumeRoot(root.string());
    int status = growth(root, runs);
    if (status == 0)
        status = large(root);
    zkplatform::setVolumeRoot("");
    fs::remove_all(root);
    return status;
}
