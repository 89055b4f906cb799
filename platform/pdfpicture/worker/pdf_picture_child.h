// The process that reads one picture: its limits, and its answer from its standard input to its
// standard output.
#pragma once

#include <cstdint>

#include <zkplatform/pdf_worker_protocol.h>

namespace zkplatform {

// Everything the process that is about to read one picture takes on before it reads the
// picture's first byte, its descriptors set (0 to 2 alone): the limits of pdf_picture_limits.h,
// its processor time `processorMilliseconds` (soundProcessorLimit), and the confinement of what
// the process may do. False when it could not take them on; what the system lacks for them is
// said on the error stream.
bool prepareChildForPicture(std::int32_t processorMilliseconds);

// Tells the host on `fd` (a picture's error channel) what of the system keeps the worker from
// drawing any picture (pdf_worker_protocol.h).
void sayPdfWorkerLack(int fd, PdfWorkerLack lack);

// Reads the picture from standard input, draws the page asked for (as a PDF, or into the pixels
// asked for) and writes the answer on standard output; ends the process.
[[noreturn]] void answerPicture(PdfPictureAsked const& asked);

}  // namespace zkplatform
