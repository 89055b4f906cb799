// Opens the PDF reading and encrypting module on first use.
#include "pdf_access.h"

#include <zkplatform/platform_module.h>
#include <zkplatform/quartz_pdfdoc.h>

namespace zkplatform {
namespace {

PlatformModule& module() {
  // Used until the process ends, never torn down: documents and pages hold its code.
  static PlatformModule* m =
      new PlatformModule("zkpdfaccess.so", ZK_PDF_ACCESS_ENTRY, kPdfAccessVersion, "PDF files cannot be read or protected");
  return *m;
}

}  // namespace

PdfAccess const* pdfAccess() { return static_cast<PdfAccess const*>(module().table()); }

std::string pdfAccessError() { return module().error(); }

bool setPdfAccessModulePath(std::string const& path) { return module().choosePath(path); }

}  // namespace zkplatform
