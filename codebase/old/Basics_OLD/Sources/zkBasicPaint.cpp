/*
 * Keeps one colour, a pattern index and optionally a bitmap pattern, and answers questions of
 * colour and transparency from them. The set overloads that take colour values restore the
 * defaults before filling mColor, so no earlier pattern survives them, while the one that takes a
 * paint goes through beginCopy and copies member by member. assign reads the colour first and then
 * the pattern from the argument behind it; assignPattern relies on that order, since it uses the
 * colour as the background. Both copying and assigning lift an error of the colour into the
 * paint's own record.
 */
#include "zkBasicPaint.h"

#include <new>

#include "zkAlignment2D.h"
#include "zkAssign.h"
#include "zkColor.h"
#include "zkColor_OLD.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExceptionRuntime_v3.h"
#include "zkFill_v3.h"
#include "zkFunction.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMetadata_v3.h"
#include "zkPaint_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkTransform2D.h"

namespace {

// Built once, on the first call. Paints bind mClassName to this text by reference, so it must be
// an object that outlives the call, not a temporary.
std::wstring const& basicPaintClassName()
{
    static std::wstring const text(zkBasicPaint::kClassName);
    return text;
}

} // namespace

namespace {

// BW patterns run from 3 to 64, with kNumOfBWPatterns serving as the last index, and colour
// patterns from 65 to 128. Indices 0, 1 and 2 lie outside both ranges.
constexpr short kFirstBWPattern = 3;
constexpr short kFirstColorPattern = 65;
constexpr short kBitmapPatternKind = 1;

// Statements whose colour argument has no pattern argument behind it.
bool hasNoPatternArgument(long fn)
{
    // For these statements assign stops after the colour. One that is not listed has its next
    // argument read as a pattern, so a new colour statement without a pattern belongs here.
    switch (fn) {
    case zkFunction::kMajorGridLineColors:
    case zkFunction::kMinorGridLineColors:
    case zkFunction::kMajorGridStripeColors:
    case zkFunction::kMinorGridStripeColors:
    case zkFunction::kLabelStyle:
    case zkFunction::kAxisLabelStyle:
    case zkFunction::kAxisMajorTickLabelStyle:
    case zkFunction::kAxisMinorTickLabelStyle:
    case zkFunction::kLegendStyle:
    case zkFunction::kTitleStyle:
    case zkFunction::kPieChartCenterLabelStyle:
    case zkFunction::kPieChartInnerLabelStyle:
    case zkFunction::kAddText:
        return true;
    default:
        return false;
    }
}

} // namespace

zkBasicPaint::zkBasicPaint() : mClassName(basicPaintClassName()), mPatternIndex(kNoPattern) {}

zkBasicPaint::zkBasicPaint(const zkColor_OLD* color) : zkBasicPaint() { set(color); }

zkBasicPaint::zkBasicPaint(const zkBasicPaint* other)
    : zkPaint_OLD(static_cast<const zkPaint_OLD*>(other)),
      mClassName(basicPaintClassName()), mPatternIndex(kNoPattern)
{
    set(other);
}

zkBasicPaint::zkBasicPaint(short red, short green, short blue) : zkBasicPaint()
{
    set(red, green, blue);
}

zkBasicPaint::zkBasicPaint(short red, short green, short blue, short alpha) : zkBasicPaint()
{
    set(red, green, blue, alpha);
}

zkBasicPaint::zkBasicPaint(short count, const short* components) : zkBasicPaint()
{
    set(count, components);
}

zkBasicPaint::zkBasicPaint(short count, const short* components, short patternIndex)
    : zkBasicPaint()
{
    set(count, components);
    // Must follow set, which restores the defaults and would put kNoPattern back.
    mPatternIndex = patternIndex;
}

zkBasicPaint::zkBasicPaint(short index, short paletteID) : zkBasicPaint() { set(index, paletteID); }

zkBasicPaint::zkBasicPaint(short index, const std::vector<short>& colors) : zkBasicPaint()
{
    set(index, colors);
}

zkBasicPaint::zkBasicPaint(zkAssign* statement) : zkBasicPaint() { assign(statement); }

// Defined here because the header only declares zkPaint_v3, and the unique_ptr needs the complete
// type to delete it.
zkBasicPaint::~zkBasicPaint() = default;

short zkBasicPaint::getID() const { return kBasic; }

void zkBasicPaint::setDefaults()
{
    zkPaint_OLD::setDefaults();
    mColor.setDefaults();
    mPatternIndex = kNoPattern;
    mV4PatternPaint.reset();
}

// The paint keeps ownership. The member is mutable, so a caller can change the colour of a const
// paint through this pointer.
zkColor_OLD* zkBasicPaint::getColor() const { return &mColor; }
short zkBasicPaint::getRed() const { return mColor.getRed(); }
short zkBasicPaint::getGreen() const { return mColor.getGreen(); }
short zkBasicPaint::getBlue() const { return mColor.getBlue(); }
short zkBasicPaint::getAlpha() const { return mColor.getAlpha(); }
float zkBasicPaint::getRedFactor() const { return mColor.getRedFactor(); }
float zkBasicPaint::getGreenFactor() const { return mColor.getGreenFactor(); }
float zkBasicPaint::getBlueFactor() const { return mColor.getBlueFactor(); }
float zkBasicPaint::getAlphaFactor() const { return mColor.getAlphaFactor(); }

bool zkBasicPaint::isBWPattern(short index)
{
    // One unsigned comparison checks both bounds: 3 gives 0 and 64 gives 61, both below 62, while
    // 2 gives -1, which wraps to 65535 and fails.
    return static_cast<unsigned short>(index - kFirstBWPattern) <
           static_cast<unsigned short>(kNumOfBWPatterns - kFirstBWPattern + 1);
}

bool zkBasicPaint::isColorPattern(short index)
{
    // Same wrap-around test: 65 gives 0 and 128 gives 63, which pass, while 129 gives 64 and
    // fails.
    return static_cast<unsigned short>(index - kFirstColorPattern) <
           static_cast<unsigned short>(kNumOfColorPatterns);
}

bool zkBasicPaint::isPattern(short index) { return isBWPattern(index) || isColorPattern(index); }
bool zkBasicPaint::hasPattern() const { return isPattern(mPatternIndex); }
bool zkBasicPaint::hasBWPattern() const { return isBWPattern(mPatternIndex); }
bool zkBasicPaint::hasColorPattern() const { return isColorPattern(mPatternIndex); }
short zkBasicPaint::getPatternIndex() const { return mPatternIndex; }

bool zkBasicPaint::isSameAs(const zkBasicPaint& other) const
{
    // The colour's error is asked for separately, because the setters that take colour values
    // leave it in mColor. Both paints are tested, since equal colours say nothing about a shadow
    // or bitmap on either side.
    auto plain = [](const zkBasicPaint& paint) {
        return !paint.isError() && !paint.mColor.isError() && !paint.mColor.getColorPalette() &&
               !paint.mV4PatternPaint && !paint.hasOwnShadow();
    };
    // The colour and pattern first: a chart's paints differ in them far more often than in
    // the rest, and the recent paints a copy is compared with are mostly of other colours.
    return mPatternIndex == other.mPatternIndex && mColor.isEqual(&other.mColor) &&
           getStateFlag() == other.getStateFlag() && plain(*this) && plain(other);
}

bool zkBasicPaint::isTransparent() const
{
    // A bitmap or BW pattern outweighs a transparent colour. Colour patterns do not: index 70 over
    // a transparent colour still answers true, as does index 1 over any colour when there is no
    // bitmap.
    if (hasV4Pattern() || hasBWPattern())
        return false;
    return mColor.isTransparent() || mPatternIndex == kTransparentPattern;
}

bool zkBasicPaint::isOpaque() const
{
    // Index 1 rules out both this answer and isTranslucent, whatever the colour is.
    return mColor.isOpaque() && mPatternIndex != kTransparentPattern;
}

bool zkBasicPaint::isTranslucent() const
{
    return mColor.isTranslucent() && mPatternIndex != kTransparentPattern;
}

void zkBasicPaint::lighten(float factor)
{
    mColor.lighten(factor);
}

void zkBasicPaint::darken(float factor)
{
    mColor.darken(factor);
}

void zkBasicPaint::set(const zkBasicPaint* other)
{
    // A null source, the paint itself or a source in error is dealt with entirely by beginCopy, so
    // other can be dereferenced below.
    if (!beginCopy(other))
        return;
    mColor.set(&other->mColor);
    if (mColor.isError()) {
        // The copy ends here, with the pattern members still as they were before the call.
        setError(mColor.getError());
        return;
    }
    mPatternIndex = other->mPatternIndex;
    // Without this, a bitmap of the earlier paint would survive when the source has none. The copy
    // below gives each paint its own.
    mV4PatternPaint.reset();
    if (other->mV4PatternPaint)
        mV4PatternPaint = std::make_unique<zkGRAPH::zkPaint_v3>(*other->mV4PatternPaint);
}

void zkBasicPaint::set(const zkColor_OLD* color)
{
    setDefaults();
    mColor.set(color);
}

void zkBasicPaint::set(short index, short paletteID)
{
    setDefaults();
    mColor.set(index, paletteID);
}

void zkBasicPaint::set(short index, const std::vector<short>& colors)
{
    setDefaults();
    mColor.set(index, colors);
}

void zkBasicPaint::set(short red, short green, short blue)
{
    setDefaults();
    mColor.set(red, green, blue);
}

void zkBasicPaint::set(short red, short green, short blue, short alpha)
{
    setDefaults();
    mColor.set(red, green, blue, alpha);
}

void zkBasicPaint::set(short count, const short* components)
{
    setDefaults();
    mColor.set(count, components);
}

void zkBasicPaint::setColor(const zkColor_OLD* color)
{
    // Unlike the set overloads, this keeps the pattern index and any bitmap pattern.
    mColor.set(color);
}

void zkBasicPaint::setPatternIndex(short index) { mPatternIndex = index; }

void zkBasicPaint::assign(zkAssign* statement)
{
    setDefaults();
    if (!statement)
        return;
    mColor.assign(statement);
    if (mColor.isError()) {
        setError(mColor.getError());
        return;
    }
    if (hasNoPatternArgument(statement->getFnIndex()))
        return;
    mV4PatternPaint.reset();
    long const p = statement->getArgumentOffset() + 1;
    if (statement->getNumOfItems(p) <= 1) {
        // A single item is a plain pattern index, stored without a range check: 200 would be kept,
        // but isPattern would answer false for it.
        mPatternIndex = statement->getShort(p, 0);
        return;
    }
    // A list of another kind is ignored; the paint keeps its new colour and kNoPattern.
    if (statement->getNthShort(p, 0) != kBitmapPatternKind)
        return;
    try {
        // assignPattern sets mV4PatternPaint in its last statement, so an exception on the way
        // leaves it null. The paint then holds its colour plus the error text.
        assignPattern(statement, p);
    } catch (const zkGRAPH::zkExceptionRuntime_v3& e) {
        zkGRAPH::zkSettingsError_OLD const errorSettings;
        zkGRAPH::zkSettingsFrontEnd_OLD const frontEnd;
        setError(std::wstring(e.getErrorMessage(errorSettings, frontEnd).getWCStr()));
    }
}

void zkBasicPaint::assignPattern(zkAssign* statement, long p)
{
    using namespace zkGRAPH;
    zkColor const back(static_cast<unsigned long>(getRed()), static_cast<unsigned long>(getGreen()),
                       static_cast<unsigned long>(getBlue()), double(getAlphaFactor()));
    // Items 1 to 3 are the foreground's red, green and blue. Item 4 is its alpha on a scale of
    // 255, so 51 becomes 0.2.
    zkColor const fore(static_cast<unsigned long>(statement->getNthShort(p, 1)),
                       static_cast<unsigned long>(statement->getNthShort(p, 2)),
                       static_cast<unsigned long>(statement->getNthShort(p, 3)),
                       statement->getNthFloat(p, 4) / 255.0);
    // Item 5 is either text or a number, told apart by length: more than two characters are passed
    // on as a string, anything shorter is read as a number counted from 1, so 12 is passed on as
    // 11.
    std::wstring const text = statement->getNthString(p, 5);
    zkFill_v3 const fill;
    zkTransform2D const identity;
    zkMetadata_v3 const metadata;
    long const alignment = zkAlignment2D::kCenterCenter;
    std::unique_ptr<zkPatternBitmap_v3> pattern;
    if (text.size() > 2)
        pattern =
            std::make_unique<zkPatternBitmap_v3>(zkString_v3(text, zkString_v3::kEncodingUndefined),
                                                 fore, back, alignment, fill, identity, metadata);
    else
        pattern = std::make_unique<zkPatternBitmap_v3>(long(statement->getNthShort(p, 5)) - 1, fore,
                                                       back, alignment, fill, identity, metadata);
    mV4PatternPaint = std::make_unique<zkGRAPH::zkPaint_v3>(*pattern);
}

void zkBasicPaint::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkBasicPaint");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short patternIndex: "), mPatternIndex);
    mColor.dump(frame.getSubLevel(), frame.getPath());
    zkPaint_OLD::dump(level, frame.getPath());
}
