// PDF pictures that inflate far past their files, placed as a chart places a picture: the
// seconds and peak memory of a fresh host process for each, against the picture file's size.
//
// Rows: a font program of 1 GiB of zeros and of 4 GiB (a file of 1 and 4 MB), the engine's own
// TrueType program padded to 64 MiB and named by 64 fonts, a content stream of 2 GiB of blanks,
// and the same program padded to 24 MiB (within the font bound) named by 64 fonts; 100 pages
// of 120 MiB of blanks after a first page of a black box, an RGB image of 30,000 x 30,000 black
// pixels, a grey image of 8,192 x 8,192 (as large as a bitmap picture may be) and four of them
// on one page. Each is placed by AddPicture on a drawing saved as PNG, in one fresh process of
// the host a run.
//
//   build/bin/zkbench_pdfpicture [--rows N,...] [HOST ...]    (default HOST: this build's zkgraph)
//
// Give an older build's zkgraph as a HOST to set its rows beside this build's.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_process.h"
#include "zkPdfPictureFixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace zkPdfPictureFixtures;

struct Row {
    char const* name;
    std::string (*make)(std::string const& program);
};

std::string zerosProgram(std::uint64_t megabytes)
{
    std::vector<std::string> objects = onePage("<< /Font << /F0 " + trueTypeFont("5 0 R") + " >> >>",
                                               streamObject("", "BT /F0 10 Tf 10 10 Td (U) Tj ET"));
    objects.push_back(flateStream(deflatedRun('\0', megabytes)));
    return pdfOf(objects);
}

std::string padded(std::string program, std::size_t size)
{
    program.resize(size, '\0');
    return program;
}

Row const kRows[] = {
    {"a font program of 1 GiB of zeros", [](std::string const&) { return zerosProgram(1024); }},
    {"the same, 4 GiB", [](std::string const&) { return zerosProgram(4096); }},
    {"a real program padded to 64 MiB, named by 64 fonts",
     [](std::string const& p) { return fontsNamingOneProgram(deflated(padded(p, 64u << 20)), 64); }},
    {"a content stream of 2 GiB of blanks", [](std::string const&) { return pageOfContent(deflatedRun(' ', 2048)); }},
    {"a real program padded to 24 MiB, named by 64 fonts",
     [](std::string const& p) { return fontsNamingOneProgram(deflated(padded(p, 24u << 20)), 64); }},
    {"100 pages of 120 MiB of blanks after the first", [](std::string const&) { return blanksAfterTheFirstPage(100, 120); }},
    {"an RGB image of 30,000 x 30,000",
     [](std::string const&) { return pageOfImages({blackImage(30000, 30000, 2575, 3)}); }},
    {"a grey image of 8,192 x 8,192", [](std::string const&) { return pageOfImages({blackImage(8192, 8192, 64)}); }},
    {"four grey images of 8,192 x 8,192 on one page", [](std::string const&) {
         std::string const image = blackImage(8192, 8192, 64);
         return pageOfImages({image, image, image, image});
     }},
};

std::string readFile(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The engine's own TrueType program, from a chart's PDF that `host` saves.
std::string engineProgram(std::string const& host, fs::path const& folder)
{
    std::ofstream(folder / "chart.zkg") << "OpenDrawing(300;200)\nChartData(1 2 3 4)\nTitleText(\"Units by month\")\n"
                                           "BarChart()\nSaveAsPDFFile(\"chart.pdf\";replace)\nCloseDrawing()\n";
    runBenchProcess({host, "chart.zkg"}, folder);
    std::string const chart = readFile(folder / "chart.pdf");
    auto const font = fontStream(chart, 0);
    return font ? inflated(chart, *font) : std::string();
}

std::string firstLine(std::string const& text)
{
    std::size_t const end = text.find('\n');
    std::string line = text.substr(0, end);
    return line.size() > 60 ? line.substr(0, 60) + "..." : line;
}

}  // namespace

int main(int argc, char** argv)
{
    std::set<int> rows;
    std::vector<std::string> hosts;
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (arg == "--rows" && i + 1 < argc) {
            std::stringstream list(argv[++i]);
            for (std::string n; std::getline(list, n, ',');)
                rows.insert(std::atoi(n.c_str()));
        } else {
            hosts.push_back(fs::absolute(arg).string());
        }
    }
    if (hosts.empty())
        hosts.push_back((fs::canonical("/proc/self/exe").parent_path() / "zkgraph").string());
    fs::path const folder = fs::temp_directory_path() / ("zkbench_pdfpicture-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string const program = engineProgram(hosts.back(), folder);
    if (program.empty()) {
        std::fprintf(stderr, "no TrueType program in the chart's PDF of %s\n", hosts.back().c_str());
        return 1;
    }
    std::ofstream(folder / "place.zkg") << "OpenDrawing(300;200)\nAddPicture(10;10;180;90;file;\"picture.pdf\")\n"
                                           "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
    std::printf("| picture | file | host | seconds | peak MB | result |\n|---|---:|---|---:|---:|---|\n");
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        if (!rows.empty() && !rows.count(int(r) + 1))
            continue;
        std::string const pdf = kRows[r].make(program);
        std::ofstream(folder / "picture.pdf", std::ios::binary) << pdf;
        for (std::string const& host : hosts) {
            BenchProcess const run = runBenchProcess({host, "place.zkg"}, folder);
            std::printf("| %s | %.1f MB | %s | %.2f | %.0f | %s |\n", kRows[r].name, double(pdf.size()) / 1e6,
                        host.c_str(), run.wallMs / 1000.0, double(run.peakKB) / 1024.0,
                        run.ok ? "exit 0" : firstLine(run.output).c_str());
            std::fflush(stdout);
        }
    }
    fs::remove_all(folder);
    return 0;
}
