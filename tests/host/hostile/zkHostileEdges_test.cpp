// The host at the edges of its process: every signal that ends it from outside, in the middle
// of a save, a file-size limit under every writer, and scripts in encodings other than UTF-8.
// Each runs `zkgraph` in a child process inside a private folder, bounded in time
// (zkHostRun.h).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkgraph.h"
#include "zkplatform/utf.h"

namespace fs = std::filesystem;

namespace {

constexpr char kOldContent[] = "the chart that was there before\n";

std::string contentOf(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(fs::path const& path, std::string const& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// The hidden entries anywhere under the clipboard's folder but its lock: what a put writes
// aside before it takes its place.
std::vector<std::string> clipboardLeftovers(fs::path const& folder)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::recursive_directory_iterator(folder)) {
        std::string const name = entry.path().filename().string();
        if (name.rfind('.', 0) == 0 && name != ".lock")
            names.push_back(fs::relative(entry.path(), folder).string());
    }
    return names;
}

bool hasNotEnded(pid_t pid)
{
    siginfo_t info{};
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// A signal the test runner ignores would stay ignored in the host (as it should: nohup), so
// the child is started with the default action of each.
class DefaultActionsForTheChild {
public:
    explicit DefaultActionsForTheChild(std::vector<int> const& signals)
    {
        for (int signal : signals) {
            struct sigaction before {};
            if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
                ::signal(signal, SIG_DFL);
                mIgnored.push_back(signal);
            }
        }
    }
    ~DefaultActionsForTheChild()
    {
        for (int signal : mIgnored)
            ::signal(signal, SIG_IGN);
    }
    DefaultActionsForTheChild(DefaultActionsForTheChild const&) = delete;
    DefaultActionsForTheChild& operator=(DefaultActionsForTheChild const&) = delete;

private:
    std::vector<int> mIgnored;
};

class HostileEdges : public zkHostCase {
protected:
    HostileEdges() : zkHostCase("zkgraph_hostile_edges") {}
    // A script that draws `values` bars and then runs `statements`.
    void writeBarScript(std::string const& name, int values, std::string const& statements) const
    {
        {
            std::ofstream data(folder() / "values.txt", std::ios::binary);
            for (int i = 0; i < values; ++i)
                data << 5 + i % 90 << '\n';
        }
        writeFile(folder() / name, "OpenDrawing(640;480)\nChartDataRead(\"values.txt\";1)\nBarChart()\n" + statements +
                                       "CloseDrawing()\n");
    }
    // Starts the host on `args` and sends `signal` once a save's temporary file is there.
    HostRun signalledDuringASave(std::vector<std::string> const& args, int signal) const
    {
        HostChild const child = startHost(args, folder(), mRoot);
        bool seen = false;
        auto const deadline = child.start + std::chrono::seconds(kSecondsPerRun);
        while (child.pid > 0 && !seen && std::chrono::steady_clock::now() < deadline && hasNotEnded(child.pid)) {
            seen = !namesBeginningWith(folder(), ".zkgraph-replace-").empty();
            if (!seen)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (seen)
            ::kill(child.pid, signal);
        HostRun run = finishHost(child);
        if (!seen)
            ADD_FAILURE() << "the save's temporary file never showed: " << run.err.substr(0, 2000);
        return run;
    }

    // The run ended through the host's handler of `signal`: with 128 + its number, no
    // temporary file left and `target` in the case's folder as it was before.
    void expectEndedBy(HostRun const& run, int signal, std::string const& target) const
    {
        ASSERT_TRUE(run.finished);
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by the signal itself: " << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), 128 + signal) << run.err.substr(0, 2000);
        EXPECT_EQ(namesBeginningWith(folder(), ".zkgraph-replace-"), std::vector<std::string>{});
        EXPECT_EQ(contentOf(folder() / target), kOldContent);
    }

};

std::vector<int> endingSignals()
{
    return {SIGHUP, SIGINT,  SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,  SIGUSR2,
            SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGRTMIN, SIGRTMAX};
}

} // namespace

// Every signal that ends a process by default and comes from outside it ends the host as
// SIGTERM does: with 128 + its number, the save's temporary file removed and the file it was
// to replace as it was. SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1 and the others used to end
// the process at once and leave a temporary file of tens of megabytes. The save is an SVG of
// 200,000 bars, written in pieces as it is made, so that its temporary file stands a while.
TEST_F(HostileEdges, EveryEndingSignalDuringAReplaceRemovesItsTemporaryAndKeepsTheOldFile)
{
    writeBarScript("big.zkg", 200000, "SaveAsSVGFile(\"big.svg\";replace)\n");
    DefaultActionsForTheChild const defaults(endingSignals());
    for (int signal : endingSignals()) {
        SCOPED_TRACE(std::string("signal ") + std::to_string(signal) + " (" + ::strsignal(signal) + ")");
        writeFile(folder() / "big.svg", kOldContent);
        ASSERT_NO_FATAL_FAILURE(expectEndedBy(signalledDuringASave({"big.zkg"}, signal), signal, "big.svg"));
    }
}

// A reader that goes away from the host's output ends the run as SIGPIPE from outside does:
// with 141, nothing of it left behind, the calls after it not run. The host used to die by the
// signal itself. The versions fill the output's buffer, so the host writes while calls remain.
TEST_F(HostileEdges, AClosedOutputEndsTheRunAsSIGPIPEDoes)
{
    writeBarScript("small.zkg", 10, "SaveAsPNGFile(\"small.png\";replace)\n");
    writeFile(folder() / "small.png", kOldContent);
    std::vector<std::string> args;
    for (int i = 0; i < 12000; ++i)
        args.insert(args.end(), {"--call", "zkGR_GetVersion", "1"});
    args.insert(args.end(), {"--call", "zkGR_DrawChart", "@small.zkg"});
    DefaultActionsForTheChild const defaults({SIGPIPE});
    HostChild child = startHost(args, folder(), mRoot);
    ASSERT_GT(child.pid, 0);
    // The output's reading end is closed; /dev/null stands in for it, at its end at once.
    ::close(child.out);
    child.out = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    expectEndedBy(finishHost(child), SIGPIPE, "small.png");
}

// Under a file-size limit (ulimit -f) every writer fails as on a full disk: its own message,
// its temporary file removed, the file it was to replace as it was. Every one of them used to
// end by SIGXFSZ (status 153, no message) with its temporary left.
TEST_F(HostileEdges, AFileSizeLimitIsEveryWritersWriteError)
{
    constexpr rlim_t kLimit = 4096;
    struct Case {
        std::string what;
        std::string statements;  // after the chart
        std::vector<std::string> args;
        std::string target;  // empty: the clipboard
        int status;
        std::string message;
    };
    std::vector<Case> const cases = {
        {"PNG", "SaveAsPNGFile(\"c.png\";replace)\n", {}, "c.png", kExitMessage, "QuickTime error  (-36)"},
        {"JPEG", "SaveAsJPGFile(\"c.jpg\";replace)\n", {}, "c.jpg", kExitMessage, "QuickTime error  (-36)"},
        {"TIFF", "SaveAsTIFFile(\"c.tif\";replace)\n", {}, "c.tif", kExitMessage, "QuickTime error  (-36)"},
        {"BMP", "SaveAsBMPFile(\"c.bmp\";replace)\n", {}, "c.bmp", kExitMessage, "QuickTime error  (-36)"},
        {"PICT", "SaveAsPICTFile(\"c.pct\";replace)\n", {}, "c.pct", kExitMessage, "QuickTime error  (-36)"},
        {"PDF", "SaveAsPDFFile(\"c.pdf\";replace)\n", {}, "c.pdf", kExitMessage, "File write error. (-36)"},
        {"SVG", "SaveAsSVGFile(\"c.svg\";replace)\n", {}, "c.svg", kExitMessage, "File write error. (-36)"},
        {"ChartDataWrite", "ChartDataWrite(\"c.txt\";replace)\n", {}, "c.txt", kExitMessage, "File write error. (-36)"},
        {"--out", "", {"--out", "."}, "c.pdf", kExitInputOutput, "zkgraph: ./c.pdf: cannot be written"},
        {"clipboard", "SendToClipboard()\n", {}, "", kExitMessage, "Clipboard error. (-4101)"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        writeBarScript("c.zkg", 2000, c.statements);
        if (!c.target.empty())
            writeFile(folder() / c.target, kOldContent);
        std::vector<std::string> args = c.args;
        args.push_back("c.zkg");
        HostRun const run = runHost(args, folder(), mRoot, std::nullopt, {}, kLimit);
        ASSERT_TRUE(run.finished);
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal: " << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.err.substr(0, 2000);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 2000);
        EXPECT_EQ(namesBeginningWith(folder(), ".zkgraph-replace-"), std::vector<std::string>{});
        if (!c.target.empty()) {
            EXPECT_EQ(contentOf(folder() / c.target), kOldContent);
            fs::remove(folder() / c.target);
        }
        EXPECT_EQ(clipboardLeftovers(mRoot / "pasteboard"), std::vector<std::string>{});
    }
}

// A script is UTF-8, after a byte order mark that an editor may put first; a script in another
// encoding is refused in the host's words, naming the line and the byte, before anything runs.
// A byte order mark used to be a syntax error of line 1 with an invisible excerpt, and a
// Latin-1 "ä" ran and drew a replacement glyph. @FILE of --call is read by the same rule.
TEST_F(HostileEdges, AScriptIsReadAsUTF8AndRefusedInAnyOtherEncoding)
{
    std::string const kBom = "\xEF\xBB\xBF";
    auto const script = [](std::string const& title, std::string const& lineEnd) {
        return "OpenDrawing(200;150)" + lineEnd + "ChartData(1 2 3)" + lineEnd + "TitleText(\"" + title + "\")" +
               lineEnd + "BarChart()" + lineEnd + "SaveAsSVGFile(\"t.svg\";replace)" + lineEnd + "CloseDrawing()" +
               lineEnd;
    };
    struct Case {
        std::string what;
        std::string content;
        bool atCall;  // through --call zkGR_DrawChart @FILE
        int status;
        std::string message;  // the whole of stderr
        bool drawn;           // the SVG with the title was saved
    };
    std::string const kAe = "K\xC3\xA4se";
    std::string const kLongerSequences = "// \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\n";
    std::vector<Case> const cases = {
        {"UTF-8", script(kAe, "\n") + kLongerSequences, false, kExitOk, "", true},
        {"a byte order mark", kBom + script(kAe, "\n"), false, kExitOk, "", true},
        {"a byte order mark at --call", kBom + script(kAe, "\r\n"), true, kExitOk, "", true},
        {"a byte order mark alone", kBom, false, kExitMessage, "Missing zkGRAPH script.\n", false},
        {"Latin-1", script("K\xE4se", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 13 (0xE4)\n", false},
        {"Latin-1 at --call", script("K\xE4se", "\n"), true, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 13 (0xE4)\n", false},
        {"Latin-1 after a byte order mark, CR LF", kBom + script("K\xE4se", "\r\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 13 (0xE4)\n", false},
        {"Latin-1, CR", script("K\xE4se", "\r"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 13 (0xE4)\n", false},
        {"an overlong slash", script("a\xC0\xAF" "b", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 13 (0xC0)\n", false},
        {"an overlong three-byte form", script("\xE0\x80\xAF", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 12 (0xE0)\n", false},
        {"a surrogate half", script("\xED\xA0\x80", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 12 (0xED)\n", false},
        {"past U+10FFFF", script("\xF4\x90\x80\x80", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 12 (0xF4)\n", false},
        {"a stray continuation byte", script("\x80", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 12 (0x80)\n", false},
        {"cut short before the line's end", script("\xE2\x82", "\n"), false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 3, byte 12 (0xE2)\n", false},
        {"cut short at the file's end", script("", "\n") + "// \xE2\x82", false, kExitInputOutput,
         "zkgraph: s.zkg: not UTF-8 at line 7, byte 4 (0xE2)\n", false},
        {"UTF-16", std::string("\xFF\xFEO\0p\0", 6), false, kExitInputOutput, "zkgraph: s.zkg: not UTF-8 at line 1, byte 1 (0xFF)\n",
         false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(folder() / "s.zkg", c.content);
        fs::remove(folder() / "t.svg");
        std::vector<std::string> args{"s.zkg"};
        if (c.atCall)
            args = {"--call", "zkGR_DrawChart", "@s.zkg"};
        HostRun const run = runHost(args, folder(), mRoot);
        ASSERT_TRUE(run.finished);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.err.substr(0, 2000);
        EXPECT_EQ(run.err, c.message);
        if (c.drawn)  // the title's "Käse" as the SVG writes it
            EXPECT_NE(contentOf(folder() / "t.svg").find("&#x004b;&#x00e4;&#x0073;&#x0065;\n"), std::string::npos);
        else
            EXPECT_FALSE(fs::exists(folder() / "t.svg"));
    }
}

// A name holding bytes that are no part of UTF-8 (0x9B, which a terminal that takes 8-bit
// controls reads as ESC [, 0xFF, a cut sequence) reaches the terminal with each of them as \xHH;
// a name of 100,000 bytes is repeated as its first and last 50 characters. Both used to be
// printed byte for byte.
TEST_F(HostileEdges, NamesThatAreNotUTF8OrLongAreShownEscapedAndCut)
{
    std::string const base = folder().string();
    fs::path const script = folder() / "c.zkg";
    writeFile(script, "OpenDrawing(30;20)\nCloseDrawing()\n");
    std::string const n(100000, 'n');
    std::string const cut = std::string(50, 'n') + " ... " + std::string(50, 'n');
    struct {
        std::vector<std::string> args;
        std::string firstLine;
    } const cases[] = {
        {{base + "/no\x9b" "2J.zkg"}, "zkgraph: " + base + "/no\\x9b2J.zkg: no such file"},
        {{base + "/\xff\xe2\x82.zkg"}, "zkgraph: " + base + "/\\xff\\xe2\\x82.zkg: no such file"},
        {{"--call", "zkGR_DrawChart", "@" + base + "/\xc0\xa2.zkg"}, "zkgraph: " + base + "/\\xc0\\xa2.zkg: no such file"},
        {{"--out", base + "/\x9b" "2J", script.string()}, "zkgraph: --out " + base + "/\\x9b2J: no such folder"},
        {{"--call", "zk\x9b" "2J\xff"}, "zkgraph: no function zk\\x9b2J\\xff"},
        {{"--call", n}, "zkgraph: no function " + cut},
        {{"--call", "zkGR_SetLanguage" + n}, "zkgraph: no function zkGR_SetLanguage" + std::string(34, 'n') + " ... " +
                                                std::string(50, 'n')},
        {{"--out", n, script.string()}, "zkgraph: --out " + cut + ": no such folder"},
        {{n}, "zkgraph: " + cut + ": cannot be read (File name too long)"},
        {{"--" + n}, "zkgraph: unknown option --" + std::string(48, 'n') + " ... " + std::string(50, 'n')},
        {{"--plugin", n, "--call", "zkGR_GetVersion", "1"}, "zkgraph: " + cut + ": cannot open shared object file: File name too long"},
        {{"--plugin", base + "/\x9b" "2J.so", "--call", "zkGR_GetVersion", "1"},
         "zkgraph: " + base + "/\\x9b2J.so: cannot open shared object file: No such file or directory"},
    };
    for (auto const& c : cases) {
        HostRun const r = runHost(c.args, folder(), mRoot);
        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
        EXPECT_NE(WEXITSTATUS(r.status), kExitOk);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
        EXPECT_TRUE(zkplatform::isUtf8(r.err)) << r.err.substr(0, 2000);
        EXPECT_LT(r.err.size(), 1000u);
    }
}

// The plug-in is told the database's folder as text, and a folder whose name is no UTF-8
// reached it with U+FFFD for each such byte: the script's pictures went to the folder of that
// other name where one was there, else failed with "QuickTime error (-43)". Such a database is
// refused before anything runs; a file name of the same bytes in a UTF-8 folder still draws,
// its folder being all the plug-in needs.
TEST_F(HostileEdges, ADatabaseInAFolderNamedByBytesThatAreNotUTF8IsRefusedBeforeAnythingRuns)
{
    std::string const script = "OpenDrawing(200;150)\nChartData(1 2)\nBarChart()\nSaveAsPNGFile(\"a.png\")\nCloseDrawing()\n";
    fs::path const notText = folder() / "d\xff\x9b" "2J";
    fs::path const lenient = folder() / "d\xef\xbf\xbd\xef\xbf\xbd" "2J";  // the name as U+FFFD would make it
    fs::create_directories(notText);
    fs::create_directories(lenient);
    writeFile(notText / "s.zkg", script);
    std::string const refusal = "zkgraph: " + folder().string() + "/d\\xff\\x9b2J/s.zkg: its folder's name is not UTF-8\n";
    using Environment = std::vector<std::pair<std::string, std::string>>;
    struct {
        std::vector<std::string> args;
        Environment environment;
    } const runs[] = {
        {{(notText / "s.zkg").string()}, {}},
        {{"--db", (notText / "s.zkg").string(), "--call", "zkGR_DrawChart", "@" + (notText / "s.zkg").string()}, {}},
        // directly in a volume root of that name, whose folder is the root
        {{(notText / "s.zkg").string()}, {{"ZKGRAPH_VOLUME_ROOT", notText.string()}}},
    };
    for (auto const& run : runs) {
        HostRun const r = runHost(run.args, folder(), mRoot, std::nullopt, run.environment);
        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
        EXPECT_EQ(WEXITSTATUS(r.status), kExitInputOutput);
        EXPECT_EQ(r.err, refusal);
        EXPECT_FALSE(fs::exists(notText / "a.png"));
        EXPECT_FALSE(fs::exists(lenient / "a.png"));
    }
    writeFile(folder() / "s\xff.zkg", script);
    HostRun const r = runHost({(folder() / "s\xff.zkg").string()}, folder(), mRoot);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(folder() / "a.png"));
}

// A script given as a text of --call is UTF-8 by the same rule as one in a file: an overlong
// quotation mark (C0 A2) is refused before anything runs, where it used to be read as a
// quotation mark that ended the title's string early.
TEST_F(HostileEdges, ACallTextThatIsNotUTF8IsRefusedAsAFileIs)
{
    std::string const text = "OpenDrawing(200;150)\nChartData(1 2)\nTitleText(\"a\xc0\xa2" "b\")\nBarChart()\n"
                             "SaveAsSVGFile(\"t.svg\";replace)\nCloseDrawing()\n";
    writeFile(folder() / "s.zkg", text);
    struct {
        std::vector<std::string> args;
        std::string err;
    } const cases[] = {
        {{"--call", "zkGR_DrawChart", text}, "zkgraph: --call argument: not UTF-8 at line 3, byte 13 (0xC0)\n"},
        {{"--call", "zkGR_DrawChart", "@s.zkg"}, "zkgraph: s.zkg: not UTF-8 at line 3, byte 13 (0xC0)\n"},
        {{"--call", "zkGR_SetLanguage", "\xff"}, "zkgraph: --call argument: not UTF-8 at line 1, byte 1 (0xFF)\n"},
    };
    for (auto const& c : cases) {
        HostRun const r = runHost(c.args, folder(), mRoot);
        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(WIFEXITED(r.status)) << r.status;
        EXPECT_EQ(WEXITSTATUS(r.status), kExitInputOutput);
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(fs::exists(folder() / "t.svg"));
    }
    // The same script in UTF-8 draws.
    std::string drawn = text;
    drawn.replace(drawn.find("\xc0\xa2"), 2, "\xc2\xa2");
    HostRun const r = runHost({"--call", "zkGR_DrawChart", drawn}, folder(), mRoot);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(folder() / "t.svg"));
}
