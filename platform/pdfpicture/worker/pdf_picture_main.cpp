// zkpdfpicture: opens, checks and draws PDF pictures for the drawing layer, each in a process of
// its own under hard limits (pdf_picture_limits.h), so that no picture can crash or hang the
// host. Started by the layer as a fork server (`--serve`, pdf_worker_protocol.h); started with
// a page number as its argument (and, for pixels, their width and height after it, and then the
// milliseconds of processor time it may take), it answers one picture: its bytes on standard
// input, its answer (pdf_picture_answer.h) on standard output.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <zkplatform/address_checker.h>
#include <zkplatform/pdf_worker_protocol.h>
#include "pdf_fork_server.h"
#include "pdf_picture_child.h"

#ifdef ZK_ADDRESS_CHECKER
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

#if defined(ZK_ADDRESS_CHECKER)
// The undefined-behaviour checker ends the worker at its first report, as it ends the tests.
extern "C" char const* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], zkplatform::kPdfWorkerServeArgument) == 0)
    return zkplatform::servePdfPictures(argv[0]);
  // Read before the limits, which take the processor time given.
  if (argc != 2 && argc != 4 && argc != 5) return 2;
  long numbers[4] = {0, 0, 0, long(zkplatform::kPdfWorkerCpuSeconds) * 1000};
  for (int i = 1; i < argc; ++i) {
    char* end = nullptr;
    numbers[i - 1] = std::strtol(argv[i], &end, 10);
    if (end == argv[i] || *end != '\0' || numbers[i - 1] < 0 || numbers[i - 1] > (1L << 24)) return 2;
  }
  zkplatform::PdfPictureAsked asked;
  asked.page = std::int32_t(numbers[0]);
  asked.pixelWidth = std::int32_t(numbers[1]);
  asked.pixelHeight = std::int32_t(numbers[2]);
  std::int32_t const processorMilliseconds = std::int32_t(numbers[3]);
  if (!asked.sound() || !zkplatform::soundProcessorLimit(processorMilliseconds)) return 2;
  if (!zkplatform::prepareChildForPicture(processorMilliseconds)) return 3;
  zkplatform::answerPicture(asked);
}
