// How the host asks the PDF picture worker for a picture. The worker is started once, as a fork
// server (`zkpdfpicture --serve`): its standard input is one end of a sequenced-packet socket, on
// which each request is one message, the page number with the picture's four channels passed as
// descriptors. The server forks a fresh child for each request, which takes the channels as its
// standard input, output and error, and reports on the fourth what became of it and the processor
// time it took, which the host charges to the page's budget (the request carries what is left of
// it, the child's processor limit). Neither
// process trusts the other: the host checks every answer (readPdfAnswer) and every report.
#pragma once

#include <cstdint>

#include <zkplatform/pdf_picture_limits.h>

namespace zkplatform {

inline constexpr char kPdfWorkerServeArgument[] = "--serve";

// What the host asks of a picture: a page (from 1), drawn into cairo's PDF when no pixel size is
// given, else into pixels of exactly pixelWidth x pixelHeight (each side from 1 to
// kPdfWorkerMostSide, their product at most kPdfWorkerMostPixels), for the bitmaps it places
// them in.
struct PdfPictureAsked {
  std::int32_t page = 1;
  std::int32_t pixelWidth = 0;
  std::int32_t pixelHeight = 0;
  bool inPixels() const { return pixelWidth != 0 || pixelHeight != 0; }
  // A page the worker may be asked for: a vector page, or pixels within the bounds.
  bool sound() const {
    if (page < 1 || page > (1 << 24)) return false;
    if (!inPixels()) return true;
    return pixelWidth >= 1 && pixelHeight >= 1 && pixelWidth <= kPdfWorkerMostSide && pixelHeight <= kPdfWorkerMostSide &&
           std::uint64_t(pixelWidth) * std::uint64_t(pixelHeight) <= kPdfWorkerMostPixels;
  }
};

// The processor time a child may take, in milliseconds: what is left of its page's budget.
inline bool soundProcessorLimit(std::int32_t milliseconds) {
  return milliseconds >= 1 && milliseconds <= std::int32_t(kPdfWorkerCpuSeconds * 1000);
}

struct PdfWorkerRequest {
  char magic[8];
  PdfPictureAsked asked;
  std::int32_t processorMilliseconds;  // the child's processor limit (soundProcessorLimit)
};

inline constexpr char kPdfWorkerRequestMagic[8] = {'z', 'k', 'P', 'D', 'F', 'q', '3', '\n'};

// The descriptors a request passes, in this order.
enum PdfWorkerChannel : int {
  kPdfChannelPicture,  // the picture's bytes, read to their end
  kPdfChannelAnswer,   // the answer (pdf_picture_answer.h)
  kPdfChannelErrors,   // what the child writes on its error stream
  kPdfChannelReport,   // the child's process id once it is forked, then, once it was reaped, its wait
                       // status and the processor time it took (milliseconds, its user and system time)
  kPdfWorkerChannels
};

// What the report channel carries: three of these, then its end.
using PdfWorkerReportWord = std::int32_t;
inline constexpr int kPdfWorkerReportWords = 3;

// What keeps the worker from drawing any picture on this system, which the host names to the
// user instead of blaming the picture: the server that cannot fork, or a child that cannot be
// confined, writes kPdfWorkerLackLine and the lack's word, alone on a line, on the request's error
// channel. The host reads only the words below, so a worker taken over by a picture can make it
// say nothing but one of them.
enum class PdfWorkerLack {
  None,
  Descriptors,       // the descriptors a picture takes refused (RLIMIT_NOFILE)
  Processes,         // no process to draw in (RLIMIT_NPROC)
  SystemCallFilter,  // the kernel takes no system-call filter (seccomp)
  FileRules,         // the kernel cannot confine the reading of files (Landlock)
  FontsOfRoot,       // started by root, whose fonts the unprivileged user could not read
  Kinds
};

inline constexpr char kPdfWorkerLackLine[] = "zkpdfpicture cannot draw: ";

inline constexpr char const* kPdfWorkerLackWords[int(PdfWorkerLack::Kinds)] = {
    "", "descriptors", "processes", "seccomp", "landlock", "root-fonts"};

}  // namespace zkplatform
