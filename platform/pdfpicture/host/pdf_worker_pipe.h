// One pipe between the host and a child of the PDF picture worker, its ends closed in every fork
// of the host until the host has closed them itself. The host is a plug-in: another thread of
// the process it lives in may fork at any moment and start no other program (so close-on-exec
// does nothing), and a fork that held the ends of a picture being placed would keep the worker
// from seeing the end of the picture, or the host from seeing the end of the answer, for as long
// as it lives.
#pragma once

#include <mutex>

namespace zkplatform {

class PdfWorkerPipe {
public:
  PdfWorkerPipe() = default;
  PdfWorkerPipe(PdfWorkerPipe const&) = delete;
  PdfWorkerPipe& operator=(PdfWorkerPipe const&) = delete;
  ~PdfWorkerPipe();

  // Makes the pipe (once), both ends close-on-exec; false when it could not be made.
  bool open();
  int fd(int end) const { return mFd[end]; }
  bool closed(int end) const { return mFd[end] < 0; }
  void close(int end);

private:
  // The pipes with an end open. A fork waits for the lock, so that it finds each end either
  // open and here or closed, and never closes a number that another thread has taken since.
  struct Known {
    std::mutex lock;
    PdfWorkerPipe* first = nullptr;
  };
  static Known& known();
  void closeHeld(Known& pipes, int end);
  static void beforeFork();
  static void afterForkInParent();
  // Only closes and forgets: nothing that a fork's child may not do before it returns.
  static void afterForkInChild();

  int mFd[2] = {-1, -1};
  PdfWorkerPipe* mPrevious = nullptr;
  PdfWorkerPipe* mNext = nullptr;
};

}  // namespace zkplatform
