/*
 * Compares, cuts, counts and splits UTF-8 strings, and converts them to MacRoman. Comparing,
 * LeftChars and CharCount work on code points, while the field functions search the bytes for the
 * separator.
 */
#include "zkplatform/textfunctions.h"

#include <QString>

#include "zkplatform/macroman.h"

namespace zkplatform {

namespace {

char32_t foldAscii(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

// One element per code point, so a combining mark counts apart from its letter.
std::u32string characters(const std::string& text) { return QString::fromStdString(text).toStdU32String(); }

}  // namespace

// Only A to Z are folded; other letters compare by code point. A prefix comes first: "ab" against
// "ABC" gives -1.
int CompareText(const std::string& a, const std::string& b) {
  const std::u32string x = characters(a), y = characters(b);
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    const char32_t p = foldAscii(x[i]), q = foldAscii(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

std::string LeftChars(const std::string& text, std::size_t n) {
  return QString::fromStdU32String(characters(text).substr(0, n)).toStdString();
}

std::size_t CharCount(const std::string& text) { return characters(text).size(); }

// Fields count from 1: in "a,b,c", field 2 starts at 2 and ends at 3, giving "b". A field past the
// last gives an empty string, as an empty field does.
std::string NthField(const std::string& text, const std::string& separator, int n) {
  if (n < 1) return {};
  if (separator.empty()) return n == 1 ? text : std::string();
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t next = text.find(separator, start);
    if (next == std::string::npos) return {};
    start = next + separator.size();
  }
  const std::size_t end = text.find(separator, start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int CountFields(const std::string& text, const std::string& separator) {
  // Agrees with NthField, which takes the whole text as field 1.
  if (separator.empty()) return 1;
  int count = 1;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + separator.size()))
    ++count;
  return count;
}

const std::string& EndOfLine() {
  static const std::string kEnd = "\r";
  return kEnd;
}

bool ConvertToMacRoman(const std::string& text, std::string& bytes) {
  bool complete = false;
  // Composed first: a letter and a combining mark have one code where the letter has one.
  bytes = encodeMacRoman(QString::fromStdString(text).normalized(QString::NormalizationForm_C).toStdU16String(), '?',
                         &complete);
  // On failure the caller gets no bytes, not a text with '?' in it.
  if (!complete) bytes.clear();
  return complete;
}

}  // namespace zkplatform
