// A mutator for the PDF picture harness that reaches past the bytes of an embedded font
// program into its structure: a quarter of the mutations pick one TrueType or OpenType program
// of the document (plain or deflated) and duplicate, reorder, empty or overlap its directory's
// entries, or put a damaged copy of a table before the sound one; an eighth pick a bare CFF
// program and give a glyph the last CID or another glyph's name, miscount its charstrings or
// make a charstring call subroutines, or show other codes in the page's text (which glyphs the
// rewrite of such programs draws); the rest are the fuzzer's own byte mutations. A byte mutation
// rarely keeps a deflated program whole, and never writes a directory that still holds together.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kLargestProgram = std::size_t{8} << 20;  // what the mutator inflates, at most

struct Program {
  std::size_t begin = 0, end = 0;  // the stream's bytes in the document
  bool deflated = false;
  std::string bytes;  // inflated
};

bool looksLikeSfnt(std::string const& s) {
  return s.size() >= 12 && (s.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 || s.compare(0, 4, "true") == 0 ||
                            s.compare(0, 4, "OTTO") == 0);
}

bool inflateBounded(std::string const& packed, std::string& out) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  std::vector<unsigned char> buffer(1 << 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = uInt(packed.size());
  int status = Z_OK;
  while (status == Z_OK && out.size() < kLargestProgram) {
    z.next_out = buffer.data();
    z.avail_out = uInt(buffer.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.append(reinterpret_cast<char*>(buffer.data()), buffer.size() - z.avail_out);
  }
  inflateEnd(&z);
  return status == Z_STREAM_END;
}

std::string deflated(std::string const& bytes) {
  uLongf size = compressBound(uLong(bytes.size()));
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<Bytef const*>(bytes.data()),
           uLong(bytes.size()));
  packed.resize(size);
  return packed;
}

bool looksLikeCff(std::string const& s) { return s.size() >= 8 && s[0] == 1 && s[1] == 0 && s[2] >= 4; }

// The document's streams whose bytes (inflated where they are deflated) `kind` takes.
std::vector<Program> programsOf(std::string const& pdf, bool (*kind)(std::string const&) = looksLikeSfnt) {
  std::vector<Program> found;
  for (std::size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at + 6)) {
    if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
    std::size_t begin = at + 6;
    if (pdf.compare(begin, 2, "\r\n") == 0) begin += 2;
    else if (begin < pdf.size() && (pdf[begin] == '\n' || pdf[begin] == '\r')) begin += 1;
    std::size_t const end = pdf.find("endstream", begin);
    if (end == std::string::npos) break;
    Program p{begin, end, false, pdf.substr(begin, end - begin)};
    if (!kind(p.bytes)) {
      std::string plain;
      if (!inflateBounded(p.bytes, plain) || !kind(plain)) continue;
      p.deflated = true;
      p.bytes = std::move(plain);
    }
    found.push_back(std::move(p));
  }
  return found;
}

std::uint32_t get(std::string const& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | std::uint8_t(s[at + std::size_t(i)]);
  return v;
}

void put(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) s[at + std::size_t(i)] = char(v & 0xff);
}

// A new entry at `slot`, copied from entry `from`: the directory grows by 16 bytes, and every
// table behind it moves on by as much.
void insertEntry(std::string& font, std::size_t count, std::size_t slot, std::string entry) {
  std::size_t const directoryEnd = 12 + 16 * count;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t const offset = get(font, 12 + 16 * i + 8, 4);
    if (offset >= directoryEnd) put(font, 12 + 16 * i + 8, std::uint32_t(offset + 16), 4);
  }
  std::uint32_t const offset = get(entry, 8, 4);
  if (offset >= directoryEnd) put(entry, 8, offset + 16, 4);
  font.insert(12 + 16 * slot, entry);
  put(font, 4, std::uint32_t(count + 1), 2);
}

void mutateDirectory(std::string& font, std::minstd_rand& random) {
  std::size_t count = std::min<std::size_t>(get(font, 4, 2), (font.size() - 12) / 16);
  if (count == 0) return;
  auto entryAt = [](std::size_t i) { return 12 + 16 * i; };
  std::size_t const i = random() % count, j = random() % count;
  switch (random() % 5) {
    case 0:  // the same entry twice
      insertEntry(font, count, random() % (count + 1), font.substr(entryAt(i), 16));
      break;
    case 1: {  // two entries swapped
      std::string const a = font.substr(entryAt(i), 16);
      font.replace(entryAt(i), 16, font.substr(entryAt(j), 16));
      font.replace(entryAt(j), 16, a);
      break;
    }
    case 2:  // an entry of no bytes
      put(font, entryAt(i) + 12, 0, 4);
      break;
    case 3: {  // one table laid over another
      std::uint32_t const offset = get(font, entryAt(j) + 8, 4) + get(font, entryAt(j) + 12, 4) / 2 * (random() % 2);
      put(font, entryAt(i) + 8, offset, 4);
      break;
    }
    default: {  // a damaged copy of a table before the table itself
      std::uint32_t const offset = get(font, entryAt(i) + 8, 4), length = get(font, entryAt(i) + 12, 4);
      if (offset > font.size() || length > font.size() - offset) return;
      std::string copy = font.substr(offset, length);
      for (int k = 0; k < 4 && !copy.empty(); ++k) copy[random() % copy.size()] = char(random());
      std::string entry = font.substr(entryAt(i), 16);
      put(entry, 8, std::uint32_t(font.size()), 4);
      font += copy;
      insertEntry(font, count, i, entry);
    }
  }
}

// The stream's /Length, when the object gives it as a number, set to `length`.
bool setLength(std::string& pdf, std::size_t streamBegin, std::size_t length) {
  std::size_t const object = pdf.rfind(" obj", streamBegin);
  std::size_t key = pdf.rfind("/Length", streamBegin);
  while (key != std::string::npos && key > 0 && std::strchr(" \r\n\t", pdf[key + 7]) == nullptr)
    key = pdf.rfind("/Length", key - 1);  // not /Length1, /Length2 or /Length3
  if (key == std::string::npos || (object != std::string::npos && key < object)) return false;
  std::size_t begin = key + 7;
  while (begin < streamBegin && pdf[begin] == ' ') ++begin;
  std::size_t end = begin;
  while (end < streamBegin && pdf[end] >= '0' && pdf[end] <= '9') ++end;
  if (end == begin || pdf.compare(end, 3, " 0 ") == 0) return false;
  pdf.replace(begin, end - begin, std::to_string(length));
  return true;
}

// Where an INDEX of a CFF program at `at` ends, or 0 where it passes the program's end.
std::size_t indexEnd(std::string const& cff, std::size_t at) {
  if (at + 2 > cff.size()) return 0;
  std::size_t const count = get(cff, at, 2);
  if (count == 0) return at + 2;
  if (at + 3 > cff.size()) return 0;
  int const offSize = std::uint8_t(cff[at + 2]);
  std::size_t const offsets = at + 3;
  if (offSize < 1 || offSize > 4 || offsets + (count + 1) * std::size_t(offSize) > cff.size()) return 0;
  std::size_t const end = offsets + (count + 1) * std::size_t(offSize) - 1 + get(cff, offsets + count * std::size_t(offSize), offSize);
  return end <= cff.size() ? end : 0;
}

// The offsets that the top dictionary gives its charset (15) and charstrings (17), read from its
// integer operands; 0 where it gives none.
void topOffsets(std::string const& cff, std::size_t& charset, std::size_t& charstrings) {
  charset = charstrings = 0;
  std::size_t const names = std::uint8_t(cff[2]);
  std::size_t const top = indexEnd(cff, names);
  if (top == 0 || top + 3 > cff.size() || get(cff, top, 2) != 1) return;
  int const offSize = std::uint8_t(cff[top + 2]);
  if (offSize < 1 || offSize > 4 || top + 3 + 2 * std::size_t(offSize) > cff.size()) return;
  std::size_t const data = top + 3 + 2 * std::size_t(offSize) - 1;
  std::size_t i = data + get(cff, top + 3, offSize), end = std::min(cff.size(), data + get(cff, top + 3 + std::size_t(offSize), offSize));
  long operand = 0;
  while (i < end) {
    int const b = std::uint8_t(cff[i]);
    if (b == 28 && i + 3 <= end) operand = std::int16_t(get(cff, i + 1, 2)), i += 3;
    else if (b == 29 && i + 5 <= end) operand = long(std::int32_t(get(cff, i + 1, 4))), i += 5;
    else if (b >= 32 && b <= 246) operand = b - 139, i += 1;
    else if (b >= 247 && b <= 250 && i + 2 <= end) operand = (b - 247) * 256 + std::uint8_t(cff[i + 1]) + 108, i += 2;
    else if (b >= 251 && b <= 254 && i + 2 <= end) operand = -(b - 251) * 256 - std::uint8_t(cff[i + 1]) - 108, i += 2;
    else if (b == 30) { for (++i; i < end && (std::uint8_t(cff[i]) & 0xf) != 0xf && (std::uint8_t(cff[i]) >> 4) != 0xf;) ++i; ++i; }
    else {
      if (b == 15 && operand > 0) charset = std::size_t(operand);
      if (b == 17 && operand > 0) charstrings = std::size_t(operand);
      i += b == 12 ? 2 : 1;
    }
  }
}

void mutateCff(std::string& cff, std::minstd_rand& random) {
  std::size_t charset = 0, charstrings = 0;
  topOffsets(cff, charset, charstrings);
  if (charstrings == 0 || charstrings + 2 > cff.size()) return;
  std::size_t const glyphs = get(cff, charstrings, 2);
  bool const listed = charset > 0 && charset < cff.size() && cff[charset] == 0 && charset + 1 + 2 * glyphs <= cff.size();
  std::size_t const entry = glyphs > 1 ? charset + 1 + 2 * (random() % (glyphs - 1)) : 0;
  switch (random() % 4) {
    case 0:  // a glyph at the last CID (or named by the last string)
      if (listed && glyphs > 1) put(cff, entry, 0xffff, 2);
      break;
    case 1:  // a glyph of another's CID or name
      if (listed && glyphs > 2) put(cff, entry, get(cff, charset + 1 + 2 * (random() % (glyphs - 1)), 2), 2);
      break;
    case 2:  // the charstrings miscounted
      put(cff, charstrings, std::uint32_t(glyphs + (random() % 2 ? 1 : -1)) & 0xffff, 2);
      break;
    default: {  // a charstring's byte made a call of a local or global subroutine
      std::size_t const end = indexEnd(cff, charstrings);
      if (end > charstrings + 3) cff[charstrings + 3 + random() % (end - charstrings - 3)] = random() % 2 ? 10 : 29;
    }
  }
}

// One string of the page's text (a hexadecimal one) made to show other codes: two bytes, the
// first or last CID of a font of CIDs, or a code of the Windows Latin range.
bool mutateShownCodes(std::string& pdf, std::minstd_rand& random) {
  std::size_t const shown = pdf.find("> Tj");
  std::size_t const begin = shown == std::string::npos ? shown : pdf.rfind('<', shown);
  if (begin == std::string::npos) return false;
  static char const* const kCodes[] = {"FFFF", "0000", "0001FFFF", "93", "41"};
  pdf.replace(begin + 1, shown - begin - 1, kCodes[random() % 5]);
  return true;
}

// The program of `p` replaced by its mutated bytes, its length set.
bool replaceProgram(std::string& pdf, Program const& p) {
  std::string const bytes = p.deflated ? deflated(p.bytes) : p.bytes;
  std::string mutated = pdf.substr(0, p.begin) + bytes + pdf.substr(p.end);
  if (!setLength(mutated, p.begin, bytes.size())) return false;
  pdf = std::move(mutated);
  return true;
}

bool mutateCffProgram(std::string& pdf, std::minstd_rand& random) {
  if (random() % 4 == 0) return mutateShownCodes(pdf, random);
  std::vector<Program> programs = programsOf(pdf, looksLikeCff);
  if (programs.empty()) return false;
  Program& p = programs[random() % programs.size()];
  mutateCff(p.bytes, random);
  return replaceProgram(pdf, p);
}

bool mutateFontDirectory(std::string& pdf, std::minstd_rand& random) {
  std::vector<Program> programs = programsOf(pdf);
  if (programs.empty()) return false;
  Program& p = programs[random() % programs.size()];
  mutateDirectory(p.bytes, random);
  return replaceProgram(pdf, p);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                              unsigned int seed) {
  std::minstd_rand random(seed);
  unsigned const pick = random() % 8;
  if (pick < 3) {
    std::string pdf(reinterpret_cast<char const*>(data), size);
    if ((pick < 2 ? mutateFontDirectory(pdf, random) : mutateCffProgram(pdf, random)) && pdf.size() <= maxSize) {
      std::memcpy(data, pdf.data(), pdf.size());
      return pdf.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
