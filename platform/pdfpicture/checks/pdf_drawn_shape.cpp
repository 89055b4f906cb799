#include "pdf_drawn_shape.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zkplatform/pdf_bounds.h>
#include <zkplatform/pdf_dictionaries.h>
#include <zkplatform/sfnt_check.h>

namespace zkplatform {
namespace {

// The root of the page tree with its one page beneath it: the renderer and the checks list the
// pages of a tree by following it a level at a time, and a tree of thousands of levels ran the
// host out of stack.
bool onePageBeneathTheRoot(QPDF& pdf) {
  QPDFObjectHandle catalog = pdf.getTrailer().getKey("/Root");
  if (!catalog.isDictionary() || !isName(catalog.getKey("/Type"), "/Catalog")) return false;
  QPDFObjectHandle pages = catalog.getKey("/Pages");
  if (!pages.isIndirect() || !pages.isDictionary() || !isName(pages.getKey("/Type"), "/Pages") || pages.hasKey("/Parent"))
    return false;
  QPDFObjectHandle kids = pages.getKey("/Kids");
  if (!kids.isArray() || kids.getArrayNItems() != 1) return false;
  QPDFObjectHandle page = kids.getArrayItem(0);
  return page.isIndirect() && page.isDictionary() && isName(page.getKey("/Type"), "/Page") &&
         page.getKey("/Parent").isIndirect() && page.getKey("/Parent").getObjGen() == pages.getObjGen() &&
         !page.hasKey("/Kids");
}

// The filter of a stream as the writer gives it: none, or deflated once. The renderer draws
// every image of the picture itself and hands the library its pixels, which it deflates: no
// JPEG, JPEG 2000, JBIG2 or fax data reach the page drawn, and their decoders, which take sizes
// of their own from the data, are never run on an answer.
bool writtenFilter(QPDFObjectHandle dictionary) {
  if (dictionary.hasKey("/DecodeParms") || dictionary.hasKey("/F") || dictionary.hasKey("/FFilter") ||
      dictionary.hasKey("/FDecodeParms"))
    return false;
  QPDFObjectHandle filter = dictionary.getKey("/Filter");
  return filter.isNull() || isName(filter, "/FlateDecode");
}

// A dictionary of a kind the writer writes, where its kind decides what the renderer decodes:
// functions, shadings, fonts, images and colour spaces.
bool writtenDictionary(QPDFObjectHandle d) {
  if (d.hasKey("/FunctionType")) {
    QPDFObjectHandle type = d.getKey("/FunctionType");
    if (!type.isInteger() || (type.getIntValue() != 2 && type.getIntValue() != 3)) return false;
  }
  if (d.hasKey("/ShadingType")) {
    QPDFObjectHandle type = d.getKey("/ShadingType");
    if (!type.isInteger()) return false;
    long long const t = type.getIntValue();
    if (t != 2 && t != 3 && t != 7) return false;
  }
  // The device's grey and RGB by name, for images, shadings and groups alike: no dictionary of
  // colour spaces, which content could name.
  for (char const* key : {"/ColorSpace", "/CS"})
    if (d.hasKey(key) && !nameAmong(d.getKey(key), {"/DeviceGray", "/DeviceRGB"})) return false;
  if (isName(d.getKey("/Type"), "/Font") &&
      !nameAmong(d.getKey("/Subtype"), {"/Type1", "/TrueType", "/Type3", "/Type0", "/CIDFontType0", "/CIDFontType2"}))
    return false;
  // A composite font by the identity of its codes and glyphs, as the library writes it: the
  // renderer reads a CMap stream and a map of glyphs whole, and a CMap names others in chains.
  if (isName(d.getKey("/Subtype"), "/Type0") && !isName(d.getKey("/Encoding"), "/Identity-H")) return false;
  if (d.hasKey("/CIDToGIDMap") && !isName(d.getKey("/CIDToGIDMap"), "/Identity")) return false;
  // Programs as the library subsets them: TrueType, and CFF (no Type 1 program).
  if (d.hasKey("/FontFile") || (d.hasKey("/FontFile3") && (!d.getKey("/FontFile3").isStream() ||
                                                           !nameAmong(d.getKey("/FontFile3").getDict().getKey("/Subtype"),
                                                                      {"/Type1C", "/CIDFontType0C"}))))
    return false;
  if (isName(d.getKey("/Subtype"), "/Image")) {
    QPDFObjectHandle bits = d.getKey("/BitsPerComponent");
    if (!bits.isInteger() || (bits.getIntValue() != 1 && bits.getIntValue() != 8) || d.hasKey("/JBIG2Globals") ||
        d.hasKey("/Alternates") || d.hasKey("/OC") || d.hasKey("/Mask"))
      return false;
  }
  // No forms of fields, annotations, actions, files or thumbnails: the library writes none of
  // them for a page drawn.
  for (char const* key : {"/AcroForm", "/Annots", "/AA", "/OpenAction", "/Names", "/Thumb", "/EmbeddedFiles", "/JavaScript"})
    if (d.hasKey(key)) return false;
  return true;
}

// The streams that the renderer decodes as font programs, with the kind each is.
struct FontProgram {
  QPDFObjectHandle stream;
  std::string key;
};

// What the streams of the page inflate to, each within its bound and all of them within
// kMaxDrawnStreamsBytes. Inflated here by zlib itself, a piece at a time, rather than through
// the PDF library's filters, which take an object of the library's own for every stream so
// decoded: a page of a million small streams would hold a million more.
class StreamBudget {
public:
  // Inflates `stream` (unfiltered or deflated once: see writtenFilter) within `most` bytes and
  // what is left of the page's, keeping the bytes in `kept` where given. False past either, or
  // where the data do not inflate whole.
  bool decode(QPDFObjectHandle stream, std::uint64_t most, std::vector<std::uint8_t>* kept = nullptr) {
    std::uint64_t const cap = std::min(most, mLeft);
    std::shared_ptr<Buffer> const raw = stream.getRawStreamData();
    if (stream.getDict().getKey("/Filter").isNull()) {
      if (raw->getSize() > cap) return false;
      if (kept != nullptr) kept->assign(raw->getBuffer(), raw->getBuffer() + raw->getSize());
      mLeft -= raw->getSize();
      return true;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = raw->getBuffer();
    z.avail_in = uInt(std::min<std::size_t>(raw->getSize(), UINT_MAX));
    std::uint64_t inflated = 0;
    unsigned char piece[1 << 16];
    int status = Z_OK;
    while (status == Z_OK && inflated <= cap) {
      z.next_out = piece;
      z.avail_out = sizeof piece;
      status = inflate(&z, Z_NO_FLUSH);
      std::size_t const got = sizeof piece - z.avail_out;
      inflated += got;
      if (kept != nullptr && inflated <= cap) kept->insert(kept->end(), piece, piece + got);
      if (status == Z_BUF_ERROR && got == 0) break;
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END || inflated > cap) return false;
    mLeft -= inflated;
    return true;
  }

private:
  std::uint64_t mLeft = kMaxDrawnStreamsBytes;
};

bool programSound(FontProgram program, StreamBudget& budget) {
  std::vector<std::uint8_t> bytes;
  if (!budget.decode(program.stream, kMaxFontProgramBytes, &bytes)) return false;
  if (program.key == "/FontFile2") return sfntTablesSound(bytes.data(), bytes.size());
  return bytes.size() >= 4 && bytes[0] == 1;  // a CFF header's major version
}

// The shape's test of each object, in the pass over them; then what it found decoded.
class WritersShape : public DrawnObjectVisitor {
public:
  bool stream(QPDFObjectHandle stream) override {
    if (!writtenFilter(stream.getDict())) return false;
    mStreams.push_back(stream);
    return true;
  }

  bool dictionary(QPDFObjectHandle dictionary) override {
    if (!writtenDictionary(dictionary)) return false;
    for (char const* key : {"/FontFile", "/FontFile2", "/FontFile3"}) {
      if (!dictionary.hasKey(key)) continue;
      QPDFObjectHandle program = dictionary.getKey(key);
      if (!program.isStream()) return false;
      mPrograms.push_back({program, key});
    }
    return true;
  }

  bool decoded() {
    // Each program once, however many fonts name it (a stream named by two keys as each).
    StreamBudget budget;
    std::set<QPDFObjGen> programStreams;
    std::set<std::pair<QPDFObjGen, std::string>> read;
    for (FontProgram program : mPrograms) {
      if (!read.emplace(program.stream.getObjGen(), program.key).second) continue;
      if (!programSound(program, budget)) return false;
      programStreams.insert(program.stream.getObjGen());
    }
    // Every other stream but an image's, which the renderer reads only as far as its size: the
    // content a page draws, bounded again by the walk of it, and what its fonts and shadings
    // hold (character maps, the glyphs a font has, a mesh's patches).
    for (QPDFObjectHandle stream : mStreams) {
      QPDFObjectHandle dictionary = stream.getDict();
      std::uint64_t const most = dictionary.hasKey("/ShadingType") ? kMaxDrawnMeshBytes : kMaxPageContentBytes;
      if (programStreams.count(stream.getObjGen()) == 0 && !isName(dictionary.getKey("/Subtype"), "/Image") &&
          !budget.decode(stream, most))
        return false;
    }
    return true;
  }

private:
  std::vector<FontProgram> mPrograms;
  std::vector<QPDFObjectHandle> mStreams;
};

}  // namespace

bool crossReferenceAsCairoWrites(std::uint8_t const* data, std::size_t size) {
  std::string_view const bytes(reinterpret_cast<char const*>(data), size);
  std::size_t const tail = size > 1024 ? size - 1024 : 0;
  std::size_t const start = bytes.rfind("startxref");
  if (start == std::string_view::npos || start < tail) return false;
  std::size_t at = start + 9;
  while (at < size && (bytes[at] == ' ' || bytes[at] == '\r' || bytes[at] == '\n')) ++at;
  std::uint64_t offset = 0;
  std::size_t const digits = at;
  for (; at < size && bytes[at] >= '0' && bytes[at] <= '9' && offset <= size; ++at) offset = offset * 10 + std::uint64_t(bytes[at] - '0');
  if (at == digits || offset >= start || bytes.compare(std::size_t(offset), 4, "xref") != 0) return false;
  std::string_view const table = bytes.substr(std::size_t(offset), start - std::size_t(offset));
  return table.find("trailer") != std::string_view::npos && table.find("/XRefStm") == std::string_view::npos &&
         table.find("/Prev") == std::string_view::npos && table.find("/Encrypt") == std::string_view::npos;
}

bool drawnInTheWritersShape(QPDF& pdf, std::vector<DrawnObjectVisitor*> const& others) {
  if (!onePageBeneathTheRoot(pdf)) return false;
  WritersShape shape;
  std::vector<DrawnObjectVisitor*> visitors{&shape};
  visitors.insert(visitors.end(), others.begin(), others.end());
  std::vector<QPDFObjectHandle> objects = pdf.getAllObjects();
  objects.push_back(pdf.getTrailer());
  for (QPDFObjectHandle object : objects) {
    if (object.isStream())
      for (DrawnObjectVisitor* v : visitors)
        if (!v->stream(object)) return false;
    bool const written = eachDirectDictionary(object, [&](QPDFObjectHandle dictionary) {
      for (DrawnObjectVisitor* v : visitors)
        if (!v->dictionary(dictionary)) return false;
      return true;
    });
    if (!written) return false;
  }
  return shape.decoded();
}

}  // namespace zkplatform
