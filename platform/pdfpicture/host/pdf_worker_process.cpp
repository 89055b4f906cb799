/*
 * Reads a process's parent and processor time from /proc, and holds one process so that it can be
 * timed and killed later. Holding pairs the number with a pidfd where the system gives one;
 * signals then go through the descriptor and cannot reach a later process with the same number.
 * Without one, the bare number serves.
 */
#include "pdf_worker_process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zkplatform {

bool readProcessStat(pid_t pid, pid_t& parent, long long& ticks) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
  int const fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[1024];
  ssize_t got;
  do got = ::read(fd, text, sizeof text - 1);
  while (got < 0 && errno == EINTR);
  ::close(fd);
  if (got <= 0) return false;
  text[got] = '\0';
  // The command's name, in parentheses, may hold anything: the fields follow its last ')'.
  char const* fields = std::strrchr(text, ')');
  if (fields == nullptr) return false;
  char state = 0;
  int ppid = 0;
  unsigned long long user = 0, system = 0;
  // Skipped fields do not count towards the four: after "7 (a) b) S 5", the state is S and the
  // parent 5.
  if (std::sscanf(fields + 1, " %c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &state, &ppid, &user, &system) != 4)
    return false;
  // A process that has ended but is not yet reaped counts as gone, so it can neither be held nor
  // timed.
  if (state == 'Z' || state == 'X' || state == 'x') return false;
  parent = pid_t(ppid);
  ticks = (long long)(user + system);
  return true;
}

PdfWorkerProcess::~PdfWorkerProcess() { release(); }

void PdfWorkerProcess::release() {
  if (mFd >= 0) ::close(mFd);
  mFd = -1;
  mPid = -1;
}

bool PdfWorkerProcess::hold(pid_t pid, pid_t parent) {
  release();
  pid_t before = 0, after = 0;
  long long ticks = 0;
  if (pid <= 0 || !readProcessStat(pid, before, ticks) || before != parent) return false;
  int const fd = int(::syscall(SYS_pidfd_open, pid, 0));
  // Still the parent's child once held: the descriptor is of the process that was looked at,
  // not of one that took its number since.
  if (fd >= 0 && (!readProcessStat(pid, after, ticks) || after != parent)) {
    ::close(fd);
    return false;
  }
  mPid = pid;
  mFd = fd;
  return true;
}

// No parent check is needed: a child's number stays its own until it is reaped.
void PdfWorkerProcess::holdOwnChild(pid_t pid) {
  release();
  mPid = pid;
  mFd = int(::syscall(SYS_pidfd_open, pid, 0));
}

long long PdfWorkerProcess::processorTicks() const {
  if (mPid <= 0) return -1;
  if (mFd >= 0) {
    pollfd ended{mFd, POLLIN, 0};
    // A pidfd turns readable once its process ends, so the number is not looked up after that.
    if (::poll(&ended, 1, 0) > 0) return -1;
  }
  pid_t parent = 0;
  long long ticks = -1;
  return readProcessStat(mPid, parent, ticks) ? ticks : -1;
}

void PdfWorkerProcess::kill() const {
  if (mPid <= 0) return;
  if (mFd >= 0)
    ::syscall(SYS_pidfd_send_signal, mFd, SIGKILL, nullptr, 0);
  else
    ::kill(mPid, SIGKILL);
}

}  // namespace zkplatform
