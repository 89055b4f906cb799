// Reading files for pictures: regular files only (a pipe or device could block or never end),
// at most kMaxImageFileSize, and of a picture only what its format takes.
#include "picture_extent.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace zkplatform {
namespace {

// A regular file open for reading, its size taken when it was opened.
class InputFile {
 public:
  InputFile() = default;
  InputFile(InputFile const&) = delete;
  InputFile& operator=(InputFile const&) = delete;
  ~InputFile() {
    if (mFd >= 0) ::close(mFd);
  }

  // kImageOk, kImageFileMissing, kImageIOError (not a regular file) or kImageFileTooLarge.
  int open(std::string const& path) {
    // Non-blocking, so that a named pipe cannot hold the open; regular files ignore it.
    mFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (mFd < 0) return errno == ENOENT ? kImageFileMissing : kImageIOError;
    struct stat info {};
    if (fstat(mFd, &info) != 0 || !S_ISREG(info.st_mode)) return kImageIOError;
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxImageFileSize) return kImageFileTooLarge;
    mSize = info.st_size;
    return kImageOk;
  }
  int64_t size() const { return mSize; }
  int fd() const { return mFd; }

  // Exactly `count` bytes at `offset`; false when the file has fewer there or fails.
  bool readAt(int64_t offset, std::size_t count, uint8_t* to) const {
    if (offset < 0) return false;
    while (count > 0) {
      ssize_t const got = ::pread(mFd, to, count, static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      to += got;
      count -= static_cast<std::size_t>(got);
      offset += got;
    }
    return true;
  }

 private:
  int mFd = -1;
  int64_t mSize = 0;
};

// The file's first `length` bytes, fewer when it has shrunk since it was measured.
int readStart(InputFile const& file, int64_t length, std::vector<uint8_t>& out) {
  try {
    out.resize(static_cast<std::size_t>(length));
  } catch (std::bad_alloc const&) {
    out.clear();
    return kImageMemoryFull;
  }
  int64_t done = 0;
  while (done < length) {
    ssize_t const got = ::pread(file.fd(), out.data() + done, static_cast<std::size_t>(length - done), done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      out.clear();
      return kImageIOError;
    }
    if (got == 0) break;
    done += got;
  }
  out.resize(static_cast<std::size_t>(done));
  return kImageOk;
}

}  // namespace

int readFileBytes(std::string const& path, std::vector<uint8_t>& out) {
  out.clear();
  InputFile file;
  int status = file.open(path);
  try {
    if (status == kImageOk) out.reserve(static_cast<std::size_t>(file.size()));
    uint8_t chunk[65536];
    while (status == kImageOk) {
      ssize_t got = ::read(file.fd(), chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) status = kImageIOError;
      if (got <= 0) break;
      // The file may have grown since it was measured.
      if (out.size() + static_cast<std::size_t>(got) > kMaxImageFileSize) status = kImageFileTooLarge;
      else out.insert(out.end(), chunk, chunk + got);
    }
  } catch (std::bad_alloc const&) {
    status = kImageMemoryFull;
  }
  if (status != kImageOk) out.clear();
  return status;
}

int readImageFileBytes(std::string const& path, std::vector<uint8_t>& out) {
  out.clear();
  InputFile file;
  int status = file.open(path);
  if (status != kImageOk) return status;
  std::vector<uint8_t> head;
  status = readStart(file, std::min<int64_t>(file.size(), detail::kSignatureBytes), head);
  if (status != kImageOk) return status;
  detail::ReadAt const readAt = [&file](int64_t offset, std::size_t count, uint8_t* to) {
    return file.readAt(offset, count, to);
  };
  int64_t const extent = detail::pictureExtent(identifyImage(head), file.size(), readAt);
  if (extent <= static_cast<int64_t>(head.size())) {
    head.resize(static_cast<std::size_t>(extent));
    out.swap(head);
    return kImageOk;
  }
  return readStart(file, extent, out);
}

}  // namespace zkplatform
