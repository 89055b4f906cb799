// The process that reads one picture, whether started for it alone or forked for it by the
// fork server.
#include "pdf_picture_child.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <zkplatform/address_checker.h>
#include <zkplatform/pdf_picture_answer.h>
#include <zkplatform/pdf_picture_limits.h>
#include "pdf_picture_draw.h"
#include "pdf_worker_confinement.h"

namespace zkplatform {
namespace {

// The limit, or the one the process was started under where that is lower (it cannot be raised).
bool setLimit(int resource, rlim_t soft, rlim_t hard) {
  rlimit current{};
  if (::getrlimit(resource, &current) == 0 && current.rlim_max != RLIM_INFINITY && current.rlim_max < hard) {
    hard = current.rlim_max;
    soft = soft < hard ? soft : hard;
  }
  rlimit limit{soft, hard};
  return ::setrlimit(resource, &limit) == 0;
}

bool setLimits(std::int32_t processorMilliseconds) {
  if (!soundProcessorLimit(processorMilliseconds)) return false;
#ifndef ZK_ADDRESS_CHECKER
  if (!setLimit(RLIMIT_AS, rlim_t(kPdfWorkerAddressSpace), rlim_t(kPdfWorkerAddressSpace))) return false;
#endif
  // What the page has left: SIGPROF ends the process there, to the millisecond; the system's
  // limit, in whole seconds, sends SIGXCPU at the next one and SIGKILL a second later, whatever
  // the process does with its signals.
  rlim_t const seconds = rlim_t((processorMilliseconds + 999) / 1000);
  if (!setLimit(RLIMIT_CPU, seconds, seconds + 1)) return false;
  std::signal(SIGPROF, SIG_DFL);
  itimerval timer{};
  timer.it_value.tv_sec = processorMilliseconds / 1000;
  timer.it_value.tv_usec = (processorMilliseconds % 1000) * 1000;
  if (::setitimer(ITIMER_PROF, &timer, nullptr) != 0) return false;
  if (!setLimit(RLIMIT_FSIZE, rlim_t(kPdfWorkerFileSize), rlim_t(kPdfWorkerFileSize))) return false;
  if (!setLimit(RLIMIT_CORE, 0, 0)) return false;
  // A library that tries to write a file (a font cache) is refused, not ended.
  std::signal(SIGXFSZ, SIG_IGN);
  return true;
}

bool readAll(int fd, std::vector<std::uint8_t>& out) {
  std::size_t const most = std::size_t(INT32_MAX);
  std::uint8_t buffer[1 << 16];
  for (;;) {
    ssize_t const got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (out.size() + std::size_t(got) > most) return false;
    out.insert(out.end(), buffer, buffer + got);
  }
}

bool writeAll(int fd, std::uint8_t const* data, std::size_t size) {
  while (size > 0) {
    ssize_t const put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= std::size_t(put);
  }
  return true;
}

// The answer's channels closed first, so that the host takes the answer while the system takes
// the process back.
[[noreturn]] void endWith(bool written) {
  ::close(1);
  ::close(2);
  ::_exit(written ? 0 : 6);
}

}  // namespace

bool prepareChildForPicture(std::int32_t processorMilliseconds) {
  // Made before the limits, which allow no file to be written, not even the filter's in memory
  // (a child of the fork server finds it made there).
  if (!preparePdfWorkerConfinement() || !setLimits(processorMilliseconds)) return false;
  // Confined last, before the first byte of the picture is read.
  PdfWorkerLack lack = PdfWorkerLack::None;
  if (confinePdfWorker({}, &lack)) return true;
  if (lack != PdfWorkerLack::None) sayPdfWorkerLack(2, lack);
  return false;
}

void sayPdfWorkerLack(int fd, PdfWorkerLack lack) {
  std::string const line = std::string(kPdfWorkerLackLine) + kPdfWorkerLackWords[int(lack)] + "\n";
  writeAll(fd, reinterpret_cast<std::uint8_t const*>(line.data()), line.size());
}

void answerPicture(PdfPictureAsked const& asked) {
  std::vector<std::uint8_t> picture;
  std::vector<std::uint8_t> answer;
  try {
    if (!readAll(0, picture)) ::_exit(4);
    answer = drawPdfPicture(picture.data(), picture.size(), asked.page, asked.pixelWidth, asked.pixelHeight);
  } catch (...) {
    // Only memory can fail here: the picture's bytes or the answer could not be held.
    PdfAnswerHeader h = emptyPdfAnswer();
    h.document = kPdfDocumentNoMemory;
    h.page = kPdfPageAnswerNone;
    endWith(writeAll(1, reinterpret_cast<std::uint8_t const*>(&h), sizeof h));
  }
  // Ended at once: what the drawing left is the system's to take back.
  endWith(writeAll(1, answer.data(), answer.size()));
}

}  // namespace zkplatform
