// Hostile input to the host itself: scripts and container files that are no regular files or
// larger than the host reads, and signals that end a run in the middle of a save. Each runs
// `zkgraph` in a child process inside a private folder, bounded in time (zkHostRun.h).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../zkSpecialNodes.h"
#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkgraph.h"

namespace fs = std::filesystem;

namespace {

class HostileHost : public zkHostCase {
protected:
    HostileHost() : zkHostCase("zkgraph_hostile_host") {}
    HostRun host(std::vector<std::string> const& args) const { return runHost(args, folder(), mRoot); }

};

// Without reaping the child.
bool stillRunning(pid_t pid)
{
    siginfo_t info{};
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

} // namespace

// The host reads regular files only, and a script of at most 64 MiB: a named pipe without a
// writer, an endless device, a folder and a larger file are refused in the host's words, with
// status 5, before anything runs. Reading them grew without bound or blocked for ever.
TEST_F(HostileHost, ScriptsThatAreNoRegularFileOrTooLargeAreRefused)
{
    ASSERT_TRUE(zkMakeNode((folder() / "pipe.zkg").string(), zkNodeKind::Pipe));
    fs::create_directories(folder() / "folder.zkg");
    {
        std::ofstream big(folder() / "big.zkg", std::ios::binary);
        big << "OpenDrawing(30;20)\n";
    }
    fs::resize_file(folder() / "big.zkg", kScriptSizeLimit + 1);
    std::ofstream(folder() / "own.zkg", std::ios::binary) << "OpenDrawing(30;20)\nSaveAsPNGFile(\"own.png\")\nCloseDrawing()\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> const cases = {
        {{"pipe.zkg"}, "pipe.zkg: not a regular file"},
        {{"--call", "zkGR_DrawChart", "@pipe.zkg"}, "pipe.zkg: not a regular file"},
        {{"/dev/zero"}, "/dev/zero: not a regular file"},
        {{"--call", "zkGR_DrawChart", "@/dev/zero"}, "/dev/zero: not a regular file"},
        {{"folder.zkg"}, "folder.zkg: not a regular file"},
        {{"big.zkg"}, "big.zkg: larger than the 64 MiB a script may have"},
        {{"--call", "zkGR_DrawChart", "@big.zkg"}, "big.zkg: larger than the 64 MiB a script may have"},
        {{"missing.zkg"}, "missing.zkg: no such file"},
        {{"own.zkg", "bin:/dev/zero"}, "/dev/zero: not a regular file"},
        {{"own.zkg", "bin:pipe.zkg"}, "pipe.zkg: not a regular file"},
        // Every file is read before the first call runs.
        {{"--call", "zkGR_DrawChart", "@own.zkg", "--call", "zkGR_DrawChart", "@folder.zkg"},
         "folder.zkg: not a regular file"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.args.back());
        HostRun const run = host(c.args);
        ASSERT_TRUE(run.finished) << "still running after " << kSecondsPerRun << " s";
        ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), kExitInputOutput) << run.err;
        EXPECT_EQ(run.err, "zkgraph: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(folder() / "own.png")) << "nothing runs";
    }
}

// SIGTERM or SIGINT in the middle of a save ends the host with 128 + the signal's number, and
// the save's temporary file beside its target is gone: the signal used to end the process
// with the partial file left behind. The save is an SVG of 200,000 bars, written in pieces
// as it is made, so that its temporary file stands for a while.
TEST_F(HostileHost, ASignalDuringASaveEndsTheRunWithoutItsTemporaryFile)
{
    {
        std::ofstream values(folder() / "values.txt", std::ios::binary);
        for (int i = 0; i < 200000; ++i)
            values << 5 + i % 90 << '\n';
    }
    std::ofstream(folder() / "big.zkg", std::ios::binary)
        << "OpenDrawing(640;480)\nChartDataRead(\"values.txt\";1)\nBarChart()\n"
           "SaveAsSVGFile(\"big.svg\";replace)\nSaveAsSVGFile(\"big.svg\";replace)\nCloseDrawing()\n";
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        HostChild const child = startHost({"big.zkg"}, folder(), mRoot);
        ASSERT_GT(child.pid, 0);
        bool seen = false;
        auto const deadline = child.start + std::chrono::seconds(kSecondsPerRun);
        while (!seen && std::chrono::steady_clock::now() < deadline && stillRunning(child.pid)) {
            seen = !namesBeginningWith(folder(), ".zkgraph-").empty();
            if (!seen)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (seen)
            ::kill(child.pid, signal);
        HostRun const run = finishHost(child);
        ASSERT_TRUE(seen) << "the save's temporary file never showed: " << run.err.substr(0, 2000);
        ASSERT_TRUE(run.finished);
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by the signal itself: " << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), 128 + signal) << run.err.substr(0, 2000);
        EXPECT_EQ(namesBeginningWith(folder(), ".zkgraph-"), std::vector<std::string>{});
        fs::remove(folder() / "big.svg");
    }
}
