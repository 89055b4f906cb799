#ifndef ZK_CLIPBOARD_H
#define ZK_CLIPBOARD_H

#include <memory>

#include "zkMetadata_v3.h"

namespace zkplatform {
class DrawImage;
class PdfDocument;
}

namespace zkGRAPH {

// The image on the system clipboard, described by metadata: its type, derived from the
// clipboard's flavours (the last conforming flavour of the last item that has one
// decides), and its size, each derived on first use and kept in the metadata (which the
// const getters therefore change). Failures throw zkException; a failed derivation stores
// nothing and is tried again on the next call.
class zkClipboard {
public:
    explicit zkClipboard(zkMetadata_v3 const& metadata);
    zkClipboard(zkClipboard const& other);
    zkClipboard& operator=(zkClipboard const& other);
    ~zkClipboard();

    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    long getImageTypeID() const;
    double getImageWidth() const;
    double getImageHeight() const;

    // PNG and JPEG only (others throw kClipboardImageFormatNotSupported). Owned by the caller.
    std::unique_ptr<zkplatform::DrawImage> createCGImageRef() const;
    // The clipboard's PDF opened through the picture door, its permissions not asked: no
    // document throws kOutOfMemory, a locked one kClipboardPDFDocumentEncrypted and one
    // without pages kClipboardPDFDocumentInvalid. Owned by the caller.
    std::unique_ptr<zkplatform::PdfDocument> createCGPDFDocumentRef() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void determineImageTypeID() const;
    void determineImageSize() const;

    mutable zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
