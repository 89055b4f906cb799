// Writes a complete operation log as a one-page PDF document of its own: the page's
// content, its alpha states, its fonts as embedded TrueType subsets with their characters,
// and the document information.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zkplatform/quartz_pdf.h>

namespace zkplatform {

class PdfOpLog;

// kDrawOK, or kDrawLibraryError when a face cannot be embedded (the document is then
// better written another way), with out empty. Passwords and permissions are not applied.
// The runs are put into the log's content (PdfOpLog::placeRuns), so the same log is
// written again without them.
int writeLoggedPdf(PdfOpLog& log, double width, double height, PdfDocumentInfo const& info,
                   std::vector<std::uint8_t>& out);

// Whether every face the log shows is one writeLoggedPdf embeds (read and an outline face;
// only running out of memory can then keep it from being embedded).
bool pdfFacesEmbeddable(PdfOpLog const& log);

// Malformed sequences become U+FFFD: one malformed text must not cost the document.
std::string pdfValidUtf8(std::string const& in);

}  // namespace zkplatform
