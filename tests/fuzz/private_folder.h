#pragma once
// The one folder a harness run may change: made fresh on first use, removed at exit. It is
// the volume root and the working folder (so volume paths and bare names land in it), and
// it holds the pasteboard and the runtime folder; the write guard refuses changes anywhere
// else while a run is under way.
#include <string>

std::string const& zkFuzzPrivateFolder();

// One harness run: the guard is on from construction to destruction, which also empties the
// folder for the next run.
class zkFuzzRun {
public:
    zkFuzzRun();
    ~zkFuzzRun();
    zkFuzzRun(zkFuzzRun const&) = delete;
    zkFuzzRun& operator=(zkFuzzRun const&) = delete;
};

// The value of the harness's command-line flag -name=value, or an empty text.
std::string zkFuzzFlag(const char* name);
