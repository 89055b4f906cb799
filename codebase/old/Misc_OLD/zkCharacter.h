#ifndef ZKCHARACTER_H
#define ZKCHARACTER_H

// Character classes of the old generation. Every test is ASCII-only and ignores the
// locale: the chart-script language is defined on ASCII, and a script must read the
// same on every machine.
class zkCharacter {
public:
    zkCharacter() = delete;

    static constexpr wchar_t kClassName[] = L"zkCharacter";

    static constexpr wchar_t kSpace = 32;
    static constexpr wchar_t kTab = 9;
    static constexpr wchar_t kNewLine = 10;
    static constexpr wchar_t kVerticalTab = 11;
    static constexpr wchar_t kCarriageReturn = 13;
    static constexpr wchar_t kDoubleQuote = 34;
    static constexpr wchar_t kBackSlash = 92;
    // Scripts come from a Mac host, where the carriage return ends a line.
    static constexpr wchar_t kLineBreak = 13;
    static constexpr wchar_t kNoBreakSpace = 160;
    static constexpr wchar_t kEllipsis = 0x2026;
    static constexpr wchar_t kCurlyQuotesEnglish1Open = 0x2018;
    static constexpr wchar_t kCurlyQuotesEnglish1Close = 0x2019;
    static constexpr wchar_t kCurlyQuotesEnglish2Open = 0x201C;
    static constexpr wchar_t kCurlyQuotesEnglish2Close = 0x201D;
    static constexpr wchar_t kCurlyQuotesEnglish3Open = 0x201D;
    static constexpr wchar_t kCurlyQuotesEnglish3Close = 0x201D;
    static constexpr wchar_t kCurlyQuotesGerman1Open = 0x201C;
    static constexpr wchar_t kCurlyQuotesGerman1Close = 0x201C;
    static constexpr wchar_t kCurlyQuotesGerman2Open = 0x201E;
    static constexpr wchar_t kCurlyQuotesGerman2Close = 0x201C;

    static bool isLetter(wchar_t c);
    static bool isUpper(wchar_t c);
    static bool isLower(wchar_t c);
    static bool isDigit(wchar_t c);
    static bool isHexDigit(wchar_t c);
    static bool isSpace(wchar_t c);
    static bool isLineBreak(wchar_t c);
    static bool isWordBreak(wchar_t c);
    static bool isAlphaNum(wchar_t c);

    // ASCII case mapping; every other character comes back unchanged, whole.
    static wchar_t toLower(wchar_t c);
    static wchar_t toUpper(wchar_t c);

    static void dump();
};

#endif
