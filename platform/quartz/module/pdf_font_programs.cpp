#include "pdf_font_programs.h"

#include <climits>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "cff_from_outlines.h"
#include "sfnt_check.h"

namespace zkplatform {
namespace {

// Font descriptors are dictionaries of their own, but a damaged or careless file may give
// one inside a font or an array; nesting beyond this is no font's.
constexpr int kDeepestDescriptor = 8;

// The renderer loads every embedded program with FreeType, and one that does not load it
// reports on standard error, past any hook: such a program is no font.
bool freeTypeLoads(std::uint8_t const* data, std::size_t size) {
  if (data == nullptr || size == 0 || size > std::size_t(INT32_MAX)) return false;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face = nullptr;
  bool const loaded = FT_New_Memory_Face(library, data, FT_Long(size), 0, &face) == 0;
  if (face != nullptr) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return loaded;
}

enum class Program { Damaged, Embeddable, DrawnWithout };

// TrueType and OpenType programs are read by their tables, which must hold together, and any
// program must load. Only TrueType outlines are handed on as they are: the PDF writer's readers
// of CFF and Type 1 programs follow their charstrings and subroutines as given, and a program
// that loads may still lead them astray, so the page takes such a program's outlines instead
// (see cffFromOutlines).
Program programOfItsKind(char const* key, QPDFObjectHandle dictionary, std::uint8_t const* data, std::size_t size) {
  QPDFObjectHandle subtype = dictionary.getKey("/Subtype");
  bool const tables = std::string(key) == "/FontFile2" || (subtype.isName() && subtype.getName() == "/OpenType");
  bool const sfnt = looksLikeSfnt(data, size);
  if ((tables || sfnt) && !sfntTablesSound(data, size)) return Program::Damaged;
  if (!freeTypeLoads(data, size)) return Program::Damaged;
  return sfnt && sfntHasTrueTypeOutlines(data, size) ? Program::Embeddable : Program::DrawnWithout;
}

// For a program drawn without, `outlines` is its glyphs written anew (empty where they cannot
// be: the page then takes a font of the system in its place).
Program readProgram(QPDF& pdf, char const* key, QPDFObjectHandle program, OutlinesProgram& outlines) {
  if (!program.isStream()) return Program::Embeddable;  // no program: the reader takes a font of the system
  std::size_t const warnings = pdf.numWarnings();
  Pl_Buffer decoded("font program");
  bool filtered = false;
  if (!program.pipeStreamData(&decoded, &filtered, 0, qpdf_dl_specialized, true)) return Program::Damaged;
  // A stream that ends early or holds bad codes decodes "successfully" with a warning.
  if (pdf.numWarnings() != warnings) return Program::Damaged;
  if (!filtered && !program.getDict().getKey("/Filter").isNull()) return Program::Damaged;
  std::shared_ptr<Buffer> const bytes = decoded.getBufferSharedPointer();
  std::uint8_t const* data = bytes ? bytes->getBuffer() : nullptr;
  std::size_t const size = bytes ? bytes->getSize() : 0;
  Program const verdict = programOfItsKind(key, program.getDict(), data, size);
  if (verdict == Program::DrawnWithout) outlines = cffFromOutlines(data, size);
  return verdict;
}

// The outlines as the descriptor's program, a bare CFF program in its own kind of stream.
void takeOutlines(QPDF& pdf, QPDFObjectHandle dictionary, OutlinesProgram const& outlines) {
  std::string const bytes(outlines.cff.begin(), outlines.cff.end());
  QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, bytes);
  stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName(outlines.byCid ? "/CIDFontType0C" : "/Type1C"));
  dictionary.replaceKey("/FontFile3", stream);
}

bool descriptorRead(QPDF& pdf, QPDFObjectHandle dictionary) {
  OutlinesProgram replacement;
  for (char const* key : {"/FontFile", "/FontFile2", "/FontFile3"}) {
    if (!dictionary.hasKey(key)) continue;
    OutlinesProgram outlines;
    Program const verdict = readProgram(pdf, key, dictionary.getKey(key), outlines);
    if (verdict == Program::Damaged) return false;
    if (verdict != Program::DrawnWithout) continue;
    dictionary.removeKey(key);
    if (!outlines.cff.empty()) replacement = std::move(outlines);
  }
  // Put in only now: the loop above would otherwise read it as the picture's own.
  if (!replacement.cff.empty()) takeOutlines(pdf, dictionary, replacement);
  return true;
}

// The dictionary and the direct dictionaries within it; indirect ones are visited on their own.
bool directDictionariesRead(QPDF& pdf, QPDFObjectHandle object, int depth) {
  if (depth > kDeepestDescriptor || (depth > 0 && object.isIndirect())) return true;
  if (object.isStream()) object = object.getDict();
  if (object.isArray()) {
    for (QPDFObjectHandle const& item : object.aitems())
      if (!directDictionariesRead(pdf, item, depth + 1)) return false;
    return true;
  }
  if (!object.isDictionary()) return true;
  if (!descriptorRead(pdf, object)) return false;
  for (auto const& entry : object.ditems())
    if (!directDictionariesRead(pdf, entry.second, depth + 1)) return false;
  return true;
}

}  // namespace

bool readEmbeddedFonts(QPDF& pdf) {
  for (QPDFObjectHandle const& object : pdf.getAllObjects())
    if (!directDictionariesRead(pdf, object, 0)) return false;
  return true;
}

}  // namespace zkplatform
