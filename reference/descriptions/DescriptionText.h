#pragma once
// Inside the module: a text made of paragraphs, each of one or more lines.
#include <zkplatform/textfunctions.h>

#include <initializer_list>
#include <string>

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

}  // namespace Descriptions
