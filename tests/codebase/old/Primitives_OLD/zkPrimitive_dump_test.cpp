/*
 * Checks the text that values, arrays and a curve segment write to the trace file. Each ValuesDump
 * test calls runChild, which starts this same executable again with a filter for one
 * ValuesDumpChild test and an environment that names a fresh folder. The child's fixture switches
 * tracing on, the test dumps its objects and reads the trace file back, and the teardown leaves a
 * marker file. The parent waits, requires exit status 0 and the marker, then removes the folder.
 * Without the folder variable, as in a normal run, the child tests skip themselves.
 */
#include "zkCubicBezier.h"
#include "zkDouble.h"
#include "zkDoubleArray.h"
#include "zkLogFile.h"
#include "zkShortArray.h"
#include "zkStringArray.h"
#include "zkTestPoints.h"
#include "zkString_OLD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It must stand outside the unnamed namespace, or it
// would name a different variable.
extern char** environ;

namespace {

// The trace file is chosen once per process, so the dumps run in a child process of this
// executable whose environment points the file into a private temporary folder.
char const* const kChildVariable = "ZK_VALUES_DUMP_DIR";

// An unset variable and an empty one both give an empty text, which the fixture takes as "not a
// child process".
std::string childDir()
{
    char const* dir = std::getenv(kChildVariable);
    return dir != nullptr ? dir : "";
}

std::vector<std::string> readLines()
{
    std::vector<std::string> lines;
    // If the file cannot be opened, the first getline fails and the list stays empty.
    std::ifstream in(zkLogFile::kFileName, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> dumpLinesAfter(std::size_t skip)
{
    std::vector<std::string> lines = readLines();
    // The cap keeps the end iterator inside the list: skipping 10 of 7 lines erases all 7 and
    // gives an empty result.
    lines.erase(lines.begin(), lines.begin() + long(std::min(skip, lines.size())));
    return lines;
}

bool hasLine(std::vector<std::string> const& lines, std::string const& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool mentions(std::vector<std::string> const& lines, std::string const& part)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&part](std::string const& l) { return l.find(part) != std::string::npos; });
}

class ValuesDumpChild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (childDir().empty())
            GTEST_SKIP() << "runs in the child process started by ValuesDump";
        zkLogFile::initDebugging(true);
        // Counts the lines already there once tracing is on, so that the tests look only at what
        // their own dumps add.
        mHeader = readLines().size();
    }
    void TearDown() override
    {
        zkLogFile::initDebugging(false);
        // gtest runs TearDown even after SetUp has skipped, so the folder is checked again here.
        // The marker proves that the test was reached: a filter that matches no test can also end
        // with status 0.
        if (!childDir().empty())
            std::ofstream(childDir() + "/ran") << "1";
    }
    std::size_t mHeader = 0;
};

TEST_F(ValuesDumpChild, Values)
{
    zkDouble(2.5).dump(0, L"");
    zkString_OLD(L"abc").dump(0, L"");
    EXPECT_TRUE(dumpLinesAfter(mHeader).empty()) << "level 0 writes nothing";

    // A negative level writes too, and the text argument is put in front of the path in the dump's
    // second line.
    zkDouble(2.5).dump(-1, L"chart");
    std::vector<std::string> lines = dumpLinesAfter(mHeader);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "   chart/codebase/old/Primitives_OLD/zkDouble.cpp");
    // The digits are the trace writer's business; the label is the dump's.
    EXPECT_EQ(lines[3].rfind("   double value: 2.5", 0), 0u) << lines[3];
    EXPECT_TRUE(mentions(lines, "codebase/old/Primitives_OLD/zkPrimitive.cpp"));
    EXPECT_TRUE(mentions(lines, "zkError::errorCode: 0"));
    // The nested dumps of the base and its error record must undo their indentation, or all later
    // lines would be shifted.
    EXPECT_EQ(zkLogFile::getIndent(), 0);

    // The header count no longer fits after the first dump, so a new starting point is taken for
    // the string's lines.
    std::size_t const before = readLines().size();
    zkString_OLD(L"abc").dump(1, L"");
    lines = dumpLinesAfter(before);
    EXPECT_TRUE(hasLine(lines, "   wstring s:      \"abc\"")) << lines.size();
    EXPECT_TRUE(hasLine(lines, "   short encoding: 3"));
    EXPECT_FALSE(mentions(lines, "zkPrimitive.cpp")) << "the old string leaves its base out";
}

TEST_F(ValuesDumpChild, ArrayLabels)
{
    zkShortArray(std::vector<short>{1, 2}).dump(1, L"");
    zkDoubleArray(std::vector<double>{1.5}).dump(1, L"");
    zkStringArray(std::vector<std::wstring>{L"ab", L"c"}).dump(1, L"");
    Points(std::vector<float>{1.5F}, std::vector<float>{2.5F}).dump(1, L"");
    std::vector<std::string> lines = dumpLinesAfter(mHeader);
    EXPECT_TRUE(mentions(lines, "   vector<short> values: "));
    // The labels differ in the colon: the short array's has one, the double array's does not.
    EXPECT_TRUE(mentions(lines, "   vector<double> values"));
    EXPECT_FALSE(mentions(lines, "vector<double> values:"));
    EXPECT_TRUE(mentions(lines, "codebase/old/Primitives_OLD/zkShortArray.cpp"));
    EXPECT_TRUE(mentions(lines, "   vector<std::wstring> strings"));
    EXPECT_TRUE(mentions(lines, "codebase/old/Primitives_OLD/zkStringArray.cpp"));
    EXPECT_TRUE(mentions(lines, "   vector<float> x: "));
    EXPECT_TRUE(mentions(lines, "   vector<float> y: "));
    EXPECT_TRUE(mentions(lines, "codebase/old/Primitives_OLD/zkPointArray2D_OLD.cpp"));
}

TEST_F(ValuesDumpChild, BezierSegment)
{
    zkCubicBezier(1, 2, 3, 4, 5, 6, 7, 8).dump(1, L"");
    std::vector<std::string> lines = dumpLinesAfter(mHeader);
    EXPECT_TRUE(mentions(lines, "codebase/old/Primitives_OLD/zkCubicBezier.cpp"));
    // The arguments 1 to 8 form four pairs, so the labelled lines start with 1, 3, 5 and 7.
    char const* const labels[] = {"   float x1,y1:         1", "   float ctrlX1,ctrlY1: 3",
                                  "   float ctrlX2,ctrlY2: 5", "   float x2,y2:         7"};
    std::size_t found = 0;
    // Only the label awaited next moves the count on. Lines in the order 1, 7, 3, 5 would end at
    // 3, not 4.
    for (std::string const& line : lines)
        if (found < 4 && line.rfind(labels[found], 0) == 0)
            ++found;
    EXPECT_EQ(found, 4u) << "the four points, in their order";
    EXPECT_FALSE(mentions(lines, "min")) << "the bounds are not written";
}

void runChild(char const* test)
{
    // mkdtemp overwrites the six X in place, so this must be a writable array and not a pointer to
    // a literal.
    char folderTemplate[] = "/tmp/zkvalues-XXXXXX";
    char* folder = ::mkdtemp(folderTemplate);
    ASSERT_NE(folder, nullptr);
    std::string const dir = folder;

    std::vector<std::string> env;
    // Inherited settings of both variables are dropped before the new ones are added, since with
    // two entries of one name the child might see the old one.
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        if (entry.rfind("ZKGRAPH_TRACE_FILE=", 0) != 0 && entry.rfind(kChildVariable, 0) != 0)
            env.push_back(entry);
    }
    env.push_back(std::string(kChildVariable) + "=" + dir);
    env.push_back("ZKGRAPH_TRACE_FILE=" + dir + "/trace.txt");
    // These pointers lead into the strings of env, so env must be complete before the loop and
    // stay unchanged until the spawn. The null pointer ends the list.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // On Linux this path leads to the running executable. The texts are named variables because
    // argv needs writable characters that outlive the call.
    std::string exe = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=ValuesDumpChild.") + test;
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    // The marker may be looked for only after the child has ended. A child killed by a signal has
    // no exit status, hence the WIFEXITED test first.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test << " failed";
    EXPECT_TRUE(std::ifstream(dir + "/ran").good()) << test << " did not run";
    std::string const cleanup = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(cleanup.c_str()), 0);
}

TEST(ValuesDump, ValuesInTheirOwnProcess)
{
    // The text must equal the name of a ValuesDumpChild test; otherwise the filter selects nothing
    // and the marker is missing.
    runChild("Values");
}

TEST(ValuesDump, ArrayLabelsInTheirOwnProcess)
{
    runChild("ArrayLabels");
}

TEST(ValuesDump, BezierSegmentInItsOwnProcess)
{
    runChild("BezierSegment");
}

} // namespace
