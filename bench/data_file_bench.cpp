// Times reading a chart-data file of one value a line, as "ChartDataRead" reads it into a
// chart's data (one series a line): 250,000 lines and each doubling up to 1,000,000, so that
// the growth from one count to the next shows. Reading is linear in the file's length: twice
// the lines, about twice the time; the target is about a second for the million lines in a
// release build.
//
//   zkbench_datafile [RUNS]        (default 3; prints the median milliseconds per count)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "zkAssign.h"
#include "zkDataManager.h"
#include "zkDataRawInput.h"
#include "zkFunction.h"
#include "zkUserSettings.h"
#include "zkplatform/files.h"

namespace {

namespace fs = std::filesystem;

// Values 5 to 94, one a line, as the host benchmark's data files hold them.
void writeDataFile(fs::path const& path, long lines)
{
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < lines; ++i)
        out << 5 + (i * 37) % 90 << '\n';
}

// Milliseconds of one read of Disk/data.txt; negative when it fails or misses a line.
double readOnce(long lines)
{
    zkUserSettings settings;
    zkDataManager manager(&settings);
    zkAssign read(&settings, zkFunction::kChartDataRead);
    read.addString(L"Disk/data.txt");
    auto const start = std::chrono::steady_clock::now();
    manager.assign(&read);
    auto const end = std::chrono::steady_clock::now();
    zkDataRawInput* raw = manager.getRawInput();
    if (manager.isError() || !raw || long(raw->getRawDataSeries().size()) != lines)
        return -1.0;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    int const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    fs::path const root = fs::temp_directory_path() / ("zkbench_datafile_" + std::to_string(::getpid()));
    fs::create_directories(root / "Disk");
    zkplatform::setVolumeRoot(root.string());
    std::printf("%10s %12s %12s %10s\n", "lines", "bytes", "median ms", "growth");
    double previous = 0.0;
    int status = 0;
    for (long lines : {250000L, 500000L, 1000000L}) {
        fs::path const data = root / "Disk" / "data.txt";
        writeDataFile(data, lines);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(readOnce(lines));
        std::sort(times.begin(), times.end());
        if (times.front() < 0.0) {
            std::fprintf(stderr, "the file of %ld lines was not read whole\n", lines);
            status = 1;
            break;
        }
        double const ms = times[times.size() / 2];
        std::printf("%10ld %12ju %12.1f", lines, std::uintmax_t(fs::file_size(data)), ms);
        if (previous > 0.0)
            std::printf(" %9.2fx\n", ms / previous);
        else
            std::printf(" %10s\n", "");
        previous = ms;
    }
    zkplatform::setVolumeRoot("");
    fs::remove_all(root);
    return status;
}
