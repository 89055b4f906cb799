// What the host answers at the edges of its data and its memory: a chart-data file asked for
// in a drawing without a chart is written (or the drawing fails with the file's error), and
// memory that runs out while a picture is decoded or a large script is taken is "Out of
// memory." with the status of a message, whatever point it runs out at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../zkOnTwoProcessors.h"
#include "zkAnsweredCode.h"
#include "zkHostCase.h"
#include "zkHostRun.h"

namespace fs = std::filesystem;

namespace {

class HostileAnswers : public zkHostCase {
protected:
    HostileAnswers() : zkHostCase("zkgraph_answers") {}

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

// Memory that runs out for every thread from a chosen allocation after the picture's file is
// opened (memory_runs_out.c, preloaded): the decoders' own allocations, libpng's and libjpeg's
// among them, fail at one point or another. A first drawing call has the fonts read by then.
TEST_F(HostileAnswers, MemoryRunningOutWhileAPictureIsDecoded)
{
#ifndef ZK_MEMORY_RUNS_OUT
    GTEST_SKIP() << "the allocator's stand-in is preloaded in builds without the sanitizer only";
#else
    // Pictures the engine itself makes, drawn by a run of its own.
    HostRun const made = draw({"OpenDrawing(160;120)\nChartData(3 1 4)\nBarChart()\nSaveAsPNGFile(\"made.png\")\n"
                               "SaveAsJPGFile(\"made.jpg\")\nCloseDrawing()"});
    ASSERT_TRUE(made.finished && WIFEXITED(made.status) && WEXITSTATUS(made.status) == kExitOk)
        << made.status << "\n" << made.out << made.err;
    for (char const* kind : {"png", "jpg"}) {
        std::string const picture = std::string("pic.") + kind;
        fs::copy_file(folder() / (std::string("made.") + kind), folder() / picture);
        for (char const* from : {"3", "5", "8", "20"}) {
            SCOPED_TRACE(picture + " from allocation " + from);
            HostRun const run =
                draw({"OpenDrawing(64;48)\nChartData(3 1 4)\nScatterChart()\nCloseDrawing()",
                      "OpenDrawing(300;200)\nAddPicture(10;10;100;80;file;\"" + picture + "\")\nCloseDrawing()"},
                     std::nullopt,
                     {{"LD_PRELOAD", ZK_MEMORY_RUNS_OUT},
                      {"ZK_MEMORY_OUT_AFTER_OPENING", "/" + picture},
                      {"ZK_MEMORY_OUT_FROM", from},
                      {"ZK_PROCESSORS", "8"}});
            ASSERT_TRUE(run.finished);
            ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitMessage)
                << run.status << "\n" << run.err.substr(0, 4000);
            EXPECT_NE(run.out.find("\n5000: Out of memory.\n"), std::string::npos) << run.out;
        }
    }
#endif
}

// A script of millions of values under address spaces from too small for the host's own copy
// of it to too small for the chart: every one is answered "Out of memory." with the status of
// a message, never a code of the plug-in, another cause or the host's end. The limit applies to
// the host alone; under AddressSanitizer none can be set.
TEST_F(HostileAnswers, MemoryRunningOutWithALargeScript)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: an address-space limit "
                        "cannot be set under it (the test runs in builds without the sanitizer)";
    std::string script = "OpenDrawing(640;480)\nChartData(";
    for (int i = 0; i < 12000000; ++i)
        script += std::to_string(5 + i % 90) + " ";
    script += ")\nBarChart()\nCloseDrawing()\n";
    write("large.zkg", script);
    // The module's kept threads take address space of their own, one a processor.
    OnTwoProcessors const two;
    for (int megabytes : {150, 225, 275, 350}) {
        SCOPED_TRACE(std::to_string(megabytes) + " MB");
        HostRun const run = runHost({(folder() / "large.zkg").string()}, folder(), mRoot, rlim_t(megabytes) << 20);
        ASSERT_TRUE(run.finished);
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitMessage)
            << run.status << "\n" << run.err.substr(0, 4000);
        EXPECT_EQ(run.err.substr(0, run.err.find_last_not_of('\n') + 1), "Out of memory.");
    }
}

} // namespace
