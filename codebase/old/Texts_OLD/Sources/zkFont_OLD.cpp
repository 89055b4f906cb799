/*
 * Turns a family name, a size and style bits into metrics and text widths by way of the font
 * service. The constructors fill in defaults, apply their arguments and throw if an error was
 * recorded; later calls leave errors in mError for the caller to ask about. A change of name, size
 * or style drops the metrics, and the next metric getter fetches them again, from the record the
 * service keeps for such a font or else by measuring. Copies share that record and the widths kept
 * in it.
 */
#include "zkFont_OLD.h"

#include "zkAssign.h"
#include "zkCharacter.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFontSettings.h"
#include "zkLogFile.h"
#include "zkPDFConstants.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"
#include "zkUTF16.h"
#include "zkUserSettings.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

std::wstring const& fontClassName()
{
    static std::wstring const text(zkFont_OLD::kClassName);
    return text;
}

} // namespace

namespace {

// Asked for at each call and not remembered, so that widthOf() can notice when the service is
// another one.
const zkFontService_OLD& service() { return *zkFontService_OLD::getService(); }

} // namespace

// Gives equal names one common address: insert() adds a new text or returns the one already there.
// The set holds its texts in nodes, so pointers handed out earlier stay good when the table grows.
// The mutex guards it for fonts made on different threads.
const std::wstring* zkFont_OLD::sharedName(const std::wstring& name)
{
    // Never freed: a font made or destroyed while the process ends still finds its name.
    static std::mutex* const lock = new std::mutex;
    static std::unordered_set<std::wstring>* const names = new std::unordered_set<std::wstring>;
    std::lock_guard<std::mutex> const hold(*lock);
    return &*names->insert(name).first;
}

const std::wstring* zkFont_OLD::defaultFontName()
{
    static const std::wstring* const name = sharedName(kDefaultFontName);
    return name;
}

zkFont_OLD::zkFont_OLD(const std::wstring& name, float size, short style)
    : mClassName(fontClassName())
{
    init();
    setDefaults();
    set(name, size, style);
    // Comes after set(), whose setDefaults() puts this flag back to kFontEmbedNone.
    mEmbedPDFFontFlag = zkFontSettings().getEmbedPDFFontFlag();
    failIfError();
}

zkFont_OLD::zkFont_OLD(const zkFontSettings* settings)
    : mClassName(fontClassName())
{
    init();
    setDefaults();
    if (settings) {
        // Must run first: it brings in the missing-font flag and the defaults that name and size
        // fall back on.
        takeSettings(settings);
        useDefaultNameOrSet(settings->getName());
        setSize(settings->getSize());
        setStyle(settings->getStyle());
    }
    failIfError();
}

zkFont_OLD::zkFont_OLD(zkAssign* statement)
    : mClassName(fontClassName())
{
    init();
    setDefaults();
    // The user's font settings only replace the defaults; the statement's arguments are applied on
    // top of them. A null statement leaves the built-in font.
    zkUserSettings const* user = statement ? statement->getUserSettings() : nullptr;
    if (user)
        takeSettings(user->getFontSettings());
    if (statement)
        assign(statement);
    failIfError();
}

zkFont_OLD::zkFont_OLD(const zkFont_OLD* other)
    : mClassName(fontClassName())
{
    init();
    // Fonts are copied by the dozen per chart: a sound font is taken over at once, as
    // set() would over the defaults.
    if (other && !other->isError()) {
        copyFields(*other);
    } else {
        setDefaults();
        set(other);
    }
    failIfError();
}

zkFont_OLD::~zkFont_OLD() { deleteError(); }

void zkFont_OLD::init()
{
    mDefaultSize = mSize = kDefaultSize;
    mDefaultStyle = mStyle = kDefaultStyle;
    mMissingFontFlag = kUseDefaults;
    mEmbedPDFFontFlag = short(zkGRAPH::zkPDFConstants::kFontEmbedNone);
    mAscent = mDescent = mLeading = mStringHeight = mLineHeight = 0.0f;
    mHasMetrics = false;
    mFontID = 0;
    createError();
}

// A family missing under kThrowError travels with the failure, so the creator can report
// it instead of an allocation failure.
void zkFont_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(&mError);
}

void zkFont_OLD::takeSettings(const zkFontSettings* settings)
{
    if (!settings)
        return;
    // The flag comes before the names, because setDefaultName() reads it to choose between falling
    // back and recording an error.
    mMissingFontFlag = settings->getMissingFontFlag();
    mEmbedPDFFontFlag = settings->getEmbedPDFFontFlag();
    setDefaultName(settings->getName());
    setDefaultSize(settings->getSize());
    setDefaultStyle(settings->getStyle());
}

bool zkFont_OLD::isSystemFont() const { return *mName == kSystemFontName; }
bool zkFont_OLD::isApplicationFont() const { return *mName == kApplicationFontName; }
bool zkFont_OLD::isPlain() const { return mStyle == kPlain; }
// Remainders read the style as bits: 1 bold, 2 italic, 4 underline. Style 6 gives 6 % 2 = 0, 6 % 4
// = 2 and 6 % 8 = 6, so it is italic and underlined but not bold. A negative style has none of
// them.
bool zkFont_OLD::isBold() const { return mStyle >= 0 && mStyle % 2 == 1; }
bool zkFont_OLD::isItalic() const { return mStyle >= 0 && mStyle % 4 >= 2; }
bool zkFont_OLD::isUnderline() const { return mStyle >= 0 && mStyle % 8 >= 4; }
const std::wstring& zkFont_OLD::getDefaultName() const { return *mDefaultName; }
float zkFont_OLD::getDefaultSize() const { return mDefaultSize; }
short zkFont_OLD::getDefaultStyle() const { return mDefaultStyle; }
const std::wstring& zkFont_OLD::getName() const { return *mName; }
float zkFont_OLD::getSize() const { return mSize; }
short zkFont_OLD::getStyle() const { return mStyle; }
short zkFont_OLD::getMissingFontFlag() const { return mMissingFontFlag; }

float zkFont_OLD::getAscent()
{
    // Metrics are fetched at the first need. If setUpMetrics() fails, mHasMetrics stays false and
    // the next getter tries again; the failure shows in the error, not in the returned number.
    if (!mHasMetrics)
        setUpMetrics();
    return mAscent;
}

float zkFont_OLD::getDescent()
{
    if (!mHasMetrics)
        setUpMetrics();
    return mDescent;
}

float zkFont_OLD::getLeading()
{
    if (!mHasMetrics)
        setUpMetrics();
    return mLeading;
}

float zkFont_OLD::getStringHeight()
{
    if (!mHasMetrics)
        setUpMetrics();
    return mStringHeight;
}

float zkFont_OLD::getLineHeight()
{
    if (!mHasMetrics)
        setUpMetrics();
    return mLineHeight;
}

float zkFont_OLD::getWidth(wchar_t c) { return getWidth(std::wstring(1, c)); }

float zkFont_OLD::getWidth(const std::wstring& text) { return widthOf(text.data(), text.size()); }

// Returns a width kept in the shared record at once, otherwise measures with the record's style or
// one made for this call. Empty text is 0 wide and needs no service; a failure records an error
// and returns -1.
float zkFont_OLD::widthOf(const wchar_t* text, std::size_t length)
{
    if (length == 0)
        return 0.0f;
    if (!mHasMetrics)
        setUpMetrics();
    if (getATSUFontID() == 0) {
        setError(zkError::kATSUError, short(0), mClassName + L"/getWidth/4");
        return -1.0f;
    }
    const zkFontService_OLD::Style* style = nullptr;
    std::unique_ptr<zkFontService_OLD::Style> made;
    // The record's style is used only with the service that made it; under another service a style
    // is made for this call.
    bool const resolved = mResolved && mResolved->service == &service();
    if (resolved) {
        float width = 0.0f;
        if (mResolved->findWidth(text, length, width))
            return width;
        style = mResolved->style.get();
    } else {
        int const status = setUpATSUStyle(nullptr, &made);
        if (status != zkFontService_OLD::kNoErr) {
            setError(zkError::kATSUError, short(status), mClassName + L"/getWidth/5");
            return -1.0f;
        }
        style = made.get();
    }
    // Texts are measured by the thousand per chart: their units go through one buffer.
    thread_local std::u16string units;
    toUTF16(text, length, units);
    long bounds[4];
    int const status = measureUnicodeString(units.data(), 0, units.size(), units.size(), style,
                                            bounds, nullptr);
    if (status != zkFontService_OLD::kNoErr) {
        setError(zkError::kATSUError, short(status), mClassName + L"/getWidth/6");
        return -1.0f;
    }
    // bounds holds left, top, right, bottom, and left need not be 0: from -1 to 41 the width is
    // 42.
    float const width = float(bounds[2] - bounds[0]);
    // A width is kept only in the record whose style measured it; copies of this font hold the
    // same record and find it there.
    if (resolved)
        mResolved->keepWidth(text, length, width);
    return width;
}

float zkFont_OLD::getHeight(const std::wstring& text)
{
    float dimension[2];
    getDimension(text, dimension);
    return dimension[1];
}

// Returns the number of lines and writes the widest width and the total height, so dimension needs
// room for two floats. Empty text has 0 lines, but a text that ends in a line break has an empty
// last line that counts.
long zkFont_OLD::getDimension(const std::wstring& text, float* dimension)
{
    dimension[0] = dimension[1] = 0.0f;
    if (text.empty())
        return 0;
    // Needed although widthOf() does the same: that returns early for empty lines, so a text of
    // line breaks alone would reach the height sum without metrics.
    if (!mHasMetrics)
        setUpMetrics();
    long count = 0;
    float widest = 0.0f;
    std::size_t start = 0;
    // The end of the text closes the last line as a line break would.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !zkCharacter::isLineBreak(text[i]))
            continue;
        float const width = widthOf(text.data() + start, i - start);
        // The first width is taken whatever it is, so a one-line text passes on the -1 of a failed
        // measurement.
        if (count == 0 || width > widest)
            widest = width;
        ++count;
        start = i + 1;
    }
    dimension[0] = widest;
    // Leading stands between lines, not after the last: with string height 11 and leading 1, three
    // lines give 3 * 11 + 2 * 1 = 35.
    dimension[1] = float(count) * mStringHeight + float(count - 1) * mLeading;
    return count;
}

void zkFont_OLD::setDefaults()
{
    resetError();
    mDefaultName = defaultFontName();
    mDefaultSize = kDefaultSize;
    mDefaultStyle = kDefaultStyle;
    mName = mDefaultName;
    mSize = mDefaultSize;
    mStyle = mDefaultStyle;
    mAscent = mDescent = mLeading = mStringHeight = mLineHeight = 0.0f;
    mHasMetrics = false;
    mMissingFontFlag = kUseDefaults;
    mEmbedPDFFontFlag = short(zkGRAPH::zkPDFConstants::kFontEmbedNone);
    mFontID = 0;
    mResolved.reset();
}

void zkFont_OLD::set(const zkFont_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // The other font's error state is taken first; if it is an error, the remaining fields keep
    // their values.
    setError(other->getError());
    if (isError())
        return;
    copyFields(*other);
}

// mHasMetrics, the numbers and the shared record travel together, so a copy of a measured font
// needs no look-up. Callers settle mError beforehand.
void zkFont_OLD::copyFields(const zkFont_OLD& other)
{
    mDefaultName = other.mDefaultName;
    mDefaultSize = other.mDefaultSize;
    mDefaultStyle = other.mDefaultStyle;
    mName = other.mName;
    mSize = other.mSize;
    mStyle = other.mStyle;
    mAscent = other.mAscent;
    mDescent = other.mDescent;
    mLeading = other.mLeading;
    mStringHeight = other.mStringHeight;
    mLineHeight = other.mLineHeight;
    mHasMetrics = other.mHasMetrics;
    mMissingFontFlag = other.mMissingFontFlag;
    mEmbedPDFFontFlag = other.mEmbedPDFFontFlag;
    mFontID = other.mFontID;
    mResolved = other.mResolved;
}

// Starting from the defaults also clears an earlier error and sets the flag to kUseDefaults, so an
// unknown name ends as the default font. The longer overloads build on this one.
void zkFont_OLD::set(const std::wstring& name)
{
    setDefaults();
    setName(name);
}

void zkFont_OLD::set(const std::wstring& name, float size)
{
    set(name);
    setSize(size);
}

void zkFont_OLD::set(const std::wstring& name, float size, short style)
{
    set(name, size);
    setStyle(style);
}

void zkFont_OLD::assign(zkAssign* statement)
{
    if (!statement)
        return;
    long const o = statement->getArgumentOffset();
    setName(statement->getString(o, *mDefaultName));
    if (isError())
        return;
    setSize(statement->getFloat(o + 1, mDefaultSize));
    setStyle(statement->getShort(o + 2, mDefaultStyle));
    invalidateMetrics();
}

// Points target (mName or mDefaultName) at the shared text of an available name. A refusal leaves
// target alone and returns false; the callers tell its two cases apart by the flag: under
// kThrowError an error was recorded, otherwise they put in their own fallback. An empty name is
// refused here although isAvailable() accepts it.
bool zkFont_OLD::acceptName(const std::wstring& name, std::wstring const*& target,
                            const wchar_t* location)
{
    std::wstring const normalized = normalize(name);
    if (!normalized.empty() && isNormalizedAvailable(normalized)) {
        target = sharedName(normalized);
    } else if (mMissingFontFlag == kThrowError) {
        setError(zkError::kInvalidFontName, mClassName + location);
        return false;
    } else {
        return false;
    }
    invalidateMetrics();
    return true;
}

void zkFont_OLD::setDefaultName(const std::wstring& name)
{
    // The last resort is the built-in name, whereas setName() falls back on mDefaultName. Under
    // kThrowError the old name stays.
    if (!acceptName(name, mDefaultName, L"/setDefaultName/1") && mMissingFontFlag != kThrowError) {
        mDefaultName = defaultFontName();
        invalidateMetrics();
    }
}

void zkFont_OLD::setName(const std::wstring& name)
{
    if (!acceptName(name, mName, L"/setName/1") && mMissingFontFlag != kThrowError) {
        mName = mDefaultName;
        invalidateMetrics();
    }
}

// The settings name has just been judged as the default name: the same name gets the same
// answer, so a second look-up of its family is spared. After an error the name is judged
// again, so that its own location is recorded.
void zkFont_OLD::useDefaultNameOrSet(const std::wstring& name)
{
    if (!isError() && normalize(name) == *mDefaultName) {
        mName = mDefaultName;
        invalidateMetrics();
        return;
    }
    setName(name);
}

void zkFont_OLD::setDefaultSize(float size)
{
    mDefaultSize = size;
    invalidateMetrics();
}

void zkFont_OLD::setDefaultStyle(short style)
{
    mDefaultStyle = style;
    invalidateMetrics();
}

void zkFont_OLD::setSize(float size)
{
    // Zero, negative and NaN sizes fail the comparison and take the default: with a default of 10,
    // setSize(-2) gives 10.
    mSize = size > 0.0f ? size : mDefaultSize;
    invalidateMetrics();
}

void zkFont_OLD::setStyle(short style)
{
    mStyle = style;
    invalidateMetrics();
}

void zkFont_OLD::setMissingFontFlag(short flag)
{
    // Governs names set from now on; the present ones are not judged again.
    mMissingFontFlag = flag;
    invalidateMetrics();
}

// Must follow a change of name, size or style, or the getters would go on returning the former
// font's numbers. Those numbers and mFontID stay in their fields until setUpMetrics() replaces
// them.
void zkFont_OLD::invalidateMetrics()
{
    mHasMetrics = false;
    mResolved.reset();
}

short zkFont_OLD::getEmbedPDFFontFlag() const { return mEmbedPDFFontFlag; }
void zkFont_OLD::setEmbedPDFFontFlag(short flag) { mEmbedPDFFontFlag = flag; }

std::wstring zkFont_OLD::normalize(const std::wstring& name)
{
    std::wstring text = zkString_OLD::dropWhiteSpacesExtraneous(name);
    zkString_OLD::toLowercase(text);
    return text;
}

// Names go to the service as UTF-8: cutting characters to bytes could match a family the
// script never named.
std::string zkFont_OLD::toUTF8(const std::wstring& text)
{
    std::vector<unsigned char> bytes;
    zkString_OLD::convertUTF16ToUTF8(text, bytes, zkString_OLD::kUnicodeLenientConversion);
    return std::string(bytes.begin(), bytes.end());
}

std::u16string zkFont_OLD::toUTF16(const std::wstring& text)
{
    std::u16string units;
    toUTF16(text.data(), text.size(), units);
    return units;
}

void zkFont_OLD::toUTF16(const wchar_t* text, std::size_t length, std::u16string& units)
{
    units.clear();
    // length is only the least size: where wchar_t has 32 bits, one character such as U+1F600
    // becomes two units, so callers must go by units.size().
    units.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        zkUTF16::appendUnits(units, text[i]);
}

bool zkFont_OLD::isAvailable(const std::wstring& name)
{
    return isNormalizedAvailable(normalize(name));
}

bool zkFont_OLD::isNormalizedAvailable(const std::wstring& normalized)
{
    if (normalized.empty() || normalized == kSystemFontName || normalized == kApplicationFontName)
        return true;
    zkFontService_OLD const& fonts = service();
    bool exists = false;
    // Both answers, yes and no, are kept under the normalised name, so a missing family is not
    // asked for again while its answer is kept.
    if (fonts.findFamilyAnswer(normalized, exists))
        return exists;
    exists = fonts.familyExists(toUTF8(normalized));
    fonts.keepFamilyAnswer(normalized, exists);
    return exists;
}

std::wstring zkFont_OLD::getFontFamily() const
{
    return zkString_OLD::toLowercaseAsCopy(*mName);
}

std::uint32_t zkFont_OLD::getATSUFontID()
{
    // 0 means both not yet looked up and not found, so an unknown family is looked up at each
    // call.
    if (mFontID == 0)
        setUpATSUFontIDFromMacFontName();
    return mFontID;
}

// For the two reserved names the service tells which family stands behind them. Other names are
// held in lower case and capitalised for this look-up, while isNormalizedAvailable() passes them
// in lower case.
void zkFont_OLD::setUpATSUFontIDFromMacFontName()
{
    std::wstring const name = zkString_OLD::toLowercaseAsCopy(*mName);
    zkFontService_OLD const& fonts = service();
    if (name == kSystemFontName)
        mFontID = fonts.lookupFontId(fonts.systemFamily());
    else if (name == kApplicationFontName)
        mFontID = fonts.lookupFontId(fonts.applicationFamily());
    else
        mFontID = fonts.lookupFontId(toUTF8(zkString_OLD::capitalize(name)));
}

// *style is written only on success; after a failure the caller still holds what it had.
int zkFont_OLD::setUpATSUStyle(const zkFontService_OLD::Color* color,
                               std::unique_ptr<zkFontService_OLD::Style>* style)
{
    if (!style)
        return zkFontService_OLD::kParamErr;
    if (mFontID == 0)
        setUpATSUFontIDFromMacFontName();
    std::unique_ptr<zkFontService_OLD::Style> made;
    int const status = service().createStyle(mFontID, getSize(), color, styleBits(), made);
    if (status == zkFontService_OLD::kNoErr)
        *style = std::move(made);
    return status;
}

// bounds and image may each be null; where given, they need room for four values and are written
// only on success.
int zkFont_OLD::measureUnicodeString(const char16_t* text, std::size_t offset, std::size_t length,
                                     std::size_t totalLength,
                                     const zkFontService_OLD::Style* style, long* bounds,
                                     long* image) const
{
    if (!text || !style)
        return zkFontService_OLD::kParamErr;
    zkFontService_OLD::LineBounds line;
    int const status = service().measureLine(style, text, offset, length, totalLength, line);
    if (status != zkFontService_OLD::kNoErr)
        return status;
    if (bounds) {
        bounds[0] = line.left;
        bounds[1] = line.top;
        bounds[2] = line.right;
        bounds[3] = line.bottom;
    }
    if (image)
        std::copy_n(line.image, 4, image);
    return status;
}

// Keeps bits 1, 2, 4, 32 and 64 and drops the others: 27 = 16 + 8 + 2 + 1 becomes 3. Kept records
// are looked up by this value, so styles 3 and 27 of one name and size share a record.
short zkFont_OLD::styleBits() const
{
    constexpr short kStyleBits = 1 | 2 | 4 | 32 | 64;
    return mStyle >= 0 ? short(mStyle & kStyleBits) : short(0);
}

// Ascent 9, descent 2 and leading 1 give a string height of 11 and a line height of 12. A null
// record is stored too, which lets go of the old one, and false tells the caller to measure.
bool zkFont_OLD::useResolved(std::shared_ptr<const zkFontService_OLD::ResolvedFont> resolved)
{
    mResolved = std::move(resolved);
    if (!mResolved)
        return false;
    mFontID = mResolved->fontId;
    mAscent = mResolved->ascent;
    mDescent = mResolved->descent;
    mLeading = mResolved->leading;
    mStringHeight = mAscent + mDescent;
    mLineHeight = mStringHeight + mLeading;
    mHasMetrics = true;
    return true;
}

void zkFont_OLD::takeKeptMetrics()
{
    if (mHasMetrics || isError())
        return;
    if (auto kept = service().findResolvedFont(*mName, mSize, styleBits()))
        useResolved(std::move(kept));
}

void zkFont_OLD::setUpMetrics()
{
    zkFontService_OLD const& fonts = service();
    // A kept record spares the steps below, which build on one another: the id, then a style, then
    // its metrics.
    if (useResolved(fonts.findResolvedFont(*mName, mSize, styleBits())))
        return;
    // The id may still belong to an earlier name, and getATSUFontID() would return it unchanged,
    // so the look-up is made directly.
    mFontID = 0;
    setUpATSUFontIDFromMacFontName();
    if (mFontID == 0) {
        setError(zkError::kATSUError, short(0), mClassName + L"/setUpMetrics/2");
        return;
    }
    std::unique_ptr<zkFontService_OLD::Style> style;
    int status = setUpATSUStyle(nullptr, &style);
    float ascent = 0.0f, descent = 0.0f, leading = 0.0f;
    if (status == zkFontService_OLD::kNoErr)
        status = service().getMetrics(*style, &ascent, &descent, &leading);
    if (status != zkFontService_OLD::kNoErr) {
        setError(zkError::kATSUError, short(status), mClassName + L"/setUpMetrics/3");
        return;
    }
    // The fields are written only after both calls succeeded, so a failure leaves no half-set
    // metrics.
    mAscent = ascent;
    mDescent = descent;
    mLeading = leading;
    mStringHeight = mAscent + mDescent;
    mLineHeight = mStringHeight + mLeading;
    mHasMetrics = true;
    // If the service keeps no records, mResolved stays null and widthOf() makes a style for each
    // text it measures.
    if (fonts.keepsResolvedFonts()) {
        auto kept = std::make_shared<zkFontService_OLD::ResolvedFont>();
        kept->service = &fonts;
        kept->fontId = mFontID;
        kept->ascent = mAscent;
        kept->descent = mDescent;
        kept->leading = mLeading;
        kept->style = std::move(style);
        // mResolved takes its share before kept is moved away; the other way round it would be
        // null.
        mResolved = kept;
        fonts.keepResolvedFont(*mName, mSize, styleBits(), std::move(kept));
    }
}

zkError* zkFont_OLD::getError() const { return &mError; }
bool zkFont_OLD::isError() const { return mError.isError(); }

void zkFont_OLD::setError(const zkError* error)
{
    mError.set(error);
}

void zkFont_OLD::setError(short code)
{
    mError.set(code);
}

void zkFont_OLD::setError(short code, const std::wstring& location)
{
    mError.set(code, location);
}

void zkFont_OLD::setError(short code, const std::wstring& location, const std::wstring& detail)
{
    mError.set(code, location, detail);
}

void zkFont_OLD::setError(short code, short subCode)
{
    mError.set(code, subCode);
}

void zkFont_OLD::setError(short code, short subCode, const std::wstring& location)
{
    mError.set(code, subCode, location);
}

void zkFont_OLD::setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail)
{
    mError.set(code, subCode, location, detail);
}

void zkFont_OLD::resetError()
{
    mError.reset();
}

void zkFont_OLD::createError()
{
    mError.reset();
}

void zkFont_OLD::deleteError() { mError.reset(); }

void zkFont_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Texts_OLD/Sources/zkFont_OLD");
    if (!frame.isActive())
        return;
    // Fields are read directly and not through the getters, so a dump starts no measurement;
    // hasMetrics tells whether the numbers after it count.
    zkLogFile::write(L"wstring defaultName:      ", zkGRAPH::zkString_v3(*mDefaultName));
    zkLogFile::write(L"float   defaultSize:      ", mDefaultSize);
    zkLogFile::write(L"short   defaultStyle:     ", mDefaultStyle);
    zkLogFile::write(L"wstring name:             ", zkGRAPH::zkString_v3(*mName));
    zkLogFile::write(L"float   size:             ", mSize);
    zkLogFile::write(L"short   style:            ", mStyle);
    zkLogFile::write(L"bool    hasMetrics:       ", mHasMetrics);
    zkLogFile::write(L"float   ascent:           ", mAscent);
    zkLogFile::write(L"float   descent:          ", mDescent);
    zkLogFile::write(L"float   leading:          ", mLeading);
    zkLogFile::write(L"float   stringHeight:     ", mStringHeight);
    zkLogFile::write(L"float   lineHeight:       ", mLineHeight);
    zkLogFile::write(L"short   mMissingFontFlag: ", mMissingFontFlag);
    zkLogFile::write(L"short   mEmbedPDFFontFlag:", mEmbedPDFFontFlag);
    zkLogFile::write(L"ulong   mFontID:          ", static_cast<unsigned long>(mFontID));
    mError.dump(frame.getSubLevel(), frame.getPath());
}
