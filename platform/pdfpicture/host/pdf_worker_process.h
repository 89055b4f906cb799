// A process of the PDF picture worker, held by a process descriptor (pidfd): signalled and
// watched without the risk of reaching another process that took its number, and without
// waiting for it (its parent reaps it, whatever the host does with SIGCHLD).
#pragma once

#include <sys/types.h>

namespace zkplatform {

class PdfWorkerProcess {
public:
  PdfWorkerProcess() = default;
  PdfWorkerProcess(PdfWorkerProcess const&) = delete;
  PdfWorkerProcess& operator=(PdfWorkerProcess const&) = delete;
  ~PdfWorkerProcess();

  // Holds process `pid` when it is a child of `parent` (and still running); false, holding
  // nothing, otherwise.
  bool hold(pid_t pid, pid_t parent);
  // Holds a child of this process that it has not reaped (running or not).
  void holdOwnChild(pid_t pid);
  void release();
  bool held() const { return mPid > 0; }
  pid_t pid() const { return mPid; }
  // Readable once the process has ended; -1 when none is held or the system has no such
  // descriptors.
  int endedFd() const { return mFd; }
  // The processor time it has used so far, in the system's clock ticks; -1 once it has ended or
  // when none is held.
  long long processorTicks() const;
  void kill() const;

private:
  pid_t mPid = -1;
  int mFd = -1;
};

// What /proc says of a process: its parent and its processor time (user and system), in clock
// ticks; false when it has ended (or is a zombie) or cannot be read.
bool readProcessStat(pid_t pid, pid_t& parent, long long& ticks);

}  // namespace zkplatform
