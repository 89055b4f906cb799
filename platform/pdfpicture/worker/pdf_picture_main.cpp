// zkpdfpicture: opens, checks and draws one PDF picture for the drawing layer, in a process of
// its own under hard limits (pdf_picture_limits.h), so that no picture can crash or hang the
// host. Started by the layer with the page number as its one argument, the picture's bytes on
// standard input and its answer (pdf_picture_answer.h) on standard output.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <zkplatform/pdf_picture_answer.h>
#include "pdf_picture_draw.h"
#include "pdf_worker_confinement.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZK_WORKER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZK_WORKER_ASAN 1
#endif

#ifdef ZK_WORKER_ASAN
// The address checker reserves terabytes of address space for its shadow memory, so the
// address-space limit cannot be set under it: its own limits take its place. Allocations past
// the resident cap (or larger than it) fail as the system's would under the address-space limit
// (null, which the libraries report as memory run out), and a process that grows on past the
// hard cap is ended with a line saying so, which the host reads as memory run out. The answer
// is written and the process ended before its leaks would be looked for.
extern "C" char const* __asan_default_options() {
  return "allocator_may_return_null=1:soft_rss_limit_mb=2048:hard_rss_limit_mb=3072:max_allocation_size_mb=2048:"
         "detect_leaks=0";
}
#endif

#if defined(ZK_WORKER_ASAN)
// The undefined-behaviour checker ends the worker at its first report, as it ends the tests.
extern "C" char const* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

namespace {

// The limit, or the one the worker was started under where that is lower (it cannot be raised).
void setLimit(int resource, rlim_t soft, rlim_t hard) {
  rlimit current{};
  if (::getrlimit(resource, &current) == 0 && current.rlim_max != RLIM_INFINITY && current.rlim_max < hard) {
    hard = current.rlim_max;
    soft = soft < hard ? soft : hard;
  }
  rlimit limit{soft, hard};
  if (::setrlimit(resource, &limit) != 0) ::_exit(3);
}

void setLimits() {
#ifndef ZK_WORKER_ASAN
  setLimit(RLIMIT_AS, rlim_t(zkplatform::kPdfWorkerAddressSpace), rlim_t(zkplatform::kPdfWorkerAddressSpace));
#endif
  // SIGXCPU at the limit, SIGKILL a second later.
  setLimit(RLIMIT_CPU, zkplatform::kPdfWorkerCpuSeconds, zkplatform::kPdfWorkerCpuSeconds + 1);
  setLimit(RLIMIT_FSIZE, rlim_t(zkplatform::kPdfWorkerFileSize), rlim_t(zkplatform::kPdfWorkerFileSize));
  setLimit(RLIMIT_CORE, 0, 0);
  // A library that tries to write a file (a font cache) is refused, not ended.
  std::signal(SIGXFSZ, SIG_IGN);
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

}  // namespace

int main(int argc, char** argv) {
  setLimits();
  // Confined before the first byte of the picture is read.
  if (!zkplatform::confinePdfWorker()) return 5;
  if (argc != 2) return 2;
  char* end = nullptr;
  long const page = std::strtol(argv[1], &end, 10);
  if (end == argv[1] || *end != '\0' || page < 1 || page > (1L << 24)) return 2;
  std::vector<std::uint8_t> picture;
  std::vector<std::uint8_t> answer;
  try {
    if (!readAll(0, picture)) return 4;
    answer = zkplatform::drawPdfPicture(picture.data(), picture.size(), int(page));
  } catch (...) {
    // Only memory can fail here: the picture's bytes or the answer could not be held.
    zkplatform::PdfAnswerHeader h = zkplatform::emptyPdfAnswer();
    h.document = zkplatform::kPdfDocumentNoMemory;
    h.page = zkplatform::kPdfPageAnswerNone;
    ::_exit(writeAll(1, reinterpret_cast<std::uint8_t const*>(&h), sizeof h) ? 0 : 6);
  }
  // Ended at once: what the drawing left is the system's to take back.
  ::_exit(writeAll(1, answer.data(), answer.size()) ? 0 : 6);
}
