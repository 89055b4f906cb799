#include "pdf_page_content.h"

#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "pdf_content_walk.h"
#include "pdf_type3_glyphs.h"

namespace zkplatform {
namespace {

// Each image within the bounds of a picture's image, and all of them together within those of
// a page's.
class ImageBounds : public ContentVisitor {
public:
  void image(double width, double height) override {
    if (width <= 0 || height <= 0) return;  // the renderer draws no such image
    mPixels += width * height;
    if (width > double(kMaxPageImageSide) || height > double(kMaxPageImageSide) ||
        width * height > double(kMaxPageImagePixels) || mPixels > double(kMaxPageImagesPixels))
      mBounded = false;
  }
  bool bounded() const { return mBounded; }

private:
  double mPixels = 0;
  bool mBounded = true;
};

}  // namespace

bool pageContentReadable(QPDF& pdf, int pageNumber) {
  std::vector<QPDFObjectHandle> const& pages = pdf.getAllPages();
  if (pageNumber < 1 || std::size_t(pageNumber) > pages.size()) return false;
  ImageBounds images;
  Type3Glyphs type3;
  ContentWalk walk({&images, &type3});
  return walk.page(pages[std::size_t(pageNumber) - 1]) && images.bounded() && type3.showNoText();
}

}  // namespace zkplatform
