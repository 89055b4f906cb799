// What the system says of a process by name: its children of a given name and the libraries it
// has mapped, read from /proc.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zkProcessNames {

// The children of process `pid` whose name is `name`, over all its threads.
inline std::vector<pid_t> childrenNamed(pid_t pid, std::string const& name)
{
    std::vector<pid_t> found;
    std::error_code error;
    for (auto const& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream children(task.path() / "children");
        for (pid_t child; children >> child;) {
            std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
            std::string command;
            std::getline(comm, command);
            if (command == name)
                found.push_back(child);
        }
    }
    return found;
}

// Whether a library whose file name contains `library` is mapped into this process.
inline bool libraryMapped(char const* library)
{
    std::ifstream maps("/proc/self/maps");
    std::string const text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find(library) != std::string::npos;
}

}  // namespace zkProcessNames
