#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../../../platform/imageio/src/workers.h"

namespace {

using zkplatform::detail::runOnWorkers;

// Every item runs once, on the caller and the kept threads alike.
TEST(Workers, EveryItemRunsOnce)
{
    std::vector<std::atomic<int>> runs(64);
    runOnWorkers(runs.size(), 3, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].load(), 1) << i;
}

// An item that throws (memory running out in a band) reaches the caller as that exception,
// with or without kept threads, after every item has ended; the process goes on, and the
// threads serve the next caller.
TEST(Workers, AnItemThatThrowsReachesTheCaller)
{
    for (unsigned helpers : {0u, 3u}) {
        SCOPED_TRACE(helpers);
        std::atomic<int> ended{0};
        auto const work = [&](std::size_t i) {
            ++ended;
            if (i == 5)
                throw std::bad_alloc();
        };
        EXPECT_THROW(runOnWorkers(32, helpers, work), std::bad_alloc);
        EXPECT_GE(ended.load(), 6);
        std::atomic<int> next{0};
        runOnWorkers(16, helpers, [&](std::size_t) { ++next; });
        EXPECT_EQ(next.load(), 16);
    }
    EXPECT_THROW(runOnWorkers(8, 2, [](std::size_t) { throw std::runtime_error("band"); }), std::runtime_error);
}

}  // namespace

namespace {

// A kept thread woken for a job whose caller takes the last items itself finds nothing open
// when it looks again: it must go back to waiting, with no aside work to take either.
TEST(Workers, AThreadWokenForAJobTakenMeanwhileWaitsAgain)
{
    std::atomic<long> total{0};
    for (int round = 0; round < 3000; ++round)
        runOnWorkers(2, 4, [&](std::size_t i) { total += long(i) + 1; });
    EXPECT_EQ(total.load(), 3000L * 3);
}

} // namespace

namespace {

using zkplatform::detail::AsideWork;
using zkplatform::detail::runAside;

// Bands coded by aside work while its caller waits for it: the waiting thread (or a kept
// thread that is free) takes a band too, also of bands given no kept threads of their own.
// Each band waits (at most a while) for the other to begin, so both begin only when two
// threads take them.
struct TwoBands : AsideWork {
  std::mutex mutex;
  std::condition_variable changed;
  bool running = false;
  int begun = 0;
  bool together = true;
  std::set<std::thread::id> threads;

  void run() override
  {
    {
      std::lock_guard<std::mutex> lock(mutex);
      running = true;
    }
    changed.notify_all();
    runOnWorkers(2, 0, [&](std::size_t) {
      std::unique_lock<std::mutex> lock(mutex);
      threads.insert(std::this_thread::get_id());
      ++begun;
      changed.notify_all();
      together = changed.wait_for(lock, std::chrono::seconds(20), [&] { return begun == 2; }) && together;
    });
  }
};

TEST(Workers, AThreadWaitingForAsideWorkTakesItsBands)
{
    auto const work = std::make_shared<TwoBands>();
    runAside(work, 1);
    {
        // Begun by a kept thread, so that this one is the one waiting.
        std::unique_lock<std::mutex> lock(work->mutex);
        ASSERT_TRUE(work->changed.wait_for(lock, std::chrono::seconds(20), [&] { return work->running; }));
    }
    work->finish();
    EXPECT_TRUE(work->together);
    EXPECT_EQ(work->threads.size(), 2u);
}

}  // namespace

namespace {

// Aside work that runs out of memory, on the thread that finishes it or on a kept thread.
struct OutOfMemory : AsideWork {
  std::mutex mutex;
  std::condition_variable changed;
  bool running = false;
  int runs = 0;

  void run() override
  {
    {
      std::lock_guard<std::mutex> lock(mutex);
      running = true;
      ++runs;
    }
    changed.notify_all();
    throw std::bad_alloc();
  }
};

TEST(Workers, AsideWorkThatThrowsIsDoneAndItsFinishThrowsOnce)
{
    for (unsigned const helpers : {0u, 1u}) {
        SCOPED_TRACE(helpers);
        auto const work = std::make_shared<OutOfMemory>();
        runAside(work, helpers);
        if (helpers > 0) {
            // Begun by the kept thread, which must live on and leave the work done.
            std::unique_lock<std::mutex> lock(work->mutex);
            ASSERT_TRUE(work->changed.wait_for(lock, std::chrono::seconds(20), [&] { return work->running; }));
        }
        EXPECT_THROW(work->finish(), std::bad_alloc);
        work->finish();  // done: neither waits nor runs it again
        EXPECT_EQ(work->runs, 1);
        EXPECT_TRUE(work->begun());
    }
}

}  // namespace

namespace {

// A thread waiting for another's last piece of work looks a while before it sleeps. Whether
// that piece ends at once, within the while or long after it, the wait returns only once it
// has ended: a job's caller once the kept thread's item is over, aside work's finish() once
// the kept thread has done it.
constexpr std::chrono::microseconds kLastPieceEnds[] = {
    std::chrono::microseconds(0), std::chrono::microseconds(10), std::chrono::microseconds(300),
    std::chrono::microseconds(20000)};

TEST(Workers, ACallerWaitsForAKeptThreadsLastItemToEnd)
{
    for (auto const after : kLastPieceEnds) {
        SCOPED_TRACE(after.count());
        std::mutex mutex;
        std::condition_variable changed;
        int begun = 0;
        std::atomic<int> ended{0};
        std::thread::id const caller = std::this_thread::get_id();
        // Each item waits (at most a while) for the other to begin, so that a kept thread
        // takes one; that one ends late.
        runOnWorkers(2, 1, [&](std::size_t) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++begun;
                changed.notify_all();
                changed.wait_for(lock, std::chrono::seconds(20), [&] { return begun == 2; });
            }
            if (std::this_thread::get_id() != caller)
                std::this_thread::sleep_for(after);
            ++ended;
        });
        EXPECT_EQ(ended.load(), 2);
    }
}

struct LateAsideWork : AsideWork {
  explicit LateAsideWork(std::chrono::microseconds a) : after(a) {}
  void run() override
  {
    {
      std::lock_guard<std::mutex> lock(mutex);
      running = true;
    }
    changed.notify_all();
    std::this_thread::sleep_for(after);
    ended = true;
  }
  std::chrono::microseconds after;
  std::mutex mutex;
  std::condition_variable changed;
  bool running = false;
  std::atomic<bool> ended{false};
};

TEST(Workers, FinishWaitsForAsideWorkAKeptThreadEndsLate)
{
    for (auto const after : kLastPieceEnds) {
        SCOPED_TRACE(after.count());
        auto const work = std::make_shared<LateAsideWork>(after);
        runAside(work, 1);
        {
            std::unique_lock<std::mutex> lock(work->mutex);
            ASSERT_TRUE(work->changed.wait_for(lock, std::chrono::seconds(20), [&] { return work->running; }));
        }
        work->finish();
        EXPECT_TRUE(work->ended.load());
    }
}

}  // namespace

namespace {

// Aside work on a kept thread that posts job after job of two small items, each taken by the
// kept thread itself and by the thread waiting in finish(), which is woken by every job.
struct PostsJobs : AsideWork {
  static constexpr std::size_t kJobs = 40000;
  std::atomic<bool> running{false};
  std::atomic<std::size_t> items{0};

  void run() override
  {
    running = true;
    std::function<void(std::size_t)> const item = [&](std::size_t) { ++items; };
    for (std::size_t i = 0; i < kJobs; ++i) runOnWorkers(2, 1, item);
  }
};

// A waiter woken for an open job takes part in that job even when its caller has meanwhile
// claimed the last item (it then finds nothing to do), instead of looking the open job up a
// second time and finding none.
TEST(Workers, AWaiterTakesPartInTheJobItFoundOpen)
{
    auto const work = std::make_shared<PostsJobs>();
    runAside(work, 1);
    while (!work->running) std::this_thread::yield();
    work->finish();
    EXPECT_EQ(work->items.load(), 2 * PostsJobs::kJobs);
}

}  // namespace
