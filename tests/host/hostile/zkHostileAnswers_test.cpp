// What the host answers at the edges of its data: a chart-data file asked for in a drawing
// without a chart is written (or the drawing fails with the file's error).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "zkAnsweredCode.h"
#include "zkHostRun.h"

namespace fs = std::filesystem;

namespace {

class HostileAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkgraph_answers_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mRoot = pattern;
        for (char const* name : {"case", "pasteboard", "home", "run"})
            fs::create_directories(mRoot / name);
    }
    void TearDown() override { fs::remove_all(mRoot); }

    fs::path folder() const { return mRoot / "case"; }
    void write(std::string const& name, std::string const& bytes) const
    {
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    std::string read(std::string const& name) const
    {
        std::ifstream in(folder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Drawing calls on the scripts, in turn, each message asked for with its code first.
    HostRun draw(std::vector<std::string> const& scripts, std::optional<rlim_t> addressSpace = std::nullopt,
                 std::vector<std::pair<std::string, std::string>> const& environment = {}) const
    {
        std::vector<std::string> args{"--db", (folder() / "db.fmp12").string(), "--call", "zkGR_GetErrorMessage",
                                      "013"};
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            std::string const name = "script" + std::to_string(i) + ".zkg";
            write(name, scripts[i]);
            args.insert(args.end(), {"--call", "zkGR_DrawChart", "@" + (folder() / name).string()});
        }
        return runHost(args, folder(), mRoot, addressSpace, environment);
    }

    fs::path mRoot;
};

// The raw data as a chart's set-up writes them, whether or not the drawing has a chart: each
// value series a line, or transposed each item, missing values as "NULL".
TEST_F(HostileAnswers, ChartDataWriteWritesItsFileWithOrWithoutAChart)
{
    struct Case {
        char const* what;
        char const* statements;
        char const* file;
    } const cases[] = {
        {"no chart", "ChartData(1 2 3;4 null 6)\nChartDataWrite(\"a.txt\";replace)", "1\t2\t3\r4\tNULL\t6\r"},
        {"no chart, transposed", "ChartData(1 2 3;4 null 6)\nChartDataWrite(\"a.txt\";replace;\"????\";on)",
         "1\t4\r2\tNULL\r3\t6\r"},
        {"no chart, asked before the data", "ChartDataWrite(\"a.txt\";replace)\nChartData(1 2 3;4 null 6)",
         "1\t2\t3\r4\tNULL\t6\r"},
        {"no chart, separators of its own",
         "ChartData(1 2 3;4 null 6)\nChartDataWrite(\"a.txt\";replace;\"????\";off;\";\";\" \")",
         "1 2 3;4 NULL 6;"},
        {"a bar chart", "ChartData(1 2 3;4 null 6)\nChartDataWrite(\"a.txt\";replace)\nBarChart()",
         "1\t2\t3\r4\tNULL\t6\r"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder() / "a.txt");
        HostRun const run = draw({std::string("OpenDrawing(100;100)\n") + c.statements + "\nCloseDrawing()"});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(0)) << run.out << run.err;
        EXPECT_TRUE(endedAsAnswered(run.status, 0)) << run.err;
        EXPECT_EQ(read("a.txt"), c.file);
    }
}

// A file that may not be replaced stops the drawing with the file's error and keeps its bytes.
TEST_F(HostileAnswers, ChartDataWriteWithoutAChartStopsAtAFileItMayNotReplace)
{
    write("a.txt", "kept");
    HostRun const run =
        draw({"OpenDrawing(100;100)\nChartData(1 2 3)\nChartDataWrite(\"a.txt\";throwerror)\nCloseDrawing()"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(answeredCode(run.out), std::optional<int>(4001)) << run.out;
    EXPECT_TRUE(endedAsAnswered(run.status, 4001)) << run.err;
    EXPECT_EQ(read("a.txt"), "kept");
}

} // namespace
