#include "pdf_font_programs.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "capped_sink.h"
#include "cff_from_outlines.h"
#include "sfnt_check.h"

namespace zkplatform {
namespace {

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

enum class Program { Damaged, Embeddable, Rewritten };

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
  return sfnt && sfntHasTrueTypeOutlines(data, size) ? Program::Embeddable : Program::Rewritten;
}

// A program's verdict and, for one rewritten, its glyphs written anew as a stream of the
// document (null where they cannot be: the page then takes a font of the system in its place).
struct ProgramRead {
  Program verdict = Program::Embeddable;
  QPDFObjectHandle outlines;
};

// The outlines as a bare CFF program in its own kind of stream.
QPDFObjectHandle outlinesStream(QPDF& pdf, OutlinesProgram const& outlines) {
  std::string const bytes(outlines.cff.begin(), outlines.cff.end());
  QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, bytes);
  stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName(outlines.byCid ? "/CIDFontType0C" : "/Type1C"));
  return stream;
}

ProgramRead readProgram(QPDF& pdf, char const* key, QPDFObjectHandle program) {
  if (!program.isStream()) return {};  // no program: the reader takes a font of the system
  std::size_t const warnings = pdf.numWarnings();
  CappedSink decoded(kMaxFontProgramBytes, true);
  bool filtered = false;
  if (!program.pipeStreamData(&decoded, &filtered, 0, qpdf_dl_specialized, true)) return {Program::Damaged, {}};
  // A stream that ends early or holds bad codes decodes "successfully" with a warning.
  if (pdf.numWarnings() != warnings) return {Program::Damaged, {}};
  if (!filtered && !program.getDict().getKey("/Filter").isNull()) return {Program::Damaged, {}};
  std::vector<std::uint8_t> const& bytes = decoded.bytes();
  ProgramRead read{programOfItsKind(key, program.getDict(), bytes.data(), bytes.size()), {}};
  if (read.verdict == Program::Rewritten) {
    OutlinesProgram const outlines = cffFromOutlines(bytes.data(), bytes.size());
    if (!outlines.cff.empty()) read.outlines = outlinesStream(pdf, outlines);
  }
  return read;
}

// Each program once, however many fonts name it: its verdict (and its outlines, one stream
// that all of them share) by its object.
class ProgramReader {
public:
  explicit ProgramReader(QPDF& pdf) : mPdf(pdf) {}

  ProgramRead read(char const* key, QPDFObjectHandle program) {
    if (!program.isStream()) return readProgram(mPdf, key, program);
    auto const known = mReads.find({program.getObjGen(), key});
    if (known != mReads.end()) return known->second;
    ProgramRead const read = readProgram(mPdf, key, program);
    mReads.emplace(std::make_pair(program.getObjGen(), std::string(key)), read);
    return read;
  }

private:
  QPDF& mPdf;
  std::map<std::pair<QPDFObjGen, std::string>, ProgramRead> mReads;  // a stream named by two keys is read as each
};

bool descriptorRead(ProgramReader& programs, QPDFObjectHandle dictionary) {
  QPDFObjectHandle replacement;
  for (char const* key : {"/FontFile", "/FontFile2", "/FontFile3"}) {
    if (!dictionary.hasKey(key)) continue;
    ProgramRead const read = programs.read(key, dictionary.getKey(key));
    if (read.verdict == Program::Damaged) return false;
    if (read.verdict != Program::Rewritten) continue;
    dictionary.removeKey(key);
    if (read.outlines.isInitialized()) replacement = read.outlines;
  }
  // Put in only now: the loop above would otherwise read it as the picture's own.
  if (replacement.isInitialized()) dictionary.replaceKey("/FontFile3", replacement);
  return true;
}

// The object and every direct dictionary within it, however deep (a font in the resources of
// a Type 3 font in those of another, a pattern's or a form's resources); indirect objects are
// visited on their own, once each. Direct objects nest without cycles, and the walk keeps its
// own list rather than the stack, which a deep nesting would exhaust.
bool directDictionariesRead(ProgramReader& programs, QPDFObjectHandle const& root) {
  std::vector<QPDFObjectHandle> pending{root};
  while (!pending.empty()) {
    QPDFObjectHandle object = pending.back();
    pending.pop_back();
    if (object.isStream()) object = object.getDict();
    if (object.isArray()) {
      for (QPDFObjectHandle const& item : object.aitems())
        if (!item.isIndirect()) pending.push_back(item);
    } else if (object.isDictionary()) {
      if (!descriptorRead(programs, object)) return false;
      for (auto const& entry : object.ditems())
        if (!entry.second.isIndirect()) pending.push_back(entry.second);
    }
  }
  return true;
}

}  // namespace

bool checkAndRewriteFontPrograms(QPDF& pdf) {
  ProgramReader programs(pdf);
  for (QPDFObjectHandle const& object : pdf.getAllObjects())
    if (!directDictionariesRead(programs, object)) return false;
  return true;
}

}  // namespace zkplatform
