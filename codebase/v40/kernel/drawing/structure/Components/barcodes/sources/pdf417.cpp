/*
 * Turns a byte text into a PDF417 symbol, a bitmap held in the caller's record. paintCode drives
 * the work: compact cuts the text into digit, text and byte segments and a Compactor writes them
 * as codewords, then size and correction level are settled, pads and correction codewords are
 * added, and paintBitmap draws the rows. The steps share the pdf417params record, and its
 * codewordCount changes meaning on the way, from the data, to data with pads, to the whole symbol.
 * An encoding error is left in the record and ends the run before a bitmap is allocated.
 */
#include "pdf417.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "zkLogFile.h"
#include "zkString_v3.h"

namespace {

#include "pdf417patterns.inc"

// Besides latching to text, this codeword is the filler paintCode puts between the data and the
// correction codewords.
constexpr int32_t kLatchText = 900;
constexpr int32_t kLatchByte = 901;
constexpr int32_t kLatchByte6 = 924;
constexpr int32_t kLatchNumeric = 902;
constexpr int32_t kShiftByte = 913;

// Text sub-mode values.
constexpr int kToPunctuation = 25;
constexpr int kToLower = 27;   // also the shift to Alpha from Lower
constexpr int kToMixed = 28;   // also the latch to Alpha from Mixed
constexpr int kShiftPunct = 29;  // also the latch to Alpha from Punctuation and the pad

constexpr uint32_t kStartPattern = 0x1fea8;  // 17 modules
constexpr uint32_t kStopPattern = 0x3fa29;   // 18 modules

// The index of a character in these two strings is its value in that sub-mode, so the order must
// not change. Characters found in both, such as the comma at 13, stand at the same index in each.
char const MIXED_SET[] = "0123456789&\r\t,:#-.$/+%*=^";
char const PUNCTUATION_SET[] = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";

// A half-open range of byte offsets into the text: end is the first byte after the segment.
struct Segment {
    char type;  // 'N', 'T' or 'B'
    int32_t start;
    int32_t end;
    int32_t length() const { return end - start; }
};

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isText(unsigned char c) { return (c >= 32 && c <= 126) || c == 13 || c == 10 || c == 9; }

// The maximal runs of text and of non-text bytes of [from, to).
void addPieces(unsigned char const* text, int32_t from, int32_t to, std::vector<Segment>& out)
{
    int32_t i = from;
    while (i < to) {
        bool const t = isText(text[i]);
        int32_t j = i;
        while (j < to && isText(text[j]) == t)
            ++j;
        out.push_back({t ? 'T' : 'B', i, j});
        i = j;
    }
}

// Digit runs of 13 or more become numeric segments; what lies between them goes through addPieces,
// where shorter digit runs count as text. Two letters, 13 digits and a letter give T 0-2, N 2-15
// and T 15-16. An empty text gives no segment.
std::vector<Segment> scan(unsigned char const* text, int32_t length)
{
    std::vector<Segment> segs;
    segs.reserve(20);
    int32_t done = 0, runStart = 0, runLength = 0;
    for (int32_t i = 0; i < length; ++i) {
        if (isDigit(text[i])) {
            if (runLength++ == 0)
                runStart = i;
            continue;
        }
        if (runLength >= 13) {
            addPieces(text, done, runStart, segs);
            segs.push_back({'N', runStart, i});
            done = i;
        }
        runLength = 0;
    }
    // A run that reaches the end of the text meets no closing non-digit in the loop, so it is
    // settled here.
    if (runLength >= 13) {
        addPieces(text, done, runStart, segs);
        segs.push_back({'N', runStart, length});
    } else {
        addPieces(text, done, length, segs);
    }
    return segs;
}

bool isShortByteRun(Segment const& s) { return s.type == 'B' && s.length() == 1; }

// Joins single non-text bytes into the text around them, lets long text take in its
// neighbours and byte runs take in short text.
void merge(std::vector<Segment>& segs)
{
    for (std::size_t k = 0; k < segs.size();) {
        // Inside text a lone byte costs a shift and the byte; as a segment of its own it would
        // cost a byte latch, the byte and a text latch.
        if (isShortByteRun(segs[k]) && k > 0 && k + 1 < segs.size() && segs[k - 1].type == 'T' &&
            segs[k + 1].type == 'T' && segs[k - 1].length() + segs[k + 1].length() >= 3) {
            segs[k - 1].end = segs[k + 1].end;
            segs.erase(segs.begin() + static_cast<long>(k), segs.begin() + static_cast<long>(k) + 2);
            // Starting again from the front lets the lengthened text satisfy the length test for a
            // lone byte that failed it before.
            k = 0;
        } else {
            ++k;
        }
    }
    // An owner grows over the neighbour on each side. A change restarts the scan, because the
    // grown segment may now qualify as an owner or touch new neighbours; each merge removes a
    // segment, so the scan ends.
    auto const absorb = [&segs](auto const& isOwner, auto const& isTaken) {
        for (std::size_t k = 0; k < segs.size();) {
            if (!isOwner(segs[k])) {
                ++k;
                continue;
            }
            bool merged = false;
            if (k > 0 && isTaken(segs[k - 1])) {
                segs[k].start = segs[k - 1].start;
                segs.erase(segs.begin() + static_cast<long>(k) - 1);
                // The erase moved the owner one place down, and k has to follow before the right
                // neighbour is looked up.
                --k;
                merged = true;
            }
            if (k + 1 < segs.size() && isTaken(segs[k + 1])) {
                segs[k].end = segs[k + 1].end;
                segs.erase(segs.begin() + static_cast<long>(k) + 1);
                merged = true;
            }
            k = merged ? 0 : k + 1;
        }
    };
    // Long text goes first, so that a lone byte beside it becomes a shift before the byte runs
    // below can claim it. Neither pass takes a numeric segment.
    absorb([](Segment const& s) { return s.type == 'T' && s.length() >= 5; },
           [](Segment const& s) { return s.type == 'T' || isShortByteRun(s); });
    absorb([](Segment const& s) { return s.type == 'B'; },
           [](Segment const& s) { return s.type == 'B' || (s.type == 'T' && s.length() < 5); });
}

std::vector<Segment> segment(unsigned char const* text, int32_t length)
{
    std::vector<Segment> segs = scan(text, length);
    merge(segs);
    // Digits alone, too few for scan's limit of 13, turn numeric from 8 on. Eight digits take a
    // latch and three codewords, 4 in all, where text needs nine values padded to ten, or 5; with
    // seven digits both need 4.
    if (segs.size() == 1 && segs[0].type == 'T' && segs[0].length() >= 8) {
        bool digits = true;
        for (int32_t i = segs[0].start; i < segs[0].end; ++i)
            digits = digits && isDigit(text[i]);
        if (digits)
            segs[0].type = 'N';
    }
    return segs;
}

// Writes into the codeword list and reports a text that does not fit.
class Compactor {
public:
    explicit Compactor(pdf417params* p) : mP(p) {}

    int32_t count() const { return mCount; }
    bool failed() const { return mP->error != kEncodeOk; }

    // Packs groups of up to 44 digits, 15 codewords for a full group. As in bytes and text, the
    // latch is written before the room is checked: the count is at most 926 at that point and the
    // array has 928 entries, so this one write stays inside.
    void numeric(unsigned char const* digits, int32_t n)
    {
        emit(kLatchNumeric);
        int32_t const rest = n % 44;
        if (!fits(15 * (n / 44) + (rest != 0 ? rest / 3 + 1 : 0)))
            return;
        for (int32_t g = 0; g < n; g += 44) {
            // The leading 1 keeps zeros at the front of the group, which a plain number would
            // lose. The digits 0123 become 10123, which is 11 * 900 + 223 and goes out as 11, 223.
            std::string decimal = "1";
            decimal.append(reinterpret_cast<char const*>(digits) + g,
                           static_cast<std::size_t>(n - g < 44 ? n - g : 44));
            int32_t const words = static_cast<int32_t>(decimal.size() - 1) / 3 + 1;
            std::vector<int32_t> out(static_cast<std::size_t>(words));
            for (int32_t w = words - 1; w >= 0; --w)
                out[static_cast<std::size_t>(w)] = divide(decimal, 900);
            for (int32_t v : out)
                emit(v);
        }
    }

    // Six bytes are read as one big-endian 48-bit number and written as five base-900 digits,
    // enough because 256^6 is below 900^5. Leftover bytes take a codeword each, so 8 bytes need 5
    // + 2 after the latch.
    void bytes(unsigned char const* data, int32_t n)
    {
        // The latch tells a reader whether single bytes follow the groups of six, so this choice
        // must match the split below.
        emit(n % 6 == 0 ? kLatchByte6 : kLatchByte);
        if (!fits(5 * (n / 6) + n % 6))
            return;
        int32_t i = 0;
        for (; i + 6 <= n; i += 6) {
            uint64_t v = 0;
            for (int32_t b = 0; b < 6; ++b)
                v = (v << 8) | data[i + b];
            int32_t out[5];
            for (int w = 4; w >= 0; --w) {
                out[w] = static_cast<int32_t>(v % 900);
                v /= 900;
            }
            for (int32_t w : out)
                emit(w);
        }
        for (; i < n; ++i)
            emit(data[i]);
    }

    void text(unsigned char const* data, int32_t n, bool first);

private:
    void emit(int32_t codeword) { mP->codewords[mCount++] = codeword; }

    // The writers ask once for their full need and then emit exactly that many codewords; emit
    // itself does not check. The limit of 926 leaves two of the 928 entries for the smallest
    // correction level.
    bool fits(int32_t needed)
    {
        if (needed + mCount > kMaxDataCodewords) {
            mP->error = kEncodeTextTooLong;
            return false;
        }
        return true;
    }

    // Divides a decimal text by the divisor in place and answers the remainder.
    static int32_t divide(std::string& decimal, int32_t divisor)
    {
        std::string quotient;
        int32_t remainder = 0;
        // Long division digit by digit. Leading zeros of the quotient are left out, so 10123
        // divided by 900 becomes 11 and the answer is 223.
        for (char c : decimal) {
            remainder = remainder * 10 + (c - '0');
            if (!quotient.empty() || remainder >= divisor)
                quotient += static_cast<char>('0' + remainder / divisor);
            remainder %= divisor;
        }
        decimal = quotient.empty() ? "0" : quotient;
        return remainder;
    }

    pdf417params* mP;
    int32_t mCount = 1;  // entry 0 is the length descriptor
};

enum SubMode { kAlpha, kLower, kMixed, kPunctuation };

// The sub-modes that hold a byte, and its value there. One value serves every flag set, so
// classify may set two flags only where the values agree. A byte with no flag goes through the
// byte shift.
struct TextClass {
    bool alpha = false, lower = false, mixed = false, punct = false;
    int value = 0;
    bool isByte() const { return !alpha && !lower && !mixed && !punct; }
    bool in(SubMode m) const
    {
        return (m == kAlpha && alpha) || (m == kLower && lower) || (m == kMixed && mixed) ||
               (m == kPunctuation && punct);
    }
};

TextClass classify(unsigned char c)
{
    TextClass t;
    if (c >= 'A' && c <= 'Z') {
        t.alpha = true;
        t.value = c - 'A';
    } else if (c >= 'a' && c <= 'z') {
        t.lower = true;
        t.value = c - 'a';
    } else if (c == ' ') {
        t.alpha = t.lower = t.mixed = true;
        t.value = 26;
    } else if (c != 0) {
        // strchr also matches the terminating zero, so a zero byte is kept out by the test above
        // and ends up without a sub-mode.
        char const* const m = std::strchr(MIXED_SET, c);
        char const* const p = std::strchr(PUNCTUATION_SET, c);
        long const mi = m ? m - MIXED_SET : -1;
        long const pi = p ? p - PUNCTUATION_SET : -1;
        if (mi >= 0 && (pi < 0 || pi == mi)) {
            t.mixed = true;
            t.value = static_cast<int>(mi);
        }
        if (pi >= 0 && (mi < 0 || pi == mi)) {
            t.punct = true;
            t.value = static_cast<int>(pi);
        }
    }
    return t;
}

// Tracks the sub-mode a reader will be in and collects values below 30, to be packed in pairs,
// along with byte shifts. A segment that opens the symbol needs no latch, since a reader begins in
// text compaction, Alpha. The text Ab gives 0, 27, 1 and the pad 29, packed as 27 and 59.
void Compactor::text(unsigned char const* data, int32_t n, bool first)
{
    if (!first)
        emit(kLatchText);
    // True when the two bytes after i exist and belong to the sub-mode too: from three in a row a
    // latch is preferred to single shifts.
    auto const nextTwo = [&](int32_t i, bool TextClass::*member) {
        return i + 2 < n && classify(data[i + 1]).*member && classify(data[i + 2]).*member;
    };
    std::vector<int32_t> list;
    list.reserve(static_cast<std::size_t>(2 * n + 2));
    SubMode mode = kAlpha;
    int32_t shifts = 0;
    for (int32_t i = 0; i < n; ++i) {
        TextClass const t = classify(data[i]);
        if (t.in(mode)) {
            list.push_back(t.value);
            continue;
        }
        if (t.isByte()) {
            // A byte shift must begin on a pair boundary, since the list is read two by two at the
            // end. In Punctuation the filler is a latch to Alpha, so the tracked sub-mode changes
            // with it.
            if (list.size() % 2 == 1) {
                list.push_back(kShiftPunct);
                if (mode == kPunctuation)
                    mode = kAlpha;
            }
            list.push_back(kShiftByte);
            list.push_back(data[i]);
            shifts += 2;
            continue;
        }
        bool const punctOnly = t.punct && !t.mixed;
        switch (mode) {
        case kAlpha:
        case kLower:
            if (mode == kAlpha && t.lower) {
                list.insert(list.end(), {kToLower, t.value});
                mode = kLower;
            } else if (mode == kLower && t.alpha) {
                // Lower has no direct latch to Alpha, so a run of capitals goes through Mixed with
                // two values, while a capital on its own takes the shift.
                if (nextTwo(i, &TextClass::alpha)) {
                    list.insert(list.end(), {kToMixed, kToMixed, t.value});
                    mode = kAlpha;
                } else {
                    list.insert(list.end(), {kToLower, t.value});
                }
            } else if (t.mixed) {
                list.insert(list.end(), {kToMixed, t.value});
                mode = kMixed;
            } else if (punctOnly && nextTwo(i, &TextClass::punct)) {
                list.insert(list.end(), {kToMixed, kToPunctuation, t.value});
                mode = kPunctuation;
            } else {
                list.insert(list.end(), {kShiftPunct, t.value});
            }
            break;
        case kMixed:
            if (t.lower) {
                list.insert(list.end(), {kToLower, t.value});
                mode = kLower;
            } else if (t.alpha) {
                list.insert(list.end(), {kToMixed, t.value});
                mode = kAlpha;
            } else if (nextTwo(i, &TextClass::punct)) {
                list.insert(list.end(), {kToPunctuation, t.value});
                mode = kPunctuation;
            } else {
                list.insert(list.end(), {kShiftPunct, t.value});
            }
            break;
        case kPunctuation:
            // Punctuation is left through Alpha, and the byte is then judged again from there.
            // This cannot loop, as Alpha has a branch for each class.
            list.push_back(kShiftPunct);
            mode = kAlpha;
            --i;  // the same byte again, from Alpha
            break;
        }
    }
    if (list.size() % 2 == 1)
        list.push_back(kShiftPunct);
    // A byte shift fills two list entries but yields two codewords instead of one, which shifts
    // makes up for. Four values and one shifted byte give (6 + 2) / 2 = 4.
    if (!fits((static_cast<int32_t>(list.size()) + shifts) / 2))
        return;
    for (std::size_t k = 0; k < list.size(); k += 2) {
        // Sub-mode values stay below 30, so a larger entry here is the shift codeword, and the
        // byte after it goes out unpacked.
        if (list[k] >= 30) {
            emit(list[k]);
            emit(list[k + 1]);
        } else {
            emit(list[k] * 30 + list[k + 1]);
        }
    }
}

void writeSegmentTrace(unsigned char const* text, Segment const& s)
{
    std::wstring line(1, static_cast<wchar_t>(s.type));
    for (int32_t i = s.start; i < s.end; ++i)
        line += static_cast<wchar_t>(text[i]);
    zkLogFile::write(zkGRAPH::zkString_v3(line));
}

// Writes the segments in order until one does not fit. On failure codewordCount and the descriptor
// stay as they were; on success both hold the count including entry 0, so an empty text gives 1.
void compact(pdf417params* p)
{
    auto const* const text = reinterpret_cast<unsigned char const*>(p->text);
    std::vector<Segment> const segs = segment(text, p->textLength);
    Compactor out(p);
    for (std::size_t k = 0; k < segs.size() && !out.failed(); ++k) {
        Segment const& s = segs[k];
        writeSegmentTrace(text, s);
        if (s.type == 'N')
            out.numeric(text + s.start, s.length());
        else if (s.type == 'T')
            out.text(text + s.start, s.length(), k == 0);
        else
            out.bytes(text + s.start, s.length());
    }
    if (out.failed())
        return;
    p->codewordCount = out.count();
    p->codewords[0] = out.count();
}

// The largest level whose 2^(L+1) correction codewords fit into the room.
int32_t largestLevel(int32_t room)
{
    int32_t level = 0;
    for (int32_t l = 0; l <= 8; ++l)
        if ((2 << l) <= room)
            level = l;
    return level;
}

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The largest symbols: 928 codewords in 16 x 58 or 29 x 32.
int32_t limitCapacity(pdf417params* p)
{
    int32_t capacity = p->columnCount * p->rowCount;
    if (capacity > kMaxCodewords) {
        // Both shapes hold exactly 928, so a need of up to 928 still fits after the change. The
        // test is kept in a variable because columnCount is overwritten before rowCount is chosen.
        bool const narrow = p->columnCount <= 21;
        p->columnCount = narrow ? 16 : 29;
        p->rowCount = narrow ? 58 : 32;
        capacity = kMaxCodewords;
    }
    return capacity;
}

void chooseColumnsByAspect(pdf417params* p, int32_t needed)
{
    // A ratio that is not a number has no meaning: the default takes its place.
    if (std::isnan(p->aspectRatio))
        p->aspectRatio = 0.5f;
    if (p->aspectRatio < 0.001f)
        p->aspectRatio = 0.001f;
    if (p->aspectRatio > 1000.0f)
        p->aspectRatio = 1000.0f;
    float const a = p->aspectRatio;
    float const h = p->moduleHeight;
    // Solves (needed / c) * h + 4 = a * (17 * c + 73) for the column count c, that is 17a * c^2 +
    // b * c - needed * h = 0. For 100 codewords, ratio 0.5 and row height 3, b is 32.5, q is 10200
    // and the root is near 4.33, so 4 columns; chooseSize then derives 25 rows.
    float const b = 73.0f * a - 4.0f;
    float const q = 68.0f * a * static_cast<float>(needed) * h;
    float const w = 34.0f * a;
    double const c = (std::sqrt(static_cast<double>(b) * b + q) - b) / w + 0.5;
    p->columnCount = clamp(static_cast<int32_t>(c), 1, 30);
}

int32_t chooseSize(pdf417params* p, int32_t needed)
{
    bool const fixedRows = (p->options & kFixedRows) != 0;
    bool const fixedColumns = (p->options & kFixedColumns) != 0;
    // A fixed size that is too small falls through without consulting the aspect ratio: rows are
    // derived from the kept columns, or columns from the kept rows if kFixedRows is set too.
    if (p->options & kFixedSize) {
        int32_t const capacity = limitCapacity(p);
        if (capacity >= needed)
            return capacity;
    } else if (!fixedRows && !fixedColumns) {
        chooseColumnsByAspect(p, needed);
    }
    if (fixedRows) {
        p->columnCount = (needed - 1) / p->rowCount + 1;
        if (p->columnCount > 30) {
            p->columnCount = 30;
            p->rowCount = (needed - 1) / 30 + 1;
        }
    } else {
        p->rowCount = (needed - 1) / p->columnCount + 1;
        if (p->rowCount < 3)
            p->rowCount = 3;
        if (p->rowCount > 90) {
            p->rowCount = 90;
            p->columnCount = (needed - 1) / 90 + 1;
        }
    }
    return limitCapacity(p);
}

// The generator polynomial's coefficients of every level, lowest power first: the product
// of (x - 3^i) for i = 1 .. 2^(level+1), modulo 929.
std::vector<int32_t> const& coefficients(int32_t level)
{
    static std::vector<std::vector<int32_t>> const tables = [] {
        std::vector<std::vector<int32_t>> all;
        for (int32_t l = 0; l <= 8; ++l) {
            int32_t const k = 2 << l;
            std::vector<int32_t> g{1};
            int32_t root = 1;
            for (int32_t i = 1; i <= k; ++i) {
                root = root * 3 % 929;
                std::vector<int32_t> next(g.size() + 1, 0);
                // Multiplies g by (x - root): each coefficient moves up one power, and root times
                // it is subtracted at its own power. Adding 929 keeps the result from going
                // negative. Level 0, with roots 3 and 9, yields 27, 917.
                for (std::size_t j = 0; j < g.size(); ++j) {
                    next[j + 1] = (next[j + 1] + g[j]) % 929;
                    next[j] = (next[j] + 929 - root * g[j] % 929) % 929;
                }
                g = next;
            }
            g.pop_back();
            all.push_back(g);
        }
        return all;
    }();
    return tables[static_cast<std::size_t>(level)];
}

// Divides the data by the generator polynomial in a shift register that lies in the codewords
// array, right behind the data. The pads and the descriptor must be final before this, and data
// plus correction must not exceed 928.
void addErrorCorrection(pdf417params* p, int32_t ecCount)
{
    std::vector<int32_t> const& a = coefficients(p->errorLevel);
    int32_t* const e = p->codewords + p->codewordCount;
    for (int32_t i = 0; i < ecCount; ++i)
        e[i] = 0;
    for (int32_t d = 0; d < p->codewordCount; ++d) {
        // e[0] holds the highest power and is read before the inner loop overwrites it. The
        // coefficients run from the lowest power, hence the reversed index.
        int32_t const t = p->codewords[d] + e[0];
        for (int32_t i = 0; i < ecCount; ++i) {
            int32_t const next = i + 1 < ecCount ? e[i + 1] : 0;
            e[i] = (next + 929 - (t * a[static_cast<std::size_t>(ecCount - 1 - i)]) % 929) % 929;
        }
    }
    // The correction codewords are the negated remainder; the outer modulus keeps 0 from becoming
    // 929.
    for (int32_t i = 0; i < ecCount; ++i)
        e[i] = (929 - e[i]) % 929;
}

class RowWriter {
public:
    explicit RowWriter(unsigned char* row) : mRow(row) {}
    // Bits are set by OR and never cleared, so the row must be zero beforehand; light modules just
    // advance mBit.
    void put(uint32_t pattern, int modules)
    {
        for (int m = modules - 1; m >= 0; --m, ++mBit)
            if (pattern >> m & 1u)
                mRow[mBit / 8] |= static_cast<unsigned char>(0x80u >> (mBit % 8));
    }

private:
    unsigned char* mRow;
    int32_t mBit = 0;
};

void paintBitmap(pdf417params* p)
{
    int32_t const c = p->columnCount, r = p->rowCount, level = p->errorLevel;
    // Start, two row indicators and stop take 17 + 17 + 17 + 18 = 69 modules. One column gives 86
    // bits, or 11 bytes with two unused bits at the end.
    p->bitsPerRow = 17 * c + 69;
    int32_t const bytesPerRow = (p->bitsPerRow - 1) / 8 + 1;
    p->bitmapSize = bytesPerRow * r;
    // The empty parentheses zero the buffer, on which RowWriter depends. The record owns it until
    // pdf417free.
    p->bitmap = new unsigned char[static_cast<std::size_t>(p->bitmapSize)]();
    for (int32_t row = 0; row < r; ++row) {
        // The row count, column count and level are spread over three consecutive rows, in a
        // different order on each side. With 11 rows, 1 column and level 2, rows 0 to 2 get 3, 7,
        // 0 on the left and 0, 3, 7 on the right.
        int32_t const x = 30 * (row / 3);
        int32_t left = 0, right = 0;
        switch (row % 3) {
        case 0:
            left = x + (r - 1) / 3;
            right = x + c - 1;
            break;
        case 1:
            left = x + 3 * level + (r - 1) % 3;
            right = x + (r - 1) / 3;
            break;
        default:
            left = x + c - 1;
            right = x + 3 * level + (r - 1) % 3;
            break;
        }
        uint32_t const* const cluster = kClusterPatterns[row % 3];
        RowWriter out(p->bitmap + row * bytesPerRow);
        out.put(kStartPattern, 17);
        out.put(cluster[left], 17);
        for (int32_t k = 0; k < c; ++k)
            out.put(cluster[p->codewords[row * c + k]], 17);
        out.put(cluster[right], 17);
        out.put(kStopPattern, 18);
    }
    if (p->options & kInvertBitmap)
        for (int32_t i = 0; i < p->bitmapSize; ++i)
            p->bitmap[i] = static_cast<unsigned char>(~p->bitmap[i]);
}

// Every given codeword must have a pattern: a value outside 0..928 would be read past the
// end of the tables.
bool areCodewords(pdf417params const* p)
{
    for (int32_t i = 0; i < p->codewordCount; ++i)
        if (p->codewords[i] < 0 || p->codewords[i] > 928)
            return false;
    return true;
}

} // namespace

void pdf417init(pdf417params* p)
{
    p->options = 0;
    p->bitmap = nullptr;
    p->bitmapSize = 0;
    p->bitsPerRow = 0;
    p->error = kEncodeOk;
    p->textLength = -1;
    p->text = "";
    p->moduleHeight = 3.0f;
    p->aspectRatio = 0.5f;
    // Sizes and counts start at zero, so a caller that sets none of them reads no garbage.
    p->rowCount = 0;
    p->columnCount = 0;
    p->errorLevel = 0;
    p->codewordCount = 0;
    std::memset(p->codewords, 0, sizeof p->codewords);
}

void paintCode(pdf417params* p)
{
    p->error = kEncodeOk;
    if (p->options & kRawCodewords) {
        // The range test comes first so that areCodewords stays inside the array.
        if (p->codewordCount < 1 || p->codewordCount > kMaxDataCodewords ||
            p->codewordCount != p->codewords[0] || !areCodewords(p)) {
            p->error = kEncodeBadParameters;
            return;
        }
    } else {
        if (p->textLength < 0)
            p->textLength = static_cast<int32_t>(std::strlen(p->text));
        if (p->textLength > kMaxTextLength) {
            p->error = kEncodeTextTooLong;
            return;
        }
        compact(p);
        if (p->error != kEncodeOk)
            return;
    }
    // The count is at most 926 here, so level 0 still fits. With 900 data codewords 28 are left,
    // which allows level 3 (16 codewords) and cuts the default of 5 below.
    int32_t const maxLevel = largestLevel(kMaxCodewords - p->codewordCount);
    if (p->options & kUseErrorLevel) {
        p->errorLevel = clamp(p->errorLevel, 0, maxLevel);
    } else {
        int32_t const n = p->codewordCount;
        p->errorLevel = n < 41 ? 2 : (n <= 160 ? 3 : (n <= 320 ? 4 : 5));
        if (p->errorLevel > maxLevel)
            p->errorLevel = maxLevel;
    }
    // Both fields may still be 0 from pdf417init, and chooseSize divides by them.
    p->columnCount = clamp(p->columnCount, 1, 30);
    p->rowCount = clamp(p->rowCount, 3, 90);
    int32_t const capacity = chooseSize(p, p->codewordCount + (2 << p->errorLevel));
    int32_t const room = capacity - p->codewordCount;
    // Rounding up the size leaves spare room, which goes into a higher level where one fits, even
    // above a level the caller gave. With capacity 100 and 20 data codewords, the room of 80 gives
    // level 5 with 64, and 16 pads bring the data to 36.
    p->errorLevel = room < 4 ? 0 : largestLevel(room);
    int32_t const ecCount = 2 << p->errorLevel;
    while (p->codewordCount < capacity - ecCount)
        p->codewords[p->codewordCount++] = kLatchText;
    // The descriptor counts itself, the data and the pads, and it must be set before the
    // correction is computed, which covers it.
    p->codewords[0] = p->codewordCount;
    addErrorCorrection(p, ecCount);
    p->codewordCount = capacity;
    paintBitmap(p);
}

void pdf417free(pdf417params* p)
{
    // Deleting null does nothing, so after pdf417init this may follow a failed paintCode or an
    // earlier pdf417free.
    delete[] p->bitmap;
    p->bitmap = nullptr;
}
