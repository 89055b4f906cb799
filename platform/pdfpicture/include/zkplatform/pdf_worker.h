// Runs the PDF picture worker (zkpdfpicture) for one page of a picture: a child of its own,
// forked for the picture by the worker's fork server (pdf_worker_server.h), the picture's bytes on
// a pipe and its answer on another, and killed once its processor time stands still or the
// wall clock passes far beyond its processor limit (pdf_picture_limits.h sets its limits).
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
  // The processor time the worker's child took, in milliseconds, whatever the outcome: as its
  // server reported it (the system's count), checked against the child's limit (a report past
  // it, or below what the host saw the child take, counts as the whole limit, or what the host
  // saw); where the server reported none, the wall-clock time the child ran for.
  std::int32_t processorMilliseconds = 0;
};

PdfWorkerRun runPdfWorker(std::uint8_t const* data, std::size_t size, int pageNumber);
// The same for what `asked` says: a page as a PDF, or drawn into pixels (Failed for a size
// past the bounds of pdf_worker_protocol.h), by a child that may take processorMilliseconds of
// processor time (soundProcessorLimit; Failed for another).
PdfWorkerRun runPdfWorker(std::uint8_t const* data, std::size_t size, PdfPictureAsked const& asked,
                          std::int32_t processorMilliseconds = std::int32_t(kPdfWorkerCpuSeconds * 1000));

// Ends the worker's fork server and its children, if one runs, and reaps them: for the host's
// end, so that none of them outlives it waiting for the system to reap it.
void endPdfWorkerServer();

// The worker program beside the plug-in or program the layer is linked into (however the path
// it was loaded by was written), else where the build put it; empty when there is none.
std::string pdfWorkerPath();

}  // namespace zkplatform
