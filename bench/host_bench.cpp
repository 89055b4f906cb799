// What a host gets from the plug-in, against gnuplot drawing the same chart in the same run, and
// beside it the same work on gnuplot's side and the script's own save alone (host_cases.h).
// Our host side is the drawing call through the host interface: the plug-in module loaded as the
// host loads it, zkGR_DrawChart on the script, the container result (the page's PDF and JPEG)
// written out as zkgraph writes it, besides the files the script saves itself.
//
// Every chart kind is a pair of files in the kinds folder: <kind>.zkg, our script with the
// placeholders {WIDTH}, {HEIGHT}, {DATA}, {SAVE} and {FILE}, and <kind>.gp, gnuplot's side,
// called as  gnuplot -c <kind>.gp DATA COLUMNS OUTPUTS WIDTH HEIGHT STEM COUNT PASSES  with the
// kinds folder as GNUPLOT_LIB (its charts.gp draws the outputs and prints "... <ms> ms per chart"
// a pass when COUNT > 1). A line "// columns: C" in the script says how many values a line of
// the data file holds (1 when missing), a line "// rows: ROW,..." names the only rows a kind can
// draw (all when missing), and lines "// target: ..." give the kind's own targets. The kinds
// folder's "formats" file lists the output formats.
//
//   zkbench_host [--runs R] [--rows ROW,...] [--kinds KIND,...] [--formats FORMAT,...]
//                [--compare host,same,save] [--scale F] [--commit TEXT] KINDS_DIR OUT_DIR
//   zkbench_host --calls SCRIPT COUNT [PASSES]   one process: PASSES passes of COUNT drawing
//                                                calls of the script, each container written
//                                                beside it; prints "ms <per call>" a pass

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "HostCalculator.h"
#include "HostRegistry.h"
#include "bench_process.h"
#include "host_cases.h"
#include "host_report.h"
#include "zkgraph.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    int runs = 3;
    double scale = 1.0;
    std::vector<std::string> rows, kinds, formats;
    std::vector<bool> comparisons = std::vector<bool>(kComparisons, true);
    std::string commit = "unknown";
    fs::path kindsDir, outDir;
};

bool wanted(std::vector<std::string> const& only, std::string const& name)
{
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

// One measured process: its time per chart (a fresh process's whole wall time, else the median
// pass it printed after `key`) and its peak.
struct Timed {
    bool ok = false;
    double ms = 0;
    double kb = 0;
    std::string output;
};

Timed timed(std::vector<std::string> const& argv, fs::path const& folder, bool fresh, std::string const& key)
{
    BenchProcess const p = runBenchProcess(argv, folder);
    Timed t{p.ok, fresh ? p.wallMs : benchMedian(benchNumbersAfter(p.output, key)), double(p.peakKB), p.output};
    t.ok = t.ok && t.ms > 0;
    return t;
}

// The processes of one case, with what they are given.
struct CaseRun {
    Row const& row;
    Kind const& kind;
    Format const& format;
    fs::path folder, script, data, self;
    std::string stem;
    int count, passes;

    Timed host() const
    {
        if (row.fresh)
            return timed({(self.parent_path() / "zkgraph").string(), "--out", folder.string(), script.string()},
                         folder, true, "");
        return timed({self.string(), "--calls", script.string(), std::to_string(count), std::to_string(passes)},
                     folder, false, "ms ");
    }
    Timed save() const
    {
        return timed({(self.parent_path() / "zkbench_save").string(), script.string(), std::to_string(count),
                      std::to_string(passes)},
                     folder, row.fresh, "ms ");
    }
    // gnuplot drawing the outputs named, a space between each two, `charts` a pass.
    Timed gnuplot(std::string const& outputs, std::string const& stemPrefix, int charts) const
    {
        return timed({"gnuplot", "-c", kind.gnuplot.string(), data.filename().string(), std::to_string(kind.columns),
                      outputs, std::to_string(row.width), std::to_string(row.height), stemPrefix + stem,
                      std::to_string(charts), std::to_string(passes)},
                     folder, row.fresh, "charts, ");
    }
    // gnuplot's same work draws two raster pages a chart (13 ms each on a small page, 50 on a
    // large one): a quarter of the charts times it as well and keeps a full run short.
    int sameWorkCharts() const { return row.fresh ? 1 : std::max(2, count / 4); }
};

// One run of every side the comparisons asked for need, ours and gnuplot's alternating; false
// with the failure noted.
bool measureOnce(CaseRun const& run, std::vector<bool> const& comparisons, CaseResult& result)
{
    auto failed = [&](char const* side, Timed const& t) {
        result.failure = std::string(side) + " failed: " + t.output;
        return false;
    };
    bool const one = comparisons[kHost] || comparisons[kSave];
    Timed const host = comparisons[kHost] || comparisons[kSame] ? run.host() : Timed{};
    if ((comparisons[kHost] || comparisons[kSame]) && !host.ok)
        return failed("zkgraph", host);
    Timed const peer = one ? run.gnuplot(run.format.name, "gnuplot-", run.count) : Timed{};
    if (one && !peer.ok)
        return failed("gnuplot", peer);
    Timed const save = comparisons[kSave] ? run.save() : Timed{};
    if (comparisons[kSave] && !save.ok)
        return failed("zkbench_save", save);
    Timed const same =
        comparisons[kSame] ? run.gnuplot(run.format.name + " pdf page", "gnuplot-same-", run.sameWorkCharts()) : Timed{};
    if (comparisons[kSame] && !same.ok)
        return failed("gnuplot (the same work)", same);
    if (comparisons[kHost])
        result.compared[kHost].add(host.ms, host.kb, peer.ms, peer.kb);
    if (comparisons[kSame])
        result.compared[kSame].add(host.ms, host.kb, same.ms, same.kb);
    if (comparisons[kSave])
        result.compared[kSave].add(save.ms, save.kb, peer.ms, peer.kb);
    return true;
}

CaseResult measureCase(Options const& options, Kind const& kind, Row const& row, Format const& format,
                       fs::path const& folder, fs::path const& self)
{
    std::string const stem = kind.name + "-" + row.name + "-" + format.name;
    fs::path const script = writeScript(kind, row, format, folder, stem);
    int const count = row.fresh ? 1 : std::max(2, int(std::lround(row.count * options.scale)));
    CaseRun const run{row, kind, format, folder, script, writeData(folder, kind.columns, row.items), self, stem,
                      count, row.fresh ? 1 : row.passes};
    CaseResult result{kind.name, row.name, format.name, row.label, {}, {}};
    for (int c = 0; c < kComparisons; ++c)
        result.compared[c].target = targetOf(Comparison(c), kind, row, format);
    for (int r = 0; r < options.runs && result.failure.empty(); ++r)
        measureOnce(run, options.comparisons, result);
    return result;
}

int runAll(Options const& options)
{
    std::vector<Format> const formats = readFormats(options.kindsDir / "formats");
    std::vector<Kind> const kinds = readKinds(options.kindsDir);
    fs::create_directories(options.outDir);
    // gnuplot's sides find their charts.gp there.
    setenv("GNUPLOT_LIB", fs::absolute(options.kindsDir).c_str(), 1);
    fs::path const self = fs::canonical("/proc/self/exe");
    auto const start = std::chrono::steady_clock::now();
    RunContext context{options.commit, options.outDir.string(), nowUTC(), options.runs, benchRows()[0].passes,
                       allowedCores(), int(sysconf(_SC_NPROCESSORS_ONLN)), loadAverages(), "", oneMinuteLoad(),
                       oneMinuteLoad(), 0};
    std::printf("%d runs per case, both sides alternating; speed-up = gnuplot's ms / ours, memory = our peak / "
                "gnuplot's; cores %s; files in %s (%s)\n",
                options.runs, context.cores.c_str(), context.folder.c_str(), folderKind(context.folder).c_str());
    printCaseHeader(options.comparisons);
    std::vector<CaseResult> results;
    int missed = 0, failed = 0;
    for (Kind const& kind : kinds) {
        if (!wanted(options.kinds, kind.name))
            continue;
        fs::path const folder = fs::absolute(options.outDir / kind.name);
        fs::create_directories(folder);
        for (Row const& row : benchRows()) {
            if (!wanted(options.rows, row.name) || !wanted(kind.rows, row.name))
                continue;
            for (Format const& format : formats) {
                if (!wanted(options.formats, format.name) || !(format.bitmap ? row.bitmaps : row.vectors))
                    continue;
                double const load = oneMinuteLoad();
                context.lowestLoad = std::min(context.lowestLoad, load);
                context.highestLoad = std::max(context.highestLoad, load);
                CaseResult const result = measureCase(options, kind, row, format, folder, self);
                printCase(result);
                if (!result.failure.empty()) {
                    ++failed;
                    continue;
                }
                Compared const& host = result.compared[kHost];
                missed += host.measured && host.hasTarget() && host.met() < int(host.ratios.size());
                results.push_back(result);
            }
        }
    }
    std::printf("cases below a target in some run (what a host gets): %d; failed: %d; files in %s\n", missed, failed,
                options.outDir.c_str());
    context.loadAtEnd = loadAverages();
    context.minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    printTables(results, context);
    return failed == 0 ? 0 : 1;
}

std::string readText(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One drawing call through the module; false with the message printed.
bool drawCall(HostRegistry& registry, HostRegistry::Function const& draw, std::string const& text,
              fs::path const& script)
{
    zkplatform::HostData argument;
    argument.setAsText(zkplatform::HostText::fromUTF8(text), zkplatform::HostLocale(),
                       zkplatform::HostData::kNativeText);
    zkplatform::HostDataList args;
    args.push(argument);
    zkplatform::HostData result;
    short const code = registry.call(draw, args, result);
    if (result.getKind() == zkplatform::HostData::Kind::Binary) {
        std::ostringstream listing;
        zkgraphWriteContainer(result.getBinaryData(), script.parent_path(), script.stem().string(), listing);
        return true;
    }
    if (code == 0 && result.getAsText().toUTF8().empty())
        return true;
    std::fprintf(stderr, "%s\n", result.getAsText().toUTF8().c_str());
    return false;
}

// The host's side of one running row: the module loaded once, then the drawing calls.
int drawCalls(fs::path const& script, int count, int passes)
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
    for (int pass = 0; pass < passes; ++pass) {
        auto const start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            if (!drawCall(registry, *draw, text, script))
                return 1;
        double const ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("ms %.4f\n", ms / count);
        std::fflush(stdout);
    }
    registry.shutdown();
    return 0;
}

std::vector<bool> parseComparisons(std::string const& list)
{
    std::vector<bool> on(kComparisons, false);
    for (std::string const& name : splitList(list))
        for (int c = 0; c < kComparisons; ++c)
            on[c] = on[c] || name == kComparisonNames[c];
    return on;
}

int usage()
{
    std::fprintf(stderr, "usage: zkbench_host [--runs R] [--rows ROW,...] [--kinds KIND,...] [--formats FORMAT,...]\n"
                         "                    [--compare host,same,save] [--scale F] [--commit TEXT] KINDS_DIR OUT_DIR\n"
                         "       zkbench_host --calls SCRIPT COUNT [PASSES]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> const args(argv + 1, argv + argc);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--calls")
        return drawCalls(fs::absolute(args[1]), std::max(1, std::atoi(args[2].c_str())),
                         args.size() == 4 ? std::max(1, std::atoi(args[3].c_str())) : 1);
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
        else if (args[i] == "--compare" && hasValue)
            options.comparisons = parseComparisons(args[++i]);
        else if (args[i] == "--commit" && hasValue)
            options.commit = args[++i];
        else
            folders.push_back(args[i]);
    }
    if (folders.size() != 2)
        return usage();
    options.kindsDir = folders[0];
    options.outDir = fs::absolute(folders[1]);
    return runAll(options);
}
