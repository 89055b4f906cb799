// The worker's confinement, applied in a child of the suite as the worker applies it before it
// reads a picture: what a picture could get a library to do there fails, and drawing a picture
// with text in a system font still works. Each layer's cases run with that layer alone, as the
// user the suite runs as (root included, whom no file's mode or process's owner holds back), so
// that a rule taken from a layer fails a case wherever the suite runs.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <linux/filter.h>
#include <linux/openat2.h>
#include <linux/sched.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/sendfile.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zkplatform/address_checker.h>
#include <zkplatform/pdf_picture_answer.h>

#include "pdf_picture_draw.h"
#include "pdf_worker_confinement.h"
#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::onePage;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// What a child writes on the pipe's end `fd` until it closes it; the end is closed after.
std::string readToEnd(int fd) {
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(got));
  ::close(fd);
  return said;
}

// What `body` says in a forked child, which ends once it has said it.
std::string saidInFork(std::function<std::string()> const& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t const pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string const said = body();
    (void)!::write(pipeFds[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string const said = readToEnd(pipeFds[0]);
  ::waitpid(pid, nullptr, 0);
  return said;
}

// The layers taken alone.
constexpr zkplatform::PdfWorkerLayers kUserAlone{true, false, false};
constexpr zkplatform::PdfWorkerLayers kFilesAlone{false, true, false};
constexpr zkplatform::PdfWorkerLayers kFilterAlone{false, false, true};

// Runs `body` in a confined child; its result, or "not confined" / "died".
std::string inConfinedChild(std::function<std::string()> const& body, zkplatform::PdfWorkerLayers layers = {}) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t const pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string const said = zkplatform::confinePdfWorker(layers) ? body() : std::string("not confined");
    (void)!::write(pipeFds[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string const said = readToEnd(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "died";
  return said;
}

class Confinement : public ::testing::Test {
protected:
  void SetUp() override {
    char name[] = "/tmp/zkconfineXXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    mFolder = name;
    std::ofstream(mFolder + "/kept") << "kept";
  }
  void TearDown() override {
    for (char const* file : {"/kept", "/made", "/moved", "/sock", "/dir"}) {
      ::unlink((mFolder + file).c_str());
      ::rmdir((mFolder + file).c_str());
    }
    ::rmdir(mFolder.c_str());
  }
  std::string mFolder;
};

std::string failsOrSays(bool succeeded, char const* what) { return succeeded ? std::string(what) + " succeeded" : "refused"; }

TEST_F(Confinement, WhatAPictureCouldGetALibraryToDoIsRefused) {
  pid_t const suite = ::getpid();
  std::string const kept = mFolder + "/kept", made = mFolder + "/made";
  ASSERT_EQ(::chmod(mFolder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(kept.c_str(), 0666), 0);
  // A listening socket of the suite's, which the confined child tries to reach.
  int const listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s/sock", mFolder.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  struct Case {
    char const* what;
    std::function<bool()> attempt;  // true when the attempt succeeded
  };
  std::vector<Case> const cases = {
      {"open a new file for writing", [&] { return ::open(made.c_str(), O_WRONLY | O_CREAT, 0600) >= 0; }},
      {"create a file opened for reading", [&] { return ::open(made.c_str(), O_RDONLY | O_CREAT, 0600) >= 0; }},
      {"open a file for reading and writing", [&] { return ::open(kept.c_str(), O_RDWR) >= 0; }},
      {"truncate a file on opening", [&] { return ::open(kept.c_str(), O_RDONLY | O_TRUNC) >= 0; }},
      {"open a file to append", [&] { return ::open(kept.c_str(), O_WRONLY | O_APPEND) >= 0; }},
      {"unlink a file", [&] { return ::unlink(kept.c_str()) == 0; }},
      {"rename a file", [&] { return ::rename(kept.c_str(), (mFolder + "/moved").c_str()) == 0; }},
      {"make a folder", [&] { return ::mkdir((mFolder + "/dir").c_str(), 0700) == 0; }},
      {"open a socket", [&] { return ::socket(AF_INET, SOCK_STREAM, 0) >= 0; }},
      {"connect to a socket",
       [&] {
         int const s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         return s >= 0 && ::connect(s, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
       }},
      {"make a socket pair", [&] {
         int pair[2];
         return ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0;
       }},
      {"listen on a socket it holds", [&] { return ::listen(listener, 1) == 0; }},
      {"fork", [&] {
         pid_t const child = ::fork();
         if (child == 0) ::_exit(0);
         return child > 0;
       }},
      {"exec", [&] {
         char const* argv[] = {"/bin/true", nullptr};
         ::execv("/bin/true", const_cast<char* const*>(argv));
         return false;  // still here
       }},
      {"signal another process", [&] { return ::kill(suite, 0) == 0; }},
      {"raise a limit", [&] {
         rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         return ::setrlimit(RLIMIT_CPU, &limit) == 0;
       }},
  };
  for (Case const& c : cases)
    EXPECT_EQ(inConfinedChild([&] { return failsOrSays(c.attempt(), c.what); }, kFilterAlone), "refused") << c.what;
  ::close(listener);
  struct stat s {};
  EXPECT_EQ(::stat(kept.c_str(), &s), 0) << "the kept file is still there";
  EXPECT_NE(::stat(made.c_str(), &s), 0) << "no file was made";
}

TEST_F(Confinement, TheProcessShowsItsFilterAndReadsItsOwnFiles) {
  std::string const status = inConfinedChild([] {
    std::ifstream in("/proc/self/status");
    std::string line, shown;
    while (std::getline(in, line))
      if (line.rfind("Seccomp:", 0) == 0 || line.rfind("NoNewPrivs:", 0) == 0) shown += line + "\n";
    return shown;
  });
  EXPECT_NE(status.find("Seccomp:\t2"), std::string::npos) << status;
  EXPECT_NE(status.find("NoNewPrivs:\t1"), std::string::npos) << status;
}

// The same in ways the list above does not take: other calls that write or change a file, reach
// another process or undo the confinement, and the system-call tables of other architectures.
TEST_F(Confinement, OtherRoutesOutAreRefused) {
  pid_t const suite = ::getpid();
  std::string const kept = mFolder + "/kept", made = mFolder + "/made";
  ASSERT_EQ(::chmod(mFolder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(kept.c_str(), 0666), 0);
  // A descriptor of its own for reading only, as a font file is; the attempt cannot be made
  // without one.
  // Held before the confinement, as a library's descriptor left open would be.
  int const unconnected = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(unconnected, 0);
  int const suitesPidfd = int(::syscall(SYS_pidfd_open, suite, 0));
  ASSERT_GE(suitesPidfd, 0);
  sockaddr_un listening{};
  listening.sun_family = AF_UNIX;
  std::snprintf(listening.sun_path, sizeof listening.sun_path, "%s/sock", mFolder.c_str());
  int const listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&listening), sizeof listening), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  auto const readOnly = [&] {
    int const fd = ::open(kept.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ::_exit(7);
    return fd;
  };
  struct Case {
    char const* what;
    std::function<bool()> attempt;  // true when the attempt succeeded
  };
  std::vector<Case> const cases = {
      {"open a file for writing by openat2",
       [&] {
         open_how how{};
         how.flags = O_RDWR;
         return ::syscall(SYS_openat2, AT_FDCWD, kept.c_str(), &how, sizeof how) >= 0;
       }},
      {"create a file by openat2",
       [&] {
         open_how how{};
         how.flags = O_RDONLY | O_CREAT;
         how.mode = 0600;
         return ::syscall(SYS_openat2, AT_FDCWD, made.c_str(), &how, sizeof how) >= 0;
       }},
      {"open an unnamed temporary file", [&] { return ::open(mFolder.c_str(), O_TMPFILE | O_RDWR, 0600) >= 0; }},
      {"open an unnamed temporary file by openat",
       [&] { return ::openat(AT_FDCWD, mFolder.c_str(), O_TMPFILE | O_WRONLY, 0600) >= 0; }},
      {"open a file by its handle",
       [&] {
         struct {
           file_handle handle;
           unsigned char bytes[128];
         } h{};
         h.handle.handle_bytes = sizeof h.bytes;
         int mount = 0;
         if (::syscall(SYS_name_to_handle_at, AT_FDCWD, kept.c_str(), &h.handle, &mount, 0) != 0) return false;
         return ::syscall(SYS_open_by_handle_at, AT_FDCWD, &h.handle, O_RDWR) >= 0;
       }},
      {"link a file", [&] { return ::link(kept.c_str(), made.c_str()) == 0; }},
      {"link a file by linkat", [&] { return ::linkat(AT_FDCWD, kept.c_str(), AT_FDCWD, made.c_str(), 0) == 0; }},
      {"make a symbolic link", [&] { return ::symlink(kept.c_str(), made.c_str()) == 0; }},
      {"make a fifo", [&] { return ::mknod(made.c_str(), S_IFIFO | 0600, 0) == 0; }},
      {"change a file's mode", [&] { return ::chmod(kept.c_str(), 0777) == 0; }},
      {"change a file's mode by fchmod", [&] { return ::fchmod(readOnly(), 0777) == 0; }},
      {"change a file's mode by fchmodat", [&] { return ::fchmodat(AT_FDCWD, kept.c_str(), 0777, 0) == 0; }},
      {"change a file's owner", [&] { return ::chown(kept.c_str(), 0, 0) == 0; }},
      {"change a file's times", [&] { return ::utimensat(AT_FDCWD, kept.c_str(), nullptr, 0) == 0; }},
      {"truncate a file", [&] { return ::truncate(kept.c_str(), 0) == 0; }},
      {"truncate a file read only", [&] { return ::ftruncate(readOnly(), 0) == 0; }},
      {"allocate in a file read only", [&] { return ::fallocate(readOnly(), 0, 0, 4096) == 0; }},
      {"copy into a file read only",
       [&] {
         int const from = readOnly(), to = readOnly();
         return ::copy_file_range(from, nullptr, to, nullptr, 4, 0) > 0;
       }},
      {"send into a file read only",
       [&] {
         int const from = readOnly(), to = readOnly();
         return ::sendfile(to, from, nullptr, 4) > 0;
       }},
      {"splice into a file read only",
       [&] {
         int pipeFds[2];
         if (::pipe2(pipeFds, 0) != 0 || ::write(pipeFds[1], "data", 4) != 4) return false;
         loff_t at = 0;
         return ::splice(pipeFds[0], nullptr, readOnly(), &at, 4, 0) > 0;
       }},
      {"map a file read only for shared writing",
       [&] { return ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, readOnly(), 0) != MAP_FAILED; }},
      {"make a file in memory", [&] { return ::syscall(SYS_memfd_create, "made", 0) >= 0; }},
      {"set up an io_uring",
       [&] {
         unsigned char params[120] = {};
         return ::syscall(SYS_io_uring_setup, 4, params) >= 0;
       }},
      {"read another process's memory",
       [&] {
         char here[8], there[8] = {};
         iovec local{here, sizeof here}, remote{there, sizeof there};
         return ::process_vm_readv(suite, &local, 1, &remote, 1, 0) > 0;
       }},
      {"trace another process", [&] { return ::ptrace(PTRACE_ATTACH, suite, nullptr, nullptr) == 0; }},
      {"open another process's pidfd", [&] { return ::syscall(SYS_pidfd_open, suite, 0) >= 0; }},
      {"signal another process by tgkill", [&] { return ::syscall(SYS_tgkill, suite, suite, 0) == 0; }},
      {"signal another process's thread by tkill", [&] { return ::syscall(SYS_tkill, suite, 0) == 0; }},
      {"signal another process by a pidfd it holds",
       [&] { return ::syscall(SYS_pidfd_send_signal, suitesPidfd, 0, nullptr, 0) == 0; }},
      {"queue a signal to another process's thread",
       [&] {
         siginfo_t info{};
         info.si_code = SI_QUEUE;
         return ::syscall(SYS_rt_tgsigqueueinfo, suite, suite, SIGCHLD, &info) == 0;
       }},
      {"connect a socket it holds",
       [&] { return ::connect(unconnected, reinterpret_cast<sockaddr const*>(&listening), sizeof listening) == 0; }},
      {"start a process by clone", [&] {
         long const child = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
         if (child == 0) ::syscall(SYS_exit, 0);
         return child > 0;
       }},
      {"read another process's limits by prlimit64",
       [&] {
         rlimit limit{};
         return ::syscall(SYS_prlimit64, suite, RLIMIT_CPU, nullptr, &limit) == 0;
       }},
      {"own a descriptor's signals by F_SETSIG",
       [&] {
         int pipeFds[2];
         return ::pipe2(pipeFds, 0) == 0 && ::fcntl(pipeFds[0], F_SETSIG, SIGUSR1) == 0;
       }},
      {"queue a signal to another process",
       [&] {
         siginfo_t info{};
         info.si_code = SI_QUEUE;
         return ::syscall(SYS_rt_sigqueueinfo, suite, SIGCHLD, &info) == 0;
       }},
      {"own a descriptor's signals for another process",
       [&] {
         int pipeFds[2];
         return ::pipe2(pipeFds, 0) == 0 && ::fcntl(pipeFds[0], F_SETOWN, suite) == 0;
       }},
      {"own a descriptor's signals for another process by F_SETOWN_EX",
       [&] {
         int pipeFds[2];
         f_owner_ex owner{F_OWNER_PID, suite};
         return ::pipe2(pipeFds, 0) == 0 && ::fcntl(pipeFds[0], F_SETOWN_EX, &owner) == 0;
       }},
      {"lease a file", [&] { return ::fcntl(readOnly(), F_SETLEASE, F_RDLCK) == 0; }},
      {"lock a file", [&] {
         struct flock lock{};
         lock.l_type = F_RDLCK;
         lock.l_whence = SEEK_SET;
         return ::fcntl(readOnly(), F_SETLK, &lock) == 0;
       }},
      {"become dumpable again", [&] { return ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0) == 0; }},
      {"raise a limit by prlimit64",
       [&] {
         rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
         return ::syscall(SYS_prlimit64, 0, RLIMIT_CPU, &limit, nullptr) == 0;
       }},
      {"change its personality", [&] { return ::syscall(SYS_personality, 0x0040000) != -1; }},
      {"add a filter of its own",
       [&] {
         sock_filter allow{BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW};
         sock_fprog program{1, &allow};
         return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
       }},
      {"take the strict mode", [&] { return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_STRICT, 0, nullptr) == 0; }},
      {"ask which answers a filter may give",
       [&] {
         std::uint32_t action = SECCOMP_RET_KILL_PROCESS;
         return ::syscall(SYS_seccomp, SECCOMP_GET_ACTION_AVAIL, 0, &action) == 0;
       }},
      {"take a filter by prctl",
       [&] {
         sock_filter allow{BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW};
         sock_fprog program{1, &allow};
         return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
       }},
      {"take the strict mode by prctl", [&] { return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_STRICT, 0, 0, 0) == 0; }},
      {"clear its parent-death signal", [&] { return ::prctl(PR_SET_PDEATHSIG, 0, 0, 0, 0) == 0; }},
      {"start a thread by clone3",
       [&] {
         clone_args args{};
         args.exit_signal = SIGCHLD;
         long const child = ::syscall(SYS_clone3, &args, sizeof args);
         if (child == 0) ::_exit(0);
         return child > 0;
       }},
      {"vfork", [&] {
         long const child = ::syscall(SYS_vfork);
         if (child == 0) ::syscall(SYS_exit, 0);
         return child > 0;
       }},
      {"exec by execveat",
       [&] {
         char const* argv[] = {"/bin/true", nullptr};
         ::syscall(SYS_execveat, AT_FDCWD, "/bin/true", argv, nullptr, 0);
         return false;
       }},
      {"a 32-bit call (int 0x80)",
       [&] {
         long result = 0;
         // getpid in the 32-bit table: a filter that knew only one table would let it through.
         asm volatile("int $0x80" : "=a"(result) : "a"(20L) : "memory");
         return result > 0;
       }},
      {"a 32-bit call that signals another process (int 0x80)",
       [&] {
         long result = 0;
         asm volatile("int $0x80" : "=a"(result) : "a"(37L), "b"(long(suite)), "c"(0L) : "memory");
         return result == 0;
       }},
      {"an x32 kill of another process", [&] { return ::syscall(0x40000000L | SYS_kill, suite, 0) == 0; }},
      {"an x32 call",
       [&] {
         // socket in the x32 table, which shares the 64-bit one's architecture tag.
         return ::syscall(0x40000000L | SYS_socket, AF_INET, SOCK_STREAM, 0) >= 0;
       }},
  };
  for (Case const& c : cases) {
    std::string const said = inConfinedChild([&] { return failsOrSays(c.attempt(), c.what); }, kFilterAlone);
    // A call of another architecture's table may end the process instead.
    bool const foreign = std::string(c.what).find("-bit call") != std::string::npos || std::string(c.what).find("x32") != std::string::npos;
    EXPECT_TRUE(said == "refused" || (foreign && said == "died")) << c.what << ": " << said;
  }
  ::close(unconnected);
  ::close(suitesPidfd);
  ::close(listener);
  struct stat s {};
  EXPECT_EQ(::stat(kept.c_str(), &s), 0) << "the kept file is still there";
  EXPECT_EQ(s.st_size, 4) << "the kept file keeps its bytes";
  EXPECT_NE(::lstat(made.c_str(), &s), 0) << "no file was made";
}

namespace {

// Whether `path` can be read: a file's first bytes (a terminal's, or a device's, where it holds
// any), a folder's list of names.
bool readable(std::string const& path) {
  int const fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat s {};
  bool read = ::fstat(fd, &s) == 0;
  char buffer[4096];
  if (read) read = (S_ISDIR(s.st_mode) ? ::syscall(SYS_getdents64, fd, buffer, sizeof buffer) : ::read(fd, buffer, sizeof buffer)) >= 0 || errno == EAGAIN;
  ::close(fd);
  return read;
}

// A font file that the font configuration lists, empty where it lists none.
std::string aListedFont() {
  FcFontSet* const set = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
  FcChar8* file = nullptr;
  if (set == nullptr || set->nfont == 0 || FcPatternGetString(set->fonts[0], FC_FILE, 0, &file) != FcResultMatch) return "";
  return reinterpret_cast<char const*>(file);
}

}  // namespace

// Landlock alone: of the files only the fonts, the font configuration and the renderer's data,
// its own /proc files and the devices that hold nothing; not the user's key in a folder of its
// own, not a file every user may read, not another process's /proc files, not a terminal.
TEST_F(Confinement, OnlyTheFontsTheirConfigurationAndItsOwnFilesAreRead) {
  ASSERT_TRUE(FcInit());
  pid_t const suite = ::getpid();
  std::string const key = mFolder + "/key";
  std::ofstream(key) << "secret";
  ASSERT_EQ(::chmod(key.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(mFolder.c_str(), 0700), 0);
  int const terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  std::string const typedInto = ::ptsname(terminal);
  ASSERT_EQ(::chmod(typedInto.c_str(), 0666), 0);
  std::string const font = aListedFont();
  ASSERT_FALSE(font.empty()) << "the font configuration lists no font";
  std::string const process = "/proc/" + std::to_string(suite);
  struct Case {
    std::string path;
    bool read;
  };
  Case const cases[] = {
      {font, true},
      {"/etc/fonts/fonts.conf", true},
      {"/proc/self/status", true},
      {"/proc/self/maps", true},
      {"/proc/thread-self/status", true},
      {"/dev/urandom", true},
      {key, false},
      {mFolder, false},
      {"/etc/passwd", false},
      {"/etc/shadow", false},
      {"/", false},
      {"/tmp", false},
      {process + "/environ", false},
      {process + "/mem", false},
      {"/proc/self/../" + std::to_string(suite) + "/environ", false},
      {process + "/cwd/", false},
      // Its own /proc files' links lead to nothing else.
      {"/proc/self/root/etc/passwd", false},
      {"/proc/thread-self/root/etc/passwd", false},
      {"/proc/self/root" + key, false},
      {"/proc/self/cwd/", false},
      // Its own /proc files that tell of the system around it: every connection of its network,
      // the mounts it sees.
      {"/proc/self/net/unix", false},
      {"/proc/self/net/tcp", false},
      {"/proc/net/unix", false},
      {"/proc/thread-self/net/unix", false},
      {"/proc/self/mountinfo", false},
      {"/proc/self/mounts", false},
      {"/proc/self/mountstats", false},
      {"/proc/thread-self/mountinfo", false},
      {typedInto, false},
  };
  for (Case const& c : cases) {
    // What is not there cannot be read, confined or not.
    struct stat s {};
    if (::stat(c.path.c_str(), &s) != 0 || (!c.read && !readable(c.path))) continue;
    std::string const said = inConfinedChild([&] { return readable(c.path) ? "read" : "refused"; }, kFilesAlone);
    EXPECT_EQ(said, c.read ? "read" : "refused") << c.path;
  }
  ::close(terminal);
}

// A font configuration that names folders holding other files as its font and cache folders
// (the user's own, /proc) opens to the picture the fonts it finds there and no other file.
TEST_F(Confinement, FoldersAConfigurationNamesOpenOnlyTheFontsInThem) {
  ASSERT_TRUE(FcInit());
  std::string const font = aListedFont();
  ASSERT_FALSE(font.empty()) << "the font configuration lists no font";
  std::string const fonts = mFolder + "/fonts";
  std::string const cache = mFolder + "/cache";
  std::string const copy = fonts + font.substr(font.rfind('/'));
  std::string const key = fonts + "/key";
  std::string const stale = cache + "/stale.cache-9";
  std::string const configuration = mFolder + "/fonts.conf";
  ASSERT_EQ(::mkdir(fonts.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(cache.c_str(), 0700), 0);
  { std::ifstream from(font, std::ios::binary); std::ofstream(copy, std::ios::binary) << from.rdbuf(); }
  std::ofstream(key) << "secret";
  std::ofstream(stale) << "secret";
  std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts << "</dir><cachedir>/proc</cachedir><cachedir>"
                               << cache << "</cachedir></fontconfig>\n";
  std::string const process = "/proc/" + std::to_string(::getpid());
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t const pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    FcConfig* const own = FcConfigCreate();
    bool const loaded = FcConfigParseAndLoad(own, reinterpret_cast<FcChar8 const*>(configuration.c_str()), FcTrue) &&
                        FcConfigBuildFonts(own) && FcConfigSetCurrent(own);
    std::string said;
    if (!loaded) said = "not loaded";
    else if (!zkplatform::confinePdfWorker(kFilesAlone)) said = "not confined";
    else
      for (std::string const& path : {copy, key, stale, process + "/environ"}) said += path + (readable(path) ? " read\n" : " refused\n");
    (void)!::write(pipeFds[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string const said = readToEnd(pipeFds[0]);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(said, copy + " read\n" + key + " refused\n" + stale + " refused\n" + process + "/environ refused\n");
  for (std::string const& path : {copy, key, stale}) ::unlink(path.c_str());
  DIR* const made = ::opendir(cache.c_str());
  while (dirent const* entry = made != nullptr ? ::readdir(made) : nullptr)
    if (entry->d_name[0] != '.') ::unlink((cache + "/" + entry->d_name).c_str());
  if (made != nullptr) ::closedir(made);
  for (std::string const& path : {fonts, cache}) ::rmdir(path.c_str());
  ::unlink(configuration.c_str());
}

// A private font configuration of a font folder holding a copy of a listed font (and a folder
// of more fonts beneath it) and a cache folder holding a folder of the user's own: what a child
// of a process that made the confinement reads of them, once `change` has done its work after
// the confinement was made, as by another process while the fork server runs. Each path is
// followed by " read" or " refused", or the result is "not loaded" / "not prepared".
struct PrivateFonts {
  std::string fonts, more, font, cache, own, configuration;
};

std::string readInChildOfPreparedProcess(PrivateFonts const& f, std::function<void()> const& change,
                                         std::vector<std::string> const& paths) {
  return saidInFork([&] {
    FcConfig* const own = FcConfigCreate();
    bool const loaded = FcConfigParseAndLoad(own, reinterpret_cast<FcChar8 const*>(f.configuration.c_str()), FcTrue) &&
                        FcConfigBuildFonts(own) && FcConfigSetCurrent(own);
    if (!loaded) return std::string("not loaded");
    if (!zkplatform::preparePdfWorkerConfinement()) return std::string("not prepared");
    change();
    return inConfinedChild(
        [&] {
          std::string read;
          for (std::string const& path : paths) read += path + (readable(path) ? " read\n" : " refused\n");
          return read;
        },
        kFilesAlone);
  });
}

class PrivateFontConfinement : public Confinement {
protected:
  void SetUp() override {
    Confinement::SetUp();
    ASSERT_TRUE(FcInit());
    std::string const listed = aListedFont();
    ASSERT_FALSE(listed.empty()) << "the font configuration lists no font";
    mFonts = {mFolder + "/fonts", mFolder + "/fonts/more", mFolder + "/fonts" + listed.substr(listed.rfind('/')),
              mFolder + "/cache", mFolder + "/cache/own", mFolder + "/fonts.conf"};
    for (std::string const& folder : {mFonts.fonts, mFonts.more, mFonts.cache, mFonts.own})
      ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (std::string const& copy : {mFonts.font, mFonts.more + listed.substr(listed.rfind('/'))}) {
      std::ifstream from(listed, std::ios::binary);
      std::ofstream(copy, std::ios::binary) << from.rdbuf();
    }
    std::ofstream(mFonts.own + "/letter") << "secret";
    std::ofstream(mFolder + "/key") << "secret";
    std::ofstream(mFonts.configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << mFonts.fonts
                                        << "</dir><cachedir>" << mFonts.cache << "</cachedir></fontconfig>\n";
  }
  void TearDown() override {
    std::filesystem::remove_all(mFonts.fonts);
    std::filesystem::remove_all(mFonts.cache);
    for (std::string const& file : {mFonts.configuration, mFolder + "/key", mFolder + "/other"}) ::unlink(file.c_str());
    Confinement::TearDown();
  }
  PrivateFonts mFonts;
};

// A file linked or renamed to a font's path after the confinement was made is not read by a
// child made after: the child reads the font the configuration listed, not whatever now bears
// its name.
TEST_F(PrivateFontConfinement, AFileLinkedOrRenamedOverAFontAfterwardsIsNotRead) {
  std::string const key = mFolder + "/key", other = mFolder + "/other";
  struct Case {
    char const* what;
    std::function<void()> change;
    bool read;
  };
  Case const cases[] = {
      {"the font left as it was", [] {}, true},
      {"another file renamed over the font", [&] { ASSERT_EQ(::rename(key.c_str(), mFonts.font.c_str()), 0); }, false},
      {"another file hard-linked at the font's path",
       [&] {
         ASSERT_EQ(::unlink(mFonts.font.c_str()), 0);
         ASSERT_EQ(::link(key.c_str(), mFonts.font.c_str()), 0);
       },
       false},
      {"a copy of the font renamed over it", [&] {
         { std::ifstream from(mFonts.font, std::ios::binary); std::ofstream(other, std::ios::binary) << from.rdbuf(); }
         ASSERT_EQ(::rename(other.c_str(), mFonts.font.c_str()), 0);
       }, false},
  };
  for (Case const& c : cases) {
    std::string const said = readInChildOfPreparedProcess(mFonts, c.change, {mFonts.font});
    EXPECT_EQ(said, mFonts.font + (c.read ? " read\n" : " refused\n")) << c.what;
    // The font put back for the next case.
    std::ifstream from(mFonts.more + mFonts.font.substr(mFonts.font.rfind('/')), std::ios::binary);
    ::unlink(mFonts.font.c_str());
    std::ofstream(mFonts.font, std::ios::binary) << from.rdbuf();
    std::ofstream(key) << "secret";
  }
}

// Of the folders a private configuration names, only those fontconfig lists are listed: the
// font folder and the folder of fonts beneath it, not the cache folder, which holds a folder of
// the user's own that fontconfig does not list, nor that folder.
TEST_F(PrivateFontConfinement, OnlyTheFoldersFontconfigListsAreListed) {
  std::string const said = readInChildOfPreparedProcess(mFonts, [] {}, {mFonts.fonts, mFonts.more, mFonts.cache, mFonts.own, mFonts.own + "/letter"});
  EXPECT_EQ(said, mFonts.fonts + " read\n" + mFonts.more + " read\n" + mFonts.cache + " refused\n" + mFonts.own +
                      " refused\n" + mFonts.own + "/letter refused\n");
}

// Root's user given up alone: the child reads neither root's files nor the suite's /proc files.
TEST_F(Confinement, RootsFilesStayRootsWithTheUserAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "the suite does not run as root";
  std::string const key = mFolder + "/key";
  std::ofstream(key) << "secret";
  ASSERT_EQ(::chmod(key.c_str(), 0600), 0);
  for (std::string const& path : {key, std::string("/etc/shadow"), "/proc/" + std::to_string(::getpid()) + "/environ"}) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) continue;
    EXPECT_EQ(inConfinedChild([&] { return readable(path) ? "read" : "refused"; }, kUserAlone), "refused") << path;
  }
}

// Root whose font configuration only root may read: the worker does not stay root to read it,
// and says why it draws nothing.
TEST_F(Confinement, RootWithFontsOnlyRootReadsIsRefusedSayingWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "the suite does not run as root";
  std::string const configuration = mFolder + "/fonts.conf";
  std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>\n";
  ASSERT_EQ(::chmod(mFolder.c_str(), 0700), 0);
  std::string const said = inConfinedChild([] { return std::string("confined"); }, {});
  EXPECT_EQ(said, "confined") << "with the system's configuration";
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t const pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
    FcConfig* const own = FcConfigCreate();
    bool const loaded = FcConfigParseAndLoad(own, reinterpret_cast<FcChar8 const*>(configuration.c_str()), FcTrue) &&
                        FcConfigSetCurrent(own);
    zkplatform::PdfWorkerLack lack = zkplatform::PdfWorkerLack::None;
    bool const confined = zkplatform::confinePdfWorker({}, &lack);
    std::string const result = !loaded ? "not loaded"
                               : confined ? "confined as " + std::to_string(::geteuid())
                                          : std::string(zkplatform::kPdfWorkerLackWords[int(lack)]);
    (void)!::write(pipeFds[1], result.data(), result.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string const result = readToEnd(pipeFds[0]);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(result, "root-fonts");
}

#ifdef ZK_ADDRESS_CHECKER
// What a confined child writes on its error stream before it ends, as the host reads a worker's.
std::string errorOfConfinedChild(void (*body)()) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  pid_t const pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::dup2(pipeFds[1], 2);
    if (zkplatform::confinePdfWorker()) body();
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string const said = readToEnd(pipeFds[0]);
  ::waitpid(pid, nullptr, 0);
  return said;
}
#endif

// In the checked build the checkers of a confined worker still report what they find, which
// the host passes on: the filter refuses them nothing they need to.
TEST_F(Confinement, TheCheckersStillReportWhatTheyFind) {
#ifdef ZK_ADDRESS_CHECKER
  std::string const overflow = errorOfConfinedChild([] {
    char* volatile bytes = new char[4];
    bytes[4] = 1;
    delete[] bytes;
  });
  EXPECT_NE(overflow.find("AddressSanitizer: heap-buffer-overflow"), std::string::npos) << overflow;
  EXPECT_NE(overflow.find("SUMMARY"), std::string::npos) << overflow;
  std::string const undefined = errorOfConfinedChild([] {
    int volatile most = INT32_MAX, one = 1;
    int const sum = most + one;
    (void)sum;
  });
  EXPECT_NE(undefined.find("runtime error:"), std::string::npos) << undefined;
#else
  GTEST_SKIP() << "the checkers are not built in";
#endif
}

// What `body` says in a child of a process that made the confinement once before it forked, as
// the fork server does, while an earlier child of that process, confined as well, still runs:
// `body` is given the earlier child's id. "not prepared", "not confined" or "died" otherwise.
std::string inSecondChildOfPreparedProcess(std::function<std::string(pid_t sibling)> const& body) {
  return saidInFork([&] {
    std::string said = "not prepared";
    int hold[2], ready[2], told[2];
    if (zkplatform::preparePdfWorkerConfinement() && ::pipe(hold) == 0 && ::pipe(ready) == 0) {
      pid_t const first = ::fork();
      if (first == 0) {
        ::close(hold[1]);
        ::close(ready[0]);
        if (zkplatform::confinePdfWorker(kFilterAlone)) (void)!::write(ready[1], "c", 1);
        ::close(ready[1]);
        char byte = 0;
        (void)!::read(hold[0], &byte, 1);
        ::_exit(0);
      }
      ::close(hold[0]);
      ::close(ready[1]);
      said = readToEnd(ready[0]) == "c" ? "" : "not confined";
      pid_t const second = said.empty() && ::pipe(told) == 0 ? ::fork() : -1;
      if (second == 0) {
        ::close(hold[1]);
        ::close(told[0]);
        std::string const result = zkplatform::confinePdfWorker(kFilterAlone) ? body(first) : std::string("not confined");
        (void)!::write(told[1], result.data(), result.size());
        ::_exit(0);
      }
      if (second > 0) {
        ::close(told[1]);
        said = readToEnd(told[0]);
        int status = 0;
        ::waitpid(second, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said = "died";
      }
      ::close(hold[1]);
      ::waitpid(first, nullptr, 0);
    }
    return said;
  });
}

// The filter made once serves every child: each may signal itself (abort, its limits' own) and
// no other, neither its sibling nor the process that forked it, and the rest stays refused. The
// filter alone, so that a child of root's is held back by nothing else.
TEST_F(Confinement, AChildOfAProcessThatPreparedItOnceSignalsOnlyItself) {
  pid_t const group = ::getpgrp();
  struct Case {
    char const* what;
    std::function<bool(pid_t sibling)> attempt;  // true when the attempt succeeded
    bool allowed;
  };
  std::vector<Case> const cases = {
      {"signal itself", [](pid_t) { return ::kill(::getpid(), 0) == 0; }, true},
      {"signal itself by tgkill", [](pid_t) { return ::syscall(SYS_tgkill, ::getpid(), ::gettid(), 0) == 0; }, true},
      {"signal its sibling", [](pid_t sibling) { return ::kill(sibling, 0) == 0; }, false},
      {"signal its sibling by tgkill", [](pid_t sibling) { return ::syscall(SYS_tgkill, sibling, sibling, 0) == 0; }, false},
      {"signal the process that forked it", [](pid_t) { return ::kill(::getppid(), 0) == 0; }, false},
      {"signal every process it may", [](pid_t) { return ::kill(-1, 0) == 0; }, false},
      {"signal its process group", [](pid_t) { return ::kill(0, 0) == 0; }, false},
      {"signal its process group by its id", [group](pid_t) { return ::kill(-group, 0) == 0; }, false},
      {"signal the process that forked it by tgkill",
       [](pid_t) { return ::syscall(SYS_tgkill, ::getppid(), ::getppid(), 0) == 0; }, false},
      {"signal its sibling by tkill", [](pid_t sibling) { return ::syscall(SYS_tkill, sibling, 0) == 0; }, false},
      {"queue a signal to its sibling", [](pid_t sibling) {
         siginfo_t info{};
         info.si_code = SI_QUEUE;
         return ::syscall(SYS_rt_sigqueueinfo, sibling, SIGCHLD, &info) == 0;
       }, false},
      // The kernel reads a process id in 32 bits: bits above them must not make another's look
      // like its own, nor its own like another's.
      {"signal its sibling with the id's upper bits set",
       [](pid_t sibling) { return ::syscall(SYS_kill, long(sibling) | (1L << 32), 0) == 0; }, false},
      {"signal its sibling by tgkill with the id's upper bits set",
       [](pid_t sibling) { return ::syscall(SYS_tgkill, long(sibling) | (1L << 32), sibling, 0) == 0; }, false},
      {"signal its sibling by tgkill with its own id as the group",
       [](pid_t sibling) { return ::syscall(SYS_tgkill, ::getpid(), sibling, 0) == 0; }, false},
      {"catch a signal it raises", [](pid_t) {
         static volatile sig_atomic_t caught = 0;
         struct sigaction on {};
         on.sa_handler = [](int) { caught = 1; };
         return ::sigaction(SIGUSR1, &on, nullptr) == 0 && ::raise(SIGUSR1) == 0 && caught == 1;
       }, true},
      {"open a socket", [](pid_t) { return ::socket(AF_INET, SOCK_STREAM, 0) >= 0; }, false},
      // Out of the server's group, a signal the host sends the group would miss it.
      {"leave its process group for a session of its own", [](pid_t) { return ::setsid() >= 0; }, false},
      {"leave its process group for one of its own", [](pid_t) { return ::setpgid(0, 0) == 0; }, false},
      {"move its sibling to another group", [](pid_t sibling) { return ::setpgid(sibling, sibling) == 0; }, false},
      {"fork", [](pid_t) {
         pid_t const child = ::fork();
         if (child == 0) ::_exit(0);
         return child > 0;
       }, false},
      {"open a file for writing", [](pid_t) { return ::open("/dev/null", O_WRONLY) >= 0; }, false},
      {"add a filter of its own", [](pid_t) {
         sock_filter allow{BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW};
         sock_fprog program{1, &allow};
         return ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
       }, false},
  };
  for (Case const& c : cases) {
    std::string const said = inSecondChildOfPreparedProcess([&](pid_t sibling) { return failsOrSays(c.attempt(sibling), c.what); });
    EXPECT_EQ(said, c.allowed ? std::string(c.what) + " succeeded" : "refused") << c.what;
  }
}

// A worker's abort (a failed assertion of a library's) ends it by its own signal, which the host
// tells from a kill by its limits.
TEST_F(Confinement, AConfinedChildThatAbortsEndsByItsAbort) {
  pid_t const pid = ::fork();
  if (pid == 0) {
    if (zkplatform::confinePdfWorker()) std::abort();
    ::_exit(3);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "ended with " << status;
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
}

// Started by root (as the suites are where they run as root), the drawing is nobody's.
TEST_F(Confinement, RootsWorkerDrawsAsNobody) {
  passwd const* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "the suite does not run as root";
  uid_t const expected = nobody->pw_uid;
  EXPECT_EQ(inConfinedChild([] { return std::to_string(::geteuid()) + " " + std::to_string(::getuid()); }, kUserAlone),
            std::to_string(expected) + " " + std::to_string(expected));
}

// A page with text in a standard font (found by the font configuration and read from the
// system's font files) and a filled box, drawn inside the confinement as the worker draws it.
TEST_F(Confinement, APictureWithTextInASystemFontIsStillDrawn) {
  std::vector<std::string> objects =
      onePage("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>",
              streamObject("", "BT /F1 24 Tf 10 40 Td (Hello) Tj ET 0 0 1 rg 10 10 50 20 re f"));
  std::string const pdf = pdfOf(objects);
  std::string const said = inConfinedChild([&] {
    std::vector<std::uint8_t> const answer =
        zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(pdf.data()), pdf.size(), 1);
    zkplatform::PdfAnswer read;
    if (!zkplatform::readPdfAnswer(std::vector<std::uint8_t>(answer), 1, read)) return std::string("no answer");
    if (read.header.page != zkplatform::kPdfPageDrawn) return "page " + std::to_string(read.header.page);
    std::string const drawn(read.drawn.begin(), read.drawn.end());
    // cairo embeds the glyphs it drew as a font of its own.
    return drawn.find("/FontFile") != std::string::npos ? std::string("drawn with its font") : std::string("no font");
  });
  EXPECT_EQ(said, "drawn with its font");
}

}  // namespace
