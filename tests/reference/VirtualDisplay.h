#pragma once
// A virtual X display of the test's own, for the tests that draw on a real X server. Xvfb
// picks a free display number itself and writes it to a pipe, so tests that run at the same
// time never ask for the same display; it ends with the object, or with the test process
// should that die first.
//
// A display can be made slow to answer: its server then runs on one processor only, at a lower
// priority (a niceness above 0); SlowVirtualDisplay, below, adds busy processes beside it.
#include <fcntl.h>
#include <sched.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Keeps the calling process on that processor alone (none: where it may run).
inline void runOnProcessor(int processor) {
  if (processor < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(processor, &one);
  sched_setaffinity(0, sizeof one, &one);
}

class VirtualDisplay {
public:
  explicit VirtualDisplay(int processor = -1, int niceness = 0) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string fd = std::to_string(pipeEnds[1]);
    mPid = fork();
    if (mPid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(pipeEnds[0]);
      runOnProcessor(processor);
      if (niceness > 0 && nice(niceness) == -1) _exit(127);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    if (mPid > 0) mName = readDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
  }
  ~VirtualDisplay() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    waitpid(mPid, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool started() const { return !mName.empty(); }
  // ":N", the value of DISPLAY for the programs that draw on it.
  const std::string& name() const { return mName; }

private:
  // The number Xvfb writes, with a line end, once it takes connections; empty when it gives
  // up or says nothing within 20 seconds.
  static std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 20000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return c == '\n' && !number.empty() ? ":" + number : std::string();
  }

  pid_t mPid = -1;
  std::string mName;
};

// Processes that keep one processor busy while they live.
class BusyProcessors {
public:
  BusyProcessors(int processor, int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        runOnProcessor(processor);
        volatile unsigned long n = 0;
        for (;;) {
          n = n + 1;
        }
      }
      if (pid > 0) mPids.push_back(pid);
    }
  }
  ~BusyProcessors() {
    for (const pid_t pid : mPids) kill(pid, SIGKILL);
    for (const pid_t pid : mPids) waitpid(pid, nullptr, 0);
  }
  BusyProcessors(const BusyProcessors&) = delete;
  BusyProcessors& operator=(const BusyProcessors&) = delete;

private:
  std::vector<pid_t> mPids;
};

// A fresh display slow to answer, as on a busy machine: its server runs on the first processor
// this process may use, at a lower priority, beside processes that keep that processor busy.
// The programs it serves run best on the last one (programProcessor), so that they go on while
// the server waits for its turn.
class SlowVirtualDisplay {
public:
  SlowVirtualDisplay() : mProcessors(firstAndLast()), mBusy(mProcessors.first, 3), mDisplay(mProcessors.first, 10) {}

  const VirtualDisplay& display() const { return mDisplay; }
  int programProcessor() const { return mProcessors.second; }

private:
  static std::pair<int, int> firstAndLast() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int first = -1, last = -1;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
      for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
          if (first < 0) first = cpu;
          last = cpu;
        }
    return {first, last};
  }

  std::pair<int, int> mProcessors;
  BusyProcessors mBusy;
  VirtualDisplay mDisplay;
};
