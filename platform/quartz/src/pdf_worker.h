// Runs the PDF picture worker (zkpdfpicture) for one page of a picture: started with
// posix_spawn, no shell, a clean environment, the picture's bytes on a pipe and its answer on
// another, and killed at the wall-clock deadline (pdf_picture_limits.h sets its other limits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <zkplatform/pdf_picture_answer.h>

namespace zkplatform {

enum class PdfWorkerOutcome {
  Answered,   // `answer` holds a checked answer
  NoMemory,   // the worker ran out of memory before it could answer
  Failed,     // it crashed, passed a limit, answered nonsense or could not be started
};

struct PdfWorkerRun {
  PdfWorkerOutcome outcome = PdfWorkerOutcome::Failed;
  PdfAnswer answer;
};

PdfWorkerRun runPdfWorker(std::uint8_t const* data, std::size_t size, int pageNumber);

// The worker program beside the plug-in or program the layer is linked into, else where the
// build put it; empty when there is none.
std::string pdfWorkerPath();

}  // namespace zkplatform
