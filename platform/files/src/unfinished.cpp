// The list of saves' temporary files that a signal handler removes (unfinished_files.h).
#include <zkplatform/unfinished_files.h>

#include <dlfcn.h>
#include <signal.h>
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
constinit std::atomic<UnfinishedFiles*> gUsed{nullptr};

// The program's list where it answers one under kProcessListSymbol (the program's own copy
// finds itself there), else this copy's own. dlsym takes the dynamic linker's lock, so this
// never runs in a signal handler.
UnfinishedFiles* lookUpProcessList() {
  using Answer = UnfinishedFiles* (*)();
  auto const answer = reinterpret_cast<Answer>(dlsym(RTLD_DEFAULT, kProcessListSymbol));
  UnfinishedFiles* const list = answer != nullptr ? answer() : nullptr;
  return list != nullptr ? list : &gOwn;
}

// Looked up as this copy is loaded, before any of its saves lists a file.
[[maybe_unused]] bool const gLookedUp = (gUsed.store(lookUpProcessList(), std::memory_order_release), true);

// What a handler reaches: a copy whose load has not looked the list up yet (a program's own,
// in a handler that runs before its initialisers) has listed nothing, and the program's own
// copy's list is the process's.
UnfinishedFiles& listInHandler() {
  UnfinishedFiles* const used = gUsed.load(std::memory_order_acquire);
  return used != nullptr ? *used : gOwn;
}

SignalEnding gEnding = SignalEnding::ExitStatus;

extern "C" void endOnSignal(int signal) {
  removeUnfinishedFiles();
  if (gEnding == SignalEnding::TheSignal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
  }
  ::_exit(128 + signal);
}

bool takesItsDefault(int signal) {
  struct sigaction before {};
  return sigaction(signal, nullptr, &before) == 0 && !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_DFL;
}

}  // namespace

UnfinishedFiles* unfinishedFiles() {
  UnfinishedFiles* used = gUsed.load(std::memory_order_acquire);
  if (used == nullptr) {
    used = lookUpProcessList();
    gUsed.store(used, std::memory_order_release);
  }
  return used;
}

bool listUnfinishedFile(char const* path) {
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

void unlistUnfinishedFile(char const* path) {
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

void removeUnfinishedFiles() {
  UnfinishedFiles& list = listInHandler();
  for (int place = 0; place < UnfinishedFiles::kPlaces; ++place) {
    int listed = UnfinishedFiles::kListed;
    if (list.state[place].compare_exchange_strong(listed, UnfinishedFiles::kRemoving, std::memory_order_acquire)) {
      ::unlink(list.path[place]);
      list.state[place].store(UnfinishedFiles::kFree, std::memory_order_release);
    }
  }
}

std::vector<int> endingSignals() {
  std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM,
                           SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO};
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    signals.push_back(signal);
  }
  return signals;
}

void removeUnfinishedFilesOnEndingSignals(SignalEnding ending) {
  gEnding = ending;
  std::vector<int> const signals = endingSignals();
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : signals) {
    sigaddset(&action.sa_mask, signal);
  }
  for (int signal : signals) {
    if (takesItsDefault(signal)) {
      sigaction(signal, &action, nullptr);
    }
  }
}

}  // namespace zkplatform

// The process's list, answered by the program's copy of the layer to the copies in the modules
// it loads; every executable that links the layer exports it.
extern "C" __attribute__((visibility("default"))) zkplatform::UnfinishedFiles* zkgraph_process_unfinished_files() {
  return &zkplatform::gOwn;
}
