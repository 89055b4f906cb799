// A canvas that writes a PDF document, to a byte sink or a file. Passwords and permissions
// are applied when the document is closed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <zkplatform/quartz_canvas.h>

namespace zkplatform {

struct PdfDocumentInfo {
  // UTF-8; empty texts are left out of the document information.
  std::string title, author, creator, subject, keywords;
  // Any password or forbidden permission encrypts the document. A key length up to 40
  // gives 40-bit RC4, up to 128 128-bit RC4, above 128 256-bit AES.
  std::string ownerPassword, userPassword;
  int encryptionKeyLength = 40;
  bool allowsPrinting = true;
  bool allowsCopying = true;
};

class PdfCanvas : public DrawCanvas {
 public:
  using ByteSink = std::function<void(std::uint8_t const* bytes, std::size_t count)>;

  // The finished document goes to sink when the canvas is closed. Null for a null sink or
  // an empty media box.
  static std::unique_ptr<PdfCanvas> createForSink(ByteSink sink, DrawRect const& mediaBox,
                                                  PdfDocumentInfo const& info);
  // Null when the file cannot be created.
  static std::unique_ptr<PdfCanvas> createForFile(std::string const& path, DrawRect const& mediaBox,
                                                  PdfDocumentInfo const& info);
  ~PdfCanvas() override;  // closes the document when close() was not called

  // Starts a page with its own media box, or the document's when mediaBox is null; a page
  // still open is ended first. Every page starts from the default graphics state.
  void beginPage(DrawRect const* mediaBox = nullptr);
  void endPage();
  // Ends an open page and hands over the document. Once only: later calls answer kDrawStateError.
  int close();

  struct Writer;

 private:
  explicit PdfCanvas(std::unique_ptr<Writer> writer);
  std::unique_ptr<Writer> mWriter;
};

}  // namespace zkplatform
