#include "workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zkplatform::detail {
namespace {

constexpr unsigned kMostThreads = 64;

// A wait for another thread's last item is mostly shorter than a sleeping thread takes to
// wake (a chart's JPEG: the rest of the other thread's last band, some microseconds, against
// 12 or more to wake): the waiting thread looks again and again for a while before it
// sleeps. True once ready() is.
template <class Ready>
bool lookAWhile(Ready const& ready) {
  constexpr auto kWhile = std::chrono::microseconds(50);
  auto const until = std::chrono::steady_clock::now() + kWhile;
  do {
    for (int i = 0; i < 32; ++i) {
      if (ready()) return true;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
  } while (std::chrono::steady_clock::now() < until);
  return ready();
}

struct Job {
  std::function<void(std::size_t)> const* work;
  std::size_t count;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::atomic<unsigned> users{0};  // kept threads inside it; changed under the pool's lock
  // The first item that threw (memory running out while a band is coded): the caller gets it
  // once every item has ended, and the items not begun by then are passed over.
  std::atomic<bool> failed{false};
  std::mutex failureMutex;
  std::exception_ptr failure;
};

// Claims and runs the job's items until none is left. An exception must not leave a kept
// thread (it would end the process): it is kept for the caller.
void helpWith(Job& job) {
  for (std::size_t i = job.next++; i < job.count; i = job.next++) {
    if (!job.failed) {
      try {
        (*job.work)(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(job.failureMutex);
        if (!job.failure) job.failure = std::current_exception();
        job.failed = true;
      }
    }
    ++job.done;
  }
}

}  // namespace

class Workers {
 public:
  void runAside(std::shared_ptr<AsideWork> work, unsigned helpers) {
    {
      std::lock_guard<std::mutex> lock(mMutex);
      startThreads(helpers);
      mAside.push_back(std::move(work));
    }
    mWake.notify_one();
  }

  // For AsideWork::finish: takes items of open jobs until the work is done.
  void helpUntilDone(AsideWork const& work) {
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
      if (work.mState != 2 && openJob() == nullptr) {
        unsigned const posted = mJobsPosted.load();
        lock.unlock();
        lookAWhile([&] { return work.mState.load() == 2 || mJobsPosted.load() != posted; });
        lock.lock();
      }
      // The job found open is the one taken part in: its items are claimed without the lock,
      // so its caller can have taken the last one since, and a second look would find none.
      // Held under the lock until this thread counts among its users, it stays queued.
      Job* open = nullptr;
      mWaiters.wait(lock, [&] { return work.mState == 2 || (open = openJob()) != nullptr; });
      if (work.mState == 2) return;
      takePart(*open, lock);
    }
  }

  void helpOpen() {
    std::unique_lock<std::mutex> lock(mMutex);
    while (Job* job = openJob()) takePart(*job, lock);
  }

  // Wakes the threads in helpUntilDone to look again; the work's state has changed before.
  void wakeWaiters() {
    { std::lock_guard<std::mutex> lock(mMutex); }
    mWaiters.notify_all();
  }

  // Starts threads up to `wanted` without waiting for them: the first of them starts the rest.
  void startEarly(unsigned wanted, void (*prepare)()) {
    std::lock_guard<std::mutex> lock(mMutex);
    mPreparation = prepare;
    mWanted = std::max(mWanted, wanted);
    if (mThreads < mWanted) startThreads(mThreads + 1);
  }

  void awaitPrepared() {
    std::unique_lock<std::mutex> lock(mMutex);
    mPrepared.wait(lock, [&] { return mReady == mThreads && mThreads >= std::min(mWanted, mStartable); });
  }

  void run(std::size_t count, unsigned helpers, std::function<void(std::size_t)> const& work) {
    Job job;
    job.work = &work;
    job.count = count;
    {
      std::lock_guard<std::mutex> lock(mMutex);
      startThreads(helpers);
      mJobs.push_back(&job);
      ++mJobsPosted;
    }
    // Callers waiting for aside work first: each has a processor of its own, while a kept
    // thread woken here can be put on this thread's processor and run ahead of it.
    mWaiters.notify_all();
    if (helpers > 0) mWake.notify_all();
    helpWith(job);
    lookAWhile([&] { return job.done.load() == job.count && job.users.load() == 0; });
    std::unique_lock<std::mutex> lock(mMutex);
    mFinished.wait(lock, [&] { return job.done == job.count && job.users == 0; });
    mJobs.erase(std::find(mJobs.begin(), mJobs.end(), &job));
    lock.unlock();
    if (job.failure) std::rethrow_exception(job.failure);
  }

 private:
  // Under the lock. A thread that cannot be started leaves its share to the callers.
  void startThreads(unsigned wanted) {
    while (mThreads < wanted) {
      try {
        std::thread(&Workers::serve, this).detach();
      } catch (...) {
        mStartable = mThreads;
        mPrepared.notify_all();
        return;
      }
      ++mThreads;
    }
  }

  // With the lock held: takes the job's items without it, counted among the job's users so
  // that its caller waits for this thread to be out of it.
  void takePart(Job& job, std::unique_lock<std::mutex>& lock) {
    ++job.users;
    lock.unlock();
    helpWith(job);
    lock.lock();
    --job.users;
    mFinished.notify_all();
  }

  Job* openJob() {
    for (Job* job : mJobs)
      if (job->next < job->count) return job;
    return nullptr;
  }

  // Bands first: their caller waits for them, while aside work has a caller going on.
  void serve() {
    // The module's thread-local storage, a library's, and each thread-local object's record
    // for its destructor are made for a thread on its first use, and the C library ends the
    // process when one cannot be made. Made here, they are made while the thread starts
    // (before a drawing call when the threads are started early), instead of in the middle
    // of a picture when memory may have run out. Nothing before them may throw: an
    // exception's own record is thread-local data too.
    std::unique_lock<std::mutex> lock(mMutex);
    void (*const prepare)() = mPreparation;
    lock.unlock();
    tKeptThread = true;
    makeThreadScratch();
    if (prepare) prepare();
    lock.lock();
    ++mReady;
    startThreads(mWanted);
    mPrepared.notify_all();
    for (;;) {
      mWake.wait(lock, [&] { return openJob() != nullptr || !mAside.empty(); });
      if (Job* job = openJob()) {
        takePart(*job, lock);
        continue;
      }
      // The job that woke this thread can have had its last items taken by its caller, which
      // claims items without the lock, before this thread looked again.
      if (mAside.empty()) continue;
      std::shared_ptr<AsideWork> work = std::move(mAside.front());
      mAside.pop_front();
      lock.unlock();
      if (work->claim()) work->runClaimed();
      work.reset();
      lock.lock();
    }
  }

  static thread_local bool tKeptThread;
  std::mutex mMutex;
  std::condition_variable mWake, mFinished, mWaiters, mPrepared;
  std::deque<Job*> mJobs;
  std::deque<std::shared_ptr<AsideWork>> mAside;
  std::atomic<unsigned> mJobsPosted{0};  // jobs ever queued: a waiter looking a while sees a new one
  unsigned mThreads = 0;
  unsigned mReady = 0;  // threads that have made their thread-local data
  unsigned mWanted = 0;  // threads asked for early
  unsigned mStartable = ~0u;  // the count at which a thread could not be started
  void (*mPreparation)() = nullptr;
};

thread_local bool Workers::tKeptThread = false;

namespace {

// Never destroyed: its threads are parked until the process ends.
Workers& workers() {
  static Workers* const pool = new Workers;
  return *pool;
}

}  // namespace

unsigned usableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

void runOnWorkers(std::size_t count, unsigned helpers, std::function<void(std::size_t)> const& work) {
  if (count == 0) return;
  helpers = std::min<unsigned>(helpers, static_cast<unsigned>(std::min<std::size_t>(count - 1, kMostThreads)));
  if (count == 1) {
    work(0);
    return;
  }
  workers().run(count, helpers, work);
}

void helpOpenWork() { workers().helpOpen(); }

void startKeptThreads(void (*prepare)()) {
  workers().startEarly(std::min(usableProcessors() - 1, kMostThreads), prepare);
}

void awaitKeptThreads() { workers().awaitPrepared(); }

void makeThreadScratch() {
  makeDeflaterScratch();
  makeJpegScratch();
}

bool AsideWork::claim() {
  std::lock_guard<std::mutex> lock(mMutex);
  if (mState != 0) return false;
  mState = 1;
  return true;
}

void AsideWork::markDone() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mState = 2;
  }
  workers().wakeWaiters();
}

void AsideWork::runClaimed() {
  std::exception_ptr failure;
  try {
    run();
  } catch (...) {
    failure = std::current_exception();
  }
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mFailure = std::move(failure);
  }
  markDone();
}

void AsideWork::finish() {
  if (claim())
    runClaimed();
  else
    workers().helpUntilDone(*this);
  std::exception_ptr failure;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    failure = std::exchange(mFailure, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
}

void runAside(std::shared_ptr<AsideWork> work, unsigned helpers) {
  if (helpers == 0 || !work) return;
  workers().runAside(std::move(work), std::min(helpers, kMostThreads));
}

}  // namespace zkplatform::detail
