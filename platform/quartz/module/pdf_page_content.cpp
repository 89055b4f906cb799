#include "pdf_page_content.h"

#include <map>
#include <set>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "capped_sink.h"
#include "pdf_type3_glyphs.h"

namespace zkplatform {
namespace {

// The inflated size of each stream, decoded once for the whole document; a size past the bound
// is kept as the bound and one.
class InflatedSizes {
public:
  std::uint64_t of(QPDFObjectHandle stream) {
    auto const known = mSizes.find(stream.getObjGen());
    if (known != mSizes.end()) return known->second;
    CappedSink counted(kMaxPageContentBytes, false);
    bool filtered = false;
    stream.pipeStreamData(&counted, &filtered, 0, qpdf_dl_specialized, true);
    std::uint64_t const size = counted.overflowed() ? kMaxPageContentBytes + 1 : counted.count();
    mSizes.emplace(stream.getObjGen(), size);
    return size;
  }

private:
  std::map<QPDFObjGen, std::uint64_t> mSizes;
};

bool hasName(QPDFObjectHandle dictionary, char const* key, char const* name) {
  QPDFObjectHandle value = dictionary.getKey(key);
  return value.isName() && value.getName() == name;
}

// One page's content as the renderer reads it. The walk keeps its own list of resource
// dictionaries still to read, so a long chain of forms cannot exhaust the stack; a stream or
// an indirect font or resource dictionary is read once however many dictionaries name it,
// which also ends cycles.
class PageContent {
public:
  explicit PageContent(InflatedSizes& sizes) : mSizes(sizes) {}

  bool within(QPDFPageObjectHelper page) {
    QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
    if (contents.isStream()) add(contents);
    if (contents.isArray())
      for (QPDFObjectHandle part : contents.aitems())  // each part as often as it is drawn
        if (part.isStream()) add(part);
    mPending.push_back(page.getAttribute("/Resources", false));
    QPDFObjectHandle annotations = page.getObjectHandle().getKey("/Annots");
    if (annotations.isArray())
      for (QPDFObjectHandle annotation : annotations.aitems())
        if (annotation.isDictionary()) appearances(annotation.getKey("/AP"));
    while (!mPending.empty() && mTotal <= kMaxPageContentBytes) {
      QPDFObjectHandle resources = mPending.back();
      mPending.pop_back();
      if (resources.isDictionary() && (!resources.isIndirect() || mSeen.insert(resources.getObjGen()).second))
        read(resources);
    }
    return mTotal <= kMaxPageContentBytes && mImagesBounded && mType3.showNoText();
  }

private:
  void add(QPDFObjectHandle stream) { mTotal += mSizes.of(stream); }

  // A stream drawn as content, once, and the resources it draws with.
  void content(QPDFObjectHandle stream) {
    if (!stream.isStream() || !mSeen.insert(stream.getObjGen()).second) return;
    add(stream);
    mPending.push_back(stream.getDict().getKey("/Resources"));
  }

  // An annotation's appearances: each of normal, rollover and down a stream or a dictionary of
  // them by state.
  void appearances(QPDFObjectHandle ap) {
    if (!ap.isDictionary()) return;
    for (char const* kind : {"/N", "/R", "/D"}) {
      QPDFObjectHandle appearance = ap.getKey(kind);
      if (appearance.isStream()) content(appearance);
      if (appearance.isDictionary())
        for (auto state : appearance.ditems()) content(state.second);
    }
  }

  void type3(QPDFObjectHandle font, QPDFObjectHandle context) {
    if (font.isIndirect() && !mSeen.insert(font.getObjGen()).second) return;
    mType3.add(font, context);
    QPDFObjectHandle procedures = font.getKey("/CharProcs");
    if (procedures.isDictionary())
      for (auto glyph : procedures.ditems()) content(glyph.second);
    mPending.push_back(font.getKey("/Resources"));
  }

  // An image with its soft mask and its mask, each within the bounds of a picture's image.
  void image(QPDFObjectHandle image) {
    if (!mSeen.insert(image.getObjGen()).second) return;
    QPDFObjectHandle dictionary = image.getDict();
    for (QPDFObjectHandle part : {dictionary, dictionary.getKey("/SMask"), dictionary.getKey("/Mask")}) {
      if (part.isStream()) part = part.getDict();
      if (!part.isDictionary()) continue;
      QPDFObjectHandle width = part.getKey("/Width"), height = part.getKey("/Height");
      if (!width.isNumber() || !height.isNumber()) continue;  // the renderer draws no such image
      double const w = width.getNumericValue(), h = height.getNumericValue();
      if (w <= 0 || h <= 0) continue;
      mImagePixels += w * h;
      if (w > double(kMaxPageImageSide) || h > double(kMaxPageImageSide) || w * h > double(kMaxPageImagePixels) ||
          mImagePixels > double(kMaxPageImagesPixels))
        mImagesBounded = false;
    }
  }

  void read(QPDFObjectHandle resources) {
    QPDFObjectHandle forms = resources.getKey("/XObject");
    if (forms.isDictionary())
      for (auto form : forms.ditems()) {
        if (!form.second.isStream()) continue;
        if (hasName(form.second.getDict(), "/Subtype", "/Form")) content(form.second);
        if (hasName(form.second.getDict(), "/Subtype", "/Image")) image(form.second);
      }
    QPDFObjectHandle patterns = resources.getKey("/Pattern");
    if (patterns.isDictionary())
      for (auto pattern : patterns.ditems()) content(pattern.second);  // tiling patterns are streams
    QPDFObjectHandle fonts = resources.getKey("/Font");
    if (fonts.isDictionary())
      for (auto font : fonts.ditems())
        if (font.second.isDictionary() && hasName(font.second, "/Subtype", "/Type3")) type3(font.second, resources);
  }

  InflatedSizes& mSizes;
  std::uint64_t mTotal = 0;
  std::set<QPDFObjGen> mSeen;
  std::vector<QPDFObjectHandle> mPending;
  bool mImagesBounded = true;
  double mImagePixels = 0;
  Type3Glyphs mType3;
};

}  // namespace

bool pageContentReadable(QPDF& pdf, int pageNumber) {
  std::vector<QPDFObjectHandle> const& pages = pdf.getAllPages();
  if (pageNumber < 1 || std::size_t(pageNumber) > pages.size()) return false;
  InflatedSizes sizes;
  return PageContent(sizes).within(QPDFPageObjectHelper(pages[std::size_t(pageNumber) - 1]));
}

}  // namespace zkplatform
