#pragma once
// The host's command line: its options read into one record, with every number checked
// against the range of the field it fills.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HostCalculator.h"
#include "HostRegistry.h"

// A command line the host cannot run: printed with the usage line, status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HostCall {
    std::string name;
    std::vector<std::string> tokens;
};

struct HostOptions {
    static constexpr uint32_t kDefaultBufferSize = 1024;
    static constexpr uint32_t kMaxBufferSize = 16777216;

    bool help = false;
    bool version = false;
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
    std::optional<std::string> outDir;
    std::string script;
    std::vector<std::string> containers;
    std::vector<HostCall> calls;
};

// Throws UsageError for an unknown option, a missing or malformed value, a number out of its
// range, or nothing to do.
HostOptions parseHostOptions(std::vector<std::string> const& args);

// One line, printed after every usage error.
extern char const kHostUsageLine[];
// The usage line and one line for each option.
std::string hostHelpText();
