#include "pdf_font_programs.h"

#include <climits>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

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

// TrueType programs and OpenType ones are read by their tables, which must hold together;
// any program must load.
bool programOfItsKind(char const* key, QPDFObjectHandle dictionary, std::uint8_t const* data, std::size_t size) {
  QPDFObjectHandle subtype = dictionary.getKey("/Subtype");
  bool const tables = std::string(key) == "/FontFile2" || (subtype.isName() && subtype.getName() == "/OpenType");
  if ((tables || looksLikeSfnt(data, size)) && !sfntTablesSound(data, size)) return false;
  return freeTypeLoads(data, size);
}

bool programWhole(QPDF& pdf, char const* key, QPDFObjectHandle program) {
  if (!program.isStream()) return true;  // no program: the reader takes a font of the system
  std::size_t const warnings = pdf.numWarnings();
  Pl_Buffer decoded("font program");
  bool filtered = false;
  if (!program.pipeStreamData(&decoded, &filtered, 0, qpdf_dl_specialized, true)) return false;
  // A stream that ends early or holds bad codes decodes "successfully" with a warning.
  if (pdf.numWarnings() != warnings) return false;
  if (!filtered && !program.getDict().getKey("/Filter").isNull()) return false;
  std::shared_ptr<Buffer> const bytes = decoded.getBufferSharedPointer();
  std::uint8_t const* data = bytes ? bytes->getBuffer() : nullptr;
  std::size_t const size = bytes ? bytes->getSize() : 0;
  return programOfItsKind(key, program.getDict(), data, size);
}

bool descriptorWhole(QPDF& pdf, QPDFObjectHandle dictionary) {
  for (char const* key : {"/FontFile", "/FontFile2", "/FontFile3"})
    if (dictionary.hasKey(key) && !programWhole(pdf, key, dictionary.getKey(key))) return false;
  return true;
}

// The dictionary and the direct dictionaries within it; indirect ones are visited on their own.
bool directDictionariesWhole(QPDF& pdf, QPDFObjectHandle object, int depth) {
  if (depth > kDeepestDescriptor || (depth > 0 && object.isIndirect())) return true;
  if (object.isStream()) object = object.getDict();
  if (object.isArray()) {
    for (QPDFObjectHandle const& item : object.aitems())
      if (!directDictionariesWhole(pdf, item, depth + 1)) return false;
    return true;
  }
  if (!object.isDictionary()) return true;
  if (!descriptorWhole(pdf, object)) return false;
  for (auto const& entry : object.ditems())
    if (!directDictionariesWhole(pdf, entry.second, depth + 1)) return false;
  return true;
}

}  // namespace

bool embeddedFontsWhole(QPDF& pdf) {
  for (QPDFObjectHandle const& object : pdf.getAllObjects())
    if (!directDictionariesWhole(pdf, object, 0)) return false;
  return true;
}

}  // namespace zkplatform
