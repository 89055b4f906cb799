#ifndef ZK_FILE_H
#define ZK_FILE_H

#include <memory>

#include "zkMetadata_v3.h"
#include "zkString_v3.h"

namespace zkplatform {
class DrawImage;
class PdfDocument;
}

namespace zkGRAPH {

// An image file described by its metadata: the POSIX path given by the creator, and the
// file name, extension, image type and pixel size derived from it on first use and kept in
// the same metadata (which the const getters therefore change). Failures throw zkException;
// a failed derivation stores nothing and is tried again on the next call.
class zkFile {
public:
    explicit zkFile(zkMetadata_v3 const& metadata);
    zkFile(zkFile const& other);
    zkFile& operator=(zkFile const& other);
    ~zkFile();

    zkMetadata_v3 const& getMetadata() const { return mMetadata; }
    zkString_v3 getFilePathPOSIX() const;
    zkString_v3 getFileName() const;
    zkString_v3 getFileNameExtension() const;
    long getImageTypeID() const;
    double getImageWidth() const;
    double getImageHeight() const;

    // PNG and JPEG files only; null for other types. Owned by the caller.
    std::unique_ptr<zkplatform::DrawImage> createCGImageRef() const;
    // The file's PDF opened through the picture door, its permissions not asked: no
    // document throws kOutOfMemory, a locked one kFilePDFDocumentEncrypted and one without
    // pages kFilePDFDocumentInvalid, both with the detail "path". Owned by the caller.
    std::unique_ptr<zkplatform::PdfDocument> createCGPDFDocumentRef() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void determineFileName() const;
    void determineFileNameExtension() const;
    void determineImageTypeID() const;
    void determineImageSize() const;

    mutable zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
