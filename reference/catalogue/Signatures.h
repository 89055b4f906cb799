#pragma once
// The call forms of the documented functions, as the browser's signature area shows them.
#include <array>
#include <string>
#include <string_view>

namespace catalogue {

constexpr int kNumOfFunctions = 160;

// One signature per function, one line each: name, "(", arguments joined by ";", ")".
using SignatureTable = std::array<const char*, kNumOfFunctions>;

extern const SignatureTable englishSignatures;
extern const SignatureTable germanSignatures;

// The signature whose function name (the text before its "(") equals name without regard to
// ASCII letter case; the empty text when there is none.
std::string_view findSignature(const SignatureTable& table, std::string_view name);

// The signature as shown at a width of maxCharsPerLine characters (code points, not bytes):
// broken after the last ";" that fits, continued lines indented to stand under the first
// argument, lines joined by lineEnd. A line with no ";" within the width is cut at the width;
// a remainder that its indentation alone would fill stays one line.
std::string breakSignature(std::string_view text, int maxCharsPerLine, std::string_view lineEnd);

}  // namespace catalogue
