#include "zkCharUtils.h"

namespace zkGRAPH {

// Form feed is deliberately not white space here.
bool zkCharUtils::isWhiteSpace(wchar_t c)
{
    return c == kSpace || c == kTab || c == kVerticalTab || c == 0x0A || c == 0x0D;
}

// Only the carriage return separates lines in the engine's texts.
bool zkCharUtils::isLineBreak(wchar_t c)
{
    return c == 0x0D;
}

bool zkCharUtils::isAlphaNum(wchar_t c)
{
    return isLetter(c) || isDigit(c);
}

bool zkCharUtils::isLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool zkCharUtils::isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool zkCharUtils::isUpper(wchar_t c)
{
    return c >= L'A' && c <= L'Z';
}

bool zkCharUtils::isLower(wchar_t c)
{
    return c >= L'a' && c <= L'z';
}

bool zkCharUtils::isHexDigit(wchar_t c)
{
    return isDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

bool zkCharUtils::isSpace(wchar_t c)
{
    return c == kSpace || c == kTab;
}

bool zkCharUtils::isWordBreak(wchar_t c)
{
    return c == kSpace;
}

wchar_t zkCharUtils::toUpper(wchar_t c)
{
    return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

wchar_t zkCharUtils::toLower(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

} // namespace zkGRAPH
