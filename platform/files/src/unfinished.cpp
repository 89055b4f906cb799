// The list of saves' temporary files that a signal handler removes (unfinished_files.h).
#include <zkplatform/unfinished_files.h>

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace zkplatform {

// A place is taken by a compare-and-swap from free to filling, filled, then marked listed;
// the handler takes a listed place to removing before it reads the path and sets it free once
// the file is gone, so a path is never read while it is written. Every step is a lock-free
// atomic, which a signal handler may use.
struct UnfinishedFiles {
    static constexpr int kPlaces = 64;
    static constexpr std::size_t kPathRoom = 4096;
    enum : int { kFree, kFilling, kListed, kRemoving };
    std::atomic<int> state[kPlaces];
    char path[kPlaces][kPathRoom];
};

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may not take a lock");
static_assert(std::atomic<UnfinishedFiles*>::is_always_lock_free, "the signal handler may not take a lock");

constinit UnfinishedFiles gOwn{};
constinit std::atomic<UnfinishedFiles*> gUsed{&gOwn};

}  // namespace

UnfinishedFiles* unfinishedFiles()
{
    return gUsed.load(std::memory_order_acquire);
}

void useUnfinishedFiles(UnfinishedFiles* list)
{
    gUsed.store(list != nullptr ? list : &gOwn, std::memory_order_release);
}

bool listUnfinishedFile(char const* path)
{
    std::size_t const length = std::strlen(path);
    if (length >= UnfinishedFiles::kPathRoom) {
        return false;
    }
    UnfinishedFiles& list = *unfinishedFiles();
    for (int place = 0; place < UnfinishedFiles::kPlaces; ++place) {
        int empty = UnfinishedFiles::kFree;
        if (list.state[place].compare_exchange_strong(empty, UnfinishedFiles::kFilling, std::memory_order_acquire)) {
            std::memcpy(list.path[place], path, length + 1);
            list.state[place].store(UnfinishedFiles::kListed, std::memory_order_release);
            return true;
        }
    }
    return false;
}

void unlistUnfinishedFile(char const* path)
{
    UnfinishedFiles& list = *unfinishedFiles();
    for (int place = 0; place < UnfinishedFiles::kPlaces; ++place) {
        int listed = UnfinishedFiles::kListed;
        if (list.state[place].load(std::memory_order_acquire) == listed && std::strcmp(list.path[place], path) == 0) {
            // Fails only when the handler took the place first and removes the file itself.
            list.state[place].compare_exchange_strong(listed, UnfinishedFiles::kFree, std::memory_order_release);
            return;
        }
    }
}

void removeUnfinishedFiles()
{
    UnfinishedFiles& list = *unfinishedFiles();
    for (int place = 0; place < UnfinishedFiles::kPlaces; ++place) {
        int listed = UnfinishedFiles::kListed;
        if (list.state[place].compare_exchange_strong(listed, UnfinishedFiles::kRemoving, std::memory_order_acquire)) {
            ::unlink(list.path[place]);
            list.state[place].store(UnfinishedFiles::kFree, std::memory_order_release);
        }
    }
}

}  // namespace zkplatform
