#include "zkgraph.h"

#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <unistd.h>

#include <zkplatform/files.h>
#include <zkplatform/imageio.h>
#include <zkplatform/unfinished_files.h>

#include "HostCalculator.h"
#include "HostRegistry.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDrawChart[] = "zkGR_DrawChart";
constexpr uint32_t kDefaultBufferSize = 1024;

struct Call {
    std::string name;
    std::vector<std::string> tokens;
};

struct Options {
    std::string plugin;
    HostRegistry::Settings settings;
    std::string fmVersion = "Pro 12.0";
    uint32_t bufferSize = kDefaultBufferSize;
    bool info = false;
    std::string database;
    std::optional<HostCalculator::Window> window;
    bool noWindow = false;
    std::optional<HostCalculator::Mouse> mouse;
    std::string prefsPicture;
    bool prefs = false;
    std::string outDir;
    std::string script;
    std::vector<std::string> containers;
    std::vector<Call> calls;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

long parseLong(std::string const& text, std::string const& what)
{
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError("invalid " + what + ": " + text);
    return value;
}

HostCalculator::Window parseWindow(std::string const& text)
{
    std::vector<double> values;
    std::stringstream in(text);
    in.imbue(std::locale::classic());
    std::string part;
    while (std::getline(in, part, ','))
        values.push_back(double(parseLong(part, "window value")));
    if (values.size() != 5)
        throw UsageError("--window needs LEFT,TOP,ZOOM,HEIGHT,CONTENTHEIGHT");
    return HostCalculator::Window{values[0], values[1], values[2], values[3], values[4]};
}

HostCalculator::Mouse parseMouse(std::string const& text)
{
    std::size_t const comma = text.find(',');
    if (comma == std::string::npos)
        throw UsageError("--mouse needs X,Y");
    return HostCalculator::Mouse{double(parseLong(text.substr(0, comma), "mouse x")),
                                 double(parseLong(text.substr(comma + 1), "mouse y"))};
}

Options parseOptions(std::vector<std::string> const& args)
{
    Options options;
    auto next = [&](std::size_t& i) -> std::string const& {
        if (i + 1 >= args.size())
            throw UsageError(args[i] + " needs a value");
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string const& a = args[i];
        if (a == "--plugin") {
            options.plugin = next(i);
        } else if (a == "--ext-version") {
            options.settings.extensionVersion = int16_t(parseLong(next(i), "extension version"));
        } else if (a == "--app-type") {
            options.settings.applicationType = uint8_t(parseLong(next(i), "application type"));
        } else if (a == "--fm-version") {
            options.fmVersion = next(i);
        } else if (a == "--buffer") {
            options.bufferSize = uint32_t(parseLong(next(i), "buffer size"));
        } else if (a == "--refuse-register") {
            options.settings.refusedIds.insert(short(parseLong(next(i), "function id")));
        } else if (a == "--info") {
            options.info = true;
        } else if (a == "--db") {
            options.database = next(i);
        } else if (a == "--window") {
            std::string const& window = next(i);
            options.noWindow = window == "none";
            if (!options.noWindow)
                options.window = parseWindow(window);
        } else if (a == "--prefs") {
            options.prefs = true;
            options.prefsPicture = next(i);
        } else if (a == "--mouse") {
            options.mouse = parseMouse(next(i));
        } else if (a == "--out") {
            options.outDir = next(i);
        } else if (a == "--call") {
            Call call{next(i), {}};
            while (i + 1 < args.size() && args[i + 1] != "--call")
                call.tokens.push_back(args[++i]);
            options.calls.push_back(call);
        } else if (a.rfind("--", 0) == 0) {
            throw UsageError("unknown option " + a);
        } else if (options.script.empty()) {
            options.script = a;
        } else {
            options.containers.push_back(a);
        }
    }
    if (!options.calls.empty() && !options.script.empty())
        throw UsageError("give either a script or --call, not both");
    if (options.calls.empty() && options.script.empty() && !options.info && !options.prefs)
        throw UsageError("usage: zkgraph [options] SCRIPT [bin:FILE...] | --call NAME ARGS... | --info");
    return options;
}

std::string readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw UsageError("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

zkplatform::TypeCode typeOfContent(std::string const& bytes)
{
    using zkplatform::ImageKind;
    switch (zkplatform::identifyImage(reinterpret_cast<uint8_t const*>(bytes.data()), bytes.size())) {
    case ImageKind::PDF: return zkplatform::TypeCode::fromText("PDF ");
    case ImageKind::PNG: return zkplatform::TypeCode::fromText("PNGf");
    case ImageKind::JPEG: return zkplatform::TypeCode::fromText("JPEG");
    case ImageKind::GIF: return zkplatform::TypeCode::fromText("GIFf");
    case ImageKind::TIFF: return zkplatform::TypeCode::fromText("TIFF");
    case ImageKind::BMP: return zkplatform::TypeCode::fromText("BMP ");
    case ImageKind::PICT: return zkplatform::TypeCode::fromText("PICT");
    default: return zkplatform::TypeCode::fromText("????");
    }
}

zkplatform::HostData argumentOf(std::string const& token)
{
    zkplatform::HostData value;
    if (token.rfind("bin:", 0) == 0) {
        zkplatform::ContainerData container;
        std::string const path = token.substr(4);
        if (!path.empty()) {
            std::string const bytes = readFile(path);
            container.add(typeOfContent(bytes), uint32_t(bytes.size()), bytes.data());
        }
        value.setBinaryData(container, true);
    } else {
        std::string const text = token.rfind('@', 0) == 0 ? readFile(token.substr(1)) : token;
        value.setAsText(zkplatform::HostText::fromUTF8(text), zkplatform::HostLocale(),
                        zkplatform::HostData::kNativeText);
    }
    return value;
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

} // namespace

void zkgraphWriteContainer(zkplatform::ContainerData const& container, fs::path const& folder,
                           std::string const& stem, std::ostream& out)
{
    std::map<std::string, int> seen;
    for (auto const& entry : container.entries()) {
        std::string const type = entry.type.text();
        if (type == "SIZE") {
            out << "SIZE " << sizeEntryText(entry.bytes) << "\n";
            continue;
        }
        if (type == "FNAM") {
            out << "FNAM " << std::string(entry.bytes.begin(), entry.bytes.end()) << "\n";
            continue;
        }
        int const count = ++seen[type];
        std::string const name = stem + (count > 1 ? "-" + std::to_string(count) : "") + extensionOf(type);
        // Replaced in one step, as the engine saves its files: a failed write keeps the last
        // chart's file, and truncating the old file would make the file system write it out.
        zkplatform::FileSpec const spec{(folder / name).string()};
        if (zkplatform::replaceFileSafely(spec, entry.bytes.data(), entry.bytes.size()) != zkplatform::kFileNoError)
            throw std::runtime_error("cannot write " + spec.path);
        out << type << " " << entry.bytes.size() << " " << name << "\n";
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

std::string modulePathOf(Options const& options, std::string const& executablePath)
{
    if (!options.plugin.empty())
        return options.plugin;
    return (fs::path(executablePath).parent_path() / "zkGRAPH.so").string();
}

void printInfo(HostRegistry& registry, uint32_t size, std::ostream& out)
{
    for (uint8_t id : {128, 129, 131})
        out << int(id) << " " << registry.getString(id, size).toUTF8() << "\n";
    for (int function : {0, 1, 3, 4, 5, 6, 7})
        out << 102 + function << " " << registry.getString(uint8_t(102 + function), size).toUTF8() << "\n";
}

// Runs one external call; answers an exit status, or -1 to go on.
int runCall(HostRegistry& registry, Call const& call, zkplatform::HostData& result, short& code,
            std::ostream& err)
{
    HostRegistry::Function const* function = registry.find(call.name);
    if (!function) {
        err << "zkgraph: no function " << call.name << "\n";
        return kExitUsage;
    }
    long const count = long(call.tokens.size());
    if (count < function->minArgs || count > function->maxArgs) {
        err << "zkgraph: " << call.name << " takes " << function->minArgs << " to " << function->maxArgs
            << " arguments, not " << count << "\n";
        return kExitUsage;
    }
    zkplatform::HostDataList args;
    for (std::string const& token : call.tokens)
        args.push(argumentOf(token));
    try {
        code = registry.call(*function, args, result);
    } catch (...) {
        err << "zkgraph: an exception left " << call.name << "\n";
        return kExitPluginFault;
    }
    return -1;
}

int runDrawing(HostRegistry& registry, Options const& options, std::ostream& out, std::ostream& err)
{
    Call call{kDrawChart, {"@" + options.script}};
    call.tokens.insert(call.tokens.end(), options.containers.begin(), options.containers.end());
    zkplatform::HostData result;
    short code = 0;
    int status = runCall(registry, call, result, code, err);
    if (status >= 0)
        return status;
    if (result.getKind() == zkplatform::HostData::Kind::Binary) {
        fs::path const script(options.script);
        fs::path const folder = options.outDir.empty() ? script.parent_path() : fs::path(options.outDir);
        zkgraphWriteContainer(result.getBinaryData(), folder.empty() ? fs::path(".") : folder,
                       script.stem().string(), out);
    } else {
        std::string const text = result.getAsText().toUTF8();
        if (!text.empty()) {
            err << lineEndsToLF(text) << "\n";
            return kExitMessage;
        }
    }
    if (code != 0) {
        err << "error code " << code << "\n";
        return kExitErrorCode;
    }
    return kExitOk;
}

int runCalls(HostRegistry& registry, Options const& options, std::ostream& out, std::ostream& err)
{
    for (Call const& call : options.calls) {
        zkplatform::HostData result;
        short code = 0;
        int const status = runCall(registry, call, result, code, err);
        if (status >= 0)
            return status;
        printResult(result, out);
        if (code != 0) {
            err << "error code " << code << "\n";
            return kExitErrorCode;
        }
    }
    return kExitOk;
}

extern "C" void endOnSignal(int signal)
{
    zkplatform::removeUnfinishedFiles();
    ::_exit(128 + signal);
}

} // namespace

int zkgraphMain(std::vector<std::string> const& args, std::string const& executablePath,
                std::ostream& out, std::ostream& err)
{
    try {
        Options const options = parseOptions(args);
        HostCalculator calculator;
        calculator.setVersion(options.fmVersion);
        calculator.setDatabasePath(options.script.empty() ? options.database : options.script);
        if (options.window)
            calculator.setWindow(*options.window);
        if (options.noWindow)
            calculator.removeWindow();
        if (options.mouse)
            calculator.setMouse(*options.mouse);
        HostRegistry registry(calculator);
        registry.setWindowsModule((fs::path(executablePath).parent_path() / "zkgraph_windows.so").string());
        std::string reason;
        if (!registry.load(modulePathOf(options, executablePath), reason)) {
            err << "zkgraph: " << reason << "\n";
            return kExitUsage;
        }
        long const answer = registry.init(options.settings);
        int status = kExitOk;
        if (answer != 51) {
            err << "zkgraph: the plug-in refused to start (init answered " << answer << ")\n";
            status = kExitInitRefused;
        } else if (options.info) {
            printInfo(registry, options.bufferSize, out);
        }
        if (status == kExitOk && options.prefs) {
            bool shown = false;
            int const shownStatus = registry.showPreferences(options.prefsPicture, shown);
            if (!shown || shownStatus != 0) {
                err << "zkgraph: the preferences window was not shown (status " << shownStatus << ")\n";
                status = kExitErrorCode;
            } else {
                out << "preferences " << options.prefsPicture << "\n";
            }
        }
        if (status == kExitOk && !options.calls.empty())
            status = runCalls(registry, options, out, err);
        else if (status == kExitOk && !options.script.empty())
            status = runDrawing(registry, options, out, err);
        registry.shutdown();
        for (std::string const& warning : registry.warnings())
            err << "zkgraph: warning: " << warning << "\n";
        return status;
    } catch (UsageError const& e) {
        err << "zkgraph: " << e.what() << "\n";
        return kExitUsage;
    } catch (std::exception const& e) {
        err << "zkgraph: " << e.what() << "\n";
        return kExitPluginFault;
    }
}

void zkgraphEndOnSignals()
{
    struct sigaction action {};
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT})
        sigaddset(&action.sa_mask, signal);
    for (int signal : {SIGTERM, SIGINT}) {
        // A shell starts a background command with SIGINT ignored; it stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}
