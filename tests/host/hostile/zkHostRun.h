#ifndef ZK_HOST_RUN_H
#define ZK_HOST_RUN_H

// Runs `zkgraph` with the plug-in module in a child process, as the hostile suites do: inside a
// private folder, bounded in time and memory, its output collected.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zkplatform/address_checker.h>

#ifdef ZK_ADDRESS_CHECKER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Bounds of one run, generous for a sanitized build on a small machine: a case that needs
// more is a fault, not a slow machine.
inline constexpr int kSecondsPerRun = 240;
inline constexpr rlim_t kAddressSpace = rlim_t(6) << 30;  // without the sanitizer only (see below)
inline constexpr int kSanitizedMegabytes = 6144;          // the sanitizer's own limit of resident memory
inline constexpr rlim_t kFileSize = rlim_t(1) << 30;

struct HostRun {
    bool finished = false;  // false: killed at the time bound
    int status = 0;         // as waitpid gives it
    std::string out;
    std::string err;
    double seconds = 0;
    long peakKilobytes = 0;  // the largest resident memory of the host or a process it waited for
};

// A host that runs: its process and the reading ends of its output.
struct HostChild {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    std::chrono::steady_clock::time_point start;
};

// Starts the host with the arguments in `folder`. The child gets the bounds and an environment
// that keeps the clipboard and the user's folders inside `root`, and the default action of
// SIGINT whatever the test runner set. Under AddressSanitizer an address-space limit cannot be
// set (the sanitizer reserves terabytes of it), so its own limit of resident memory bounds the
// run instead. `addressSpace` replaces the default limit, `fileSize` the limit of a file's size;
// `beforeStart`, where given, runs in the child just before the host starts (what it sets of the
// process, the host inherits).
inline HostChild startHost(std::vector<std::string> const& args, std::filesystem::path const& folder,
                           std::filesystem::path const& root, std::optional<rlim_t> addressSpace = std::nullopt,
                           std::vector<std::pair<std::string, std::string>> const& environment = {},
                           rlim_t fileSize = kFileSize, void (*beforeStart)() = nullptr)
{
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return {};
    std::vector<std::string> argv{ZK_HOST_EXECUTABLE, "--plugin", ZK_PLUGIN_MODULE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    std::string const asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                             ":hard_rss_limit_mb=" + std::to_string(kSanitizedMegabytes);
    HostChild child;
    child.start = std::chrono::steady_clock::now();
    child.pid = ::fork();
    if (child.pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(125);
        ::signal(SIGINT, SIG_DFL);
        ::setenv("ZKGRAPH_PASTEBOARD", (root / "pasteboard").c_str(), 1);
        ::setenv("HOME", (root / "home").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
        ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
        for (auto const& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        rlimit limit{};
        if (!kAddressSanitizer || addressSpace) {
            limit.rlim_cur = limit.rlim_max = addressSpace.value_or(kAddressSpace);
            ::setrlimit(RLIMIT_AS, &limit);
        }
        limit.rlim_cur = limit.rlim_max = fileSize;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limit.rlim_max = 0;
        ::setrlimit(RLIMIT_CORE, &limit);
        if (beforeStart != nullptr)
            beforeStart();
        ::execv(pointers[0], pointers.data());
        ::_exit(126);
    }
    ::close(out[1]);
    ::close(err[1]);
    child.out = out[0];
    child.err = err[0];
    return child;
}

// Collects the child's output until it ends, killing it at the time bound.
inline HostRun finishHost(HostChild const& child)
{
    HostRun run;
    pollfd fds[2] = {{child.out, POLLIN, 0}, {child.err, POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    auto const deadline = child.start + std::chrono::seconds(kSecondsPerRun);
    while (open > 0) {
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (::poll(fds, 2, int(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            ssize_t const got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, std::size_t(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    run.finished = open == 0;
    if (!run.finished)
        ::kill(child.pid, SIGKILL);
    for (pollfd const& p : fds)
        if (p.fd >= 0)
            ::close(p.fd);
    rusage usage{};
    ::wait4(child.pid, &run.status, 0, &usage);
    run.peakKilobytes = usage.ru_maxrss;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - child.start).count();
    return run;
}

inline HostRun runHost(std::vector<std::string> const& args, std::filesystem::path const& folder,
                       std::filesystem::path const& root, std::optional<rlim_t> addressSpace = std::nullopt,
                       std::vector<std::pair<std::string, std::string>> const& environment = {},
                       rlim_t fileSize = kFileSize)
{
    return finishHost(startHost(args, folder, root, addressSpace, environment, fileSize));
}

#endif
