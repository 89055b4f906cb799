// What a host gets from the plug-in, against gnuplot drawing the same chart in the same run.
// Our side is the drawing call through the host interface: the plug-in module loaded as the
// host loads it, zkGR_DrawChart on the script, the container result (the page's PDF and JPEG)
// written out as zkgraph writes it, besides the files the script saves itself.
//
// Every chart kind is a pair of files in the kinds folder: <kind>.zkg, our script with the
// placeholders {WIDTH}, {HEIGHT}, {DATA}, {SAVE} and {FILE}, and <kind>.gp, gnuplot's side,
// called as  gnuplot -c <kind>.gp DATA COLUMNS FORMAT WIDTH HEIGHT OUTFILE COUNT  and printing
// "... <ms> ms per chart" when COUNT > 1. A line "// columns: C" in the script says how many
// values a line of the data file holds (1 when missing), and a line "// rows: ROW,..." names the
// only rows a kind can draw (all when missing). The kinds folder's "formats" file lists the
// output formats.
//
//   zkbench_host [--runs R] [--rows ROW,...] [--kinds KIND,...] [--formats FORMAT,...]
//                [--scale F] KINDS_DIR OUT_DIR
//   zkbench_host --calls SCRIPT COUNT      one process: COUNT drawing calls of the script, each
//                                          container written beside it; prints "ms <per call>"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostCalculator.h"
#include "HostRegistry.h"
#include "bench_process.h"
#include "zkgraph.h"

namespace {

namespace fs = std::filesystem;

// The cases of the benchmark. A running row times COUNT charts in one process on each side;
// a fresh row times whole processes of one chart each (start-up, loading and exit included).
struct Row {
    const char* name;
    const char* label;
    int items;
    int width, height;
    bool fresh;
    int count;             // charts per running measurement
    bool bitmaps, vectors; // which formats the row measures
    double speedTarget;    // 0: the format's own
    double memoryTarget;   // 0: none; else our peak / gnuplot's at most this
};

constexpr Row kRows[] = {
    {"small", "10 items, 640 x 480, running process", 10, 640, 480, false, 200, true, true, 0, 0},
    {"page", "10 items, 1920 x 1080 page, running process", 10, 1920, 1080, false, 40, false, true, 0, 0},
    {"large", "10,000 items, 640 x 480, running process", 10000, 640, 480, false, 4, true, true, 0, 0},
    {"huge", "100,000 items, 640 x 480, fresh process", 100000, 640, 480, true, 1, true, true, 1.0, 2.0},
    {"cold", "one chart (10 items) in a fresh process", 10, 640, 480, true, 1, true, true, 1.5, 0},
};

struct Format {
    std::string name;
    bool bitmap = false;
    std::string save;
    double target = 0;
};

struct Kind {
    std::string name;
    std::string script;  // the template
    fs::path gnuplot;
    int columns = 1;
    std::vector<std::string> rows;  // the only rows the kind can draw; all when empty
};

std::string readText(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitList(std::string const& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

bool wanted(std::vector<std::string> const& only, std::string const& name)
{
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

std::vector<Format> readFormats(fs::path const& file)
{
    std::vector<Format> formats;
    std::stringstream in(readText(file));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::stringstream fields(line);
        Format f;
        std::string kind;
        if (fields >> f.name >> kind >> f.save >> f.target) {
            f.bitmap = kind == "bitmap";
            formats.push_back(f);
        }
    }
    return formats;
}

std::vector<Kind> readKinds(fs::path const& folder)
{
    std::vector<Kind> kinds;
    for (fs::directory_entry const& entry : fs::directory_iterator(folder)) {
        fs::path const script = entry.path();
        if (script.extension() != ".zkg")
            continue;
        Kind kind;
        kind.name = script.stem().string();
        kind.script = readText(script);
        kind.gnuplot = fs::absolute(fs::path(script).replace_extension(".gp"));
        std::size_t const at = kind.script.find("// columns:");
        if (at != std::string::npos)
            kind.columns = std::max(1, std::atoi(kind.script.c_str() + at + 11));
        if (std::size_t const r = kind.script.find("// rows:"); r != std::string::npos) {
            std::string list = kind.script.substr(r + 8, kind.script.find('\n', r) - r - 8);
            list.erase(std::remove(list.begin(), list.end(), ' '), list.end());
            kind.rows = splitList(list);
        }
        if (fs::exists(kind.gnuplot))
            kinds.push_back(kind);
        else
            std::printf("kind %s has no gnuplot side %s: left out\n", kind.name.c_str(), kind.gnuplot.c_str());
    }
    std::sort(kinds.begin(), kinds.end(), [](Kind const& a, Kind const& b) { return a.name < b.name; });
    return kinds;
}

// Integers 5..94, one line per item and `columns` per line, from the same 31-bit generator as
// the shared scaling benchmark's data (column c starts from 12345 + 7c).
fs::path writeData(fs::path const& folder, int columns, int items)
{
    fs::path const file = folder / ("data-c" + std::to_string(columns) + "-n" + std::to_string(items) + ".tsv");
    if (fs::exists(file))
        return file;
    std::vector<uint32_t> state;
    for (int c = 0; c < columns; ++c)
        state.push_back(uint32_t(12345 + 7 * c));
    std::string text;
    for (int i = 0; i < items; ++i)
        for (int c = 0; c < columns; ++c) {
            state[c] = (1103515245u * state[c] + 12345u) & 0x7FFFFFFFu;
            text += std::to_string(5 + (state[c] >> 8) % 90);
            text += c + 1 < columns ? '\t' : '\n';
        }
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string replaced(std::string text, std::string const& key, std::string const& value)
{
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

struct Measured {
    std::vector<double> ours, peer, ratios;
    std::vector<double> oursKB, peerKB;
    std::string failure;
};

// One run of both sides, ours first; false with the failure noted.
bool measureOnce(Row const& row, Kind const& kind, Format const& format, fs::path const& folder,
                 fs::path const& self, double scale, Measured& m)
{
    std::string const stem = kind.name + "-" + row.name + "-" + format.name;
    fs::path const data = writeData(folder, kind.columns, row.items);
    std::string script = kind.script;
    script = replaced(script, "{WIDTH}", std::to_string(row.width));
    script = replaced(script, "{HEIGHT}", std::to_string(row.height));
    script = replaced(script, "{DATA}", data.filename().string());
    script = replaced(script, "{SAVE}", format.save);
    script = replaced(script, "{FILE}", stem + "-saved." + format.name);
    fs::path const scriptFile = folder / (stem + ".zkg");
    std::ofstream(scriptFile, std::ios::binary) << script;

    int const count = row.fresh ? 1 : std::max(2, int(std::lround(row.count * scale)));
    BenchProcess ours = row.fresh
        ? runBenchProcess({(self.parent_path() / "zkgraph").string(), "--out", folder.string(), scriptFile.string()},
                          folder)
        : runBenchProcess({self.string(), "--calls", scriptFile.string(), std::to_string(count)}, folder);
    double const oursMs = row.fresh ? ours.wallMs : benchNumberAfter(ours.output, "ms ");
    std::vector<std::string> peerArgs = {"gnuplot", "-c", kind.gnuplot.string(), data.filename().string(),
                                         std::to_string(kind.columns), format.name, std::to_string(row.width),
                                         std::to_string(row.height), "gnuplot-" + stem + "." + format.name,
                                         std::to_string(count)};
    BenchProcess peer = runBenchProcess(peerArgs, folder);
    double const peerMs = row.fresh ? peer.wallMs : benchNumberAfter(peer.output, "charts, ");
    if (!ours.ok || oursMs <= 0) {
        m.failure = "zkgraph failed: " + ours.output;
        return false;
    }
    if (!peer.ok || peerMs <= 0) {
        m.failure = "gnuplot failed: " + peer.output;
        return false;
    }
    m.ours.push_back(oursMs);
    m.peer.push_back(peerMs);
    m.ratios.push_back(peerMs / oursMs);
    m.oursKB.push_back(double(ours.peakKB));
    m.peerKB.push_back(double(peer.peakKB));
    return true;
}

struct Options {
    int runs = 3;
    double scale = 1.0;
    std::vector<std::string> rows, kinds, formats;
    fs::path kindsDir, outDir;
};

int runAll(Options const& options)
{
    std::vector<Format> const formats = readFormats(options.kindsDir / "formats");
    std::vector<Kind> const kinds = readKinds(options.kindsDir);
    fs::create_directories(options.outDir);
    fs::path const self = fs::canonical("/proc/self/exe");
    std::printf("%d runs per case, both sides alternating; speed-up = gnuplot's ms / ours, memory = our peak / "
                "gnuplot's\n",
                options.runs);
    std::printf("%-5s %-5s %-4s %10s %10s %9s %15s %7s %9s %9s %7s %6s  %s\n", "kind", "row", "fmt", "ours ms",
                "gnuplot ms", "speed-up", "range", "target", "ours KB", "gp KB", "memory", "met", "case");
    int missed = 0, failed = 0;
    for (Kind const& kind : kinds) {
        if (!wanted(options.kinds, kind.name))
            continue;
        fs::path const folder = fs::absolute(options.outDir / kind.name);
        fs::create_directories(folder);
        for (Row const& row : kRows) {
            if (!wanted(options.rows, row.name) || !wanted(kind.rows, row.name))
                continue;
            for (Format const& format : formats) {
                if (!wanted(options.formats, format.name) || !(format.bitmap ? row.bitmaps : row.vectors))
                    continue;
                Measured m;
                for (int run = 0; run < options.runs && m.failure.empty(); ++run)
                    measureOnce(row, kind, format, folder, self, options.scale, m);
                if (!m.failure.empty()) {
                    std::printf("%-5s %-5s %-4s %s\n", kind.name.c_str(), row.name, format.name.c_str(),
                                m.failure.c_str());
                    ++failed;
                    continue;
                }
                double const target = row.speedTarget > 0 ? row.speedTarget : format.target;
                double const memory = benchMedian(m.oursKB) / benchMedian(m.peerKB);
                int met = 0;
                for (std::size_t i = 0; i < m.ratios.size(); ++i)
                    met += m.ratios[i] >= target && (row.memoryTarget <= 0 || m.oursKB[i] <= row.memoryTarget * m.peerKB[i]);
                missed += met < int(m.ratios.size());
                char range[32], targetText[32];
                auto [low, high] = std::minmax_element(m.ratios.begin(), m.ratios.end());
                std::snprintf(range, sizeof range, "%.2f-%.2fx", *low, *high);
                if (row.memoryTarget > 0)
                    std::snprintf(targetText, sizeof targetText, "%.1fx,m%.0f", target, row.memoryTarget);
                else
                    std::snprintf(targetText, sizeof targetText, "%.1fx", target);
                std::printf("%-5s %-5s %-4s %10.3f %10.3f %8.2fx %15s %7s %9.0f %9.0f %6.2fx %3d/%-2d  %s\n",
                            kind.name.c_str(), row.name, format.name.c_str(), benchMedian(m.ours),
                            benchMedian(m.peer), benchMedian(m.ratios), range, targetText, benchMedian(m.oursKB),
                            benchMedian(m.peerKB), memory, met, int(m.ratios.size()), row.label);
                std::fflush(stdout);
            }
        }
    }
    std::printf("cases below a target in some run: %d; failed: %d; files in %s\n", missed, failed,
                options.outDir.c_str());
    return failed == 0 ? 0 : 1;
}

// The host's side of one running row: the module loaded once, then the drawing calls.
int drawCalls(fs::path const& script, int count)
{
    HostCalculator calculator;
    calculator.setDatabasePath(script.string());
    HostRegistry registry(calculator);
    std::string reason;
    if (!registry.load((fs::canonical("/proc/self/exe").parent_path() / "zkGRAPH.so").string(), reason)) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        return 1;
    }
    if (registry.init(HostRegistry::Settings()) != 51) {
        std::fprintf(stderr, "the plug-in refused to start\n");
        return 1;
    }
    HostRegistry::Function const* draw = registry.find("zkGR_DrawChart");
    std::string const text = readText(script);
    if (!draw || text.empty())
        return 1;
    std::ostringstream listing;
    auto const start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        zkplatform::HostData argument;
        argument.setAsText(zkplatform::HostText::fromUTF8(text), zkplatform::HostLocale(),
                           zkplatform::HostData::kNativeText);
        zkplatform::HostDataList args;
        args.push(argument);
        zkplatform::HostData result;
        short const code = registry.call(*draw, args, result);
        if (result.getKind() == zkplatform::HostData::Kind::Binary) {
            listing.str(std::string());
            zkgraphWriteContainer(result.getBinaryData(), script.parent_path(), script.stem().string(), listing);
        } else if (code != 0 || !result.getAsText().toUTF8().empty()) {
            std::fprintf(stderr, "%s\n", result.getAsText().toUTF8().c_str());
            return 1;
        }
    }
    double const ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    registry.shutdown();
    std::printf("ms %.4f\n", ms / count);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> const args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--calls")
        return drawCalls(fs::absolute(args[1]), std::max(1, std::atoi(args[2].c_str())));
    Options options;
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool const hasValue = i + 1 < args.size();
        if (args[i] == "--runs" && hasValue)
            options.runs = std::max(1, std::atoi(args[++i].c_str()));
        else if (args[i] == "--scale" && hasValue)
            options.scale = std::atof(args[++i].c_str());
        else if (args[i] == "--rows" && hasValue)
            options.rows = splitList(args[++i]);
        else if (args[i] == "--kinds" && hasValue)
            options.kinds = splitList(args[++i]);
        else if (args[i] == "--formats" && hasValue)
            options.formats = splitList(args[++i]);
        else
            folders.push_back(args[i]);
    }
    if (folders.size() != 2) {
        std::fprintf(stderr, "usage: zkbench_host [--runs R] [--rows ROW,...] [--kinds KIND,...] "
                             "[--formats FORMAT,...] [--scale F] KINDS_DIR OUT_DIR\n"
                             "       zkbench_host --calls SCRIPT COUNT\n");
        return 2;
    }
    options.kindsDir = folders[0];
    options.outDir = fs::absolute(folders[1]);
    return runAll(options);
}
