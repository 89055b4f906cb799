/*
 * Turns the text of a barcode shape into bars for EAN-13, UPC-A, Interleaved 2 of 5, Codabar, Code
 * 39 and Code 128. Each setUpCode method reads mText, adds start, stop and check characters as its
 * symbology needs, looks up the element patterns, lays bars from the rectangle's left edge in
 * units of its own, and lets fitBars stretch them to the rectangle's width. Text and rectangle
 * must therefore be set first. The bars collect in mBars: Code 39 clears it before drawing, the
 * others append. A character without a pattern ends in a zkException thrown by fail.
 */
#include "zkBarcode1D.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

#include "zkAssign.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

// Never returns, which is what lets digitOf and indexIn use their result right after the check.
// The line number comes from the caller and travels in the exception.
[[noreturn]] void fail(unsigned long line, char const* function, char const* property,
                       zkString_v3 const& value)
{
    zkDictionary info;
    info.addProperty(zkString_v3(property), value);
    throw zkException(zkErrorConstants::kBarcodeInvalidCharacter, line, function, __FILE__,
                      info);
}

// EAN/UPC number sets A (odd parity), B (even parity) and C (right half), by digit.
char const* const kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
char const* const kSetB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                               "0111001", "0000101", "0010001", "0001001", "0010111"};
// Each pattern here is the complement of the set A pattern for the same digit, and set B is this
// set read backwards, which gives a quick check on an edited entry.
char const* const kSetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                               "1001110", "1010000", "1000100", "1001000", "1110100"};
// The number set of each left-half digit, chosen by the leading digit.
char const* const kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// Code 39: the 43 data characters in the order of their check values, then the start/stop
// character; each pattern gives its nine elements, bar first, '1' for a wide one.
char const kCode39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
char const* const kCode39Wide[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000",
    "001110000", "000100101", "100100100", "001100100", "100001001", "001001001",
    "101001000", "000011001", "100011000", "001011000", "000001101", "100001100",
    "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110",
    "110000001", "011000001", "111000000", "010010001", "110010000", "011010000",
    "010000101", "110000100", "011000100", "010101000", "010100010", "010001010",
    "000101010", "010010100"};

// Full ASCII: the data characters that stand for each byte 0 to 127.
char const* const kCode39Ascii[128] = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L",
    "$M", "$N", "$O", "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y",
    "$Z", "%A", "%B", "%C", "%D", "%E", " ",  "/A", "/B", "/C", "/D", "/E", "/F",
    "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O", "0",  "1",  "2",  "3",
    "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J", "%V",
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",
    "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",
    "%K", "%L", "%M", "%N", "%O", "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G",
    "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O", "+P", "+Q", "+R", "+S", "+T",
    "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T"};

// Interleaved 2 of 5: the five elements of each digit.
char const* const kI25[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                              "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// The index here selects the row in the width table. E, N, T and * have the same widths as D, B, A
// and C, so either name draws the same bars.
char const kCodabarChars[] = "0123456789ABCDENT$+-*.:/";
double const kCodabar[24][7] = {
    {6.5, 10.4, 6.5, 10.4, 6.5, 24.3, 17.9},  {6.5, 10.4, 6.5, 10.4, 17.9, 24.3, 6.5},
    {6.5, 10.0, 6.5, 24.4, 6.5, 10.0, 18.6},  {17.9, 24.3, 6.5, 10.4, 6.5, 10.4, 6.5},
    {6.5, 10.4, 17.9, 10.4, 6.5, 24.3, 6.5},  {17.9, 10.4, 6.5, 10.4, 6.5, 24.3, 6.5},
    {6.5, 24.3, 6.5, 10.4, 6.5, 10.4, 17.9},  {6.5, 24.3, 6.5, 10.4, 17.9, 10.4, 6.5},
    {6.5, 24.3, 17.9, 10.4, 6.5, 10.4, 6.5},  {18.6, 10.0, 6.5, 24.4, 6.5, 10.0, 6.5},
    {6.5, 8.0, 19.6, 19.4, 6.5, 16.1, 6.5},   {6.5, 16.1, 6.5, 19.4, 6.5, 8.0, 19.6},
    {6.5, 8.0, 6.5, 19.4, 6.5, 16.1, 19.6},   {6.5, 8.0, 6.5, 19.4, 19.6, 16.1, 6.5},
    {6.5, 8.0, 6.5, 19.4, 19.6, 16.1, 6.5},   {6.5, 16.1, 6.5, 19.4, 6.5, 8.0, 19.6},
    {6.5, 8.0, 19.6, 19.4, 6.5, 16.1, 6.5},   {6.5, 10.0, 18.6, 24.4, 6.5, 10.0, 6.5},
    {6.5, 10.1, 17.2, 10.1, 14.9, 10.1, 13.6}, {6.5, 10.0, 6.5, 24.4, 18.6, 10.0, 6.5},
    {6.5, 8.0, 6.5, 19.4, 6.5, 16.1, 19.6},   {13.6, 10.1, 14.9, 10.1, 17.2, 10.1, 6.5},
    {16.7, 9.3, 6.5, 9.3, 16.7, 9.3, 14.7},   {14.7, 9.3, 16.7, 9.3, 6.5, 9.3, 16.7}};
// Table widths are divided by this, so setUpCode_Codabar works in units of the narrow bar. The gap
// below is added as it stands and is already in those units.
double const kCodabarUnit = 6.5;
double const kCodabarGap = 1.6;

// Code 128: the six element widths of the values 0 to 106 (106 is the stop pattern without
// its final bar).
char const* const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312",
    "132212", "221213", "221312", "231212", "112232", "122132", "122231", "113222",
    "123122", "123221", "223211", "221132", "221231", "213212", "223112", "312131",
    "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321",
    "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121",
    "313121", "211331", "231131", "213113", "213311", "213131", "311123", "311321",
    "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224",
    "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",
    "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412",
    "211214", "211232", "233111"};

constexpr unsigned char kCodeC = 99;
constexpr unsigned char kCodeB = 100;
constexpr unsigned char kCodeA = 101;
constexpr unsigned char kStartA = 103;
constexpr unsigned char kStartB = 104;
constexpr unsigned char kStartC = 105;
constexpr unsigned char kStop = 106;
// Has no row in kCode128: getCodeData_128 answers it on its own with a bar of 2 and a space of 1,
// which completes the stop pattern.
constexpr unsigned char kFinalBar = 107;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Set A holds bytes 0 to 95 and set B 32 to 126, so 127 and above belong to neither.
bool inSetA(unsigned char c) { return c <= 95; }
bool inSetB(unsigned char c) { return c >= 32 && c <= 126; }

int digitOf(char c, unsigned long line, char const* function)
{
    if (!isDigit(c))
        fail(line, function, "char", zkString_v3(c));
    return c - '0';
}

// The position of c in a table's characters.
long indexIn(char const* chars, char c, unsigned long line, char const* function)
{
    // strchr also matches the terminating zero, which would give an index past the last pattern,
    // so a zero byte counts as not found.
    char const* const at = c == '\0' ? nullptr : std::strchr(chars, c);
    if (at == nullptr)
        fail(line, function, "char", zkString_v3(c));
    return at - chars;
}

char const* code39Pattern(char c, unsigned long line, char const* function)
{
    return kCode39Wide[indexIn(kCode39Chars, c, line, function)];
}

// Spells out alternating bars and spaces as 1 and 0 modules, the first element being a bar. With
// wide = 2 the elements 000110100 become 101001101101, 12 modules; with wide = 3 they take 15.
std::string modulesOf(char const* elements, int wide)
{
    std::string out;
    for (int i = 0; elements[i] != '\0'; ++i)
        out.append(elements[i] == '1' ? static_cast<std::size_t>(wide) : 1u,
                   i % 2 == 0 ? '1' : '0');
    return out;
}

// The length of the run of digits that starts at from.
std::size_t digitRun(std::string const& text, std::size_t from)
{
    std::size_t n = 0;
    while (from + n < text.size() && isDigit(text[from + n]))
        ++n;
    return n;
}

} // namespace

zkBarcode1D::zkBarcode1D(zkAssign* statement)
    : zkPlaceholderShape(statement->getUserSettings()), mType(kTypeCode39), mCodabarStart('A'),
      mCodabarStop('A'), mCode39Extended(true), mCode39Checksum(false), mCode39Wide(true)
{
    const long o = statement->getArgumentOffset();
    assignRect(statement, o + 1);
    mType = statement->getShort(o + 5, 1);
}

// The bars are copied as they stand, so the copy has them without another setUpCode call. The base
// constructor receives just the settings, hence the setRect in the body.
zkBarcode1D::zkBarcode1D(const zkBarcode1D* other)
    : zkPlaceholderShape(other->getUserSettings()), mType(other->mType), mText(other->mText),
      mBars(other->mBars), mCodabarStart(other->mCodabarStart), mCodabarStop(other->mCodabarStop),
      mCode39Extended(other->mCode39Extended), mCode39Checksum(other->mCode39Checksum),
      mCode39Wide(other->mCode39Wide)
{
    setRect(other->getRect());
}

zkBarcode1D::~zkBarcode1D() = default;

short zkBarcode1D::getID() const { return static_cast<short>(kBarcode1D); }

void zkBarcode1D::scaleBars(double sx, double sy)
{
    for (zkRect2D& bar : mBars)
        bar.scale(sx, sy);
}

// Top and height are read from the rectangle at the time of the call, so a bar spans the height
// the rectangle has then.
void zkBarcode1D::addBar(double x, double width)
{
    mBars.emplace_back(x, getRect().getTop(), width, getRect().getHeight());
}

// Each dark module becomes a bar of width 1, even where several touch: 1101 gives three bars at
// offsets 0, 1 and 3. setUpCode_39 relies on this when it takes the first bar's width as the
// module width. The answer is the position after the last module, light ones included.
double zkBarcode1D::addModuleBars(std::string const& modules)
{
    double x = getRect().getLeft();
    for (char m : modules) {
        if (m == '1')
            addBar(x, 1.0);
        x += 1.0;
    }
    return x;
}

// Positions are mapped from the left edge, not scaled about each bar's centre, so the
// spaces scale with the bars and the symbol fills the rectangle from its left edge.
void zkBarcode1D::fitBars(std::size_t first, double end)
{
    // With 95 modules in a rectangle 190 wide, f is 2 and a bar at offset 3 moves to offset 6.
    // Bars before first keep their place, and an extent of zero or less changes nothing, which
    // avoids the division.
    double const left = getRect().getLeft();
    double const extent = end - left;
    if (extent <= 0.0)
        return;
    double const f = getRect().getWidth() / extent;
    for (std::size_t i = first; i < mBars.size(); ++i) {
        zkRect2D& bar = mBars[i];
        bar.set(left + (bar.getLeft() - left) * f, bar.getTop(), bar.getWidth() * f,
                bar.getHeight());
    }
}

// length is one more than the number of digits kept from the end of the text: 13 keeps 12 and
// appends a check digit, 14 keeps 13 and verifies the last, 12 keeps 11 and puts a 0 in front. The
// text 03600029145 with length 12 becomes 003600029145 and gets the check digit 2.
void zkBarcode1D::setUpCode_EAN13(long length)
{
    if (length <= 0)
        throw std::out_of_range("zkBarcode1D::setUpCode_EAN13: length");
    // The zeros in front let a short or empty text still supply up to 13 digits, so the substr
    // below stays in range for those lengths.
    std::string digits = std::string(13, '0') + mText.getStringSTL();
    digits = digits.substr(digits.size() - static_cast<std::size_t>(length - 1));
    if (length == 12)
        digits.insert(digits.begin(), '0');
    if (digits.size() == 12)
        digits += static_cast<char>('0' + getCheckDigit(digits));
    else
        testCheckDigit(digits);
    // The leading digit has no bars of its own: it shows in the mix of sets A and B among the next
    // six digits. With the guards the symbol has 3 + 42 + 5 + 42 + 3 = 95 modules.
    std::string const parity = getParity(digits.at(0));
    std::string modules = "101";
    for (std::size_t i = 1; i <= 6; ++i)
        modules += parity[i - 1] == 'A' ? getCodeA(digits.at(i)) : getCodeB(digits.at(i));
    modules += "01010";
    for (std::size_t i = 7; i <= 12; ++i)
        modules += getCodeC(digits.at(i));
    modules += "101";
    std::size_t const first = mBars.size();
    fitBars(first, addModuleBars(modules));
}

// UPC-A is drawn as EAN-13 with a leading 0, whose parity row uses set A for all six left digits.
void zkBarcode1D::setUpCode_UPCA() { setUpCode_EAN13(12); }

void zkBarcode1D::setUpCode_i25()
{
    std::string text = mText.getStringSTL();
    if (text.empty())
        return;
    // Digits are drawn in pairs, the first as five bars and the second as the spaces after them,
    // so an odd count needs a leading zero: 123 becomes 0123.
    if (text.size() % 2 == 1)
        text.insert(text.begin(), '0');
    std::string const framed = "AA" + text + "ZA";
    std::size_t const first = mBars.size();
    double x = getRect().getLeft();
    for (std::size_t p = 0; p + 1 < framed.size(); p += 2) {
        std::string const bars = getCodeData_i25(framed[p]);
        std::string const spaces = getCodeData_i25(framed[p + 1]);
        for (std::size_t e = 0; e < bars.size(); ++e) {
            // A wide element is three times a narrow one; the absolute size does not matter, since
            // fitBars rescales.
            double const bar = bars[e] == 'w' ? 1.0 : 1.0 / 3.0;
            addBar(x, bar);
            x += bar + (spaces.at(e) == 'w' ? 1.0 : 1.0 / 3.0);
        }
    }
    fitBars(first, x);
}

void zkBarcode1D::setUpCode_Codabar()
{
    // The start and stop characters are folded to upper case together with the text. An empty text
    // still draws these two.
    std::string text = mCodabarStart + mText.getStringSTL() + mCodabarStop;
    toUpperCase(text);
    std::size_t const first = mBars.size();
    double x = getRect().getLeft();
    for (char c : text) {
        std::vector<double> const widths = getCodeData_Codabar(c);
        for (std::size_t e = 0; e < widths.size(); ++e) {
            double const w = widths[e] / kCodabarUnit;
            if (e % 2 == 0)
                addBar(x, w);
            x += w;
        }
        // The gap follows the last character as well and counts towards the extent, so the final
        // bar ends short of the right edge.
        x += kCodabarGap;
    }
    fitBars(first, x);
}

std::string zkBarcode1D::getCode39Modules(std::string const& text, std::string const& gap) const
{
    std::string modules;
    for (char c : text)
        modules += (mCode39Wide ? getCodeData_39Wide(c) : getCodeData_39(c)) + gap;
    return modules;
}

// Extended mode spells each byte with one or two data characters, which preserves lower case;
// plain mode folds to upper case and rejects what has no pattern. An empty text returns before
// mBars is cleared, so earlier bars stay.
void zkBarcode1D::setUpCode_39()
{
    std::string text = mText.getStringSTL();
    if (text.empty())
        return;
    if (mCode39Extended) {
        text = encodeCode39Extended(text);
    } else {
        toUpperCase(text);
        verifyCodeChars(text);
    }
    // The check character covers the characters actually drawn, so it comes after the expansion.
    // It must also come before the framing, because * has no check value and getChecksum_39 would
    // throw.
    if (mCode39Checksum)
        text += getChecksum_39(text);
    text = "*" + text + "*";
    // A wide symbol gets two light modules between its characters.
    for (std::string const gap : {"0", "00"}) {
        mBars.clear();
        // The first pass uses one light module between characters. If a module then comes out
        // wider than 0.29, the bars are dropped and laid again with two.
        fitBars(0, addModuleBars(getCode39Modules(text, gap)));
        if (mBars.empty() || mBars.front().getWidth() <= 0.29)
            break;
    }
}

// Splits the text into runs of code sets C, A and B, then appends check, stop and final bar
// values. The text must not be empty. For A12345 the result is start A, 33, code C, 12, 34, code
// A, 21, followed by the check value 4, the stop and the final bar.
std::vector<unsigned char> zkBarcode1D::getValues_128(std::string const& text) const
{
    std::vector<unsigned char> values;
    std::vector<bool> a(text.size()), b(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto const c = static_cast<unsigned char>(text[i]);
        a[i] = inSetA(c);
        b[i] = inSetB(c);
        // No code set holds it: no run could ever take it.
        if (!a[i] && !b[i])
            fail(__LINE__, "setUpCode_128", "char", zkString_v3(text[i]));
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Marks the start of the next run of four or more digits as unfit for A and B, so that the
        // counts below stop there and set C takes over. A run that begins at pos itself is taken
        // by the digit branch first.
        for (std::size_t i = pos; i < text.size(); ++i)
            if (digitRun(text, i) >= 4) {
                a[i] = b[i] = false;
                break;
            }
        std::size_t const digits = digitRun(text, pos);
        if (digits >= 4) {
            values.push_back(values.empty() ? kStartC : kCodeC);
            // Set C stores two digits in one value, so an odd last digit is left for the next
            // turn, which handles it in set A or B.
            std::size_t const n = digits - digits % 2;
            for (std::size_t i = pos; i < pos + n; i += 2)
                values.push_back(static_cast<unsigned char>((text[i] - '0') * 10 + text[i + 1] - '0'));
            pos += n;
            continue;
        }
        std::size_t nA = 0, nB = 0;
        while (pos + nA < text.size() && a[pos + nA])
            ++nA;
        while (pos + nB < text.size() && b[pos + nB])
            ++nB;
        // The set that reaches further wins, and a tie goes to A. At least one byte is taken here:
        // each byte belongs to A or B, and the marked position can only be at pos when the digit
        // branch applies.
        bool const setA = nA >= nB;
        values.push_back(setA ? (values.empty() ? kStartA : kCodeA)
                              : (values.empty() ? kStartB : kCodeB));
        for (std::size_t i = pos; i < pos + (setA ? nA : nB); ++i) {
            auto const c = static_cast<unsigned char>(text[i]);
            // Set A places the control bytes after its printable ones: a tab, byte 9, becomes 73,
            // while the letter A becomes 33 in both sets.
            values.push_back(static_cast<unsigned char>(setA ? (c < 32 ? c + 64 : c - 32) : c - 32));
        }
        pos += setA ? nA : nB;
    }
    // The start value has weight 1, and so has the value after it; from there the weight rises by
    // one each time. Stop and final bar are appended afterwards because they are not part of the
    // sum.
    unsigned long sum = values.front();
    for (std::size_t i = 1; i < values.size(); ++i)
        sum += values[i] * i;
    values.push_back(static_cast<unsigned char>(sum % 103));
    values.push_back(kStop);
    values.push_back(kFinalBar);
    return values;
}

void zkBarcode1D::setUpCode_128()
{
    std::string const text = mText.getStringSTL();
    if (text.empty())
        return;
    std::vector<unsigned char> const values = getValues_128(text);
    // Each value takes 11 modules except the final bar entry with 3, so the total is 11 * n - 8
    // and m makes the symbol one unit wide. The text 1234 has 6 values and 58 modules.
    double const m = 1.0 / (11.0 * static_cast<double>(values.size()) - 8.0);
    std::size_t const first = mBars.size();
    double x = getRect().getLeft();
    for (unsigned char v : values) {
        std::vector<int32_t> const widths = getCodeData_128(static_cast<char>(v));
        for (std::size_t e = 0; e < widths.size(); e += 2) {
            addBar(x, widths[e] * m);
            x += widths[e] * m;
            if (e + 1 < widths.size())
                x += widths[e + 1] * m;
        }
    }
    fitBars(first, x);
}

std::string zkBarcode1D::encodeCode39Extended(std::string const& text) const
{
    std::string out;
    for (char c : text) {
        auto const byte = static_cast<unsigned char>(c);
        // The pattern table covers bytes 0 to 127. The comparison needs the unsigned value, as a
        // plain char may be negative.
        if (byte >= 128)
            fail(843, "encodeCode39Extended", "char", zkString_v3(c));
        out += kCode39Ascii[byte];
    }
    return out;
}

// The * has a pattern but is refused in the data, since it is the start and stop character that
// setUpCode_39 puts around the text.
void zkBarcode1D::verifyCodeChars(std::string const& text) const
{
    for (char c : text)
        if (c == '\0' || c == '*' || std::string(kCode39Chars).find(c) == std::string::npos)
            fail(878, "verifyCodeChars", "codeChars", zkString_v3(c));
}

// Sums the positions of the characters among the 43 data characters and answers the one at the sum
// modulo 43. For +A the sum is 41 + 10 = 51, which leaves 8 and gives the character 8.
char zkBarcode1D::getChecksum_39(std::string const& text) const
{
    std::string const alphabet(kCode39Chars, 43);
    std::size_t sum = 0;
    for (char c : text) {
        std::size_t const v = alphabet.find(c);
        if (v == std::string::npos)
            fail(913, "getChecksum_39", "codeChars", zkString_v3(c));
        sum += v;
    }
    return alphabet[sum % 43];
}

int32_t zkBarcode1D::getChecksum_128(std::string const& text) const
{
    // Bytes count unsigned: a byte of 128 or more would otherwise lower the sum.
    uint32_t sum = static_cast<unsigned char>(text.at(0));
    for (std::size_t i = 1; i < text.size(); ++i)
        sum += static_cast<unsigned char>(text[i]) * static_cast<uint32_t>(i);
    return static_cast<int32_t>(sum % 103);
}

// Weights the first 12 digits 1, 3, 1, 3 and so on from the left. The outer modulus turns a result
// of 10 into 0 when the sum is already a multiple of ten. Fewer than 12 characters make at()
// throw.
uint32_t zkBarcode1D::getCheckDigit(std::string const& text) const
{
    uint32_t sum = 0;
    for (std::size_t i = 0; i < 12; ++i)
        sum += static_cast<uint32_t>(text.at(i) - '0') * (i % 2 == 0 ? 1u : 3u);
    return (10 - sum % 10) % 10;
}

void zkBarcode1D::testCheckDigit(std::string const& text) const
{
    if (text.size() < 13)
        throw std::out_of_range("zkBarcode1D::testCheckDigit: text");
    // The check digit itself enters with weight 1, so a matching number sums to a multiple of ten:
    // 0036000291452 gives 58 + 2 = 60.
    uint32_t sum = 0;
    for (std::size_t i = 0; i < 13; ++i)
        sum += static_cast<uint32_t>(text[i] - '0') * (i % 2 == 0 || i == 12 ? 1u : 3u);
    if (sum % 10 != 0)
        fail(1441, "testCheckDigit", "codeChars", zkString_v3(text));
}

void zkBarcode1D::toUpperCase(std::string& text) const
{
    // The cast to unsigned char is required, since std::toupper is undefined for negative values
    // other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Maps each character found in from to the one at the same index in to and leaves others alone. A
// replaced character is not looked up again, so from ab and to ba swap the two letters. at()
// throws if to is too short.
std::string zkBarcode1D::translate(std::string const& text, std::string const& from,
                                   std::string const& to) const
{
    std::string out = text;
    for (char& c : out) {
        std::size_t const j = from.find(c);
        if (j != std::string::npos)
            c = to.at(j);
    }
    return out;
}

std::string zkBarcode1D::getCodeA(char c) const { return kSetA[digitOf(c, 1329, "getCodeA")]; }
std::string zkBarcode1D::getCodeB(char c) const { return kSetB[digitOf(c, 1355, "getCodeB")]; }
std::string zkBarcode1D::getCodeC(char c) const { return kSetC[digitOf(c, 1381, "getCodeC")]; }
std::string zkBarcode1D::getParity(char c) const { return kParity[digitOf(c, 1407, "getParity")]; }

std::string zkBarcode1D::getCodeData_39(char c) const
{
    return modulesOf(code39Pattern(c, 635, "getCodeData_39"), 2);
}

std::string zkBarcode1D::getCodeData_39Wide(char c) const
{
    return modulesOf(code39Pattern(c, 695, "getCodeData_39Wide"), 3);
}

std::string zkBarcode1D::getCodeData_i25(char c) const
{
    if (c == 'A')
        return "nn";
    if (c == 'Z')
        return "wn";
    return kI25[digitOf(c, 492, "getCodeData_i25")];
}

std::vector<double> zkBarcode1D::getCodeData_Codabar(char c) const
{
    double const* const w = kCodabar[indexIn(kCodabarChars, c, 409, "getCodeData_Codabar")];
    return std::vector<double>(w, w + 7);
}

std::vector<int32_t> zkBarcode1D::getCodeData_128(char value) const
{
    // Going through unsigned char sends a negative char to the range test instead of a negative
    // index. The final bar value lies above kStop and so has to be answered before that test.
    auto const v = static_cast<unsigned char>(value);
    if (v == kFinalBar)
        return {2, 1};
    if (v > kStop)
        throw std::out_of_range("zkBarcode1D::getCodeData_128: value");
    std::vector<int32_t> widths;
    for (char const* p = kCode128[v]; *p != '\0'; ++p)
        widths.push_back(*p - '0');
    return widths;
}

} // namespace zkGRAPH
