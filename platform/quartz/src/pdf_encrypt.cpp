#include "pdf_encrypt.h"

#include "pdf_access.h"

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
  PdfAccess const* access = pdfAccess();
  if (access == nullptr) return kDrawEncryptError;
  std::uint8_t* out = nullptr;
  std::size_t outSize = 0;
  if (access->encrypt(bytes.data(), bytes.size(), info.userPassword.c_str(), owner.c_str(), info.encryptionKeyLength,
                      info.allowsPrinting ? 1 : 0, info.allowsCopying ? 1 : 0, &out, &outSize) == 0)
    return kDrawEncryptError;
  try {
    bytes.assign(out, out + outSize);
  } catch (...) {
    access->releaseBytes(out);
    return kDrawEncryptError;
  }
  access->releaseBytes(out);
  return kDrawOK;
}

}  // namespace zkplatform
