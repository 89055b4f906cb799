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
// The log keeps its content deflated for a document written again; the page's only
// document (`only`) takes that content itself, and the log is not written again
// (kDrawLibraryError).
int writeLoggedPdf(PdfOpLog& log, double width, double height, PdfDocumentInfo const& info,
                   std::vector<std::uint8_t>& out, bool only = false);

// Whether every face the log shows is one writeLoggedPdf embeds (read and an outline face;
// only running out of memory can then keep it from being embedded).
bool pdfFacesEmbeddable(PdfOpLog const& log);

// Malformed sequences become U+FFFD: one malformed text must not cost the document.
std::string pdfValidUtf8(std::string const& in);

}  // namespace zkplatform
