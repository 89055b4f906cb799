#include "zkDeviceSVG_OLD.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

#include <cctype>
#include <filesystem>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkClip2D.h"
#include "zkColor_OLD.h"
#include "zkDevice_ABC.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkFile_OLD.h"
#include "zkFontServiceText_OLD.h"
#include "zkFont_OLD.h"
#include "zkGObject2D.h"
#include "zkImageMapping_OLD.h"
#include "zkImage_OLD.h"
#include "zkLinearGradient.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkPoint.h"
#include "zkPoint2D.h"
#include "zkRadialGradient.h"
#include "zkReadExternal.h"
#include "zkReadResource.h"
#include "zkReadURL.h"
#include "zkRect.h"
#include "zkRect2D.h"
#include "zkShadow_OLD.h"
#include "zkString_v3.h"
#include "zkText_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "zkplatform/characters.h"
#include "zkplatform/classicfont.h"
#include "zkplatform/files.h"
#include "zkplatform/fontnames.h"
#include "zkplatform/symbolcharacters.h"
#include "zkplatform/glyphoutline.h"
#include "zkplatform/textline.h"

namespace {

// The number of digits of a whole number below 10^6.
int digitCount(std::uint32_t whole)
{
    return whole >= 100000 ? 6 : whole >= 10000 ? 5 : whole >= 1000 ? 4 : whole >= 100 ? 3 : whole >= 10 ? 2 : 1;
}

// The six digits of a number below 10^6, leading zeros included, two at a time.
[[gnu::always_inline]] inline void sixDigits(char* digits, std::uint32_t six)
{
    static constexpr char kPairs[] = "0001020304050607080910111213141516171819"
                                     "2021222324252627282930313233343536373839"
                                     "4041424344454647484950515253545556575859"
                                     "6061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    std::memcpy(digits, kPairs + 2 * (six / 10000), 2);
    std::memcpy(digits + 2, kPairs + 2 * (six / 100 % 100), 2);
    std::memcpy(digits + 4, kPairs + 2 * (six % 100), 2);
}

// The `count` digits of a whole number below 10^6, after a minus sign if `negative`; answers
// the end. Writes up to 9 characters, whatever the count.
char* wholeText(char* out, std::uint32_t whole, int count, bool negative)
{
    if (negative)
        *out++ = '-';
    char digits[16] = {};
    sixDigits(digits, whole);
    std::memcpy(out, digits + (6 - count), 8);
    return out + count;
}

// The "%g" text of a value whose first significant digit stands between 10^-4 and 10^5 (six
// significant digits, no trailing zeros, no exponent), from the value's binary digits in
// integers: std::to_chars takes about ten times as long, and a chart writes hundreds of
// numbers. The rounding is exact, ties to even, as std::to_chars rounds. Writes up to 16
// characters; answers the end, or null for any other value (zero, tiny, huge, not finite).
char* shortGeneralText(char* out, double value)
{
    double const magnitude = std::fabs(value);
    if (!(magnitude >= 0.00009 && magnitude < 1000000.0))
        return nullptr;
    // Most coordinates of a chart are whole numbers, whose six or fewer digits are the text.
    if (auto const whole = static_cast<std::uint32_t>(magnitude); double(whole) == magnitude)
        return wholeText(out, whole, digitCount(whole), value < 0);
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    // magnitude = mantissa / 2^shift, with 33 <= shift <= 66 in this range.
    int shift = 1075 - int(bits >> 52);
    static constexpr std::uint64_t kPowers[] = {1,         10,         100,         1000,
                                               10000,     100000,     1000000,     10000000,
                                               100000000, 1000000000, 10000000000ULL};
    // The exponent of the first significant digit, guessed in binary and settled exactly:
    // the six digits kept must make a whole number of six figures.
    int exponent = magnitude >= 1.0 ? (magnitude >= 100000.0 ? 5 : magnitude >= 10000.0 ? 4
                                       : magnitude >= 1000.0 ? 3 : magnitude >= 100.0 ? 2
                                       : magnitude >= 10.0 ? 1 : 0)
                                    : (magnitude >= 0.1 ? -1 : magnitude >= 0.01 ? -2
                                       : magnitude >= 0.001 ? -3 : -4);
    std::uint64_t figures = 0;
    bool roundUp = false;
    // The figures as mantissa * 10^(5 - exponent) / 2^shift, rounded; Wide holds the product.
    auto settle = [&](auto wideMantissa) {
        using Wide = decltype(wideMantissa);
        Wide scaled = 0;
        for (;;) {
            if (exponent < -5 || exponent > 5)
                return false;
            scaled = wideMantissa * kPowers[5 - exponent];
            figures = std::uint64_t(scaled >> shift);
            if (figures < 100000)
                --exponent;
            else if (figures >= 1000000)
                ++exponent;
            else
                break;
        }
        Wide const rest = scaled & ((Wide(1) << shift) - 1);
        Wide const half = Wide(1) << (shift - 1);
        roundUp = rest > half || (rest == half && (figures & 1));
        return true;
    };
    // A coordinate is mostly a float: its 24 bits times 10^10 fit 64 bits.
    bool const settled = (mantissa & ((std::uint64_t(1) << 29) - 1)) == 0
                             ? (mantissa >>= 29, shift -= 29, settle(mantissa))
                             : settle(static_cast<unsigned __int128>(mantissa));
    if (!settled || exponent < -4)
        return nullptr;
    int decimals = 5 - exponent;
    if (roundUp)
        ++figures;
    if (figures == 1000000) {
        // Rounded up to the next power of ten, which "%g" writes with one decimal fewer.
        if (exponent == 5)
            return nullptr;
        figures = 100000;
        --decimals;
    }
    char digits[16] = {};
    sixDigits(digits, static_cast<std::uint32_t>(figures));
    int const whole = decimals < 6 ? 6 - decimals : 0;
    int last = 6;
    while (last > whole && digits[last - 1] == '0')
        --last;
    if (value < 0)
        *out++ = '-';
    if (whole > 0) {
        std::memcpy(out, digits, 6);
        out += whole;
        if (last == whole)
            return out;
        *out = '.';
        std::memcpy(out + 1, digits + whole, 8);
        return out + 1 + (last - whole);
    }
    std::memcpy(out, "0.0000", 6);
    out += 2 + (decimals - 6);
    std::memcpy(out, digits, 8);
    return out + last;
}

// The same text for a float of magnitude 1 to 10^6, most of a chart's coordinates, in a
// quarter of the work: a float of 1 or more has at most 23 binary digits after its point, so
// its value in 32-bit fixed point is exact and, times the power of ten that leaves six
// figures, still fits 64 bits. Null for any other value and for figures that round up to
// the next power of ten, which shortGeneralText writes. Writes up to 16 characters.
char* shortFloatText(char* out, float value)
{
    float const magnitude = std::fabs(value);
    if (!(magnitude >= 1.0f && magnitude < 1000000.0f))
        return nullptr;
    auto const whole = static_cast<std::uint32_t>(magnitude);
    int const count = digitCount(whole);
    if (float(whole) == magnitude)
        return wholeText(out, whole, count, value < 0);
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    // The binary exponent is 0 to 19 here: the 24-bit mantissa moves up by 9 to 28 bits.
    std::uint64_t const fixed = std::uint64_t((bits & 0x7FFFFFu) | 0x800000u) << ((bits >> 23) - 127 + 9);
    static constexpr std::uint32_t kScales[] = {0, 100000, 10000, 1000, 100, 10, 1};
    std::uint64_t const scaled = fixed * kScales[count];
    auto figures = static_cast<std::uint32_t>(scaled >> 32);
    auto const rest = static_cast<std::uint32_t>(scaled);
    if (rest > 0x80000000u || (rest == 0x80000000u && (figures & 1u)))
        ++figures;
    if (figures == 1000000)
        return nullptr;
    char digits[16] = {};
    sixDigits(digits, figures);
    int last = 6;
    while (last > count && digits[last - 1] == '0')
        --last;
    if (value < 0)
        *out++ = '-';
    // Whole copies of eight bytes: what lies past the end is written over by what follows.
    std::memcpy(out, digits, 8);
    if (last == count)
        return out + count;
    std::memcpy(out + count + 1, digits + count, 8);
    out[count] = '.';
    return out + last + 1;
}

// The characters of a double as printf's "%g" writes it (six significant digits, no trailing
// zeros), never through a locale that could change the decimal point; answers the end.
char* generalChars(char* buffer, std::size_t size, double value)
{
    if (char* end = shortGeneralText(buffer, value))
        return end;
    return std::to_chars(buffer, buffer + size, value, std::chars_format::general, 6).ptr;
}

std::wstring generalText(double value)
{
    char buffer[64];
    return std::wstring(buffer, generalChars(buffer, sizeof buffer, value));
}

std::wstring hexText(std::uint32_t value)
{
    char buffer[16];
    auto const end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return std::wstring(buffer, end);
}

using zkGRAPH::zkDevice_ABC;

} // namespace

zkDeviceSVG_OLD::zkDeviceSVG_OLD(const zkUserSettings* /*settings*/)
    : mTitle(kDefaultTitle), mDescription(kDefaultDescription), mComment(kDefaultComment),
      mIsClipping(false), mNumOfClipPaths(0), mNumOfLinearGradients(0), mNumOfRadialGradients(0),
      mNumOfClipRects(0), mNumOfClipRegions(0)
{
    mClassName = kClassName;
}

namespace {

// The bytes of the thread's last document, kept for its next one. A document is the one
// large block of a chart: made and let go for each chart, it makes the heap sort all of its
// small free blocks again both times (a chart makes and frees about a thousand of them).
// One of a few kilobytes up to this size is kept; a larger one is let go.
constexpr std::size_t kMaxKeptDocument = std::size_t(1) << 20;

std::string& keptDocument()
{
    thread_local std::string kept;
    return kept;
}

} // namespace

std::unique_ptr<zkDeviceSVG_OLD::FloatTexts>& zkDeviceSVG_OLD::keptFloatTexts()
{
    thread_local std::unique_ptr<FloatTexts> kept;
    return kept;
}

zkDeviceSVG_OLD::~zkDeviceSVG_OLD()
{
    mStream.reset();
    deleteTargets();
    std::string& kept = keptDocument();
    if (mDocument.capacity() <= kMaxKeptDocument && mDocument.capacity() > kept.capacity())
        kept.swap(mDocument);
    if (mFloatTexts && !keptFloatTexts())
        keptFloatTexts() = std::move(mFloatTexts);
}

short zkDeviceSVG_OLD::getID() const { return kSVG; }

void zkDeviceSVG_OLD::addTarget(short targetID)
{
    std::unique_ptr<zkWriteExternal> target;
    try {
        if (targetID == zkExternal::kClipboard)
            target = std::make_unique<zkWriteClipboard_MAC>();
        else if (targetID == zkExternal::kFile)
            target = std::make_unique<zkWriteFile_MAC>();
        else
            return;
        mTargets.push_back(std::move(target));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addTarget/1");
        return;
    }
    zkWriteExternal* added = mTargets.back().get();
    if (added->isError())
        setError(added->getError());
    else
        added->setFormatID(zkImage_OLD::kTXT);
}

long zkDeviceSVG_OLD::getNumOfTargets() const { return long(mTargets.size()); }

zkWriteExternal* zkDeviceSVG_OLD::getLastTarget() const
{
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

void zkDeviceSVG_OLD::deleteTargets()
{
    mPieces = nullptr;
    mTargets.clear();
}

const std::string& zkDeviceSVG_OLD::finishedDocument()
{
    mDocument.resize(mDocumentEnd);
    return mDocument;
}

void zkDeviceSVG_OLD::close()
{
    append(L"</svg>\n\n");
    if (mPieces) {
        writeOutFront(mDocumentEnd);
        zkWriteFile_MAC* target = std::exchange(mPieces, nullptr);
        target->endPieces();
        if (target->isError())
            setError(target->getError());
        // Nothing is left to hand on: a long last path's lists and a room too large to be
        // kept for the thread's next document (a long outline's text) are let go now, not
        // when the device goes after the host's pictures.
        forgetLastPath();
        if (mDocument.capacity() > kMaxKeptDocument)
            std::string().swap(mDocument);
        return;
    }
    writeToTargets();
}

void zkDeviceSVG_OLD::resetClipRegion() { mIsClipping = false; }

void zkDeviceSVG_OLD::setClipRect(const float* rect)
{
    setClipRect(rect, zkClip2D::kRegionIntersection);
}

void zkDeviceSVG_OLD::setClipRect(const float* rect, short mode)
{
    if (rect)
        setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], mode);
}

// Delivery

void zkDeviceSVG_OLD::writeToTargets()
{
    for (long n = 0; n < getNumOfTargets(); ++n) {
        short const id = mTargets[std::size_t(n)]->getTargetID();
        if (id == zkExternal::kClipboard)
            writeToClipboard(n);
        else if (id == zkExternal::kFile)
            writeToFile(n);
        if (isError())
            return;
    }
}

void zkDeviceSVG_OLD::writeToFile(long n)
{
    auto* target = dynamic_cast<zkWriteFile_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    target->prepareFileName();
    if (!target->isError())
        target->writeString(finishedDocument());
    if (target->isError())
        setError(target->getError());
}

void zkDeviceSVG_OLD::writeToClipboard(long n)
{
    auto* target = dynamic_cast<zkWriteClipboard_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    auto failed = [this, target] {
        if (!target->isError())
            return false;
        setError(target->getError());
        return true;
    };
    target->open();
    if (failed())
        return;
    target->writeString(finishedDocument());
    if (failed())
        return;
    target->close();
    failed();
}

void zkDeviceSVG_OLD::writeToStream()
{
    mStream.reset();
    try {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        std::string const& document = finishedDocument();
        stream->storeData(std::vector<uint8_t>(document.begin(), document.end()));
        stream->setWidth(getWidth());
        stream->setHeight(getHeight());
        stream->setFormatID(zkImage_OLD::kSVG);
        mStream = std::move(stream);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/writeToStream/1");
    }
}

long zkDeviceSVG_OLD::getNumOfStreams() const { return mStream ? 1 : 0; }

zkWriteStream_MAC* zkDeviceSVG_OLD::getNthStream(long /*n*/) const { return mStream.get(); }

// The document into its file as it grows

void zkDeviceSVG_OLD::beginPieces()
{
    mPieces = nullptr;
    if (!mWritesAsItGrows || mTargets.size() != 1 || mTargets[0]->getTargetID() != zkExternal::kFile)
        return;
    auto* target = dynamic_cast<zkWriteFile_MAC*>(mTargets[0].get());
    if (!target || target->hasPieces())
        return;
    // The name is settled here instead of at close: nothing else writes files while the
    // device draws. A failure stays recorded in the target, and close reports it as the
    // whole document's writing would.
    target->prepareFileName();
    if (!target->isError() && target->beginPieces())
        mPieces = target;
}

void zkDeviceSVG_OLD::documentWritten()
{
    // The last path's text stays: an outline drawn over its fill takes it. Only a front
    // larger than what stays behind it is written, so that no large end is moved again
    // and again.
    std::size_t const keep = mLastPath.made ? std::min(mLastPath.start, mDocumentEnd) : mDocumentEnd;
    if (keep >= mDocumentEnd - keep) {
        writeOutFront(keep);
        return;
    }
    // Elements that are no paths (a box plot's outliers, the axes after an area's outline)
    // leave the last path where it was: once a piece of them has come after its text, the
    // path is let go with its lists, and the whole text goes out. A path drawn again makes
    // the same text anew.
    if (mLastPath.made && mDocumentEnd - std::min(mLastPath.end, mDocumentEnd) >= kPieceSize) {
        forgetLastPath();
        writeOutFront(mDocumentEnd);
    }
}

void zkDeviceSVG_OLD::forgetLastPath()
{
    mLastPath.made = false;
    // The lists of a long outline (an area's, a line's) are not kept for the rest of the
    // drawing; a bar's few points stay as room for the next path.
    constexpr std::size_t kKeptPoints = 64;
    if (mLastPath.verbs.capacity() > kKeptPoints)
        std::vector<short>().swap(mLastPath.verbs);
    if (mLastPath.xs.capacity() > kKeptPoints)
        std::vector<float>().swap(mLastPath.xs);
    if (mLastPath.ys.capacity() > kKeptPoints)
        std::vector<float>().swap(mLastPath.ys);
}

void zkDeviceSVG_OLD::writeOutFront(std::size_t size)
{
    if (mPieces)
        mPieces->writePiece(mDocument.data(), size);
    std::memmove(mDocument.data(), mDocument.data() + size, mDocumentEnd - size);
    mDocumentEnd -= size;
    if (mLastPath.made) {
        mLastPath.start -= size;
        mLastPath.end -= size;
    }
}

// Text builders
//
// Elements are written into the document's bytes as they are built: a chart writes a few
// hundred elements, and a text of its own for each attribute and declaration cost more than
// the drawing. The texts the interface answers are those same bytes, widened.

// Appends to a byte text through a cursor of its own: the text is grown ahead a kilobyte or
// more at a time and cut back to what was written when the writer goes, so that each piece
// is one plain copy. Nothing else may change the text while a writer holds it.
class zkDeviceSVG_OLD::Writer {
public:
    explicit Writer(std::string& text) : mText(text), mUsed(text.size()), mEnd(nullptr) {}
    // A text whose bytes end at `end`: the room grown past it stays for the next writer, so
    // a document of hundreds of elements is not cleared a kilobyte ahead for each of them.
    Writer(std::string& text, std::size_t& end) : mText(text), mUsed(end), mEnd(&end) {}
    // The device's document, the same way.
    explicit Writer(zkDeviceSVG_OLD& device)
        : mText(device.mDocument), mUsed(device.mDocumentEnd), mEnd(&device.mDocumentEnd),
          mDevice(&device)
    {
    }
    ~Writer()
    {
        if (!mEnd) {
            mText.resize(mUsed);
            return;
        }
        *mEnd = mUsed;
        if (mDevice && mDevice->mPieces && mUsed >= kPieceSize)
            mDevice->documentWritten();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Room for n more bytes at the cursor; advance() then takes the bytes written. Inlined
    // even where the build inlines nothing else: a chart's document is thousands of pieces.
    [[gnu::always_inline]] char* room(std::size_t n)
    {
        if (mText.size() - mUsed < n)
            grow(n);
        return mText.data() + mUsed;
    }
    [[gnu::always_inline]] void advance(const char* end) { mUsed = std::size_t(end - mText.data()); }
    // Where the cursor stands in the text, and the text's bytes up to it.
    std::size_t position() const { return mUsed; }
    const char* text() const { return mText.data(); }
    // The device's texts of recent floats, for the document's writer alone.
    // A float's slot: the top bits of its bits times a large odd number.
    static constexpr int kFloatTextShift = 32 - kFloatTextBits;
    FloatText* floatTexts() const
    {
        return mDevice && mDevice->mFloatTexts ? mDevice->mFloatTexts->data() : nullptr;
    }

    [[gnu::always_inline]] Writer& operator<<(std::string_view text)
    {
        std::memcpy(room(text.size()), text.data(), text.size());
        mUsed += text.size();
        return *this;
    }
    [[gnu::always_inline]] Writer& operator<<(char c)
    {
        *room(1) = c;
        ++mUsed;
        return *this;
    }

private:
    // The document grows a kilobyte ahead; a text of its own (an element's style, a text's
    // attributes) stays below the sizes the heap serves from its large blocks.
    void grow(std::size_t n) { mText.resize(mUsed + std::max<std::size_t>(n, mEnd ? 1024 : 256)); }

    std::string& mText;
    std::size_t mUsed;
    std::size_t* mEnd;
    zkDeviceSVG_OLD* mDevice = nullptr;
};

namespace {

using Writer = zkDeviceSVG_OLD::Writer;

std::wstring widened(const std::string& bytes)
{
    auto const* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return std::wstring(data, data + bytes.size());
}

template <typename Build>
std::wstring built(Build build)
{
    std::string bytes;
    {
        Writer out(bytes);
        build(out);
    }
    return widened(bytes);
}

// Each character as a character reference; one XML cannot hold becomes U+FFFD, which it can,
// so that no text makes the whole document unreadable.
void addEscaped(Writer& out, std::uint32_t c)
{
    static char const kDigits[] = "0123456789abcdef";
    if (!zkDevice_ABC::isXMLChar(c))
        c = 0xFFFD;
    char* at = out.room(10);
    *at++ = '&';
    *at++ = '#';
    *at++ = 'x';
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        *at++ = kDigits[(c >> shift) & 0xFu];
    *at++ = ';';
    out.advance(at);
}

void addEscaped(Writer& out, std::wstring_view text)
{
    for (wchar_t const c : text)
        addEscaped(out, static_cast<std::uint32_t>(c));
}

// The characters of toString's text, into a buffer large enough for any double in fixed
// form; answers the end.
char* numberText(char* buffer, std::size_t size, double value)
{
    // Not a number or infinite has no SVG form; such a coordinate is written as 0.
    if (!std::isfinite(value) || std::fabs(value) < 0.000001) {
        *buffer = '0';
        return buffer + 1;
    }
    if (char* end = shortGeneralText(buffer, value))
        return end;
    char* end = std::to_chars(buffer, buffer + size, value, std::chars_format::general, 6).ptr;
    if (std::find(buffer, end, 'e') != end)
        end = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, 6).ptr;
    return end;
}

constexpr std::size_t kNumberTextSize = 400;

// shortFloatText at `at`, which has room for eight bytes at least: the text the document's
// writer wrote last for the same bits when it is still held, copied whole.
[[gnu::always_inline]] inline char* recentShortFloatText(Writer& out, char* at, float value)
{
    auto* const recent = out.floatTexts();
    if (!recent)
        return shortFloatText(at, value);
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    auto& slot = recent[(bits * 0x9E3779B1u) >> Writer::kFloatTextShift];
    if (slot.bits == bits && slot.length != 0) {
        std::memcpy(at, slot.text, sizeof slot.text);
        return at + slot.length;
    }
    char* const end = shortFloatText(at, value);
    if (end && end - at <= std::ptrdiff_t(sizeof slot.text)) {
        slot.bits = bits;
        slot.length = std::uint32_t(end - at);
        std::memcpy(slot.text, at, sizeof slot.text);
    }
    return end;
}

// Coordinates, widths and sizes are floats: most of them take the float's own short road.
void addNumber(Writer& out, float value)
{
    char* at = out.room(kNumberTextSize);
    char* end = recentShortFloatText(out, at, value);
    out.advance(end ? end : numberText(at, kNumberTextSize, value));
}

// The room a float's text takes where a caller makes room for several at once: the longest,
// a float of 39 whole digits in fixed form with six decimals and a sign, is 47 characters,
// and the short road's whole copies of eight bytes end within 16.
constexpr std::size_t kFloatTextRoom = 64;

// addNumber's text at `at`, which has kFloatTextRoom bytes of room; answers the end.
[[gnu::always_inline]] inline char* floatTextAt(Writer& out, char* at, float value)
{
    char* end = recentShortFloatText(out, at, value);
    return end ? end : numberText(at, kFloatTextRoom, value);
}

void addGeneral(Writer& out, double value)
{
    constexpr std::size_t kSize = 64;
    char* at = out.room(kSize);
    out.advance(generalChars(at, kSize, value));
}

// A text's position: a float, which mostly takes the float's short road.
void addGeneral(Writer& out, float value)
{
    constexpr std::size_t kSize = 64;
    char* at = out.room(kSize);
    char* end = recentShortFloatText(out, at, value);
    out.advance(end ? end : generalChars(at, kSize, value));
}

// Every target takes the low eight bits of each character, so the document keeps those
// alone: a quarter of the memory of the wide text, and nothing to narrow when it is written.
void addWide(Writer& out, std::wstring_view text)
{
    char* at = out.room(text.size());
    for (wchar_t const c : text)
        *at++ = static_cast<char>(static_cast<std::uint32_t>(c) & 0xFFu);
    out.advance(at);
}

void addInteger(Writer& out, long value)
{
    constexpr std::size_t kSize = 24;
    char* at = out.room(kSize);
    out.advance(std::to_chars(at, at + kSize, value).ptr);
}

// "url(#<prefix><number>); ", a definition's reference.
void addReference(Writer& out, std::wstring_view prefix, long number)
{
    out << "url(#";
    addWide(out, prefix);
    addInteger(out, number);
    out << "); ";
}

// "#rrggbb; "
void addRGBColor(Writer& out, const zkColor_OLD* color)
{
    static char const kDigits[] = "0123456789abcdef";
    char* at = out.room(9);
    *at++ = '#';
    for (short component : {color->getRed(), color->getGreen(), color->getBlue()}) {
        auto const c = static_cast<unsigned>(component) & 0xFFu;
        *at++ = kDigits[c >> 4];
        *at++ = kDigits[c & 0xFu];
    }
    *at++ = ';';
    *at++ = ' ';
    out.advance(at);
}

const char* windingRule(short rule)
{
    return rule == zkGObject2D::kWindingEvenOdd ? "fill-rule: evenodd; " : "fill-rule: nonzero; ";
}

} // namespace

void zkDeviceSVG_OLD::open()
{
    // Room for a chart of a few hundred elements from the start, so that the document is
    // not copied again and again while it grows. The thread's last document keeps its
    // bytes: they are room that this one writes over (its end is mDocumentEnd), which the
    // writers need not clear again a kilobyte at a time as the document grows into it.
    if (mDocumentEnd == 0 && mDocument.capacity() < kInitialCapacity)
        mDocument.swap(keptDocument());
    mDocument.reserve(mDocumentEnd + kInitialCapacity);
    // The float texts are only kept to be written again faster: without room for them the
    // numbers are written all the same.
    if (!mFloatTexts) {
        mFloatTexts = std::move(keptFloatTexts());
        if (mFloatTexts)
            mFloatTexts->fill(FloatText{});
        else
            mFloatTexts.reset(new (std::nothrow) FloatTexts{});
    }
    beginPieces();
    Writer out(*this);
    out << "<?xml version=\"";
    addWide(out, kXMLVersion);
    out << "\" encoding=\"utf-8\"?>\n<!DOCTYPE ";
    addWide(out, kDTDPublicIdentifier);
    out << "\n\t";
    addWide(out, kDTDUri);
    out << ">\n\n<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 ";
    addGeneral(out, getWidth());
    out << ' ';
    addGeneral(out, getHeight());
    out << "\" xmlns=\"";
    addWide(out, kNamespace);
    out << "\" version=\"1.1\">\n";
    auto element = [&out](const char* open, const std::wstring& text, const char* close) {
        if (text.empty())
            return;
        out << open;
        addEscaped(out, text);
        out << close;
    };
    element("<title>", mTitle, "</title>\n");
    element("<desc>", mDescription, "</desc>\n");
    element("<!-- ", mComment, " -->\n");
}

std::wstring zkDeviceSVG_OLD::convertString(const std::wstring& text)
{
    return built([&](Writer& out) { addEscaped(out, text); });
}

std::wstring zkDeviceSVG_OLD::toString(double value)
{
    char buffer[kNumberTextSize];
    return std::wstring(buffer, numberText(buffer, sizeof buffer, value));
}

std::wstring zkDeviceSVG_OLD::getRGBColor(const zkColor_OLD* color)
{
    return built([&](Writer& out) { addRGBColor(out, color); });
}

std::wstring zkDeviceSVG_OLD::getWindingRule(short rule)
{
    return widened(windingRule(rule));
}

void zkDeviceSVG_OLD::addClipPath(Writer& out) const
{
    if (!mIsClipping)
        return;
    out << "clip-path: ";
    addReference(out, kClipPathDefTagName, mNumOfClipPaths);
}

std::wstring zkDeviceSVG_OLD::getClipPath() const
{
    return built([&](Writer& out) { addClipPath(out); });
}

void zkDeviceSVG_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDeviceSVG_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring title:       "), zkGRAPH::zkString_v3(mTitle));
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring description: "),
                     zkGRAPH::zkString_v3(mDescription));
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring comment:     "), zkGRAPH::zkString_v3(mComment));
    zkDevice_OLD::dump(frame.getSubLevel(), frame.getPath());
}

// Coordinates

namespace {

// name="value" followed by one blank. Inlined for each name, whose length is then known
// where it is written: every line and rectangle of a chart writes four.
template <std::size_t N>
[[gnu::always_inline]] inline void addAttribute(Writer& out, const char (&name)[N], float value)
{
    char* at = out.room(N + 1);
    std::memcpy(at, name, N - 1);
    at[N - 1] = '=';
    at[N] = '"';
    out.advance(at + N + 1);
    addNumber(out, value);
    out << "\" ";
}

void addPoint(Writer& out, float x, float y)
{
    addNumber(out, x);
    out << ' ';
    addNumber(out, y);
    out << ' ';
}

// Two coordinates count as the same when their single-precision difference is no larger
// than the engine's epsilon.
bool differs(float a, float b)
{
    return double(std::fabs(a - b)) > zkGRAPH::zkMath::kEpsilon;
}

// A path's verbs, each written in one room made for its letter and up to three points.
void addPathCoords(Writer& out, const std::vector<short>& verbs, const std::vector<float>& xs,
                   const std::vector<float>& ys, float dx, float dy)
{
    constexpr std::size_t kVerbRoom = 2 + 6 * (kFloatTextRoom + 1);
    out << "d=\"";
    std::size_t const available = std::min(xs.size(), ys.size());
    std::size_t j = 0;
    float rx = 0.0f, ry = 0.0f, sx = 0.0f, sy = 0.0f;
    auto letter = [](char* at, char c) {
        at[0] = c;
        at[1] = ' ';
        return at + 2;
    };
    auto number = [&out](char* at, float value) {
        at = floatTextAt(out, at, value);
        *at = ' ';
        return at + 1;
    };
    auto point = [&](char* at, std::size_t k) { return number(number(at, xs[k] + dx), ys[k] + dy); };
    for (short const verb : verbs) {
        // A verb whose points the lists do not hold ends the path: reading on would take
        // coordinates that do not exist.
        if (j + zkPath2D_OLD::pointsOf(verb) > available)
            break;
        char* at = out.room(kVerbRoom);
        switch (verb) {
        case zkPath2D_OLD::kVerbMoveTo:
            at = point(letter(at, 'M'), j);
            rx = sx = xs[j];
            ry = sy = ys[j];
            ++j;
            break;
        case zkPath2D_OLD::kVerbLineTo:
            if (!differs(xs[j], rx))
                at = number(letter(at, 'V'), ys[j] + dy);
            else if (!differs(ys[j], ry))
                at = number(letter(at, 'H'), xs[j] + dx);
            else
                at = point(letter(at, 'L'), j);
            rx = xs[j];
            ry = ys[j];
            ++j;
            break;
        case zkPath2D_OLD::kVerbQuadraticTo:
            at = point(point(letter(at, 'Q'), j), j + 1);
            rx = xs[j + 1];
            ry = ys[j + 1];
            j += 2;
            break;
        case zkPath2D_OLD::kVerbCubicTo:
            at = point(point(point(letter(at, 'C'), j), j + 1), j + 2);
            rx = xs[j + 2];
            ry = ys[j + 2];
            j += 3;
            break;
        case zkPath2D_OLD::kVerbClose:
            *at++ = 'Z';
            rx = sx;
            ry = sy;
            break;
        default:
            break;
        }
        out.advance(at);
    }
    out << "\" ";
}

void addPolygonCoords(Writer& out, const std::vector<float>& xs, const std::vector<float>& ys,
                      float dx, float dy, bool close)
{
    std::size_t const n = std::min(xs.size(), ys.size());
    if (n < 2)
        return;
    out << "d=\"";
    for (std::size_t i = 0; i < n; ++i) {
        out << (i == 0 ? "M " : "L ");
        addPoint(out, xs[i] + dx, ys[i] + dy);
    }
    if (close)
        out << 'Z';
    out << "\" ";
}

// x1="..." y1="..." x2="..." y2="..." followed by one blank, in one room: a chart's grid,
// axes and ticks are lines.
void addLineCoords(Writer& out, float x1, float y1, float x2, float y2)
{
    constexpr std::size_t kLineRoom = 4 * (sizeof "x1=\"\" " + kFloatTextRoom);
    char* at = out.room(kLineRoom);
    auto attribute = [&out, &at](char name, char digit, float value) {
        at[0] = name;
        at[1] = digit;
        at[2] = '=';
        at[3] = '"';
        at = floatTextAt(out, at + 4, value);
        at[0] = '"';
        at[1] = ' ';
        at += 2;
    };
    attribute('x', '1', x1);
    attribute('y', '1', y1);
    attribute('x', '2', x2);
    attribute('y', '2', y2);
    out.advance(at);
}

void addCircleCoords(Writer& out, float cx, float cy, float r)
{
    addAttribute(out, "cx", cx);
    addAttribute(out, "cy", cy);
    addAttribute(out, "r", r);
}

void addRectCoords(Writer& out, float x, float y, float width, float height)
{
    addAttribute(out, "x", x);
    addAttribute(out, "y", y);
    addAttribute(out, "width", width);
    addAttribute(out, "height", height);
}

void addEllipseCoords(Writer& out, float cx, float cy, float rx, float ry)
{
    addAttribute(out, "cx", cx);
    addAttribute(out, "cy", cy);
    addAttribute(out, "rx", rx);
    addAttribute(out, "ry", ry);
}

} // namespace

std::wstring zkDeviceSVG_OLD::getPathCoords(const std::vector<short>& verbs,
                                            const std::vector<float>& xs,
                                            const std::vector<float>& ys, float dx, float dy)
{
    return built([&](Writer& out) { addPathCoords(out, verbs, xs, ys, dx, dy); });
}

std::wstring zkDeviceSVG_OLD::getPolygonCoords(const std::vector<float>& xs,
                                               const std::vector<float>& ys, float dx, float dy,
                                               bool close)
{
    return built([&](Writer& out) { addPolygonCoords(out, xs, ys, dx, dy, close); });
}

std::wstring zkDeviceSVG_OLD::getLineCoords(float x1, float y1, float x2, float y2)
{
    return built([&](Writer& out) { addLineCoords(out, x1, y1, x2, y2); });
}

std::wstring zkDeviceSVG_OLD::getCircleCoords(float cx, float cy, float r)
{
    return built([&](Writer& out) { addCircleCoords(out, cx, cy, r); });
}

std::wstring zkDeviceSVG_OLD::getEllipseCoords(float cx, float cy, float rx, float ry)
{
    return built([&](Writer& out) { addEllipseCoords(out, cx, cy, rx, ry); });
}

std::wstring zkDeviceSVG_OLD::getRectCoords(float x, float y, float width, float height)
{
    return built([&](Writer& out) { addRectCoords(out, x, y, width, height); });
}

std::wstring zkDeviceSVG_OLD::getRect(float x, float y, float width, float height)
{
    std::wstring text = getRectCoords(x, y, width, height);
    text.pop_back();
    return text;
}

// Styles

namespace {

bool isBasic(zkStroke_OLD* stroke)
{
    return stroke->getID() == zkStroke_OLD::kBasic;
}

// A font name inside the style's quoted CSS string: a quote or backslash of the name would
// end the string and let the name add declarations of its own. Written escaped.
void addCssString(Writer& out, const std::wstring& name)
{
    for (wchar_t const c : name) {
        auto const code = static_cast<std::uint32_t>(c);
        if (c == L'\'' || c == L'\\') {
            addEscaped(out, '\\');
            addEscaped(out, code);
        } else if (code < 0x20 || code == 0x7F) {
            addEscaped(out, '\\');
            addEscaped(out, std::wstring_view(hexText(code)));
            addEscaped(out, ' ');
        } else {
            addEscaped(out, code);
        }
    }
}

void addStrokeWidth(Writer& out, zkStroke_OLD* stroke)
{
    if (!isBasic(stroke) || !differs(stroke->getLineWidth(), 1.0f))
        return;
    out << "stroke-width: ";
    addNumber(out, stroke->getLineWidth());
    out << "; ";
}

void addDashStyle(Writer& out, zkStroke_OLD* stroke)
{
    if (!isBasic(stroke))
        return;
    auto* basic = static_cast<zkBasicStroke*>(stroke);
    short const n = basic->hasDashStyle() ? basic->getNumOfDashSegments() : short(0);
    if (n <= 0)
        return;
    out << "stroke-dasharray: ";
    for (short i = 0; i < n; ++i) {
        if (i > 0)
            out << ' ';
        addNumber(out, basic->getNthDashSegment(i));
    }
    out << "; ";
}

const char* lineCap(zkStroke_OLD* stroke)
{
    if (!isBasic(stroke) || static_cast<zkBasicStroke*>(stroke)->hasDashStyle())
        return "";
    switch (stroke->getLineCap()) {
    case zkStroke_OLD::kCapRound:
        return "stroke-linecap: round; ";
    case zkStroke_OLD::kCapSquare:
        return "stroke-linecap: square; ";
    default:
        return "";
    }
}

void addLineJoin(Writer& out, zkStroke_OLD* stroke)
{
    if (!isBasic(stroke))
        return;
    switch (stroke->getLineJoin()) {
    case zkStroke_OLD::kJoinMiter:
        if (differs(stroke->getMiterLimit(), zkDeviceSVG_OLD::kDefaultMiterLimit)) {
            out << "stroke-miterlimit: ";
            addGeneral(out, stroke->getMiterLimit());
            out << "; ";
        }
        break;
    case zkStroke_OLD::kJoinRound:
        out << "stroke-linejoin: round; ";
        break;
    case zkStroke_OLD::kJoinBevel:
        out << "stroke-linejoin: bevel; ";
        break;
    default:
        break;
    }
}

} // namespace

// Paint colour and opacity declarations: "fill" or "stroke" with its "-opacity". The
// gradient ids are the prefixes with the numbers of the last gradients defined.
void zkDeviceSVG_OLD::addPaint(Writer& out, const char* property, zkPaint_OLD* paint,
                               bool patternOpacity) const
{
    switch (paint->getID()) {
    case zkPaint_OLD::kBasic: {
        auto* basic = static_cast<zkBasicPaint*>(paint);
        out << property;
        out << ": ";
        addRGBColor(out, basic->getColor());
        if (!basic->isOpaque()) {
            out << property;
            out << "-opacity: ";
            addGeneral(out, basic->getAlphaFactor());
            out << "; ";
        } else if (patternOpacity && basic->hasPattern()) {
            out << property;
            out << "-opacity: 0.5; ";
        }
        break;
    }
    case zkPaint_OLD::kLinearGradient:
        out << property;
        out << ": ";
        addReference(out, kLinearGradientDefTagName, mNumOfLinearGradients);
        break;
    case zkPaint_OLD::kRadialGradient:
        out << property;
        out << ": ";
        addReference(out, kRadialGradientDefTagName, mNumOfRadialGradients);
        break;
    default:
        break;
    }
}

std::wstring zkDeviceSVG_OLD::getStrokeColor(zkPaint_OLD* paint) const
{
    return built([&](Writer& out) { addPaint(out, "stroke", paint, false); });
}

std::wstring zkDeviceSVG_OLD::getStrokeWidth(zkStroke_OLD* stroke)
{
    return built([&](Writer& out) { addStrokeWidth(out, stroke); });
}

std::wstring zkDeviceSVG_OLD::getDashStyle(zkStroke_OLD* stroke)
{
    return built([&](Writer& out) { addDashStyle(out, stroke); });
}

std::wstring zkDeviceSVG_OLD::getLineCap(zkStroke_OLD* stroke)
{
    return widened(lineCap(stroke));
}

std::wstring zkDeviceSVG_OLD::getLineJoin(zkStroke_OLD* stroke)
{
    return built([&](Writer& out) { addLineJoin(out, stroke); });
}

zkDeviceSVG_OLD::PlainPaint zkDeviceSVG_OLD::plainPaint(const zkBasicPaint* paint) const
{
    const zkColor_OLD* color = paint->getColor();
    bool const opaque = paint->isOpaque();
    return PlainPaint{mIsClipping ? double(mNumOfClipPaths) : -1.0,
                      double(color->getRed()),
                      double(color->getGreen()),
                      double(color->getBlue()),
                      opaque ? 1.0 : 0.0,
                      opaque ? 0.0 : double(paint->getAlphaFactor())};
}

// Everything the style below reads of the clip, a colour paint and a plain undashed stroke;
// false for other paints and strokes, whose texts are always made anew.
bool zkDeviceSVG_OLD::plainLineStyle(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                     PlainLineStyle& style) const
{
    if (paint->getID() != zkPaint_OLD::kBasic || !isBasic(stroke) ||
        static_cast<zkBasicStroke*>(stroke)->hasDashStyle())
        return false;
    style = PlainLineStyle{plainPaint(static_cast<zkBasicPaint*>(paint)),
                           double(stroke->getLineWidth()),
                           double(stroke->getLineCap()),
                           double(stroke->getLineJoin()),
                           double(stroke->getMiterLimit())};
    return true;
}

void zkDeviceSVG_OLD::addLineStyle(Writer& out, zkStroke_OLD* stroke, zkPaint_OLD* paint) const
{
    PlainLineStyle style;
    bool const plain = plainLineStyle(stroke, paint, style);
    if (plain && mHasLastLineStyle &&
        std::memcmp(&style, &mLastLineStyle, sizeof style) == 0) {
        out << mLastLineStyleText;
        return;
    }
    std::size_t const start = out.position();
    out << "style=\"";
    addClipPath(out);
    addPaint(out, "stroke", paint, false);
    addStrokeWidth(out, stroke);
    addDashStyle(out, stroke);
    out << lineCap(stroke);
    addLineJoin(out, stroke);
    out << "fill: none;\" ";
    mHasLastLineStyle = plain;
    if (plain) {
        mLastLineStyle = style;
        mLastLineStyleText.assign(out.text() + start, out.position() - start);
    }
}

std::wstring zkDeviceSVG_OLD::getLineStyle(zkStroke_OLD* stroke, zkPaint_OLD* paint) const
{
    return built([&](Writer& out) { addLineStyle(out, stroke, paint); });
}

std::wstring zkDeviceSVG_OLD::getBorderStyle(zkStroke_OLD* stroke, zkPaint_OLD* paint) const
{
    return getLineStyle(stroke, paint);
}

std::wstring zkDeviceSVG_OLD::getFill(zkPaint_OLD* paint) const
{
    return built([&](Writer& out) { addPaint(out, "fill", paint, true); });
}

void zkDeviceSVG_OLD::addFillStyle(Writer& out, zkPaint_OLD* paint, short rule) const
{
    out << "style=\"";
    addClipPath(out);
    addPaint(out, "fill", paint, true);
    out << windingRule(rule);
    out << "\" ";
}

std::wstring zkDeviceSVG_OLD::getFillStyle(zkPaint_OLD* paint, short rule) const
{
    return built([&](Writer& out) { addFillStyle(out, paint, rule); });
}

std::wstring zkDeviceSVG_OLD::getTextColor(zkPaint_OLD* paint) const
{
    return built([&](Writer& out) { addPaint(out, "fill", paint, false); });
}

// Everything the text style below reads of the clip, the font but its family and a colour
// paint; false for other paints.
bool zkDeviceSVG_OLD::plainTextStyle(zkFont_OLD* font, zkPaint_OLD* paint, short hAlignment,
                                     PlainTextStyle& style) const
{
    if (paint->getID() != zkPaint_OLD::kBasic)
        return false;
    style = PlainTextStyle{plainPaint(static_cast<zkBasicPaint*>(paint)),
                           double(font->getSize()),
                           font->isBold() ? 1.0 : 0.0,
                           font->isItalic() ? 1.0 : 0.0,
                           font->isUnderline() ? 1.0 : 0.0,
                           double(hAlignment)};
    return true;
}

void zkDeviceSVG_OLD::addTextStyle(Writer& out, zkFont_OLD* font, zkPaint_OLD* paint,
                                   short hAlignment) const
{
    PlainTextStyle style;
    bool const plain = plainTextStyle(font, paint, hAlignment, style);
    if (plain && mHasLastTextStyle && std::memcmp(&style, &mLastTextStyle, sizeof style) == 0 &&
        font->getName() == mLastTextStyleFamily) {
        out << mLastTextStyleText;
        return;
    }
    std::size_t const start = out.position();
    writeTextStyle(out, font, paint, hAlignment);
    mHasLastTextStyle = plain;
    if (plain) {
        mLastTextStyle = style;
        mLastTextStyleFamily = font->getName();
        mLastTextStyleText.assign(out.text() + start, out.position() - start);
    }
}

void zkDeviceSVG_OLD::writeTextStyle(Writer& out, zkFont_OLD* font, zkPaint_OLD* paint,
                                     short hAlignment) const
{
    out << "style=\"";
    addClipPath(out);
    out << "font-family: ";
    useFamily(font);
    out << mFamilyText;
    out << "; font-size: ";
    addNumber(out, font->getSize());
    out << "px; ";
    if (font->isBold())
        out << "font-weight: bold; ";
    if (font->isItalic())
        out << "font-style: italic; ";
    if (font->isUnderline())
        out << "text-decoration: underline; ";
    if (hAlignment == zkText_OLD::kHCenter)
        out << "text-anchor: middle; ";
    else if (hAlignment == zkText_OLD::kHRight)
        out << "text-anchor: end; ";
    addPaint(out, "fill", paint, false);
    out << "stroke: none;\" ";
}

// A chart's texts mostly share one family: its list is made once. The family drawn is the text
// layer's, read from the style the PNG draws with (under another font service only the script's
// name is known).
void zkDeviceSVG_OLD::useFamily(zkFont_OLD* font) const
{
    std::wstring const& family = font->getName();
    if (mHasFamilyText && family == mFamily)
        return;
    mFamilyText.clear();
    mFamilyEncoding = nullptr;
    {
        Writer text(mFamilyText);
        text << '\'';
        addCssString(text, family);
        text << '\'';
        std::unique_ptr<zkFontService_OLD::Style> style;
        const zkplatform::TextStyle* drawn = font->setUpATSUStyle(nullptr, &style) == 0
                                                 ? zkFontServiceText_OLD::getTextStyle(style.get())
                                                 : nullptr;
        if (drawn && !drawn->font.family.empty()) {
            std::string const& drawnFamily = drawn->font.family;
            zkGRAPH::zkString_v3 const givenText(family);
            std::vector<unsigned char> const& given = givenText.getUTF8();
            if (zkplatform::foldFamilyName(std::string(given.begin(), given.end())) !=
                zkplatform::foldFamilyName(drawnFamily)) {
                text << ", '";
                addCssString(text,
                             zkGRAPH::zkString_v3(drawnFamily, zkGRAPH::zkString_v3::kEncodingUTF8)
                                 .getWStringSTL());
                text << '\'';
            }
            text << ", " << zkplatform::genericFamilyOf(drawnFamily);
            mFamilyEncoding = zkplatform::symbolEncodingOf(drawnFamily);
        }
    }
    mFamily = family;
    mHasFamilyText = true;
}

std::wstring zkDeviceSVG_OLD::getTextStyle(zkFont_OLD* font, zkPaint_OLD* paint,
                                           short hAlignment) const
{
    return built([&](Writer& out) { addTextStyle(out, font, paint, hAlignment); });
}

// Definitions

namespace {

std::wstring quotedID(const std::wstring& prefix, long number)
{
    return L"\"" + prefix + std::to_wstring(number) + L"\"";
}

std::wstring hexColor(const zkColor_OLD* color)
{
    std::wstring text = zkDeviceSVG_OLD::getRGBColor(color);
    return text.substr(0, text.size() - 2);
}

} // namespace

std::wstring zkDeviceSVG_OLD::getLinearGradientDefID()
{
    return quotedID(kLinearGradientDefTagName, ++mNumOfLinearGradients);
}

std::wstring zkDeviceSVG_OLD::getRadialGradientDefID()
{
    return quotedID(kRadialGradientDefTagName, ++mNumOfRadialGradients);
}

std::wstring zkDeviceSVG_OLD::getClipPathDefID()
{
    return quotedID(kClipPathDefTagName, ++mNumOfClipPaths);
}

void zkDeviceSVG_OLD::setUpStyleDefinition(zkPaint_OLD* paint, const zkGRAPH::zkRect2D& bounds)
{
    switch (paint->getID()) {
    case zkPaint_OLD::kLinearGradient:
        defineLinearGradient(static_cast<zkLinearGradient*>(paint), bounds);
        break;
    case zkPaint_OLD::kRadialGradient:
        defineRadialGradient(static_cast<zkRadialGradient*>(paint));
        break;
    case zkPaint_OLD::kTexture: {
        auto* texture = static_cast<zkTexturePaint_OLD*>(paint);
        if (zkImage_OLD* image = texture->getImage()) {
            setUpTextureMapping(texture, bounds);
            drawImage(image);
        }
        break;
    }
    default:
        break;
    }
}

namespace {

// The stops in offset order: a renderer takes each offset as at least the one before, so
// stops listed in falling order would paint a single colour.
std::vector<long> stopOrder(zkGradientPaint* gradient)
{
    std::vector<long> order(std::size_t(std::max(0L, gradient->getNumOfColors())));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = long(i);
    std::stable_sort(order.begin(), order.end(), [gradient](long a, long b) {
        return gradient->getNthOffset(a) < gradient->getNthOffset(b);
    });
    return order;
}

void addStops(std::wstring& text, zkGradientPaint* gradient)
{
    for (long const i : stopOrder(gradient))
        text += L"\t" + zkDeviceSVG_OLD::getNthGradientStop(gradient, i) + L"\n";
}

} // namespace

void zkDeviceSVG_OLD::defineLinearGradient(zkLinearGradient* gradient,
                                           const zkGRAPH::zkRect2D& bounds)
{
    std::wstring text = L"<defs>\n<linearGradient id=" + getLinearGradientDefID() + L"\n";
    text += L"\tgradientUnits=\"userSpaceOnUse\"\n";
    text += L"\t" + getTransitionRect(gradient, bounds) + L"\n";
    text += L"\t" + getGradientSpread(gradient) + L">\n";
    addStops(text, gradient);
    append(text + L"</linearGradient>\n</defs>\n\n");
}

void zkDeviceSVG_OLD::defineRadialGradient(zkRadialGradient* gradient)
{
    std::wstring text = L"<defs>\n<radialGradient id=" + getRadialGradientDefID() + L"\n";
    text += L"\t" + getTransitionCircle(gradient) + getFocalPoint(gradient) + L"\n";
    text += L"\t" + getGradientSpread(gradient) + L">\n";
    addStops(text, gradient);
    append(text + L"</radialGradient>\n</defs>\n\n");
}

std::wstring zkDeviceSVG_OLD::getTransitionRect(zkLinearGradient* gradient,
                                                const zkGRAPH::zkRect2D& bounds)
{
    zkGRAPH::zkPoint2D start, end;
    gradient->map(bounds, start, end);
    return getLineCoords(float(start.getX()), float(start.getY()), float(end.getX()),
                         float(end.getY()));
}

std::wstring zkDeviceSVG_OLD::getTransitionCircle(zkRadialGradient* gradient)
{
    zkGRAPH::zkPoint2D const& centre = gradient->getCenterPoint();
    return L"cx=\"" + toString(centre.getX()) + L"\" cy=\"" + toString(centre.getY()) + L"\" r=\"" +
           toString(gradient->getRadius() * 0.707) + L"\" ";
}

std::wstring zkDeviceSVG_OLD::getFocalPoint(zkRadialGradient* gradient)
{
    zkGRAPH::zkPoint2D const& focal = gradient->getFocalPoint();
    return L"fx=\"" + toString(focal.getX()) + L"\" fy=\"" + toString(focal.getY()) + L"\" ";
}

std::wstring zkDeviceSVG_OLD::getNthGradientStop(zkGradientPaint* gradient, long n)
{
    zkColor_OLD const* color = gradient->getNthColor(n);
    std::wstring text = L"<stop offset=\"" + toString(gradient->getNthOffset(n)) + L"\" stop-color=\"" +
                        hexColor(color) + L"\" ";
    if (color->getAlpha() < 255)
        text += L"stop-opacity=\"" + generalText(color->getAlphaFactor()) + L"\" ";
    return text + L"/>";
}

std::wstring zkDeviceSVG_OLD::getGradientSpread(zkGradientPaint* gradient)
{
    switch (gradient->getSpread()) {
    case zkGradientPaint::kPad:
        return L"spreadMethod=\"pad\"";
    case zkGradientPaint::kRepeat:
        return L"spreadMethod=\"repeat\"";
    case zkGradientPaint::kReflect:
        return L"spreadMethod=\"reflect\"";
    default:
        return L"";
    }
}

void zkDeviceSVG_OLD::setUpTextureMapping(zkTexturePaint_OLD* paint,
                                          const zkGRAPH::zkRect2D& bounds)
{
    zkImage_OLD* image = paint->getImage();
    zkImageMapping_OLD* mapping = image ? image->getMapping() : nullptr;
    if (!mapping)
        return;
    float const destination[4] = {float(bounds.getLeft()), float(bounds.getTop()),
                                  float(bounds.getRight()), float(bounds.getBottom())};
    if (paint->doStackImage())
        mapping->setUpDestinationRect(destination, paint->getAnchorBounds(), paint->getAlignment());
    else
        mapping->setUpDestinationRect(destination);
}

// Clips

void zkDeviceSVG_OLD::setClipRect(float x, float y, float width, float height, short /*mode*/)
{
    if (!zkRect::isOutOfRange(x, y, width, height))
        defineClipRect(x, y, width, height);
}

void zkDeviceSVG_OLD::setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                                    const std::vector<float>& ys, short /*winding*/,
                                    short /*mode*/)
{
    defineClipPath(verbs, xs, ys);
}

void zkDeviceSVG_OLD::defineClipRect(float x, float y, float width, float height)
{
    std::wstring text = L"<defs>\n<clipPath id=" + getClipPathDefID() + L">\n";
    text += L"\t<rect id=" + quotedID(L"rect", ++mNumOfClipRects) + L"\n";
    text += L"\t\t" + getRect(x, y, width, height) + L"/>\n";
    append(text + L"</clipPath>\n</defs>\n\n");
    mIsClipping = true;
}

void zkDeviceSVG_OLD::defineClipPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                                     const std::vector<float>& ys)
{
    std::wstring text = L"<defs>\n<clipPath id=" + getClipPathDefID() + L">\n";
    text += L"\t<path id=" + quotedID(L"path", ++mNumOfClipRegions) + L"\n";
    text += L"\t\t" + getPathCoords(verbs, xs, ys, 0.0f, 0.0f) + L"/>\n";
    append(text + L"</clipPath>\n</defs>\n\n");
    mIsClipping = true;
}

// Pictures

void zkDeviceSVG_OLD::drawImage(zkImage_OLD* image)
{
    zkImageMapping_OLD* mapping = image ? image->getMapping() : nullptr;
    if (!mapping || image->hasBitmap() || !image->hasSource())
        return;
    float destination[4], anchor[4];
    mapping->getDestinationRect(destination);
    mapping->getAnchorRect(anchor);
    zkReadExternal* source = image->getSource();
    switch (source->getSourceID()) {
    case zkExternal::kClipboard:
        break;
    case zkExternal::kFile:
        drawFilePicture(image, destination, anchor);
        break;
    case zkExternal::kResource:
        drawResourcePicture(image, destination, anchor);
        break;
    case zkExternal::kURL:
        if (auto* url = dynamic_cast<zkReadURL*>(source))
            url->draw(destination, anchor);
        break;
    default:
        return;
    }
    if (source->isError()) {
        image->setError(source->getError());
        setError(image->getError());
    }
}

namespace {

// The picture file as an absolute file: address. A relative reference would resolve
// against wherever the document is later opened from.
std::wstring fileAddress(zkReadExternal* source)
{
    std::string posix;
    if (zkplatform::toPosixPath(zkFile_OLD::toPlatformPath(source->getInfo()), posix) !=
        zkplatform::kFileNoError)
        return L"";
    std::error_code error;
    std::string const path = std::filesystem::absolute(posix, error).string();
    if (error)
        return L"";
    static char const kDigits[] = "0123456789ABCDEF";
    std::wstring address = L"file://";
    for (unsigned char const c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address += wchar_t(c);
        } else {
            address += L'%';
            address += wchar_t(kDigits[c >> 4]);
            address += wchar_t(kDigits[c & 0xF]);
        }
    }
    return address;
}

bool inside(const float* tile, const float* destination)
{
    return tile[0] >= destination[0] - 0.001f && tile[1] >= destination[1] - 0.001f &&
           tile[2] <= destination[2] + 0.001f && tile[3] <= destination[3] + 0.001f;
}

} // namespace

void zkDeviceSVG_OLD::drawFilePicture(zkImage_OLD* image, const float* destination,
                                      const float* anchor)
{
    zkReadExternal* source = image->getSource();
    std::wstring const address = fileAddress(source);
    if (address.empty())
        return;
    float origin[2] = {0.0f, 0.0f};
    long counts[2] = {0, 0};
    source->prepareMapping(destination, anchor, origin, counts);
    float const w = anchor[2] - anchor[0];
    float const h = anchor[3] - anchor[1];
    std::wstring const reference = convertString(address);
    std::wstring tiles;
    bool clipped = false;
    for (long row = 0; row < counts[0]; ++row) {
        for (long column = 0; column < counts[1]; ++column) {
            float const tile[4] = {origin[0] + float(column) * w, origin[1] + float(row) * h,
                                   origin[0] + float(column + 1) * w, origin[1] + float(row + 1) * h};
            float common[4];
            if (!zkRect::intersectRect(tile, destination, common))
                continue;
            // A tile that reaches past the destination is drawn whole and cut by the
            // viewport below; cut to size it would show the whole picture shrunk.
            clipped = clipped || !inside(tile, destination);
            tiles += L"<image xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"" + reference +
                     L"\"\n\t" + getRectCoords(tile[0], tile[1], w, h) + L"/>\n\n";
        }
    }
    if (!clipped) {
        append(tiles);
        return;
    }
    float const width = destination[2] - destination[0];
    float const height = destination[3] - destination[1];
    std::wstring viewBox;
    for (float const v : {destination[0], destination[1], width, height})
        viewBox += (viewBox.empty() ? L"" : L" ") + toString(v);
    append(L"<svg " + getRectCoords(destination[0], destination[1], width, height) +
                 L"viewBox=\"" + viewBox + L"\">\n" + tiles + L"</svg>\n\n");
}

void zkDeviceSVG_OLD::drawResourcePicture(zkImage_OLD* image, const float* destination,
                                          const float* anchor)
{
    auto* resource = dynamic_cast<zkReadResource*>(image->getSource());
    if (!resource)
        return;
    float origin[2] = {0.0f, 0.0f};
    long counts[2] = {0, 0};
    resource->prepareMapping(destination, anchor, origin, counts);
    if (destination[2] - destination[0] < 1.0f || destination[3] - destination[1] < 1.0f) {
        setError(zkError::kDivisionByZero, mClassName + L"/drawImage/1");
        return;
    }
    std::vector<double> p;
    short const kind = zkReadResource::resourceToGradient(resource->getResourceID(), p);
    auto component = [&p](std::size_t i) { return short(p[i]); };
    std::unique_ptr<zkGradientPaint> gradient;
    std::size_t firstStop = 0;
    if (kind == zkPaint_OLD::kLinearGradient && p.size() >= 11) {
        gradient = std::make_unique<zkLinearGradient>(p[0], true);
        firstStop = 1;
    } else if (kind == zkPaint_OLD::kRadialGradient && p.size() >= 15) {
        auto radial = std::make_unique<zkRadialGradient>(zkGRAPH::zkPoint2D(p[0], p[1]), p[2], true);
        radial->setFocalPoint(zkGRAPH::zkPoint2D(p[3], p[4]));
        gradient = std::move(radial);
        firstStop = 5;
    } else {
        return;
    }
    for (std::size_t at : {firstStop, firstStop + 5})
        gradient->addColor(component(at + 1), component(at + 2), component(at + 3),
                           component(at + 4), float(p[at]));
    float const w = anchor[2] - anchor[0];
    float const h = anchor[3] - anchor[1];
    std::vector<short> const verbs = {zkPath2D_OLD::kVerbMoveTo, zkPath2D_OLD::kVerbLineTo,
                                      zkPath2D_OLD::kVerbLineTo, zkPath2D_OLD::kVerbLineTo,
                                      zkPath2D_OLD::kVerbClose};
    for (long row = 0; row < counts[0]; ++row) {
        for (long column = 0; column < counts[1]; ++column) {
            float const tile[4] = {origin[0] + float(column) * w, origin[1] + float(row) * h,
                                   origin[0] + float(column + 1) * w, origin[1] + float(row + 1) * h};
            float common[4];
            zkRect::intersectRect(tile, destination, common);
            fillPath2D(gradient.get(), verbs, {common[0], common[2], common[2], common[0]},
                       {common[1], common[1], common[3], common[3]}, common,
                       zkGObject2D::kWindingEvenOdd);
        }
    }
}

// Drawing operations

namespace {

// The rectangle a paint's definition spans: the bounds, grown by 0.707 of the line width on
// every side for a stroke; without bounds, the empty rectangle.
zkGRAPH::zkRect2D definitionRect(const float* bounds, float lineWidth = 0.0f)
{
    if (!bounds)
        return zkGRAPH::zkRect2D();
    zkGRAPH::zkRect2D rect(bounds[0], bounds[1], std::max(0.0f, bounds[2] - bounds[0]),
                           std::max(0.0f, bounds[3] - bounds[1]));
    if (lineWidth != 0.0f)
        rect.indent(-0.707 * double(lineWidth));
    return rect;
}


// "<element\n\tCOORDINATES\n\tSTYLE/>\n\n", each part written by its builder.
template <typename Coords, typename Style>
void addShape(zkDeviceSVG_OLD& device, const char* element, Coords coords, Style style)
{
    Writer out(device);
    out << element;
    out << "\n\t";
    coords(out);
    out << "\n\t";
    style(out);
    out << "/>\n\n";
}

} // namespace

void zkDeviceSVG_OLD::append(std::wstring_view text)
{
    Writer out(*this);
    addWide(out, text);
}

void zkDeviceSVG_OLD::drawLine2D(zkStroke_OLD* stroke, zkPaint_OLD* paint, float x1, float y1,
                                 float x2, float y2, const float* bounds)
{
    if (!stroke->isVisible() || paint->isTransparent() || zkPoint::isEqual(x1, y1, x2, y2))
        return;
    defineStyleFor(paint, bounds, stroke->getLineWidth());
    Writer out(*this);
    out << "<line ";
    addLineCoords(out, x1, y1, x2, y2);
    out << "\n\t";
    addLineStyle(out, stroke, paint);
    out << "/>\n\n";
}

void zkDeviceSVG_OLD::drawLine2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow, float x1, float y1,
                                 float x2, float y2, const float* bounds)
{
    if (!stroke->isVisible() || !shadow->hasShadow())
        return;
    float const dx = shadow->getXOffset(), dy = shadow->getYOffset();
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void zkDeviceSVG_OLD::writeLineArray(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                     const std::vector<float>& xs, const std::vector<float>& ys,
                                     float dx, float dy, const float* bounds)
{
    // Points pair up as segments; a last point without a partner draws nothing.
    std::size_t const segments = std::min(xs.size(), ys.size()) / 2;
    if (segments == 0)
        return;
    defineStyleFor(paint, bounds, stroke->getLineWidth());
    Writer out(*this);
    out << "<g ";
    addLineStyle(out, stroke, paint);
    out << ">\n";
    for (std::size_t j = 0; j < segments; ++j) {
        out << "\t<line ";
        addLineCoords(out, xs[2 * j] + dx, ys[2 * j] + dy, xs[2 * j + 1] + dx, ys[2 * j + 1] + dy);
        out << "/>\n";
    }
    out << "</g>\n";
}

void zkDeviceSVG_OLD::drawLineArray2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                      const std::vector<float>& xs, const std::vector<float>& ys,
                                      const float* bounds)
{
    if (stroke->isVisible() && !paint->isTransparent())
        writeLineArray(stroke, paint, xs, ys, 0.0f, 0.0f, bounds);
}

void zkDeviceSVG_OLD::drawLineArray2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                      const std::vector<float>& xs, const std::vector<float>& ys,
                                      const float* bounds)
{
    if (stroke->isVisible() && shadow->hasShadow())
        writeLineArray(stroke, shadow->getPaint(), xs, ys, shadow->getXOffset(),
                       shadow->getYOffset(), bounds);
}

void zkDeviceSVG_OLD::outlinePolygon(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                     const std::vector<float>& xs, const std::vector<float>& ys,
                                     float dx, float dy, const float* bounds, bool closed)
{
    defineStyleFor(paint, bounds, stroke->getLineWidth());
    addShape(
        *this, "<path", [&](Writer& out) { addPolygonCoords(out, xs, ys, dx, dy, closed); },
        [&](Writer& out) { addLineStyle(out, stroke, paint); });
}

void zkDeviceSVG_OLD::drawPolygon2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, bool closed)
{
    outlinePolygon(stroke, paint, xs, ys, 0.0f, 0.0f, bounds, closed);
}

void zkDeviceSVG_OLD::drawPolygon2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                    const std::vector<float>& xs, const std::vector<float>& ys,
                                    const float* bounds, bool closed)
{
    outlinePolygon(stroke, shadow->getPaint(), xs, ys, shadow->getXOffset(), shadow->getYOffset(),
                   bounds, closed);
}

void zkDeviceSVG_OLD::drawTexture(zkTexturePaint_OLD* paint, const zkGRAPH::zkRect2D& bounds)
{
    zkImage_OLD* image = paint->getImage();
    if (!image || !image->getMapping())
        return;
    setUpTextureMapping(paint, bounds);
    drawImage(image);
}

// Plain colours name no definition: their shapes' rectangles are not made.
void zkDeviceSVG_OLD::defineStyleFor(zkPaint_OLD* paint, const float* bounds, float lineWidth)
{
    short const id = paint->getID();
    if (id == zkPaint_OLD::kLinearGradient || id == zkPaint_OLD::kRadialGradient ||
        id == zkPaint_OLD::kTexture)
        setUpStyleDefinition(paint, definitionRect(bounds, lineWidth));
}

bool zkDeviceSVG_OLD::beginFill(zkPaint_OLD* paint, const float* bounds)
{
    if (paint->getID() == zkPaint_OLD::kTexture) {
        drawTexture(static_cast<zkTexturePaint_OLD*>(paint), definitionRect(bounds));
        return false;
    }
    defineStyleFor(paint, bounds);
    return true;
}

void zkDeviceSVG_OLD::fillPolygon(zkPaint_OLD* paint, const std::vector<float>& xs,
                                  const std::vector<float>& ys, float dx, float dy,
                                  const float* bounds, short winding)
{
    if (!beginFill(paint, bounds))
        return;
    addShape(
        *this, "<path", [&](Writer& out) { addPolygonCoords(out, xs, ys, dx, dy, true); },
        [&](Writer& out) { addFillStyle(out, paint, winding); });
}

void zkDeviceSVG_OLD::fillPolygon2D(zkPaint_OLD* paint, const std::vector<float>& xs,
                                    const std::vector<float>& ys, const float* bounds,
                                    short winding)
{
    fillPolygon(paint, xs, ys, 0.0f, 0.0f, bounds, winding);
}

void zkDeviceSVG_OLD::fillPolygon2D(zkShadow_OLD* shadow, const std::vector<float>& xs,
                                    const std::vector<float>& ys, const float* bounds,
                                    short winding)
{
    fillPolygon(shadow->getPaint(), xs, ys, shadow->getXOffset(), shadow->getYOffset(), bounds,
                winding);
}

namespace {

template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    // Empty lists may hold no storage at all, which memcmp must not be handed.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

// The same bits make the same text; 0 and -0 may not.
bool zkDeviceSVG_OLD::WrittenPath::isOf(const std::vector<short>& v, const std::vector<float>& x,
                                        const std::vector<float>& y, float moveX,
                                        float moveY) const
{
    return made && std::memcmp(&dx, &moveX, sizeof dx) == 0 &&
           std::memcmp(&dy, &moveY, sizeof dy) == 0 && sameBits(verbs, v) && sameBits(xs, x) &&
           sameBits(ys, y);
}

void zkDeviceSVG_OLD::addDocumentPathCoords(Writer& out, const std::vector<short>& verbs,
                                            const std::vector<float>& xs,
                                            const std::vector<float>& ys, float dx, float dy)
{
    if (mLastPath.isOf(verbs, xs, ys, dx, dy)) {
        std::size_t const size = mLastPath.end - mLastPath.start;
        char* at = out.room(size);  // may move the document: its bytes are read after
        std::memcpy(at, mDocument.data() + mLastPath.start, size);
        out.advance(at + size);
        return;
    }
    std::size_t const start = out.position();
    addPathCoords(out, verbs, xs, ys, dx, dy);
    mLastPath.made = false;
    mLastPath.verbs.assign(verbs.begin(), verbs.end());
    mLastPath.xs.assign(xs.begin(), xs.end());
    mLastPath.ys.assign(ys.begin(), ys.end());
    mLastPath.dx = dx;
    mLastPath.dy = dy;
    mLastPath.start = start;
    mLastPath.end = out.position();
    mLastPath.made = true;
}

void zkDeviceSVG_OLD::outlinePath(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                  const std::vector<short>& verbs, const std::vector<float>& xs,
                                  const std::vector<float>& ys, float dx, float dy,
                                  const float* bounds)
{
    defineStyleFor(paint, bounds, stroke->getLineWidth());
    addShape(
        *this, "<path",
        [&](Writer& out) { addDocumentPathCoords(out, verbs, xs, ys, dx, dy); },
        [&](Writer& out) { addLineStyle(out, stroke, paint); });
}

void zkDeviceSVG_OLD::drawPath2D(zkStroke_OLD* stroke, zkPaint_OLD* paint,
                                 const std::vector<short>& verbs, const std::vector<float>& xs,
                                 const std::vector<float>& ys, const float* bounds)
{
    outlinePath(stroke, paint, verbs, xs, ys, 0.0f, 0.0f, bounds);
}

void zkDeviceSVG_OLD::drawPath2D(zkStroke_OLD* stroke, zkShadow_OLD* shadow,
                                 const std::vector<short>& verbs, const std::vector<float>& xs,
                                 const std::vector<float>& ys, const float* bounds)
{
    outlinePath(stroke, shadow->getPaint(), verbs, xs, ys, shadow->getXOffset(),
                shadow->getYOffset(), bounds);
}

void zkDeviceSVG_OLD::fillPath(zkPaint_OLD* paint, const std::vector<short>& verbs,
                               const std::vector<float>& xs, const std::vector<float>& ys,
                               float dx, float dy, const float* bounds, short winding)
{
    if (!beginFill(paint, bounds))
        return;
    addShape(
        *this, "<path",
        [&](Writer& out) { addDocumentPathCoords(out, verbs, xs, ys, dx, dy); },
        [&](Writer& out) { addFillStyle(out, paint, winding); });
}

void zkDeviceSVG_OLD::fillPath2D(zkPaint_OLD* paint, const std::vector<short>& verbs,
                                 const std::vector<float>& xs, const std::vector<float>& ys,
                                 const float* bounds, short winding)
{
    fillPath(paint, verbs, xs, ys, 0.0f, 0.0f, bounds, winding);
}

void zkDeviceSVG_OLD::fillPath2D(zkShadow_OLD* shadow, const std::vector<short>& verbs,
                                 const std::vector<float>& xs, const std::vector<float>& ys,
                                 const float* bounds, short winding)
{
    fillPath(shadow->getPaint(), verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset(), bounds,
             winding);
}

void zkDeviceSVG_OLD::drawText2D(const std::wstring& text, zkFont_OLD* font, zkPaint_OLD* paint,
                                 const float* bounds, short hAlignment, short /*vAlignment*/,
                                 float orientation, float /*x*/, float /*y*/)
{
    // Positions and the centre of rotation come from the bounds alone.
    if (!bounds)
        return;
    defineStyleFor(paint, bounds);
    float const cx = (bounds[0] + bounds[2]) * 0.5f;
    float const cy = (bounds[1] + bounds[3]) * 0.5f;
    float const lineHeight = font->getLineHeight();
    float const x = hAlignment == zkText_OLD::kHCenter  ? cx
                    : hAlignment == zkText_OLD::kHRight ? bounds[2]
                                                        : bounds[0];
    float y = bounds[1] + lineHeight - font->getDescent();
    // What follows each line's y: the rotation, then the style, the same for every line.
    // Its room is kept from one text to the next.
    std::size_t tailEnd = 0;
    {
        Writer out(mTextTail, tailEnd);
        out << "\" ";
        if (doRotate(orientation)) {
            out << "transform=\"rotate(";
            addGeneral(out, orientation * 57.295779513082323);
            out << ',';
            addGeneral(out, cx);
            out << ',';
            addGeneral(out, cy);
            out << ")\" ";
        }
        out << '\n';
        addTextStyle(out, font, paint, hAlignment);
        out << ">\n";
    }
    std::string_view const tail(mTextTail.data(), tailEnd);
    useFamily(font);
    Writer out(*this);
    std::wstring_view const lines(text);
    std::size_t from = 0;
    while (from <= lines.size()) {
        std::size_t end = lines.find(L'\r', from);
        if (end == std::wstring_view::npos)
            end = lines.size();
        if (end > from) {
            writeTextLine(out, lines.substr(from, end - from), font, bounds, hAlignment, x, y, tail);
            y += lineHeight;
        }
        from = end + 1;
    }
    out << '\n';
}

namespace {

// Where a tabbed line's pieces stand, from the line's start as the PNG draws it.
struct TabbedPieces {
    std::vector<double> starts;  // right of each tab, as the text layer gives them
    bool rightToLeft = false;    // the line drawn from its end: right of a tab stands the piece before it

    double startOf(std::size_t piece) const
    {
        if (rightToLeft)
            return piece < starts.size() ? starts[piece] : 0.0;
        return piece == 0 ? 0.0 : starts[piece - 1];
    }
};

// Whether a viewer would take a blank of the characters written away: a run of them, or one at the
// start or end of a piece (the line, or the text between its tabs where those are placed). A tab
// written as itself is a blank to the viewer.
template <typename Written>
bool hasBlanksAViewerDrops(std::wstring_view line, bool tabsPlaced, Written written)
{
    bool atPieceStart = true, afterBlank = false;
    for (wchar_t const c : line) {
        if (c == L'\t' && tabsPlaced) {
            if (afterBlank)
                return true;
            atPieceStart = true;
            continue;
        }
        std::uint32_t shown = 0;
        if (!written(c, shown))
            continue;
        bool const blank = shown == 0x20 || shown == 0x09;
        if (blank && (atPieceStart || afterBlank))
            return true;
        atPieceStart = false;
        afterBlank = blank;
    }
    return afterBlank;
}

// A stretch of a line drawn in one face and one direction: the line's font, a fallback face for
// characters the font lacks, or the face whose boxes stand for characters no face has.
struct FacePiece {
    std::size_t from = 0;                    // the piece's first UTF-16 unit of the line
    std::size_t to = 0;                      // the UTF-16 unit after its last character
    double start = 0;                        // points from the line's start to its left, as the PNG draws it
    const zkplatform::Font* face = nullptr;  // the face it is drawn in, null for the line's font
    bool box = false;                        // missing-glyph boxes, with the marks on them
    std::size_t glyph = 0;                   // the piece's first glyph of the run, from the left
    std::size_t glyphEnd = 0;                // the glyph after its last one
    double end = 0;                          // points from the line's start to its right
    bool backward = false;                   // drawn from its end, as the whole line is
};

// Whether a character is of a script written from right to left (Unicode's ranges of those
// scripts), which a viewer draws so unless it is told otherwise.
bool writtenRightToLeft(wchar_t c)
{
    std::uint32_t const u = std::uint32_t(c);
    return (u >= 0x0590 && u <= 0x08FF) || (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF) ||
           (u >= 0x10800 && u <= 0x10FFF) || (u >= 0x1E800 && u <= 0x1EFFF);
}

// Whether a character may turn a line's direction: one written from right to left, or a control
// of the bidirectional algorithm's (a mark, an embedding, an isolate).
bool mayRunRightToLeft(wchar_t c)
{
    std::uint32_t const u = std::uint32_t(c);
    return writtenRightToLeft(c) || u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

// The line's pieces by the face each is drawn in, in the order of their characters, where the PNG
// draws some of it in another face than the line's font or as missing-glyph boxes: a viewer draws
// a fallback face's characters from a face of its own, and a box as a glyph of its own width,
// unless it is told the face and where the text after the box stands. A piece keeps to one
// direction, characters that follow one another from left to right or from right to left, so
// that a viewer that lays out each piece by itself draws it as the PNG does. A tab that reaches a
// stop ends a piece and belongs to none (a viewer would draw it as one blank): the piece after it
// starts at the stop. Empty where the line is its font's alone.
std::vector<FacePiece> facePieces(zkplatform::GlyphRun const& run, std::u16string_view units)
{
    std::vector<FacePiece> pieces;
    std::vector<zkplatform::PlacedGlyph> const& glyphs = run.glyphs;
    // A line of both directions is drawn stretch by stretch in the order the bidirectional
    // algorithm gives them, its paragraph's direction that of its first strong character, where a
    // viewer would take the line as running left to right.
    bool const bothWays = std::any_of(glyphs.begin(), glyphs.end(), [&](zkplatform::PlacedGlyph const& glyph) {
        return glyph.level != glyphs.front().level;
    });
    if (run.fallbackFonts.empty() && run.missingTexts.empty() && !bothWays)
        return pieces;
    // The clusters in the order of their characters: the one after a cluster is where it ends.
    std::vector<std::uint32_t> clusters;
    for (zkplatform::PlacedGlyph const& glyph : glyphs)
        clusters.push_back(glyph.cluster);
    std::sort(clusters.begin(), clusters.end());
    clusters.erase(std::unique(clusters.begin(), clusters.end()), clusters.end());
    auto const endOf = [&](std::uint32_t cluster) {
        auto const next = std::upper_bound(clusters.begin(), clusters.end(), cluster);
        return next == clusters.end() ? std::max<std::size_t>(units.size(), cluster + 1) : std::size_t(*next);
    };
    // As the text layer places them: a tab of the line's font goes to the next stop, one that a
    // fallback face shapes with a mark it carries takes that face's advance.
    auto const isTab = [&](zkplatform::PlacedGlyph const& glyph) {
        return glyph.font == 0 && glyph.cluster < units.size() && units[glyph.cluster] == u'\t';
    };
    int direction = 0;  // 1 the piece's characters run from left to right, -1 from right to left
    bool afterTab = false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        zkplatform::PlacedGlyph const& glyph = glyphs[i];
        if (isTab(glyph)) {
            afterTab = true;
            continue;
        }
        bool const glyphBox = glyph.glyph == 0;
        zkplatform::Font const* face = &zkplatform::fontOf(run, glyph);
        if (face == &run.font)
            face = nullptr;
        if (i > 0 && !std::exchange(afterTab, false)) {
            std::uint32_t const before = glyphs[i - 1].cluster;
            int const step = glyph.cluster > before && endOf(before) == glyph.cluster   ? 1
                             : glyph.cluster < before && endOf(glyph.cluster) == before ? -1
                                                                                        : 0;
            FacePiece& piece = pieces.back();
            if (glyph.cluster == before || (face == piece.face && glyphBox == piece.box && step != 0 &&
                                            (direction == 0 || direction == step) && glyph.level == glyphs[i - 1].level)) {
                if (glyph.cluster != before)
                    direction = step;
                piece.from = std::min<std::size_t>(piece.from, glyph.cluster);
                piece.to = std::max(piece.to, endOf(glyph.cluster));
                piece.glyphEnd = i + 1;
                piece.end = glyph.x + glyph.advance;
                continue;
            }
        }
        direction = 0;
        pieces.push_back(
            {glyph.cluster, endOf(glyph.cluster), glyph.x, face, glyphBox, i, i + 1, glyph.x + glyph.advance});
    }
    if (pieces.size() < 2 && (pieces.empty() || !pieces[0].face) && !bothWays) {
        pieces.clear();
        return pieces;
    }
    std::sort(pieces.begin(), pieces.end(), [](FacePiece const& a, FacePiece const& b) { return a.from < b.from; });
    // What the shaper gave no glyph before the first cluster is written with the first piece, but
    // a tab before it.
    std::size_t const tab = units.substr(0, pieces.front().from).find_last_of(u'\t');
    pieces.front().from = tab == std::u16string_view::npos ? 0 : tab + 1;
    // A line of one direction is shaped whole in its first script's; each stretch of a line of
    // both in its own.
    bool const backward = glyphs.front().cluster > glyphs.back().cluster;
    for (FacePiece& piece : pieces)
        piece.backward = bothWays ? glyphs[piece.glyph].level % 2 != 0 : backward;
    return pieces;
}

// The glyphs of a piece of boxes as a path's data, placed as the PNG places them from the line's
// start (left, baseline).
void addBoxOutlines(Writer& out, zkplatform::GlyphRun const& run, std::size_t first, std::size_t end, float left,
                    float baseline)
{
    for (std::size_t i = first; i < end; ++i) {
        zkplatform::PlacedGlyph const& glyph = run.glyphs[i];
        std::optional<zkplatform::GlyphOutline> const outline =
            zkplatform::glyphOutline(zkplatform::fontOf(run, glyph), glyph.glyph);
        if (!outline)
            continue;
        auto const point = [&](zkplatform::OutlinePoint const& p) {
            addGeneral(out, float(left + glyph.x + p.x));
            out << ' ';
            addGeneral(out, float(baseline - glyph.y - p.y));
            out << ' ';
        };
        for (zkplatform::OutlineElement const& e : *outline) {
            switch (e.verb) {
            case zkplatform::OutlineVerb::Move:
                out << 'M';
                point(e.p[0]);
                break;
            case zkplatform::OutlineVerb::Line:
                out << 'L';
                point(e.p[0]);
                break;
            case zkplatform::OutlineVerb::Quad:
                out << 'Q';
                point(e.p[0]);
                point(e.p[1]);
                break;
            case zkplatform::OutlineVerb::Cubic:
                out << 'C';
                point(e.p[0]);
                point(e.p[1]);
                point(e.p[2]);
                break;
            case zkplatform::OutlineVerb::Close:
                out << "Z ";
                break;
            }
        }
    }
}

// Writes the line's pieces by face, each where the PNG has it; a piece in another face than the
// line's font names that face and its generic family. A piece of missing-glyph boxes keeps its
// characters in the text, which draws nothing there (a viewer's own box for them has a width of
// its own): the boxes the PNG shows follow the text as a path of their outlines, in the text's
// paint and rotation (the text's attributes after its y, `tail`).
template <typename AddCharacters>
void writeFacePieces(Writer& out, std::wstring_view line, std::u16string const& units,
                     std::vector<FacePiece> const& pieces, zkplatform::GlyphRun const& run, float left,
                     float baseline, char const* anchor, std::string_view close, std::string_view tail,
                     AddCharacters const& addCharacters)
{
    // The line's character at each UTF-16 unit that starts one.
    std::vector<std::size_t> characterAt(units.size() + 1, line.size());
    for (std::size_t c = 0, unit = 0; c < line.size() && unit < units.size(); ++c) {
        characterAt[unit] = c;
        unit += std::uint32_t(line[c]) > 0xFFFF ? 2 : 1;
    }
    for (FacePiece const& piece : pieces) {
        std::size_t const from = characterAt[std::min(piece.from, units.size())],
                          to = characterAt[std::min(piece.to, units.size())];
        if (to <= from)
            continue;
        // A viewer lays out each piece in its characters' own directions, where the PNG draws the
        // whole line in one: it is told the PNG's, a piece drawn from its end standing at its end.
        std::wstring_view const characters = line.substr(from, to - from);
        char const* const direction =
            piece.backward ? "direction: rtl; unicode-bidi: bidi-override"
            : std::any_of(characters.begin(), characters.end(), writtenRightToLeft) ? "unicode-bidi: bidi-override"
                                                                                   : "";
        out << "<tspan x=\"";
        addGeneral(out, float(left + (piece.backward ? piece.end : piece.start)));
        out << '"' << anchor;
        if (piece.face) {
            std::string const& family = piece.face->family;
            out << " style=\"font-family: '";
            addCssString(out, zkGRAPH::zkString_v3(family, zkGRAPH::zkString_v3::kEncodingUTF8).getWStringSTL());
            out << "', " << zkplatform::genericFamilyOf(family);
            // A viewer asked for the family alone draws its regular face, which may lack the
            // characters the PNG draws from the family's bold or italic one.
            if (piece.face->bold)
                out << "; font-weight: bold";
            if (piece.face->italic)
                out << "; font-style: italic";
            if (piece.box)
                out << "; fill-opacity: 0";
            if (*direction)
                out << "; " << direction;
            out << '"';
        } else if (piece.box || *direction) {
            out << " style=\"" << (piece.box ? "fill-opacity: 0" : "") << (piece.box && *direction ? "; " : "")
                << direction << '"';
        }
        out << '>';
        addCharacters(characters);
        out << "</tspan>";
    }
    out << close;
    if (std::none_of(pieces.begin(), pieces.end(), [](FacePiece const& p) { return p.box; }))
        return;
    out << "<path d=\"";
    for (FacePiece const& piece : pieces)
        if (piece.box)
            addBoxOutlines(out, run, piece.glyph, piece.glyphEnd, left, baseline);
    // The tail opens with the quote that ends the text's y and closes with its element's ">\n".
    out << '"' << tail.substr(1, tail.size() - 3) << "/>\n";
}

} // namespace

void zkDeviceSVG_OLD::writeTextLine(Writer& out, std::wstring_view line, zkFont_OLD* font,
                                    const float* bounds, short hAlignment, float x, float y,
                                    std::string_view tail)
{
    // What draws nothing in the PNG is left out, as the PDF's text leaves it out: a viewer would
    // draw a control character as a box (a tab that reaches no stop here stays a blank).
    auto written = [&](wchar_t c, std::uint32_t& shown) {
        if (c != L'\t' && zkplatform::isControlCharacter(static_cast<char32_t>(c)))
            return false;
        shown = zkplatform::shownCharacter(mFamilyEncoding, static_cast<std::uint32_t>(c));
        return true;
    };
    auto addCharacters = [&](std::wstring_view characters) {
        std::uint32_t shown = 0;
        for (wchar_t const c : characters)
            if (written(c, shown))
                addEscaped(out, shown);
    };
    std::unique_ptr<zkFontService_OLD::Style> style;
    const zkplatform::TextStyle* drawn = nullptr;
    std::u16string units;
    auto const shapedFor = [&] {
        if (!style && font->setUpATSUStyle(nullptr, &style) == 0)
            drawn = zkFontServiceText_OLD::getTextStyle(style.get());
        if (units.empty())
            zkFont_OLD::toUTF16(line.data(), line.size(), units);
        return drawn;
    };
    // Every face the line's font draws has the ASCII letters; a line of other characters may be
    // drawn in several faces, which only a line the font lacks a character of is. Its pieces by
    // face are placed from the line's one shaping, the pieces after its tabs at their stops too.
    std::vector<FacePiece> faces;
    zkplatform::GlyphRun run;
    if (std::any_of(line.begin(), line.end(), [](wchar_t c) { return c > 0x7F; }) && shapedFor() &&
        (!zkplatform::fontHasEveryCharacter(drawn->font, units) ||
         std::any_of(line.begin(), line.end(), mayRunRightToLeft)) &&
        zkplatform::shapeLine(drawn->font, units.data(), 0, units.size(), units.size(), run) == 0)
        faces = facePieces(run, units);
    // A viewer shows a tab as one blank: each piece after a tab gets the position of its stop.
    TabbedPieces pieces;
    if (faces.empty() && line.find(L'\t') != std::wstring_view::npos) {
        if (!shapedFor() || zkplatform::tabbedPieceStarts(drawn->font, units.data(), 0, units.size(),
                                                           units.size(), pieces.starts, &pieces.rightToLeft) != 0)
            pieces.starts.clear();
    }
    bool const tabsPlaced = !pieces.starts.empty();
    // A viewer keeps every blank, as the PNG draws them, only where it is told to; the text is
    // then written without the line breaks around it, which it would keep as blanks too.
    bool const keepBlanks = !faces.empty() || hasBlanksAViewerDrops(line, tabsPlaced, written);
    out << (keepBlanks ? "<text xml:space=\"preserve\" x=\"" : "<text x=\"");
    addGeneral(out, x);
    out << "\" y=\"";
    addGeneral(out, y);
    out << (keepBlanks ? tail.substr(0, tail.size() - 1) : tail);
    char const* const close = keepBlanks ? "</text>\n" : "\n</text>\n";
    if (!tabsPlaced && faces.empty()) {
        addCharacters(line);
        out << close;
        return;
    }
    // The line starts where the PNG starts it; its pieces are placed from there.
    float const width = font->getWidth(std::wstring(line));
    float const left = hAlignment == zkText_OLD::kHCenter  ? (bounds[0] + bounds[2]) * 0.5f - 0.5f * width
                       : hAlignment == zkText_OLD::kHRight ? bounds[2] - width
                                                           : bounds[0];
    // Each piece starts a chunk of its own, which the style would anchor at its middle or end.
    bool const anchored = hAlignment == zkText_OLD::kHCenter || hAlignment == zkText_OLD::kHRight;
    char const* const anchor = anchored ? " text-anchor=\"start\"" : "";
    if (!faces.empty()) {
        writeFacePieces(out, line, units, faces, run, left, y, anchor, close, tail, addCharacters);
        return;
    }
    std::size_t from = 0;
    for (std::size_t piece = 0; piece <= pieces.starts.size(); ++piece) {
        std::size_t end = line.find(L'\t', from);
        if (end == std::wstring_view::npos)
            end = line.size();
        if (end > from) {
            out << "<tspan x=\"";
            addGeneral(out, float(left + pieces.startOf(piece)));
            out << '"' << anchor << '>';
            addCharacters(line.substr(from, end - from));
            out << "</tspan>";
        }
        from = end + 1;
    }
    out << close;
}

// Marker symbols

namespace {

enum class SymbolFamily { kNone, kLines, kFilled, kOutline };

struct SymbolShape {
    SymbolFamily family = SymbolFamily::kNone;
    bool circle = false;
    std::vector<float> xs, ys;  // polygon corners, or line end points in pairs
    zkGRAPH::zkRect2D bounds;   // what a paint's definition spans
};

// The corners of the filled and outline kinds; the hollow kinds repeat kinds 3 to 6.
bool symbolPolygon(short type, float x, float y, float h, SymbolShape& shape)
{
    float const l = x - h, r = x + h, t = y - h, b = y + h;
    switch (type) {
    case zkBasicSymbol::kSquare:
        shape.xs = {l, r, r, l};
        shape.ys = {b, b, t, t};
        return true;
    case zkBasicSymbol::kDiamond:
        shape.xs = {x, r, x, l};
        shape.ys = {t, y, b, y};
        return true;
    case zkBasicSymbol::kDownTriangle:
        shape.xs = {l, r, x};
        shape.ys = {t, t, b};
        return true;
    case zkBasicSymbol::kUpTriangle:
        shape.xs = {x, r, l};
        shape.ys = {t, b, b};
        return true;
    default:
        return false;
    }
}

SymbolShape symbolShape(short type, float size, float x, float y, float lw)
{
    SymbolShape shape;
    float const h = size / 2.0f;
    float const l = x - h, r = x + h, t = y - h, b = y + h;
    shape.bounds = zkGRAPH::zkRect2D(l, t, size, size);
    auto lines = [&shape](std::vector<float> xs, std::vector<float> ys) {
        shape.family = SymbolFamily::kLines;
        shape.xs = std::move(xs);
        shape.ys = std::move(ys);
    };
    auto bar = [&](std::vector<float> xs, std::vector<float> ys, zkGRAPH::zkRect2D band) {
        lines(std::move(xs), std::move(ys));
        shape.bounds = band;
    };
    switch (type) {
    case zkBasicSymbol::kCross:
        lines({l, r, r, l}, {t, b, t, b});
        break;
    case zkBasicSymbol::kPlus:
        lines({x, x, l, r}, {t, b, y, y});
        break;
    case zkBasicSymbol::kBullet:
    case zkBasicSymbol::kCircle:
        shape.family = type == zkBasicSymbol::kBullet ? SymbolFamily::kFilled : SymbolFamily::kOutline;
        shape.circle = true;
        break;
    case zkBasicSymbol::kHBar:
        bar({l, r}, {y, y}, zkGRAPH::zkRect2D(l, y - lw / 2, size, lw));
        break;
    case zkBasicSymbol::kVBar:
        bar({x, x}, {t, b}, zkGRAPH::zkRect2D(x - lw / 2, t, lw, size));
        break;
    case zkBasicSymbol::kLeftBar:
        bar({x - size, x}, {y, y}, zkGRAPH::zkRect2D(x - size, y - lw / 2, size, lw));
        break;
    case zkBasicSymbol::kRightBar:
        bar({x, x + size}, {y, y}, zkGRAPH::zkRect2D(x, y - lw / 2, size, lw));
        break;
    case zkBasicSymbol::kTopBar:
        bar({x, x}, {y - size, y}, zkGRAPH::zkRect2D(x - lw / 2, y - size, lw, size));
        break;
    case zkBasicSymbol::kBottomBar:
        bar({x, x}, {y, y + size}, zkGRAPH::zkRect2D(x - lw / 2, y, lw, size));
        break;
    default:
        if (symbolPolygon(type, x, y, h, shape))
            shape.family = SymbolFamily::kFilled;
        else if (symbolPolygon(short(type - 6), x, y, h, shape) && type >= zkBasicSymbol::kHollowSquare)
            shape.family = SymbolFamily::kOutline;
        break;
    }
    return shape;
}

bool isShown(zkPaint_OLD* paint)
{
    return paint && !paint->isTransparent();
}

} // namespace

void zkDeviceSVG_OLD::drawSymbol(zkStroke_OLD* stroke, zkPaint_OLD* borderPaint,
                                 zkPaint_OLD* fillPaint, short type, float size, float x, float y)
{
    if (!stroke->isVisible())
        return;
    SymbolShape const shape = symbolShape(type, size, x, y, stroke->getLineWidth());
    // A shape's text of its points, written for each of its elements; a marker of lines
    // writes each line's points itself.
    std::string coords;
    if (shape.family == SymbolFamily::kFilled || shape.family == SymbolFamily::kOutline) {
        Writer out(coords);
        if (shape.circle)
            addCircleCoords(out, x, y, size * 0.5f);
        else
            addPolygonCoords(out, shape.xs, shape.ys, 0.0f, 0.0f, true);
    }
    auto addCoords = [&coords](Writer& out) { out << coords; };
    const char* const element = shape.circle ? "<circle" : "<path";
    switch (shape.family) {
    case SymbolFamily::kLines: {
        if (!isShown(borderPaint))
            return;
        setUpStyleDefinition(borderPaint, shape.bounds);
        // The lines of a marker end flat. The caller's stroke is left as it is: it goes on
        // to draw the same layers on every other device of the drawing.
        std::optional<zkBasicStroke> flat;
        zkStroke_OLD* lineStroke = stroke;
        if (stroke->getID() == zkStroke_OLD::kBasic) {
            flat.emplace(static_cast<zkBasicStroke*>(stroke));
            flat->setLineCap(zkStroke_OLD::kCapFlat);
            lineStroke = &*flat;
        }
        std::string style;
        {
            Writer out(style);
            addLineStyle(out, lineStroke, borderPaint);
        }
        Writer out(*this);
        for (std::size_t j = 0; j + 1 < shape.xs.size(); j += 2) {
            out << "<line ";
            addLineCoords(out, shape.xs[j], shape.ys[j], shape.xs[j + 1], shape.ys[j + 1]);
            out << "\n\t" << style << "/>\n\n";
        }
        break;
    }
    case SymbolFamily::kFilled:
        if (fillPaint)
            setUpStyleDefinition(fillPaint, shape.bounds);
        if (isShown(fillPaint))
            addShape(*this, element, addCoords, [&](Writer& out) {
                addFillStyle(out, fillPaint, zkGObject2D::kWindingEvenOdd);
            });
        if (isShown(borderPaint)) {
            // The outline names a definition of its own paint, written after the fill.
            setUpStyleDefinition(borderPaint, shape.bounds);
            addShape(*this, element, addCoords,
                     [&](Writer& out) { addLineStyle(out, stroke, borderPaint); });
        }
        break;
    case SymbolFamily::kOutline:
        if (!isShown(borderPaint))
            return;
        setUpStyleDefinition(borderPaint, shape.bounds);
        addShape(*this, element, addCoords,
                 [&](Writer& out) { addLineStyle(out, stroke, borderPaint); });
        break;
    case SymbolFamily::kNone:
        break;
    }
}

void zkDeviceSVG_OLD::drawSymbol(zkStroke_OLD* stroke, zkShadow_OLD* shadow, short type,
                                 float size, float x, float y)
{
    if (!stroke->isVisible() || !shadow->hasShadow())
        return;
    zkPaint_OLD* paint = shadow->getPaint();
    drawSymbol(stroke, paint, paint, type, size, x + shadow->getXOffset(), y + shadow->getYOffset());
}
