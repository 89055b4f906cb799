#ifndef ZKCHARUTILS_H
#define ZKCHARUTILS_H

namespace zkGRAPH {

// Classification of single wide characters for the v40 readers. The tests are
// ASCII-only on purpose: the scripts' syntax is ASCII, whatever the text holds.
class zkCharUtils {
public:
    zkCharUtils() = delete;

    static constexpr wchar_t kTab = 0x09;
    static constexpr wchar_t kLineFeed = 0x0A;
    static constexpr wchar_t kVerticalTab = 0x0B;
    static constexpr wchar_t kFormFeed = 0x0C;
    static constexpr wchar_t kCarriageReturn = 0x0D;
    static constexpr wchar_t kSpace = 0x20;
    static constexpr wchar_t kExclam = 33;
    static constexpr wchar_t kDoubleQuote = 34;
    static constexpr wchar_t kAmpersand = 38;
    static constexpr wchar_t kSingleQuote = 39;
    static constexpr wchar_t kParenLeft = 40;
    static constexpr wchar_t kParenRight = 41;
    static constexpr wchar_t kHyphen = 45;
    static constexpr wchar_t kPeriod = 46;
    static constexpr wchar_t kFraction = 47; // the slash
    static constexpr wchar_t kColon = 58;
    static constexpr wchar_t kSemicolon = 59;
    static constexpr wchar_t kLess = 60;
    static constexpr wchar_t kEqual = 61;
    static constexpr wchar_t kGreater = 62;
    static constexpr wchar_t kQuestion = 63;
    static constexpr wchar_t kA = 65;
    static constexpr wchar_t kB = 66;
    static constexpr wchar_t kC = 67;
    static constexpr wchar_t kD = 68;
    static constexpr wchar_t kE = 69;
    static constexpr wchar_t kF = 70;
    static constexpr wchar_t kG = 71;
    static constexpr wchar_t kH = 72;
    static constexpr wchar_t kI = 73;
    static constexpr wchar_t kJ = 74;
    static constexpr wchar_t kK = 75;
    static constexpr wchar_t kL = 76;
    static constexpr wchar_t kM = 77;
    static constexpr wchar_t kN = 78;
    static constexpr wchar_t kO = 79;
    static constexpr wchar_t kP = 80;
    static constexpr wchar_t kQ = 81;
    static constexpr wchar_t kR = 82;
    static constexpr wchar_t kS = 83;
    static constexpr wchar_t kT = 84;
    static constexpr wchar_t kU = 85;
    static constexpr wchar_t kV = 86;
    static constexpr wchar_t kW = 87;
    static constexpr wchar_t kX = 88;
    static constexpr wchar_t kY = 89;
    static constexpr wchar_t kZ = 90;
    static constexpr wchar_t kBracketLeft = 91;
    static constexpr wchar_t kBackSlash = 92;
    static constexpr wchar_t kBracketRight = 93;
    static constexpr wchar_t kUnderscore = 95;
    static constexpr wchar_t ka = 97;
    static constexpr wchar_t kb = 98;
    static constexpr wchar_t kc = 99;
    static constexpr wchar_t kd = 100;
    static constexpr wchar_t ke = 101;
    static constexpr wchar_t kf = 102;
    static constexpr wchar_t kg = 103;
    static constexpr wchar_t kh = 104;
    static constexpr wchar_t ki = 105;
    static constexpr wchar_t kj = 106;
    static constexpr wchar_t kk = 107;
    static constexpr wchar_t kl = 108;
    static constexpr wchar_t km = 109;
    static constexpr wchar_t kn = 110;
    static constexpr wchar_t ko = 111;
    static constexpr wchar_t kp = 112;
    static constexpr wchar_t kq = 113;
    static constexpr wchar_t kr = 114;
    static constexpr wchar_t ks = 115;
    static constexpr wchar_t kt = 116;
    static constexpr wchar_t ku = 117;
    static constexpr wchar_t kv = 118;
    static constexpr wchar_t kw = 119;
    static constexpr wchar_t kx = 120;
    static constexpr wchar_t ky = 121;
    static constexpr wchar_t kz = 122;
    static constexpr wchar_t kNextLine = 0x0085;
    static constexpr wchar_t kEllipsis = 0x2026;
    static constexpr wchar_t kLineSeparator = 0x2028;
    static constexpr wchar_t kParagraphSeparator = 0x2029;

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
    static constexpr char kUpperCaseChars[27] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr char kLowerCaseChars[27] = "abcdefghijklmnopqrstuvwxyz";
    static constexpr char kDigits[11] = "0123456789";

    static bool isWhiteSpace(wchar_t c);
    static bool isLineBreak(wchar_t c);
    static bool isAlphaNum(wchar_t c);
    static bool isLetter(wchar_t c);
    static bool isDigit(wchar_t c);
    static bool isUpper(wchar_t c);
    static bool isLower(wchar_t c);
    static bool isHexDigit(wchar_t c);
    // Space and tab only: unlike the old character classes, the no-break space is
    // not a space here.
    static bool isSpace(wchar_t c);
    static bool isWordBreak(wchar_t c);
    // ASCII letters only: the engine sets no locale, and mapping beyond ASCII
    // would depend on the machine.
    static wchar_t toUpper(wchar_t c);
    static wchar_t toLower(wchar_t c);
};

} // namespace zkGRAPH

#endif
