/*
 * Turns a finished operation log into PDF bytes: the log's faces are embedded, its glyph runs
 * become show operators, the page content is deflated, and numbered objects are appended while
 * their offsets are noted for the closing cross-reference table. Object numbers are fixed
 * beforehand (1 catalog, 2 page tree, 3 page, 4 content, 5 information, then five a font), so an
 * object can refer to one written after it. The log's content can be read back only once, so its
 * deflated form is kept in the log for later documents, or moved into the document when that is
 * the only one.
 */
#include "pdf_logwriter.h"

#include <cmath>
#include <ctime>
#include <memory>

#include <zkplatform/quartz_status.h>
#include <zkplatform/utf.h>

#include "pdf_fonts.h"
#include "pdf_oplog.h"

namespace zkplatform {

std::string pdfValidUtf8(std::string const& in) {
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    char32_t c = 0;
    if (int const n = decodeUtf8At(in, i, c); n > 0) {
      out.append(in, i, static_cast<std::size_t>(n));
      i += static_cast<std::size_t>(n);
    } else {
      // U+FFFD in UTF-8. Just one byte is passed over, so a valid character right behind a bad
      // byte is kept, and a longer bad sequence may give several replacements.
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

namespace {

// Appends to the caller's vector, which must be empty at the start: the offsets noted are
// positions in it and must equal positions in the file. finish() comes last, once every object has
// been begun.
class Document {
 public:
  std::vector<std::uint8_t>& bytes;
  std::vector<std::size_t> offsets;  // by object number, from 1

  explicit Document(std::vector<std::uint8_t>& out) : bytes(out) {
    // The comment's high bytes tell transfer programs the file is binary.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  }

  void put(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
  void put(std::vector<std::uint8_t> const& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }

  void object(std::size_t number, std::string_view body) {
    begin(number);
    put(body);
    put("\nendobj\n");
  }

  void stream(std::size_t number, std::string dictionary, std::vector<std::uint8_t> const& deflated) {
    beginStream(number, std::move(dictionary), deflated.size());
    put(deflated);
    put("\nendstream\nendobj\n");
  }
  // The same, the stream's bytes taken into the document instead of copied: what the document
  // holds so far goes in front of them, in room for it and for `more` bytes after them.
  void streamTaken(std::size_t number, std::string dictionary, std::vector<std::uint8_t> deflated, std::size_t more) {
    beginStream(number, std::move(dictionary), deflated.size());
    std::size_t const head = bytes.size();
    if (deflated.capacity() < head + deflated.size() + more) deflated.reserve(head + deflated.size() + more);
    // The head goes in at the front, so the offsets noted so far still hold. The swap then puts
    // the joined bytes in the caller's vector, and the old head is freed with the parameter.
    deflated.insert(deflated.begin(), bytes.begin(), bytes.end());
    bytes.swap(deflated);
    put("\nendstream\nendobj\n");
  }

  void finish(std::size_t info) {
    // Taken before the table is appended, as startxref must name the table's first byte.
    std::size_t const xref = bytes.size();
    // The table counts one entry more than the objects: entry 0 heads the list of free numbers.
    std::string table = "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    table.reserve(table.size() + 20 * offsets.size() + 128);
    for (std::size_t at : offsets) {
      // Ten digits, zeros in front: the table's fixed entry of 20 bytes.
      char line[] = "0000000000 00000 n \n";
      // Digits are filled in from the right: offset 1234 gives "0000001234 00000 n ".
      for (int i = 9; i >= 0 && at != 0; --i, at /= 10) line[i] = static_cast<char>('0' + at % 10);
      table.append(line, sizeof line - 1);
    }
    table += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R /Info " +
             std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    put(table);
  }

 private:
  void beginStream(std::size_t number, std::string dictionary, std::size_t size) {
    begin(number);
    dictionary += " /Filter /FlateDecode /Length ";
    PdfOpLog::appendNumber(dictionary, static_cast<double>(size));
    put("<<" + dictionary + " >>\nstream\n");
  }
  void begin(std::size_t number) {
    // Objects may be begun in any order; a number passed over holds 0 until its own object is
    // begun.
    if (offsets.size() < number) offsets.resize(number, 0);
    offsets[number - 1] = bytes.size();
    put(std::to_string(number) + " 0 obj\n");
  }
};

std::string ref(std::size_t number) { return std::to_string(number) + " 0 R"; }

// A text string of the information dictionary: literal when plain ASCII, else UTF-16BE.
std::string textString(std::string const& utf8) {
  std::string const valid = pdfValidUtf8(utf8);
  bool ascii = true;
  // Control characters also take the UTF-16 way, so the literal form has only parentheses and the
  // backslash to escape.
  for (unsigned char c : valid) ascii = ascii && c >= 0x20 && c < 0x7F;
  if (ascii) {
    std::string out = "(";
    for (char c : valid) {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += c;
    }
    return out + ")";
  }
  static char const digits[] = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto const unit = [&out](unsigned u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(u >> shift) & 0xF];
  };
  std::u32string characters;
  decodeUtf8(valid, characters);
  for (char32_t const cp : characters) {
    if (cp >= 0x10000) {
      // A surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
      // whose lower ten bits 0x200 give DE00.
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out + ">";
}

std::string informationDictionary(PdfDocumentInfo const& info) {
  std::string d = "<<";
  struct Entry {
    char const* key;
    std::string const* text;
  } const entries[] = {{"Title", &info.title},       {"Author", &info.author},     {"Subject", &info.subject},
                       {"Keywords", &info.keywords}, {"Creator", &info.creator}};
  for (Entry const& e : entries)
    if (!e.text->empty()) d += std::string(" /") + e.key + " " + textString(*e.text);
  // The producer names the writer that made the file: this one, not the library it stands in for.
  d += " /Producer (zkGRAPH)";
  std::time_t const now = std::time(nullptr);
  std::tm utc{};
  // UTC, as the Z at the date's end says; the result goes into a local struct, not the one gmtime
  // shares between threads.
  gmtime_r(&now, &utc);
  char date[32];
  std::strftime(date, sizeof date, "D:%Y%m%d%H%M%SZ", &utc);
  return d + " /CreationDate (" + date + ") >>";
}

// Four digits whatever the code, since Identity-H reads two bytes a character: 0x2A gives <002A>.
void appendHexCode(std::string& out, unsigned code) {
  static char const digits[] = "0123456789ABCDEF";
  out += '<';
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(code >> shift) & 0xF];
  out += '>';
}

// The show operators of a run: one array per baseline, the shaper's placement kept by
// adjustments wherever it differs from the glyphs' own advances.
void appendGlyphs(std::string& out, PdfOpLog::Run const& run, PdfEmbeddedFont const& font) {
  // lineU and lineV are the start of the current text line, which Td moves from; nextU is where
  // the viewer's pen stands after the last glyph. All are in ems, the font being set at size 1.
  double lineU = 0, lineV = 0, nextU = 0;
  bool open = false;
  for (PdfOpLog::Glyph const& g : run.glyphs) {
    auto const found = font.codes.find(g.id);
    // A glyph missing from the subset is shown as code 0, which TrueType keeps for the missing
    // glyph.
    unsigned const code = found == font.codes.end() ? 0 : found->second;
    if (!open || std::fabs(g.v - lineV) > 1e-9) {
      if (open) out += "] TJ\n";
      if (g.u != lineU || g.v != lineV) {
        PdfOpLog::appendNumber(out, g.u - lineU);
        out += ' ';
        PdfOpLog::appendNumber(out, g.v - lineV);
        out += " Td ";
      }
      out += '[';
      lineU = nextU = g.u;
      lineV = g.v;
      open = true;
    } else {
      // TJ subtracts its numbers, in thousandths of an em: with the pen at 0.6 and the glyph
      // placed at 0.55, 50 moves the pen back by 0.05.
      double const adjust = (nextU - g.u) * 1000.0;
      if (std::fabs(adjust) > 0.01) PdfOpLog::appendNumber(out, adjust, 3);
    }
    appendHexCode(out, code);
    // The advance must be the one the W array states, because the viewer moves its pen by that.
    nextU = g.u + (code < font.advances.size() ? font.advances[code] : 0.0) / 1000.0;
  }
  if (open) out += "] TJ";
}

}  // namespace

bool pdfFacesEmbeddable(PdfOpLog const& log) {
  for (PdfOpLog::Face const& face : log.faces())
    if (!pdfFaceEmbeddable(face.file, face.faceIndex)) return false;
  return true;
}

int writeLoggedPdf(PdfOpLog& log, double width, double height, PdfDocumentInfo const& info,
                   std::vector<std::uint8_t>& out, bool only) {
  // Cleared before the first return, so a refused log leaves nothing of an earlier document
  // behind.
  out.clear();
  if (log.contentGiven()) return kDrawLibraryError;
  std::vector<std::shared_ptr<PdfEmbeddedFont const>> fonts;
  for (PdfOpLog::Face const& face : log.faces()) {
    fonts.push_back(pdfEmbeddedFont(face.file, face.faceIndex, face.glyphs, face.joinedTexts));
    // Faces are settled before the content is read back: a failure here leaves the log's records
    // whole.
    if (!fonts.back()) return kDrawLibraryError;
  }

  if (!log.keptDeflated()) {
    // The runs' show operators go into the content as it is read back: a large page is not copied.
    std::vector<std::string> texts(log.runs().size());
    // One text for each run, in the runs' order, which deflateContent relies on. A run's face
    // indexes fonts directly, as these were made in the order of faces().
    for (std::size_t i = 0; i < texts.size(); ++i) appendGlyphs(texts[i], log.runs()[i], *fonts[log.runs()[i].face]);
    std::vector<std::uint8_t> deflated;
    if (!log.deflateContent(texts, deflated)) return kDrawMemoryFull;
    // This drops the log's runs and records, so the show operators must be made by now. The faces
    // stay, and a second document embeds its fonts from them.
    log.keepDeflated(std::move(deflated));
  }
  // The page's only document takes the content itself.
  std::vector<std::uint8_t> taken;
  if (only) taken = log.giveDeflated();
  std::vector<std::uint8_t> const& deflated = only ? taken : log.deflated();

  std::size_t constexpr kInfo = 5, kFirstFont = 6;
  std::string resources = "<<";
  bool const translucent = !log.fillAlphas().empty() || !log.strokeAlphas().empty();
  if (translucent) {
    resources += " /ExtGState <<";
    // The names /a and /s with the table's index are the ones the log wrote before its gs
    // operators, so the tables' order must not change.
    for (std::size_t i = 0; i < log.fillAlphas().size(); ++i) {
      resources += " /a" + std::to_string(i) + " << /ca ";
      PdfOpLog::appendNumber(resources, log.fillAlphas()[i]);
      resources += " >>";
    }
    for (std::size_t i = 0; i < log.strokeAlphas().size(); ++i) {
      resources += " /s" + std::to_string(i) + " << /CA ";
      PdfOpLog::appendNumber(resources, log.strokeAlphas()[i]);
      resources += " >>";
    }
    resources += " >>";
  }
  if (!fonts.empty()) {
    resources += " /Font <<";
    // Font 0 begins at object 6, font 1 at 11. The name's index is the face's, as the content's Tf
    // operators use it.
    for (std::size_t i = 0; i < fonts.size(); ++i) resources += " /f" + std::to_string(i) + " " + ref(kFirstFont + 5 * i);
    resources += " >>";
  }
  resources += " >>";

  std::size_t embedded = 0;
  for (auto const& f : fonts) embedded += f->fontFile.size() + f->toUnicode.size() + f->widths.size();
  // The objects around the streams take less than this; the file grows in one allocation.
  std::size_t const around = embedded + resources.size() + 4096;
  // Not needed for the only document, where streamTaken makes the room in the content's own
  // vector.
  if (!only) out.reserve(deflated.size() + around);
  Document doc(out);
  doc.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  doc.object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
  PdfOpLog::appendNumber(page, width);
  page += ' ';
  PdfOpLog::appendNumber(page, height);
  page += "] /Contents 4 0 R /Resources " + resources;
  // Translucent paint is composed in RGB, as on the screen, whatever the output device.
  if (translucent) page += " /Group << /Type /Group /S /Transparency /CS /DeviceRGB >>";
  doc.object(3, page + " >>");
  if (only)
    doc.streamTaken(4, "", std::move(taken), around);
  else
    doc.stream(4, "", deflated);
  doc.object(kInfo, informationDictionary(info));
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    PdfEmbeddedFont const& f = *fonts[i];
    std::size_t const n = kFirstFont + 5 * i;
    doc.object(n, "<< /Type /Font /Subtype /Type0 /BaseFont /" + f.baseFont +
                      " /Encoding /Identity-H /DescendantFonts [" + ref(n + 1) + "] /ToUnicode " + ref(n + 4) + " >>");
    // Identity here and in the encoding above makes a code the glyph's index in the subset, with
    // no table between.
    doc.object(n + 1, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + f.baseFont +
                          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                          " /FontDescriptor " + ref(n + 2) + " /CIDToGIDMap /Identity /W " + f.widths + " >>");
    doc.object(n + 2, "<< /Type /FontDescriptor /FontName /" + f.baseFont + " " + f.descriptor +
                          " /FontFile2 " + ref(n + 3) + " >>");
    // Length1 is the font's size before deflating; Length, added by beginStream, is the size after
    // it.
    doc.stream(n + 3, " /Length1 " + std::to_string(f.fontFileLength), f.fontFile);
    doc.stream(n + 4, "", f.toUnicode);
  }
  doc.finish(kInfo);
  return kDrawOK;
}

}  // namespace zkplatform
