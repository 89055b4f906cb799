#pragma once
// The shape of a description text: its lines and paragraphs, split at the layer's line end.
#include <zkplatform/textfunctions.h>

#include <string>
#include <vector>

// Every line of a text, the empty ones between paragraphs included.
inline std::vector<std::string> linesOf(const std::string& text) {
  const std::string& end = zkplatform::EndOfLine();
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(end, start);
    lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return lines;
    start = at + end.size();
  }
}

// The text's characters, decoded from UTF-8.
inline std::u32string codePoints(const std::string& text) {
  std::u32string codes;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    char32_t code = n == 1 ? c : c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    codes += code;
    i += n;
  }
  return codes;
}

inline std::vector<std::vector<std::string>> paragraphsOf(const std::string& text) {
  const std::string& end = zkplatform::EndOfLine();
  std::vector<std::vector<std::string>> paragraphs(1);
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(end, start);
    const std::string line = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (line.empty())
      paragraphs.emplace_back();
    else
      paragraphs.back().push_back(line);
    if (at == std::string::npos) break;
    start = at + end.size();
  }
  return paragraphs;
}

// Paragraphs and non-empty lines; a text that begins or ends with a line end, or holds three in
// a row, shows as an empty paragraph.
struct Shape {
  std::size_t paragraphs = 0, lines = 0;
  bool wellFormed = true;
  bool operator==(const Shape& other) const = default;
};

inline Shape shapeOf(const std::string& text) {
  Shape shape;
  for (const auto& paragraph : paragraphsOf(text)) {
    if (paragraph.empty()) shape.wellFormed = false;
    ++shape.paragraphs;
    shape.lines += paragraph.size();
  }
  return shape;
}
