#include <zkplatform/pdf_page_content.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "pdf_content_walk.h"
#include "pdf_drawn_images.h"
#include "pdf_pattern_nesting.h"
#include "pdf_type3_glyphs.h"

namespace zkplatform {
namespace {

// Each image within the bounds of a picture's image, and all of them together within those of
// a page's.
class ImageBounds : public ContentVisitor {
public:
  // `cairosInlineOnly`: an inline image is refused unless it is one cairo writes, a bitmap
  // glyph's mask in a Type 3 glyph procedure.
  explicit ImageBounds(bool cairosInlineOnly) : mCairosInlineOnly(cairosInlineOnly) {}
  // A glyph procedure is told before it is read; a stream read before it was told as one was
  // drawn otherwise first.
  void content(QPDFObjectHandle stream) override {
    mCurrent = stream.isIndirect() ? stream.getObjGen() : QPDFObjGen();
    mInGlyph = stream.isIndirect() && mGlyphs.count(mCurrent) > 0;
  }
  void glyph(QPDFObjectHandle procedure) override {
    if (procedure.isIndirect()) mGlyphs.insert(procedure.getObjGen());
  }
  void follows(Resource, std::string const&, QPDFObjectHandle stream) override {
    if (stream.isIndirect()) mNamed.insert(stream.getObjGen());
  }
  void inlineImageEnds(bool cairosMask) override {
    if (!mCairosInlineOnly) return;
    if (cairosMask && mInGlyph) mMaskedGlyphs.insert(mCurrent);
    else mBounded = false;
  }
  void image(double width, double height, bool) override {
    if (width <= 0 || height <= 0) return;  // the renderer draws no such image
    mPixels += width * height;
    if (width > double(kMaxPageImageSide) || height > double(kMaxPageImageSide) ||
        width * height > double(kMaxPageImagePixels) || mPixels > double(kMaxPageImagesPixels))
      mBounded = false;
  }
  // A glyph that a name draws as well (a form, a pattern) draws its mask outside a glyph.
  bool bounded() const {
    return mBounded && std::none_of(mMaskedGlyphs.begin(), mMaskedGlyphs.end(),
                                    [&](QPDFObjGen glyph) { return mNamed.count(glyph) > 0; });
  }

private:
  bool mCairosInlineOnly;
  std::set<QPDFObjGen> mGlyphs, mNamed, mMaskedGlyphs;
  QPDFObjGen mCurrent;
  bool mInGlyph = false;
  double mPixels = 0;
  bool mBounded = true;
};

// A word cairo never writes, anywhere in what the page draws: the page the worker drew is read
// as cairo writes it, where the renderer and the walk cannot read a word apart.
class BadWords : public ContentVisitor {
public:
  void badWord() override { mFound = true; }
  bool found() const { return mFound; }

private:
  bool mFound = false;
};

}  // namespace

bool pageContentReadable(QPDF& pdf, int pageNumber, ImagesCounted counted) {
  std::vector<QPDFObjectHandle> const& pages = pdf.getAllPages();
  if (pageNumber < 1 || std::size_t(pageNumber) > pages.size()) return false;
  QPDFObjectHandle const page = pages[std::size_t(pageNumber) - 1];
  ImageBounds images(counted == ImagesCounted::EachDrawing);
  Type3Glyphs type3;
  DrawnImages drawn(page);
  BadWords badWords;
  PatternNesting nesting;
  std::vector<ContentVisitor*> visitors{&images, &type3, &nesting};
  if (counted == ImagesCounted::EachDrawing) visitors.insert(visitors.end(), {&drawn, &badWords});
  // A page cairo wrote draws every stream it holds, so that one whose streams hold more painting
  // operations than its drawings may run is refused as soon as they are read.
  ContentWalk walk(visitors, kMaxPageContentBytes,
                   counted == ImagesCounted::EachDrawing ? std::uint64_t(kMaxDrawnOperations) : UINT64_MAX);
  return walk.page(page) && nesting.bounded() && images.bounded() && type3.showNoText() &&
         (counted == ImagesCounted::Once ||
          (!badWords.found() && drawn.pixels() <= double(kMaxPageImagesPixels) &&
           drawn.operations() <= double(kMaxDrawnOperations)));
}

}  // namespace zkplatform
