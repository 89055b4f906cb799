#pragma once
// The shape of a description text: its paragraphs and the lines of each, split at the layer's
// line end.
#include <zkplatform/textfunctions.h>

#include <string>
#include <vector>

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
