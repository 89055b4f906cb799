// The bounds of the process that opens, checks and draws a PDF picture (zkpdfpicture), named
// once: the README gives each of them. No real picture comes near them (every hostile case of
// the suites is drawn or refused by the command-line PDF tools in under 1.5 s and a few tens of
// megabytes); what reaches one is a picture that a library could not have drawn safely in the
// host.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zkplatform {

// Address space. Four images of the largest size a page may draw take 1.1 GB decoded (see
// kMaxPageImagesPixels), which a picture may hold, so the cap leaves room for them and the
// libraries' own mappings.
constexpr std::uint64_t kPdfWorkerAddressSpace = std::uint64_t{2} << 30;
// Seconds of processor time the worker may take for one page in one drawing, shared by every
// request the host makes of that page (its PDF and each size of its pixels) and the host's reading
// of the page's PDF: each child is limited
// to what its page has left (its own timer ends it there, the system's limit, whole seconds,
// a second later at most, and kills it one more second after that), and a page whose time is
// spent is given up on.
constexpr unsigned kPdfWorkerCpuSeconds = 10;
// The most processor time a child can have taken past its limit (see above), in milliseconds: a
// report of more is nonsense.
constexpr std::int32_t kPdfWorkerCpuGraceMilliseconds = 2100;
// Seconds of wall-clock time in which the worker's processor time stands still (a worker waiting
// on nothing uses none) after which the host kills it. The processor limit bounds its work; the
// wall clock only ends a worker that makes no progress, however loaded the machine is.
constexpr unsigned kPdfWorkerStallSeconds = 5;
// Seconds of wall-clock time, far past the processor limit, after which the host kills a worker
// whatever progress it makes.
constexpr unsigned kPdfWorkerWallSeconds = 120;
// The worker writes no file: its answer goes down a pipe.
constexpr std::uint64_t kPdfWorkerFileSize = 0;
// The most the host reads of its answer, and of what it writes on its error stream.
constexpr std::size_t kPdfWorkerAnswerBytes = std::size_t{512} << 20;
constexpr std::size_t kPdfWorkerErrorBytes = std::size_t{64} << 10;
// The most pixels the host asks the worker to draw a page into (four bytes each: 256 MB), and the
// longest side (the drawing library's): a page placed larger in a bitmap is drawn into fewer
// pixels, which the host scales up. The host reads of an answer of pixels exactly the bytes of
// the pixels it asked for.
constexpr std::uint64_t kPdfWorkerMostPixels = std::uint64_t{1} << 26;
constexpr std::int32_t kPdfWorkerMostSide = 32767;
// The most the host keeps of the worker's answers, with the images their recorded pages hold
// decoded (least recently used given up first).
constexpr std::size_t kPdfAnswersKeptBytes = std::size_t{256} << 20;

}  // namespace zkplatform
