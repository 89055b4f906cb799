#ifndef ZKTRACECAPTURE_H
#define ZKTRACECAPTURE_H

// Reading back what a dump wrote to the trace file.
//
// CTest runs every test case as a process of its own and many at once, so each process
// needs a trace file of its own. The engine reads the file name from the environment
// while the library is being initialised; a constructor of priority 101 runs before
// every ordinary initialiser, so the name is set in time. Where the engine is a shared
// library (the checked tree), it is initialised before the suite: the suite is run whole
// there and CTest gives it a file of its own, which is kept.

#include "zkLatin1.h"
#include "zkLogFile.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string& privateTraceFile()
{
    static std::string path;
    return path;
}

void removePrivateTraceFile()
{
    ::unlink(privateTraceFile().c_str());
}

[[gnu::constructor(101)]] void choosePrivateTraceFile()
{
    if (!privateTraceFile().empty() || std::getenv(zkLogFile::kFileNameVariable) != nullptr)
        return;
    char const* tmp = std::getenv("TMPDIR");
    std::string const folder = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
    privateTraceFile() = folder + "/zkgraph-test-trace-" + std::to_string(::getpid()) + ".txt";
    ::setenv(zkLogFile::kFileNameVariable, privateTraceFile().c_str(), 1);
    std::atexit(removePrivateTraceFile);
}

// Runs the writer with the trace switched on and returns what it wrote; the trace is
// switched off again before returning.
[[maybe_unused]] std::wstring captureTrace(std::function<void()> const& writer)
{
    zkLogFile::initDebugging(true);
    zkLogFile::clear();
    writer();
    zkLogFile::initDebugging(false);
    std::ifstream in(zkLogFile::kFileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return zkLatin1::widen(text.str()); // the dumps under test write ASCII only
}

} // namespace

#endif
