#include "zkplatform/files.h"
#include "zkplatform/unfinished_files.h"

#include "placement.h"
#include "temporaries.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zkplatform {
namespace {

// The codes sit in the first eight bytes of a 32-byte record, big-endian, as the original
// platform keeps its Finder information.
constexpr char kFinderInfoAttribute[] = "user.com.apple.FinderInfo";
constexpr std::size_t kFinderInfoSize = 32;
constexpr uint32_t kTrashCode = 0x74727368;  // 'trsh'

// The error number of the system call whose failure made this thread's latest status here, 0
// after a failure that no call gave; a replacement keeps it for its caller (systemError).
thread_local int tFailedCall = 0;

int statusFromErrno(int error) {
  tFailedCall = error;
  switch (error) {
    case ENOENT:
      return kFileNotFound;
    case EEXIST:
      return kFileExists;
    case ENAMETOOLONG:
      return kFileBadName;
    case ENOMEM:
      return kFileMemoryFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kFilePermission;
    case ENOTDIR:
      return kFileFolderNotFound;
    case EISDIR:
      return kFileNotAFile;
    default:
      return kFileIOError;
  }
}

void putBigEndian(unsigned char* at, uint32_t value) {
  at[0] = uint8_t(value >> 24);
  at[1] = uint8_t(value >> 16);
  at[2] = uint8_t(value >> 8);
  at[3] = uint8_t(value);
}

uint32_t getBigEndian(unsigned char const* at) {
  return (uint32_t(at[0]) << 24) | (uint32_t(at[1]) << 16) | (uint32_t(at[2]) << 8) | uint32_t(at[3]);
}

int writeAll(int fd, void const* bytes, std::size_t size) {
  auto const* at = static_cast<unsigned char const*>(bytes);
  while (size > 0) {
    ssize_t written = ::write(fd, at, size);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      tFailedCall = written < 0 ? errno : 0;
      return kFileIOError;
    }
    at += written;
    size -= std::size_t(written);
  }
  return kFileNoError;
}

std::string folderOf(std::string const& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// A hidden, unique file in `folder`, created exclusively and left open for writing in `fd`.
int openUnique(std::string const& folder, std::string const& stem, std::string& path, int& fd) {
  std::string pattern = folder + "/." + stem + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  fd = mkostemp(buffer.data(), O_CLOEXEC);  // O_EXCL, mode 0600
  if (fd < 0) {
    return statusFromErrno(errno);
  }
  path = buffer.data();
  return kFileNoError;
}

// The same for a save's temporary file, listed for the signal handler (unfinished_files.h)
// before it exists: listed only once it exists, a signal between its creation and its listing
// would leave it behind. The name is drawn here for that, as mkostemp draws it; one that is
// taken (by another save's temporary, which the handler of a signal in that instant could
// remove) is taken off the list again and another drawn.
int openListedUnique(std::string const& folder, std::string const& stem, std::string& path, int& fd) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (getrandom(random, sizeof random, 0) != ssize_t(sizeof random)) {
      return openUnique(folder, stem, path, fd);
    }
    std::string name = folder + "/." + stem + "-";
    for (unsigned char byte : random) {
      name += kLetters[byte % (sizeof kLetters - 1)];
    }
    bool const listed = listUnfinishedFile(name.c_str());
    fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      path = name;
      return kFileNoError;
    }
    int const error = errno;
    if (listed) {
      unlistUnfinishedFile(name.c_str());
    }
    if (error != EEXIST) {
      return statusFromErrno(error);
    }
  }
  return kFileExists;
}

// The same, closed.
int createUnique(std::string const& folder, std::string const& stem, std::string& path) {
  int fd = -1;
  int status = openUnique(folder, stem, path, fd);
  if (status == kFileNoError) {
    ::close(fd);
  }
  return status;
}

}  // namespace

int createFile(FileSpec const& spec, FinderCodes codes) {
  int fd = ::open(spec.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    return statusFromErrno(errno);
  }
  ::close(fd);
  setFinderCodes(spec, codes);
  return kFileNoError;
}

int getFinderCodes(FileSpec const& spec, FinderCodes& codes) {
  unsigned char info[kFinderInfoSize] = {};
  ssize_t size = getxattr(spec.path.c_str(), kFinderInfoAttribute, info, sizeof info);
  if (size < 8) {
    codes = FinderCodes{};
    struct stat exists {};
    return stat(spec.path.c_str(), &exists) == 0 ? kFileNoError : kFileNotFound;
  }
  codes.type = getBigEndian(info);
  codes.creator = getBigEndian(info + 4);
  return kFileNoError;
}

int setFinderCodes(FileSpec const& spec, FinderCodes codes) {
  unsigned char info[kFinderInfoSize] = {};
  getxattr(spec.path.c_str(), kFinderInfoAttribute, info, sizeof info);  // keep the other bytes
  putBigEndian(info, codes.type);
  putBigEndian(info + 4, codes.creator);
  if (setxattr(spec.path.c_str(), kFinderInfoAttribute, info, sizeof info, 0) != 0) {
    struct stat exists {};
    return stat(spec.path.c_str(), &exists) == 0 ? kFileNoError : kFileNotFound;
  }
  return kFileNoError;
}

int deleteFile(FileSpec const& spec) {
  return ::unlink(spec.path.c_str()) == 0 ? kFileNoError : statusFromErrno(errno);
}

int createTemporaryFile(FileSpec const& near, FileSpec& temporary) {
  std::string path;
  if (int status = createUnique(folderOf(near.path), "zkgraph-temp", path); status != kFileNoError) {
    return status;
  }
  temporary.path = path;
  setFinderCodes(temporary, FinderCodes{kTrashCode, kTrashCode});
  return kFileNoError;
}

namespace {

// Whether this process may write the file, as opening it for writing would tell (the user's
// rights, a file system mounted read-only, a file that may not change): a file that could not
// be written in place is not replaced by another either.
int mayWrite(std::string const& posixPath) {
  if (faccessat(AT_FDCWD, posixPath.c_str(), W_OK, AT_EACCESS) == 0) {
    return kFileNoError;
  }
  bool const refused = errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY;
  tFailedCall = refused ? errno : 0;
  return refused ? kFilePermission : kFileNoError;
}

}  // namespace

ReplaceableTarget lookAtReplaceable(std::string const& posixPath) {
  ReplaceableTarget seen;
  struct stat info {};
  tFailedCall = 0;
  if (stat(posixPath.c_str(), &info) != 0) {
    seen.status = errno == ENOENT ? kFileNoError : statusFromErrno(errno);
  } else if (!S_ISREG(info.st_mode)) {
    seen.status = kFileNotAFile;
    tFailedCall = S_ISDIR(info.st_mode) ? EISDIR : 0;
  } else {
    seen.mode = info.st_mode & 07777;
    seen.found = true;
    seen.status = mayWrite(posixPath);
  }
  if (seen.status != kFileNoError) {
    seen.error = tFailedCall;
  }
  return seen;
}

int checkReplaceable(std::string const& posixPath) { return lookAtReplaceable(posixPath).status; }

int exchangeFiles(FileSpec const& a, FileSpec const& b) {
  if (checkReplaceable(a.path) == kFileNotAFile || checkReplaceable(b.path) == kFileNotAFile) {
    return kFileNotAFile;
  }
  if (renameat2(AT_FDCWD, a.path.c_str(), AT_FDCWD, b.path.c_str(), RENAME_EXCHANGE) == 0) {
    return kFileNoError;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return statusFromErrno(errno);
  }
  // The file system cannot swap atomically: swap through a third name.
  std::string parked;
  if (int status = createUnique(folderOf(a.path), "zkgraph-swap", parked); status != kFileNoError) {
    return status;
  }
  if (::rename(a.path.c_str(), parked.c_str()) != 0) {
    int status = statusFromErrno(errno);
    ::unlink(parked.c_str());
    return status;
  }
  if (::rename(b.path.c_str(), a.path.c_str()) != 0) {
    int status = statusFromErrno(errno);
    ::rename(parked.c_str(), a.path.c_str());
    return status;
  }
  return ::rename(parked.c_str(), b.path.c_str()) == 0 ? kFileNoError : statusFromErrno(errno);
}

ReadWriteFile::~ReadWriteFile() { close(); }

int ReadWriteFile::open(FileSpec const& spec) {
  close();
  int fd = ::open(spec.path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return statusFromErrno(errno);
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return kFileNotAFile;
  }
  mFd = fd;
  return kFileNoError;
}

int ReadWriteFile::close() {
  if (mFd < 0) {
    return kFileParameter;
  }
  int status = ::close(mFd) == 0 ? kFileNoError : kFileIOError;
  mFd = -1;
  return status;
}

int writeWholeFile(FileSpec const& spec, void const* bytes, std::size_t size) {
  if (bytes == nullptr && size != 0) {
    return kFileParameter;
  }
  int fd = ::open(spec.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return statusFromErrno(errno);
  }
  int status = writeAll(fd, bytes, size);
  if (::close(fd) != 0 && status == kFileNoError) {
    status = kFileIOError;
  }
  return status;
}

namespace {

// What was swapped out of the target's place is deleted when it is a plain file or a link (its
// target stays as it is), as a rename over it would have replaced it; anything else is swapped
// back and refused. Gone already is as good as deleted: a later save's removal of stale
// temporaries may take an old file at a temporary's name.
int keepOrSwapBack(std::string const& complete, std::string const& path, bool linkAllowed) {
  struct stat old {};
  if (lstat(complete.c_str(), &old) != 0) {
    return errno == ENOENT ? kFileNoError : statusFromErrno(errno);
  }
  if (S_ISREG(old.st_mode) || (linkAllowed && S_ISLNK(old.st_mode))) {
    ::unlink(complete.c_str());
    return kFileNoError;
  }
  renameat2(AT_FDCWD, complete.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE);
  return kFileNotAFile;
}

// Puts a complete file in the place of `path`, atomically for every reader. A rename over an
// existing file makes ext4 write the new file out before the rename returns (its guard for
// programs that replace files without syncing), a wait of one to four milliseconds per file
// here, longer than drawing a chart. Swapping the two names and deleting the old file is just
// as atomic and does not wait. A link takes the rename, which replaces the link itself.
// What has the name is looked at before the move and, after a swap, again: something other
// than a plain file that took the name in between is swapped back and refused, and a free
// name is taken only while it stays free, so no device or pipe is ever replaced. The look
// does not follow a link, so a plain file, the usual case, costs one look: only a link is
// followed to see what it leads to.
// When the caller's own look (which follows a link) found a plain file, `seenAFile`, the
// names are swapped at once and only what was swapped out is looked at. A replaced file, the
// usual case, then costs no look here at all (each is a system call, and a chart's file makes
// only ten).
int moveIntoPlace(std::string const& complete, std::string const& path, bool seenAFile) {
  if (seenAFile && renameat2(AT_FDCWD, complete.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    return keepOrSwapBack(complete, path, true);
  }
  // Another writer may take a free name in the moment between the look and the move; the
  // look is then made again (a few times: each round needs a new file to appear).
  for (int round = 0; round < 4; ++round) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) {
      if (errno != ENOENT) {
        return statusFromErrno(errno);
      }
      if (renameat2(AT_FDCWD, complete.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return kFileNoError;
      }
      if (errno == EEXIST) {
        continue;
      }
      if (errno != EINVAL && errno != ENOSYS) {
        return statusFromErrno(errno);
      }
    } else if (S_ISREG(entry.st_mode)) {
      if (renameat2(AT_FDCWD, complete.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        return keepOrSwapBack(complete, path, false);
      }
    } else if (!S_ISLNK(entry.st_mode)) {
      return kFileNotAFile;
    } else if (int status = checkReplaceable(path); status != kFileNoError) {
      return status;
    }
    // A link, or a file system that can neither swap nor refuse to replace.
    return ::rename(complete.c_str(), path.c_str()) == 0 ? kFileNoError : statusFromErrno(errno);
  }
  return kFileExists;
}

}  // namespace

namespace placement {

int linkIfFree(std::string const& complete, std::string const& path) {
  if (::link(complete.c_str(), path.c_str()) == 0) {
    ::unlink(complete.c_str());
    return kFileNoError;
  }
  return errno == EEXIST ? kFileExists : statusFromErrno(errno);
}

int claimThenRename(std::string const& complete, std::string const& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    return errno == EEXIST ? kFileExists : statusFromErrno(errno);
  }
  ::close(fd);
  if (::rename(complete.c_str(), path.c_str()) == 0) {
    return kFileNoError;
  }
  int status = statusFromErrno(errno);
  ::unlink(path.c_str());
  return status;
}

// A file system that cannot refuse in a rename refuses a second name that is taken; one
// without second names (FAT) lets the name be taken by an empty file of one's own first,
// which the complete file then replaces: for that moment a reader finds it empty.
int placeIfFree(std::string const& complete, std::string const& path) {
  if (renameat2(AT_FDCWD, complete.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
    return kFileNoError;
  }
  if (errno == EEXIST) {
    return kFileExists;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return statusFromErrno(errno);
  }
  int status = linkIfFree(complete, path);
  if (status != kFilePermission && status != kFileIOError) {
    return status;
  }
  return claimThenRename(complete, path);
}

}  // namespace placement

int replaceFileSafely(FileSpec const& spec, void const* bytes, std::size_t size, ReplaceableTarget const* seen,
                      int* systemError) {
  if (systemError != nullptr) {
    *systemError = 0;
  }
  if (bytes == nullptr && size != 0) {
    return kFileParameter;
  }
  FileReplacement replacement;
  int status = seen ? replacement.begin(spec, *seen) : replacement.begin(spec);
  if (status == kFileNoError) {
    replacement.write(bytes, size);
    status = replacement.commit();
  }
  if (systemError != nullptr) {
    *systemError = replacement.systemError();
  }
  return status;
}

FileReplacement::~FileReplacement() { abandon(); }

int FileReplacement::begin(FileSpec const& spec) {
  // The permissions come from the same look that refuses what may not be replaced.
  return begin(spec, lookAtReplaceable(spec.path));
}

int FileReplacement::begin(FileSpec const& spec, ReplaceableTarget const& seen) {
  abandon();
  mFound = false;
  mOnlyIfFree = false;
  mSystemError = 0;
  if (seen.status != kFileNoError) {
    mSystemError = seen.error;
    return mStatus = seen.status;
  }
  // A look made a while ago is as good as a fresh one: the move into place looks again
  // at what it swaps out, so whatever took the name since is refused all the same.
  mFound = seen.found;
  mMode = seen.mode;
  return mStatus = openTemporary(spec);
}

int FileReplacement::beginNew(FileSpec const& spec) {
  abandon();
  mFound = false;
  mOnlyIfFree = true;
  mMode = 0644;
  mSystemError = 0;
  return mStatus = openTemporary(spec);
}

int FileReplacement::openTemporary(FileSpec const& spec) {
  mTarget = spec.path;
  std::string const folder = folderOf(spec.path);
  temporaries::sweepFolder(folder);
  // The new content is written through the descriptor that created the temporary file:
  // opening it again to truncate it would make some file systems write the file out when
  // it is closed, a wait that costs more than drawing a picture.
  tFailedCall = 0;
  if (int status = openListedUnique(folder, temporaries::kStem, mTemporary, mFd); status != kFileNoError) {
    mSystemError = tFailedCall;
    mFd = -1;
    mTemporary.clear();
    return status;
  }
  temporaries::markOwned(mFd);
  return kFileNoError;
}

int FileReplacement::write(void const* bytes, std::size_t size) {
  if (mStatus == kFileNoError && bytes == nullptr && size != 0) {
    mStatus = kFileParameter;
  }
  if (mStatus == kFileNoError) {
    tFailedCall = 0;
    mStatus = mFd < 0 ? kFileParameter : writeAll(mFd, bytes, size);
    mSystemError = mStatus == kFileNoError ? 0 : tFailedCall;
  }
  return mStatus;
}

int FileReplacement::commit() {
  if (mFd < 0) {
    return mStatus == kFileNoError ? kFileParameter : mStatus;
  }
  int status = mStatus;
  // No fsync: the rename alone keeps the old content whole until the new one is complete,
  // and forcing every picture to the disk costs more than drawing it.
  fchmod(mFd, mode_t(mMode));
  if (::close(mFd) != 0 && status == kFileNoError) {
    status = kFileIOError;
    mSystemError = errno;
  }
  mFd = -1;
  return place(status);
}

int FileReplacement::commitAs(FileSpec const& spec) {
  if (mTemporary.empty() || mStatus != kFileExists) {
    return mStatus == kFileNoError ? kFileParameter : mStatus;
  }
  if (folderOf(spec.path) != folderOf(mTarget)) {
    return kFileParameter;  // the complete file moves by a rename, within its folder only
  }
  mTarget = spec.path;
  return place(kFileNoError);
}

int FileReplacement::place(int status) {
  if (status == kFileNoError) {
    tFailedCall = 0;
    status = mOnlyIfFree ? placement::placeIfFree(mTemporary, mTarget) : moveIntoPlace(mTemporary, mTarget, mFound);
    mSystemError = status == kFileNoError ? 0 : tFailedCall;
  }
  if (status == kFileExists && mOnlyIfFree) {
    // Kept for another name.
    return mStatus = status;
  }
  if (status != kFileNoError) {
    ::unlink(mTemporary.c_str());
  }
  release();
  // Committed or failed, the replacement is over: a later piece has nowhere to go.
  mStatus = status == kFileNoError ? kFileParameter : status;
  return status;
}

void FileReplacement::release() {
  unlistUnfinishedFile(mTemporary.c_str());
  mTemporary.clear();
}

void FileReplacement::abandon() {
  if (mFd >= 0) {
    ::close(mFd);
    mFd = -1;
  }
  if (mTemporary.empty()) {
    return;
  }
  ::unlink(mTemporary.c_str());
  release();
  if (mStatus == kFileNoError || mStatus == kFileExists) {
    mStatus = kFileParameter;
  }
}

}  // namespace zkplatform
