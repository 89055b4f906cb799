#include <zkplatform/cff_from_outlines.h>

#include <zkplatform/latin_encodings.h>

#include <zkplatform/pdf_bounds.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CID_H
#include FT_OUTLINE_H

namespace zkplatform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The first string of the program's own (those below are the format's standard strings).
constexpr unsigned kFirstOwnString = 391;
// The largest number a charstring's short integer holds.
constexpr long kLargestShort = 32767;

// Charstring and dictionary operators.
constexpr std::uint8_t kRLineTo = 5, kRRCurveTo = 8, kEndChar = 14, kRMoveTo = 21;
constexpr std::uint8_t kFontBBox = 5, kCharset = 15, kEncoding = 16, kCharStrings = 17, kPrivate = 18;
constexpr std::uint8_t kDefaultWidthX = 20, kNominalWidthX = 21, kEscape = 12;
constexpr std::uint8_t kFontMatrix = 7, kRos = 30, kCidCount = 34, kFdArray = 36, kFdSelect = 37;
// The largest string number: the charset names the glyphs by them in 16 bits, and the readers
// take the last, 0xffff, for no string.
constexpr std::size_t kLargestSid = 0xfffe;

class Face {
 public:
  Face(std::uint8_t const* data, std::size_t size) {
    if (data == nullptr || size == 0 || size > std::size_t(INT32_MAX) || FT_Init_FreeType(&mLibrary) != 0) return;
    if (FT_New_Memory_Face(mLibrary, data, FT_Long(size), 0, &mFace) != 0) mFace = nullptr;
  }
  ~Face() {
    if (mFace != nullptr) FT_Done_Face(mFace);
    if (mLibrary != nullptr) FT_Done_FreeType(mLibrary);
  }
  Face(Face const&) = delete;
  Face& operator=(Face const&) = delete;
  FT_Face get() const { return mFace; }

 private:
  FT_Library mLibrary = nullptr;
  FT_Face mFace = nullptr;
};

void putShort(Bytes& out, unsigned v) {
  out.push_back(std::uint8_t(v >> 8));
  out.push_back(std::uint8_t(v));
}

// A charstring operand, |v| <= kLargestShort.
void putNumber(Bytes& out, long v) {
  if (v >= -107 && v <= 107) {
    out.push_back(std::uint8_t(v + 139));
  } else if (v >= 108 && v <= 1131) {
    out.push_back(std::uint8_t(((v - 108) >> 8) + 247));
    out.push_back(std::uint8_t((v - 108) & 0xff));
  } else if (v >= -1131 && v <= -108) {
    out.push_back(std::uint8_t(((-v - 108) >> 8) + 251));
    out.push_back(std::uint8_t((-v - 108) & 0xff));
  } else {
    out.push_back(28);
    putShort(out, unsigned(v) & 0xffffu);
  }
}

// A dictionary's integer in five bytes whatever its value, so that offsets can be filled in
// once the layout is known without moving anything.
void putLongInt(Bytes& out, std::uint32_t v) {
  out.push_back(29);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void putInt(Bytes& out, long v) {
  if (v >= -kLargestShort && v <= kLargestShort)
    putNumber(out, v);  // the dictionary's short forms are the charstring's, but for 28
  else
    putLongInt(out, std::uint32_t(v));
}

// A real in the dictionary's nibbles: digits, '.' a, 'E' b, 'E-' c, '-' e, end f.
void putReal(Bytes& out, double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  std::vector<std::uint8_t> nibbles;
  for (char const* c = text; *c != '\0'; ++c) {
    if (*c >= '0' && *c <= '9') nibbles.push_back(std::uint8_t(*c - '0'));
    else if (*c == '.') nibbles.push_back(0xa);
    else if (*c == '-') nibbles.push_back(0xe);
    else if ((*c == 'e' || *c == 'E') && c[1] == '-') nibbles.push_back(0xc), ++c;
    else if (*c == 'e' || *c == 'E') nibbles.push_back(0xb), c += c[1] == '+' ? 1 : 0;
  }
  nibbles.push_back(0xf);
  if (nibbles.size() % 2 != 0) nibbles.push_back(0xf);
  out.push_back(30);
  for (std::size_t i = 0; i < nibbles.size(); i += 2) out.push_back(std::uint8_t(nibbles[i] << 4 | nibbles[i + 1]));
}

void putOperator(Bytes& out, std::uint8_t op, bool escaped = false) {
  if (escaped) out.push_back(kEscape);
  out.push_back(op);
}

void putIndex(Bytes& out, std::vector<Bytes> const& items) {
  putShort(out, unsigned(items.size()));
  if (items.empty()) return;
  std::size_t total = 1;
  for (Bytes const& item : items) total += item.size();
  int const offSize = total <= 0xff ? 1 : total <= 0xffff ? 2 : total <= 0xffffff ? 3 : 4;
  out.push_back(std::uint8_t(offSize));
  auto putOffset = [&](std::size_t offset) {
    for (int shift = (offSize - 1) * 8; shift >= 0; shift -= 8) out.push_back(std::uint8_t(offset >> shift));
  };
  std::size_t offset = 1;
  putOffset(offset);
  for (Bytes const& item : items) putOffset(offset += item.size());
  for (Bytes const& item : items) out.insert(out.end(), item.begin(), item.end());
}

// One glyph's outline as a charstring of moves, lines and curves, its advance first.
class Charstring {
 public:
  Charstring(long width, std::size_t mostBytes) : mWidth(width), mMostBytes(mostBytes) {}
  bool ok() const { return mOk; }
  Bytes finish() {
    putWidthOnce();
    putOperator(mOut, kEndChar);
    return std::move(mOut);
  }
  static FT_Outline_Funcs const kFuncs;

 private:
  static int moveTo(FT_Vector const* to, void* self) { return static_cast<Charstring*>(self)->segment(kRMoveTo, {*to}); }
  static int lineTo(FT_Vector const* to, void* self) { return static_cast<Charstring*>(self)->segment(kRLineTo, {*to}); }
  static int cubicTo(FT_Vector const* c1, FT_Vector const* c2, FT_Vector const* to, void* self) {
    return static_cast<Charstring*>(self)->segment(kRRCurveTo, {*c1, *c2, *to});
  }
  // A quadratic piece (none in these programs, but FreeType may give one) as the cubic it is.
  static int conicTo(FT_Vector const* c, FT_Vector const* to, void* self) {
    auto* s = static_cast<Charstring*>(self);
    FT_Vector const from = s->mAt;
    FT_Vector const c1{from.x + (c->x - from.x) * 2 / 3, from.y + (c->y - from.y) * 2 / 3};
    FT_Vector const c2{to->x + (c->x - to->x) * 2 / 3, to->y + (c->y - to->y) * 2 / 3};
    return s->segment(kRRCurveTo, {c1, c2, *to});
  }
  void putWidthOnce() {
    if (mWidthPut) return;
    mWidthPut = true;
    putChecked(mWidth);
  }
  void putChecked(long v) {
    if (v < -kLargestShort || v > kLargestShort) mOk = false;
    else putNumber(mOut, v);
  }
  int segment(std::uint8_t op, std::initializer_list<FT_Vector> points) {
    if (op == kRMoveTo) putWidthOnce();
    for (FT_Vector const& p : points) {
      putChecked(long(p.x - mAt.x));
      putChecked(long(p.y - mAt.y));
      mAt = p;
    }
    putOperator(mOut, op);
    return mOk && mOut.size() <= mMostBytes ? 0 : 1;
  }
  Bytes mOut;
  FT_Vector mAt{0, 0};
  long mWidth;
  std::size_t mMostBytes;
  bool mWidthPut = false;
  bool mOk = true;
};

FT_Outline_Funcs const Charstring::kFuncs = {&Charstring::moveTo, &Charstring::lineTo, &Charstring::conicTo,
                                             &Charstring::cubicTo, 0, 0};

// The glyph's charstring in font units, unhinted as the PDF reader draws it; false where it does
// not load (a CID the program lacks) or says what a charstring cannot.
bool charstringOf(FT_Face face, FT_UInt index, std::size_t mostBytes, Bytes& out) {
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM) != 0)
    return false;
  FT_GlyphSlot const slot = face->glyph;
  Charstring charstring(long(slot->metrics.horiAdvance), mostBytes);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && FT_Outline_Decompose(&slot->outline, &Charstring::kFuncs, &charstring) != 0)
    return false;
  if (!charstring.ok()) return false;
  out = charstring.finish();
  return true;
}

class Strings {
 public:
  unsigned sid(std::string const& s) {
    auto const found = mSids.find(s);
    if (found != mSids.end()) return found->second;
    unsigned const sid = kFirstOwnString + unsigned(mItems.size());
    mItems.emplace_back(s.begin(), s.end());
    mSids.emplace(s, sid);
    return sid;
  }
  std::vector<Bytes> const& items() const { return mItems; }

 private:
  std::map<std::string, unsigned> mSids;
  std::vector<Bytes> mItems;
};

struct Glyphs {
  Glyphs(std::size_t mostBytes, double mostSeconds) : most(mostBytes), until(threadSeconds() + mostSeconds) {}
  std::vector<Bytes> charstrings;  // by the new program's glyph numbers
  std::vector<unsigned> charset;   // of glyphs 1 on: the names' strings, or the CIDs
  Bytes encoding;                  // the built-in encoding; empty where the program has none
  std::size_t bytes = 0;           // of the charstrings so far
  std::size_t most;                // of the whole program
  double until;                    // the thread's processor time by which the glyphs are read

  bool inTime() const { return threadSeconds() <= until; }

  // The glyph (drawn when `drawn`), or an empty one where it is not drawn or the program's does
  // not load (a glyph it damages) or cannot be said in a charstring; false when the program
  // grows too large.
  bool add(FT_Face face, FT_UInt index, bool drawn, bool& loaded) {
    Bytes charstring;
    loaded = drawn && charstringOf(face, index, most, charstring);
    if (!loaded) charstring = {139, kEndChar};
    bytes += charstring.size();
    charstrings.push_back(std::move(charstring));
    return bytes <= most && (!drawn || inTime());
  }
};

// The glyphs of a program named by its glyphs that the fonts naming it can show (see ShownGlyphs),
// by glyph number: those the program's own encodings give the codes shown, those of the codes'
// characters in the Latin encodings (which FreeType finds by the glyphs' names), those the
// differences name and those shown by number; and .notdef, which a code of no glyph draws.
std::vector<bool> shownByNumber(FT_Face face, ShownGlyphs const& shown) {
  std::size_t const count = std::size_t(face->num_glyphs);
  // A CID-keyed program inside OpenType tables numbers its glyphs apart from their CIDs.
  bool const all = shown.all || (!shown.cids.empty() && FT_IS_CID_KEYED(face));
  std::vector<bool> drawn(count, all);
  if (all) return drawn;
  drawn[0] = true;
  auto const mark = [&](FT_UInt index) {
    if (index < count) drawn[index] = true;
  };
  FT_CharMap const kept = face->charmap;
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    if (FT_Set_Charmap(face, face->charmaps[i]) != 0) continue;
    bool const unicode = face->charmaps[i]->encoding == FT_ENCODING_UNICODE;
    for (FT_ULong code = 0; code < 256; ++code) {
      if (!shown.codes[code]) continue;
      if (unicode)
        eachLatinCharacter(unsigned(code), [&](char16_t c) { mark(FT_Get_Char_Index(face, c)); });
      else
        mark(FT_Get_Char_Index(face, code));
    }
  }
  if (kept != nullptr) FT_Set_Charmap(face, kept);
  if (FT_HAS_GLYPH_NAMES(face))
    for (std::string const& name : shown.names) mark(FT_Get_Name_Index(face, name.c_str()));
  for (std::size_t index = 0; index < count && index < shown.cids.size(); ++index)
    if (shown.cids[index]) drawn[index] = true;
  return drawn;
}

std::string glyphName(FT_Face face, FT_UInt index) {
  char name[128] = {};
  if (!FT_HAS_GLYPH_NAMES(face) || FT_Get_Glyph_Name(face, index, name, sizeof name) != 0 || name[0] == '\0')
    return "g" + std::to_string(index);
  return name;
}

// The program's built-in encoding, from FreeType's map of its codes: each code as a
// supplement naming its glyph, which keeps the glyphs' own order. A standard or expert encoding
// is written so too: the format's own would name the glyphs by the standard strings, and the
// names here are strings of the program's own.
void readEncoding(FT_Face face, Strings& strings, Glyphs& glyphs) {
  FT_CharMap custom = nullptr;
  int preference = 0;
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    FT_Encoding const e = face->charmaps[i]->encoding;
    int const rank = e == FT_ENCODING_ADOBE_CUSTOM || e == FT_ENCODING_ADOBE_LATIN_1 ? 3
                     : e == FT_ENCODING_ADOBE_STANDARD                                ? 2
                     : e == FT_ENCODING_ADOBE_EXPERT                                  ? 1
                                                                                      : 0;
    if (rank > preference) preference = rank, custom = face->charmaps[i];
  }
  if (custom == nullptr || FT_Set_Charmap(face, custom) != 0) return;
  Bytes supplements;
  unsigned count = 0;
  for (FT_ULong code = 255; code >= 1 && count < 255; --code) {
    FT_UInt const index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Long(index) >= face->num_glyphs) continue;
    supplements.push_back(std::uint8_t(code));
    putShort(supplements, strings.sid(glyphName(face, index)));
    ++count;
  }
  glyphs.encoding = {0x80, 0, std::uint8_t(count)};
  glyphs.encoding.insert(glyphs.encoding.end(), supplements.begin(), supplements.end());
}

// Every glyph in its own place, named as it was; those the fonts cannot show empty. The program's
// names are its own strings here, also those it took from the format's standard strings, which
// leaves room for 65,144 names where the picture's program may have had 65,534: past that, the
// glyphs the fonts cannot show are named .notdef (nothing finds them by name).
bool readNamedGlyphs(FT_Face face, ShownGlyphs const& shown, Strings& strings, Glyphs& glyphs) {
  std::vector<bool> const drawn = shownByNumber(face, shown);
  std::vector<std::string> names(std::size_t(face->num_glyphs));
  std::set<std::string> distinct;
  for (FT_Long index = 1; index < face->num_glyphs; ++index)
    distinct.insert(names[std::size_t(index)] = glyphName(face, FT_UInt(index)));
  bool const nameAll = kFirstOwnString + distinct.size() <= kLargestSid + 1;
  for (FT_Long index = 0; index < face->num_glyphs; ++index) {
    bool loaded = false;
    if (!glyphs.add(face, FT_UInt(index), drawn[std::size_t(index)], loaded)) return false;
    if (index > 0)
      glyphs.charset.push_back(nameAll || drawn[std::size_t(index)] ? strings.sid(names[std::size_t(index)]) : 0);
  }
  readEncoding(face, strings, glyphs);
  return true;
}

// Each CID the program has and the fonts can show, under its CID (FreeType numbers the glyphs of
// a CID-keyed program by CID, and the reader asks for them so); CID 0 first, as the format asks.
// A CID the program lacks does not load and is left out, but its loading counts against the
// time as a glyph's that loads: a glyph can take as long to fail as to load.
bool readCidGlyphs(FT_Face face, ShownGlyphs const& shown, Glyphs& glyphs) {
  for (FT_Long cid = 0; cid < face->num_glyphs && cid <= 0xffff; ++cid) {
    bool const drawn = shown.all || cid == 0 || (std::size_t(cid) < shown.cids.size() && shown.cids[std::size_t(cid)]);
    if (!drawn) continue;
    Bytes charstring;
    bool const loaded = charstringOf(face, FT_UInt(cid), glyphs.most, charstring);
    if (!glyphs.inTime()) return false;
    if (cid == 0 && !loaded) charstring = {139, kEndChar};
    if (!loaded && cid != 0) continue;
    if (glyphs.charstrings.size() == kMostGlyphs) return false;
    glyphs.bytes += charstring.size();
    if (glyphs.bytes > glyphs.most) return false;
    glyphs.charstrings.push_back(std::move(charstring));
    if (cid > 0) glyphs.charset.push_back(unsigned(cid));
  }
  return true;
}

struct Layout {
  std::uint32_t charset = 0, encoding = 0, charStrings = 0, fdSelect = 0, fdArray = 0, privateDict = 0;
};

// What a CID-keyed program says of its CIDs: the strings of its registry and ordering, its
// supplement, and how many CIDs it numbers.
struct Cids {
  unsigned registry = 0, ordering = 0;
  long supplement = 0;
  long count = 0;
};

Bytes const kPrivateDict = {139, kDefaultWidthX, 139, kNominalWidthX};

void putPrivate(Bytes& d, Layout const& at) {
  putLongInt(d, std::uint32_t(kPrivateDict.size()));
  putLongInt(d, at.privateDict);
  putOperator(d, kPrivate);
}

Bytes topDict(FT_Face face, Glyphs const& glyphs, Cids const* cids, Layout const& at) {
  Bytes d;
  if (cids != nullptr) {  // the registry, ordering and supplement come first in a CID-keyed program
    putInt(d, long(cids->registry));
    putInt(d, long(cids->ordering));
    putInt(d, cids->supplement);
    putOperator(d, kRos, true);
    putInt(d, cids->count);
    putOperator(d, kCidCount, true);
  }
  for (FT_Pos v : {face->bbox.xMin, face->bbox.yMin, face->bbox.xMax, face->bbox.yMax})
    putInt(d, long(std::max<FT_Pos>(-kLargestShort, std::min<FT_Pos>(kLargestShort, v))));
  putOperator(d, kFontBBox);
  if (face->units_per_EM != 1000 && face->units_per_EM != 0) {
    double const scale = 1.0 / face->units_per_EM;
    for (double v : {scale, 0.0, 0.0, scale, 0.0, 0.0}) putReal(d, v);
    putOperator(d, kFontMatrix, true);
  }
  putLongInt(d, at.charset);
  putOperator(d, kCharset);
  if (!glyphs.encoding.empty()) {
    putLongInt(d, at.encoding);
    putOperator(d, kEncoding);
  }
  putLongInt(d, at.charStrings);
  putOperator(d, kCharStrings);
  if (cids != nullptr) {  // one font dictionary for every glyph, which holds the private one
    putLongInt(d, at.fdArray);
    putOperator(d, kFdArray, true);
    putLongInt(d, at.fdSelect);
    putOperator(d, kFdSelect, true);
  } else {
    putPrivate(d, at);
  }
  return d;
}

std::string fontName(FT_Face face) {
  char const* name = FT_Get_Postscript_Name(face);
  std::string const kept = name == nullptr ? "" : name;
  bool const plain = !kept.empty() && kept.size() <= 63 &&
                     kept.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.+") ==
                         std::string::npos;
  return plain ? kept : "Outlines";
}

// The registry and ordering the program gives (Adobe-Identity where FreeType reads none).
Cids cidsOf(FT_Face face, Glyphs const& glyphs, Strings& strings) {
  char const* registry = nullptr;
  char const* ordering = nullptr;
  FT_Int supplement = 0;
  if (FT_Get_CID_Registry_Ordering_Supplement(face, &registry, &ordering, &supplement) != 0 || registry == nullptr ||
      ordering == nullptr) {
    registry = "Adobe";
    ordering = "Identity";
    supplement = 0;
  }
  Cids cids;
  cids.registry = strings.sid(registry);
  cids.ordering = strings.sid(ordering);
  cids.supplement = std::max<long>(0, std::min<long>(kLargestShort, supplement));
  cids.count = glyphs.charset.empty() ? 1 : long(glyphs.charset.back()) + 1;
  return cids;
}

// Header, name, top dictionary, strings, no global subroutines, then the glyphs with what finds
// them (for a CID-keyed program also the one font dictionary and its choice for every glyph), and
// the private dictionary. Every offset the dictionaries give takes five bytes, so their sizes are
// known before the offsets are.
Bytes writeProgram(FT_Face face, Glyphs const& glyphs, Strings& strings, bool byCid) {
  Cids const cids = byCid ? cidsOf(face, glyphs, strings) : Cids{};
  Cids const* const cidKeyed = byCid ? &cids : nullptr;
  if (kFirstOwnString + strings.items().size() > kLargestSid + 1 || glyphs.charstrings.size() > kMostGlyphs) return {};
  std::string const name = fontName(face);
  // Version 1.0 with a header one byte longer than its four, which the format allows: the PDF
  // writer's reader of CFF programs takes only four-byte headers, and draws the page's PDF from
  // the glyphs' outlines itself instead (its reader of CID-keyed programs keeps some memory of
  // each for good).
  Bytes program = {1, 0, 5, 4, 0};
  putIndex(program, {Bytes(name.begin(), name.end())});
  Bytes charset = {0};
  for (unsigned sidOrCid : glyphs.charset) putShort(charset, sidOrCid);
  Bytes charStrings;
  putIndex(charStrings, glyphs.charstrings);
  Bytes rest;
  putIndex(rest, strings.items());
  putShort(rest, 0);
  Bytes fdSelect, fdArray;
  auto putFdArray = [&fdArray](Layout const& at) {
    Bytes fontDict;
    putPrivate(fontDict, at);
    fdArray.clear();
    putIndex(fdArray, {fontDict});
  };
  if (byCid) {  // one range: every glyph in font dictionary 0
    fdSelect = {3};
    putShort(fdSelect, 1);
    putShort(fdSelect, 0);
    fdSelect.push_back(0);
    putShort(fdSelect, unsigned(glyphs.charstrings.size()));
    putFdArray(Layout{});
  }

  Layout at;
  Bytes sizedTop;
  putIndex(sizedTop, {topDict(face, glyphs, cidKeyed, at)});
  std::size_t offset = program.size() + sizedTop.size() + rest.size();
  auto place = [&offset](Bytes const& part) {
    std::uint32_t const here = std::uint32_t(offset);
    offset += part.size();
    return here;
  };
  at.charset = place(charset);
  at.encoding = place(glyphs.encoding);
  at.charStrings = place(charStrings);
  at.fdSelect = place(fdSelect);
  at.fdArray = place(fdArray);
  at.privateDict = place(kPrivateDict);
  if (byCid) putFdArray(at);
  putIndex(program, {topDict(face, glyphs, cidKeyed, at)});
  Bytes const* const parts[] = {&rest, &charset, &glyphs.encoding, &charStrings, &fdSelect, &fdArray, &kPrivateDict};
  for (Bytes const* part : parts)
    program.insert(program.end(), part->begin(), part->end());
  return program;
}

}  // namespace

double threadSeconds() {
  timespec now{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

OutlinesProgram cffFromOutlines(std::uint8_t const* data, std::size_t size, ShownGlyphs const& shown,
                                std::size_t mostBytes, double mostSeconds) {
  OutlinesProgram result;
  try {
    Face const face(data, size);
    FT_Face const f = face.get();
    if (f == nullptr || f->num_glyphs < 1 || f->num_glyphs > 0x10000 || !FT_IS_SCALABLE(f)) return result;
    // Glyphs are found by CID where FreeType numbers them so: in a CID-keyed program of its
    // own, not in one inside OpenType tables (numbered by glyph there).
    bool const byCid = FT_IS_CID_KEYED(f) && !FT_IS_SFNT(f);
    Strings strings;
    Glyphs glyphs(mostBytes, mostSeconds);
    if (!(byCid ? readCidGlyphs(f, shown, glyphs) : readNamedGlyphs(f, shown, strings, glyphs))) return result;
    Bytes program = writeProgram(f, glyphs, strings, byCid);
    if (program.empty() || program.size() > mostBytes) return result;
    result.cff = std::move(program);
    result.byCid = byCid;
  } catch (std::exception const&) {
    result = OutlinesProgram{};
  }
  return result;
}

}  // namespace zkplatform
