// A save that a signal from outside ends, in each program that saves: the host drawing a chart,
// the host saving its preferences window (through its windows module), and the two browsers'
// screenshot and export. Each program is stopped at its save's first write, with the save's
// hidden temporary file standing, is sent the signal and continued: it ends as it says it
// does, leaves no temporary behind, and every file of its folder is as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../zkPrivateFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOldContent[] = "the file as it was before the save\n";
constexpr auto kWithin = std::chrono::seconds(120);  // a sanitized browser on a busy machine

std::map<std::string, std::string> folderContents(fs::path const& folder)
{
    std::map<std::string, std::string> contents;
    for (auto const& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        contents[entry.path().filename().string()] = bytes.str();
    }
    return contents;
}

std::vector<std::string> temporariesIn(fs::path const& folder)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".zkgraph-replace-", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

struct Program {
    char const* what;
    std::vector<std::string> argv;  // run in the save's folder
    std::vector<std::string> targets;  // the files the save would replace, there before it
    bool endsByTheSignal;  // else with 128 + its number
};

// What became of one run.
struct Ending {
    bool stoppedInASave = false;
    std::vector<std::string> temporariesWhileStopped;
    bool ended = false;
    int status = 0;  // as waitpid gives it
    std::string err;
};

// Starts `program` in `folder` with the stopping write preloaded, and once it has stopped in its
// save sends it `signal` and continues it.
Ending signalDuringTheSave(Program const& program, fs::path const& folder, fs::path const& log, int signal)
{
    Ending ending;
    pid_t const child = ::fork();
    if (child == 0) {
        int const nothing = ::open("/dev/null", O_RDWR);
        int const errors = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(nothing, 0);
        ::dup2(nothing, 1);
        ::dup2(errors, 2);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(125);
        // The test runner may have set some of them ignored, which the program would keep.
        for (int each : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
            ::signal(each, SIG_DFL);
        ::setenv("LD_PRELOAD", ZK_STOP_IN_SAVE, 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("HOME", folder.parent_path().c_str(), 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        // Under the address checker: the X keyboard library's strndup buffers (see the display suite).
        std::string const asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                                 ":strict_string_checks=0:intercept_tls_get_addr=0";
        ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
        std::vector<char*> argv;
        for (std::string const& word : program.argv)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(126);
    }
    if (child < 0)
        return ending;
    auto const until = std::chrono::steady_clock::now() + kWithin;
    int status = 0;
    pid_t got = 0;
    while ((got = ::waitpid(child, &status, WNOHANG | WUNTRACED)) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (got == child && WIFSTOPPED(status)) {
        ending.stoppedInASave = true;
        ending.temporariesWhileStopped = temporariesIn(folder);
        ::kill(child, signal);
        ::kill(child, SIGCONT);
        while ((got = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (got != child || WIFSTOPPED(status)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    } else {
        ending.ended = true;
        ending.status = status;
    }
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    ending.err = text.str().substr(0, 2000);
    return ending;
}

std::vector<Program> savingPrograms()
{
    std::string const host = ZK_HOST_EXECUTABLE;
    return {
        {"a chart's save", {host, "--plugin", ZK_PLUGIN_MODULE, "chart.zkg"}, {"chart.png"}, false},
        {"the preferences window's picture", {host, "--plugin", ZK_PLUGIN_MODULE, "--prefs", "prefs.png"},
         {"prefs.png"}, false},
        {"the English browser's screenshot", {ZK_REFERENCE_EXECUTABLE, "--screenshot", "shot.png"}, {"shot.png"}, true},
        {"the German browser's export",
         {ZK_REFERENZ_EXECUTABLE, "--export", "."},
         {"t_functions_de.txt", "t_arguments_de.txt", "t_constants_categories_de.txt"},
         true},
    };
}

} // namespace

TEST(SignalledSaves, ASaveEndedBySIGTERMSIGINTOrSIGHUPLeavesNoTemporaryAndTheOldFile)
{
    for (Program const& program : savingPrograms()) {
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(program.what) + ", " + ::strsignal(signal));
            zkPrivateFolder const root("zkgraph_signalled_save");
            fs::path const folder = root / "save";
            fs::create_directory(folder);
            std::ofstream(folder / "chart.zkg") << "OpenDrawing(400;300)\nChartData(3 1 4 1 5 9 2 6)\nBarChart()\n"
                                                   "SaveAsPNGFile(\"chart.png\";replace)\nCloseDrawing()\n";
            for (std::string const& target : program.targets)
                std::ofstream(folder / target, std::ios::binary) << kOldContent;
            auto const before = folderContents(folder);

            Ending const ending = signalDuringTheSave(program, folder, root / "err.txt", signal);
            ASSERT_TRUE(ending.stoppedInASave) << "no write into a save's temporary file: " << ending.err;
            EXPECT_EQ(ending.temporariesWhileStopped.size(), 1u);
            ASSERT_TRUE(ending.ended) << "still running after the signal";
            if (program.endsByTheSignal) {
                ASSERT_TRUE(WIFSIGNALED(ending.status)) << ending.status << ": " << ending.err;
                EXPECT_EQ(WTERMSIG(ending.status), signal);
            } else {
                ASSERT_TRUE(WIFEXITED(ending.status)) << ending.status << ": " << ending.err;
                EXPECT_EQ(WEXITSTATUS(ending.status), 128 + signal) << ending.err;
            }
            EXPECT_EQ(temporariesIn(folder), std::vector<std::string>{});
            EXPECT_EQ(folderContents(folder), before);
        }
    }
}
