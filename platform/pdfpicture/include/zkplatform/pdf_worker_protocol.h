// How the host asks the PDF picture worker for a picture. The worker is started once, as a fork
// server (`zkpdfpicture --serve`): its standard input is one end of a sequenced-packet socket, on
// which each request is one message, the page number with the picture's four channels passed as
// descriptors. The server forks a fresh child for each request, which takes the channels as its
// standard input, output and error, and reports on the fourth what became of it. Neither
// process trusts the other: the host checks every answer (readPdfAnswer) and every report.
#pragma once

#include <cstdint>

namespace zkplatform {

inline constexpr char kPdfWorkerServeArgument[] = "--serve";

struct PdfWorkerRequest {
  char magic[8];
  std::int32_t page;
};

inline constexpr char kPdfWorkerRequestMagic[8] = {'z', 'k', 'P', 'D', 'F', 'q', '1', '\n'};

// The descriptors a request passes, in this order.
enum PdfWorkerChannel : int {
  kPdfChannelPicture,  // the picture's bytes, read to their end
  kPdfChannelAnswer,   // the answer (pdf_picture_answer.h)
  kPdfChannelErrors,   // what the child writes on its error stream
  kPdfChannelReport,   // the child's process id once it is forked, then its wait status once it ended
  kPdfWorkerChannels
};

// What the report channel carries: two of these, then its end.
using PdfWorkerReportWord = std::int32_t;

}  // namespace zkplatform
