/*
 * Encrypts a finished PDF held in memory by parsing it, writing an encrypted copy to a second
 * buffer and copying that back only once writing has succeeded.
 */
#include "pdf_qpdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace zkplatform {

bool qpdfEncrypt(std::vector<std::uint8_t>& bytes, char const* user, char const* owner, int keyLength,
                 bool print, bool copy) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // qpdf reads from this memory without copying it, so bytes must not change until write() has
    // finished.
    pdf.processMemoryFile("document", reinterpret_cast<char const*>(bytes.data()), bytes.size());
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    qpdf_r3_print_e const printMode = print ? qpdf_r3p_full : qpdf_r3p_none;
    // A length of 41 to 128 gives 128-bit RC4, anything longer 256-bit AES.
    if (keyLength <= 40)
      writer.setR2EncryptionParametersInsecure(user, owner, print, true, copy, true);
    else if (keyLength <= 128)
      writer.setR3EncryptionParametersInsecure(user, owner, true, copy, true, true, true, true, printMode);
    else
      writer.setR6EncryptionParameters(user, owner, true, copy, true, true, true, true, printMode, true);
    writer.write();
    std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    bytes.assign(out->getBuffer(), out->getBuffer() + out->getSize());
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace zkplatform
