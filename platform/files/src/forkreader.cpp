/*
 * Reads a regular file through a descriptor and a position of its own, mMark, which read advances
 * and setPosition moves. A successful open must come first, otherwise both answer kFileParameter.
 * Opening again closes the earlier file.
 */
#include "zkplatform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zkplatform {

ForkReader::~ForkReader() { close(); }

int ForkReader::open(FileSpec const& spec) {
  close();
  // Non-blocking, so that a named pipe cannot hold the open; reads of regular files ignore it.
  int fd = ::open(spec.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  mMark = 0;
  if (fd < 0) {
    return errno == ENOENT ? kFileNotFound : kFileIOError;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return kFileNotAFile;
  }
  mFd = fd;
  return kFileNoError;
}

int ForkReader::read(std::size_t wanted, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (mFd < 0) {
    return kFileParameter;
  }
  if (wanted > kMaxRead) {
    wanted = kMaxRead;
  }
  bytes.resize(wanted);
  std::size_t got = 0;
  // pread may deliver fewer bytes than asked, so the loop runs until the request is met or zero
  // marks the end. With 10 bytes left and 16 wanted, the caller gets 10 bytes and kFileEndOfFile;
  // with exactly 16 left, kFileNoError.
  while (got < wanted) {
    ssize_t n = ::pread(mFd, bytes.data() + got, wanted - got, mMark + int64_t(got));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      // The bytes read so far are handed over, but mMark stays, so a repeated read starts at the
      // same place.
      bytes.resize(got);
      return kFileIOError;
    }
    if (n == 0) {
      break;
    }
    got += std::size_t(n);
  }
  bytes.resize(got);
  mMark += int64_t(got);
  return got < wanted ? kFileEndOfFile : kFileNoError;
}

int ForkReader::setPosition(From from, int64_t offset) {
  if (mFd < 0) {
    return kFileParameter;
  }
  int64_t target = (from == From::start ? 0 : mMark) + offset;
  if (target < 0) {
    return kFileParameter;
  }
  mMark = target;
  return kFileNoError;
}

int ForkReader::close() {
  if (mFd < 0) {
    return kFileNoError;
  }
  int status = ::close(mFd) == 0 ? kFileNoError : kFileIOError;
  // Cleared even when closing failed, so that the destructor does not close the same number again.
  mFd = -1;
  return status;
}

}  // namespace zkplatform
