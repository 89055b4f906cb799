// Threads kept for the process on which the writers code the bands of large pictures: started
// on first use, parked between pictures, so a picture pays neither for starting threads nor
// for their fresh stacks.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace zkplatform::detail {

// The processors this process may run on (its affinity), at least 1.
unsigned usableProcessors();

// Runs work(0) ... work(count - 1), each once, on the calling thread and on up to `helpers`
// kept threads, and returns when all have run. Work of several callers at once is shared out
// among the same threads, and a thread waiting for aside work (AsideWork::finish) takes
// items too, also of work given no helpers; a caller never waits for a thread to be free: it
// does what is left of its own work itself. When an item throws, the items not yet begun are
// passed over and the first exception is thrown to the caller once every item has ended.
void runOnWorkers(std::size_t count, unsigned helpers, std::function<void(std::size_t)> const& work);

// Takes items of runOnWorkers on the calling thread while any is left untaken, then returns
// (the items taken by other threads may still be running).
void helpOpenWork();

// Work handed to the kept threads while the caller goes on. finish() waits for it, or does it
// on the calling thread when no thread has begun it: the work runs exactly once, also where
// no thread can be started. While it waits, the caller takes items of runOnWorkers (the
// work's own bands among them): a thread that would only wait lends its processor. Where the
// work throws (memory running out), it is done all the same and the next finish() throws
// that exception; a kept thread never ends for it.
class AsideWork {
 public:
  virtual ~AsideWork() = default;
  void finish();
  bool begun() const { return mState.load() != 0; }

 protected:
  virtual void run() = 0;
  bool claim();  // true for the one caller that is to run it
  void markDone();

 private:
  friend class Workers;
  void runClaimed();
  std::mutex mMutex;
  std::atomic<int> mState{0};  // 0 waiting, 1 running, 2 done; changed under mMutex
  std::exception_ptr mFailure;  // under mMutex
};

// Queues the work for the kept threads (starting up to `helpers` of them); with no helpers it
// waits for finish().
void runAside(std::shared_ptr<AsideWork> work, unsigned helpers);

// Starts as many kept threads as runOnWorkers and runAside can ask for (one fewer than the
// usable processors) without waiting for them; each makes its thread-local data
// (makeThreadScratch, then `prepare`) before it takes work. Threads started later, when work
// asks for more, make theirs as they start.
void startKeptThreads(void (*prepare)());

// Waits until every kept thread started has made its thread-local data, so that memory
// running out afterwards is met where it can be answered (an exception) instead of by the C
// library ending the process.
void awaitKeptThreads();

// Makes the calling thread's own scratch of the writers' band coders (the deflater's and the
// JPEG coder's), the records of their destructors with them.
void makeThreadScratch();
void makeDeflaterScratch();  // row_deflater.cpp
void makeJpegScratch();  // jpeg_blocks.cpp and jpeg_writer.cpp

}  // namespace zkplatform::detail
