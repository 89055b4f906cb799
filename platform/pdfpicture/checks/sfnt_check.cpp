#include <zkplatform/sfnt_check.h>

#include <zkplatform/pdf_bounds.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zkplatform {
namespace {

// A range of the font's bytes; every read outside it answers false.
struct Span {
  std::uint8_t const* data = nullptr;
  std::uint64_t size = 0;

  bool has(std::uint64_t offset, std::uint64_t length) const { return offset <= size && length <= size - offset; }
  bool u16(std::uint64_t offset, std::uint32_t& value) const {
    if (!has(offset, 2)) return false;
    value = std::uint32_t(data[offset]) << 8 | data[offset + 1];
    return true;
  }
  bool u32(std::uint64_t offset, std::uint32_t& value) const {
    if (!has(offset, 4)) return false;
    value = std::uint32_t(data[offset]) << 24 | std::uint32_t(data[offset + 1]) << 16 |
            std::uint32_t(data[offset + 2]) << 8 | data[offset + 3];
    return true;
  }
  Span part(std::uint64_t offset, std::uint64_t length) const { return {data + offset, length}; }
};

struct Tables {
  Span name, cmap, head, hhea, maxp, loca, glyf, cff;
  bool hasName = false, hasCmap = false, hasHead = false, hasHhea = false, hasMaxp = false, hasLoca = false,
       hasGlyf = false, hasCff = false;
};

bool tag(Span const& s, std::uint64_t offset, char const* name) {
  return s.has(offset, 4) && std::memcmp(s.data + offset, name, 4) == 0;
}

void keep(Span const& table, char const* name, Tables& t) {
  struct Slot {
    char const* name;
    Span* span;
    bool* present;
  };
  Slot const slots[] = {{"name", &t.name, &t.hasName}, {"cmap", &t.cmap, &t.hasCmap}, {"head", &t.head, &t.hasHead},
                        {"hhea", &t.hhea, &t.hasHhea}, {"maxp", &t.maxp, &t.hasMaxp}, {"loca", &t.loca, &t.hasLoca},
                        {"glyf", &t.glyf, &t.hasGlyf}, {"CFF ", &t.cff, &t.hasCff}};
  for (Slot const& slot : slots)
    if (std::memcmp(slot.name, name, 4) == 0) {
      *slot.span = table;
      *slot.present = true;
    }
}

// Whether the directory at offset names a tag twice. Readers differ on which of two entries
// they take (FreeType and the PDF writer the first, a check that kept the last would read
// another table than they do), so such a font is no sound font.
bool namesATagTwice(Span const& font, std::uint64_t offset, std::uint32_t count) {
  std::vector<std::uint32_t> tags(count);
  for (std::uint32_t i = 0; i < count; ++i) font.u32(offset + 12 + std::uint64_t(i) * 16, tags[i]);
  std::sort(tags.begin(), tags.end());
  return std::adjacent_find(tags.begin(), tags.end()) != tags.end();
}

// The table directory at offset: each table inside the font, each tag named once. A table of
// no bytes is read as missing, as FreeType reads it.
bool readDirectory(Span const& font, std::uint64_t offset, Tables& t) {
  std::uint32_t count = 0;
  if (!font.u16(offset + 4, count) || !font.has(offset + 12, std::uint64_t(count) * 16)) return false;
  if (namesATagTwice(font, offset, count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint64_t const entry = offset + 12 + std::uint64_t(i) * 16;
    std::uint32_t start = 0, length = 0;
    if (!font.u32(entry + 8, start) || !font.u32(entry + 12, length) || !font.has(start, length)) return false;
    if (length == 0) continue;
    char name[4];
    std::memcpy(name, font.data + entry, 4);
    keep(font.part(start, length), name, t);
  }
  return true;
}

bool nameSound(Span const& name) {
  std::uint32_t count = 0, strings = 0;
  if (!name.u16(2, count) || !name.u16(4, strings) || !name.has(6, std::uint64_t(count) * 12)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint64_t const record = 6 + std::uint64_t(i) * 12;
    std::uint32_t length = 0, offset = 0;
    if (!name.u16(record + 8, length) || !name.u16(record + 10, offset)) return false;
    if (!name.has(std::uint64_t(strings) + offset, length)) return false;
  }
  return true;
}

// A segment map (format 4) is read whole by its own length, which must cover its header and
// its four arrays of segments and lie inside the table. The PDF writer, looking up a glyph's
// character, gives up on a map whose arrays pass that length without releasing what it read,
// once for every glyph, and so on a segment whose glyph numbers (by its range offset) pass the
// map's end. A map of more than 65535 bytes gives its length modulo 65536: it is taken at the
// shortest length of that remainder that covers its arrays, inside the table.
bool segmentMapSound(Span const& cmap, std::uint64_t offset) {
  std::uint32_t length = 0, segmentsTwice = 0;
  if (!cmap.u16(offset + 2, length) || !cmap.u16(offset + 6, segmentsTwice)) return false;
  std::uint64_t const arrays = 16 + 4 * std::uint64_t(segmentsTwice);
  std::uint64_t whole = length;
  while (whole < arrays) whole += 0x10000;
  if (!cmap.has(offset, whole)) return false;
  Span const map = cmap.part(offset, whole);
  std::uint64_t const ends = 14, starts = 16 + std::uint64_t(segmentsTwice),
                      rangeOffsets = 16 + 3 * std::uint64_t(segmentsTwice);
  for (std::uint64_t i = 0; i < segmentsTwice; i += 2) {
    std::uint32_t end = 0, start = 0, rangeOffset = 0;
    map.u16(ends + i, end);
    map.u16(starts + i, start);
    map.u16(rangeOffsets + i, rangeOffset);
    if (rangeOffset == 0 || end < start) continue;
    if (!map.has(rangeOffsets + i + rangeOffset, 2 * (std::uint64_t(end) - start + 1))) return false;
  }
  return true;
}

bool cmapSound(Span const& cmap) {
  std::uint32_t count = 0;
  if (!cmap.u16(2, count) || !cmap.has(4, std::uint64_t(count) * 8)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t offset = 0, format = 0;
    if (!cmap.u32(4 + std::uint64_t(i) * 8 + 4, offset) || !cmap.u16(offset, format) || !cmap.has(offset, 4))
      return false;
    if (format == 4 && !segmentMapSound(cmap, offset)) return false;
  }
  return true;
}

// A box of a glyph's outline, in its font's units.
struct Box {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool empty = true;

  void add(double x, double y) {
    if (empty) {
      xMin = xMax = x;
      yMin = yMax = y;
      empty = false;
      return;
    }
    xMin = std::min(xMin, x), xMax = std::max(xMax, x);
    yMin = std::min(yMin, y), yMax = std::max(yMax, y);
  }
  void add(Box const& b) {
    if (b.empty) return;
    add(b.xMin, b.yMin);
    add(b.xMax, b.yMax);
  }
  double farthest() const {
    return empty ? 0 : std::max({std::fabs(xMin), std::fabs(xMax), std::fabs(yMin), std::fabs(yMax)});
  }
};

// A component of a composite glyph: the glyph it names, its offset (or, where it matches
// points, none), and its transform.
struct Component {
  std::uint32_t glyph = 0;
  bool offsetGiven = true;
  double dx = 0, dy = 0;
  double xx = 1, xy = 0, yx = 0, yy = 1;
};

double f2dot14(std::uint32_t v) { return double(std::int16_t(std::uint16_t(v))) / 16384.0; }

// The parts of a composite glyph: flags and glyph index, then the arguments and the
// transform that the flags announce, all inside the glyph; its components in `components`.
bool compositeSound(Span const& glyph, std::uint32_t glyphCount, std::vector<Component>& components) {
  std::uint64_t at = 10;
  for (;;) {
    std::uint32_t flags = 0, index = 0;
    if (!glyph.u16(at, flags) || !glyph.u16(at + 2, index) || index >= glyphCount) return false;
    std::uint64_t length = 4 + ((flags & 0x0001) ? 4 : 2);
    if (flags & 0x0008) length += 2;
    else if (flags & 0x0040) length += 4;
    else if (flags & 0x0080) length += 8;
    if (!glyph.has(at, length)) return false;
    Component c;
    c.glyph = index;
    c.offsetGiven = (flags & 0x0002) != 0;
    std::uint32_t a = 0, b = 0;
    if (flags & 0x0001) {
      glyph.u16(at + 4, a);
      glyph.u16(at + 6, b);
      c.dx = std::int16_t(std::uint16_t(a)), c.dy = std::int16_t(std::uint16_t(b));
    } else {
      c.dx = std::int8_t(glyph.data[at + 4]), c.dy = std::int8_t(glyph.data[at + 5]);
    }
    std::uint64_t const transform = at + 4 + ((flags & 0x0001) ? 4 : 2);
    std::uint32_t v[4] = {};
    for (int i = 0; i < 4; ++i) glyph.u16(transform + 2 * std::uint64_t(i), v[i]);
    if (flags & 0x0008) c.xx = c.yy = f2dot14(v[0]);
    else if (flags & 0x0040) c.xx = f2dot14(v[0]), c.yy = f2dot14(v[1]);
    else if (flags & 0x0080) c.xx = f2dot14(v[0]), c.xy = f2dot14(v[1]), c.yx = f2dot14(v[2]), c.yy = f2dot14(v[3]);
    components.push_back(c);
    at += length;
    if (!(flags & 0x0020)) return true;
  }
}

// The box of a simple glyph's points, read as FreeType reads them (flags, repeated where they
// say so, then each point's x and y as deltas from the last), or false where they pass the
// glyph's bytes: FreeType loads no outline of it then.
bool simpleGlyphBox(Span const& glyph, std::uint32_t contours, std::uint64_t points, Box& box) {
  std::uint32_t instructions = 0;
  std::uint64_t at = 10 + 2 * std::uint64_t(contours);
  if (!glyph.u16(at, instructions)) return false;
  at += 2 + instructions;
  std::vector<std::uint8_t> flags;
  flags.reserve(points);
  while (flags.size() < points) {
    if (!glyph.has(at, 1)) return false;
    std::uint8_t const flag = glyph.data[at++];
    std::uint64_t times = 1;
    if (flag & 0x08) {
      if (!glyph.has(at, 1)) return false;
      times += glyph.data[at++];
    }
    for (std::uint64_t i = 0; i < times && flags.size() < points; ++i) flags.push_back(flag);
  }
  std::vector<double> xs(points), ys(points);
  for (int axis = 0; axis < 2; ++axis) {
    std::uint8_t const isShort = axis == 0 ? 0x02 : 0x04, same = axis == 0 ? 0x10 : 0x20;
    std::vector<double>& out = axis == 0 ? xs : ys;
    double value = 0;
    for (std::uint64_t i = 0; i < points; ++i) {
      if (flags[i] & isShort) {
        if (!glyph.has(at, 1)) return false;
        value += (flags[i] & same) ? glyph.data[at] : -double(glyph.data[at]);
        at += 1;
      } else if (!(flags[i] & same)) {
        std::uint32_t delta = 0;
        if (!glyph.u16(at, delta)) return false;
        value += std::int16_t(std::uint16_t(delta));
        at += 2;
      }
      out[i] = value;
    }
  }
  for (std::uint64_t i = 0; i < points; ++i) box.add(xs[i], ys[i]);
  return true;
}

// A component's box: the glyph's, through the component's transform, at its offset, scaled or
// not (FreeType does either, as the flags and its build say); where the component matches a
// point of the glyph so far with one of its own, anywhere it could lie thus.
Box placed(Box const& part, Component const& c, Box const& sofar) {
  Box moved, out;
  if (part.empty) return out;
  for (double x : {part.xMin, part.xMax})
    for (double y : {part.yMin, part.yMax}) moved.add(c.xx * x + c.yx * y, c.xy * x + c.yy * y);
  if (!c.offsetGiven) {
    if (sofar.empty) return moved;
    double const w = moved.xMax - moved.xMin, h = moved.yMax - moved.yMin;
    out.add(sofar.xMin - w, sofar.yMin - h);
    out.add(sofar.xMax + w, sofar.yMax + h);
    return out;
  }
  for (double dx : {c.dx, c.xx * c.dx + c.yx * c.dy})
    for (double dy : {c.dy, c.xy * c.dx + c.yy * c.dy}) {
      out.add(moved.xMin + dx, moved.yMin + dy);
      out.add(moved.xMax + dx, moved.yMax + dy);
    }
  return out;
}

// What loading a glyph takes the renderer: FreeType loads every component of a composite anew
// each time it is named, keeping each one loaded, however often the same glyph is named.
struct Expanded {
  std::uint64_t points = 0;      // of its outline, its components' counted as often as named
  std::uint64_t components = 0;  // loaded, at every depth
  int depth = 0;                 // of components within components; 0 for a simple glyph
  Box box;                       // of its outline's points
};

class GlyphExpansion {
public:
  GlyphExpansion(Tables const& t, std::uint32_t glyphCount, std::uint64_t entry, double unitsPerEm)
      : mTables(t), mCount(glyphCount), mEntry(entry), mFarthest(double(kMostGlyphEms) * unitsPerEm),
        mState(glyphCount, State::Unread), mExpanded(glyphCount) {}

  // False where a glyph lies outside the glyph table, a composite's parts outside its glyph, or
  // it expands past the bounds (a glyph naming itself through its components expands without
  // end).
  bool sound() {
    for (std::uint32_t i = 0; i < mCount; ++i)
      if (!expand(i, 0)) return false;
    return true;
  }

private:
  enum class State : std::uint8_t { Unread, Reading, Read };

  std::uint64_t location(std::uint32_t i) const {
    std::uint32_t value = 0;
    if (mEntry == 2) {
      mTables.loca.u16(std::uint64_t(i) * mEntry, value);
      return std::uint64_t(value) * 2;
    }
    mTables.loca.u32(std::uint64_t(i) * mEntry, value);
    return std::uint64_t(value);
  }

  // Depth first, no deeper than the nesting allowed, so that the stack holds at most that.
  bool expand(std::uint32_t i, int depth) {
    if (mState[i] == State::Read) return true;
    if (mState[i] == State::Reading || depth > kMostGlyphNesting) return false;
    mState[i] = State::Reading;
    std::uint64_t const begin = location(i), end = location(i + 1);
    Expanded e;
    if (end > begin + 1) {  // else empty, or refused by the writer itself
      if (!mTables.glyf.has(begin, end - begin)) return false;
      Span const glyph = mTables.glyf.part(begin, end - begin);
      std::uint32_t contours = 0;
      glyph.u16(0, contours);
      if ((contours & 0x8000) == 0) {
        // A simple glyph's points: its last contour's last point, and one.
        std::uint32_t last = 0;
        if (contours > 0 && glyph.u16(10 + 2 * (std::uint64_t(contours) - 1), last)) e.points = std::uint64_t(last) + 1;
        if (e.points > kMostGlyphPoints) return false;
        if (!simpleGlyphBox(glyph, contours, e.points, e.box)) e = Expanded();
      } else {
        std::vector<Component> components;
        if (!compositeSound(glyph, mCount, components)) return false;
        for (Component const& c : components) {
          if (!expand(c.glyph, depth + 1)) return false;
          Expanded const& part = mExpanded[c.glyph];
          e.points += part.points;
          e.components += 1 + part.components;
          e.depth = std::max(e.depth, part.depth + 1);
          e.box.add(placed(part.box, c, e.box));
          if (e.points > kMostGlyphPoints || e.components > kMostGlyphComponents) return false;
        }
      }
    }
    if (e.depth > kMostGlyphNesting || !(e.box.farthest() <= mFarthest)) return false;
    mExpanded[i] = e;
    mState[i] = State::Read;
    return true;
  }

  Tables const& mTables;
  std::uint32_t mCount;
  std::uint64_t mEntry;
  double mFarthest;  // from the origin, of any point of an outline
  std::vector<State> mState;
  std::vector<Expanded> mExpanded;
};

bool glyphsSound(Tables const& t) {
  std::uint32_t format = 0, glyphCount = 0;
  if (!t.head.has(0, 54) || !t.head.u16(50, format) || !t.maxp.u16(4, glyphCount)) return false;
  std::uint64_t const entry = format == 0 ? 2 : 4;
  if (!t.loca.has(0, (std::uint64_t(glyphCount) + 1) * entry)) return false;
  std::uint32_t unitsPerEm = 0;
  t.head.u16(18, unitsPerEm);
  return GlyphExpansion(t, glyphCount, entry, std::max<double>(unitsPerEm, 16)).sound();
}

}  // namespace

bool looksLikeSfnt(std::uint8_t const* data, std::size_t size) {
  Span const font{data, size};
  std::uint32_t version = 0;
  return font.u32(0, version) && (version == 0x00010000 || tag(font, 0, "true") || tag(font, 0, "OTTO") ||
                                  tag(font, 0, "ttcf") || tag(font, 0, "typ1"));
}

namespace {

// The tables of the font, or of a collection's first font.
bool readTables(std::uint8_t const* data, std::size_t size, Tables& t) {
  Span const font{data, size};
  if (!looksLikeSfnt(data, size)) return false;
  std::uint32_t directory = 0;
  if (tag(font, 0, "ttcf") && !font.u32(12, directory)) return false;
  return readDirectory(font, directory, t);
}

}  // namespace

bool sfntHasTrueTypeOutlines(std::uint8_t const* data, std::size_t size) {
  Tables t;
  return readTables(data, size, t) && t.hasGlyf && !t.hasCff;
}

bool sfntTablesSound(std::uint8_t const* data, std::size_t size) {
  Tables t;
  if (!readTables(data, size, t)) return false;
  // Without these the renderer cannot load the font at all.
  if (!t.hasHead || !t.hasHhea || !t.hasMaxp || !(t.hasGlyf || t.hasCff)) return false;
  if (t.hasName && !nameSound(t.name)) return false;
  if (t.hasCmap && !cmapSound(t.cmap)) return false;
  if (t.hasGlyf && (!t.hasLoca || !glyphsSound(t))) return false;
  return true;
}

}  // namespace zkplatform
