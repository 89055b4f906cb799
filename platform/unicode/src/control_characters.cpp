#include "zkplatform/control_characters.h"

#include "zkplatform/characters.h"

#include "outside_bytes.h"

namespace zkplatform {
namespace {

void appendEscape(std::u32string& shown, unsigned code) {
  static char const kDigits[] = "0123456789abcdef";
  shown += U'\\';
  shown += U'x';
  shown += char32_t(kDigits[(code >> 4) & 0xF]);
  shown += char32_t(kDigits[code & 0xF]);
}

}  // namespace

// The drawing's control characters, but the three that lay out a terminal's text.
bool isEscapedControl(char32_t c) { return isControlCharacter(c) && c != U'\t' && c != U'\n' && c != U'\r'; }

std::u32string escapedControls(std::u32string_view text) {
  std::u32string shown;
  shown.reserve(text.size());
  for (char32_t c : text) {
    if (isEscapedControl(c))
      appendEscape(shown, unsigned(c));
    else
      shown += c;
  }
  return shown;
}

// Through the characters-and-stray-bytes form, so that one rule escapes a control character and a
// byte that starts none.
std::string escapedControls(std::string_view bytes) {
  std::u32string shown;
  for (char32_t c : outside_bytes::decoded(bytes)) {
    if (outside_bytes::isStrayByte(c))
      appendEscape(shown, outside_bytes::strayByte(c));
    else if (isEscapedControl(c))
      appendEscape(shown, unsigned(c));
    else
      shown += c;
  }
  return outside_bytes::encoded(shown);
}

}  // namespace zkplatform
