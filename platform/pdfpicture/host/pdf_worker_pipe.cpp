#include "pdf_worker_pipe.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace zkplatform {

PdfWorkerPipe::Known& PdfWorkerPipe::known() {
  // Never destroyed (a mutex and a pointer): a fork while the process ends still finds it.
  static Known pipes;
  static bool const watched = ::pthread_atfork(beforeFork, afterForkInParent, afterForkInChild) == 0;
  (void)watched;
  return pipes;
}

PdfWorkerPipe::~PdfWorkerPipe() {
  if (closed(0) && closed(1)) return;
  Known& pipes = known();
  std::lock_guard<std::mutex> guard(pipes.lock);
  closeHeld(pipes, 0);
  closeHeld(pipes, 1);
}

bool PdfWorkerPipe::open() {
  if (!closed(0) || !closed(1)) return false;
  Known& pipes = known();
  std::lock_guard<std::mutex> guard(pipes.lock);
  int made[2];
  if (::pipe2(made, O_CLOEXEC) != 0) return false;
  mFd[0] = made[0];
  mFd[1] = made[1];
  mPrevious = nullptr;
  mNext = pipes.first;
  if (mNext != nullptr) mNext->mPrevious = this;
  pipes.first = this;
  return true;
}

void PdfWorkerPipe::close(int end) {
  if (closed(end)) return;
  Known& pipes = known();
  std::lock_guard<std::mutex> guard(pipes.lock);
  closeHeld(pipes, end);
}

void PdfWorkerPipe::closeHeld(Known& pipes, int end) {
  if (closed(end)) return;
  ::close(mFd[end]);
  mFd[end] = -1;
  if (!closed(1 - end)) return;
  if (mPrevious != nullptr)
    mPrevious->mNext = mNext;
  else
    pipes.first = mNext;
  if (mNext != nullptr) mNext->mPrevious = mPrevious;
  mPrevious = mNext = nullptr;
}

void PdfWorkerPipe::beforeFork() { known().lock.lock(); }

void PdfWorkerPipe::afterForkInParent() { known().lock.unlock(); }

void PdfWorkerPipe::afterForkInChild() {
  // The pipes are those of threads the child does not have; their memory is the child's own
  // copy, so it may be written to.
  Known& pipes = known();
  for (PdfWorkerPipe* p = pipes.first; p != nullptr;) {
    PdfWorkerPipe* const next = p->mNext;
    for (int& fd : p->mFd) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
    p->mPrevious = p->mNext = nullptr;
    p = next;
  }
  pipes.first = nullptr;
  pipes.lock.unlock();
}

}  // namespace zkplatform
