/*
 * Turns a font file, a face index and the glyphs a document shows into the pieces a PDF needs to
 * embed that font: a compressed subset, its widths, its descriptor text and a map back to
 * characters. A request goes through the one FontStore, which opens the face once, reads its
 * names, metrics and character map into a Face, and hands that to makeSubset. The subset renumbers
 * its glyphs, so a caller must write the codes given with the result and not the face's own glyph
 * numbers. Opened faces stay until the store ends, while finished subsets are kept in a bounded
 * queue. One mutex covers lookups and the making of subsets alike.
 */
#include "pdf_fonts.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <zkplatform/imageio.h>
#include <zkplatform/utf.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "pdf_oplog.h"

namespace zkplatform {

// The result of deflateToZlib is not looked at here: makeSubset takes an empty vector as the sign
// that compression failed.
std::vector<std::uint8_t> pdfDeflate(void const* data, std::size_t size) {
  std::vector<std::uint8_t> out;
  deflateToZlib(static_cast<std::uint8_t const*>(data), size, out);
  return out;
}

namespace {

// Subsets kept at most; a long run of different texts drops the oldest.
constexpr std::size_t kKeptSubsets = 64;

// Gives 0 when the two bytes do not lie wholly within the table, so a missing or short table reads
// as zeros. The bytes 03 E8 give 1000.
std::uint16_t bigEndian16(hb_blob_t* blob, unsigned offset) {
  unsigned length = 0;
  auto const* data = reinterpret_cast<std::uint8_t const*>(hb_blob_get_data(blob, &length));
  if (data == nullptr || offset + 2 > length) return 0;
  return static_cast<std::uint16_t>(data[offset] << 8 | data[offset + 1]);
}

// The same 16 bits read as two's complement: FF 38 gives -200.
std::int16_t signed16(hb_blob_t* blob, unsigned offset) { return static_cast<std::int16_t>(bigEndian16(blob, offset)); }

// The face when it can be read and has TrueType outlines, else null.
hb_face_t* outlineFace(std::string const& file, int index) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (blob == nullptr) return nullptr;
  // The face takes its own reference to the blob, so ours is released at once. An index the file
  // does not have still yields a face, but one without tables, which the glyf test below turns
  // away.
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
  hb_blob_destroy(blob);
  hb_blob_t* glyf = hb_face_reference_table(face, HB_TAG('g', 'l', 'y', 'f'));
  // A font with CFF outlines has no glyf table, so it is refused here too.
  bool const outlines = hb_blob_get_length(glyf) > 0;
  hb_blob_destroy(glyf);
  if (outlines) return face;
  hb_face_destroy(face);
  return nullptr;
}

// Owns its two HarfBuzz objects, hence no copying. Apart from them, everything is plain data
// filled once by open and only read afterwards, which lets the store hand out const pointers.
struct Face {
  hb_face_t* face = nullptr;
  hb_font_t* font = nullptr;
  unsigned upem = 1000;
  unsigned glyphCount = 0;
  std::string postScriptName;
  std::string descriptor;
  static constexpr std::uint32_t kNoCharacter = 0xFFFFFFFFu;
  std::vector<std::uint32_t> characters;  // by glyph: the lowest code point mapped to it
  // codes and codeGlyphs run in parallel: the same index in both is one entry of the character
  // map.
  std::vector<hb_codepoint_t> codes;       // every code point of the character map, ascending
  std::vector<hb_codepoint_t> codeGlyphs;  // the glyph of each
  bool variationSequences = false;         // the map also maps code points with selectors

  Face() = default;
  Face(Face const&) = delete;
  Face& operator=(Face const&) = delete;
  ~Face() {
    if (font != nullptr) hb_font_destroy(font);
    if (face != nullptr) hb_face_destroy(face);
  }

  // PDF glyph space has 1000 units to the em: with upem 2048, 1024 font units become 500.
  double toThousandths(double units) const { return units * 1000.0 / upem; }

  // The order matters: upem is needed by toThousandths, the font by the metrics and the glyph
  // lookup, and glyphCount by readCharacters. After a failure the destructor releases whatever was
  // created.
  bool open(std::string const& file, int index) {
    face = outlineFace(file, index);
    if (face == nullptr) return false;
    upem = hb_face_get_upem(face);
    glyphCount = hb_face_get_glyph_count(face);
    font = hb_font_create(face);  // scaled to font units
    readName();
    readDescriptor();
    readCharacters();
    return upem > 0;
  }

  void readName() {
    char buffer[128];
    unsigned length = sizeof buffer;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, buffer);
    // Only characters that can stand in a PDF name without escaping are kept, so "My Font#1"
    // becomes "MyFont1". A longer name is cut to what the buffer holds.
    for (unsigned i = 0; i < length && buffer[i] != 0; ++i) {
      char const c = buffer[i];
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
        postScriptName += c;
    }
    if (postScriptName.empty()) postScriptName = "Font";
  }

  void readDescriptor() {
    hb_blob_t* head = hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd'));
    // Offsets 36 to 42 of the head table hold xMin, yMin, xMax and yMax, the order /FontBBox
    // wants.
    double const box[4] = {toThousandths(signed16(head, 36)), toThousandths(signed16(head, 38)),
                           toThousandths(signed16(head, 40)), toThousandths(signed16(head, 42))};
    hb_blob_destroy(head);
    hb_blob_t* post = hb_face_reference_table(face, HB_TAG('p', 'o', 's', 't'));
    // The angle is a 16.16 fixed number: a signed whole part plus an unsigned fraction. For -12.5
    // the halves are FFF3 and 8000, that is -13 + 0.5.
    double const italicAngle = signed16(post, 4) + bigEndian16(post, 6) / 65536.0;
    hb_blob_destroy(post);
    hb_position_t ascent = 0, descent = 0, capHeight = 0;
    hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascent);
    hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descent);
    // A face that states no cap height gets its ascent instead, so that the entry is still
    // written.
    if (!hb_ot_metrics_get_position(font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight)) capHeight = ascent;
    std::string& d = descriptor;
    d = "/Flags ";
    // The flags are bits: 4 for symbolic, and 64 more for italic makes 68.
    d += italicAngle != 0.0 ? "68" : "4";  // symbolic (the codes are not a standard encoding), italic
    d += " /FontBBox [";
    for (int i = 0; i < 4; ++i) {
      PdfOpLog::appendNumber(d, std::round(box[i]));
      d += i < 3 ? " " : "]";
    }
    d += " /ItalicAngle ";
    PdfOpLog::appendNumber(d, italicAngle, 2);
    d += " /Ascent ";
    PdfOpLog::appendNumber(d, std::round(toThousandths(ascent)));
    d += " /Descent ";
    PdfOpLog::appendNumber(d, std::round(toThousandths(descent)));
    d += " /CapHeight ";
    PdfOpLog::appendNumber(d, std::round(toThousandths(capHeight)));
    d += " /StemV 80";
  }

  // Every code point of the face is looked up, in one batch: each glyph's character is the
  // lowest that maps to it.
  void readCharacters() {
    hb_set_t* unicodes = hb_set_create();
    hb_face_collect_unicodes(face, unicodes);
    codes.resize(hb_set_get_population(unicodes));
    // Shrinks the list to the number really written, so that no unfilled entry remains at its end.
    codes.resize(hb_set_next_many(unicodes, HB_SET_VALUE_INVALID, codes.data(), codes.size()));
    // The set is emptied and used again, now for the variation selectors.
    hb_set_clear(unicodes);
    hb_face_collect_variation_selectors(face, unicodes);
    variationSequences = !hb_set_is_empty(unicodes);
    hb_set_destroy(unicodes);
    codeGlyphs.assign(codes.size(), 0);
    // Each call stops at the first code without a glyph and returns how many it did. With five
    // codes of which the third has none, the first call returns 2, index 2 is marked invalid, the
    // loop steps to 3, and the second call returns 2 and ends it.
    for (std::size_t done = 0; done < codes.size(); ++done) {  // past each code without a glyph
      done += hb_font_get_nominal_glyphs(font, static_cast<unsigned>(codes.size() - done), &codes[done],
                                         sizeof(hb_codepoint_t), &codeGlyphs[done], sizeof(hb_codepoint_t));
      if (done < codes.size()) codeGlyphs[done] = HB_SET_VALUE_INVALID;
    }
    characters.assign(glyphCount, kNoCharacter);
    // The codes ascend, so the first to reach a glyph is the lowest and later ones leave it alone.
    // The invalid mark is above any glyph count and falls out at the first test.
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codeGlyphs[i] < glyphCount && characters[codeGlyphs[i]] == kNoCharacter)
        characters[codeGlyphs[i]] = codes[i];
  }

  // Adds to the set every code point that maps to one of the glyphs (ascending and unique), when
  // each glyph but the missing glyph has one and no variation sequence could name another glyph.
  bool addCodesOf(std::vector<std::uint32_t> const& glyphs, hb_set_t* out) const {
    if (variationSequences) return false;
    std::vector<bool> wanted(glyphCount, false);
    for (std::uint32_t g : glyphs) {
      // All glyphs are tested before anything is added, so a refusal leaves the set untouched and
      // the caller can still ask by glyphs.
      if (g != 0 && !characterOf(g)) return false;
      wanted[g] = true;
    }
    // The missing glyph is not asked for by a character, since a subset keeps glyph 0 anyway.
    wanted[0] = false;
    // Every code of a wanted glyph is added, not just the lowest one that characterOf would give.
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codeGlyphs[i] < glyphCount && wanted[codeGlyphs[i]]) hb_set_add(out, codes[i]);
    return true;
  }

  std::optional<std::uint32_t> characterOf(hb_codepoint_t glyph) const {
    if (glyph >= characters.size() || characters[glyph] == kNoCharacter) return std::nullopt;
    return characters[glyph];
  }
};

// Writes exactly four digits, as the two-byte codes of the map need: 0x41 gives 0041. Bits above
// the lowest 16 are dropped.
void appendHex16(std::string& out, unsigned value) {
  static char const digits[] = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
}

// The most UTF-16 units a character map gives one code.
constexpr std::size_t kMostUnitsOfACode = 256;

// Characters from U+10000 on count twice, for their surrogate pair.
std::size_t utf16Units(std::u32string const& characters) {
  std::size_t units = 0;
  for (char32_t c : characters) units += c >= 0x10000 ? 2 : 1;
  return units;
}

// The character map from codes to the characters of their glyphs, as UTF-16.
std::string toUnicodeMap(std::vector<std::pair<unsigned, std::u32string>> const& entries) {
  std::string m =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // A bfchar block may hold at most 100 entries, so 250 entries are written as blocks of 100, 100
  // and 50.
  for (std::size_t start = 0; start < entries.size(); start += 100) {
    std::size_t const end = std::min(entries.size(), start + 100);
    PdfOpLog::appendNumber(m, static_cast<double>(end - start));
    m += " beginbfchar\n";
    for (std::size_t i = start; i < end; ++i) {
      m += '<';
      appendHex16(m, entries[i].first);
      m += "> <";
      for (char32_t const cp : entries[i].second) {
        // For U+1F600 the remainder is F600: its upper bits give D83D and its lower ten DE00.
        if (cp >= 0x10000) {
          appendHex16(m, 0xD800 + ((cp - 0x10000) >> 10));
          appendHex16(m, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
          appendHex16(m, cp);
        }
      }
      m += ">\n";
    }
    m += "endbfchar\n";
  }
  m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return m;
}

// The characters a glyph shows in the document's text: those it was shown for when it joins
// several, else the face's; empty for none.
std::u32string charactersOf(Face const& face, hb_codepoint_t glyph,
                            std::map<std::uint32_t, std::string> const& joinedTexts) {
  std::u32string characters;
  if (auto const joined = joinedTexts.find(glyph); joined != joinedTexts.end()) {
    // Text that does not decode, is empty or is longer than the limit is passed over for the
    // face's own character.
    if (decodeUtf8(joined->second, characters) && !characters.empty() &&
        utf16Units(characters) <= kMostUnitsOfACode)
      return characters;
    // What a failed or overlong decoding left behind must not precede the face's character.
    characters.clear();
  }
  if (auto const character = face.characterOf(glyph)) characters += static_cast<char32_t>(*character);
  return characters;
}

// Expects the glyphs sorted, unique and below the face's glyph count, as FontStore::get leaves
// them. Returns null when any step fails, and then nothing is kept.
std::shared_ptr<PdfEmbeddedFont> makeSubset(Face const& face, std::vector<std::uint32_t> const& glyphs,
                                            std::map<std::uint32_t, std::string> const& joinedTexts) {
  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (input == nullptr) return nullptr;
  // Asked by their characters the plan looks up only those, where asked by glyphs it looks up the
  // face's whole character map for the glyphs' characters (most of a small subset's time); the
  // plan keeps the same glyphs, characters and tables either way. From 8.1 on HarfBuzz also keeps
  // the mirror images of the characters asked, so there the glyphs are asked.
  static bool const byCharacters = !hb_version_atleast(8, 1, 0);
  // When addCodesOf refuses it has added no characters, so the glyph set filled here is all that
  // the plan goes by.
  if (!byCharacters || !face.addCodesOf(glyphs, hb_subset_input_unicode_set(input))) {
    hb_set_t* keep = hb_subset_input_glyph_set(input);
    hb_set_add(keep, 0);
    for (std::uint32_t g : glyphs) hb_set_add(keep, g);
  }
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING);
  // Layout and device tables serve shaping and screens; the document's glyphs are placed.
  hb_set_t* drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                       HB_TAG('k', 'e', 'r', 'n'), HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'),
                       HB_TAG('M', 'A', 'T', 'H'), HB_TAG('m', 'o', 'r', 'x'), HB_TAG('h', 'd', 'm', 'x'),
                       HB_TAG('V', 'D', 'M', 'X'), HB_TAG('L', 'T', 'S', 'H'), HB_TAG('g', 'a', 's', 'p')})
    hb_set_add(drop, tag);
  hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(face.face, input);
  hb_subset_input_destroy(input);
  if (plan == nullptr) return nullptr;
  auto made = std::make_shared<PdfEmbeddedFont>();
  hb_face_t* subset = hb_subset_plan_execute_or_fail(plan);
  // Both maps belong to the plan, so it is destroyed only after the last lookup, also when the
  // subset failed.
  hb_map_t const* newToOld = hb_subset_plan_new_to_old_glyph_mapping(plan);
  hb_map_t const* oldToNew = hb_subset_plan_old_to_new_glyph_mapping(plan);
  bool ok = subset != nullptr;
  if (ok) {
    hb_blob_t* blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    char const* data = hb_blob_get_data(blob, &length);
    // This is the length before compression; fontFile holds the deflated bytes.
    made->fontFileLength = length;
    made->fontFile = pdfDeflate(data, length);
    ok = length > 0 && !made->fontFile.empty();
    hb_blob_destroy(blob);
    unsigned const count = hb_face_get_glyph_count(subset);
    hb_face_destroy(subset);
    std::vector<std::pair<unsigned, std::u32string>> characters;
    // One run starting at code 0 that lists the width of each code in turn, as in "[0 [500 600.098
    // ]]".
    made->widths = "[0 [";
    for (unsigned code = 0; code < count; ++code) {
      // The subset has its own numbering, so each code is led back to its old glyph, and width and
      // characters are read from the full face. A code without an old glyph gets width 0 and no
      // characters.
      hb_codepoint_t const old = hb_map_get(newToOld, code);
      double width = 0.0;
      if (old != HB_MAP_VALUE_INVALID) {
        // Rounded to three decimals once, so that advances and the widths text start from the same
        // number: 1229 units of 2048 are 600.09765625 and become 600.098.
        width = std::round(face.toThousandths(hb_font_get_glyph_h_advance(face.font, old)) * 1000.0) / 1000.0;
        if (std::u32string shown = charactersOf(face, old, joinedTexts); !shown.empty())
          characters.emplace_back(code, std::move(shown));
      }
      made->advances.push_back(width);
      PdfOpLog::appendNumber(made->widths, width, 3);
      made->widths += ' ';
    }
    made->widths += "]]";
    std::string const map = toUnicodeMap(characters);
    made->toUnicode = pdfDeflate(map.data(), map.size());
    ok = ok && !made->toUnicode.empty();
  }
  // Keyed by the face's glyph number. A glyph that the plan did not keep is given code 0, the
  // missing glyph.
  for (std::uint32_t g : glyphs) {
    hb_codepoint_t const code = hb_map_get(oldToNew, g);
    made->codes.emplace(g, code == HB_MAP_VALUE_INVALID ? 0 : static_cast<std::uint16_t>(code));
  }
  hb_subset_plan_destroy(plan);
  if (!ok) return nullptr;
  // The subset tag: six capitals that differ between glyph sets.
  std::uint32_t hash = 2166136261u;
  // The glyphs come in ascending order, so the same set gives the same tag whatever order it was
  // asked in. The product wraps at 32 bits, which is well defined for unsigned numbers.
  for (std::uint32_t g : glyphs) hash = (hash ^ g) * 16777619u;
  std::string tag;
  // Base 26 with the lowest digit first: a hash of 27 gives BBAAAA.
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  made->baseFont = tag + "+" + face.postScriptName;
  made->descriptor = face.descriptor;
  return made;
}

class FontStore {
 public:
  std::shared_ptr<PdfEmbeddedFont const> get(std::string const& file, int index, std::vector<std::uint32_t> glyphs,
                                             std::map<std::uint32_t, std::string> const& joinedTexts) {
    // Makes the key independent of order and repeats: 5, 3, 5 becomes 3, 5. addCodesOf and the
    // subset tag count on it too.
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    std::lock_guard<std::mutex> lock(mMutex);
    Face const* face = openFace(file, index);
    if (face == nullptr) return nullptr;
    // Glyph numbers the face does not have go before the key is built, so they get no entry in the
    // result's codes.
    std::erase_if(glyphs, [face](std::uint32_t g) { return g >= face->glyphCount; });
    SubsetKey key{file, index, glyphs, joinedTexts};
    auto const found = mSubsets.find(key);
    if (found != mSubsets.end()) return found->second;
    std::shared_ptr<PdfEmbeddedFont const> made = makeSubset(*face, glyphs, joinedTexts);
    if (!made) return nullptr;
    // The front is the subset made first, not the one used longest ago, as a hit above does not
    // move its key. Documents that still hold a dropped subset keep it alive through their shared
    // pointer.
    if (mOrder.size() >= kKeptSubsets) {
      mSubsets.erase(mOrder.front());
      mOrder.pop_front();
    }
    // The key is copied into the map first and only then moved into the queue; the other way round
    // would store an emptied key.
    mSubsets.emplace(key, made);
    mOrder.push_back(std::move(key));
    return made;
  }

  // Without reading the face's names, metrics and characters, which only a document needs.
  bool canOpen(std::string const& file, int index) {
    std::lock_guard<std::mutex> lock(mMutex);
    auto key = std::make_pair(file, index);
    // A face that get has already tried answers at once, also when it failed and is held as null.
    if (auto const open = mFaces.find(key); open != mFaces.end()) return open->second != nullptr;
    auto found = mOutlines.find(key);
    if (found == mOutlines.end()) {
      hb_face_t* face = outlineFace(file, index);
      // The answer is kept either way, so a file is looked at once even when it cannot be
      // embedded.
      found = mOutlines.emplace(std::move(key), face != nullptr).first;
      if (face != nullptr) hb_face_destroy(face);
    }
    return found->second;
  }

 private:
  using SubsetKey =
      std::tuple<std::string, int, std::vector<std::uint32_t>, std::map<std::uint32_t, std::string>>;

  // Call with mMutex held. A face that fails to open is stored as null, so the file is not read
  // again. Entries are never erased, so the returned pointer stays good as long as the store.
  Face const* openFace(std::string const& file, int index) {
    auto key = std::make_pair(file, index);
    auto found = mFaces.find(key);
    if (found == mFaces.end()) {
      auto face = std::make_unique<Face>();
      if (!face->open(file, index)) face.reset();
      found = mFaces.emplace(std::move(key), std::move(face)).first;
    }
    return found->second.get();
  }

  // Guards the three maps and the queue.
  std::mutex mMutex;
  std::map<std::pair<std::string, int>, std::unique_ptr<Face>> mFaces;
  std::map<std::pair<std::string, int>, bool> mOutlines;  // faces only looked at
  std::map<SubsetKey, std::shared_ptr<PdfEmbeddedFont const>> mSubsets;
  // Holds the same keys as mSubsets, in the order they were made; the two must change together.
  std::deque<SubsetKey> mOrder;
};

// Built on the first call, which the language makes safe when several threads come at once.
FontStore& fontStore() {
  static FontStore store;
  return store;
}

}  // namespace

// Null when the face cannot be opened or the subset cannot be made. The result is shared with
// later callers that ask for the same glyphs and texts, hence const.
std::shared_ptr<PdfEmbeddedFont const> pdfEmbeddedFont(std::string const& file, int faceIndex,
                                                       std::vector<std::uint32_t> glyphs,
                                                       std::map<std::uint32_t, std::string> const& joinedTexts) {
  return fontStore().get(file, faceIndex, std::move(glyphs), joinedTexts);
}

// True says that the face opens and has TrueType outlines; making a subset of it can still fail.
bool pdfFaceEmbeddable(std::string const& file, int faceIndex) { return fontStore().canOpen(file, faceIndex); }

}  // namespace zkplatform
