#pragma once
// What the host benchmark prints: a line per case as it is measured (the three comparisons side
// by side), and at the end the tables of bench/README.md, one per comparison, with the run's
// commit, processors, load and folder.
#include <array>
#include <string>
#include <vector>

#include "host_cases.h"

// One side of a comparison, one value a run.
struct BenchSide {
    std::vector<double> ms, kb;
};

struct Compared {
    bool measured = false;
    BenchSide ours, peer;
    std::vector<double> ratios;  // the peer's time / ours, from the same run
    Target target;

    bool hasTarget() const { return target.speed > 0 || target.memory > 0; }
    // The runs that met the speed and memory targets.
    int met() const;
    // Our median peak over the peer's.
    double memory() const;
    void add(double oursMs, double oursKB, double peerMs, double peerKB);
};

struct CaseResult {
    std::string kind, row, format;
    const char* label = "";
    std::array<Compared, kComparisons> compared;
    std::string failure;  // the run stopped
};

// Where and how the run was made, for the tables' heading.
struct RunContext {
    std::string commit;
    std::string folder;
    std::string started;  // UTC
    int runs = 0;
    int passes = 0;
    std::string cores;
    int processors = 0;
    std::string loadAtStart, loadAtEnd;
    double lowestLoad = 0, highestLoad = 0;  // the one-minute load at each case's start
    double minutes = 0;
};

// Which folder the files go to and whether it is held in memory ("tmpfs", "ramfs") or not.
std::string folderKind(std::string const& folder);
// The processors this process may run on ("12-13"), as the benchmark's children inherit them.
std::string allowedCores();
// The three load averages, and the first alone.
std::string loadAverages();
double oneMinuteLoad();
std::string nowUTC();

void printCaseHeader(std::vector<bool> const& comparisons);
void printCase(CaseResult const& result);
void printTables(std::vector<CaseResult> const& results, RunContext const& context);
