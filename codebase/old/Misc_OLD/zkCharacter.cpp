/*
 * Classifies and converts single characters by comparing codes, with no state and no table. The
 * letter, digit and case methods all rest on one range test.
 */
#include "zkCharacter.h"

#include "zkLogFile.h"
#include "zkString_v3.h"

#include <cstdint>

namespace {

// Unsigned distance from the first code of the range, so negative and huge values
// never fall inside it.
bool inRange(wchar_t c, wchar_t first, wchar_t last)
{
    // For A to Z the limit is 90 - 65 = 25. Code 90 gives 25 and passes, while 64 wraps round to
    // 4294967295 and fails, so one comparison checks both ends.
    return static_cast<uint32_t>(c) - static_cast<uint32_t>(first)
        <= static_cast<uint32_t>(last) - static_cast<uint32_t>(first);
}

constexpr wchar_t kCaseDistance = L'a' - L'A';

} // namespace

bool zkCharacter::isLetter(wchar_t c) { return isUpper(c) || isLower(c); }
bool zkCharacter::isUpper(wchar_t c) { return inRange(c, L'A', L'Z'); }
bool zkCharacter::isLower(wchar_t c) { return inRange(c, L'a', L'z'); }
bool zkCharacter::isDigit(wchar_t c) { return inRange(c, L'0', L'9'); }

bool zkCharacter::isHexDigit(wchar_t c)
{
    return isDigit(c) || inRange(c, L'a', L'f') || inRange(c, L'A', L'F');
}

// Line ends do not count as spaces, and a no-break space is a space but not a word break.
bool zkCharacter::isSpace(wchar_t c) { return c == kSpace || c == kTab || c == kNoBreakSpace; }
bool zkCharacter::isLineBreak(wchar_t c) { return c == kLineBreak; }
bool zkCharacter::isWordBreak(wchar_t c) { return c == kSpace; }
bool zkCharacter::isAlphaNum(wchar_t c) { return isLetter(c) || isDigit(c); }

// The distance is 97 - 65 = 32, so Q (81) becomes q (113).
wchar_t zkCharacter::toLower(wchar_t c) { return isUpper(c) ? c + kCaseDistance : c; }
wchar_t zkCharacter::toUpper(wchar_t c) { return isLower(c) ? c - kCaseDistance : c; }

void zkCharacter::dump()
{
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(zkLogFile::getNewPath(L"", "zkCharacter"), L"");
    zkLogFile::decreaseIndent();
}
