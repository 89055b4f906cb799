#ifndef ZK_QUARTZ_IMAGE_H
#define ZK_QUARTZ_IMAGE_H

// The picture of a texture image: a bitmap from its file or from its embedded PNG data, or
// the first page of a PDF file, with the texture's opacity applied. A translucent PDF is
// rasterised, since only a bitmap takes the opacity. Made for one drawing operation.

#include <memory>
#include <optional>

#include <zkplatform/quartz_color.h>
#include <zkplatform/quartz_image.h>
#include <zkplatform/quartz_pdfdoc.h>

#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkImageData;
class zkTextureImage;

class zkQuartzImage {
public:
    using ColorSpace = std::optional<zkplatform::DrawColorSpace>;

    zkQuartzImage(ColorSpace const& colorSpace, zkTextureImage const* texture);
    zkQuartzImage(zkQuartzImage const&) = delete;
    zkQuartzImage& operator=(zkQuartzImage const&) = delete;
    ~zkQuartzImage();

    // Pixels of a bitmap, or the media box of the PDF page; 0 x 0 without a picture.
    zkSize2D const& getSize() const { return mSize; }
    bool isOpaquePDF() const { return mPDFDocumentRef != nullptr; }
    zkplatform::DrawImage const& getImageRef() const;
    zkplatform::PdfDocument const& getPDFDocumentRef() const;
    // The number of the page drawn; throws when the document has none.
    int getPDFPageRef() const;
    // Throws for a canvas status of a page that could not be drawn: out of memory, or a
    // damaged picture (invalid data).
    static void checkPageDrawn(int status, char const* function);

    void createImageFromFile(zkString_v3 const& path);
    void createImageWithData(zkImageData const* imageData);
    void applyOpacityMask();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    ColorSpace const& mColorSpace;
    zkSize2D mSize;
    std::shared_ptr<zkplatform::DrawImage const> mImageRef;
    std::unique_ptr<zkplatform::PdfDocument> mPDFDocumentRef;
    double mOpacity = 1.0;
};

} // namespace zkGRAPH

#endif
