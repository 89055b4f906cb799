// Starts the PDF picture worker and talks to it without ever blocking on it: both pipes are
// polled, so a worker that stops reading its input cannot stall the host's writing, and none
// that stops answering outlives the deadline.
#include "pdf_worker.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zkplatform {
namespace {

constexpr char kWorkerName[] = "zkpdfpicture";

std::string folderOf(std::string const& path) {
  std::string::size_type const slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// What the worker may see of the host's environment: the font configuration alone, so that it
// finds the fonts the host finds. Nothing else is handed on.
std::vector<std::string> workerEnvironment() {
  std::vector<std::string> env;
  for (char const* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
    if (char const* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  return env;
}

struct Pipe {
  int fd[2] = {-1, -1};
  bool open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
  void close(int end) {
    if (fd[end] >= 0) ::close(fd[end]);
    fd[end] = -1;
  }
  ~Pipe() {
    close(0);
    close(1);
  }
};

pid_t spawnWorker(std::string const& path, int pageNumber, Pipe& in, Pipe& out, Pipe& err) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
  // Every other descriptor of the host closed, whether or not it was opened close-on-exec.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // The signals' default actions and none blocked, whatever the host's threads have set.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string page = std::to_string(pageNumber);
  std::string program = path;
  char* argv[] = {program.data(), page.data(), nullptr};
  std::vector<std::string> env = workerEnvironment();
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// Writes what the worker takes now without waiting; SIGPIPE, raised when the worker has gone,
// is held back from the whole process and taken again, so that it never ends the host.
ssize_t writeSome(int fd, std::uint8_t const* data, std::size_t size) {
  sigset_t pipeSignal, before;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  ssize_t put;
  do put = ::write(fd, data, size);
  while (put < 0 && errno == EINTR);
  int const error = errno;
  if (put < 0 && error == EPIPE) {
    timespec const now{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return put;
}

void reap(pid_t pid, int& status) {
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Waits for the worker to end until the deadline, then kills it; false when it had to be killed
// (a worker may close its pipes and still not end).
bool reapBy(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status) {
  for (;;) {
    pid_t const ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) return true;
    if (ended < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      reap(pid, status);
      return false;
    }
    timespec const pause{0, 2000000};
    ::nanosleep(&pause, nullptr);
  }
}

// Whether the worker's own words say that memory ran out: the renderer's and its libraries'
// reports of an allocation that failed, or the address checker's of its memory cap.
bool saysMemoryRanOut(std::string const& err) {
  for (char const* words : {"Out of memory", "out of memory", "failed to allocate", "bad_alloc", "rss limit exhausted",
                            "allocation-size-too-big", "requested allocation size"})
    if (err.find(words) != std::string::npos) return true;
  return false;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_HOST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZK_HOST_ASAN 1
#endif

// Under the checkers, what they found in the worker reaches the host's error stream, where the
// checked suites look for their reports.
void passOnCheckerReport(std::string const& err) {
#ifdef ZK_HOST_ASAN
  if (err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos)
    std::fprintf(stderr, "zkpdfpicture: %s\n", err.c_str());
#else
  (void)err;
#endif
}

}  // namespace

std::string pdfWorkerPath() {
  std::vector<std::string> paths;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&folderOf), &info) != 0 && info.dli_fname != nullptr && info.dli_fname[0] == '/')
    paths.push_back(folderOf(info.dli_fname) + "/" + kWorkerName);
#ifdef ZK_PLATFORM_MODULE_DIR
  paths.push_back(std::string(ZK_PLATFORM_MODULE_DIR) + "/" + kWorkerName);
#endif
  for (std::string const& path : paths)
    if (::access(path.c_str(), X_OK) == 0) return path;
  return {};
}

PdfWorkerRun runPdfWorker(std::uint8_t const* data, std::size_t size, int pageNumber) {
  PdfWorkerRun run;
  static std::string const path = pdfWorkerPath();
  if (path.empty()) {
    static bool const said = (std::fprintf(stderr, "zkGRAPH: PDF pictures cannot be read: %s not found\n", kWorkerName), true);
    (void)said;
    return run;
  }
  Pipe in, out, err;
  if (!in.open() || !out.open() || !err.open()) return run;
  pid_t const pid = spawnWorker(path, pageNumber, in, out, err);
  in.close(0);
  out.close(1);
  err.close(1);
  if (pid < 0) return run;
  ::fcntl(in.fd[1], F_SETFL, O_NONBLOCK);
  auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPdfWorkerDeadlineSeconds);
  std::vector<std::uint8_t> answer;
  std::string errors;
  std::size_t written = 0;
  bool tooLong = false, late = false;
  if (size == 0) in.close(1);
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      late = true;
      break;
    }
    pollfd fds[3] = {{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}, {in.fd[1], POLLOUT, 0}};
    if (::poll(fds, 3, int(left.count())) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (in.fd[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t const put = writeSome(in.fd[1], data + written, size - written);
      if (put > 0) written += std::size_t(put);
      if ((put < 0 && errno != EAGAIN) || written == size) in.close(1);
    }
    std::uint8_t buffer[1 << 16];
    if (out.fd[0] >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      ssize_t const got = ::read(out.fd[0], buffer, sizeof buffer);
      if (got > 0) {
        answer.insert(answer.end(), buffer, buffer + got);
        if (answer.size() > kPdfWorkerAnswerBytes + sizeof(PdfAnswerHeader)) {
          tooLong = true;
          break;
        }
      } else if (got == 0 || errno != EINTR) {
        out.close(0);
      }
    }
    if (err.fd[0] >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      ssize_t const got = ::read(err.fd[0], buffer, sizeof buffer);
      if (got > 0) {
        errors.append(reinterpret_cast<char const*>(buffer),
                      std::min(std::size_t(got), kPdfWorkerErrorBytes - std::min(errors.size(), kPdfWorkerErrorBytes)));
      } else if (got == 0 || errno != EINTR) {
        err.close(0);
      }
    }
  }
  if (late || tooLong || out.fd[0] >= 0 || err.fd[0] >= 0) ::kill(pid, SIGKILL);
  in.close(1);
  out.close(0);
  err.close(0);
  int status = 0;
  if (late || tooLong) {
    reap(pid, status);
    return run;
  }
  if (!reapBy(pid, deadline, status)) return run;
  bool const exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (exited && readPdfAnswer(std::move(answer), pageNumber, run.answer))
    run.outcome = PdfWorkerOutcome::Answered;
  else if (saysMemoryRanOut(errors))
    run.outcome = PdfWorkerOutcome::NoMemory;
  if (run.outcome != PdfWorkerOutcome::NoMemory) passOnCheckerReport(errors);
  return run;
}

}  // namespace zkplatform
