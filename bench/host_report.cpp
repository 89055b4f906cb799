/*
 * Collects the measurements of each case and prints them, first as one line a case while the
 * benchmark runs and then as Markdown tables at its end. Compared::add stores one run of both
 * sides at the same index of parallel vectors, and the counts, medians and cells are worked out
 * from these each time they are printed. The tables take their columns from what was measured, so
 * a comparison nobody asked for leaves no empty table. The functions that read cores, load and
 * file system supply the conditions printed with the results.
 */
#include "host_report.h"

#include <sched.h>
#include <sys/statfs.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "bench_process.h"

namespace {

constexpr long kTmpfsMagic = 0x01021994;
constexpr long kRamfsMagic = 0x858458f6;

// Indexed by Comparison, so the order must stay that of the enum: host, same, save.
const char* const kTableTitles[kComparisons] = {
    "What a host gets, against gnuplot's one output",
    "The same work: gnuplot drawing the chart in the script's format, its PDF and a raster page",
    "The script's own save alone, against gnuplot's one output",
};

// The parameter is an unsigned char because toupper is undefined for negative values, which a
// plain char can hold.
std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// Speed 1.0 with memory 2.0 gives "1.0x,m2"; without a memory limit it is "1.0x". A speed of 0
// gives "-" whatever the memory limit.
std::string targetText(Target const& target)
{
    if (target.speed <= 0)
        return "-";
    char text[32];
    if (target.memory > 0)
        std::snprintf(text, sizeof text, "%.1fx,m%g", target.speed, target.memory);
    else
        std::snprintf(text, sizeof text, "%.1fx", target.speed);
    return text;
}

// Needs at least one ratio, as the iterators are read without a check; callers make sure of it by
// testing Compared::measured, which add sets.
std::string rangeText(std::vector<double> const& ratios)
{
    auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f-%.2fx", *low, *high);
    return text;
}

// How often a case met its targets: every run, some (n of R) or none; ° for no target.
std::string mark(Compared const& c)
{
    if (!c.hasTarget())
        return "°";
    int const met = c.met(), runs = int(c.ratios.size());
    if (met == runs)
        return " ✓";
    // An empty mark leaves the bare ratio in the cell, which the legend in printTables explains as
    // met in no run.
    if (met == 0)
        return "";
    return " (" + std::to_string(met) + " of " + std::to_string(runs) + ")";
}

// The mark counts single runs and does not judge the median: ratios 1.9, 2.1 and 2.4 against a
// target of 2.0 give "2.10x (2 of 3)".
std::string cell(Compared const& c)
{
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2fx", benchMedian(c.ratios));
    return ratio + mark(c);
}

// One run over the limit is enough for false, and speed plays no part, unlike in Compared::met. It
// is meant for cases with a memory target: with a target of 0 a peak above 0 would fail.
bool memoryMet(Compared const& c)
{
    for (std::size_t i = 0; i < c.ours.kb.size(); ++i)
        if (c.ours.kb[i] > c.target.memory * c.peer.kb[i])
            return false;
    return true;
}

// The peaks are kept in KB and shown in MB: 51200 against 40960 reads "50.0 / 40.0 MB 1.25x". A
// missing tick means that at least one run was over the limit.
std::string memoryCell(Compared const& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f / %.1f MB %.2fx%s", benchMedian(c.ours.kb) / 1024,
                  benchMedian(c.peer.kb) / 1024, c.memory(), memoryMet(c) ? " ✓" : "");
    return text;
}

// What identifies a column of a table; the kind is the table's line, and the three together select
// one case.
struct Column {
    std::string row, format;
};

// The table's columns: the rows in the benchmark's order, each with its formats in the order
// they were measured.
std::vector<Column> columnsOf(std::vector<CaseResult> const& results, Comparison comparison, bool memoryOnly)
{
    std::vector<std::string> formats;
    for (CaseResult const& r : results)
        if (std::find(formats.begin(), formats.end(), r.format) == formats.end())
            formats.push_back(r.format);
    std::vector<Column> columns;
    for (Row const& row : benchRows())
        for (std::string const& format : formats)
            for (CaseResult const& r : results)
                if (r.row == row.name && r.format == format && r.compared[comparison].measured &&
                    (!memoryOnly || r.compared[comparison].target.memory > 0)) {
                    // One kind measured there is enough for the column, and the break keeps
                    // further kinds from adding it again. Kinds without that case get a dash in
                    // it.
                    columns.push_back({row.name, format});
                    break;
                }
    return columns;
}

std::vector<std::string> kindsOf(std::vector<CaseResult> const& results)
{
    std::vector<std::string> kinds;
    for (CaseResult const& r : results)
        if (std::find(kinds.begin(), kinds.end(), r.kind) == kinds.end())
            kinds.push_back(r.kind);
    return kinds;
}

// The pointer goes into the results given, so it holds only while that vector is unchanged. Null
// means the case was not measured.
Compared const* find(std::vector<CaseResult> const& results, std::string const& kind, Column const& column,
                     Comparison comparison)
{
    for (CaseResult const& r : results)
        if (r.kind == kind && r.row == column.row && r.format == column.format && r.compared[comparison].measured)
            return &r.compared[comparison];
    return nullptr;
}

// The second line needs one "---|" for the first column and one for each name, or Markdown does
// not take the lines as a table.
void printTableHead(std::string const& first, std::vector<std::string> const& names)
{
    std::printf("| %s |", first.c_str());
    for (std::string const& name : names)
        std::printf(" %s |", name.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < names.size(); ++i)
        std::printf("---|");
    std::printf("\n");
}

void printSpeedTable(std::vector<CaseResult> const& results, Comparison comparison)
{
    std::vector<Column> const columns = columnsOf(results, comparison, false);
    if (columns.empty())
        return;
    std::printf("\n#### %s\n\n", kTableTitles[comparison]);
    std::vector<std::string> names;
    for (Column const& c : columns)
        names.push_back(c.row + " " + upper(c.format));
    printTableHead("kind", names);
    int every = 0, some = 0, none = 0, untargeted = 0;
    for (std::string const& kind : kindsOf(results)) {
        std::printf("| %s |", kind.c_str());
        for (Column const& column : columns) {
            Compared const* c = find(results, kind, column, comparison);
            std::printf(" %s |", c ? cell(*c).c_str() : "—");
            if (!c)
                continue;
            // The chain of conditions below selects one of four counters and adds 1 to it, so each
            // filled cell is counted once and the four add up to the number of cases printed under
            // the table.
            int const met = c->met(), runs = int(c->ratios.size());
            (!c->hasTarget() ? untargeted : met == runs ? every : met > 0 ? some : none) += 1;
        }
        std::printf("\n");
    }
    std::printf("\n%d cases: %d met their targets in every run, %d in some, %d in none", every + some + none + untargeted,
                every, some, none);
    if (untargeted > 0)
        std::printf(", %d without a target (°)", untargeted);
    std::printf(".\n");
}

void printMemoryTable(std::vector<CaseResult> const& results)
{
    // The same-work comparison is not listed, as targetOf gives it no memory target. Each column
    // carries its comparison because host and save can share a row and format.
    std::vector<std::pair<Comparison, Column>> columns;
    for (Comparison comparison : {kHost, kSave})
        for (Column const& column : columnsOf(results, comparison, true))
            columns.push_back({comparison, column});
    if (columns.empty())
        return;
    std::printf("\n#### Peak memory where it has a target: ours / gnuplot's one output\n\n");
    std::vector<std::string> names;
    for (auto const& [comparison, column] : columns)
        names.push_back(std::string(kComparisonNames[comparison]) + " " + column.row + " " + upper(column.format));
    printTableHead("kind", names);
    for (std::string const& kind : kindsOf(results)) {
        std::printf("| %s |", kind.c_str());
        for (auto const& [comparison, column] : columns) {
            Compared const* c = find(results, kind, column, comparison);
            std::printf(" %s |", c ? memoryCell(*c).c_str() : "—");
        }
        std::printf("\n");
    }
}

} // namespace

// Speed and memory must both hold in the same run: with targets 1.0 and 2.0, a run 1.2 times as
// fast that takes 300 KB against 100 does not count. A target of 0 counts as met, so without any
// target the result is the number of runs; callers test hasTarget first.
int Compared::met() const
{
    int met = 0;
    for (std::size_t i = 0; i < ratios.size(); ++i)
        met += (target.speed <= 0 || ratios[i] >= target.speed) &&
               (target.memory <= 0 || ours.kb[i] <= target.memory * peer.kb[i]);
    return met;
}

// The ratio of the two medians, not the median of the runs' ratios, so it can differ from what
// single runs show. It is 0 when gnuplot's median peak is 0, which avoids the division.
double Compared::memory() const
{
    double const peerKB = benchMedian(peer.kb);
    return peerKB > 0 ? benchMedian(ours.kb) / peerKB : 0.0;
}

// All five vectors grow together, which keeps index i the same run in each. The ratio is gnuplot's
// time over ours, so 30 ms against 12 gives 2.5 and higher is better for us. oursMs must be above
// 0; measureOnce gives up on a run before this if a process has no such time.
void Compared::add(double oursMs, double oursKB, double peerMs, double peerKB)
{
    measured = true;
    ours.ms.push_back(oursMs);
    ours.kb.push_back(oursKB);
    peer.ms.push_back(peerMs);
    peer.kb.push_back(peerKB);
    ratios.push_back(peerMs / oursMs);
}

// The folder must exist for statfs to answer, so runAll creates it before asking.
std::string folderKind(std::string const& folder)
{
    struct statfs info {};
    if (statfs(folder.c_str(), &info) != 0)
        return "unknown file system";
    if (long(info.f_type) == kTmpfsMagic)
        return "tmpfs, in memory";
    if (long(info.f_type) == kRamfsMagic)
        return "ramfs, in memory";
    return "not in memory: the times include the file system's writing";
}

// Runs of neighbouring cores are joined: 0, 1, 2 and 5 become "0-2,5". The 0 passed to
// sched_getaffinity asks for the calling thread's own set.
std::string allowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return "?";
    std::string text;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &set))
            continue;
        int last = cpu;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set))
            ++last;
        text += (text.empty() ? "" : ",") + std::to_string(cpu) + (last > cpu ? "-" + std::to_string(last) : "");
        // Moves to the end of the run just written, so that the loop goes on with the core after
        // it and does not list the run's cores again.
        cpu = last;
    }
    return text;
}

// The first three fields of /proc/loadavg are the averages over 1, 5 and 15 minutes. They stay
// text and so print just as the kernel wrote them; if the file cannot be read, only the two spaces
// remain.
std::string loadAverages()
{
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Read afresh on each call, as runAll asks before every case to keep the lowest and highest. A
// file that cannot be read gives 0.
double oneMinuteLoad()
{
    std::ifstream in("/proc/loadavg");
    double load = 0;
    in >> load;
    return load;
}

std::string nowUTC()
{
    std::time_t const now = std::time(nullptr);
    // gmtime_r fills this local struct, where gmtime would return a shared static one.
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

// The widths must match those in printCase: a speed-up is 9 wide here and "%8.2f" with an x there.
// The host's columns are always named, the other two blocks only if asked for.
void printCaseHeader(std::vector<bool> const& comparisons)
{
    std::printf("%-5s %-5s %-4s %10s %10s %9s %15s %7s %9s %9s %7s %6s", "kind", "row", "fmt", "ours ms",
                "gnuplot ms", "speed-up", "range", "target", "ours KB", "gp KB", "memory", "met");
    if (comparisons[kSame])
        std::printf("  | %10s %9s %15s %6s %5s", "same gp ms", "speed-up", "range", "target", "met");
    if (comparisons[kSave])
        std::printf("  | %10s %9s %15s %9s %9s %7s %5s", "save ms", "speed-up", "range", "target", "save KB", "memory",
                    "met");
    std::printf("  case\n");
}

void printCase(CaseResult const& r)
{
    // A failed case gets its message in place of numbers, even if earlier runs of it were
    // measured. runAll keeps it out of the tables as well.
    if (!r.failure.empty()) {
        std::printf("%-5s %-5s %-4s %s\n", r.kind.c_str(), r.row.c_str(), r.format.c_str(), r.failure.c_str());
        std::fflush(stdout);
        return;
    }
    Compared const& host = r.compared[kHost];
    std::printf("%-5s %-5s %-4s", r.kind.c_str(), r.row.c_str(), r.format.c_str());
    if (host.measured)
        std::printf(" %10.3f %10.3f %8.2fx %15s %7s %9.0f %9.0f %6.2fx %3d/%-2d", benchMedian(host.ours.ms),
                    benchMedian(host.peer.ms), benchMedian(host.ratios), rangeText(host.ratios).c_str(),
                    targetText(host.target).c_str(), benchMedian(host.ours.kb), benchMedian(host.peer.kb),
                    host.memory(), host.met(), int(host.ratios.size()));
    else
        std::printf(" %10s %10s %9s %15s %7s %9s %9s %7s %6s", "", "", "", "", "", "", "", "", "");
    // Our side of this comparison is the same process as the host's, so only gnuplot's time is
    // given here.
    if (Compared const& same = r.compared[kSame]; same.measured)
        std::printf("  | %10.3f %8.2fx %15s %6s %2d/%-2d", benchMedian(same.peer.ms), benchMedian(same.ratios),
                    rangeText(same.ratios).c_str(), targetText(same.target).c_str(), same.met(),
                    int(same.ratios.size()));
    // Here it is the reverse: gnuplot's side is the run the host is compared with, so the save's
    // own time and peak are printed.
    if (Compared const& save = r.compared[kSave]; save.measured)
        std::printf("  | %10.3f %8.2fx %15s %9s %9.0f %6.2fx %2d/%-2d", benchMedian(save.ours.ms),
                    benchMedian(save.ratios), rangeText(save.ratios).c_str(), targetText(save.target).c_str(),
                    benchMedian(save.ours.kb), save.memory(), save.met(), int(save.ratios.size()));
    std::printf("  %s\n", r.label);
    // Shows each case as soon as it is done, also when the output goes to a pipe or a file and
    // would otherwise be held back.
    std::fflush(stdout);
}

// The context must be complete by now: runAll fills in the minutes and the closing load just
// before this call. Without any results, the conditions and the legend are still printed and the
// tables are left out.
void printTables(std::vector<CaseResult> const& results, RunContext const& context)
{
    std::printf("\n---- the tables of bench/README.md ----\n\n");
    std::printf("Commit %s, %s, %.0f minutes. %d runs a case, the small and page rows in %d passes a run; both "
                "sides on cores %s of %d; load average %s at the start, %s at the end (one-minute load %.1f-%.1f "
                "as the cases began); files in %s (%s).\n",
                context.commit.c_str(), context.started.c_str(), context.minutes, context.runs, context.passes,
                context.cores.c_str(), context.processors, context.loadAtStart.c_str(), context.loadAtEnd.c_str(),
                context.lowestLoad, context.highestLoad, context.folder.c_str(), folderKind(context.folder).c_str());
    std::printf("Each cell: the median of the runs' speed-ups (the peer's time / ours, both from the same run); "
                "✓ met its targets in every run, (n of R) in some, none shown: in none; ° no target.\n");
    for (Comparison comparison : {kHost, kSame, kSave})
        printSpeedTable(results, comparison);
    printMemoryTable(results);
}
