/*
 * Builds, formats and places the title of one chart axis. Script statements arrive through
 * assign(), which passes text, style and background on to the held label and keeps the list of
 * input strings and the placement options here. During set-up one input string is picked, then
 * read as the number format for an axis index or an angle, and last the finished text is measured
 * and placed, so the string set-up has to run before the position set-up. Errors raised by the
 * label are copied into this object, where callers look for them.
 */
#include "zkAxisLabel.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkChart.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkFunction.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <new>

using zkGRAPH::zkMath;

// Defined here and not in the header because the values come from zkText_OLD, which the header
// does not include.
const short zkAxisLabel::kDefaultAlignment = zkText_OLD::kHCenter;
const float zkAxisLabel::kDefaultOrientation = zkText_OLD::kHorizontal;

// Throws if the label could not be made, so a constructed object starts out with a label. Calling
// the virtual setDefaults() from here runs this class's version, even when a derived object is
// being built.
zkAxisLabel::zkAxisLabel(const zkUserSettings* settings)
    : mUserSettings(settings), mDefaultOrientation(kDefaultOrientation),
      mDefaultLocation(zkAlignment::kUndefined), mLocation(zkAlignment::kUndefined),
      mHOffset(kDefaultHOffset), mVOffset(kDefaultVOffset), mGap(kDefaultGap),
      mUseRelativeGaps(kDefaultUseRelativeGaps)
{
    if (!isError())
        setDefaults();
    if (isError())
        throw std::bad_alloc();
}

// The delegated constructor first builds a default title, which set() then overwrites. A failure
// in set() does not throw: it stays in the error holder, so check isError() after copying. A null
// source gives a default title without user settings.
zkAxisLabel::zkAxisLabel(const zkAxisLabel* other) : zkAxisLabel(other ? other->mUserSettings : nullptr)
{
    set(other);
}

// Has to be defined where zkLabel_OLD is a complete type, since the unique_ptr deletes it; the
// header only declares that class.
zkAxisLabel::~zkAxisLabel() = default;

void zkAxisLabel::outOfMemory(const wchar_t* operation, int number)
{
    setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/" + operation + L"/" +
                                        std::to_wstring(number));
}

// Copies a label error into this object as well as reporting it. Several callers ignore the result
// and call it for that copying alone.
bool zkAxisLabel::isLabelError()
{
    if (mLabel && mLabel->isError()) {
        setError(mLabel->getError());
        return true;
    }
    return false;
}

// Replaces the label, so pointers taken earlier from getLabel() dangle afterwards. On an exception
// mLabel ends up null and the error is set, which is why the other methods test mLabel before use.
void zkAxisLabel::createLabel()
{
    mLabel.reset();
    try {
        mLabel = std::make_unique<zkLabel_OLD>(mUserSettings);
        if (mLabel->getText())
            mLabel->getText()->setHAlignment(kDefaultAlignment);
    } catch (...) {
        mLabel.reset();
        outOfMemory(L"createLabel", 1);
    }
}

void zkAxisLabel::setDefaults()
{
    mInputStrings.clear();
    createLabel();
    // When the label fails, the placement fields below keep their earlier values.
    if (isError())
        return;
    mDefaultOrientation = kDefaultOrientation;
    mDefaultLocation = zkAlignment::kUndefined;
    mLocation = zkAlignment::kUndefined;
    mHOffset = kDefaultHOffset;
    mVOffset = kDefaultVOffset;
    mGap = kDefaultGap;
    mUseRelativeGaps = kDefaultUseRelativeGaps;
}

void zkAxisLabel::set(const zkAxisLabel* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // Taken over before anything else, because createLabel() further down builds the label with
    // these settings.
    mUserSettings = other->mUserSettings;
    // A source in error passes on its error only; strings, label and placement stay as they were
    // here.
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    setInputStrings(other->mInputStrings);
    if (isError())
        return;
    if (other->mLabel) {
        // The label may be gone after an earlier copy from a source without one, so it is made
        // again before being filled.
        if (!mLabel)
            createLabel();
        if (isError())
            return;
        mLabel->set(other->mLabel.get());
        if (isLabelError())
            return;
    } else {
        mLabel.reset();
    }
    mDefaultOrientation = other->mDefaultOrientation;
    mDefaultLocation = other->mDefaultLocation;
    mLocation = other->mLocation;
    mHOffset = other->mHOffset;
    mVOffset = other->mVOffset;
    mGap = other->mGap;
    mUseRelativeGaps = other->mUseRelativeGaps;
}

// ---------------------------------------------------------------- input strings

void zkAxisLabel::setInputStrings(const std::vector<std::wstring>& strings)
{
    try {
        mInputStrings = strings;
    } catch (...) {
        outOfMemory(L"setInputStrings", 1);
    }
}

void zkAxisLabel::assignInputStrings(zkAssign* a)
{
    // Replaces the list instead of adding to it. The strings run from the current argument offset
    // to the end of the argument list, so the offset must already be past the axis number.
    mInputStrings.clear();
    try {
        for (long i = a->getArgumentOffset(); i < a->getNumOfArguments(); ++i)
            mInputStrings.push_back(a->getString(i, kDefaultString));
    } catch (...) {
        outOfMemory(L"assignInputStrings", 1);
    }
}

// Cycles through the list: with three strings, index 4 gives 4 % 3 = 1, the second string. An
// empty list falls back to the label's own text, which also keeps the modulo from dividing by
// zero.
std::wstring zkAxisLabel::getNthInputString(long i) const
{
    if (!mInputStrings.empty())
        return mInputStrings[static_cast<uint32_t>(i) % mInputStrings.size()];
    if (mLabel && mLabel->getText())
        return mLabel->getText()->getInputString();
    return kDefaultString;
}

void zkAxisLabel::distributeInputString(long i)
{
    if (!mLabel)
        return;
    mLabel->setString(getNthInputString(i));
    isLabelError();
}

// ---------------------------------------------------------------- statements

void zkAxisLabel::assign(zkAssign* a)
{
    if (!mLabel)
        return;
    // Remembered because the label and text methods called below may move the offset; it is put
    // back after each of them so that later reads start at the same argument.
    const long o = a->getArgumentOffset();
    switch (a->getFnIndex()) {
    case zkFunction::kAxisLabelText:
        if (mLabel->getText())
            mLabel->getText()->assignString(a);
        a->setArgumentOffset(o);
        if (isLabelError())
            return;
        // With a single argument in the whole list, the input strings from an earlier statement
        // stay in force.
        if (a->getNumOfArguments() > 1)
            assignInputStrings(a);
        break;
    case zkFunction::kAxisLabelStyle:
        if (mLabel->getText())
            mLabel->getText()->assign(a);
        a->setArgumentOffset(o);
        if (isLabelError())
            return;
        // When the fifth style argument is left out, the title goes back to horizontally centred,
        // whatever the text's own assign() made of the gap.
        if (a->isEmpty(o + 4) && mLabel->getText())
            mLabel->getText()->setHAlignment(kDefaultAlignment);
        break;
    case zkFunction::kAxisLabelBackground:
        mLabel->assignBackground(a);
        a->setArgumentOffset(o);
        isLabelError();
        break;
    case zkFunction::kAxisLabelOptions:
        // An omitted location takes the default. Before setUpDefaultLocation() has run that
        // default is still kUndefined, and the real one is filled in later.
        mLocation = a->getShort(o, mDefaultLocation);
        mHOffset = a->getFloat(o + 1, kDefaultHOffset);
        mVOffset = a->getFloat(o + 2, kDefaultVOffset);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- texts

void zkAxisLabel::setUpNumberString(double value)
{
    if (!mLabel || !mLabel->getText())
        return;
    zkFormatNumber_OLD f(mUserSettings ? mUserSettings->getFormatSettings() : nullptr);
    // The text the script gave serves as the format for the number, so the wanted input string
    // must be in the label before this runs.
    f.setFormat(mLabel->getText()->getInputString());
    if (f.isError()) {
        setError(f.getError());
        return;
    }
    const std::wstring text = f.toString(value);
    if (f.isError()) {
        setError(f.getError());
        return;
    }
    mLabel->setString(text);
    isLabelError();
}

void zkAxisLabel::setUpCartesianString(long axisIndex)
{
    // The axis index itself is the number put through the format; the radar and spider versions do
    // the same.
    setUpNumberString(static_cast<double>(axisIndex));
}

void zkAxisLabel::setUpRadarString(long axisIndex)
{
    setUpNumberString(static_cast<double>(axisIndex));
}

void zkAxisLabel::setUpSpiderString(long axisIndex)
{
    setUpNumberString(static_cast<double>(axisIndex));
}

void zkAxisLabel::setUpPolarString(float firstAngle, float angle, bool goClockwise)
{
    // Angle travelled from the first axis in the drawing direction. With the first axis at 90
    // degrees and this one at 180, clockwise gives 90; the other way gives -90, which the full
    // turn added below makes 270.
    const double d = goClockwise ? static_cast<double>(angle) - firstAngle
                                 : static_cast<double>(firstAngle) - angle;
    // Rounding errors can leave a difference a hair below zero, which would wrap to nearly 360.
    // kEpsilon lifts it just past zero so that it comes out as 0, and the rounding hides the small
    // addition in the other results.
    const double degrees = zkMath::round(
        zkMath::radToDeg(zkMath::mod(d + zkMath::kPi200 + zkMath::kEpsilon, zkMath::kPi200)),
        3);
    setUpNumberString(degrees);
}

// ---------------------------------------------------------------- positions

void zkAxisLabel::setUpDefaultLocation(long axisIndex, bool doRelocateAxis)
{
    if (axisIndex == zkChart::kXAxisIndex)
        mDefaultLocation = doRelocateAxis ? zkAlignment::kTopCenter : zkAlignment::kBottomCenter;
    else if (axisIndex == zkChart::kYAxisIndex)
        mDefaultLocation = doRelocateAxis ? zkAlignment::kCenterRight : zkAlignment::kCenterLeft;
    else
        mDefaultLocation = zkAlignment::kCenterCenter;
    // Only an unset location is filled in. Once it is, later calls still change mDefaultLocation
    // but leave mLocation alone.
    if (mLocation == zkAlignment::kUndefined)
        mLocation = mDefaultLocation;
}

short zkAxisLabel::getLocation() const
{
    return mLocation == zkAlignment::kUndefined ? mDefaultLocation : mLocation;
}

float zkAxisLabel::getWidth() const { return mLabel ? mLabel->getWidth() : 0.0f; }

float zkAxisLabel::getHeight() const { return mLabel ? mLabel->getHeight() : 0.0f; }

// A relative gap is a percentage of the font's string height: 25 with a height of 16 gives 0.01 *
// 25 * 16 = 4. An absolute gap is returned unchanged, and a relative one without a font counts as
// 0.
float zkAxisLabel::getGapDC() const
{
    if (!mUseRelativeGaps)
        return mGap;
    if (!mLabel || !mLabel->getText() || !mLabel->getText()->getFont())
        return 0.0f;
    return 0.01f * mGap * mLabel->getText()->getFont()->getStringHeight();
}

void zkAxisLabel::setUpCartesianPosition(const float* P, const float* A, long axisIndex,
                                         bool doRelocateAxis)
{
    if (!mLabel)
        return;
    // The size depends on the text, so the final string must be set before this call.
    const float w = mLabel->getWidth();
    const float h = mLabel->getHeight();
    const float g = getGapDC();
    const short location = getLocation();
    float left = 0.0f, top = 0.0f;
    // Guards the table lookups below: row and column are valid indices only for a known location.
    // Otherwise, or for an axis that is neither x nor y, the title lands at 0, 0 plus the offsets.
    const bool known = location >= zkAlignment::kTopLeft && location <= zkAlignment::kBottomRight;
    // Locations run row by row: 1-3 top, 4-6 centre, 7-9 bottom; left, centre, right.
    const int row = known ? (location - 1) / 3 : -1;
    const int column = known ? (location - 1) % 3 : -1;
    if (known && axisIndex == zkChart::kXAxisIndex) {
        // The plot edge the x axis lies on: the bottom one, or the top one when relocated. The
        // middle row centres the title on that edge.
        const float E = doRelocateAxis ? P[1] : P[3];
        // Across, the title lines up with the plot area P; up and down it clears the axis area A
        // by the gap. Location 8 is row 2, column 1: with P from 100 to 500, A[3] = 380, w = 80
        // and g = 4, left is (100 + 500 - 80) / 2 = 260 and top is 384.
        const float lefts[3] = {P[0], (P[0] + P[2] - w) / 2.0f, P[2] - w};
        const float tops[3] = {A[1] - h - g, E - h / 2.0f, A[3] + g};
        left = lefts[column];
        top = tops[row];
    } else if (known && axisIndex == zkChart::kYAxisIndex) {
        // The y axis swaps the roles: columns place the title left of, on or right of the axis,
        // and rows align it with the plot area.
        const float F = doRelocateAxis ? P[2] : P[0];
        const float lefts[3] = {A[0] - w - g, F - w / 2.0f, A[2] + g};
        const float tops[3] = {P[1], (P[1] + P[3] - h) / 2.0f, P[3] - h};
        left = lefts[column];
        top = tops[row];
    }
    mLabel->setLeft(left + mHOffset);
    mLabel->setTop(top + mVOffset);
}

void zkAxisLabel::setUpPolarPosition(const float* centre, const float* radii, float angle)
{
    if (!mLabel)
        return;
    const float g = getGapDC();
    const float w = mLabel->getWidth();
    const float h = mLabel->getHeight();
    const float descent = mLabel->getText() && mLabel->getText()->getFont()
                              ? mLabel->getText()->getFont()->getDescent()
                              : 0.0f;
    float result[2] = {0.0f, 0.0f};
    // The gap widens both radii, so the title stands off the oval by that much. The location
    // setting plays no part here; the angle alone picks the side.
    zkLabelStyle::calculateOuterOvalLabelPosition(centre[0], centre[1], radii[0] + g,
                                                  radii[1] + g, angle, w, h, descent, result);
    mLabel->setLeft(result[0] + mHOffset);
    mLabel->setTop(result[1] + mVOffset);
}

void zkAxisLabel::getBounds(float* rect)
{
    if (!mLabel) {
        // Without a label the rectangle is still filled in, so callers never read unset floats.
        rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
        return;
    }
    mLabel->getBounds(rect);
}

void zkAxisLabel::addToLayer(zkLayer_OLD& layer)
{
    if (!mLabel)
        return;
    layer.addLabel(*mLabel);
    // The layer's error is copied here so that the caller finds it on the title.
    if (layer.isError())
        setError(layer.getError());
}

void zkAxisLabel::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float defaultOrientation: ", mDefaultOrientation);
    zkLogFile::write(L"short defaultLocation: ", mDefaultLocation);
    zkLogFile::write(L"short location: ", mLocation);
    zkLogFile::write(L"float hOffset, vOffset: ", mHOffset, mVOffset);
    zkLogFile::write(L"float gap: ", mGap);
    zkLogFile::write(L"bool useRelativeGaps: ", mUseRelativeGaps);
    for (const std::wstring& s : mInputStrings)
        zkLogFile::write(L"wstring inputStrings: ", s);
    if (mLabel)
        mLabel->dump(frame.getSubLevel(), frame.getPath());
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
