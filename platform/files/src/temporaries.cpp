#include "temporaries.h"

#include "zkplatform/files.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace zkplatform::temporaries {
namespace {

bool isTemporaryName(char const* name) {
  std::size_t const stem = std::strlen(kStem);
  if (name[0] != '.' || std::strncmp(name + 1, kStem, stem) != 0 || name[stem + 1] != '-') {
    return false;
  }
  char const* suffix = name + stem + 2;
  std::size_t length = 0;
  for (; suffix[length] != '\0'; ++length) {
    char const c = suffix[length];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
      return false;
    }
  }
  return length == 6;
}

bool sameFile(struct stat const& a, struct stat const& b) { return a.st_ino == b.st_ino && a.st_dev == b.st_dev; }

// Only a file of this user whose content has not changed for kStaleAfterSeconds, and whose
// lock can be taken, is removed; and only the file that was looked at, not one that took its
// name since.
bool removeIfStale(int folder, char const* name, time_t now) {
  struct stat seen {};
  if (fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != geteuid() ||
      seen.st_mtime > now - kStaleAfterSeconds) {
    return false;
  }
  int const fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  struct stat opened {};
  bool stale = fstat(fd, &opened) == 0 && sameFile(opened, seen);
  // A file system without locks cannot tell a running save: the age alone decides there.
  if (stale && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    stale = errno != EWOULDBLOCK;
  }
  struct stat there {};
  stale = stale && fstatat(folder, name, &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, seen) &&
          unlinkat(folder, name, 0) == 0;
  ::close(fd);
  return stale;
}

}  // namespace

void markOwned(int fd) noexcept {
  // A new file of a unique name: nobody else holds its lock, so this does not wait.
  flock(fd, LOCK_EX | LOCK_NB);
}

int removeStale(std::string const& folder, time_t now) noexcept {
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) {
    return 0;
  }
  int removed = 0;
  while (dirent const* entry = readdir(listing)) {
    if (isTemporaryName(entry->d_name) && removeIfStale(dirfd(listing), entry->d_name, now)) {
      ++removed;
    }
  }
  closedir(listing);
  return removed;
}

void sweepFolder(std::string const& folder) noexcept {
  static std::mutex guard;
  static std::unordered_map<std::string, time_t> lastSwept;
  time_t const now = time(nullptr);
  try {
    std::lock_guard<std::mutex> const lock(guard);
    auto const found = lastSwept.find(folder);
    if (found != lastSwept.end() && found->second <= now && now - found->second < kSweepIntervalSeconds) {
      return;
    }
    // A long-lived process that saves into many folders forgets them now and then.
    if (lastSwept.size() >= 256) {
      lastSwept.clear();
    }
    lastSwept[folder] = now;
  } catch (...) {
    return;  // no room to remember the folder in: a later save looks through it
  }
  removeStale(folder, now);
}

}  // namespace zkplatform::temporaries
