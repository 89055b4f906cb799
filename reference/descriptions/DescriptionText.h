#pragma once
// Inside the module: a text made of paragraphs, each of one or more lines.
#include <zkplatform/textfunctions.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Descriptions {

inline std::string describe(std::initializer_list<std::initializer_list<const char*>> paragraphs) {
  const std::string& lineEnd = zkplatform::EndOfLine();
  std::string text;
  for (const auto& paragraph : paragraphs) {
    if (!text.empty()) text += lineEnd + lineEnd;
    bool first = true;
    for (const char* line : paragraph) {
      if (!first) text += lineEnd;
      text += line;
      first = false;
    }
  }
  return text;
}

// A text of lines, an empty one between blocks, laid out in columns.
inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? zkplatform::EndOfLine() : std::string()) + lines[i];
  return text;
}

// The text filled up with blanks to the column; a longer one keeps one blank after it.
inline std::string padTo(const std::string& text, std::size_t column) {
  return text + std::string(text.size() < column ? column - text.size() : 1, ' ');
}

}  // namespace Descriptions
