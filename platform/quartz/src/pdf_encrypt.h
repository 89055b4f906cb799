// The pass that adds passwords and permissions to a finished PDF.
#pragma once

#include <cstdint>
#include <vector>

#include <zkplatform/quartz_pdf.h>

namespace zkplatform {

bool pdfNeedsEncryption(PdfDocumentInfo const& info);
// Replaces bytes by the encrypted document; kDrawEncryptError leaves them as they were.
int encryptPdf(std::vector<std::uint8_t>& bytes, PdfDocumentInfo const& info);

}  // namespace zkplatform
