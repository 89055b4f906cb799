#ifndef ZK_UNPRIVILEGED_H
#define ZK_UNPRIVILEGED_H

// A user without rights over the test's files, for tests of what such a user may not do. The
// tests may run as root (CI containers), who may write any file: a child process then drops
// to the user "nobody" before it does what is tested. Any other user is unprivileged already.

#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

struct zkUserIds {
    uid_t uid;
    gid_t gid;
};

// The user a forked child becomes (nobody when this process is root), or nullopt when it
// stays as it is.
inline std::optional<zkUserIds> zkUnprivilegedUser()
{
    if (::geteuid() != 0)
        return std::nullopt;
    passwd const* entry = ::getpwnam("nobody");
    return entry != nullptr ? zkUserIds{entry->pw_uid, entry->pw_gid} : zkUserIds{65534, 65534};
}

// In a forked child: becomes the user, giving up every supplementary group; false when the
// system refuses.
inline bool zkBecome(std::optional<zkUserIds> const& user)
{
    if (!user)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(user->gid) == 0 && ::setuid(user->uid) == 0 &&
           ::geteuid() == user->uid;
}

// Whether the user may reach `path` (every folder on its way searchable by others): a child
// that becomes nobody must still find the programs it runs.
inline bool zkReachableByOthers(std::string const& path)
{
    for (std::string folder = path; !folder.empty() && folder != "/";) {
        folder = folder.substr(0, folder.find_last_of('/'));
        struct stat info {};
        if (!folder.empty() && (::stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0))
            return false;
    }
    return true;
}

#endif
