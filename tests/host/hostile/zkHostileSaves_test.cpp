// Saves through the host where other runs, other users and killed runs meet: fifty runs at
// once saving under one name or onto one clipboard, targets the user may not write, devices,
// pipes and sockets under every save statement, and the temporaries killed runs leave. Each
// run is `zkgraph` with the plug-in module in a child process, started together with the
// others of its case; every run must end as it says, and no file another run wrote is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zkplatform/imageio.h"

#include "../../zkOnTwoProcessors.h"
#include "../../zkSpecialNodes.h"
#include "../../zkUnprivileged.h"
#include "zkAnsweredCode.h"
#include "zkHostCase.h"

namespace zkHostileSaves {

namespace fs = std::filesystem;

// A generous bound for a sanitized build on a small machine: fifty runs share its processors.
constexpr int kSecondsForAll = 240;
constexpr int kRuns = 50;

struct Ended {
    int status = -1;  // as waitpid gives it; -1: killed at the time bound
    std::string out;
};

std::string textOf(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Saves : public zkHostCase {
protected:
    Saves() : zkHostCase("zkgraph_saves") {}
    void SetUp() override
    {
        zkHostCase::SetUp();
        for (char const* folder : {"scripts", "out"})
            fs::create_directories(mRoot / folder);
    }

    // Runs the drawing call on every script at the same moment, each in its own host started
    // in case/, as `user` when one is given, and waits for all of them.
    std::vector<Ended> drawAtOnce(std::vector<std::string> const& scripts,
                                  std::optional<zkUserIds> const& user = std::nullopt) const;
    // The entries of a folder that only a save or a clipboard write under way makes.
    std::vector<std::string> leftovers(fs::path const& where) const
    {
        std::vector<std::string> names;
        for (auto const& entry : fs::directory_iterator(where)) {
            std::string const name = entry.path().filename().string();
            if (name.rfind(".zkgraph", 0) == 0 || name.rfind(".change", 0) == 0)
                names.push_back(name);
        }
        return names;
    }
};

std::vector<Ended> Saves::drawAtOnce(std::vector<std::string> const& scripts,
                                     std::optional<zkUserIds> const& user) const
{
    int gate[2];
    if (::pipe2(gate, O_CLOEXEC) != 0)
        return {};
    std::vector<pid_t> children;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        fs::path const script = mRoot / "scripts" / ("script-" + std::to_string(i) + ".zkg");
        std::ofstream(script, std::ios::binary) << scripts[i];
        fs::path const out = mRoot / "out" / std::to_string(i);
        std::vector<std::string> argv{ZK_HOST_EXECUTABLE, "--plugin", ZK_PLUGIN_MODULE,
                                      "--db", (folder() / "db.fmp12").string(),
                                      "--call", "zkGR_GetErrorMessage", "013",
                                      "--call", "zkGR_DrawChart", "@" + script.string()};
        std::vector<char*> pointers;
        for (std::string& a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        pid_t const child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            int const fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0 || ::chdir(folder().c_str()) != 0 || !zkBecome(user))
                ::_exit(125);
            ::setenv("ZKGRAPH_PASTEBOARD", (mRoot / "pasteboard").c_str(), 1);
            ::setenv("HOME", (mRoot / "home").c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", (mRoot / "run").c_str(), 1);
            char byte;
            (void)!::read(gate[0], &byte, 1);  // all start when the gate closes
            ::execv(pointers[0], pointers.data());
            ::_exit(126);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<Ended> ended(children.size());
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsForAll);
    std::size_t left = children.size();
    while (left > 0 && std::chrono::steady_clock::now() < deadline) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i] > 0 && ::waitpid(children[i], &ended[i].status, WNOHANG) == children[i]) {
                children[i] = 0;
                --left;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i] > 0) {
            ::kill(children[i], SIGKILL);
            ::waitpid(children[i], nullptr, 0);
            ended[i].status = -1;
        }
        ended[i].out = textOf(mRoot / "out" / std::to_string(i));
    }
    return ended;
}

// The width of run i's picture: every run draws one of its own.
int widthOfRun(int run)
{
    return 100 + run;
}

// Fifty runs save a picture under one name at once. Under the default flag (a numbered name
// when the name is taken) every run's picture stays, whole, each under a name of its own;
// under throwerror one run's picture is saved and every other run answers that the file
// exists; under replace the name holds one run's whole picture. No temporary stays behind.
TEST_F(Saves, RunsAtOnceUnderOneNameLoseNoRunsPicture)
{
    // Fifty runs on the processors of a small machine: each run starts fewer threads, and
    // the runs overlap as they would there.
    OnTwoProcessors const two;
    struct Case {
        char const* flag;
        int saved;  // pictures left
        int refused;  // runs answering 4001
    };
    Case const cases[] = {{"", kRuns, 0}, {";throwerror", 1, kRuns - 1}, {";replace", 1, 0}};
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string("flag ") + (*c.flag ? c.flag + 1 : "addcounter"));
        fs::remove_all(folder());
        fs::create_directories(folder());
        std::vector<std::string> scripts;
        for (int run = 0; run < kRuns; ++run)
            scripts.push_back("OpenDrawing(" + std::to_string(widthOfRun(run)) + ";30)\nSaveAsPNGFile(\"u.png\"" +
                              c.flag + ")\nCloseDrawing()");
        std::vector<Ended> const ended = drawAtOnce(scripts);
        ASSERT_EQ(ended.size(), std::size_t(kRuns));
        int refused = 0;
        for (Ended const& run : ended) {
            std::optional<int> const code = answeredCode(run.out);
            ASSERT_TRUE(endedAsAnswered(run.status, code)) << run.status << "\n" << run.out;
            EXPECT_TRUE(code == 0 || (code == 4001 && c.refused > 0)) << run.out;
            refused += code == 4001;
        }
        EXPECT_EQ(refused, c.refused);
        std::set<int> widths;
        for (auto const& entry : fs::directory_iterator(folder())) {
            std::string const name = entry.path().filename().string();
            ASSERT_TRUE(std::regex_match(name, std::regex("u(-\\d+)?\\.png"))) << name;
            zkplatform::RgbaImage picture;
            ASSERT_EQ(zkplatform::decodeImageFile(entry.path().string(), picture), zkplatform::kImageOk) << name;
            EXPECT_EQ(picture.height, 30) << name;
            EXPECT_TRUE(picture.width >= widthOfRun(0) && picture.width <= widthOfRun(kRuns - 1)) << name;
            EXPECT_TRUE(widths.insert(picture.width).second) << name << ": a second file of the same run";
        }
        EXPECT_EQ(int(widths.size()), c.saved);
    }
}

// Fifty runs send their drawing to one clipboard at once: every run succeeds, and the item
// left holds the PDF and the JPEG of one and the same run (of its size), nothing else.
TEST_F(Saves, ClipboardWritesAtOnceLeaveOneRunsWholeItem)
{
    OnTwoProcessors const two;
    std::vector<std::string> scripts;
    for (int run = 0; run < kRuns; ++run)
        scripts.push_back("OpenDrawing(" + std::to_string(widthOfRun(run)) + ";30)\nSendToClipboard()\nCloseDrawing()");
    std::vector<Ended> const ended = drawAtOnce(scripts);
    ASSERT_EQ(ended.size(), std::size_t(kRuns));
    for (Ended const& run : ended) {
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status << "\n" << run.out;
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(0)) << run.out;
    }
    fs::path const store = mRoot / "pasteboard";
    std::vector<std::string> entries;
    for (auto const& entry : fs::directory_iterator(store))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{".lock", "generation", "item-1"}));
    std::vector<std::string> flavours;
    for (auto const& entry : fs::directory_iterator(store / "item-1"))
        flavours.push_back(entry.path().filename().string());
    std::sort(flavours.begin(), flavours.end());
    ASSERT_EQ(flavours, (std::vector<std::string>{"01-com.adobe.pdf", "02-public.jpeg"}));
    std::string const pdf = textOf(store / "item-1" / "01-com.adobe.pdf");
    std::smatch box;
    std::regex const mediaBox("/MediaBox *\\[ *0 +0 +(\\d+) +(\\d+) *\\]");
    ASSERT_TRUE(std::regex_search(pdf, box, mediaBox)) << pdf.substr(0, 400);
    int const width = std::stoi(box[1]);
    EXPECT_TRUE(width >= widthOfRun(0) && width <= widthOfRun(kRuns - 1)) << width;
    EXPECT_EQ(std::stoi(box[2]), 30);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the PDF is whole";
    zkplatform::RgbaImage jpeg;
    ASSERT_EQ(zkplatform::decodeImageFile((store / "item-1" / "02-public.jpeg").string(), jpeg), zkplatform::kImageOk);
    EXPECT_EQ(jpeg.width, width) << "the JPEG is the same run's as the PDF";
    EXPECT_EQ(jpeg.height, 30);
}

// Every save statement onto a device node, a named pipe or a socket under the replace flag
// is refused with the write error (its sub-code: not a file) before anything is written: the
// node stays as it was and nothing appears beside it.
TEST_F(Saves, EverySaveOntoANodeIsAWriteError)
{
    struct Statement {
        char const* save;
        char const* extension;
        int code;
    };
    Statement const statements[] = {
        {"SaveAsPNGFile", "png", 4005},  {"SaveAsJPGFile", "jpg", 4005}, {"SaveAsTIFFile", "tif", 4005},
        {"SaveAsBMPFile", "bmp", 4005},  {"SaveAsPICTFile", "pct", 4005}, {"SaveAsGIFFile", "gif", 4005},
        {"SaveAsPDFFile", "pdf", 4005},  {"SaveAsSVGFile", "svg", 4005}, {"SaveAsSWFFile", "swf", 4005},
        {"SaveAsHTMLFile", "html", 4005}, {"SaveAsXAMLFile", "xaml", 4005}, {"ChartDataWrite", "txt", 4005},
        {"SaveAsEMFFile", "emf", 0},  // no file is ever written for it
    };
    std::vector<zkNodeKind> kinds{zkNodeKind::Pipe, zkNodeKind::Socket};
    if (zkMakeNode((folder() / "probe").string(), zkNodeKind::Device))
        kinds.push_back(zkNodeKind::Device);
    else
        std::cout << "[  NOTE    ] this user may not make device nodes: saves onto pipes and sockets only\n";
    fs::remove(folder() / "probe");
    std::vector<std::string> scripts;
    std::vector<std::string> targets;
    std::vector<int> codes;
    for (zkNodeKind kind : kinds) {
        for (Statement const& s : statements) {
            char const* const prefix = kind == zkNodeKind::Pipe     ? "pipe"
                                       : kind == zkNodeKind::Socket ? "socket"
                                                                    : "device";
            std::string const target = std::string(prefix) + "-" + s.save + "." + s.extension;
            ASSERT_TRUE(zkMakeNode((folder() / target).string(), kind)) << target;
            bool const data = std::string(s.save) == "ChartDataWrite";
            scripts.push_back(std::string("OpenDrawing(60;40)\n") + (data ? "ChartData(1 2)\n" : "") + s.save + "(\"" +
                              target + "\";replace)\n" + (data ? "BarChart()\n" : "") + "CloseDrawing()");
            targets.push_back(target);
            codes.push_back(s.code);
        }
    }
    std::vector<Ended> const ended = drawAtOnce(scripts);
    ASSERT_EQ(ended.size(), scripts.size());
    for (std::size_t i = 0; i < ended.size(); ++i) {
        SCOPED_TRACE(targets[i]);
        EXPECT_EQ(answeredCode(ended[i].out), std::optional<int>(codes[i])) << ended[i].out;
        EXPECT_TRUE(endedAsAnswered(ended[i].status, codes[i])) << ended[i].out;
        if (codes[i] != 0) {
            EXPECT_NE(ended[i].out.find("4005: File write error. (-1302)"), std::string::npos) << ended[i].out;
        }
    }
    std::size_t node = 0;
    for (zkNodeKind kind : kinds)
        for (std::size_t s = 0; s < std::size(statements); ++s, ++node)
            EXPECT_TRUE(zkNodeIsIntact((folder() / targets[node]).string(), kind)) << targets[node];
    EXPECT_EQ(std::size_t(std::distance(fs::directory_iterator(folder()), fs::directory_iterator())), targets.size())
        << "nothing written beside the nodes";
}

// A run of a user who may not write a file, in a folder the user may write, does not replace
// the file under the replace flag, whichever writer the statement uses: it answers the write
// error (its sub-code: no permission) before anything is written. As root, the runs are made
// as nobody.
TEST_F(Saves, AReplaceOfAFileTheUserMayNotWriteIsAWriteError)
{
    std::optional<zkUserIds> const user = zkUnprivilegedUser();
    if (user && (!zkReachableByOthers(ZK_HOST_EXECUTABLE) || !zkReachableByOthers(ZK_PLUGIN_MODULE)))
        GTEST_SKIP() << "the host lies where the user nobody cannot reach it, so no run can be made as another user";
    for (fs::path const& path : {mRoot, folder(), mRoot / "out", mRoot / "pasteboard", mRoot / "home", mRoot / "run"})
        fs::permissions(path, fs::perms::all);
    char const* const statements[] = {
        "SaveAsPNGFile(\"kept.png\";replace)",
        "SaveAsPDFFile(\"kept.png\";replace)",
        "SaveAsSVGFile(\"kept.png\";replace)",
        "ChartData(1 2)\nChartDataWrite(\"kept.png\";replace)\nBarChart()",
    };
    std::vector<std::string> scripts;
    for (char const* statement : statements)
        scripts.push_back(std::string("OpenDrawing(60;40)\n") + statement + "\nCloseDrawing()");
    std::ofstream(folder() / "kept.png") << "kept as it is";
    fs::permissions(folder() / "kept.png", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::vector<Ended> const ended = drawAtOnce(scripts, user);
    ASSERT_EQ(ended.size(), scripts.size());
    for (std::size_t i = 0; i < ended.size(); ++i) {
        SCOPED_TRACE(statements[i]);
        EXPECT_EQ(answeredCode(ended[i].out), std::optional<int>(4005)) << ended[i].out;
        EXPECT_TRUE(endedAsAnswered(ended[i].status, 4005)) << ended[i].out;
        EXPECT_NE(ended[i].out.find("4005: File write error. (-54)"), std::string::npos) << ended[i].out;
    }
    EXPECT_EQ(textOf(folder() / "kept.png"), "kept as it is");
    EXPECT_EQ(fs::status(folder() / "kept.png").permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1) << "nothing beside it";
}

// A run that fails replaces no file: neither its picture saves nor the data file of its
// "ChartDataWrite", whether it fails in the chart's set-up (no data) or in a save after it (a
// folder where the picture goes). A run that succeeds writes its data file whole.
TEST_F(Saves, ARunThatFailsReplacesNoDataFileAndNoPicture)
{
    struct Case {
        char const* script;
        char const* data;
        char const* picture;
        bool succeeds;
    };
    Case const cases[] = {
        {"ChartData()\nBarChart()\nChartDataWrite(\"empty.txt\";replace)\nSaveAsPNGFile(\"empty.png\";replace)",
         "empty.txt", "empty.png", false},
        {"ChartData(1 2 3)\nChartDataWrite(\"late.txt\";replace)\nBarChart()\nSaveAsPNGFile(\"folder\";replace)",
         "late.txt", nullptr, false},
        {"ChartData(1 2 3)\nChartDataWrite(\"whole.txt\";replace)\nBarChart()\nSaveAsPNGFile(\"whole.png\";replace)",
         "whole.txt", "whole.png", true},
    };
    fs::create_directories(folder() / "folder");
    std::vector<std::string> scripts;
    for (Case const& c : cases) {
        std::ofstream(folder() / c.data) << "precious";
        if (c.picture)
            std::ofstream(folder() / c.picture) << "precious";
        scripts.push_back(std::string("OpenDrawing(300;200)\n") + c.script + "\nCloseDrawing()");
    }
    std::vector<Ended> const ended = drawAtOnce(scripts);
    ASSERT_EQ(ended.size(), scripts.size());
    for (std::size_t i = 0; i < ended.size(); ++i) {
        Case const& c = cases[i];
        SCOPED_TRACE(c.script);
        std::optional<int> const code = answeredCode(ended[i].out);
        ASSERT_TRUE(code.has_value()) << ended[i].out;
        EXPECT_EQ(*code == 0, c.succeeds) << ended[i].out;
        EXPECT_TRUE(endedAsAnswered(ended[i].status, code)) << ended[i].out;
        EXPECT_EQ(textOf(folder() / c.data), c.succeeds ? "1\t2\t3\r" : "precious");
        if (c.picture) {
            EXPECT_EQ(textOf(folder() / c.picture) == "precious", !c.succeeds);
        }
    }
    EXPECT_EQ(leftovers(folder()), std::vector<std::string>{});
}

// A temporary that a killed run left beside its target is removed by the next save into its
// folder once it is an hour old; a younger one may still be a running save's and stays.
TEST_F(Saves, ATemporaryLeftByAKilledRunGoesWithTheNextSave)
{
    auto const leave = [&](char const* name, int hoursOld, int minutesOld) {
        fs::path const path = folder() / name;
        std::ofstream(path, std::ios::binary) << std::string(100000, 'x');
        time_t const then = time(nullptr) - hoursOld * 3600 - minutesOld * 60;
        timespec const times[2] = {{then, 0}, {then, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    leave(".zkgraph-replace-Ab12Cd", 2, 0);
    leave(".zkgraph-replace-Ef34Gh", 0, 10);
    std::vector<Ended> const ended = drawAtOnce({"OpenDrawing(60;40)\nSaveAsPNGFile(\"chart.png\")\nCloseDrawing()"});
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_TRUE(WIFEXITED(ended[0].status) && WEXITSTATUS(ended[0].status) == 0) << ended[0].out;
    EXPECT_EQ(answeredCode(ended[0].out), std::optional<int>(0)) << ended[0].out;
    EXPECT_TRUE(fs::exists(folder() / "chart.png"));
    EXPECT_EQ(leftovers(folder()), std::vector<std::string>{".zkgraph-replace-Ef34Gh"});
}

}  // namespace zkHostileSaves
