#include "Text.h"

#include "FunctionGroups.h"

namespace catalogue {

namespace {

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Continuation bytes of a UTF-8 sequence start no character.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if (startsCharacter(c)) ++count;
  return count;
}

std::size_t byteOffsetOfCharacter(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (startsCharacter(text[i])) {
      if (seen == count) return i;
      ++seen;
    }
  }
  return text.size();
}

std::string_view functionKeyOf(std::string_view displayText) {
  const std::size_t characters = characterCount(displayText);
  if (characters < 2) return {};
  return displayText.substr(0, byteOffsetOfCharacter(displayText, characters - 2));
}

}  // namespace catalogue
