// PDF documents read back: pages, boxes, version, encryption and permissions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <zkplatform/quartz_geometry.h>

namespace zkplatform {

class PdfDocument {
 public:
  // Null when the bytes are not a PDF. A document that needs a user password is still
  // made: it is encrypted and not unlocked, has no readable page and draws nothing.
  static std::unique_ptr<PdfDocument> createFromData(std::uint8_t const* data, std::size_t size);
  static std::unique_ptr<PdfDocument> createFromFile(std::string const& path);
  ~PdfDocument();
  PdfDocument(PdfDocument const&) = delete;
  PdfDocument& operator=(PdfDocument const&) = delete;

  int pageCount() const;
  // The media box of page pageNumber (from 1) in the page's own space; empty for no page.
  DrawRect mediaBox(int pageNumber) const;
  int majorVersion() const;
  int minorVersion() const;
  bool isEncrypted() const;  // the file has any encryption dictionary
  bool isUnlocked() const;   // it opens without a password
  bool allowsCopying() const;
  bool allowsPrinting() const;

  struct Content;

 private:
  friend class DrawCanvas;
  explicit PdfDocument(std::unique_ptr<Content> content);
  std::unique_ptr<Content> mContent;
};

// Reading PDFs and encrypting them needs a module of its own (zkpdfaccess.so), opened on
// first use from beside the program or plug-in, else from where the build put it. When it
// cannot be loaded, documents are not made, encryption fails, and this tells why (empty
// while nothing failed).
std::string pdfAccessError();
// Loads the module from path instead; only before its first use (false after).
bool setPdfAccessModulePath(std::string const& path);

}  // namespace zkplatform
