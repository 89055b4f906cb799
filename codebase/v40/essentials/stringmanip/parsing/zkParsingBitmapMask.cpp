/*
 * Turns the text of a bitmap pattern into a byte mask while the object is being constructed. The
 * text is compared with the pattern names first, then with the pattern numbers, and only then read
 * as a function call. The two mask functions share one argument reader and assign the result as
 * their last step, so a failure on the way leaves the default pattern in place.
 */
#include "zkParsingBitmapMask.h"

#include <string>

#include "zkCharUtils.h"
#include "zkErrorConstants.h"
#include "zkPatternBitmap.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// A byte mask row of eight fore-colour pixels, and of eight back-colour pixels.
constexpr uint8_t kForeColorRow = 0x00;
constexpr uint8_t kBackColorRow = 0xFF;

} // namespace

// The status object is built on the tokenizer, so the tokenizer must stay declared before it in
// the class. Parsing waits for the constructor body, when the default pattern and the status both
// exist.
zkParsingBitmapMask::zkParsingBitmapMask(zkSettingsSource const& settings,
                                         zkString_v3 const& text)
    : mTokenizer(text), mBitmapMask(zkPatternBitmap::getDefaultPattern()),
      mStatus(settings, mTokenizer)
{
    parse();
}

zkParsingBitmapMask::~zkParsingBitmapMask() = default;

// Pattern numbers are their plain decimal text: no sign, no leading zero, no blank.
void zkParsingBitmapMask::parse()
{
    zkString_v3 const& text = mTokenizer.getSource();
    // Empty text is no error here: it keeps the default pattern and records nothing.
    if (text.isEmpty())
        return;
    for (unsigned long i = 0; i < zkPatternBitmap::kNumOfPatternConst; ++i) {
        if (text == zkString_v3(zkPatternBitmap::kPatternNames[i])) {
            mBitmapMask = zkPatternBitmap::getPredefinedPattern(zkPatternBitmap::getPatternID(i));
            return;
        }
    }
    // Comparing whole texts instead of converting to a number is what makes the match strict: "7"
    // selects pattern 7, while "07" matches no number and goes on to the function names.
    for (long id = 1; id <= static_cast<long>(zkPatternBitmap::kNumOfPredefinedPatterns); ++id) {
        if (text == zkString_v3(std::to_string(id))) {
            mBitmapMask = zkPatternBitmap::getPredefinedPattern(id);
            return;
        }
    }
    zkString_v3 const name = mTokenizer.getFunctionName();
    if (name == zkString_v3("bitmask"))
        parseBitMask();
    else if (name == zkString_v3("bytemask"))
        parseByteMask();
    else
        mStatus.recordError(zkErrorConstants::kInvalidFunctionName, "fnName", name);
}

// A bad mask is refused even under silent fallbacks: no default stands in for a drawing.
void zkParsingBitmapMask::parseBitMask()
{
    zkString_v3 bits;
    if (!readMaskArgument(bits))
        return;
    // The conversion runs before the check, but its result is stored only in the last branch. Bad
    // characters are reported ahead of a bad size.
    std::vector<bool> const mask = zkPatternBitmap::toBitMask(bits);
    if (!zkPatternBitmap::isValidBitMask(bits))
        mStatus.recordErrorAlways(zkErrorConstants::kInvalidBitMask);
    else if (!zkPatternBitmap::isValidMaskSize(mask.size()))
        mStatus.recordErrorAlways(zkErrorConstants::kInvalidBitmapPatternSize);
    else
        mBitmapMask = zkPatternBitmap::toByteMask(mask);
}

// One character a row of eight pixels: "1" all fore colour, "0" all back colour, as the
// characters of a bit mask mean.
void zkParsingBitmapMask::parseByteMask()
{
    zkString_v3 rows;
    if (!readMaskArgument(rows))
        return;
    std::vector<uint8_t> mask;
    // Blanks add no row, so they do not count towards the size: "1 0" gives the two rows 0x00 and
    // 0xFF.
    for (wchar_t const c : rows.getWStringSTL())
        if (!zkCharUtils::isWhiteSpace(c))
            mask.push_back(c == L'1' ? kForeColorRow : kBackColorRow);
    if (!zkPatternBitmap::isValidByteMask(rows))
        mStatus.recordErrorAlways(zkErrorConstants::kInvalidByteMask);
    else if (!zkPatternBitmap::isValidMaskSize(mask.size() * zkPatternBitmap::kBitsPerByte))
        mStatus.recordErrorAlways(zkErrorConstants::kInvalidBitmapPatternSize);
    else
        mBitmapMask = mask;
}

// The argument may already be filled when this returns false, so callers must drop it then.
bool zkParsingBitmapMask::readMaskArgument(zkString_v3& argument)
{
    if (!mStatus.hasNumOfArguments(1, 1))
        return false;
    argument = mTokenizer.getNextArg();
    return mStatus.isArgumentOkay() && mStatus.isRestOkay();
}

zkString_v3 zkParsingBitmapMask::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    return mStatus.serialize(target, what, levels, indent, path, __FILE__, false,
                             [this](zkSerialize const& writer, zkStreamStringOut& out) {
                                 writer.addVariable(out, "std::vector<tByte>", "mBitmapMask",
                                                    mBitmapMask);
                             });
}

} // namespace zkGRAPH
