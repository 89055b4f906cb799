#include "pdf_encrypt.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <random>
#include <string>

#include <zkplatform/quartz_status.h>

namespace zkplatform {
namespace {

// Without an owner password the restrictions could be lifted with the empty one, so a
// document that restricts anything gets an owner password nobody knows.
std::string ownerPasswordFor(PdfDocumentInfo const& info) {
  if (!info.ownerPassword.empty()) return info.ownerPassword;
  std::random_device rd;
  std::string pw;
  for (int i = 0; i < 24; ++i) pw += "0123456789abcdefghijklmnopqrstuvwxyz"[rd() % 36];
  return pw;
}

}  // namespace

bool pdfNeedsEncryption(PdfDocumentInfo const& info) {
  return !info.ownerPassword.empty() || !info.userPassword.empty() || !info.allowsPrinting || !info.allowsCopying;
}

int encryptPdf(std::vector<std::uint8_t>& bytes, PdfDocumentInfo const& info) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document", reinterpret_cast<char const*>(bytes.data()), bytes.size());
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    std::string const owner = ownerPasswordFor(info);
    char const* user = info.userPassword.c_str();
    bool const print = info.allowsPrinting, copy = info.allowsCopying;
    qpdf_r3_print_e const printMode = print ? qpdf_r3p_full : qpdf_r3p_none;
    if (info.encryptionKeyLength <= 40)
      writer.setR2EncryptionParametersInsecure(user, owner.c_str(), print, true, copy, true);
    else if (info.encryptionKeyLength <= 128)
      writer.setR3EncryptionParametersInsecure(user, owner.c_str(), true, copy, true, true, true, true, printMode);
    else
      writer.setR6EncryptionParameters(user, owner.c_str(), true, copy, true, true, true, true, printMode, true);
    writer.write();
    std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    bytes.assign(out->getBuffer(), out->getBuffer() + out->getSize());
    return kDrawOK;
  } catch (...) {
    return kDrawEncryptError;
  }
}

}  // namespace zkplatform
