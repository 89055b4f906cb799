#include "Signatures.h"
#include "Text.h"

namespace catalogue {

std::string_view findSignature(const SignatureTable& table, std::string_view name) {
  for (std::string_view signature : table)
    if (equalsIgnoringCase(signature.substr(0, signature.find('(')), name)) return signature;
  return {};
}

std::string breakSignature(std::string_view text, int maxCharsPerLine, std::string_view lineEnd) {
  const std::size_t width = maxCharsPerLine > 0 ? static_cast<std::size_t>(maxCharsPerLine) : 0;
  if (characterCount(text) <= width) return std::string(text);

  const std::size_t parenthesis = text.find('(');
  const std::size_t indentation =
      parenthesis == std::string_view::npos ? 0 : characterCount(text.substr(0, parenthesis + 1));
  const std::string indent(indentation, ' ');

  std::string result;
  std::string remains(text);
  while (characterCount(remains) > width) {
    const std::size_t fits = byteOffsetOfCharacter(remains, width);
    const std::size_t semicolon = fits == 0 ? std::string::npos : remains.rfind(';', fits - 1);
    std::size_t cut = semicolon == std::string::npos ? std::string::npos : semicolon + 1;
    // No ";" within the width: the line is cut at the width, as long as a cut line is
    // longer than the indentation that continues it; otherwise no break would ever shorten
    // the rest, and it stays one line.
    if (cut == std::string::npos) {
      if (indentation >= width) break;
      cut = fits;
    }
    result.append(remains, 0, cut);
    result += lineEnd;
    remains = indent + remains.substr(cut);
  }
  result += remains;
  return result;
}

}  // namespace catalogue
