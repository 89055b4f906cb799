#include <zkplatform/pdf_font_programs.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <zkplatform/capped_sink.h>
#include <zkplatform/cff_from_outlines.h>
#include "pdf_cmap.h"
#include <zkplatform/pdf_dictionaries.h>
#include <zkplatform/pdf_shown_codes.h>
#include <zkplatform/sfnt_check.h>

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
  bool const tables = std::string(key) == "/FontFile2" || isName(subtype, "/OpenType");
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

// How the fonts that name a program show it: as a simple font (by the codes its encoding names,
// with the names its differences give them), as the glyphs of a font of CIDs whose codes are
// its CIDs, or in a way not followed here (every glyph then).
struct ProgramUse {
  bool simple = false, byCode = false, unknown = false;
  std::set<std::pair<int, std::string>> differences;  // by code
  std::vector<std::vector<std::uint8_t>> cidToGid;    // the maps of glyph numbers the CIDs take
  std::vector<CodeMap> cmaps;                         // the CMaps of the fonts' own
};

// A base encoding whose characters are followed: the Latin ones (see zkplatform/latin_encodings.h), and any
// other but the expert one, which the renderer takes for none (the program's own or the
// standard encoding, which are followed too).
bool followedEncoding(QPDFObjectHandle name) { return !isName(name, "/MacExpertEncoding"); }

// The differences an encoding dictionary gives, by code; false where its base encoding is not
// followed.
bool readDifferences(QPDFObjectHandle encoding, std::vector<std::pair<int, std::string>>& differences) {
  if (encoding.isNull()) return true;
  if (!encoding.isDictionary() || encoding.isStream()) return followedEncoding(encoding);
  if (!followedEncoding(encoding.getKey("/BaseEncoding"))) return false;
  QPDFObjectHandle list = encoding.getKey("/Differences");
  if (!list.isArray()) return list.isNull();
  long long code = 0;
  for (QPDFObjectHandle item : list.aitems()) {
    if (item.isInteger()) {
      code = item.getIntValue();
    } else if (item.isName()) {
      if (code >= 0 && code < 256) differences.emplace_back(int(code), item.getName().substr(1));
      ++code;
    }
  }
  return true;
}

// The glyph numbers a CIDToGIDMap stream gives the CIDs from 0, two bytes each; false where it
// does not decode or holds more than 2-byte codes' CIDs can reach.
bool readCidToGid(QPDF& pdf, QPDFObjectHandle map, std::vector<std::uint8_t>& out) {
  CappedSink decoded(2 * 0x10000, true);
  std::size_t const warnings = pdf.numWarnings();
  bool filtered = false;
  bool const read = pipeBounded(map, decoded, qpdf_dl_specialized, &filtered);
  if (!read || decoded.overflowed() || pdf.numWarnings() != warnings) return false;
  out = decoded.bytes();
  return true;
}

// A CMap stream, decoded no further than a real one takes.
bool readOwnCMap(QPDF& pdf, QPDFObjectHandle stream, CodeMap& map) {
  if (stream.getDict().hasKey("/UseCMap")) return false;
  CappedSink decoded(kMostCMapBytes, true);
  std::size_t const warnings = pdf.numWarnings();
  bool filtered = false;
  bool const read = pipeBounded(stream, decoded, qpdf_dl_specialized, &filtered);
  if (!read || decoded.overflowed() || pdf.numWarnings() != warnings) return false;
  return readCMap(decoded.bytes(), map);
}

class FontUses {
public:
  explicit FontUses(QPDF& pdf) : mPdf(pdf) {}

  // The fonts of one dictionary, where it is one: a simple font names its programs in its
  // descriptor, a composite font in its descendant's.
  void read(QPDFObjectHandle font) {
    QPDFObjectHandle subtype = font.getKey("/Subtype");
    if (!subtype.isName()) return;
    std::string const kind = subtype.getName();
    if (kind == "/Type1" || kind == "/MMType1" || kind == "/TrueType") {
      std::vector<std::pair<int, std::string>> differences;
      bool const followed = readDifferences(font.getKey("/Encoding"), differences);
      each(font.getKey("/FontDescriptor"), [&](ProgramUse& use) {
        use.simple = true;
        use.unknown = use.unknown || !followed;
        use.differences.insert(differences.begin(), differences.end());
      });
    } else if (kind == "/Type0") {
      QPDFObjectHandle encoding = font.getKey("/Encoding");
      // A CMap of the font's own is read where its codes can be told apart; a named one other
      // than Identity is not.
      CodeMap cmap;
      bool const ownCMap = encoding.isStream() && readOwnCMap(mPdf, encoding, cmap);
      bool const byCode = isName(encoding, "/Identity-H") || isName(encoding, "/Identity-V") || ownCMap;
      QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
      if (!descendants.isArray()) return;
      for (QPDFObjectHandle descendant : descendants.aitems()) {
        if (!descendant.isDictionary()) continue;
        // Glyph numbers from a map of their own: the renderer takes them for a program of
        // TrueType outlines, and may for others, so both the CIDs and their glyph numbers are
        // drawn.
        QPDFObjectHandle map = descendant.getKey("/CIDToGIDMap");
        std::vector<std::uint8_t> cidToGid;
        bool const mapRead = !map.isStream() || readCidToGid(mPdf, map, cidToGid);
        each(descendant.getKey("/FontDescriptor"), [&](ProgramUse& use) {
          use.byCode = true;
          use.unknown = use.unknown || !byCode || !mapRead;
          if (map.isStream()) use.cidToGid.push_back(cidToGid);
          if (ownCMap) use.cmaps.push_back(cmap);
        });
      }
    }
  }

  // What the fonts show of the program: every glyph where no font that was followed names it.
  ShownGlyphs shown(QPDFObjectHandle program, ShownCodes const& codes) const {
    ShownGlyphs glyphs;
    auto const found = mUses.find(program.getObjGen());
    if (!codes.known || found == mUses.end() || found->second.unknown) return glyphs;
    ProgramUse const& use = found->second;
    glyphs.all = false;
    if (use.simple) glyphs.codes = codes.bytes;
    std::set<std::string> names;
    for (auto const& [code, name] : use.differences)
      if (codes.bytes[std::size_t(code)]) names.insert(name);
    glyphs.names.assign(names.begin(), names.end());
    if (use.byCode) glyphs.cids = codes.pairs;
    for (CodeMap const& cmap : use.cmaps) {
      std::size_t const count = cmap.cid.size();
      for (std::size_t code = 0; code < count; ++code)
        if ((cmap.bytes == 1 ? codes.bytes[code] : bool(codes.pairs[code])) && cmap.cid[code] >= 0)
          glyphs.cids[std::size_t(cmap.cid[code])] = true;
    }
    for (std::vector<std::uint8_t> const& map : use.cidToGid)
      for (std::size_t cid = 0; cid < codes.pairs.size() && 2 * cid + 1 < map.size(); ++cid)
        if (codes.pairs[cid]) glyphs.cids[std::size_t(map[2 * cid]) << 8 | map[2 * cid + 1]] = true;
    return glyphs;
  }

private:
  template <typename Change>
  void each(QPDFObjectHandle descriptor, Change&& change) {
    if (!descriptor.isDictionary()) return;
    for (char const* key : {"/FontFile", "/FontFile2", "/FontFile3"}) {
      QPDFObjectHandle program = descriptor.getKey(key);
      if (program.isStream()) change(mUses[program.getObjGen()]);
    }
  }

  QPDF& mPdf;
  std::map<QPDFObjGen, ProgramUse> mUses;
};

// Each program once, however many fonts name it: its verdict (and its outlines, one stream
// that all of them share) by its object. Programs of the same bytes shown the same way share
// their outlines too, and the outlines of the whole document are bounded together.
class ProgramReader {
public:
  ProgramReader(QPDF& pdf, FontUses const& uses, std::size_t mostBytes) : mPdf(pdf), mUses(uses), mLeft(mostBytes) {}

  ProgramRead read(char const* key, QPDFObjectHandle program) {
    if (!program.isStream()) return {};  // no program: the reader takes a font of the system
    auto const known = mReads.find({program.getObjGen(), key});
    if (known != mReads.end()) return known->second;
    ProgramRead const read = readProgram(key, program);
    mReads.emplace(std::make_pair(program.getObjGen(), std::string(key)), read);
    return read;
  }

private:
  // A rewrite already made of the same bytes, shown the same way.
  struct Rewrite {
    QPDFObjectHandle program;
    ShownGlyphs shown;
    QPDFObjectHandle outlines;
  };

  static bool decode(QPDF& pdf, QPDFObjectHandle program, CappedSink& decoded) {
    std::size_t const warnings = pdf.numWarnings();
    bool filtered = false;
    if (!pipeBounded(program, decoded, qpdf_dl_specialized, &filtered)) return false;
    // A stream that ends early or holds bad codes decodes "successfully" with a warning.
    if (pdf.numWarnings() != warnings) return false;
    return filtered || program.getDict().getKey("/Filter").isNull();
  }

  static bool sameShown(ShownGlyphs const& a, ShownGlyphs const& b) {
    return a.all == b.all && a.codes == b.codes && a.names == b.names && a.cids == b.cids;
  }

  ProgramRead readProgram(char const* key, QPDFObjectHandle program) {
    CappedSink decoded(kMaxFontProgramBytes, true);
    if (!decode(mPdf, program, decoded)) return {Program::Damaged, {}};
    std::vector<std::uint8_t> const& bytes = decoded.bytes();
    ProgramRead read{programOfItsKind(key, program.getDict(), bytes.data(), bytes.size()), {}};
    if (read.verdict != Program::Rewritten) return read;
    if (!mCodes) mCodes = shownCodes(mPdf);  // read only for a document that has such a program
    ShownGlyphs const shown = mUses.shown(program, *mCodes);
    std::size_t const hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<char const*>(bytes.data()), bytes.size()));
    auto const range = mRewrites.equal_range(hash);
    for (auto r = range.first; r != range.second; ++r)
      if (sameShown(r->second.shown, shown) && sameBytes(r->second.program, bytes)) {
        read.outlines = r->second.outlines;
        return read;
      }
    double const started = threadSeconds();
    OutlinesProgram const outlines =
        cffFromOutlines(bytes.data(), bytes.size(), shown, std::min(kMaxRewrittenProgramBytes, mLeft), mSecondsLeft);
    mSecondsLeft -= threadSeconds() - started;
    if (!outlines.cff.empty()) {
      mLeft -= outlines.cff.size();
      read.outlines = outlinesStream(mPdf, outlines);
    }
    mRewrites.emplace(hash, Rewrite{program, shown, read.outlines});
    return read;
  }

  // The program read before holds these bytes (decoded again: only programs of the same hash are).
  bool sameBytes(QPDFObjectHandle before, std::vector<std::uint8_t> const& bytes) {
    CappedSink decoded(kMaxFontProgramBytes, true);
    return decode(mPdf, before, decoded) && decoded.bytes() == bytes;
  }

  QPDF& mPdf;
  FontUses const& mUses;
  std::optional<ShownCodes> mCodes;
  std::map<std::pair<QPDFObjGen, std::string>, ProgramRead> mReads;  // a stream named by two keys is read as each
  std::multimap<std::size_t, Rewrite> mRewrites;                      // by the hash of the program's bytes
  std::size_t mLeft;  // of the document's rewritten programs
  double mSecondsLeft = kMaxRewriteSeconds;  // of the document's rewrites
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

}  // namespace

bool checkAndRewriteFontPrograms(QPDF& pdf, std::size_t mostRewrittenBytes) {
  std::vector<QPDFObjectHandle> const objects = pdf.getAllObjects();
  FontUses uses(pdf);
  for (QPDFObjectHandle const& object : objects)
    eachDirectDictionary(object, [&](QPDFObjectHandle dictionary) {
      uses.read(dictionary);
      return true;
    });
  ProgramReader programs(pdf, uses, mostRewrittenBytes);
  for (QPDFObjectHandle const& object : objects)
    if (!eachDirectDictionary(object, [&](QPDFObjectHandle dictionary) { return descriptorRead(programs, dictionary); }))
      return false;
  return true;
}

}  // namespace zkplatform
