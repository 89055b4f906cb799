#pragma once
// The cases of the host benchmark: its rows, the formats and chart kinds of the kinds folder,
// the three comparisons and their targets, and the files a case's two sides read.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// What is set against what, in every case:
//   host: what a host gets (zkGR_DrawChart through the module: the script's save and the
//         container's page PDF and JPEG written) against gnuplot drawing the chart once;
//   same: the same against gnuplot drawing what a drawing call draws: the chart in the
//         script's format, its PDF and a raster page of the same size;
//   save: the script's own save alone (zkbench_save) against gnuplot drawing the chart once.
enum Comparison { kHost, kSame, kSave };
inline constexpr int kComparisons = 3;
inline constexpr const char* kComparisonNames[kComparisons] = {"host", "same", "save"};

// A running row times COUNT charts in one process on each side, in PASSES passes (the median
// pass counts); a fresh row times whole processes of one chart each (start-up, loading and exit
// included).
struct Row {
    const char* name;
    const char* label;
    int items;
    int width, height;
    bool fresh;
    int count;             // charts per pass of a running measurement
    int passes;
    bool bitmaps, vectors; // which formats the row measures
    double speedTarget;    // what a host gets: 0 for the format's own
    double memoryTarget;   // what a host gets: 0 for none; else our peak / gnuplot's at most this
};

std::span<Row const> benchRows();

struct Format {
    std::string name;
    bool bitmap = false;
    std::string save;
    double target = 0;
};

// A kind's own target: a line "// target: COMPARISON ROW FORMAT VALUE" of its script, each of
// the first three a name or *, VALUE a speed-up or - for none.
struct TargetRule {
    std::string comparison, row, format;
    double value = 0;  // 0: no target
};

struct Kind {
    std::string name;
    std::string script;  // the template
    std::filesystem::path gnuplot;
    int columns = 1;
    std::vector<std::string> rows;  // the only rows the kind can draw; all when empty
    std::vector<TargetRule> targets;
};

// 0 where there is none.
struct Target {
    double speed = 0;
    double memory = 0;  // our peak / gnuplot's at most this
};

Target targetOf(Comparison comparison, Kind const& kind, Row const& row, Format const& format);

std::vector<std::string> splitList(std::string const& text);
std::vector<Format> readFormats(std::filesystem::path const& file);
// Every kind of the folder that has both sides; a kind without a gnuplot side is named and left out.
std::vector<Kind> readKinds(std::filesystem::path const& folder);

// The data file of a case, made once per folder.
std::filesystem::path writeData(std::filesystem::path const& folder, int columns, int items);
// The kind's script for the case, saving to <stem>-saved.<format>, as <stem>.zkg in the folder.
std::filesystem::path writeScript(Kind const& kind, Row const& row, Format const& format,
                                  std::filesystem::path const& folder, std::string const& stem);
