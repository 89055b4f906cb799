#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>
#include <dlfcn.h>
#include <sys/stat.h>

#include "HostCalculator.h"
#include "HostOptions.h"
#include "HostRegistry.h"
#include "zkgraph.h"
#include "zkplatform/files.h"
#include "zkplatform/imageio.h"
#include "zkplatform/unfinished_files.h"

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult zkgraph(std::vector<std::string> args)
{
    args.insert(args.begin(), {"--plugin", ZK_PLUGIN_MODULE});
    std::ostringstream out;
    std::ostringstream err;
    int const status = zkgraphMain(args, ZK_HOST_EXECUTABLE, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines(std::string const& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

class TempFolder {
public:
    TempFolder()
    {
        mPath = fs::temp_directory_path() / ("zkgraph_test_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(++sCount));
        fs::create_directories(mPath);
    }
    ~TempFolder() { fs::remove_all(mPath); }
    fs::path file(std::string const& name, std::string const& content) const
    {
        std::ofstream(mPath / name, std::ios::binary) << content;
        return mPath / name;
    }
    fs::path const& path() const { return mPath; }

private:
    static inline int sCount = 0;
    fs::path mPath;
};

} // namespace

TEST(HostRegistry, LoadsTheModuleAndHoldsItsSevenFunctions)
{
    HostCalculator calculator;
    HostRegistry registry(calculator);
    std::string reason;
    ASSERT_TRUE(registry.load(ZK_PLUGIN_MODULE, reason)) << reason;
    ASSERT_EQ(registry.init(HostRegistry::Settings()), 51);
    struct Row {
        short id;
        char const* name;
        short minArgs;
        short maxArgs;
    };
    std::vector<Row> const expected = {
        {0, "zkGR_SetLanguage", 1, 1},     {1, "zkGR_GetVersion", 1, 1},
        {3, "zkGR_DrawChart", 1, 10},      {4, "zkGR_GetErrorMessage", 1, 1},
        {5, "zkGR_GetCFValue", 4, 5},      {6, "zkGR_GetMouse", 1, 1},
        {7, "zkGR_VersionAutoUpdate", 0, 0},
    };
    ASSERT_EQ(registry.functions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        HostRegistry::Function const& f = registry.functions()[i];
        EXPECT_EQ(f.pluginId.text(), "zkGR");
        EXPECT_EQ(f.id, expected[i].id);
        EXPECT_EQ(f.name, expected[i].name);
        EXPECT_EQ(f.prototype.rfind(f.name + "(", 0), 0u) << f.prototype;
        EXPECT_EQ(f.minArgs, expected[i].minArgs) << f.name;
        EXPECT_EQ(f.maxArgs, expected[i].maxArgs) << f.name;
        EXPECT_EQ(f.typeFlags, 0xFF00u) << f.name;
    }
    EXPECT_EQ(registry.getString(131, 1024).toUTF8().substr(0, 4), "zkGR");
    EXPECT_EQ(registry.getString(128, 8).toUTF8(), "") << "seven characters need nine units";
    EXPECT_EQ(registry.getString(128, 9).toUTF8(), "zkGRAPH");
    registry.shutdown();
    EXPECT_TRUE(registry.functions().empty());
    EXPECT_TRUE(registry.warnings().empty()) << registry.warnings().front();
}

// The modules the host loads export their entry alone: none answers the process's list of
// unfinished files in place of the program, whose list every copy of the files layer is to use.
TEST(HostRegistry, TheModulesExportTheirEntryAndNoListOfUnfinishedFiles)
{
    std::string const windows = (fs::path(ZK_HOST_EXECUTABLE).parent_path() / "zkgraph_windows.so").string();
    for (auto const& [module, entry] : {std::pair{std::string(ZK_PLUGIN_MODULE), "FMExternCallProc"},
                                        std::pair{windows, "zkgraphShowModalWindow"}}) {
        // Loaded as the host loads them: a module's threads may outlive its handle.
        void* const handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
        ASSERT_NE(handle, nullptr) << module << ": " << ::dlerror();
        EXPECT_NE(::dlsym(handle, entry), nullptr) << module;
        EXPECT_EQ(::dlsym(handle, zkplatform::kProcessListSymbol), nullptr) << module;
        ::dlclose(handle);
    }
}

TEST(HostRegistry, RefusedRegistrationLeavesNothingBehind)
{
    for (short refused : {0, 3, 7}) {
        HostCalculator calculator;
        HostRegistry registry(calculator);
        std::string reason;
        ASSERT_TRUE(registry.load(ZK_PLUGIN_MODULE, reason)) << reason;
        HostRegistry::Settings settings;
        settings.refusedIds = {refused};
        EXPECT_EQ(registry.init(settings), -1) << refused;
        EXPECT_TRUE(registry.functions().empty()) << refused;
        registry.shutdown();
        EXPECT_TRUE(registry.warnings().empty()) << refused;
    }
}

TEST(Zkgraph, CallsRunInOneSessionAndKeepTheirState)
{
    RunResult const r = zkgraph({"--call", "zkGR_GetVersion", "1", "--call", "zkGR_GetVersion", "-1", "--call",
                           "zkGR_GetVersion", "-2", "--call", "zkGR_SetLanguage", "1", "--call",
                           "zkGR_GetErrorMessage", "110", "--call", "zkGR_VersionAutoUpdate"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"zkGRAPH 3.4.6", "1 Pro 12.0", "Pro 12.0", "1", "0",
                                                      "03040600"}));
}

TEST(Zkgraph, MissingScriptInBothLanguagesAndEveryOptionForm)
{
    TempFolder folder;
    fs::path const script = folder.file("empty.zkg", "");
    RunResult const r = zkgraph({script.string()});
    EXPECT_EQ(r.status, kExitMessage);
    EXPECT_EQ(r.err, "Missing zkGRAPH script.\n");

    // With application type 4 the text becomes the last error instead of the result; a free
    // text is its own message whatever the language and the option text ask for.
    for (char const* language : {"0", "1"}) {
        for (char const* options : {"", "1", "003", "110", "103", "013>>"}) {
            RunResult const m = zkgraph({"--app-type", "4", "--call", "zkGR_SetLanguage", language, "--call",
                                         "zkGR_DrawChart", "", "--call", "zkGR_GetErrorMessage", options});
            EXPECT_EQ(m.status, kExitOk) << m.err;
            EXPECT_EQ(lines(m.out), (std::vector<std::string>{language, "", "Missing zkGRAPH script."}))
                << language << " " << options;
        }
    }
}

TEST(Zkgraph, CommandLineErrors)
{
    struct Case {
        char const* name;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    std::vector<Case> const cases = {
        {"too few arguments", {"--call", "zkGR_SetLanguage"}, kExitUsage, "takes 1 to 1 arguments, not 0"},
        {"too many arguments", {"--call", "zkGR_GetCFValue", "1", "1", "1", "1", "1", "1"}, kExitUsage, "not 6"},
        {"unknown function", {"--call", "zkGR_Nothing"}, kExitUsage, "no function zkGR_Nothing"},
        {"refused registration", {"--refuse-register", "5", "--call", "zkGR_GetVersion", "1"}, kExitInitRefused,
         "refused to start"},
        {"old host", {"--ext-version", "49", "--info"}, kExitInitRefused, "init answered -1"},
        {"missing file", {"--call", "zkGR_DrawChart", "@/nonexistent/x.zkg"}, kExitInputOutput,
         "zkgraph: /nonexistent/x.zkg: no such file\n"},
        {"missing module", {"--plugin", "/nonexistent/zkGRAPH.so", "--info"}, kExitInitRefused, "nonexistent"},
        {"short window", {"--window", "1,2", "--info"}, kExitUsage, "--window needs"},
        {"script and calls", {"a.zkg", "--call", "zkGR_GetVersion", "1"}, kExitUsage, "not both"},
    };
    for (Case const& c : cases) {
        RunResult const r = zkgraph(c.args);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << ": " << r.err;
    }
}

// A command line the host cannot run is told in one line and followed by the usage line, with
// nothing run; a number is taken only within the range of what it sets.
TEST(Zkgraph, UsageErrorsEndWithTheUsageLine)
{
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    std::vector<Case> const cases = {
        {{"--frobnicate", "--info"}, "unknown option --frobnicate"},
        // A one-dash word is no script's name, nor a container's after the script.
        {{"-v"}, "unknown option -v"},
        {{"-x", "--info"}, "unknown option -x"},
        {{"chart.zkg", "-v"}, "unknown option -v"},
        {{"--info", "--out"}, "--out needs a value"},
        {{"--buffer"}, "--buffer needs a value"},
        {{"--call"}, "--call needs a function name"},
        {{}, "nothing to do: give a script, --call, --info or --prefs"},
        {{"--buffer", "-1", "--info"}, "--buffer -1 is out of range (1 to 16777216)"},
        {{"--buffer", "0", "--info"}, "--buffer 0 is out of range (1 to 16777216)"},
        {{"--buffer", "16777217", "--info"}, "--buffer 16777217 is out of range (1 to 16777216)"},
        {{"--buffer", "99999999999999999999", "--info"}, "--buffer 99999999999999999999 is out of range"},
        {{"--buffer", "12k", "--info"}, "--buffer needs a whole number, not \"12k\""},
        {{"--buffer", "", "--info"}, "--buffer needs a whole number, not \"\""},
        {{"--app-type", "256", "--info"}, "--app-type 256 is out of range (0 to 255)"},
        {{"--app-type", "-1", "--info"}, "--app-type -1 is out of range (0 to 255)"},
        {{"--ext-version", "32768", "--info"}, "--ext-version 32768 is out of range (-32768 to 32767)"},
        {{"--refuse-register", "-32769", "--info"}, "--refuse-register -32769 is out of range (-32768 to 32767)"},
        {{"--window", "0,0,100,2147483648,560", "--info"}, "--window 2147483648 is out of range"},
        {{"--window", "0,0,100,600,560,", "--info"}, "--window needs LEFT,TOP,ZOOM,HEIGHT,CONTENTHEIGHT"},
        {{"--mouse", "-2147483649,5", "--info"}, "--mouse -2147483649 is out of range"},
        {{"--mouse", "5", "--info"}, "--mouse needs X,Y"},
    };
    for (Case const& c : cases) {
        RunResult const r = zkgraph(c.args);
        EXPECT_EQ(r.status, kExitUsage) << c.reason;
        EXPECT_EQ(r.out, "") << c.reason;
        std::vector<std::string> const err = lines(r.err);
        ASSERT_EQ(err.size(), 2u) << r.err;
        EXPECT_EQ(err[0].rfind("zkgraph: " + c.reason, 0), 0u) << r.err;
        EXPECT_EQ(err[1], kHostUsageLine);
    }
    // The ends of every range are taken (an interface version the plug-in does not know makes
    // it refuse to start, which is the plug-in's answer, not the command line's).
    for (std::vector<std::string> const& args :
         {std::vector<std::string>{"--buffer", "16777216", "--app-type", "255", "--refuse-register", "-32768"},
          std::vector<std::string>{"--buffer", "1", "--app-type", "0", "--refuse-register", "32767"},
          std::vector<std::string>{"--window", "-2147483648,2147483647,100,600,560", "--mouse", "2147483647,-2147483648"}}) {
        std::vector<std::string> call = args;
        call.insert(call.end(), {"--info"});
        RunResult const r = zkgraph(call);
        EXPECT_EQ(r.status, kExitOk) << args[0] << ": " << r.err;
    }
    for (char const* version : {"-32768", "32767"}) {
        RunResult const r = zkgraph({"--ext-version", version, "--info"});
        EXPECT_EQ(r.status, kExitInitRefused) << version << ": " << r.err;
    }
}

TEST(Zkgraph, HelpNamesEveryOptionOnALineOfItsOwn)
{
    RunResult const r = zkgraph({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> const out = lines(r.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0], kHostUsageLine);
    std::vector<std::string> const options = {"--out DIR", "--call NAME [ARG ...]", "--info", "--prefs OUT.png",
                                              "--db FILE", "--window L,T,ZOOM,H,CH", "--mouse X,Y",
                                              "--fm-version TEXT", "--ext-version N", "--app-type N", "--buffer N",
                                              "--refuse-register ID", "--plugin MODULE", "--help", "--version"};
    for (std::string const& option : options) {
        auto const line = std::find_if(out.begin(), out.end(),
                                       [&](std::string const& l) { return l.rfind("  " + option + " ", 0) == 0; });
        ASSERT_NE(line, out.end()) << option << "\n" << r.out;
        EXPECT_GT(line->size(), 32u) << "a line that says what " << option << " does";
        EXPECT_LE(line->size(), 100u) << *line;
    }
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](std::string const& l) { return l.rfind("  --", 0) == 0; }),
              long(options.size()))
        << r.out;
    // -h is --help; asked for among other arguments, the help is all that is done.
    for (std::vector<std::string> const& args : {std::vector<std::string>{"-h"},
                                                 std::vector<std::string>{"/nonexistent/x.zkg", "--help"},
                                                 std::vector<std::string>{"/nonexistent/x.zkg", "-h", "--info"}}) {
        RunResult const among = zkgraph(args);
        EXPECT_EQ(among.status, kExitOk) << args[0] << ": " << among.err;
        EXPECT_EQ(among.out, r.out) << args[0];
    }
}

TEST(Zkgraph, VersionIsThePluginsVersion)
{
    RunResult const r = zkgraph({"--version"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, "zkgraph 3.4.6\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(zkgraph({"--plugin", "/nonexistent/zkGRAPH.so", "--version"}).status, kExitInitRefused);
}

TEST(Zkgraph, InfoListsTheStrings)
{
    RunResult const r = zkgraph({"--info"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::vector<std::string> const out = lines(r.out);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0], "128 zkGRAPH");
    EXPECT_EQ(out[5].rfind("105 zkGR_DrawChart(", 0), 0u);
    EXPECT_EQ(out[9], "109 zkGR_VersionAutoUpdate()");
}

TEST(Zkgraph, ExecutableRunsAsAChildProcess)
{
    std::string const command = std::string(ZK_HOST_EXECUTABLE) + " --call zkGR_GetVersion 2 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    std::string out;
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(out, "3.4.6\n");
}

TEST(Zkgraph, ScriptErrorIsPrintedAndReadableAgain)
{
    TempFolder folder;
    fs::path const script = folder.file("bad.zkg", "NoSuchStatement(1;2)\n");
    RunResult const draw = zkgraph({script.string()});
    EXPECT_EQ(draw.status, kExitMessage);
    ASSERT_FALSE(draw.err.empty());
    EXPECT_EQ(draw.err.find('\r'), std::string::npos) << "printed with LF line ends";

    for (char const* language : {"0", "1"}) {
        RunResult const calls =
            zkgraph({"--db", script.string(), "--call", "zkGR_SetLanguage", language, "--call", "zkGR_DrawChart",
                     "@" + script.string(), "--call", "zkGR_GetErrorMessage", "103"});
        EXPECT_EQ(calls.status, kExitMessage) << "as the script's own run: " << calls.err;
        std::string const out = calls.out;
        std::size_t const second = out.find('\n') + 1;
        std::string const drawn = out.substr(second, out.size() - second);
        // The drawing's message and the message read back afterwards are the same text.
        std::size_t const half = drawn.size() / 2;
        EXPECT_EQ(drawn.substr(0, half), drawn.substr(half)) << language << ": " << out;
        if (std::string(language) == "0") {
            EXPECT_EQ(drawn.substr(0, half), draw.err) << "the default mode prints the same message";
        }
    }
}

// A refused value of a data file is repeated as an excerpt shows a piece of the script: a word
// of a megabyte by its two ends, its escape sequence and bell as the script writes them, to
// the terminal and to a host that calls the drawing alike.
TEST(Zkgraph, ARefusedDataValueIsShownCutAndEscaped)
{
    TempFolder folder;
    std::string const word = "\x1b[31m" + std::string(1000000, 'w') + "\a";
    folder.file("values.txt", "1 " + word + " 3\n");
    fs::path const script =
        folder.file("chart.zkg", "OpenDrawing(300;200)\nChartDataRead(\"values.txt\")\nBarChart()\nCloseDrawing()\n");
    std::string const message = "ChartData(): Invalid value.\nSeries 1, Element 2: \\x1b[31m" + std::string(45, 'w') +
                                " ... " + std::string(49, 'w') + "\\x07\n";
    RunResult const drawn = zkgraph({script.string()});
    EXPECT_EQ(drawn.status, kExitMessage);
    EXPECT_EQ(drawn.err, message + "\n");
    RunResult const called = zkgraph({"--db", script.string(), "--call", "zkGR_DrawChart", "@" + script.string()});
    EXPECT_EQ(called.status, kExitMessage);
    EXPECT_EQ(called.out, message + "\n");
}

// With nothing on the clipboard, a picture statement that names the clipboard stops with the
// clipboard's own error in either language; a picture statement that names no source draws
// nothing and succeeds. Neither is an allocation failure.
TEST(Zkgraph, AnEmptyClipboardIsAClipboardErrorInBothLanguages)
{
    TempFolder folder;
    fs::create_directories(folder.path() / "clipboard");
    setenv("ZKGRAPH_PASTEBOARD", (folder.path() / "clipboard").c_str(), 1);
    struct Case {
        char const* language;
        char const* message;
    } const cases[] = {
        {"0", "Line 2: Function \"AddPicture\": Clipboard error."},
        {"1", "Zeile 2: Funktion \"AddPicture\": Fehler in der Zwischenablage."},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.language);
        RunResult const named = zkgraph({"--call", "zkGR_SetLanguage", c.language, "--call", "zkGR_DrawChart",
                                         "OpenDrawing(300;200)\nAddPicture(100;150;;;clipboard)\nCloseDrawing()",
                                         "--call", "zkGR_GetErrorMessage", "113"});
        EXPECT_EQ(named.status, kExitMessage) << named.err;
        std::vector<std::string> const out = lines(named.out);
        ASSERT_GE(out.size(), 4u) << named.out;
        EXPECT_EQ(out[1], c.message);
        EXPECT_EQ(out[3], std::string("1150: ") + c.message);

        RunResult const unnamed = zkgraph({"--call", "zkGR_SetLanguage", c.language, "--call", "zkGR_DrawChart",
                                           "OpenDrawing(300;200)\nAddPicture(100;100)\nCloseDrawing()",
                                           "--call", "zkGR_GetErrorMessage", "113"});
        EXPECT_EQ(unnamed.status, kExitOk) << unnamed.err;
        EXPECT_NE(unnamed.out.find("SIZE 300 200"), std::string::npos) << unnamed.out;
        EXPECT_EQ(lines(unnamed.out).back(), "0") << "no error to read back";
    }
    unsetenv("ZKGRAPH_PASTEBOARD");
}

// Path data that a drawn path refuses stop a clip of the same data with the same message, and
// the script saves nothing: a code short of its numbers, or a code that is none, is the path's
// error for both, not an allocation failure.
TEST(Zkgraph, BadPathDataIsAPathErrorForTheDrawnPathAndTheClipAlike)
{
    struct Case {
        char const* data;
        bool drawn;
    } const cases[] = {
        {"2 10 10 3 50 50 1", true},
        {"2 10", false},
        {"2 10 10 3 50", false},
        {"2 10 10 4 1 2 3", false},
        {"2 10 10 5 1 2 3 4 5", false},
        {"2 10 10 6 1 2 3 4 5 1", false},
        {"1 9 10 10", false},
        {"0 10 10", false},
        {"2 10 10 -3 50 50", false},
    };
    for (char const* statement : {"AddPath(", "AddClipPath(;"}) {
        for (Case const& c : cases) {
            SCOPED_TRACE(std::string(statement) + c.data + ")");
            TempFolder folder;
            fs::path const script =
                folder.file("path.zkg", std::string("OpenDrawing(300;200)\n") + statement + c.data +
                                            ")\nAddRect(0;0;100;100)\nSaveAsPNGFile(\"out.png\")\nCloseDrawing()\n");
            RunResult const r = zkgraph({script.string()});
            EXPECT_EQ(r.status, c.drawn ? kExitOk : kExitMessage) << r.err;
            EXPECT_EQ(r.err, c.drawn ? "" : "Path error.\n\n");
            EXPECT_EQ(fs::exists(folder.path() / "out.png"), c.drawn);
        }
    }
}

TEST(Zkgraph, BlankScriptDrawsNothingAndSucceeds)
{
    TempFolder folder;
    fs::path const script = folder.file("blank.zkg", "  \n");
    RunResult const r = zkgraph({script.string()});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(Zkgraph, ContainerEntriesBecomeFilesInTheFolderGiven)
{
    TempFolder folder;
    zkplatform::ContainerData data;
    data.add(zkplatform::TypeCode::fromText("PDF "), 4, "%PDF");
    data.add(zkplatform::TypeCode::fromText("JPEG"), 2, "j1");
    data.add(zkplatform::TypeCode::fromText("JPEG"), 3, "j22");
    data.addSIZEData(400, 300);
    data.addFNAMData(zkplatform::HostText(u"chart"));
    std::ofstream(folder.path() / "bar.pdf", std::ios::binary) << "the last chart's longer PDF";
    std::ostringstream out;
    zkgraphWriteContainer(data, folder.path(), "bar", out);
    EXPECT_EQ(lines(out.str()), (std::vector<std::string>{"PDF  4 bar.pdf", "JPEG 2 bar.jpg", "JPEG 3 bar-2.jpg",
                                                          "SIZE 400 300", "FNAM chart"}));
    auto content = [&](char const* name) {
        std::ifstream in(folder.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(content("bar.pdf"), "%PDF");
    EXPECT_EQ(content("bar-2.jpg"), "j22");
    EXPECT_FALSE(fs::exists(folder.path() / "bar.SIZE"));

    // A file that cannot be written is reported, and what had the name stays.
    fs::remove(folder.path() / "bar.jpg");
    fs::create_directories(folder.path() / "bar.jpg" / "kept");
    EXPECT_THROW(zkgraphWriteContainer(data, folder.path(), "bar", out), HostFileError);
    EXPECT_TRUE(fs::is_directory(folder.path() / "bar.jpg" / "kept"));
    EXPECT_EQ(content("bar.pdf"), "%PDF");
}

namespace {

std::vector<std::string> namesIn(fs::path const& folder)
{
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string contentOf(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Saves its own JPEG (of low quality, so that it differs from the host's) beside a file of
// the name the host's PDF would take.
fs::path scriptBesideANote(TempFolder const& folder)
{
    folder.file("chart.pdf", "notes of mine");
    return folder.file("chart.zkg", "OpenDrawing(300;200)\nChartData(1 2 3)\nBarChart()\n"
                                    "SaveAsJPGFile(\"chart.jpg\";replace;\"????\";low)\nCloseDrawing()\n");
}

} // namespace

// Without --out the host writes none of the pictures the drawing call answers: it lists them,
// and every file beside the script is the user's or the script's own.
TEST(Zkgraph, WithoutOutTheContainerIsListedAndNothingIsWritten)
{
    TempFolder folder;
    fs::path const script = scriptBesideANote(folder);
    RunResult const r = zkgraph({script.string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::vector<std::string> const out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    EXPECT_EQ(out[0].rfind("PDF  ", 0), 0u) << r.out;
    EXPECT_EQ(out[1].rfind("JPEG ", 0), 0u) << r.out;
    EXPECT_EQ(out[2], "SIZE 300 200");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"chart.jpg", "chart.pdf", "chart.zkg"}));
    EXPECT_EQ(contentOf(folder.path() / "chart.pdf"), "notes of mine");
    EXPECT_NE(std::to_string(fs::file_size(folder.path() / "chart.jpg")), out[1].substr(5))
        << "the script's own JPEG, not the host's";
}

// With --out the pictures go into that folder under the script's name, replacing the host's
// output of an earlier run there; the script's folder keeps what it had.
TEST(Zkgraph, WithOutThePicturesGoIntoThatFolder)
{
    TempFolder folder;
    fs::path const script = scriptBesideANote(folder);
    fs::path const pictures = folder.path() / "pictures";
    fs::create_directories(pictures);
    for (int run = 0; run < 2; ++run) {
        RunResult const r = zkgraph({"--out", pictures.string(), script.string()});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        std::vector<std::string> const out = lines(r.out);
        ASSERT_EQ(out.size(), 3u) << r.out;
        EXPECT_TRUE(out[0].rfind("PDF  ", 0) == 0 && out[0].ends_with(" chart.pdf")) << r.out;
        EXPECT_TRUE(out[1].rfind("JPEG ", 0) == 0 && out[1].ends_with(" chart.jpg")) << r.out;
        EXPECT_EQ(namesIn(pictures), (std::vector<std::string>{"chart.jpg", "chart.pdf"}));
        EXPECT_EQ(contentOf(pictures / "chart.pdf").substr(0, 5), "%PDF-");
        zkplatform::RgbaImage jpeg;
        EXPECT_EQ(zkplatform::decodeImageFile((pictures / "chart.jpg").string(), jpeg), zkplatform::kImageOk);
        EXPECT_EQ(jpeg.width, 300);
    }
    EXPECT_EQ(contentOf(folder.path() / "chart.pdf"), "notes of mine");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"chart.jpg", "chart.pdf", "chart.zkg", "pictures"}));
}

// A drawing called by --call writes its pictures with --out as a script's drawing does: under
// its @FILE's name, "chart" for a script given as text; a second drawing of the same name in
// the run numbers on, the other calls' results are printed as they are without --out.
TEST(Zkgraph, WithOutTheDrawingsOfCallsWriteTheirPictures)
{
    TempFolder folder;
    fs::path const script = folder.file("ct.zkg", "OpenDrawing(300;200)\nChartData(1 2 3)\nBarChart()\nCloseDrawing()\n");
    fs::path const pictures = folder.path() / "ret";
    fs::create_directories(pictures);
    RunResult const r =
        zkgraph({"--out", pictures.string(), "--call", "zkGR_DrawChart", "@" + script.string(), "--call",
                 "zkGR_GetVersion", "2", "--call", "zkGR_DrawChart", "@" + script.string(), "--call", "zkGR_DrawChart",
                 "OpenDrawing(40;30) CloseDrawing()"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::vector<std::string> const out = lines(r.out);
    ASSERT_EQ(out.size(), 10u) << r.out;
    EXPECT_TRUE(out[0].rfind("PDF  ", 0) == 0 && out[0].ends_with(" ct.pdf")) << r.out;
    EXPECT_TRUE(out[1].rfind("JPEG ", 0) == 0 && out[1].ends_with(" ct.jpg")) << r.out;
    EXPECT_EQ(out[2], "SIZE 300 200");
    EXPECT_EQ(out[3], "3.4.6");
    EXPECT_TRUE(out[4].ends_with(" ct-2.pdf") && out[5].ends_with(" ct-2.jpg")) << r.out;
    EXPECT_TRUE(out[7].ends_with(" chart.pdf") && out[8].ends_with(" chart.jpg")) << r.out;
    EXPECT_EQ(namesIn(pictures), (std::vector<std::string>{"chart.jpg", "chart.pdf", "ct-2.jpg", "ct-2.pdf", "ct.jpg",
                                                          "ct.pdf"}));
    zkplatform::RgbaImage jpeg;
    EXPECT_EQ(zkplatform::decodeImageFile((pictures / "chart.jpg").string(), jpeg), zkplatform::kImageOk);
    EXPECT_EQ(jpeg.width, 40);
    EXPECT_EQ(contentOf(pictures / "ct.pdf").substr(0, 5), "%PDF-");
}

// A name from the command line that holds what a terminal takes for a command (ESC ] 0 ; ...
// BEL retitles it, ESC [ 2 J clears it, U+009B is the 8-bit form of ESC [) reaches it with its
// control characters shown as \xHH, as the engine's messages show them.
TEST(Zkgraph, NamesFromTheCommandLineReachTheTerminalWithTheirControlsEscaped)
{
    TempFolder folder;
    std::string const base = folder.path().string();
    fs::path const script = folder.file("c.zkg", "OpenDrawing(30;20)\nCloseDrawing()\n");
    struct {
        std::vector<std::string> args;
        std::string firstLine;
    } const cases[] = {
        {{base + "/\x1b]0;owned\x07.zkg"}, "zkgraph: " + base + "/\\x1b]0;owned\\x07.zkg: no such file"},
        {{"--call", "zk\x1b[2J"}, "zkgraph: no function zk\\x1b[2J"},
        {{"--call", "zkGR_GetVersion\x1b[2J", "1"}, "zkgraph: no function zkGR_GetVersion\\x1b[2J"},
        {{"--call", "zkGR_DrawChart", "@" + base + "/\x1b[2J.zkg"}, "zkgraph: " + base + "/\\x1b[2J.zkg: no such file"},
        {{"--out", base + "/\xc2\x9b" "2J", script.string()}, "zkgraph: --out " + base + "/\\x9b2J: no such folder"},
        {{"--\x1b[2J"}, "zkgraph: unknown option --\\x1b[2J"},
    };
    for (auto const& c : cases) {
        RunResult const r = zkgraph(c.args);
        EXPECT_NE(r.status, kExitOk);
        std::vector<std::string> const err = lines(r.err);
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err.front(), c.firstLine);
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    }
}

// The list that --out prints names the pictures as the script's name gives them, escaped as
// the messages are; the files take the name's own bytes.
TEST(Zkgraph, TheOutListShowsTheScriptsNameEscaped)
{
    TempFolder folder;
    fs::path const script =
        folder.file("t\x1b]0;owned\x07.zkg", "OpenDrawing(300;200)\nChartData(1 2 3)\nBarChart()\nCloseDrawing()\n");
    fs::path const pictures = folder.path() / "pictures";
    fs::create_directories(pictures);
    RunResult const r = zkgraph({"--out", pictures.string(), script.string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::vector<std::string> const out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    EXPECT_TRUE(out[0].ends_with(" t\\x1b]0;owned\\x07.pdf")) << out[0];
    EXPECT_TRUE(out[1].ends_with(" t\\x1b]0;owned\\x07.jpg")) << out[1];
    EXPECT_EQ(namesIn(pictures), (std::vector<std::string>{"t\x1b]0;owned\x07.jpg", "t\x1b]0;owned\x07.pdf"}));
}

// A picture that --out cannot write names why.
TEST(Zkgraph, AnOutPictureThatCannotBeWrittenSaysWhy)
{
    TempFolder folder;
    fs::path const script = folder.file("chart.zkg", "OpenDrawing(30;20)\nCloseDrawing()\n");
    fs::path const pictures = folder.path() / "pictures";
    fs::create_directories(pictures / "chart.pdf");
    ASSERT_EQ(::mkfifo((pictures / "chart.jpg").c_str(), 0600), 0);
    RunResult const r = zkgraph({"--out", pictures.string(), script.string()});
    EXPECT_EQ(r.status, kExitInputOutput);
    EXPECT_EQ(r.err, "zkgraph: " + (pictures / "chart.pdf").string() + ": cannot be written (Is a directory)\n");
    fs::remove(pictures / "chart.pdf");
    RunResult const again = zkgraph({"--out", pictures.string(), script.string()});
    EXPECT_EQ(again.status, kExitInputOutput);
    EXPECT_EQ(again.err, "zkgraph: " + (pictures / "chart.jpg").string() + ": cannot be written (not a regular file)\n");
    EXPECT_TRUE(fs::is_fifo(pictures / "chart.jpg"));
}

// --out is looked at before the script runs: a folder the host cannot write into ends the run
// with status 5 and nothing done (the script's own save is not made either). So does a picture
// that cannot be written there.
TEST(Zkgraph, OutIsAWritableFolderOrNothingRuns)
{
    TempFolder folder;
    fs::path const script = folder.file("chart.zkg", "OpenDrawing(30;20)\nSaveAsPNGFile(\"own.png\")\nCloseDrawing()\n");
    folder.file("a-file", "");
    fs::create_directories(folder.path() / "closed");
    fs::permissions(folder.path() / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        std::string out;
        std::string message;
    };
    std::vector<Case> cases = {
        {(folder.path() / "missing").string(), "no such folder"},
        {(folder.path() / "a-file").string(), "not a folder"},
    };
    if (::geteuid() != 0)  // the superuser may write into any folder
        cases.push_back({(folder.path() / "closed").string(), "a folder the host may not write into"});
    for (Case const& c : cases) {
        RunResult const r = zkgraph({"--out", c.out, script.string()});
        EXPECT_EQ(r.status, kExitInputOutput) << c.out;
        EXPECT_EQ(r.err, "zkgraph: --out " + c.out + ": " + c.message + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(folder.path() / "own.png")) << c.out;
    }

    fs::create_directories(folder.path() / "taken" / "chart.jpg");
    RunResult const r = zkgraph({"--out", (folder.path() / "taken").string(), script.string()});
    EXPECT_EQ(r.status, kExitInputOutput);
    EXPECT_NE(r.err.find("chart.jpg: cannot be written"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken" / "chart.jpg"));
}

TEST(HostCalculator, FixedTableAndNothingElse)
{
    HostCalculator calculator;
    calculator.setDatabasePath("/home/u/ex/bar.zkg");
    calculator.setVersion("Pro 11.0");
    HostCalculator::Window window;
    window.top = 22;
    calculator.setWindow(window);
    struct Case {
        char const* expression;
        short code;
        char const* text;
    };
    std::vector<Case> const cases = {
        {"Get(FilePath)", 0, "file:/home/u/ex/bar.zkg"},
        {"Get(SystemLanguage)", 0, "English"},
        {"Get(ApplicationVersion)", 0, "Pro 11.0"},
        {"Get(WindowLeft)", 0, "0"},
        {"Get(WindowTop)", 0, "22"},
        {"Get(WindowZoomLevel)", 0, "100"},
        {"Get(WindowHeight)", 0, "600"},
        {"Get(WindowContentHeight)", 0, "560"},
        {"Get(StatusAreaState)", 0, "0"},
        {"Get ( FilePath )", zkplatform::kHostUnknownCalculation, ""},
        {"Left(\"abc\";1)", zkplatform::kHostUnknownCalculation, ""},
    };
    for (Case const& c : cases) {
        zkplatform::HostData result;
        EXPECT_EQ(calculator.evaluate(zkplatform::HostText::fromUTF8(c.expression), result), c.code) << c.expression;
        EXPECT_EQ(result.getAsText().toUTF8(), c.text) << c.expression;
    }
    HostCalculator noDatabase;
    zkplatform::HostData result;
    EXPECT_EQ(noDatabase.evaluate(zkplatform::HostText(u"Get(FilePath)"), result), zkplatform::kHostUnknownCalculation);

    // Without a window its calculations fail and it has no mouse position.
    calculator.removeWindow();
    EXPECT_EQ(calculator.evaluate(zkplatform::HostText(u"Get(WindowTop)"), result), zkplatform::kHostUnknownCalculation);
    int16_t h = 0;
    int16_t v = 0;
    EXPECT_FALSE(calculator.windowMouse(h, v));
}

// The database's path is its volume path, so that the plug-in finds the document folder below
// the volume root; below no volume the path is unknown, as for a database on a server.
TEST(HostCalculator, TheFilePathIsTheDatabasesVolumePath)
{
    struct Case {
        char const* root;
        char const* database;
        short code;
        char const* text;
    };
    Case const cases[] = {
        {"", "/home/u/ex/bar.zkg", 0, "file:/home/u/ex/bar.zkg"},
        {"/srv/volumes", "/srv/volumes/Disk/doc/bar.zkg", 0, "file:/Disk/doc/bar.zkg"},
        {"/srv/volumes/", "/srv/volumes/Disk/../Disk/doc/bar.zkg", 0, "file:/Disk/doc/bar.zkg"},
        {"/srv/volumes", "/home/u/ex/bar.zkg", zkplatform::kHostUnknownCalculation, ""},
        {"/srv/volumes", "/srv/volumes-2/Disk/bar.zkg", zkplatform::kHostUnknownCalculation, ""},
    };
    for (Case const& c : cases) {
        zkplatform::setVolumeRoot(c.root);
        HostCalculator calculator;
        calculator.setDatabasePath(c.database);
        zkplatform::HostData result;
        EXPECT_EQ(calculator.evaluate(zkplatform::HostText(u"Get(FilePath)"), result), c.code) << c.database;
        EXPECT_EQ(result.getAsText().toUTF8(), c.text) << c.database;
    }
    zkplatform::setVolumeRoot("");
}

// The host's preferences call opens the plug-in's window; zkgraph, which has no screen, draws
// it once into a picture: the window's 460 x 230 pixels, its dark picture with the light field
// at the bottom right. A drawing call can follow in the same run.
TEST(Zkgraph, ThePreferencesWindowIsDrawnIntoAPicture)
{
    std::filesystem::path const picture =
        std::filesystem::temp_directory_path() / ("zkgraph_prefs_" + std::to_string(::getpid()) + ".png");
    RunResult const r = zkgraph({"--prefs", picture.string(), "--call", "zkGR_GetVersion", "1"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"preferences " + picture.string(), "zkGRAPH 3.4.6"}));
    zkplatform::RgbaImage window;
    ASSERT_EQ(zkplatform::decodeImageFile(picture.string(), window), zkplatform::kImageOk);
    std::filesystem::remove(picture);
    EXPECT_EQ(window.width, 460);
    EXPECT_EQ(window.height, 230);
    auto const red = [&](int x, int y) { return int(window.pixels[(std::size_t(y) * 460 + std::size_t(x)) * 4]); };
    EXPECT_LT(red(100, 100), 80);
    EXPECT_GT(red(450, 225), 200);
    EXPECT_EQ(zkgraph({"--prefs"}).status, kExitUsage);
}

// The mouse over a drawn chart, as the host's layout sees it: the screen position less the
// window's place, title and header, at 100 percent zoom, for each host version; none without
// a window.
TEST(Zkgraph, TheMousePositionIsAnsweredInLayoutCoordinates)
{
    struct Case {
        char const* version;
        char const* window;
        char const* answer;
    };
    Case const cases[] = {
        {"Pro 12.0", "100,50,100,600,560", "(x=419; y=250)"},  // header 40 less the toolbar's 37
        {"Pro 11.0", "100,50,200,600,560", "(x=210; y=125)"},  // at 200 percent
        {"Pro 10.0", "100,50,100,600,560", "(x=419; y=253)"},  // in the window's content
        {"Pro 9.0", "100,50,50,600,560", "(x=838; y=506)"},    // at 50 percent
        {"Pro 12.0", "none", ""},
        {"Pro 9.0", "none", ""},
    };
    for (Case const& c : cases) {
        RunResult const r = zkgraph({"--fm-version", c.version, "--window", c.window, "--mouse", "519,347", "--call",
                                     "zkGR_DrawChart", "OpenDrawing(300;200) ChartData(1 2 3) BarChart() CloseDrawing()",
                                     "--call", "zkGR_GetMouse", "(x=%1; y=%2)"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        std::vector<std::string> const out = lines(r.out);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), c.answer) << c.version << " " << c.window;
    }
    EXPECT_EQ(zkgraph({"--mouse", "5"}).status, kExitUsage);
}

// The x/y scatter example with a fitted line per car: the host reads back the coefficient of
// determination, the constant and the slope of each least-squares line.
TEST(Zkgraph, TheScatterChartExampleHandsItsFittedLinesToTheHost)
{
    TempFolder folder;
    std::ifstream example(fs::path(ZK_SOURCE_DIR) / "examples" / "scatter2d.zkg", std::ios::binary);
    fs::path const script = folder.file(
        "scatter2d.zkg",
        std::string((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>()));
    std::vector<std::string> args = {"--db", script.string(), "--call", "zkGR_DrawChart",
                                     "@" + script.string()};
    for (char const* series : {"1", "2"})
        for (char const* index : {"1", "2", "3"})
            args.insert(args.end(), {"--call", "zkGR_GetCFValue", "1", series, "1", index});
    RunResult const r = zkgraph(args);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::vector<std::string> const out = lines(r.out);
    ASSERT_GE(out.size(), 6u) << r.out;
    // Computed from the example's data apart from the engine.
    double const expected[6] = {0.995428, 3.191111, 0.044833, 0.994356, 3.524444, 0.0565};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NEAR(std::stod(out[out.size() - 6 + k]), expected[k], 1e-5) << k;
    EXPECT_TRUE(fs::exists(folder.path() / "scatter2d.png"));
    EXPECT_TRUE(fs::exists(folder.path() / "scatter2d.pdf"));
}

// A drawing with the line of a named series, then the host's questions about that line: the
// correlation value, the constant and the slope.
TEST(Zkgraph, CurveFittingsOfTheDrawingAreReadBack)
{
    TempFolder folder;
    fs::path const script = folder.file(
        "line.zkg", "OpenDrawing(400;300)\nChartData(2 4 6;6 5 1)\nBarChart()\nCurveFitting(1;linear)\n"
                    "CloseDrawing()\n");
    RunResult const r = zkgraph({"--db", script.string(), "--call", "zkGR_DrawChart", "@" + script.string(),
                                 "--call", "zkGR_GetCFValue", "1", "1", "1", "1", "--call", "zkGR_GetCFValue",
                                 "1", "1", "1", "3", "--call", "zkGR_GetCFValue", "1", "2", "1", "1"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    std::vector<std::string> const out = lines(r.out);
    ASSERT_GE(out.size(), 3u) << r.out;
    EXPECT_EQ((std::vector<std::string>(out.end() - 3, out.end())), (std::vector<std::string>{"1", "2", "0"}))
        << "series 2 has no line of its own";
}
