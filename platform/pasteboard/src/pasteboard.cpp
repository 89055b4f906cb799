#include "zkplatform/pasteboard.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zkplatform {
namespace {

constexpr char kGenerationFile[] = "generation";
constexpr char kItemPrefix[] = "item-";
constexpr char kLockFile[] = ".lock";
constexpr char kStagingPrefix[] = ".change-";
// A writer holds the lock for as long as it writes one content, milliseconds; one that holds
// it for this long is stuck (stopped, or on a hung file system) and the wait ends.
constexpr int kLockWaitMilliseconds = 20000;
// Clipboard data larger than this is refused on reading rather than loaded.
constexpr std::uintmax_t kMaxFlavorSize = std::uintmax_t(512) << 20;

bool isPlainIdChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::string escapeTypeId(std::string const& typeId) {
  std::string out;
  for (unsigned char c : typeId) {
    if (isPlainIdChar(c)) {
      out += char(c);
    } else {
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    }
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// File names in the store may come from other writers: a "%" without two hex digits is
// taken as it stands.
std::string unescapeTypeId(std::string const& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    int high = name[i] == '%' && i + 2 < name.size() ? hexValue(name[i + 1]) : -1;
    int low = high >= 0 ? hexValue(name[i + 2]) : -1;
    if (low >= 0) {
      out += char(high * 16 + low);
      i += 2;
    } else {
      out += name[i];
    }
  }
  return out;
}

// Writes the bytes whole into a hidden temporary file beside the target and answers its
// path, or nothing (and no file) when they cannot be written. The file is made afresh (never
// through a link someone left at its name).
fs::path writeAside(fs::path const& target, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  fs::path temporary = target.parent_path() / ("." + target.filename().string() + "." + std::to_string(getpid()) + "." +
                                               std::to_string(counter++));
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    return {};
  }
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    written = n > 0;
    done += written ? std::size_t(n) : 0;
  }
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(temporary.c_str());
    return {};
  }
  return temporary;
}

// Writes through a hidden temporary file and a rename, so readers never see half a file.
bool writeWhole(fs::path const& target, std::string_view bytes) {
  fs::path const temporary = writeAside(target, bytes);
  if (temporary.empty()) {
    return false;
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    return false;
  }
  return true;
}

// Only regular files are read (a pipe or device under a flavour's name would block or never
// end), and no more than kMaxFlavorSize bytes.
bool readWhole(fs::path const& source, std::vector<uint8_t>& data) {
  std::error_code error;
  if (!fs::is_regular_file(fs::status(source, error))) {
    return false;
  }
  std::uintmax_t size = fs::file_size(source, error);
  if (error || size > kMaxFlavorSize) {
    return false;
  }
  try {
    std::ifstream in(source, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    if (!in && size != 0) {
      return false;
    }
    data.swap(bytes);
    return true;
  } catch (std::bad_alloc const&) {
    return false;
  }
}

// The entries of a folder; nothing when it cannot be listed. Increments report errors
// through the code rather than by throwing, as a range-for over the iterator would.
std::vector<fs::directory_entry> entriesOf(fs::path const& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    entries.push_back(*it);
  }
  return entries;
}

// Flavour files of an item folder, in put order: (order, type identifier, path).
struct FlavorFile {
  unsigned order;
  std::string typeId;
  fs::path path;
};

std::vector<FlavorFile> flavorFiles(fs::path const& item) {
  std::vector<FlavorFile> files;
  for (fs::directory_entry const& entry : entriesOf(item)) {
    std::string name = entry.path().filename().string();
    std::size_t dash = name.find('-');
    if (name.empty() || name[0] == '.' || dash == std::string::npos || dash == 0) {
      continue;
    }
    char* end = nullptr;
    unsigned long order = std::strtoul(name.c_str(), &end, 10);
    if (end != name.c_str() + dash) {
      continue;
    }
    files.push_back({unsigned(order), unescapeTypeId(name.substr(dash + 1)), entry.path()});
  }
  std::sort(files.begin(), files.end(), [](FlavorFile const& a, FlavorFile const& b) { return a.order < b.order; });
  return files;
}

// Waits for the lock of the store in `folder`: exclusive for a writer (the lock file made when
// missing), shared for a reader. Answers the descriptor that holds it; -1 when a reader finds
// no lock file (no writer has used the store) or the wait ran out.
int lockStore(std::string const& folder, bool exclusive) {
  std::string const path = (fs::path(folder) / kLockFile).string();
  int const fd = exclusive ? ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)
                           : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  long pause = 1;
  for (long waited = 0; waited < kLockWaitMilliseconds; waited += pause, pause = std::min(pause * 2, 5L)) {
    if (flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
      return fd;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      break;
    }
    timespec const step{0, pause * 1000000};
    nanosleep(&step, nullptr);
  }
  ::close(fd);
  return -1;
}

// A reader's hold of the lock for one read; without a lock file it reads all the same.
class SharedHold {
public:
  explicit SharedHold(std::string const& folder) : mFd(lockStore(folder, false)) {}
  ~SharedHold() {
    if (mFd >= 0) {
      ::close(mFd);
    }
  }
  SharedHold(SharedHold const&) = delete;
  SharedHold& operator=(SharedHold const&) = delete;

private:
  int mFd;
};

std::vector<uint32_t> itemIdsIn(fs::path const& folder) {
  std::vector<uint32_t> ids;
  std::error_code error;
  for (fs::directory_entry const& entry : entriesOf(folder)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kItemPrefix, 0) != 0 || !entry.is_directory(error)) {
      continue;
    }
    char* end = nullptr;
    char const* digits = name.c_str() + sizeof(kItemPrefix) - 1;
    unsigned long id = std::strtoul(digits, &end, 10);
    if (end != digits && *end == '\0' && id > 0 && id <= UINT32_MAX) {
      ids.push_back(uint32_t(id));
    }
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

fs::path itemFolderIn(fs::path const& folder, uint32_t itemId) {
  return folder / (kItemPrefix + std::to_string(itemId));
}

// Adds a flavour after those the item in its folder holds, the folder made when missing.
int putFlavorIn(fs::path const& item, std::string const& typeId, std::vector<uint8_t> const& data) {
  if (typeId.empty()) {
    return kPasteboardBadFlavor;
  }
  std::error_code error;
  fs::create_directories(item, error);
  if (error) {
    return kPasteboardStoreError;
  }
  std::vector<FlavorFile> existing = flavorFiles(item);
  for (FlavorFile const& file : existing) {
    if (file.typeId == typeId) {
      return kPasteboardDuplicateFlavor;
    }
  }
  unsigned order = existing.empty() ? 1 : existing.back().order + 1;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02u-", order);
  std::string_view bytes(reinterpret_cast<char const*>(data.data()), data.size());
  return writeWhole(item / (prefix + escapeTypeId(typeId)), bytes) ? kPasteboardNoError : kPasteboardStoreError;
}

// Content folders of writers that were killed while they built them: under the lock no other
// writer is building one.
void removeAbandonedContents(fs::path const& store) {
  std::error_code error;
  for (fs::directory_entry const& entry : entriesOf(store)) {
    if (entry.path().filename().string().rfind(kStagingPrefix, 0) == 0 && entry.is_directory(error) &&
        !entry.is_symlink(error)) {
      fs::remove_all(entry.path(), error);
    }
  }
}

bool renamed(fs::path const& from, fs::path const& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

// Makes the store's folder when it is missing, private to the user. A folder that is there
// keeps its mode: it may be one the user shares with others on purpose.
bool makeStore(fs::path const& folder) {
  fs::path store = folder.lexically_normal();
  if (!store.has_filename()) {
    store = store.parent_path();
  }
  std::error_code error;
  if (fs::is_directory(store, error)) {
    return true;
  }
  if (store.has_parent_path()) {
    fs::create_directories(store.parent_path(), error);
  }
  if (::mkdir(store.c_str(), 0700) == 0) {
    return ::chmod(store.c_str(), 0700) == 0;  // whatever the umask took away
  }
  return errno == EEXIST && fs::is_directory(store, error);
}

// How an item of a new content went into the store's place of its number, so that it can go
// back: swapped with the old item (which is then under the staged name), or moved there, the
// old one (if any) first moved aside.
struct PlacedItem {
  fs::path staged;
  fs::path target;
  fs::path aside;
  bool swapped = false;
  bool hadOld = false;
};

bool placeItem(PlacedItem& item) {
  if (renameat2(AT_FDCWD, item.staged.c_str(), AT_FDCWD, item.target.c_str(), RENAME_EXCHANGE) == 0) {
    item.swapped = true;
    return true;
  }
  std::error_code error;
  item.hadOld = errno != ENOENT;
  if (item.hadOld) {
    fs::rename(item.target, item.aside, error);
    if (error) {
      return false;
    }
  }
  fs::rename(item.staged, item.target, error);
  if (error && item.hadOld) {
    fs::rename(item.aside, item.target, error);
    return false;
  }
  return !error;
}

void unplaceItem(PlacedItem const& item) {
  std::error_code error;
  if (item.swapped) {
    renameat2(AT_FDCWD, item.staged.c_str(), AT_FDCWD, item.target.c_str(), RENAME_EXCHANGE);
    return;
  }
  fs::rename(item.target, item.staged, error);
  if (item.hadOld) {
    fs::rename(item.aside, item.target, error);
  }
}

// An old item that the new content has no item for, moved out of the store.
struct RemovedItem {
  fs::path target;
  fs::path aside;
};

fs::path asideIn(fs::path const& staging, uint32_t itemId) { return staging / ("old-" + std::to_string(itemId)); }

// Puts the staged items in the store's places of their numbers, as far as that goes.
bool placeItems(fs::path const& staging, fs::path const& store, std::vector<uint32_t> const& ids,
                std::vector<PlacedItem>& placed) {
  for (uint32_t id : ids) {
    PlacedItem item{itemFolderIn(staging, id), itemFolderIn(store, id), asideIn(staging, id)};
    if (!placeItem(item)) {
      return false;
    }
    placed.push_back(item);
  }
  return true;
}

// Moves the store's items other than `kept` into the staging folder, as far as that goes.
bool removeOthers(fs::path const& staging, fs::path const& store, std::vector<uint32_t> const& kept,
                  std::vector<RemovedItem>& removed) {
  for (uint32_t id : itemIdsIn(store)) {
    if (std::binary_search(kept.begin(), kept.end(), id)) {
      continue;
    }
    RemovedItem item{itemFolderIn(store, id), asideIn(staging, id)};
    std::error_code error;
    fs::rename(item.target, item.aside, error);
    if (error) {
      return false;
    }
    removed.push_back(item);
  }
  return true;
}

void putBack(std::vector<PlacedItem> const& placed, std::vector<RemovedItem> const& removed) {
  std::error_code error;
  for (RemovedItem const& item : removed) {
    fs::rename(item.aside, item.target, error);
  }
  std::for_each(placed.rbegin(), placed.rend(), unplaceItem);
}

std::string newWriterToken() {
  static std::atomic<unsigned> counter{0};
  std::ostringstream token;
  token << getpid() << '.' << counter++;
  return token.str();
}

}  // namespace

std::string Pasteboard::defaultFolder() {
  if (char const* explicitFolder = std::getenv("ZKGRAPH_PASTEBOARD"); explicitFolder && *explicitFolder) {
    return explicitFolder;
  }
  if (char const* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    return (fs::path(runtime) / "zkgraph-pasteboard").string();
  }
  char const* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : "/tmp") / ".cache" / "zkgraph" / "pasteboard").string();
}

Pasteboard::Pasteboard(std::string folder)
    : mFolder(folder.empty() ? defaultFolder() : std::move(folder)), mWriter(newWriterToken()) {
  mSeen = readGeneration().count;
}

Pasteboard::Generation Pasteboard::readGeneration() const {
  // A count and a writer token fit in a line; anything longer is not ours and not read.
  Generation generation;
  fs::path path = fs::path(mFolder) / kGenerationFile;
  std::error_code error;
  if (!fs::is_regular_file(fs::status(path, error))) {
    return generation;
  }
  char line[128] = {};
  std::ifstream in(path);
  in.read(line, sizeof line - 1);
  std::istringstream fields(line);
  fields >> generation.count >> generation.writer;
  return generation;
}

std::string Pasteboard::nextGeneration(uint64_t& count) const {
  count = readGeneration().count + 1;
  return std::to_string(count) + " " + mWriter + "\n";
}

int Pasteboard::clear() {
  PasteboardReplacement empty(*this);
  if (int status = empty.begin(); status != kPasteboardNoError) {
    return status;
  }
  return empty.commit();
}

uint32_t Pasteboard::synchronize() {
  Generation current = readGeneration();
  uint32_t flags = 0;
  if (current.count != mSeen) {
    flags |= kPasteboardModified;
  }
  if (current.writer == mWriter) {
    flags |= kPasteboardOwnedByCaller;
  }
  mSeen = current.count;
  return flags;
}

std::string Pasteboard::itemFolder(uint32_t itemId) const { return itemFolderIn(mFolder, itemId).string(); }

std::vector<uint32_t> Pasteboard::itemIds() const {
  SharedHold const hold(mFolder);
  return itemIdsIn(mFolder);
}

// The changed generation is written first, so that a store too full for it fails the put
// before the item changes.
int Pasteboard::putFlavor(uint32_t itemId, std::string const& typeId, std::vector<uint8_t> const& data) {
  if (itemId == 0) {
    return kPasteboardBadItem;
  }
  bool const made = makeStore(mFolder);
  int const lock = lockStore(mFolder, true);
  if (lock < 0) {
    return made ? kPasteboardBusy : kPasteboardStoreError;
  }
  uint64_t count = 0;
  fs::path const generation = fs::path(mFolder) / kGenerationFile;
  fs::path const next = writeAside(generation, nextGeneration(count));
  int status = next.empty() ? kPasteboardStoreError : putFlavorIn(itemFolder(itemId), typeId, data);
  if (status == kPasteboardNoError && !renamed(next, generation)) {
    status = kPasteboardStoreError;
  }
  if (status == kPasteboardNoError) {
    mSeen = count;
  } else if (!next.empty()) {
    std::error_code error;
    fs::remove(next, error);
  }
  ::close(lock);
  return status;
}

int Pasteboard::itemCount(std::size_t& count) const {
  count = itemIds().size();
  return kPasteboardNoError;
}

int Pasteboard::itemId(std::size_t index, uint32_t& id) const {
  std::vector<uint32_t> ids = itemIds();
  if (index == 0 || index > ids.size()) {
    return kPasteboardBadIndex;
  }
  id = ids[index - 1];
  return kPasteboardNoError;
}

int Pasteboard::flavors(uint32_t itemId, std::vector<std::string>& typeIds) const {
  SharedHold const hold(mFolder);
  std::error_code error;
  fs::path item = itemFolder(itemId);
  if (itemId == 0 || !fs::is_directory(item, error)) {
    return kPasteboardBadItem;
  }
  typeIds.clear();
  for (FlavorFile const& file : flavorFiles(item)) {
    typeIds.push_back(file.typeId);
  }
  return kPasteboardNoError;
}

int Pasteboard::flavorData(uint32_t itemId, std::string const& typeId, std::vector<uint8_t>& data) const {
  SharedHold const hold(mFolder);
  std::error_code error;
  fs::path item = itemFolder(itemId);
  if (itemId == 0 || !fs::is_directory(item, error)) {
    return kPasteboardBadItem;
  }
  for (FlavorFile const& file : flavorFiles(item)) {
    if (file.typeId == typeId) {
      return readWhole(file.path, data) ? kPasteboardNoError : kPasteboardStoreError;
    }
  }
  return kPasteboardNoFlavor;
}

int Pasteboard::scrapPut(uint32_t code, std::vector<uint8_t> const& data) {
  return putFlavor(1, typeIdForScrapCode(code), data);
}

bool Pasteboard::scrapHas(uint32_t code) const {
  std::vector<std::string> present;
  if (flavors(1, present) != kPasteboardNoError) {
    return false;
  }
  return std::find(present.begin(), present.end(), typeIdForScrapCode(code)) != present.end();
}

int Pasteboard::scrapSize(uint32_t code, std::size_t& size) const {
  std::vector<uint8_t> data;
  int status = scrapData(code, data);
  if (status == kPasteboardNoError) {
    size = data.size();
  }
  return status;
}

int Pasteboard::scrapData(uint32_t code, std::vector<uint8_t>& data) const {
  return flavorData(1, typeIdForScrapCode(code), data);
}

PasteboardReplacement::~PasteboardReplacement() { end(); }

int PasteboardReplacement::begin() {
  end();
  if (!makeStore(mBoard.mFolder)) {
    return kPasteboardStoreError;
  }
  mLock = lockStore(mBoard.mFolder, true);
  if (mLock < 0) {
    return kPasteboardBusy;
  }
  removeAbandonedContents(mBoard.mFolder);
  std::error_code error;
  fs::path const staging = fs::path(mBoard.mFolder) / (kStagingPrefix + newWriterToken());
  if (!fs::create_directory(staging, error) || error) {
    end();
    return kPasteboardStoreError;
  }
  mStaging = staging.string();
  // Nobody else changes the store while the lock is held: what the handle saw is current.
  mBoard.mSeen = mBoard.readGeneration().count;
  return kPasteboardNoError;
}

int PasteboardReplacement::putFlavor(uint32_t itemId, std::string const& typeId, std::vector<uint8_t> const& data) {
  if (itemId == 0) {
    return kPasteboardBadItem;
  }
  if (mStaging.empty()) {
    return kPasteboardStoreError;
  }
  return putFlavorIn(itemFolderIn(mStaging, itemId), typeId, data);
}

int PasteboardReplacement::scrapPut(uint32_t code, std::vector<uint8_t> const& data) {
  return putFlavor(1, typeIdForScrapCode(code), data);
}

int PasteboardReplacement::commit() {
  if (mStaging.empty()) {
    return kPasteboardStoreError;
  }
  int const status = putInPlace();
  end();
  return status;
}

// Everything that needs room on the disk (the flavours, the next generation) is written in the
// staging folder before the store changes; then the new items take the old ones' places, the
// old items without a new one go, and the generation is put in place. Each of these steps is
// a rename; when one fails, those done go back, and the store holds the old content.
int PasteboardReplacement::putInPlace() {
  fs::path const store(mBoard.mFolder);
  fs::path const staging(mStaging);
  uint64_t count = 0;
  if (!writeWhole(staging / kGenerationFile, mBoard.nextGeneration(count))) {
    return kPasteboardStoreError;
  }
  std::vector<uint32_t> const added = itemIdsIn(staging);
  std::vector<PlacedItem> placed;
  std::vector<RemovedItem> removed;
  bool const done = placeItems(staging, store, added, placed) && removeOthers(staging, store, added, removed) &&
                    renamed(staging / kGenerationFile, store / kGenerationFile);
  if (!done) {
    putBack(placed, removed);
    return kPasteboardStoreError;
  }
  mBoard.mSeen = count;
  return kPasteboardNoError;
}

void PasteboardReplacement::end() {
  if (!mStaging.empty()) {
    std::error_code error;
    fs::remove_all(mStaging, error);
    mStaging.clear();
  }
  if (mLock >= 0) {
    ::close(mLock);
    mLock = -1;
  }
}

}  // namespace zkplatform
