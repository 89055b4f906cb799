// Relative names that share their first folder with a folder of the file system's root (var,
// etc, tmp, srv): a script in a temporary folder with such subfolders saves and reads through
// the host, under the default volume root, below a ZKGRAPH_VOLUME_ROOT of its own and outside
// one. Each name must end in the file it means, in the script's folder unless it names a volume
// for real, and nothing may appear or change anywhere else, the system's folders included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "zkAnsweredCode.h"
#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkgraph.h"

namespace zkHostilePaths {

namespace fs = std::filesystem;

using Environment = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string statement;   // between OpenDrawing and CloseDrawing; "@" stands for the unique name
    int code;                // 0: success
    std::string file;        // below the test's folder: the file the statement makes, "" for none
};

// A copy of what ChartDataRead read, by the chart's own data file.
std::string readAndCopy(std::string const& name)
{
    return "ChartDataRead(\"" + name + "\")\nChartDataWrite(\"copy.txt\";replace)\nBarChart()";
}

std::string textOf(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Paths : public zkHostCase {
protected:
    Paths() : zkHostCase("zkgraph_paths") {}
    void SetUp() override
    {
        zkHostCase::SetUp();
        mUnique = "zkgraph-paths-" + std::to_string(::getpid()) + "-" + mRoot.filename().string();
        for (char const* folder : {"plain/case/var", "plain/case/etc", "plain/case/tmp", "volumes/Disk/doc/var",
                                   "volumes/Disk/doc/tmp", "volumes/Disk/doc/etc", "volumes/Other"})
            fs::create_directories(mRoot / folder);
        // Data where a system file of the same name lies, to tell which of the two is read.
        for (char const* folder : {"plain/case", "volumes/Disk/doc"}) {
            std::ofstream(mRoot / folder / "etc" / "passwd") << "17\t23\t42\n";
            std::ofstream(mRoot / folder / "d.txt") << "17\t23\t42\n";
        }
    }
    void TearDown() override
    {
        for (fs::path const& system : systemPaths())
            fs::remove(system);
    }

    // Where a name that escaped into the system's folders would land.
    std::vector<fs::path> systemPaths() const
    {
        std::vector<fs::path> paths;
        for (char const* folder : {"/var", "/etc", "/tmp", "/srv", "/usr"})
            for (char const* extension : {".png", ".txt", ".bmp", ".jpg"})
                paths.push_back(fs::path(folder) / (mUnique + extension));
        return paths;
    }

    // Every file and folder below the test's folder but the host's own.
    std::set<std::string> listing() const
    {
        std::set<std::string> names;
        for (auto const& entry : fs::recursive_directory_iterator(mRoot)) {
            std::string const name = fs::relative(entry.path(), mRoot).string();
            if (name.rfind("pasteboard", 0) != 0 && name.rfind("home", 0) != 0 && name.rfind("run", 0) != 0 &&
                entry.path().filename() != "script.zkg")
                names.insert(name);
        }
        return names;
    }

    std::string withUnique(std::string text) const
    {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
            text.replace(at, 1, mUnique);
        return text;
    }

    // The host given the script by its name on the command line (as `zkgraph SCRIPT`, run in
    // `workingFolder`), rather than by --db and --call: the script in `scriptFolder` reads the
    // data file `name` and copies it beside itself.
    void expectScriptCopies(std::string const& scriptFolder, std::string const& name, std::string const& argument,
                            std::string const& workingFolder, Environment const& environment) const
    {
        std::ofstream(mRoot / scriptFolder / "script.zkg")
            << "OpenDrawing(300;200)\n" << readAndCopy(name) << "\nCloseDrawing()\n";
        HostRun const run = runHost({argument}, mRoot / workingFolder, mRoot, std::nullopt, environment);
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitOk) << run.err;
        EXPECT_EQ(textOf(mRoot / scriptFolder / "copy.txt").substr(0, 8), "17\t23\t42");
    }

    // Runs each case's statement in a script in `scriptFolder` (below the test's folder), the host
    // started there or in `workingFolder`, and checks where its file went.
    void runCases(std::string const& scriptFolder, std::vector<Case> const& cases, Environment const& environment,
                  std::optional<std::string> const& workingFolder = std::nullopt) const
    {
        fs::path const folder = mRoot / scriptFolder;
        for (Case const& c : cases) {
            std::string const statement = withUnique(c.statement);
            SCOPED_TRACE(statement);
            std::set<std::string> const before = listing();
            std::ofstream(folder / "script.zkg", std::ios::binary)
                << "OpenDrawing(300;200)\n" << statement << "\nCloseDrawing()\n";
            HostRun const run = runHost({"--db", (folder / "script.zkg").string(), "--call", "zkGR_GetErrorMessage",
                                         "013", "--call", "zkGR_DrawChart", "@" + (folder / "script.zkg").string()},
                                        workingFolder ? mRoot / *workingFolder : folder, mRoot, std::nullopt,
                                        environment);
            ASSERT_TRUE(run.finished);
            EXPECT_TRUE(endedAsAnswered(run.status, c.code)) << "status " << run.status << "\n" << run.err;
            EXPECT_EQ(answeredCode(run.out), std::optional<int>(c.code)) << run.out;
            for (fs::path const& system : systemPaths()) {
                EXPECT_FALSE(fs::exists(system)) << system << " was written";
                fs::remove(system);
            }
            std::set<std::string> expected = before;
            std::string const file = withUnique(c.file);
            if (!file.empty())
                expected.insert(file);
            EXPECT_EQ(listing(), expected);
            if (fs::path(file).filename() == "copy.txt") {
                EXPECT_EQ(textOf(mRoot / file).substr(0, 8), "17\t23\t42");
            }
            if (!file.empty())
                fs::remove(mRoot / file);
        }
    }

    std::string mUnique;
};

TEST_F(Paths, BelowTheFileSystemsRootSystemFolderNamesStayInTheScriptsFolder)
{
    // The script's folder is /tmp/zkgraph_paths_.../plain/case: its volume is "tmp", the one
    // first folder that still makes a name a full path.
    std::string const documentVolumePath = mRoot.relative_path().string() + "/plain/case";
    std::vector<Case> const cases = {
        {"SaveAsPNGFile(\"var/@.png\";replace)", 0, "plain/case/var/@.png"},
        {"SaveAsPNGFile(\"etc:@.png\";replace)", 0, "plain/case/etc/@.png"},
        {"SaveAsPNGFile(\"srv/@.png\";replace)", 4014, ""},
        {"SaveAsBMPFile(\"usr/@.bmp\";replace)", 4014, ""},
        {"ChartData(1 2)\nChartDataWrite(\"var/@.txt\";replace)\nBarChart()", 0, "plain/case/var/@.txt"},
        {"SaveAsPNGFile(\"" + documentVolumePath + "/tmp/@.png\";replace)", 0, "plain/case/tmp/@.png"},
        {"SaveAsPNGFile(\"/var/@.png\";replace)", 0, "plain/case/var/@.png"},
        {"SaveAsPNGFile(\"var/../../@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\"../@.png\";replace)", 4014, ""},
        {readAndCopy("etc/passwd"), 0, "plain/case/copy.txt"},
        {"ChartDataRead(\"etc/group\")\nBarChart()", 4000, ""},
    };
    runCases("plain/case", cases, {});
    expectScriptCopies("plain/case", "etc:passwd", "plain/case/script.zkg", "", {});
}

TEST_F(Paths, BelowAVolumeRootPlainNamesAndVolumePathsBothWork)
{
    Environment const environment{{"ZKGRAPH_VOLUME_ROOT", (mRoot / "volumes").string()}};
    std::vector<Case> const cases = {
        {"SaveAsPNGFile(\"@.png\";replace)", 0, "volumes/Disk/doc/@.png"},
        {"SaveAsJPGFile(\"/@.jpg\";replace)", 0, "volumes/Disk/doc/@.jpg"},
        {readAndCopy("d.txt"), 0, "volumes/Disk/doc/copy.txt"},
        {"SaveAsPNGFile(\"Disk/doc/@.png\";replace)", 0, "volumes/Disk/doc/@.png"},
        {"SaveAsPNGFile(\"Disk:doc:var:@.png\";replace)", 0, "volumes/Disk/doc/var/@.png"},
        {"SaveAsPNGFile(\"Other/@.png\";replace)", 0, "volumes/Other/@.png"},
        {"SaveAsPNGFile(\"var/@.png\";replace)", 0, "volumes/Disk/doc/var/@.png"},
        {"SaveAsPNGFile(\"tmp/@.png\";replace)", 0, "volumes/Disk/doc/tmp/@.png"},
        {"SaveAsPNGFile(\"srv/@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\"Disk/../../@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\"Disk/doc/../../../@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\"Other/../Disk/@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\":..:@.png\";replace)", 4002, ""},
        {"SaveAsPNGFile(\"/../@.png\";replace)", 4002, ""},
        {readAndCopy("etc/passwd"), 0, "volumes/Disk/doc/copy.txt"},
        {readAndCopy("Disk/doc/d.txt"), 0, "volumes/Disk/doc/copy.txt"},
    };
    runCases("volumes/Disk/doc", cases, environment);
    expectScriptCopies("volumes/Disk/doc", "d.txt", "script.zkg", "volumes/Disk/doc", environment);
}

// A script outside the volume root has no volume path: its names are completed in the working
// folder, where the host runs it, and a volume's name still leads below the root.
TEST_F(Paths, OutsideTheVolumeRootNamesLandInTheWorkingFolder)
{
    Environment const environment{{"ZKGRAPH_VOLUME_ROOT", (mRoot / "volumes").string()}};
    std::vector<Case> const cases = {
        {"SaveAsPNGFile(\"@.png\";replace)", 0, "plain/case/@.png"},
        {"SaveAsPNGFile(\"var/@.png\";replace)", 0, "plain/case/var/@.png"},
        {"SaveAsPNGFile(\"Other:@.png\";replace)", 0, "volumes/Other/@.png"},
        {readAndCopy("etc/passwd"), 0, "plain/case/copy.txt"},
        {readAndCopy("d.txt"), 0, "plain/case/copy.txt"},
        {"SaveAsPNGFile(\"../@.png\";replace)", 4014, ""},
    };
    runCases("plain/case", cases, environment);
}

// A script directly in the volume root lies in no volume, yet its names are completed beside
// it, wherever the host runs, and a volume's name still leads below the root.
TEST_F(Paths, AScriptDirectlyInTheVolumeRootSavesBesideItself)
{
    Environment const environment{{"ZKGRAPH_VOLUME_ROOT", (mRoot / "volumes").string()}};
    std::ofstream(mRoot / "volumes" / "d.txt") << "17\t23\t42\n";
    std::vector<Case> const cases = {
        {"SaveAsPNGFile(\"@.png\";replace)", 0, "volumes/@.png"},
        {"SaveAsJPGFile(\"/@.jpg\";replace)", 0, "volumes/@.jpg"},
        {readAndCopy("d.txt"), 0, "volumes/copy.txt"},
        {"SaveAsPNGFile(\"Other/@.png\";replace)", 0, "volumes/Other/@.png"},
        {"SaveAsPNGFile(\"Disk:doc:var:@.png\";replace)", 0, "volumes/Disk/doc/var/@.png"},
        {"SaveAsPNGFile(\"srv/@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\"../@.png\";replace)", 4014, ""},
        {"SaveAsPNGFile(\"Other/../../@.png\";replace)", 4014, ""},
    };
    runCases("volumes", cases, environment, "plain/case");
    expectScriptCopies("volumes", "d.txt", (mRoot / "volumes" / "script.zkg").string(), "plain/case", environment);
}

// A root that names no folder (a typing error, a file) holds no volumes, and every name would
// fall back to the working folder without a word: the host refuses the run, whatever it was
// asked to do, and writes nothing.
TEST_F(Paths, AVolumeRootThatIsNoFolderIsAUsageError)
{
    fs::create_symlink(mRoot / "plain" / "case" / "d.txt", mRoot / "file-link");
    std::ofstream(mRoot / "plain" / "case" / "script.zkg")
        << "OpenDrawing(300;200)\nSaveAsPNGFile(\"" << mUnique << ".png\";replace)\nCloseDrawing()\n";
    std::string const script = (mRoot / "plain" / "case" / "script.zkg").string();
    std::vector<std::vector<std::string>> const commands = {
        {script},
        {"--db", script, "--call", "zkGR_DrawChart", "@" + script},
        {"--call", "zkGR_GetVersion", "1"},
    };
    for (fs::path const& root : {mRoot / "volume", mRoot / "plain" / "case" / "d.txt", mRoot / "file-link"}) {
        for (std::vector<std::string> const& command : commands) {
            SCOPED_TRACE(root.string() + " for " + command.back());
            std::set<std::string> const before = listing();
            HostRun const run =
                runHost(command, mRoot / "plain" / "case", mRoot, std::nullopt, {{"ZKGRAPH_VOLUME_ROOT", root.string()}});
            ASSERT_TRUE(run.finished);
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitUsage) << run.status << "\n" << run.err;
            EXPECT_NE(run.err.find("ZKGRAPH_VOLUME_ROOT"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(root.string()), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(listing(), before);
        }
    }
}

}  // namespace zkHostilePaths
