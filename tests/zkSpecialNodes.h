#ifndef ZK_SPECIAL_NODES_H
#define ZK_SPECIAL_NODES_H

// What a file name can stand for besides a file, for tests of the places where the engine
// writes: named pipes, sockets and a device node with the numbers of the null device. Make
// them only inside a test's own temporary folder, never at a system path.

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

enum class zkNodeKind { Pipe, Socket, Device };

inline char const* zkNodeName(zkNodeKind kind)
{
    switch (kind) {
    case zkNodeKind::Pipe: return "named pipe";
    case zkNodeKind::Socket: return "socket";
    case zkNodeKind::Device: return "device node";
    }
    return "";
}

// Makes the node; false when the system refuses (errno set). Only a privileged user may make
// a device node, so callers skip that kind when errno is EPERM.
inline bool zkMakeNode(std::string const& path, zkNodeKind kind)
{
    switch (kind) {
    case zkNodeKind::Pipe:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case zkNodeKind::Device:
        return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case zkNodeKind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        int const fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        bool const bound = ::bind(fd, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
        ::close(fd);  // the socket's name stays in the folder
        return bound;
    }
    }
    return false;
}

// The node is still what zkMakeNode made: same kind, and a device keeps its numbers.
inline bool zkNodeIsIntact(std::string const& path, zkNodeKind kind)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    switch (kind) {
    case zkNodeKind::Pipe: return S_ISFIFO(info.st_mode);
    case zkNodeKind::Socket: return S_ISSOCK(info.st_mode);
    case zkNodeKind::Device: return S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3);
    }
    return false;
}

#endif
