/*
 * Tests the trace file writer, whose file name, switches, indent and code counter are static state
 * of the process. LogFileProcess starts this executable again for each listed case, with a filter
 * for one LogFileIsolated test and an environment that points into a temporary folder. The child
 * runs the test, leaves a marker file and reports through its exit code, and the parent checks
 * both and removes the folder. Tests that only build texts run directly in the parent, with the
 * file switched off.
 */
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkLogFileSink.h"
#include "zkPoint.h"
#include "zkPoint2D.h"
#include "zkRect.h"
#include "zkString_v3.h"
#include "zkTokenizer_OLD.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable. runIsolated copies the child's
// environment from it.
extern char** environ;

using zkGRAPH::zkString_v3;

namespace
{
// ---- helpers for the tests that touch the trace file ------------------------------------
// The trace file is fixed for the life of a process, so every test that writes it runs in
// a child process of this executable whose environment points the file into a private
// temporary folder. The parent never switches the file on.

char const* const kIsolatedVariable = "ZK_LOGFILE_ISOLATED_DIR";

// An empty result means that this is the parent process; the fixture uses that to decide whether
// to run or skip.
std::string isolatedDir()
{
    char const* dir = std::getenv(kIsolatedVariable);
    return dir != nullptr ? dir : "";
}

// A missing file gives the same empty result as an empty one, so tests that care about the
// difference also call exists. A line break inside a logged value splits it into two entries.
std::vector<std::string> readLines(std::string const& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// lstat looks at the name itself, so even a link whose target is missing counts as existing.
bool exists(std::string const& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

mode_t modeOf(std::string const& path)
{
    // Zeroed first, so a failed stat yields mode 0, which matches none of the expected modes.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Switches debugging on and returns the number of lines of the header block.
std::size_t switchOn()
{
    zkLogFile::initDebugging(true);
    // The header size is measured and not assumed, so the writer tests need no change if the
    // header grows.
    return readLines(zkLogFile::kFileName).size();
}

// The lines written since the header block.
std::vector<std::string> linesAfter(std::size_t skip)
{
    std::vector<std::string> lines = readLines(zkLogFile::kFileName);
    // The cap keeps the end of the range inside the vector; erasing past the end would be
    // undefined. A file shorter than skip gives an empty result.
    lines.erase(lines.begin(), lines.begin() + long(std::min(skip, lines.size())));
    return lines;
}

// Base of the tests that may write the trace file. In a plain run of the whole program they are
// skipped, and they do their work only in a child started by runIsolated.
class LogFileIsolated : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (isolatedDir().empty()) {
            GTEST_SKIP() << "runs in a child process started by LogFileProcess";
        }
        // Every test starts with both switches off and no indent, and then turns on just what it
        // needs.
        zkLogFile::initDebugging(false);
        zkLogFile::initTracing(false);
        zkLogFile::resetIndent();
    }
    void TearDown() override
    {
        // gtest calls TearDown after a skip in SetUp too, and without this check the parent would
        // try to write /ran in the root folder.
        if (!isolatedDir().empty()) {
            // The marker proves that the fixture really ran. A misspelled test name matches no
            // test, and gtest still exits with 0 in that case.
            std::ofstream(isolatedDir() + "/ran") << "1";
        }
    }
};

// Selects which variable the child gets: Override names the trace file directly, StateFolder only
// sets the base folder from which the default path is built.
enum class Location { Override, StateFolder };

// The name must be exactly that of a LogFileIsolated test, since it becomes the child's filter.
struct IsolatedCase {
    char const* test;
    Location location;
};

// Runs one isolated test in a child with a fresh temporary folder; true when it passed.
void runIsolated(IsolatedCase const& c)
{
    // mkdtemp writes the generated name into its argument, so this must be a writable array and
    // not a pointer to a literal. The ASSERT_ macros used below return from the function, which is
    // why it returns void.
    char folderTemplate[] = "/tmp/zklogfile-XXXXXX";
    char* folder = ::mkdtemp(folderTemplate);
    ASSERT_NE(folder, nullptr);
    std::string const dir = folder;

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        // rfind with position 0 tests for a prefix. The inherited settings must go before the new
        // ones are added, since a name that occurs twice would leave it open which value the child
        // sees.
        if (entry.rfind("ZKGRAPH_TRACE_FILE=", 0) != 0 && entry.rfind("XDG_STATE_HOME=", 0) != 0 &&
            entry.rfind(kIsolatedVariable, 0) != 0) {
            env.push_back(entry);
        }
    }
    env.push_back(std::string(kIsolatedVariable) + "=" + dir);
    if (c.location == Location::Override) {
        env.push_back("ZKGRAPH_TRACE_FILE=" + dir + "/trace.txt");
    } else {
        env.push_back("XDG_STATE_HOME=" + dir + "/state");
    }
    // These pointers refer to the characters owned by env, so env must be complete by now and must
    // stay alive and unchanged until the spawn. The final null marks the end of the list.
    std::vector<char*> envp;
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    // The link leads to the running executable, so parent and child share the same code whatever
    // folder the tests are started from.
    std::string exe = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=LogFileIsolated.") + c.test;
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, not -1, so 0 is the one good result.
    ASSERT_EQ(::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit code only means something after a normal exit, so WIFEXITED comes first; a child
    // ended by a signal counts as failed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.test << " failed";
    // Needed beside the exit code, because a child in which no test matched also ends with 0.
    EXPECT_TRUE(exists(dir + "/ran")) << c.test << " did not run";
    std::string const cleanup = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(cleanup.c_str()), 0);
}
}  // namespace

// ---- the runner ------------------------------------------------------------------------------

class LogFileProcess : public ::testing::TestWithParam<IsolatedCase>
{
};

// Each parameter is one child process, so a crash in an isolated test fails that case and leaves
// the others to run.
TEST_P(LogFileProcess, PassesInItsOwnProcess)
{
    runIsolated(GetParam());
}

// A new LogFileIsolated test must be added here as well. Without an entry it is merely skipped in
// the parent and never executed, and the run still passes.
INSTANTIATE_TEST_SUITE_P(
    TraceFile, LogFileProcess,
    ::testing::Values(IsolatedCase{"SwitchedOffCreatesNothing", Location::Override},
                      IsolatedCase{"EnvironmentChoosesTheFile", Location::Override},
                      IsolatedCase{"DefaultIsPrivateStateFolder", Location::StateFolder},
                      IsolatedCase{"DebuggingStartsPrivateFileOnce", Location::Override},
                      IsolatedCase{"ExistingFileIsMadePrivate", Location::Override},
                      IsolatedCase{"PlantedSymlinkIsNotFollowed", Location::Override},
                      IsolatedCase{"TracingWritesProgressLinesOnly", Location::Override},
                      IsolatedCase{"ScalarWriters", Location::Override},
                      IsolatedCase{"HeadersDividersAndIndent", Location::Override},
                      IsolatedCase{"TextIsWrittenAsUTF8", Location::Override},
                      IsolatedCase{"DumpFrame", Location::Override},
                      IsolatedCase{"VectorWriters", Location::Override},
                      IsolatedCase{"ArrayWriters", Location::Override},
                      IsolatedCase{"PairedWriters", Location::Override},
                      IsolatedCase{"TextViews", Location::Override},
                      IsolatedCase{"CodeTableRunsOnAndStopsAtItsEnd", Location::Override},
                      IsolatedCase{"Palettes", Location::Override}),
    [](::testing::TestParamInfo<IsolatedCase> const& info) {
        // gtest accepts only letters, digits and underscores here and needs unique names, so one
        // test cannot be listed twice with different locations.
        return std::string(info.param.test);
    });

// ---- tests that run inside the child -----------------------------------------------------

TEST_F(LogFileIsolated, SwitchedOffCreatesNothing)
{
    // SetUp has turned both switches off. The calls below cover plain writes, headers, dividers,
    // time texts, tracing and object dumps, and not one of them may create the file or leave an
    // indent behind.
    std::vector<double> values = {1.0, 2.0};
    zkLogFile::clear();
    zkLogFile::write(zkString_v3("label: "), 1.5);
    zkLogFile::write(zkString_v3("label: "), values);
    zkLogFile::writeClassHeader(L"title", L"");
    zkLogFile::writeDivider();
    zkLogFile::writeTimeStamp(zkString_v3(""));
    zkLogFile::writeTickCount(zkString_v3(""));
    zkLogFile::trace(12, "run", "a/b.cpp", zkString_v3("message"));
    zkRect(0, 0, 10, 10).dump(-1, L"");
    zkTokenizer_OLD(std::wstring(L"a b")).dump(-1, L"");
    EXPECT_FALSE(exists(zkLogFile::kFileName));
    EXPECT_EQ(zkLogFile::getIndent(), 0);
}

TEST_F(LogFileIsolated, EnvironmentChoosesTheFile)
{
    EXPECT_EQ(zkLogFile::kFileName, isolatedDir() + "/trace.txt");
    // Tracing alone is enough to create the file; the debug switch stays off.
    zkLogFile::initTracing(true);
    EXPECT_TRUE(exists(isolatedDir() + "/trace.txt"));
}

TEST_F(LogFileIsolated, DefaultIsPrivateStateFolder)
{
    std::string const folder = isolatedDir() + "/state/zkgraph";
    EXPECT_EQ(zkLogFile::kFileName, folder + "/zkgraph.txt");
    ::umask(0);
    // With the umask cleared just before, the system takes away no permission bits. The modes 0700
    // and 0600 must therefore come from the writer itself.
    zkLogFile::initDebugging(true);
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    EXPECT_EQ(modeOf(zkLogFile::kFileName), mode_t(0600));
}

TEST_F(LogFileIsolated, DebuggingStartsPrivateFileOnce)
{
    ::umask(0);
    zkLogFile::initDebugging(true);
    EXPECT_EQ(modeOf(zkLogFile::kFileName), mode_t(0600));
    std::vector<std::string> lines = readLines(zkLogFile::kFileName);
    // Fatal on purpose: the checks below index three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(80, '-'));
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(
        R"((Sun|Mon|Tue|Wed|Thu|Fri|Sat), \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << lines[1];
    EXPECT_EQ(lines[2], std::string(80, '-'));

    zkLogFile::initDebugging(true);  // already on: neither emptied nor a second header
    EXPECT_EQ(readLines(zkLogFile::kFileName).size(), 3u);

    zkLogFile::initDebugging(false);
    // The switch is off again, so this write is dropped and the file keeps its three header lines.
    zkLogFile::write(zkString_v3("x: "), 1L);
    EXPECT_EQ(readLines(zkLogFile::kFileName).size(), 3u);
}

TEST_F(LogFileIsolated, ExistingFileIsMadePrivate)
{
    {
        // The temporary stream closes at the end of the statement, so the old text is on disk
        // before logging starts.
        std::ofstream(zkLogFile::kFileName) << "old\n";
    }
    ::chmod(zkLogFile::kFileName.c_str(), 0644);
    zkLogFile::initDebugging(true);
    // The mode given when opening applies only to files that are newly created. An existing 0644
    // file stays readable to others unless its mode is changed explicitly.
    EXPECT_EQ(modeOf(zkLogFile::kFileName), mode_t(0600));
    EXPECT_EQ(readLines(zkLogFile::kFileName).size(), 3u);  // emptied before the header
}

TEST_F(LogFileIsolated, PlantedSymlinkIsNotFollowed)
{
    std::string const victim = isolatedDir() + "/victim.txt";
    {
        std::ofstream(victim) << "keep me\n";
    }
    // The link sits at the trace path before the first write. Following it would add the header to
    // the target, and clear would empty it; either would show in the check for the single line.
    ASSERT_EQ(::symlink(victim.c_str(), zkLogFile::kFileName.c_str()), 0);
    zkLogFile::initDebugging(true);
    zkLogFile::write(zkString_v3("x: "), 1L);
    zkLogFile::clear();
    std::vector<std::string> lines = readLines(victim);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "keep me");
}

TEST_F(LogFileIsolated, TracingWritesProgressLinesOnly)
{
    zkLogFile::initTracing(true);
    EXPECT_TRUE(exists(zkLogFile::kFileName));
    // Unlike debugging, tracing writes no header block.
    EXPECT_TRUE(readLines(zkLogFile::kFileName).empty());
    zkLogFile::write(zkString_v3("value: "), 1L);  // debug switch still off
    // Only the last part of the source path is written. An empty function name drops its whole
    // field, and an empty message leaves no trailing blank, as the second call shows.
    zkLogFile::trace(149, "run", "codebase/x/zkThing.cpp", zkString_v3("init() passed"));
    zkLogFile::trace(7, "", "zkThing.cpp", zkString_v3(""));
    std::vector<std::string> const expected = {
        "Class: zkThing.cpp, Function: run, Line: 149 init() passed",
        "Class: zkThing.cpp, Line: 7"};
    EXPECT_EQ(readLines(zkLogFile::kFileName), expected);
}

TEST_F(LogFileIsolated, ScalarWriters)
{
    struct Case {
        // A lambda without captures converts to a plain function pointer, so each row can call a
        // different write overload, picked by its argument types.
        void (*write)();
        char const* line;
    };
    // Precision depends on the number of values: one float is written with 15 significant digits,
    // so 0.1f shows its stored value 0.100000001490116, while a pair uses the short form 0.1. A
    // single unsigned short appears as character, decimal and hex, 65 as A, 65 and 0x41. Quotes
    // and backslashes are escaped for a single character but not inside a string.
    static Case const cases[] = {
        {[] { zkLogFile::write(zkString_v3("label")); }, "label"},
        {[] { zkLogFile::write(zkString_v3("s: "), zkString_v3("a \"b\"")); }, "s: \"a \"b\"\""},
        {[] { zkLogFile::write(zkString_v3("c: "), L'A'); }, "c: \"A\""},
        {[] { zkLogFile::write(zkString_v3("c: "), L'\\'); }, "c: \"\\\\\""},
        {[] { zkLogFile::write(zkString_v3("c: "), L'"'); }, "c: \"\\\"\""},
        {[] { zkLogFile::write(zkString_v3("b: "), true, false); }, "b: true false"},
        {[] { zkLogFile::write(zkString_v3("s: "), short(-3), short(4)); }, "s: -3 4"},
        {[] { zkLogFile::write(zkString_v3("u: "), (unsigned short)(65)); }, "u: A  65 0x41"},
        {[] { zkLogFile::write(zkString_v3("u: "), (unsigned short)(1), (unsigned short)(2)); },
         "u: 1 2"},
        {[] { zkLogFile::write(zkString_v3("l: "), -1L, 2L, 3L, 4L); }, "l: -1 2 3 4"},
        {[] { zkLogFile::write(zkString_v3("ul: "), 4294967295UL); }, "ul: 4294967295"},
        {[] { zkLogFile::write(zkString_v3("f: "), 0.1f); }, "f: 0.100000001490116"},
        {[] { zkLogFile::write(zkString_v3("f: "), 0.1f, 2.5f); }, "f: 0.1 2.5"},
        {[] { zkLogFile::write(zkString_v3("d: "), 0.5); }, "d: 0.500000000000000"},
        {[] { zkLogFile::write(zkString_v3("d: "), 1.0, 1e20); },
         "d: 1.00000000000000 1.00000000000000e+20"},
        {[] { zkLogFile::write(zkString_v3("d: "), 0.5, 1.0, 1e20); }, "d: 0.5 1 1e+20"},
        {[] { zkLogFile::write(zkString_v3("ld: "), 0.5L); },
         "ld: 0.500000000000000000000000000000"},
    };
    std::size_t const header = switchOn();
    zkLogFile::increaseIndent();
    for (Case const& c : cases) {
        c.write();
    }
    std::vector<std::string> const lines = linesAfter(header);
    // Must be fatal, because the loop reads cases with the index of lines.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], std::string("   ") + cases[i].line);
    }
}

TEST_F(LogFileIsolated, HeadersDividersAndIndent)
{
    std::size_t const header = switchOn();
    // The dashes match the full title with its note: abc (note) has 10 characters, so each rule
    // has 10. The 40-character title below gets rules of 40.
    zkLogFile::writeClassHeader(L"abc", L"note");
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(std::wstring(40, L'x'), L"");
    zkLogFile::writeDivider(L'=', 5);
    // The line itself is still written and holds only the indent, three blanks here. After
    // decreaseIndent the zero count leaves an empty line.
    zkLogFile::writeDivider(L'=', -4);  // a negative count is no count
    zkLogFile::decreaseIndent();
    zkLogFile::writeDivider(L'*', 0);
    std::vector<std::string> const expected = {
        "----------", "abc (note)", "----------",
        "   " + std::string(40, '-'), "   " + std::string(40, 'x'), "   " + std::string(40, '-'),
        "   =====", "   ", ""};
    EXPECT_EQ(linesAfter(header), expected);
}

TEST_F(LogFileIsolated, TextIsWrittenAsUTF8)
{
    std::size_t const header = switchOn();
    // One character for each UTF-8 length from one to four bytes, then the pair D83D DE00, which
    // joins to 1F600 and so gives the same four bytes again. The lone D800 has no partner and
    // becomes the replacement character EF BF BD. The value 0x1F600 needs a wchar_t wider than 16
    // bits.
    std::wstring const text = {L'a', 0xE4, 0x20AC, 0x1F600, 0xD83D, 0xDE00, 0xD800};
    zkLogFile::write(zkString_v3(std::wstring(L"t: ")), zkString_v3(text));
    std::vector<std::string> const lines = linesAfter(header);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "t: \"a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xEF\xBF\xBD\"");
}

TEST_F(LogFileIsolated, DumpFrame)
{
    std::size_t const header = switchOn();
    // Level 0 ends a dump before anything is written; other levels, negative ones included, write.
    zkRect(1.5f, 2, 10, 20).dump(0, L"");
    EXPECT_TRUE(linesAfter(header).empty());
    EXPECT_EQ(zkLogFile::getIndent(), 0);

    zkRect(1.5f, 2, 10, 20).dump(-1, L"chart");
    std::vector<std::string> lines = linesAfter(header);
    // Three header lines and two fields. The title joins the caller's path and the source path
    // with a slash.
    ASSERT_EQ(lines.size(), 5u);
    std::string const title = "chart/codebase/old/Primitives_OLD/zkRect.cpp";
    EXPECT_EQ(lines[0], "   " + std::string(title.size(), '-'));
    EXPECT_EQ(lines[1], "   " + title);
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(lines[3], "   float left,top:     1.5 2");
    EXPECT_EQ(lines[4], "   float width,height: 10 20");
    EXPECT_EQ(zkLogFile::getIndent(), 0);

    zkTokenizer_OLD tokenizer(std::wstring(L"a b"), std::wstring(L" \""));
    tokenizer.dump(1, L"");
    // The file keeps growing, so each later check skips what earlier ones wrote: 5 lines for the
    // rectangle, then 7 for the tokenizer, 12 together.
    lines = linesAfter(header + 5);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "   codebase/old/Primitives_OLD/zkTokenizer_OLD.cpp");
    EXPECT_EQ(lines[3], "   wstring tokens:             \"a b\"");
    EXPECT_EQ(lines[4], "   wstring delimiters:         \" \"\"");
    EXPECT_EQ(lines[5], "   bool    doSkip:             true");
    EXPECT_EQ(lines[6], "   short   quoteDelimiterFlag: 1");

    // Stands in for the dump of a missing object: just the header, with NULL added to the path.
    zkDumpFrame::writeNull(L"chart/args");
    lines = linesAfter(header + 12);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "   chart/args/NULL");
    EXPECT_EQ(zkLogFile::getIndent(), 0);
}

TEST_F(LogFileIsolated, VectorWriters)
{
    std::size_t const header = switchOn();
    zkLogFile::increaseIndent();
    // An empty vector is noted on the label's own line, while a filled one puts the label on a
    // line above its rows. An empty label adds no line.
    zkLogFile::write(zkString_v3("v: "), std::vector<double>());
    zkLogFile::write(zkString_v3(""), std::vector<long>());
    zkLogFile::write(zkString_v3("d:"), std::vector<double>{1.5, -20.25, 300});
    zkLogFile::write(zkString_v3(""), std::vector<double>{1, 2, 10});
    zkLogFile::write(zkString_v3(""), std::vector<long>{-1234, 56});
    zkLogFile::write(zkString_v3(""), std::vector<bool>{true, false});
    // The part before the point is padded to the 5 characters of 1e+06, so 0.5 gets four blanks
    // before its 0 and its fraction runs past the column.
    zkLogFile::write(zkString_v3(""), std::vector<float>{1e6f, 0.5f, 1e-5f});
    // Character vectors are not listed by index. char gives a text line and a hex line, unsigned
    // char a decimal and a hex line, and both lines appear even for an empty vector.
    zkLogFile::write(zkString_v3("c:"), std::vector<char>{'H', 'i'});
    zkLogFile::write(zkString_v3(""), std::vector<unsigned char>{72, 105});
    zkLogFile::write(zkString_v3(""), std::vector<wchar_t>());
    // The line break is written as it is, so one element fills two lines of the file and the
    // second has no indent.
    zkLogFile::write(zkString_v3(""), std::vector<std::wstring>{L"a\nb"});
    std::vector<std::string> const expected = {
        "   v: [empty]", "   [empty]",
        "   d:", "   [0]    1.50", "   [1]  -20.25", "   [2]  300.00",
        "   [0]   1", "   [1]   2", "   [2]  10",
        "   [0]  -1234", "   [1]     56",
        "   [0]  1", "   [1]  0",
        "   [0]  1e+06", "   [1]      0.5", "   [2]  1e-05",
        "   c:", "   <H i >", "   <0x48 0x69 >",
        "   <72 105 >", "   <0x48 0x69 >",
        "   <>", "   <>",
        "   [0]  a", "b"};
    EXPECT_EQ(linesAfter(header), expected);
}

TEST_F(LogFileIsolated, ArrayWriters)
{
    std::size_t const header = switchOn();
    double const doubles[] = {0.1, 1.0 / 3.0};
    float const floats[] = {1.0f / 3.0f};
    bool const bools[] = {true, false};
    unsigned char const bytes[] = "ab";
    unsigned char const* byteTexts[] = {bytes, nullptr};
    char const* texts[] = {"x", nullptr};
    std::vector<long> many(12, 7L);
    // A count of zero or below and a null pointer write just the label, and with an empty label
    // nothing at all.
    zkLogFile::write(zkString_v3("none:"), 0L, doubles);
    zkLogFile::write(zkString_v3(""), -5L, doubles);
    zkLogFile::write(zkString_v3("null:"), 3L, static_cast<double const*>(nullptr));
    // Array rows are not aligned on the decimal point as vector rows are: 0.1 and
    // 0.333333333333333 both start right after the index.
    zkLogFile::write(zkString_v3(""), 2L, doubles);
    zkLogFile::write(zkString_v3(""), 1L, floats);
    zkLogFile::write(zkString_v3(""), 2L, bools);
    // A null entry inside an array is shown as [NULL] and does not end the listing.
    zkLogFile::write(zkString_v3(""), 2L, byteTexts);
    zkLogFile::write(zkString_v3(""), 2L, texts);
    zkLogFile::write(zkString_v3(""), 12L, static_cast<long const*>(many.data()));
    std::vector<std::string> lines = linesAfter(header);
    std::vector<std::string> const expected = {
        "none:", "null:",
        "[0]  0.1", "[1]  0.333333333333333",
        "[0]  0.333333",
        "[0]  1", "[1]  0",
        "[0]  ab", "[1]  [NULL]",
        "[0]  x", "[1]  [NULL]",
        "[ 0]  7"};
    // The last call writes 12 rows, of which expected lists only the first, hence the 11 extra.
    // Its index is padded to the two digits of the count.
    ASSERT_EQ(lines.size(), expected.size() + 11);
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
}

TEST_F(LogFileIsolated, PairedWriters)
{
    std::size_t const header = switchOn();
    zkLogFile::increaseIndent();
    double const doubles[] = {0.1, 1.0 / 3.0};
    float const floats[] = {1.0f / 3.0f, 0.5f};
    bool const bools[] = {true, false};
    // Only when both vectors are empty is [empty] written. If just the first is empty, the label
    // stands alone, and without a label nothing appears.
    zkLogFile::write(zkString_v3("L"), std::vector<double>(), std::vector<double>());
    zkLogFile::write(zkString_v3(""), std::vector<double>(), std::vector<double>());
    zkLogFile::write(zkString_v3("L"), std::vector<double>(), std::vector<double>{1, 2, 3, 4, 5});
    zkLogFile::write(zkString_v3(""), std::vector<long>(), std::vector<long>{1, 2});
    // The shorter vector sets the number of rows, two here, but each column is measured over its
    // whole vector. The entries 7.125 and 1000 are not shown, yet they give the second column
    // three decimals and four integer places, so 300 becomes 300.000 with one extra blank before
    // it.
    zkLogFile::write(zkString_v3("d:"), std::vector<double>{1.5, -20.25},
                     std::vector<double>{300, 2, 7.125, 1000});
    zkLogFile::write(zkString_v3(""), std::vector<long>{-1234, 56}, std::vector<long>{7, 8});
    zkLogFile::write(zkString_v3(""), std::vector<bool>{true, false},
                     std::vector<bool>{false, true});
    // Here the second vector is the shorter one, so b has no partner and is left out.
    zkLogFile::write(zkString_v3("s:"), std::vector<std::string>{"a", "b"},
                     std::vector<std::string>{"c"});
    zkLogFile::write(zkString_v3("none:"), 0L, doubles, doubles);
    zkLogFile::write(zkString_v3(""), -5L, doubles, doubles);
    zkLogFile::write(zkString_v3("null:"), 2L, static_cast<double const*>(nullptr), doubles);
    zkLogFile::write(zkString_v3(""), 2L, doubles, doubles);
    zkLogFile::write(zkString_v3(""), 2L, floats, floats);
    zkLogFile::write(zkString_v3(""), 2L, bools, bools);
    std::vector<std::string> const expected = {
        "   L[empty]", "   [empty]", "   L",
        "   d:", "   [0]    1.50    300.000", "   [1]  -20.25      2.000",
        "   [0]  -1234   7", "   [1]     56   8",
        "   [0]  1   0", "   [1]  0   1",
        "   s:", "   [0]  a   c",
        "   none:", "   null:",
        "   [0]  0.1   0.1", "   [1]  0.333333333333333   0.333333333333333",
        "   [0]  0.333333   0.333333", "   [1]  0.5   0.5",
        "   [0]  1   1", "   [1]  0   0"};
    EXPECT_EQ(linesAfter(header), expected);

    zkLogFile::initDebugging(false);
    zkLogFile::write(zkString_v3("off"), std::vector<float>{1}, std::vector<float>{2});
    zkLogFile::write(zkString_v3("off"), 1L, floats, floats);
    // Comparing against the same list again proves that neither paired overload writes once the
    // switch is off.
    EXPECT_EQ(linesAfter(header), expected);
}

TEST_F(LogFileIsolated, TextViews)
{
    std::size_t const header = switchOn();
    // 128512 is 0x1F600. Its low 16 bits are 0xF600, or 62976, the number that the expected lines
    // below carry.
    wchar_t const emoji = wchar_t(128512);
    std::wstring const hi = L"Hi";
    wchar_t const mixed[] = {L'a', emoji, 0};
    // A call writes its text as characters, in decimal and in hex, with the label repeated on each
    // line. An empty text still gives three lines, but a null pointer gives the single line
    // [NULL].
    zkLogFile::writeAscii(zkString_v3("a:"), L'A');
    zkLogFile::writeAscii(zkString_v3(""), hi.c_str());
    zkLogFile::writeAscii(zkString_v3(""), hi);
    zkLogFile::writeUnicode(zkString_v3(""), hi);
    // The byte view keeps the low 8 bits, so -1 shows as 255 and ff, while the character view
    // falls back to the replacement character.
    zkLogFile::writeAscii(zkString_v3(""), wchar_t(-1));
    zkLogFile::writeUnicode(zkString_v3(""), emoji);
    zkLogFile::writeUnicode(zkString_v3(""), std::wstring(1, emoji));
    zkLogFile::writeUnicode(zkString_v3("p:"), mixed);
    zkLogFile::writeAscii(zkString_v3("e:"), L"");
    zkLogFile::writeUnicode(zkString_v3("n:"), static_cast<wchar_t const*>(nullptr));
    std::vector<std::string> const expected = {
        "a:<A>", "a:<65>", "a:<41>",
        "<Hi>", "<72 105>", "<0x48 0x69 >",
        "<Hi>", "<72 105 >", "<0x48 0x69 >",
        "<Hi>", "<72 72 105 105 >", "<0x48 0x69 >",
        "<\xef\xbf\xbd>", "<255>", "<ff>",
        "<\xf0\x9f\x98\x80>", "<62976>", "<f600>",
        "<\xf0\x9f\x98\x80>", "<62976 128512 >", "<0xf600 >",
        "p:<a\xf0\x9f\x98\x80>", "p:<97 62976>", "p:<0x61 0xf600 >",
        "e:<>", "e:<>", "e:<>",
        "n:[NULL]"};
    EXPECT_EQ(linesAfter(header), expected);
}

TEST_F(LogFileIsolated, CodeTableRunsOnAndStopsAtItsEnd)
{
    zkLogFile::writeAsciiConverter(L"off", L"xyz");
    EXPECT_EQ(zkLogFile::charCounter, 0) << "switched off, no code is given";
    std::size_t const header = switchOn();
    // The counter is static and runs on between calls: a and b take 0x80 and 0x81, so the next
    // call starts at counter 2 with 0x82.
    zkLogFile::writeAsciiConverter(L"first", L"ab");
    zkLogFile::writeAsciiConverter(L"second", std::wstring(1, wchar_t(233)));
    std::vector<std::string> const expected = {
        "first", "charCounter: 0", "case 0x61: newChar = 0x80; break;",
        "case 0x62: newChar = 0x81; break;", "",
        "second", "charCounter: 2", "case 0xe9: newChar = 0x82; break;", ""};
    EXPECT_EQ(linesAfter(header), expected);

    // The table holds 128 codes: 125 more give 83 to FF, the rest get none.
    zkLogFile::writeAsciiConverter(L"rest", std::wstring(200, L'z'));
    std::vector<std::string> const lines = linesAfter(header + expected.size());
    ASSERT_EQ(lines.size(), 2u + 125u + 1u);
    EXPECT_EQ(lines[2], "case 0x7a: newChar = 0x83; break;");
    EXPECT_EQ(lines[126], "case 0x7a: newChar = 0xFF; break;");
    EXPECT_EQ(zkLogFile::charCounter, 128);
    EXPECT_STREQ(zkLogFile::kAsciiTable[0], "80");
    EXPECT_STREQ(zkLogFile::kAsciiTable[127], "FF");
}

TEST_F(LogFileIsolated, Palettes)
{
    std::size_t const header = switchOn();
    // Four steps give five swatches per row, each 288 / 4 = 72 wide, with grey values 255 * i / 4
    // cut to whole numbers: 0, 63, 127, 191, 255. The second row runs from light to dark and
    // starts one width further left, at 56 - 72 = -16.
    zkLogFile::writeRGBGrayScalePalette(4);
    // Two steps for each of six colour transitions make 12 swatches in two rows. Six stand in a
    // row, so the width is 288 / 6 = 48.
    zkLogFile::writeRGBColorPalette(2);
    std::vector<std::string> const expected = {
        "  AddRect(56;216;72;35;0 0 0)",         "  AddRect(128;216;72;35;63 63 63)",
        "  AddRect(200;216;72;35;127 127 127)",  "  AddRect(272;216;72;35;191 191 191)",
        "  AddRect(344;216;72;35;255 255 255)",  "  AddRect(-16;164;72;35;255 255 255)",
        "  AddRect(56;164;72;35;191 191 191)",   "  AddRect(128;164;72;35;127 127 127)",
        "  AddRect(200;164;72;35;63 63 63)",     "  AddRect(272;164;72;35;0 0 0)",
        "  AddRect(56;60;48;35;255 0 0)",        "  AddRect(104;60;48;35;255 127 0)",
        "  AddRect(152;60;48;35;255 255 0)",     "  AddRect(200;60;48;35;127 255 0)",
        "  AddRect(248;60;48;35;0 255 0)",       "  AddRect(296;60;48;35;0 255 127)",
        "  AddRect(56;112;48;35;0 255 255)",     "  AddRect(104;112;48;35;0 127 255)",
        "  AddRect(152;112;48;35;0 0 255)",      "  AddRect(200;112;48;35;127 0 255)",
        "  AddRect(248;112;48;35;255 0 255)",    "  AddRect(296;112;48;35;255 0 127)"};
    EXPECT_EQ(linesAfter(header), expected);

    // No steps, or fewer than none, write nothing.
    for (short steps : {short(0), short(-3)}) {
        zkLogFile::writeRGBGrayScalePalette(steps);
        zkLogFile::writeRGBColorPalette(steps);
    }
    EXPECT_EQ(linesAfter(header).size(), expected.size());

    // Beyond 288 steps the swatches have no width and both rows start at 56.
    zkLogFile::writeRGBGrayScalePalette(300);
    std::vector<std::string> const wide = linesAfter(header + expected.size());
    // Two rows of 301 swatches. The integer division 288 / 300 gives width 0, so each swatch keeps
    // its row's start, and index 301 is the white one that opens the second row.
    ASSERT_EQ(wide.size(), 602u);
    EXPECT_EQ(wide[0], "  AddRect(56;216;0;35;0 0 0)");
    EXPECT_EQ(wide[301], "  AddRect(56;164;0;35;255 255 255)");

    // The largest count ends: its rows are counted past 32767.
    zkLogFile::writeRGBGrayScalePalette(32767);
    std::vector<std::string> const most = linesAfter(header + expected.size() + wide.size());
    ASSERT_EQ(most.size(), 2u * 32768u);
    EXPECT_EQ(most[32767], "  AddRect(56;216;0;35;255 255 255)");
}

// ---- in-process tests: nothing here switches the file on --------------------------------

TEST(LogFileText, IndexLabels)
{
    struct Case {
        long count;
        long index;
        wchar_t const* label;
    };
    // The index is padded to the digits of the count, not of the largest index, so 10 entries
    // already give two places. Zero and negative counts use one place. From a count of 1000000 on,
    // the label shrinks to a single blank.
    Case const cases[] = {
        {5, 3, L"[3]  "},       {10, 3, L"[ 3]  "},     {150, 7, L"[  7]  "},
        {150, 120, L"[120]  "}, {0, 0, L"[0]  "},       {-4, 2, L"[2]  "},
        {10, -1, L"[ -1]  "},   {999999, 5, L"[     5]  "}, {1000000, 5, L" "},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkLogFile::addIndex(c.count, c.index), c.label) << c.count << " " << c.index;
    }
}

TEST(LogFileText, PathsAndIndent)
{
    EXPECT_EQ(zkLogFile::getNewPath(L"", "b"), L"b");
    EXPECT_EQ(zkLogFile::getNewPath(L"a", "b"), L"a/b");
    // The slash is added whenever the first part is not empty, even if that part already ends in
    // one.
    EXPECT_EQ(zkLogFile::getNewPath(L"a/", "b/c.cpp"), L"a//b/c.cpp");

    // The indent is shared by all tests in this process, so it is reset before it is measured.
    zkLogFile::resetIndent();
    zkLogFile::increaseIndent();
    EXPECT_EQ(zkLogFile::getIndent(), 3);
    EXPECT_EQ(zkLogFile::addIndent(), L"   ");
    // A step is three blanks and stops at zero: 1 and 2 go to 0 and not below, while 4 further
    // down goes to 1.
    for (long start : {0L, 1L, 2L, 3L}) {
        zkLogFile::mIndent = start;
        zkLogFile::decreaseIndent();
        EXPECT_EQ(zkLogFile::getIndent(), 0) << start;
    }
    zkLogFile::mIndent = 4;
    zkLogFile::decreaseIndent();
    EXPECT_EQ(zkLogFile::getIndent(), 1);
    // clear also resets the indent, and it does so while the file is switched off.
    zkLogFile::clear();
    EXPECT_EQ(zkLogFile::getIndent(), 0);
}

TEST(LogFileText, DumpLevelZeroLeavesIndentAlone)
{
    zkLogFile::mIndent = 6;
    {
        // The frame works by scope: an active one adds three blanks when it is built and takes
        // them back when it is destroyed. At level 0 it is inactive and touches nothing, which is
        // why each frame here has its own block.
        zkDumpFrame frame(0, L"p", "u.cpp");
        EXPECT_FALSE(frame.isActive());
        EXPECT_EQ(zkLogFile::getIndent(), 6);
    }
    {
        zkDumpFrame frame(2, L"p", "u.cpp");
        EXPECT_EQ(frame.getPath(), L"p/u.cpp");
        // Each nesting level lowers the number by one, so level 2 reaches one object further down
        // and then stops at 0. Starting from -1 it moves away from 0, so the depth has no limit.
        EXPECT_EQ(frame.getSubLevel(), 1);
        EXPECT_EQ(zkLogFile::getIndent(), 9);
    }
    EXPECT_EQ(zkLogFile::getIndent(), 6);
    EXPECT_EQ(zkDumpFrame(-1, L"", "u.cpp").getSubLevel(), -2);
    zkLogFile::resetIndent();
}

TEST(LogFileText, TimeTexts)
{
    // regex_match must cover the whole text, so extra characters before or after would fail as
    // well.
    EXPECT_TRUE(std::regex_match(zkLogFile::getTickCount(),
                                 std::wregex(LR"(TIMESTAMP: \d+\.\d\d \[sec\])")));
    EXPECT_TRUE(std::regex_match(zkLogFile::getTimeStamp(),
                                 std::wregex(LR"([A-Z][a-z]{2}, \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

TEST(LogFileText, WidensBytesAsLatin1)
{
    // The byte E4 is negative where char is signed. Widened directly, it would become a huge value
    // and not 0xE4.
    EXPECT_EQ(zkLogFile::toWString(std::string("A\xE4")), (std::wstring{L'A', 0xE4}));
}

// The point list text pads each index to the width of the largest one, up to 1,000 points.
// Each point is written in the given formats with integer parts of up to 10 digits.
TEST(LogFileText, PointListText)
{
    zkString_v3 const pointFormat("(%1, %2)");
    zkString_v3 const numberFormat("|u|");
    std::string const point = "(       1.5,         -2)";
    auto text = [&](std::size_t count) {
        std::vector<zkGRAPH::zkPoint2D> points(count, zkGRAPH::zkPoint2D(1.5, -2));
        return zkLogFile::toString(points, pointFormat, numberFormat).getStringSTL();
    };
    // Steps over index line breaks and cuts out the next line. The text must have more lines than
    // index, since a failed find plus one wraps to 0 and would start again at the top.
    auto line = [&](std::size_t count, std::size_t index) {
        std::string const all = text(count);
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i)
            start = all.find('\n', start) + 1;
        return all.substr(start, all.find('\n', start) - start);
    };
    struct Case {
        std::size_t count, index;
        char const* label;
    };
    // Here the largest index sets the width, not the count: 10 points end at 9 and need one place,
    // 11 points need two. With 1001 points the padding is dropped.
    Case const cases[] = {
        {1, 0, "[0] "},      {10, 9, "[9] "},      {11, 0, "[ 0] "},     {11, 10, "[10] "},
        {101, 5, "[  5] "},  {101, 42, "[ 42] "},  {1000, 7, "[  7] "},  {1001, 7, "[7] "},
    };
    for (Case const& c : cases)
        EXPECT_EQ(line(c.count, c.index), c.label + point)
            << c.count << " points, index " << c.index;
    EXPECT_EQ(text(0), "");
    // Every line ends with a line break, the last one too.
    EXPECT_EQ(text(2), "[0] " + point + "\n[1] " + point + "\n");
}

TEST(LogFileLocation, ResolvesPerUserFile)
{
    struct Case {
        char const* overridePath;
        char const* state;
        char const* home;
        char const* expected;
    };
    // A path counts only if it is set, not empty and absolute; otherwise the next source is tried,
    // in the order override, state folder, home. With none of them the name is empty. The values
    // are passed as arguments, so the test need not change the environment.
    Case const cases[] = {
        {"/tmp/t.txt", "/s", "/h", "/tmp/t.txt"},
        {nullptr, "/s", "/h", "/s/zkgraph/zkgraph.txt"},
        {"", "/s", "/h", "/s/zkgraph/zkgraph.txt"},
        {"relative.txt", nullptr, "/h", "/h/.local/state/zkgraph/zkgraph.txt"},
        {nullptr, "relative", "/h", "/h/.local/state/zkgraph/zkgraph.txt"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkLogFileSink::resolveFileName(c.overridePath, c.state, c.home), c.expected);
    }
    EXPECT_STREQ(zkLogFile::kFileNameVariable, "ZKGRAPH_TRACE_FILE");
}
