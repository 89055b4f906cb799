// Starts the worker's fork server with posix_spawn, no shell and a clean environment, its
// standard input the server's end of the request socket and nothing else of the host open in it.
#include "pdf_worker_server.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zkplatform/pdf_worker_protocol.h>
#include <zkplatform/module_paths.h>

namespace zkplatform {
namespace {

constexpr char kWorkerName[] = "zkpdfpicture";

// What the worker may see of the host's environment: the font configuration alone, so that it
// finds the fonts the host finds. Nothing else is handed on.
std::vector<std::string> workerEnvironment() {
  std::vector<std::string> env;
  for (char const* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
    if (char const* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  return env;
}

// The server's process, or -1 with `error` the reason.
pid_t spawnServer(std::string const& path, int control, int& error) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  posix_spawn_file_actions_adddup2(&actions, control, 0);
  // The server writes nothing of its own; each child's error stream is a channel of its picture.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Every other descriptor of the host closed, whether or not it was opened close-on-exec.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // The signals' default actions and none blocked, whatever the host's threads have set: a host
  // that ignores SIGCHLD would otherwise hand that on, and the server could not reap.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  // A process group of its own, which its children share: Ctrl+C, a closed terminal or a stop
  // key reach the host's group, and a host that ignores them (started by nohup, or as a script's
  // background job) must not lose its pictures to them. The server still ends with the host, by
  // its socket's end and its children by their parent-death signal.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  std::string program = path;
  std::string serve = kPdfWorkerServeArgument;
  char* argv[] = {program.data(), serve.data(), nullptr};
  std::vector<std::string> env = workerEnvironment();
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  error = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, envp.data());
  if (error != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

bool send(int control, PdfPictureAsked const& asked, std::int32_t processorMilliseconds, int const* channels) {
  PdfWorkerRequest request{};
  std::memcpy(request.magic, kPdfWorkerRequestMagic, sizeof request.magic);
  request.asked = asked;
  request.processorMilliseconds = processorMilliseconds;
  iovec part{&request, sizeof request};
  alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int) * kPdfWorkerChannels)] = {};
  msghdr message{};
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = space;
  message.msg_controllen = sizeof space;
  cmsghdr* c = CMSG_FIRSTHDR(&message);
  c->cmsg_level = SOL_SOCKET;
  c->cmsg_type = SCM_RIGHTS;
  c->cmsg_len = CMSG_LEN(sizeof(int) * kPdfWorkerChannels);
  std::memcpy(CMSG_DATA(c), channels, sizeof(int) * kPdfWorkerChannels);
  ssize_t put;
  // Never waiting: a server that reads no request is a server that failed.
  do put = ::sendmsg(control, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
  while (put < 0 && errno == EINTR);
  return put == ssize_t(sizeof request);
}

}  // namespace

PdfWorkerServer& PdfWorkerServer::shared() {
  // Until the process ends: its end of the socket ends the server.
  static auto* server = [] {
    auto* made = new PdfWorkerServer;
    ::pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
    std::atexit([] { shared().endWithTheHost(); });
    return made;
  }();
  return *server;
}

void PdfWorkerServer::beforeFork() { shared().mLock.lock(); }

void PdfWorkerServer::afterForkInParent() { shared().mLock.unlock(); }

void PdfWorkerServer::afterForkInChild() {
  PdfWorkerServer& inherited = shared();
  if (inherited.mControl >= 0) ::close(inherited.mControl);
  inherited.mControl = -1;
  inherited.mProcess.release();
  inherited.mPid = -1;
  inherited.mLock.unlock();
}

std::string const& PdfWorkerServer::workerPath() {
  static std::string const path = [] {
    for (std::string const& candidate : platformModulePaths(kWorkerName))
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    return std::string();
  }();
  return path;
}

bool PdfWorkerServer::start(PdfWorkerLack& lack) {
  std::string const& path = workerPath();
  if (path.empty()) return false;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    if (errno == EMFILE || errno == ENFILE) lack = PdfWorkerLack::Descriptors;
    return false;
  }
  int error = 0;
  pid_t const pid = spawnServer(path, ends[1], error);
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    if (error == EAGAIN) lack = PdfWorkerLack::Processes;
    if (error == EMFILE || error == ENFILE) lack = PdfWorkerLack::Descriptors;
    return false;
  }
  mPid = pid;
  mControl = ends[0];
  mProcess.holdOwnChild(pid);
  ++mGeneration;
  return true;
}

void PdfWorkerServer::stop() {
  if (mControl < 0) return;
  // Its children end with it (their parent-death signal).
  mProcess.kill();
  ::close(mControl);
  mControl = -1;
  reap();
}

void PdfWorkerServer::reap() {
  // Reaped here if the host leaves its children to be; gone already if it does not (SIGCHLD
  // ignored, or a thread of its own reaping every child).
  siginfo_t info{};
  if (mProcess.endedFd() >= 0) {
    while (::waitid(idtype_t(P_PIDFD), id_t(mProcess.endedFd()), &info, WEXITED) < 0 && errno == EINTR) {
    }
  } else {
    while (::waitpid(mPid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  mProcess.release();
  mPid = -1;
}

void PdfWorkerServer::endWithTheHost() {
  // A thread still asking holds the lock: the server then ends as the socket closes with the
  // process, and the system reaps it.
  std::unique_lock<std::mutex> guard(mLock, std::try_to_lock);
  if (!guard.owns_lock() || mControl < 0) return;
  // Its end of the socket closed, the server ends its children, reaps them and ends; waited for
  // a moment, then ended, and reaped here: left to the system, a process that outlives its
  // parent stays until the system's first process reaps it, a second and more on some systems.
  ::close(mControl);
  mControl = -1;
  if (mProcess.endedFd() >= 0) {
    auto const until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServerEndMilliseconds);
    for (;;) {
      auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd ended{mProcess.endedFd(), POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ended, 1, int(left.count())) != -1 || errno != EINTR) break;
    }
  }
  mProcess.kill();
  reap();
}

bool PdfWorkerServer::hand(PdfPictureAsked const& asked, std::int32_t processorMilliseconds, int const* channels,
                           Taken& taken, PdfWorkerLack& lack) {
  std::lock_guard<std::mutex> guard(mLock);
  bool fresh = false;
  if (mControl < 0) {
    if (!start(lack)) return false;
    fresh = true;
  }
  if (!send(mControl, asked, processorMilliseconds, channels)) {
    // Gone since the last picture, or not reading: a fresh one, once.
    stop();
    if (fresh || !start(lack) || !send(mControl, asked, processorMilliseconds, channels)) {
      stop();
      return false;
    }
    fresh = true;
  }
  taken = Taken{mPid, mGeneration, fresh};
  return true;
}

void PdfWorkerServer::giveUp(std::uint64_t generation) {
  std::lock_guard<std::mutex> guard(mLock);
  if (generation == mGeneration) stop();
}

}  // namespace zkplatform
