#include <zkplatform/pdf_drawn_page.h>

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zkplatform/capped_sink.h>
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
      if (!x.isStream() || !x.getDict().getKey("/Subtype").isNameAndEquals("/Image")) mSound = false;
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
    // The shape first: the page's content is found through the page tree.
    if (pdf.getXRefTable().size() > kMostDrawnObjects || !drawnInTheWritersShape(pdf) ||
        !pageContentReadable(pdf, 1, ImagesCounted::EachDrawing))
      return false;
    std::uint64_t decoded = 0, procedures = 0;
    // A dictionary of glyph procedures with a font's resources, each pair once where both are
    // objects of their own (a font's resources in the font lie in no other).
    std::set<std::pair<QPDFObjGen, QPDFObjGen>> fontsLookedAt;
    auto const fontIsSound = [&](QPDFObjectHandle font) {
      QPDFObjectHandle glyphs = font.getKey("/CharProcs");
      if (!glyphs.isDictionary()) return true;
      QPDFObjectHandle resources = font.getKey("/Resources");
      // Cairo's glyphs draw with no fonts; the renderer would read those fonts (their maps of
      // codes to text) at every glyph it draws, which the reckoning of the page does not count.
      if (resources.isDictionary() && resources.hasKey("/Font")) return false;
      if (glyphs.isIndirect() && (resources.isIndirect() || !resources.isDictionary()) &&
          !fontsLookedAt.emplace(glyphs.getObjGen(), resources.isIndirect() ? resources.getObjGen() : QPDFObjGen()).second)
        return true;
      for (auto& [name, glyph] : glyphs.ditems()) {
        if (!glyph.isStream()) continue;
        if (++procedures > kMostGlyphProcedures) return false;
        CappedSink sink(kGlyphProceduresBytes - decoded, true);
        bool filtered = false;
        if (!pipeBounded(glyph, sink, qpdf_dl_generalized, &filtered) || !filtered) return false;
        decoded += sink.count();
        if (!glyphDrawsOnlyPaths(sink.bytes(), font.getKey("/Resources"))) return false;
      }
      return true;
    };
    // Every dictionary, direct or not: each direct object lies inside one object only, so the
    // walk is as long as the file.
    std::vector<QPDFObjectHandle> objects = pdf.getAllObjects();
    objects.push_back(pdf.getTrailer());
    for (QPDFObjectHandle const& object : objects) {
      std::vector<QPDFObjectHandle> open{object};
      while (!open.empty()) {
        QPDFObjectHandle h = open.back();
        open.pop_back();
        if (h.isStream()) {
          h = h.getDict();
          if (eachImage && h.getKey("/Subtype").isNameAndEquals("/Image")) eachImage(h);
        }
        if (h.isArray()) {
          for (QPDFObjectHandle const& item : h.aitems())
            if (!item.isIndirect()) open.push_back(item);
        } else if (h.isDictionary()) {
          if (h.getKey("/Subtype").isNameAndEquals("/Type3") && !fontIsSound(h)) return false;
          for (auto const& [key, item] : h.ditems())
            if (!item.isIndirect()) open.push_back(item);
        }
      }
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace zkplatform
