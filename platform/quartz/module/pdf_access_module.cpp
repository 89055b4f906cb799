// The PDF reading and encrypting module: poppler reads and renders the pages that the picture
// worker drew, qpdf writes encryption. Loaded by the drawing layer only when a PDF is read or
// encrypted. Pictures' own PDFs are never read here: the worker (zkpdfpicture) opens, checks
// and draws them in a process of its own.
#include "pdf_access.h"
#include <zkplatform/poppler_reading.h>
#include <zkplatform/capped_sink.h>
#include "pdf_page_content.h"

#include <poppler.h>
#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>


namespace zkplatform {
namespace {

// A document as the drawing layer holds it: a page that the picture worker drew, in cairo's
// own PDF, which the worker's checks stand behind (see zkpdfpicture).
struct Document {
  PopplerDocument* poppler = nullptr;
};

PopplerDocument* popplerOf(void* document) {
  return document == nullptr ? nullptr : static_cast<Document*>(document)->poppler;
}

PopplerPage* pageOf(void* document) {
  PopplerDocument* doc = popplerOf(document);
  if (doc == nullptr || poppler_document_get_n_pages(doc) < 1) return nullptr;
  return poppler_document_get_page(doc, 0);
}


// The most of a drawn page's glyph procedures that are decoded to be looked at: a cairo-written
// glyph is a few hundred bytes of paths.
constexpr std::uint64_t kGlyphProceduresBytes = std::uint64_t{64} << 20;

// The most objects a drawn page may hold: cairo writes a few for each font, image, pattern and
// group of the page. Each takes the readers some hundreds of bytes however small it is written,
// so that an answer of four million empty objects (183 MB) took the host 4 GB and a minute.
constexpr std::size_t kMostDrawnObjects = std::size_t{1} << 20;

// The most glyph procedures looked at on a drawn page, each with the resources of the font that
// draws it: some hundreds of fonts of cairo's 256 glyphs at most each. Fonts that share one
// dictionary of glyph procedures name each of them again (a thousand fonts sharing 40,000 held
// the host for minutes).
constexpr std::uint64_t kMostGlyphProcedures = std::uint64_t{1} << 18;

// Whether the glyph procedure `glyph` of a Type 3 font with resources `resources` draws only
// what cairo writes there (paths, and images of its own resources or inline): a glyph that
// shows text, draws a form or a pattern, or sets a state with a font or a soft mask can reach
// its own font again, which the renderer follows until the host's stack runs out.
bool glyphDrawsOnlyPaths(std::vector<std::uint8_t> const& glyph, QPDFObjectHandle resources) {
  auto const named = [&](char const* category, std::string const& name) {
    if (!resources.isDictionary() || name.empty()) return QPDFObjectHandle::newNull();
    QPDFObjectHandle of = resources.getKey(category);
    return of.isDictionary() ? of.getKey(name) : QPDFObjectHandle::newNull();
  };
  auto const input = std::make_shared<BufferInputSource>("glyph", std::string(glyph.begin(), glyph.end()));
  QPDFTokenizer tokenizer;
  tokenizer.allowEOF();
  std::string lastName;
  for (;;) {
    QPDFTokenizer::Token const token = tokenizer.readToken(input, "glyph", true);
    QPDFTokenizer::token_type_e const type = token.getType();
    if (type == QPDFTokenizer::tt_eof) return true;
    if (type == QPDFTokenizer::tt_bad) return false;  // cairo writes none
    if (type == QPDFTokenizer::tt_name) lastName = token.getValue();
    if (type != QPDFTokenizer::tt_word) continue;
    std::string const op = token.getValue();
    if (op == "ID") {
      tokenizer.expectInlineImage(input);
      tokenizer.readToken(input, "glyph", true);
    } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"" || op == "Tf") {
      return false;
    } else if (op == "Do") {
      QPDFObjectHandle x = named("/XObject", lastName);
      if (!x.isStream() || !x.getDict().getKey("/Subtype").isNameAndEquals("/Image")) return false;
    } else if (op == "gs") {
      QPDFObjectHandle g = named("/ExtGState", lastName);
      if (!g.isDictionary() || g.hasKey("/Font") || g.getKey("/SMask").isDictionary()) return false;
    } else if ((op == "scn" || op == "SCN") && !lastName.empty()) {
      return false;
    }
    lastName.clear();
  }
}

// The bytes that the renderer's image of the image XObject `image` (a stream's dictionary)
// takes once decoded: four a pixel at most, whatever its colours.
double decodedImageBytes(QPDFObjectHandle image) {
  auto const side = [&](char const* key) {
    QPDFObjectHandle v = image.getKey(key);
    return v.isInteger() ? std::max(0.0, static_cast<double>(v.getIntValue())) : 0.0;
  };
  return side("/Width") * side("/Height") * 4.0;
}

// Whether the page the worker answered is within the bounds the worker's checks hold a
// picture's page to (see pageContentReadable: its content, its images, here counted for every
// drawing as the renderer decodes them, its Type 3 glyphs), and
// holds only Type 3 fonts whose glyphs draw paths and images. The worker refuses every other
// page and cairo writes none, but the host still trusts nothing of the answer it has not
// checked: a worker that answered otherwise (one that a picture took over) must not bring down
// the host through the renderer. *imageBytes is what its image XObjects take decoded, which a
// recording of the page holds.
bool drawnPageSound(std::uint8_t const* data, std::size_t size, double* imageBytes) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    pdf.processMemoryFile("drawn page", reinterpret_cast<char const*>(data), size);
    // Counted in the cross-reference table as read: an object is made only when looked at.
    if (pdf.getXRefTable().size() > kMostDrawnObjects || !pageContentReadable(pdf, 1, ImagesCounted::EachDrawing)) return false;
    std::uint64_t decoded = 0, procedures = 0;
    // A dictionary of glyph procedures with a font's resources, each pair once where both are
    // objects of their own (a font's resources in the font lie in no other).
    std::set<std::pair<QPDFObjGen, QPDFObjGen>> fontsLookedAt;
    auto const fontIsSound = [&](QPDFObjectHandle font) {
      QPDFObjectHandle glyphs = font.getKey("/CharProcs");
      if (!glyphs.isDictionary()) return true;
      QPDFObjectHandle resources = font.getKey("/Resources");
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
          if (h.getKey("/Subtype").isNameAndEquals("/Image")) *imageBytes += decodedImageBytes(h);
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

int openDocument(std::uint8_t const* data, std::size_t size, void** document, double* imageBytes) {
  try {
    *document = nullptr;
    *imageBytes = 0;
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return 0;
    if (!drawnPageSound(data, size, imageBytes)) return 0;
    bool locked = false;
    PopplerDocument* doc = popplerDocumentOf(data, size, false, locked);
    if (doc == nullptr) return 0;
    if (!firstPopplerPageReadable(doc)) {
      g_object_unref(doc);
      return 0;
    }
    Document* held = nullptr;
    try {
      held = new Document;
    } catch (...) {
      g_object_unref(doc);
      return 0;
    }
    held->poppler = doc;
    *document = held;
    return 1;
  } catch (...) {
    return 0;
  }
}

void closeDocument(void* document) {
  if (document == nullptr) return;
  auto* held = static_cast<Document*>(document);
  g_object_unref(held->poppler);
  delete held;
}

int cropBox(void* document, double box[4]) {
  PopplerPage* page = pageOf(document);
  if (page == nullptr) return 0;
  PopplerRectangle r{};
  poppler_page_get_crop_box(page, &r);
  g_object_unref(page);
  box[0] = r.x1;
  box[1] = r.y1;
  box[2] = r.x2;
  box[3] = r.y2;
  return 1;
}

PdfPageOutcome renderPage(void* document, cairo_t* cr) {
  PopplerPage* page = pageOf(document);
  if (page == nullptr) return kPdfPageDamaged;
  PdfPageOutcome drawn = kPdfPageDrawn;
  try {
    poppler_page_render(page, cr);
  } catch (std::bad_alloc const&) {
    drawn = kPdfPageNoMemory;
  } catch (...) {
    drawn = kPdfPageDamaged;
  }
  g_object_unref(page);
  return drawn != kPdfPageDrawn ? drawn : pdfPageOutcomeOf(cr);
}

int encrypt(std::uint8_t const* data, std::size_t size, char const* user, char const* owner, int keyLength, int print,
            int copy, std::uint8_t** out, std::size_t* outSize) {
  try {
    *out = nullptr;
    *outSize = 0;
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("document", reinterpret_cast<char const*>(data), size);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    qpdf_r3_print_e const printMode = print ? qpdf_r3p_full : qpdf_r3p_none;
    if (keyLength <= 40)
      writer.setR2EncryptionParametersInsecure(user, owner, print, true, copy, true);
    else if (keyLength <= 128)
      writer.setR3EncryptionParametersInsecure(user, owner, true, copy, true, true, true, true, printMode);
    else
      writer.setR6EncryptionParameters(user, owner, true, copy, true, true, true, true, printMode, true);
    writer.write();
    std::shared_ptr<Buffer> result = writer.getBufferSharedPointer();
    std::size_t const n = result->getSize();
    auto* copyOut = static_cast<std::uint8_t*>(std::malloc(n == 0 ? 1 : n));
    if (copyOut == nullptr) return 0;
    if (n != 0) std::memcpy(copyOut, result->getBuffer(), n);
    *out = copyOut;
    *outSize = n;
    return 1;
  } catch (...) {
    return 0;
  }
}

void releaseBytes(std::uint8_t* bytes) { std::free(bytes); }

PdfAccess const kAccess = {kPdfAccessVersion, openDocument, closeDocument, cropBox, renderPage, encrypt, releaseBytes};

}  // namespace
}  // namespace zkplatform

extern "C" __attribute__((visibility("default"))) void const* zkPdfAccessEntry() {
  return &zkplatform::kAccess;
}
