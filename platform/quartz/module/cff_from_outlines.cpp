#include "cff_from_outlines.h"

#include "pdf_bounds.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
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
constexpr std::uint8_t kFontMatrix = 7;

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
  explicit Charstring(long width) : mWidth(width) {}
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
    return mOk && mOut.size() <= kMaxRewrittenProgramBytes ? 0 : 1;
  }
  Bytes mOut;
  FT_Vector mAt{0, 0};
  long mWidth;
  bool mWidthPut = false;
  bool mOk = true;
};

FT_Outline_Funcs const Charstring::kFuncs = {&Charstring::moveTo, &Charstring::lineTo, &Charstring::conicTo,
                                             &Charstring::cubicTo, 0, 0};

// The glyph's charstring in font units, unhinted as the PDF reader draws it; false where it does
// not load (a CID the program lacks) or says what a charstring cannot.
bool charstringOf(FT_Face face, FT_UInt index, Bytes& out) {
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_TRANSFORM) != 0)
    return false;
  FT_GlyphSlot const slot = face->glyph;
  Charstring charstring(long(slot->metrics.horiAdvance));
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
  std::vector<Bytes> charstrings;  // by the new program's glyph numbers
  std::vector<unsigned> charset;   // the names' strings of glyphs 1 on
  Bytes encoding;                  // a custom built-in encoding; empty for a standard one
  int standardEncoding = 0;        // 0 standard, 1 expert, where encoding is empty
  std::size_t bytes = 0;           // of the charstrings so far

  // The glyph, or an empty one where the program's does not load (a CID it lacks, a glyph it
  // damages) or cannot be said in a charstring; false when the program grows too large.
  bool add(FT_Face face, FT_UInt index, bool& loaded) {
    Bytes charstring;
    loaded = charstringOf(face, index, charstring);
    if (!loaded) charstring = {139, kEndChar};
    bytes += charstring.size();
    charstrings.push_back(std::move(charstring));
    return bytes <= kMaxRewrittenProgramBytes;
  }
};

std::string glyphName(FT_Face face, FT_UInt index) {
  char name[128] = {};
  if (!FT_HAS_GLYPH_NAMES(face) || FT_Get_Glyph_Name(face, index, name, sizeof name) != 0 || name[0] == '\0')
    return "g" + std::to_string(index);
  return name;
}

// The program's built-in encoding, from FreeType's map of its codes: each code as a
// supplement naming its glyph, which keeps the glyphs' own order.
void readEncoding(FT_Face face, Strings& strings, Glyphs& glyphs) {
  FT_CharMap custom = nullptr;
  for (FT_Int i = 0; i < face->num_charmaps; ++i) {
    FT_Encoding const e = face->charmaps[i]->encoding;
    if (e == FT_ENCODING_ADOBE_CUSTOM || e == FT_ENCODING_ADOBE_LATIN_1) custom = face->charmaps[i];
    if (e == FT_ENCODING_ADOBE_EXPERT && custom == nullptr) glyphs.standardEncoding = 1;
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

// Every glyph in its own place, named as it was.
bool readNamedGlyphs(FT_Face face, Strings& strings, Glyphs& glyphs) {
  for (FT_Long index = 0; index < face->num_glyphs; ++index) {
    bool loaded = false;
    if (!glyphs.add(face, FT_UInt(index), loaded)) return false;
    if (index > 0) glyphs.charset.push_back(strings.sid(glyphName(face, FT_UInt(index))));
  }
  readEncoding(face, strings, glyphs);
  return true;
}

// Every CID the program has, as the glyph of that number, which is how FreeType finds the
// glyphs of a CID-keyed program and how the reader asks for them; the CIDs it lacks are empty
// glyphs named .notdef. Not written CID-keyed itself: this cairo's reader of CID-keyed programs,
// which embeds them in the page's PDF, keeps some memory of each for good.
bool readCidGlyphs(FT_Face face, Strings& strings, Glyphs& glyphs) {
  std::size_t present = 1;
  for (FT_Long cid = 0; cid < face->num_glyphs && cid <= 0xffff; ++cid) {
    bool loaded = false;
    if (!glyphs.add(face, FT_UInt(cid), loaded)) return false;
    if (cid > 0) glyphs.charset.push_back(loaded ? strings.sid("cid" + std::to_string(cid)) : 0);
    if (loaded) present = glyphs.charstrings.size();
  }
  // Nothing after the last CID it has.
  glyphs.charstrings.resize(present);
  glyphs.charset.resize(present - 1);
  return true;
}

struct Layout {
  std::uint32_t charset = 0, encoding = 0, charStrings = 0, privateDict = 0;
};

Bytes const kPrivateDict = {139, kDefaultWidthX, 139, kNominalWidthX};

Bytes topDict(FT_Face face, Glyphs const& glyphs, Layout const& at) {
  Bytes d;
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
  if (!glyphs.encoding.empty() || glyphs.standardEncoding != 0) {
    putLongInt(d, glyphs.encoding.empty() ? std::uint32_t(glyphs.standardEncoding) : at.encoding);
    putOperator(d, kEncoding);
  }
  putLongInt(d, at.charStrings);
  putOperator(d, kCharStrings);
  putLongInt(d, std::uint32_t(kPrivateDict.size()));
  putLongInt(d, at.privateDict);
  putOperator(d, kPrivate);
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

// Header, name, top dictionary, strings, no global subroutines, then the glyphs with what finds
// them, and the private dictionary. Every offset the top dictionary gives takes five bytes, so
// its size is known before the offsets are.
Bytes writeProgram(FT_Face face, Glyphs const& glyphs, Strings const& strings) {
  if (kFirstOwnString + strings.items().size() > 0xffff) return {};
  std::string const name = fontName(face);
  Bytes program = {1, 0, 4, 4};
  putIndex(program, {Bytes(name.begin(), name.end())});
  Bytes charset = {0};
  for (unsigned sid : glyphs.charset) putShort(charset, sid);
  Bytes charStrings;
  putIndex(charStrings, glyphs.charstrings);
  Bytes rest;
  putIndex(rest, strings.items());
  putShort(rest, 0);

  Layout at;
  Bytes sizedTop;
  putIndex(sizedTop, {topDict(face, glyphs, at)});
  std::size_t offset = program.size() + sizedTop.size() + rest.size();
  auto place = [&offset](Bytes const& part) {
    std::uint32_t const here = std::uint32_t(offset);
    offset += part.size();
    return here;
  };
  at.charset = place(charset);
  at.encoding = place(glyphs.encoding);
  at.charStrings = place(charStrings);
  at.privateDict = place(kPrivateDict);
  putIndex(program, {topDict(face, glyphs, at)});
  Bytes const* const parts[] = {&rest, &charset, &glyphs.encoding, &charStrings, &kPrivateDict};
  for (Bytes const* part : parts)
    program.insert(program.end(), part->begin(), part->end());
  return program;
}

}  // namespace

OutlinesProgram cffFromOutlines(std::uint8_t const* data, std::size_t size) {
  OutlinesProgram result;
  try {
    Face const face(data, size);
    FT_Face const f = face.get();
    if (f == nullptr || f->num_glyphs < 1 || f->num_glyphs > 0x10000 || !FT_IS_SCALABLE(f)) return result;
    // Glyphs are found by CID where FreeType numbers them so: in a CID-keyed program of its
    // own, not in one inside OpenType tables (numbered by glyph there).
    bool const byCid = FT_IS_CID_KEYED(f) && !FT_IS_SFNT(f);
    Strings strings;
    Glyphs glyphs;
    if (!(byCid ? readCidGlyphs(f, strings, glyphs) : readNamedGlyphs(f, strings, glyphs))) return result;
    Bytes program = writeProgram(f, glyphs, strings);
    if (program.size() > kMaxRewrittenProgramBytes) return result;
    result.cff = std::move(program);
    result.byCid = byCid;
  } catch (std::exception const&) {
    result = OutlinesProgram{};
  }
  return result;
}

}  // namespace zkplatform
