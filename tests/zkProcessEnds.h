// Whether a process the test did not start itself (a worker's child, a fork server) has ended.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace zkProcessEnds {

// Gone, or a zombie that no process has reaped yet.
inline bool hasEnded(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    std::size_t const close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z' || text[close + 2] == 'X';
}

// Whether it has ended within `bound`, looked at every 10 ms.
inline bool endsWithin(pid_t pid, std::chrono::milliseconds bound)
{
    auto const until = std::chrono::steady_clock::now() + bound;
    while (!hasEnded(pid) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return hasEnded(pid);
}

}  // namespace zkProcessEnds
