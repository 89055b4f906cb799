#ifndef ZKCHARUTILS_H
#define ZKCHARUTILS_H

namespace zkGRAPH {

// Classification of single wide characters for the v40 readers. The tests are
// ASCII-only on purpose: the scripts' syntax is ASCII, whatever the text holds.
class zkCharUtils {
public:
    static constexpr wchar_t kTab = 0x09;
    static constexpr wchar_t kVerticalTab = 0x0B;
    static constexpr wchar_t kSpace = 0x20;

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

    // The 95 printable ASCII characters; entry c - 0x20 is c (plus a terminator).
    static constexpr char kAsciiChars[96] =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~";

    static bool isWhiteSpace(wchar_t c);
    static bool isLineBreak(wchar_t c);
    static bool isAlphaNum(wchar_t c);
    static bool isLetter(wchar_t c);
    static bool isDigit(wchar_t c);
};

} // namespace zkGRAPH

#endif
