#include "zkgraph.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <zkplatform/control_characters.h>
#include <zkplatform/excerpt.h>
#include <zkplatform/files.h>
#include <zkplatform/system_reason.h>
#include <zkplatform/unfinished_files.h>

#include "HostCalculator.h"
#include "HostInput.h"
#include "HostOptions.h"
#include "HostRegistry.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDrawChart[] = "zkGR_DrawChart";

// Names from the command line and from files (a script's, a folder's, a function's) reach the
// terminal in the host's lines with their control characters and the bytes that are no part of
// UTF-8 shown escaped; a message cuts each name it repeats to its ends (shownName).
std::string shown(std::string const& text)
{
    return zkplatform::escapedControls(text);
}

std::string shownName(std::string const& name)
{
    return shown(zkplatform::excerptEnds(name));
}

// The host speaks English, the system's reasons included, whatever the user's locale.
std::string inParentheses(std::string const& reason)
{
    return reason.empty() ? std::string() : " (" + reason + ")";
}

std::string lineEndsToLF(std::string text)
{
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

std::string sizeEntryText(std::vector<uint8_t> const& bytes)
{
    if (bytes.size() != 4)
        return "?";
    int16_t const w = int16_t((bytes[0] << 8) | bytes[1]);
    int16_t const h = int16_t((bytes[2] << 8) | bytes[3]);
    return std::to_string(w) + " " + std::to_string(h);
}

std::string extensionOf(std::string const& type)
{
    static std::map<std::string, std::string> const kExtensions = {
        {"PDF ", ".pdf"}, {"JPEG", ".jpg"}, {"PNGf", ".png"}, {"GIFf", ".gif"},
        {"TIFF", ".tif"}, {"BMP ", ".bmp"}, {"PICT", ".pct"}, {"META", ".emf"}};
    auto found = kExtensions.find(type);
    return found == kExtensions.end() ? ".bin" : found->second;
}

zkgraphFileMark markOf(struct stat const& file)
{
    return {file.st_dev, file.st_ino, file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
}

} // namespace

zkgraphFolderState zkgraphFolderStateOf(fs::path const& folder, std::string const& stem)
{
    zkgraphFolderState state;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string const name = it->path().filename().string();
        struct stat file {};
        if (name.compare(0, stem.size(), stem) == 0 && ::lstat(it->path().c_str(), &file) == 0)
            state[name] = markOf(file);
    }
    return state;
}

namespace {

// A file under `name` that was not there before, or not the same one: the run wrote it.
bool writtenSince(zkgraphFolderState const& before, fs::path const& folder, std::string const& name)
{
    struct stat file {};
    if (::lstat((folder / name).c_str(), &file) != 0)
        return false;
    auto const found = before.find(name);
    return found == before.end() || found->second != markOf(file);
}

std::string numberedName(std::string const& stem, int count, std::string const& extension)
{
    return stem + (count > 1 ? "-" + std::to_string(count) : "") + extension;
}

} // namespace

void zkgraphWriteContainer(zkplatform::ContainerData const& container, fs::path const& folder,
                           std::string const& stem, std::ostream& out, zkgraphFolderState const* before)
{
    std::map<std::string, int> seen;
    for (auto const& entry : container.entries()) {
        std::string const type = entry.type.text();
        if (type == "SIZE") {
            out << "SIZE " << sizeEntryText(entry.bytes) << "\n";
            continue;
        }
        if (type == "FNAM") {
            out << "FNAM " << shown(std::string(entry.bytes.begin(), entry.bytes.end())) << "\n";
            continue;
        }
        int& count = seen[type];
        std::string name = numberedName(stem, ++count, extensionOf(type));
        while (before && writtenSince(*before, folder, name))
            name = numberedName(stem, ++count, extensionOf(type));
        // Replaced in one step, as the engine saves its files: a failed write keeps the last
        // chart's file, and truncating the old file would make the file system write it out.
        zkplatform::FileSpec const spec{(folder / name).string()};
        int error = 0;
        int const status = zkplatform::replaceFileSafely(spec, entry.bytes.data(), entry.bytes.size(), nullptr, &error);
        if (status != zkplatform::kFileNoError)
            throw HostFileError(zkplatform::excerptEnds(spec.path) + ": cannot be written" +
                                inParentheses(zkplatform::refusedSaveReason(status, error,
                                                                            zkplatform::ReasonLanguage::English)));
        out << type << " " << entry.bytes.size() << " " << shown(name) << "\n";
    }
}

namespace {

void printResult(zkplatform::HostData const& result, std::ostream& out)
{
    switch (result.getKind()) {
    case zkplatform::HostData::Kind::Binary:
        for (auto const& entry : result.getBinaryData().entries()) {
            std::string const type = entry.type.text();
            out << type << " " << (type == "SIZE" ? sizeEntryText(entry.bytes) : std::to_string(entry.bytes.size()))
                << "\n";
        }
        break;
    case zkplatform::HostData::Kind::Empty:
        out << "\n";
        break;
    default:
        out << lineEndsToLF(result.getAsText().toUTF8()) << "\n";
        break;
    }
}

// A drawing answers its pictures as a container, nothing for an empty script, and a message
// (a text) when the script failed.
bool isMessage(zkplatform::HostData const& result)
{
    return result.getKind() != zkplatform::HostData::Kind::Binary && !result.getAsText().toUTF8().empty();
}

// Beside the executable in the build tree; in ../lib/zkgraph from it in an installation.
fs::path moduleFolder(std::string const& executablePath)
{
    fs::path const folder = fs::path(executablePath).parent_path();
    std::error_code ec;
    if (fs::exists(folder / "zkGRAPH.so", ec))
        return folder;
    return (folder / ".." / "lib" / "zkgraph").lexically_normal();
}

void printInfo(HostRegistry& registry, uint32_t size, std::ostream& out)
{
    for (uint8_t id : {128, 129, 131})
        out << int(id) << " " << registry.getString(id, size).toUTF8() << "\n";
    for (int function : {0, 1, 3, 4, 5, 6, 7})
        out << 102 + function << " " << registry.getString(uint8_t(102 + function), size).toUTF8() << "\n";
}

// A call with its arguments made from their tokens, files read, before the plug-in runs.
struct PreparedCall {
    std::string name;
    zkplatform::HostDataList args;
    // The name that --out gives a drawing's pictures: its script file's, or "chart" for a
    // script given as text.
    std::string stem;
};

PreparedCall prepare(std::string const& name, std::vector<std::string> const& tokens)
{
    PreparedCall call{name, {}, "chart"};
    for (std::string const& token : tokens)
        call.args.push(hostArgument(token));
    if (!tokens.empty() && tokens.front().size() > 1 && tokens.front()[0] == '@')
        call.stem = fs::path(tokens.front().substr(1)).stem().string();
    return call;
}

std::vector<PreparedCall> prepareCalls(HostOptions const& options)
{
    std::vector<PreparedCall> calls;
    if (!options.script.empty()) {
        std::vector<std::string> tokens{"@" + options.script};
        tokens.insert(tokens.end(), options.containers.begin(), options.containers.end());
        calls.push_back(prepare(kDrawChart, tokens));
    }
    for (HostCall const& call : options.calls)
        calls.push_back(prepare(call.name, call.tokens));
    return calls;
}

// Runs one external call; answers an exit status, or -1 to go on.
int runCall(HostRegistry& registry, PreparedCall const& call, zkplatform::HostData& result, short& code,
            std::ostream& err)
{
    HostRegistry::Function const* function = registry.find(call.name);
    if (!function) {
        err << "zkgraph: no function " << shownName(call.name) << "\n";
        return kExitUsage;
    }
    long const count = long(call.args.size());
    if (count < function->minArgs || count > function->maxArgs) {
        err << "zkgraph: " << shownName(call.name) << " takes " << function->minArgs << " to " << function->maxArgs
            << " arguments, not " << count << "\n";
        return kExitUsage;
    }
    try {
        code = registry.call(*function, call.args, result);
    } catch (...) {
        err << "zkgraph: an exception left " << shownName(call.name) << "\n";
        return kExitPluginFault;
    }
    return -1;
}

int runDrawing(HostRegistry& registry, HostOptions const& options, PreparedCall const& call, std::ostream& out,
               std::ostream& err)
{
    // What the folder held before the script ran: a file the script saves there is its own.
    std::string const& stem = call.stem;
    zkgraphFolderState const before = options.outDir ? zkgraphFolderStateOf(*options.outDir, stem) : zkgraphFolderState{};
    zkplatform::HostData result;
    short code = 0;
    if (int const status = runCall(registry, call, result, code, err); status >= 0)
        return status;
    if (isMessage(result)) {
        err << lineEndsToLF(result.getAsText().toUTF8()) << "\n";
        return kExitMessage;
    }
    if (result.getKind() == zkplatform::HostData::Kind::Binary) {
        if (options.outDir)
            zkgraphWriteContainer(result.getBinaryData(), *options.outDir, stem, out, &before);
        else
            printResult(result, out);
    }
    if (code != 0) {
        err << "error code " << code << "\n";
        return kExitErrorCode;
    }
    return kExitOk;
}

// A drawing's message does not stop the calls (a later one may read it back), but the run
// then ends with its status; a non-zero code stops them. With --out the drawings' pictures
// are written as a script's are; what the folder held is taken before the first call, so that
// a later drawing of the same name numbers its pictures on.
int runCalls(HostRegistry& registry, HostOptions const& options, std::vector<PreparedCall> const& calls,
             std::ostream& out, std::ostream& err)
{
    std::map<std::string, zkgraphFolderState> before;
    if (options.outDir) {
        for (PreparedCall const& call : calls)
            if (call.name == kDrawChart && !before.count(call.stem))
                before[call.stem] = zkgraphFolderStateOf(*options.outDir, call.stem);
    }
    int status = kExitOk;
    for (PreparedCall const& call : calls) {
        zkplatform::HostData result;
        short code = 0;
        if (int const failed = runCall(registry, call, result, code, err); failed >= 0)
            return failed;
        if (options.outDir && call.name == kDrawChart && result.getKind() == zkplatform::HostData::Kind::Binary)
            zkgraphWriteContainer(result.getBinaryData(), *options.outDir, call.stem, out, &before[call.stem]);
        else
            printResult(result, out);
        if (code != 0) {
            err << "error code " << code << "\n";
            return kExitErrorCode;
        }
        if (call.name == kDrawChart && isMessage(result))
            status = kExitMessage;
    }
    return status;
}

int printVersion(HostRegistry& registry, std::ostream& out, std::ostream& err)
{
    zkplatform::HostData result;
    short code = 0;
    if (int const status = runCall(registry, prepare("zkGR_GetVersion", {"2"}), result, code, err); status >= 0)
        return status;
    out << "zkgraph " << result.getAsText().toUTF8() << "\n";
    return kExitOk;
}

void setUpCalculator(HostCalculator& calculator, HostOptions const& options)
{
    calculator.setVersion(options.fmVersion);
    calculator.setDatabasePath(options.script.empty() ? options.database : options.script);
    if (options.window)
        calculator.setWindow(*options.window);
    if (options.noWindow)
        calculator.removeWindow();
    if (options.mouse)
        calculator.setMouse(*options.mouse);
}

int showPreferences(HostRegistry& registry, HostOptions const& options, std::ostream& out, std::ostream& err)
{
    bool wasShown = false;
    int const shownStatus = registry.showPreferences(options.prefsPicture, wasShown);
    if (!wasShown || shownStatus != 0) {
        err << "zkgraph: the preferences window was not shown (status " << shownStatus << ")\n";
        return kExitErrorCode;
    }
    if (registry.preferencesWindowStatus() != 0) {
        err << "zkgraph: the preferences window could not be saved to " << shownName(options.prefsPicture)
            << inParentheses(registry.preferencesRefusal()) << "\n";
        return kExitErrorCode;
    }
    out << "preferences " << shown(options.prefsPicture) << "\n";
    return kExitOk;
}

int runSession(HostRegistry& registry, HostOptions const& options, std::vector<PreparedCall> const& calls,
               std::ostream& out, std::ostream& err)
{
    long const answer = registry.init(options.settings);
    if (answer != 51) {
        err << "zkgraph: the plug-in refused to start (init answered " << answer << ")\n";
        return kExitInitRefused;
    }
    if (options.version)
        return printVersion(registry, out, err);
    if (options.info)
        printInfo(registry, options.bufferSize, out);
    int status = options.prefs ? showPreferences(registry, options, out, err) : kExitOk;
    if (status == kExitOk && !options.script.empty())
        status = runDrawing(registry, options, calls.front(), out, err);
    else if (status == kExitOk)
        status = runCalls(registry, options, calls, out, err);
    return status;
}

int run(HostOptions const& options, std::string const& executablePath, std::ostream& out, std::ostream& err)
{
    // Nothing runs before what the run reads and where it writes are known to be fine.
    if (!zkplatform::volumeRootIsFolder())
        throw UsageError("ZKGRAPH_VOLUME_ROOT names no folder: \"" + zkplatform::excerptEnds(zkplatform::volumeRoot()) + "\"");
    if (options.outDir)
        checkOutFolder(*options.outDir);
    std::vector<PreparedCall> const calls = prepareCalls(options);
    HostCalculator calculator;
    setUpCalculator(calculator, options);
    if (!calculator.databaseFolderIsText())
        throw HostFileError(zkplatform::excerptEnds(options.script.empty() ? options.database : options.script) +
                            ": its folder's name is not UTF-8");
    HostRegistry registry(calculator);
    fs::path const folder = moduleFolder(executablePath);
    registry.setWindowsModule((folder / "zkgraph_windows.so").string());
    std::string reason;
    if (!registry.load(options.plugin.empty() ? (folder / "zkGRAPH.so").string() : options.plugin, reason)) {
        err << "zkgraph: " << shown(reason) << "\n";
        return kExitInitRefused;
    }
    int const status = runSession(registry, options, calls, out, err);
    registry.shutdown();
    for (std::string const& warning : registry.warnings())
        err << "zkgraph: warning: " << shown(warning) << "\n";
    return status;
}

} // namespace

int zkgraphMain(std::vector<std::string> const& args, std::string const& executablePath,
                std::ostream& out, std::ostream& err)
{
    try {
        HostOptions const options = parseHostOptions(args);
        if (options.help) {
            out << hostHelpText();
            return kExitOk;
        }
        return run(options, executablePath, out, err);
    } catch (UsageError const& e) {
        err << "zkgraph: " << shown(e.what()) << "\n" << kHostUsageLine << "\n";
        return kExitUsage;
    } catch (HostFileError const& e) {
        err << "zkgraph: " << shown(e.what()) << "\n";
        return kExitInputOutput;
    } catch (std::bad_alloc const&) {
        // The host's own copies of a large script: answered as the drawing answers memory.
        err << "Out of memory.\n";
        return kExitMessage;
    } catch (std::exception const& e) {
        err << "zkgraph: " << shown(e.what()) << "\n";
        return kExitPluginFault;
    }
}

void zkgraphEndOnSignals()
{
    zkplatform::removeUnfinishedFilesOnEndingSignals(zkplatform::SignalEnding::ExitStatus);
    // Past a file-size limit write() then fails with EFBIG, which every writer reports as the
    // write error it is and cleans up after, where the signal ended the process mid-write. An
    // ignored or handled SIGXFSZ stays so.
    struct sigaction before {};
    if (sigaction(SIGXFSZ, nullptr, &before) == 0 && !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}
