/*
 * Starts a command in a forked child, collects its output through a pipe until the end, then waits
 * for it and takes its exit status and peak memory. The other functions pick numbers out of such
 * output by the text before them and reduce repeated measurements to a median.
 */
#include "bench_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

BenchProcess runBenchProcess(std::vector<std::string> const& argv, std::filesystem::path const& folder)
{
    BenchProcess result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    auto const start = std::chrono::steady_clock::now();
    pid_t const pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        // Status 127 marks a child that never ran its command, here or when execvp returns.
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(127);
        std::vector<char*> args;
        for (std::string const& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent's copy of the write end must go, or the read loop would never see the end of the
    // output.
    close(fds[1]);
    char buffer[512];
    ssize_t n;
    // Reading comes before waiting: a child blocked on a full pipe would never exit.
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, std::size_t(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, not a sum over earlier ones.
    wait4(pid, &status, 0, &usage);
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    result.peakKB = usage.ru_maxrss;
    result.ok = pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

double benchNumberAfter(std::string const& text, std::string const& key)
{
    std::size_t const at = text.find(key);
    return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + key.size());
}

std::vector<double> benchNumbersAfter(std::string const& text, std::string const& key)
{
    std::vector<double> numbers;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size()))
        numbers.push_back(std::atof(text.c_str() + at + key.size()));
    return numbers;
}

double benchMedian(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    std::size_t const mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
