#pragma once
// Runs a command as a fresh process of its own and reports what the benchmarks compare: its
// wall time seen from outside, its peak memory and what it printed.
#include <filesystem>
#include <string>
#include <vector>

struct BenchProcess {
    bool ok = false;      // exited with status 0
    double wallMs = 0;    // from fork to its end
    long peakKB = 0;      // ru_maxrss
    std::string output;   // stdout and stderr together
};

// `folder` empty: the caller's working folder.
BenchProcess runBenchProcess(std::vector<std::string> const& argv, std::filesystem::path const& folder);

// The number printed right after `key`, or 0 when the key is missing.
double benchNumberAfter(std::string const& text, std::string const& key);

// Every number printed right after `key`, in order (one a pass of a running measurement).
std::vector<double> benchNumbersAfter(std::string const& text, std::string const& key);

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double benchMedian(std::vector<double> values);
