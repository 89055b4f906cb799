#include <zkplatform/pdf_drawn_page.h>

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zkplatform/capped_sink.h>
#include <zkplatform/pdf_dictionaries.h>
#include <zkplatform/pdf_page_content.h>

#include "pdf_content_walk.h"
#include "pdf_drawn_shape.h"

namespace zkplatform {
namespace {

// The operators of a glyph procedure, read by the walk's scanner as the renderer reads them.
class GlyphOperators : public ContentVisitor {
public:
  explicit GlyphOperators(QPDFObjectHandle resources) : mResources(resources) {}
  void badWord() override { mSound = false; }
  void operates(std::string_view op, std::string const& name) override {
    if (op == "Tj" || op == "TJ" || op == "'" || op == "\"" || op == "Tf") {
      mSound = false;
    } else if (op == "Do") {
      QPDFObjectHandle x = named("/XObject", name);
      if (!x.isStream() || !isName(x.getDict().getKey("/Subtype"), "/Image")) mSound = false;
    } else if (op == "gs") {
      QPDFObjectHandle g = named("/ExtGState", name);
      if (!g.isDictionary() || g.hasKey("/Font") || g.getKey("/SMask").isDictionary()) mSound = false;
    } else if ((op == "scn" || op == "SCN") && !name.empty()) {
      mSound = false;
    }
  }
  bool sound() const { return mSound; }

private:
  QPDFObjectHandle named(char const* category, std::string const& name) {
    if (!mResources.isDictionary() || name.empty()) return QPDFObjectHandle::newNull();
    QPDFObjectHandle of = mResources.getKey(category);
    return of.isDictionary() ? of.getKey(name) : QPDFObjectHandle::newNull();
  }

  QPDFObjectHandle mResources;
  bool mSound = true;
};

// The Type 3 fonts and the images of a drawn page, as the pass over its objects meets them.
class DrawnFontsAndImages : public DrawnObjectVisitor {
public:
  bool stream(QPDFObjectHandle stream) override {
    QPDFObjectHandle dictionary = stream.getDict();
    if (isName(dictionary.getKey("/Subtype"), "/Image")) mImages.push_back(dictionary);
    return true;
  }

  bool dictionary(QPDFObjectHandle dictionary) override {
    if (isName(dictionary.getKey("/Subtype"), "/Type3")) mFonts.push_back(dictionary);
    return true;
  }

  // Whether every Type 3 font draws with no fonts, and each of its glyphs only paths and images
  // (see glyphDrawsOnlyPaths), its procedures within kMostGlyphProcedures and
  // kGlyphProceduresBytes in all.
  bool type3Sound() {
    for (QPDFObjectHandle const& font : mFonts)
      if (!fontSound(font)) return false;
    return true;
  }

  // Tells `eachImage` of each image, in the order of the pass; true.
  bool told(DrawnImageSeen const& eachImage) const {
    if (eachImage)
      for (QPDFObjectHandle const& image : mImages) eachImage(image);
    return true;
  }

private:
  bool fontSound(QPDFObjectHandle font) {
    QPDFObjectHandle glyphs = font.getKey("/CharProcs");
    if (!glyphs.isDictionary()) return true;
    QPDFObjectHandle resources = font.getKey("/Resources");
    // Cairo's glyphs draw with no fonts; the renderer would read those fonts (their maps of
    // codes to text) at every glyph it draws, which the reckoning of the page does not count.
    if (resources.isDictionary() && resources.hasKey("/Font")) return false;
    if (glyphs.isIndirect() && (resources.isIndirect() || !resources.isDictionary()) &&
        !mLookedAt.emplace(glyphs.getObjGen(), resources.isIndirect() ? resources.getObjGen() : QPDFObjGen()).second)
      return true;
    for (auto& [name, glyph] : glyphs.ditems()) {
      if (!glyph.isStream()) continue;
      if (++mProcedures > kMostGlyphProcedures) return false;
      CappedSink sink(kGlyphProceduresBytes - mDecoded, true);
      bool filtered = false;
      if (!pipeBounded(glyph, sink, qpdf_dl_generalized, &filtered) || !filtered) return false;
      mDecoded += sink.count();
      if (!glyphDrawsOnlyPaths(sink.bytes(), font.getKey("/Resources"))) return false;
    }
    return true;
  }

  std::vector<QPDFObjectHandle> mFonts;
  std::vector<QPDFObjectHandle> mImages;
  std::uint64_t mDecoded = 0, mProcedures = 0;
  // A dictionary of glyph procedures with a font's resources, each pair once where both are
  // objects of their own (a font's resources in the font lie in no other).
  std::set<std::pair<QPDFObjGen, QPDFObjGen>> mLookedAt;
};

}  // namespace

bool glyphDrawsOnlyPaths(std::vector<std::uint8_t> const& glyph, QPDFObjectHandle resources) {
  GlyphOperators operators(resources);
  ContentWalk walk({&operators});
  walk.bytes(glyph.data(), glyph.size());
  return operators.sound();
}

bool drawnPageSound(std::uint8_t const* data, std::size_t size, DrawnImageSeen const& eachImage) {
  try {
    if (!crossReferenceAsCairoWrites(data, size)) return false;
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processMemoryFile("drawn page", reinterpret_cast<char const*>(data), size);
    // Counted in the cross-reference table as read: an object is made only when looked at.
    // The shape first, in the one pass over the objects that also finds the Type 3 fonts and the
    // images: the page's content is found through the page tree, and a font's glyphs are
    // decoded once the streams are known to be in the writer's shape.
    DrawnFontsAndImages found;
    return pdf.getXRefTable().size() <= kMostDrawnObjects && drawnInTheWritersShape(pdf, {&found}) &&
           pageContentReadable(pdf, 1, ImagesCounted::EachDrawing) && found.type3Sound() && found.told(eachImage);
  } catch (...) {
    return false;
  }
}

}  // namespace zkplatform
