#include "pdf_worker_confinement.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <pwd.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zkplatform {
namespace {

// Every folder on the way to `path` searchable by others and the end readable by them.
bool readableByOthers(std::string const& path) {
  if (path.empty() || path[0] != '/') return false;
  struct stat s {};
  // A folder that fontconfig names but that is not there holds nothing to read.
  if (::stat(path.c_str(), &s) != 0) return errno == ENOENT;
  for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (::stat(path.substr(0, slash).c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || (s.st_mode & S_IXOTH) == 0) return false;
  }
  if (::stat(path.c_str(), &s) != 0) return false;
  return (s.st_mode & S_IROTH) != 0 && (!S_ISDIR(s.st_mode) || (s.st_mode & S_IXOTH) != 0);
}

bool allReadableByOthers(FcStrList* list) {
  bool readable = list != nullptr;
  if (list == nullptr) return false;
  while (FcChar8* item = FcStrListNext(list))
    if (!readableByOthers(reinterpret_cast<char const*>(item))) readable = false;
  FcStrListDone(list);
  return readable;
}

// Whether the fonts and the font configuration the worker reads stay readable once it is
// another user than the one it was started as.
bool fontsReadableByOthers() {
  FcConfig* config = FcConfigGetCurrent();
  if (config == nullptr) return false;
  bool readable = allReadableByOthers(FcConfigGetFontDirs(config)) && allReadableByOthers(FcConfigGetConfigFiles(config));
  for (char const* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"})
    if (char const* value = std::getenv(name); value != nullptr && value[0] == '/' && !readableByOthers(value))
      readable = false;
  return readable;
}

// A file or folder the confinement lets be read, as the fork server found it: a child lets only
// that file be read, not one linked or renamed to its path since. A folder is known by its
// device and node (its change time moves with its entries), a file by its change time as well,
// which a file made since cannot have, whatever node it takes.
struct Allowed {
  std::string path;
  dev_t device = 0;
  ino_t node = 0;
  bool folder = false;
  timespec changed{};
};

bool sameFile(Allowed const& a, struct stat const& s) {
  if (s.st_dev != a.device || s.st_ino != a.node || S_ISDIR(s.st_mode) != a.folder) return false;
  return a.folder || (s.st_ctim.tv_sec == a.changed.tv_sec && s.st_ctim.tv_nsec == a.changed.tv_nsec);
}

// The paths as they are now, each known as it is; those not there (or links) left out.
std::vector<Allowed> identified(std::vector<std::string> const& paths) {
  std::vector<Allowed> found;
  for (std::string const& path : paths) {
    struct stat s {};
    if (::lstat(path.c_str(), &s) != 0 || S_ISLNK(s.st_mode)) continue;
    found.push_back(Allowed{path, s.st_dev, s.st_ino, S_ISDIR(s.st_mode), s.st_ctim});
  }
  return found;
}

// What confining a process takes that is the same for every child of the fork server, made
// there once (or by the first confinement of a worker started for one picture): the user that
// root's worker takes, what it may read, and the system-call filter compiled.
struct Prepared {
  bool ok = false;
  PdfWorkerLack lack = PdfWorkerLack::None;  // what keeps every child from being confined
  bool leavesRoot = false;
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<Allowed> readable;  // folders and files read beneath, none beneath another
  std::vector<Allowed> listed;    // folders whose names alone are read
  std::vector<sock_filter> calls;
};

// Root's worker never draws as root: it takes `nobody` (or the id such a user has where the
// system names none), and fails where that would lose it a font or its configuration.
void chooseUser(Prepared& p) {
  if (::geteuid() != 0) return;
  passwd const* nobody = ::getpwnam("nobody");
  p.uid = nobody != nullptr && nobody->pw_uid != 0 ? nobody->pw_uid : 65534;
  p.gid = nobody != nullptr && nobody->pw_gid != 0 ? nobody->pw_gid : 65534;
  p.leavesRoot = true;
  if (!fontsReadableByOthers()) p.lack = PdfWorkerLack::FontsOfRoot;
}

// The path with its links followed, empty where it is not there.
std::string resolved(char const* path) {
  char* real = ::realpath(path, nullptr);
  std::string out = real != nullptr ? real : "";
  std::free(real);
  return out;
}

bool beneath(std::string const& path, std::string const& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            (folder == "/" || path[folder.size()] == '/'));
}

// The paths sorted, every one that lies beneath another left out: a folder takes in what lies
// beneath it.
std::vector<std::string> outermost(std::vector<std::string> paths) {
  paths.erase(std::remove(paths.begin(), paths.end(), std::string()), paths.end());
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> kept;
  for (std::string const& path : paths)
    if (kept.empty() || !beneath(path, kept.back())) kept.push_back(path);
  return kept;
}

// Whether every folder beneath `folder` is listed (as `listed` holds them), down to the last: a
// folder's listing is let for what lies beneath it too, so that one holding a folder fontconfig
// does not list (a home or `/` named as a cache folder) is not let at all.
bool wholeListed(std::string const& folder, std::set<std::string> const& listed, std::map<std::string, bool>& known) {
  if (auto const found = known.find(folder); found != known.end()) return found->second;
  known[folder] = false;  // a folder met again on its own way down is not whole
  bool whole = listed.count(folder) != 0;
  if (DIR* const entries = whole ? ::opendir(folder.c_str()) : nullptr) {
    while (dirent const* entry = ::readdir(entries)) {
      std::string const name = entry->d_name;
      if (name == "." || name == "..") continue;
      std::string const path = (folder == "/" ? "" : folder) + "/" + name;
      struct stat s {};
      bool const isFolder = entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && ::lstat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode));
      if (isFolder && !wholeListed(path, listed, known)) {
        whole = false;
        break;
      }
    }
    ::closedir(entries);
  } else {
    whole = false;
  }
  known[folder] = whole;
  return whole;
}

// Of the folders fontconfig names, those whose listing lets no other folder's be listed.
std::vector<std::string> wholeListed(std::vector<std::string> folders) {
  folders.erase(std::remove(folders.begin(), folders.end(), std::string()), folders.end());
  std::set<std::string> const listed(folders.begin(), folders.end());
  std::map<std::string, bool> known;
  std::vector<std::string> whole;
  for (std::string const& folder : listed)
    if (wholeListed(folder, listed, known)) whole.push_back(folder);
  return whole;
}

// What drawing reads: the files fontconfig loads (its configuration files, the cache file of
// each font folder and every font file it lists, under its system root where it has one), the
// renderer's own data (its encodings and character maps) and the time zone. The folders
// fontconfig names are listed, never read beneath: a configuration that names `/`, a home or
// /proc as a font or cache folder would otherwise open every file there to the picture.
void listReadable(Prepared& p) {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  FcConfig* config = FcConfigGetCurrent();
  if (config != nullptr) {
    std::string const root = FcConfigGetSysRoot(config) != nullptr ? reinterpret_cast<char const*>(FcConfigGetSysRoot(config)) : "";
    auto const both = [&](std::vector<std::string>& into, std::string const& path) {
      into.push_back(resolved(path.c_str()));
      if (!root.empty() && !beneath(path, root)) into.push_back(resolved((root + path).c_str()));
    };
    for (FcStrList* list : {FcConfigGetFontDirs(config), FcConfigGetConfigDirs(config), FcConfigGetCacheDirs(config)}) {
      if (list == nullptr) continue;
      while (FcChar8 const* item = FcStrListNext(list)) both(folders, reinterpret_cast<char const*>(item));
      FcStrListDone(list);
    }
    if (FcStrList* list = FcConfigGetConfigFiles(config)) {
      while (FcChar8 const* item = FcStrListNext(list)) both(files, reinterpret_cast<char const*>(item));
      FcStrListDone(list);
    }
    if (FcStrList* list = FcConfigGetFontDirs(config)) {
      while (FcChar8 const* dir = FcStrListNext(list)) {
        FcChar8* cacheFile = nullptr;
        if (FcCache* cache = FcDirCacheLoad(dir, config, &cacheFile)) FcDirCacheUnload(cache);
        if (cacheFile != nullptr) files.push_back(resolved(reinterpret_cast<char const*>(cacheFile)));
        FcStrFree(cacheFile);
      }
      FcStrListDone(list);
    }
    if (FcFontSet const* set = FcConfigGetFonts(config, FcSetSystem)) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
          files.push_back(resolved(reinterpret_cast<char const*>(file)));
      }
    }
  }
  files.push_back(resolved(ZK_POPPLER_DATA_DIR));
  // The C library's time zone, by which cairo dates the page it writes.
  files.push_back(resolved("/etc/localtime"));
  p.readable = identified(outermost(std::move(files)));
  p.listed = identified(outermost(wholeListed(std::move(folders))));
}

bool leaveRoot(Prepared const& p) {
  if (!p.leavesRoot || ::geteuid() != 0) return true;
  // A change of user clears the parent-death signal: it is set again, and a parent that ended
  // meanwhile ends the worker.
  int deathSignal = 0;
  ::prctl(PR_GET_PDEATHSIG, &deathSignal, 0, 0, 0);
  pid_t const parent = ::getppid();
  if (::setgroups(0, nullptr) != 0 || ::setresgid(p.gid, p.gid, p.gid) != 0 || ::setresuid(p.uid, p.uid, p.uid) != 0)
    return false;
  if (deathSignal != 0 && (::prctl(PR_SET_PDEATHSIG, deathSignal, 0, 0, 0) != 0 || ::getppid() != parent)) return false;
  return ::geteuid() == p.uid && ::getegid() == p.gid;
}

int landlockAbi() {
  long const abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  return abi < 0 ? 0 : int(abi);
}

std::uint64_t landlockHandled(int abi) {
  std::uint64_t handled = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_READ_FILE |
                          LANDLOCK_ACCESS_FS_READ_DIR | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                          LANDLOCK_ACCESS_FS_MAKE_CHAR | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                          LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK |
                          LANDLOCK_ACCESS_FS_MAKE_SYM;
#ifdef LANDLOCK_ACCESS_FS_REFER
  if (abi >= 2) handled |= LANDLOCK_ACCESS_FS_REFER;
#endif
#ifdef LANDLOCK_ACCESS_FS_TRUNCATE
  if (abi >= 3) handled |= LANDLOCK_ACCESS_FS_TRUNCATE;
#endif
  (void)abi;
  return handled;
}

// Reading allowed beneath `path` (a file: reading it), or where `namesOnly` the folders beneath
// it listed; where `as` is given, only of the file or folder it was when the fork server found
// it. The path had its links followed when it was listed: one that is a link now was put there
// since (in a folder others may write), and leads nowhere it could be let; nor does another file
// linked or renamed to the path since.
bool allowReading(int ruleset, char const* path, bool namesOnly = false, Allowed const* as = nullptr) {
  int const fd = ::open(path, O_PATH | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT || errno == EACCES || errno == ELOOP;
  struct stat s {};
  bool ok = ::fstat(fd, &s) == 0;
  if (ok && (S_ISLNK(s.st_mode) || (namesOnly && !S_ISDIR(s.st_mode)) || (as != nullptr && !sameFile(*as, s)))) {
    ::close(fd);
    return true;
  }
  if (ok) {
    landlock_path_beneath_attr rule{};
    std::uint64_t const reading = namesOnly ? 0 : LANDLOCK_ACCESS_FS_READ_FILE;
    rule.allowed_access = reading | (S_ISDIR(s.st_mode) ? LANDLOCK_ACCESS_FS_READ_DIR : 0);
    rule.parent_fd = fd;
    ok = ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
  }
  ::close(fd);
  return ok;
}

// The files of /proc that tell of the system around the process rather than the process: its
// network (the connections of every process in its namespace) and the mounts it sees.
bool tellsOfTheSystem(std::string const& name) {
  return name == "net" || name == "mounts" || name == "mountinfo" || name == "mountstats";
}

// The process's own files beneath `folder` (its /proc folder, or a thread's), each entry let on
// its own but those that tell of the system; its threads' folders the same way.
bool allowOwnProcessFiles(int ruleset, std::string const& folder, int depth = 0) {
  DIR* const entries = ::opendir(folder.c_str());
  if (entries == nullptr) return false;
  landlock_path_beneath_attr rule{};
  rule.allowed_access = LANDLOCK_ACCESS_FS_READ_DIR;
  bool ok = true;
  int const self = ::open(folder.c_str(), O_PATH | O_CLOEXEC | O_DIRECTORY | O_NOFOLLOW);
  rule.parent_fd = self;
  ok = self >= 0 && ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
  if (self >= 0) ::close(self);
  while (dirent const* entry = ok ? ::readdir(entries) : nullptr) {
    std::string const name = entry->d_name;
    if (name == "." || name == ".." || tellsOfTheSystem(name)) continue;
    std::string const path = folder + "/" + name;
    if (name == "task" && depth == 0) {
      // Each thread's folder holds the same files as the process's.
      landlock_path_beneath_attr names{};
      names.allowed_access = LANDLOCK_ACCESS_FS_READ_DIR;
      names.parent_fd = ::open(path.c_str(), O_PATH | O_CLOEXEC | O_DIRECTORY | O_NOFOLLOW);
      ok = names.parent_fd >= 0 && ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &names, 0) == 0;
      if (names.parent_fd >= 0) ::close(names.parent_fd);
      DIR* const threads = ok ? ::opendir(path.c_str()) : nullptr;
      ok = threads != nullptr;
      while (dirent const* thread = ok ? ::readdir(threads) : nullptr)
        if (thread->d_name[0] != '.') ok = allowOwnProcessFiles(ruleset, path + "/" + thread->d_name, depth + 1);
      if (threads != nullptr) ::closedir(threads);
      continue;
    }
    ok = allowReading(ruleset, path.c_str());
  }
  ::closedir(entries);
  return ok;
}

// Files read only beneath what drawing reads, of /proc only the worker's own and of /dev only
// the devices that hold nothing of anyone's (a terminal read is what its user types, a file of
// /dev/shm another process's memory); nothing written anywhere.
bool confineFiles(Prepared const& p) {
  int const abi = landlockAbi();
  if (abi < 1) return false;
  landlock_ruleset_attr attributes{};
  attributes.handled_access_fs = landlockHandled(abi);
  int const ruleset = int(::syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
  if (ruleset < 0) return false;
  bool ok = true;
  for (Allowed const& file : p.readable) ok = allowReading(ruleset, file.path.c_str(), false, &file) && ok;
  for (Allowed const& folder : p.listed) ok = allowReading(ruleset, folder.path.c_str(), true, &folder) && ok;
  for (char const* device : {"/dev/null", "/dev/zero", "/dev/random", "/dev/urandom"})
    ok = allowReading(ruleset, device) && ok;
  ok = ok && allowOwnProcessFiles(ruleset, "/proc/" + std::to_string(::getpid()));
  ok = ok && ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  ::close(ruleset);
  return ok;
}

// The calls that reading a picture, its fonts and the font configuration and drawing it take.
constexpr int kAllowedCalls[] = {
    SCMP_SYS(read), SCMP_SYS(readv), SCMP_SYS(pread64), SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(close),
    SCMP_SYS(lseek), SCMP_SYS(fstat), SCMP_SYS(stat), SCMP_SYS(lstat), SCMP_SYS(newfstatat), SCMP_SYS(statx),
    SCMP_SYS(fstatfs), SCMP_SYS(statfs), SCMP_SYS(getdents64), SCMP_SYS(access), SCMP_SYS(faccessat),
    SCMP_SYS(faccessat2), SCMP_SYS(readlink), SCMP_SYS(readlinkat), SCMP_SYS(getcwd),
    SCMP_SYS(dup), SCMP_SYS(dup2), SCMP_SYS(dup3), SCMP_SYS(pipe2), SCMP_SYS(eventfd2), SCMP_SYS(poll),
    SCMP_SYS(ppoll), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(mprotect), SCMP_SYS(madvise),
    SCMP_SYS(brk), SCMP_SYS(futex), SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres), SCMP_SYS(gettimeofday),
    SCMP_SYS(time), SCMP_SYS(nanosleep), SCMP_SYS(clock_nanosleep), SCMP_SYS(getpid), SCMP_SYS(gettid),
    SCMP_SYS(getppid), SCMP_SYS(getuid), SCMP_SYS(geteuid), SCMP_SYS(getgid), SCMP_SYS(getegid),
    SCMP_SYS(getresuid), SCMP_SYS(getresgid), SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigreturn), SCMP_SYS(sigaltstack), SCMP_SYS(getrandom), SCMP_SYS(sched_getaffinity),
    SCMP_SYS(sched_yield), SCMP_SYS(uname), SCMP_SYS(sysinfo), SCMP_SYS(getrusage), SCMP_SYS(getrlimit),
    SCMP_SYS(times), SCMP_SYS(exit), SCMP_SYS(exit_group), SCMP_SYS(restart_syscall),
};

// The calls that send a signal to a process named by its id.
constexpr int kSignalCalls[] = {SCMP_SYS(tgkill), SCMP_SYS(kill)};

// A comparison of a call's argument (libseccomp's macros leave a field to the compiler).
scmp_arg_cmp argument(unsigned index, scmp_compare op, std::uint64_t a, std::uint64_t b = 0) {
  return scmp_arg_cmp{index, op, a, b};
}

// The program libseccomp made of `filter`, as the kernel takes it.
bool exported(scmp_filter_ctx filter, std::vector<sock_filter>& program) {
  int const fd = ::memfd_create("zkpdfpicture-filter", MFD_CLOEXEC);
  if (fd < 0) return false;
  bool ok = seccomp_export_bpf(filter, fd) == 0;
  off_t const size = ok ? ::lseek(fd, 0, SEEK_END) : -1;
  std::size_t const count = size > 0 ? std::size_t(size) / sizeof(sock_filter) : 0;
  ok = ok && count > 0 && count * sizeof(sock_filter) == std::size_t(size) && count <= BPF_MAXINSNS;
  if (ok) {
    program.resize(count);
    ok = ::pread(fd, program.data(), std::size_t(size), 0) == size;
  }
  ::close(fd);
  return ok;
}

// Every call outside the list refused, compiled once; a signal's call is let through here and
// held to the process itself by ownSignalsOnly, which alone knows the process's id.
bool compileFilter(std::vector<sock_filter>& program) {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
  if (filter == nullptr) return false;
  // The calls found by a tree of comparisons, not down a list: the kernel runs a new filter
  // once for every call number as it takes it on, which down the list took each child 0.3 ms.
  bool ok = seccomp_attr_set(filter, SCMP_FLTATR_CTL_OPTIMIZE, 2) == 0;
  for (int call : kAllowedCalls) ok = seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0 && ok;
  // Files opened for reading only: no writing, creating, truncating or unnamed temporary file.
  std::uint64_t const writing = O_ACCMODE | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY);
  ok = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1, argument(2, SCMP_CMP_MASKED_EQ, writing, 0)) == 0 && ok;
  ok = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(open), 1, argument(1, SCMP_CMP_MASKED_EQ, writing, 0)) == 0 && ok;
  // A descriptor's own flags only: an owner of its signals (F_SETOWN, F_SETSIG) would have the
  // kernel signal another process of the user's, and a lock or a lease hold up another's use of
  // the file.
  for (int command : {F_DUPFD, F_DUPFD_CLOEXEC, F_GETFD, F_SETFD, F_GETFL, F_SETFL})
    ok = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(fcntl), 1, argument(1, SCMP_CMP_EQ, std::uint64_t(command))) == 0 && ok;
  // Limits read, never set.
  ok = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(prlimit64), 2, argument(0, SCMP_CMP_EQ, 0), argument(2, SCMP_CMP_EQ, 0)) == 0 && ok;
  for (int call : kSignalCalls) ok = seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0 && ok;
  // The filter's own no-new-privileges is set already; the filter holds for the whole process.
  ok = ok && seccomp_attr_set(filter, SCMP_FLTATR_CTL_NNP, 0) == 0;
  ok = ok && exported(filter, program);
  seccomp_release(filter);
  return ok;
}

// Signals to itself only (abort, the limits' own): a filter of its own id, taken on before the
// compiled one, which refuses the call that takes a filter on. Each filter's most refusing answer
// holds.
bool ownSignalsOnly() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (filter == nullptr) return false;
  pid_t const self = ::getpid();
  bool ok = true;
  for (int call : kSignalCalls)
    ok = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 1, argument(0, SCMP_CMP_NE, std::uint64_t(self))) == 0 && ok;
  ok = ok && seccomp_attr_set(filter, SCMP_FLTATR_CTL_NNP, 0) == 0;
  ok = ok && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return ok;
}

bool filterCalls(Prepared const& p) {
  if (!ownSignalsOnly()) return false;
  sock_fprog program{static_cast<unsigned short>(p.calls.size()), const_cast<sock_filter*>(p.calls.data())};
  return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

// Whether the kernel takes system-call filters at all: one built without them, or a filter of a
// parent's (a container's) that refuses the call, answers ENOSYS or EINVAL to any use of it.
bool filtersTaken() {
  std::uint32_t action = SECCOMP_RET_ERRNO;
  if (::syscall(SYS_seccomp, SECCOMP_GET_ACTION_AVAIL, 0, &action) == 0) return true;
  return errno != ENOSYS && errno != EINVAL;
}

Prepared const& prepared() {
  static Prepared const kPrepared = [] {
    Prepared p;
    chooseUser(p);
    listReadable(p);
    p.ok = compileFilter(p.calls);
    if (!filtersTaken()) p.lack = PdfWorkerLack::SystemCallFilter;
    else if (landlockAbi() < 1) p.lack = PdfWorkerLack::FileRules;
    return p;
  }();
  return kPrepared;
}

}  // namespace

bool preparePdfWorkerConfinement() { return prepared().ok; }

bool confinePdfWorker(PdfWorkerLayers const& layers, PdfWorkerLack* lack) {
  Prepared const& p = prepared();
  PdfWorkerLack none = PdfWorkerLack::None;
  PdfWorkerLack& said = lack != nullptr ? *lack : none;
  said = PdfWorkerLack::None;
  // What the system lacks is said for the layers taken, each named alone.
  if (p.lack == PdfWorkerLack::FontsOfRoot && layers.user) said = p.lack;
  if (p.lack == PdfWorkerLack::SystemCallFilter && layers.calls) said = p.lack;
  if (p.lack == PdfWorkerLack::FileRules && layers.files) said = p.lack;
  if (said != PdfWorkerLack::None || !p.ok) return false;
  if (layers.user && !leaveRoot(p)) return false;
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  if (::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) return false;
  if (layers.files && !confineFiles(p)) return false;
  return !layers.calls || filterCalls(p);
}

}  // namespace zkplatform
