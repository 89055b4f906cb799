#include "pdf_shown_codes.h"

#include <set>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "capped_sink.h"
#include "pdf_bounds.h"
#include "pdf_dictionaries.h"

namespace zkplatform {
namespace {

using Content = std::vector<unsigned char>;

bool isWhite(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool isDelimiter(unsigned char c) { return std::string_view("()<>[]{}/%").find(char(c)) != std::string_view::npos; }

int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void addString(Content const& s, ShownCodes& shown) {
  for (unsigned char c : s) shown.bytes.set(c);
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) shown.pairs[std::size_t(s[i]) << 8 | s[i + 1]] = true;
}

// A literal string from its "(" at `i`, its escapes read; `i` left past its ")".
Content literal(Content const& c, std::size_t& i) {
  Content s;
  int depth = 1;
  for (++i; i < c.size(); ++i) {
    unsigned char ch = c[i];
    if (ch == '\\' && i + 1 < c.size()) {
      ch = c[++i];
      if (ch >= '0' && ch <= '7') {
        unsigned value = 0;
        for (int digits = 0; digits < 3 && i < c.size() && c[i] >= '0' && c[i] <= '7'; ++digits, ++i)
          value = value * 8 + unsigned(c[i] - '0');
        --i;
        s.push_back((unsigned char)(value & 0xff));
      } else if (ch == '\r' || ch == '\n') {  // a line's end continues the string
        if (ch == '\r' && i + 1 < c.size() && c[i + 1] == '\n') ++i;
      } else {
        static std::string_view const kEscaped = "nrtbf", kMeant = "\n\r\t\b\f";
        std::size_t const at = kEscaped.find(char(ch));
        s.push_back(at == std::string_view::npos ? ch : (unsigned char)kMeant[at]);
      }
    } else if (ch == '(') {
      ++depth;
      s.push_back(ch);
    } else if (ch == ')') {
      if (--depth == 0) {
        ++i;
        return s;
      }
      s.push_back(ch);
    } else {
      s.push_back(ch);
    }
  }
  return s;
}

// A hexadecimal string from its "<" at `i`; `i` left past its ">".
Content hexadecimal(Content const& c, std::size_t& i) {
  Content s;
  int high = -1;
  for (++i; i < c.size() && c[i] != '>'; ++i) {
    int const v = hexValue(c[i]);
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      s.push_back((unsigned char)(high << 4 | v));
      high = -1;
    }
  }
  if (high >= 0) s.push_back((unsigned char)(high << 4));
  ++i;
  return s;
}

// An inline image's data from past its "ID" up to the "EI" that ends it (white space either side).
void skipInlineImage(Content const& c, std::size_t& i) {
  for (++i; i + 1 < c.size(); ++i)
    if (c[i] == 'E' && c[i + 1] == 'I' && isWhite(c[i - 1]) && (i + 2 == c.size() || isWhite(c[i + 2]))) {
      i += 2;
      return;
    }
  i = c.size();
}

class ContentReader {
public:
  explicit ContentReader(QPDF& pdf) : mPdf(pdf) { mShown.pairs.assign(0x10000, false); }

  ShownCodes read() {
    for (QPDFObjectHandle page : mPdf.getAllPages()) {
      QPDFObjectHandle contents = page.getKey("/Contents");
      if (contents.isArray()) {
        for (QPDFObjectHandle const& part : contents.aitems())
          if (!add(part)) return {};
      } else if (!add(contents)) {
        return {};
      }
    }
    for (QPDFObjectHandle object : mPdf.getAllObjects()) {
      if (object.isStream() && (hasName(object.getDict(), "/Subtype", "/Form") || isTiling(object.getDict())) &&
          !add(object))
        return {};
      bool const within = eachDirectDictionary(object, [this](QPDFObjectHandle dictionary) {
        return addEach(dictionary.getKey("/CharProcs")) && appearances(dictionary.getKey("/AP"));
      });
      if (!within) return {};
    }
    mShown.known = true;
    return std::move(mShown);
  }

private:
  static bool hasName(QPDFObjectHandle dictionary, char const* key, char const* name) {
    QPDFObjectHandle value = dictionary.getKey(key);
    return value.isName() && value.getName() == name;
  }
  static bool isTiling(QPDFObjectHandle dictionary) {
    QPDFObjectHandle type = dictionary.getKey("/PatternType");
    return type.isInteger() && type.getIntValue() == 1;
  }

  // Each stream once; false when the document's content passes the bound.
  bool add(QPDFObjectHandle stream) {
    if (!stream.isStream() || !mSeen.insert(stream.getObjGen()).second) return true;
    CappedSink decoded(kMaxPageContentBytes - mRead, true);
    bool filtered = false;
    stream.pipeStreamData(&decoded, &filtered, 0, qpdf_dl_specialized, true);
    if (decoded.overflowed()) return false;
    mRead += decoded.count();
    addShownCodes(decoded.bytes(), mShown);
    return true;
  }
  bool addEach(QPDFObjectHandle dictionary) {
    if (!dictionary.isDictionary()) return true;
    for (auto const& entry : dictionary.ditems())
      if (!add(entry.second)) return false;
    return true;
  }
  // Normal, rollover and down: each a stream or a dictionary of them by state.
  bool appearances(QPDFObjectHandle ap) {
    if (!ap.isDictionary()) return true;
    for (char const* kind : {"/N", "/R", "/D"})
      if (!add(ap.getKey(kind)) || !addEach(ap.getKey(kind))) return false;
    return true;
  }

  QPDF& mPdf;
  ShownCodes mShown;
  std::set<QPDFObjGen> mSeen;
  std::uint64_t mRead = 0;
};

}  // namespace

void addShownCodes(Content const& c, ShownCodes& shown) {
  if (shown.pairs.size() != 0x10000) shown.pairs.assign(0x10000, false);
  std::size_t i = 0;
  while (i < c.size()) {
    unsigned char const ch = c[i];
    if (ch == '%') {
      while (i < c.size() && c[i] != '\n' && c[i] != '\r') ++i;
    } else if (ch == '(') {
      addString(literal(c, i), shown);
    } else if (ch == '<' && i + 1 < c.size() && c[i + 1] == '<') {
      i += 2;
    } else if (ch == '<') {
      addString(hexadecimal(c, i), shown);
    } else if (isWhite(ch) || (isDelimiter(ch) && ch != '/')) {
      ++i;
    } else {  // a name, a number or an operator
      std::size_t const start = i;
      for (++i; i < c.size() && !isWhite(c[i]) && !isDelimiter(c[i]);) ++i;
      if (i - start == 2 && c[start] == 'I' && c[start + 1] == 'D') skipInlineImage(c, i);
    }
  }
}

ShownCodes shownCodes(QPDF& pdf) { return ContentReader(pdf).read(); }

}  // namespace zkplatform
