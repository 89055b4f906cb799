/*
 * Turns the major or minor values of an axis into formatted text labels and places them next to
 * the tick marks. A set-up runs in a fixed order: the values are stored from a scaling or from
 * histogram classes, the texts are made, the labels are positioned, and the finished array is
 * handed to a layer. Visibility flags link the steps: there is one flag per value, but labels
 * exist only for visible values, so label k belongs to the k-th visible value. Labels and number
 * texts of the last pass are kept and used again when nothing they depend on has changed. Failures
 * are recorded in the object's error state, which callers check after each step.
 */
#include "zkAxisTickMarkLabels.h"

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarks.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFormat.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkLabelArray.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkString_OLD.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <locale>
#include <new>
#include <sstream>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

const short zkAxisTickMarkLabels::kDefaultOrder = zkAxisScaling::kMajor;
const short zkAxisTickMarkLabels::kDefaultLocation = zkAxisTickMarks::kOut;

namespace {

// Accepts null settings and then gives null, so callers hand the result to a formatter unchecked
// but need their own fallback when they read single characters from it.
const zkFormatSettings* formatSettingsOf(const zkUserSettings* settings)
{
    return settings ? settings->getFormatSettings() : nullptr;
}

// Reads a number as the number formatter printed it: the settings' decimal point, no
// thousands separators, fill characters or blanks. False when the text holds no number.
bool readPrintedNumber(const std::wstring& text, const zkFormatSettings* settings, double& out)
{
    const wchar_t point = settings ? settings->getDecimalPointCharacter() : L'.';
    const wchar_t separator = settings ? settings->getThousandsSeparator() : 0;
    const wchar_t fill = settings ? settings->getFillCharacter() : L' ';
    std::wstring plain;
    // With ',' as decimal point and '.' as thousands separator, "1.234,50" becomes "1234.50" and
    // is read as 1234.5. The decimal point is tested first, so it wins if the settings use one
    // character for both.
    for (wchar_t c : text) {
        if (c == point)
            plain += L'.';
        else if ((separator != 0 && c == separator) || c == fill || c == L' ')
            continue;
        else
            plain += c;
    }
    std::wistringstream in(plain);
    // A new stream takes over the global locale, which may expect another decimal point than the
    // '.' just written. The classic locale makes the reading independent of it.
    in.imbue(std::locale::classic());
    in >> out;
    // Only a failed extraction counts; text left over behind the number is no failure, so "0%"
    // reads as 0.
    return !in.fail();
}

} // namespace

// The ordinary way in: it asks for a reference label, which the copy constructor leaves out when
// set() is going to supply one.
zkAxisTickMarkLabels::zkAxisTickMarkLabels(const zkUserSettings* settings, short order)
    : zkAxisTickMarkLabels(settings, order, true)
{
}

zkAxisTickMarkLabels::zkAxisTickMarkLabels(const zkUserSettings* settings, short order,
                                           bool withReferenceLabel)
    : mUserSettings(settings), mAxisType(zkDataConstants::kUndefined),
      mScalingBase(zkAxisScaling::kUndefined), mOrder(kDefaultOrder), mDoShiftLabels(false),
      mHasMixedDateTimeScaling(false), mRepeatLabelPattern(true), mLocation(kDefaultLocation),
      mHOffset(0), mVOffset(0), mGap(kDefaultGap), mUseRelativeGaps(true), mStartIndex(0),
      mMaxLabelWidth(0), mMaxLabelHeight(0), mOutermostLabelWidths{0, 0},
      mOutermostLabelHeights{0, 0}, mDoCalculateBounds(true), mBounds{0, 0, 0, 0},
      mLabelsKept(false), mLabelsReused(false), mNumOfLabelBuilds(0)
{
    // Errors are turned into exceptions here, because a caller can't look at the error state of an
    // object whose construction has not finished.
    if (isError())
        throw std::bad_alloc();
    resetToDefaults(withReferenceLabel);
    if (isError())
        throw std::bad_alloc();
    // Assigned after the reset, since resetToDefaults() puts kDefaultOrder into mOrder and would
    // overwrite the caller's choice.
    mOrder = order;
    mDoShiftLabels = false;
    mHasMixedDateTimeScaling = false;
}

// A copy of sound labels takes the other's reference label in set(): one built from the
// settings first would look its font up for nothing (every axis copies its tick marks).
zkAxisTickMarkLabels::zkAxisTickMarkLabels(const zkAxisTickMarkLabels* other)
    : zkAxisTickMarkLabels(other ? other->mUserSettings : nullptr, kDefaultOrder,
                           !other || other->isError())
{
    set(other);
    // A source already in error gives a copy that carries the same error without a throw. The
    // exception is left for the case where the copying itself failed.
    if (isError() && !(other && other->isError()))
        throw std::bad_alloc();
}

zkAxisTickMarkLabels::~zkAxisTickMarkLabels() = default;

// Builds a location such as "<class>/createReferenceLabel/2"; the number tells apart several
// places with the same operation name. The callers are catch-all handlers, so any exception caught
// there is reported as lack of memory.
void zkAxisTickMarkLabels::outOfMemory(const wchar_t* operation, int number)
{
    setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/" + operation + L"/" +
                                        std::to_wstring(number));
}

void zkAxisTickMarkLabels::setDefaults() { resetToDefaults(true); }

// Also run from the constructors, so it has to leave a complete state with or without a reference
// label. If creating that label fails, it returns early and the members below keep their previous
// values.
void zkAxisTickMarkLabels::resetToDefaults(bool withReferenceLabel)
{
    mLabelsKept = false;
    mDoCalculateBounds = true;
    deleteFormats();
    mValuesUC.clear();
    mLabels.reset();
    mIntervals.clear();
    mVisibilityIntervals.clear();
    mVisibilityFlags.clear();
    if (withReferenceLabel) {
        createReferenceLabel();
        if (isError())
            return;
    } else {
        mReferenceLabel.reset();
    }
    mOrder = kDefaultOrder;
    mDoShiftLabels = false;
    mHasMixedDateTimeScaling = false;
    mScalingBase = zkAxisScaling::kUndefined;
    mRepeatLabelPattern = true;
    mLocation = kDefaultLocation;
    mHOffset = kDefaultHOffset;
    mVOffset = kDefaultVOffset;
    mGap = kDefaultGap;
    mUseRelativeGaps = kDefaultUseRelativeGaps;
    mStartIndex = kDefaultStartIndex;
    mMaxLabelWidth = mMaxLabelHeight = 0;
    mOutermostLabelWidths[0] = mOutermostLabelWidths[1] = 0;
    mOutermostLabelHeights[0] = mOutermostLabelHeights[1] = 0;
    // Comes last because the flags depend on the order, the start index and the value list reset
    // above. There are no values now, so no flags result, but the call puts a 1 into both empty
    // interval lists, which are later used as divisors.
    setUpVisibilityFlags();
}

// Null means a reset to the defaults. From a source in error only the settings and the error are
// taken over. Otherwise the parts that can fail are copied first, and the first failure ends the
// copy with the remaining members unchanged.
void zkAxisTickMarkLabels::set(const zkAxisTickMarkLabels* other)
{
    // The texts remembered for reuse are not copied from the other object, so the labels copied
    // below can't be matched against them and must count as not kept.
    mLabelsKept = false;
    if (!other) {
        setDefaults();
        return;
    }
    mUserSettings = other->mUserSettings;
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    setOrigFormats(other->mOrigFormats);
    if (isError())
        return;
    setFormats(other->mFormats);
    if (isError())
        return;
    setValues(other->mValuesUC);
    if (isError())
        return;
    setLabels(other->mLabels.get());
    if (isError())
        return;
    setReferenceLabel(other->mReferenceLabel.get());
    if (isError())
        return;
    mOrder = other->mOrder;
    mDoShiftLabels = other->mDoShiftLabels;
    mHasMixedDateTimeScaling = other->mHasMixedDateTimeScaling;
    mScalingBase = other->mScalingBase;
    mRepeatLabelPattern = other->mRepeatLabelPattern;
    mLocation = other->mLocation;
    mHOffset = other->mHOffset;
    mVOffset = other->mVOffset;
    mGap = other->mGap;
    mUseRelativeGaps = other->mUseRelativeGaps;
    mIntervals = other->mIntervals;
    mVisibilityIntervals = other->mVisibilityIntervals;
    mVisibilityFlags = other->mVisibilityFlags;
    mStartIndex = other->mStartIndex;
    mMaxLabelWidth = other->mMaxLabelWidth;
    mMaxLabelHeight = other->mMaxLabelHeight;
    std::copy(other->mOutermostLabelWidths, other->mOutermostLabelWidths + 2,
              mOutermostLabelWidths);
    std::copy(other->mOutermostLabelHeights, other->mOutermostLabelHeights + 2,
              mOutermostLabelHeights);
    std::copy(other->mBounds, other->mBounds + 4, mBounds);
    mDoCalculateBounds = other->mDoCalculateBounds;
}

// ---------------------------------------------------------------- label objects

void zkAxisTickMarkLabels::createReferenceLabel()
{
    // Kept labels are copies of the reference label. Once it changes they are out of date, so the
    // next setUpTexts() has to build new ones; the other methods that replace it clear the flag
    // for the same reason.
    mLabelsKept = false;
    mReferenceLabel.reset();
    try {
        mReferenceLabel = std::make_unique<zkLabel_OLD>(mUserSettings);
        if (mReferenceLabel->getText())
            mReferenceLabel->getText()->setHAlignment(zkText_OLD::kHCenter);
    } catch (...) {
        mReferenceLabel.reset();
        outOfMemory(L"createReferenceLabel", 1);
    }
}

// Null is allowed and leaves the object without a reference label. The statement handlers then
// ignore style and background settings, and a relative gap comes out as 0.
void zkAxisTickMarkLabels::createReferenceLabel(const zkLabel_OLD* label)
{
    mLabelsKept = false;
    mReferenceLabel.reset();
    if (!label)
        return;
    try {
        mReferenceLabel = std::make_unique<zkLabel_OLD>(label);
    } catch (...) {
        mReferenceLabel.reset();
        outOfMemory(L"createReferenceLabel", 2);
    }
}

void zkAxisTickMarkLabels::setReferenceLabel(const zkLabel_OLD* label)
{
    createReferenceLabel(label);
}

// Replaces the array whether or not the copy succeeds: the old labels are gone before the new ones
// are made, and null just removes them.
void zkAxisTickMarkLabels::setLabels(const zkLabelArray* labels)
{
    mLabelsKept = false;
    mLabels.reset();
    if (!labels)
        return;
    try {
        mLabels = std::make_unique<zkLabelArray>(labels);
    } catch (...) {
        mLabels.reset();
        outOfMemory(L"setLabels", 1);
    }
}

// Makes one copy of the reference label per visible flag, so the flags have to be up to date
// first. The labels still carry the reference's own text; setUpTexts() or setUpHistogramTexts()
// writes the real ones.
void zkAxisTickMarkLabels::createLabels()
{
    mLabelsKept = false;
    mLabelsReused = false;
    ++mNumOfLabelBuilds;
    mLabels.reset();
    const long n = getNumOfVisibleFlags();
    try {
        mLabels = std::make_unique<zkLabelArray>(mUserSettings);
        mLabels->reserveLabels(n);
        // Each label copies the reference's font: with its metrics taken now, the copies
        // need no look-up each when they are measured.
        if (zkText_OLD* text = n > 1 && mReferenceLabel ? mReferenceLabel->getText() : nullptr)
            if (zkFont_OLD* font = text->getFont())
                font->takeKeptMetrics();
        for (long i = 0; i < n; ++i) {
            mLabels->addLabel(mReferenceLabel.get());
            // The array records its errors in itself. They are passed on to this object, since
            // callers look only at isError() here.
            if (mLabels->isError()) {
                setError(mLabels->getError());
                return;
            }
        }
    } catch (...) {
        outOfMemory(L"createLabels", 1);
    }
}

void zkAxisTickMarkLabels::deleteLabels()
{
    mLabelsKept = false;
    mLabels.reset();
}

// Counted in a long: a minor axis of 1000 major intervals of 1000 minor ones has a million
// ticks, and a 16-bit sum of the flags wrapped to fewer labels than the walk over the flags
// then filled.
long zkAxisTickMarkLabels::getNumOfVisibleFlags() const
{
    // Counts flags that are not kInvisible, the same test by which the text and placement loops
    // skip a value. If the two tests differed, label numbers and values would drift apart.
    return static_cast<long>(std::count_if(mVisibilityFlags.begin(), mVisibilityFlags.end(),
                                           [](short flag) { return flag != kInvisible; }));
}

long zkAxisTickMarkLabels::getNumOfLabels() const
{
    return mLabels ? mLabels->getNumOfLabels() : 0;
}

zkLabel_OLD* zkAxisTickMarkLabels::getNthLabel(long i) const
{
    return mLabels ? mLabels->getNthLabel(i) : nullptr;
}

// More than a query: it copies the reference label's error into this object, so the caller only
// needs to return.
bool zkAxisTickMarkLabels::isReferenceLabelError()
{
    if (mReferenceLabel && mReferenceLabel->isError()) {
        setError(mReferenceLabel->getError());
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- statements

void zkAxisTickMarkLabels::assign(zkAssign* a)
{
    // Any statement may change the texts, the style or the visibility, so the labels of an earlier
    // pass are given up before it is known which statement this is.
    mLabelsKept = false;
    // Major and minor statements share their handlers, because the object holds the labels of one
    // order only. An unknown index changes nothing apart from the flag above.
    switch (a->getFnIndex()) {
    case zkFunction::kAxisMajorTickLabelTexts:
    case zkFunction::kAxisMinorTickLabelTexts:
        assignTexts(a);
        break;
    case zkFunction::kAxisMajorTickLabelStyle:
    case zkFunction::kAxisMinorTickLabelStyle:
        assignStyle(a);
        break;
    case zkFunction::kAxisMajorTickLabelBackground:
    case zkFunction::kAxisMinorTickLabelBackground:
        assignBackground(a);
        break;
    case zkFunction::kAxisMajorTickLabelBackgroundOptions:
    case zkFunction::kAxisMinorTickLabelBackgroundOptions:
        assignBackgroundOptions(a);
        break;
    case zkFunction::kAxisMajorTickLabelOptions:
    case zkFunction::kAxisMinorTickLabelOptions:
        assignOptions(a);
        break;
    default:
        break;
    }
}

void zkAxisTickMarkLabels::assignTexts(zkAssign* a)
{
    // The loop runs from the offset up to the count, so the count includes the arguments before
    // the offset and is not a number of texts.
    const long first = a->getArgumentOffset();
    const long count = a->getNumOfArguments();
    // A new statement replaces the earlier texts instead of adding to them. Only mOrigFormats is
    // filled here; setUpTexts() copies it to mFormats in each pass.
    deleteFormats();
    try {
        for (long p = first; p < count; ++p)
            mOrigFormats.push_back(a->getString(p, kDefaultFormat));
    } catch (...) {
        outOfMemory(L"assignTexts", 1);
    }
}

void zkAxisTickMarkLabels::assignStyle(zkAssign* a)
{
    if (!mReferenceLabel)
        return;
    try {
        const long o = a->getArgumentOffset();
        // Read before the text takes the statement, while the offset is still known to point at
        // the first argument.
        const bool noAlignment = a->isEmpty(o + 4);
        if (mUserSettings) {
            // Starts again from the font of the settings, so an argument left out of this
            // statement falls back to the settings and not to what an earlier style statement had
            // set.
            zkFont_OLD font(mUserSettings->getFontSettings());
            mReferenceLabel->setFont(&font);
        }
        if (mReferenceLabel->getText())
            mReferenceLabel->getText()->assign(a);
        // Puts the offset back for the caller in case the text's own assign() has moved it.
        a->setArgumentOffset(o);
        if (isReferenceLabelError())
            return;
        // When the fifth argument is empty the labels are centred, whatever alignment the text
        // chose for itself during assign().
        if (noAlignment && mReferenceLabel->getText())
            mReferenceLabel->getText()->setHAlignment(zkText_OLD::kHCenter);
    } catch (...) {
        outOfMemory(L"assignStyle", 1);
    }
}

// Shared frame for statements that the reference label handles alone: the caller names the member
// function, and this method adds the null test, the passing on of errors and the handling of
// exceptions.
void zkAxisTickMarkLabels::passToReferenceLabel(void (zkLabel_OLD::*assign)(zkAssign*),
                                                zkAssign* a, const wchar_t* operation)
{
    if (!mReferenceLabel)
        return;
    try {
        (mReferenceLabel.get()->*assign)(a);
        isReferenceLabelError();
    } catch (...) {
        outOfMemory(operation, 1);
    }
}

void zkAxisTickMarkLabels::assignBackground(zkAssign* a)
{
    passToReferenceLabel(&zkLabel_OLD::assignBackground, a, L"assignBackground");
}

void zkAxisTickMarkLabels::assignBackgroundOptions(zkAssign* a)
{
    passToReferenceLabel(&zkLabel_OLD::assignBackgroundOptions, a, L"assignBackgroundOptions");
}

void zkAxisTickMarkLabels::assignOptions(zkAssign* a)
{
    try {
        const long o = a->getArgumentOffset();
        mLocation = a->getShort(o, kDefaultLocation);
        mHOffset = a->getFloat(o + 1, kDefaultHOffset);
        mVOffset = a->getFloat(o + 2, kDefaultVOffset);
        // The old intervals and flags go first, so an empty list in this statement means the
        // default and not the list of an earlier statement.
        mVisibilityIntervals.clear();
        mVisibilityFlags.clear();
        const long n = a->getNumOfItems(o + 3);
        for (long k = 0; k < n; ++k)
            mVisibilityIntervals.push_back(a->getNthLong(o + 3, k));
        if (mVisibilityIntervals.empty())
            mVisibilityIntervals.push_back(kDefaultVisibilityInterval);
        // Scripts count from 1 and the code from 0: a 3 in the script makes index 2 the first
        // labelled value. The default is raised by 1 before the subtraction, so a missing argument
        // gives exactly kDefaultStartIndex.
        mStartIndex = a->getLong(o + 4, kDefaultStartIndex + 1) - 1;
        mRepeatLabelPattern = a->getBoolean(o + 5, true);
        setUpVisibilityFlags();
    } catch (...) {
        outOfMemory(L"assignOptions", 1);
    }
}

// ---------------------------------------------------------------- visibility

void zkAxisTickMarkLabels::setVisibilityIntervals(const std::vector<long>& steps)
{
    // The flags are derived from the intervals, so they are worked out again right away; the
    // number of labels follows from them the next time labels are created.
    mVisibilityIntervals = steps;
    setUpVisibilityFlags();
}

void zkAxisTickMarkLabels::setVisibilityInterval(long n)
{
    mVisibilityIntervals.assign(1, n);
    setUpVisibilityFlags();
}

// Gives every value a flag, all invisible at first, and then marks those to be labelled. The size
// follows the current value list, so this must run again whenever the values change.
void zkAxisTickMarkLabels::setUpVisibilityFlags()
{
    try {
        // Both lists are indexed modulo their size, so neither may be empty.
        if (mIntervals.empty())
            mIntervals.push_back(1);
        if (mVisibilityIntervals.empty())
            mVisibilityIntervals.push_back(1);
        const long n = getNumOfValues();
        mVisibilityFlags.assign(static_cast<size_t>(n), kInvisible);
        // The intervals are used in turn, each as the distance to the next label. With start 0,
        // intervals 2 and 3 and 10 values, indices 0, 2, 5 and 7 become visible. An interval of 0
        // or less puts the next index at or behind the current one, so no further label follows.
        if (mOrder != zkAxisScaling::kMinor) {
            long next = mStartIndex;
            size_t k = 0;
            for (long i = 0; i < n; ++i) {
                if (i == next) {
                    mVisibilityFlags[static_cast<size_t>(i)] = kVisible;
                    next = i + mVisibilityIntervals[k++ % mVisibilityIntervals.size()];
                }
            }
        } else if (mAxisType == zkDataConstants::kNumber ||
                   mAxisType == zkDataConstants::kInterval) {
            // Minor labels depend on the axis type, which storeScalingValues() sets. While the
            // type is still undefined neither branch applies and all minor flags stay invisible.
            setUpMinorNumberFlags(n);
        } else if (mAxisType == zkDataConstants::kDateTime) {
            setUpMinorDateTimeFlags(n);
        }
    } catch (...) {
        outOfMemory(L"setUpVisibilityFlags", 1);
    }
}

void zkAxisTickMarkLabels::setUpMinorNumberFlags(long n)
{
    auto m = [this](size_t j) { return mIntervals[j % mIntervals.size()]; };
    auto v = [this](size_t k) { return mVisibilityIntervals[k % mVisibilityIntervals.size()]; };
    long next = mStartIndex;
    size_t k = 0, j = 0;
    // An interval divided into m parts has m - 1 minor values inside it, so r is the index of the
    // first minor value after the next major one. With 5 parts, indices 0 to 3 lie in the first
    // major interval and index 4 begins the second.
    long r = m(0) - 1;
    for (long i = 0; i < n; ++i) {
        if (i == r) {
            // Restarting the pattern gives every major interval the same labels. With 5 parts,
            // start 0 and a visibility interval of 3, the labels are 0, 3, then 4, 7, then 8, 11.
            // Without the restart they run on as 0, 3, 6, 9.
            if (mRepeatLabelPattern) {
                next = i + mStartIndex;
                k = 0;
            }
            ++j;
            r = i + m(j) - 1;
        }
        if (i == next) {
            mVisibilityFlags[static_cast<size_t>(i)] = kVisible;
            next = i + v(k++);
        }
    }
}

void zkAxisTickMarkLabels::setUpMinorDateTimeFlags(long n)
{
    if (!mDoShiftLabels)
        mIntervals.back() += 1;
    auto m = [this](size_t j) { return mIntervals[j % mIntervals.size()]; };
    auto v = [this](size_t k) { return mVisibilityIntervals[k % mVisibilityIntervals.size()]; };
    long next = mStartIndex;
    size_t k = 0, j = 0;
    long r = m(0);
    for (long i = 0; i < n; ++i) {
        // Unlike in the number case, the value at r gets no label and only separates two groups.
        // With shifted labels, 3 intervals per group, start 0 and every value visible, indices 0
        // to 2 are labelled, 3 is skipped, 4 to 6 are labelled and 7 is skipped. The extra step of
        // next moves the pattern past the separator.
        if (i == r) {
            if (mRepeatLabelPattern) {
                next = i + mStartIndex;
                k = 0;
            }
            ++next;
            ++j;
            r = i + m(j) + 1;
        } else if (i == next) {
            mVisibilityFlags[static_cast<size_t>(i)] = kVisible;
            next = i + v(k++);
        }
    }
}

// ---------------------------------------------------------------- values and texts

void zkAxisTickMarkLabels::storeScalingValues(const zkAxisScaling* scaling, short axisType,
                                              short labelOption, bool labelFlag)
{
    // Has to run before setUpTexts(), which reads only the values, intervals and axis type stored
    // here. Everything is chosen by mOrder, so one object never mixes major and minor values.
    try {
        mValuesUC.clear();
        mIntervals.clear();
        mAxisType = axisType;
        mHasMixedDateTimeScaling = scaling->hasMixedDateTimeScaling();
        mScalingBase = mOrder == zkAxisScaling::kMinor ? scaling->getMinorScalingBase()
                                                       : scaling->getMajorScalingBase();
        // Option 1 puts each label in the middle of the gap after its value. The last major value
        // has no gap after it, so the major list is taken one value shorter below.
        mDoShiftLabels = labelOption == 1;
        const bool major = mOrder != zkAxisScaling::kMinor;
        long n;
        if (major) {
            mIntervals.push_back(scaling->getNumOfMajorIntervals());
            n = scaling->getNumOfMajorValues() - (mDoShiftLabels ? 1 : 0);
        } else {
            n = scaling->getNumOfMinorValues();
            // For dates each major interval may hold a different number of minor ones, so the
            // whole list is taken; for numbers a single count serves all intervals.
            if (axisType == zkDataConstants::kDateTime)
                mIntervals = scaling->getNumOfMinorDateTimeIntervals();
            else
                mIntervals.push_back(scaling->getNumOfMinorIntervals());
        }
        for (long i = 0; i < n; ++i) {
            double v = major ? scaling->getMajorValueUC(i) : scaling->getMinorValueUC(i);
            // Dates are converted from the scaling's decimal form to the one the date formatter
            // works with. On an interval axis the flag raises the numbers by one, so a position 0
            // is labelled 1.
            if (axisType == zkDataConstants::kDateTime)
                v = zkDateTime_OLD::fromDecimal(v);
            else if (axisType == zkDataConstants::kInterval && labelFlag)
                v += 1.0;
            mValuesUC.push_back(v);
        }
    } catch (...) {
        outOfMemory(L"storeScalingValues", 1);
    }
}

void zkAxisTickMarkLabels::setUpFormats(const zkAxisScaling* scaling, short axisType)
{
    try {
        const zkFormatSettings* fs = formatSettingsOf(mUserSettings);
        // Formats given by the script are only checked, not changed. The first one with a syntax
        // error is reported together with its text and ends the set-up, so no label is written
        // with a broken format.
        if (!mFormats.empty()) {
            for (const std::wstring& f : mFormats) {
                if (axisType == zkDataConstants::kDateTime) {
                    if (zkFormatDateTime_OLD(fs).verifySyntax(f) != zkError::kNoError) {
                        setError(zkError::kInvalidDateTimeFormat,
                                 std::wstring(kClassName) + L"/setUpFormats/2", f);
                        return;
                    }
                } else if (zkFormatNumber_OLD(fs).verifySyntax(f) != zkError::kNoError) {
                    setError(zkError::kInvalidNumberFormat,
                             std::wstring(kClassName) + L"/setUpFormats/3", f);
                    return;
                }
            }
            return;
        }
        const std::wstring sep = zkFormat::kSeparator;
        const bool major = mOrder != zkAxisScaling::kMinor;
        std::wstring format = kDefaultFormat;
        if (axisType == zkDataConstants::kDateTime) {
            // The specifier is found from all the values together, so that one format suits the
            // whole axis. If nothing has been stored, the values come from the scaling, converted
            // in the same way as in storeScalingValues().
            std::vector<double> values = mValuesUC;
            if (values.empty()) {
                const long n =
                    major ? scaling->getNumOfMajorValues() : scaling->getNumOfMinorValues();
                for (long i = 0; i < n; ++i)
                    values.push_back(zkDateTime_OLD::fromDecimal(
                        major ? scaling->getMajorValueUC(i) : scaling->getMinorValueUC(i)));
            }
            format = sep +
                     zkFormatDateTime_OLD(fs).find(values, scaling->getMajorScalingBase(),
                                                   scaling->getMinorScalingBase(), mOrder) +
                     sep;
        } else if (major && !mValuesUC.empty() &&
                   (axisType == zkDataConstants::kInterval ||
                    axisType == zkDataConstants::kNumber)) {
            // A format is a prefix, a separator, the specifier, a separator and a postfix. On a
            // percent scaling the sign stands in the postfix, outside the number itself. Minor
            // number labels don't reach this branch and keep kDefaultFormat.
            if (scaling->isPercentScaling())
                format = sep + findNumberSpecifier(fs) + sep + L"%";
            else if (axisType == zkDataConstants::kInterval)
                format = sep + L"u" + sep;
            else
                format = sep + findNumberSpecifier(fs) + sep;
        }
        // A single entry is enough, because getNthFormat() repeats the list for all labels.
        mFormats.assign(1, format);
    } catch (...) {
        outOfMemory(L"setUpFormats", 1);
    }
}

const std::wstring& zkAxisTickMarkLabels::findNumberSpecifier(const zkFormatSettings* settings)
{
    // Finding the specifier has to look at all values, so the result is kept as long as the list
    // is exactly equal to the last one. An empty list never counts as found.
    if (mFoundValues.empty() || mFoundValues != mValuesUC) {
        mFoundValues.clear();  // a failed copy below must not pair the old values with the new text
        mFoundSpecifier = zkFormatNumber_OLD(settings).find(mValuesUC);
        mFoundValues = mValuesUC;
    }
    return mFoundSpecifier;
}

std::wstring zkAxisTickMarkLabels::formatValue(short axisType, double value,
                                               const std::wstring& format) const
{
    const zkFormatSettings* fs = formatSettingsOf(mUserSettings);
    if (axisType == zkDataConstants::kInterval || axisType == zkDataConstants::kNumber) {
        std::wstring text;
        // Tries the shorter way first. Only when it declines is a full formatter built, which
        // matters because this runs for each label of each pass.
        if (zkFormatNumber_OLD::shortWholeText(value, format, fs, text))
            return text;
        return zkFormatNumber_OLD(fs).toString(value, format);
    }
    if (axisType == zkDataConstants::kDateTime)
        return zkFormatDateTime_OLD(fs).toString(value, format);
    // An axis type that is neither number, interval nor date gets an empty text and no error.
    return std::wstring();
}

// Takes a snapshot by value of the settings that the kept number texts are checked against.
// Comparing it with the last snapshot shows a change even if the settings object is still the same
// one. Without settings the defaults of the structure stand.
zkAxisTickMarkLabels::NumberSettings zkAxisTickMarkLabels::numberSettings() const
{
    NumberSettings settings;
    if (const zkFormatSettings* fs = formatSettingsOf(mUserSettings)) {
        settings.fill = fs->getFillCharacter();
        settings.point = fs->getDecimalPointCharacter();
        settings.separator = fs->getThousandsSeparator();
        settings.groupSize = fs->getThousandsGroupSize();
        settings.defaultFormat = fs->getDefaultNumberFormat();
    }
    return settings;
}

// Looks under the label's number, not under its value: a text is reused only if label k showed the
// same value last time. Changed settings or formats are not noticed here; setUpTexts() empties the
// list for them beforehand.
std::wstring zkAxisTickMarkLabels::numberLabelText(long k, short axisType, double value,
                                                   const std::wstring& format) const
{
    const size_t j = static_cast<size_t>(k);
    if (j < mNumberTexts.size()) {
        const NumberText& last = mNumberTexts[j];
        // The same bits: 0 and -0 may print differently.
        if (last.made && std::memcmp(&last.value, &value, sizeof value) == 0)
            return last.text;
    }
    return formatValue(axisType, value, format);
}

// Judges the printed text and not the value: 0.001 printed with two decimals reads "0.00" and
// counts as zero. A format without a specifier prints fixed text, which is never taken for a zero.
bool zkAxisTickMarkLabels::isZeroLabel(short axisType, double value,
                                       const std::wstring& format) const
{
    const zkFormatSettings* fs = formatSettingsOf(mUserSettings);
    if (axisType == zkDataConstants::kInterval || axisType == zkDataConstants::kNumber) {
        zkFormatNumber_OLD f(fs);
        f.setFormat(format);
        if (f.isError() || !f.hasFormatSpecifier())
            return false;
        // Prefix and postfix are removed first, so that a unit or a currency sign next to the
        // number doesn't hide the zero.
        f.setPrefixString(L"");
        f.setPostfixString(L"");
        const std::wstring text = f.toString(value);
        if (text.empty())
            return true;
        double read = 0;
        return readPrintedNumber(text, fs, read) && zkMath::abs(read) < zkMath::kEpsilon;
    }
    if (axisType == zkDataConstants::kDateTime) {
        zkFormatDateTime_OLD f(fs);
        f.setFormat(format);
        if (f.isError() || !f.hasFormatSpecifier())
            return false;
        f.setPrefixString(L"");
        f.setPostfixString(L"");
        const std::wstring text = f.toString(value);
        // A date counts as zero when nothing but zeros and separating characters is left, as in
        // "00:00".
        return text.empty() || zkString_OLD::containsOnly(text, L"0:.'");
    }
    return true;
}

// Rewrites a format so that midnight at the end of a day prints as hour 24. A format in error or
// one with the 12-hour marker comes back unchanged, since 24 has no meaning on a 12-hour clock.
std::wstring zkAxisTickMarkLabels::prepare24HourFormat(const std::wstring& format) const
{
    zkFormatDateTime_OLD f(formatSettingsOf(mUserSettings));
    f.setFormat(format);
    if (f.isError())
        return format;
    const std::wstring s = f.getFormatSpecifier();
    if (s.find(L"h12") != std::wstring::npos)
        return format;
    // Only whole hour specifiers become "24": an "h" inside another specifier stays.
    std::wstring out;
    for (size_t pos = 0; pos < s.size();) {
        // A negative id means that no specifier starts at this position; the single character is
        // copied and the walk moves on by one. Otherwise it moves on by the length of the
        // specifier, so the loop always advances.
        const short id = zkFormatDateTime_OLD::matchSpecifier(s, pos);
        if (id < 0) {
            out += s[pos++];
            continue;
        }
        out += (id == zkFormatDateTime_OLD::khh || id == zkFormatDateTime_OLD::kh)
                   ? std::wstring(L"24")
                   : std::wstring(zkFormatDateTime_OLD::kSpecifiers[id]);
        pos += static_cast<size_t>(zkFormatDateTime_OLD::kSpecifierLengths[id]);
    }
    const std::wstring sep = zkFormat::kSeparator;
    // Puts the three parts together again in the form that setFormat() splits, because
    // formatValue() takes the complete format.
    return f.getPrefixString() + sep + out + sep + f.getPostfixString();
}

// Works out flags, formats and texts first and touches the labels last. That way it can compare
// the new texts with those of the last pass and keep the label objects if they are the same. The
// values must have been stored before.
void zkAxisTickMarkLabels::setUpTexts(const zkAxisScaling* scaling, short axisType)
{
    // Starts from the script's formats each time. An automatic format left in mFormats by the last
    // pass would otherwise be taken for one given by the script and never be adapted to new
    // values.
    mFormats = mOrigFormats;
    setUpVisibilityFlags();
    const long numOfLabels = getNumOfVisibleFlags();
    // Checked after the flags have been renewed, since the number of labels needed comes from
    // them. A different number rules out reuse whatever the texts are.
    const bool mayReuse = mLabelsKept && !isError() && getNumOfLabels() == numOfLabels;
    if (!mayReuse) {
        createLabels();
        if (isError())
            return;
    }
    setUpFormats(scaling, axisType);
    if (isError()) {
        // After a format error the caller finds newly made labels, as it would without reuse, and
        // not those with the texts and positions of the last pass.
        if (mayReuse)
            createLabels();
        return;
    }
    const long n = getNumOfValues();
    const bool suppress = scaling->getDoSuppressZeroLabel();
    if (getNumOfLabels() < 1)
        return;
    mDoCalculateBounds = true;
    // The last visible value matters on time axes with a unit finer than a day: if it falls
    // exactly on midnight, it is printed as hour 24 of the day before. An axis that ends on 2 May
    // at 0:00 thus ends with 24:00 of 1 May, so the value is lowered by 1.0, one day, before
    // formatting.
    long last = -1;
    for (long i = 0; i < n; ++i)
        if (mVisibilityFlags[static_cast<size_t>(i)] == kVisible)
            last = i;
    const short unit = mOrder == zkAxisScaling::kMinor ? scaling->getMinorScalingBase()
                                                       : scaling->getMajorScalingBase();
    const bool numbers =
        axisType == zkDataConstants::kInterval || axisType == zkDataConstants::kNumber;
    std::vector<std::wstring> texts;
    // Tells a label that was given a text from one left out as zero; an empty string alone could
    // mean either.
    std::vector<char> given;
    try {
        texts.resize(static_cast<size_t>(getNumOfLabels()));
        given.assign(texts.size(), 0);
        if (numbers) {
            NumberSettings settings = numberSettings();
            // A kept text holds only for the settings and formats it was made with, so a change in
            // either drops them all at once instead of label by label.
            if (!(settings == mNumberSettings) || mFormats != mNumberFormats) {
                mNumberTexts.clear();
                mNumberSettings = std::move(settings);
                mNumberFormats = mFormats;
            }
            // Resizing keeps the entries already there, which is where the reuse comes from; added
            // entries are not marked as made.
            mNumberTexts.resize(texts.size());
        } else {
            mNumberTexts.clear();
        }
    } catch (...) {
        outOfMemory(L"setUpTexts", 1);
        return;
    }
    long k = 0;
    for (long i = 0; i < n; ++i) {
        if (mVisibilityFlags[static_cast<size_t>(i)] == kInvisible)
            continue;
        const double v = mValuesUC[static_cast<size_t>(i)];
        // The format goes by label number and not by value number, so with two formats the visible
        // labels alternate between them even when values are skipped.
        const std::wstring f = getNthFormat(k);
        // A suppressed label still uses up its number. Without the increment, every later text
        // would land on the label before its own. The kept entry is marked as not made, because no
        // text belongs to this pass.
        if (suppress && isZeroLabel(axisType, v, f)) {
            if (numbers)
                mNumberTexts[static_cast<size_t>(k)].made = false;
            ++k;
            continue;
        }
        // Each text is made in place: a label's text is one of a few hundred a chart.
        std::wstring text = axisType == zkDataConstants::kDateTime &&
                                    unit < zkAxisScaling::kDay &&
                                    !zkDateTime_OLD::hasTimeComponent(v) && i == last
                                ? formatValue(axisType, v - 1.0, prepare24HourFormat(f))
                            : numbers ? numberLabelText(k, axisType, v, f)
                                      : formatValue(axisType, v, f);
        if (isError()) {
            if (numbers)
                mNumberTexts.clear();
            return;
        }
        // Stored after formatting, so that the next pass can find the text under the same label
        // number. It is a copy, because the original is moved away just below.
        if (numbers) {
            NumberText& made = mNumberTexts[static_cast<size_t>(k)];
            made.made = true;
            made.value = v;
            made.text = text;
        }
        texts[static_cast<size_t>(k)] = std::move(text);
        given[static_cast<size_t>(k)] = 1;
        ++k;
    }
    // Moving the labels back comes last in the condition, since it changes them and is worth doing
    // only when all texts agree. If it fails halfway, the block below builds new labels, so a
    // partly moved set is never used.
    if (mayReuse && texts == mKeptTexts && given == mKeptTextGiven &&
        returnKeptLabelsToTheStart()) {
        mLabelsReused = true;
        return;
    }
    if (mayReuse) {
        createLabels();
        if (isError())
            return;
    }
    // Labels without a text of their own are skipped and keep what they copied from the reference
    // label.
    for (size_t j = 0; j < texts.size(); ++j)
        if (given[j])
            getNthLabel(static_cast<long>(j))->setString(texts[j]);
    mKeptTexts = std::move(texts);
    mKeptTextGiven = std::move(given);
    // Set only here, after texts and labels have been matched completely, so an early return above
    // can't leave a wrong claim behind when the labels were built anew.
    mLabelsKept = true;
}

// ---------------------------------------------------------------- histogram texts

void zkAxisTickMarkLabels::storeCategoryValues(const std::vector<double>& categories,
                                               bool doIncludeEnds)
{
    try {
        mValuesUC = categories;
        // An open upper end needs a last limit one class width above the last category;
        // a single category counts as one unit wide.
        if (!doIncludeEnds && !categories.empty()) {
            // Categories 10, 20, 30 get the limit 2 * 30 - 20 = 40, and a single category 5 gets
            // 6. The list then has one value more than there are classes, and
            // setUpHistogramTexts() hides that extra one.
            const size_t n = categories.size();
            const double last = categories[n - 1];
            mValuesUC.push_back(n >= 2 ? 2.0 * last - categories[n - 2] : last + 1.0);
        }
    } catch (...) {
        outOfMemory(L"storeCategoryValues", 1);
    }
}

// Makes the text of class i, where j only selects the format. With end classes the values 10, 20,
// 30 give "up to 10", "10 to 20" and "beyond 20"; without them the values 10, 20, 30, 40 give
// three ranges from 10 to 40.
std::wstring zkAxisTickMarkLabels::formatHistogramLabel(long i, long j, bool doIncludeEnds,
                                                        bool doMoveHigher,
                                                        bool doKeepRangeEnd) const
{
    const zkFormatSettings* fs = formatSettingsOf(mUserSettings);
    const long n = getNumOfValues();
    auto x = [this](long k) { return mValuesUC[static_cast<size_t>(k)]; };
    const std::wstring sep = zkFormat::kSeparator;
    const wchar_t* r = zkFormat::kRangeCharacters;
    const bool firstOpen = i == 0 && doIncludeEnds;
    // Needs at least two values, because the open upper class is written with the value before the
    // last. With a single value the class counts as the lower open one.
    const bool lastOpen = i == n - 1 && doIncludeEnds && n >= 2;
    // With end classes, class 0 has no lower limit, so all others take theirs one position
    // earlier.
    const long lower = doIncludeEnds ? i - 1 : i;
    if (mFormats.empty()) {
        zkFormatNumber_OLD f(fs);
        auto write = [&f, &sep](double v, const std::wstring& spec) {
            return f.toString(v, sep + spec + sep);
        };
        if (firstOpen)
            return std::wstring(1, r[doMoveHigher ? 0 : 1]) + write(x(0), f.find(x(0)));
        if (lastOpen)
            return std::wstring(1, r[doMoveHigher ? 6 : 7]) + write(x(n - 2), f.find(x(n - 2)));
        // Both limits must be in the list. An index beyond it gives an empty text instead of a
        // read outside the vector.
        if (lower < 0 || lower + 1 >= n)
            return std::wstring();
        const double a = x(lower), b = x(lower + 1);
        // One specifier is found for both limits together, so that they are printed with the same
        // number of decimals.
        const std::wstring spec = f.find(std::vector<double>{a, b});
        // Without end classes a range from the data closes its far end: the value there
        // counts in the first class (borders counting lower) or the last (higher).
        const bool closedFirst = doKeepRangeEnd && !doIncludeEnds && !doMoveHigher && i == 0;
        // The last range has index n - 2, since n counts limits and n limits enclose n - 1 ranges.
        const bool closedLast = doKeepRangeEnd && !doIncludeEnds && doMoveHigher && i == n - 2;
        // Characters 2 and 5 include the limit, 3 and 4 leave it out. When a border value counts
        // in the higher class, the range includes its lower limit and leaves out its upper one;
        // otherwise it is the other way round. The two closed cases include the far end as well.
        return std::wstring(1, r[doMoveHigher || closedFirst ? 2 : 3]) + write(a, spec) + L"," +
               write(b, spec) + std::wstring(1, r[doMoveHigher && !closedLast ? 4 : 5]);
    }
    const std::wstring format = getNthFormat(j);
    zkFormatNumber_OLD f(fs);
    if (firstOpen)
        return f.toString(x(0), format);
    if (lastOpen)
        return f.toString(x(n - 2), format);
    if (lower < 0 || lower + 1 >= n)
        return std::wstring();
    // The text is made in two rounds: the first puts in the lower limit, and its result serves as
    // the format for the upper limit. A format with two specifiers thus receives both numbers.
    const std::wstring t = f.toString(x(lower), format);
    return zkFormatNumber_OLD(fs).toString(x(lower + 1), t);
}

void zkAxisTickMarkLabels::setUpHistogramTexts(const zkAxisScaling* scaling,
                                               const std::vector<long>& sortIndices,
                                               bool doCountData, bool doIncludeEnds,
                                               bool doMoveHigher, bool doKeepRangeEnd)
{
    const zkFormatSettings* fs = formatSettingsOf(mUserSettings);
    const bool suppress = scaling->getDoSuppressZeroLabel();
    const long n = getNumOfValues();
    mFormats = mOrigFormats;
    setUpVisibilityFlags();
    long count = n;
    // Without end classes the last value is only the upper limit of the last class. Its flag must
    // be cleared after the flags are set up and before the labels are made, or there would be one
    // label too many.
    if (!doIncludeEnds && n > 0) {
        mVisibilityFlags[static_cast<size_t>(n - 1)] = kInvisible;
        count = n - 1;
    }
    // Histogram labels are always built anew. createLabels() also clears the mark for kept labels,
    // so a later setUpTexts() doesn't compare with texts from before.
    createLabels();
    if (isError() || getNumOfLabels() < 1)
        return;
    mDoCalculateBounds = true;
    // Used as a divisor below, so an interval of 0 or less is raised to 1. Only the first interval
    // counts here.
    const long step = std::max(1L, mVisibilityIntervals.front());
    long k = 0;
    for (long i = 0; i < count; ++i) {
        if (mVisibilityFlags[static_cast<size_t>(i)] == kInvisible)
            continue;
        // Turns the value number into a label number: with start 0 and step 2, value 4 belongs to
        // label 2. The sort indices then lead to the format meant for that class. A number outside
        // that list is used as it is.
        long j = (i - mStartIndex) / step;
        if (j >= 0 && j < static_cast<long>(sortIndices.size()))
            j = sortIndices[static_cast<size_t>(j)];
        const double v = mValuesUC[static_cast<size_t>(i)];
        std::wstring text;
        if (!doCountData)
            text = formatHistogramLabel(i, j, doIncludeEnds, doMoveHigher, doKeepRangeEnd);
        else if (mFormats.empty())
            text = std::wstring(1, zkFormat::kRangeCharacters[2]) +
                   zkFormatNumber_OLD(fs).toString(v) +
                   std::wstring(1, zkFormat::kRangeCharacters[5]);
        else if (!(suppress && isZeroLabel(zkDataConstants::kInterval, v, getNthFormat(j))))
            text = formatValue(zkDataConstants::kInterval, v, getNthFormat(j));
        if (isError())
            return;
        // Called even when the text is empty, so a suppressed zero really shows nothing and not
        // the text copied from the reference label.
        getNthLabel(k)->setString(text);
        ++k;
    }
    mDoCalculateBounds = true;
}

// ---------------------------------------------------------------- lists

std::wstring zkAxisTickMarkLabels::getNthFormat(long i) const
{
    if (mFormats.empty())
        return kDefaultFormat;
    // Repeats the formats from the start when there are more labels than formats: with three
    // formats, label 4 takes the second. The unsigned cast keeps even a negative index inside the
    // list.
    return mFormats[static_cast<uint32_t>(i) % mFormats.size()];
}

// Starts over at the end of the list like getNthFormat(), and gives 0 when no value is stored.
double zkAxisTickMarkLabels::getNthValue(long i) const
{
    if (mValuesUC.empty())
        return 0.0;
    return mValuesUC[static_cast<uint32_t>(i) % mValuesUC.size()];
}

void zkAxisTickMarkLabels::setOrigFormats(const std::vector<std::wstring>& formats)
{
    try {
        mOrigFormats = formats;
    } catch (...) {
        outOfMemory(L"setOrigFormats", 1);
    }
}

void zkAxisTickMarkLabels::setFormats(const std::vector<std::wstring>& formats)
{
    try {
        mFormats = formats;
    } catch (...) {
        outOfMemory(L"setFormats", 1);
    }
}

// Changes the values only; the flags keep their old size until setUpVisibilityFlags() runs, which
// setUpTexts() sees to.
void zkAxisTickMarkLabels::setValues(const std::vector<double>& values)
{
    try {
        mValuesUC = values;
    } catch (...) {
        outOfMemory(L"setValues", 1);
    }
}

void zkAxisTickMarkLabels::deleteFormats()
{
    mOrigFormats.clear();
    mFormats.clear();
}

// There are two outermost labels, one per end of the axis, so any index other than 0 and 1 gives 0
// instead of a read outside the array.
float zkAxisTickMarkLabels::getOutermostLabelWidth(short i) const
{
    return i == 0 || i == 1 ? mOutermostLabelWidths[i] : 0.0f;
}

float zkAxisTickMarkLabels::getOutermostLabelHeight(short i) const
{
    return i == 0 || i == 1 ? mOutermostLabelHeights[i] : 0.0f;
}

// ---------------------------------------------------------------- placement

float zkAxisTickMarkLabels::getGapDC() const
{
    // An absolute gap is used as it is. A relative one is a percentage of the font height, so a
    // gap of 50 with a height of 12 gives 6, and it is 0 when there are no labels or no font to
    // measure.
    if (!mUseRelativeGaps)
        return mGap;
    if (!mLabels || !mReferenceLabel || !mReferenceLabel->getText() ||
        !mReferenceLabel->getText()->getFont())
        return 0.0f;
    return 0.01f * mGap * mReferenceLabel->getText()->getFont()->getStringHeight();
}

// Distance from the middle of the axis line to the near edge of the labels. With a line width of
// 2, a tick length of 6 and a gap of 3, labels on the side of the ticks stand 3 + 6 = 9 away and
// those on the other side 3 + 1 = 4.
float zkAxisTickMarkLabels::sideOffset(float lineWidth, float tickLength,
                                       short tickLocation) const
{
    const float g = getGapDC();
    const float half = lineWidth / 2.0f;
    // The tick length is measured from the middle of the line, so a tick shorter than half the
    // line width is covered by the line and the line decides.
    const float towards = std::max(half, tickLength);
    const float centred = std::max(half, tickLength / 2.0f);
    if (tickLocation != zkAxisTickMarks::kIn && tickLocation != zkAxisTickMarks::kCenter &&
        tickLocation != zkAxisTickMarks::kOut)
        return 0.0f;
    // A centred tick reaches half its length to either side, so labels inside and outside get the
    // same distance. In the example above this is 3 + 3 = 6.
    if (tickLocation == zkAxisTickMarks::kCenter)
        return mLocation == zkAxisTickMarks::kCenter ? 0.0f
               : (mLocation == zkAxisTickMarks::kIn || mLocation == zkAxisTickMarks::kOut)
                   ? g + centred
                   : 0.0f;
    if (mLocation == zkAxisTickMarks::kIn)
        return g + (tickLocation == zkAxisTickMarks::kIn ? towards : half);
    if (mLocation == zkAxisTickMarks::kOut)
        return g + (tickLocation == zkAxisTickMarks::kOut ? towards : half);
    return 0.0f;
}

float zkAxisTickMarkLabels::calculateCartesianOffset(short axisIndex, float lineWidth,
                                                     float tickLength, short tickLocation) const
{
    // Only the x and the y axis have labels placed this way; for another index the offset is 0.
    if (axisIndex != zkChart::kXAxisIndex && axisIndex != zkChart::kYAxisIndex)
        return 0.0f;
    return sideOffset(lineWidth, tickLength, tickLocation);
}

float zkAxisTickMarkLabels::calculatePolarOffset(float lineWidth, float tickLength,
                                                 short tickLocation) const
{
    const float offset = sideOffset(lineWidth, tickLength, tickLocation);
    // The sign carries the side here, because the polar placement has one direction across the
    // axis and no separate cases for its two sides.
    return mLocation == zkAxisTickMarks::kOut ? -offset : offset;
}

void zkAxisTickMarkLabels::setUpCartesianPositions(short axisIndex, bool doRelocateAxis,
                                                   float lineWidth, float tickLength,
                                                   short tickLocation,
                                                   const std::vector<float>& xDC,
                                                   const std::vector<float>& yDC)
{
    // Whether the labels may be kept depends on how many were really placed, so the placement
    // reports its count.
    keepLabelsIfAllPlaced(placeCartesian(axisIndex, doRelocateAxis, lineWidth, tickLength,
                                         tickLocation, xDC, yDC));
}

// Walks over values and labels with two counters, as only visible values have a label, and returns
// the number of labels placed. The sizes are read from the labels, so their texts must be set
// before.
long zkAxisTickMarkLabels::placeCartesian(short axisIndex, bool doRelocateAxis, float lineWidth,
                                          float tickLength, short tickLocation,
                                          const std::vector<float>& xDC,
                                          const std::vector<float>& yDC)
{
    if (!mLabels)
        return 0;
    const float offset = calculateCartesianOffset(axisIndex, lineWidth, tickLength, tickLocation);
    const long positions = static_cast<long>(std::min(xDC.size(), yDC.size()));
    // Values may outnumber positions (histogram limits): the walk stays inside both lists
    // and stops when the labels run out.
    const long n = std::min(getNumOfValues(), positions);
    const long numOfLabels = getNumOfLabels();
    long j = 0;
    const bool xAxis = axisIndex == zkChart::kXAxisIndex;
    const bool yAxis = axisIndex == zkChart::kYAxisIndex;
    for (long i = 0; i < n && j < numOfLabels; ++i) {
        // A value without a flag counts as visible, so a flag list shorter than the value list is
        // not read beyond its end.
        if (mVisibilityFlags.size() > static_cast<size_t>(i) &&
            mVisibilityFlags[static_cast<size_t>(i)] == kInvisible)
            continue;
        zkLabel_OLD* label = getNthLabel(j);
        const float w = label->getWidth();
        const float h = label->getHeight();
        const double theta = label->getText() ? label->getText()->getOrientation() : 0.0;
        // The sine of twice the angle is 0 for level and upright text and largest at 45 degrees.
        // There the shift is half the label's width, which brings the left edge from x - w / 2 to
        // x, so that slanted text starts or ends at its tick instead of being centred on it.
        const double s2 = zkMath::sin(2.0 * theta);
        const float x = xDC[static_cast<size_t>(i)];
        const float y = yDC[static_cast<size_t>(i)];
        // A shifted label needs the next position as well. At the last position there is none, so
        // its label is removed, and this must happen before the reads at i + 1 below.
        if (mDoShiftLabels && i >= positions - 1) {
            mLabels->removeLastLabel();
            break;
        }
        float left = 0.0f, top = 0.0f;
        if (xAxis) {
            // Centres a shifted label between two ticks: with ticks at 10 and 30 and a width of 8,
            // the left edge lies at (10 + 30 - 8) / 2 = 16.
            left = mDoShiftLabels ? (x + xDC[static_cast<size_t>(i + 1)] - w) / 2.0f : x - w / 2.0f;
            const float shift = static_cast<float>(s2 * w / 2.0);
            // The comparison works as an exclusive or: outside means below the axis, and a
            // relocated axis swaps the two sides.
            const bool below = (mLocation == zkAxisTickMarks::kOut) != doRelocateAxis;
            if (mLocation == zkAxisTickMarks::kIn || mLocation == zkAxisTickMarks::kOut) {
                top = below ? y + offset : y - offset - h;
                left = below ? left + shift : left - shift;
            } else if (mLocation == zkAxisTickMarks::kCenter) {
                top = y - h / 2.0f;
            } else {
                top = y;
            }
        } else if (yAxis) {
            top = mDoShiftLabels ? (y + yDC[static_cast<size_t>(i + 1)] - h) / 2.0f : y - h / 2.0f;
            const float shift = static_cast<float>(s2 * h / 2.0);
            // Mirrors the case of the x axis: for the y axis the inside lies to the right, unless
            // the axis is relocated.
            const bool right = (mLocation == zkAxisTickMarks::kIn) != doRelocateAxis;
            if (mLocation == zkAxisTickMarks::kIn || mLocation == zkAxisTickMarks::kOut) {
                left = right ? x + offset : x - offset - w;
                top = right ? top + shift : top - shift;
            } else if (mLocation == zkAxisTickMarks::kCenter) {
                left = x - w / 2.0f;
            } else {
                left = x;
            }
        }
        // The user's offsets are added last, so they move the finished label independently of
        // side, gap and rotation.
        label->setLeft(left + mHOffset);
        label->setTop(top + mVOffset);
        ++j;
    }
    return j;
}

void zkAxisTickMarkLabels::setUpPolarPositions(float lineWidth, float tickLength,
                                               short tickLocation,
                                               const std::vector<float>& xDC,
                                               const std::vector<float>& yDC)
{
    keepLabelsIfAllPlaced(placePolar(lineWidth, tickLength, tickLocation, xDC, yDC));
}

// Places the labels along a straight axis of any direction, centred on points beside the ticks.
// The direction is taken from the first to the last position, so both lists must follow the axis
// in order.
long zkAxisTickMarkLabels::placePolar(float lineWidth, float tickLength, short tickLocation,
                                      const std::vector<float>& xDC,
                                      const std::vector<float>& yDC)
{
    if (!mLabels || xDC.empty() || yDC.empty())
        return 0;
    const float dx = xDC.back() - xDC.front();
    const float dy = yDC.back() - yDC.front();
    const float D = dx * dx + dy * dy;
    // The squared length is compared, so axes shorter than 0.01 are left out. They have no usable
    // direction, and the division by the length would give useless numbers.
    if (D < 0.0001f)
        return 0;
    const float root = std::sqrt(D);
    const float offset = calculatePolarOffset(lineWidth, tickLength, tickLocation);
    // A vector of length 1 at right angles to the axis; all distances from the axis are measured
    // along it.
    const float ux = -dy / root, uy = dx / root;
    const long n = std::min(getNumOfValues(), static_cast<long>(std::min(xDC.size(), yDC.size())));
    const long numOfLabels = getNumOfLabels();
    long j = 0;
    for (long i = 0; i < n && j < numOfLabels; ++i) {
        if (mVisibilityFlags.size() > static_cast<size_t>(i) &&
            mVisibilityFlags[static_cast<size_t>(i)] == kInvisible)
            continue;
        zkLabel_OLD* label = getNthLabel(j);
        const float w = label->getWidth();
        const float h = label->getHeight();
        // Half the extent of the label box across the axis, still multiplied by the axis length.
        // For a level axis dy is 0 and t / root becomes h / 2; for an upright one it is w / 2. The
        // near edge of the box thus keeps the offset in any direction.
        float t = (w * std::fabs(dy) + h * std::fabs(dx)) / 2.0f;
        // Has to take the same sign as the offset from calculatePolarOffset(), or the label would
        // be pushed back over the axis.
        if (mLocation == zkAxisTickMarks::kOut)
            t = -t;
        else if (mLocation != zkAxisTickMarks::kIn)
            t = 0.0f;
        const float along = t / root + offset;
        const float cx = xDC[static_cast<size_t>(i)] + ux * along;
        const float cy = yDC[static_cast<size_t>(i)] + uy * along;
        label->setLeft(cx - w / 2.0f + mHOffset);
        label->setTop(cy - h / 2.0f + mVOffset);
        ++j;
    }
    return j;
}

// A new copy of the reference label stands at the reference's text anchor; moving a label
// there by the difference would not give the same numbers, so the anchor itself is reset
// and the label measures its bounds again (its text keeps its measured size). Labels with
// parts of their own (background, auxiliary line) are built anew instead.
bool zkAxisTickMarkLabels::returnKeptLabelsToTheStart()
{
    // Without a reference text there is no anchor to return to. The caller takes false to mean
    // that it must build the labels anew, so leaving the loop halfway does no harm.
    const zkText_OLD* start = mReferenceLabel ? mReferenceLabel->getText() : nullptr;
    if (!start || mReferenceLabel->hasBackground() || mReferenceLabel->hasAuxiliaryLine())
        return false;
    for (long j = 0; j < getNumOfLabels(); ++j) {
        zkLabel_OLD* label = getNthLabel(j);
        zkText_OLD* text = label->getText();
        if (!text || label->hasBackground() || label->hasAuxiliaryLine())
            return false;
        text->setAnchor(start->getXAnchor(), start->getYAnchor());
        label->translate(0.0f, 0.0f);
    }
    return true;
}

// A label left where an earlier pass put it would not be where a new copy starts, and a
// shortened array no longer holds a label per text: the next pass builds them anew.
void zkAxisTickMarkLabels::keepLabelsIfAllPlaced(long numOfPlaced)
{
    // Two comparisons are needed: a shifted label that was removed shortens the array, so all
    // remaining labels may have been placed while there are still fewer of them than kept texts.
    if (numOfPlaced != getNumOfLabels() ||
        static_cast<size_t>(numOfPlaced) != mKeptTexts.size())
        mLabelsKept = false;
    // The array measured its bounds where the labels stood in the last pass.
    if (mLabelsReused && mLabels)
        mLabels->calculateBounds();
    // The mark holds for one placement only; setUpTexts() sets it again when it reuses labels.
    mLabelsReused = false;
}


// ---------------------------------------------------------------- bounds and layers

void zkAxisTickMarkLabels::calculateBounds()
{
    // Starts from the empty union, so without labels the rectangle stays at that start value.
    zkRect::setUnionStart(mBounds);
    if (mLabels) {
        float r[4];
        mLabels->getBounds(r);
        zkRect::unionRect(mBounds, r, mBounds);
    }
    mDoCalculateBounds = false;
}

void zkAxisTickMarkLabels::getBounds(float* rect)
{
    // Bounds are calculated on demand and then kept. Making texts asks for a new calculation but
    // placing labels doesn't, so the bounds should be requested only after the placement.
    if (mDoCalculateBounds)
        calculateBounds();
    std::copy(mBounds, mBounds + 4, rect);
}

void zkAxisTickMarkLabels::addToLayer(zkLayer_OLD& layer)
{
    if (!mLabels)
        return;
    // Must happen before the array is given away: later calls of getBounds() answer from the
    // stored rectangle when there are no labels left to measure.
    if (mDoCalculateBounds)
        calculateBounds();
    mLabelsKept = false;
    mLabelsReused = false;
    // Ownership passes to the layer. The two marks above are cleared first, since this object no
    // longer has labels that a next pass could reuse.
    layer.addLabelArray(std::move(mLabels));
    if (layer.isError())
        setError(layer.getError());
}

void zkAxisTickMarkLabels::dump(short level, const std::wstring& parentPath) const
{
    // The frame decides whether anything is written and supplies the level and the path for the
    // nested dumps of labels, reference label and error.
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    for (const std::wstring& f : mOrigFormats)
        zkLogFile::write(L"wstring origFormats: ", f);
    for (const std::wstring& f : mFormats)
        zkLogFile::write(L"wstring formats: ", f);
    for (double v : mValuesUC)
        zkLogFile::write(L"double valuesUC: ", v);
    for (long v : mIntervals)
        zkLogFile::write(L"long intervals: ", v);
    for (long v : mVisibilityIntervals)
        zkLogFile::write(L"long visibilityIntervals: ", v);
    for (short v : mVisibilityFlags)
        zkLogFile::write(L"short visibilityFlags: ", v);
    if (mLabels)
        mLabels->dump(frame.getSubLevel(), frame.getPath());
    if (mReferenceLabel)
        mReferenceLabel->dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"short order: ", mOrder);
    zkLogFile::write(L"bool mDoShiftLabels: ", mDoShiftLabels);
    zkLogFile::write(L"short location: ", mLocation);
    zkLogFile::write(L"float hOffset, vOffset: ", mHOffset, mVOffset);
    zkLogFile::write(L"float gap: ", mGap);
    zkLogFile::write(L"bool useRelativeGaps: ", mUseRelativeGaps);
    zkLogFile::write(L"long startIndex: ", mStartIndex);
    zkLogFile::write(L"float maxLabelWidth: ", mMaxLabelWidth);
    zkLogFile::write(L"float maxLabelHeight: ", mMaxLabelHeight);
    zkLogFile::write(L"float outermostLabelWidths: ", mOutermostLabelWidths[0],
                     mOutermostLabelWidths[1]);
    zkLogFile::write(L"float outermostLabelHeights: ", mOutermostLabelHeights[0],
                     mOutermostLabelHeights[1]);
    zkLogFile::write(L"float bounds: ", mBounds[0], mBounds[1]);
    zkLogFile::write(L"float bounds: ", mBounds[2], mBounds[3]);
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
