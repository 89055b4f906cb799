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
    // Nowhere to break (or only blanks of the indentation fit): the rest stays one line,
    // since re-indenting it would never make it shorter.
    if (semicolon == std::string::npos) break;
    result.append(remains, 0, semicolon + 1);
    result += lineEnd;
    remains = indent + remains.substr(semicolon + 1);
  }
  result += remains;
  return result;
}

}  // namespace catalogue
