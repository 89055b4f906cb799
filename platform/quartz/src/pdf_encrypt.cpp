#include "pdf_encrypt.h"

#include "pdf_qpdf.h"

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
  std::string owner;
  try {
    owner = ownerPasswordFor(info);
  } catch (...) {
    return kDrawEncryptError;
  }
  return qpdfEncrypt(bytes, info.userPassword.c_str(), owner.c_str(), info.encryptionKeyLength,
                     info.allowsPrinting, info.allowsCopying)
             ? kDrawOK
             : kDrawEncryptError;
}

}  // namespace zkplatform
